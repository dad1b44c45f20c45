// Frame cost of FrontLine's heaviest moment at Nightmare in the authored
// scene, headless: both streams at their limit of 15, the garrisons of every
// point, two armoured vehicles a side, the allied gunship and a
// close-air-support pass, all at once (the enemy made unkillable, the soldier
// untouchable, the soldier at the middle of the row). Prints the mean and
// the worst frame, then, in the same run, the bare Box2D copy of the
// battle's own world that HordeWaveBench uses (BareWorld.h) stepping the
// same steps, and the ratio.
//
//     build/bench/bench_FrontLineBench [seconds, default 30]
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
#include "engine/physics/PhysicsWorld.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/WarShopManager.h"
#include "profile/PlayerDataManager.h"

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
    if (!ModeBattle::Load(Tarvex::GameMode::FrontLine, "FrontLine")) return 1;
    Tarvex::FrontLine* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->BattleBegun() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::FrontLine>();
    }
    if (!mode || !mode->BattleBegun() || !Tarvex::PlayerController::Instance()) {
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
    // The soldier at the middle of the row; both streams fill to their limit.
    Tarvex::PlayerController::Instance()->Teleport({98, 0.1f, 0});
    Frames(60 * 70);
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    // Two vehicles a side, the gunship and a strafing pass.
    const Engine::Vector3 front = Tarvex::PlayerController::Instance()->GetTransform().Position();
    mode->SpawnHMGV(Tarvex::UnitTeam::Enemy, front + Engine::Vector3{18, 0.5f, 0});
    mode->SpawnIFV(Tarvex::UnitTeam::Enemy, front + Engine::Vector3{24, 0.5f, 0});
    mode->SpawnHMGV(Tarvex::UnitTeam::Ally, front + Engine::Vector3{-8, 0.5f, 0});
    mode->SpawnIFV(Tarvex::UnitTeam::Ally, front + Engine::Vector3{-14, 0.5f, 0});
    mode->SpawnAllyLightGunship();
    mode->SpawnCloseAirSupport();
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    Frames(30);

    int enemiesMax = 0, alliesMax = 0;
    constexpr int kWindow = 30;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, [&](int start) {
        // A strafing pass every ten seconds.
        if (start > 0 && start % (60 * 10) < kWindow) mode->SpawnCloseAirSupport();
        enemiesMax = std::max(enemiesMax, static_cast<int>(units->SpawnedEnemies().size()));
        alliesMax = std::max(alliesMax, static_cast<int>(units->SpawnedAllies().size()));
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    std::printf("front line (Nightmare): enemies at most %d, allies at most %d (players included), "
                "stream units alive %d / %d, at most %d rigid bodies\n",
                enemiesMax, alliesMax, mode->AliveEnemyUnits(), mode->AliveAllyUnits(), bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s); ratio no higher than HordeWaveBench's in the same run "
                "(run bench_HordeWaveBench beside it)\n",
                worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return 0;
}
