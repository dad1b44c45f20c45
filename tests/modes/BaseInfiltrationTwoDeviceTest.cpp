// Two devices play the base through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime and scene. The guest's soldier is
// moved by the test (as a player would walk it) and uses the base's objects
// with their own interact calls; everything shared goes through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "app/ui/ColliderTrigger.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "battle/StealthDetector.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/missions/BaseInfiltration.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::BaseInfiltration;

// How the base went on one device; the guest sends its own to the host.
struct BaseRecord {
    std::int32_t result = 0;      // the result scene was reached
    std::int32_t clear = 0;       // the battle was cleared there
    std::int32_t loud = 0;        // the base turned loud there
    std::int32_t darkCameras = 0; // every camera there went dark (its light off)
    std::int32_t switched = 0;    // the camera switch was handled there
    std::int32_t documents = 0;   // documents counted there
    std::int32_t exitShown = 0;   // the exit was shown there
    std::int32_t soldiers = 0;    // the most soldiers on that device's field at once
    std::int32_t cameraAlarm = 0; // a camera raised the alarm there (the host's)
    std::int32_t seenText = 0;    // the visibility text said visible or detected there
    std::int32_t respawned = 0;   // that device's soldier came back after a death
    std::int32_t respawnX = 0;    // where (x, whole units)
};

std::string DescribeBase(const BaseRecord& r) {
    return "result " + std::to_string(r.result) + " clear " + std::to_string(r.clear) + " loud " +
           std::to_string(r.loud) + " dark " + std::to_string(r.darkCameras) + " switched " + std::to_string(r.switched) +
           " documents " + std::to_string(r.documents) + " exit " + std::to_string(r.exitShown) + " soldiers " +
           std::to_string(r.soldiers);
}

float X(const Engine::Component& c) { return c.GetTransform().Position().x; }

// What the guest does: walk its soldier to the camera switch and use it,
// take every document, walk to the exit; or stand before the yard camera.
// Or: the host hides in a locker and the guest's soldier falls and comes
// back.
enum class Plan { SwitchDocumentsExit, CameraAlarm, PartnerHides };

class BaseTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    static void Walk(float x) {
        if (Tarvex::PlayerController* own = Tarvex::PlayerController::Instance()) own->Teleport({x, 0.1f, 0});
    }
    static bool CamerasDark(const BaseInfiltration& mode) {
        int cameras = 0, dark = 0;
        for (Tarvex::StealthCCTV* c : Engine::Runtime::Get().FindObjectsOfType<Tarvex::StealthCCTV>()) {
            ++cameras;
            if (c->m_ActiveLight && !c->m_ActiveLight->ActiveSelf()) ++dark;
        }
        (void)mode;
        return cameras > 0 && dark == cameras;
    }
    // The guest's part, one frame at a time; false once it has done all.
    static bool GuestStep(BaseInfiltration& mode, Plan plan, int& stage, int& wait) {
        if (--wait > 0) return true;
        if (plan == Plan::PartnerHides) {
            Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
            const Tarvex::PlayerController* partner = nullptr;
            for (const Tarvex::PlayerController* p : Tarvex::PlayerController::All())
                if (p != own) partner = p;
            if (stage == 0 && partner && mode.m_HidingDestination &&
                std::fabs(X(*partner) - mode.m_HidingDestination->Position().x) < 2) {
                own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
                stage = 1;
            } else if (stage == 1) {
                // Hit again until it falls (a hit may be dodged).
                if (own->Dead()) stage = 2;
                else own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
            }
            return stage < 2 || own->Dead();
        }
        if (plan == Plan::CameraAlarm) {
            // In front of the yard camera, beyond the entrance guards' reach.
            if (stage == 0) Walk(51), stage = 1, wait = 30;
            return mode.StealthStatus() != Tarvex::StealthStatus::Loud || (stage++ < 90);
        }
        switch (stage) {
            case 0:  // to the switch, and a moment for the host to see it there
                if (!mode.CameraSwitch()) return false;
                Walk(X(*mode.CameraSwitch()));
                stage = 1, wait = 45;
                return true;
            case 1:
                mode.CameraSwitch()->Interact();
                stage = 2, wait = 1;
                return true;
            case 2:
                if (!mode.CamerasSwitchedOff()) return true;
                stage = 3;
                return true;
            case 3: {  // the next document still lying
                Tarvex::Loot* next = nullptr;
                for (Tarvex::Loot* l : Engine::Runtime::Get().FindObjectsOfType<Tarvex::Loot>())
                    if (!l->Destroyed() && (!next || X(*l) < X(*next))) next = l;
                if (!next) {
                    stage = mode.EscapeAvailable() ? 5 : 3;
                    return true;
                }
                Walk(X(*next));
                stage = 4, wait = 45;
                return true;
            }
            case 4:
                for (Tarvex::Loot* l : Engine::Runtime::Get().FindObjectsOfType<Tarvex::Loot>())
                    if (!l->Destroyed() && std::fabs(X(*l) - X(*Tarvex::PlayerController::Instance())) < 1) l->Interact();
                stage = 3, wait = 45;
                return true;
            case 5: {  // out by the exit
                const auto& area = mode.EscapeArea();
                Walk(0.5f * (area.min.x + area.max.x));
                stage = 6, wait = 60;
                return true;
            }
            default: return !mode.IsGameOver();
        }
    }
    BaseRecord PlayOnline(Engine::Handle<BaseInfiltration> mode, Plan plan) {
        BaseRecord out;
        int stage = 0, wait = 60;
        bool going = true;
        for (int frame = 0; frame < 30 * 300 && going; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            if (BaseInfiltration* m = mode.Get()) {
                if (Tarvex::PlayerController* own = Tarvex::PlayerController::Instance(); own && own->Health())
                    if (plan != Plan::PartnerHides || Tarvex::Net::IsHost()) own->Health()->SetDamageFactor(0);
                if (m->Started()) {
                    if (Tarvex::Net::IsHost()) {
                        // The host's soldier waits on the approach, out of every sight.
                        if (frame < 40) Walk(-20);
                        if (plan == Plan::CameraAlarm && out.loud && out.soldiers == 2) going = frame < 30 * 20;
                        if (plan == Plan::PartnerHides && !m->Hiding() && frame > 60 && m->Hidables().size() > 0) {
                            Tarvex::Hidable* spot = m->Hidables().front();
                            for (Tarvex::Hidable* h : m->Hidables())
                                if (X(*h) < X(*spot)) spot = h;
                            Walk(X(*spot));
                            spot->Interact();
                        }
                        if (plan == Plan::PartnerHides) going = frame < 30 * 60;
                    } else {
                        going = GuestStep(*m, plan, stage, wait);
                    }
                }
                out.clear = m->Clear();
                out.loud |= m->StealthStatus() == Tarvex::StealthStatus::Loud;
                out.switched = m->CamerasSwitchedOff();
                out.darkCameras |= CamerasDark(*m);
                out.documents = m->CollectedLoots();
                out.seenText |= m->VisibilityTextShown() && m->SyncDetectedStatus() != Tarvex::DetectedStatus::Hidden;
                if (plan == Plan::PartnerHides && !Tarvex::Net::IsHost() && stage == 2)
                    if (Tarvex::PlayerController* own = Tarvex::PlayerController::Instance(); own && !own->Dead()) {
                        out.respawned = 1;
                        out.respawnX = static_cast<std::int32_t>(std::lround(X(*own)));
                    }
                for (Tarvex::StealthCCTV* c : m->CCTVs()) out.cameraAlarm |= c && c->AlarmStarted();
                out.exitShown |= m->Started() && m->EscapeTrigger() && m->EscapeTrigger()->GetGameObject().ActiveSelf();
            }
            out.soldiers = std::max(out.soldiers, static_cast<std::int32_t>(Tarvex::PlayerController::All().size()));
            Frame();
        }
        // A few more frames for the last words to arrive.
        for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() == "BaseInfiltration" && !out.clear; ++i) {
            if (BaseInfiltration* m = mode.Get()) out.clear = m->Clear();
            if (plan == Plan::CameraAlarm) break;
            Frame();
        }
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult" || out.clear;
        return out;
    }
    int Guest(Plan plan, TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Base")) return step;
        Engine::Handle<BaseInfiltration> mode(Load<BaseInfiltration>(Tarvex::GameMode::BaseInfiltration));
        if (!mode) return 13;
        host.Send('L');
        host.SendRecord(PlayOnline(mode, plan));
        return 0;
    }
    void PlayTogether(Plan plan, BaseRecord& host, BaseRecord& guestRecord) {
        Engine::Random::Seed(7);
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(plan, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Base"));
        Engine::Handle<BaseInfiltration> mode(Load<BaseInfiltration>(Tarvex::GameMode::BaseInfiltration));
        ASSERT_TRUE(mode);
        host = PlayOnline(mode, plan);
        EXPECT_TRUE(CollectGuest(guest, guestRecord, 100));
    }
};

