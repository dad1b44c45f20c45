/*
 * Runs a computer-controlled humanoid from start-up to death and reuse. A routine waits for the
 * managers, then switches the unit on and arms it; from then on Update picks a target, compares
 * its distance with a reach and builds up a wait that ends in firing. Stun and stumble are timed
 * routines whose flags Update reads. OnDead switches the unit off, and OnReinitialize switches it
 * on again without the start-up wait. Facing, loot and stumble requests travel between devices as
 * remote calls.
 */
#include "characters/HumanoidAIController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/CharacterUI.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/CharacterMovementController.h"
#include "characters/Health.h"
#include "characters/HumanoidAnimationController.h"
#include "characters/HumanoidRig.h"
#include "characters/UnitTargeting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

// The name given to Remote must equal the string FaceTowards passes to Net::Call.
ENGINE_REGISTER(HumanoidAIController, HumanoidBaseController) {
    c.Field("m_AttackDistance", &HumanoidAIController::m_AttackDistance);
    c.Field("m_MinRandomAttackDistanceOffset", &HumanoidAIController::m_MinRandomAttackDistanceOffset);
    c.Field("m_MaxRandomAttackDistanceOffset", &HumanoidAIController::m_MaxRandomAttackDistanceOffset);
    c.Field("m_PredelayTimeToAttack", &HumanoidAIController::m_PredelayTimeToAttack);
    c.Field("m_CrouchChance", &HumanoidAIController::m_CrouchChance);
    c.Field("m_StumbleBackwardSpeed", &HumanoidAIController::m_StumbleBackwardSpeed);
    c.Field("m_StumbleResistance", &HumanoidAIController::m_StumbleResistance);
    c.Field("m_ItemSpawnPosition", &HumanoidAIController::m_ItemSpawnPosition);
    c.Field("m_ItemDropInfoList", &HumanoidAIController::m_ItemDropInfoList);
    c.Field("m_Equipment", &HumanoidAIController::m_Equipment);
    c.Field("m_Tint", &HumanoidAIController::m_Tint);
    // Facing is decided by the host alone.
    c.Remote("SyncFlip", &HumanoidAIController::SyncFlip, Engine::CallPolicy::HostOnly);
}

// Adds percentage points, not a factor: 10 becomes 25 on Hard, 35 on Extreme and 60 on Nightmare,
// and stays 10 otherwise. The sum is not capped; 60 on Nightmare gives 110, which the roll in
// CheckCrouch treats as certain.
int HumanoidAIController::CrouchChanceAt(int crouchChance, Difficulty difficulty) {
    int bonus = 0;
    if (difficulty == Difficulty::Hard) bonus = 15;
    else if (difficulty == Difficulty::Extreme) bonus = 25;
    else if (difficulty == Difficulty::Nightmare) bonus = 50;
    return crouchChance + bonus;
}

// A clip of 30 with roll 2 gives 60 rounds, or 90 with heavy response. The product is formed in
// long long so that a huge clip is clamped to INT_MAX instead of overflowing int, and a negative
// one ends at 0.
int HumanoidAIController::DroppedWeaponAmmo(int clipSize, int roll, bool heavyResponse) {
    const long long rounds = static_cast<long long>(clipSize) * (roll + (heavyResponse ? 1 : 0));
    return static_cast<int>(std::clamp<long long>(rounds, 0, INT_MAX));
}

void HumanoidAIController::ApplyTint() {
    // White means no tint, so the rig is left untouched.
    if (m_Tint == Engine::Color{1, 1, 1, 1}) return;
    if (HumanoidRig* rig = Rig()) rig->SetTint(m_Tint);
}

void HumanoidAIController::OnStart() {
    HumanoidBaseController::OnStart();
    ApplyTint();
    // Drawn at start and kept through OnReinitialize. With the default fields the offset lies
    // between -2.5 and 0, so an attack distance of 7.5 becomes something from 5 to 7.5.
    if (DrawsAttackOffset())
        m_CalculatedAttackDistanceOffset =
            Engine::Random::Range(m_MinRandomAttackDistanceOffset, m_MaxRandomAttackDistanceOffset);
    StartRoutine(CoStartup());
}

