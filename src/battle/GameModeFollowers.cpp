// The game-mode base's allied followers.
#include "app/GameSettings.h"
#include "battle/GameModeBase.h"
#include "battle/InGameUnitManager.h"
#include "battle/SpawnRecords.h"
#include "characters/Armor.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// One handler for every follower: a follower's weapon never stays on the ground.
void DestroyDroppedWeapon(WeaponBase& weapon) { weapon.DestroyImmediate(); }

}  // namespace

// Returns null, with an error logged, when no follower results; callers must check. Health and
// armour grow with the room's players as well as the difficulty, while attack distance follows the
// difficulty alone: 20 on Normal becomes 18.
BaseCharacterController* GameModeBase::SpawnAllyFollowing(Engine::Vector3 position,
                                                          const FollowingCharacterSpawnData& spawnData) {
    const float hp = GetHPWithDifficultyFactor(spawnData.HP);
    const float ap = GetAPWithDifficultyFactor(spawnData.AP);
    // The follower takes the local soldier's speed so that it can keep pace. Without a soldier its
    // speed is left untouched below, as the 0 here would pin it in place.
    PlayerController* soldier = PlayerController::Instance();
    const float moveSpeed = soldier ? soldier->MoveSpeed() : 0;
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* unit = units ? units->SpawnAlly("AllyFollowing", position) : nullptr;
    auto* follower = unit ? unit->GetComponent<HumanoidFollowingCharacterController>() : nullptr;
    // One check covers a missing unit manager, a failed spawn and a unit without the following
    // controller.
    if (!follower) {
        Engine::Log::Error("SpawnAllyFollowing: no follower could be spawned.");
        return nullptr;
    }
    if (Tarvex::Health* health = follower->Health()) health->Initialize(hp);
    if (Tarvex::Armor* armor = follower->Armor()) armor->Initialize(ap, 100);
    if (auto* hit = unit->GetComponent<HitVFX>()) hit->SetOriginalSpriteColor(GetUnitColor(UnitTeam::Ally));
    if (soldier) follower->SetMoveSpeed(moveSpeed);
    follower->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(spawnData.AttackDistance));
    // The base delay comes from the game settings, not from the spawn data.
    follower->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack));
    follower->OnWeaponDropped().AddListener(*follower, &DestroyDroppedWeapon);
    follower->SetFollowingTarget(spawnData.FollowTarget);
    follower->SetPositionOffset(spawnData.PositionOffset);
    // The weapon is initialized before its attachments go on, so they are set on a ready weapon.
    // When none is generated, the follower is still returned, unarmed by this step.
    if (WeaponBase* weapon = follower->GenerateWeapon(spawnData.Weapon)) {
        weapon->ForceInitialize();
        for (Equipment attachment : spawnData.Attachments) weapon->SetAttachmentByEquipment(attachment, false);
    }
    // Both pieces of gear are set first, then one update applies them together.
    if (Tarvex::CosmeticController* cosmetics = follower->CosmeticController()) {
        cosmetics->SetHeadGear(spawnData.HeadGear);
        cosmetics->SetBackGear(spawnData.BackGear);
        cosmetics->UpdateCosmetics();
    }
    return follower;
}

}  // namespace Tarvex
