/*
 * Checks an object pool both through its own Get and Return calls and through the network layer's
 * Instantiate and Destroy, which the pool serves while it is installed. A test first registers its
 * templates, then builds the manager through the fixture, which steps one frame before the pool is
 * used. Reuse is proved by comparing pointers: a group that holds a single object must hand the
 * same one out again after it comes back. Timers are tested by stepping frames of 0.02 s past the
 * moment at which a stale timer would have fired.
 */
#include <string>
#include <vector>

#include "app/PrefabManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/IPooledObject.h"
#include "battle/InGamePoolManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Tarvex;

namespace {

// Writes the pool hooks it gets, in order.
class HookRecorder : public Engine::Component, public IPooledObject {
    ENGINE_COMPONENT(HookRecorder)
public:
    // This is the engine's own callback, not a pool hook. It goes into the same log so that its
    // place between the hooks shows.
    void OnEnable() override { log.push_back("Enable"); }
    void OnPooledObjectInstantiated() override { log.push_back("Instantiated"); }
    void OnPooledObjectBeforeActive() override {
        // Tells whether the object was switched on too early: the expected logs hold the plain
        // word, so a pool that activates first fails the comparison.
        log.push_back(GetGameObject().ActiveSelf() ? "Before(active)" : "Before");
    }
    void OnPooledObjectAfterActive() override { log.push_back("After"); }
    void OnPooledObjectReturn() override { log.push_back("Return"); }
    std::vector<std::string> log;
};
ENGINE_REGISTER(HookRecorder, Engine::Component) {}

class PoolTest : public BattleTestSupport::BattleTest {
protected:
    // Takes the groups by value so they can be moved in. The fields are set before the step, so
    // the manager has them when its first frame runs. Weapon pools stay off unless asked for,
    // which leaves just the test's own groups.
    InGamePoolManager* Pools(std::vector<PoolGroup> groups, bool weapons = false) {
        auto* p = Engine::CreateObject("Pools")->AddComponent<InGamePoolManager>();
        p->m_CreateWeaponPools = weapons;
        p->m_PoolGroups = std::move(groups);
        Step(1);
        return p;
    }
    // Pooled objects are networked: each has a network view.
    static void Template(const std::string& name, Engine::Json components = Engine::Json::array()) {
        // The array is a copy, so putting the view in front does not change the caller's list.
        components.insert(components.begin(), Engine::Json{{"type", "NetworkView"}});
        Engine::Templates::Register(name, {{"name", name}, {"components", components}});
    }
};

TEST_F(PoolTest, GrowsByItsStepAndHandsOutTheFirstFree) {
    Template("Box");
    // The fields used here are group name, template name, starting size and growth step.
    InGamePoolManager* pools = Pools({PoolGroup{"Box", "Box", 2, 3, {}}});
    // A reference, so the later size check sees the list after it has grown.
    const auto& list = pools->FindPoolGroup("Box")->objectList;
    ASSERT_EQ(list.size(), 2u);
    auto* a = pools->Get("Box");
    auto* b = pools->Get("Box");
    // Both starting objects are out, so the group grows by its step, 2 + 3 = 5, and gives the
    // first new one.
    auto* c = pools->Get("Box");
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(a, list[0]);
    EXPECT_EQ(b, list[1]);
    EXPECT_EQ(c, list[2]);
    pools->Return(a);
    // Entries 3 and 4 are free as well, but the search runs from the front and finds entry 0
    // first.
    EXPECT_EQ(pools->Get("Box"), a);
}

TEST_F(PoolTest, GrowthStepBelowOneIsOne) {
    Template("Box");
    // Zero and negative sizes both start empty. The first Get then has to grow the group, and
    // steps of 0 and -5 both count as 1, so each list ends with one object.
    InGamePoolManager* pools = Pools({PoolGroup{"Box", "Box", 0, 0, {}}, PoolGroup{"Neg", "Box", -3, -5, {}}});
    EXPECT_NE(pools->Get("Box"), nullptr);
    EXPECT_NE(pools->Get("Neg"), nullptr);
    EXPECT_EQ(pools->FindPoolGroup("Box")->objectList.size(), 1u);
    EXPECT_EQ(pools->FindPoolGroup("Neg")->objectList.size(), 1u);
}

TEST_F(PoolTest, UnknownNameGivesALoggedErrorAndNothing) {
    InGamePoolManager* pools = Pools({});
    EXPECT_EQ(pools->Get("Nope"), nullptr);
    EXPECT_TRUE(Logged("Can't find PoolGroup named Nope"));
    // The network call ends at the same pool, so an unknown name gives null there too.
    EXPECT_EQ(Net::Instantiate("Nope", {}, {}), nullptr);
}

TEST_F(PoolTest, HooksRunInOrderLocalAndNetworked) {
    Template("Hooked", Engine::Json::array({{{"type", "HookRecorder"}}}));
    InGamePoolManager* pools = Pools({PoolGroup{"Hooked", "Hooked", 1, 1, {}}});
    auto* go = pools->Get("Hooked");
    auto* rec = go->GetComponent<HookRecorder>();
    // The first entry comes from filling the group, the other three from this Get.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Instantiated", "Before", "Enable", "After"}));
    rec->log.clear();
    pools->Return(go);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Return"}));
    rec->log.clear();
    // The group's one object is free again, so the networked path must reuse it. There is no
    // second "Instantiated", and "After" belongs to the local path alone.
    auto* net = Net::Instantiate("Hooked", {1, 2, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(net, go);
    EXPECT_TRUE(net->ActiveSelf());
    EXPECT_EQ(rec->log, (std::vector<std::string>{"Before", "Enable"}));
    Net::Destroy(net);
    // The pointer can still be read because the object went back to the pool switched off instead
    // of being freed.
    EXPECT_FALSE(net->ActiveSelf());
}

TEST_F(PoolTest, TimedReturnsAreReplacedOrCancelled) {
    Template("Box");
    InGamePoolManager* pools = Pools({PoolGroup{"Box", "Box", 1, 1, {}}});
    auto* go = pools->Get("Box");
    pools->Return(go, 2);
    Step(50, 0.02f);  // 1 s
    // An immediate return drops the timer that still had 1 s to run.
    pools->Return(go);
    EXPECT_FALSE(go->ActiveSelf());
    auto* again = pools->Get("Box");
    ASSERT_EQ(again, go);
    // 2 s more makes 3 s since the timed call, past its 2 s limit, so a timer left over would have
    // switched off the new life.
    Step(100, 0.02f);  // the old timer would have fired
    EXPECT_TRUE(go->ActiveSelf());

    pools->Return(go, 2);
    Step(25, 0.02f);
    // Comes 0.5 s after the first call. The old limit would fall 1.5 s from here, the new one 5 s
    // from here.
    pools->Return(go, 5);
    Step(150, 0.02f);  // 3 s after the second call
    EXPECT_TRUE(go->ActiveSelf());
    // 2.2 s more makes 5.2 s since the second call, just past the new limit.
    Step(110, 0.02f);
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(PoolTest, PendingNetworkRemovalDoesNotReachTheNextLife) {
    Template("Unit");
    InGamePoolManager* pools = Pools({PoolGroup{"Unit", "Unit", 1, 1, {}}});
    auto* go = Net::Instantiate("Unit", {}, Engine::Quaternion::Identity());
    pools->DestroyFromNetworkAfter(go, 5);
    pools->Return(go, 1);  // back early, for another reason
    // 1.2 s covers the early return at 1 s, which must also clear the removal set for 5 s.
    Step(60, 0.02f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(pools->HasPendingNetworkRemoval(go));
    auto* next = Net::Instantiate("Unit", {}, Engine::Quaternion::Identity());
    ASSERT_EQ(next, go);
    // 6 s more passes the old removal time well within the second life.
    Step(300, 0.02f);
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(PoolTest, PlacingKeepsTheBodyKindAndSimulates) {
    Template("Dynamic", Engine::Json::array({{{"type", "Rigidbody2D"}}}));
    Template("Kinematic", Engine::Json::array({{{"type", "Rigidbody2D"}, {"fields", {{"m_BodyType", "Kinematic"}}}}}));
    // This body starts with simulation off, and handing it out must turn that on. The kinematic
    // setting, by contrast, has to survive.
    Template("Frozen", Engine::Json::array({{{"type", "Rigidbody2D"}, {"fields", {{"m_Simulated", false}}}}}));
    InGamePoolManager* pools = Pools({PoolGroup{"Dynamic", "Dynamic", 1, 1, {}},
                                      PoolGroup{"Kinematic", "Kinematic", 1, 1, {}},
                                      PoolGroup{"Frozen", "Frozen", 1, 1, {}}});
    auto* d = pools->Get("Dynamic", {3, 4, 0}, Engine::Quaternion::Identity());
    EXPECT_EQ(d->GetTransform().Position(), (Engine::Vector3{3, 4, 0}));
    EXPECT_FALSE(d->GetComponent<Engine::Rigidbody2D>()->IsKinematic());
    EXPECT_TRUE(d->GetComponent<Engine::Rigidbody2D>()->Simulated());
    EXPECT_TRUE(pools->Get("Kinematic")->GetComponent<Engine::Rigidbody2D>()->IsKinematic());
    EXPECT_TRUE(pools->Get("Frozen")->GetComponent<Engine::Rigidbody2D>()->Simulated());
}

TEST_F(PoolTest, InstallsItselfAsTheNetworkPoolAndPutsThePreviousBack) {
    Engine::INetworkPool* before = Net::Pool();
    InGamePoolManager* pools = Pools({});
    EXPECT_EQ(Net::Pool(), pools);
    // Disabling the component is enough to restore the earlier pool; it need not be destroyed.
    pools->SetEnabled(false);
    EXPECT_EQ(Net::Pool(), before);
}

TEST_F(PoolTest, WeaponPoolsFromTheTemplateRegistry) {
    Engine::CreateObject("Prefabs")->AddComponent<PrefabManager>();
    InGamePoolManager* pools = Pools({}, true);
    EXPECT_EQ(InGamePoolManager::WeaponTable().size(), 313u);
    // The pool name is not simply the enum name with a part removed, so it has to be looked up.
    EXPECT_EQ(pools->GetWeaponPoolName(Equipment::Weapon_ColtPython), "WeaponPython");
    // No groups were passed in, so this one can only come from the weapon flag.
    const PoolGroup* g = pools->FindPoolGroup("WeaponGlock17");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->objectList.size(), 1u);
    // Equipment that is not a weapon gives an empty name and a logged error.
    EXPECT_EQ(pools->GetWeaponPoolName(Equipment::Armor_Helmet), "");
    EXPECT_TRUE(Logged("No weapon pool for Armor_Helmet"));
}

}  // namespace
