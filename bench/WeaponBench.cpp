// Cost of weapon fire in the 200-unit moving battle (the crowd of
// MovingCrowd.h, walking and querying every step): 60 rifles whose rays pass
// through up to three units, 20 eight-pellet shotguns and ten 20-target
// blasts a second, each shot settled on this device (single play: it is the
// host). The same crowd unarmed, and the bare Box2D program, run alongside.
//
// The paired benchmarks step the battle (armed or not) and the bare program
// side by side; after the table the ratios to the bare program are printed,
// with the cost of the fire per frame and per shot (armed minus unarmed, in
// bare steps).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "MovingCrowd.h"
#include "PairedReporter.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/ConstructCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponBase.h"

namespace {

using namespace MovingCrowd;

constexpr int Units = 200, Rifles = 60, Shotguns = 20, BlastsPerSecond = 10;
constexpr std::int64_t StepMs = 40;

int g_Shots = 0, g_Hits = 0, g_Blasts = 0;

// Holds the trigger of its unit's weapon every frame; the locks pace it.
class BenchGunner : public Engine::Component {
    ENGINE_COMPONENT(BenchGunner)
public:
    void Update() override {
        if (Tarvex::WeaponBase* w = unit ? unit->CurrentWeapon() : nullptr) {
            if (w->CurrentAmmoInClip() <= 1) w->ForceSetAmmo(w->ClipSize(), 0);
            w->Fire();
        }
    }
    Tarvex::BaseCharacterController* unit = nullptr;
};
ENGINE_REGISTER(BenchGunner, Engine::Component) {}

// Sets off a blast among the walking units at a fixed rate.
class BenchBlaster : public Engine::Component {
    ENGINE_COMPONENT(BenchBlaster)
public:
    void Update() override {
        m_Clock += Engine::Time::DeltaTime();
        while (m_Clock >= 1.0f / BlastsPerSecond) {
            m_Clock -= 1.0f / BlastsPerSecond;
            const float x = SpawnX((m_Next++ * 37) % Units, Units);
            Engine::GameObject* o = Engine::Network::Instantiate("BenchShell", {x, 1, 0}, Engine::Quaternion::Identity());
            if (auto* shell = o ? o->GetComponent<Tarvex::Weapon::ExplosiveProjectile>() : nullptr) {
                shell->SetPenetrationCount(20);
                shell->SetExplosionRadius(22);
                shell->SetDamage(1);
                shell->DestroyProjectile();
                ++g_Blasts;
            }
        }
    }

private:
    float m_Clock = 0;
    int m_Next = 0;
};
ENGINE_REGISTER(BenchBlaster, Engine::Component) {}

Engine::Json WeaponTemplate(int type, float damage, int pellets, int penetration, float rate) {
    return {{"components",
             Engine::Json::array({{{"type", "WeaponBase"},
                                   {"fields",
                                    {{"m_WeaponName", "BenchWeapon"}, {"m_WeaponType", type}, {"m_Damage", damage},
                                     {"m_Pellets", pellets}, {"m_PenetrationCount", penetration}, {"m_FireRate", rate},
                                     {"m_Range", 20}, {"m_Accuracy", 0.05}, {"m_ClipSize", 1000},
                                     {"m_DisplayMuzzleflash", false}, {"m_EjectingCaseOnFire", false}}}}})},
            {"children", Engine::Json::array({{{"name", "Sprite"}, {"children", Engine::Json::array({{{"name", "Collider"}}})}}})}};
}

// The moving crowd, never dying; armed, with the gunners among them and the blasts.
void BuildBattle(bool armed, float step) {
    Engine::Templates::Register("BenchShell", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                   {{"type", "ExplosiveProjectile"}}})}});
    Engine::GameObject* managers = BuildCrowd(Units, step, {Tarvex::PoolGroup{"BenchShell", "BenchShell", 4, 4, {}}});
    g_Shots = g_Hits = g_Blasts = 0;
    for (Tarvex::BaseCharacterController* unit : Tarvex::InGameUnitManager::Instance()->SpawnedEnemies())
        if (Tarvex::Health* h = unit->Health()) h->Initialize(1e9f);
    // Weapons step only in a battle with a local soldier; it stands well above the crowd.
    for (const std::string& name : Tarvex::PlayerController::StartDependencies())
        Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Global);
    auto* local = Engine::CreateObject("Local");
    local->GetTransform().SetPosition({0, 50, 0});
    local->AddComponent<Tarvex::PlayerController>();
    if (armed) {
        const std::uint32_t enemies = Engine::Layers::GetMask({"Enemy"});
        Engine::Templates::Register("BenchRifle", WeaponTemplate(61, 30, 1, 2, 0.1f));
        Engine::Templates::Register("BenchShotgun", WeaponTemplate(41, 12, 8, 0, 0.8f));
        for (int i = 0; i < Rifles + Shotguns; ++i) {
            auto* go = Engine::CreateObject("Gunner");
            go->SetLayer(Engine::Layers::NameToLayer("Ally"));
            go->GetTransform().SetPosition({static_cast<float>(i * 5 % (Units * 2)) - Units - 1.0f, 0.9f, 0});
            auto* unit = go->AddComponent<Tarvex::ConstructCharacterController>();
            Engine::GameObject* w = Engine::Templates::Instantiate(i < Rifles ? "BenchRifle" : "BenchShotgun");
            auto* weapon = w->GetComponent<Tarvex::WeaponBase>();
            unit->PickupWeapon(weapon);
            weapon->SetShootingMask(enemies);
            weapon->OnFire().AddListener([](Tarvex::WeaponBase&) { ++g_Shots; });
            weapon->OnHit().AddListener([](Tarvex::WeaponBase&, float) { ++g_Hits; });
            go->AddComponent<BenchGunner>()->unit = unit;
        }
        managers->AddComponent<BenchBlaster>();
    }
    SettleCrowd(step);
    if (!Tarvex::PlayerController::Instance()) Engine::Log::Error("WeaponBench: the local soldier never started");
}

