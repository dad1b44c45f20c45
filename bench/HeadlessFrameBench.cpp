// Cost of a headless frame of a battle scene (the test battle: a mode
// spawning soldiers against the player), with every frame drawn by the
// software renderer and with only the frames a screenshot takes drawn (here
// none): the simulation is the same, the pictures are what differ.
//
// Runs the game as a fresh process with fixed frame steps (as fast as it
// can) and measures from the end of its first frame to the end of its last.
#include <benchmark/benchmark.h>

#include <string>

#include "GameProcess.h"

namespace {

constexpr int kFrames = 300;

void BM_HeadlessBattleFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    std::vector<std::string> options = {"--scene", "tests/scenes/BattleTest.json", "--frames", std::to_string(kFrames),
                                        "--frame-dt", "0.0166667"};
    if (draw) options.push_back("--draw-every-frame");
    for (auto _ : state) {
        const GameProcess::Result r = GameProcess::Run(options);
        if (!r.ok || r.frames != kFrames) {
            state.SkipWithError("the game did not run the battle");
            return;
        }
        state.SetIterationTime(static_cast<double>(r.lastEnd - r.firstEnd) * 1e-9 / (kFrames - 1));
    }
}
BENCHMARK(BM_HeadlessBattleFrame)
    ->ArgName("draw_every_frame")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
