// Two devices play an arena battle through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest,
// a device of its own with its own runtime, scene and scripted player.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "battle/Net.h"
#include "battle/InGameManager.h"
#include "battle/CharacterUI.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
#include "modes/arena/GunGame.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "profile/PlayerDataManager.h"
#include "support/RoomConnect.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "weapons/WeaponBase.h"

namespace {

using Engine::Network;

// How a battle went on one device; the guest sends its own to the host.
struct DeviceRecord {
    std::int32_t result = 0;       // the result scene was reached
    std::int32_t clear = 0;        // the battle was cleared there
    std::int32_t modeKills = 0;    // the mode's count (the host's alone counts)
    std::int32_t totalToClear = 0;
    std::int32_t roomKills = 0;    // the result's kills: the room's count, as that device saw it
    std::int32_t ownKills = 0;     // kills credited to that device's soldier
    std::int32_t shots = 0;        // trigger pulls of its scripted player
    std::int32_t phasesStarted = 0;
    std::int32_t soldiers = 0;     // the most soldiers that device had on its field at once
    std::int32_t carnages = 0;     // the result's carnages, as that device saw them
    std::int32_t muted = 0;        // the host's counters stopped streaming before the last kill
    std::int32_t bodycountAtMute = -1;  // the host's room count then
    std::int32_t partnerHolster = 0;    // the other device's soldier was seen with its holstered weapon
    std::int32_t partnerReload = 0;     // the other device's soldier was seen with its reload bar running
    std::int32_t lyingGunTaken = 0;     // the guest's soldier holds the gun laid at its feet, on that device
    std::int32_t lyingGunFired = 0;     // ... and that device's copy shows rounds fired from it
};

// Every kill credited to the local player, by its weapon kind.
int OwnKills() {
    const Tarvex::PlayerData& p = Tarvex::PlayerDataManager::SavedData();
    return p.killedPistol + p.killedSMG + p.killedShotgun + p.killedAssaultRifle + p.killedLMG + p.killedDMR +
           p.killedSniperRifle + p.killedGrenadeLauncher + p.killedRocketLauncher + p.killedHeavyWeapon +
           p.killedFlameWeapon + p.killedHandGrenade + p.killedExplosiveBarrels + p.killedReactiveArmor;
}

std::string DescribeRecord(const DeviceRecord& r) {
    return "result " + std::to_string(r.result) + " clear " + std::to_string(r.clear) + " kills " +
           std::to_string(r.modeKills) + "/" + std::to_string(r.totalToClear) + " room " + std::to_string(r.roomKills) +
           " own " + std::to_string(r.ownKills) + " shots " + std::to_string(r.shots) + " phases " +
           std::to_string(r.phasesStarted) + " soldiers " + std::to_string(r.soldiers) + " carnages " +
           std::to_string(r.carnages) + " muted " + std::to_string(r.muted) + " partner's holster " +
           std::to_string(r.partnerHolster) + " partner's reload " + std::to_string(r.partnerReload) + " lying gun taken " + std::to_string(r.lyingGunTaken) + " fired " +
           std::to_string(r.lyingGunFired);
}

enum class End { Clear, Loss };

class ArenaTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    // Set before the guest is forked, so both copies know it.
    bool m_MuteCountersBeforeLastKill = false;
    // The host lays a gun at the guest's soldier's feet; the guest takes it
    // with the switch and fires it.
    bool m_GuestTakesALyingGun = false;
    static constexpr const char* kLyingGun = "WeaponAK47";

