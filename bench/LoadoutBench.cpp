// The loadout screen: building the localised catalogue for a language, opening the
// largest selection panel (the Juggernaut's primary weapon: a grid per weapon class,
// 296 cells with the heavy weapons) and a frame while it is open.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/i18n/LanguageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/EquipmentView.h"
#include "profile/PlayerDataManager.h"

namespace {

using namespace Tarvex;

// Times three separate costs: rebuilding the catalogue from texts loaded beforehand, requesting
// the panel, and running a frame after that request. The two panel benchmarks each construct a
// Screen, which resets the shared runtime, boots the view and resets the runtime again when
// destroyed, so two must not be alive at once. Both check its view before calling Open.
void BM_CatalogueBuild(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const auto language = static_cast<I18N::Language>(state.range(0));
    const auto texts = I18N::LanguageManager::LoadTexts(language);
    // One catalogue serves the whole run, so each pass after the first calls Build on an object
    // that was already built.
    View::EquipmentInfoCatalogue catalogue;
    for (auto _ : state) {
        catalogue.Build(*texts);
        benchmark::DoNotOptimize(catalogue.Size());
    }
    state.SetLabel(std::string(Engine::EnumName(language)));
}
// The arguments 0 to 9 are cast straight to Language, so this range has to follow the enum's
// values.
BENCHMARK(BM_CatalogueBuild)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

struct Screen {
    // Stays null if the template gives no object or no such component; Open dereferences it
    // unchecked.
    View::EquipmentView* view = nullptr;
    Screen() {
        Engine::Log::SetConsole(false);
        Engine::Runtime::Get().Reset();
        Engine::Time::State().simulatedRealtime = true;
        Engine::FileSystem::SetDataDir(std::filesystem::temp_directory_path() / "tarvex-loadout-bench");
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        PlayerDataManager::Migrate();
        Engine::GameObject* root = Engine::Templates::Instantiate("screens/EquipmentView");
        view = root ? root->GetComponent<View::EquipmentView>() : nullptr;
        if (!view) return;
        Engine::Runtime::Get().Frame(1.0f / 60.0f);
        view->Initialize();
        view->OnLanguageChanged(I18N::LanguageManager::Data());
        view->Show();
        view->SetPerk(PerkType::Juggernaut);
        Engine::Runtime::Get().Frame(1.0f / 60.0f);
    }
    ~Screen() { Engine::Runtime::Get().Reset(); }
    void Open() {
        view->OpenEquipmentSelectPanel(View::EquipmentSelectMode::PrimaryWeapon);
        // Both frames belong to the measured opening and advance 2/60 s, about 33 ms, of game
        // time.
        Engine::Runtime::Get().Frame(1.0f / 60.0f);
        Engine::Runtime::Get().Frame(1.0f / 60.0f);
    }
};

void BM_OpenLargestPanel(benchmark::State& state) {
    Screen screen;
    if (!screen.view) return state.SkipWithError("no loadout screen");
    std::size_t cells = 0;
    for (auto _ : state) {
        screen.Open();
        // Restarted each pass so the counter reports one opening: three passes over 296 cells give
        // 296, not 888.
        cells = 0;
        for (const auto& grid : screen.view->ShownGrids()) cells += grid.size();
    }
    state.counters["grids"] = static_cast<double>(screen.view->ShownGrids().size());
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenLargestPanel)->Unit(benchmark::kMillisecond);

void BM_FrameWithLargestPanelOpen(benchmark::State& state) {
    Screen screen;
    if (!screen.view) return state.SkipWithError("no loadout screen");
    // Opened before the loop, so its two frames stay untimed.
    screen.Open();
    for (auto _ : state) Engine::Runtime::Get().Frame(1.0f / 60.0f);
    // Read after the last frame: 0 means the panel was not open at the end.
    state.counters["open"] = screen.view->SelectPanelOpen() ? 1 : 0;
}
BENCHMARK(BM_FrameWithLargestPanelOpen)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
