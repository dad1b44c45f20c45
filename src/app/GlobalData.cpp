/*
 * Holds the battle parameters as static state, so every user of the class shares one set of
 * values. The reward boost and the perk class are worked out from that state on each call, while
 * the scene name depends only on the mode passed in. Reset puts all the fields back to their
 * initial values.
 */
#include "app/GlobalData.h"

#include <algorithm>

#include "app/GameSettings.h"
#include "app/InvalidEnum.h"
#include "app/PrefsData.h"
#include "profile/PerkData.h"

namespace Tarvex {

Difficulty GlobalData::Difficulty = Tarvex::Difficulty::Easy;
GameMode GlobalData::GameMode = Tarvex::GameMode::None;
GameLength GlobalData::GameLength = Tarvex::GameLength::Standard;
GameSpawnSpeed GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
PerkData* GlobalData::ActivePerk = nullptr;
std::shared_ptr<GameResultData> GlobalData::GameResultData;
int GlobalData::GenuineGamePlay = 0;
bool GlobalData::UnrewardedBattleEnded = false;

float GlobalData::GetRewardBoost() {
    // A negative count is treated as 0, so the boost does not drop below zero for a positive step.
    const float boost = GameSettings::RewardBoostStep * static_cast<float>(std::max(0, GenuineGamePlay));
    return std::min(boost, GameSettings::MaxRewardBoost);
}

std::string GlobalData::GetSceneNameByGameMode(Tarvex::GameMode gameMode) {
    using enum Tarvex::GameMode;
    switch (gameMode) {
    // The scene name has a capital S, unlike the enumerator, so it is spelled out here.
    case Onslaught:
        return "OnSlaught";
    case Tutorial:
    case Bodycount:
    case GunGame:
    case Termination:
    case ZombieInvasion:
    case ZombieGunGame:
    case TrainAssault:
    case FrontLine:
    case WaveDefense:
    case TrainAssaultZ:
    case WaveDefenseZ:
    case FrontLineZ:
    case PilotRescue:
    case PilotRescueZ:
    case ArmoredStrike:
    case Siege:
    case SiegeZ:
    case BaseInfiltration:
    case Stronghold:
    case TotallyRandomMess:
    case ShootingRange:
        return std::string(Engine::EnumName(gameMode));
    // None ends up here, as does a new mode until it is added to the list above.
    default:
        throw InvalidEnum("Game Mode", gameMode);
    }
}

PerkType GlobalData::GetCurrentPerkType() { return ActivePerk ? ActivePerk->perkType : PrefsData::CachedPerk(); }

// Repeats the initial values above, so change both together. The perk record is only let go, not
// deleted.
void GlobalData::Reset() {
    Difficulty = Tarvex::Difficulty::Easy;
    GameMode = Tarvex::GameMode::None;
    GameLength = Tarvex::GameLength::Standard;
    GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
    ActivePerk = nullptr;
    GameResultData.reset();
    GenuineGamePlay = 0;
    UnrewardedBattleEnded = false;
}

} // namespace Tarvex
