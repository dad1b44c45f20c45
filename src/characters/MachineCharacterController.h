#pragma once
#include <string>

#include "app/Equipment.h"
#include "characters/BaseCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/Color.h"
#include "engine/net/NetworkStream.h"

namespace Tarvex {

class ParachuteAnimator;

// What the computer-run machines share (ground vehicles, aircraft and
// emplaced guns): one embedded weapon spawned through the network, the
// choice of the nearest unit of the other team, the wait before the first
// shot, a gun turned toward the target, the facing the host decides and the
// other devices mirror, and the explosions of a destroyed machine. All
// decisions run on the host; the others follow remote calls and the state
// stream.
class MachineCharacterController : public BaseCharacterController,
                                   public IAttackable,
                                   public Engine::INetworkObserved {
    ENGINE_COMPONENT(MachineCharacterController)
public:
    static constexpr float RemovalTime = 5;
    // A wreck is drawn this many sorting steps behind the machine it was.
    static constexpr int WreckSortingOffset = 100;
    // How fast the other devices turn the gun to the streamed angle.
    static constexpr float RemoteTurnRate = 10;

    void LateUpdate() override;

    // Host: spawns the weapon of m_VehicleWeapon through the network at the
    // weapon position and mounts it; null when that equipment has no pool.
    // A machine nobody armed within a frame of its start arms itself.
    WeaponBase* GenerateEmbeddedWeapon();

    float AttackDistance() const override { return m_AttackDistance; }
    void SetAttackDistance(float distance) override { m_AttackDistance = distance; }
    float PredelayTimeToAttack() const override { return m_PredelayTimeToAttack; }
    void SetPredelayTimeToAttack(float seconds) override { m_PredelayTimeToAttack = seconds; }
    bool TrackTarget() const { return m_TrackTarget; }
    void SetTrackTarget(bool track) { m_TrackTarget = track; }
    bool HasTarget() const { return m_HasTarget; }
    Engine::Vector3 TargetPosition() const { return m_TargetPosition; }
    BaseCharacterController* TargetUnit() const { return m_TargetUnit.Get(); }
    float TimeForReadyAttack() const { return m_TimeForReadyAttack; }
    bool WasFoundTarget() const { return m_WasFoundTarget; }
    float GunAngle() const { return m_GunAngle; }
    bool SynchronizedFlip() const { return m_SynchronizedFlip; }
    bool IsTargetLeft() const { return GetTransform().Position().x > m_TargetPosition.x; }
    // Whether a unit flies (aircraft are skipped by machines that cannot
    // attack them).
    static bool IsAerial(const BaseCharacterController& unit);

    // The target choice: nearest unit of the other team by 2D distance (a
    // later one must be strictly nearer); without one, the default target
    // point of the machine's own side and no target unit.
    void ChooseTarget();

    // Remote calls.
    void SyncFlip(bool flipped);
    virtual void SyncDead();
    void Teleport(Engine::Vector3 destination);

    // Template data.
    Engine::Transform* m_MeshRoot = nullptr;
    Engine::Transform* m_Gun = nullptr;
    Engine::Transform* m_WeaponPosition = nullptr;
    ParachuteAnimator* m_ParachuteAnimator = nullptr;
    Equipment m_VehicleWeapon = Equipment::None;
    bool m_CanAttackAerial = true;
    float m_GunRotatingSpeed = 1;
    float m_AttackDistance = 10;
    float m_PredelayTimeToAttack = 0.5f;
    // The machine's own barrel stands for the weapon: its sprites are hidden.
    bool m_HideWeaponSprites = true;
    // How high above the target's feet the gun aims.
    float m_AimHeight = 1.5f;

protected:
    void OnStart() override;
    void OnReinitialize() override;
    void OnDead(Weapon::DamageType damageType, float damageGiverDistance) override;
    void DropCurrentWeapon() override {}

    // Hooks of the kinds of machine.
    virtual bool SkipsUnit(const BaseCharacterController& unit) const;
    virtual bool Mirrored() const { return true; }
    virtual bool LimitedAmmunition() const { return false; }
    virtual void OnMachineStart() {}
    virtual void OnEmbeddedWeapon(WeaponBase& /*weapon*/) {}
    // Explosions of a destroyed machine on one device.
    void ShowDestroyed(int explosions, bool bigShake);
    void LeaveWreck();

    // The attack rule within and out of range: `d` against `range`. False
    // when the frame ends because the target is missing or dead.
    bool AttackStep(float d, float range);
    // Turns the gun toward the target on the host; the streamed angle on
    // the others.
    void RotateGunToTarget();
    void RotateGunToStreamedAngle() { TurnLocallyTo(m_Gun, m_GunAngle); }
    // Slerps a part's local rotation toward that many degrees about z.
    static void TurnLocallyTo(Engine::Transform* part, float degrees);
    // Facing after the frame's updates (host decides, others follow).
    void UpdateFacing();
    void Flip();
    void Unflip();
    void DestroyEmbeddedWeapon();
    bool Dead();

    bool m_SynchronizedFlip = false;
    float m_GunAngle = 0;
    bool m_HasTarget = false;
    Engine::Vector3 m_TargetPosition{};
    Engine::Handle<BaseCharacterController> m_TargetUnit;
    float m_TimeForReadyAttack = 0;
    bool m_TrackTarget = false;
    bool m_MachineInitialized = false;
    bool m_WasFoundTarget = false;
    bool m_WasFlipped = false;

private:
    Engine::Routine CoArm();
};

// Rejects a streamed angle that is not a finite number.
bool ReadStreamedAngle(Engine::NetworkStreamReader& stream, float& angle);

}  // namespace Tarvex
