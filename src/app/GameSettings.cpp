/*
 * Computes perk EXP needs, cash and gold conversions and upgrade ratios from the constants in
 * GameSettings, keeping no state.
 */
#include "app/GameSettings.h"

#include <algorithm>
#include <cstdint>

#include "app/InvalidEnum.h"
#include "app/SaturateToInt.h"

namespace Tarvex {

int GameSettings::GetREXP(int level, int tier) {
    // Widened to 64 bits so the products are formed before SaturateToInt narrows them. Level 2 at
    // tier 1 needs 100 + 200 + 1 x 3 x 100 = 600.
    const std::int64_t l = level;
    const std::int64_t t = tier;
    return SaturateToInt(InitialPerkREXP + l * LevelupREXP + t * (l + 1) * TierExtraREXP);
}

int GameSettings::GetCashToGold(int cash) {
    static_assert(GoldPerCash != 0);
    return cash / GoldPerCash;
}

int GameSettings::GetCashToGold(int cash, int minGold) {
    // With `minGold` 1, a price of 49 cash costs 1 gold instead of 0.
    return std::max(GetCashToGold(cash), minGold);
}

int GameSettings::GetGoldToCash(int gold) {
    return SaturateToInt(static_cast<std::int64_t>(gold) * GoldPerCash);
}

float GameSettings::GetUpgradeRatio(WeaponUpgradeType type) {
    switch (type) {
    case WeaponUpgradeType::Accuracy: return WeaponUpgradeAccuracyValue;
    case WeaponUpgradeType::Damage: return WeaponUpgradeDamageValue;
    case WeaponUpgradeType::Range: return WeaponUpgradeRangeValue;
    case WeaponUpgradeType::PenetrationPower: return WeaponUpgradePenetrationValue;
    case WeaponUpgradeType::PenetrationDamageFallOff: return WeaponUpgradePenetrationDamageFallOffValue;
    case WeaponUpgradeType::ReloadSpeed: return WeaponUpgradeReloadSpeedValue;
    default: break;
    }
    // None and values outside the enum end here rather than yielding a ratio.
    throw InvalidEnum("WeaponUpgradeType", type);
}

} // namespace Tarvex
