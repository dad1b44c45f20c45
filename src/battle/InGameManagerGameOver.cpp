// The end of a battle: rewards, unlocks, daily missions, the result record,
// achievements, the high score and the scene change.
#include <exception>
#include <memory>

#include "app/ApplicationEventManager.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/SceneLoader.h"
#include "app/audio/AudioManager.h"
#include "battle/BattleRewards.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "battle/StealthMode.h"
#include "online/MultiplayerManager.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/AchievementManager.h"
#include "profile/social/LeaderboardManager.h"

namespace Tarvex {

namespace {

// Runs one step of the end; a failure is logged and the end goes on, so the
// player always leaves the finished battle.
template <class F>
void Guarded(const char* step, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        // The step name is the only clue in the log to where the end failed, since the exception
        // goes no further than this.
        Engine::Log::Error(Engine::Str("GameOver: ", step, " failed: ", e.what()));
    } catch (...) {
        // Catches what is not derived from std::exception, which would otherwise leave GameOver
        // before its scene change.
        Engine::Log::Error(Engine::Str("GameOver: ", step, " failed."));
    }
}

// Returns the first entry for the perk, or null when the profile has none. The pointer leads into
// the profile's own list, so it must not be kept across a change to that list.
const PerkEquipment* LoadoutOf(const PlayerData& p, PerkType perk) {
    for (const PerkEquipment& e : p.perkEquipment)
        if (e.PerkType == perk) return &e;
    return nullptr;
}

void RaiseLevelUp(int level) { ApplicationEventManager::OnLevelUp().Invoke(level); }

// Carries facts from GiveRewards to UnlockAchievements, which run as separate guarded steps. If
// the rewards fail halfway, the fields not yet set keep their defaults.
BattleAchievements::AchievementHelperData g_Helper;

}  // namespace

// A guest may pass through here twice: the first call only starts the wait for the host's figures,
// and the routine calls again once the wait is over. Everything after the wait check runs once per
// battle.
void InGameManager::GameOver() {
    if (m_GameOver) {
        Engine::Log::Warning("Game is already over.");
        return;
    }
    // A guest's result shows the host's figures, which follow the host's
    // end of the battle by a frame: it waits for them while the host is there.
    if (!m_CountersSettled && Net::IsMultiplayer() && !Net::IsHost() && Engine::Network::InRoom()) {
        // Further calls during the wait must not start a second routine.
        if (!m_WaitingForHostCounters) {
            m_WaitingForHostCounters = true;
            StartRoutine(CoGameOverWithHostCounters());
        }
        // m_GameOver is still false here, so IsGameOver() stays false during the wait and the
        // routine's own call is not turned away as a repeat.
        return;
    }
    // Must come before the listeners, the reward check and the record, which rely on the final
    // bodycount.
    SettleCountersNow();
    // Set before the listeners run, so one that calls GameOver again gets the warning instead of a
    // second end.
    m_GameOver = true;
    Guarded("the game-over listeners", [this] { m_OnGameOver.Invoke(); });
    const bool online = Net::IsMultiplayer();
    if (online) {
        MultiplayerManager::SetGameOver(true);
        MultiplayerManager::SetReadyToPlay(false);
        if (Engine::Network::InRoom()) Guarded("publishing the player", [] { MultiplayerManager::UpdatePlayerCustomProperties(); });
    }

    GameModeBase* mode = GameModeBase::Instance();
    const PlayerData& profile = PlayerDataManager::SavedData();
    const bool tutorial = mode && mode->GameMode() == GameMode::Tutorial;
    // The tutorial pays only if it was cleared and ShowTutorialReward is set. Elsewhere, 0 kills
    // and a lost battle pay nothing, while 0 kills and a cleared one do. The null checks come
    // first because GiveRewards dereferences both mode and perk.
    const bool rewarded = mode && GlobalData::ActivePerk && GlobalData::GameMode != GameMode::ShootingRange &&
                          !profile.Cheated && !(tutorial && !(mode->Clear() && PrefsData::ShowTutorialReward())) &&
                          // A cleared battle is paid whatever its bodycount (a mission
                          // may be won without a kill).
                          (m_Bodycount > 0 || mode->Clear());
    if (!rewarded) {
        if (!mode || !GlobalData::ActivePerk) Engine::Log::Error("GameOver: no game mode or perk; nothing is rewarded.");
        // A real battle that ended without a kill: the hub says why no result follows.
        GlobalData::UnrewardedBattleEnded = mode && GlobalData::ActivePerk && !tutorial &&
                                            GlobalData::GameMode != GameMode::ShootingRange && !profile.Cheated &&
                                            m_Bodycount == 0 && !mode->Clear();
        // This path skips all the steps below: no battle is counted, no record is made and the
        // profile is not saved here.
        SceneLoader::LoadScene(StartSceneName);
        return;
    }

    // The helper outlives the battle, so the last battle's values are cleared first.
    g_Helper = {};
    Guarded("the rewards", [this] { GiveRewards(); });
    Guarded("saving the profile", [] {
        // A false return is only logged, so the cloud copy is still attempted; an exception from
        // Save would skip it.
        if (!PlayerDataManager::Save()) Engine::Log::Error("GameOver: the profile could not be saved.");
        CloudDataManager::Save(PlayerDataManager::SavedData());
    });
    // Runs after the rewards, so the checks see the profile's new totals and the perk with this
    // battle's EXP.
    Guarded("the achievements", [] { if (InGameManager* m = InGameManager::Instance()) m->UnlockAchievements(g_Helper); });
    if (!online) Guarded("the high score", [this] { UploadHighscore(); });
    Guarded("the result music", [] {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlayMusic(audio->GameResultMusic());
    });
    SceneLoader::LoadScene(ResultSceneName);
}

