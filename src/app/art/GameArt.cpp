/*
 * Runs all the art generators, then either takes the finished pictures from a cache file or has
 * them drawn by worker threads. UseCache is the start-up path and calls EnsureGenerated itself;
 * Generate always does the whole round again. Whether the art is in place is judged by comparing a
 * remembered registry generation with the current one.
 */
#include "app/art/GameArt.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "ArtVersion.h"

#include "app/art/ArtKit.h"
#include "app/art/CosmeticArt.h"
#include "app/art/CombatArt.h"
#include "app/art/IconArt.h"
#include "app/art/FieldArt.h"
#include "app/art/PickupArt.h"
#include "app/art/PropArt.h"
#include "app/art/SceneryArt.h"
#include "app/art/SoldierArt.h"
#include "app/art/MachineArt.h"
#include "app/art/VehicleArt.h"
#include "app/art/WeaponArt.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprites.h"

namespace Tarvex::Art {

namespace {
// The registry's generation as it stood after the last Generate; 0 means it has not run yet.
std::uint64_t g_Generation = 0;
double g_Seconds = 0;
} // namespace

void GameArt::Generate() {
    const auto start = std::chrono::steady_clock::now();
    SoldierArt::Generate();
    CosmeticArt::Generate();
    WeaponArt::Generate();
    PropArt::Generate();
    VehicleArt::Generate();
    MachineArt::Generate();
    PickupArt::Generate();
    FieldArt::Generate();
    SceneryArt::Generate();
    IconArt::Generate();
    CombatArt::Generate();
    DefineArtSets();
    g_Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read after the generators have run, so a change they cause themselves doesn't make
    // IsGenerated report the art as missing.
    g_Generation = Engine::Gfx::Sprites::Generation();
    Engine::Log::Debug(Engine::Str("Game art: ", Engine::Gfx::Sprites::Count(), " sprites in ",
                                   static_cast<int>(g_Seconds * 1000), " ms"));
}

std::filesystem::path GameArt::CacheFile(const std::filesystem::path& folder) { return folder / "art.cache"; }

void GameArt::UseCache(const std::filesystem::path& folder) {
    EnsureGenerated();
    const auto start = std::chrono::steady_clock::now();
    Engine::Gfx::Sprites::UseCache(CacheFile(folder), TARVEX_ART_VERSION);
    if (!Engine::Gfx::Sprites::CacheWasUsed()) {
        // A first start: workers draw the art while the menus come up; what
        // the menus ask for first is drawn at once.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // Leaves one core free and uses one to four workers: 8 cores give 4, 2 give 1.
        // hardware_concurrency may return 0; without the max above, 0 - 1 would wrap to a huge
        // unsigned number and end up as 4 workers.
        Engine::Gfx::Sprites::BuildInBackground(static_cast<int>(std::clamp(cores - 1, 1u, 4u)));
    }
    Engine::Log::Debug(Engine::Str("Game art cache: ", Engine::Gfx::Sprites::CacheWasUsed() ? "read" : "drawing", " in ",
                                   static_cast<int>(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000),
                                   " ms"));
}

bool GameArt::IsGenerated() { return g_Generation != 0 && g_Generation == Engine::Gfx::Sprites::Generation(); }

void GameArt::EnsureGenerated() {
    if (!IsGenerated()) Generate();
}


} // namespace Tarvex::Art
