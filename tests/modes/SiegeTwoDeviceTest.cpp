// Two devices raid the building through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime, scene and scripted player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/missions/Siege.h"
#include "online/MultiplayerManager.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::Siege;
using Tarvex::SiegeAllyType;

// How the raid went on one device; the guest sends its own to the host.
struct DeviceRecord {
    std::int32_t result = 0;       // 1: the result scene was reached; 2: the menus (a battle without a kill)
    std::int32_t clear = 0;        // the battle was cleared there
    std::int32_t failure = -1;     // the failure told there (-1: none)
    std::int32_t level = 0;        // the floor level reached
    std::int32_t entered = 0;      // the building was entered there
    std::int32_t requests = 0;     // door requests that device sent
    std::int32_t moves = 0;        // moves through doors made there
    std::int32_t contraband = 0;   // pieces counted there
    std::int32_t popups = 0;       // contraband pop-ups shown there
    std::int32_t timerSeen = 0;    // a team-mate's timer was shown there
    std::int32_t alliesNear = -1;  // the host's team-mates beside its soldier after the entrance
    std::int32_t early = 0;        // a level or a status changed before the entrance
};

std::string DescribeRaid(const DeviceRecord& r) {
    return "result " + std::to_string(r.result) + " clear " + std::to_string(r.clear) + " failure " +
           std::to_string(r.failure) + " level " + std::to_string(r.level) + " entered " + std::to_string(r.entered) +
           " requests " + std::to_string(r.requests) + " moves " + std::to_string(r.moves) + " contraband " +
           std::to_string(r.contraband) + " popups " + std::to_string(r.popups) + " timer " +
           std::to_string(r.timerSeen) + " alliesNear " + std::to_string(r.alliesNear) + " early " +
           std::to_string(r.early);
}

class SiegeTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    static int Popups() {
        int n = 0;
        if (Tarvex::InGameUIManager* ui = Tarvex::InGameUIManager::Instance())
            for (const auto& s : ui->GotScores())
                n += s.type == Tarvex::GotScoreType::FoundWeapon || s.type == Tarvex::GotScoreType::FoundDrug;
        return n;
    }
    // The guest tries what only the host may tell, and a door it does not
    // stand at; then it plays.
    static void Forge(Siege& mode) {
        using T = Tarvex::Net::Target;
        Tarvex::Net::Call(mode, "SyncEnterRooftop", T::Others);
        Tarvex::Net::Call(mode, "SyncStairUp", T::Others);
        Tarvex::Net::Call(mode, "SyncFloorStatus", T::Others, {true});
        Tarvex::Net::Call(mode, "SyncTakeLoot", T::Others, {static_cast<std::uint8_t>(Tarvex::LootType::Weapon)});
        Tarvex::Net::Call(mode, "SetAllyRespawnTime", T::Others, {std::uint8_t{1}});
        if (!mode.m_Floors.empty() && mode.m_Floors[0]->NextTransition)
            Tarvex::Net::Call(mode, "HandlePlayerTransition", T::Host,
                              {static_cast<std::int32_t>(mode.TransitionIndex(mode.m_Floors[0]->NextTransition))});
    }
    // Plays the loaded raid to the result. The host's own player waits on
    // the street until the guest has opened the entrance; in the loss both
    // play to lose.
    DeviceRecord PlayOnline(Engine::Handle<Siege> mode, int maxSeconds, bool lose) {
        const bool host = Tarvex::Net::IsHost();
        Engine::Handle<Tarvex::ScriptedPlayer> player;
        if (!host || lose) player = Engine::Handle<Tarvex::ScriptedPlayer>(AddScriptedPlayer());
        const std::string rifleman = Tarvex::I18N::LanguageManager::Data().game.Rifleman;
        DeviceRecord out;
        bool forged = false, killedAlly = false;
        int enteredAt = -1;
        for (int frame = 0; frame < 30 * maxSeconds; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            // The loss made decisive: from 10 s on each device's soldier
            // falls, and falls again at every respawn.
            if (lose && frame >= 30 * 10)
                if (Tarvex::PlayerController* own = Tarvex::PlayerController::Instance(); own && !own->Dead() && own->Health())
                    own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
            if (Siege* m = mode.Get()) {
                out.clear = m->Clear();
                if (m->FailureType()) out.failure = static_cast<std::int32_t>(*m->FailureType());
                out.level = m->CurrentFloorLevel();
                out.requests = m->RequestsSent();
                out.moves = m->MovesMade();
                out.contraband = m->Contraband();
                out.popups = Popups();
                if (!m->Entered() && (m->OnRooftop() || m->FloorCleared() || m->CurrentFloorLevel() > 0 || m->Contraband() > 0 ||
                                      m->AllyRespawnTime(SiegeAllyType::Pointman) > 0))
                    out.early = 1;
                if (Tarvex::UI::Widgets::GetText(m->m_ReinforcementsTimeText).find(rifleman) != std::string::npos)
                    out.timerSeen = 1;
                if (!host && m->ApproachDone() && !forged) {
                    forged = true;
                    Forge(*m);
                }
                if (m->Entered() && enteredAt < 0) enteredAt = frame;
                if (host && enteredAt >= 0) {
                    const Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
                    // Just through the entrance: the team-mates came along.
                    if (frame == enteredAt + 3 && own) {
                        out.alliesNear = 0;
                        for (SiegeAllyType t : {SiegeAllyType::Breacher, SiegeAllyType::Pointman, SiegeAllyType::Rifleman})
                            if (Tarvex::BaseCharacterController* a = m->Ally(t))
                                out.alliesNear += std::fabs(a->GetTransform().Position().x - own->GetTransform().Position().x) < 3;
                    }
                    if (frame == enteredAt + 5 && !player) player = Engine::Handle<Tarvex::ScriptedPlayer>(AddScriptedPlayer());
                    // A team-mate falls: its timer runs on both devices.
                    if (!killedAlly && frame > enteredAt + 30 && !lose)
                        if (Tarvex::BaseCharacterController* a = m->Ally(SiegeAllyType::Rifleman)) {
                            killedAlly = true;
                            a->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
                        }
                }
                out.entered = m->Entered();
            }
            Frame();
        }
        const std::string& end = Engine::SceneManager::ActiveSceneName();
        out.result = end == "GameResult" ? 1 : end == "Start" ? 2 : 0;
        return out;
    }
    int Guest(Tarvex::GameMode gameMode, bool lose, TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Raid")) return step;
        Engine::Handle<Siege> mode(Load<Siege>(gameMode));
        if (!mode) return 13;
        host.Send('L');
        host.SendRecord(PlayOnline(mode, 900, lose));
        return 0;
    }
    void PlayTogether(Tarvex::GameMode gameMode, bool lose, DeviceRecord& host, DeviceRecord& guestRecord) {
        Engine::Random::Seed(7);
        if (!lose) Toughen();
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(gameMode, lose, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Raid"));
        Engine::Handle<Siege> mode(Load<Siege>(gameMode));
        ASSERT_TRUE(mode);
        host = PlayOnline(mode, 900, lose);
        EXPECT_TRUE(CollectGuest(guest, guestRecord));
    }
};

