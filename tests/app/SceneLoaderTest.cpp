/*
 * Checks how SceneLoader changes scenes by way of the Loading scene: LoadScene names the target,
 * Loading shows a title, a tip and a bar, and the target becomes active after no less than two
 * seconds. The fixture registers targets of one object each, and most tests put a small Loading
 * scene in place of the shipped one. Frames are advanced with Step, so the durations checked are
 * sums of simulated steps. The last test also feeds the network queue, to see that a remote call
 * outlasts the change of scene.
 */
#include "app/SceneLoader.h"
#include "engine/net/Network.h"
#include "engine/net/GuestRoom.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/ValueConvert.h"

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using Tarvex::UI::Widgets;

namespace {

Engine::Json LoadingScene() {
    // Each $ref path ties a field of the loader to a child of Canvas, so renaming a child means
    // changing its path too.
    return Engine::Json::parse(R"({"objects": [
        {"name": "LanguageManager", "components": [{"type": "LanguageManager"}]},
        {"name": "Canvas", "children": [
            {"name": "Entering"}, {"name": "Title"}, {"name": "Tip"}, {"name": "Bar"}]},
        {"name": "SceneLoader", "components": [{"type": "SceneLoader", "fields": {
            "m_LoadingSlider": {"$ref": "Canvas/Bar"}, "m_EnteringText": {"$ref": "Canvas/Entering"},
            "m_GameModeText": {"$ref": "Canvas/Title"}, "m_TipText": {"$ref": "Canvas/Tip"}}}]}
    ]})");
}

} // namespace

class SceneLoaderTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Dependencies, prefs and GlobalData are static and outlive a scene, so each test begins
        // by clearing them.
        DependencyController::Clear();
        Engine::Prefs::DeleteAll();
        GlobalData::Reset();
        Engine::SceneManager::Register("Start", Engine::Json::parse(R"({"objects": [{"name": "Menu"}]})"));
        Engine::SceneManager::Register("Siege", Engine::Json::parse(R"({"objects": [{"name": "Building"}]})"));
        Engine::SceneManager::Register("OnSlaught", Engine::Json::parse(R"({"objects": [{"name": "Field"}]})"));
    }
    // Needs an active scene with a Canvas, so call it only while Loading is up. The same holds for
    // Bar.
    std::string Text(const char* name) const {
        return Widgets::GetText(Engine::Runtime::Get().FindObject("Canvas")->Find(name));
    }
    float Bar() const { return Widgets::GetValue(Engine::Runtime::Get().FindObject("Canvas")->Find("Bar")); }
    // Steps until the active scene changes from Loading; the simulated seconds it took.
    float RunUntilLoaded(float dt = 0.05f) {
        float t = 0;
        // The limit of 400 steps ends the loop when the scene never changes: 20 simulated seconds
        // at 0.05 a step, 4 at 0.01.
        for (int i = 0; i < 400 && Engine::SceneManager::ActiveSceneName() == "Loading"; ++i) {
            Step(1, dt);
            t += dt;
        }
        return t;
    }
};

TEST_F(SceneLoaderTest, TitlesFollowTheSceneAndDifficulty) {
    // The titles are taken from the language data, so the manager is created before the first one
    // is asked for.
    Engine::CreateObject("LanguageManager")->AddComponent<I18N::LanguageManager>();
    struct Case {
        const char* scene;
        Difficulty difficulty;
        const char* title;
    };
    // The result, menu, range and tutorial scenes keep a plain title whatever the difficulty, as
    // ShootingRange on Nightmare shows. The others append the difficulty in its own colour.
    for (const Case& c : {Case{"GameResult", Difficulty::Hard, "Battle Results"},
                          Case{"Start", Difficulty::Hard, "Main Menu"},
                          Case{"ShootingRange", Difficulty::Nightmare, "Shooting Range"},
                          Case{"Tutorial", Difficulty::Easy, "Tutorial"},
                          Case{"Siege", Difficulty::Hard, "Siege - <color=#EA431C>Hard</color>"},
                          Case{"OnSlaught", Difficulty::Easy, "Onslaught - <color=#00D3FF>Easy</color>"},
                          Case{"FrontLineZ", Difficulty::Extreme, "Front Line Z - <color=#FF0005>Extreme</color>"},
                          Case{"Bodycount", Difficulty::Normal, "Bodycount - <color=#43FF6F>Normal</color>"},
                          Case{"BaseInfiltration", Difficulty::Nightmare,
                               "Base Infiltration - <color=#B5001C>Nightmare</color>"},
                          Case{"Workshop", Difficulty::Normal, "Workshop - <color=#43FF6F>Normal</color>"}})
        EXPECT_EQ(SceneLoader::GetLoadingTitle(c.scene, c.difficulty), c.title) << c.scene;
    // None has neither a colour nor a text, so asking for one is an error and not an empty string.
    EXPECT_THROW(SceneLoader::GetDifficultyTextColor(Difficulty::None), std::invalid_argument);
    EXPECT_THROW(SceneLoader::GetDifficultyText(Difficulty::None), std::invalid_argument);
}

