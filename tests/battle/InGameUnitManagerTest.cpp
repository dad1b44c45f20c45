/*
 * Runs the unit manager on top of a real object pool and follows units through spawn, listing,
 * death and reuse. The fixture registers the templates, creates the pool manager and then the unit
 * manager with two spawn points, and steps one frame before a test begins. Tests spawn through the
 * unit manager, kill through Health and hand units back through the pool. Since the pool gives out
 * its first free object, a returned unit comes back as the same pointer, which lets the tests look
 * for state that leaks from one life into the next.
 */
#include <algorithm>

#include "battle/BattleTestSupport.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/Templates.h"

using namespace Tarvex;

namespace {

// A unit that counts its deaths.
class CountingUnit : public BaseCharacterController {
    ENGINE_COMPONENT(CountingUnit)
public:
    // Neither counter is reset between lives, so they add up over all the lives of a pooled
    // object.
    int deaths = 0;
    int starts = 0;

protected:
    void OnStart() override { ++starts; }
    void OnDead(Weapon::DamageType, float) override { ++deaths; }
};
ENGINE_REGISTER(CountingUnit, BaseCharacterController) {}

class UnitRegistryTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Builds a plain unit template. Team 1 is used for enemies and 0 for allies, and Health is
        // given no figures of its own.
        auto unit = [](int team) {
            return Engine::Json{{"components",
                                 Engine::Json::array({{{"type", "NetworkView"}},
                                                      {{"type", "Health"}},
                                                      {{"type", "CountingUnit"}, {"fields", {{"m_UnitTeam", team}}}}})}};
        };
        Engine::Templates::Register("Enemy", unit(1));
        Engine::Templates::Register("Ally", unit(0));
        // The figures differ from the default of 100, so a reset to defaults instead of to the
        // template would show.
        Engine::Templates::Register(
            "Tank", {{"components",
                      Engine::Json::array({{{"type", "NetworkView"}},
                                           {{"type", "Health"}, {"fields", {{"m_Value", 800}, {"m_MaxValue", 800}}}},
                                           {{"type", "Armor"}, {"fields", {{"m_Value", 300}, {"m_MaxValue", 300}}}},
                                           {{"type", "CountingUnit"}, {"fields", {{"m_UnitTeam", 1}}}}})}});
        // Lets a spawn get its object from the pool and still fail afterwards.
        Engine::Templates::Register("NoHealth", {{"components", Engine::Json::array({{{"type", "NetworkView"}}})}});
        auto* pools = Engine::CreateObject("Pools")->AddComponent<InGamePoolManager>();
        pools->m_CreateWeaponPools = false;
        pools->m_PoolGroups = {PoolGroup{"Enemy", "Enemy", 2, 2, {}}, PoolGroup{"Ally", "Ally", 1, 1, {}},
                               PoolGroup{"Tank", "Tank", 1, 1, {}},
                               PoolGroup{"NoHealth", "NoHealth", 1, 1, {}}};
        m_Pools = pools;
        Engine::GameObject* root = Engine::CreateObject("Units");
        m_Units = root->AddComponent<InGameUnitManager>();
        // Index 0 is at x = 5 and index 1 at x = 10. The root itself is not a spawn point, but its
        // position is the fallback for a bad index.
        for (float x : {5.0f, 10.0f}) {
            auto* p = Engine::CreateObject("Spawn", &root->GetTransform());
            p->GetTransform().SetPosition({x, 1, 0});
            m_Units->m_SpawnPoints.push_back(&p->GetTransform());
        }
        Step(1);
    }
    // Uses real damage instead of setting the state, so the death handling runs. 1000 is far above
    // a plain unit's 100.
    static void Kill(Engine::GameObject* go) { go->GetComponent<Health>()->TakeDamage(0, 0, 1000, 0, 0, 0); }

    InGamePoolManager* m_Pools = nullptr;
    InGameUnitManager* m_Units = nullptr;
};

TEST_F(UnitRegistryTest, EnemiesAreListedAnnouncedAndDelistedOnDeath) {
    int announced = 0;
    // The listener runs inside the spawn call, so its checks see the unit exactly as other
    // subscribers would.
    m_Units->OnEnemySpawn().AddListener([&](Engine::GameObject& go) {
        ++announced;
        // Announced after it was set up and listed.
        auto* unit = go.GetComponent<BaseCharacterController>();
        EXPECT_TRUE(unit->Initialized());
        auto& list = m_Units->SpawnedEnemies();
        EXPECT_NE(std::find(list.begin(), list.end(), unit), list.end());
    });
    // The three calls give the place in different ways: a position looked up by index, a bare
    // position and a spawn point's transform. The third also needs the pool to grow, since the
    // group starts with two.
    auto* a = m_Units->SpawnEnemy(m_Units->GetSpawnPointByIndex(0));
    auto* b = m_Units->SpawnEnemy(Engine::Vector3{1, 0, 0});
    auto* c = m_Units->SpawnEnemy(*m_Units->SpawnPoints()[1]);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GetTransform().Position(), (Engine::Vector3{5, 1, 0}));
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(m_Units->SpawnedEnemies().size(), 3u);
    // The template names no maximum, so 100 comes from the code's default.
    EXPECT_FLOAT_EQ(a->GetComponent<Health>()->MaxValue(), 100);
    Kill(b);
    // The unit leaves the list during the killing call itself; no frame is stepped in between.
    EXPECT_EQ(m_Units->SpawnedEnemies().size(), 2u);

    auto* ally = m_Units->SpawnAlly(Engine::Vector3{});
    ASSERT_NE(ally, nullptr);
    // Allies have a list of their own and do not raise the enemy event.
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(m_Units->SpawnedAllies().size(), 1u);
}

