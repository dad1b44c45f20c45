// Cost of one battle frame with a crowd of units on the ground: units taken
// from the pools through the unit registry, each doing a ground ray and an
// area look-up (the hit detector's circle overlap) every fixed step.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/HitDetector.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

// Per fixed step: a ray down to the ground and the living units within 3.
class BenchScanner : public Engine::Component {
    ENGINE_COMPONENT(BenchScanner)
public:
    void FixedUpdate() override {
        const Engine::Vector3 p = GetTransform().Position();
        static const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
        static const std::uint32_t units = Engine::Layers::GetMask({"Enemy"});
        grounded = static_cast<bool>(Engine::Physics2D::Raycast({p.x, p.y + 0.1f}, {0, -1}, 0.5f, ground));
        found += Tarvex::HitDetector::GetExplosionTargets(p, 3, units, true).size();
    }
    bool grounded = false;
    std::size_t found = 0;
};
ENGINE_REGISTER(BenchScanner, Engine::Component) {}

void BuildBattle(int count) {
    Engine::Log::SetConsole(false);
    Engine::Runtime::Get().Reset();
    Engine::Physics2D::ResetSettings();
    Engine::Network::Reset();  // unconnected: the battle plays offline
    Tarvex::DependencyController::Clear();
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Time::SetFixedDeltaTime(0.02f);

    Engine::Templates::Register(
        "BenchUnit",
        {{"layer", "Enemy"},
         {"components",
          Engine::Json::array({{{"type", "NetworkView"}},
                               {{"type", "Rigidbody2D"}, {"fields", {{"m_FreezeRotation", true}}}},
                               {{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {0.8, 1.8}}, {"m_Offset", {0, 0.9}}}}},
                               {{"type", "Health"}, {"fields", {{"m_Armor", {{"$ref", ""}}}}}},
                               {{"type", "Armor"}},
                               {{"type", "HumanoidBaseController"}, {"fields", {{"m_UnitTeam", 1}}}},
                               {{"type", "BenchScanner"}}})}});
    auto* ground = Engine::CreateObject("Ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({static_cast<float>(count) * 2 + 20, 1});

    auto* managers = Engine::CreateObject("Managers");
    auto* pools = managers->AddComponent<Tarvex::InGamePoolManager>();
    pools->m_CreateWeaponPools = false;
    pools->m_PoolGroups = {Tarvex::PoolGroup{"BenchUnit", "BenchUnit", count, 10, {}}};
    auto* units = managers->AddComponent<Tarvex::InGameUnitManager>();
    Engine::Runtime::Get().Frame(0.02f);
    for (int i = 0; i < count; ++i)
        units->SpawnEnemy("BenchUnit", Engine::Vector3{static_cast<float>(i) * 2 - static_cast<float>(count), 0.05f, 0});
    for (int i = 0; i < 30; ++i) Engine::Runtime::Get().Frame(0.02f);  // settle
}

void BM_BattleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildBattle(count);
    for (auto _ : state) Engine::Runtime::Get().Frame(0.02f);
    std::size_t listed = Tarvex::InGameUnitManager::Instance()->SpawnedEnemies().size();
    state.counters["units"] = static_cast<double>(listed);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
