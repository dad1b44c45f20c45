/*
 * Builds changes of the profile as sets of callbacks and carries them out as one transaction. The
 * factory functions fill a ProfileChange, and Commit runs it against the saved profile and the
 * account book. The lambdas capture ids, currency, price or level but take the profile as a
 * parameter, so a change built earlier is judged again when it is committed. A snapshot taken
 * before the first write lets Commit undo memory when the save fails.
 */
#include "profile/ProfilePurchase.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/GameSettings.h"
#include "app/SaturateToInt.h"
#include "engine/core/Log.h"
#include "profile/AccountBookManager.h"
#include "profile/CloudDataManager.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex {

namespace {

std::function<bool()>& SaveStep() {
    static std::function<bool()> save;
    return save;
}

bool SaveProfile() { return SaveStep() ? SaveStep()() : PlayerDataManager::Save(); }

// The fields a change may touch, kept to be put back field by field: the perk records
// are restored in place, so pointers into the perk list (the battle's active perk) stay valid.
struct Snapshot {
    // Restore can only bring back what is listed here. An Apply that writes another profile field
    // needs that field added here, in the constructor and in Restore, or its change outlives a
    // failed save.
    int cash, gold, spentCash, spentGold;
    std::vector<Tarvex::Equipment> ownedEquipment;
    std::vector<SkillData> skills;
    std::vector<CharacterUpgrade> characterUpgrades;
    std::vector<WeaponUpgradeGroup> weaponUpgrades;
    std::vector<PerkData> perks;
    std::vector<PerkEquipment> perkEquipment;
    std::vector<AbilityType> abilities;
    // Lengths are enough for the ledger, since Commit only appends entries: cutting the lists back
    // removes them.
    std::size_t cashEntries, goldEntries;

    explicit Snapshot(const PlayerData& d, const AccountBook& book)
        : cash(d.cash), gold(d.gold), spentCash(d.spentCash), spentGold(d.spentGold),
          ownedEquipment(d.ownedEquipment), skills(d.skills), characterUpgrades(d.characterUpgrades),
          weaponUpgrades(d.weaponUpgrades), perks(d.perks), perkEquipment(d.perkEquipment), abilities(d.abilities),
          cashEntries(book.c.size()), goldEntries(book.g.size()) {}

    // With equal sizes the elements are assigned one by one and keep their addresses. With
    // different sizes the whole vector is assigned, and pointers into it may no longer be valid.
    template <class T>
    static void RestoreInPlace(std::vector<T>& live, const std::vector<T>& kept) {
        if (live.size() == kept.size())
            std::copy(kept.begin(), kept.end(), live.begin());
        else
            live = kept;
    }

    void Restore(PlayerData& d, AccountBook& book) const {
        d.cash = cash;
        d.gold = gold;
        d.spentCash = spentCash;
        d.spentGold = spentGold;
        d.ownedEquipment = ownedEquipment;
        d.skills = skills;
        d.characterUpgrades = characterUpgrades;
        d.weaponUpgrades = weaponUpgrades;
        d.abilities = abilities;
        RestoreInPlace(d.perks, perks);
        RestoreInPlace(d.perkEquipment, perkEquipment);
        // The size test keeps resize from padding a list that is shorter than it was at the
        // snapshot.
        if (book.c.size() > cashEntries) book.c.resize(cashEntries);
        if (book.g.size() > goldEntries) book.g.resize(goldEntries);
    }
};

// The amount is signed and the balance is the one after the movement, so callers change the money
// first: paying 200 out of 500 books -200 with a balance of 300.
void Book(AccountBook& book, PurchaseCurrency currency, TransactionType type, int amount, int balance) {
    auto& list = currency == PurchaseCurrency::Cash ? book.c : book.g;
    list.push_back(AccountBook::CreateTransaction(type, amount, balance));
}

// The result points into the profile's own vectors, so it must not be kept across a change to
// them.
const WeaponUpgrade* FindUpgrade(const PlayerData& d, Tarvex::Equipment weapon, WeaponUpgradeType type) {
    for (const auto& group : d.weaponUpgrades)
        if (group.Equipment == weapon)
            for (const auto& u : group.Upgrades)
                if (u.UpgradeType == type) return &u;
    return nullptr;
}

// A weapon or track without a record counts as level 0, so a first upgrade needs no stored entry.
int UpgradeLevel(const PlayerData& d, Tarvex::Equipment weapon, WeaponUpgradeType type) {
    const WeaponUpgrade* u = FindUpgrade(d, weapon, type);
    return u ? u->Level : 0;
}

const CharacterUpgrade* FindCharacterUpgrade(const PlayerData& d, CharacterUpgradeType type) {
    for (const auto& u : d.characterUpgrades)
        if (u.UpgradeType == type) return &u;
    return nullptr;
}

const PerkData* FindPerk(const PlayerData& d, PerkType type) {
    for (const auto& p : d.perks)
        if (p.perkType == type) return &p;
    return nullptr;
}

// Compares numbers, so it relies on the tracks lying between Accuracy and ReloadSpeed in the
// enumeration.
bool IsUpgradeTrack(WeaponUpgradeType type) {
    const auto v = static_cast<int>(type);
    return v >= static_cast<int>(WeaponUpgradeType::Accuracy) && v <= static_cast<int>(WeaponUpgradeType::ReloadSpeed);
}

} // namespace

