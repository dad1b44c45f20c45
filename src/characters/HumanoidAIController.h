#pragma once
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/Equipment.h"
#include "characters/HumanoidBaseController.h"
#include "characters/ItemDropInfo.h"
#include "engine/core/Color.h"
#include "engine/core/Routine.h"

namespace Tarvex {

class Health;

// What the computer-controlled humanoids share: the start-up wait, the
// weapon they are given (with a reserve that never runs out), the choice of
// the nearest living unit of the other team, the pre-attack delay before
// firing, the crouch roll on first contact, stun and stumble timers, the
// facing mirrored to the other devices, the loot roll and the removal of
// the body from the network after death. All decisions run on the host.
class HumanoidAIController : public HumanoidBaseController {
    ENGINE_COMPONENT(HumanoidAIController)
public:
    static constexpr const char* CashItemName = "Cash";
    static constexpr float BodyRemovalTime = 5;
    static constexpr float StumbleTime = 0.5f;
    // How far past its attack distance an engaged target may drift before
    // the unit counts it as out of range.
    static constexpr float EngagedReachSlack = 0.5f;
    // A soldier held back by one of its own side ahead fires from up to
    // this much farther than its attack distance (within its gun's range).
    static constexpr float HeldBackReach = 3.0f;

    void Update() override;

    // Host: spawns the weapon of that equipment through the network and
    // equips it; null when there is no pool for it.
    WeaponBase* GenerateWeapon(Equipment equipment);

    float ActualAttackDistance() const { return m_AttackDistance + m_CalculatedAttackDistanceOffset; }
    void SetCalculatedAttackDistanceOffset(float offset) { m_CalculatedAttackDistanceOffset = offset; }
    bool TrackTarget() const { return m_TrackTarget; }
    void SetTrackTarget(bool track) { m_TrackTarget = track; }
    bool HasTarget() const { return m_HasTarget; }
    Engine::Vector3 TargetPosition() const { return m_TargetPosition; }
    BaseCharacterController* TargetUnit() const { return m_TargetUnit.Get(); }
    float TimeForReadyAttack() const { return m_TimeForReadyAttack; }
    bool WasFoundTarget() const { return m_WasFoundTarget; }
    std::vector<ItemDropInfo>& ItemDropInfoList() { return m_ItemDropInfoList; }
    bool SynchronizedFlip() const { return m_SynchronizedFlip; }

    // The percent chance of crouching on first contact at a difficulty.
    static int CrouchChanceAt(int crouchChance, Difficulty difficulty);
    // Rounds a dropped computer weapon holds: clip x (1, 2 or 3), one more
    // clip with the battle's heavy response ability.
    static int DroppedWeaponAmmo(int clipSize, int roll, bool heavyResponse);

    // Remote calls.
    void SyncFlip(bool flipped);
    void SpawnItem(std::string itemName, Engine::Vector3 spawnPosition) override;

    // Template data.
    float m_AttackDistance = 7.5f;
    float m_MinRandomAttackDistanceOffset = -2.5f;
    float m_MaxRandomAttackDistanceOffset = 0;
    float m_PredelayTimeToAttack = 0.5f;
    int m_CrouchChance = 10;
    float m_StumbleBackwardSpeed = 0.2f;
    int m_StumbleResistance = 0;
    Engine::Transform* m_ItemSpawnPosition = nullptr;
    std::vector<ItemDropInfo> m_ItemDropInfoList;
    // The weapon the unit is armed with when nobody gives it one.
    Equipment m_Equipment = Equipment::None;
    // A colour over the uniform (white: the look's own).
    Engine::Color m_Tint{1, 1, 1, 1};

protected:
    void OnStart() override;
    void OnReinitialize() override;
    void OnWeaponDrop(WeaponBase* weapon) override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;

    // Hooks of the kinds of unit.
    virtual bool DrawsAttackOffset() const { return true; }
    virtual bool CrouchesOnContact() const { return true; }
    virtual bool NeedsActiveToFight() const { return true; }
    virtual bool RollsLoot() const { return true; }
    virtual const char* DeadOwnerWeaponText() const {
        return "Weapon is initialized after owner is dead, so don't set the owner";
    }
    virtual void OnAIReady() {}
    // Units the target choice passes over.
    virtual bool SkipsTarget(const BaseCharacterController& /*unit*/) const { return false; }
    // Seconds within range before the first shot.
    virtual float AttackPredelay() const { return m_PredelayTimeToAttack; }

    // Nearest living unit of the other team (or the side's default point).
    void ChooseTarget();
    void CheckCrouch();
    // The facing rule on the host (target side when tracking), mirrored.
    void FaceTowards(bool left);
    void ShowSynchronizedFacing();
    bool TargetAlive() const;
    bool WeaponReloading() const;
    void StartStun(float time);
    void StartStumble();
public:
    // The receiving end of "Stumble" from another device. A guest's device
    // decides a stumble while it fires, before its shot is settled here: the
    // request is held until the host settles a hit of that guest's on this
    // unit (SettleStumbleFor) and lapses otherwise. The host's word counts at once.
    void StumbleRequested();
    void SettleStumbleFor(int sender);
protected:
    void SetWalking(bool walking);
    void SetSprinting(bool sprinting);
    void SetAnimMoveSpeed(float speed);
    void Move(float speed);

    float m_CalculatedAttackDistanceOffset = 0;
    bool m_SynchronizedFlip = false;
    bool m_HasTarget = false;
    Engine::Vector3 m_TargetPosition{};
    Engine::Handle<BaseCharacterController> m_TargetUnit;
    float m_TimeForReadyAttack = 0;
    bool m_TrackTarget = false;
    bool m_AIInitialized = false;
    bool m_WasFoundTarget = false;
    // Waiting behind one of its own side instead of walking into it.
    bool m_HeldBack = false;
    bool m_WasFlipped = false;
    bool m_Stunned = false;
    bool m_Stumbled = false;
    bool m_CashAdded = false;
    Engine::RoutineHandle m_CoStun;
    Engine::RoutineHandle m_CoStumble;
    int m_StumbleAskedBy = 0;
    double m_StumbleAskedAt = -1e9;

private:
    Engine::Routine CoStartup();
    Engine::Routine CoArm();
    Engine::Routine CoStun(float time);
    Engine::Routine CoStumble();
    void ListenToWeapon(WeaponBase& weapon);
    void ApplyTint();
};

}  // namespace Tarvex
