// Frame cost of the stronghold's heaviest moment: endless Nightmare at wave
// 13 (the last phase's record) in the authored scene, headless. The enemy
// caps full (15 soldiers, 6 HMGV, 4 IFV, 3 MBT), every production line at its
// limit, every defence shop's defence built, the gunners in place, all under
// fire at the HQ's defence line (everything made unkillable, so the moment
// lasts). Prints the mean and the worst frame, then, in the same run, the
// bare Box2D copy of the battle's own world (BareWorld.h) stepping the same
// steps, the ratio and the fight's fingerprint.
//
//     build/bench/bench_StrongholdBench [seconds, default 30]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "BareWorld.h"
#include "FightFingerprint.h"
#include "ModeBattle.h"
#include "app/GlobalData.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/StrongholdShops.h"

namespace {

using Clock = std::chrono::steady_clock;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::Frames;

void Keep(Tarvex::BaseCharacterController* u) {
    if (u && u->Health()) u->Health()->SetDamageFactor(0);
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Infinite;
    if (!ModeBattle::Load(Tarvex::GameMode::Stronghold, "Stronghold")) return 1;
    Engine::Random::Seed(13);
    Tarvex::Stronghold* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->BattleBegun() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::Stronghold>();
    }
    if (!mode || !mode->BattleBegun() || !Tarvex::PlayerController::Instance()) {
        std::fprintf(stderr, "the battle did not start\n");
        return 1;
    }
    auto* units = Tarvex::InGameUnitManager::Instance();
    Keep(Tarvex::PlayerController::Instance());
    Keep(mode->HQ());
    // Wave 13 of endless Nightmare: the last phase, a wave bonus of 12.
    mode->SetWave(13);
    const Tarvex::GameDifficultyPhase& phase = Tarvex::StrongholdPhases().back();
    const float line = 36;  // the HQ's defence line
    Tarvex::PlayerController::Instance()->Teleport({line - 10, 0.1f, 0});
    // Every defence at its shop, the gunners at the HQ's nest.
    for (auto* shop : Engine::Runtime::Get().FindObjectsOfType<Tarvex::StrongholdBarricadeShop>())
        Keep(mode->CreateBarricade(shop->GetTransform().Position()));
    for (auto* shop : Engine::Runtime::Get().FindObjectsOfType<Tarvex::StrongholdSentryShop>())
        Keep(mode->CreateSentryGun(shop->GetTransform().Position()));
    for (auto* shop : Engine::Runtime::Get().FindObjectsOfType<Tarvex::StrongholdRocketSentryShop>())
        Keep(mode->CreateRocketSentryGun(shop->TurretPosition() ? shop->TurretPosition()->Position()
                                                               : shop->GetTransform().Position()));
    for (int i = 0; i < 3; ++i) Keep(mode->SpawnAllyStationaryMGUnit({line - 6.0f - i, 0.1f, 0}));
    // Every production line at its limit, behind the line.
    const Engine::Vector3 ally{line - 14, 0.5f, 0};
    for (int i = 0; i < 4; ++i) Keep(mode->SpawnAllyInfantry(ally));
    for (int i = 0; i < 3; ++i) Keep(mode->SpawnAllyAntiTank(ally));
    for (int i = 0; i < 3; ++i) Keep(mode->SpawnHMGV(Tarvex::UnitTeam::Ally, ally));
    for (int i = 0; i < 3; ++i) Keep(mode->SpawnIFV(Tarvex::UnitTeam::Ally, ally));
    for (int i = 0; i < 2; ++i) Keep(mode->SpawnMBT(Tarvex::UnitTeam::Ally, ally));
    // The enemy caps full, coming at the line.
    const Engine::Vector3 enemy{line + 22, 0.5f, 0};
    for (int i = 0; i < 15; ++i)
        Keep(i % 2 ? mode->SpawnEliteEnemy(enemy + Engine::Vector3{i * 0.7f, 0, 0}, phase, 12)
                   : mode->SpawnEnemy(enemy + Engine::Vector3{i * 0.7f, 0, 0}, phase, 12));
    for (int i = 0; i < 6; ++i) Keep(mode->SpawnHMGV(Tarvex::UnitTeam::Enemy, enemy + Engine::Vector3{6.0f + i * 5, 0, 0}));
    for (int i = 0; i < 4; ++i) Keep(mode->SpawnIFV(Tarvex::UnitTeam::Enemy, enemy + Engine::Vector3{10.0f + i * 6, 0, 0}));
    for (int i = 0; i < 3; ++i) Keep(mode->SpawnMBT(Tarvex::UnitTeam::Enemy, enemy + Engine::Vector3{16.0f + i * 7, 0, 0}));
    units->OnEnemySpawn().AddListener([](Engine::GameObject& u) { Keep(u.GetComponent<Tarvex::BaseCharacterController>()); });
    Frames(60 * 8);

    int enemiesMax = 0, alliesMax = 0;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, [&](int) {
        enemiesMax = std::max(enemiesMax, static_cast<int>(units->SpawnedEnemies().size()));
        alliesMax = std::max(alliesMax, static_cast<int>(units->SpawnedAllies().size()));
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    // What was timed is what is claimed: the caps were full on the field.
    const int enemyVehicles = most["EnemyHMGV"] + most["EnemyIFV"] + most["EnemyMBT"];
    std::printf("stronghold (endless Nightmare from wave 13, now %d): enemies at most %d (vehicles %d), allies at most %d, "
                "defences %zu barricades / %zu sentries / %zu rocket sentries / %zu gunners, at most %d rigid bodies\n",
                mode->Wave(), enemiesMax, enemyVehicles, alliesMax, mode->AllyBarricades().size(),
                mode->AllySentryGuns().size(), mode->AllyRocketSentryGuns().size(), mode->AllyMachineGunners().size(),
                bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms\n", mean, worst, frames,
                kFrame * 1000);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("  fight fingerprint: %016llx\n", static_cast<unsigned long long>(FightFingerprint::OfBattle()));
    const bool full = enemiesMax >= 15 + 6 + 4 + 3;
    std::printf("  the enemy caps were %s\n", full ? "full" : "NOT full");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return full ? 0 : 2;
}