Engine::Routine HumanoidAIController::CoStartup() {
    std::vector<std::string> dependencies{"InGameManager", "InGameUnitManager"};
    // Until this wait ends m_AIInitialized stays false, which keeps Update from choosing targets
    // before the managers exist.
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(dependencies));
    // Control is read after the wait, so the branch follows the state at that moment, not the one
    // at OnStart.
    if (HasControl()) {
        GameModeBase* mode = GameModeBase::Instance();
        const bool sandbox = mode && mode->IsSandboxMode();
        if (RollsLoot() && UnitTeam() == Tarvex::UnitTeam::Enemy && !sandbox && !m_CashAdded) {
            const InGameManager* manager = InGameManager::Instance();
            // Without a manager the level counts as 0, and the cash entry still gets 1.
            // m_CashAdded keeps a second entry out of the list.
            const int level = manager ? manager->SkillLevelLoadsOfMoney() : 0;
            m_ItemDropInfoList.push_back(ItemDropInfo{std::string(CashItemName), std::string(), level + 1});
            m_CashAdded = true;
        }
        Tarvex::Health* health = Health();
        // The unit may have died during the wait; tracking then stays off.
        if (!health || !health->Dead()) m_TrackTarget = true;
        m_AIInitialized = true;
        // Called after the flags are set, so an override sees the unit as ready.
        OnAIReady();
        StartRoutine(CoArm());
    } else {
        // A device without control does not simulate this unit: a kinematic body ignores gravity
        // and forces, which would otherwise pull against the position it is given.
        if (auto* dead = DeadCollider()) dead->SetEnabled(false);
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(true);
    }
}

// Undoes what OnDead switched off and clears the fight state of the previous life. It repeats the
// end of CoStartup, but neither waits for the managers nor adds cash again. The kinematic flag is
// written both ways because control may differ from the last use.
void HumanoidAIController::OnReinitialize() {
    HumanoidBaseController::OnReinitialize();
    m_AIInitialized = true;
    Tarvex::Health* health = Health();
    m_TrackTarget = !health || !health->Dead();
    m_TimeForReadyAttack = 0;
    m_WasFoundTarget = false;
    m_Stunned = m_Stumbled = false;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetIsKinematic(!HasControl());
    OnAIReady();
    if (HasControl()) StartRoutine(CoArm());
}

// A unit nobody armed within a frame of its start takes its template weapon.
Engine::Routine HumanoidAIController::CoArm() {
    // The frame's delay lets whoever spawned the unit hand it a weapon first; the checks below
    // therefore come after it, including the one for control.
    co_await Engine::NextFrame{};
    if (!CurrentWeapon() && m_Equipment != Equipment::None && HasControl()) GenerateWeapon(m_Equipment);
}

// A non-null result does not mean the weapon is equipped: if the owner is already dead the weapon
// is returned as a dropped one, with finite ammunition and a queued removal.
WeaponBase* HumanoidAIController::GenerateWeapon(Equipment equipment) {
    WeaponBase* weapon = SpawnReplacingWeapon(equipment, {});
    if (!weapon) return nullptr;
    Tarvex::Health* health = Health();
    if (health && health->Dead()) {
        // Left on the ground for anyone to take: a dropped weapon's reserve,
        // never the endless one the unit would have fired from.
        Engine::Log::Info(DeadOwnerWeaponText());
        weapon->QueueDestroy(10);
        OnWeaponDrop(weapon);
        return weapon;
    }
    PickupWeapon(weapon);
    weapon->BroadcastOwner(true);
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetWeaponStandAnimation(weapon);
    ListenToWeapon(*weapon);
    // This is the endless reserve; OnWeaponDrop replaces it with a finite count when the weapon
    // leaves the unit.
    weapon->SetCurrentAmmo(INT_MAX);
    return weapon;
}

