// Frame cost of the heaviest mutation wave: a zombie horde at Nightmare,
// VeryLong and SuperFast (120 zombies, no cap on the living) with raining
// rockets and close air support, in the authored scene, headless. Prints
// the mean and the worst frame of the wave, then, in the same run, a bare
// Box2D world of the same bodies stepping alone, and the ratio of the means.
//
// The bare world is the battle's own: every half second of the wave the
// battle's Box2D world is copied body for body (type, pose, velocity, every
// fixture's shape, density, friction, sensor flag and layer, with the
// battle's layer matrix as the only contact filter) into a plain b2World,
// which then takes the same number of fixed steps the battle took in that
// half second, its bodies held at the velocities they had. Its time is the
// bare figure, so both sides hold the same bodies and contacts at every
// moment of the wave.
//
// Two waves run: the wave as it plays (rockets and air support thin the
// horde), and the same wave with the zombies made unkillable, so that the
// whole horde of 120 is alive and fighting at once.
//
// Each wave also prints the frames' CPU time (on a busy machine the wall
// clock counts waiting too) and a fingerprint of every body's pose and
// velocity and every unit's health at its end: a speed change that leaves
// the play alone leaves the fingerprint alone.
//
//     build/bench/bench_HordeWaveBench [seconds of each wave, default 60]
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/RunManagers.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "BareWorld.h"
#include "ModeBattle.h"
#include "FightFingerprint.h"
#include "battle/BattleLaunch.h"
#include "modes/arena/TotallyRandomMess.h"
#include "profile/PlayerDataManager.h"

namespace {

using BenchSupport::BareWorld;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double mean = 0, worst = 0;
    double cpuMean = 0;  // the thread's own CPU time: on a busy machine the wall clock also counts waiting
    double cpuWorst = 0;
    int worstFrame = -1, cpuWorstFrame = -1;  // which frame of the wave
    // What happened in the frame of the worst CPU time: objects made (a pool
    // growing), zombies spawned.
    long cpuWorstObjects = 0;
    int cpuWorstSpawns = 0;
    int frames = 0;
};

// This thread's CPU time in milliseconds.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Peak {
    int bodies = 0, dynamic = 0, contacts = 0, zombies = 0, spawned = 0, fixtures = 0, sensors = 0, parts = 0;
    double aliveSum = 0;
    int aliveSamples = 0;
    std::uint64_t fingerprint = 0;
};

// The wave, and beside it the bare copies of its world.
Figures RunWave(float seconds, bool unkillable, Peak& peak, Figures& bare) {
    Engine::Runtime::Get().Reset();
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::VeryLong;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::SuperFast;
    if (!ModeBattle::Load(Tarvex::GameMode::TotallyRandomMess, "TotallyRandomMess")) std::exit(1);
    Tarvex::TotallyRandomMess* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->Started() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::TotallyRandomMess>();
    }
    if (!mode || !Tarvex::PlayerController::Instance()) {
        std::fprintf(stderr, "the battle did not start\n");
        std::exit(1);
    }
    // The wave alone, on a soldier the horde cannot kill.
    mode->StopAllRoutines();
    Tarvex::PlayerController::Instance()->Health()->SetDamageFactor(0);
    auto* units = Tarvex::InGameUnitManager::Instance();
    if (unkillable && units)
        units->OnEnemySpawn().AddListener([](Engine::GameObject& unit) {
            if (auto* c = unit.GetComponent<Tarvex::BaseCharacterController>())
                if (c->Health()) c->Health()->SetDamageFactor(0);
        });
    using M = Tarvex::TRMMutation;
    mode->StartWave(0, M::Enemy_ZombieHorde, M::Rule_CloseAirSupport, M::Rule_RainingRockets);
    // Through the slot machine to the first spawn.
    for (int i = 0; i < 60 * 9 && mode->Spawned() == 0; ++i) Engine::Runtime::Get().Frame(kFrame);

    Figures f;
    double total = 0, bareTotal = 0, cpuTotal = 0, bareCpuTotal = 0;
    const int frames = static_cast<int>(seconds / kFrame);
    constexpr int kWindow = 30;
    auto& physics = Engine::PhysicsWorld::Get();
    for (int start = 0; start < frames; start += kWindow) {
        // The bare copy of the world as it stands at the window's start.
        BareWorld copy(physics);
        int alive = units ? static_cast<int>(units->SpawnedEnemies().size()) : 0;
        peak.zombies = std::max(peak.zombies, alive);
        peak.aliveSum += alive;
        ++peak.aliveSamples;
        peak.bodies = std::max(peak.bodies, copy.dynamic + copy.other);
        peak.dynamic = std::max(peak.dynamic, copy.dynamic);
        if (copy.fixtures > peak.fixtures) {
            peak.fixtures = copy.fixtures;
            peak.sensors = copy.sensors;
        }
        peak.parts = std::max(peak.parts, copy.parts);
        const int end = std::min(frames, start + kWindow);
        std::vector<int> stepsPerFrame;
        for (int i = start; i < end; ++i) {
            const std::int64_t before = physics.StepCount();
            const auto objectsBefore = static_cast<long>(Engine::Runtime::Get().ObjectCount());
            const int spawnedBefore = mode->Spawned();
            const double c0 = CpuMs();
            const auto t0 = Clock::now();
            Engine::Runtime::Get().Frame(kFrame);
            const double ms = Ms(Clock::now() - t0);
            const double cpu = CpuMs() - c0;
            cpuTotal += cpu;
            total += ms;
            if (ms > f.worst) {
                f.worst = ms;
                f.worstFrame = i;
            }
            if (cpu > f.cpuWorst) {
                f.cpuWorst = cpu;
                f.cpuWorstFrame = i;
                f.cpuWorstObjects = static_cast<long>(Engine::Runtime::Get().ObjectCount()) - objectsBefore;
                f.cpuWorstSpawns = mode->Spawned() - spawnedBefore;
            }
            stepsPerFrame.push_back(static_cast<int>(physics.StepCount() - before));
        }
        // The copy takes the same steps, frame by frame.
        const float dt = Engine::Time::FixedDeltaTime();
        for (int steps : stepsPerFrame) {
            const double c0 = CpuMs();
            const auto t0 = Clock::now();
            for (int k = 0; k < steps; ++k) copy.Step(dt);
            const double ms = Ms(Clock::now() - t0);
            bareCpuTotal += CpuMs() - c0;
            bareTotal += ms;
            bare.worst = std::max(bare.worst, ms);
        }
        peak.contacts = std::max(peak.contacts, copy.Contacts());
    }
    bare.frames = frames;
    bare.mean = bareTotal / frames;
    bare.cpuMean = bareCpuTotal / frames;
    peak.spawned = mode->Spawned();
    peak.fingerprint = FightFingerprint::OfBattle();
    f.frames = frames;
    f.mean = total / frames;
    f.cpuMean = cpuTotal / frames;
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return f;
}

