// Cost of one headless frame of the main menu and of the mode screen (the
// frame's update, layout and input work; no picture is drawn), and of
// loading the menu scene "Start" until its screens are open.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/StartScene.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/services/AdvertService.h"
#include "engine/services/GamesService.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Prefs.h"
#include "menus/SetupRoute.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

using namespace Tarvex;

namespace {

bool Started() {
    auto* start = Engine::Runtime::Get().FindObjectOfType<StartScene>();
    return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
}

void RunUntilStarted() {
    for (int i = 0; i < 2000 && !Started(); ++i) Engine::Runtime::Get().Frame(0.05f);
    for (int i = 0; i < 12; ++i) Engine::Runtime::Get().Frame(0.05f);
}

// A fresh runtime booted into the menus, with its own data and cloud folders.
void BootMenus() {
    Engine::Log::SetConsole(false);
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tarvex-menu-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    Engine::Runtime::Get().Reset();
    Engine::SceneManager::Reset();
    Engine::Templates::ClearCache();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Network::Reset();
    Engine::FileSystem::SetDataDir(dir / "data");
    Engine::Prefs::Reload();
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Engine::GamesService::Reset();
    Engine::GamesService::Configure({dir / "cloud", true});
    Engine::AdvertService::Reset();
    Engine::AdvertService::Configure({});
    SocialManager::ResetForTests();
    DependencyController::Clear();
    GlobalData::Reset();
    PlayerDataManager::SetSavedData({});
    Engine::SceneManager::LoadSceneNow("Boot");
    RunUntilStarted();
}

void BM_HubFrame(benchmark::State& state) {
    BootMenus();
    if (!Started()) state.SkipWithError("the menus did not start");
    for (auto _ : state) Engine::Runtime::Get().Frame(1.0f / 60);
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

void BM_ModeScreenFrame(benchmark::State& state) {
    BootMenus();
    View::ViewManager::SwitchView(Menus::SetupRoute::FindView("GameModeView"));
    if (!View::ViewManager::CurrentView()) state.SkipWithError("no mode screen");
    for (auto _ : state) Engine::Runtime::Get().Frame(1.0f / 60);
}
BENCHMARK(BM_ModeScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadStart(benchmark::State& state) {
    BootMenus();
    for (auto _ : state) {
        Engine::SceneManager::LoadSceneNow("Start");
        RunUntilStarted();
    }
}
BENCHMARK(BM_LoadStart)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
