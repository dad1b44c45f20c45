/*
 * Runs the settings components against an emptied Prefs store and a fake graphics backend. Adding
 * a component writes its first-run values; the tests then change public fields and call Save,
 * Load, Init or Apply to see which step reaches the store, the event or the engine. Graphics have
 * no such call here: a scene load triggers them, and the backend lambdas leave the result in
 * fixture fields.
 */
#include "app/settings/GameSettingManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using Engine::Prefs;

class SettingsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // An empty store makes the components take their first-run path, whatever an earlier test
        // saved.
        Prefs::DeleteAll();
        GraphicManager::SetBackend({[this](int q) { quality = q; }, [this](bool aa) { antiAliasing = aa; },
                                    [this](int v) { vsync = v; }, [this] { return camera; }});
    }
    void TearDown() override {
        // The backend lambdas capture this fixture, so they are dropped before it is destroyed.
        GraphicManager::SetBackend({});
        RuntimeTest::TearDown();
    }
    // -1 is none of the values expected from the backend, so a field still at -1 shows that its
    // setter was not called.
    int quality = -1, vsync = -1;
    bool antiAliasing = false, camera = true;
};

TEST_F(SettingsTest, FirstRunWritesEveryOptionOnceAndLaterRunsKeepChoices) {
    auto* m = Engine::CreateObject("GameSettingManager")->AddComponent<GameSettingManager>();
    struct Row {
        const char* key;
        int first;
    } rows[] = {{"BloodControl", 1}, {"BloodLevel", 2}, {"BodyAmputation", 1}, {"CaseEjection", 1},
                {"PhysicsQuality", 2}, {"MovementControl", 1}, {"JoystickCrouchControl", 1},
                {"EvasiveJumpDetectSpeed", 0}, {"FireControl", 0}, {"GrenadeControl", 0}, {"Crosshair", 1}, {"KeyboardControl", 1},
                {"GameSettingSet", 1}};
    // The fallback of -1 makes a missing key fail, even in the rows whose first-run value is 0.
    for (auto& r : rows) EXPECT_EQ(Prefs::GetInt(r.key, -1), r.first) << r.key;

    m->m_FireControl = FireControl::Joystick;
    int saved = 0;
    m->OnGameSettingUpdatedEvent().AddListener([&] { ++saved; });
    m->Save();
    EXPECT_EQ(saved, 1);
    m->Init();  // flag present: nothing is overwritten
    EXPECT_EQ(Prefs::GetInt("FireControl"), 2);

    // A missing single key reads as its first-run value.
    Prefs::DeleteKey("Crosshair");
    // Memory holds Off while the key is gone, so On after Load can only come from the first-run
    // value.
    m->m_Crosshair = Crosshair::Off;
    m->Load();
    EXPECT_EQ(m->m_Crosshair, Crosshair::On);
    EXPECT_EQ(m->m_FireControl, FireControl::Joystick);
}

TEST_F(SettingsTest, PropertyChangeWithoutSaveStoresNothing) {
    auto* m = Engine::CreateObject("GameSettingManager")->AddComponent<GameSettingManager>();
    int saved = 0;
    m->OnGameSettingUpdatedEvent().AddListener([&] { ++saved; });
    m->m_BloodControl = BloodControl::Off;
    // The field is Off now, but the store keeps its first-run 1 until Save.
    EXPECT_EQ(Prefs::GetInt("BloodControl"), 1);
    EXPECT_EQ(saved, 0);
}

TEST_F(SettingsTest, PhysicsQualityMapsToTheFixedStep) {
    auto* m = Engine::CreateObject("GameSettingManager")->AddComponent<GameSettingManager>();
    struct Case {
        PhysicsQuality q;
        float step;
    } cases[] = {{PhysicsQuality::Low, 0.04f}, {PhysicsQuality::Medium, 0.035f}, {PhysicsQuality::High, 0.03f}};
    for (auto& c : cases) {
        m->m_PhysicsQuality = c.q;
        m->Apply();
        EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), c.step);
    }
    // 7 lies outside the three cases above and ends on 0.03, the step for High.
    m->m_PhysicsQuality = static_cast<PhysicsQuality>(7);
    m->Apply();
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.03f);
}

TEST_F(SettingsTest, GraphicsApplyToBattleScenesButNotToResultOrStart) {
    Engine::SceneManager::Register("GameResult", Engine::Json::parse(R"({"objects": []})"));
    Engine::SceneManager::Register("Bodycount", Engine::Json::parse(R"({"objects": []})"));
    auto* g = Engine::CreateObject("GraphicManager")->AddComponent<GraphicManager>();
    EXPECT_EQ(Prefs::GetInt("GraphicQuality"), 2);
    EXPECT_EQ(Prefs::GetInt("GraphicSet"), 1);
    // The component has to outlive the scene loads below, since they are what makes it apply its
    // quality.
    Engine::Runtime::Get().DontDestroyOnLoad(&g->GetGameObject());
    g->m_Quality = GraphicQuality::Ultra;
    // Clears whatever creation may have sent to the backend, so only the loads below count.
    quality = -1;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("GameResult"));
    EXPECT_EQ(quality, -1);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bodycount"));
    EXPECT_EQ(quality, 5);
    EXPECT_TRUE(antiAliasing);
    EXPECT_EQ(vsync, 1);

    // Without a camera the same scene, which took the quality a moment ago, gets a log entry and
    // no quality call.
    camera = false;
    quality = -1;
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Bodycount"));
    EXPECT_EQ(quality, -1);
    EXPECT_TRUE(Logged("Can't find MainCamera"));
}
