#pragma once
#include <vector>

#include "app/Equipment.h"
#include "characters/BaseCharacterController.h"

namespace Tarvex {

// A player's soldier. The device that owns it runs it; its static instance
// is the local player's. Holds the battle's starting statistics that the
// battle controller fills in from the profile and loadout.
class PlayerController : public BaseCharacterController {
    ENGINE_COMPONENT(PlayerController)
public:
    PlayerController() { m_ControlByMaster = false; }

    static PlayerController* Instance() { return m_Instance.Get(); }
    // Every soldier of the room on this device, local one included.
    static const std::vector<PlayerController*>& All() { return m_All; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddHealItem(Equipment item) { m_HealItems.push_back(item); }
    void AddGrenade(Equipment grenade) { m_Grenades.push_back(grenade); }
    const std::vector<Equipment>& HealItems() const { return m_HealItems; }
    const std::vector<Equipment>& Grenades() const { return m_Grenades; }
    float MoveSpeed() const { return m_MoveSpeed; }
    // A free weapon came into (or left) the soldier's pickup range.
    virtual void OnWeaponInRange(WeaponBase* /*weapon*/) {}
    virtual void OnWeaponOutRange(WeaponBase* /*weapon*/) {}
    bool Dead() const;

    // Template data and battle statistics.
    float m_MoveSpeed = 5;
    int m_MaxGrenades = 2;
    int m_MaxHealItems = 0;
    bool m_ReactiveArmor = false;
    int m_SupportAmmoBoxHave = 0;

protected:
    void OnStart() override;

private:
    std::vector<Equipment> m_HealItems;
    std::vector<Equipment> m_Grenades;
    bool m_Registered = false;

    static Engine::Handle<PlayerController> m_Instance;
    static std::vector<PlayerController*> m_All;
};

}  // namespace Tarvex
