/*
 * Plays battles to their end and checks what the player is left with: rewards, profile, save file,
 * next scene, pause state and messages. A test starts its battle with Battle(), which creates the
 * mode, HUD and controller, then reports kills through the controller's event and ends the battle
 * by a clear, a game over or a room event. The outcome is read from the static GlobalData,
 * PlayerDataManager and SceneLoader. Listeners must be added before the end, since the event fires
 * during it.
 */
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "app/SceneLoader.h"
#include "app/view/EscapeManager.h"
#include "battle/BattleFlowSupport.h"
#include "engine/net/NetworkCore.h"
#include "online/MultiplayerManager.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using BattleTestSupport::FlowMode;

namespace {

class BattleEndTest : public BattleTestSupport::FlowTest {
protected:
    // Steps until the loading scene has moved on (at least two seconds).
    void RunUntilLoaded() {
        // Gives up after 200 steps of 0.05 s, ten seconds in all, without failing; the caller has
        // to check the active scene itself.
        for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != SceneLoader::LoadSceneName(); ++i)
            Step(1, 0.05f);
    }
};

TEST_F(BattleEndTest, AWonBattlePaysUnlocksSavesAndLoadsTheResult) {
    GlobalData::Difficulty = Difficulty::Hard;
    GlobalData::GameSpawnSpeed = GameSpawnSpeed::Normal;
    GlobalData::GameLength = GameLength::Standard;
    FlowMode* mode = Battle();
    // The mode reports this number from Kills(), while Kill() raises the controller's kill event.
    // Neither sets the other, so a test that needs both to agree sets both.
    mode->m_Kills = 4;
    Kill(4);
    int overs = 0;
    m_Manager->OnGameOverEvent().AddListener([&] { ++overs; });
    Step(60);  // a second of play
    mode->GameClear();
    // 305 steps at 60 a second, a little over five seconds.
    Step(5 * 60 + 5);  // the clear routine ends the battle
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "GameResult");

    const auto result = GlobalData::GameResultData;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->gameMode, GameMode::Bodycount);
    EXPECT_EQ(result->difficulty, Difficulty::Hard);
    EXPECT_EQ(result->kills, 4);
    // Kills 4 x 5 cash and 4 x 2 EXP plus the clear reward; Hard extras.
    EXPECT_EQ(result->rewardCash, 120);
    EXPECT_EQ(result->extraCash, 12);
    // The four kills bring 8 of these EXP, which leaves 108 for the clear; of the 120 cash they
    // bring 20, which leaves 100.
    EXPECT_EQ(result->rewardEXP, 116);
    EXPECT_EQ(result->extraEXP, 34);
    // The result keeps the perk as it stood before the reward was added, while the active perk
    // checked further down has already gained at least one level.
    EXPECT_EQ(result->perkLevel, 0);
    EXPECT_EQ(result->perkEXP, 0);
    // One second of play and an end within the 305 steps after it put the play time between these
    // bounds.
    EXPECT_GE(result->playSeconds, 5);
    EXPECT_LE(result->playSeconds, 6);
    EXPECT_EQ(result->unlockedContent,
              (std::vector<std::string>{"ExtremeDifficulty", "SpawnSpeedFast", "GameModeGunGame"}));

    const PlayerData& p = PlayerDataManager::SavedData();
    int levelCash = 0;
    // Reaching level l pays l times the level reward, and a battle can pass several levels at
    // once: ending at level 2 adds 1 + 2 = 3 rewards.
    for (int l = 1; l <= GlobalData::ActivePerk->level; ++l) levelCash += GameSettings::LevelUpCashReward * l;
    EXPECT_GE(GlobalData::ActivePerk->level, 1);
    // The 120 reward and the 12 extra make 132; the level-up cash comes on top.
    EXPECT_EQ(p.cash, 132 + levelCash);
    EXPECT_EQ(p.totalGamePlayed, 1);
    EXPECT_EQ(p.totalHumanKills, 4);
    EXPECT_EQ(p.dailyKillCount, 4);
    EXPECT_EQ(p.dailyPlayCount, 1);
    EXPECT_TRUE(p.IsMissionCleared(DailyMission::PlayAnyGameMode1));
    EXPECT_TRUE(p.playableContent.ExtremeDifficulty);
    EXPECT_EQ(PrefsData::LimitedSaleCount(), 1);
    // Saved: the stored profile has the reward.
    ASSERT_TRUE(PlayerDataManager::IsSaveFileExists());
    // The profile in memory is blanked first, so the cash found after Load() can have come only
    // from the file.
    PlayerDataManager::SetSavedData({});
    ASSERT_TRUE(PlayerDataManager::Load());
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 132 + levelCash);

    RunUntilLoaded();
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "GameResult");
}

