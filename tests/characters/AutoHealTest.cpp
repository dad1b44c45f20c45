/*
 * Runs healing and repair over simulated time and checks both the values and the number of events
 * raised. The fixture supplies a living soldier and a game manager, and each test adds a damaged
 * unit and steps the frames. Event counts are kept by the test itself and filled in through
 * listeners.
 */
#include "battle/BattleTestSupport.h"
#include "characters/AutoHeal.h"
#include "characters/AutoRepair.h"
#include "characters/PlayerController.h"

using namespace Tarvex;

namespace {

class AutoHealTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Soldier = Engine::CreateObject("soldier");
        m_Soldier->AddComponent<Health>();
        m_Soldier->AddComponent<PlayerController>();
        Controller();
        ASSERT_NE(PlayerController::Instance(), nullptr);
        ASSERT_NE(InGameManager::Instance(), nullptr);
    }

    struct Counts {
        int started = 0, healed = 0, finished = 0;
    };
    // The listeners hold a reference to the counts, so these must live as long as the component
    // can raise events.
    AutoHeal* Healer(Health* h, Counts& c) {
        auto* a = h->GetGameObject().AddComponent<AutoHeal>();
        a->OnHealStarted().AddListener([&c](AutoHeal&) { ++c.started; });
        a->OnHealed().AddListener([&c](AutoHeal&) { ++c.healed; });
        a->OnHealFinished().AddListener([&c](AutoHeal&) { ++c.finished; });
        return a;
    }

    Engine::GameObject* m_Soldier = nullptr;
};

TEST_F(AutoHealTest, HealsStepByStepUntilFull) {
    Health* h = Unit("base", 97, 0, 0.5f, {50, 0, 0});
    // Raises the maximum to 100 while the value stays at 97, which leaves three points to heal.
    h->Initialize(97, 100);
    Counts c;
    Healer(h, c);
    Step(250, 0.02f);  // 5 s
    EXPECT_FLOAT_EQ(h->Value(), 100);
    // Started is raised for every step, so three points give three starts but a single finish.
    EXPECT_EQ(c.started, 3);
    EXPECT_EQ(c.healed, 3);
    EXPECT_EQ(c.finished, 1);
}

TEST_F(AutoHealTest, NearOnlyNeedsALivingSoldierWithinReach) {
    // The soldier starts out of reach. Moved to x 1 it is 2.5 away, and the 1.2 seconds that
    // follow are enough for one point.
    Health* h = Unit("shop", 50, 0, 0.5f, {3.5f, 0, 0});
    h->Initialize(50, 100);
    Counts c;
    AutoHeal* a = Healer(h, c);
    a->SetOnlyHealWhenNearByThePlayer(true);
    Step(100, 0.02f);
    EXPECT_FLOAT_EQ(h->Value(), 50);
    m_Soldier->GetTransform().SetPosition({1, 0, 0});
    Step(60, 0.02f);
    EXPECT_FLOAT_EQ(h->Value(), 51);
    // The soldier stays within reach, so only its death can stop the healing now.
    m_Soldier->GetComponent<Health>()->ForceSetDead();
    Step(100, 0.02f);
    EXPECT_FLOAT_EQ(h->Value(), 51);
}

TEST_F(AutoHealTest, RegeneratesOnlyWhereTheHealthIsSettled) {
    Net::Testing::SetRoom(2, 2);  // a guest sees a host-run unit
    Health* h = Unit("enemy", 50);
    h->Initialize(50, 100);
    Counts c;
    Healer(h, c);
    Step(150, 0.02f);
    EXPECT_EQ(c.healed, 0);
    EXPECT_TRUE(Net::Testing::Sent().empty());
}

TEST_F(AutoHealTest, RepairOnFullArmourRaisesNothing) {
    Health* h = Unit("tank", 100, 50);
    auto* r = h->GetGameObject().AddComponent<AutoRepair>();
    int events = 0;
    r->OnRepairStarted().AddListener([&](AutoRepair&) { ++events; });
    r->OnRepaired().AddListener([&](AutoRepair&) { ++events; });
    r->OnRepairFinished().AddListener([&](AutoRepair&) { ++events; });
    Step(100, 0.02f);
    EXPECT_EQ(events, 0);
    // Two points are missing now, and the 2.2 seconds that follow bring them back.
    h->Armor()->SetValue(48);
    Step(110, 0.02f);
    EXPECT_FLOAT_EQ(h->Armor()->Value(), 50);
}

}  // namespace
