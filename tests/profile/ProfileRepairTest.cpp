/*
 * Checks the repair of values the game cannot use: items in loadout slots they do not fit, levels
 * and tiers out of range, and colours received from peers. Repair mends a record in place, whereas
 * the CheckPeer functions return a usable value, and both must agree on loadouts. The last test
 * follows a broken profile through load, repair and the delayed save.
 */
#include <gtest/gtest.h>

#include "profile/EncipheredFile.h"
#include "profile/ProfileRepair.h"
#include "profile/ProfileTestSupport.h"
#include "profile/RecordJson.h"

using namespace Tarvex;

namespace {
// The cast is not range-checked, so it gives values without an enumerator, as a number in a stored
// profile might be.
Equipment Bad(int v) { return static_cast<Equipment>(v); }
} // namespace

TEST(ProfileRepair, LoadoutSlots) {
    struct Case {
        const char* what;
        PerkEquipment in;
        PerkEquipment out;
    };
    // A loadout that repair leaves alone. Each case takes it as input and as expected result, and
    // so states only its differences.
    auto base = [] {
        PerkEquipment l;
        l.Equipment.primaryWeapon = Equipment::Weapon_MK18;
        l.Equipment.secondaryWeapon = Equipment::Weapon_Glock17;
        l.Med = Equipment::Med_Bandage;
        return l;
    };
    std::vector<Case> cases;
    {
        // The primary falls back to the Glock, and the silencer goes with the weapon it was fitted
        // to, which is why the expected result has no gadget.
        Case c{"unknown primary", base(), base()};
        c.in.Equipment.primaryWeapon = Bad(99999);
        c.in.Equipment.primaryWeaponGadget1 = Equipment::WeaponGadget_Silencer;
        c.out.Equipment.primaryWeapon = Equipment::Weapon_Glock17;
        cases.push_back(c);
    }
    {
        // The expected result is the plain base, whose secondary is the Glock: both weapon slots
        // have the same fallback.
        Case c{"hat as secondary", base(), base()};
        c.in.Equipment.secondaryWeapon = Equipment::Hat_Cowboy;
        cases.push_back(c);
    }
    {
        // The sentry gun is a known value with a weapon's name, so it has to be refused for what
        // it is, not for being unknown.
        Case c{"turret as primary", base(), base()};
        c.in.Equipment.primaryWeapon = Equipment::Weapon_SentryGun;
        c.out.Equipment.primaryWeapon = Equipment::Weapon_Glock17;
        cases.push_back(c);
    }
    {
        // The first sight in slot order stays and the second is cleared; the other misfits are
        // cleared as well, not replaced.
        Case c{"foreign and clashing gadgets", base(), base()};
        c.in.Equipment.primaryWeaponGadget1 = Equipment::WeaponGadget_DotSight;
        c.in.Equipment.primaryWeaponGadget2 = Equipment::WeaponGadget_HologramSight;  // second sight
        c.in.Equipment.primaryWeaponGadget3 = Equipment::WeaponGadget_AmmoBuckShot;   // shotgun ammunition
        c.in.Equipment.primaryWeaponGadget4 = Bad(4242);                               // no such value
        c.in.Equipment.secondaryWeaponGadget1 = Equipment::Hat_Cowboy;                 // not a gadget
        c.out.Equipment.primaryWeaponGadget1 = Equipment::WeaponGadget_DotSight;
        cases.push_back(c);
    }
    {
        // Med becomes None and does not return to the bandage: only weapons have a fallback. The
        // two character gadgets are cleared, not exchanged, and Grenade_InfernoExplosion shows
        // that the prefix of a name does not make an item fit its slot.
        Case c{"items in the wrong slots", base(), base()};
        c.in.Armor = Equipment::Med_FirstAidKit;
        c.in.Med = Equipment::Armor_Helmet;
        c.in.Grenade = Equipment::Grenade_InfernoExplosion;
        c.in.Hat = Equipment::Back_Whip;
        c.in.Back = Bad(-7);
        c.in.CharacterGadget1 = Equipment::CharacterGadget_ExtraHealth2;
        c.in.CharacterGadget2 = Equipment::CharacterGadget_ExtraHealth1;
        c.out.Med = Equipment::None;
        cases.push_back(c);
    }
    {
        // Gadgets sit in slots 2 and 4 with 1 and 3 empty; such gaps are allowed and must not be
        // closed up.
        Case c{"a sound loadout stays", base(), base()};
        c.in.Equipment.primaryWeaponGadget2 = c.out.Equipment.primaryWeaponGadget2 = Equipment::WeaponGadget_Silencer;
        c.in.Equipment.primaryWeaponGadget4 = c.out.Equipment.primaryWeaponGadget4 = Equipment::WeaponGadget_UnderBarrelShotgun;
        c.in.Hat = c.out.Hat = Equipment::Hat_Sheriff;
        c.in.CharacterGadget2 = c.out.CharacterGadget2 = Equipment::CharacterGadget_ReconBoots2;
        cases.push_back(c);
    }
    for (auto& c : cases) {
        PerkEquipment repaired = c.in;
        ProfileRepair::RepairLoadout(repaired);
        // Comparing the JSON text covers all written fields at once, including those a case does
        // not mention.
        EXPECT_EQ(RecordJson::Dump(RecordJson::Write(repaired)), RecordJson::Dump(RecordJson::Write(c.out))) << c.what;
        // Starts from the unrepaired input again, since the mended copy would prove nothing about
        // the peer path.
        EXPECT_EQ(RecordJson::Dump(RecordJson::Write(ProfileRepair::CheckPeerLoadout(c.in))),
                  RecordJson::Dump(RecordJson::Write(c.out)))
            << c.what;
    }
}

