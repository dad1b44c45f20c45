/*
 * Takes an obstacle from death to removal: OnDead sends SyncDead to all devices for the visible
 * part and has the pool remove the object after RemovalTime. OnReinitialize turns the sprites back
 * on, which SyncDead had hidden.
 */
#include "characters/ObstacleCharacterController.h"

#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex {

ENGINE_REGISTER(ObstacleCharacterController, BaseCharacterController) {
    c.Remote("SyncDead", &ObstacleCharacterController::SyncDead, Engine::CallPolicy::HostOnly);
}

void ObstacleCharacterController::OnReinitialize() { EnableSpriteRenderers(); }

void ObstacleCharacterController::OnDead(Weapon::DamageType /*damageType*/, float /*damageGiverDistance*/) {
    Net::Call(*this, "SyncDead", Net::Target::All);
    if (InGamePoolManager* pools = InGamePoolManager::Instance())
        pools->DestroyFromNetworkAfter(&GetGameObject(), RemovalTime);
}

void ObstacleCharacterController::SyncDead() {
    // The device that settled the damage already counts the obstacle as dead, so the check leaves
    // its health alone and marks only the others.
    if (Tarvex::Health* health = Health(); health && !health->Dead()) health->ForceSetDead();
    const Engine::Vector3 p = GetTransform().Position();
    ExplosionParameter series;
    series.Position = p;
    series.Count = 2;
    series.RandomOffset = 3;
    series.RepeatTime = 0.05f;
    VFXGenerator::CreateMultipleExplosion(series);
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->SmallExplosionShake({p.x, p.y});
    DisableSpriteRenderers();
}

}  // namespace Tarvex
