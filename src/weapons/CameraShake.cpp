/*
 * Looks up the current PlayerCameraController on every call instead of keeping a pointer, so a
 * camera replaced along with its scene is never used here, and a request without a camera is
 * simply dropped.
 */
#include "weapons/CameraShake.h"

#include "battle/PlayerCameraController.h"

namespace Tarvex {

void CameraShake::Gun(Engine::Vector2 position, float distance, float amount) {
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->GunShake(position, distance, amount);
}

void CameraShake::SmallExplosion(Engine::Vector2 position) {
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SmallExplosionShake(position);
}

void CameraShake::BigExplosion(Engine::Vector2 position) {
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->BigExplosionShake(position);
}

}  // namespace Tarvex
