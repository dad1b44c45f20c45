// Frame cost of the ticket battle's heaviest moment at Nightmare in the
// authored scene, headless: both infantry streams at their limit of 15, the
// garrisons of every point (the scene's seven and an eighth set of the four
// gunner kinds beyond them, the row's longest), both sides' armour at its
// caps (6 HMGV, 4 IFV, 3 MBT), the allied gunship and a capture's wave of
// armour, all at once (every unit made unkillable, so nothing thins out).
// It checks that the field holds what it claims before it times, prints
// the mean and the worst frame, then, in the same run, the bare Box2D copy
// of the battle's own world that HordeWaveBench uses (BareWorld.h)
// stepping the same steps, the ratio and the fight's fingerprint.
//
//     build/bench/bench_ArmoredStrikeBench [seconds, default 30]
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "BareWorld.h"
#include "FightFingerprint.h"
#include "ModeBattle.h"
#include "app/GlobalData.h"
#include "battle/CapturePoint.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "modes/warfare/ArmoredStrike.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tarvex::ArmoredStrike;
using Tarvex::UnitTeam;
using Armour = ArmoredStrike::Armour;
using ModeBattle::kFrame;

using ModeBattle::Ms;

using ModeBattle::CpuMs;

using ModeBattle::Frames;

// Every unit on the field, and every one to come, stays alive.
void KeepEveryone() {
    for (Tarvex::BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
        if (u->Health()) u->Health()->SetDamageFactor(0);
}

}  // namespace

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? static_cast<float>(std::atof(argv[1])) : 30.0f;
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    if (!ModeBattle::Load(Tarvex::GameMode::ArmoredStrike, "ArmoredStrike")) return 1;
    ArmoredStrike* mode = nullptr;
    for (int i = 0; i < 240 && !(mode && mode->BattleBegun() && Tarvex::PlayerController::Instance()); ++i) {
        Engine::Runtime::Get().Frame(kFrame);
        mode = Engine::Runtime::Get().FindObjectOfType<ArmoredStrike>();
    }
    if (!mode || !mode->BattleBegun() || !Tarvex::PlayerController::Instance()) {
        std::fprintf(stderr, "the battle did not start\n");
        return 1;
    }
    auto* units = Tarvex::InGameUnitManager::Instance();
    units->OnEnemySpawn().AddListener([](Engine::GameObject& unit) {
        if (auto* c = unit.GetComponent<Tarvex::BaseCharacterController>())
            if (c->Health()) c->Health()->SetDamageFactor(0);
    });
    KeepEveryone();
    // The eighth point's garrison beyond the last flag.
    const float last = mode->Points().back()->GetTransform().Position().x;
    mode->SpawnStationaryMGUnit(UnitTeam::Enemy, {last + 14, 0.1f, 0});
    mode->SpawnStationaryATUnit(UnitTeam::Enemy, {last + 15, 0.1f, 0});
    mode->SpawnStationaryFlameThrowerUnit(UnitTeam::Enemy, {last + 16, 0.1f, 0});
    mode->SpawnStationaryGrenadeUnit(UnitTeam::Enemy, {last + 17, 0.1f, 0});
    // The soldier at the neutral middle; both streams fill to their limit.
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    const float middle = mode->Points()[2]->GetTransform().Position().x;
    soldier->Teleport({middle - 8, 0.1f, 0});
    for (int s = 0; s < 70; ++s) {
        Frames(60);
        KeepEveryone();
    }
    // Both sides' armour up to the caps, near the front.
    const Engine::Vector3 front = soldier->GetTransform().Position();
    for (Armour kind : {Armour::HMGV, Armour::IFV, Armour::MBT})
        for (int k = 0; k < ArmoredStrike::ArmourCap[static_cast<int>(kind)]; ++k) {
            mode->SpawnArmour(kind, UnitTeam::Enemy, front + Engine::Vector3{26.0f + 3 * k, 0.5f, 0});
            mode->SpawnArmour(kind, UnitTeam::Ally, front + Engine::Vector3{-10.0f - 3 * k, 0.5f, 0});
        }
    KeepEveryone();
    // The soldier at the first neutral point: its capture brings the wave while the clock runs.
    soldier->Teleport({mode->Points()[1]->GetTransform().Position().x, 0.1f, 0});
    Frames(30);
    KeepEveryone();

    // What the frame must hold before it is timed.
    bool full = mode->AliveAllyUnits() == mode->m_AllyUnitLimit && mode->AliveEnemyUnits() == mode->m_EnemyUnitLimit;
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy})
        for (Armour kind : {Armour::HMGV, Armour::IFV, Armour::MBT})
            full = full && mode->AliveArmour(team, kind) == ArmoredStrike::ArmourCap[static_cast<int>(kind)];
    const auto census = ModeBattle::Census();
    auto count = [&census](const char* kind) { return census.count(kind) ? census.at(kind) : 0; };
    full = full && count("AllyLightGunship") == 1 && count("EnemyStationary") + count("AllyStationary") >= 14;
    if (!full) {
        std::fprintf(stderr, "the field is not the heaviest moment: infantry %d / %d, armour", mode->AliveAllyUnits(),
                     mode->AliveEnemyUnits());
        for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy})
            for (Armour kind : {Armour::HMGV, Armour::IFV, Armour::MBT})
                std::fprintf(stderr, " %d", mode->AliveArmour(team, kind));
        std::fprintf(stderr, ", gunship %d, gunners %d\n", count("AllyLightGunship"),
                     count("EnemyStationary") + count("AllyStationary"));
        return 1;
    }

    const int wavesBefore = mode->CountAllyCP();
    const ModeBattle::Timing timing = ModeBattle::TimeAgainstBare(seconds, {}, {}, [&]() {
        KeepEveryone();
    });
    const int frames = timing.frames, bodies = timing.bodies;
    const double mean = timing.mean, worst = timing.worst, cpu = timing.cpu, bare = timing.bare, bareWorst = timing.bareWorst;
    std::map<std::string, int> most = timing.most;
    std::printf("ticket battle (Nightmare): infantry %d / %d, points ours %d then %d (a capture's wave on the way), "
                "at most %d rigid bodies\n",
                mode->AliveAllyUnits(), mode->AliveEnemyUnits(), wavesBefore, mode->CountAllyCP(), bodies);
    std::printf("  alive at most, by kind:");
    for (const auto& [kind, n] : most) std::printf(" %s %d", kind.c_str(), n);
    std::printf("\n");
    std::printf("  battle frame: mean %.3f ms, worst %.3f ms over %d frames of %.1f ms (CPU %.3f ms)\n", mean, worst,
                frames, kFrame * 1000, cpu / frames);
    std::printf("  bare Box2D, same bodies: mean %.3f ms, worst %.3f ms\n", bare, bareWorst);
    std::printf("  ratio battle / bare (mean): %.2f\n", bare > 0 ? mean / bare : 0.0);
    std::printf("  fight fingerprint: %016" PRIx64 "\n", FightFingerprint::OfBattle());
    std::printf("goals: worst frame under 8 ms (%.3f ms: %s); ratio no higher than HordeWaveBench's in the same run "
                "(run bench_HordeWaveBench beside it)\n",
                worst, worst < 8 ? "met" : "not met");
    Engine::Runtime::Get().Reset();
    Engine::Network::Reset();
    return 0;
}
