#pragma once
#include <box2d/b2_body.h>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidbodyType2D.h"

namespace Engine::PhysicsObjects {

// Active by its own flag and every parent's. During SetActive(false) on a
// parent the children's hierarchy flag is updated only after the parent's
// callbacks, so this asks the flags themselves.
inline bool ReallyActive(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace Engine::PhysicsObjects