TEST(ProfileRepair, LevelsAreClamped) {
    PlayerData d;
    d.skills = {{Skill::Sprint, -3}, {Skill::ToughSkin, 14}, {Skill::HawkEye, 4}};
    d.characterUpgrades = {{CharacterUpgradeType::EnhanceHealth, -1}, {CharacterUpgradeType::EnhanceArmor, 11}};
    d.weaponUpgrades = {{Equipment::Weapon_MK18, {{WeaponUpgradeType::Damage, 9}, {WeaponUpgradeType::Range, -2}}}};
    // The values are type, level, exp and tier: Rifleman goes from level 70, tier 8 to 50 and 5,
    // Gunslinger from -4 and -1 to 0 and 0, and Support stays.
    d.perks = {{PerkType::Rifleman, 70, 5, 8}, {PerkType::Gunslinger, -4, 0, -1}, {PerkType::Support, 20, 3, 2}};
    EXPECT_TRUE(ProfileRepair::Repair(d));
    EXPECT_EQ(d.skills[0].level, 0);
    EXPECT_EQ(d.skills[1].level, 10);
    EXPECT_EQ(d.skills[2].level, 4);
    EXPECT_EQ(d.characterUpgrades[0].Level, 0);
    EXPECT_EQ(d.characterUpgrades[1].Level, 10);
    EXPECT_EQ(d.weaponUpgrades[0].Upgrades[0].Level, 5);
    EXPECT_EQ(d.weaponUpgrades[0].Upgrades[1].Level, 0);
    EXPECT_EQ(d.perks[0].level, 50);
    EXPECT_EQ(d.perks[0].tier, 5);
    EXPECT_EQ(d.perks[1].level, 0);
    EXPECT_EQ(d.perks[1].tier, 0);
    EXPECT_EQ(d.perks[2].level, 20);
    // Repair returns whether it changed anything, and its own results must already be in range.
    EXPECT_FALSE(ProfileRepair::Repair(d));
}

TEST(ProfileRepair, PeerColours) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Six or eight hexadecimal digits pass, with #, 0x or nothing in front, and come back
    // unchanged. Five or ten digits, other letters, a colour name and empty text all give the one
    // default.
    for (const Case& c : {Case{"#00FF00", "#00FF00"}, Case{"0x11223344", "0x11223344"}, Case{"abcdef", "abcdef"},
                          Case{"#12345", "#FF821C"}, Case{"red", "#FF821C"}, Case{"", "#FF821C"},
                          Case{"#GG0000", "#FF821C"}, Case{"#1234567890", "#FF821C"}})
        EXPECT_EQ(ProfileRepair::CheckPeerColor(c.in), c.out) << c.in;
}

namespace {
class ProfileRepairOnLoad : public TestSupport::ProfileTest {};
} // namespace

// Repaired at load, and saved once the start has brought the account book
// in step with it, not before.
TEST_F(ProfileRepairOnLoad, ALoadedProfileIsRepairedAndSavedAfterTheBook) {
    PlayerData d = PlayerDataManager::CreateNewPlayerData();
    d.perkEquipment[0].Equipment.primaryWeapon = Bad(31337);
    d.perks[0].level = 900;
    // The bad values are still well-formed numbers, so loading succeeds and only the repair can
    // catch them.
    ASSERT_TRUE(EncipheredFile::Write(PlayerDataManager::FilePath(), d.ToJsonText()));
    ASSERT_TRUE(PlayerDataManager::Load());
    EXPECT_EQ(PlayerDataManager::SavedData().perkEquipment[0].Equipment.primaryWeapon, Equipment::Weapon_Glock17);
    EXPECT_EQ(PlayerDataManager::SavedData().perks[0].level, 50);
    // Reads the file itself, as the copy in memory already shows level 50.
    auto before = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->perks[0].level, 900) << "not saved before the book is in step";
    // Load only leaves the repair pending; this call is what writes it.
    PlayerDataManager::SaveRepairIfPending();
    auto stored = EncipheredFile::Load<PlayerData>(PlayerDataManager::FilePath(), "Profile", PlayerData::FromJsonText);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->perkEquipment[0].Equipment.primaryWeapon, Equipment::Weapon_Glock17);
    EXPECT_TRUE(Said("Loadout repaired"));

    // A profile put in place at run time takes another way in and has to be repaired there too.
    // The weapon worn as a hat is cleared, not replaced.
    PlayerData replaced = PlayerDataManager::CreateNewPlayerData();
    replaced.perkEquipment[1].Hat = Equipment::Weapon_AK47;
    PlayerDataManager::ReplaceSavedData(replaced, "test");
    EXPECT_EQ(PlayerDataManager::SavedData().perkEquipment[1].Hat, Equipment::None);
}
