/*
 * Checks that a purchase happens completely or not at all. ProfilePurchase builds a ProfileChange
 * that says what is wanted, and Commit applies it to the profile, enters it in the account book
 * and stores both, or leaves them as they were. The tests therefore compare the data in memory,
 * the files on disk and the book's entries. The fixture starts from a saved new profile and a
 * saved book, both held by static managers. Expected prices are written out as numbers, so a
 * change of price in the program has to be repeated here.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "profile/AccountBookManager.h"
#include "profile/EncipheredFile.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/ProfilePurchase.h"
#include "profile/ProfileTestSupport.h"
#include "support/UnwritableDir.h"

using namespace Tarvex;

namespace {

class ProfilePurchaseTest : public TestSupport::ProfileTest {
protected:
    // Saving both files up front gives a failed purchase something to be compared with. Migrate
    // runs before the save, so the stored profile is the migrated one.
    void SetUp() override {
        ProfileTest::SetUp();
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        PlayerDataManager::Migrate();
        ASSERT_TRUE(PlayerDataManager::Save());
        ASSERT_TRUE(AccountBookManager::Save());
    }
    // A live reference into static state: tests set balances and levels through it without a
    // purchase, and such changes leave no entry in the book.
    PlayerData& Data() { return PlayerDataManager::SavedData(); }
    AccountBook& Book() { return AccountBookManager::AccountBook(); }
    // Reads from disk and bypasses memory, so a purchase that changed only memory is noticed. A
    // failed load is reported and gives a blank profile, so the caller never touches an empty
    // optional.
    static PlayerData Reread() {
        auto d = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
        EXPECT_TRUE(d.has_value());
        return d ? *d : PlayerData{};
    }
    // A failed load looks like an empty book here, so the caller has to expect entries for its
    // check to mean anything.
    static AccountBook RereadBook() {
        auto b = EncipheredFile::Load<AccountBook>(AccountBookManager::FilePath(), "Account book", AccountBook::FromJsonText);
        return b ? *b : AccountBook{};
    }
};

} // namespace

TEST_F(ProfilePurchaseTest, BuyingWithCashChargesGrantsBooksAndStoresOnce) {
    Data().cash = 1000;
    const auto item = Equipment::Weapon_MP412;  // 375 cash
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::Equipment(item, PurchaseCurrency::Cash)), PurchaseResult::Done);
    EXPECT_EQ(Data().cash, 625);
    EXPECT_EQ(Data().spentCash, 375);
    EXPECT_TRUE(Data().HasEquipment(item));
    ASSERT_EQ(Book().c.size(), 1u);
    EXPECT_EQ(Book().c[0].a, -375);
    EXPECT_EQ(Book().c[0].b, 625);
    EXPECT_EQ(Book().c[0].y, TransactionType::PurchaseEquipment);

    // The test does not call Save after the purchase: Commit itself has to write both files.
    const PlayerData stored = Reread();
    EXPECT_EQ(stored.cash, 625);
    EXPECT_TRUE(stored.HasEquipment(item));
    EXPECT_EQ(RereadBook().c.size(), 1u);

    // A second press finds it owned and charges nothing.
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::Equipment(item, PurchaseCurrency::Cash)), PurchaseResult::NotOffered);
    EXPECT_EQ(Data().cash, 625);
    // ownedEquipment can hold the same item twice and HasEquipment would not show it, so the
    // entries are counted.
    EXPECT_EQ(std::count(Data().ownedEquipment.begin(), Data().ownedEquipment.end(), item), 1);
    EXPECT_EQ(Book().c.size(), 1u);
}

TEST_F(ProfilePurchaseTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        ProfileChange change;
        int cash, gold;
        PurchaseResult result;
    };
    // The changes are built before the loop sets the skill and upgrade levels, so Commit has to
    // judge by the profile as it stands then. The two short rows lie directly below the price, 374
    // against 375 cash and 49 against 50 gold, while the refused offers have ample money and so
    // cannot fail for lack of it.
    const Case cases[] = {
        {"free item for cash", ProfilePurchase::Equipment(Equipment::Med_Bandage, PurchaseCurrency::Cash), 100, 0,
         PurchaseResult::NotOffered},
        {"gold-only item for cash", ProfilePurchase::Equipment(Equipment::Weapon_M500, PurchaseCurrency::Cash), 9999, 0,
         PurchaseResult::NotOffered},
        {"no entry", ProfilePurchase::Equipment(Equipment::Weapon_SentryGun, PurchaseCurrency::Cash), 9999, 0,
         PurchaseResult::NotOffered},
        {"one cash short", ProfilePurchase::Equipment(Equipment::Weapon_MP412, PurchaseCurrency::Cash), 374, 0,
         PurchaseResult::ShortOfMoney},
        {"one gold short", ProfilePurchase::Equipment(Equipment::Weapon_M500, PurchaseCurrency::Gold), 0, 49,
         PurchaseResult::ShortOfMoney},
        {"skill at the top", ProfilePurchase::SkillLevel(Skill::Sprint, PurchaseCurrency::Cash), 9999, 0,
         PurchaseResult::NotOffered},
        {"character upgrade cash at gold-only level",
         ProfilePurchase::CharacterUpgradeLevel(CharacterUpgradeType::GlobalDamageResistance, PurchaseCurrency::Cash), 9999,
         0, PurchaseResult::NotOffered},
    };
    // The bandage is a starting item; without it, a cash price of 0 still sells nothing.
    Data().RemoveEquipment(Equipment::Med_Bandage);
    for (const auto& c : cases) {
        Data().cash = c.cash;
        Data().gold = c.gold;
        // Sprint at 10 is the top for the skill row, and resistance at 8 is a level whose next
        // step sells for gold only. Both are set in every round, though just one row needs each.
        Data().SetSkillLevel(Skill::Sprint, 10);
        Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level = 8;
        const auto owned = Data().ownedEquipment;
        EXPECT_EQ(ProfilePurchase::Commit(c.change), c.result) << c.what;
        EXPECT_EQ(Data().cash, c.cash) << c.what;
        EXPECT_EQ(Data().gold, c.gold) << c.what;
        EXPECT_EQ(Data().ownedEquipment, owned) << c.what;
        EXPECT_TRUE(Book().c.empty() && Book().g.empty()) << c.what;
    }
    // The bandage costs 1 gold.
    Data().gold = 1;
    // A balance equal to the price is enough: 1 gold pays for 1 and leaves 0.
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::Equipment(Equipment::Med_Bandage, PurchaseCurrency::Gold)),
              PurchaseResult::Done);
    EXPECT_EQ(Data().gold, 0);
}

TEST_F(ProfilePurchaseTest, UpgradePrices) {
    struct Case {
        Equipment weapon;
        WeaponUpgradeType type;
        int prices[5];  // levels 1..5, in the currency of that level
        bool gold[5];
    };
    // Prices double from level to level within a currency, and the switch to gold starts a new
    // series: MK18 damage costs 250, 500 and 1000 cash, then 40 and 80 gold. The Glock's 6, 12, 25
    // fits 6.25, 12.5 and 25 with the fraction dropped, so a price cannot be had by doubling the
    // shown one before it.
    const Case cases[] = {
        {Equipment::Weapon_MK18, WeaponUpgradeType::Damage, {250, 500, 1000, 40, 80}, {false, false, false, true, true}},
        {Equipment::Weapon_MK18, WeaponUpgradeType::PenetrationPower, {10, 20, 40, 80, 160}, {true, true, true, true, true}},
        {Equipment::Weapon_M1911, WeaponUpgradeType::Range, {750, 1500, 3000, 120, 240}, {false, false, false, true, true}},
        {Equipment::Weapon_Glock17, WeaponUpgradeType::Accuracy, {6, 12, 25, 1, 2}, {false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        // Far more than a whole track costs: the dearest here take 5250 cash plus 360 gold, so
        // money never decides the result.
        Data().cash = 100000;
        Data().gold = 100000;
        for (int level = 0; level < 5; ++level) {
            // Built anew for each level, because the caller names no currency: the change takes
            // cash or gold from the level the track has now.
            const auto change = ProfilePurchase::WeaponUpgrade(c.weapon, c.type);
            EXPECT_EQ(change.Currency == PurchaseCurrency::Gold, c.gold[level]) << level;
            EXPECT_EQ(ProfilePurchase::PriceNow(change), c.prices[level]) << static_cast<int>(c.weapon) << " " << level;
            const int before = c.gold[level] ? Data().gold : Data().cash;
            EXPECT_EQ(ProfilePurchase::Commit(change), PurchaseResult::Done);
            EXPECT_EQ(before - (c.gold[level] ? Data().gold : Data().cash), c.prices[level]);
        }
        EXPECT_EQ(Data().GetWeaponUpgradeLevel(c.weapon, c.type), 5);
        // At the top nothing is charged and nothing throws.
        const int cash = Data().cash, gold = Data().gold;
        // PlayerData throws when a track is raised past its maximum, so Commit has to refuse
        // before it gets that far.
        EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::WeaponUpgrade(c.weapon, c.type)), PurchaseResult::NotOffered);
        EXPECT_EQ(Data().cash, cash);
        EXPECT_EQ(Data().gold, gold);
    }
    // Refused at the first level and with plenty of money left, so neither the level nor the
    // balance is the reason.
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::WeaponUpgrade(Equipment::Weapon_M17HDP, WeaponUpgradeType::Damage)),
              PurchaseResult::NotOffered);
}

TEST_F(ProfilePurchaseTest, SkillCharacterUpgradeAndTierPrices) {
    Data().cash = 10000;
    Data().gold = 1000;
    // The step from 9 to 10 is the last one on offer. It costs 500 cash or 10 gold, ten times the
    // 50 and 1 of the untouched ToughSkin, so the price grows with the level bought.
    Data().SetSkillLevel(Skill::Sprint, 9);
    EXPECT_EQ(ProfilePurchase::PriceNow(ProfilePurchase::SkillLevel(Skill::Sprint, PurchaseCurrency::Cash)), 500);
    EXPECT_EQ(ProfilePurchase::PriceNow(ProfilePurchase::SkillLevel(Skill::Sprint, PurchaseCurrency::Gold)), 10);
    EXPECT_EQ(ProfilePurchase::PriceNow(ProfilePurchase::SkillLevel(Skill::ToughSkin, PurchaseCurrency::Cash)), 50);
    EXPECT_EQ(ProfilePurchase::PriceNow(ProfilePurchase::SkillLevel(Skill::ToughSkin, PurchaseCurrency::Gold)), 1);

    auto& resistance = Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance);
    resistance.Level = 8;
    const auto gold = ProfilePurchase::CharacterUpgradeLevel(CharacterUpgradeType::GlobalDamageResistance, PurchaseCurrency::Gold);
    EXPECT_EQ(ProfilePurchase::PriceNow(gold), 54);
    EXPECT_EQ(ProfilePurchase::Commit(gold), PurchaseResult::Done);
    // The same change object is priced again and now costs 60, or 6 times 10, after 54, or 6 times
    // 9. PriceNow thus reads the present level and not a price fixed at construction.
    EXPECT_EQ(ProfilePurchase::PriceNow(gold), 60);
    EXPECT_EQ(Data().GetCharacterUpgrade(CharacterUpgradeType::GlobalDamageResistance).Level, 9);
    EXPECT_EQ(ProfilePurchase::PriceNow(ProfilePurchase::CharacterUpgradeLevel(CharacterUpgradeType::EnhanceHealth,
                                                                                PurchaseCurrency::Cash)), 250);

    // The results are read through this reference after Commit, so Commit has to alter the perk in
    // place and must not replace the list that holds it.
    PerkData& perk = Data().GetPerkData(PerkType::Rifleman);
    perk.level = 49;
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::TierUp(PerkType::Rifleman)), PurchaseResult::NotOffered);
    perk.level = 50;
    perk.exp = 77;
    const int cash = Data().cash, goldBefore = Data().gold;
    const auto cashEntries = Book().c.size();
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::TierUp(PerkType::Rifleman)), PurchaseResult::Done);
    EXPECT_EQ(perk.tier, 1);
    EXPECT_EQ(perk.level, 0);
    EXPECT_EQ(perk.exp, 0);
    // A tier-up pays out instead of charging, so the differences are taken as after minus before.
    EXPECT_EQ(Data().cash - cash, 3000);
    EXPECT_EQ(Data().gold - goldBefore, 10);
    EXPECT_EQ(Book().c.size(), cashEntries + 1);
    EXPECT_EQ(Book().c.back().y, TransactionType::TierUpReward);
    perk.tier = 4;
    perk.level = 50;
    // The step from tier 4 to 5 pays 7000 cash and 30 gold against 3000 and 10 for the first,
    // which fits 1000 and 5 more per tier. The rewards are read without a commit, so they are set
    // when the change is built.
    EXPECT_EQ(ProfilePurchase::TierUp(PerkType::Rifleman).RewardCash, 7000);
    EXPECT_EQ(ProfilePurchase::TierUp(PerkType::Rifleman).RewardGold, 30);
    // At the top tier even a full level buys no further step.
    perk.tier = 5;
    EXPECT_EQ(ProfilePurchase::Commit(ProfilePurchase::TierUp(PerkType::Rifleman)), PurchaseResult::NotOffered);
}

TEST_F(ProfilePurchaseTest, AFailedSaveLeavesMemoryFileAndLedgerAsTheyWere) {
    Data().cash = 100000;
    Data().gold = 100000;
    Data().GetPerkData(PerkType::Rifleman).level = 50;
    // Stores the balances and the level set by hand, so memory and file agree before the first
    // failure.
    ASSERT_TRUE(PlayerDataManager::Save());
    // This raw pointer leads into the profile's own perk list. Undoing a purchase by swapping in a
    // whole new profile could leave it dangling, so the test keeps the address and reads through
    // it at the end.
    GlobalData::ActivePerk = &Data().GetPerkData(PerkType::Rifleman);
    PerkData* const active = GlobalData::ActivePerk;
    const std::string fileBefore = Engine::FileSystem::Read(PlayerDataManager::FilePath()).value_or("");
    const std::string bookBefore = Engine::FileSystem::Read(AccountBookManager::FilePath()).value_or("");
    const std::string memoryBefore = Data().ToJsonText();

    // Covers each kind of purchase used above, plus an item at a price named by the caller. Money
    // and levels suffice for all of them, so only the save can stop them.
    const ProfileChange changes[] = {
        ProfilePurchase::Equipment(Equipment::Weapon_MP412, PurchaseCurrency::Cash),
        ProfilePurchase::Equipment(Equipment::Weapon_M500, PurchaseCurrency::Gold),
        ProfilePurchase::WeaponUpgrade(Equipment::Weapon_MK18, WeaponUpgradeType::Damage),
        ProfilePurchase::SkillLevel(Skill::Sprint, PurchaseCurrency::Cash),
        ProfilePurchase::CharacterUpgradeLevel(CharacterUpgradeType::EnhanceHealth, PurchaseCurrency::Gold),
        ProfilePurchase::TierUp(PerkType::Rifleman),
        ProfilePurchase::EquipmentAt(Equipment::Weapon_AWM, PurchaseCurrency::Cash, 900, TransactionType::PurchaseDiscountedWeapon),
    };
    {
        // A save goes through a temporary file beside the target, so it is the folder that has to
        // be locked, not the file.
        TestSupport::UnwritableDir locked(PlayerDataManager::FilePath().parent_path());
        for (const auto& change : changes) {
            EXPECT_EQ(ProfilePurchase::Commit(change), PurchaseResult::SaveFailed) << Engine::EnumToString(change.Type);
            // A copy, so the live profile stays untouched. Play time and update time may move on
            // during a failed save and are not part of the purchase, so they are set back before
            // the texts are compared.
            auto compare = Data();
            compare.totalPlayTime = PlayerData::FromJsonText(memoryBefore).totalPlayTime;
            compare.lastUpdatedTime = PlayerData::FromJsonText(memoryBefore).lastUpdatedTime;
            EXPECT_EQ(compare.ToJsonText(), memoryBefore) << Engine::EnumToString(change.Type);
            EXPECT_TRUE(Book().c.empty() && Book().g.empty());
        }
    }
    EXPECT_EQ(GlobalData::ActivePerk, active);
    // Read through the old pointer: the failed tier-up must have been undone in this very object.
    EXPECT_EQ(active->tier, 0);
    EXPECT_EQ(Engine::FileSystem::Read(PlayerDataManager::FilePath()).value_or(""), fileBefore);
    EXPECT_EQ(Engine::FileSystem::Read(AccountBookManager::FilePath()).value_or(""), bookBefore);
    // Once the folder can be written again, the same purchase goes through.
    EXPECT_EQ(ProfilePurchase::Commit(changes[0]), PurchaseResult::Done);
}
