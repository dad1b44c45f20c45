// Cost of the 2D physics: one world step with a crowd of bodies resting on
// the ground (sync both ways, contacts and their calls), and ray casts
// through that crowd.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Units standing on a long ground slab, each a capsule with a head box.
void BuildCrowd(int count) {
    Engine::Log::SetConsole(false);
    Engine::Runtime::Get().Reset();
    Engine::Physics2D::ResetSettings();
    Engine::Time::State().simulatedRealtime = true;
    auto* ground = Engine::CreateObject("Ground");
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({static_cast<float>(count) * 2 + 10, 1});
    for (int i = 0; i < count; ++i) {
        auto* unit = Engine::CreateObject("Unit");
        unit->GetTransform().SetPosition({static_cast<float>(i) * 2 - static_cast<float>(count), 1.6f, 0});
        unit->AddComponent<Engine::Rigidbody2D>()->SetFreezeRotation(true);
        unit->AddComponent<Engine::CapsuleCollider2D>()->SetSize({0.6f, 2});
        auto* head = Engine::CreateObject("Head", &unit->GetTransform());
        head->GetTransform().SetLocalPosition({0, 0.8f, 0});
        head->AddComponent<Engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
    }
    for (int i = 0; i < 30; ++i) Engine::Physics2D::Simulate(0.03f);  // settle
}

void BM_StepWithBodies(benchmark::State& state) {
    BuildCrowd(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Physics2D::Simulate(0.03f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Runtime::Get().Reset();
}
BENCHMARK(BM_StepWithBodies)->Arg(50)->Arg(200)->Arg(500);

void BM_RaycastAllThroughCrowd(benchmark::State& state) {
    BuildCrowd(200);
    for (auto _ : state) {
        auto hits = Engine::Physics2D::RaycastAll({-250, 1.5f}, {1, 0}, 100);
        benchmark::DoNotOptimize(hits);
    }
    Engine::Runtime::Get().Reset();
}
BENCHMARK(BM_RaycastAllThroughCrowd);

void BM_OverlapCircleInCrowd(benchmark::State& state) {
    BuildCrowd(200);
    for (auto _ : state) {
        auto found = Engine::Physics2D::OverlapCircleAll({0, 1.5f}, 7.5f);
        benchmark::DoNotOptimize(found);
    }
    Engine::Runtime::Get().Reset();
}
BENCHMARK(BM_OverlapCircleInCrowd);

} // namespace

BENCHMARK_MAIN();