TEST_F(SceneLoaderTest, LoadsThroughTheLoadingSceneInNoLessThanTwoSeconds) {
    Engine::SceneManager::Register("Loading", LoadingScene());
    GlobalData::Difficulty = Difficulty::Hard;
    // The scale must be back at 1 once Loading is up, or the load would run at a fifth of its
    // speed.
    Engine::Time::SetTimeScale(0.2f);  // a slowed battle
    int holds = 0;
    // Puts a counter in place of the hold on the message queue; one load must ask for it exactly
    // once.
    SceneLoader::SetMessageQueueHold([&] { ++holds; });
    SceneLoader::LoadScene("Siege");
    Step(2);  // the loading scene opens at the end of the first frame and starts in the next
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Text("Entering"), "Entering");
    EXPECT_EQ(Text("Title"), "Siege - <color=#EA431C>Hard</color>");
    const auto& tips = I18N::LanguageManager::Data().loading.tips;
    // The tip may be any entry of the list, so the test looks for membership and not for a fixed
    // text.
    EXPECT_NE(std::find(tips.begin(), tips.end(), Text("Tip")), tips.end());
    EXPECT_EQ(Bar(), 0.0f);

    Step(24, 0.05f);  // 1.2 s: the background load is done and held back
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    // The bar is full well before the scene changes, so a full bar does not mean that the wait is
    // over.
    EXPECT_EQ(Bar(), 1.0f);
    const float rest = RunUntilLoaded();
    EXPECT_GE(1.2f + rest, 2.0f);
    // The margin of 0.3 s above the minimum is six steps of 0.05, room for the frames that the
    // change itself takes.
    EXPECT_LE(1.2f + rest, 2.3f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Siege");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Siege");
    // The hook refers to the local variable holds, so it must not stay set after this test
    // returns.
    SceneLoader::SetMessageQueueHold(nullptr);
}

TEST_F(SceneLoaderTest, FastFramesStillTakeTwoSeconds) {
    Engine::SceneManager::Register("Loading", LoadingScene());
    SceneLoader::LoadScene("NoSuchScene");  // not a scene here: back to Start
    Step(2, 0.01f);
    EXPECT_EQ(Text("Title"), "Main Menu");
    EXPECT_TRUE(Logged("NoSuchScene does not exist"));
    const float t = RunUntilLoaded(0.01f);
    // Step(2, 0.01f) already gave the loader its first frame before t began to count, so that
    // frame is added here.
    EXPECT_GE(t + 0.01f, 2.0f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
}

TEST_F(SceneLoaderTest, AnEmptyTargetGoesBackToStart) {
    Engine::SceneManager::Register("Loading", LoadingScene());
    SceneLoader::LoadScene("");
    Step(2);
    // An empty name and an unknown scene both end in Start; only the log tells which of the two
    // happened.
    EXPECT_TRUE(Logged("LoadSceneName is empty. Back to Start Scene."));
    RunUntilLoaded();
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
}

TEST_F(SceneLoaderTest, OpenedForAPreviewItStaysWithAFullBar) {
    Engine::SceneManager::Register("Loading", LoadingScene());
    // Loading is opened directly below, without LoadScene, so there is no target. The hold must be
    // set first, to keep the loader from taking that as an empty name and going back to Start.
    SceneLoader::SetHoldForPreview(true);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Loading"));
    // Here the loop is meant to run into its step limit: 20 simulated seconds, ten times the usual
    // wait.
    RunUntilLoaded();
    // The hold is static, so it is released at once and does not keep a later test in Loading.
    SceneLoader::SetHoldForPreview(false);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_FALSE(Text("Title").empty());
    EXPECT_FALSE(Logged("LoadSceneName is empty"));
}

TEST_F(SceneLoaderTest, TheShippedLoadingSceneIsWired) {
    // The test does not register LoadingScene(), so the scene checked is the one the game ships.
    ASSERT_TRUE(Engine::SceneManager::Exists("Loading"));
    SceneLoader::LoadScene("Start");
    Step(2);
    auto* loader = Engine::Runtime::Get().FindObjectOfType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->m_LoadingSlider, nullptr);
    EXPECT_NE(loader->m_EnteringText, nullptr);
    EXPECT_NE(loader->m_GameModeText, nullptr);
    EXPECT_NE(loader->m_TipText, nullptr);
    EXPECT_EQ(Widgets::GetText(loader->m_GameModeText), "Main Menu");
}

