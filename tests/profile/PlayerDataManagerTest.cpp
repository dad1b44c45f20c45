/*
 * Exercises the life of the profile on disk: creation, loading, saving, recovery from damage,
 * replacement, migration and the wipe. A case either wakes a PlayerDataManager component, which
 * creates or loads the file, or puts a profile in place with SetSavedData and calls the static
 * methods. Loading and migrating are separate steps, so cases that need the completed shape call
 * Migrate themselves. The live profile and the file can differ until a save, so they are checked
 * separately through Data and Stored.
 */
#include <gtest/gtest.h>

#include "app/Encryptor.h"
#include "app/PrefsData.h"
#include "app/PrefsKeys.h"
#include "engine/core/Time.h"
#include "profile/EncipheredFile.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;

namespace {

class PlayerDataManagerTest : public TestSupport::ProfileTest {
protected:
    // Adding the component creates or loads the profile before this returns; only the loaded event
    // needs later steps.
    PlayerDataManager* Wake() {
        auto* object = Engine::CreateObject("PlayerDataManager");
        return object->AddComponent<PlayerDataManager>();
    }
    PlayerData& Data() { return PlayerDataManager::SavedData(); }
    // Reads the file into a separate object and leaves the live profile alone. The result is empty
    // when the file cannot be read, so a test can check for that.
    std::optional<PlayerData> Stored() {
        return EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    }
    // ASSERT_TRUE needs a function that returns void. On failure it leaves this helper, not the
    // calling test.
    void WriteProfileFile(const std::string& content) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), content));
    }
    // Moves the real-time clock that play time is measured with, without running any frames.
    void AdvanceRealTime(double seconds) { Engine::Time::State().simulatedReal += seconds; }
};

// The count is tested first because an empty list would pass the loop. 15 is the number of perks,
// with one loadout for each.
bool EveryLoadoutHas(const PlayerData& d, Equipment med, Equipment grenade) {
    if (d.perkEquipment.size() != 15) return false;
    for (auto& l : d.perkEquipment)
        if (l.Med != med || l.Grenade != grenade) return false;
    return true;
}

} // namespace

TEST_F(PlayerDataManagerTest, FirstStartCreatesTheFileAndMigrationCompletesTheLoadouts) {
    Wake();
    EXPECT_TRUE(Said("No Save File Found. Create New One."));
    EXPECT_TRUE(Said("New Save File Created."));
    EXPECT_TRUE(Said("Data Loaded from Disk."));
    EXPECT_TRUE(DependencyController::IsLoaded("PlayerDataManager"));
    // Read before Migrate runs, so the file shows the bare new profile: three items and no grenade
    // yet.
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ownedEquipment,
              (std::vector<Equipment>{Equipment::Weapon_VZ61, Equipment::Weapon_Glock17, Equipment::Med_Bandage}));
    EXPECT_EQ(Data().perks.size(), 15u);
    EXPECT_EQ(Data().playerColor, "#FF821C");
    PlayerDataManager::Migrate();
    EXPECT_TRUE(Data().HasEquipment(Equipment::Grenade_Frag));
    EXPECT_TRUE(EveryLoadoutHas(Data(), Equipment::Med_Bandage, Equipment::Grenade_Frag));
    EXPECT_EQ(Data().characterUpgrades.size(), 4u);
}

TEST_F(PlayerDataManagerTest, LoadRaisesTheLoadedEventAfterATenthOfASecond) {
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    PlayerDataManager::Save();
    auto* manager = Wake();
    int raised = 0;
    // The listener is added after the wake and still gets the event, because the event is raised
    // with a delay.
    manager->OnDataLoaded().AddListener([&](PlayerData&) { ++raised; });
    // Three steps of 0.02 make 0.06 seconds, short of the tenth. Five more make 0.16, past it, and
    // the event must have come exactly once.
    Step(3, 0.02f);
    EXPECT_EQ(raised, 0);
    Step(5, 0.02f);
    EXPECT_EQ(raised, 1);
}

