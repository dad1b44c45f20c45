/*
 * Cycles a unit through a list of weapon templates, one clock deciding when to fire, rest and
 * switch. Start sets the clock below zero and equips the first entry. Each Update advances the
 * clock, switches weapon once hold and rest have both passed, and otherwise reloads or fires.
 */
#include "weapons/WeaponRangeShooter.h"

#include "characters/BaseCharacterController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(WeaponRangeShooter, Engine::Component) {
    c.Field("m_Weapons", &WeaponRangeShooter::m_Weapons);
    c.Field("m_HoldTime", &WeaponRangeShooter::m_HoldTime);
    c.Field("m_RestTime", &WeaponRangeShooter::m_RestTime);
    c.Field("m_StartDelay", &WeaponRangeShooter::m_StartDelay);
    c.Field("m_ShootingMask", &WeaponRangeShooter::m_ShootingMask);
    c.Field("m_Loop", &WeaponRangeShooter::m_Loop);
}

void WeaponRangeShooter::Start() {
    m_Unit = GetGameObject().GetComponent<BaseCharacterController>();
    // Counts up from below zero: with a delay of 0.2 it starts at -0.2, and Update holds fire
    // until it reaches 0.
    m_Clock = -m_StartDelay;
    if (!m_Weapons.empty()) Equip(0);
}

void WeaponRangeShooter::Equip(std::size_t index) {
    if (WeaponBase* old = m_Weapon.Get()) {
        // The unit lets go of the old weapon before its object is destroyed.
        if (BaseCharacterController* unit = m_Unit.Get()) unit->SetCurrentWeapon(nullptr);
        old->RemoveAllListeners();
        Engine::Destroy(&old->GetGameObject());
    }
    m_Index = index;
    Engine::GameObject* object = Engine::Templates::Instantiate(m_Weapons[index]);
    auto* weapon = object ? object->GetComponent<WeaponBase>() : nullptr;
    if (!weapon) {
        Engine::Log::Error(Engine::Str("WeaponRangeShooter: ", m_Weapons[index], " is not a weapon"));
        return;
    }
    weapon->ForceInitialize();
    if (BaseCharacterController* unit = m_Unit.Get()) unit->PickupWeapon(weapon);
    weapon->SetShootingMask(m_ShootingMask);
    // Shots leave from the weapon's own muzzle.
    if (Engine::Transform* muzzle = weapon->GetTransform().Find("ShootPoint")) weapon->SetShootPoint(muzzle);
    weapon->SetRenderForegroundOrder();
    m_Weapon = weapon;
}

void WeaponRangeShooter::Update() {
    WeaponBase* weapon = m_Weapon.Get();
    if (!weapon) return;
    m_Clock += Engine::Time::DeltaTime();
    // The last weapon of a list that does not loop keeps firing.
    const bool last = !m_Loop && m_Index + 1 >= m_Weapons.size();
    if (last && m_Clock > m_HoldTime) m_Clock = 0;
    // With 2.5 held and 0.3 of rest the switch comes at 2.8 seconds; in between the trigger is
    // released.
    if (m_Clock >= m_HoldTime + m_RestTime) {
        if (m_Index + 1 < m_Weapons.size()) Equip(m_Index + 1);
        else if (m_Loop) Equip(0);
        m_Clock = 0;
        return;
    }
    if (m_Clock < 0 || m_Clock > m_HoldTime) return;
    if (weapon->CurrentAmmoInClip() <= 0 && !weapon->Reloading()) {
        weapon->Reload();
        return;
    }
    const int before = weapon->CurrentAmmoInClip();
    weapon->Fire();
    // A shot counts when Fire lowered the clip. A weapon that consumes no ammunition shows no
    // drop, so each call counts.
    if (weapon->CurrentAmmoInClip() < before || !weapon->ConsumeAmmo()) ++m_Shots;
}

}  // namespace Tarvex