    // One frame of the lying gun: the host lays it once the guest's soldier
    // stands on its field and watches whose hands it is in; the guest takes
    // it from the ground and fires a few rounds.
    void LyingGunStep(Engine::Handle<Tarvex::WeaponBase>& gun, int& firing, int& armedFrames, DeviceRecord& out) {
        Tarvex::PlayerController* own = Tarvex::PlayerController::Instance();
        if (Tarvex::Net::IsHost()) {
            for (Tarvex::PlayerController* partner : Tarvex::PlayerController::All()) {
                if (partner == own || partner->Dead()) continue;
                // Laid once the guest's soldier has stood armed a second: a
                // soldier offered a gun before it holds one of its own is
                // not offered it again until it steps away.
                if (!partner->CurrentWeapon()) continue;
                if (!gun.Get() && !out.lyingGunTaken && ++armedFrames > 30) {
                    Engine::GameObject* g = Tarvex::Net::Instantiate(
                        kLyingGun, partner->GetTransform().Position() + Engine::Vector3{0, 0.6f, 0}, Engine::Quaternion::Identity());
                    if (!g) return;
                    gun = g->GetComponent<Tarvex::WeaponBase>();
                    gun->ForceInitialize();
                }
                Tarvex::WeaponBase* w = gun.Get();
                if (w && w->Owner() == &partner->GetGameObject() && partner->CurrentWeapon() == w) {
                    out.lyingGunTaken = 1;
                    if (w->CurrentAmmoInClip() < w->GetClipSize()) out.lyingGunFired = 1;
                }
            }
            return;
        }
        if (!own || own->Dead()) return;
        if (Tarvex::WeaponBase* current = own->CurrentWeapon(); current && current->WeaponName() == kLyingGun) {
            out.lyingGunTaken = 1;
            if (firing++ < 30) current->Fire();
            return;
        }
        for (const Engine::Handle<Tarvex::WeaponBase>& w : own->WeaponsInRange())
            if (w.Get() && w->WeaponName() == kLyingGun) {
                own->SwitchWeapon();
                return;
            }
    }
    // Plays the loaded battle to the result with the scripted player and
    // the network serviced between frames.
    // For the loss, the scripted player stops fighting once the device has
    // seen a kill (the host counts them; a guest stands at once).
    DeviceRecord PlayOnline(Engine::Handle<Tarvex::ArenaModeBase> mode, int maxSeconds, End end) {
        Engine::Handle<Tarvex::ScriptedPlayer> player(AddScriptedPlayer());
        const int killsBefore = OwnKills();
        DeviceRecord out;
        Engine::Handle<Tarvex::WeaponBase> lyingGun;
        int lyingGunShots = 0, partnerArmed = 0;
        for (int frame = 0; frame < 30 * maxSeconds; ++frame) {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (scene == "GameResult" || scene == "Start") break;
            if (Tarvex::ArenaModeBase* m = mode.Get()) {
                out.modeKills = m->Kills();
                out.totalToClear = m->TotalKillToClear();
                out.phasesStarted = m->PhasesStarted();
                out.clear = m->Clear();
                if (end == End::Loss && (m->Kills() >= 1 || !Tarvex::Net::IsHost()))
                    if (Tarvex::ScriptedPlayer* p = player.Get()) p->m_Enabled = false;
                if (m_GuestTakesALyingGun) {
                    // The host's soldier stands by, so the gun is the guest's to take.
                    if (Tarvex::ScriptedPlayer* p = player.Get(); p && Tarvex::Net::IsHost() && !out.lyingGunTaken)
                        p->m_Enabled = false;
                    LyingGunStep(lyingGun, lyingGunShots, partnerArmed, out);
                }
                // The battle's counters stop streaming once the last phase
                // has begun (its enemies are still to come, so later kills
                // are sure; two kills in one frame cannot skip past it, as
                // they could skip "one enemy left").
                if (m_MuteCountersBeforeLastKill && Tarvex::Net::IsHost() && !out.muted &&
                    m->PhasesStarted() == static_cast<int>(m->Phases().size()))
                    if (Tarvex::InGameManager* manager = Tarvex::InGameManager::Instance())
                        if (auto* view = manager->GetGameObject().GetComponent<Engine::NetworkView>()) {
                            view->SetObserved({view});
                            out.muted = 1;
                            out.bodycountAtMute = manager->Bodycount();
                        }
            }
            if (Tarvex::ScriptedPlayer* p = player.Get()) out.shots = p->Shots();
            for (Tarvex::PlayerController* soldier : Tarvex::PlayerController::All()) {
                if (soldier == Tarvex::PlayerController::Instance()) continue;
                if (const Tarvex::WeaponBase* alt = soldier->AltWeapon();
                    !soldier->Dead() && alt && alt->Owner() == &soldier->GetGameObject())
                    out.partnerHolster = 1;
                if (soldier->CharacterUI() && soldier->CharacterUI()->ReloadBarRunning()) out.partnerReload = 1;
            }
            out.soldiers = std::max(out.soldiers, static_cast<std::int32_t>(Tarvex::PlayerController::All().size()));
            Frame();
        }
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult";
        if (out.result && Tarvex::GlobalData::GameResultData) {
            out.roomKills = Tarvex::GlobalData::GameResultData->kills;
            out.carnages = Tarvex::GlobalData::GameResultData->carnages;
        }
        out.ownKills = OwnKills() - killsBefore;
        return out;
    }

