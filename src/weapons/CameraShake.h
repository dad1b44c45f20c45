#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Tarvex {

// The camera shakes weapons and blasts ask for; the battle camera installs the
// handler (strength, 2D position, distance within which it is felt).
struct CameraShake {
    static inline std::function<void(float amount, Engine::Vector2 position, float distance)> handler;

    static void Gun(Engine::Vector2 position, float distance, float amount) {
        if (handler) handler(amount, position, distance);
    }
    static void SmallExplosion(Engine::Vector2 position) {
        if (handler) handler(0.3f, position, 15);
    }
    static void BigExplosion(Engine::Vector2 position) {
        if (handler) handler(0.7f, position, 30);
    }
};

}  // namespace Tarvex
