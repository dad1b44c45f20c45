// Cost of one frame of the runtime with many objects, each running an
// update and a routine.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

// Measures two costs of the runtime: a frame over a standing population of objects, and creating
// and destroying objects in batches of 1000. Both benchmarks attach this component, whose two
// counters keep the work per object tiny.
class Ticker : public Engine::Component {
public:
    void Update() override { m_Updates += 1; }
    Engine::Routine CoTick() {
        for (;;) {
            m_Steps += 1;
            // Suspends the endless loop; without it the routine would never hand control back.
            co_await Engine::NextFrame{};
        }
    }
    long m_Updates = 0;
    long m_Steps = 0;
};

void BM_FrameWithObjects(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    auto& rt = Engine::Runtime::Get();
    // Google Benchmark may call this function several times while it settles the iteration count,
    // so the setup starts from a reset runtime.
    rt.Reset();
    Engine::Time::State().simulatedRealtime = true;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = Engine::CreateObject("ticker")->AddComponent<Ticker>();
        t->StartRoutine(t->CoTick());
    }
    // Run before the timed loop, so first-frame work stays out of the measurement.
    rt.Frame(1.0f / 60.0f);  // starts
    for (auto _ : state) rt.Frame(1.0f / 60.0f);
    state.counters["objects"] = count;
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert) ;
    rt.Reset();
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    auto& rt = Engine::Runtime::Get();
    rt.Reset();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto* o = Engine::CreateObject("temp");
            o->AddComponent<Ticker>();
            Engine::Destroy(o);
        }
        // Inside the timed loop, so each iteration covers 1000 create-and-destroy pairs plus one
        // frame.
        rt.Frame(1.0f / 60.0f);
    }
    rt.Reset();
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
