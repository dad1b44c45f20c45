/*
 * Tests a static registry of loaded names together with the coroutine wait built on it, using a
 * small component that runs inside the engine's test runtime. A test registers names, starts a
 * waiter, advances steps where needed and reads the frame number the waiter recorded. The registry
 * outlives a single test, so the fixture empties it before each one.
 */
#include "app/DependencyController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;

namespace {
struct Waiter : Engine::Component {
    std::vector<std::string> names;
    // Stays -1 while the wait is pending; 0 is a real result, meaning finished in the starting
    // frame.
    int finishedAt = -1;
    Engine::Routine CoWait() {
        co_await DependencyController::WaitUntilDependenciesLoaded(names);
        finishedAt = static_cast<int>(Engine::Time::FrameCount());
    }
};
} // namespace

class DependencyControllerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // A name left by an earlier test would let a later wait finish too soon.
        DependencyController::Clear();
    }
    Waiter* StartWaiting(std::vector<std::string> names) {
        auto* w = Engine::CreateObject("w")->AddComponent<Waiter>();
        // Must come before CoWait starts, because the coroutine reads this member and StartRoutine
        // runs it at once.
        w->names = std::move(names);
        w->StartRoutine(w->CoWait());
        return w;
    }
};

TEST_F(DependencyControllerTest, WaitsFinishOnFirstStepWhenNamesArePresentOrListEmpty) {
    EXPECT_EQ(StartWaiting({})->finishedAt, 0);
    DependencyController::SetLoaded("AudioManager", DependencyType::Global);
    DependencyController::SetLoaded("ViewManager", DependencyType::Local);
    // Scope does not matter to a wait; a name listed twice counts twice.
    EXPECT_EQ(StartWaiting({"AudioManager", "ViewManager", "AudioManager"})->finishedAt, 0);
}

TEST_F(DependencyControllerTest, WaitForMissingNameFinishesOnTheStepAfterItRegisters) {
    DependencyController::SetLoaded("AudioManager", DependencyType::Global);
    auto* w = StartWaiting({"AudioManager", "PlayerDataManager"});
    Step(3);
    EXPECT_EQ(w->finishedAt, -1);
    // Three frames have passed; registering does not resume the waiter, the following step does,
    // hence frame 4.
    DependencyController::SetLoaded("PlayerDataManager", DependencyType::Global);
    Step();
    EXPECT_EQ(w->finishedAt, 4);
}

TEST_F(DependencyControllerTest, SceneUnloadDropsLocalEntriesOnly) {
    Engine::SceneManager::Register("A", Engine::Json::parse(R"({"objects": []})"));
    Engine::SceneManager::Register("B", Engine::Json::parse(R"({"objects": []})"));
    // A has to be current first, so that loading B unloads a scene.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("A"));
    DependencyController::SetLoaded("LanguageManager", DependencyType::Global);
    DependencyController::SetLoaded("InGameManager", DependencyType::Local);
    // Registered again with the other scope: the new scope counts.
    DependencyController::SetLoaded("PrefabManager", DependencyType::Global);
    DependencyController::SetLoaded("PrefabManager", DependencyType::Local);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("B"));
    EXPECT_TRUE(DependencyController::IsLoaded("LanguageManager"));
    EXPECT_FALSE(DependencyController::IsLoaded("InGameManager"));
    EXPECT_FALSE(DependencyController::IsLoaded("PrefabManager"));
    // Lookup is case-sensitive.
    EXPECT_FALSE(DependencyController::IsLoaded("languagemanager"));
}