// The guest uses the camera switch in the command room: the host (which
// checks that the guest's soldier stands at it) turns every camera dark, on
// both devices. The guest takes every document: both count them and both
// see the exit. The guest walks out by it: the host, asked, clears the
// battle for both.
TEST_F(BaseTwoDevices, TheGuestSwitchesTheCamerasTakesTheDocumentsAndLeavesForBoth) {
    BaseRecord host, guest;
    PlayTogether(Plan::SwitchDocumentsExit, host, guest);
    EXPECT_EQ(host.soldiers, 2) << DescribeBase(host);
    EXPECT_TRUE(host.switched && guest.switched) << DescribeBase(host) << " / " << DescribeBase(guest);
    EXPECT_TRUE(host.darkCameras) << DescribeBase(host);
    EXPECT_TRUE(guest.darkCameras) << DescribeBase(guest);
    EXPECT_EQ(host.documents, 3) << DescribeBase(host);
    EXPECT_EQ(guest.documents, 3) << DescribeBase(guest);
    EXPECT_TRUE(host.exitShown && guest.exitShown) << DescribeBase(host) << " / " << DescribeBase(guest);
    EXPECT_TRUE(host.clear) << DescribeBase(host);
    EXPECT_TRUE(guest.clear) << DescribeBase(guest);
}

// The guest stands before the yard camera: the host's camera detects it,
// the visibility text shows on both devices, and five seconds later the
// camera turns the base loud on both.
TEST_F(BaseTwoDevices, ACameraAlarmTurnsBothDevicesLoud) {
    BaseRecord host, guest;
    PlayTogether(Plan::CameraAlarm, host, guest);
    EXPECT_EQ(host.soldiers, 2) << DescribeBase(host);
    EXPECT_TRUE(host.cameraAlarm) << DescribeBase(host);
    // The host's visibility text reached the guest on the mode's stream.
    EXPECT_TRUE(host.seenText) << DescribeBase(host);
    EXPECT_TRUE(guest.seenText) << DescribeBase(guest);
    EXPECT_TRUE(host.loud) << DescribeBase(host);
    EXPECT_TRUE(guest.loud) << DescribeBase(guest);
    EXPECT_FALSE(host.switched || guest.switched);
}

// The host waits hidden in a locker when the guest's soldier falls: the
// guest comes back at its own spawn point, not beside the host's soldier
// parked in the hiding place.
TEST_F(BaseTwoDevices, ARespawnWhileThePartnerHidesIsAtTheOwnSpawnPoint) {
    BaseRecord host, guest;
    PlayTogether(Plan::PartnerHides, host, guest);
    EXPECT_EQ(host.soldiers, 2) << DescribeBase(host);
    ASSERT_TRUE(guest.respawned) << DescribeBase(guest);
    EXPECT_NEAR(guest.respawnX, -26, 2) << DescribeBase(guest);
}

}  // namespace