TEST_F(UnitRegistryTest, AReusedUnitIsListedAndHandlesItsDeathOncePerLife) {
    auto* go = m_Units->SpawnEnemy(Engine::Vector3{});
    auto* unit = go->GetComponent<CountingUnit>();
    Kill(go);
    EXPECT_EQ(unit->deaths, 1);
    m_Pools->Return(go);
    // Returned alive once too: a life without a death must not double up.
    auto* again = m_Units->SpawnEnemy(Engine::Vector3{});
    ASSERT_EQ(again, go);
    m_Pools->Return(again);
    again = m_Units->SpawnEnemy(Engine::Vector3{});
    ASSERT_EQ(again, go);
    EXPECT_FALSE(go->GetComponent<Health>()->Dead());
    // Of the three lives of this object only the current one may be listed, although the second
    // ended without a death.
    EXPECT_EQ(std::count(m_Units->SpawnedEnemies().begin(), m_Units->SpawnedEnemies().end(), unit), 1);
    Kill(go);
    // One death in the first life and one in the third make 2. A death handler left over from the
    // second life would make it 3.
    EXPECT_EQ(unit->deaths, 2);
    // Start runs once for the object, not once for each life, so set-up that every life needs
    // can't depend on it.
    EXPECT_EQ(unit->starts, 1);
    EXPECT_EQ(std::count(m_Units->SpawnedEnemies().begin(), m_Units->SpawnedEnemies().end(), unit), 0);
}

TEST_F(UnitRegistryTest, AUnitStartsEveryLifeOnItsTemplatesHealthAndArmour) {
    auto* go = m_Units->SpawnEnemy("Tank", Engine::Vector3{});
    ASSERT_NE(go, nullptr);
    auto* health = go->GetComponent<Health>();
    auto* armor = go->GetComponent<Armor>();
    EXPECT_FLOAT_EQ(health->Value(), 800);
    EXPECT_FLOAT_EQ(health->MaxValue(), 800);
    EXPECT_FLOAT_EQ(armor->Value(), 300);
    // Hurt, then a spawner's own figures for one life, then back to the pool.
    armor->SetValue(20);
    // Changes the maximum as well as the value, so the next life has to restore both.
    health->Initialize(50, 60);
    m_Pools->Return(go);
    auto* again = m_Units->SpawnEnemy("Tank", Engine::Vector3{});
    ASSERT_EQ(again, go);
    // Neither 50 nor 60 may survive the return; the template's 800 counts again.
    EXPECT_FLOAT_EQ(health->Value(), 800);
    EXPECT_FLOAT_EQ(health->MaxValue(), 800);
    EXPECT_FLOAT_EQ(armor->Value(), 300);
    EXPECT_FLOAT_EQ(armor->MaxValue(), 300);
    Kill(go);
    m_Pools->Return(go);
    ASSERT_EQ(m_Units->SpawnEnemy("Tank", Engine::Vector3{}), go);
    EXPECT_FALSE(health->Dead());
    EXPECT_FLOAT_EQ(health->Value(), 800);
}

TEST_F(UnitRegistryTest, UnguardedLookUpsGiveLoggedErrorsAndSafeResults) {
    // Only 0 and 1 exist, so 7 is too high and -1 too low. Both fall back to the manager's own
    // position.
    EXPECT_EQ(m_Units->GetSpawnPointByIndex(7), m_Units->GetTransform().Position());
    EXPECT_TRUE(Logged("No spawn point with index 7"));
    EXPECT_EQ(m_Units->GetSpawnPointByIndex(-1), m_Units->GetTransform().Position());
    // The pool logs this error; the unit manager passes the null on.
    EXPECT_EQ(m_Units->SpawnEnemy("Nobody", Engine::Vector3{}), nullptr);
    EXPECT_TRUE(Logged("Can't find PoolGroup named Nobody"));
    EXPECT_EQ(m_Units->SpawnUnit("NoHealth", Engine::Vector3{}), nullptr);
    EXPECT_TRUE(Logged("Object doesn't have Health Component."));
    // Failed spawns must not leave an entry behind.
    EXPECT_TRUE(m_Units->SpawnedEnemies().empty());
}

}  // namespace