// Uses the same callbacks as Commit but does not look at the balance, so a price can be shown to a
// player who cannot pay it.
int ProfilePurchase::PriceNow(const ProfileChange& change) {
    const PlayerData& data = PlayerDataManager::SavedData();
    if (change.Offered && !change.Offered(data)) return 0;
    if (change.Free || !change.Price) return 0;
    return change.Price(data);
}

PurchaseResult ProfilePurchase::Commit(const ProfileChange& change) {
    PlayerData& data = PlayerDataManager::SavedData();
    AccountBook& book = AccountBookManager::AccountBook();

    // 1. Check, with the price of this moment.
    if (change.Offered && !change.Offered(data)) return PurchaseResult::NotOffered;
    // Stays 0 for a free change, which then skips both the balance check and the payment below.
    int price = 0;
    if (!change.Free) {
        if (!change.Price) return PurchaseResult::NotOffered;
        price = change.Price(data);
        // A negative price would raise the balance when subtracted, and 0 would give the item
        // away, so both stop here before anything changes.
        if (price < 1) {
            Engine::Log::Warning(Engine::Str("A purchase of type ", Engine::EnumToString(change.Type),
                                             " priced at ", price, " was refused."));
            return PurchaseResult::NotOffered;
        }
        const int balance = change.Currency == PurchaseCurrency::Cash ? data.cash : data.gold;
        // A balance equal to the price is enough and leaves 0.
        if (balance < price) return PurchaseResult::ShortOfMoney;
    }

    // 2. Change memory.
    const Snapshot before(data, book);
    if (price > 0) {
        int& balance = change.Currency == PurchaseCurrency::Cash ? data.cash : data.gold;
        int& spent = change.Currency == PurchaseCurrency::Cash ? data.spentCash : data.spentGold;
        balance = SaturateToInt(std::int64_t{balance} - price);
        // The sum is formed in 64 bits because a 32-bit int would overflow, for example at
        // 2147483600 + 100.
        spent = SaturateToInt(std::int64_t{spent} + price);
        Book(book, change.Currency, change.Type, -price, balance);
    }
    // Apply sees the balance already reduced by the price, and runs after the snapshot so that its
    // work can be undone.
    if (change.Apply) change.Apply(data);
    // Rewards follow the profile's money rules: nothing for a penalised profile.
    if (!data.Cheated) {
        // Rewards raise the balance but leave the spent totals alone, and each currency gets its
        // own ledger entry.
        if (change.RewardCash > 0) {
            data.cash = SaturateToInt(std::int64_t{data.cash} + change.RewardCash);
            Book(book, PurchaseCurrency::Cash, change.Type, change.RewardCash, data.cash);
        }
        if (change.RewardGold > 0) {
            data.gold = SaturateToInt(std::int64_t{data.gold} + change.RewardGold);
            Book(book, PurchaseCurrency::Gold, change.Type, change.RewardGold, data.gold);
        }
    }

    // 3. Save; 4. book and copy only once the profile is stored.
    if (!SaveProfile()) {
        before.Restore(data, book);
        Engine::Log::Error(Engine::Str("The purchase (", Engine::EnumToString(change.Type),
                                       ") was undone: the profile could not be saved."));
        return PurchaseResult::SaveFailed;
    }
    // The profile is already stored, so a failed ledger write is only logged and the result stays
    // Done. Restoring memory now would make it differ from the saved profile.
    if (!AccountBookManager::Save()) Engine::Log::Error("The account book could not be written after a purchase.");
    CloudDataManager::Save(data);
    return PurchaseResult::Done;
}

