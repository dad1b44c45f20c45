// Cost of weapon fire in a 200-unit battle: 60 rifles whose rays pass through
// up to three units, 20 eight-pellet shotguns and ten 20-target blasts a
// second, each shot settled on this device (single play: it is the host).
// The same battle without weapons runs alongside as the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "battle/InGamePoolManager.h"
#include "characters/ConstructCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponBase.h"

namespace {

constexpr int Units = 200, Rifles = 60, Shotguns = 20, BlastsPerSecond = 10;
constexpr float Step = 0.02f;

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

// Sets off a blast among the units at a fixed rate.
class BenchBlaster : public Engine::Component {
    ENGINE_COMPONENT(BenchBlaster)
public:
    void Update() override {
        m_Clock += Engine::Time::DeltaTime();
        while (m_Clock >= 1.0f / BlastsPerSecond) {
            m_Clock -= 1.0f / BlastsPerSecond;
            const float x = static_cast<float>((m_Next++ * 37) % Units) * 2 - Units;
            Engine::GameObject* o = Engine::Network::Instantiate("BenchShell", {x, 1, 0}, Engine::Quaternion::Identity());
            if (auto* shell = o ? o->GetComponent<Tarvex::Weapon::ExplosiveProjectile>() : nullptr) {
                shell->SetPenetrationCount(20);
                shell->SetExplosionRadius(22);
                shell->SetDamage(1);
                shell->DestroyProjectile();
                ++blasts;
            }
        }
    }
    int blasts = 0;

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

int g_Shots = 0;

void BuildBattle(bool armed) {
    Engine::Log::SetConsole(false);
    Engine::Runtime::Get().Reset();
    Engine::Physics2D::ResetSettings();
    Engine::Network::Reset();
    Tarvex::DependencyController::Clear();
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Time::SetFixedDeltaTime(Step);
    g_Shots = 0;

    auto* ground = Engine::CreateObject("Ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({Units * 2 + 40.0f, 1});
    Engine::Templates::Register("BenchShell", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                   {{"type", "ExplosiveProjectile"}}})}});
    auto* managers = Engine::CreateObject("Managers");
    auto* pools = managers->AddComponent<Tarvex::InGamePoolManager>();
    pools->m_CreateWeaponPools = false;
    pools->m_PoolGroups = {Tarvex::PoolGroup{"BenchShell", "BenchShell", 4, 4, {}}};

    // The local soldier, and the crowd: shootable, never dying.
    auto* local = Engine::CreateObject("Local");
    local->GetTransform().SetPosition({0, 50, 0});
    local->AddComponent<Tarvex::PlayerController>();
    const std::uint32_t enemies = Engine::Layers::GetMask({"Enemy"});
    for (int i = 0; i < Units; ++i) {
        auto* u = Engine::CreateObject("Unit");
        u->SetLayer(Engine::Layers::NameToLayer("Enemy"));
        u->SetTag("Shootable");
        u->GetTransform().SetPosition({static_cast<float>(i) * 2 - Units, 0, 0});
        u->AddComponent<Engine::BoxCollider2D>()->SetSize({0.8f, 1.8f});
        u->AddComponent<Tarvex::Health>()->Initialize(1e9f);
    }
    if (armed) {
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
            go->AddComponent<BenchGunner>()->unit = unit;
        }
        managers->AddComponent<BenchBlaster>();
    }
    for (int i = 0; i < 30; ++i) Engine::Runtime::Get().Frame(Step);  // settle
}

void Run(benchmark::State& state, bool armed) {
    BuildBattle(armed);
    const int shotsBefore = g_Shots;
    for (auto _ : state) Engine::Runtime::Get().Frame(Step);
    const double frames = static_cast<double>(state.iterations());
    state.counters["shots/frame"] = static_cast<double>(g_Shots - shotsBefore) / frames;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
}

void BM_BattleFrameUnarmed(benchmark::State& state) { Run(state, false); }
void BM_BattleFrameWithWeaponFire(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_BattleFrameUnarmed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameWithWeaponFire)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
