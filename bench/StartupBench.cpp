// Start-up: from the start of a fresh game process to the end of the first
// frame that shows the scene "Start" (the frames before its screens are up
// are black), headless, without and with a screenshot of that frame. A
// returning player is measured: the first run makes the profile.
//
// The frame is found once: the first frame count whose screenshot is not
// black. Each measured run then stops after that frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "GameProcess.h"

extern "C" unsigned char* stbi_load(const char* filename, int* x, int* y, int* comp, int req_comp);
extern "C" void stbi_image_free(void* retval_from_stbi_load);

namespace {

bool ShowsSomething(const std::string& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px) return false;
    long lit = 0;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) lit += (px[i * 3] + px[i * 3 + 1] + px[i * 3 + 2]) > 48 ? 1 : 0;
    stbi_image_free(px);
    return lit > static_cast<long>(w) * h / 10;
}

// The first frame that shows the start scene (0 when none in 120 frames).
int FirstShownFrame() {
    static const int frame = [] {
        GameProcess::Run({"--frames", "30"});  // makes the profile
        const std::string shot = (GameProcess::Scratch() / "probe.png").string();
        for (int n = 1; n <= 120; ++n) {
            std::remove(shot.c_str());
            if (GameProcess::Run({"--frames", std::to_string(n), "--screenshot", shot}).ok && ShowsSomething(shot))
                return n;
        }
        return 0;
    }();
    return frame;
}

void BM_StartToFirstFrameOfStart(benchmark::State& state) {
    const bool screenshot = state.range(0) != 0;
    const int frame = FirstShownFrame();
    if (frame == 0) {
        state.SkipWithError("the start scene never showed");
        return;
    }
    std::vector<std::string> options = {"--frames", std::to_string(frame)};
    if (screenshot) options.insert(options.end(), {"--screenshot", (GameProcess::Scratch() / "shot.png").string()});
    double whole = 0;
    for (auto _ : state) {
        const GameProcess::Result r = GameProcess::Run(options);
        if (!r.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(static_cast<double>(r.lastEnd - r.started) * 1e-9);
        whole += static_cast<double>(r.exited - r.started) * 1e-9;
    }
    state.counters["frame"] = frame;
    state.counters["to_exit_ms"] = whole * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToFirstFrameOfStart)
    ->ArgName("screenshot")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
