#pragma once
#include "engine/core/Math.h"

namespace Tarvex {

// The camera shakes weapons and blasts ask for, handed to the scene's battle
// camera (none in a scene without one); the camera weighs them by the local
// soldier's distance.
struct CameraShake {
    static void Gun(Engine::Vector2 position, float distance, float amount);
    static void SmallExplosion(Engine::Vector2 position);
    static void BigExplosion(Engine::Vector2 position);
};

}  // namespace Tarvex
