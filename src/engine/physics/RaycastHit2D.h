#pragma once
#include "engine/core/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// One hit of a ray cast. Reads as false when the ray hit nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's attached body, if any
    Vector2 point{};
    Vector2 normal{};      // surface normal at the point, facing the ray's start
    float distance = 0;    // from the ray's start to the point
    float fraction = 0;    // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