// Ties the weapon's events to this unit's animation and reload bar. OnWeaponDrop must remove these
// listeners, or the unit would go on reacting when someone else fires the weapon.
void HumanoidAIController::ListenToWeapon(WeaponBase& weapon) {
    weapon.OnFire().AddListener(*this, [this](WeaponBase& w) {
        if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->PlayFireAnimation(&w);
    });
    auto reloadBar = [this](WeaponBase& w) {
        if (Tarvex::CharacterUI* ui = CharacterUI()) ui->DisplayReloadUI(w.GetReloadTime());
    };
    weapon.OnReload().AddListener(*this, reloadBar);
    weapon.OnReloadInsert().AddListener(*this, reloadBar);
}

// With a unit manager present m_HasTarget ends up true even when no opponent is found: the target
// is then just a point and m_TargetUnit is empty. Code that needs a unit to shoot at must ask
// TargetAlive, not m_HasTarget.
void HumanoidAIController::ChooseTarget() {
    m_HasTarget = false;
    m_TargetUnit.Reset();
    if (!InGameUnitManager::Instance()) return;
    // The predicate returns true for units to pass over, so one without a health is skipped like a
    // dead one.
    BaseCharacterController* best = NearestOpponent(*this, [this](BaseCharacterController& unit) {
        Tarvex::Health* health = unit.Health();
        return !health || health->Dead() || SkipsTarget(unit);
    });
    if (best) {
        m_TargetUnit = best;
        m_TargetPosition = best->GetTransform().Position();
    } else {
        m_TargetPosition = DefaultTargetPointOf(*this);
    }
    m_HasTarget = true;
}

bool HumanoidAIController::TargetAlive() const {
    BaseCharacterController* unit = m_TargetUnit.Get();
    if (!unit) return false;
    Tarvex::Health* health = unit->Health();
    return health && !health->Dead();
}

bool HumanoidAIController::WeaponReloading() const {
    const WeaponBase* weapon = CurrentWeapon();
    return weapon && weapon->Reloading();
}

void HumanoidAIController::CheckCrouch() {
    // Zero opts the unit out altogether: the difficulty bonus is not added and its current pose is
    // left alone.
    if (m_CrouchChance == 0) return;
    // The roll is 0 to 99, so a chance of 25 succeeds for 0 to 24. A failed roll also makes a
    // crouching unit stand.
    const bool crouch = Engine::Random::Range(0, 100) < CrouchChanceAt(m_CrouchChance, GlobalData::Difficulty);
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetCrouching(crouch);
}

void HumanoidAIController::Update() {
    if (!HasControl() || !m_AIInitialized || !m_TrackTarget) return;
    if (NeedsActiveToFight() && !Active()) return;
    ChooseTarget();
    // The target is refreshed even during a stumble, but the attack wait is merely paused; a stun,
    // further down, sets it back to zero.
    if (!m_HasTarget || m_Stumbled) return;
    Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController();
    const float d = GetDistance(m_TargetPosition);
    // An engaged unit keeps its aim while the target sways a step beyond
    // reach (knocked back, crouching): only a real retreat resets the wait.
    float reach = ActualAttackDistance() + (m_WasFoundTarget ? EngagedReachSlack : 0);
    // With an attack distance of 6 and a weapon range of 8, a held-back unit reaches min(9, 8) =
    // 8. With a range of 5 the outer max keeps the reach at 6, so being held back cannot shorten
    // it.
    if (m_HeldBack)
        if (const WeaponBase* weapon = CurrentWeapon())
            reach = std::max(reach, std::min(ActualAttackDistance() + HeldBackReach, weapon->GetRange()));
    if (d > reach) {
        m_WasFoundTarget = false;
        m_TimeForReadyAttack = 0;
        if (CrouchesOnContact() && anim) anim->SetCrouching(false);
    } else if (WeaponReloading() || m_Stunned) {
        // The wait starts over after a reload or stun, but contact is not lost, so an engaged unit
        // does not roll for crouching again.
        m_TimeForReadyAttack = 0;
    } else {
        if (!m_WasFoundTarget) {
            if (CrouchesOnContact()) CheckCrouch();
            m_WasFoundTarget = true;
        }
        // Reaching the default point counts as contact and may cause a crouch, but the wait must
        // not build up without a living unit to shoot at.
        if (!TargetAlive()) return;
        m_TimeForReadyAttack += Engine::Time::DeltaTime();
        // The wait is not cleared here after firing, so once it has run out each further frame
        // that gets this far calls FireCurrentWeapon again.
        if (m_TimeForReadyAttack >= AttackPredelay()) FireCurrentWeapon();
    }
}

