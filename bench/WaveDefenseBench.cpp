// Frame cost of WaveDefenseZ's heaviest moment: endless, Nightmare, the
// fifth phase at its cap of 25 zombies plus two giants, every site built
// (a barricade and a sentry gun on each flank) and under attack, in the
// authored scene, headless (the zombies and the constructions made
// unkillable, the soldier untouchable, at the middle). Prints the mean and
// the worst frame, then, in the same run, the bare Box2D copy of the
// battle's own world that HordeWaveBench uses (BareWorld.h) stepping the
// same steps, and the ratio. It checks that what it timed is what it says:
// the zombies, giants and constructions alive are counted each half second.
//
//     build/bench/bench_WaveDefenseBench [seconds, default 30]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "BareWorld.h"
#include "ModeBattle.h"
#include "app/GlobalData.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/warfare/WaveDefenseConstructionShop.h"
#include "modes/warfare/WaveDefenseZ.h"

namespace {

using Clock = std::chrono::steady_clock;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::CpuMs;

using ModeBattle::Frames;

void Unkillable(Tarvex::BaseCharacterController* c) {
    if (c && c->Health()) c->Health()->SetDamageFactor(0);
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Infinite;
    if (!ModeBattle::Load(Tarvex::GameMode::WaveDefenseZ, "WaveDefenseZ")) return 1;
    Tarvex::WaveDefenseZ* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->Started() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::WaveDefenseZ>();
    }
    if (!mode || !mode->Started() || !Tarvex::PlayerController::Instance() || !mode->InfiniteMode()) {
        std::fprintf(stderr, "the battle did not start endless\n");
        return 1;
    }
    Frames(30);
    Tarvex::PlayerController::Instance()->Health()->SetDamageFactor(0);
    auto* units = Tarvex::InGameUnitManager::Instance();
    units->OnEnemySpawn().AddListener([](Engine::GameObject& unit) {
        Unkillable(unit.GetComponent<Tarvex::BaseCharacterController>());
    });
    // Every site built, as a buyer with the DP would (the host's account grants them).
    for (int i = 0; i < 3; ++i) mode->GiveDP(75);
    std::vector<Tarvex::WaveDefenseConstructionShop*> sites =
        Engine::Runtime::Get().FindObjectsOfType<Tarvex::WaveDefenseConstructionShop>();
    for (Tarvex::WaveDefenseConstructionShop* site : sites) {
        site->ConstructFromMaster(site->Cost());
        Unkillable(site->Construction());
    }
    // The fifth phase at its cap: 25 zombies and two giants, from both doors.
    const int lastPhase = static_cast<int>(mode->Phases().size()) - 1;
    const int cap = mode->Phases()[static_cast<std::size_t>(lastPhase)].maxSpawn;
    for (int i = 0; i < cap; ++i) {
        mode->SpawnPhaseUnit(lastPhase, i % 2, false, 16);
        Frames(2);
    }
    mode->SpawnPhaseUnit(lastPhase, 0, true, 16);
    mode->SpawnPhaseUnit(lastPhase, 1, true, 16);
    // Until they reach the sites.
    Frames(60 * 20);

    int zombiesMin = 1 << 30, giantsMin = 1 << 30, sitesMin = 1 << 30, attacked = 1 << 30;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, [&](int) {
        int zombies = 0, giants = 0;
        for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) {
            if (!u || !u->Health() || u->Health()->Dead()) continue;
            if (u->GetTransform().LocalScale().y > 1.2f) ++giants;
            else ++zombies;
        }
        int standing = 0, underAttack = 0;
        for (Tarvex::WaveDefenseConstructionShop* site : sites) {
            Tarvex::BaseCharacterController* c = site->Construction();
            if (!c) continue;
            ++standing;
            // A site under attack has a zombie within 5 units (at it, or at the barricade before it).
            for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies())
                if (u && u->Health() && !u->Health()->Dead() &&
                    std::abs(u->GetTransform().Position().x - c->GetTransform().Position().x) < 5) {
                    ++underAttack;
                    break;
                }
        }
        zombiesMin = std::min(zombiesMin, zombies);
        giantsMin = std::min(giantsMin, giants);
        sitesMin = std::min(sitesMin, standing);
        attacked = std::min(attacked, underAttack);
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    std::printf("wave defence Z (endless, Nightmare, phase 5): zombies at least %d (cap %d), giants at least %d, "
                "sites standing at least %d of %zu, at least %d under attack, at most %d rigid bodies\n",
                zombiesMin, cap, giantsMin, sitesMin, sites.size(), attacked, bodies);
    const bool timedWhatItSays = zombiesMin >= cap && giantsMin >= 2 && sitesMin == static_cast<int>(sites.size()) &&
                                 attacked == static_cast<int>(sites.size());
    std::printf("  the field timed is the one described: %s\n", timedWhatItSays ? "yes" : "NO");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s); ratio no higher than HordeWaveBench's in the same run "
                "(run bench_HordeWaveBench beside it)\n",
                worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return timedWhatItSays ? 0 : 1;
}
