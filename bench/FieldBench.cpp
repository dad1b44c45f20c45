// Cost of one battle frame with the battlefield's objects: two players'
// soldiers, local pickups, cover, capture points and watchers on the host,
// against the same frame with the two soldiers alone.
#include <benchmark/benchmark.h>

#include <string>

#include "OfflineBattle.h"
#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/CapturePoint.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGameEnvironmentManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/ItemBase.h"
#include "battle/Net.h"
#include "battle/Obstacles.h"
#include "battle/StealthDetector.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "profile/PerkData.h"

namespace {

// A capture mode that hands its points their markers.
class BenchCaptureMode : public Tarvex::GameModeBase, public Tarvex::ICaptureGameMode {
    ENGINE_COMPONENT(BenchCaptureMode)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::FrontLine; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
    std::vector<Tarvex::CapturePoint*>& CapturePoints() override { return points; }
    const std::vector<Tarvex::CapturePointCreator*>& CapturePointCreators() override { return creators; }
    std::vector<Tarvex::CapturePoint*> points;
    std::vector<Tarvex::CapturePointCreator*> creators;
};
ENGINE_REGISTER(BenchCaptureMode, Tarvex::GameModeBase) {}

Tarvex::PerkData g_Perk;

void Frame() { Engine::Runtime::Get().Frame(1.0f / 60); }

void BuildField(bool withObjects) {
    OfflineBattle::ResetRuntime();
    Tarvex::GlobalData::ActivePerk = &g_Perk;
    Tarvex::Net::EnsureSession();
    for (const std::string& n : Tarvex::InGameManager::StartDependencies())
        Tarvex::DependencyController::SetLoaded(n, Tarvex::DependencyType::Local);

    auto* ground = Engine::CreateObject("Ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({400, 1});
    auto* managers = Engine::CreateObject("Managers");
    managers->AddComponent<Tarvex::InGameManager>();
    managers->AddComponent<Tarvex::InGameEnvironmentManager>();
    auto* pools = managers->AddComponent<Tarvex::InGamePoolManager>();
    pools->m_CreateWeaponPools = false;
    Engine::Templates::Register("BenchMedikit", {{"layer", "Item"}, {"components", Engine::Json::array({{{"type", "ItemMedikit"}}})}});
    Engine::Templates::Register("CapturePoint", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                     {{"type", "CapturePoint"}}})}});
    pools->m_PoolGroups = {Tarvex::PoolGroup{"BenchMedikit", "BenchMedikit", 300, 10, {}},
                           Tarvex::PoolGroup{"CapturePoint", "CapturePoint", 10, 1, {}}};
    Frame();

    // Two soldiers walking the field (this device's and a second one).
    for (int i = 0; i < 2; ++i) {
        auto* soldier = Engine::CreateObject("Soldier" + std::to_string(i));
        soldier->GetTransform().SetPosition({-150.0f + i * 3, 0, 0});
        soldier->AddComponent<Engine::NetworkView>();
        soldier->AddComponent<Tarvex::Health>()->m_ControlByMaster = false;
        soldier->AddComponent<Tarvex::PlayerController>();
    }
    Frame();
    if (withObjects) {
        // 300 pickups out of reach, 50 pieces of cover, 10 points, 40 watchers.
        for (int i = 0; i < 300; ++i) pools->Get("BenchMedikit", {-100.0f + i * 0.6f, 0, 0}, {});
        for (int i = 0; i < 50; ++i) {
            auto* o = Engine::CreateObject("Cover");
            o->SetLayer(Engine::Layers::NameToLayer("Obstacle"));
            o->GetTransform().SetPosition({-100.0f + i * 4, 0.5f, 0});
            o->AddComponent<Engine::NetworkView>();
            o->AddComponent<Engine::BoxCollider2D>();
            o->AddComponent<Tarvex::Health>()->Initialize(500);
            o->AddComponent<Tarvex::DestroyableObstacle>();
        }
        auto* mode = Engine::CreateObject("Mode")->AddComponent<BenchCaptureMode>();
        for (int i = 0; i < 10; ++i) {
            auto* marker = Engine::CreateObject("Marker");
            marker->GetTransform().SetPosition({-90.0f + i * 20, 0, 0});
            mode->creators.push_back(marker->AddComponent<Tarvex::CapturePointCreator>());
        }
        for (int i = 0; i < 40; ++i) {
            auto* w = Engine::CreateObject("Watcher");
            w->GetTransform().SetPosition({-100.0f + i * 5, 1, 0});
            w->AddComponent<Engine::NetworkView>();
            w->AddComponent<Tarvex::StealthDetector>()->m_FacingLeft = i % 2;
        }
        Frame();
        (void)mode;
        // The points spawn through the network (here the default pool).
        auto* m = static_cast<BenchCaptureMode*>(Engine::Runtime::Get().FindObjectOfType<BenchCaptureMode>());
        // Points only start once a game mode exists; the bench drives them directly.
        for (std::size_t i = 0; i < m->creators.size(); ++i) m->creators[i]->Initialize(static_cast<int>(i));
    }
    for (int i = 0; i < 30; ++i) Frame();
}

void Run(benchmark::State& state, bool withObjects) {
    BuildField(withObjects);
    float x = -150;
    for (auto _ : state) {
        x = x > 100 ? -150 : x + 0.05f;  // 3 units/s
        for (Tarvex::PlayerController* p : Tarvex::PlayerController::All()) p->GetTransform().SetPosition({x, 0, 0});
        Frame();
    }
    int capturing = 0;
    for (auto* p : Engine::Runtime::Get().FindObjectsOfType<Tarvex::CapturePoint>()) capturing += p->Initialized();
    state.counters["points"] = capturing;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
}

void BM_FieldFrameTwoSoldiersOnly(benchmark::State& state) { Run(state, false); }
void BM_FieldFrame(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_FieldFrameTwoSoldiersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