void HumanoidAIController::FaceTowards(bool left) {
    m_WasFlipped = left;
    // The remote call goes out on a change of side alone; sending it on each call would flood the
    // network with the same value. The local flip below is applied regardless.
    if (left != m_SynchronizedFlip) {
        m_SynchronizedFlip = left;
        Net::Call(*this, "SyncFlip", Net::Target::Others, {left});
    }
    if (left) Flip();
    else Unflip();
}

// Applies the side that SyncFlip stored, since receiving the call does not turn the unit by
// itself. A dead unit keeps the facing it fell with.
void HumanoidAIController::ShowSynchronizedFacing() {
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    if (m_SynchronizedFlip) Flip();
    else Unflip();
}

void HumanoidAIController::SyncFlip(bool flipped) { m_SynchronizedFlip = flipped; }

void HumanoidAIController::SpawnItem(std::string itemName, Engine::Vector3 /*spawnPosition*/) {
    // Only names of this unit's loot table (or the cash drop) are spawned.
    const bool listed = itemName == CashItemName ||
                        std::any_of(m_ItemDropInfoList.begin(), m_ItemDropInfoList.end(),
                                    [&](const ItemDropInfo& e) { return e.itemName == itemName; });
    if (!listed) {
        Engine::Log::Warning(Engine::Str("SpawnItem: ", itemName, " is not in the loot of ", GetGameObject().Name()));
        return;
    }
    // The position sent with the call is ignored in favour of this device's own spawn point, or a
    // point one unit above the transform when none is set.
    const Engine::Transform& at = m_ItemSpawnPosition ? *m_ItemSpawnPosition : GetTransform();
    Engine::Vector3 position = at.Position();
    if (!m_ItemSpawnPosition) position.y += 1;
    HumanoidBaseController::SpawnItem(itemName, position);
}

void HumanoidAIController::OnWeaponDrop(WeaponBase* weapon) {
    if (!weapon) return;
    const InGameManager* manager = InGameManager::Instance();
    const bool heavy = manager && manager->HasAbility(AbilityType::HeavyResponse);
    // The roll is 1 to 3, so a clip of 30 leaves 30, 60 or 90 rounds, and 60, 90 or 120 with heavy
    // response.
    weapon->SetCurrentAmmo(DroppedWeaponAmmo(weapon->GetClipSize(), Engine::Random::Range(1, 4), heavy));
    weapon->OnFire().RemoveAllListeners();
    weapon->OnReload().RemoveAllListeners();
    weapon->OnReloadInsert().RemoveAllListeners();
}

