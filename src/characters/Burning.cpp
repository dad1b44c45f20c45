/*
 * Burns a unit over time. Activate stores the fire's figures, shows the flame here and on the
 * other devices and starts the ticking; Update then deals damage until the time is up or the unit
 * is dead, and Deactivate takes the flame away everywhere. The flame is a pooled object held by a
 * handle, which also tells whether one is showing. Devices that only received the remote call show
 * the flame but stay inactive, so they deal no damage.
 */
#include "characters/Burning.h"

#include <cmath>

#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tarvex {

ENGINE_REGISTER(Burning, Engine::Component) {
    c.Field("m_FlameSpawnPosition", &Burning::m_FlameSpawnPosition);
    c.Field("m_FlameScale", &Burning::m_FlameScale);
    // The device that lit the fire shows it to the others; any device may.
    c.Remote("PlayBurningVFX", &Burning::PlayBurningVFX, Engine::CallPolicy::Open);
    c.Remote("StopBurningVFX", &Burning::StopBurningVFX, Engine::CallPolicy::Open);
}

// Goes to the root health, so a fire lit on a part with a Health of its own burns the unit as a
// whole.
Tarvex::Health* Burning::Health() {
    if (!m_Health)
        if (auto* own = GetGameObject().GetComponent<Tarvex::Health>()) m_Health = &own->GetRootHealth();
    return m_Health.Get();
}

void Burning::Activate(const Weapon::BurningOption& option) {
    // Infinite or undefined figures would spoil the counters for good, and an interval of zero
    // would deal damage every frame. Zero damage passes.
    if (!std::isfinite(option.Damage) || option.Damage < 0 || !std::isfinite(option.BurningTime) ||
        !std::isfinite(option.TimeForDamage) || option.TimeForDamage <= 0) {
        Engine::Log::Warning("Burning: ignored a fire with bad values.");
        return;
    }
    m_AttackerViewID = option.AttackerViewID;
    m_SourceWeaponViewID = option.SourceWeaponViewID;
    m_OwnedByPlayer = option.OwnedByPlayer;
    m_OwnerTeam = option.OwnerTeam;
    m_BurningDamage = option.Damage;
    m_TimeForDamage = option.TimeForDamage;
    m_BurningTime = option.BurningTime;
    // Lighting a burning unit again restarts the duration but not the damage counter: with 0.4 of
    // a 0.5 interval gone, the next damage still comes 0.1 later, so steady fire cannot put it
    // off.
    m_BurningTimeCounter = 0;
    // With a flame already showing, no further remote call is sent, however often the fire is
    // renewed.
    if (!m_FlameVFX) {
        PlayBurningVFX();
        Net::Call(*this, "PlayBurningVFX", Net::Target::Others);
    }
    m_Active = true;
}

void Burning::Deactivate() {
    StopBurningVFX();
    Net::Call(*this, "StopBurningVFX", Net::Target::Others);
    m_Active = false;
}

void Burning::Update() {
    if (!m_Active) return;
    Tarvex::Health* health = Health();
    if (!health || health->Dead()) {
        Deactivate();
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    m_DamageTimeCounter += dt;
    m_BurningTimeCounter += dt;
    // Damage is dealt before the end is checked, so a tick due in the last frame still counts:
    // from zeroed counters, a time of 2, an interval of 0.5 and frames of 0.25 give four ticks.
    if (m_DamageTimeCounter >= m_TimeForDamage) {
        health->TakeDamage(m_AttackerViewID, m_SourceWeaponViewID, m_BurningDamage,
                           static_cast<std::uint8_t>(Weapon::DamageType::Burning), 0,
                           static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
        m_DamageTimeCounter = 0;
        // The unit was alive at the top of this Update, so the kill belongs to this tick;
        // Deactivate follows below, so it is reported once.
        if (health->Dead() && m_OwnerTeam == UnitTeam::Ally) {
            if (InGameManager* manager = InGameManager::Instance())
                manager->OnKilledEnemy().Invoke(m_AttackerViewID, m_SourceWeaponViewID, WeaponType::FlameWeapon,
                                                {Net::ViewId(health->GetGameObject())});
        }
    }
    if (health->Dead() || m_BurningTimeCounter >= m_BurningTime) Deactivate();
}

void Burning::OnDisable() {
    // A unit going back to its pool takes no flame with it.
    StopBurningVFX();
    m_Active = false;
}

void Burning::PlayBurningVFX() {
    // Keeps a repeated call from taking a second flame, which would leave the first without a
    // handle to return it by.
    if (m_FlameVFX) return;
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) return;
    Engine::Transform& at = m_FlameSpawnPosition ? *m_FlameSpawnPosition : GetTransform();
    Engine::GameObject* flame = pools->Get(FlameVFXName, at.Position(), at.Rotation());
    if (!flame) return;
    flame->GetTransform().SetLocalScale({m_FlameScale, m_FlameScale, m_FlameScale});
    flame->GetTransform().SetParent(&at);
    m_FlameVFX = flame;
}

void Burning::StopBurningVFX() {
    Engine::GameObject* flame = m_FlameVFX.Get();
    // Emptied before the early return, so a second stop does nothing and the same flame is not
    // returned twice.
    m_FlameVFX.Reset();
    if (!flame) return;
    // Detached first, so the pooled flame no longer hangs on a unit that may be switched off or
    // destroyed.
    flame->GetTransform().SetParent(nullptr);
    if (InGamePoolManager* pools = InGamePoolManager::Instance()) pools->Return(flame);
}

}  // namespace Tarvex
