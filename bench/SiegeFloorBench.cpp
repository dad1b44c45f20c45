// Frame cost of a Nightmare building-raid floor for two players in the
// authored scene, headless: the host's device in a room of two (the room is
// played without a connection, as the battle tests play one), the guest's
// soldier beside the host's, the enemies scaled for two, the floor's and
// its rooms' enemies all alive (every room entered once, the enemy made
// unkillable, the soldiers untouchable), the three team-mates and the
// police gunners. Prints the mean and the worst frame, then, in the same
// run, a bare Box2D copy of the battle's own world stepping the same steps
// (BareWorld.h, refreshed every half second as MissionHoldBench does), and
// the ratio.
//
//     build/bench/bench_SiegeFloorBench [seconds on the floor, default 30]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "BareWorld.h"
#include "ModeBattle.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/NetTesting.cpp"  // the room without a connection (no test framework in it)
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/missions/Siege.h"

namespace {

using Clock = std::chrono::steady_clock;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::CpuMs;

using ModeBattle::Frames;

void Use(Tarvex::Siege& mode, Tarvex::MapTransition* t) {
    if (!t) return;
    Tarvex::PlayerController::Instance()->Teleport(t->GetTransform().Position());
    Frames(2);
    mode.HandlePlayerTransition(mode.TransitionIndex(t));
    Frames(3);
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Tarvex::Net::Testing::SetRoom(2, 1);
    if (!ModeBattle::Load(Tarvex::GameMode::Siege, "Siege")) return 1;
    // The guest's device is ready too.
    Tarvex::Net::Testing::ReceiveInGameReady();
    Tarvex::Siege* mode = nullptr;
    for (int i = 0; i < 600 && !(mode && mode->ApproachDone() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<Tarvex::Siege>();
    }
    Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
    if (!mode || !own || !mode->ApproachDone()) {
        std::fprintf(stderr, "the battle did not start\n");
        return 1;
    }
    own->Health()->SetDamageFactor(0);
    // The guest's soldier: a copy owned by the second player, as its
    // device's spawn brings it.
    Engine::GameObject* guest = nullptr;
    if (auto* pools = Tarvex::InGamePoolManager::Instance())
        guest = pools->Get("Player", own->GetTransform().Position() + Engine::Vector3{-1.2f, 0, 0},
                             Engine::Quaternion::Identity());
    if (guest) {
        Tarvex::Net::Testing::SetOwner(*guest, 2);
        if (auto* h = guest->GetComponent<Tarvex::Health>()) h->SetDamageFactor(0);
    }
    auto* units = Tarvex::InGameUnitManager::Instance();
    auto keep = [](Engine::GameObject& unit) {
        if (auto* c = unit.GetComponent<Tarvex::BaseCharacterController>())
            if (c->Health()) c->Health()->SetDamageFactor(0);
    };
    units->OnEnemySpawn().AddListener(keep);
    for (Tarvex::BaseCharacterController* u : units->SpawnedEnemies()) keep(u->GetGameObject());
    // In, through every room of the first floor and back onto the floor.
    Use(*mode, mode->m_EntryTransition);
    Tarvex::MapFloor* floor = mode->CurrentFloor();
    if (!floor) {
        std::fprintf(stderr, "the building was not entered\n");
        return 1;
    }
    for (std::size_t i = 0; i < mode->DrawnRooms().size(); ++i) {
        Use(*mode, floor->RoomTransitions[i]);
        Use(*mode, mode->DrawnRooms()[i]->FloorTransition);
    }
    if (guest) guest->GetTransform().SetPosition(own->GetTransform().Position() + Engine::Vector3{-1.2f, 0, 0});
    Frames(60 * 2);

    int aliveMax = 0, playersMax = 0;
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, [&](int) {
        aliveMax = std::max(aliveMax, static_cast<int>(units->SpawnedEnemies().size()));
        playersMax = std::max(playersMax, static_cast<int>(Tarvex::PlayerController::All().size()));
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    // What was timed is what is claimed: a room of two, inside, the floor's
    // enemies and its rooms' alive.
    const bool asClaimed = Tarvex::Net::RoomPlayerCount() == 2 && mode->Entered() && !mode->OnRooftop() &&
                           playersMax >= 2 && aliveMax >= mode->RemainEnemies() && mode->RemainEnemies() > 0;
    std::printf("siege floor (Nightmare, two players)%s: level %d, enemies alive at most %d (%d counted on the floor "
                "and its %zu rooms), %d soldiers, at most %d rigid bodies\n",
                asClaimed ? "" : " (NOT as claimed)", mode->CurrentFloorLevel(), aliveMax, mode->RemainEnemies(),
                mode->DrawnRooms().size(), playersMax, bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s)\n", worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Tarvex::Net::Testing::Reset();
    Engine::Network::Reset();
    return asClaimed ? 0 : 2;
}
