// A fingerprint of a battle's state, bit for bit: every body of the physics
// world (pose and velocity, in the world's order) and every active unit's
// health (value, extra health, dead or not, in creation order). Two runs of
// a seeded battle that play the same give the same number; a speed change
// that leaves the play alone leaves it alone.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <cstring>

#include "characters/Health.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace FightFingerprint {

class Hash {
public:
    void Mix(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) m_Value = (m_Value ^ ((bits >> (8 * i)) & 0xFFu)) * 1099511628211ull;
    }
    std::uint64_t Value() const { return m_Value; }

private:
    std::uint64_t m_Value = 1469598103934665603ull;
};

inline void MixBodies(Hash& h, const b2World& world) {
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        h.Mix(b->GetPosition().x);
        h.Mix(b->GetPosition().y);
        h.Mix(b->GetAngle());
        h.Mix(b->GetLinearVelocity().x);
        h.Mix(b->GetLinearVelocity().y);
    }
}

inline void MixHealth(Hash& h) {
    for (const Tarvex::Health* health : Engine::Runtime::Get().FindObjectsOfType<Tarvex::Health>()) {
        h.Mix(health->Value());
        h.Mix(health->OverValue());
        h.Mix(health->Dead() ? 1.0f : 0.0f);
    }
}

// The bodies of the running battle's world and its units' health.
inline std::uint64_t OfBattle() {
    Hash h;
    MixBodies(h, Engine::PhysicsWorld::Get().World());
    MixHealth(h);
    return h.Value();
}

}  // namespace FightFingerprint
