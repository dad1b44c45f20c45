/*
 * Gives physics tests a common fixture and a component that logs contact callbacks. PhysicsTest
 * prepares the runtime, physics settings, layer names and fixed step before a test body runs; its
 * helpers then build objects, attach bodies and colliders, and step time. A ContactRecorder added
 * to such an object turns the callbacks it receives into text that a test can compare in order or
 * count by kind.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/RuntimeTest.h"

// Writes the contact calls it gets as "tag:kind:other" lines.
class ContactRecorder : public Engine::Component, public Engine::ContactListener2D {
    ENGINE_COMPONENT(ContactRecorder)
public:
    void OnTriggerEnter2D(Engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Engine::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Engine::Collision2D& c) override {
        Note("CollisionEnter", c.collider);
        // Only an enter stores the collision, so after many stays or an exit a test still reads
        // the values of the latest first touch.
        lastCollision = c;
    }
    void OnCollisionStay2D(const Engine::Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Engine::Collision2D& c) override { Note("CollisionExit", c.collider); }

    // The colon is part of the match, so a kind has to match in full, and rfind from position 0
    // tests only the start of the line: "TriggerEnter" counts "TriggerEnter:Zone".
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& l : log)
            if (l.rfind(kind + ":", 0) == 0) ++n;
        return n;
    }
    std::vector<std::string> log;
    Engine::Collision2D lastCollision;

private:
    void Note(const char* kind, Engine::Collider2D* other) {
        log.push_back(std::string(kind) + ":" + (other ? other->GetGameObject().Name() : "null"));
    }
};

// A fresh runtime and physics settings per test; fixed step 0.02 s.
class PhysicsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        const char* names[] = {"Default", "Player", "Ground", "Enemy", "Shop", "Ghost"};
        // The array position becomes the layer number, so Ground is 2 and its mask bit is 1u << 2
        // = 4.
        for (int i = 0; i < 6; ++i) Engine::Layers::Define(i, names[i]);
        Engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        // Settings and layer names are static state, so they are cleared again here and do not
        // carry over into a later test.
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
    }
    static int Layer(const char* name) { return Engine::Layers::NameToLayer(name); }

    static Engine::GameObject* Object(const std::string& name, Engine::Vector2 pos, Engine::Transform* parent = nullptr) {
        // Under a parent the position is local.
        auto* o = Engine::CreateObject(name, parent);
        o->GetTransform().SetLocalPosition({pos.x, pos.y, 0});
        return o;
    }
    static Engine::BoxCollider2D* Box(Engine::GameObject* o, Engine::Vector2 size = {1, 1}, bool trigger = false) {
        auto* b = o->AddComponent<Engine::BoxCollider2D>();
        b->SetSize(size);
        b->SetIsTrigger(trigger);
        return b;
    }
    // A static box collider on its own object.
    static Engine::BoxCollider2D* StaticBox(const std::string& name, Engine::Vector2 pos, Engine::Vector2 size = {1, 1},
                                            bool trigger = false) {
        // No Rigidbody2D is added, which is what makes the collider static.
        return Box(Object(name, pos), size, trigger);
    }
    // The body has no shape of its own; a Box on the same object or on a child supplies it.
    static Engine::Rigidbody2D* Body(Engine::GameObject* o,
                                     Engine::RigidbodyType2D type = Engine::RigidbodyType2D::Dynamic) {
        auto* rb = o->AddComponent<Engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    // A dynamic unit box with a body.
    static Engine::Rigidbody2D* DynamicBox(const std::string& name, Engine::Vector2 pos) {
        auto* o = Object(name, pos);
        auto* rb = Body(o);
        Box(o);
        return rb;
    }
    // Steps whole fixed steps (one frame each).
    static void Steps(int n) { Step(n, Engine::Time::FixedDeltaTime()); }
    static Engine::Vector2 Pos(const Engine::Component* c) { return c->GetGameObject().GetTransform().Position().XY(); }
};
