/*
 * Puts pickups and item boxes near soldiers in a test battle, advances it with Step, and checks
 * what was taken, refused or dropped. Templates must be registered before the pools built from
 * them, and a battle must be running before pools or soldiers are asked for, which is why Field
 * starts one first. Pooled objects are judged by whether they are active, as a used one is
 * switched off and kept. The network tests set the room and the local player with SetRoom, then
 * read the recorded messages or deliver one by hand. The later fixtures cover respawn points and
 * pickups with a time limit.
 */
#include <string>
#include <vector>

#include "battle/BattleFlowSupport.h"
#include "battle/ItemBase.h"
#include "battle/ItemBox.h"
#include "engine/core/Random.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

// Registers the templates afresh for each test but starts no battle, so a test can still change
// the difficulty or other global data before it calls Field.
class PickupTest : public BattleTestSupport::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Template("Medikit", Engine::Json::array({{{"type", "ItemMedikit"}, {"fields", {{"m_ItemName", "Medikit"}}}}}));
        Template("FullMedikit", Engine::Json::array({{{"type", "ItemFullMedikit"}}}));
        Template("Armor", Engine::Json::array({{{"type", "ItemArmor"}}}));
        // The name matters here: the full-list test counts pickup events by comparing ItemName
        // with "Grenade".
        Template("Grenade", Engine::Json::array({{{"type", "ItemGrenade"}, {"fields", {{"m_ItemName", "Grenade"}}}}}));
        Template("Cash", Engine::Json::array({{{"type", "ItemCash"}}}));
        Template("AmmoBox", Engine::Json::array({{{"type", "ItemAmmo"}}}));
        Template("ItemBox", Engine::Json::array({{{"type", "ItemBox"}}}));
        // The templates registered with true are the ones the tests spawn through
        // Net::Instantiate.
        Template("MasterControlledItemBox", Engine::Json::array({{{"type", "MasterControlledItemBox"}}}), true);
        Template("SupportAmmoBox", Engine::Json::array({{{"type", "SupportAmmoBox"}}}), true);
    }
    // The returned manager belongs to the battle started here, so after a TearDown and SetUp it
    // has to be fetched again.
    InGamePoolManager* Field() {
        Battle();
        return Pools({"Medikit", "FullMedikit", "Armor", "Grenade", "Cash", "AmmoBox", "ItemBox",
                      "MasterControlledItemBox", "SupportAmmoBox"});
    }
    // The group is used without a null check, so the name must be one of the pools built by Field.
    // Spare objects stay in objectList while inactive, hence the count by ActiveSelf and not by
    // size.
    static int Active(InGamePoolManager* pools, const std::string& name) {
        int n = 0;
        for (Engine::GameObject* o : pools->FindPoolGroup(name)->objectList) n += o->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PickupTest, MedikitsAndArmourScaleWithTheDifficulty) {
    struct Case {
        Difficulty difficulty;
        float heal, armour;
    };
    // Both amounts scale by the same factor from Normal's 25 and 100: 1.5 on Easy, then 0.5, 0.25
    // and 0.125. Nightmare thus heals 25 * 0.125 = 3.125 and gives 12.5 armour.
    const std::vector<Case> cases{{Difficulty::Easy, 37.5f, 150},
                                  {Difficulty::Normal, 25, 100},
                                  {Difficulty::Hard, 12.5f, 50},
                                  {Difficulty::Extreme, 6.25f, 25},
                                  {Difficulty::Nightmare, 3.125f, 12.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.difficulty));
        // Set before Field so that the battle, the soldier and the pickups all come into being
        // under this difficulty.
        GlobalData::Difficulty = c.difficulty;
        InGamePoolManager* pools = Field();
        PlayerController* soldier = Soldier();
        // Half a unit to either side of the soldier, both are within reach and a single step takes
        // both.
        pools->Get("Medikit", {0.5f, 0, 0}, {});
        pools->Get("Armor", {-0.5f, 0, 0}, {});
        Step(1);
        // The test soldier starts at 50 health, so Easy ends at 87.5. That leaves room below 100
        // for the largest heal, and no cap can hide a wrong factor.
        EXPECT_FLOAT_EQ(soldier->GetGameObject().GetComponent<Health>()->Value(), 50 + c.heal);
        EXPECT_FLOAT_EQ(soldier->GetGameObject().GetComponent<Armor>()->Value(), c.armour);
        EXPECT_EQ(Active(pools, "Medikit") + Active(pools, "Armor"), 0);
        // Each difficulty gets a fresh world. SetUp comes last so that the framework's own
        // TearDown after the test body has something to tear down.
        TearDown();
        SetUp();
    }
}

