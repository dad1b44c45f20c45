// Cost of one battle frame with the battlefield's objects: two players'
// soldiers, local pickups, cover, capture points and watchers on the host,
// against the same frame with the two soldiers alone. With a setting: the
// Bodycount scene's setting and ground look (sky, parallax layers, props,
// weather) under a camera following the soldiers, undrawn as in a headless
// run, and drawn each frame against the plain look the arenas had before
// (a flat sky, five hills, earth and a grass line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
#include "engine/core/SceneBuilder.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ParallaxLayer.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/storage/Resources.h"
#include "app/art/GameArt.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "profile/PerkData.h"

namespace {

// A capture mode that hands its points their markers.
class BenchCaptureMode : public Tarvex::GameModeBase, public Tarvex::ICaptureGameMode {
    // Only the capture lists matter to the bench. The overrides that return numbers return zero,
    // so this mode grants no rewards and reports no kills.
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
    // Hands out the list itself by non-const reference, so a caller can add or remove points. Both
    // lists hold plain pointers to components made through the runtime and do not own them.
    std::vector<Tarvex::CapturePoint*>& CapturePoints() override { return points; }
    const std::vector<Tarvex::CapturePointCreator*>& CapturePointCreators() override { return creators; }
    std::vector<Tarvex::CapturePoint*> points;
    std::vector<Tarvex::CapturePointCreator*> creators;
};
ENGINE_REGISTER(BenchCaptureMode, Tarvex::GameModeBase) {}

// Has static lifetime because BuildField stores its address in GlobalData::ActivePerk, and that
// pointer outlives each single run.
Tarvex::PerkData g_Perk;

// Advances the game by a fixed 1/60 s however long the call really takes, so each iteration
// simulates the same span on fast and slow machines.
void Frame() { Engine::Runtime::Get().Frame(1.0f / 60); }

// Starts from a reset runtime, so anything a run adds itself, such as the look, has to come after
// this call. All of it happens before the timed loop.
void BuildField(bool withObjects) {
    OfflineBattle::ResetRuntime();
    Tarvex::GlobalData::ActivePerk = &g_Perk;
    Tarvex::Net::EnsureSession();
    // Marks each name the manager lists as a start dependency as loaded, before the InGameManager
    // component is created below.
    for (const std::string& n : Tarvex::InGameManager::StartDependencies())
        Tarvex::DependencyController::SetLoaded(n, Tarvex::DependencyType::Local);

    auto* ground = Engine::CreateObject("Ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the soldiers,
    // pickups and markers are placed at. It reaches from x = -200 to 200, wider than the soldiers'
    // path of -150 to about 100.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({400, 1});
    auto* managers = Engine::CreateObject("Managers");
    managers->AddComponent<Tarvex::InGameManager>();
    managers->AddComponent<Tarvex::InGameEnvironmentManager>();
    auto* pools = managers->AddComponent<Tarvex::InGamePoolManager>();
    // The pool settings and both templates are filled in before the Frame() below, the first to
    // run with the managers present.
    pools->m_CreateWeaponPools = false;
    Engine::Templates::Register("BenchMedikit", {{"layer", "Item"}, {"components", Engine::Json::array({{{"type", "ItemMedikit"}}})}});
    Engine::Templates::Register("CapturePoint", {{"components", Engine::Json::array({{{"type", "NetworkView"}},
                                                                                     {{"type", "CapturePoint"}}})}});
    // The 300 and 10 equal the pickups fetched and the markers made further down. Each group names
    // a template registered just above.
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
        // Cover stands every 4 units, from x = -100 to -100 + 49 * 4 = 96.
        for (int i = 0; i < 50; ++i) {
            auto* o = Engine::CreateObject("Cover");
            o->SetLayer(Engine::Layers::NameToLayer("Obstacle"));
            o->GetTransform().SetPosition({-100.0f + i * 4, 0.5f, 0});
            o->AddComponent<Engine::NetworkView>();
            o->AddComponent<Engine::BoxCollider2D>();
            o->AddComponent<Tarvex::Health>()->Initialize(500);
            o->AddComponent<Tarvex::DestroyableObstacle>();
        }
        // The creators are collected here by hand and initialised by index after the next frame,
        // so a marker's place in this list is the number it receives.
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
            // The remainder becomes a bool: odd watchers get true and even ones false, so
            // neighbours face opposite ways.
            w->AddComponent<Tarvex::StealthDetector>()->m_FacingLeft = i % 2;
        }
        Frame();
        (void)mode;
        // The points spawn through the network (here the default pool).
        auto* m = static_cast<BenchCaptureMode*>(Engine::Runtime::Get().FindObjectOfType<BenchCaptureMode>());
        // Points only start once a game mode exists; the bench drives them directly.
        for (std::size_t i = 0; i < m->creators.size(); ++i) m->creators[i]->Initialize(static_cast<int>(i));
    }
    // Half a second of game time (30 / 60) passes untimed, which keeps the work of starting up out
    // of the measured frames.
    for (int i = 0; i < 30; ++i) Frame();
}

