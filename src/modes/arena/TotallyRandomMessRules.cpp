// The rules of the mutation mode: what each does to the local soldier, the
// physics, time and the enemies, and the host's air support.
#include <memory>

#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/AutoHeal.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidRig.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "modes/arena/TotallyRandomMess.h"
#include "weapons/GuidedMissile.h"
#include "weapons/HitVFX.h"
#include "weapons/ThrowingGrenades.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// Negative is downward on y, so this still pulls things down, at well under half the strength of
// the header's default of -9.8.
constexpr float kMoonGravity = -4;
constexpr float kZeroingRange = 7.5f;
constexpr float kMegaHealAmount = 20;
constexpr float kMegaHealInterval = 0.1f;

// Gives the local soldier and the wave's units the same heal. The caller has to keep the returned
// component, because destroying it is how the effect is ended.
AutoHeal* AddMegaHeal(Engine::GameObject& object) {
    auto* heal = object.AddComponent<AutoHeal>();
    heal->SetHealAmount(kMegaHealAmount);
    heal->SetDuration(kMegaHealInterval);
    return heal;
}

}  // namespace

// Finds the weapon's record by address, or makes one from its current values. A new record is
// therefore only right if no rule has changed the weapon yet, which is why ApplyWeaponRules calls
// this before any setter. The reference points into a vector that may grow on the next call, so
// don't keep it across calls.
TotallyRandomMess::WeaponRecord& TotallyRandomMess::RecordOf(WeaponBase& weapon) {
    for (WeaponRecord& r : m_WeaponRecords)
        if (r.weapon.Get() == &weapon) return r;
    m_WeaponRecords.push_back({Engine::Handle<WeaponBase>(&weapon), weapon.Damage(), weapon.Range(), weapon.ConsumeAmmo()});
    return m_WeaponRecords.back();
}

// Clears the handle as well, so calling this twice, or with no heal running, does nothing.
void TotallyRandomMess::RemovePlayerMegaHeal() {
    if (AutoHeal* heal = m_PlayerMegaHeal.Get()) Engine::Destroy(heal);
    m_PlayerMegaHeal = {};
}

// Has to run before StartAirSupport stores new handles: a routine whose handle was overwritten
// could no longer be stopped from here, and both loops run until stopped.
void TotallyRandomMess::UndoLastWave() {
    RemovePlayerMegaHeal();
    if (m_CloseAirSupportCoroutine) StopRoutine(m_CloseAirSupportCoroutine);
    m_CloseAirSupportCoroutine = {};
    if (Engine::GameObject* gunship = m_AllyGunship.Get()) {
        // A gunship with an aircraft controller is told to retreat; one without is removed through
        // the network layer.
        if (auto* aircraft = gunship->GetComponent<AerialVehicleCharacterController>())
            aircraft->Retreat();
        else
            Net::Destroy(gunship);
    }
    // Cleared at once, so AllyGunship() gives null even while the old gunship is still retreating.
    m_AllyGunship = {};
    if (m_RainingRocketsCoroutine) StopRoutine(m_RainingRocketsCoroutine);
    m_RainingRocketsCoroutine = {};
}

// Can be run again at any time, since each value is worked out from the record and not from the
// weapon's present state. A weapon recorded with damage 25 gets 100 under quad damage, gets 100
// again on a second run, and returns to 25 once the rule is gone.
void TotallyRandomMess::ApplyWeaponRules() {
    PlayerController* soldier = PlayerController::Instance();
    WeaponBase* held[2] = {soldier ? soldier->CurrentWeapon() : nullptr, soldier ? soldier->AltWeapon() : nullptr};
    // Weapons the soldier no longer holds go back to their own values.
    for (auto it = m_WeaponRecords.begin(); it != m_WeaponRecords.end();) {
        WeaponBase* w = it->weapon.Get();
        // A held weapon must keep its record. If it were dropped here, RecordOf would take the
        // raised damage as the weapon's own, and 100 would become 400.
        if (w && (w == held[0] || w == held[1])) {
            ++it;
            continue;
        }
        if (w && w->Owner() == nullptr) {
            w->SetDamage(it->damage);
            w->SetRange(it->range);
            w->SetConsumeAmmo(it->consumeAmmo);
        }
        // Erasing yields the next element, so the iterator is advanced only on the path that keeps
        // a record.
        it = m_WeaponRecords.erase(it);
    }
    for (WeaponBase* w : held) {
        if (!w) continue;
        const WeaponRecord& r = RecordOf(*w);
        w->SetConsumeAmmo(HasRule(TRMMutation::Rule_InfinitePower) ? false : r.consumeAmmo);
        w->SetDamage(HasRule(TRMMutation::Rule_QuadDamage) ? r.damage * 4 : r.damage);
        w->SetRange(HasRule(TRMMutation::Rule_ZeroingFire) ? kZeroingRange : r.range);
    }
}