TEST_F(PickupTest, JuggernautEarnsPerkEXPFromHealingAndCashIsCountedForTheEnd) {
    InGamePoolManager* pools = Field();
    PlayerDataManager::SavedData();  // the active perk is the profile's own
    GlobalData::ActivePerk->perkType = PerkType::Juggernaut;
    PlayerController* soldier = Soldier();
    pools->Get("FullMedikit", {0, 0, 0}, {});
    pools->Get("Cash", {0, 0, 0}, {});
    pools->Get("Cash", {0.2f, 0, 0}, {});
    Step(1);
    // From 50 to full health; this heal is what earns the Juggernaut the bonus EXP checked next,
    // while the two cash pickups give the count of 2.
    EXPECT_FLOAT_EQ(soldier->GetGameObject().GetComponent<Health>()->Value(), 100);
    EXPECT_EQ(m_Manager->PerkBonusEXP(), 2);
    EXPECT_EQ(m_Manager->CollectedCash(), 2);
}

TEST_F(PickupTest, AGrenadeStaysWhileTheListIsFullAndTheDeadTakeNothing) {
    InGamePoolManager* pools = Field();
    PlayerController* soldier = Soldier();
    // With a limit of one and one frag grenade already held, the list is full before the pickup
    // appears.
    soldier->m_MaxGrenades = 1;
    soldier->AddGrenade(Equipment::Grenade_Frag);
    int events = 0;
    soldier->OnItemPickup().AddListener([&](ItemBase& item) { events += item.ItemName() == "Grenade"; });
    Engine::GameObject* grenade = pools->Get("Grenade", {0.5f, 0, 0}, {});
    Step(3);
    EXPECT_TRUE(grenade->ActiveSelf());
    // The pickup event is raised on each step of contact even when the item is refused: three
    // steps, three events, and the grenade still lies there.
    EXPECT_EQ(events, 3);
    soldier->ClearGrenades();  // thrown
    Step(1);
    EXPECT_FALSE(grenade->ActiveSelf());
    EXPECT_EQ(soldier->Grenades().size(), 1u);

    // The medikit is placed right on the body, so only the soldier's death can explain that it is
    // still there two steps later.
    soldier->GetGameObject().GetComponent<Health>()->ForceSetDead();
    Engine::GameObject* medikit = pools->Get("Medikit", {0, 0, 0}, {});
    Step(2);
    EXPECT_TRUE(medikit->ActiveSelf());
    // A box still opens by a dead soldier's body.
    auto* box = pools->Get("ItemBox", {0.5f, 0, 0}, {})->GetComponent<ItemBox>();
    // A chance of 100 wins its draw for certain, so the cash count below does not depend on luck.
    box->SetItemDropInfoList({{"Cash", {}, 100}});
    Step(1);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    EXPECT_EQ(Active(pools, "Cash"), 1);
}

