/*
 * Holds the price list of the war shop and the two ways to look a row up. The table is built on
 * the first call and then shared by reference, so the icon art, the shop panel and the purchase
 * code all read the same rows. One lookup answers an unknown item with null, for callers that can
 * refuse it, and the other builds on it and throws.
 */
#include "modes/warfare/WarShopItem.h"

#include "app/InvalidEnum.h"

namespace Tarvex {

const std::vector<WarShopItemInfo>& WarShopItems() {
    using I = WarShopItem;
    using C = WarShopCategory;
    using U = WarfareModeUnitDataType;
    using P = WarfareModePlayerUpgradeType;
    // One-off items leave both level fields empty, so Levelled() is false for them and no level
    // cap applies. The next two helpers fill exactly one of the fields, which also decides where
    // the item's level is read from.
    auto once = [](I item, C category, int price) { return WarShopItemInfo{item, category, price, {}, {}, 0}; };
    auto ally = [](I item, int price, U level, float shown) {
        return WarShopItemInfo{item, C::Strategy, price, level, {}, shown};
    };
    auto player = [](I item, int price, P level, float shown) {
        return WarShopItemInfo{item, C::Player, price, {}, level, shown};
    };
    // A function-local static is built on first use, so it is ready however early a caller comes.
    // The rows appear in the shop in this order within their tab.
    static const std::vector<WarShopItemInfo> table{
        once(I::CruiseMissile, C::FireSupport, 100),
        once(I::ClusterStrike, C::FireSupport, 250),
        once(I::CloseAirSupport, C::FireSupport, 500),
        once(I::HMGV, C::Vehicle, 200),
        once(I::HMGVAirDrop, C::Vehicle, 300),
        once(I::LightGunShip, C::Vehicle, 300),
        once(I::IFV, C::Vehicle, 450),
        once(I::IFVAirDrop, C::Vehicle, 600),
        ally(I::AllyWeapon, 75, U::WeaponLevel, 1),
        ally(I::AllyHealth, 30, U::HP, 20),
        ally(I::AllyArmor, 30, U::AP, 20),
        ally(I::AllyDeployment, 30, U::SpawnRate, 100),  // 0.1 s a level, shown in ms
        ally(I::VehicleEndurance, 75, U::VehicleEndurance, 10),
        ally(I::VehicleFirePower, 75, U::VehicleFirePower, 10),
        player(I::MoreHealth, 30, P::HP, 10),
        player(I::MoreArmor, 30, P::AP, 10),
        // The hit code takes 8 % a level off a shot that went through another target first.
        player(I::PenetrateProtection, 25, P::PenetrateProtection, 8),
        player(I::BlastProtection, 25, P::BlastProtection, 8),
        player(I::GlobalDamageResistance, 25, P::GlobalDamageResistance, 2.5f),
        player(I::QuickReplenish, 15, P::QuickReplenish, 5),
        once(I::FragGrenades, C::Resupply, 20),
        once(I::BodyArmor, C::Resupply, 20),
        once(I::PortableMedikits, C::Resupply, 20),
        once(I::GrenadeLauncher, C::Resupply, 20),
        once(I::RocketLauncher, C::Resupply, 40),
    };
    return table;
}

// A linear scan that returns a pointer into the static table, so the result stays valid while the
// program runs. None has no row and gives null.
const WarShopItemInfo* FindWarShopItem(WarShopItem item) {
    for (const WarShopItemInfo& info : WarShopItems())
        if (info.item == item) return &info;
    return nullptr;
}

const WarShopItemInfo& WarShopItemInfoOf(WarShopItem item) {
    if (const WarShopItemInfo* info = FindWarShopItem(item)) return *info;
    throw InvalidEnum("WarShopItem", item);
}

}  // namespace Tarvex
