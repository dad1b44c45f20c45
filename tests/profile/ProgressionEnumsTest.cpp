/*
 * Pins the counts, numbers and names of the progression enums, so that renumbering, renaming or
 * dropping a member fails here. Exact spot checks on chosen members are combined with rules that
 * are walked over whole enums. N turns an enum value into its number for the comparisons, and
 * ExpectNamesRoundTrip sends every value of an enum through its name and back. The tests share no
 * state and need no running engine, so they use plain TEST without a fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "profile/CharacterUpgradeType.h"
#include "profile/DLCType.h"
#include "profile/DailyMission.h"
#include "profile/DailyRewardType.h"
#include "profile/PerkUtils.h"
#include "profile/Skill.h"
#include "profile/SkillCategory.h"

namespace Tarvex {
namespace {

// The result is signed, so Skill::None compares as -1 and not as a large positive number.
template <class E>
std::int32_t N(E e) {
    return static_cast<std::int32_t>(e);
}

// E appears in no parameter, so the caller has to name it. Two values sharing one name would fail
// too, as the name can parse back to only one of them.
template <class E>
void ExpectNamesRoundTrip() {
    for (E e : Engine::AllEnumValues<E>()) {
        EXPECT_EQ(Engine::EnumParse<E>(Engine::EnumName(e)), e) << Engine::EnumName(e);
    }
}

TEST(ProgressionEnumsTest, AllPerksHoldsEveryClassInOrder) {
    ASSERT_EQ(PerkUtils::AllPerks.size(), 15u);
    for (std::size_t i = 0; i < PerkUtils::AllPerks.size(); ++i) {
        // The position in the array is the perk's number, so swapping two entries fails even
        // though the size stays right.
        EXPECT_EQ(N(PerkUtils::AllPerks[i]), static_cast<std::int32_t>(i));
    }
    const auto& all = Engine::AllEnumValues<PerkType>();
    // This form of std::equal takes both ends and so compares the lengths as well: a perk missing
    // from AllPerks gives false, not a read past the shorter range.
    EXPECT_TRUE(std::equal(all.begin(), all.end(), PerkUtils::AllPerks.begin(), PerkUtils::AllPerks.end()));
}

TEST(ProgressionEnumsTest, SkillsAreNumberedByTensPerCategory) {
    EXPECT_EQ(Engine::AllEnumValues<SkillCategory>().size(), 12u);
    EXPECT_EQ(N(SkillCategory::Physical), 1);
    EXPECT_EQ(N(SkillCategory::Guerilla), 9);
    EXPECT_EQ(N(SkillCategory::Medicine), 12);

    // Twelve categories with four skills each make 48, and None is the 49th value.
    EXPECT_EQ(Engine::AllEnumValues<Skill>().size(), 49u);
    EXPECT_EQ(N(Skill::None), -1);
    EXPECT_EQ(N(Skill::ToughSkin), 0);
    // Each category owns exactly four consecutive numbers from its base.
    for (SkillCategory category : Engine::AllEnumValues<SkillCategory>()) {
        const int c = N(category);
        // Categories count from 1 but skills from 0, hence c - 1: Guerilla is 9, so its skills
        // start at 80. Medicine is 12 and would give 110 by that formula, but its skills start at
        // 200.
        const int base = category == SkillCategory::Medicine ? 200 : 10 * (c - 1);
        // Probing ten numbers and not just four also catches a fifth skill: with base 80, the
        // numbers 80 to 83 must be defined and 84 to 89 must not.
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Engine::IsDefinedEnum(static_cast<Skill>(base + i)), i < 4)
                << Engine::EnumName(category) << " " << base + i;
        }
    }
    struct Case {
        Skill skill;
        std::int32_t number;
        const char* name;
    };
    // The samples sit at the edges of the blocks: a last digit of 0 is a category's first skill, a
    // 3 its last.
    const Case cases[] = {{Skill::Adrenaline, 3, "Adrenaline"},     {Skill::HardBullet, 10, "HardBullet"},
                          {Skill::Richman, 33, "Richman"},           {Skill::MilitarySchool, 53, "MilitarySchool"},
                          {Skill::BunkerBuster, 73, "BunkerBuster"}, {Skill::ArmorCollector, 93, "ArmorCollector"},
                          {Skill::Durability, 103, "Durability"},    {Skill::AdrenalineShot, 200, "AdrenalineShot"},
                          {Skill::EmergencyMedicalDrop, 203, "EmergencyMedicalDrop"}};
    for (const auto& c : cases) {
        EXPECT_EQ(N(c.skill), c.number) << c.name;
        EXPECT_EQ(Engine::EnumName(c.skill), c.name);
    }
    ExpectNamesRoundTrip<Skill>();
    ExpectNamesRoundTrip<SkillCategory>();
}

TEST(ProgressionEnumsTest, DailyMissionTensDigitIsTheKind) {
    EXPECT_EQ(Engine::AllEnumValues<DailyMission>().size(), 18u);
    EXPECT_EQ(N(DailyMission::None), 0);
    struct Case {
        DailyMission mission;
        std::int32_t number;
        const char* name;
    };
    const Case cases[] = {{DailyMission::KillEnemies250, 1, "KillEnemies250"},
                          {DailyMission::KillEnemies2000, 5, "KillEnemies2000"},
                          {DailyMission::PlayAnyGameMode1, 11, "PlayAnyGameMode1"},
                          {DailyMission::PlayAnyGameMode10, 14, "PlayAnyGameMode10"},
                          {DailyMission::WatchAds1, 21, "WatchAds1"},
                          {DailyMission::WatchAds10, 24, "WatchAds10"},
                          {DailyMission::PlayMultiplayer1, 31, "PlayMultiplayer1"},
                          {DailyMission::PlayMultiplayer10, 34, "PlayMultiplayer10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(N(c.mission), c.number) << c.name;
        EXPECT_EQ(Engine::EnumName(c.mission), c.name);
    }
    const char* kindPrefix[] = {"KillEnemies", "PlayAnyGameMode", "WatchAds", "PlayMultiplayer"};
    for (DailyMission m : Engine::AllEnumValues<DailyMission>()) {
        // None is 0 and would be taken for kind 0, whose prefix its name lacks.
        if (m == DailyMission::None) continue;
        // Integer division picks the prefix: WatchAds10 is 24, and 24 / 10 gives 2, which is
        // "WatchAds". The array must have an entry for each tens digit in use, so a fifth kind
        // needs a fifth prefix.
        EXPECT_TRUE(Engine::EnumName(m).starts_with(kindPrefix[N(m) / 10])) << Engine::EnumName(m);
    }
    ExpectNamesRoundTrip<DailyMission>();
}

TEST(ProgressionEnumsTest, SmallCatalogues) {
    EXPECT_EQ(Engine::AllEnumValues<CharacterUpgradeType>().size(), 5u);
    EXPECT_EQ(N(CharacterUpgradeType::None), 0);
    EXPECT_EQ(N(CharacterUpgradeType::GlobalDamageResistance), 3);
    EXPECT_EQ(N(CharacterUpgradeType::CriticalHit), 4);
    // There is no None here: the two values are the two rewards, and Cash takes 0.
    EXPECT_EQ(Engine::AllEnumValues<DailyRewardType>().size(), 2u);
    EXPECT_EQ(N(DailyRewardType::Cash), 0);
    EXPECT_EQ(N(DailyRewardType::Gold), 1);
    EXPECT_EQ(Engine::AllEnumValues<DLCType>().size(), 10u);
    EXPECT_EQ(N(DLCType::None), 0);
    EXPECT_EQ(N(DLCType::WildWest), 4);
    EXPECT_EQ(N(DLCType::ArcticWarfare), 9);
    ExpectNamesRoundTrip<CharacterUpgradeType>();
    ExpectNamesRoundTrip<DailyRewardType>();
    ExpectNamesRoundTrip<DLCType>();
}

} // namespace
} // namespace Tarvex
