/*
 * Turns battle results into lists of achievements and into a leaderboard number. ForKills judges a
 * single kill count, while ForEndOfBattle combines the finished battle with the profile's running
 * totals. HighscoreBoard computes its board from a mode block plus the difficulty. The functions
 * keep no state between calls and unlock or submit nothing themselves; they only return what the
 * given values amount to.
 */
#include "battle/BattleAchievements.h"

#include "app/GameSettings.h"
#include "engine/core/Log.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"

namespace Tarvex::BattleAchievements {

using A = Achievement;

// The steps add up instead of replacing each other. Five kills with a rocket launcher give
// DoubleKill, TripleKill and BigBadaBoom, and the same five with reactive armor add NoTodayDude,
// which a single reactive armor kill already earns.
std::vector<Achievement> ForKills(WeaponType weaponType, int kills) {
    std::vector<Achievement> out;
    if (kills >= 2) out.push_back(A::DoubleKill);
    if (kills >= 3) out.push_back(A::TripleKill);
    switch (weaponType) {
        case WeaponType::GrenadeLauncher:
        case WeaponType::RocketLauncher:
        case WeaponType::ExplosiveBarrel:
        case WeaponType::HandGrenade:
        case WeaponType::ReactiveArmor:
            // More than four means that the fifth kill is the first to count.
            if (kills > 4) out.push_back(A::BigBadaBoom);
            break;
        default: break;
    }
    if (weaponType == WeaponType::ReactiveArmor && kills > 0) out.push_back(A::NoTodayDude);
    return out;
}

namespace {

// The switch has no default, so a compiler with switch warnings on can point out a perk type added
// without its mastery. A value outside the listed ones falls through to the empty result.
std::optional<Achievement> MasteryOf(PerkType perk) {
    switch (perk) {
        case PerkType::Gunslinger: return A::PerkMasterGunslinger;
        case PerkType::Juggernaut: return A::PerkMasterJuggernaut;
        case PerkType::Rifleman: return A::PerkMasterRifleman;
        case PerkType::Shotgunner: return A::PerkMasterShotgunner;
        case PerkType::AssaultRecon: return A::PerkMasterAssaultRecon;
        case PerkType::MachineGunner: return A::PerkMasterMachineGunner;
        case PerkType::Specialist: return A::PerkMasterSpecialist;
        case PerkType::Demolition: return A::PerkMasterDemolition;
        case PerkType::Marksman: return A::PerkMasterMarksman;
        case PerkType::CombatSniper: return A::PerkMasterCombatSniper;
        case PerkType::Pyromaniac: return A::PerkMasterPyromaniac;
        case PerkType::Technician: return A::PerkMasterTechnician;
        case PerkType::Infiltrator: return A::PerkMasterInfiltrator;
        case PerkType::FieldMedic: return A::PerkMasterFieldMedic;
        case PerkType::Support: return A::PerkMasterSupport;
    }
    return std::nullopt;
}

// Modes not listed here have no achievement of their own, and the caller then adds nothing. Unlike
// HighscoreBoard, this lookup logs no error for them.
std::optional<Achievement> ModeAchievement(GameMode mode) {
    switch (mode) {
        case GameMode::Bodycount: return A::TheMountainOfCorpses;
        case GameMode::GunGame: return A::LetsRock;
        case GameMode::Onslaught: return A::TheSlaughterhouse;
        case GameMode::Termination: return A::YouAreTerminated;
        case GameMode::ZombieInvasion: return A::Extinction;
        case GameMode::ZombieGunGame: return A::GunGameZ;
        case GameMode::TrainAssault: return A::ChooChoo;
        case GameMode::FrontLine: return A::AllYourBaseAreBelongToUs;
        case GameMode::WaveDefense: return A::ThirteenHours;
        case GameMode::TrainAssaultZ: return A::ZombieTrain;
        case GameMode::WaveDefenseZ: return A::NachtDerUntoten;
        case GameMode::FrontLineZ: return A::WorldWarZ;
        case GameMode::PilotRescue: return A::BlackHawkDown;
        case GameMode::PilotRescueZ: return A::GetToDaChoppa;
        case GameMode::ArmoredStrike: return A::Conquest;
        case GameMode::Siege: return A::SWAT;
        case GameMode::SiegeZ: return A::REC;
        case GameMode::BaseInfiltration: return A::TopSecret;
        case GameMode::Stronghold: return A::Stronghold;
        case GameMode::TotallyRandomMess: return A::RandomizedFun;
        default: return std::nullopt;
    }
}

// Adds each step that the total has reached, not just the highest. With limits of 250, 500, 1000,
// 2000 and 5000, a total of 1200 adds the first three names. The two arrays are matched by
// position, so their order must stay the same.
void Thresholds(std::vector<Achievement>& out, int total, const int (&limits)[5], const A (&names)[5]) {
    for (int i = 0; i < 5; ++i)
        if (total >= limits[i]) out.push_back(names[i]);
}

}  // namespace

// The result is worked out from the current values alone and is not compared with what was earned
// before. A total that stays above its limit therefore yields the same achievement again after
// every battle, and the caller has to expect such repeats.
std::vector<Achievement> ForEndOfBattle(const AchievementHelperData& data, const PerkData& perk, GameMode mode,
                                        Difficulty difficulty, bool clear, const PlayerData& p) {
    std::vector<Achievement> out;
    if (data.LevelupCashReward > 0) out.push_back(A::LevelUp);
    // The perk mastery and the level-up entry do not depend on clear, so a lost battle can earn
    // them too.
    if (perk.level >= GameSettings::MaxPerkLevel)
        if (auto m = MasteryOf(perk.perkType)) out.push_back(*m);
    if (clear) {
        if (auto m = ModeAchievement(mode)) out.push_back(*m);
        if (data.IsStealthMode && !data.IsInStealth) out.push_back(A::StealthIsAnOption);
        // Only the entry for the difficulty played is added; a win on Nightmare does not also give
        // Extreme or Hardcore.
        if (difficulty == Difficulty::Nightmare) out.push_back(A::Nightmare);
        else if (difficulty == Difficulty::Extreme) out.push_back(A::Extreme);
        else if (difficulty == Difficulty::Hard) out.push_back(A::Hardcore);
    }
    // Zombie and human kills share these limits but are counted separately: 600 zombie and 300
    // human kills give ZombieSlayer1, ZombieSlayer2 and Massacre1.
    static const int totals[5] = {250, 500, 1000, 2000, 5000};
    Thresholds(out, p.totalZombieKills, totals,
               {A::ZombieSlayer1, A::ZombieSlayer2, A::ZombieSlayer3, A::ZombieSlayer4, A::ZombieSlayer5});
    Thresholds(out, p.totalHumanKills, totals, {A::Massacre1, A::Massacre2, A::Massacre3, A::Massacre4, A::Massacre5});
    // Built anew on each call because it copies the profile's present counts; making it static
    // like the limits above would freeze the counts of the first call.
    const std::pair<int, std::pair<A, A>> classes[] = {
        {p.killedPistol, {A::HandgunExpert, A::HandgunMaster}},
        {p.killedSMG, {A::SMGExpert, A::SMGMaster}},
        {p.killedShotgun, {A::ShotgunExpert, A::ShotgunMaster}},
        {p.killedAssaultRifle, {A::AssaultRifleExpert, A::AssaultRifleMaster}},
        {p.killedLMG, {A::LMGExpert, A::LMGMaster}},
        {p.killedDMR, {A::DMRExpert, A::DMRMaster}},
        {p.killedSniperRifle, {A::SniperRifleExpert, A::SniperRifleMaster}},
        {p.killedGrenadeLauncher, {A::GrenadeLauncherExpert, A::GrenadeLauncherMaster}},
        {p.killedRocketLauncher, {A::RocketLauncherExpert, A::RocketLauncherMaster}},
        {p.killedHeavyWeapon, {A::HeavyWeaponExpert, A::HeavyWeaponMaster}},
        {p.killedFlameWeapon, {A::FlameWeaponExpert, A::FlameWeaponMaster}},
    };
    for (const auto& [count, names] : classes) {
        // The two checks are independent, so a count of 1000 adds both the expert and the master
        // entry, and 999 only the expert one.
        if (count >= 500) out.push_back(names.first);
        if (count >= 1000) out.push_back(names.second);
    }
    if (p.killedHandGrenade >= 100) out.push_back(A::PineAppleSuprise);
    if (p.killedSentryGun >= 500) out.push_back(A::AintThatACuteLittle);
    // Needs the top tier and the top level together; the top level alone gives just the mastery
    // above.
    if (perk.tier >= GameSettings::MaxTierLevel && perk.level >= GameSettings::MaxPerkLevel) out.push_back(A::Privilege);
    return out;
}

std::optional<Leaderboard> HighscoreBoard(GameMode mode, Difficulty difficulty) {
    // Zero is the valid block of Bodycount, so -1 marks a mode that has no board.
    int base = -1;
    switch (mode) {
        case GameMode::Bodycount: base = 0; break;
        case GameMode::GunGame: base = 10; break;
        case GameMode::Termination: base = 20; break;
        case GameMode::Onslaught: base = 30; break;
        case GameMode::ZombieInvasion: base = 40; break;
        case GameMode::ZombieGunGame: base = 50; break;
        case GameMode::TrainAssault: base = 60; break;
        case GameMode::FrontLine: base = 70; break;
        case GameMode::WaveDefense: base = 80; break;
        case GameMode::TrainAssaultZ: base = 90; break;
        case GameMode::WaveDefenseZ: base = 100; break;
        case GameMode::FrontLineZ: base = 110; break;
        case GameMode::PilotRescue: base = 120; break;
        case GameMode::PilotRescueZ: base = 130; break;
        case GameMode::ArmoredStrike: base = 140; break;
        case GameMode::Siege: base = 150; break;
        case GameMode::SiegeZ: base = 160; break;
        case GameMode::BaseInfiltration: base = 170; break;
        case GameMode::Stronghold: base = 180; break;
        case GameMode::TotallyRandomMess: base = 190; break;
        default: break;
    }
    if (base < 0) {
        Engine::Log::Error(Engine::Str("Invalid Game Mode: ", Engine::EnumName(mode)));
        return std::nullopt;
    }
    const int d = static_cast<int>(difficulty);
    // This check relies on Easy being the lowest and Nightmare the highest value of the enum.
    // Without it, an odd value could lead into another mode's block.
    if (d < static_cast<int>(Difficulty::Easy) || d > static_cast<int>(Difficulty::Nightmare)) {
        Engine::Log::Error(Engine::Str("Invalid Difficulty: ", Engine::EnumName(difficulty)));
        return std::nullopt;
    }
    // The blocks lie ten apart and the difficulty's number is the offset: FrontLine starts at 70,
    // so a difficulty with the value 2 gives board 72. The Leaderboard enum must keep this
    // numbering, because the cast does not check it.
    return static_cast<Leaderboard>(base + d);
}

}  // namespace Tarvex::BattleAchievements