// The guest opens the entrance (both move, the host's team-mates with the
// host); floors, rooms and stairs move both; each piece of contraband is
// counted on both devices with one pop-up each; the host's fallen
// team-mate's timer shows on the guest; the boss's death clears both. What
// the guest forged changed nothing on the host.
TEST_F(SiegeTwoDevices, TheBuildingIsRaidedTogether) {
    DeviceRecord host, guest;
    PlayTogether(Tarvex::GameMode::Siege, false, host, guest);
    EXPECT_EQ(host.result, 1) << "host: " << DescribeRaid(host);
    EXPECT_EQ(guest.result, 1) << "guest: " << DescribeRaid(guest);
    EXPECT_TRUE(host.clear && guest.clear) << DescribeRaid(host) << " | " << DescribeRaid(guest);
    EXPECT_EQ(host.level, 3) << DescribeRaid(host);
    EXPECT_EQ(guest.level, 3) << DescribeRaid(guest);
    EXPECT_GE(guest.requests, 1) << DescribeRaid(guest);
    EXPECT_EQ(host.moves, guest.moves) << DescribeRaid(host) << " | " << DescribeRaid(guest);
    EXPECT_EQ(host.alliesNear, 3) << DescribeRaid(host);
    EXPECT_EQ(host.contraband, guest.contraband) << DescribeRaid(host) << " | " << DescribeRaid(guest);
    EXPECT_GE(host.contraband, 1) << DescribeRaid(host);
    EXPECT_EQ(host.popups, host.contraband) << DescribeRaid(host);
    EXPECT_EQ(guest.popups, guest.contraband) << DescribeRaid(guest);
    EXPECT_TRUE(guest.timerSeen) << DescribeRaid(guest);
    EXPECT_FALSE(host.early) << DescribeRaid(host);
}

// Both soldiers fall (and fall again at every respawn): every device fails
// with AllPlayersDead.
TEST_F(SiegeTwoDevices, TheRaidIsLostTogetherWhenBothSoldiersFall) {
    DeviceRecord host, guest;
    PlayTogether(Tarvex::GameMode::Siege, true, host, guest);
    EXPECT_NE(host.result, 0) << DescribeRaid(host);
    EXPECT_NE(guest.result, 0) << DescribeRaid(guest);
    EXPECT_FALSE(host.clear || guest.clear);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRaid(host);
    EXPECT_EQ(guest.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRaid(guest);
}

}  // namespace