enum class Look { None, Plain, Setting };

// Points at a component of a runtime object. It is null for Look::None, which Run checks before
// moving the camera, and it goes stale when Run resets the runtime, until the next AddLook clears
// it.
Engine::Gfx::Camera* g_Camera = nullptr;

// Builds one object tree from its scene description. References are resolved in a second pass,
// once the whole tree exists, and the context lives for one call only, so it carries nothing over
// from one description to the next.
void Build(const Engine::Json& spec) {
    Engine::Runtime::Get().BeginBuild();
    Engine::FieldContext ctx;
    Engine::SceneBuilder::BuildObject(spec, nullptr, ctx);
    Engine::SceneBuilder::ResolveReferences(ctx);
    Engine::Runtime::Get().EndBuild();
}

// Counts the drawn parts of the look, so the bench shows it drew what it claims.
int g_LookShapes = 0;

// Needs a field already built, since BuildField's reset would remove the camera and shapes made
// here. Both globals are cleared first, so a run without a look reports 0 parts even after one
// that had some.
void AddLook(Look look) {
    g_Camera = nullptr;
    g_LookShapes = 0;
    if (look == Look::None) return;
    auto* cam = Engine::CreateObject("Main Camera");
    cam->GetTransform().SetPosition({0, 3.2f, -10});
    g_Camera = cam->AddComponent<Engine::Gfx::Camera>();
    g_Camera->m_OrthographicSize = 6.2f;
    if (look == Look::Plain) {
        g_Camera->m_BackgroundColor = Engine::Color{0.56f, 0.77f, 0.91f, 1};
        auto shape = [](const char* name, Engine::Gfx::ShapeType type, std::vector<Engine::Vector2> points, Engine::Color color,
                        int layer) {
            auto* r = Engine::CreateObject(name)->AddComponent<Engine::Gfx::ShapeRenderer>();
            r->m_Shape = type;
            r->m_Points = std::move(points);
            r->m_Thickness = 0.3f;
            r->m_Color = color;
            r->m_SortingLayer = layer;
            ++g_LookShapes;
        };
        // Each hill is an arc of 25 points, 24 * 3.4 = 81.6 wide, while hills start 80 apart, so
        // neighbours overlap by 1.6 and leave no gap. Its height goes from 2 at the ends to 2 + 3
        // = 5 at the middle point, i = 12.
        for (int h = 0; h < 5; ++h) {
            std::vector<Engine::Vector2> hill;
            for (int i = 0; i < 25; ++i)
                hill.push_back({-200 + h * 80.0f + i * 3.4f, 2.0f + 3.0f * std::sin(3.14159f * i / 24.0f)});
            // Two corners at y = -8 close the arc into a solid shape, right side first to keep the
            // outline in order.
            hill.push_back({hill.back().x, -8});
            hill.push_back({hill.front().x, -8});
            shape("Hill", Engine::Gfx::ShapeType::Polygon, hill, Engine::Color{0.66f, 0.8f, 0.88f, 1}, -3);
        }
        // Its top edge and width match the ground collider. With five hills, this and the grass
        // line, the plain look counts 7 shapes.
        shape("Earth", Engine::Gfx::ShapeType::Polygon, {{-200, 0}, {200, 0}, {200, -8}, {-200, -8}},
              Engine::Color{0.42f, 0.29f, 0.18f, 1}, 0);
        shape("Grass", Engine::Gfx::ShapeType::Line, {{-200, -0.12f}, {200, -0.12f}}, Engine::Color{0.37f, 0.62f, 0.23f, 1}, 0);
        return;
    }
    // If the scene cannot be loaded the run still goes on, with the camera alone and lookParts at
    // 0.
    const auto scene = Engine::Resources::LoadJson("scenes/Bodycount");
    if (!scene) return;
    for (const Engine::Json& o : (*scene)["objects"]) {
        if (o.value("name", "") == "Setting") Build(o);
        if (o.value("name", "") == "Ground") {
            // Works on a copy, because the loaded scene is const. The new name keeps it apart from
            // the bench's own "Ground" object.
            Engine::Json look = o;
            look.erase("components");  // the look only: the bench has its own ground
            look["name"] = "GroundLook";
            Build(look);
        }
        // The colour is read from the first component listed, so the scene's main camera must keep
        // the one with m_BackgroundColor in first place.
        if (o.value("name", "") == "Main Camera")
            g_Camera->m_BackgroundColor = o["components"][0]["fields"]["m_BackgroundColor"].get<Engine::Color>();
    }
    // Counts the Renderer2D components the runtime finds at this moment, whereas the plain look
    // adds one for each shape it makes.
    g_LookShapes = static_cast<int>(Engine::Runtime::Get().FindObjectsOfType<Engine::Gfx::Renderer2D>().size());
}