ProfileChange ProfilePurchase::Equipment(Tarvex::Equipment item, PurchaseCurrency currency, TransactionType type) {
    ProfileChange c;
    c.Type = type;
    c.Currency = currency;
    c.Offered = [item, currency](const PlayerData& d) {
        const CatalogueEntry* e = EquipmentCatalogue::Find(item);
        if (!e || item == Tarvex::Equipment::None || d.HasEquipment(item)) return false;
        // Gold buys any item that passed the checks above; cash is refused for GoldOnly entries.
        return currency == PurchaseCurrency::Gold || !e->GoldOnly;
    };
    c.Price = [item, currency](const PlayerData&) {
        const CatalogueEntry* e = EquipmentCatalogue::Find(item);
        // Offered has refused an unknown item before this, and a price of 0 would make Commit
        // refuse it as well.
        if (!e) return 0;
        return currency == PurchaseCurrency::Cash ? e->Cost : EquipmentCatalogue::GoldPrice(*e);
    };
    c.Apply = [item](PlayerData& d) { d.AddEquipment(item); };
    return c;
}

// Keeps the type, currency and Apply of Equipment but replaces the other two callbacks. The new
// Offered has no GoldOnly test, so the given price holds in either currency.
ProfileChange ProfilePurchase::EquipmentAt(Tarvex::Equipment item, PurchaseCurrency currency, int price,
                                           TransactionType type) {
    ProfileChange c = Equipment(item, currency, type);
    c.Offered = [item](const PlayerData& d) {
        return item != Tarvex::Equipment::None && EquipmentCatalogue::Has(item) && !d.HasEquipment(item);
    };
    c.Price = [price](const PlayerData&) { return price; };
    return c;
}