    // The guest: joins the host's room, loads the battle, plays it and
    // sends the host its record; the exit code says how far it got (0: to
    // the end of its battle).
    template <class Mode>
    int Guest(Tarvex::GameMode gameMode, End end, TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Arena")) return step;
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
        if (!mode) return 13;
        host.Send('L');
        host.SendRecord(PlayOnline(mode, 600, end));
        return 0;
    }

    // Both devices play the mode to its end; the host's record and the
    // guest's come back for the test to judge.
    template <class Mode>
    void PlayTogether(Tarvex::GameMode gameMode, End end, DeviceRecord& host, DeviceRecord& guestRecord) {
        Engine::Random::Seed(7);
        // Both soldiers play the profile's loadout: the fresh rifleman for
        // the loss, the seasoned juggernaut for the clear.
        if (end == End::Clear) Toughen();
        TestSupport::ForkedDevice guest;
        ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest<Mode>(gameMode, end, h); }));
        OnlineTest::RoomServerThread server(FastLimits());
        ASSERT_NE(server.Port(), 0);
        ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Arena"));
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Mode>(gameMode);
        ASSERT_TRUE(mode);
        host = PlayOnline(mode, 600, end);
        // The guest goes on to its result while the server still runs.
        EXPECT_TRUE(CollectGuest(guest, guestRecord));
        // A fair guest's holster, hits and soldier's animations are all
        // taken, and no networked removal is refused here. (The host's
        // bound on how fast a guest's shots come is left out: it holds for
        // devices whose clocks keep pace, and these two keep the wall
        // clock's only as far as a loaded machine lets them.)
        for (const std::string& line : m_Logged) {
            if (line.find("more shots than the weapon fires") != std::string::npos) continue;
            for (const char* refusal : {"the weapon is not theirs", "settlement refused", "on Player from player", "removal of",
                                        "does not hold the weapon", "not handed over"})
                EXPECT_EQ(line.find(refusal), std::string::npos) << line;
        }
    }

    // The battle reached the result on both devices, cleared or lost on both.
    static void ExpectBothEnded(const DeviceRecord& host, const DeviceRecord& guest, End end) {
        EXPECT_TRUE(host.result) << "host: " << DescribeRecord(host);
        EXPECT_TRUE(guest.result) << "guest: " << DescribeRecord(guest);
        EXPECT_EQ(host.clear != 0, end == End::Clear) << "host: " << DescribeRecord(host);
        EXPECT_EQ(guest.clear != 0, end == End::Clear) << "guest: " << DescribeRecord(guest);
        EXPECT_GE(host.modeKills, 1) << DescribeRecord(host);
        // Each device fights beside the other's soldier.
        EXPECT_EQ(host.soldiers, 2) << DescribeRecord(host);
        EXPECT_EQ(guest.soldiers, 2) << DescribeRecord(guest);
        // Each sees the other's holstered weapon on its soldier (the guest's
        // too, though its device handed that weapon's view to the host).
        EXPECT_EQ(host.partnerHolster, 1) << DescribeRecord(host);
        EXPECT_EQ(guest.partnerHolster, 1) << DescribeRecord(guest);
        // Only the host counts for the mode; both sum the same total.
        EXPECT_EQ(guest.modeKills, 0) << DescribeRecord(guest);
        EXPECT_EQ(guest.totalToClear, host.totalToClear);
    }

    // Both soldiers fought to the clear: the host's count met the total,
    // both results show the room's kills alike, and each soldier's own
    // kills add up to no more than the room's.
    static void ExpectClearedTogether(const DeviceRecord& host, const DeviceRecord& guest) {
        ExpectBothEnded(host, guest, End::Clear);
        EXPECT_EQ(host.modeKills, host.totalToClear) << DescribeRecord(host);
        EXPECT_EQ(guest.roomKills, host.roomKills) << "host: " << DescribeRecord(host) << " guest: " << DescribeRecord(guest);
        EXPECT_EQ(guest.carnages, host.carnages) << "host: " << DescribeRecord(host) << " guest: " << DescribeRecord(guest);
        EXPECT_GE(host.roomKills, 1);
        EXPECT_LE(host.roomKills, host.modeKills);
        EXPECT_GE(host.ownKills, 1) << DescribeRecord(host);
        EXPECT_GE(guest.ownKills, 1) << DescribeRecord(guest);
        EXPECT_GT(guest.shots, 0) << DescribeRecord(guest);
        // A soldier's reload bar runs on the other device too.
        EXPECT_EQ(host.partnerReload, 1) << "host: " << DescribeRecord(host);
        EXPECT_EQ(guest.partnerReload, 1) << "guest: " << DescribeRecord(guest);
        EXPECT_LE(host.ownKills + guest.ownKills, host.roomKills)
            << "host: " << DescribeRecord(host) << " guest: " << DescribeRecord(guest);
    }
};

