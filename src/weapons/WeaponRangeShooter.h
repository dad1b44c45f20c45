#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

class BaseCharacterController;
class WeaponBase;

// The shooting range's scripted shooter: takes each weapon of its list in
// turn from the templates, holds the trigger for a while (reloading when
// dry), then moves on to the next. Runs on its unit.
class WeaponRangeShooter : public Engine::Component {
    ENGINE_COMPONENT(WeaponRangeShooter)
public:
    void Start() override;
    void Update() override;

    WeaponBase* CurrentWeapon() const { return m_Weapon.Get(); }
    int ShotsFired() const { return m_Shots; }

    // Weapon templates in firing order ("weapons/WeaponAK47").
    std::vector<std::string> m_Weapons;
    // Seconds each weapon is held; the trigger is pulled every frame of it but a rest.
    float m_HoldTime = 2.5f;
    float m_RestTime = 0.3f;
    // Seconds before the first shot.
    float m_StartDelay = 0.2f;
    // Layers the shots hit.
    std::uint32_t m_ShootingMask = 0;
    bool m_Loop = true;

private:
    void Equip(std::size_t index);

    Engine::Handle<WeaponBase> m_Weapon;
    Engine::Handle<BaseCharacterController> m_Unit;
    std::size_t m_Index = 0;
    float m_Clock = 0;
    int m_Shots = 0;
};

}  // namespace Tarvex
