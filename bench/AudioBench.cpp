// Cost of making the game's synthesised clips (they are made at first use).
#include <benchmark/benchmark.h>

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
        benchmark::DoNotOptimize(clip->Frames());
    }
}
BENCHMARK_CAPTURE(BM_MakeClip, MainMenuMusic, "MainMenuMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, ExplosionSound, "ExplosionSound1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeClip, RifleShot, "RifleShotSound")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
