// Two devices play the missions through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime, scene and scripted player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "app/GlobalData.h"
#include "app/WeaponType.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/missions/PilotRescue.h"
#include "modes/missions/TrainAssault.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "profile/PlayerDataManager.h"
#include "support/RoomConnect.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"

namespace {

using Engine::Network;

// How a battle went on one device; the guest sends its own to the host.
struct DeviceRecord {
    std::int32_t result = 0;     // the result scene was reached
    std::int32_t clear = 0;      // the battle was cleared there
    std::int32_t failure = -1;   // the failure told there (-1: none)
    std::int32_t kills = 0;      // the mode's count (the host's alone counts)
    std::int32_t bosses = 0;     // mini bosses spawned (the host's)
    std::int32_t charges = 0;    // charges planted on that device
    std::int32_t pilots = 0;     // pilots spawned (the host's)
    std::int32_t escaped = 0;    // the escape was taken on that device
    std::int32_t soldiers = 0;   // the most soldiers that device had on its field at once
    std::int32_t left = 0;       // the guest left the room alive
    std::int32_t forged = 0;     // the guest sent the host's calls out of turn
    std::int32_t respawnTenths = -1;  // tenths of a battle second from that device's fall to its soldier standing again
    std::int32_t partnerStood = 0;    // the host saw the guest's fallen soldier stand again
    std::int32_t failedEarly = 0;     // the battle failed while a soldier of the room was standing
    std::int32_t respawnWait = 0;     // the soldier's own respawn wait (s)
    std::int32_t bossesBeforeBomb = -1;  // the host's mini bosses just before the bomb point is reached
    std::int32_t atBomb = 0;          // that device's soldier stood at the bomb point
    std::int32_t following = 0;       // the host's pilot follows a soldier
    std::int32_t forgedFlight = 0;    // the host's reinforcement flight landed where the guest's forged one named
    std::int32_t forgedBoxes = 0;     // the host dropped the guest's forged count of boxes
    std::int32_t earlyEscape = 0;     // the host's aircraft landed before anyone called it
    std::int32_t boarded = 0;         // the guest's soldier boarded
    std::int32_t bombAt = -1;         // battle frame (from the drop) that device's soldier went to the bomb point
    std::int32_t killed = 0;          // the host's soldier killed an enemy before the falls
    std::int32_t roomKills = -1;      // the result's kills, as that device saw them
};

std::string DescribeRecord(const DeviceRecord& r) {
    return "result " + std::to_string(r.result) + " clear " + std::to_string(r.clear) + " failure " +
           std::to_string(r.failure) + " kills " + std::to_string(r.kills) + " bosses " + std::to_string(r.bosses) +
           " charges " + std::to_string(r.charges) + " pilots " + std::to_string(r.pilots) + " escaped " +
           std::to_string(r.escaped) + " soldiers " + std::to_string(r.soldiers) + " respawn " +
           std::to_string(r.respawnTenths) + " partnerStood " + std::to_string(r.partnerStood) + " room " +
           std::to_string(r.roomKills) + " killed " + std::to_string(r.killed) + " boarded " +
           std::to_string(r.boarded);
}

// GuestLeaves: the host's soldier stands in the open until it falls; the
// guest, alive, then leaves the room. Respawn: both soldiers are kept whole;
// the guest's falls once and stands up again while the host's lives; then
// the host's falls, and the guest's a few seconds later. Triggers: both
// soldiers kept whole, the scripted players off; the test walks them from
// trigger to trigger (the guest alone to the mission's finds).
enum class End { Clear, Loss, GuestLeaves, Respawn, Triggers };

class MissionTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    // The other device's end of the pipe, while a battle is played: in the
    // trigger runs the host tells the guest what its own battle has reached
    // (one byte each, once), and the guest's steps wait for that word.
    TestSupport::ForkedDevice* m_Link = nullptr;
    std::string m_Told, m_Heard;
    int m_Step = 0;
    int m_PilotSeenAt = -1;
    void Tell(char notice) {
        if (!m_Link || m_Told.find(notice) != std::string::npos) return;
        m_Link->Send(static_cast<unsigned char>(notice));
        m_Told += notice;
    }
    bool Heard(char notice) {
        for (int c; m_Link && (c = m_Link->Receive()) >= 0;) m_Heard += static_cast<char>(c);
        return m_Heard.find(notice) != std::string::npos;
    }
    // Plays the loaded battle to the result with the scripted player (for
    // the loss, one that stands in the open after a kill).
    DeviceRecord PlayOnline(Engine::Handle<Tarvex::GameModeBase> mode, int maxSeconds, End end) {
        Engine::Handle<Tarvex::ScriptedPlayer> player(AddScriptedPlayer());
        if (end == End::Triggers)
            if (Tarvex::ScriptedPlayer* p = player.Get()) p->SetEnabled(false);
        if (end == End::Loss || end == End::Respawn || (end == End::GuestLeaves && Tarvex::Net::IsHost()))
            if (Tarvex::ScriptedPlayer* p = player.Get()) p->m_Goal = Tarvex::ScriptedPlayer::Goal::Lose;
        DeviceRecord out;
        m_Told.clear(), m_Heard.clear(), m_Step = 0, m_PilotSeenAt = -1;
        int respawnStage = 0;
        double stageAt = 0;
        int startFrame = -1;
        for (int frame = 0; frame < 30 * maxSeconds; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            if (Tarvex::GameModeBase* m = mode.Get()) {
                out.kills = m->Kills();
                out.clear = m->Clear();
                if (m->FailureType()) out.failure = static_cast<std::int32_t>(*m->FailureType());
                if (auto* train = dynamic_cast<Tarvex::TrainAssault*>(m)) {
                    out.bosses = train->MiniBossesSpawned();
                    out.charges = train->ChargesPlanted();
                    out.escaped = train->PlayerEscaped();
                }
                if (auto* rescue = dynamic_cast<Tarvex::PilotRescue*>(m)) {
                    out.pilots = rescue->PilotsSpawned();
                    out.escaped = rescue->Escaped();
                    // Decisive: the pilot the room rescues takes no harm (on a
                    // loaded machine the two devices' pace can leave him
                    // behind under fire; keeping him alive in a played battle
                    // is the single-device rescue's test).
                    if (end == End::Clear)
                        if (Tarvex::BaseCharacterController* pilot = rescue->Pilot(); pilot && pilot->Health())
                            pilot->Health()->SetDamageFactor(0);
                }
            }
            out.soldiers = std::max(out.soldiers, static_cast<std::int32_t>(Tarvex::PlayerController::All().size()));
            // In the loss the guest forges the train's calls early, far from
            // every trigger and out of turn: the host acts on none of them.
            if (end == End::Loss && !Tarvex::Net::IsHost() && !out.forged && frame >= 30 * 6)
                if (auto* train = dynamic_cast<Tarvex::TrainAssault*>(mode.Get()); train && train->Dropped()) {
                    using Tarvex::Net::Target;
                    Tarvex::Net::Call(*train, "PlantBombAndWaitUntilHelicopterArrivesInternal", Target::All);
                    for (std::int32_t index : {0, 1, 99, -1})
                        Tarvex::Net::Call(*train, "ProcessTriggerSpawnMiniBoss", Target::Host, {index});
                    Tarvex::Net::Call(*train, "ProcessPlantBombTrigger", Target::All);
                    Tarvex::Net::Call(*train, "ProcessEscapeTrigger", Target::All);
                    out.forged = 1;
                }
            // Decisive: the guest's soldier takes no damage, the host's falls
            // a few seconds after the drop.
            if (end == End::GuestLeaves)
                if (Tarvex::PlayerController* own = Tarvex::PlayerController::Instance(); own && own->Health()) {
                    if (!Tarvex::Net::IsHost()) own->Health()->SetDamageFactor(0);
                    // From then on it stays down (a respawn falls again at once).
                    else if (frame >= 30 * 20 && !own->Dead()) own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
                }
            if (end == End::Clear)
                if (auto* train = dynamic_cast<Tarvex::TrainAssault*>(mode.Get())) GuestBoardsFirst(*train, player.Get(), out);
            if (end == End::Respawn) RespawnStep(frame, respawnStage, stageAt, out);
            if (end == End::Triggers) {
                if (auto* train = dynamic_cast<Tarvex::TrainAssault*>(mode.Get()))
                    TrainTriggerStep(*train, frame, startFrame, out);
                if (auto* rescue = dynamic_cast<Tarvex::PilotRescue*>(mode.Get()))
                    RescueTriggerStep(*rescue, frame, startFrame, out);
            }
            if (end == End::GuestLeaves && !Tarvex::Net::IsHost()) {
                const Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
                bool hostDown = false;
                for (const Tarvex::PlayerController* p : Tarvex::PlayerController::All())
                    if (p != own && p->Dead()) hostDown = true;
                if (hostDown && own && !own->Dead()) {
                    out.left = 1;
                    Network::LeaveRoom();
                    for (int i = 0; i < 30; ++i) Frame();
                    break;
                }
            }
            Frame();
        }
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult";
        if (out.result && Tarvex::GlobalData::GameResultData) out.roomKills = Tarvex::GlobalData::GameResultData->kills;
        return out;
    }
    static void Fall(Tarvex::PlayerController& soldier) {
        soldier.Health()->SetDamageFactor(1);
        soldier.Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    }
    static Engine::Vector3 Middle(const Tarvex::MissionModeBase::Area& area) {
        return {(area.min.x + area.max.x) / 2, (area.min.y + area.max.y) / 2, 0};
    }
    static Tarvex::PlayerController* Whole() {
        Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
        if (own && own->Health()) own->Health()->SetDamageFactor(0);
        return own;
    }
    // The train, one frame: a few seconds after the drop the guest steps
    // into the first mini-boss trigger; once the host has the guest's boss,
    // both step into the bomb point at once (the host tells the guest when);
    // once the charge is planted the host's soldier kills an enemy, so that
    // the battle has a kill to reward, and then both fall.
    void TrainTriggerStep(Tarvex::TrainAssault& train, int frame, int& startFrame, DeviceRecord& out) {
        if (startFrame < 0 && train.Dropped() && Tarvex::PlayerController::All().size() == 2) startFrame = frame;
        Tarvex::PlayerController* own = Whole();
        if (startFrame < 0 || !own) return;
        const int t = frame - startFrame;
        const bool host = Tarvex::Net::IsHost();
        if (t == 30 * 3 && !host && !train.MiniBossAreas().empty())
            own->Teleport(Middle(train.MiniBossAreas()[0]));
        if (out.bombAt < 0 && (host ? t >= 30 * 6 && train.MiniBossesSpawned() >= 1 : Heard('B'))) {
            if (host) {
                out.bossesBeforeBomb = train.MiniBossesSpawned();
                Tell('B');
            }
            own->Teleport(Middle(train.BombArea()));
            out.bombAt = t;
        }
        if (out.bombAt >= 0 && t > out.bombAt && t < out.bombAt + 30 && train.BombArea().Near(own->GetTransform().Position(), 1))
            out.atBomb = 1;
        if (out.bombAt < 0 || train.ChargesPlanted() < 1) return;
        if (host) {
            if (!out.killed && t >= out.bombAt + 30 * 2 && KillAnEnemy(*own)) out.killed = t;
            if (out.killed && t >= out.killed + 30 && !own->Dead()) {
                Tell('F');
                Fall(*own);
            }
        } else if (Heard('F') && !own->Dead()) {
            Fall(*own);
        }
    }
    // The train, one frame: once the helicopter waits, the host's soldier
    // stands still at the bomb point and the guest's steps aboard (once the
    // host tells it the helicopter waits there too).
    void GuestBoardsFirst(Tarvex::TrainAssault& train, Tarvex::ScriptedPlayer* player, DeviceRecord& out) {
        if (!train.EscapeAvailable() || train.PlayerEscaped()) return;
        Tarvex::PlayerController* own = Whole();
        if (!own) return;
        if (Tarvex::Net::IsHost()) {
            if (player) player->SetEnabled(false);
            if (!train.BombArea().Near(own->GetTransform().Position(), 1)) own->Teleport(Middle(train.BombArea()));
            if (train.EscapeTriggerOpen()) Tell('X');
        } else if (train.EscapeTriggerOpen() && Heard('X') && !out.boarded) {
            own->Teleport(Middle(train.EscapeArea()));
            out.boarded = 1;
        }
    }
    // The host's soldier kills a living enemy, reported as its rifle's kill.
    static bool KillAnEnemy(Tarvex::PlayerController& soldier) {
        for (Tarvex::BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>()) {
            if (unit->UnitTeam() != Tarvex::UnitTeam::Enemy || !unit->Health() || unit->Health()->Dead()) continue;
            unit->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
            if (!unit->Health()->Dead()) continue;
            if (Tarvex::InGameManager* manager = Tarvex::InGameManager::Instance())
                manager->OnKilledEnemy().Invoke(Tarvex::Net::ViewId(soldier.GetGameObject()), 0,
                                                Tarvex::WeaponType::AssaultRifle, {Tarvex::Net::ViewId(unit->GetGameObject())});
            return true;
        }
        return false;
    }
    // Where the guest's forged reinforcement flight would land: far from
    // the host's soldier, under whom the due flights land.
    static Engine::Vector3 ForgedFlightSpot(const Tarvex::PilotRescue& rescue) { return Middle(rescue.PilotSpawnArea()); }
    // The pilot rescue, one frame: the guest first sends the host's calls
    // (an extraction, a reinforcement flight, a drop of 17 boxes), then finds
    // the pilot, takes him along once he stands on its field, calls the
    // aircraft once the host tells it that the forged extraction would have
    // brought it by then, and boards it once the aircraft stands on both
    // devices; the host's soldier stays at the start.
    void RescueTriggerStep(Tarvex::PilotRescue& rescue, int frame, int& startFrame, DeviceRecord& out) {
        if (startFrame < 0 && rescue.Started() && Tarvex::PlayerController::All().size() == 2) startFrame = frame;
        Tarvex::PlayerController* own = Whole();
        if (startFrame < 0 || !own) return;
        const int t = frame - startFrame;
        if (Tarvex::Net::IsHost()) {
            if (Tarvex::BaseCharacterController* pilot = rescue.Pilot(); pilot && pilot->Health())
                pilot->Health()->SetDamageFactor(0);
            if (Engine::GameObject* helo = rescue.m_ReinforcementHelo; helo && helo->ActiveInHierarchy() &&
                std::fabs(helo->GetTransform().Position().x - ForgedFlightSpot(rescue).x) < 2)
                out.forgedFlight = 1;
            if (rescue.LastAmmoBoxCount() == 17) out.forgedBoxes = 1;
            if (rescue.EscapeAvailable() && !rescue.EscapeHeloComing()) out.earlyEscape = 1;
            if (rescue.FinalAssault() && rescue.Pilot()) out.following = 1;
            // The guest's calls come in the order sent: by its pilot call
            // the forged ones were here; the forged extraction would have
            // landed the aircraft within its hold and a few seconds.
            if (m_PilotSeenAt < 0 && rescue.PilotsSpawned() >= 1) m_PilotSeenAt = t;
            const int forgedLanding = 30 * (Tarvex::PilotRescue::GetHoldTime(Tarvex::GlobalData::Difficulty) + 12);
            if (m_PilotSeenAt >= 0 && t - m_PilotSeenAt > forgedLanding) Tell('T');
            if (rescue.EscapeAvailable()) Tell('X');
            return;
        }
        using Tarvex::Net::Target;
        switch (m_Step) {
            case 0:
                if (t < 30 * 3) return;
                Tarvex::Net::Call(rescue, "StartExtractionPhase", Target::Others);
                Tarvex::Net::Call(rescue, "SpawnReinforcementHelo", Target::Others, {ForgedFlightSpot(rescue)});
                Tarvex::Net::Call(rescue, "CreateSupplies", Target::Others, {own->GetTransform().Position(), std::int32_t{17}});
                out.forged = 1;
                break;
            case 1: own->Teleport(Middle(rescue.PilotSpawnArea())); break;
            case 2:
                if (!PilotOnField(rescue)) return;
                own->Teleport(Middle(rescue.PilotFollowArea()));
                break;
            case 3:
                if (!Heard('T')) return;
                own->Teleport(Middle(rescue.CallExtractionArea()));
                break;
            case 4:
                if (!rescue.EscapeAvailable() || !Heard('X')) return;
                own->Teleport(Middle(rescue.EscapeArea()));
                out.boarded = 1;
                break;
            default: return;
        }
        ++m_Step;
    }
    // The host's pilot stands on this device's field: a living ally at his
    // trigger (the squad follows the host's soldier at the start).
    static bool PilotOnField(const Tarvex::PilotRescue& rescue) {
        for (Tarvex::BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<Tarvex::BaseCharacterController>())
            if (unit->UnitTeam() == Tarvex::UnitTeam::Ally && !dynamic_cast<Tarvex::PlayerController*>(unit) &&
                unit->Health() && !unit->Health()->Dead() &&
                rescue.PilotFollowArea().Near(unit->GetTransform().Position(), Tarvex::MissionModeBase::TriggerReach))
                return true;
        return false;
    }
    // The respawn run, one frame: no enemy ever hurts either soldier; the
    // falls are the test's own.
    static void RespawnStep(int frame, int& stage, double& stageAt, DeviceRecord& out) {
        Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
        if (!own || !own->Health()) return;
        const double now = Engine::Time::GameTime();
        if (Tarvex::GameModeBase* m = Tarvex::GameModeBase::Instance(); m && m->FailureType()) {
            for (const Tarvex::PlayerController* p : Tarvex::PlayerController::All())
                if (p && !p->Dead()) out.failedEarly = 1;
            return;
        }
        if (Tarvex::Net::IsHost()) {
            const Tarvex::PlayerController* partner = nullptr;
            for (const Tarvex::PlayerController* p : Tarvex::PlayerController::All())
                if (p != own) partner = p;
            if (stage == 0 && partner && partner->Dead()) stage = 1;
            if (stage == 1 && partner && !partner->Dead()) stage = 2, out.partnerStood = 1;
            if (stage == 2 && !own->Dead())
                Fall(*own);
            else if (stage < 2)
                own->Health()->SetDamageFactor(0);
            return;
        }
        if (stage == 0) {
            // Struck until it is down (the drop's cover may hold off the first blows).
            if (frame < 30 * 12)
                own->Health()->SetDamageFactor(0);
            else if (!own->Dead())
                Fall(*own);
            else {
                own->Health()->SetDamageFactor(0);
                stage = 1, stageAt = now;
                out.respawnWait = own->m_RespawnTime;
            }
        } else if (stage == 1) {
            own->Health()->SetDamageFactor(0);
            if (!own->Dead()) {
                out.respawnTenths = static_cast<std::int32_t>(std::lround(10 * (now - stageAt)));
                stage = 2, stageAt = now;
            }
        } else if (now - stageAt > 8 && !own->Dead()) {
            // Past the invulnerability that follows a respawn.
            Fall(*own);
        }
    }
    template <class Mode>
    int Guest(Tarvex::GameMode gameMode, End end, TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Mission")) return step;
        Engine::Handle<Tarvex::GameModeBase> mode(Load<Mode>(gameMode));
        if (!mode) return 13;
        host.Send('L');
        m_Link = &host;
        const DeviceRecord record = PlayOnline(mode, 900, end);
        m_Link = nullptr;
        host.SendRecord(record);
        return 0;
    }
    template <class Mode>
    void PlayTogether(Tarvex::GameMode gameMode, End end, DeviceRecord& host, DeviceRecord& guestRecord) {
        Engine::Random::Seed(7);
        if (end == End::Clear) Toughen();
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest<Mode>(gameMode, end, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Mission"));
        Engine::Handle<Tarvex::GameModeBase> mode(Load<Mode>(gameMode));
        ASSERT_TRUE(mode);
        m_Link = &guest;
        host = PlayOnline(mode, 900, end);
        m_Link = nullptr;
        EXPECT_TRUE(CollectGuest(guest, guestRecord));
    }
    static void ExpectBothEnded(const DeviceRecord& host, const DeviceRecord& guest, End end) {
        EXPECT_TRUE(host.result) << "host: " << DescribeRecord(host);
        EXPECT_TRUE(guest.result) << "guest: " << DescribeRecord(guest);
        EXPECT_EQ(host.clear != 0, end == End::Clear) << "host: " << DescribeRecord(host);
        EXPECT_EQ(guest.clear != 0, end == End::Clear) << "guest: " << DescribeRecord(guest);
        EXPECT_EQ(host.soldiers, 2) << DescribeRecord(host);
        EXPECT_EQ(guest.soldiers, 2) << DescribeRecord(guest);
        // Only the host counts for the mode.
        EXPECT_EQ(guest.kills, 0) << DescribeRecord(guest);
    }
};

// Both soldiers fight along the train: one boss per mini-boss trigger
// however many reports, one charge for the room, the escape for both with
// the guest aboard first.
TEST_F(MissionTwoDevices, TheTrainIsClearedTogether) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::TrainAssault>(Tarvex::GameMode::TrainAssault, End::Clear, host, guest);
    ExpectBothEnded(host, guest, End::Clear);
    EXPECT_EQ(host.bosses, 2) << DescribeRecord(host);
    EXPECT_EQ(host.charges, 1) << DescribeRecord(host);
    EXPECT_EQ(guest.charges, 1) << DescribeRecord(guest);
    // The guest boards first: the escape is taken on both devices (the
    // guest's own cut-scene too) and ends the battle for both.
    EXPECT_EQ(guest.boarded, 1) << DescribeRecord(guest);
    EXPECT_TRUE(host.escaped) << DescribeRecord(host);
    EXPECT_TRUE(guest.escaped) << DescribeRecord(guest);
}

