// Frame cost of the pilot rescue's hold at Nightmare in the authored
// scene, headless: the final assault's infantry from both distances in
// front, technicals, both stationary gunners, the allied squad and the
// pilot, the reinforcement helicopter and close air support, every unit
// kind alive at once (the enemy made unkillable, the soldier untouchable).
// Prints the mean and the worst frame, then, in the same run, a bare Box2D
// copy of the battle's own world stepping the same steps (BareWorld.h,
// refreshed every half second as HordeWaveBench does), and the ratio.
//
//     build/bench/bench_MissionHoldBench [seconds of the hold, default 30]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "BareWorld.h"
#include "ModeBattle.h"
#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/BattleLaunch.h"
#include "battle/InGameUnitManager.h"
#include "battle/RunManagers.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/missions/PilotRescue.h"
#include "profile/PlayerDataManager.h"

namespace {

using Clock = std::chrono::steady_clock;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::CpuMs;

using ModeBattle::Frames;

void StandAt(const Tarvex::MissionModeBase::Area& a) {
    Tarvex::PlayerController::Instance()->Teleport({0.5f * (a.min.x + a.max.x), 0.1f, 0});
    Frames(3);
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    if (!ModeBattle::Load(Tarvex::GameMode::PilotRescue, "PilotRescue")) return 1;
    Tarvex::PilotRescue* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->Started() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::PilotRescue>();
    }
    if (!mode || !Tarvex::PlayerController::Instance()) {
        std::fprintf(stderr, "the battle did not start\n");
        return 1;
    }
    Tarvex::PlayerController::Instance()->Health()->SetDamageFactor(0);
    auto* units = Tarvex::InGameUnitManager::Instance();
    auto keep = [](Engine::GameObject& unit) {
        if (auto* c = unit.GetComponent<Tarvex::BaseCharacterController>())
            if (c->Health()) c->Health()->SetDamageFactor(0);
    };
    units->OnEnemySpawn().AddListener(keep);
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    // The gunners are out at 2 s; then to the pilot, along with him and the call.
    Frames(60 * 3);
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    StandAt(mode->PilotSpawnArea());
    Frames(30);
    StandAt(mode->PilotFollowArea());
    StandAt(mode->CallExtractionArea());
    StandAt(mode->EscapeArea());
    // Into the hold: 3 s of banner, then the countdown's first seconds.
    Frames(60 * 8);

    int aliveMax = 0, viewsMax = 0;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, [&](int) {
        aliveMax = std::max(aliveMax, static_cast<int>(units->SpawnedEnemies().size()));
        // Networked objects the host would stream to a guest: they share
        // the client's allowance of state updates a second and take turns.
        int views = 0;
        for (Engine::NetworkView* v : Engine::Runtime::Get().FindObjectsOfType<Engine::NetworkView>())
            views += v->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        viewsMax = std::max(viewsMax, views);
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    std::printf("pilot rescue hold (Nightmare)%s: enemies alive at most %d, at most %d rigid bodies\n",
                mode->EscapeHeloComing() ? "" : " (NOT in the hold)", aliveMax, bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("  networked objects at most %d: a guest sees each (a walking enemy among them) updated about "
                "%.1f times a second (%d state updates a second shared)\n",
                viewsMax, viewsMax > 0 ? static_cast<double>(Engine::NetworkCore::MaxStreamsPerSecond) / viewsMax : 0.0,
                Engine::NetworkCore::MaxStreamsPerSecond);
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s)\n", worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return 0;
}
