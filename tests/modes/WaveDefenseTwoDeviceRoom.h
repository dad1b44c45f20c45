#pragma once
// The room the wave-defence two-device tests play in: the test's own
// process is the host and runs the room server; a forked copy of it is the
// guest, paced as every two-device test is; every wait is on a condition
// or on the other device's word.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Transform.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"

namespace WaveDefenseRoom {

class Fixture : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    // A soldier standing still for minutes is taken for a ghost: where a
    // test stands that long, it shifts its feet now and then.
    static inline bool s_ShiftFeet = false;

    static void Frame() {
        Step(1, kFrameTime);
        static int frames = 0;
        if (s_ShiftFeet && ++frames % 300 == 0)
            if (Tarvex::PlayerController* s = Tarvex::PlayerController::Instance(); s && !s->Dead()) {
                const Engine::Vector3 p = s->GetTransform().Position();
                s->Teleport({p.x + ((frames / 300) % 2 ? 0.05f : -0.05f), p.y, 0});
            }
        Pace();
    }
    static bool Pump(const std::function<bool()>& done, int minFrames = 1) {
        return PumpFrames(done, Frame, minFrames, std::chrono::seconds(30));
    }
    static bool Wait(TestSupport::ForkedDevice& other, int letter) {
        return Pump([&] { return other.Receive() == letter; });
    }
    // The guest's next word; when it does not come, the guest's exit and
    // what `record` reads of what it sent last.
    static bool Heard(TestSupport::ForkedDevice& guest, int letter,
                      const std::function<std::string(TestSupport::ForkedDevice&)>& record) {
        if (Wait(guest, letter)) return true;
        Testing::PumpUntil([&] { return guest.Exited(); }, Frame, 1, std::chrono::milliseconds(1), std::chrono::seconds(20));
        ADD_FAILURE() << "no '" << static_cast<char>(letter) << "' from the guest: exit " << guest.ExitCode() << " "
                      << (guest.Exited() ? record(guest) : std::string("(still running)"));
        return false;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static void Untouchable() {
        if (Tarvex::PlayerController* s = Soldier(); s && s->Health()) s->Health()->SetDamageFactor(0);
    }
    // The other device's actor number (0: none).
    static int OtherActor() {
        for (const Engine::NetPlayer* p : Engine::Network::PlayerList())
            if (p && !p->IsLocal) return p->ActorNumber;
        return 0;
    }
    static void LeaveRoom() {
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
    }
};

}  // namespace WaveDefenseRoom