// One pilot for the room, found by whoever gets there first; both board.
TEST_F(MissionTwoDevices, ThePilotIsRescuedTogether) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::PilotRescue>(Tarvex::GameMode::PilotRescue, End::Clear, host, guest);
    ExpectBothEnded(host, guest, End::Clear);
    EXPECT_EQ(host.pilots, 1) << DescribeRecord(host);
    EXPECT_TRUE(host.escaped) << DescribeRecord(host);
}

// A living guest leaves while the host's soldier is dead: nobody is left
// standing, and the host fails the battle.
TEST_F(MissionTwoDevices, ALivingGuestLeavingWhileTheHostIsDeadLosesTheTrain) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::TrainAssault>(Tarvex::GameMode::TrainAssault, End::GuestLeaves, host, guest);
    EXPECT_EQ(guest.left, 1) << DescribeRecord(guest);
    EXPECT_TRUE(host.result) << DescribeRecord(host);
    EXPECT_FALSE(host.clear);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(host);
}

// The co-op loss: both soldiers fall; every device fails with AllPlayersDead.
// The guest's forged calls on the way (a charge, bosses of every index, the
// bomb and the escape from far off) change nothing on the host.
TEST_F(MissionTwoDevices, TheTrainIsLostTogetherWhenBothSoldiersFall) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::TrainAssault>(Tarvex::GameMode::TrainAssault, End::Loss, host, guest);
    ExpectBothEnded(host, guest, End::Loss);
    EXPECT_EQ(guest.forged, 1) << DescribeRecord(guest);
    EXPECT_EQ(host.bosses, 0) << DescribeRecord(host);
    EXPECT_EQ(host.charges, 0) << DescribeRecord(host);
    EXPECT_EQ(guest.charges, 0) << DescribeRecord(guest);
    EXPECT_FALSE(host.escaped) << DescribeRecord(host);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(host);
    EXPECT_EQ(guest.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(guest);
}

