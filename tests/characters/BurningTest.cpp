/*
 * Follows a fire on a unit from its lighting to its end: the damage ticks, the kill report and the
 * flame taken from a pool. The fixture sets up a small flame pool, and tests light a unit and step
 * frames of an eighth of a second. After each way a fire can end, whether by time, death or
 * deactivation, the flame must be back in its pool.
 */
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/InGamePoolManager.h"
#include "characters/Burning.h"

using namespace Tarvex;

namespace {

class BurningTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The template must be registered before the pool group that names it is put to use in the
        // first frame below.
        Engine::Templates::Register("FlameHitTest", {{"name", "FlameHit"}, {"components", Engine::Json::array()}});
        auto* pools = Engine::CreateObject("Pools")->AddComponent<InGamePoolManager>();
        pools->m_CreateWeaponPools = false;
        pools->m_SceneOnlyPoolGroups.push_back(PoolGroup{"FlameHit", "FlameHitTest", 1, 1, {}});
        m_Pools = pools;
        Step(1);
    }

    Burning* Burner(float hp) {
        Health* h = Unit("burner", hp);
        m_Health = h;
        return h->GetGameObject().AddComponent<Burning>();
    }

    // Five seconds at a quarter second per tick make twenty ticks. The ids 7 and 8 are the ones
    // the kill listener expects back.
    static Weapon::BurningOption Fire(float damage, UnitTeam team = UnitTeam::Ally) {
        Weapon::BurningOption o;
        o.AttackerViewID = 7;
        o.SourceWeaponViewID = 8;
        o.OwnerTeam = team;
        o.Damage = damage;
        o.BurningTime = 5;
        o.TimeForDamage = 0.25f;
        return o;
    }

    // Pooled objects stay in the list when not in use, so only the active ones are flames in play.
    int ActiveFlames() const {
        int n = 0;
        for (auto* go : m_Pools->FindPoolGroup("FlameHit")->objectList) n += go->ActiveSelf() ? 1 : 0;
        return n;
    }

    InGamePoolManager* m_Pools = nullptr;
    Health* m_Health = nullptr;
};

TEST_F(BurningTest, FreshFireDealsTwentyTicksThenGoesOut) {
    Burning* b = Burner(1000);
    std::vector<Weapon::DamageType> types;
    m_Health->OnHit().AddListener([&](Health&, const Weapon::DamageInfo& i) { types.push_back(i.DamageType); });
    b->Activate(Fire(10));
    EXPECT_EQ(ActiveFlames(), 1);
    // Every second frame is a tick. Twenty ticks of 10 take 1000 down to 800, and the last second
    // shows that no more follow.
    Step(48, 0.125f);  // 6 s
    EXPECT_EQ(types.size(), 20u);
    EXPECT_FLOAT_EQ(m_Health->Value(), 800);
    for (auto t : types) EXPECT_EQ(t, Weapon::DamageType::Burning);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(ActiveFlames(), 0);
    EXPECT_EQ(b->FlameVFX(), nullptr);
}

TEST_F(BurningTest, RenewedFireBurnsFiveMoreSecondsWithOneFlame) {
    Burning* b = Burner(10000);
    b->Activate(Fire(1));
    Step(24, 0.125f);  // 3 s
    b->Activate(Fire(1));
    EXPECT_EQ(ActiveFlames(), 1);
    // Renewed at 3 seconds, the fire lasts until 8 and not 10: it still burns at 7.5 and is out at
    // 8.5.
    Step(36, 0.125f);  // 4.5 s later: still burning
    EXPECT_TRUE(b->IsActive());
    Step(8, 0.125f);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(ActiveFlames(), 0);
}

TEST_F(BurningTest, OnlyAnAllyFireReportsAFlameKill) {
    for (UnitTeam team : {UnitTeam::Ally, UnitTeam::Enemy}) {
        auto* manager = Controller();
        std::vector<WeaponType> kills;
        std::vector<int> victims;
        manager->OnKilledEnemy().AddListener([&](int a, int w, WeaponType t, const std::vector<int>& v) {
            EXPECT_EQ(a, 7);
            EXPECT_EQ(w, 8);
            kills.push_back(t);
            victims = v;
        });
        Burning* b = Burner(15);
        b->Activate(Fire(10, team));
        // With 15 health the second tick of 10 kills, well within this one second.
        Step(8, 0.125f);
        EXPECT_TRUE(m_Health->Dead());
        EXPECT_FALSE(b->IsActive());
        if (team == UnitTeam::Ally) {
            ASSERT_EQ(kills.size(), 1u);
            EXPECT_EQ(kills[0], WeaponType::FlameWeapon);
            EXPECT_EQ(victims, std::vector<int>{Net::ViewId(m_Health->GetGameObject())});
        } else {
            EXPECT_TRUE(kills.empty());
        }
        // The manager and its listener must be gone before the next pass, as the listener refers
        // to locals of this one.
        Engine::Destroy(&manager->GetGameObject());
        Step(1);
    }
}

TEST_F(BurningTest, DeathFromElsewhereStopsTheFireNextFrame) {
    Burning* b = Burner(100);
    b->Activate(Fire(1));
    // The death comes from a direct hit and not a tick, so the fire has to notice it in its own
    // next frame.
    m_Health->TakeDamage(0, 0, 500, 0, 0, 0);
    Step(1);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(ActiveFlames(), 0);
}

TEST_F(BurningTest, UnitReturnedToItsPoolTakesNoFlameAlong) {
    Burning* b = Burner(100);
    b->Activate(Fire(1));
    // No frame is stepped after this: deactivation itself must put the fire out and give the flame
    // back.
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(ActiveFlames(), 0);
    EXPECT_FALSE(b->IsActive());
}

}  // namespace
