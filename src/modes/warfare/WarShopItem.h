#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/EnumTable.h"
#include "modes/warfare/WarfareModeUnitSpawnData.h"

namespace Tarvex {

#define TARVEX_WAR_SHOP_CATEGORY_VALUES(X) \
    X(None, 0)                             \
    X(FireSupport, 1)                      \
    X(Vehicle, 2)                          \
    X(Strategy, 3)                         \
    X(Player, 4)                           \
    X(Resupply, 5)
ENGINE_ENUM(WarShopCategory, std::uint8_t, TARVEX_WAR_SHOP_CATEGORY_VALUES)

// The shop's items, numbered by tens per category; they travel as a byte.
#define TARVEX_WAR_SHOP_ITEM_VALUES(X) \
    X(None, 0)                         \
    X(CruiseMissile, 1)                \
    X(ClusterStrike, 2)                \
    X(CloseAirSupport, 3)              \
    X(HMGV, 10)                        \
    X(HMGVAirDrop, 11)                 \
    X(LightGunShip, 12)                \
    X(IFV, 13)                         \
    X(IFVAirDrop, 14)                  \
    X(AllyWeapon, 20)                  \
    X(AllyHealth, 21)                  \
    X(AllyArmor, 22)                   \
    X(AllyDeployment, 23)              \
    X(VehicleEndurance, 24)            \
    X(VehicleFirePower, 25)            \
    X(MoreHealth, 30)                  \
    X(MoreArmor, 31)                   \
    X(PenetrateProtection, 32)         \
    X(BlastProtection, 33)             \
    X(GlobalDamageResistance, 34)      \
    X(QuickReplenish, 35)              \
    X(FragGrenades, 40)                \
    X(BodyArmor, 41)                   \
    X(PortableMedikits, 42)            \
    X(GrenadeLauncher, 43)             \
    X(RocketLauncher, 44)
ENGINE_ENUM(WarShopItem, std::uint8_t, TARVEX_WAR_SHOP_ITEM_VALUES)

// The six upgrades of a player's own soldier.
#define TARVEX_WARFARE_PLAYER_UPGRADE_TYPE_VALUES(X) \
    X(HP, 0)                                         \
    X(AP, 1)                                         \
    X(PenetrateProtection, 2)                        \
    X(BlastProtection, 3)                            \
    X(GlobalDamageResistance, 4)                     \
    X(QuickReplenish, 5)
ENGINE_ENUM(WarfareModePlayerUpgradeType, std::uint8_t, TARVEX_WARFARE_PLAYER_UPGRADE_TYPE_VALUES)

// One row of the item table.
struct WarShopItemInfo {
    WarShopItem item = WarShopItem::None;
    WarShopCategory category = WarShopCategory::None;
    int price = 0;
    // Levelled items keep their level in one of these (the other empty).
    std::optional<WarfareModeUnitDataType> allyLevel;
    std::optional<WarfareModePlayerUpgradeType> playerLevel;
    // The number the effect lines multiply by the level.
    float shownPerLevel = 0;

    bool Levelled() const { return allyLevel || playerLevel; }
};

// The item table, in value order; null for a value outside it.
const std::vector<WarShopItemInfo>& WarShopItems();
const WarShopItemInfo* FindWarShopItem(WarShopItem item);
// Throws "Invalid WarShopItem: <name>" for a value outside the table.
const WarShopItemInfo& WarShopItemInfoOf(WarShopItem item);

}  // namespace Tarvex