// The level is the one to be reached and indexes Factors, so the table needs an entry for each
// level up to the maximum. A weapon costing 1000 asks 250 for level 1 and 4000 for level 5, or
// 8000 for level 5 of PenetrationPower. Fractions are cut off: a cost of 250 gives 62 at level 1.
int ProfilePurchase::WeaponUpgradeCashCost(Tarvex::Equipment weapon, WeaponUpgradeType type, int level) {
    static constexpr float Factors[] = {0.0f, 0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    const CatalogueEntry* e = EquipmentCatalogue::Find(weapon);
    if (!e || level < 0 || level > GameSettings::MaxWeaponUpgradeLevel) return 0;
    int price = static_cast<int>(static_cast<float>(e->Cost) * Factors[level]);
    if (type == WeaponUpgradeType::PenetrationPower) price *= 2;
    return price;
}

// Takes the level owned before the purchase: from level 2 the step to 3 is paid in cash, from
// level 3 the step to 4 in gold. PenetrationPower is paid in gold at each level.
bool ProfilePurchase::WeaponUpgradePaidInGold(WeaponUpgradeType type, int currentLevel) {
    return currentLevel > 2 || type == WeaponUpgradeType::PenetrationPower;
}

ProfileChange ProfilePurchase::WeaponUpgrade(Tarvex::Equipment weapon, WeaponUpgradeType type) {
    ProfileChange c;
    c.Type = TransactionType::PurchaseWeaponUpgrade;
    // The currency follows the level at the moment of purchase.
    const int level = UpgradeLevel(PlayerDataManager::SavedData(), weapon, type);
    c.Currency = WeaponUpgradePaidInGold(type, level) ? PurchaseCurrency::Gold : PurchaseCurrency::Cash;
    c.Offered = [weapon, type, level](const PlayerData& d) {
        const CatalogueEntry* e = EquipmentCatalogue::Find(weapon);
        if (!e || e->Group != EquipmentGroup::Weapon || EquipmentCatalogue::IsHealingWeapon(weapon)) return false;
        if (!IsUpgradeTrack(type)) return false;
        const int now = UpgradeLevel(d, weapon, type);
        // Currency was fixed when the change was built, while Price follows the profile. If a
        // change built at level 2 for cash met a profile at level 3, a gold amount would be taken
        // as cash, so a moved level is refused.
        return now == level && now < GameSettings::MaxWeaponUpgradeLevel;
    };
    c.Price = [weapon, type](const PlayerData& d) {
        const int now = UpgradeLevel(d, weapon, type);
        const int cash = WeaponUpgradeCashCost(weapon, type, now + 1);
        // Integer division gives 0 for a cash cost below GoldPerCash, which Commit would refuse,
        // hence the minimum of 1.
        return WeaponUpgradePaidInGold(type, now) ? std::max(cash / GameSettings::GoldPerCash, 1) : cash;
    };
    c.Apply = [weapon, type](PlayerData& d) { d.IncreaseWeaponUpgradeLevel(weapon, type); };
    return c;
}

// Going from level 0 to 1 costs one base cost, from 4 to 5 five of them.
int ProfilePurchase::SkillCashCost(int currentLevel) { return (currentLevel + 1) * GameSettings::BaseSkillCost; }

ProfileChange ProfilePurchase::SkillLevel(Skill skill, PurchaseCurrency currency) {
    ProfileChange c;
    c.Type = TransactionType::PurchaseSkill;
    c.Currency = currency;
    c.Offered = [skill](const PlayerData& d) {
        // The order matters: None and undefined values are rejected before the skill's level is
        // looked up.
        return skill != Skill::None && Engine::IsDefinedEnum(skill) && d.GetSkillLevel(skill) < GameSettings::MaxSkillLevel;
    };
    c.Price = [skill, currency](const PlayerData& d) {
        // A negative stored level is priced as level 0; without this, -1 would give a price of 0.
        const int cash = SkillCashCost(std::max(0, d.GetSkillLevel(skill)));
        return currency == PurchaseCurrency::Cash ? cash : std::max(1, cash / GameSettings::GoldPerCash);
    };
    c.Apply = [skill](PlayerData& d) { d.SetSkillLevel(skill, d.GetSkillLevel(skill) + 1); };
    return c;
}

// Zero marks a type that is not sold; the Offered check of CharacterUpgradeLevel tests for it.
int ProfilePurchase::CharacterUpgradeBaseCost(CharacterUpgradeType type) {
    switch (type) {
        case CharacterUpgradeType::EnhanceHealth:
        case CharacterUpgradeType::EnhanceArmor: return 250;
        case CharacterUpgradeType::GlobalDamageResistance:
        case CharacterUpgradeType::CriticalHit: return 300;
        default: return 0;
    }
}

ProfileChange ProfilePurchase::CharacterUpgradeLevel(CharacterUpgradeType type, PurchaseCurrency currency) {
    ProfileChange c;
    c.Type = TransactionType::PurchaseCharacterUpgrade;
    c.Currency = currency;
    c.Offered = [type, currency](const PlayerData& d) {
        const CharacterUpgrade* u = FindCharacterUpgrade(d, type);
        // Unlike a weapon upgrade, a character upgrade must already have a record, so Apply runs
        // only when there is one to raise.
        if (!u || CharacterUpgradeBaseCost(type) == 0) return false;
        if (u->Level >= GameSettings::MaxCharacterUpgradeLevel) return false;
        // The dearest levels are sold for gold only.
        return currency == PurchaseCurrency::Gold || u->Level < GameSettings::CharacterUpgradeGoldOnlyLevel;
    };
    c.Price = [type, currency](const PlayerData& d) {
        const CharacterUpgrade* u = FindCharacterUpgrade(d, type);
        // With a base of 250 and level 3 the cash price is 250 x 4 = 1000.
        const int cash = CharacterUpgradeBaseCost(type) * (std::max(0, u ? u->Level : 0) + 1);
        return currency == PurchaseCurrency::Cash ? cash : GameSettings::GetCashToGold(cash);
    };
    c.Apply = [type](PlayerData& d) { d.GetCharacterUpgrade(type).Level += 1; };
    return c;
}

// The rewards are plain numbers worked out here, so the tier they belong to is fixed now. At tier
// 2, next is 3 and the reward is 5000 cash and 20 gold.
ProfileChange ProfilePurchase::TierUp(PerkType perk) {
    ProfileChange c;
    c.Type = TransactionType::TierUpReward;
    c.Free = true;
    const PerkData* p = FindPerk(PlayerDataManager::SavedData(), perk);
    const int next = p ? p->tier + 1 : 1;
    c.Offered = [perk, next](const PlayerData& d) {
        const PerkData* now = FindPerk(d, perk);
        // Once the tier has risen, tier + 1 no longer equals next, so committing the same change
        // again pays nothing.
        return now && now->tier + 1 == next && now->tier < GameSettings::MaxTierLevel &&
               now->level >= GameSettings::MaxPerkLevel;
    };
    c.Apply = [perk](PlayerData& d) {
        PerkData& now = d.GetPerkData(perk);
        now.tier += 1;
        // Level and exp start over, so the perk has to reach the top level again before another
        // tier is offered.
        now.level = 0;
        now.exp = 0;
    };
    c.RewardCash = TierUpBonusCash(next);
    c.RewardGold = TierUpBonusGold(next);
    return c;
}

} // namespace Tarvex
