#pragma once
// The bare figure of the battle benchmarks: a plain Box2D copy of the
// battle's own world, body for body (type, pose, velocity, every fixture's
// shape, density, friction, sensor flag and layer, with the battle's layer
// matrix as the only contact filter), which then steps alone.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace BenchSupport {

// A plain copy of the battle's world. Fixtures keep their collider's layer
// (in the fixture's user data) and the copy's filter is the layer matrix.
class BareWorld {
public:
    explicit BareWorld(Engine::PhysicsWorld& source) : m_World(source.World().GetGravity()) {
        for (int i = 0; i < 32; ++i) m_Masks[i] = source.LayerCollisionMask(i);
        m_World.SetContactFilter(&m_Filter);
        m_Filter.masks = m_Masks;
        for (b2Body* b = source.World().GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            b2Body* copy = m_World.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                const Engine::Collider2D* c = Engine::PhysicsWorld::ColliderOf(f);
                fd.userData.pointer = static_cast<std::uintptr_t>(c ? c->GetGameObject().Layer() : -1) + 1;
                copy->CreateFixture(&fd);
                ++fixtures;
                sensors += fd.isSensor ? 1 : 0;
            }
            // The body-part hit boxes are no fixtures: queries pose them when they reach the body.
            if (const auto* rb = reinterpret_cast<const Engine::Rigidbody2D*>(b->GetUserData().pointer))
                parts += static_cast<int>(rb->Parts().size());
            b2MassData mass;
            b->GetMassData(&mass);
            copy->SetMassData(&mass);
            if (def.type == b2_dynamicBody && def.enabled) {
                ++dynamic;
                m_Held.emplace_back(copy, def.linearVelocity);
            } else if (def.enabled) {
                ++other;
            }
        }
        // The battle's contacts exist already: make the copy's before timing.
        m_World.Step(0, 8, 3);
    }
    // The battle's bodies are driven every step; the copy's hold their
    // velocities (gravity still acts on the vertical one).
    void Step(float dt) {
        for (auto& [body, v] : m_Held) body->SetLinearVelocity(b2Vec2(v.x, body->GetLinearVelocity().y));
        m_World.Step(dt, 8, 3);
    }
    int Contacts() const {
        int touching = 0;
        for (const b2Contact* c = m_World.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
        return touching;
    }
    int dynamic = 0, other = 0, fixtures = 0, sensors = 0, parts = 0;

private:
    struct Filter : b2ContactFilter {
        const std::uint32_t* masks = nullptr;
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
            const auto la = static_cast<int>(a->GetUserData().pointer) - 1;
            const auto lb = static_cast<int>(b->GetUserData().pointer) - 1;
            if (la < 0 || lb < 0 || la >= 32 || lb >= 32) return true;
            return (masks[la] >> lb) & 1u;
        }
    };
    std::uint32_t m_Masks[32]{};
    Filter m_Filter;
    b2World m_World;
    std::vector<std::pair<b2Body*, b2Vec2>> m_Held;
};

}  // namespace BenchSupport