// A soldier of a room of two falls while its partner lives: the battle
// goes on, and it stands up again after its respawn wait; the room is lost
// only when both are down.
TEST_F(MissionTwoDevices, AFallenSoldierStandsUpAgainWhileThePartnerLives) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::TrainAssault>(Tarvex::GameMode::TrainAssault, End::Respawn, host, guest);
    ExpectBothEnded(host, guest, End::Respawn);
    EXPECT_EQ(guest.respawnWait, 30) << DescribeRecord(guest);
    EXPECT_NEAR(guest.respawnTenths, 10 * guest.respawnWait, 15) << DescribeRecord(guest);
    EXPECT_EQ(host.partnerStood, 1) << DescribeRecord(host);
    EXPECT_EQ(host.failedEarly, 0) << DescribeRecord(host);
    EXPECT_EQ(guest.failedEarly, 0) << DescribeRecord(guest);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(host);
    EXPECT_EQ(guest.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(guest);
}

// The guest alone steps into the first mini-boss trigger: one boss. Both
// soldiers step into the bomb point at once: one charge on both devices.
// The room, with a kill, then falls with the charge planted: both devices
// reach the result with the host's count.
TEST_F(MissionTwoDevices, TheGuestsMiniBossAndTheBombPointTakenByBothAtOnce) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::TrainAssault>(Tarvex::GameMode::TrainAssault, End::Triggers, host, guest);
    EXPECT_EQ(host.soldiers, 2) << DescribeRecord(host);
    EXPECT_EQ(guest.soldiers, 2) << DescribeRecord(guest);
    EXPECT_EQ(host.bossesBeforeBomb, 1) << DescribeRecord(host);
    EXPECT_EQ(host.bosses, 1) << DescribeRecord(host);
    EXPECT_EQ(host.atBomb, 1) << DescribeRecord(host);
    EXPECT_EQ(guest.atBomb, 1) << DescribeRecord(guest);
    EXPECT_EQ(host.charges, 1) << DescribeRecord(host);
    EXPECT_EQ(guest.charges, 1) << DescribeRecord(guest);
    EXPECT_GT(host.killed, 0) << DescribeRecord(host);
    ExpectBothEnded(host, guest, End::Loss);
    EXPECT_EQ(host.roomKills, 1) << DescribeRecord(host);
    EXPECT_EQ(guest.roomKills, host.roomKills) << DescribeRecord(guest);
    EXPECT_EQ(host.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(host);
    EXPECT_EQ(guest.failure, static_cast<int>(Tarvex::MissionFailureType::AllPlayersDead)) << DescribeRecord(guest);
}

// The guest finds the pilot (one pilot, who follows), calls the aircraft and
// boards it, which clears the battle for both; the host's calls it sent
// first (extraction, reinforcement flight, 17 boxes) changed nothing there.
TEST_F(MissionTwoDevices, TheGuestFindsThePilotAndBoardsAndItsForgedCallsAreRefused) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::PilotRescue>(Tarvex::GameMode::PilotRescue, End::Triggers, host, guest);
    ExpectBothEnded(host, guest, End::Clear);
    EXPECT_EQ(guest.forged, 1) << DescribeRecord(guest);
    EXPECT_EQ(host.forgedFlight, 0) << DescribeRecord(host);
    EXPECT_EQ(host.forgedBoxes, 0) << DescribeRecord(host);
    EXPECT_EQ(host.earlyEscape, 0) << DescribeRecord(host);
    EXPECT_EQ(host.pilots, 1) << DescribeRecord(host);
    EXPECT_EQ(host.following, 1) << DescribeRecord(host);
    EXPECT_EQ(guest.boarded, 1) << DescribeRecord(guest);
    EXPECT_TRUE(host.escaped) << DescribeRecord(host);
}

}  // namespace
