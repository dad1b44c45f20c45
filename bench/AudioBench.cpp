// Cost of making the game's synthesised clips (they are made at first use).
#include <benchmark/benchmark.h>

#include <string>

#include "app/audio/GameSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace {

void BM_MakeClip(benchmark::State& state, const char* name) {
    Engine::Log::SetConsole(false);
    Tarvex::Audio::RegisterGameSounds();
    for (auto _ : state) {
        // A fresh lazy clip each time, so the samples are made anew.
        Engine::Audio::ClipLibrary::Register(name, nullptr);
        Tarvex::Audio::RegisterGameSounds();
        auto clip = Engine::Audio::ClipLibrary::Get(name);
        // The samples themselves: a lazy clip of known length tells its
        // length without making them. An unknown name would time nothing.
        if (!clip || clip->Samples().empty()) {
            state.SkipWithError((std::string("no samples made for ") + name).c_str());
            break;
        }
        benchmark::DoNotOptimize(clip->Samples().data());
    }
}
BENCHMARK_CAPTURE(BM_MakeClip, MainMenuMusic, "MainMenuMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, ExplosionSound, "ExplosionSound1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, RifleShot, "RifleShotSound1")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