// A unit's overhead display is a component of the unit: showing its reload
// goes out through the unit's own view and adds none, so the unit taken
// from the pool again carries the template's views alone, as every other
// device's copy does (one view more and they would drop the spawn: an enemy
// they never see nor count).
TEST_F(ArenaTwoDevices, AUnitShowingItsReloadKeepsTheViewsOfItsTemplate) {
    ASSERT_TRUE(Load<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount));
    const auto views = [](Engine::GameObject* o) { return o->GetComponentsInChildren<Engine::NetworkView>(true).size(); };
    Engine::GameObject* unit = Tarvex::Net::Instantiate("Enemy", {3, 1, 0}, Engine::Quaternion::Identity());
    ASSERT_TRUE(unit);
    const std::size_t template_views = views(unit);
    auto* character = unit->GetComponent<Tarvex::BaseCharacterController>();
    ASSERT_TRUE(character && character->CharacterUI());
    character->CharacterUI()->DisplayReloadUI(1.5f);
    EXPECT_EQ(views(unit), template_views);
    EXPECT_EQ(&character->CharacterUI()->GetGameObject(), unit);
    Tarvex::Net::Destroy(unit);
    Step(2);
    Engine::GameObject* again = Tarvex::Net::Instantiate("Enemy", {3, 1, 0}, Engine::Quaternion::Identity());
    ASSERT_TRUE(again);
    EXPECT_EQ(views(again), template_views);
}

// The co-op loss: both soldiers fall (the host's after a kill), the host
// fails the battle for the room and both devices reach the result.
TEST_F(ArenaTwoDevices, BodycountIsLostTogetherWhenBothSoldiersFall) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount, End::Loss, host, guest);
    ExpectBothEnded(host, guest, End::Loss);
}

// A gun lying on the ground that the guest's soldier takes with the switch
// is in that soldier's hands on the host too: the host takes the rounds the
// guest fires from it (it refused them while its copy still lay there).
TEST_F(ArenaTwoDevices, AGunTheGuestTakesFromTheGroundIsInItsSoldiersHandsOnTheHost) {
    m_GuestTakesALyingGun = true;
    DeviceRecord host, guest;
    PlayTogether<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount, End::Loss, host, guest);
    ExpectBothEnded(host, guest, End::Loss);
    EXPECT_EQ(guest.lyingGunTaken, 1) << "guest: " << DescribeRecord(guest);
    EXPECT_EQ(host.lyingGunTaken, 1) << "host: " << DescribeRecord(host);
    EXPECT_EQ(host.lyingGunFired, 1) << "host: " << DescribeRecord(host);
}

TEST_F(ArenaTwoDevices, GunGameIsLostTogetherWhenBothSoldiersFall) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::GunGame>(Tarvex::GameMode::GunGame, End::Loss, host, guest);
    ExpectBothEnded(host, guest, End::Loss);
}

// The clear: both soldiers fight; every enemy the host spawned dies, by
// either soldier's hand, and both devices reach the result cleared.
TEST_F(ArenaTwoDevices, BodycountIsClearedTogether) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount, End::Clear, host, guest);
    ExpectClearedTogether(host, guest);
    EXPECT_EQ(host.totalToClear, 38);
}

// The host's battle counters stop streaming in the last phase: its kills
// reach the guest's result only with the battle's end, and both
// results still show the same figures.
TEST_F(ArenaTwoDevices, TheGuestsResultCountsTheLastKillThatNoStreamCarried) {
    m_MuteCountersBeforeLastKill = true;
    DeviceRecord host, guest;
    PlayTogether<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount, End::Clear, host, guest);
    EXPECT_EQ(host.muted, 1) << DescribeRecord(host);
    ExpectClearedTogether(host, guest);
    // Kills came after the counters' last stream.
    EXPECT_GT(host.roomKills, host.bodycountAtMute) << DescribeRecord(host);
}

TEST_F(ArenaTwoDevices, GunGameIsClearedTogetherThroughEveryPhase) {
    DeviceRecord host, guest;
    PlayTogether<Tarvex::GunGame>(Tarvex::GameMode::GunGame, End::Clear, host, guest);
    ExpectClearedTogether(host, guest);
    EXPECT_EQ(host.totalToClear, 42);
    EXPECT_EQ(host.phasesStarted, 14);
}

}  // namespace
