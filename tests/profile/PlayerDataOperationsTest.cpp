/*
 * Exercises PlayerData through its own methods: weapon upgrade tracks, lookups by perk and type,
 * equipment, skills, abilities, banned users and used promotion codes. Each test builds its own
 * PlayerData, either empty or through CreateNewPlayerData, so nothing carries over from one to the
 * next. The error tests compare the exact exception text, so rewording a message in the profile
 * code breaks them here.
 */
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/PromotionCode.h"

using namespace Tarvex;

TEST(PlayerDataOperations, ReadingUpgradesOfANewWeaponAddsSixLevelZeroTracks) {
    PlayerData d;
    // GetWeaponUpgradeGroup only looks and gives null for a weapon without a group, whereas the
    // level read after it creates the group as a side effect. With the two swapped, this check
    // would fail.
    EXPECT_EQ(d.GetWeaponUpgradeGroup(Equipment::Weapon_Glock17), nullptr);
    EXPECT_EQ(d.GetWeaponUpgradeLevel(Equipment::Weapon_Glock17, WeaponUpgradeType::Range), 0);
    ASSERT_EQ(d.weaponUpgrades.size(), 1u);
    const auto& ups = d.weaponUpgrades[0].Upgrades;
    ASSERT_EQ(ups.size(), 6u);
    EXPECT_EQ(ups.front().UpgradeType, WeaponUpgradeType::Accuracy);
    EXPECT_EQ(ups.back().UpgradeType, WeaponUpgradeType::ReloadSpeed);
    // A second read finds the same group.
    d.GetWeaponUpgrades(Equipment::Weapon_Glock17);
    EXPECT_EQ(d.weaponUpgrades.size(), 1u);
}

TEST(PlayerDataOperations, UpgradeLevelStopsAtTheMaximumWithItsMessage) {
    PlayerData d;
    // From level 0, MaxWeaponUpgradeLevel steps land exactly on the maximum, so the next call is
    // the first that has to throw.
    for (int i = 0; i < GameSettings::MaxWeaponUpgradeLevel; ++i)
        d.IncreaseWeaponUpgradeLevel(Equipment::Weapon_VZ61, WeaponUpgradeType::Damage);
    try {
        d.IncreaseWeaponUpgradeLevel(Equipment::Weapon_VZ61, WeaponUpgradeType::Damage);
        FAIL() << "no error at the maximum";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Max Level Reached of Weapon_VZ61, Damage");
    }
    EXPECT_EQ(d.GetWeaponUpgradeLevel(Equipment::Weapon_VZ61, WeaponUpgradeType::Damage),
              GameSettings::MaxWeaponUpgradeLevel);
    // A stored group that lacks a track.
    d.weaponUpgrades[0].Upgrades.pop_back();
    try {
        // The track just dropped is ReloadSpeed, the last of the six. The group itself still
        // exists, so the lookup throws instead of filling the gap.
        d.GetWeaponUpgrade(Equipment::Weapon_VZ61, WeaponUpgradeType::ReloadSpeed);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "WeaponUpgrade ReloadSpeed of weapon Weapon_VZ61 not exists.");
    }
}

TEST(PlayerDataOperations, LookupsOfMissingEntriesRaiseTheirErrors) {
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    EXPECT_EQ(d.GetPerkData(PerkType::Support).perkType, PerkType::Support);
    EXPECT_EQ(d.GetPerkWeaponEquipment(PerkType::Marksman).primaryWeapon, Equipment::Weapon_VZ61);
    d.perks.clear();
    d.perkEquipment.clear();
    // Turns a call into the text of its invalid_argument, or "no error" if it returns normally.
    // Another exception type passes through and fails the test.
    auto message = [](auto&& fn) {
        try {
            fn();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { d.GetPerkData(PerkType::Pyromaniac); }), "Invalid Perk Type: Pyromaniac");
    EXPECT_EQ(message([&] { d.GetPerkEquipment(PerkType::Rifleman); }), "Invalid Perk Type: Rifleman");
    EXPECT_EQ(message([&] { d.GetCharacterUpgrade(CharacterUpgradeType::None); }), "Invalid Character Upgrade Type: None");
}

TEST(PlayerDataOperations, ListsSkillsAbilitiesAndOwnedWeapons) {
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    // A new profile also owns things such as the bandage, which must not show up here. Comparing
    // vectors makes the order count too.
    EXPECT_EQ(d.GetOwnedWeapons(), (std::vector<Equipment>{Equipment::Weapon_VZ61, Equipment::Weapon_Glock17}));
    d.AddEquipment(Equipment::Weapon_Glock17);
    d.RemoveEquipment(Equipment::Weapon_Glock17);
    EXPECT_TRUE(d.HasEquipment(Equipment::Weapon_Glock17));  // one of two removed
    EXPECT_EQ(d.GetSkillLevel(Skill::Sprint), 0);
    d.SetSkillLevel(Skill::Sprint, 2);
    d.SetSkillLevel(Skill::Sprint, 3);
    EXPECT_EQ(d.skills.size(), 1u);
    EXPECT_EQ(d.GetSkillLevel(Skill::Sprint), 3);
    d.GiveAbility(AbilityType::ExtraAmmo);
    d.GiveAbility(AbilityType::ExtraAmmo);
    d.RemoveAbility(AbilityType::ExtraAmmo);
    // Abilities count like equipment: two given, one removed, one left.
    EXPECT_TRUE(d.HasAbility(AbilityType::ExtraAmmo));
    EXPECT_EQ(d.GetSerializedBannedUsers(), "");
    d.BannedUsers = {"u1", "u2", "u3"};
    EXPECT_EQ(d.GetSerializedBannedUsers(), "u1,u2,u3");
    // The level is already at its maximum, so only the tier decides: one below the top gives no
    // privilege, the top does.
    PerkData perk{PerkType::Gunslinger, GameSettings::MaxPerkLevel, 0, GameSettings::MaxTierLevel - 1};
    EXPECT_FALSE(perk.HasPrivilege());
    perk.tier += 1;
    EXPECT_TRUE(perk.HasPrivilege());
}

TEST(PlayerDataOperations, PromotionCodesAreMatchedExactly) {
    using Promotion::PromotionCode;
    PlayerData d;
    EXPECT_FALSE(d.WasUsedPromotion("MERRYXMAS2020"));
    d.SaveUsedPromotion("MERRYXMAS2020");
    EXPECT_TRUE(d.WasUsedPromotion("MERRYXMAS2020"));
    EXPECT_EQ(d.usedPromotionCodes, (std::vector{Promotion::PromotionType::Xmas2020}));
    // The client holds the hash, never the code.
    EXPECT_EQ(PromotionCode::Hash("MERRYXMAS2020"), PromotionCode::Xmas2020);
    // The hash of a used code is not itself accepted as that code.
    EXPECT_FALSE(d.WasUsedPromotion(PromotionCode::Xmas2020));
    std::string lower = "HAPPYNEWYEAR2021";
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    d.SaveUsedPromotion(lower);
    d.SaveUsedPromotion("SOMETHING");
    // The lower-case spelling and the unknown word are both ignored without an error, so the list
    // still holds just the first code.
    EXPECT_EQ(d.usedPromotionCodes.size(), 1u);
    EXPECT_FALSE(d.WasUsedPromotion("SOMETHING"));
}
