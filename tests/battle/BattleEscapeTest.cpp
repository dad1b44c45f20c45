// The back key in a loaded battle scene: the chat first, then the battle's
// pause.
#include "SourceDir.h"
#include <fstream>
#include <sstream>

#include "app/view/EscapeManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGameUIManager.h"
#include "engine/core/SceneManager.h"
#include "scenes/modes/TestBattleMode.h"

using namespace Tarvex;

namespace {

class BattleEscapeTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/BattleTest.json");
        std::stringstream text;
        text << file.rdbuf();
        // The scene is read from the source tree and registered under its name, which is how
        // LoadSceneNow finds it.
        Engine::SceneManager::Register("BattleTest", Engine::Json::parse(text.str()));
        // The names are marked as loaded without creating the managers, so that whatever waits for
        // them can start.
        for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "LanguageManager",
                                 "GameSettingManager", "ViewManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        ActivatePerk(PerkData{PerkType::Rifleman, 1, 0, 0});
        PlayerDataManager::RemoveSaveFile();
        auto* escape = Engine::CreateObject("EscapeManager");
        escape->AddComponent<View::EscapeManager>();
        // This object is made before the test loads its scene and has to survive that load, or
        // nobody would poll the back key.
        Engine::Runtime::Get().DontDestroyOnLoad(escape);
        // The exchange clears the flag as it reports it, so one Back() counts as one press however
        // many times the source is asked.
        View::EscapeManager::SetBackKeySource([this] { return std::exchange(m_Pressed, false); });
    }
    void TearDown() override {
        // The source captures this fixture, and the manager keeps it in static state; left in
        // place, it would be called after the fixture is gone.
        View::EscapeManager::SetBackKeySource(nullptr);
        View::EscapeManager::ClearParticipants();
        BattleTest::TearDown();
    }
    // Raises the flag, then runs one frame for the EscapeManager to pick it up.
    void Back() {
        m_Pressed = true;
        Step(1, 0.02f);
    }
    bool m_Pressed = false;
};

TEST_F(BattleEscapeTest, TheBackKeyClosesTheChatThenPausesTheBattle) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("BattleTest"));
    auto* mode = Engine::Runtime::Get().FindObjectOfType<TestBattleMode>();
    // Waits at most six seconds (300 steps of 0.02 s) for the mode to start. A mode that was not
    // found ends the loop at once and fails the check below.
    for (int i = 0; i < 300 && mode && !mode->Started(); ++i) Step(1, 0.02f);
    ASSERT_TRUE(mode && mode->Started());
    InGameManager* battle = InGameManager::Instance();
    auto* chat = Engine::CreateObject("ChatPanel");
    // A new object is active, so handing it to the HUD as its panel counts as an open chat.
    InGameUIManager::Instance()->m_ChatPanel = chat;

    Back();  // the open chat takes the key
    EXPECT_FALSE(chat->ActiveSelf());
    EXPECT_FALSE(battle->Paused());
    Back();  // then the battle pauses
    EXPECT_TRUE(battle->Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Back();  // without a pause screen the key resumes
    EXPECT_FALSE(battle->Paused());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
