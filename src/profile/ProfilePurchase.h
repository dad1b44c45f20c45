#pragma once
#include <functional>
#include <string_view>

#include "app/Equipment.h"
#include "app/TransactionType.h"
#include "app/WeaponUpgradeType.h"
#include "profile/CharacterUpgradeType.h"
#include "app/PerkType.h"
#include "profile/PlayerData.h"
#include "profile/Skill.h"

namespace Tarvex {

enum class PurchaseCurrency { Cash, Gold };

enum class PurchaseResult {
    Done,         // changed, saved, booked and sent to the cloud
    NotOffered,   // owned already, at the highest level, no such item or price below 1
    ShortOfMoney, // the balance does not cover the price; nothing changed
    SaveFailed,   // the profile could not be written; everything was put back
};

// One change of the profile that costs or pays money, done as a whole or not at all.
// Every seller and the tier-up go through Commit:
// 1. the change is checked first (Offered), its price computed now from the profile;
// 2. the money is taken (or paid), the change applied and the ledger entries appended,
//    all in memory;
// 3. the profile is saved atomically;
// 4. only after a successful save the ledger file is written and the cloud copy asked
//    for. A failed save puts money, spent totals, items, levels and the ledger back.
struct ProfileChange {
    TransactionType Type = TransactionType::Unknown;
    PurchaseCurrency Currency = PurchaseCurrency::Cash;
    // The price now; 0 for a change that costs nothing (a reward). A purchase whose
    // price is below 1 is not offered.
    std::function<int(const PlayerData&)> Price;
    bool Free = false;  // no price: a reward only
    // Whether the change can be made at all (not owned, below the maximum level...).
    std::function<bool(const PlayerData&)> Offered;
    std::function<void(PlayerData&)> Apply;
    // Money paid with the change (rewards), booked with Type.
    int RewardCash = 0;
    int RewardGold = 0;
};

class ProfilePurchase {
public:
    ProfilePurchase() = delete;

    static PurchaseResult Commit(const ProfileChange& change);
    // The price Commit would charge now; 0 when not offered.
    static int PriceNow(const ProfileChange& change);

    // The sellers' changes. Prices follow the catalogue and the current level.
    // An item of the catalogue that is not owned; gold price by the catalogue's rule.
    static ProfileChange Equipment(Tarvex::Equipment item, PurchaseCurrency currency,
                                   TransactionType type = TransactionType::PurchaseEquipment);
    // An item at a price of its own (the discounted sale), not owned, in the catalogue.
    static ProfileChange EquipmentAt(Tarvex::Equipment item, PurchaseCurrency currency, int price, TransactionType type);
    // The next level of a weapon upgrade (1..5); price from the weapon's cost.
    static ProfileChange WeaponUpgrade(Tarvex::Equipment weapon, WeaponUpgradeType type);
    // The next skill level (1..10); (level + 1) x base cost, gold at least 1.
    static ProfileChange SkillLevel(Skill skill, PurchaseCurrency currency);
    // The next character-upgrade level (1..10); base x (level + 1), gold without minimum.
    static ProfileChange CharacterUpgradeLevel(CharacterUpgradeType type, PurchaseCurrency currency);
    // The next tier of a perk class at the top level, with its reward.
    static ProfileChange TierUp(PerkType perk);

    // Prices.
    static int WeaponUpgradeCashCost(Tarvex::Equipment weapon, WeaponUpgradeType type, int level);
    static bool WeaponUpgradePaidInGold(WeaponUpgradeType type, int currentLevel);
    static int SkillCashCost(int currentLevel);
    static int CharacterUpgradeBaseCost(CharacterUpgradeType type);
    static int TierUpBonusCash(int tier) { return 2000 + 1000 * tier; }
    static int TierUpBonusGold(int tier) { return 5 + 5 * tier; }
};

} // namespace Tarvex
