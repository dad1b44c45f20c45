// Cost of one battle frame with a crowd of units walking on the ground, next
// to the same work done by a bare Box2D program in the same run.
//
// The battle (MovingCrowd.h, shared with the weapon benchmark): units taken
// from the pools through the unit registry, each walking back and forth
// around its spawn point (so the bodies stay awake and bump into their
// neighbours) and doing a ground ray and an area look-up (the hit
// detector's circle overlap, nearest first) every fixed step. One frame is
// one fixed step, at the game's steps of 0.04, 0.035 and 0.03 s.
//
// The bare program: the same bodies in a plain b2World, the same walking
// rule, one ray and one circle overlap per body per step with the same
// answers (the ground hit, the distinct bodies in the circle sorted by
// distance), then the world's step.
//
// A third benchmark runs both side by side, step for step, and after the
// table the ratio battle / bare is printed per crowd and step (CPU time;
// medians when repetitions are asked for).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "MovingCrowd.h"
#include "PairedReporter.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace MovingCrowd;

void BuildBattle(int count, float step) {
    BuildCrowd(count, step);
    SettleCrowd(step);
}

// --- The battle -------------------------------------------------------------

void BM_BattleFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float step = StepSeconds(state.range(1));
    BuildBattle(count, step);
    const std::int64_t stepsBefore = Engine::Physics2D::StepCount();
    double box2dMs = 0;
    for (auto _ : state) {
        Engine::Runtime::Get().Frame(step);
        box2dMs += Engine::PhysicsWorld::Get().World().GetProfile().step;
    }
    state.counters["b2step_us"] = box2dMs * 1000 / static_cast<double>(state.iterations());
    if (Engine::Physics2D::StepCount() - stepsBefore != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("a frame did not take exactly one fixed step");
    std::size_t awake = 0;
    for (auto* rb : Engine::Runtime::Get().FindObjectsOfType<Engine::Rigidbody2D>())
        if (rb->IsAwake()) ++awake;
    state.counters["units"] = static_cast<double>(Tarvex::InGameUnitManager::Instance()->SpawnedEnemies().size());
    state.counters["awake"] = static_cast<double>(awake);
    state.counters["contacts"] = Engine::PhysicsWorld::Get().World().GetContactCount();
    TearDown();
}

// --- The bare program -------------------------------------------------------

void BM_BareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BareCrowd battle(count, StepSeconds(state.range(1)));
    double box2dMs = 0;
    for (auto _ : state) {
        battle.Step();
        box2dMs += battle.StepMs();
    }
    state.counters["b2step_us"] = box2dMs * 1000 / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(battle.found);
    state.counters["units"] = count;
    state.counters["awake"] = static_cast<double>(battle.Awake());
    state.counters["contacts"] = battle.Contacts();
}

// Both programs side by side, step for step: the ratio of their summed CPU times.
void BM_Paired(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float step = StepSeconds(state.range(1));
    BuildBattle(count, step);
    BareCrowd bare(count, step);
    StepPaired(state, step, bare);
    TearDown();
}

void Crowds(benchmark::internal::Benchmark* b) {
    for (int count : {50, 200, 1000})
        for (int stepMs : {40, 35, 30}) b->Args({count, stepMs});
    b->ArgNames({"units", "step_ms"})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_BattleFrame)->Apply(Crowds);
BENCHMARK(BM_BareBox2D)->Apply(Crowds);
BENCHMARK(BM_Paired)->Apply(Crowds);

// Prints the table as usual, then the paired runs' ratios in one place.
class RatioReporter : public PairedReporter {
public:
    void PrintSummary() const override {
        if (Paired().empty()) return;
        std::printf("\nBattle frame / bare Box2D, run step for step (CPU time per step; medians when repeated):\n");
        std::printf("%-26s %11s %11s %8s\n", "case", "battle us", "bare us", "ratio");
        for (const auto& [args, c] : Paired())
            std::printf("%-26s %11.1f %11.1f %7.2fx\n", args.c_str(), Figure(c, "battle_us"), Figure(c, "bare_us"),
                        Figure(c, "ratio"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return RunPaired(argc, argv, reporter);
}