// Sets both cases of weapons, grenades, gravity, speed and time, so a rule that is no longer drawn
// is reversed by the next call.
void TotallyRandomMess::ApplyPlayerRules() {
    using M = TRMMutation;
    PlayerController* soldier = PlayerController::Instance();
    ApplyWeaponRules();
    if (soldier && HasRule(M::Rule_MegaHeal)) {
        // The old heal goes first, so that repeated calls don't stack several on one soldier.
        RemovePlayerMegaHeal();
        m_PlayerMegaHeal = Engine::Handle<AutoHeal>(AddMegaHeal(soldier->GetGameObject()));
    }
    if (soldier) soldier->SetConsumeGrenade(!HasRule(M::Rule_Bomberman));
    Engine::Physics2D::SetGravity(HasRule(M::Rule_OnTheMoon) ? Engine::Vector2{0, kMoonGravity} : m_SceneGravity);
    // Multiplies the stored original speed, not the current one, so repeated calls don't compound
    // the factor.
    if (soldier) soldier->SetMoveSpeed(HasRule(M::Rule_GottaGoFast) ? m_OriginalPlayerMoveSpeed * 10 : m_OriginalPlayerMoveSpeed);
    // Slow motion is tested first and would win over hyper speed; a valid draw never holds both.
    const float scale = HasRule(M::Rule_Matrix) ? 0.5f : HasRule(M::Rule_HyperSpeed) ? 1.5f : 1.0f;
    if (InGameManager* manager = InGameManager::Instance()) manager->SetWorldTimeScale(scale);
    Engine::Time::SetTimeScale(scale);
}

// The two loops only keep a routine handle, while the gunship is spawned once and kept by object
// handle. If the spawn fails, that handle is left as it was.
void TotallyRandomMess::StartAirSupport() {
    if (HasRule(TRMMutation::Rule_CloseAirSupport)) m_CloseAirSupportCoroutine = StartRoutine(CoCloseAirSupport());
    if (HasRule(TRMMutation::Rule_AirSupport))
        if (Engine::GameObject* gunship = SpawnAllyLightGunship()) m_AllyGunship = Engine::Handle<Engine::GameObject>(gunship);
    if (HasRule(TRMMutation::Rule_RainingRockets)) m_RainingRocketsCoroutine = StartRoutine(CoSpawnRainingRockets());
}

// Takes the unit's normal speed from the caller and sets ten times that value, so the result
// doesn't depend on the speed the unit has now.
void TotallyRandomMess::ApplyEnemyRules(Engine::GameObject& unit, float speed) {
    using M = TRMMutation;
    Health* health = unit.GetComponent<Health>();
    if (HasRule(M::Rule_Bombardment) && health) {
        // The listener's id is known only after AddListener returns, yet the lambda needs it to
        // remove itself. Both share this integer, which is filled in before a death can use it.
        auto id = std::make_shared<int>(0);
        *id = health->OnDead().AddListener(*this, [id](Health& h, int attacker, Weapon::DamageType, float) {
            h.OnDead().RemoveListener(*id);
            // A burst at the body, credited to whoever killed it.
            const Engine::Transform& at = h.GetTransform();
            Engine::GameObject* grenade = Net::Instantiate("ThrowingExplosiveGrenade", at.Position(), at.Rotation());
            auto* burst = grenade ? grenade->GetComponent<Weapon::ThrowingExplosiveGrenade>() : nullptr;
            if (!burst) return;
            burst->SetAttackerViewID(attacker);
            burst->Explode();
        });
    }
    if (HasRule(M::Rule_MegaHeal) && health) {
        // Held by handle because the component may be gone by the time the unit dies.
        Engine::Handle<AutoHeal> heal(AddMegaHeal(unit));
        auto id = std::make_shared<int>(0);
        *id = health->OnDead().AddListener(*this, [id, heal](Health& h, int, Weapon::DamageType, float) {
            h.OnDead().RemoveListener(*id);
            if (AutoHeal* a = heal.Get()) Engine::Destroy(a);
        });
    }
    if (HasRule(M::Rule_GottaGoFast))
        if (auto* movable = dynamic_cast<IMovable*>(unit.GetComponent<BaseCharacterController>())) movable->SetMoveSpeed(speed * 10);
    if (HasRule(M::Rule_Invisibility)) {
        if (auto* vfx = unit.GetComponent<HitVFX>()) {
            Engine::Color color = vfx->OriginalSpriteColor();
            // Only alpha changes; the red, green and blue values stay as they were.
            color.a = 0;
            vfx->SetOriginalSpriteColor(color);
        } else if (auto* soldier = unit.GetComponent<HumanoidCharacterController>()) {
            // A figure drawn by its rig takes the rig's tint, sent to every device.
            if (const HumanoidRig* rig = soldier->Rig()) {
                Engine::Color color = rig->Tint();
                color.a = 0;
                soldier->Tint(color);
            }
        }
    }
}