Engine::Routine InGameManager::CoGameOverWithHostCounters() {
    // Bounded, so that a lost word never keeps a player in a finished battle.
    const double until = Engine::Time::UnscaledTime() + HostCountersWait;
    // The wait also ends when this device becomes host or leaves the room, as no host's figures
    // are needed then. Unscaled time keeps the limit at 15 real seconds whatever the game's time
    // scale.
    while (!m_CountersSettled && Net::IsMultiplayer() && !Net::IsHost() && Engine::Network::InRoom() &&
           Engine::Time::UnscaledTime() < until)
        co_await Engine::NextFrame{};
    if (!m_CountersSettled) {
        Engine::Log::Warning("GameOver: the host's figures did not come; the result shows this device's count.");
        // Without this, a guest still in the room would be sent back by GameOver's wait check, and
        // with m_WaitingForHostCounters already set no new routine would start: the battle would
        // never end.
        m_CountersSettled = true;
    }
    GameOver();
}

// Relies on GameOver having checked that the mode and the active perk exist. The order matters:
// the record is taken between computing the sums and adding the perk EXP.
void InGameManager::GiveRewards() {
    GameModeBase& mode = *GameModeBase::Instance();
    PlayerData& profile = PlayerDataManager::SavedData();
    PerkData& perk = *GlobalData::ActivePerk;
    const bool tutorial = mode.GameMode() == GameMode::Tutorial;
    const bool online = Net::IsMultiplayer();

    // 5. Bookkeeping.
    PrefsData::SetLimitedSaleCount(PrefsData::LimitedSaleCount() + 1);
    profile.totalGamePlayed += 1;
    // Stays empty for a tutorial or a lost battle, and goes into the record that way.
    std::vector<std::string> unlocked;
    // 6. Unlocks of a won battle.
    if (!tutorial && mode.Clear())
        unlocked = BattleRewards::Unlock(profile.playableContent, mode.GameMode(), GlobalData::Difficulty,
                                         GlobalData::GameSpawnSpeed);

    // 7 to 9. The sums.
    BattleRewards::Input in;
    in.mode = mode.GameMode();
    in.clear = mode.Clear();
    in.bodycount = m_Bodycount;
    in.clearCash = mode.ClearCashReward();
    in.clearEXP = mode.ClearEXPReward();
    in.killCash = mode.KillCashReward();
    in.killEXP = mode.KillEXPReward();
    in.extraCash = mode.ExtraCashReward();
    in.extraEXP = mode.ExtraEXPReward();
    in.difficulty = GlobalData::Difficulty;
    in.length = GlobalData::GameLength;
    in.perkBonusEXP = m_PerkBonusEXP;
    // Null for a mode that does not implement IStealthMode; both stealth flags are then false.
    auto* stealth = dynamic_cast<const IStealthMode*>(&mode);
    g_Helper.IsStealthMode = stealth != nullptr;
    g_Helper.IsInStealth = stealth && stealth->StealthStatus() == StealthStatus::Stealth;
    in.inStealth = g_Helper.IsInStealth;
    in.perk = perk.perkType;
    in.online = online;
    // Never below 1, even if the room reports 0 players.
    in.roomPlayers = online ? std::max(1, Net::RoomPlayerCount()) : 1;
    in.boost = GlobalData::GetRewardBoost();
    // A battle with 10 kills counts here, one with 9 does not.
    if (!tutorial && m_Bodycount >= 10) GlobalData::GenuineGamePlay += 1;
    in.collectedCash = m_CollectedCash;
    in.richmanLevel = profile.GetSkillLevel(Skill::Richman);
    in.militarySchoolLevel = profile.GetSkillLevel(Skill::MilitarySchool);
    in.veteran = HasAbility(AbilityType::Veteran);
    // Without a loadout for this perk, hat and back keep the defaults of Input.
    if (const PerkEquipment* loadout = LoadoutOf(profile, perk.perkType)) {
        in.hat = loadout->Hat;
        in.back = loadout->Back;
    }
    const BattleRewards::Result r = BattleRewards::Compute(in);

    // 10. Pay.
    const long long pay = static_cast<long long>(r.cash) + r.extraCash;
    if (pay > 0) profile.AddCash(TransactionType::GameClearReward, BattleRewards::Truncate(static_cast<double>(pay)));

    // 11. The record, with the perk as it was before this battle.
    auto result = std::make_shared<GameResultData>();
    result->gameMode = mode.GameMode();
    result->difficulty = GlobalData::Difficulty;
    result->cleared = mode.Clear();
    result->kills = m_Bodycount;
    result->carnages = m_CarnageCount;
    result->rewardCash = r.cash;
    result->extraCash = r.extraCash;
    result->rewardEXP = r.exp;
    result->extraEXP = r.extraEXP;
    result->perkType = perk.perkType;
    // perk is a reference to the live data, so level, EXP and tier must be copied before
    // AddPerkEXP below.
    result->perkLevel = perk.level;
    result->perkEXP = perk.exp;
    result->perkTier = perk.tier;
    result->SetPlayTime(GetEstimatedTime());
    result->unlockedContent = unlocked;
    // Shared ownership keeps the record alive after this function returns and the scene changes.
    GlobalData::GameResultData = result;

    // 12. Perk EXP and levels.
    const int exp = BattleRewards::Truncate(static_cast<double>(r.exp) + r.extraEXP);
    const int levelUpCash = BattleRewards::AddPerkEXP(perk, exp, &RaiseLevelUp);
    g_Helper.LevelupCashReward = levelUpCash;
    // Cash for levels gained is booked apart from the battle's pay, and is not part of the
    // record's cash figures.
    if (levelUpCash >= 1) profile.AddCash(TransactionType::LevelupReward, levelUpCash);

    // 13. Kill totals.
    const int kills = std::max(0, mode.Kills());
    if (BattleRewards::IsZombieKillMode(mode.GameMode())) profile.totalZombieKills += kills;
    else profile.totalHumanKills += kills;

    // 14. Daily missions.
    if (!tutorial) BattleRewards::CountDailyMissions(profile, m_Bodycount, online);
}

void InGameManager::UnlockAchievements(const BattleAchievements::AchievementHelperData& data) {
    GameModeBase* mode = GameModeBase::Instance();
    if (!mode || !GlobalData::ActivePerk) return;
    for (Achievement a : BattleAchievements::ForEndOfBattle(data, *GlobalData::ActivePerk, GlobalData::GameMode,
                                                            GlobalData::Difficulty, mode->Clear(),
                                                            PlayerDataManager::SavedData()))
        AchievementManager::Unlock(a);
}

void InGameManager::UploadHighscore() {
    GameModeBase* mode = GameModeBase::Instance();
    if (!mode || mode->GameMode() == GameMode::Tutorial) return;
    // A mode and difficulty without a leaderboard yield no value, and nothing is uploaded.
    if (auto board = BattleAchievements::HighscoreBoard(mode->GameMode(), GlobalData::Difficulty))
        LeaderboardManager::Upload(*board, m_Score);
}

}  // namespace Tarvex
