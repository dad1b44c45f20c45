// Two devices hold the stronghold through the room server: the test's own
// process is the host and runs the server; a forked copy of it is the guest.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/i18n/LanguageManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/net/Network.h"
#include "modes/ArenaBattleTest.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/StrongholdShops.h"
#include "online/MultiplayerManager.h"
#include "online/SyncTransform.h"
#include "online/TwoDevices.h"
#include "profile/PlayerDataManager.h"
#include "support/ForkedDevice.h"
#include "support/PacedTwoDevices.h"
#include "support/PumpUntil.h"
#include "support/RoomConnect.h"

namespace {

using Engine::Network;
using Tarvex::Stronghold;

// What the guest saw, sent to the host at the end.
struct GuestRecord {
    std::int32_t panelHidden = 0;      // no command panel button on the guest
    std::int32_t sentryCost = 0;       // the price its copy of the sentry shop shows
    std::int32_t unlockCost = 0;       // and of the first unlock shop
    std::int32_t sentryClosed = 0;     // its sentry purchase closed the shop there
    std::int32_t baseUnlocked = 0;     // its base purchase unlocked the base there
    std::int32_t baseHelo = 0;         // and the helicopter with the base's gunner flew there
    std::int32_t downBanner = 0;       // its soldier's fall showed the player-down banner there
    std::int32_t refusedCleared = 0;   // after the race, its flag was cleared
    std::int32_t failure = -1;         // the failure told there
    std::int32_t result = 0;           // the battle ended there (result or menu)
};

template <class Shop>
Shop* Nearest(float x) {
    Shop* best = nullptr;
    for (Shop* s : Engine::Runtime::Get().FindObjectsOfType<Shop>())
        if (!best || std::fabs(s->GetTransform().Position().x - x) < std::fabs(best->GetTransform().Position().x - x))
            best = s;
    return best;
}

class StrongholdTwoDevices : public TestSupport::PacedTwoDevices<ArenaTest::ArenaBattle> {
protected:
    static bool Pump(const std::function<bool()>& done, int minFrames = 1) {
        return PumpFrames(done, Frame, minFrames, std::chrono::seconds(60));
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    std::string HostLog() const {
        std::string out;
        for (const std::string& l : m_Logged)
            if (l.find("Shop") != std::string::npos || l.find("Stronghold") != std::string::npos ||
                l.find("refus") != std::string::npos)
                out += "\n" + l;
        return out;
    }
    // The soldier stands at a place, and the other device has seen it there.
    static void Stand(float x) {
        if (Tarvex::PlayerController* s = Soldier()) {
            s->GetTransform().SetPosition({x, 0.2f, 0});
            if (auto* sync = s->GetGameObject().GetComponent<Tarvex::SyncTransform>()) sync->Teleport({x, 0.2f, 0});
        }
        for (int i = 0; i < 20; ++i) Frame();
    }
    static void Guard() {
        if (Tarvex::PlayerController* s = Soldier(); s && s->Health()) s->Health()->SetDamageFactor(0);
    }

    int Guest(TestSupport::ForkedDevice& host) {
        if (const int step = JoinHostsRoom(host, "Stronghold")) return step;
        // The English texts, as the boot scene's manager loads them: the banners read them.
        if (!Tarvex::I18N::LanguageManager::Instance())
            Engine::CreateObject("Texts")->AddComponent<Tarvex::I18N::LanguageManager>()->SetLanguage(
                Tarvex::I18N::Language::English);
        Engine::Handle<Stronghold> mode(Load<Stronghold>(Tarvex::GameMode::Stronghold));
        if (!mode) return 13;
        host.Send('L');
        GuestRecord out;
        // Bound: the HQ, every base and unlock shop, and the host's resources streamed.
        if (!Pump([&] { return mode && mode->TotalWaves() > 0 && mode->Resources() >= 1000; })) return 14;
        host.Send('1');
        Guard();
        out.panelHidden = mode->OpenCommandPanelButton() && !mode->OpenCommandPanelButton()->ActiveInHierarchy();
        auto* sentry = Nearest<Tarvex::StrongholdSentryShop>(20);
        auto* unlock = mode->BaseGroups()[1].BaseShop;
        if (!sentry || !unlock) return 15;
        out.sentryCost = sentry->Cost();
        out.unlockCost = unlock->Cost();
        // The sentry, bought at the shop.
        Stand(sentry->GetTransform().Position().x);
        sentry->Interact();
        out.sentryClosed = Pump([&] { return !sentry->Open(); });
        host.Send('2');
        // The first base.
        Stand(unlock->GetTransform().Position().x);
        unlock->Interact();
        out.baseUnlocked = Pump([&] { return mode && mode->BaseGroups()[1].Unlocked; });
        out.baseHelo = Pump([&] { return mode && mode->BaseGroups()[1].Base->MachineGunnerDeployed(); });
        host.Send('3');
        // The race: both press the HQ's first barricade shop at once.
        auto* wall = Nearest<Tarvex::StrongholdBarricadeShop>(40);
        if (!wall) return 16;
        Stand(wall->GetTransform().Position().x);
        host.Send('B');
        if (!Pump([&] { return host.Receive() == 'G'; })) return 17;
        wall->Interact();
        out.refusedCleared = Pump([&] { return !wall->Open() && !wall->Purchased(); });
        // Forged calls: the host's words sent by the guest.
        Tarvex::StrongholdBase* second = mode->BaseGroups()[2].Base;
        Tarvex::Net::Call(*mode, "ShowWarningMessage", Tarvex::Net::Target::All, {std::uint8_t{0}, 5.0f});
        Tarvex::Net::Call(*mode, "SyncBase", Tarvex::Net::Target::All, {Tarvex::Net::ViewId(second->GetGameObject()), 1});
        Tarvex::Net::Call(*mode, "SyncHQ", Tarvex::Net::Target::All, {0});
        Tarvex::Net::Call(*mode, "SyncBaseShop", Tarvex::Net::Target::All, {0, 2, 0});
        Tarvex::Net::Call(*mode, "SyncWaveStartCounter", Tarvex::Net::Target::All);
        Tarvex::Net::Call(*mode, "SyncWaveComplete", Tarvex::Net::Target::All, {4});
        Tarvex::Net::Call(*mode, "SyncPrepareNextWave", Tarvex::Net::Target::All);
        Tarvex::Net::Call(*mode, "SyncBaseBreach", Tarvex::Net::Target::All);
        Tarvex::Net::Call(*mode, "GameClear", Tarvex::Net::Target::All);
        Tarvex::Net::Call(*second, "SpawnReinforcementHelo", Tarvex::Net::Target::All);
        if (auto* far = mode->BaseGroups()[2].BaseShop) Tarvex::Net::Call(*far, "SyncBaseUnlock", Tarvex::Net::Target::All);
        if (auto* far = mode->BaseGroups()[2].BaseShop)
            Tarvex::Net::Call(*far, "RefusePurchase", Tarvex::Net::Target::All, {Tarvex::Net::HostActor()});
        Tarvex::Net::Call(*sentry, "EnableShop", Tarvex::Net::Target::All);
        Tarvex::Net::Call(*sentry, "SyncCost", Tarvex::Net::Target::All, {0});
        Tarvex::Net::Call(*sentry, "SyncRepairIndicator", Tarvex::Net::Target::All, {true});
        for (int i = 0; i < 30; ++i) Frame();
        host.Send('F');
        // The host's soldier falls: its banner says here what the fall cost.
        out.downBanner = Pump([&] {
            const std::string down = mode ? mode->GetWarningMessageText(Tarvex::StrongholdWarningMessageType::PlayerDown) : "";
            return !down.empty() && mode->WarningMessageShown() == down;
        });
        host.Send('D');
        // Then the HQ falls: the loss ends on this device too.
        Pump([&] {
            const std::string& scene = Engine::SceneManager::ActiveSceneName();
            if (Stronghold* m = mode.Get(); m && m->FailureType()) out.failure = static_cast<std::int32_t>(*m->FailureType());
            return scene == "GameResult" || scene == "Start";
        });
        out.result = Engine::SceneManager::ActiveSceneName() == "GameResult" ||
                     Engine::SceneManager::ActiveSceneName() == "Start";
        host.SendRecord(out);
        return 0;
    }
};

TEST_F(StrongholdTwoDevices, TheGuestBuysTheHostPaysOnceAndTheHostsWordStaysTheHosts) {
    Engine::Random::Seed(7);
    TestSupport::ForkedDevice guest;
    ASSERT_TRUE(guest.Start([&](TestSupport::ForkedDevice& h) { return Guest(h); }));
    OnlineTest::RoomServerThread server(FastLimits());
    ASSERT_NE(server.Port(), 0);
    ASSERT_TRUE(OpenRoomForGuest(guest, server.Port(), "Stronghold"));
    Engine::Handle<Stronghold> mode(Load<Stronghold>(Tarvex::GameMode::Stronghold));
    ASSERT_TRUE(mode);
    ASSERT_TRUE(Pump([&] { return mode && mode->BattleBegun(); }));
    Guard();
    // Online the Upgrades tab has no respawn row.
    EXPECT_EQ(mode->CommandsOf(Tarvex::StrongholdCommandType::Upgrades).size(), 8u);
    mode->SetResources(5000);
    auto* sentry = Nearest<Tarvex::StrongholdSentryShop>(20);
    auto* wall = Nearest<Tarvex::StrongholdBarricadeShop>(40);
    ASSERT_TRUE(sentry && wall);
    // Its own soldier stands clear of the shops until the race.
    Stand(-14);
    int spentBefore = 0;
    std::string seen;
    ASSERT_TRUE(Pump([&] {
        const int c = guest.Receive();
        if (c > 0) seen += static_cast<char>(c);
        if (c == 'B') {
            spentBefore = mode->Resources();
            if (Tarvex::PlayerController* own = Soldier()) own->GetTransform().SetPosition({wall->GetTransform().Position().x, 0.2f, 0});
            guest.Send('G');
            wall->Interact();
            return true;
        }
        return guest.Exited();
    })) << "the guest got to " << seen << HostLog();
    ASSERT_FALSE(guest.Exited()) << "the guest ended with " << guest.ExitCode() << " after " << seen;
    ASSERT_TRUE(Pump([&] { return guest.Receive() == 'F'; }));
    for (int i = 0; i < 30; ++i) Frame();
    // The guest's sentry and base were paid once each; the race built one
    // barricade and charged it once.
    EXPECT_EQ(mode->AllySentryGuns().size(), 1u);
    EXPECT_TRUE(mode->BaseGroups()[1].Unlocked);
    EXPECT_FALSE(wall->Open());
    EXPECT_EQ(mode->AllyBarricades().size(), 1u);
    EXPECT_GE(mode->Resources(), spentBefore - wall->Cost());
    EXPECT_LT(mode->Resources(), spentBefore - wall->Cost() + 60);
    // Every forged word was refused.
    EXPECT_EQ(mode->WarningMessageShown(), "");
    EXPECT_FALSE(mode->BaseGroups()[2].Unlocked);
    EXPECT_FALSE(mode->BaseGroups()[2].Base->MachineGunnerDeployed());
    EXPECT_FALSE(sentry->Open());
    EXPECT_EQ(sentry->Cost(), 70);
    EXPECT_FALSE(mode->IsGameOver());
    // The host's soldier falls (the guest waits for its banner), then the
    // co-op loss: the HQ falls.
    // (Its first fall is caught by the reality backup device: it is hit
    // again once the device's few seconds of cover are over.)
    Engine::Handle<Tarvex::PlayerController> own(Soldier());
    ASSERT_TRUE(own && own->Health());
    own->Health()->SetDamageFactor(1);
    EXPECT_TRUE(Pump([&] {
        if (!own || own->Dead()) return true;
        own->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
        return own->Dead();
    }));
    EXPECT_TRUE(Pump([&] { return guest.Receive() == 'D' || guest.Exited(); }));
    ASSERT_TRUE(mode);
    mode->HQ()->Health()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
    int failure = -1;
    EXPECT_TRUE(Pump([&] {
        if (Stronghold* m = mode.Get(); m && m->FailureType()) failure = static_cast<int>(*m->FailureType());
        const std::string& scene = Engine::SceneManager::ActiveSceneName();
        return scene == "GameResult" || scene == "Start";
    }));
    EXPECT_EQ(failure, static_cast<int>(Tarvex::MissionFailureType::HQDestroyed));
    ASSERT_TRUE(Testing::PumpUntil([&] { return guest.Exited(); }, Frame, 30, std::chrono::milliseconds(1),
                                   std::chrono::seconds(120)));
    EXPECT_EQ(guest.ExitCode(), 0);
    GuestRecord g;
    ASSERT_TRUE(guest.ReadRecord(g));
    EXPECT_TRUE(g.panelHidden);
    EXPECT_EQ(g.sentryCost, 70);
    EXPECT_EQ(g.unlockCost, 300);
    EXPECT_TRUE(g.baseHelo);
    EXPECT_TRUE(g.downBanner);
    EXPECT_TRUE(g.sentryClosed);
    EXPECT_TRUE(g.baseUnlocked);
    EXPECT_TRUE(g.refusedCleared);
    EXPECT_EQ(g.failure, static_cast<int>(Tarvex::MissionFailureType::HQDestroyed));
    EXPECT_TRUE(g.result);
    Network::Reset();
    Tarvex::MultiplayerManager::ResetState();
}

}  // namespace
