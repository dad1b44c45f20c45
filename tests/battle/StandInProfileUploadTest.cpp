// A damaged local profile and a cloud copy that cannot be read: the new
// profile standing in for the damaged one must reach the cloud through no
// upload path, until the cloud copy has been read.
#include "SourceDir.h"
#include <fstream>
#include <functional>
#include <sstream>

#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "app/StartScene.h"
#include "battle/Net.h"
#include "battle/NetTesting.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "online/MultiplayerManager.h"
#include "profile/CloudDataManager.h"
#include "profile/ProfileTestSupport.h"
#include "scenes/modes/TestBattleMode.h"

using namespace Tarvex;
using Engine::GamesService;

namespace {

// Content for the cloud slot that does not read as a profile. The tests compare the slot with it
// afterwards: as long as the two are equal, nothing has been written over it.
constexpr const char* Unreadable = "QUJDREVGR0g=";

class StandInProfileUpload : public TestSupport::ProfileTest {
protected:
    // The order counts: both damaged files must be on disk before the managers are created and
    // signed in, so that loading meets them and falls back to a new profile.
    void SetUp() override {
        ProfileTest::SetUp();
        Net::Testing::Reset();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        DefineGameLayers();
        Engine::Time::SetFixedDeltaTime(0.02f);
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(PlayerDataManager::FilePath(), "damaged!\n"));
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Slot("tv_save_1"), Unreadable));
        for (const char* name : {"PlayerDataManager", "AccountBookManager", "DeviceLogManager", "CloudDataManager",
                                 "SocialManager"})
            Engine::CreateObject(name)->AddComponent(name);
        SignIn();
        ASSERT_TRUE(PlayerDataManager::IsUnconfirmedFallback());
    }
    // Layers, physics settings, network state and time scale are global and would otherwise leak
    // from the battle into the next test.
    void TearDown() override {
        ProfileTest::TearDown();
        Net::Testing::Reset();
        Engine::Physics2D::ResetSettings();
        Engine::Layers::Clear();
        Engine::Time::SetTimeScale(1);
    }
    static std::filesystem::path Slot(const char* name) { return GamesService::CloudDir() / name; }
    // A missing slot reads as "(none)", so a deleted cloud copy also differs from the unreadable
    // one and fails the comparison.
    static std::string SlotBytes(const char* name) { return Engine::FileSystem::Read(Slot(name)).value_or("(none)"); }

public:
    // A battle of the test scene, started until its mode runs.
    void PlayBattle() {
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/BattleTest.json");
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneManager::Register("BattleTest", Engine::Json::parse(text.str()));
        // Marked as loaded without being created, so that the battle's start does not wait for
        // managers this test has no use for.
        for (const char* name : {"AudioManager", "SpriteManager", "LanguageManager", "GameSettingManager", "ViewManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);
        // Points into the saved profile itself, not to a copy; at() throws if the profile has no
        // perks.
        GlobalData::ActivePerk = &PlayerDataManager::SavedData().perks.at(0);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("BattleTest"));
        auto* mode = Engine::Runtime::Get().FindObjectOfType<TestBattleMode>();
        // Waits at most 300 steps of 0.02 s, six simulated seconds, and not at all when the scene
        // has no mode; the assertion below then reports either case.
        for (int i = 0; i < 300 && mode && !mode->Started(); ++i) Step(1, 0.02f);
        ASSERT_TRUE(mode && mode->Started());
    }
};

TEST_F(StandInProfileUpload, NoUploadPathWritesOverTheUnreadCloudCopy) {
    struct Path {
        const char* name;
        // Takes the fixture as an argument because the battle path needs it. PlayBattle is public
        // for this reason: a test body is a derived class and may not call a protected member
        // through a base reference.
        std::function<void(StandInProfileUpload&)> run;
    };
    const std::vector<Path> paths = {
        {"start-up", [](StandInProfileUpload&) { Engine::CreateObject("Start")->AddComponent<StartScene>()->StartGame(); }},
        {"battle set-up", [](StandInProfileUpload& t) { t.PlayBattle(); }},
        {"end of battle", [](StandInProfileUpload&) { CloudDataManager::Save(PlayerDataManager::SavedData()); }},
        {"online ban list", [](StandInProfileUpload&) { MultiplayerManager::AddBannedUser("griefer", "uid-1"); }},
        {"daily missions", [](StandInProfileUpload&) { PlayerDataManager::SavedData().ResetDailyMissions(); }},
        {"daily reset time", [](StandInProfileUpload&) { PlayerDataManager::SavedData().UpdateDailyMissionExpireTime(); }},
        {"wipe", [](StandInProfileUpload&) { PlayerDataManager::ApplyCheat(); }},
        {"snapshot", [](StandInProfileUpload&) { CloudDataManager::CreateSnapshot(PlayerDataManager::SavedData()); }},
    };
    // The paths share one fixture and run in sequence, so the refusal must also outlast everything
    // the earlier paths did, including a whole battle start and the wipe.
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // The log keeps growing over the loop, so only a rise above this count shows that the
        // current path tried to upload.
        const int refusedBefore = CountSaid("is not written: the profile is a new one standing in");
        path.run(*this);
        Settle();
        // The path did try to upload, and was refused.
        EXPECT_GT(CountSaid("is not written: the profile is a new one standing in"), refusedBefore);
        int failed = 0;
        // A direct save must report the refusal to its caller through the failure callback,
        // exactly once. The callback refers to a local of this round, so Settle has to let it run
        // before the round ends.
        CloudDataManager::Save(PlayerDataManager::SavedData(), {}, [&failed] { ++failed; });
        Settle();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(SlotBytes("tv_save_1"), Unreadable);
        // Snapshots go to a slot of their own, which must not come into being either.
        EXPECT_FALSE(Engine::FileSystem::Exists(Slot("tv_snapshot_1")));
    }
    // Once the cloud copy has been read (here: the player chose to go on with
    // the new profile), the uploads go through again.
    PlayerDataManager::ConfirmFallback("test");
    int succeeded = 0;
    CloudDataManager::Save(PlayerDataManager::SavedData(), [&succeeded] { ++succeeded; });
    Settle();
    EXPECT_EQ(succeeded, 1);
    // Success alone could be reported without a write, so the slot's bytes must have changed too.
    EXPECT_NE(SlotBytes("tv_save_1"), Unreadable);
}

} // namespace
