// Numbers of the shared enumerations: they are stored in files and sent between
// devices, so each must keep its number and name.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/AbilityType.h"
#include "app/DamageType.h"
#include "app/Difficulty.h"
#include "app/GameLength.h"
#include "app/GameMode.h"
#include "app/GameSpawnSpeed.h"
#include "app/MissionFailureType.h"
#include "app/PerkType.h"
#include "app/SpecialDamageType.h"
#include "app/TransactionType.h"
#include "app/UnitTeam.h"
#include "app/WeaponType.h"
#include "app/WeaponUpgradeType.h"
#include "engine/core/EnumTable.h"

namespace Tarvex {
namespace {

// One expected row. The name is a view, which is fine for the string literals used here but would
// dangle on a temporary string.
template <class E>
struct Numbered {
    E value;
    std::int32_t number;
    std::string_view name;
};

// Checks the listed values and the total count, and that every name parses back.
template <class E>
void ExpectEnum(std::size_t count, std::initializer_list<Numbered<E>> cases) {
    // Puts the enumeration's name into every failure message below, since one test often checks
    // several enumerations.
    SCOPED_TRACE(std::string(Engine::EnumTypeName<E>()));
    // Fixes the width at 32 bits, so the casts to int32_t lose nothing and a changed underlying
    // type stops the build.
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>);
    // The count covers values that the list leaves out. GameMode, for instance, passes 13 rows but
    // expects 23 values, so a value added or removed shows up even if no row mentions it.
    EXPECT_EQ(Engine::AllEnumValues<E>().size(), count);
    for (const auto& c : cases) {
        // Number and name are compared separately, so a renumbered value and a renamed one give
        // different failures.
        EXPECT_EQ(static_cast<std::int32_t>(c.value), c.number) << c.name;
        EXPECT_EQ(Engine::EnumName(c.value), c.name);
    }
    // Walks the whole enumeration, not just the rows. Two values that shared one name would fail
    // here, because the name can parse back to only one of them.
    for (E e : Engine::AllEnumValues<E>()) {
        EXPECT_EQ(Engine::EnumParse<E>(Engine::EnumName(e)), e) << Engine::EnumName(e);
    }
}

TEST(EnumValuesTest, BattleParameters) {
    // None is -1 in the three enumerations of this test, so 0 is a real choice: a zeroed field
    // reads as Easy, VeryShort or Normal and not as unset.
    ExpectEnum<Difficulty>(6, {{Difficulty::None, -1, "None"},
                               {Difficulty::Easy, 0, "Easy"},
                               {Difficulty::Normal, 1, "Normal"},
                               {Difficulty::Hard, 2, "Hard"},
                               {Difficulty::Extreme, 3, "Extreme"},
                               {Difficulty::Nightmare, 4, "Nightmare"}});
    // The numbers leave gaps, so a length cannot be used as an index or stepped through by adding
    // one; the value after Standard is 30, not 21.
    ExpectEnum<GameLength>(7, {{GameLength::None, -1, "None"},
                               {GameLength::VeryShort, 0, "VeryShort"},
                               {GameLength::Short, 10, "Short"},
                               {GameLength::Standard, 20, "Standard"},
                               {GameLength::Long, 30, "Long"},
                               {GameLength::VeryLong, 40, "VeryLong"},
                               {GameLength::Infinite, 100, "Infinite"}});
    ExpectEnum<GameSpawnSpeed>(4, {{GameSpawnSpeed::None, -1, "None"},
                                   {GameSpawnSpeed::Normal, 0, "Normal"},
                                   {GameSpawnSpeed::Fast, 1, "Fast"},
                                   {GameSpawnSpeed::SuperFast, 2, "SuperFast"}});
    // A length handed over as the integer 20 is Standard.
    EXPECT_EQ(static_cast<GameLength>(20), GameLength::Standard);
}

TEST(EnumValuesTest, GameModes) {
    // The total is None, Tutorial, the twenty modes 2 to 21 and ShootingRange: 1 + 1 + 20 + 1 =
    // 23. With the loop below, which checks the modes that have no row, this leaves room for no
    // other number.
    ExpectEnum<GameMode>(23, {{GameMode::None, 0, "None"},
                              {GameMode::Tutorial, 1, "Tutorial"},
                              {GameMode::Bodycount, 2, "Bodycount"},
                              {GameMode::GunGame, 3, "GunGame"},
                              {GameMode::ZombieGunGame, 7, "ZombieGunGame"},
                              {GameMode::WaveDefense, 10, "WaveDefense"},
                              {GameMode::TrainAssaultZ, 11, "TrainAssaultZ"},
                              {GameMode::FrontLineZ, 13, "FrontLineZ"},
                              {GameMode::ArmoredStrike, 16, "ArmoredStrike"},
                              {GameMode::SiegeZ, 18, "SiegeZ"},
                              {GameMode::BaseInfiltration, 19, "BaseInfiltration"},
                              {GameMode::TotallyRandomMess, 21, "TotallyRandomMess"},
                              {GameMode::ShootingRange, 10000, "ShootingRange"}});
    // The twenty modes are 2..21 without gaps.
    for (int n = 2; n <= 21; ++n) EXPECT_TRUE(Engine::IsDefinedEnum(static_cast<GameMode>(n))) << n;
    // The first number past the last mode; the jump from there to 10000 stays undefined.
    EXPECT_FALSE(Engine::IsDefinedEnum(static_cast<GameMode>(22)));
    // There is no None here: 0 already stands for AllPlayersDead, so a zeroed field names a real
    // cause.
    ExpectEnum<MissionFailureType>(5, {{MissionFailureType::AllPlayersDead, 0, "AllPlayersDead"},
                                       {MissionFailureType::PilotDead, 1, "PilotDead"},
                                       {MissionFailureType::MissionFailed, 2, "MissionFailed"},
                                       {MissionFailureType::HQDestroyed, 3, "HQDestroyed"},
                                       {MissionFailureType::MasterGaveUp, 4, "MasterGaveUp"}});
}

TEST(EnumValuesTest, CombatVocabulary) {
    // Also without a neutral value, so zero means Ally.
    ExpectEnum<UnitTeam>(2, {{UnitTeam::Ally, 0, "Ally"}, {UnitTeam::Enemy, 1, "Enemy"}});
    // 18 rows for 19 values; the one without a row is covered by the count and by the name check
    // alone. The numbers are grouped with gaps, so they say nothing about how many types there
    // are.
    ExpectEnum<WeaponType>(19, {{WeaponType::Uncategorized, -1, "Uncategorized"},
                                {WeaponType::Pistol, 0, "Pistol"},
                                {WeaponType::MachinePistol, 2, "MachinePistol"},
                                {WeaponType::SMG, 10, "SMG"},
                                {WeaponType::AssaultRifle, 20, "AssaultRifle"},
                                {WeaponType::LMG, 31, "LMG"},
                                {WeaponType::Shotgun, 41, "Shotgun"},
                                {WeaponType::DMR, 51, "DMR"},
                                {WeaponType::SniperRifle, 61, "SniperRifle"},
                                {WeaponType::GrenadeLauncher, 70, "GrenadeLauncher"},
                                {WeaponType::RocketLauncher, 80, "RocketLauncher"},
                                {WeaponType::HeavyWeapon, 91, "HeavyWeapon"},
                                {WeaponType::HealingWeapon, 92, "HealingWeapon"},
                                {WeaponType::FlameWeapon, 101, "FlameWeapon"},
                                {WeaponType::Melee, 150, "Melee"},
                                {WeaponType::ExplosiveBarrel, 160, "ExplosiveBarrel"},
                                {WeaponType::HandGrenade, 170, "HandGrenade"},
                                {WeaponType::ReactiveArmor, 171, "ReactiveArmor"}});
    using Weapon::DamageType;
    using Weapon::SpecialDamageType;
    // Unknown sits at 255, the largest number one unsigned byte can hold, which leaves 5 to 254
    // for further kinds.
    ExpectEnum<DamageType>(6, {{DamageType::Bullet, 0, "Bullet"},
                               {DamageType::Explosive, 1, "Explosive"},
                               {DamageType::Flame, 2, "Flame"},
                               {DamageType::Burning, 3, "Burning"},
                               {DamageType::Healing, 4, "Healing"},
                               {DamageType::Unknown, 255, "Unknown"}});
    ExpectEnum<SpecialDamageType>(2, {{SpecialDamageType::Generic, 0, "Generic"},
                                      {SpecialDamageType::Critical, 1, "Critical"}});
}

// Damage kinds travel as one unsigned byte and must come back unchanged.
TEST(EnumValuesTest, DamageKindsSurviveAByte) {
    // Goes through all values, so a kind added later is checked without a change here.
    for (auto d : Engine::AllEnumValues<Weapon::DamageType>()) {
        const auto n = static_cast<std::int32_t>(d);
        // The range is asserted before the narrowing cast because an unsigned byte wraps: 256
        // would turn into 0 and arrive as Bullet, and -1 would arrive as 255, which is Unknown.
        ASSERT_GE(n, 0);
        ASSERT_LE(n, std::numeric_limits<std::uint8_t>::max());
        EXPECT_EQ(static_cast<Weapon::DamageType>(static_cast<std::uint8_t>(n)), d);
    }
    // No range check is needed for this loop: a number outside 0 to 255 changes when it is
    // narrowed, so the comparison itself fails.
    for (auto s : Engine::AllEnumValues<Weapon::SpecialDamageType>()) {
        const auto n = static_cast<std::int32_t>(s);
        EXPECT_EQ(static_cast<Weapon::SpecialDamageType>(static_cast<std::uint8_t>(n)), s);
    }
}

TEST(EnumValuesTest, ProgressionKeys) {
    // Six of the fifteen perks have their number pinned, among them 0 and 14; for the others the
    // helper checks the total and that the name parses back.
    ExpectEnum<PerkType>(15, {{PerkType::Gunslinger, 0, "Gunslinger"},
                              {PerkType::Rifleman, 2, "Rifleman"},
                              {PerkType::AssaultRecon, 4, "AssaultRecon"},
                              {PerkType::CombatSniper, 9, "CombatSniper"},
                              {PerkType::Infiltrator, 12, "Infiltrator"},
                              {PerkType::Support, 14, "Support"}});
    // ReactiveArmor is 5 here but 171 as a WeaponType. The same name in two enumerations does not
    // mean the same number, so one must not be cast to the other.
    ExpectEnum<AbilityType>(10, {{AbilityType::ExtraAmmo, 0, "ExtraAmmo"},
                                 {AbilityType::BarrelsOFun, 4, "BarrelsOFun"},
                                 {AbilityType::ReactiveArmor, 5, "ReactiveArmor"},
                                 {AbilityType::DelayedResponse, 9, "DelayedResponse"}});
    // Unlike Difficulty or GameLength, None is 0 here, so a zeroed field means no upgrade and the
    // real tracks begin at 1.
    ExpectEnum<WeaponUpgradeType>(7, {{WeaponUpgradeType::None, 0, "None"},
                                      {WeaponUpgradeType::Accuracy, 1, "Accuracy"},
                                      {WeaponUpgradeType::PenetrationPower, 4, "PenetrationPower"},
                                      {WeaponUpgradeType::PenetrationDamageFallOff, 5, "PenetrationDamageFallOff"},
                                      {WeaponUpgradeType::ReloadSpeed, 6, "ReloadSpeed"}});
}

TEST(EnumValuesTest, TransactionBands) {
    // The total fits bands that are filled without gaps: 0 to 4, 50 to 58, the single 60, and 100
    // to 105 give 5 + 9 + 1 + 6 = 21.
    ExpectEnum<TransactionType>(21, {{TransactionType::Unknown, 0, "Unknown"},
                                     {TransactionType::Confiscation, 4, "Confiscation"},
                                     {TransactionType::GameClearReward, 50, "GameClearReward"},
                                     {TransactionType::WatchAdvertisement, 58, "WatchAdvertisement"},
                                     {TransactionType::RefundAbility, 60, "RefundAbility"},
                                     {TransactionType::PurchaseAbility, 100, "PurchaseAbility"},
                                     {TransactionType::PurchaseSkill, 105, "PurchaseSkill"}});
    // These numbers lie directly beside the bands. 59 is a hole between WatchAdvertisement and
    // RefundAbility, and a new type that took any of these numbers would fail here as well as in
    // the count.
    for (int n : {5, 49, 59, 61, 99, 106}) {
        EXPECT_FALSE(Engine::IsDefinedEnum(static_cast<TransactionType>(n))) << n;
    }
}

} // namespace
} // namespace Tarvex