namespace SceneLoaderTesting {

// A networked object of the next scene that records remote calls, and the
// scene's start that lets the held queue run again (as the menus and the
// battle's mode do).
class PingProbe : public Engine::Component {
    ENGINE_COMPONENT(PingProbe)
public:
    void Awake() override { awakeAt = Engine::Time::FrameCount(); }
    void Ping(int n) {
        pings.push_back(n);
        pingAt = Engine::Time::FrameCount();
    }
    std::vector<int> pings;
    // Frame numbers, with -1 for "not yet"; the test compares them to see that the call did not
    // come before Awake.
    long long awakeAt = -1, pingAt = -1;
};
// The string is the name a call carries on the wire, so it must match the one in the RpcRelay
// queued below.
ENGINE_REGISTER(PingProbe, Engine::Component) { c.Remote("Ping", &PingProbe::Ping, Engine::CallPolicy::Open); }

class ReleaseQueue : public Engine::Component {
    ENGINE_COMPONENT(ReleaseQueue)
public:
    void Start() override { Engine::Network::SetMessageQueueRunning(true); }
};
ENGINE_REGISTER(ReleaseQueue, Engine::Component) {}

} // namespace SceneLoaderTesting

TEST_F(SceneLoaderTest, ARemoteCallSentDuringTheLoadWaitsUntilTheNewSceneIsAwake) {
    using SceneLoaderTesting::PingProbe;
    // The network state is static; it is reset here and again at the end, so that no room carries
    // over between tests.
    Engine::Network::Reset();
    NetTest::EnterRoomAsGuest();
    auto& core = Engine::NetworkCore::Get();

    Engine::SceneManager::Register("Loading", LoadingScene());
    // View id 1001 is the address of the call queued below, and ReleaseQueue is what sets the held
    // queue running again.
    Engine::SceneManager::Register("Arena", Engine::Json::parse(R"({"objects": [
        {"name": "Target", "components": [{"type": "NetworkView", "fields": {"m_ViewId": 1001}}, {"type": "PingProbe"}]},
        {"name": "Mode", "components": [{"type": "ReleaseQueue"}]}]})"));
    SceneLoader::LoadScene("Arena");
    Step(2);
    ASSERT_EQ(Engine::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_FALSE(Engine::Network::IsMessageQueueRunning());
    // The host's call arrives while the loading scene is up.
    core.queue.push_back({false, Engine::DisconnectCause::None,
                          Engine::Wire::RpcRelay{1, 1001, "Ping", Engine::ToWire(Engine::ValueList{7})}, core.generation});
    RunUntilLoaded();
    Step(2);
    auto* probe = Engine::Runtime::Get().FindObjectOfType<PingProbe>();
    ASSERT_NE(probe, nullptr);
    // Exactly one 7 means that the call was neither dropped nor run twice.
    EXPECT_EQ(probe->pings, std::vector<int>{7});
    // Had Ping not run, pingAt would still be -1 and lie below awakeAt.
    EXPECT_GE(probe->pingAt, probe->awakeAt);
    EXPECT_FALSE(Logged("unknown view 1001"));
    Engine::Network::Reset();
}
