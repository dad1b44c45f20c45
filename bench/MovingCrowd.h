// The moving crowd the battle benchmarks share: units taken from the pools
// through the unit registry, each walking back and forth around its spawn
// point (so the bodies stay awake and bump into their neighbours) and doing a
// ground ray and an area look-up (the hit detector's circle overlap, nearest
// first) every fixed step; and the same work as a bare Box2D program.
#pragma once

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "OfflineBattle.h"
#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace MovingCrowd {

constexpr float kWalkSpeed = 2.0f;
constexpr float kPatrolHalfWidth = 2.5f;
constexpr float kScanRadius = 3.0f;
constexpr int kSettleFrames = 30;

inline float StepSeconds(std::int64_t ms) { return static_cast<float>(ms) / 1000.0f; }
inline float SpawnX(int i, int count) { return static_cast<float>(i) * 2 - static_cast<float>(count); }

// The walking rule both programs follow: turn at the ends of the patrol.
inline float NextDirection(float direction, float x, float home) {
    if (x > home + kPatrolHalfWidth) return -1;
    if (x < home - kPatrolHalfWidth) return 1;
    return direction;
}

// CPU time of this thread, for runs that pair two programs step for step so
// that a busy machine slows both alike.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// --- The battle -------------------------------------------------------------

// Per fixed step: walk, a ray down to the ground and the living units within 3.
class BenchWalker : public Engine::Component {
    ENGINE_COMPONENT(BenchWalker)
public:
    void Start() override {
        m_Body = GetGameObject().GetComponent<Engine::Rigidbody2D>();
        m_Home = GetTransform().Position().x;
        m_Direction = (static_cast<int>(std::lround(m_Home)) / 2) % 2 == 0 ? 1.0f : -1.0f;
    }
    void FixedUpdate() override {
        const Engine::Vector3 p = GetTransform().Position();
        static const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
        static const std::uint32_t units = Engine::Layers::GetMask({"Enemy"});
        m_Direction = NextDirection(m_Direction, p.x, m_Home);
        m_Body->SetVelocity({m_Direction * kWalkSpeed, m_Body->Velocity().y});
        grounded = static_cast<bool>(Engine::Physics2D::Raycast({p.x, p.y + 0.1f}, {0, -1}, 0.5f, ground));
        Tarvex::HitDetector::GetExplosionTargets(p, kScanRadius, units, true, m_Found);
        found += m_Found.size();
    }
    bool grounded = false;
    std::size_t found = 0;

private:
    Engine::Rigidbody2D* m_Body = nullptr;
    std::vector<Tarvex::Health*> m_Found;
    float m_Home = 0;
    float m_Direction = 1;
};
ENGINE_REGISTER(BenchWalker, Engine::Component) {}

// A fresh offline battle with `count` walking units (shootable, on the enemy
// layer) and their ground; `extraPools` join the crowd's pool. Returns the
// managers' object; SettleCrowd lets the bodies land.
inline Engine::GameObject* BuildCrowd(int count, float step, std::vector<Tarvex::PoolGroup> extraPools = {}) {
    OfflineBattle::ResetRuntime();
    Engine::Time::SetFixedDeltaTime(step);

    Engine::Templates::Register(
        "BenchUnit",
        {{"layer", "Enemy"},
         {"tag", "Shootable"},
         {"components",
          Engine::Json::array({{{"type", "NetworkView"}},
                               {{"type", "Rigidbody2D"}, {"fields", {{"m_FreezeRotation", true}}}},
                               {{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {0.8, 1.8}}, {"m_Offset", {0, 0.9}}}}},
                               {{"type", "Health"}, {"fields", {{"m_Armor", {{"$ref", ""}}}}}},
                               {{"type", "Armor"}},
                               {{"type", "HumanoidBaseController"}, {"fields", {{"m_UnitTeam", 1}}}},
                               {{"type", "BenchWalker"}}})}});
    auto* ground = Engine::CreateObject("Ground");
    ground->SetLayer(Engine::Layers::NameToLayer("Ground"));
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize({static_cast<float>(count) * 2 + 20, 1});

    auto* managers = Engine::CreateObject("Managers");
    auto* pools = managers->AddComponent<Tarvex::InGamePoolManager>();
    pools->m_CreateWeaponPools = false;
    pools->m_PoolGroups = {Tarvex::PoolGroup{"BenchUnit", "BenchUnit", count, 10, {}}};
    for (Tarvex::PoolGroup& g : extraPools) pools->m_PoolGroups.push_back(std::move(g));
    auto* units = managers->AddComponent<Tarvex::InGameUnitManager>();
    Engine::Runtime::Get().Frame(step);
    for (int i = 0; i < count; ++i) units->SpawnEnemy("BenchUnit", Engine::Vector3{SpawnX(i, count), 0.05f, 0});
    return managers;
}

inline void SettleCrowd(float step) {
    for (int i = 0; i < kSettleFrames; ++i) Engine::Runtime::Get().Frame(step);
}

