// Frame cost of the heaviest mutation wave: a zombie horde at Nightmare,
// VeryLong and SuperFast (120 zombies, no cap on the living) with raining
// rockets and close air support, in the authored scene, headless. Prints
// the mean and the worst frame of the wave, then, in the same run, a bare
// Box2D world holding the same bodies (the scene's ground and the rigid
// bodies the battle had at its peak) stepping alone at the same fixed step,
// and the ratio of the two means.
//
//     build/bench/bench_HordeWaveBench [seconds of the wave, default 60]
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/DependencyController.h"
#include "app/GameLayers.h"
#include "app/GlobalData.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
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
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "modes/arena/ArenaBattleLaunch.h"
#include "modes/arena/TotallyRandomMess.h"
#include "profile/PlayerDataManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double mean = 0, worst = 0;
    int frames = 0;
};

// The battle's start: the run-long managers count as started, the scene's
// own wake with it.
void RegisterRunManagers() {
    const std::set<std::string> scene{"InGameManager",     "InGameUIManager",   "InGameInputManager",
                                      "InGamePoolManager", "InGameUnitManager", "InGameLayoutManager",
                                      "PlayerController",  "GameModeBase"};
    for (const auto* list : {&Tarvex::InGameManager::StartDependencies(), &Tarvex::PlayerController::StartDependencies(),
                             &Tarvex::GameModeBase::StartDependencies()})
        for (const std::string& name : *list)
            if (!scene.count(name)) Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Global);
}

struct Peak {
    int bodies = 0, zombies = 0, spawned = 0;
};

Figures RunWave(float seconds, Peak& peak) {
    Engine::Runtime::Get().Reset();
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Engine::Time::State().simulatedRealtime = true;
    Engine::Layers::Clear();
    Tarvex::DefineGameLayers();
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::Random::Seed(7);
    for (const char* name : {"Start", "GameResult"})
        Engine::SceneManager::Register(name, Engine::Json::parse(R"({"objects": [{"name": "Screen"}]})"));
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::ActivePerk = Tarvex::Arena::CurrentPerk();
    Tarvex::GlobalData::GameMode = Tarvex::GameMode::TotallyRandomMess;
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Nightmare;
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::VeryLong;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::SuperFast;
    RegisterRunManagers();
    if (!Engine::SceneManager::LoadSceneNow("TotallyRandomMess")) {
        std::fprintf(stderr, "the scene TotallyRandomMess did not load\n");
        std::exit(1);
    }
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
    using M = Tarvex::TRMMutation;
    mode->StartWave(0, M::Enemy_ZombieHorde, M::Rule_CloseAirSupport, M::Rule_RainingRockets);
    // Through the slot machine to the first spawn.
    for (int i = 0; i < 60 * 9 && mode->Spawned() == 0; ++i) Engine::Runtime::Get().Frame(kFrame);

    Figures f;
    double total = 0;
    const int frames = static_cast<int>(seconds / kFrame);
    auto* units = Tarvex::InGameUnitManager::Instance();
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        Engine::Runtime::Get().Frame(kFrame);
        const double ms = Ms(Clock::now() - t0);
        total += ms;
        f.worst = std::max(f.worst, ms);
        if (i % 30 == 0) {
            int bodies = 0;
            for (auto* rb : Engine::Runtime::Get().FindObjectsOfType<Engine::Rigidbody2D>()) bodies += rb->Simulated() ? 1 : 0;
            peak.bodies = std::max(peak.bodies, bodies);
            peak.zombies = std::max(peak.zombies, units ? static_cast<int>(units->SpawnedEnemies().size()) : 0);
        }
    }
    peak.spawned = mode->Spawned();
    f.frames = frames;
    f.mean = total / frames;
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return f;
}

// The same bodies in a plain world: a flat ground as wide as the scene's and
// zombie-sized boxes walking toward the middle, stepped at the same fixed
// step as many times per frame as the battle's clock makes.
Figures RunBare(int bodies, float seconds) {
    b2World world(b2Vec2(0, -9.8f));
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-48, 0), b2Vec2(48, 0));
    ground->CreateFixture(&edge, 0);
    b2PolygonShape box;
    box.SetAsBox(0.3f, 0.875f, b2Vec2(0, 0.88f), 0);
    std::vector<b2Body*> units;
    for (int i = 0; i < bodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(static_cast<float>((i % 2 ? 44 : -44) + (i % 7)), 0.05f);
        b2Body* b = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1;
        fd.friction = 0;
        b->CreateFixture(&fd);
        units.push_back(b);
    }
    const float step = 0.02f;
    float accumulator = 0;
    Figures f;
    double total = 0;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        for (b2Body* b : units) {
            const float x = b->GetPosition().x;
            b->SetLinearVelocity(b2Vec2(x > 0 ? -1.2f : 1.2f, b->GetLinearVelocity().y));
        }
        accumulator += kFrame;
        while (accumulator >= step) {
            world.Step(step, 8, 3);
            accumulator -= step;
        }
        const double ms = Ms(Clock::now() - t0);
        total += ms;
        f.worst = std::max(f.worst, ms);
    }
    f.frames = frames;
    f.mean = total / frames;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 60.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Peak peak;
    const Figures battle = RunWave(seconds, peak);
    const Figures bare = RunBare(peak.bodies, seconds);
    std::printf("horde wave (Nightmare, VeryLong, SuperFast; raining rockets, close air support): %d zombies spawned, "
                "at most %d alive, %d rigid bodies at the peak\n",
                peak.spawned, peak.zombies, peak.bodies);
    std::printf("battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms\n", battle.mean, battle.worst,
                battle.frames, kFrame * 1000);
    std::printf("bare Box2D, %d bodies: mean %.3f ms, worst %.3f ms\n", peak.bodies, bare.mean, bare.worst);
    std::printf("ratio battle / bare (mean): %.2f\n", bare.mean > 0 ? battle.mean / bare.mean : 0.0);
    return 0;
}