TEST_F(PlayerDataManagerTest, EachSaveAddsOnlyThePlayTimeSinceTheLastOne) {
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    AdvanceRealTime(100);
    PlayerDataManager::Save();
    AdvanceRealTime(100);
    // The second save adds the 100 seconds since the first, giving 200. Counting from the start
    // again would give 100 + 200 = 300.
    PlayerDataManager::Save();
    EXPECT_DOUBLE_EQ(Data().totalPlayTime, 200.0);
    EXPECT_DOUBLE_EQ(Stored()->totalPlayTime, 200.0);
    EXPECT_EQ(PlayerDataManager::GetLastUpdatedTime().Ticks(), m_Now.Ticks());
}

TEST_F(PlayerDataManagerTest, ADamagedProfileIsKeptAsideAndANewOneStarts) {
    // The samples fail in different ways: enciphered text that is broken JSON, enciphered JSON
    // that is an array instead of an object, and two texts given without enciphering.
    for (const std::string& bad : {Utility::Encryptor::Encrypt("{ not json"), std::string("QUJD"),
                                  Utility::Encryptor::Encrypt("[1, 2, 3]"), std::string("plain but not json")}) {
        SCOPED_TRACE(bad);
        // Each round starts without objects, registrations or profile files. Removing the earlier
        // damaged copies as well is what makes the count of exactly one copy hold in every round.
        Engine::Runtime::Get().Reset();
        DependencyController::Clear();
        for (auto& f : DataFiles("userdata")) std::filesystem::remove(f);
        // The line break is part of the file, so the byte comparison with the copy below has to
        // include it.
        WriteProfileFile(bad + "\n");
        Wake();
        EXPECT_TRUE(DependencyController::IsLoaded("PlayerDataManager"));
        const auto aside = DataFiles("userdata.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*Engine::FileSystem::Read(aside[0]), bad + "\n");  // kept byte for byte
        EXPECT_EQ(Data().ownedEquipment.size(), 3u);           // a new profile
        EXPECT_TRUE(Stored().has_value());                      // and a readable file again
    }
    EXPECT_TRUE(Logged("Profile file could not be read"));
}

TEST_F(PlayerDataManagerTest, APlainJsonProfileOfAnOlderVersionIsRead) {
    // The text is written without enciphering, so loading must accept plain JSON too. It must not
    // count as damage, and the next save writes it enciphered.
    WriteProfileFile(R"({"cash": 777, "totalPlayTime": 5000.5})" "\n");
    Wake();
    EXPECT_EQ(Data().cash, 777);
    EXPECT_TRUE(DataFiles("userdata.damaged-").empty());
    PlayerDataManager::Save();
    const auto raw = *Engine::FileSystem::Read(PlayerDataManager::FilePath());
    EXPECT_EQ(raw.find("777"), std::string::npos);  // enciphered again
    EXPECT_EQ(Stored()->cash, 777);
}

TEST_F(PlayerDataManagerTest, ReplacingTheProfileKeepsTheReplacedFileAsACopy) {
    PlayerData local = PlayerDataManager::CreateNewPlayerData();
    local.cash = 11;
    PlayerDataManager::SetSavedData(local);
    PlayerDataManager::Save();
    // Taken before the replacement, since the file at this path holds the new profile afterwards.
    const auto before = *Engine::FileSystem::Read(PlayerDataManager::FilePath());
    PlayerData cloud = PlayerDataManager::CreateNewPlayerData();
    cloud.cash = 99;
    // The label becomes part of the copy's file name. The old file is copied before the new
    // profile is written, and the new one is on disk at once, without a separate Save.
    PlayerDataManager::ReplaceSavedData(cloud, "replaced");
    const auto copies = DataFiles("userdata.replaced-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(*Engine::FileSystem::Read(copies[0]), before);
    EXPECT_EQ(Stored()->cash, 99);
}

TEST_F(PlayerDataManagerTest, MigrationBringsOlderProfilesToTheCurrentShape) {
    // Builds a profile that is short in many places: one perk of 15, one item, one loadout without
    // a grenade, five of six weapon upgrades and one of four character upgrades. Levels above 0
    // show whether migration keeps what was there.
    PlayerData d;
    d.perks = {PlayerDataManager::CreatePerkData(PerkType::Gunslinger)};
    d.perks[0].level = 9;
    d.playableContent = {};
    d.playableContent.HardDifficulty = true;
    d.playableContent.GameModeFrontLine = false;
    d.ownedEquipment = {Equipment::Weapon_Glock17};
    WeaponUpgradeGroup old;
    old.Equipment = Equipment::Weapon_Glock17;
    // ReloadSpeed is the type left out. Migration appends it at level 0 behind the five existing
    // entries.
    for (auto t : {WeaponUpgradeType::Accuracy, WeaponUpgradeType::Damage, WeaponUpgradeType::Range,
                   WeaponUpgradeType::PenetrationPower, WeaponUpgradeType::PenetrationDamageFallOff})
        old.Upgrades.push_back({t, 2});
    d.weaponUpgrades = {old};
    d.characterUpgrades = {{CharacterUpgradeType::EnhanceHealth, 3}};
    PerkEquipment loadout = PlayerDataManager::CreatePerkEquipment(PerkType::Gunslinger);
    loadout.Grenade = Equipment::None;
    d.perkEquipment = {loadout};
    PlayerDataManager::SetSavedData(d);
    PlayerDataManager::Migrate();

    const PlayerData& m = Data();
    EXPECT_EQ(m.perks.size(), 15u);
    EXPECT_EQ(m.perks[0].level, 9);  // nothing is removed or reset
    EXPECT_TRUE(m.playableContent.NormalDifficulty);
    EXPECT_TRUE(m.playableContent.GameModeFrontLine);
    // The owned item keeps its place at the front and the missing ones are appended, so the order
    // differs from that of a new profile.
    EXPECT_EQ(m.ownedEquipment, (std::vector<Equipment>{Equipment::Weapon_Glock17, Equipment::Weapon_VZ61,
                                                        Equipment::Med_Bandage, Equipment::Grenade_Frag}));
    // Covers both repairs: the given loadout gets its grenade, and the other 14 loadouts are added
    // complete.
    EXPECT_TRUE(EveryLoadoutHas(m, Equipment::Med_Bandage, Equipment::Grenade_Frag));
    ASSERT_EQ(m.weaponUpgrades[0].Upgrades.size(), 6u);
    EXPECT_EQ(m.weaponUpgrades[0].Upgrades.back().UpgradeType, WeaponUpgradeType::ReloadSpeed);
    EXPECT_EQ(m.weaponUpgrades[0].Upgrades.back().Level, 0);
    ASSERT_EQ(m.characterUpgrades.size(), 4u);
    EXPECT_EQ(m.characterUpgrades[0].Level, 3);
    EXPECT_EQ(m.characterUpgrades[3].UpgradeType, CharacterUpgradeType::CriticalHit);
    EXPECT_EQ(m.playerColor, "#FF821C");
}

TEST_F(PlayerDataManagerTest, OwnedItemsStoredAsNullGetTheStartingItems) {
    // A null list must still end up with Weapon_Glock17. The wipe leaves a profile without that
    // weapon even after migration, so a null list and an emptied one have different results.
    WriteProfileFile(Utility::Encryptor::Encrypt(R"({"ownedEquipment": null})") + "\n");
    Wake();
    PlayerDataManager::Migrate();
    EXPECT_TRUE(Data().HasEquipment(Equipment::Weapon_Glock17));
    EXPECT_TRUE(Data().HasEquipment(Equipment::Grenade_Frag));
}

TEST_F(PlayerDataManagerTest, RegionIsResetOnceAndALaterChoiceSurvives) {
    PrefsData::SetPreferredRegion(4);
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    // The first migration sets the region to 0 and stores a marker in the preferences. The second
    // finds the marker and leaves the later choice of 2 alone.
    PlayerDataManager::Migrate();
    EXPECT_EQ(PrefsData::PreferredRegion(), 0);
    EXPECT_EQ(Engine::Prefs::GetInt(PrefsKeys::MigrationRegion), 1);
    PrefsData::SetPreferredRegion(2);
    PlayerDataManager::Migrate();
    EXPECT_EQ(PrefsData::PreferredRegion(), 2);
}

TEST_F(PlayerDataManagerTest, WipeLeavesOnlyWhatMigrationRestores) {
    // Fills money, skills, items, perks and difficulty with values that must go, and kills and an
    // ability that must stay, so both sides of the wipe can be seen.
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    d.cash = 5000;
    d.gold = 70;
    d.totalHumanKills = 321;
    d.totalPlayTime = 1000;
    d.GiveAbility(AbilityType::Veteran);
    d.SetSkillLevel(Skill::Ghost, 5);
    d.AddEquipment(Equipment::Weapon_M45A1);
    d.GetWeaponUpgrades(Equipment::Weapon_M45A1);
    for (auto& p : d.perks) p = {p.perkType, 40, 10, 3};
    d.playableContent.NightmareDifficulty = true;
    PlayerDataManager::SetSavedData(d);
    // Wipes, completes the profile as migration does, writes the ledger entries and saves, so no
    // Migrate or Save call follows here.
    PlayerDataManager::ApplyCheat();

    const PlayerData& w = Data();
    EXPECT_TRUE(w.Cheated);
    EXPECT_EQ(w.cash, 0);
    EXPECT_EQ(w.gold, 0);
    EXPECT_TRUE(w.skills.empty());
    EXPECT_TRUE(w.weaponUpgrades.empty());
    // Weapon_M45A1 and the starting Weapon_Glock17 are both gone; what remains are the items
    // migration adds to an emptied list.
    EXPECT_EQ(w.ownedEquipment,
              (std::vector<Equipment>{Equipment::Weapon_VZ61, Equipment::Med_Bandage, Equipment::Grenade_Frag}));
    for (auto& p : w.perks) EXPECT_EQ(p.level + p.exp + p.tier, 0);
    EXPECT_EQ(w.characterUpgrades.size(), 4u);
    for (auto& u : w.characterUpgrades) EXPECT_EQ(u.Level, 0);
    EXPECT_FALSE(w.playableContent.NightmareDifficulty);
    // Statistics and abilities survive, so the wipe is not the same as starting with a new
    // profile.
    EXPECT_EQ(w.totalHumanKills, 321);
    EXPECT_TRUE(w.HasAbility(AbilityType::Veteran));
    EXPECT_EQ(AccountBookManager::AccountBook().c.back().y, TransactionType::Cheat);
    EXPECT_EQ(AccountBookManager::AccountBook().g.back().b, 0);
    EXPECT_TRUE(Stored()->Cheated);
    // The flag keeps working after the wipe: later earnings are refused.
    EXPECT_FALSE(PlayerDataManager::SavedData().AddCash(TransactionType::GameClearReward, 10));
}

TEST_F(PlayerDataManagerTest, ReplacingTheProfileKeepsTheActivePerkPointingIntoIt) {
    PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
    // This points into the perk list of the live profile. Replacing the profile replaces that
    // list, so SetSavedData has to aim the pointer at the entry of the same perk type again, or it
    // would be left dangling.
    GlobalData::ActivePerk = &Data().GetPerkData(PerkType::Marksman);
    PlayerData other = PlayerDataManager::CreateNewPlayerData();
    other.GetPerkData(PerkType::Marksman).level = 12;
    PlayerDataManager::SetSavedData(other);
    ASSERT_NE(GlobalData::ActivePerk, nullptr);
    EXPECT_EQ(GlobalData::ActivePerk, &Data().GetPerkData(PerkType::Marksman));
    // Level 12 exists only in the replacement, so the pointer reaches the new values and not the
    // old ones.
    EXPECT_EQ(GlobalData::ActivePerk->level, 12);
}
