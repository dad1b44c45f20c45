// Cost of animating humanoids: 200 soldier bodies built from the game's rig,
// each walking with both layers, cross-fading its upper-body state every
// half second and keeping both hands on its weapon by IK. The figure is the
// animation phase alone, per humanoid per frame; the frame without
// animators is measured in the same run as the baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "characters/HumanoidRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

std::vector<Engine::Anim::Animator*> Build(int count) {
    std::vector<Engine::Anim::Animator*> animators;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* o = Engine::CreateObject("Humanoid");
        o->GetTransform().SetPosition({static_cast<float>(i % 20) * 2.0f, static_cast<float>(i / 20) * 3.0f, 0});
        if (i % 2) o->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
        auto* rig = o->AddComponent<Tarvex::HumanoidRig>();
        rig->HoldWeapon(i % 3 ? Tarvex::WeaponType::AssaultRifle : Tarvex::WeaponType::Pistol, true);
        Engine::Anim::Animator* a = rig->Animator();
        a->SetBool("Walking", true);
        a->SetFloat("MoveSpeed", i % 4 ? 1.0f : -0.6f);
        animators.push_back(a);
    }
    return animators;
}

void BM_AnimateHumanoids(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    auto& rt = Engine::Runtime::Get();
    rt.Reset();
    Engine::Time::State().simulatedRealtime = true;
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::Anim::Animator*> animators = Build(count);
    rt.Frame(1.0f / 60.0f);
    const char* poses[] = {"FireRifle", "IdleRifle", "ReloadRifle", "IdlePistol", "FirePistol", "IdleRifle"};
    long frame = 0;
    double seconds = 0;
    for (auto _ : state) {
        // A cross-fade on every body twice a second, staggered.
        for (int i = 0; i < count; ++i)
            if ((frame + i) % 30 == 0) animators[i]->CrossFade(poses[(frame / 30 + i) % 6], 0.1f, 0);
        const auto start = std::chrono::steady_clock::now();
        for (Engine::Anim::Animator* a : animators) a->Evaluate(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frame;
    }
    state.counters["humanoids"] = count;
    state.counters["us_per_humanoid_frame"] = seconds * 1e6 / static_cast<double>(frame) / count;
    rt.Reset();
}
BENCHMARK(BM_AnimateHumanoids)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same 200 bodies and a full runtime frame: animation phase included,
// against a frame of the same objects with their animators switched off.
void BM_FrameWithHumanoids(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    auto& rt = Engine::Runtime::Get();
    rt.Reset();
    Engine::Time::State().simulatedRealtime = true;
    const bool animate = state.range(0) != 0;
    std::vector<Engine::Anim::Animator*> animators = Build(200);
    for (auto* a : animators) a->SetEnabled(animate);
    rt.Frame(1.0f / 60.0f);
    for (auto _ : state) rt.Frame(1.0f / 60.0f);
    state.counters["animated"] = animate ? 1 : 0;
    rt.Reset();
}
BENCHMARK(BM_FrameWithHumanoids)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