void Run(benchmark::State& state, bool armed) {
    BuildBattle(armed, StepSeconds(StepMs));
    const int shots = g_Shots, hits = g_Hits, blasts = g_Blasts;
    for (auto _ : state) Engine::Runtime::Get().Frame(StepSeconds(StepMs));
    const double frames = static_cast<double>(state.iterations());
    state.counters["shots/frame"] = static_cast<double>(g_Shots - shots) / frames;
    state.counters["hits/frame"] = static_cast<double>(g_Hits - hits) / frames;
    state.counters["blasts/frame"] = static_cast<double>(g_Blasts - blasts) / frames;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    TearDown();
}

void BM_CrowdUnarmed(benchmark::State& state) { Run(state, false); }
void BM_CrowdUnderFire(benchmark::State& state) { Run(state, true); }

void BM_BareBox2D(benchmark::State& state) {
    BareCrowd bare(Units, StepSeconds(StepMs));
    for (auto _ : state) bare.Step();
    benchmark::DoNotOptimize(bare.found);
}

// The battle (arg 1: armed) and the bare program step for step.
void BM_Paired(benchmark::State& state) {
    const bool armed = state.range(0) != 0;
    const float step = StepSeconds(StepMs);
    BuildBattle(armed, step);
    BareCrowd bare(Units, step);
    const int shots = g_Shots;
    StepPaired(state, step, bare);
    const double n = static_cast<double>(state.iterations());
    state.counters["shots/frame"] = static_cast<double>(g_Shots - shots) / n;
    TearDown();
}

BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdUnarmed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdUnderFire)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paired)->Arg(0)->Arg(1)->ArgName("armed")->Unit(benchmark::kMicrosecond);

// Prints the table as usual, then the paired runs' ratios and the fire's cost.
class FireReporter : public PairedReporter {
public:
    void PrintSummary() const override {
        if (Paired().empty()) return;
        std::printf("\n%d moving units / bare Box2D, step for step (CPU time per %lld ms step):\n", Units,
                    static_cast<long long>(StepMs));
        std::printf("%-12s %11s %11s %8s %12s\n", "battle", "battle us", "bare us", "ratio", "shots/frame");
        for (const auto& [args, c] : Paired())
            std::printf("%-12s %11.1f %11.1f %7.2fx %12.2f\n", args == "armed:1" ? "under fire" : "unarmed",
                        Figure(c, "battle_us"), Figure(c, "bare_us"), Figure(c, "ratio"), Figure(c, "shots/frame"));
        const auto armed = Paired().find("armed:1"), unarmed = Paired().find("armed:0");
        if (armed == Paired().end() || unarmed == Paired().end()) return;
        // Taken from the ratios, so that a machine busier in one run than in the other counts less.
        const double bare = (Figure(armed->second, "bare_us") + Figure(unarmed->second, "bare_us")) / 2;
        const double extra = Figure(armed->second, "ratio") - Figure(unarmed->second, "ratio");
        const double fire = extra * bare;
        const double shots = Figure(armed->second, "shots/frame");
        std::printf("weapon fire: %.1f us a frame (%.2fx bare), %.2f us a shot (blasts included)\n", fire, extra,
                    shots > 0 ? fire / shots : 0.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    FireReporter reporter;
    return RunPaired(argc, argv, reporter);
}
