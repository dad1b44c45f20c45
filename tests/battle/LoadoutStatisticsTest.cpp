/*
 * Checks LoadoutStatistics::Compute against numbers worked out by hand. Base builds a plain input,
 * each block changes a few fields of it and adds a row to the table, and one loop computes and
 * compares the rows. A separate test covers the two flags that the table has no columns for. The
 * rows share no state, so one can be added or moved without touching the others.
 */
#include <gtest/gtest.h>

#include "battle/LoadoutStatistics.h"

using namespace Tarvex;

namespace {

// The perk goes into both Perk and Loadout, so the two agree. The bandage gives the 6 heal items
// that most rows expect.
LoadoutInput Base(PerkType perk, int level = 0, int tier = 0) {
    LoadoutInput in;
    in.Health = 100;
    in.Armor = 10;
    in.MaxArmor = 100;
    in.AbsorptionRate = 0.5f;
    in.MoveSpeed = 10;
    in.MaxGrenades = 2;
    in.Perk.perkType = perk;
    in.Perk.level = level;
    in.Perk.tier = tier;
    in.Loadout.PerkType = perk;
    in.Loadout.Med = Equipment::Med_Bandage;
    return in;
}

// Rows are filled by position in braces, so a new field or a changed order here has to be followed
// in each push_back.
struct Case {
    const char* name;
    LoadoutInput in;
    float health, armor, maxArmor, absorption, speed;
    int grenades, healItems;
};

TEST(LoadoutStatistics, StartingValuesTable) {
    std::vector<Case> cases;
    cases.push_back({"no bonuses", Base(PerkType::Rifleman), 100, 10, 100, 0.5f, 10, 2, 6});
    {
        LoadoutInput in = Base(PerkType::Rifleman);
        in.Abilities = {AbilityType::BackupPlan, AbilityType::ExplosivePouch, AbilityType::MedicalPouch};
        cases.push_back({"abilities", in, 200, 10, 100, 0.5f, 10, 3, 9});
    }
    {
        LoadoutInput in = Base(PerkType::Rifleman);
        in.EnhanceHealthLevel = 2;
        in.EnhanceArmorLevel = 3;
        in.Loadout.CharacterGadget1 = Equipment::CharacterGadget_ExtraHealth1;
        in.Loadout.CharacterGadget2 = Equipment::CharacterGadget_ExtraArmor2;
        in.Loadout.Armor = Equipment::Armor_Helmet;
        cases.push_back({"upgrades, gadgets, helmet", in, 135, 75, 140, 0.5f, 10, 2, 6});
    }
    {
        // A gadget in the wrong slot does not count.
        LoadoutInput in = Base(PerkType::Rifleman);
        in.Loadout.CharacterGadget1 = Equipment::CharacterGadget_ExtraHealth2;
        cases.push_back({"gadget in the other slot", in, 100, 10, 100, 0.5f, 10, 2, 6});
    }
    {
        // Juggernaut's shares use the template values, not the raised ones.
        LoadoutInput in = Base(PerkType::Juggernaut, 10);
        in.EnhanceHealthLevel = 4;
        // Health is 100 + 100 x 10 x 0.06 = 160, plus 20 for the four health levels: 180. A share
        // of the raised 120 would give 192 instead.
        cases.push_back({"juggernaut", in, 180, 20, 160, 0.7f, 9, 2, 6});
    }
    {
        LoadoutInput in = Base(PerkType::FieldMedic, 5, 2);
        in.Loadout.Med = Equipment::Med_FirstAidKit;
        cases.push_back({"field medic tier 2", in, 160, 70, 150, 0.5f, 11.5f, 8, 10});
    }
    {
        LoadoutInput in = Base(PerkType::Rifleman);
        in.SkillLevels = {{Skill::ToughSkin, 5}, {Skill::Preparation, 2}, {Skill::AdvancedArmor, 2},
                          {Skill::Sprint, 5}, {Skill::MoreArmor, 4}};
        cases.push_back({"skills", in, 120, 20, 100.2f, 0.53f, 11, 2, 6});
    }
    {
        LoadoutInput in = Base(PerkType::Rifleman);
        in.Loadout.Med = Equipment::None;
        cases.push_back({"unknown heal item", in, 100, 10, 100, 0.5f, 10, 2, 0});
    }
    {
        // Privilege: the armour share uses the armour reached so far.
        LoadoutInput in = Base(PerkType::Juggernaut, 10, 5);
        in.Perk.level = 50;
        // The zeros are not compared: the loop picks this row out by its name and works out its
        // values there, so the name must match in both places.
        cases.push_back({"juggernaut privilege", in, 0, 0, 0, 0, 0, 2, 6});
    }
    {
        LoadoutInput in = Base(PerkType::Infiltrator, 10);
        in.Loadout.CharacterGadget1 = Equipment::CharacterGadget_ExtraMed1;
        // 6 + 4.5 makes 10.5, and the expected count is 10, not 11.
        cases.push_back({"infiltrator: 6 + 0.75 x 6 bandages", in, 100, 10, 100, 0.5f, 10.3f, 4, 10});
    }
    for (const Case& c : cases) {
        // Names the row in a failure message; the EXPECT checks carry on to the next row after a
        // failure.
        SCOPED_TRACE(c.name);
        const LoadoutStatistics s = LoadoutStatistics::Compute(c.in);
        if (std::string(c.name) == "juggernaut privilege") {
            // Checked by hand below.
            const float H = 100 + 100 * 50 * 0.06f + 50;
            // Armour grows by a flat 1 a level, not by a share: 10 + 50 + 50 = 110, which ends as
            // 154.
            const float A = 10 + 50 * 1.0f + 50;
            const float M = 100 + 100 * 50 * 0.06f + 50;
            EXPECT_NEAR(s.Health, H + H * 0.4f, 1e-3f);
            EXPECT_NEAR(s.Armor, A + A * 0.4f, 1e-3f);
            // The 40% is taken from the armour, not from the maximum: 450 + 44 = 494, where a
            // share of M would give 630.
            EXPECT_NEAR(s.MaxArmor, M + A * 0.4f, 1e-3f);
            continue;
        }
        EXPECT_NEAR(s.Health, c.health, 1e-3f);
        EXPECT_NEAR(s.Armor, c.armor, 1e-3f);
        EXPECT_NEAR(s.MaxArmor, c.maxArmor, 1e-3f);
        EXPECT_NEAR(s.AbsorptionRate, c.absorption, 1e-4f);
        EXPECT_NEAR(s.MoveSpeed, c.speed, 1e-3f);
        EXPECT_EQ(s.MaxGrenades, c.grenades);
        EXPECT_EQ(s.MaxHealItems, c.healItems);
    }
}

TEST(LoadoutStatistics, ReactiveArmorAndUnknownMedkitAreReported) {
    LoadoutInput in = Base(PerkType::Support);
    in.Abilities = {AbilityType::ReactiveArmor};
    // A real item of the wrong kind, unlike the None in the table, must also give a count of zero,
    // with HealItemKnown cleared.
    in.Loadout.Med = Equipment::Armor_Helmet;
    const LoadoutStatistics s = LoadoutStatistics::Compute(in);
    EXPECT_TRUE(s.ReactiveArmor);
    EXPECT_FALSE(s.HealItemKnown);
    EXPECT_EQ(s.MaxHealItems, 0);
}

}  // namespace
