// Cost of one headless frame of the main menu and of the mode screen (the
// frame's update, layout and input work; no picture is drawn), and of
// loading the menu scene "Start" until its screens are open.
#include <benchmark/benchmark.h>

#include "MenuBoot.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "menus/SetupRoute.h"

using namespace Tarvex;

namespace {

using MenuBoot::RunUntilStarted;
using MenuBoot::Started;

void BootMenus() { MenuBoot::BootMenus("tarvex-menu-bench-"); }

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
