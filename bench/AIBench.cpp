// Cost of the computer-controlled soldiers: 200 riflemen of two sides (with
// their animated bodies and real weapons) choosing the nearest enemy,
// walking, backing off and firing each frame, against the same 200 bodies
// standing with their decisions switched off, and the same soldiers
// thinking and walking without weapons; then the 200 fighting soldiers with
// 20 vehicles of four kinds among them, choosing targets, driving, turning
// their guns and firing. Last, the fighting battle played for a fixed
// number of frames: its fingerprint (every body and every unit's health) is
// the benchmark's label, so a speed change can be seen to leave the fight
// as it was.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "FightFingerprint.h"
#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/Physics2D.h"

namespace {

constexpr int Soldiers = 200;
constexpr int Vehicles = 20;
constexpr float Step = 0.02f;

// Health of the fighting units in the fingerprint run: they wound and kill
// each other there.
float g_UnitHealth = 1e9f, g_VehicleHealth = 1e9f;

void BuildBattle(bool thinking, bool armed, int vehicles = 0) {
    using namespace Tarvex;
    Engine::Log::SetConsole(false);
    Engine::Runtime::Get().Reset();
    Engine::SceneManager::Reset();
    Engine::Physics2D::ResetSettings();
    Engine::Network::Reset();
    DependencyController::Clear();
    Engine::Layers::Clear();
    DefineGameLayers();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Time::SetFixedDeltaTime(Step);
    GlobalData::Difficulty = Difficulty::Normal;
    Engine::Json pools = Engine::Json::array();
    for (const char* name : {"Enemy", "Ally", "Player", "EnemyTechnical", "EnemyHMGV", "AllyHMGV", "EnemyIFV",
                             "AllyIFV", "EnemyMBT", "AllyMBT"})
        pools.push_back({{"name", name}, {"targetPrefab", std::string("battle/") + name}, {"defaultSize", 8},
                         {"extendSize", 8}});
    for (const char* name : {"ProjectileGrenade", "ProjectileRocket"})
        pools.push_back({{"name", name}, {"targetPrefab", name}, {"defaultSize", 16}, {"extendSize", 16}});
    Engine::SceneManager::Register("AIBench", Engine::Json{{"objects", Engine::Json::array({
        {{"name", "Managers"}, {"components", Engine::Json::array({
            {{"type", "PrefabManager"}}, {{"type", "InGameManager"}},
            {{"type", "InGamePoolManager"}, {"fields", {{"m_PoolGroups", pools}}}},
            {{"type", "InGameUnitManager"}}})}},
        {{"name", "Ground"}, {"layer", "Ground"}, {"position", {0, -0.5, 0}},
         {"components", Engine::Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {2000, 1}}}}}})}}})}});
    for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "InGameUIManager", "InGameInputManager",
                             "PlayerController", "ViewManager", "InGameLayoutManager", "PlayerCameraController",
                             "GameSettingManager"})
        DependencyController::SetLoaded(name, DependencyType::Global);
    Engine::SceneManager::LoadSceneNow("AIBench");
    for (int i = 0; i < 2; ++i) Engine::Runtime::Get().Frame(Step);
    Net::Instantiate("Player", Engine::Vector3{0, 200, 0}, Engine::Quaternion::Identity());
    InGameUnitManager* units = InGameUnitManager::Instance();
    for (int i = 0; i < Soldiers; ++i) {
        // Pairs of enemies 12 apart, so every soldier walks, stops and fires.
        const bool ally = i % 2 == 0;
        const Engine::Vector3 at{static_cast<float>(i / 2) * 30.0f + (ally ? 0.0f : 12.0f), 0.1f, 0};
        Engine::GameObject* go = ally ? units->SpawnAlly("Ally", at) : units->SpawnEnemy("Enemy", at);
        if (!go) continue;
        auto* soldier = go->GetComponent<HumanoidCharacterController>();
        soldier->Health()->Initialize(g_UnitHealth, g_UnitHealth);
        if (!armed) soldier->m_Equipment = Equipment::None;
    }
    // Vehicles face each other in pairs 16 apart, among the soldiers.
    const char* kinds[][2] = {{"AllyHMGV", "EnemyTechnical"}, {"AllyHMGV", "EnemyHMGV"}, {"AllyIFV", "EnemyIFV"},
                              {"AllyMBT", "EnemyMBT"}};
    for (int i = 0; i < vehicles; ++i) {
        const bool ally = i % 2 == 0;
        const Engine::Vector3 at{static_cast<float>(i / 2) * 30.0f + 15 + (ally ? 0.0f : 16.0f), 0.1f, 0};
        const char* kind = kinds[(i / 2) % 4][ally ? 0 : 1];
        Engine::GameObject* go = ally ? units->SpawnAlly(kind, at) : units->SpawnEnemy(kind, at);
        if (auto* vehicle = go ? go->GetComponent<VehicleCharacterController>() : nullptr) {
            vehicle->Health()->Initialize(g_VehicleHealth, g_VehicleHealth);
            if (!armed) vehicle->m_VehicleWeapon = Equipment::None;
        }
    }
    for (int i = 0; i < 10; ++i) Engine::Runtime::Get().Frame(Step);
    if (!thinking)
        for (auto* s : Engine::Runtime::Get().FindObjectsOfType<HumanoidCharacterController>()) s->SetTrackTarget(false);
}

void Run(benchmark::State& state, bool thinking, bool armed, int vehicles = 0) {
    BuildBattle(thinking, armed, vehicles);
    for (auto _ : state) Engine::Runtime::Get().Frame(Step);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
}

void BM_SoldiersStanding(benchmark::State& state) { Run(state, false, false); }
void BM_SoldiersThinkingUnarmed(benchmark::State& state) { Run(state, true, false); }
void BM_SoldiersThinkingAndFighting(benchmark::State& state) { Run(state, true, true); }
void BM_SoldiersAndVehiclesThinkingUnarmed(benchmark::State& state) { Run(state, true, false, Vehicles); }
void BM_SoldiersAndVehiclesFighting(benchmark::State& state) { Run(state, true, true, Vehicles); }
// The seeded fight of 200 soldiers and 20 vehicles with real health, 600
// frames (12 s): its fingerprint as the label.
void BM_FightFingerprint(benchmark::State& state) {
    for (auto _ : state) {
        g_UnitHealth = 200;
        g_VehicleHealth = 1500;
        Engine::Random::Seed(11);
        BuildBattle(true, true, Vehicles);
        for (int i = 0; i < 600; ++i) Engine::Runtime::Get().Frame(Step);
        char label[40];
        std::snprintf(label, sizeof label, "fingerprint %016llx",
                      static_cast<unsigned long long>(FightFingerprint::OfBattle()));
        state.SetLabel(label);
        Engine::Runtime::Get().Reset();
        Engine::Network::Reset();
        g_UnitHealth = g_VehicleHealth = 1e9f;
    }
}

BENCHMARK(BM_SoldiersStanding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoldiersThinkingUnarmed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoldiersThinkingAndFighting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoldiersAndVehiclesThinkingUnarmed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoldiersAndVehiclesFighting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightFingerprint)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
