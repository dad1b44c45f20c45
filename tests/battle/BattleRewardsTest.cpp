/*
 * Checks the rules that turn a finished battle into cash, EXP, unlocks, cleared missions,
 * achievements and a leaderboard. Most tests are tables: each row sets a few inputs, runs one
 * function and compares the result with numbers worked out by hand. Compute returns a fresh
 * result, but Unlock, AddPerkEXP and CountDailyMissions change the object passed to them, so
 * repeated calls on one object build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/GameModeTable.h"
#include "app/GameSettings.h"
#include "battle/BattleAchievements.h"
#include "battle/BattleRewards.h"
#include "profile/PerkData.h"
#include "profile/PlayableContent.h"
#include "profile/PlayerData.h"
#include "profile/ProfileClock.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using BattleRewards::Input;

namespace {

// Common starting point: 20 kills give 20 * 1.25 = 25 cash and 20 * 2 = 40 EXP, and the EXP is
// doubled at the end to 80. The clear rewards count just when a test sets clear. Changing a value
// here shifts the expected numbers in both reward tables.
Input Base() {
    Input in;
    in.bodycount = 20;
    in.killCash = 1.25f;
    in.killEXP = 2;
    in.clearCash = 1000;
    in.clearEXP = 400;
    in.difficulty = Difficulty::Normal;
    return in;
}

// Fractions are cut towards zero, so -2.9 becomes -2 and not -3. In C++ converting NaN or an
// out-of-range double to int is undefined, which is why those inputs need results of their own.
TEST(BattleRewards, TruncationSaturatesAndMapsNaNToZero) {
    EXPECT_EQ(BattleRewards::Truncate(17.5), 17);
    EXPECT_EQ(BattleRewards::Truncate(-2.9), -2);
    EXPECT_EQ(BattleRewards::Truncate(std::nan("")), 0);
    EXPECT_EQ(BattleRewards::Truncate(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(BattleRewards::Truncate(-1e30), std::numeric_limits<int>::min());
}

TEST(BattleRewards, RewardTable) {
    // The name is kept as a plain pointer, so the text behind it must outlive the table. The
    // expected EXP values here are final ones, after the doubling.
    struct Case {
        const char* name;
        Input in;
        int cash, exp, extraCash, extraEXP;
    };
    std::vector<Case> cases;
    {
        // Easy pays 70 %: 25 * 0.7 = 17.5, cut to 17 cash, and 40 * 0.7 = 28 EXP, doubled to 56.
        Input in = Base();
        in.difficulty = Difficulty::Easy;
        cases.push_back({"easy, lost", in, 17, 56, 0, 0});
    }
    // The kill reward stays whole while the length scales the clear reward. VeryShort pays 15 %:
    // 25 + 150 = 175 cash and 40 + 60 = 100 EXP. Short pays 30 %, Long 75 %, Standard and VeryLong
    // the full amount. The first entry names std::tuple so that the bare braces after it take the
    // same type.
    for (auto [length, cash, exp] : {std::tuple{GameLength::VeryShort, 175, 100}, {GameLength::Short, 325, 160},
                                     {GameLength::Standard, 1025, 440}, {GameLength::Long, 775, 340},
                                     {GameLength::VeryLong, 1025, 440}}) {
        Input in = Base();
        in.clear = true;
        in.length = length;
        cases.push_back({Engine::EnumName(length).data(), in, cash, exp * 2, 0, 0});
    }
    {
        Input in = Base();  // 25 cash, 40 EXP at Nightmare
        // The difficulty adds half of the 40 EXP as extra, and the perk bonus of 10 counts in
        // full; together 30, doubled to 60. The base rewards stay as they are on Normal.
        in.difficulty = Difficulty::Nightmare;
        in.perkBonusEXP = 10;
        cases.push_back({"nightmare", in, 25, 80, 4, 2 * (20 + 10)});
    }
    {
        Input in = Base();
        in.difficulty = Difficulty::Normal;
        // The bonus of 10 becomes 5 and is doubled with the rest of the EXP, which gives the 10 in
        // the table.
        in.perkBonusEXP = 10;  // halved on Normal
        cases.push_back({"normal perk bonus", in, 25, 80, 0, 10});
    }
    {
        // A second player in an online room adds the base reward once more, booked as extra and
        // not mixed into cash and EXP.
        Input in = Base();
        in.online = true;
        in.roomPlayers = 2;
        cases.push_back({"two players", in, 25, 80, 25, 80});
    }
    {
        Input in = Base();
        // The 3 pickups are worth 15 cash. Richman adds 1.5, and the sum of 16.5 is cut to 16.
        in.collectedCash = 3;
        in.richmanLevel = 10;  // 10 % of 15
        cases.push_back({"cash pickups and richman", in, 25, 80, 16, 0});
    }
    {
        // Veteran doubles the EXP itself, from 80 to 160, and leaves the extra columns at 0.
        Input in = Base();
        in.veteran = true;
        cases.push_back({"veteran", in, 25, 160, 0, 0});
    }
    {
        // Cleared, so it starts from 440 EXP and 1025 cash. The EXP gets a factor of 1.5 twice,
        // the extra EXP gets it once, and the cash is multiplied by 1.25, where 1281.25 loses its
        // fraction. The doubling then makes 1980 and 300.
        Input in = Base();
        in.clear = true;
        in.inStealth = true;
        in.perk = PerkType::Infiltrator;
        in.extraEXP = 100;
        // X = 440 -> 660 -> 990, C = 1025 -> 1281, XE = 100 -> 150
        cases.push_back({"silent infiltrator", in, 1281, 1980, 0, 300});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = BattleRewards::Compute(c.in);
        EXPECT_EQ(r.cash, c.cash);
        EXPECT_EQ(r.exp, c.exp);
        EXPECT_EQ(r.extraCash, c.extraCash);
        EXPECT_EQ(r.extraEXP, c.extraEXP);
    }
}

TEST(BattleRewards, GearTable) {
    struct Case {
        Equipment hat, back;
        PerkType perk;
        int extraCash, extraEXP;  // before the final doubling of the EXP
    };
    // X = 40, C = 25 (Normal, not cleared).
    const std::vector<Case> cases{
        {Equipment::Hat_Cowboy, Equipment::None, PerkType::Gunslinger, 0, 4},
        {Equipment::Hat_Cowboy, Equipment::None, PerkType::Rifleman, 0, 0},
        {Equipment::Hat_MilitaryHelmetWithSkullBandana, Equipment::None, PerkType::Support, 0, 12},
        {Equipment::Hat_Beret, Equipment::None, PerkType::Support, 0, 10},
        {Equipment::Hat_GarrisonCap, Equipment::None, PerkType::Support, 0, 8},
        {Equipment::Hat_HelicopterPilotHelmet, Equipment::None, PerkType::Support, 0, 6},
        {Equipment::Hat_Stahlhelm, Equipment::None, PerkType::Support, 3, 6},
        {Equipment::Hat_Fedora, Equipment::None, PerkType::Support, 0, 0},
        {Equipment::None, Equipment::Back_RadioPack, PerkType::Support, 3, 6},
        {Equipment::None, Equipment::Back_ArcticMilitaryBackpack, PerkType::Support, 3, 6},
        // Back items bound to a perk give their share once, with or without the hat.
        {Equipment::None, Equipment::Back_WinchesterRifle, PerkType::Gunslinger, 0, 4},
        {Equipment::Hat_Cowboy, Equipment::Back_WinchesterRifle, PerkType::Gunslinger, 0, 8},
        {Equipment::None, Equipment::Back_BallisticShield, PerkType::Juggernaut, 0, 4},
        {Equipment::None, Equipment::Back_MilitaryBackpack, PerkType::Rifleman, 0, 4},
        {Equipment::None, Equipment::Back_GrenadeBelt, PerkType::Demolition, 0, 4},
        {Equipment::None, Equipment::Back_GrenadeBelt, PerkType::Shotgunner, 0, 4},
        {Equipment::None, Equipment::Back_GrenadeBelt, PerkType::Gunslinger, 0, 0},
        {Equipment::Hat_Stahlhelm, Equipment::Back_RadioPack, PerkType::Support, 6, 12},
    };
    // Each share of cash is cut before the shares are added: 15 % of 25 is 3.75 and gives 3, so
    // helmet and radio pack together give 6, not the 7 that a cut of the sum would leave. The 2 *
    // below applies the final doubling that the table leaves out.
    for (const Case& c : cases) {
        Input in = Base();
        in.hat = c.hat;
        in.back = c.back;
        in.perk = c.perk;
        const auto r = BattleRewards::Compute(in);
        EXPECT_EQ(r.extraCash, c.extraCash) << Engine::EnumName(c.hat) << " " << Engine::EnumName(c.back);
        EXPECT_EQ(r.extraEXP, 2 * c.extraEXP) << Engine::EnumName(c.hat) << " " << Engine::EnumName(c.back);
    }
}

// The names come back in a fixed order: difficulty, spawn speed, game mode. A part that has
// nothing further to open is left out, so the list may be shorter or empty. Winning at normal
// speed does not open a faster one in every mode, as the TrainAssault and PilotRescueZ rows show.
TEST(BattleRewards, UnlockOrder) {
    struct Case {
        GameMode mode;
        Difficulty difficulty;
        GameSpawnSpeed speed;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {GameMode::Bodycount, Difficulty::Hard, GameSpawnSpeed::Normal,
         {"ExtremeDifficulty", "SpawnSpeedFast", "GameModeGunGame"}},
        {GameMode::GunGame, Difficulty::Easy, GameSpawnSpeed::Fast,
         {"NormalDifficulty", "SpawnSpeedSuperFast", "GameModeOnslaught"}},
        {GameMode::TotallyRandomMess, Difficulty::Nightmare, GameSpawnSpeed::SuperFast, {}},
        {GameMode::TrainAssault, Difficulty::Normal, GameSpawnSpeed::Normal, {"HardDifficulty", "GameModeWaveDefense"}},
        {GameMode::PilotRescueZ, Difficulty::Extreme, GameSpawnSpeed::Normal,
         {"NightmareDifficulty", "GameModeSiegeZ"}},
        {GameMode::Siege, Difficulty::Nightmare, GameSpawnSpeed::Normal, {}},
    };
    for (const Case& c : cases) {
        // Each row gets its own content, so what one row opens cannot hide an unlock from the
        // next.
        PlayableContent content;
        EXPECT_EQ(BattleRewards::Unlock(content, c.mode, c.difficulty, c.speed), c.names) << Engine::EnumName(c.mode);
        // A second win opens nothing new.
        EXPECT_TRUE(BattleRewards::Unlock(content, c.mode, c.difficulty, c.speed).empty());
    }
}

TEST(BattleRewards, PerkLevelsPayCashAtTierZeroAndStopAtTheTopLevel) {
    std::vector<int> levels;
    // A lambda without captures can still reach a static variable and still converts to a plain
    // function pointer. The static is initialised just once, so it is pointed at this run's vector
    // separately.
    static std::vector<int>* seen = nullptr;
    seen = &levels;
    const auto record = [](int level) { seen->push_back(level); };
    PerkData perk;
    const int need0 = GameSettings::GetREXP(0, 0), need1 = GameSettings::GetREXP(1, 0);
    // The EXP covers two levels with 5 left over. At tier 0 each level pays 20 times its number,
    // 20 + 40 = 60, and the callback gets every new level in order.
    EXPECT_EQ(BattleRewards::AddPerkEXP(perk, need0 + need1 + 5, record), 20 * 1 + 20 * 2);
    EXPECT_EQ(perk.level, 2);
    EXPECT_EQ(perk.exp, 5);
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));

    PerkData tiered;
    tiered.tier = 1;
    // A tier above 0 still gains the level but is paid nothing for it. The callback may be null.
    EXPECT_EQ(BattleRewards::AddPerkEXP(tiered, GameSettings::GetREXP(0, 1), nullptr), 0);
    EXPECT_EQ(tiered.level, 1);

    PerkData top;
    top.level = GameSettings::MaxPerkLevel;
    // Even with more EXP than a level would need, the top level stays, pays nothing and keeps no
    // remainder: exp ends at 0.
    EXPECT_EQ(BattleRewards::AddPerkEXP(top, GameSettings::GetREXP(top.level, 0) + 1, nullptr), 0);
    EXPECT_EQ(top.level, GameSettings::MaxPerkLevel);
    EXPECT_EQ(top.exp, 0);
}

TEST(BattleRewards, DailyMissionsCountKillsAndBattles) {
    PlayerData p;
    p.dailyKillCount = 240;
    // 240 + 270 = 510 passes two thresholds in one call, so both missions must be cleared and not
    // just the highest. The last argument marks a multiplayer battle, which leaves the missions
    // for any game mode alone.
    BattleRewards::CountDailyMissions(p, 270, true);
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::KillEnemies250));
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::KillEnemies500));
    EXPECT_FALSE(p.IsMissionCleared(DailyMission::KillEnemies750));
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::PlayMultiplayer1));
    EXPECT_FALSE(p.IsMissionCleared(DailyMission::PlayAnyGameMode1));
    // Battles without kills still count as played: these two bring the multiplayer total to three.
    BattleRewards::CountDailyMissions(p, 0, true);
    BattleRewards::CountDailyMissions(p, 0, true);
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::PlayMultiplayer3));
    // Two kill missions and two multiplayer missions; the repeated calls must not enter one twice.
    EXPECT_EQ(p.clearedDailyMissions.size(), 4u);
}

// A battle that ends just past midnight is the new day's: yesterday's
// counters and lists go first, and the next reset keeps what it counted.
TEST(BattleRewards, ABattleEndingPastMidnightCountsForTheNewDay) {
    Engine::DateTime now(2024, 3, 10, 23, 50, 0, Engine::DateTimeKind::Local);
    // The clock reads now by reference, so assigning a new time to the variable moves the
    // profile's clock.
    ProfileClock::Set([&now] { return now; });
    PlayerData p;
    p.UpdateDailyMissions();  // the day ends at midnight
    p.dailyKillCount = 240;
    p.dailyPlayCount = 1;
    p.SetMissionClear(DailyMission::PlayAnyGameMode1);
    p.SetMissionRewarded(DailyMission::PlayAnyGameMode1);
    now = Engine::DateTime(2024, 3, 11, 0, 5, 0, Engine::DateTimeKind::Local);
    // The day change has to be handled before anything is added. The kills restart at 0 and become
    // 30, since 240 + 30 = 270 would wrongly clear the mission for 250. The play count goes from 1
    // to 0 and back to 1.
    BattleRewards::CountDailyMissions(p, 30, false);
    EXPECT_EQ(p.dailyKillCount, 30);
    EXPECT_EQ(p.dailyPlayCount, 1);
    EXPECT_FALSE(p.IsMissionCleared(DailyMission::KillEnemies250)) << "yesterday's 240 are not today's";
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::PlayAnyGameMode1));
    EXPECT_FALSE(p.IsMissionRewarded(DailyMission::PlayAnyGameMode1)) << "today's reward is still to take";
    // A further update on the same day must not reset anything.
    p.UpdateDailyMissions();
    EXPECT_EQ(p.dailyKillCount, 30);
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::PlayAnyGameMode1));
    // Removes the lambda before the local variable it refers to goes out of scope.
    ProfileClock::Set({});
}

// ---- achievements ----

TEST(BattleAchievements, KillAchievements) {
    using A = Achievement;
    struct Case {
        WeaponType type;
        int kills;
        std::vector<A> expected;
    };
    // Results are compared as ordered lists. The kill achievements add up, so five grenade kills
    // keep the double and triple. Five kills earn BigBadaBoom with a grenade but not with a
    // shotgun, and ReactiveArmor earns its own achievement from a single kill.
    const std::vector<Case> cases{
        {WeaponType::AssaultRifle, 1, {}},
        {WeaponType::AssaultRifle, 2, {A::DoubleKill}},
        {WeaponType::HandGrenade, 4, {A::DoubleKill, A::TripleKill}},
        {WeaponType::HandGrenade, 5, {A::DoubleKill, A::TripleKill, A::BigBadaBoom}},
        {WeaponType::Shotgun, 5, {A::DoubleKill, A::TripleKill}},
        {WeaponType::ReactiveArmor, 6, {A::DoubleKill, A::TripleKill, A::BigBadaBoom, A::NoTodayDude}},
        {WeaponType::ReactiveArmor, 1, {A::NoTodayDude}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleAchievements::ForKills(c.type, c.kills), c.expected) << Engine::EnumName(c.type) << c.kills;
}

TEST(BattleAchievements, EndOfBattle) {
    using A = Achievement;
    PlayerData p;
    PerkData perk;
    BattleAchievements::AchievementHelperData data;
    // A level-up is recognised by its cash reward being above 0, so no separate flag is set.
    data.LevelupCashReward = 20;
    EXPECT_EQ(BattleAchievements::ForEndOfBattle(data, perk, GameMode::Onslaught, Difficulty::Hard, true, p),
              (std::vector<A>{A::LevelUp, A::TheSlaughterhouse, A::Hardcore}));
    data = {};
    EXPECT_TRUE(BattleAchievements::ForEndOfBattle(data, perk, GameMode::Onslaught, Difficulty::Nightmare, false, p)
                    .empty());
    // In a stealth mission a win gives TopSecret in either case; having lost stealth by the end
    // adds the second achievement.
    data.IsStealthMode = true;
    data.IsInStealth = true;
    EXPECT_EQ(BattleAchievements::ForEndOfBattle(data, perk, GameMode::BaseInfiltration, Difficulty::Easy, true, p),
              (std::vector<A>{A::TopSecret}));
    data.IsInStealth = false;
    EXPECT_EQ(BattleAchievements::ForEndOfBattle(data, perk, GameMode::BaseInfiltration, Difficulty::Easy, true, p),
              (std::vector<A>{A::TopSecret, A::StealthIsAnOption}));
    // The helper data is cleared, while perk and profile are filled in. The battle counts as lost,
    // yet achievements for the perk's level and tier and for kill totals are still given. The
    // totals reach the higher steps straight away, so the lower ones must be listed too.
    data = {};
    perk.perkType = PerkType::Support;
    perk.level = GameSettings::MaxPerkLevel;
    perk.tier = GameSettings::MaxTierLevel;
    p.totalHumanKills = 1000;
    p.killedSMG = 1000;
    p.killedHandGrenade = 100;
    p.killedSentryGun = 500;
    EXPECT_EQ(BattleAchievements::ForEndOfBattle(data, perk, GameMode::Bodycount, Difficulty::Easy, false, p),
              (std::vector<A>{A::PerkMasterSupport, A::Massacre1, A::Massacre2, A::Massacre3, A::SMGExpert,
                              A::SMGMaster, A::PineAppleSuprise, A::AintThatACuteLittle, A::Privilege}));
}

// Uses the runtime fixture because the test reads logged messages through Logged().
class HighscoreBoardTest : public TestSupport::RuntimeTest {};

TEST_F(HighscoreBoardTest, BoardsByModeAndDifficulty) {
    EXPECT_EQ(BattleAchievements::HighscoreBoard(GameMode::Onslaught, Difficulty::Hard), Leaderboard::OnslaughtHard);
    // The result is optional and is dereferenced for its numeric value, which the test pins down.
    EXPECT_EQ(static_cast<int>(*BattleAchievements::HighscoreBoard(GameMode::TotallyRandomMess, Difficulty::Nightmare)),
              194);
    // A mode or difficulty without a board gives an empty result and a logged message naming the
    // bad value.
    EXPECT_FALSE(BattleAchievements::HighscoreBoard(GameMode::Tutorial, Difficulty::Easy));
    EXPECT_TRUE(Logged("Invalid Game Mode: Tutorial"));
    EXPECT_FALSE(BattleAchievements::HighscoreBoard(GameMode::Bodycount, Difficulty::None));
    EXPECT_TRUE(Logged("Invalid Difficulty: None"));
}

}  // namespace

namespace {

// Every mode has one row; the zombie modes (named for their zombies) are the
// ones whose kills count as zombie kills, the later ones as well.
TEST(GameModeTableTest, EveryModeIsListedOnceAndEveryZombieModeCountsZombieKills) {
    for (Tarvex::GameMode mode : Engine::AllEnumValues<Tarvex::GameMode>()) {
        const std::string name = Engine::EnumToString(mode);
        SCOPED_TRACE(name);
        int rows = 0;
        // Adding the comparison counts matching rows, so both a missing mode and a duplicate are
        // caught.
        for (const Tarvex::GameModeTraits& row : Tarvex::GameModeTable) rows += row.mode == mode;
        EXPECT_EQ(rows, 1);
        // rfind with position 0 can match at the start alone, which makes it a prefix test. A mode
        // named against this pattern fails here until its name and its trait agree.
        const bool zombieName = name.rfind("Zombie", 0) == 0 || name.back() == 'Z';
        EXPECT_EQ(Tarvex::BattleRewards::IsZombieKillMode(mode), zombieName);
    }
    // With one row per mode already proven, equal sizes rule out extra rows for values outside the
    // enum.
    EXPECT_EQ(std::size(Tarvex::GameModeTable), Engine::AllEnumValues<Tarvex::GameMode>().size());
    // These two are stated outright, so they hold without the naming rule used in the loop.
    EXPECT_TRUE(Tarvex::BattleRewards::IsZombieKillMode(Tarvex::GameMode::PilotRescueZ));
    EXPECT_TRUE(Tarvex::BattleRewards::IsZombieKillMode(Tarvex::GameMode::SiegeZ));
}

}  // namespace