// Falls back to this object's own position when there is no soldier, so the spawners have a point
// to work from.
Engine::Vector3 TotallyRandomMess::HostSoldierPosition() const {
    if (PlayerController* soldier = PlayerController::Instance()) return soldier->GetTransform().Position();
    return GetTransform().Position();
}

// With the default waits the first aircraft comes after 2.5 seconds and the next ones 5 seconds
// apart. The waits are in scaled time, so at a time scale of 0.5 those 5 seconds take 10 real
// ones.
Engine::Routine TotallyRandomMess::CoCloseAirSupport() {
    for (;;) {
        co_await Wait(m_CloseAirSupportPredelay);
        SpawnCloseAirSupport();
        co_await Wait(m_CloseAirSupportWait);
    }
}

Engine::Routine TotallyRandomMess::CoSpawnRainingRockets() {
    for (;;) {
        co_await Wait(m_RainingRocketsPredelay);
        // Five missiles make one salvo. With the defaults a full cycle lasts 2.5 + 5 × 0.25 + 2.5
        // = 6.25 seconds.
        for (int i = 0; i < 5; ++i) {
            SpawnCruiseMissile(static_cast<float>(i));
            co_await Wait(m_RainingRocketsTerm);
        }
        co_await Wait(m_RainingRocketsWait);
    }
}

Engine::GameObject* TotallyRandomMess::SpawnCloseAirSupport() {
    return Net::Instantiate("A10", HostSoldierPosition() + Engine::Vector3{-20, 9, 0}, Engine::Quaternion::Identity());
}

Engine::GameObject* TotallyRandomMess::SpawnCruiseMissile(float offset) {
    // Read anew for each missile, so a salvo shifts along with a soldier who moves during it.
    const Engine::Vector3 soldier = HostSoldierPosition();
    Engine::GameObject* missile = Net::Instantiate("CruiseMissile", soldier + Engine::Vector3{0, 30, 0}, Engine::Quaternion::Identity());
    // Offsets 0 to 4 give targets at -20, -10, 0, 10 and 20 along x, so the third missile aims at
    // the soldier's own position.
    if (auto* guided = missile ? missile->GetComponent<Weapon::GuidedMissile>() : nullptr)
        guided->SetDestination(soldier + Engine::Vector3{offset * 10 - 20, 0, 0});
    return missile;
}

Engine::GameObject* TotallyRandomMess::SpawnAllyLightGunship() {
    Engine::GameObject* gunship =
        Net::Instantiate("AllyLightGunship", HostSoldierPosition() + Engine::Vector3{0, 20, 0}, Engine::Quaternion::Identity());
    if (!gunship) {
        // Warns once per mode object, as the rule may be drawn in several waves.
        if (!m_GunshipMissingLogged)
            Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": no \"AllyLightGunship\" in the pools; the air support rule brings none."));
        m_GunshipMissingLogged = true;
        return nullptr;
    }
    if (Health* health = gunship->GetComponent<Health>()) health->Initialize(1000);
    if (auto* vfx = gunship->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(Engine::Color{1, 1, 1, 1});
    // The controller is looked up once and then asked for each ability in turn; a missing
    // controller or interface just leaves that setting out.
    auto* controller = gunship->GetComponent<BaseCharacterController>();
    if (auto* movable = dynamic_cast<IMovable*>(controller)) movable->SetMoveSpeed(GetVehicleSpeedWithDifficultyFactor(0.3f));
    if (auto* attacker = dynamic_cast<IAttackable*>(controller)) {
        attacker->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(15));
        attacker->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
    }
    if (auto* machine = dynamic_cast<MachineCharacterController*>(controller))
        if (WeaponBase* weapon = machine->GenerateEmbeddedWeapon()) weapon->SetDamage(35);
    return gunship;
}

}  // namespace Tarvex