void Report(const char* title, const Peak& peak, const Figures& battle, const Figures& bare) {
    std::printf("%s: %d zombies spawned, alive at most %d (%.1f on average), at most %d rigid bodies (%d dynamic) "
                "with %d fixtures (%d of them triggers), %d touching contacts; at most %d body-part hit boxes "
                "out of the broad phase (no fixtures: the copy has none of them)\n",
                title, peak.spawned, peak.zombies, peak.aliveSamples ? peak.aliveSum / peak.aliveSamples : 0.0,
                peak.bodies, peak.dynamic, peak.fixtures, peak.sensors, peak.contacts, peak.parts);
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms (frame %d) over %d frames of %.1f ms\n", battle.mean,
                battle.worst, battle.worstFrame, battle.frames, kFrame * 1000);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare.mean, bare.worst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare.mean > 0 ? battle.mean / bare.mean : 0.0);
    std::printf("  CPU time only: battle %.3f ms (worst %.3f ms, frame %d: %ld objects made, %d zombies spawned), bare "
                "%.3f ms, ratio %.2f\n",
                battle.cpuMean, battle.cpuWorst, battle.cpuWorstFrame, battle.cpuWorstObjects, battle.cpuWorstSpawns,
                bare.cpuMean, bare.cpuMean > 0 ? battle.cpuMean / bare.cpuMean : 0.0);
    std::printf("  world at the end: %016llx\n", static_cast<unsigned long long>(peak.fingerprint));
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 60.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Peak played, alive;
    Figures playedBare, aliveBare;
    const Figures playedWave = RunWave(seconds, false, played, playedBare);
    const Figures aliveWave = RunWave(seconds, true, alive, aliveBare);
    Report("horde wave (Nightmare, VeryLong, SuperFast; raining rockets, close air support)", played, playedWave,
           playedBare);
    Report("the same wave, zombies unkillable (the whole horde alive)", alive, aliveWave, aliveBare);
    auto ratio = [](const Figures& a, const Figures& b) { return b.mean > 0 ? a.mean / b.mean : 0.0; };
    const double worst = std::max(playedWave.worst, aliveWave.worst);
    const double cpuWorst = std::max(playedWave.cpuWorst, aliveWave.cpuWorst);
    std::printf("goals: as played within 2x bare (%.2f: %s), whole horde within 3x (%.2f: %s), worst frame under "
                "4 ms (%.3f ms: %s; CPU time %.3f ms: %s)\n",
                ratio(playedWave, playedBare), ratio(playedWave, playedBare) <= 2 ? "met" : "not met",
                ratio(aliveWave, aliveBare), ratio(aliveWave, aliveBare) <= 3 ? "met" : "not met", worst,
                worst < 4 ? "met" : "not met", cpuWorst, cpuWorst < 4 ? "met" : "not met");
    return 0;
}
