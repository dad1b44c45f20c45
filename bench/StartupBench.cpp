// Start-up: from the start of a fresh game process to the end of the first
// frame that shows the menus in full (the hub, with the black cover of the
// start-up lifted), headless, with a screenshot of that frame.
//
// Two players are measured:
// - returning: a data folder and an art cache left by an earlier run;
// - first start: an empty data folder and an empty art cache every run.
//
// Every timed run stops itself at that frame (--until-menus) and its own
// screenshot is checked against a picture of the settled menus of the same
// kind of start (taken once, after 300 frames): a black frame, the loading
// screen or a half-drawn hub fails the benchmark rather than being timed.
// Each row also reports the median time, the peak resident memory and the
// CPU time of the process (all its threads).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProcess.h"

extern "C" unsigned char* stbi_load(const char* filename, int* x, int* y, int* comp, int req_comp);
extern "C" void stbi_image_free(void* retval_from_stbi_load);

namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool Read(const std::string& png) {
        int n = 0;
        unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
        if (!px) return false;
        rgb.assign(px, px + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(px);
        return true;
    }
    // Share of pixels brighter than near-black.
    double Lit() const {
        long lit = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) lit += (rgb[i] + rgb[i + 1] + rgb[i + 2]) > 48 ? 1 : 0;
        return rgb.empty() ? 0.0 : static_cast<double>(lit) * 3 / static_cast<double>(rgb.size());
    }
    // Share of pixels within a small difference of the other picture's.
    double Agreement(const Picture& other) const {
        if (w != other.w || h != other.h || rgb.empty()) return 0;
        long same = 0;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(rgb[i + c] - other.rgb[i + c]));
            same += d <= 24 ? 1 : 0;
        }
        return static_cast<double>(same) * 3 / static_cast<double>(rgb.size());
    }
};

// A run's picture shows the hub when it is lit and matches the settled hub.
constexpr double kMinAgreement = 0.97;

GameProcess::Folders Fresh(const std::string& name) {
    GameProcess::Folders f{GameProcess::Scratch() / name / "data", GameProcess::Scratch() / name / "cloud",
                           GameProcess::Scratch() / name / "cache"};
    std::error_code ec;
    fs::remove_all(GameProcess::Scratch() / name, ec);
    fs::create_directories(f.data, ec);
    fs::create_directories(f.cloud, ec);
    fs::create_directories(f.cache, ec);
    return f;
}

bool ChooseLanguage(const fs::path& prefs) {
    std::string text;
    if (FILE* f = std::fopen(prefs.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    const std::size_t at = text.find("\"int\": {");
    if (at == std::string::npos) return false;
    if (text.find("\"LanguageSelected\"") == std::string::npos) text.insert(at + 8, "\n  \"LanguageSelected\": 1,");
    FILE* f = std::fopen(prefs.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// The settled hub of a first start (the language choice is still open) and
// of a returning player (whose folders are kept for the timed runs).
struct References {
    Picture firstStart, returning;
    GameProcess::Folders returningFolders;
    std::string error;
};

const References& Refs() {
    static const std::unique_ptr<References> refs = [] {
        auto r = std::make_unique<References>();
        const std::string shot = (GameProcess::Scratch() / "reference.png").string();
        const auto first = Fresh("reference-first");
        std::remove(shot.c_str());
        if (!GameProcess::Run({"--frames", "300", "--screenshot", shot}, first).ok || !r->firstStart.Read(shot))
            r->error = "the first start did not run";
        // The returning player has played before and chosen a language (as
        // the language screen's Play button stores it).
        r->returningFolders = Fresh("returning");
        GameProcess::Run({"--frames", "300"}, r->returningFolders);
        if (!ChooseLanguage(r->returningFolders.data / "prefs.json")) r->error = "no preferences after a run";
        std::remove(shot.c_str());
        if (!GameProcess::Run({"--frames", "300", "--screenshot", shot}, r->returningFolders).ok ||
            !r->returning.Read(shot))
            r->error = "the returning player's run did not run";
        if (r->error.empty() && (r->firstStart.Lit() < 0.3 || r->returning.Lit() < 0.3))
            r->error = "the settled menus are black";
        return r;
    }();
    return *refs;
}

void BM_StartToFirstHubFrame(benchmark::State& state) {
    const bool returning = state.range(0) != 0;
    const References& refs = Refs();
    if (!refs.error.empty()) {
        state.SkipWithError(refs.error.c_str());
        return;
    }
    const Picture& reference = returning ? refs.returning : refs.firstStart;
    const std::string shot = (GameProcess::Scratch() / "shot.png").string();
    double exitSeconds = 0, cpu = 0, agreement = 1, frames = 0;
    long peakKb = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const GameProcess::Folders folders = returning ? refs.returningFolders : Fresh("first-start");
        std::remove(shot.c_str());
        const GameProcess::Result r = GameProcess::Run({"--until-menus", "--frames", "2000", "--screenshot", shot}, folders);
        Picture picture;
        if (!r.ok || !picture.Read(shot)) {
            state.SkipWithError("the game did not run or wrote no screenshot");
            return;
        }
        const double agree = picture.Agreement(reference);
        if (picture.Lit() < 0.3 || agree < kMinAgreement) {
            std::fprintf(stderr, "timed frame %lld matches the settled hub in %.1f %% of its pixels (%s)\n", r.frames,
                         agree * 100, shot.c_str());
            state.SkipWithError("a timed frame does not show the hub");
            return;
        }
        state.SetIterationTime(static_cast<double>(r.lastEnd - r.started) * 1e-9);
        times.push_back(static_cast<double>(r.lastEnd - r.started) * 1e-6);
        exitSeconds += static_cast<double>(r.exited - r.started) * 1e-9;
        cpu += r.cpuSeconds;
        agreement = std::min(agreement, agree);
        frames += static_cast<double>(r.frames);
        peakKb = std::max(peakKb, r.maxRssKb);
    }
    const double n = static_cast<double>(state.iterations());
    std::sort(times.begin(), times.end());
    // The machine may be shared: the median says more than the mean.
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["frame"] = frames / n;
    state.counters["to_exit_ms"] = exitSeconds * 1e3 / n;
    state.counters["cpu_ms"] = cpu * 1e3 / n;
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["match_pct"] = agreement * 100;
}
BENCHMARK(BM_StartToFirstHubFrame)
    ->ArgName("returning")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