TEST_F(PickupTest, TheDropRollTakesTheFirstWinnerElseTheLikeliestElseTheFirst) {
    // A fixed seed makes the draws repeatable, so the threshold at the end gives the same verdict
    // on each run.
    Engine::Random::Seed(7);
    struct Case {
        std::vector<ItemDropInfo> list;
        std::string expected;
    };
    // In the first list A cannot win and B comes before C, though both are certain. In the second
    // nobody wins and the tie at 0 goes to A. In the third B's 0 is the highest chance, yet A is
    // expected: without a positive chance there is no likeliest entry, and the first one comes.
    const std::vector<Case> cases{
        {{{"A", {}, 0}, {"B", {}, 100}, {"C", {}, 100}}, "B"},
        {{{"A", {}, 0}, {"B", {}, 0}}, "A"},
        {{{"A", {}, -1}, {"B", {}, 0}, {"C", {}, -5}}, "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(RollDrop(c.list), c.expected);
    // When no entry wins its draw the likeliest one comes, the earlier on ties.
    int fallback = 0;
    // B is counted whether it wins its own draw or comes as the fallback. Only a win by A (about 1
    // in 100) or by C (about 2 in 100) takes a roll away, so roughly 194 of 200 are expected and
    // 180 leaves a margin.
    for (int i = 0; i < 200; ++i) {
        const std::string r = RollDrop({{"A", {}, 1}, {"B", {}, 2}, {"C", {}, 2}});
        if (r == "B") ++fallback;
        EXPECT_NE(r, "");
    }
    EXPECT_GT(fallback, 180);
}

TEST_F(PickupTest, ABoxWithoutAWinnerDropsNothingAndStillGoes) {
    InGamePoolManager* pools = Field();
    // Ten units away, the soldier cannot open the box by contact; GenerateItem is the only thing
    // that does.
    Soldier({10, 0, 0});
    for (std::vector<ItemDropInfo> list : {std::vector<ItemDropInfo>{}, std::vector<ItemDropInfo>{{"", {}, 100}}}) {
        auto* box = pools->Get("ItemBox", {0, 0, 0}, {})->GetComponent<ItemBox>();
        box->SetItemDropInfoList(list);
        box->GenerateItem();
        // Checked without a step in between: the box must switch itself off within GenerateItem,
        // even when nothing is dropped.
        EXPECT_FALSE(box->GetGameObject().ActiveSelf());
    }
    // The log is searched after both rounds, so each message has to come from at least one of the
    // two lists.
    EXPECT_TRUE(Logged("Drop Item must be specified."));
    EXPECT_TRUE(Logged("without entries"));
}

TEST_F(PickupTest, APooledBoxTellsOnlyItsNewOwnerOfTheDrop) {
    InGamePoolManager* pools = Field();
    Soldier({10, 0, 0});
    // One box of each kind, taken from its pool three times; each use
    // listens once, as the arena's supply drop does.
    for (const std::string kind : {"ItemBox", "MasterControlledItemBox"}) {
        std::vector<int> heard;
        Engine::GameObject* first = nullptr;
        for (int use = 0; use < 3; ++use) {
            // The plain box comes straight from the pool manager, the host-controlled one by way
            // of the network layer; both must hand out a reused object.
            Engine::GameObject* object = kind == "ItemBox" ? pools->Get(kind, {0, 0, 0}, {}) : Net::Instantiate(kind, {0, 0, 0}, {});
            ASSERT_NE(object, nullptr);
            if (!first) first = object;
            // If a different box came back, a listener left over from an earlier use would go
            // unnoticed and the test would prove nothing.
            EXPECT_EQ(object, first) << kind << ": the pool hands the same box back";
            heard.push_back(0);
            // Each listener holds its own use number by value and adds to its own slot. Were old
            // listeners kept on the pooled box, the first would fire three times and the second
            // twice, giving 3, 2, 1 where 1, 1, 1 is expected. The slot is pushed beforehand
            // because the event may fire inside GenerateItem.
            const auto listen = [&heard, use](Engine::GameObject&) { ++heard[use]; };
            if (auto* box = object->GetComponent<ItemBox>()) {
                box->SetItemDropInfoList({{"Cash", {}, 100}});
                box->OnItemDropped().AddListener(listen);
                box->GenerateItem();
            } else {
                auto* master = object->GetComponent<MasterControlledItemBox>();
                master->SetItemDropInfoList({{"SupportAmmoBox", {}, 100}});
                master->OnItemDropped().AddListener(listen);
                master->GenerateItem();
            }
            Step(1);
        }
        EXPECT_EQ(heard, (std::vector<int>{1, 1, 1})) << kind;
    }
}

TEST_F(PickupTest, AnAirDropOfThreeGivesFiveBoxesAndTheMedicalSkillAddsOne) {
    InGamePoolManager* pools = Field();
    PlayerDataManager::SavedData().skills.push_back({Skill::EmergencyMedicalDrop, 10});
    // Field has already started the battle, so the manager's cached data is renewed after the
    // skill joins the profile and before the drop is ordered.
    m_Manager->CacheData();
    auto* mode = GameModeBase::Instance();
    Soldier({4, 0, 0});
    mode->CreateAmmoSupplyBox(3, {});
    // An order of 3 gives five ammo boxes, and the skill adds a sixth with a full medikit.
    ASSERT_EQ(Active(pools, "ItemBox"), 6);
    int ammo = 0, medical = 0;
    for (Engine::GameObject* o : pools->FindPoolGroup("ItemBox")->objectList) {
        if (!o->ActiveSelf()) continue;
        const auto& list = o->GetComponent<ItemBox>()->ItemDropInfoList();
        ammo += list[0].itemName == "AmmoBox";
        medical += list[0].itemName == "FullMedikit";
        // The boxes appear around x 4, where the soldier stands, at a height of 20, each within 3
        // units per axis. The extra 0.001 allows for float rounding.
        EXPECT_NEAR(o->GetTransform().Position().x, 4, 3.001f);
        EXPECT_NEAR(o->GetTransform().Position().y, 20, 3.001f);
    }
    EXPECT_EQ(ammo, 5);
    EXPECT_EQ(medical, 1);
    // Nothing for a zero count; a count from the network is bounded.
    mode->CreateAmmoSupplyBox(0, {});
    // One above the limit is refused as a whole and not cut down to the limit, so the active count
    // stays at 6.
    mode->CreateAmmoSupplyBoxInternal(GameModeBase::MaxSupplyCount + 1, {});
    EXPECT_EQ(Active(pools, "ItemBox"), 6);
    EXPECT_TRUE(Logged("refused a supply drop"));
}

TEST_F(PickupTest, TheGuestDoesNotOrderAirDropsAndTheHostsOrderReachesEveryone) {
    Field();
    auto* mode = GameModeBase::Instance();
    // Two players are in the room and the local one is number 2, the guest; player 1 is the host.
    Net::Testing::SetRoom(2, 2);
    mode->CreateAmmoSupplyBox(3, {});
    EXPECT_TRUE(Net::Testing::Sent().empty());
    // The number after the method name is the sender. The same order is rejected from the guest
    // and accepted from the host.
    EXPECT_FALSE(Net::Testing::Deliver(*mode, "CreateAmmoSupplyBoxInternal", 2, {std::int32_t{3}, Engine::Vector3{}}));
    EXPECT_TRUE(Net::Testing::Deliver(*mode, "CreateAmmoSupplyBoxInternal", 1, {std::int32_t{3}, Engine::Vector3{}}));
    // Five boxes are the yield of one order of 3 without the medical skill; had the guest's order
    // also run, there would be ten.
    EXPECT_EQ(Active(InGamePoolManager::Instance(), "ItemBox"), 5);
}

TEST_F(PickupTest, AHostControlledPickupServesOnePlayerAfterItsFirstHalfSecond) {
    Field();
    Net::Testing::SetRoom(2, 1);
    PlayerController* host = Soldier({0, 0, 0}, 1);
    PlayerController* guest = Soldier({0.3f, 0, 0}, 2);
    ASSERT_EQ(m_Manager->Players().size(), 2u);
    // Reads the whole record of sent messages on each call, so the result covers everything since
    // the start of the test and not only the latest step.
    const auto gives = [] {
        std::vector<Engine::GameObject*> to;
        for (const auto& call : Net::Testing::Sent())
            if (call.method == "GiveAmmo") to.push_back(call.object);
        return to;
    };
    // Both in reach: the first walked (the host's soldier, refilled here) takes it.
    Engine::GameObject* box = Net::Instantiate("SupportAmmoBox", {0.1f, 0, 0}, {});
    ASSERT_NE(box, nullptr);
    Step(20);  // a third of a second: not yet
    EXPECT_TRUE(box->ActiveSelf());
    // Now 40 steps, two thirds of a second at 60 steps a second, which is past the half second
    // during which the box serves nobody.
    Step(20);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_TRUE(gives().empty());
    // The guest alone in reach: its device is told to refill.
    host->GetTransform().SetPosition({-30, 0, 0});
    Engine::GameObject* second = Net::Instantiate("SupportAmmoBox", {0.3f, 0, 0}, {});
    second->GetComponent<SupportAmmoBox>()->SetDeployerViewID(42);
    // The second box has its own half second to wait out, so it again needs more than 30 steps.
    Step(40);
    EXPECT_FALSE(second->ActiveSelf());
    ASSERT_EQ(gives().size(), 1u);
    // The message must go out on the guest's own soldier object. The single entry also shows that
    // the host's earlier refill sent nothing.
    EXPECT_EQ(gives()[0], &guest->GetGameObject());
}

TEST_F(PickupTest, AHostControlledBoxOpensForTheGuestToo) {
    InGamePoolManager* pools = Field();
    Net::Testing::SetRoom(2, 1);
    Soldier({-20, 0, 0}, 1);
    Soldier({5, 0, 0}, 2);
    Engine::GameObject* box = Net::Instantiate("MasterControlledItemBox", {5.5f, 0, 0}, {});
    box->GetComponent<MasterControlledItemBox>()->SetItemDropInfoList({{"SupportAmmoBox", {}, 100}});
    // One step is enough here: unlike the ammo box above, this box has no half-second wait. The
    // host's soldier at -20 is too far off to be the one who opens it.
    Step(1);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(Active(pools, "SupportAmmoBox"), 1);
}

}  // namespace

namespace {

// Adds nothing to FlowTest; it gives these tests their own suite name and leaves out the pickup
// templates.
class RespawnPointTest : public BattleTestSupport::FlowTest {};

TEST_F(RespawnPointTest, AGuestRespawnsAtTheLivingHostAndAHostAtTheLivingGuest) {
    Battle();
    auto* mode = GameModeBase::Instance();
    auto* spawn = Engine::CreateObject("Spawn1");
    spawn->GetTransform().SetPosition({-40, 0, 0});
    auto* spawn0 = Engine::CreateObject("Spawn0");
    spawn0->GetTransform().SetPosition({-50, 0, 0});
    // The order in this list decides, not the order of creation: index 0 is at -50 and index 1 at
    // -40, so the x of the result tells which point was chosen.
    mode->m_PlayerSpawnPoints = {&spawn0->GetTransform(), &spawn->GetTransform()};
    Net::Testing::SetRoom(2, 2);
    PlayerController* host = Soldier({10, 0, 0}, 1);
    PlayerController* guest = Soldier({20, 0, 0}, 2);
    guest->GetGameObject().GetComponent<Health>()->ForceSetDead();
    EXPECT_FLOAT_EQ(mode->GetPlayerRespawnPoint(1).x, 10);
    host->GetGameObject().GetComponent<Health>()->ForceSetDead();
    // With both soldiers dead nobody is left to respawn beside, and player index 1 falls back to
    // spawn point 1.
    EXPECT_FLOAT_EQ(mode->GetPlayerRespawnPoint(1).x, -40);
    // On the host: at the guest while it lives.
    Net::Testing::SetRoom(2, 1);
    // Initialize brings the guest back to life while the host stays dead, the mirror image of the
    // first check.
    guest->GetGameObject().GetComponent<Health>()->Initialize(100);
    EXPECT_FLOAT_EQ(mode->GetPlayerRespawnPoint(0).x, 20);
}

}  // namespace

namespace {

class TimedPickupTest : public BattleTestSupport::FlowTest {};

TEST_F(TimedPickupTest, ATimedHostPickupIsRemovedByTheHostForEveryone) {
    Battle();
    // Registered after Battle but before Pools, which needs the template to build the pool.
    Template("TimedBox", Engine::Json::array({{{"type", "SupportAmmoBox"}, {"fields", {{"m_AutoDestroy", true}, {"m_DestroyTime", 4}}}}}),
             true);
    InGamePoolManager* pools = Pools({"TimedBox"});
    Engine::GameObject* box = Net::Instantiate("TimedBox", {50, 0, 0}, {});
    ASSERT_NE(box, nullptr);
    // On the host the time limit is booked as a removal over the network. A plain local return
    // must not be pending as well, or the box would be taken away by two routes.
    EXPECT_TRUE(pools->HasPendingNetworkRemoval(box));
    EXPECT_FALSE(pools->HasPendingReturn(box));
    // A guest's copy waits for the host's removal instead of returning on its own.
    Net::Testing::SetRoom(2, 2);
    Engine::GameObject* copy = pools->Get("TimedBox", {60, 0, 0}, {});
    EXPECT_FALSE(pools->HasPendingNetworkRemoval(copy));
    EXPECT_FALSE(pools->HasPendingReturn(copy));
}

}  // namespace
