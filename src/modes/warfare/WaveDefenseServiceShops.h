#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "engine/core/Object.h"
#include "modes/warfare/WaveDefenseShop.h"

namespace Tarvex {

class WeaponBase;

// Fills the reserve ammunition of both weapons: 10 DP, one more each time.
class WaveDefenseAmmoShop : public WaveDefenseShopBase {
    ENGINE_COMPONENT(WaveDefenseAmmoShop)
public:
    void Start() override;
    void Interact() override;
    bool CanInteract(std::string& reason) override;
    std::string GetShopText() override;
};

// Full health and full armour: 20 DP, five more each time.
class WaveDefenseHealShop : public WaveDefenseShopBase {
    ENGINE_COMPONENT(WaveDefenseHealShop)
public:
    void Start() override;
    void Interact() override;
    bool CanInteract(std::string& reason) override;
    std::string GetShopText() override;
    int m_IncreasingCostPerUse = 5;
};

// Endless play only: raises the construction maximum of every device. The
// request goes to the host, which checks the price and raises it.
class WaveDefenseConstructionLevelIncreaseShop : public WaveDefenseShopBase {
    ENGINE_COMPONENT(WaveDefenseConstructionLevelIncreaseShop)
public:
    void Start() override;
    void Update() override;
    void Interact() override;
    std::string GetShopText() override;
    static constexpr int m_BasicCost = 500;
    static int CalculateCost();
};

// A weapon on sale at a weapon shop.
struct WeaponShopItem {
    Equipment Weapon = Equipment::None;
    int Cost = 0;
};

// Opens the weapon panel with the weapons of this shop, cheapest first.
class WaveDefenseWeaponShop : public WaveDefenseShopBase {
    ENGINE_COMPONENT(WaveDefenseWeaponShop)
public:
    void Start() override;
    void Interact() override;
    std::string GetShopText() override;
    // Scene data: {"Weapon": name, "Cost": DP}.
    std::vector<WeaponShopItem> m_AvailableWeapons;
};

// Endless play only: the held weapon's damage +10 % of its base per
// purchase, at the weapon's base price times the next level. Levels are
// kept by the weapon's network view id and dropped when the weapon goes.
class WaveDefenseWeaponUpgradeShop : public WaveDefenseShopBase {
    ENGINE_COMPONENT(WaveDefenseWeaponUpgradeShop)
public:
    void Start() override;
    void Interact() override;
    bool CanInteract(std::string& reason) override;
    std::string GetShopText() override;
    static const std::map<Equipment, int>& WeaponUpgradeCosts();
    static bool CanUpgrade(const WeaponBase* weapon);
    int CalculateCost();
    // The level of a weapon (0 when never upgraded).
    int LevelOf(const WeaponBase& weapon) const;
    std::size_t TrackedWeapons() const { return m_Levels.size(); }
    // The host refused (and refunded) the weapon's last level: it goes again.
    void TakeBack(WeaponBase& weapon);

private:
    struct Entry {
        int level = 0;
        float baseDamage = 0;
    };
    Entry* Track(WeaponBase& weapon);
    std::map<int, Entry> m_Levels;
};

}  // namespace Tarvex