void HumanoidAIController::OnDead(Weapon::DamageType damageType, float damageGiverDistance) {
    HumanoidBaseController::OnDead(damageType, damageGiverDistance);
    if (Tarvex::Health* health = Health()) health->OnHit().RemoveAllListeners();
    if (Net::IsHost()) {
        InGamePoolManager* pools = InGamePoolManager::Instance();
        // Entries are rolled independently, so one death can drop several items or none. The loop
        // runs over a copy, so a change to the list while the spawn calls are handled cannot
        // invalidate it.
        if (RollsLoot() && pools)
            for (const ItemDropInfo& entry : std::vector<ItemDropInfo>(m_ItemDropInfoList))
                // A scene without that pickup drops nothing of it.
                if (Engine::Random::Range(0, 100) < entry.chance && pools->FindPoolGroup(entry.itemName)) {
                    const Engine::Vector3 at =
                        (m_ItemSpawnPosition ? *m_ItemSpawnPosition : GetTransform()).Position();
                    Net::Call(*this, "SpawnItem", Net::Target::All, {entry.itemName, at});
                }
        // The host alone schedules the removal, and the delay leaves the body visible for
        // BodyRemovalTime seconds.
        if (pools) pools->DestroyFromNetworkAfter(&GetGameObject(), BodyRemovalTime);
    }
    SetWalking(false);
    SetSprinting(false);
    m_Stunned = false;
    // With these two flags cleared Update returns at once until OnReinitialize sets them again.
    m_TrackTarget = false;
    m_AIInitialized = false;
}

void HumanoidAIController::StartStun(float time) {
    // A new stun replaces the running one. Otherwise the first would end the second early: two
    // stuns of 2 seconds, begun at 0 and 1, must end at 3, not at 2.
    if (m_CoStun) StopRoutine(m_CoStun);
    m_CoStun = StartRoutine(CoStun(time));
}

Engine::Routine HumanoidAIController::CoStun(float time) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->PlayStunAnimation();
    m_Stunned = true;
    co_await Engine::WaitForSeconds(time);
    // Cleared before the routine finishes, so the next StartStun does not stop a routine that is
    // already over.
    m_CoStun = {};
    m_Stunned = false;
    Tarvex::Health* health = Health();
    // The stand pose replaces the stun pose, except on a unit that died meanwhile, which must keep
    // its death pose.
    if (health && !health->Dead())
        if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
            anim->SetWeaponStandAnimation(CurrentWeapon());
}

void HumanoidAIController::StartStumble() {
    Tarvex::Health* health = Health();
    if (health && health->Dead()) return;
    // A device without control just asks the host and changes nothing locally.
    if (!HasControl()) {
        Net::Call(*this, "Stumble", Net::Target::Host);
        return;
    }
    if (m_CoStumble) StopRoutine(m_CoStumble);
    m_CoStumble = StartRoutine(CoStumble());
}

void HumanoidAIController::StumbleRequested() {
    // A guest's request is noted, not acted on. There is room for one, so a later request
    // overwrites an earlier one.
    if (!Net::CallFromGuest()) return StartStumble();
    m_StumbleAskedBy = Net::RemoteSender();
    m_StumbleAskedAt = Engine::Time::GameTime();
}

void HumanoidAIController::SettleStumbleFor(int sender) {
    // The shot follows its stumble at once; half a second covers a slow link's bunching.
    if (sender == 0 || m_StumbleAskedBy != sender || Engine::Time::GameTime() - m_StumbleAskedAt > 0.5) return;
    // Clearing the request first makes it good for one stumble; further hits by the same guest
    // need a new one.
    m_StumbleAskedBy = 0;
    StartStumble();
}

Engine::Routine HumanoidAIController::CoStumble() {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController())
        anim->PlayStumbleAnimation(CurrentWeapon());
    // While this is set Update neither advances the attack wait nor fires.
    m_Stumbled = true;
    co_await Engine::WaitForSeconds(StumbleTime);
    m_CoStumble = {};
    m_Stumbled = false;
}

// This and the two setters below do nothing without an animation controller, so callers such as
// OnDead need no check.
void HumanoidAIController::SetWalking(bool walking) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetWalking(walking);
}

void HumanoidAIController::SetSprinting(bool sprinting) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetSprinting(sprinting);
}

void HumanoidAIController::SetAnimMoveSpeed(float speed) {
    if (Tarvex::HumanoidAnimationController* anim = HumanoidAnimationController()) anim->SetMoveSpeed(speed);
}

void HumanoidAIController::Move(float speed) {
    if (CharacterMovementController* mover = CharacterController()) mover->Move(speed, false);
}

}  // namespace Tarvex
