#pragma once
#include <cstdint>
#include <vector>

#include "app/Equipment.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tarvex {

class Interactable;
class ItemBase;
// The local soldier's pickups.
using ItemEvent = Engine::Event<ItemBase&>;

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

    // Remote calls from the host: kills made by this soldier, and by a
    // sentry gun it set up.
    void ProcessKill(int weaponViewID, std::uint8_t weaponType, const std::vector<int>& killedViewIDs);
    void ProcessSentryGunKill(int kills);
    // Remote call from the host: a support ammunition box refills the weapons.
    void GiveAmmo(int deployerViewID, std::uint8_t ammoGiveType);

    // What battlefield objects use of the soldier.
    WeaponBase* AltWeapon() const { return m_AltWeapon.Get(); }
    void SetAltWeapon(WeaponBase* weapon) { m_AltWeapon = weapon; }
    void ClearGrenades() { m_Grenades.clear(); }
    void ClearHealItems() { m_HealItems.clear(); }
    // Takes no damage for `time` seconds.
    void SetInvulerable(float time);
    bool Invulnerable() const;
    // Moves the soldier there at once (the other devices jump too).
    void Teleport(Engine::Vector3 destination);
    // The interactables in reach; the interact button uses the nearest.
    void AddInteractable(Interactable* interactable);
    void RemoveInteractable(Interactable* interactable);
    Interactable* NearestInteractable() const;
    const std::vector<Engine::Handle<Interactable>>& Interactables() const { return m_Interactables; }
    ItemEvent& OnItemPickup() { return m_OnItemPickup; }

    // Template data and battle statistics.
    float m_MoveSpeed = 5;
    int m_MaxGrenades = 2;
    int m_MaxHealItems = 0;
    bool m_ReactiveArmor = false;
    int m_SupportAmmoBoxHave = 0;

protected:
    void OnStart() override;

private:
    Engine::Handle<WeaponBase> m_AltWeapon;
    std::vector<Engine::Handle<Interactable>> m_Interactables;
    ItemEvent m_OnItemPickup;
    double m_InvulnerableUntil = -1;
    std::vector<Equipment> m_HealItems;
    std::vector<Equipment> m_Grenades;
    bool m_Registered = false;

    static Engine::Handle<PlayerController> m_Instance;
    static std::vector<PlayerController*> m_All;
};

}  // namespace Tarvex