TEST_F(BattleEndTest, BattlesWithoutRewardsGoBackToStartAndSaveNothing) {
    struct Case {
        const char* name;
        GameMode mode;
        bool shootingRange, cheated, clearTutorial, tutorialReward;
        int kills;
    };
    // The two tutorial rows each lack half of what pays: the first has the reward pending but no
    // clear, the second is cleared with nothing pending.
    const std::vector<Case> cases{
        {"shooting range", GameMode::Bodycount, true, false, false, false, 3},
        {"flagged profile", GameMode::Bodycount, false, true, false, false, 3},
        {"tutorial not cleared", GameMode::Tutorial, false, false, false, true, 3},
        {"tutorial already rewarded", GameMode::Tutorial, false, false, true, false, 3},
        {"no kills", GameMode::Bodycount, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shooting range is told by the global mode, set before the battle starts; the mode
        // component itself still reports Bodycount in that row.
        if (c.shootingRange) GlobalData::GameMode = GameMode::ShootingRange;
        PlayerDataManager::SavedData().Cheated = c.cheated;
        PrefsData::SetShowTutorialReward(c.tutorialReward);
        FlowMode* mode = Battle();
        // GameMode() reads this field at each call, so it can still be changed after Battle() has
        // created the mode, as long as the battle has not ended.
        mode->m_Mode = c.mode;
        Kill(c.kills);
        // Counted by the event: the clear's routine may have left the battle
        // scene, and its controller with it, by the time it is checked.
        int overs = 0;
        m_Manager->OnGameOverEvent().AddListener([&overs] { ++overs; });
        if (c.clearTutorial) {
            mode->GameClear();
            Step(5 * 60 + 5);
        } else {
            m_Manager->GameOver();
        }
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(SceneLoader::LoadSceneName(), "Start");
        EXPECT_FALSE(PlayerDataManager::IsSaveFileExists());
        EXPECT_EQ(GlobalData::GameResultData, nullptr);
        EXPECT_EQ(PlayerDataManager::SavedData().totalGamePlayed, 0);
        // Only a real battle lost without a kill is explained at the hub.
        EXPECT_EQ(GlobalData::UnrewardedBattleEnded, c.kills == 0);
        // Gives the next case a new world and data folder, so that no save file or profile carries
        // over. After the last case the extra SetUp() leaves the fixture ready for the teardown
        // the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(BattleEndTest, ARewardedTutorialPaysItsClearRewardOnly) {
    PrefsData::SetShowTutorialReward(true);
    FlowMode* mode = Battle();
    mode->m_Mode = GameMode::Tutorial;
    Kill(2);
    mode->GameClear();
    Step(5 * 60 + 5);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "GameResult");
    ASSERT_NE(GlobalData::GameResultData, nullptr);
    EXPECT_EQ(GlobalData::GameResultData->rewardCash, 110);  // 100 + 2 x 5
    EXPECT_EQ(GlobalData::GameResultData->extraCash, 0);
    EXPECT_TRUE(GlobalData::GameResultData->unlockedContent.empty());
    // Daily missions do not count the tutorial.
    EXPECT_EQ(PlayerDataManager::SavedData().dailyPlayCount, 0);
}

// The second call is logged and dropped before it pays anything: the battle is counted once.
TEST_F(BattleEndTest, ASecondEndOnlyWarns) {
    Battle();
    Kill(1);
    m_Manager->GameOver();
    m_Manager->GameOver();
    EXPECT_TRUE(Logged("Game is already over."));
    EXPECT_EQ(PlayerDataManager::SavedData().totalGamePlayed, 1);
}

// The listener's exception ends up in the log instead of leaving GameOver(), and the result scene
// is still requested.
TEST_F(BattleEndTest, AFailingListenerDoesNotKeepThePlayerInTheBattle) {
    Battle();
    Kill(2);
    m_Manager->OnGameOverEvent().AddListener([] { throw std::runtime_error("listener broke"); });
    m_Manager->GameOver();
    EXPECT_TRUE(Logged("listener broke"));
    EXPECT_EQ(SceneLoader::LoadSceneName(), "GameResult");
}

// ---- pause and play time ----

TEST_F(BattleEndTest, PauseStopsTheWorldAndThePlayTimeAndResumeRestoresTheWorldScale) {
    Battle();
    m_Manager->SetWorldTimeScale(0.5f);
    Engine::Time::SetTimeScale(0.5f);
    Step(60);
    const double before = m_Manager->GetEstimatedTime();
    // At half speed, 60 steps still count as one second rather than half of one: play time follows
    // real time, not the world's scale.
    EXPECT_NEAR(before, 1.0, 0.02);
    m_Manager->PauseGame();
    m_Manager->PauseGame();  // a second pause changes nothing
    EXPECT_TRUE(m_Manager->Paused());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    Step(120);
    EXPECT_NEAR(m_Manager->GetEstimatedTime(), before, 1e-9);
    m_Manager->ResumeGame();
    // The battle's own scale of 0.5 comes back, not the default 1, even though pause was called
    // twice.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(m_Manager->DetectPause());
    m_Manager->HandleEscape();  // the key that closed the pause cannot pause again at once
    EXPECT_FALSE(m_Manager->Paused());
    Step(12);  // 0.2 s of real time
    // 12 steps at 60 a second are 0.2 s, enough for the lock that follows a resume to run out. The
    // lock must count real time, as the world still runs at half speed.
    EXPECT_TRUE(m_Manager->DetectPause());
    EXPECT_NEAR(m_Manager->GetEstimatedTime(), before + 0.2, 0.02);
    m_Manager->HandleEscape();
    EXPECT_TRUE(m_Manager->Paused());
}

// Sends the key through the EscapeManager instead of calling the controller, so it also covers the
// controller's place among the manager's participants. No step runs between the resume and the
// second key, so the lock after a resume still holds.
TEST_F(BattleEndTest, TheBackKeyPausesTheBattle) {
    Battle();
    View::EscapeManager::HandleEscape();
    EXPECT_TRUE(m_Manager->Paused());
    m_Manager->ResumeGame();
    View::EscapeManager::HandleEscape();  // the same key closing the pause screen does not pause again
    EXPECT_FALSE(m_Manager->Paused());
}

TEST_F(BattleEndTest, OnlinePauseKeepsTheBattleRunning) {
    Battle();
    Net::Testing::SetRoom(2, 1);
    m_Manager->PauseGame();
    EXPECT_TRUE(m_Manager->Paused());
    // The pause state is set, but time runs on, because the other player's battle does not stop.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    m_Manager->OnApplicationPause(true);  // leaving the app pauses single play only
    m_Manager->ResumeGame();
    // This call is the telling one: the earlier one came while the battle was already paused,
    // where it could not show a change.
    m_Manager->OnApplicationPause(true);
    EXPECT_FALSE(m_Manager->Paused());
}

// ---- room events ----

TEST_F(BattleEndTest, TheHostLeavingEndsTheGuestsBattleOnce) {
    Battle();
    Kill(3);
    Net::Testing::SetRoom(2, 2);
    int overs = 0;
    m_Manager->OnGameOverEvent().AddListener([&] { ++overs; });
    auto& core = Engine::NetworkCore::Get();
    core.callbacks.HostChanged.Invoke(Engine::NetPlayer{2, "Player2", true, true, {}});
    // Both room events try to end the battle. The first does, with the host's leaving as the
    // reason; the second meets a finished battle, so it leaves the logged warning and neither
    // notifies the listener again nor replaces the reason.
    core.callbacks.LeftRoom.Invoke(Engine::LeaveCause::Left);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(MultiplayerManager::ForceDisconnected());
    EXPECT_EQ(MultiplayerManager::ForceDisconnectedReason(), ForceDisconnectedReason::HostLeft);
    EXPECT_TRUE(MultiplayerManager::GameOver());
    EXPECT_FALSE(MultiplayerManager::ReadyToPlay());
    EXPECT_TRUE(Logged("Game is already over."));
    ASSERT_NE(GlobalData::GameResultData, nullptr);
    // Online play: both players' extras.
    EXPECT_EQ(PlayerDataManager::SavedData().dailyMultiplayCount, 1);
}

TEST_F(BattleEndTest, QuickMessagesAreShownOnlyWhenTheyNameAKnownMessage) {
    Battle();
    // A quick message carries its number as text. 52 names Thanks, 53 names no message, and "5x"
    // must be refused whole rather than read as 5.
    m_Manager->HandleMessageReceive(MessageType::Quick, "Bravo", "52");
    m_Manager->HandleMessageReceive(MessageType::Quick, "Bravo", "53");
    m_Manager->HandleMessageReceive(MessageType::Quick, "Bravo", "5x");
    m_Manager->HandleMessageReceive(MessageType::Quick, "Bravo", "-1");
    ASSERT_EQ(m_UI->QuickMessages().size(), 1u);
    EXPECT_EQ(m_UI->QuickMessages()[0].second, QuickMessageType::Thanks);
    // Quick messages go to their own list and leave the unread count alone; user and system
    // messages add one each and go to the chat lines.
    EXPECT_EQ(m_Manager->UnreadMessages(), 0);
    m_Manager->HandleMessageReceive(MessageType::User, "Bravo", "hello");
    m_Manager->HandleMessageReceive(MessageType::System, "", "Bravo joined");
    EXPECT_EQ(m_Manager->UnreadMessages(), 2);
    EXPECT_EQ(m_UI->UnreadMessageCount(), 2);
    EXPECT_EQ(m_UI->ChatLines(), (std::vector<std::string>{"Bravo: hello", "Bravo joined"}));
}

}  // namespace