inline void TearDown() {
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
}

// --- The bare program -------------------------------------------------------

// The same bodies in a plain b2World, the same walking rule, one ray and one
// circle overlap per body per step with the same answers (the ground hit, the
// distinct bodies in the circle sorted by distance), then the world's step.
class BareCrowd {
public:
    BareCrowd(int count, float step) : m_World(b2Vec2(0, -9.8f)), m_Step(step) {
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2Body* ground = m_World.CreateBody(&groundDef);
        b2PolygonShape groundBox;
        groundBox.SetAsBox(static_cast<float>(count) + 10, 0.5f);
        b2FixtureDef groundFixture;
        groundFixture.shape = &groundBox;
        groundFixture.friction = 0.4f;
        ground->CreateFixture(&groundFixture);

        b2PolygonShape box;
        box.SetAsBox(0.4f, 0.9f, b2Vec2(0, 0.9f), 0);
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(SpawnX(i, count), 0.05f);
            Unit u;
            u.body = m_World.CreateBody(&def);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;
            fd.friction = 0.4f;
            fd.userData.pointer = static_cast<uintptr_t>(i + 1);
            u.body->CreateFixture(&fd);
            b2MassData md;
            u.body->GetMassData(&md);
            md.mass = 1;
            u.body->SetMassData(&md);
            u.home = def.position.x;
            u.direction = (static_cast<int>(std::lround(u.home)) / 2) % 2 == 0 ? 1.0f : -1.0f;
            m_Units.push_back(u);
        }
        for (int i = 0; i < kSettleFrames; ++i) Step();
    }

    void Step() {
        for (Unit& u : m_Units) {
            const b2Vec2 p = u.body->GetPosition();
            u.direction = NextDirection(u.direction, p.x, u.home);
            u.body->SetLinearVelocity(b2Vec2(u.direction * kWalkSpeed, u.body->GetLinearVelocity().y));
            Ray ray;
            m_World.RayCast(&ray, b2Vec2(p.x, p.y + 0.1f), b2Vec2(p.x, p.y - 0.4f));
            grounded += ray.hit ? 1 : 0;
            m_Overlap.found.clear();
            m_Overlap.circle.m_p = p;
            m_Overlap.circle.m_radius = kScanRadius;
            b2AABB box;
            box.lowerBound = p - b2Vec2(kScanRadius, kScanRadius);
            box.upperBound = p + b2Vec2(kScanRadius, kScanRadius);
            m_World.QueryAABB(&m_Overlap, box);
            m_Sorted.clear();
            for (b2Body* b : m_Overlap.found) m_Sorted.emplace_back(b2Distance(b->GetPosition(), p), b);
            std::stable_sort(m_Sorted.begin(), m_Sorted.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            found += m_Sorted.size();
        }
        m_World.Step(m_Step, 8, 3);
    }

    std::size_t Awake() const {
        std::size_t n = 0;
        for (const Unit& u : m_Units) n += u.body->IsAwake() ? 1 : 0;
        return n;
    }

    int Contacts() const { return m_World.GetContactCount(); }
    double StepMs() const { return m_World.GetProfile().step; }

    std::size_t grounded = 0;
    std::size_t found = 0;

private:
    struct Unit {
        b2Body* body = nullptr;
        float home = 0;
        float direction = 1;
    };
    class Ray : public b2RayCastCallback {
    public:
        float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
            if (f->GetUserData().pointer != 0) return -1;  // units are not ground
            hit = true;
            return fraction;
        }
        bool hit = false;
    };
    class Overlap : public b2QueryCallback {
    public:
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetUserData().pointer == 0) return true;  // ground is not a unit
            b2Transform identity;
            identity.SetIdentity();
            if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
            b2Body* b = f->GetBody();
            if (std::find(found.begin(), found.end(), b) == found.end()) found.push_back(b);
            return true;
        }
        b2CircleShape circle;
        std::vector<b2Body*> found;
    };

    b2World m_World;
    float m_Step;
    std::vector<Unit> m_Units;
    Overlap m_Overlap;
    std::vector<std::pair<float, b2Body*>> m_Sorted;
};

// Steps the battle built in the runtime and the bare program side by side, one
// fixed step each per iteration, so that a busy machine slows both alike; sets
// the counters battle_us, bare_us (CPU time per step) and their ratio.
inline void StepPaired(benchmark::State& state, float step, BareCrowd& bare) {
    double battleSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        Engine::Runtime::Get().Frame(step);
        const double t1 = ThreadCpuSeconds();
        bare.Step();
        const double t2 = ThreadCpuSeconds();
        battleSeconds += t1 - t0;
        bareSeconds += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["battle_us"] = battleSeconds * 1e6 / n;
    state.counters["bare_us"] = bareSeconds * 1e6 / n;
    state.counters["ratio"] = bareSeconds > 0 ? battleSeconds / bareSeconds : 0;
}

}  // namespace MovingCrowd
