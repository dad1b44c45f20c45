/*
 * Turns the outcome of a finished battle into numbers and profile changes: cash and EXP, newly
 * opened content, perk levels and daily mission counts. The functions hold no state between calls;
 * they work on the input record or on the profile objects passed in by reference. Compute builds a
 * base pair and an extra pair of figures in a fixed order, calling AddGearBonus near its end, and
 * later steps read what earlier ones produced. Sums and products of rewards are cut to whole
 * numbers step by step and stop at the int limits instead of wrapping round.
 */
#include "battle/BattleRewards.h"

#include <cmath>
#include <limits>

#include "app/GameModeTable.h"
#include "app/GameSettings.h"
#include "profile/PerkData.h"
#include "profile/PlayableContent.h"
#include "profile/PlayerData.h"

namespace Tarvex::BattleRewards {

// The limits are tested while the value is still a double, because casting a double outside the
// int range is undefined behaviour. Both int limits are exact as doubles, and infinities end at a
// limit as well.
int Truncate(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

namespace {

// Sums that stay within the int range.
int Add(int a, int b) { return Truncate(static_cast<double>(a) + b); }

// Rounds toward zero at each use, so small amounts can vanish: Share(7, 0.25) is 1.75 and gives 1,
// Share(3, 0.25) gives 0.
int Share(int value, double factor) { return Truncate(static_cast<double>(value) * factor); }

}  // namespace

// Lengths without a case of their own pay the full clear reward. A clear reward of 1000 becomes
// 750 for a Long battle.
double ClearLengthFactor(GameLength length) {
    switch (length) {
        case GameLength::VeryShort: return 0.15;
        case GameLength::Short: return 0.3;
        case GameLength::Long: return 0.75;
        default: return 1;
    }
}

// Reads the base figures x and c and adds to the extras xe and xc. Hat and back are both measured
// against the same x and c, so two bonuses add up and do not compound: with x at 1000, a beret
// (250) and a matching perk-bound back item (100) add 350 EXP.
void AddGearBonus(const Input& in, int x, int c, int& xe, int& xc) {
    // A perk-bound item pays a tenth of the base EXP and no cash, and nothing at all when another
    // perk is in play.
    const auto perkBound = [&](PerkType perk) {
        if (in.perk == perk) xe = Add(xe, Share(x, 0.1));
    };
    const auto both = [&](double factor) {
        xc = Add(xc, Share(c, factor));
        xe = Add(xe, Share(x, factor));
    };
    switch (in.hat) {
        case Equipment::Hat_Cowboy: perkBound(PerkType::Gunslinger); break;
        case Equipment::Hat_RiotHelmet: perkBound(PerkType::Juggernaut); break;
        case Equipment::Hat_MilitaryHelmet: perkBound(PerkType::Rifleman); break;
        case Equipment::Hat_SunGlasses: perkBound(PerkType::Shotgunner); break;
        case Equipment::Hat_GasMask: perkBound(PerkType::Pyromaniac); break;
        case Equipment::Hat_EngineerHelmet: perkBound(PerkType::Technician); break;
        case Equipment::Hat_MilitaryHelmetWithSkullBandana:
        case Equipment::Hat_TacticalAssaultHelmet:
        case Equipment::Hat_PilotCap: xe = Add(xe, Share(x, 0.3)); break;
        case Equipment::Hat_Beret: xe = Add(xe, Share(x, 0.25)); break;
        case Equipment::Hat_OfficerCap:
        case Equipment::Hat_GarrisonCap: xe = Add(xe, Share(x, 0.2)); break;
        case Equipment::Hat_HelicopterPilotHelmet: xe = Add(xe, Share(x, 0.15)); break;
        case Equipment::Hat_TankCrewHelmet: xe = Add(xe, Share(x, 0.1)); break;
        case Equipment::Hat_VietnamHelmet:
        case Equipment::Hat_Stahlhelm:
        case Equipment::Hat_SteelHelmet:
        case Equipment::Hat_Pickelhaube:
        case Equipment::Hat_MK1Helmet:
        case Equipment::Hat_AdrianHelmet:
        case Equipment::Hat_Sheriff:
        case Equipment::Hat_Indian:
        case Equipment::Hat_TacticalHelmet:
        case Equipment::Hat_AdvancedTacticalHelmet:
        case Equipment::Hat_DesertHelmetWithBandana:
        case Equipment::Hat_ParatrooperHelmet:
        case Equipment::Hat_TrenchAdrianHelmet:
        case Equipment::Hat_TrenchStahlhelm:
        case Equipment::Hat_ArcticMilitaryHelmet: both(0.15); break;
        default: break;
    }
    // The back slot on its own: the four perk-bound items give their share
    // once, whatever the hat.
    switch (in.back) {
        case Equipment::Back_WinchesterRifle: perkBound(PerkType::Gunslinger); break;
        case Equipment::Back_BallisticShield: perkBound(PerkType::Juggernaut); break;
        case Equipment::Back_MilitaryBackpack: perkBound(PerkType::Rifleman); break;
        case Equipment::Back_GrenadeBelt:
            if (in.perk == PerkType::Shotgunner || in.perk == PerkType::Demolition) xe = Add(xe, Share(x, 0.1));
            break;
        default: {
            // The general back items are recognised by their numeric place in the enum, so
            // reordering Equipment or inserting values between these two ends changes which items
            // pay. The perk-bound items above have their own cases and never reach this test.
            const int v = static_cast<int>(in.back);
            if (v >= static_cast<int>(Equipment::Back_RadioPack) && v <= static_cast<int>(Equipment::Back_ArcticMilitaryBackpack))
                both(0.15);
        }
    }
}

// c and x are the base cash and EXP, xc and xe the extras. The order of the steps is part of the
// result. A cleared Hard battle of Standard length with 100 kills at 2 cash and 1 EXP, and clear
// rewards of 1000 and 500, has c = 1200 and x = 600. With no other bonus it returns cash 1200, exp
// 1200, extraCash 120 and extraEXP 360.
Result Compute(const Input& in) {
    const int b = in.bodycount;
    // The per-kill rates may be fractions, so the product is cut once at the end and not per kill:
    // 1.5 for 3 kills gives 4, not 3.
    const int killCash = Truncate(static_cast<double>(in.killCash) * b);
    const int killEXP = Truncate(static_cast<double>(in.killEXP) * b);
    Result r;
    // The tutorial pays its clear reward in full without looking at the clear flag, length or
    // difficulty. It leaves before the final doubling of EXP, and its extras stay 0.
    if (in.mode == GameMode::Tutorial) {
        r.cash = Add(in.clearCash, killCash);
        r.exp = Add(in.clearEXP, killEXP);
        return r;
    }
    int c = killCash, x = killEXP;
    // Kills pay on a loss too; the clear reward needs a win.
    if (in.clear) {
        const double f = ClearLengthFactor(in.length);
        c = Add(c, Share(in.clearCash, f));
        x = Add(x, Share(in.clearEXP, f));
    }
    int p = in.perkBonusEXP;
    int diffEXP = 0, diffCash = 0;
    // Easy shrinks the base itself, so later shares of x and c shrink with it. From Hard upwards
    // the base stays whole and the difficulty's bonus goes into the extras. The perk bonus counts
    // a quarter on Easy, half on Normal and in full above.
    switch (in.difficulty) {
        case Difficulty::Easy:
            p = Share(p, 0.25);
            x = Share(x, 0.7);
            c = Share(c, 0.7);
            break;
        case Difficulty::Normal: p = Share(p, 0.5); break;
        case Difficulty::Hard: diffEXP = Share(x, 0.3), diffCash = Share(c, 0.1); break;
        case Difficulty::Extreme: diffEXP = Share(x, 0.4), diffCash = Share(c, 0.15); break;
        case Difficulty::Nightmare: diffEXP = Share(x, 0.5), diffCash = Share(c, 0.175); break;
        default: break;
    }
    int xe = Add(Add(diffEXP, p), in.extraEXP);
    int xc = Add(in.extraCash, diffCash);
    // The difficulty bonus was taken from x and c before this raise. For the Infiltrator the
    // second half is taken from the raised figure: x = 100 becomes 150, then 225. The extras
    // gathered so far grow by half as well, but those added below do not.
    if (in.clear && in.inStealth) {
        x = Add(x, Share(x, 0.5));
        c = Add(c, Share(c, 0.25));
        if (in.perk == PerkType::Infiltrator) {
            xe = Add(xe, Share(xe, 0.5));
            x = Add(x, Share(x, 0.5));
        }
    }
    // Half of the base is added per player in the room, so four players add twice the base: x =
    // 100 gives 200 extra EXP.
    if (in.online) {
        const double k = in.roomPlayers;
        xe = Add(xe, Truncate(k * x * 0.5));
        xc = Add(xc, Truncate(k * c * 0.5));
    }
    if (in.boost > 0) {
        xe = Add(xe, Truncate(static_cast<double>(in.boost) * x));
        xc = Add(xc, Truncate(static_cast<double>(in.boost) * c));
    }
    xc = Add(xc, Truncate(static_cast<double>(in.collectedCash) * GameSettings::ItemCashAmount));
    // One percent of the extra cash per level, measured after the collected cash is in. It is held
    // back until the extra cash is complete apart from gear, so gear cash does not raise it. Level
    // 10 on 1000 extra cash gives 100.
    const int richman = Truncate(static_cast<double>(in.richmanLevel) * xc * 0.01);
    xe = Add(xe, Truncate(static_cast<double>(in.militarySchoolLevel) * xe * 0.02));
    // Works on the extras already raised by the military school level, so the two compound.
    // Raising x here also raises the gear shares taken from it below.
    if (in.veteran) {
        xe = Add(xe, Share(xe, GameSettings::AbilityVeteranBonusValue));
        x = Add(x, Share(x, GameSettings::AbilityVeteranBonusValue));
    }
    xc = Add(xc, richman);
    // Comes after the last change to x and c, since the gear shares are measured from their final
    // values.
    AddGearBonus(in, x, c, xe, xc);
    r.cash = c;
    // Both EXP figures are doubled at the very end, gear shares included; cash is not.
    r.exp = Add(x, x);
    r.extraCash = xc;
    r.extraEXP = Add(xe, xe);
    return r;
}

// Difficulty, spawn speed and mode are three separate ladders, and a win opens at most the next
// step on each. A first win in Bodycount on Easy at Normal speed returns NormalDifficulty,
// SpawnSpeedFast and GameModeGunGame, in that order. The caller must make sure the battle was won,
// as nothing here tests it.
std::vector<std::string> Unlock(PlayableContent& pc, GameMode mode, Difficulty difficulty, GameSpawnSpeed spawnSpeed) {
    std::vector<std::string> names;
    const auto open = [&](bool& flag, const char* name) {
        if (flag) return;
        flag = true;
        names.emplace_back(name);
    };
    switch (difficulty) {
        case Difficulty::Easy: open(pc.NormalDifficulty, "NormalDifficulty"); break;
        case Difficulty::Normal: open(pc.HardDifficulty, "HardDifficulty"); break;
        case Difficulty::Hard: open(pc.ExtremeDifficulty, "ExtremeDifficulty"); break;
        case Difficulty::Extreme: open(pc.NightmareDifficulty, "NightmareDifficulty"); break;
        default: break;
    }
    switch (mode) {
        case GameMode::Bodycount:
        case GameMode::GunGame:
        case GameMode::Onslaught:
        case GameMode::ZombieInvasion:
        case GameMode::ZombieGunGame:
        case GameMode::TotallyRandomMess:
            if (spawnSpeed == GameSpawnSpeed::Normal) open(pc.GameSpawnSpeedFast, "SpawnSpeedFast");
            else if (spawnSpeed == GameSpawnSpeed::Fast) open(pc.GameSpawnSpeedSuperFast, "SpawnSpeedSuperFast");
            break;
        default: break;
    }
    // A mode without a case here, such as TotallyRandomMess, opens no further mode.
    switch (mode) {
        case GameMode::Bodycount: open(pc.GameModeGunGame, "GameModeGunGame"); break;
        case GameMode::GunGame: open(pc.GameModeOnslaught, "GameModeOnslaught"); break;
        case GameMode::Onslaught: open(pc.GameModeTermination, "GameModeTermination"); break;
        case GameMode::Termination: open(pc.GameModeTotallyRandomMess, "GameModeTotallyRandomMess"); break;
        case GameMode::TrainAssault: open(pc.GameModeWaveDefense, "GameModeWaveDefense"); break;
        case GameMode::WaveDefense: open(pc.GameModePilotRescue, "GameModePilotRescue"); break;
        case GameMode::PilotRescue: open(pc.GameModeSiege, "GameModeSiege"); break;
        case GameMode::FrontLine: open(pc.GameModeArmoredStrike, "GameModeArmoredStrike"); break;
        case GameMode::ArmoredStrike: open(pc.GameModeStronghold, "GameModeStronghold"); break;
        case GameMode::ZombieInvasion: open(pc.GameModeZombieGunGame, "GameModeZombieGunGame"); break;
        case GameMode::ZombieGunGame: open(pc.GameModeTrainAssaultZ, "GameModeTrainAssaultZ"); break;
        case GameMode::TrainAssaultZ: open(pc.GameModeWaveDefenseZ, "GameModeWaveDefenseZ"); break;
        case GameMode::WaveDefenseZ: open(pc.GameModeFrontLineZ, "GameModeFrontLineZ"); break;
        case GameMode::FrontLineZ: open(pc.GameModePilotRescueZ, "GameModePilotRescueZ"); break;
        case GameMode::PilotRescueZ: open(pc.GameModeSiegeZ, "GameModeSiegeZ"); break;
        default: break;
    }
    return names;
}

// One award can cross several levels. If the needs were 100 and then 150, 270 EXP from zero would
// give two levels and leave 20.
int AddPerkEXP(PerkData& perk, int exp, void (*onLevelUp)(int level)) {
    int cash = 0;
    perk.exp = Add(perk.exp, exp);
    for (;;) {
        // Asked again on each pass, because the need depends on the level just reached.
        const int need = GameSettings::GetREXP(perk.level, perk.tier);
        if (perk.exp < need) break;
        // At the top level EXP still gathers, but on reaching the need it drops to 0 and the
        // surplus is lost, with no cash and no callback.
        if (perk.level >= GameSettings::MaxPerkLevel) {
            perk.exp = 0;
            break;
        }
        perk.exp -= need;
        perk.level += 1;
        // Uses the level just reached: going from 4 to 5 pays five times LevelUpCashReward.
        if (perk.tier <= 0) cash = Add(cash, GameSettings::LevelUpCashReward * perk.level);
        if (onLevelUp) onLevelUp(perk.level);
    }
    return cash;
}

void CountDailyMissions(PlayerData& p, int bodycount, bool online) {
    // A battle that ends past midnight counts toward the new day: yesterday's
    // counters are reset first, or the next reset would wipe this battle too.
    p.UpdateDailyMissions();
    p.dailyKillCount = Add(p.dailyKillCount, bodycount);
    const std::pair<int, DailyMission> kills[] = {{250, DailyMission::KillEnemies250},
                                                  {500, DailyMission::KillEnemies500},
                                                  {750, DailyMission::KillEnemies750},
                                                  {1000, DailyMission::KillEnemies1000},
                                                  {2000, DailyMission::KillEnemies2000}};
    // All limits reached are marked, not just the newest: 240 kills plus 300 makes 540 and clears
    // both 250 and 500. Limits passed in an earlier battle of the day are marked again.
    for (auto [n, m] : kills)
        if (p.dailyKillCount >= n) p.SetMissionClear(m);
    // An online battle counts for the multiplayer missions alone and an offline one for the
    // any-mode missions alone, while kills count in both.
    if (online) {
        p.dailyMultiplayCount = Add(p.dailyMultiplayCount, 1);
        const std::pair<int, DailyMission> plays[] = {{1, DailyMission::PlayMultiplayer1},
                                                      {3, DailyMission::PlayMultiplayer3},
                                                      {5, DailyMission::PlayMultiplayer5},
                                                      {10, DailyMission::PlayMultiplayer10}};
        for (auto [n, m] : plays)
            if (p.dailyMultiplayCount >= n) p.SetMissionClear(m);
    } else {
        p.dailyPlayCount = Add(p.dailyPlayCount, 1);
        const std::pair<int, DailyMission> plays[] = {{1, DailyMission::PlayAnyGameMode1},
                                                      {3, DailyMission::PlayAnyGameMode3},
                                                      {5, DailyMission::PlayAnyGameMode5}};
        for (auto [n, m] : plays)
            if (p.dailyPlayCount >= n) p.SetMissionClear(m);
    }
}

bool IsZombieKillMode(GameMode mode) { return IsZombieMode(mode); }

}  // namespace Tarvex::BattleRewards
