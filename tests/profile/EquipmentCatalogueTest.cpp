/*
 * Pins down the equipment table and the rules for fitting gadgets to weapons by counts and
 * samples, so that an entry lost, doubled or moved to another group shows up as a changed number.
 * The first four tests walk or look up the catalogue's entries: totals, values left out, prices
 * and text keys. The last one goes through the weapon classes and checks them against the same
 * catalogue, which is why its 296 weapons and 53 gadgets have to change together with the group
 * counts at the top.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "profile/EquipmentCatalogue.h"
#include "profile/WeaponGadgetFit.h"

using namespace Tarvex;

TEST(EquipmentCatalogue, HoldsTheCountsOfEachKind) {
    const auto& entries = EquipmentCatalogue::Entries();
    // The expected group counts add up to 467 as well (1 + 296 + 53 + 2 + 3 + 10 + 40 + 48 + 14),
    // so 467 distinct values mean that no value has two entries.
    std::set<Equipment> distinct;
    std::map<EquipmentGroup, int> groups;
    std::map<DLCType, int> packs;
    int goldOnly = 0, fixedGold = 0, formatted = 0;
    for (const auto& e : entries) {
        distinct.insert(e.Equipment);
        ++groups[e.Group];
        // Entries outside the packs are skipped, or the map would gain a None key and no longer
        // equal the expected one.
        if (e.Pack != DLCType::None) ++packs[e.Pack];
        goldOnly += e.GoldOnly;
        fixedGold += e.OverrideGoldCost > 0;
        formatted += e.ArgCount > 0;
        // Gold-only entries get their price from Cost, with no fixed amount beside it. From 100
        // upwards that gives at least 100 / 50 = 2 gold, so the minimum price of 1 does not come
        // into it.
        if (e.GoldOnly) { EXPECT_EQ(e.OverrideGoldCost, 0) << e.NameKey; }
        if (e.GoldOnly) { EXPECT_GE(e.Cost, 100) << e.NameKey; }
        if (e.Pack != DLCType::None) { EXPECT_EQ(e.Cost, EquipmentCatalogue::DLCEquipmentCost); }
    }
    EXPECT_EQ(distinct.size(), 467u);
    EXPECT_EQ(goldOnly, 162);
    EXPECT_EQ(fixedGold, 20);
    EXPECT_EQ(formatted, 84);
    const std::map<EquipmentGroup, int> expectedGroups = {
        {EquipmentGroup::None, 1},    {EquipmentGroup::Weapon, 296},         {EquipmentGroup::WeaponGadget, 53},
        {EquipmentGroup::Armor, 2},   {EquipmentGroup::Med, 3},              {EquipmentGroup::Grenade, 10},
        {EquipmentGroup::CharacterGadget, 40}, {EquipmentGroup::Hat, 48}, {EquipmentGroup::Back, 14}};
    // Whole maps are compared, so a group that turns up unexpectedly fails too, not just a wrong
    // count.
    EXPECT_EQ(groups, expectedGroups);
    const std::map<DLCType, int> expectedPacks = {
        {DLCType::WorldWar2, 10},     {DLCType::Vietnam, 10},    {DLCType::WorldWar1, 11},
        {DLCType::WildWest, 10},      {DLCType::SpecOps, 10},    {DLCType::DesertWarfare, 9},
        {DLCType::Paratrooper, 9},    {DLCType::TrenchWarfare, 10}, {DLCType::ArcticWarfare, 9}};
    EXPECT_EQ(packs, expectedPacks);
}

TEST(EquipmentCatalogue, ValuesWithoutAnEntry) {
    // The last value in the list is a bare number and not an enumerator: a lookup has to take it
    // and answer null.
    for (Equipment e : {Equipment::Weapon_SentryGun, Equipment::Weapon_SAMTurret, Equipment::Weapon_Zombie,
                        Equipment::Weapon_HMGV, Equipment::Weapon_IFV, Equipment::Weapon_LightGunship,
                        Equipment::Weapon_MBT, Equipment::Weapon_Technical, Equipment::Weapon_M30SubWeapon,
                        Equipment::Weapon_CombinationGunSubWeapon, Equipment::Grenade_InfernoExplosion,
                        Equipment::Grenade_ReactiveArmor, Equipment::Chest_Radio, static_cast<Equipment>(123456)}) {
        EXPECT_EQ(EquipmentCatalogue::Find(e), nullptr) << static_cast<int>(e);
        // None therefore does not tell an item outside the packs from a value without an entry;
        // Find or Has does.
        EXPECT_EQ(EquipmentCatalogue::GetDLCType(e), DLCType::None);
    }
    // Every value of the enumeration but those 13 has an entry.
    int without = 0;
    for (const auto v : Engine::AllEnumValues<Equipment>()) without += !EquipmentCatalogue::Has(v);
    // A new enumerator without a catalogue entry would raise this to 14.
    EXPECT_EQ(without, 13);
}

TEST(EquipmentCatalogue, GoldPrices) {
    struct Case {
        Equipment item;
        int cost;
        int gold;
        bool goldOnly;
    };
    // Without a fixed amount the price is Cost / 50 with the fraction dropped, and at least 1: 375
    // / 50 = 7.5 gives 7, while 25 and 0 both give 1. By that rule CharacterGadget_ExtraHealth1
    // would come to 30 and CharacterGadget_ReconBoots1 to 80, so their 20 and 60 are fixed
    // amounts.
    const Case cases[] = {
        {Equipment::Weapon_Glock17, 25, 1, false},
        {Equipment::Weapon_MP412, 375, 7, false},
        {Equipment::Med_Bandage, 0, 1, false},
        {Equipment::None, 0, 1, false},
        {Equipment::CharacterGadget_ExtraHealth1, 1500, 20, false},
        {Equipment::CharacterGadget_ExtraHealth2, 1000, 20, true},
        {Equipment::Hat_Sheriff, 3000, 60, false},
        {Equipment::Weapon_M500, 2500, 50, true},
        {Equipment::Weapon_TAC50, 9000, 180, true},
        {Equipment::Weapon_XM500, 9000, 180, true},
        {Equipment::CharacterGadget_ReconBoots1, 4000, 60, false},
    };
    for (const auto& c : cases) {
        const CatalogueEntry* e = EquipmentCatalogue::Find(c.item);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Cost, c.cost) << e->NameKey;
        EXPECT_EQ(EquipmentCatalogue::GoldPrice(*e), c.gold) << e->NameKey;
        EXPECT_EQ(e->GoldOnly, c.goldOnly) << e->NameKey;
    }
    int dearest = 0;
    for (const auto& e : EquipmentCatalogue::Entries()) dearest = std::max(dearest, e.Cost);
    // The highest cost is thus among the cases above, at 9000 / 50 = 180 gold.
    EXPECT_EQ(dearest, 9000);
}

TEST(EquipmentCatalogue, PacksKeysAndShared) {
    EXPECT_EQ(EquipmentCatalogue::GetDLCType(Equipment::Hat_Sheriff), DLCType::WildWest);
    EXPECT_EQ(EquipmentCatalogue::GetDLCType(Equipment::Weapon_Glock17), DLCType::None);
    EXPECT_EQ(EquipmentCatalogue::GetDLCType(Equipment::None), DLCType::None);
    const auto* boots1 = EquipmentCatalogue::Find(Equipment::CharacterGadget_ReconBoots1);
    const auto* boots2 = EquipmentCatalogue::Find(Equipment::CharacterGadget_ReconBoots2);
    // Two items may share their texts, so a key does not identify an item.
    EXPECT_EQ(boots1->NameKey, boots2->NameKey);
    EXPECT_EQ(boots1->DescriptionKey, boots2->DescriptionKey);
    struct Keys {
        Equipment item;
        std::string_view name, description;
    };
    // Keys cannot be worked out from the enumerator's name: Weapon_3GL has metalStorm3GL, and
    // hatCowboy and HatSWATHelmet start in different case. Nor is the description key simply the
    // name key with Description added: ammoFlamePistol goes with ammoFlameDescription, and both
    // muzzle brakes share one.
    for (const Keys& k : {Keys{Equipment::Weapon_Glock17, "glock17", "glock17Description"},
                          Keys{Equipment::Weapon_3GL, "metalStorm3GL", "metalStorm3GLDescription"},
                          Keys{Equipment::Hat_Cowboy, "hatCowboy", "hatCowboyDescription"},
                          Keys{Equipment::Hat_SWATHelmet, "HatSWATHelmet", "HatSWATHelmetDescription"},
                          Keys{Equipment::Back_TrenchWarfareBackpack, "BackTrenchWarfareBackpack", "BackTrenchWarfareBackpackDescription"},
                          Keys{Equipment::WeaponGadget_AmmoPistolFlame, "ammoFlamePistol", "ammoFlameDescription"},
                          Keys{Equipment::WeaponGadget_AmmoRocketFlame, "ammoFlameRocket", "ammoFlameExplosiveDescription"},
                          Keys{Equipment::WeaponGadget_Muzzlebrake, "muzzlebrake", "muzzlebrakeDescription"},
                          Keys{Equipment::WeaponGadget_MuzzlebrakeShotgun, "muzzlebrakeShotgun", "muzzlebrakeDescription"}}) {
        const auto* e = EquipmentCatalogue::Find(k.item);
        EXPECT_EQ(e->NameKey, k.name);
        EXPECT_EQ(e->DescriptionKey, k.description);
    }
}

TEST(WeaponGadgetFit, EveryCarriedWeaponHasOneClassAndAGadgetRow) {
    // One set serves all the classes, so the insert fails for a weapon listed twice, be it in one
    // class or in two.
    std::set<Equipment> seen;
    std::size_t total = 0;
    for (WeaponType type : WeaponGadgetFit::WeaponClasses()) {
        for (Equipment w : WeaponGadgetFit::GetWeaponEquipmentList(type)) {
            EXPECT_TRUE(seen.insert(w).second) << static_cast<int>(w);
            EXPECT_TRUE(WeaponGadgetFit::IsCarriedWeapon(w));
            EXPECT_EQ(WeaponGadgetFit::GetWeaponClass(w), type);
            const auto* e = EquipmentCatalogue::Find(w);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->Group, EquipmentGroup::Weapon);
            // A weapon without gadgets has an empty list and passes; what is listed must have a
            // place on the weapon.
            for (Equipment g : WeaponGadgetFit::GetWeaponGadgets(w))
                EXPECT_NE(WeaponGadgetFit::GetGadgetAttachmentPosition(g), WeaponAttachmentPosition::Invalid);
            ++total;
        }
    }
    // Equal to the catalogue's Weapon group. As the weapons seen are distinct and belong to that
    // group, none of it can be missing from the classes.
    EXPECT_EQ(total, 296u);
    EXPECT_TRUE(WeaponGadgetFit::GetWeaponGadgets(Equipment::Weapon_GL79H).empty());
    EXPECT_TRUE(WeaponGadgetFit::GetWeaponGadgets(Equipment::None).empty());
    EXPECT_FALSE(WeaponGadgetFit::IsCarriedWeapon(Equipment::Weapon_SentryGun));
    // Invalid is what equipment other than a gadget gets, here a hat.
    EXPECT_EQ(WeaponGadgetFit::GetGadgetAttachmentPosition(Equipment::Hat_Cowboy), WeaponAttachmentPosition::Invalid);
    EXPECT_EQ(WeaponGadgetFit::GetGadgetAttachmentPosition(Equipment::WeaponGadget_UnderBarrelShotgun),
              WeaponAttachmentPosition::Grip);
    EXPECT_EQ(WeaponGadgetFit::GetGadgetAttachmentPosition(Equipment::WeaponGadget_HighCapacityFuelTank),
              WeaponAttachmentPosition::Ammo);
    // Every gadget has a position.
    int gadgets = 0;
    // Goes the other way round, from the catalogue, and so also reaches a gadget that no weapon
    // lists.
    for (const auto& e : EquipmentCatalogue::Entries())
        if (e.Group == EquipmentGroup::WeaponGadget) {
            ++gadgets;
            EXPECT_NE(WeaponGadgetFit::GetGadgetAttachmentPosition(e.Equipment), WeaponAttachmentPosition::Invalid);
        }
    EXPECT_EQ(gadgets, 53);
}
