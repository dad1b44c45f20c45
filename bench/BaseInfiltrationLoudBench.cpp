// Frame cost of the base infiltration's loud phase at Nightmare in the
// authored scene, headless, at its cap: the alarm raised at once, the
// spawner's cycles run until 30 loud-phase soldiers are alive, every guard
// fighting, the enemy made unkillable and the soldier untouchable. Then it
// times the battle at the cap and, in the same run, a bare Box2D copy of
// the battle's own world stepping the same steps (BareWorld.h, refreshed
// every half second as MissionHoldBench does), and prints the ratio. It
// says so when the timed frames were not at the cap.
//
//     build/bench/bench_BaseInfiltrationLoudBench [seconds at the cap, default 30]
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
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/missions/BaseInfiltration.h"

namespace {

using Clock = std::chrono::steady_clock;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::CpuMs;

using ModeBattle::Frames;

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    if (!ModeBattle::Load(Tarvex::GameMode::BaseInfiltration, "BaseInfiltration")) return 1;
    Tarvex::BaseInfiltration* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->Started() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::BaseInfiltration>();
    }
    if (!mode || !Tarvex::PlayerController::Instance()) {
        std::fprintf(stderr, "the battle did not start\n");
        return 1;
    }
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    soldier->Health()->SetDamageFactor(0);
    auto* units = Tarvex::InGameUnitManager::Instance();
    auto keep = [](Engine::GameObject& unit) {
        if (auto* c = unit.GetComponent<Tarvex::BaseCharacterController>())
            if (c->Health()) c->Health()->SetDamageFactor(0);
    };
    units->OnEnemySpawn().AddListener(keep);
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    // On the approach, where the nearest loud spawn points lie in the same
    // piece of the base; then the alarm.
    soldier->Teleport({-40, 0.1f, 0});
    Frames(3);
    mode->SwitchStealthToLoud();
    // 15 s before the first cycle, then three soldiers every 3 s.
    for (int i = 0; i < 60 * 90 && mode->Alive() < mode->m_MaxSpawn; ++i) Frames(1);
    const int capped = mode->Alive();

    int aliveMin = capped, aliveMax = 0;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, {}, [&]() {
        aliveMin = std::min(aliveMin, mode->Alive());
        aliveMax = std::max(aliveMax, mode->Alive());
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    const bool atCap = aliveMin == mode->m_MaxSpawn && aliveMax == mode->m_MaxSpawn &&
                       mode->StealthStatus() == Tarvex::StealthStatus::Loud;
    std::printf("base infiltration loud phase (Nightmare)%s: loud-phase soldiers alive %d..%d of the cap %d after %d "
                "cycles, at most %d rigid bodies\n",
                atCap ? "" : " (NOT at the cap)", aliveMin, aliveMax, mode->m_MaxSpawn, mode->SpawnCycles(), bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s)\n", worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return atCap ? 0 : 2;
}
