#pragma once
// What the tests of two devices in battle share: the test's own process is
// the host and runs a room server on this machine, a forked copy of it is
// the guest (ForkedDevice.h). Both play in simulated time, frames of 1/30 s
// at most kSpeedUp times faster than a device would play them; a loaded
// machine runs them slower, never with a longer step.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ServerLimits.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"
#include "support/ForkedDevice.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace TestSupport {

template <class Base>
class PacedTwoDevices : public Base {
protected:
    static constexpr int kSpeedUp = 10;
    static constexpr float kFrameTime = 1.0f / 30.0f;
    // The room server's per-second allowances, raised to match the speed-up
    // (with room to spare), since it counts wall time.
    static Tarvex::Rooms::ServerLimits FastLimits() {
        Tarvex::Rooms::ServerLimits limits;
        for (double* rate : {&limits.reliableBurst, &limits.reliablePerSecond, &limits.streamBurst,
                             &limits.streamPerSecond})
            *rate *= 2 * kSpeedUp;
        return limits;
    }
    // Waits out the rest of this frame's share of wall time.
    static void Pace() {
        using Clock = std::chrono::steady_clock;
        static Clock::time_point next = Clock::now();
        next = std::max(next + std::chrono::microseconds(33333 / kSpeedUp), Clock::now() - std::chrono::milliseconds(50));
        std::this_thread::sleep_until(next);
    }
    // One frame with the network serviced.
    static void Frame() {
        Base::Step(1, kFrameTime);
        Pace();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until done holds: at least minFrames of them, and on a loaded
    // machine also for a wall-clock grace period.
    static bool PumpFrames(const std::function<bool()>& done, const std::function<void()>& frame, int minFrames,
                           std::chrono::seconds grace) {
        return Testing::PumpUntil(done, frame, minFrames, std::chrono::microseconds(300), grace);
    }
    static bool Pump(const std::function<bool()>& done, int minFrames = 300) {
        return PumpFrames(done, Frame, minFrames, std::chrono::seconds(30));
    }
    static bool Connect(std::uint16_t port, const std::string& nick) {
        return Testing::ConnectToLocalRooms(port, nick, [](const std::function<bool()>& done) { return Pump(done); });
    }

    // The guest's way into the host's room: the server's port from the
    // host, then the host's word ('R') that its room is open. 0 once in,
    // else the step it did not get past (9 the port, 10 the connection,
    // 11 the word, 12 the room): the guest's exit code.
    static int JoinHostsRoom(ForkedDevice& host, const std::string& room) {
        const auto patient = [](const std::function<bool()>& done) {
            return PumpFrames(done, Frame, 300, std::chrono::seconds(60));
        };
        const std::uint16_t port = host.ReadPort();
        if (port == 0) return 9;
        if (!Connect(port, "Bravo")) return 10;
        if (!patient([&] { return host.Receive() == 'R'; })) return 11;
        Engine::Network::JoinRoom(room);
        if (!patient([] { return Engine::Network::InRoom(); })) return 12;
        Tarvex::MultiplayerManager::SetPlayerID(1);
        return 0;
    }
    // The port to the guest, this device's room opened and the guest in it.
    static ::testing::AssertionResult LetGuestIn(ForkedDevice& guest, std::uint16_t port, const std::string& room) {
        guest.SendPort(port);
        if (!Connect(port, "Alpha")) return ::testing::AssertionFailure() << "the host did not connect";
        Engine::Network::CreateRoom(room, {});
        if (!Pump([] { return Engine::Network::InRoom(); })) return ::testing::AssertionFailure() << "the host has no room";
        Tarvex::MultiplayerManager::SetPlayerID(0);
        guest.Send('R');
        if (!Pump([] { return Engine::Network::PlayerList().size() == 2; }, 3000))
            return ::testing::AssertionFailure() << "the guest did not join";
        return ::testing::AssertionSuccess();
    }
    // The host's side of it: the port to the guest, this device's room
    // opened and the guest in it. Then, as the loading screen does, what
    // the guest's battle sends waits for this device's battle scene, and
    // the guest's scene is up (its word 'L') before this device's battle
    // hands out its ids.
    static ::testing::AssertionResult OpenRoomForGuest(ForkedDevice& guest, std::uint16_t port, const std::string& room) {
        if (::testing::AssertionResult in = LetGuestIn(guest, port, room); !in) return in;
        Engine::Network::SetMessageQueueRunning(false);
        if (!Pump([&] { return guest.Receive() == 'L'; }))
            return ::testing::AssertionFailure() << "the guest's battle scene did not come up";
        return ::testing::AssertionSuccess();
    }
    // After the host's battle: the guest's battle to its end (the server
    // still runs) and the record it sent; then this device leaves the room.
    template <class Record>
    static bool CollectGuest(ForkedDevice& guest, Record& record, int minFrames = 600) {
        bool read = false;
        if (!Testing::PumpUntil([&] { return guest.Exited(); }, Frame, minFrames, std::chrono::milliseconds(1),
                                std::chrono::seconds(120))) {
            ADD_FAILURE() << "the guest's battle did not end";
        } else {
            EXPECT_EQ(guest.ExitCode(), 0) << "the guest's battle";
            read = guest.ReadRecord(record);
            EXPECT_TRUE(read) << "the guest sent no record";
        }
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
        return read;
    }
};

}  // namespace TestSupport
