#pragma once
// What the battle benchmarks share: a mode's scene loaded as the menus'
// play button would, with a fresh profile on Nightmare, and a count of the
// living units on the field by template.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "BareWorld.h"
#include "battle/BattleLaunch.h"
#include "battle/RunManagers.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "profile/PlayerDataManager.h"

namespace ModeBattle {

// Loads `scene` for `mode` (any other GlobalData, such as the length, is
// set by the caller beforehand); false, with a line, when it does not load.
inline bool Load(Tarvex::GameMode mode, const char* scene) {
    Engine::Time::State().simulatedRealtime = true;
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::Random::Seed(7);
    for (const char* name : {"Start", "GameResult"})
        Engine::SceneManager::Register(name, Engine::Json::parse(R"({"objects": [{"name": "Screen"}]})"));
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::ActivePerk = Tarvex::CurrentPerk();
    Tarvex::GlobalData::GameMode = mode;
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Nightmare;
    BattleTestSupport::RegisterRunManagers();
    if (Engine::SceneManager::LoadSceneNow(scene)) return true;
    std::fprintf(stderr, "the scene %s did not load\n", scene);
    return false;
}

// What is on the field and alive, by template.
inline std::map<std::string, int> Census() {
    std::map<std::string, int> out;
    for (Tarvex::BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
        const Tarvex::Health* h = u->Health();
        if (!h || h->Dead()) continue;
        std::string name = u->GetGameObject().Name();
        if (const auto cut = name.find(" ("); cut != std::string::npos) name.resize(cut);
        ++out[name];
    }
    return out;
}

// The battle benchmarks' frame: 60 a second.
constexpr float kFrame = 1.0f / 60.0f;

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Get().Frame(kFrame);
}

// What a timed run measured: the battle's frames against a bare Box2D copy
// of the same world stepping the same fixed steps alone.
struct Timing {
    int frames = 0;
    double mean = 0, worst = 0, cpu = 0;  // ms a frame; cpu: the thread's total ms
    double bare = 0, bareWorst = 0;       // ms a frame
    int bodies = 0;                       // rigid bodies at most
    std::map<std::string, int> most;      // alive at most, by template
};

// Runs the battle for `seconds` of frames. Each window of 30 frames starts
// with a fresh bare copy of the world, which then steps alone the fixed
// steps the battle took in that window. What a benchmark looks at or does
// during the run, outside the timing: `window` before each window (with its
// first frame), `frame` after each frame, `afterWindow` after each window's
// frames.
inline Timing TimeAgainstBare(float seconds, const std::function<void(int start)>& window = {},
                              const std::function<void()>& frame = {},
                              const std::function<void()>& afterWindow = {}) {
    using Clock = std::chrono::steady_clock;
    auto& physics = Engine::PhysicsWorld::Get();
    Timing out;
    out.frames = static_cast<int>(seconds / kFrame);
    constexpr int kWindow = 30;
    double total = 0, bareTotal = 0;
    for (int start = 0; start < out.frames; start += kWindow) {
        if (window) window(start);
        BenchSupport::BareWorld copy(physics);
        out.bodies = std::max(out.bodies, copy.dynamic + copy.other);
        for (const auto& [kind, n] : Census()) out.most[kind] = std::max(out.most[kind], n);
        const int end = std::min(out.frames, start + kWindow);
        std::vector<int> steps;
        for (int i = start; i < end; ++i) {
            const std::int64_t before = physics.StepCount();
            const double c0 = CpuMs();
            const auto t0 = Clock::now();
            Engine::Runtime::Get().Frame(kFrame);
            const double ms = Ms(Clock::now() - t0);
            out.cpu += CpuMs() - c0;
            total += ms;
            out.worst = std::max(out.worst, ms);
            steps.push_back(static_cast<int>(physics.StepCount() - before));
            if (frame) frame();
        }
        if (afterWindow) afterWindow();
        const float dt = Engine::Time::FixedDeltaTime();
        for (int n : steps) {
            const auto t0 = Clock::now();
            for (int k = 0; k < n; ++k) copy.Step(dt);
            const double ms = Ms(Clock::now() - t0);
            bareTotal += ms;
            out.bareWorst = std::max(out.bareWorst, ms);
        }
    }
    out.mean = out.frames > 0 ? total / out.frames : 0;
    out.bare = out.frames > 0 ? bareTotal / out.frames : 0;
    return out;
}

}  // namespace ModeBattle