// The library may call this several times for one benchmark with different iteration counts, so
// each call builds its world and tears it down again.
void Run(benchmark::State& state, bool withObjects, Look look = Look::None, bool drawn = false) {
    if (drawn) {
        Engine::Gfx::Graphics::Init(true);
        Tarvex::Art::GameArt::EnsureGenerated();
    }
    BuildField(withObjects);
    // Comes after BuildField, which resets the runtime, and before the first frame that has the
    // look in it.
    if (drawn) Engine::Gfx::Graphics::EnsureRenderPhase();
    AddLook(look);
    // One untimed frame with the look in place, so its first-frame work is not measured.
    Frame();
    float x = -150;
    for (auto _ : state) {
        // From -150 to 100 takes about 250 / 0.05 = 5000 iterations, then the walk starts over.
        x = x > 100 ? -150 : x + 0.05f;  // 3 units/s
        // Puts every player at the same x and at y = 0 each frame, overriding wherever the last
        // frame moved them. The gap of 3 they were created with is gone from the first iteration.
        for (Tarvex::PlayerController* p : Tarvex::PlayerController::All()) p->GetTransform().SetPosition({x, 0, 0});
        // The camera over the soldiers, kept on the scene's ground.
        if (g_Camera) g_Camera->GetTransform().SetPosition({std::clamp(x, -28.0f, 28.0f), 3.2f, -10});
        Frame();
    }
    state.counters["lookParts"] = g_LookShapes;
    int capturing = 0;
    // Each initialised point adds 1. The points must be counted before the reset below removes
    // them, and a run without objects shows 0.
    for (auto* p : Engine::Runtime::Get().FindObjectsOfType<Tarvex::CapturePoint>()) capturing += p->Initialized();
    state.counters["points"] = capturing;
    // The library divides the count by the measured time: 2000 iterations in 0.5 s show as 4000.
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    // Undoes the Init above, after the reset has let go of the camera and shapes.
    if (drawn) Engine::Gfx::Graphics::Shutdown();
}

void BM_FieldFrameTwoSoldiersOnly(benchmark::State& state) { Run(state, false); }
// Its difference from the run with two soldiers only is the cost of the objects.
void BM_FieldFrame(benchmark::State& state) { Run(state, true); }
// Nothing is drawn here, so compared with BM_FieldFrame it shows what the setting costs just by
// being in the world.
void BM_FieldFrameWithSetting(benchmark::State& state) { Run(state, true, Look::Setting); }
void BM_FieldFrameDrawnPlainLook(benchmark::State& state) { Run(state, true, Look::Plain, true); }
// To be read against the plain look: both draw the same field, so the look is what differs.
void BM_FieldFrameDrawnSetting(benchmark::State& state) { Run(state, true, Look::Setting, true); }
BENCHMARK(BM_FieldFrameTwoSoldiersOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameWithSetting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameDrawnPlainLook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameDrawnSetting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
