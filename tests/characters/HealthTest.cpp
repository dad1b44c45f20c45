/*
 * Pins down how Health changes under hits, heals and over-heals, and who may change it in a
 * network game. A hit passes through the damage factor, a hook, the armour and the over-heal pool
 * before it reaches the health value, and listeners then hear what was applied. Heals fill the
 * value up to its maximum, and an over-heal puts the rest in a draining pool. On a guest the raw
 * hit goes to the host instead, and state comes back through the stream, which refuses bad
 * updates.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "characters/PlayerController.h"

using namespace Tarvex;
using Weapon::DamageType;

namespace {

class HealthTest : public BattleTestSupport::BattleTest {};

// Sends a hit through the public entry point, so the whole chain runs. The default attacker 0
// belongs to no unit.
void Hit(Health* h, float amount, DamageType type = DamageType::Bullet, int attacker = 0) {
    h->TakeDamage(attacker, 0, amount, static_cast<std::uint8_t>(type), 0, 0);
}

// One hit through factor, hook, armour and over-heal pool, in that order.
struct DamageCase {
    const char* name;
    // A zero in armor, hookAdd or overValue leaves that stage out of the case.
    float hp, armor, absorption, factor, hookAdd, overValue, hit;
    // The reported amount is what is left after the armour, including the part the pool takes. In
    // "armour before pool" a hit of 40 loses 10 to the armour, and the 30 reported are all taken
    // by the pool.
    float wantHp, wantArmor, wantOver, wantReported;
};

// The numbers tell the orders apart. Factor then hook gives 40 * 0.5 + 10 = 30, while the reverse
// would give 25. Armour with 20 points and absorption 0.5 should take 50 of a hit of 100, but
// holds 20 and passes 80 on to the health.
TEST_F(HealthTest, DamageIsAppliedInOrderFactorHookArmourPool) {
    const DamageCase cases[] = {
        {"plain", 100, 0, 0.5f, 1, 0, 0, 30, 70, 0, 0, 30},
        {"armour holds its share", 100, 60, 0.5f, 1, 0, 0, 100, 50, 10, 0, 50},
        {"armour overflows back", 100, 20, 0.5f, 1, 0, 0, 100, 20, 0, 0, 80},
        {"factor then hook", 100, 0, 0.5f, 0.5f, 10, 0, 40, 70, 0, 0, 30},
        {"pool takes it all", 100, 0, 0.5f, 1, 0, 30, 20, 100, 0, 10, 20},
        {"pool overflows", 100, 0, 0.5f, 1, 0, 10, 25, 85, 0, 0, 25},
        {"armour before pool", 100, 10, 0.5f, 1, 0, 30, 40, 100, 0, 0, 30},
        {"zero hit still reported", 100, 0, 0.5f, 1, 0, 0, 0, 100, 0, 0, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Health* h = Unit(c.name, c.hp, c.armor, c.absorption);
        h->SetDamageFactor(c.factor);
        if (c.hookAdd != 0) h->SetHealthParameterFunction([add = c.hookAdd](float a, DamageType) { return a + add; });
        if (c.overValue > 0) {
            // The unit is at full health, so the whole amount lands in the pool, and a drain of 0
            // keeps it there until the hit.
            h->OverHeal(0, c.overValue, c.overValue, 0);
            ASSERT_FLOAT_EQ(h->OverValue(), c.overValue);
        }
        std::vector<float> reported;
        h->OnHit().AddListener([&](Health&, const Weapon::DamageInfo& info) { reported.push_back(info.Damage); });
        Hit(h, c.hit);
        EXPECT_FLOAT_EQ(h->Value(), c.wantHp);
        if (c.armor > 0) {
            EXPECT_FLOAT_EQ(h->Armor()->Value(), c.wantArmor);
        }
        EXPECT_FLOAT_EQ(h->OverValue(), c.wantOver);
        // One hit makes exactly one report, even when its amount is zero.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_FLOAT_EQ(reported[0], c.wantReported);
    }
}

TEST_F(HealthTest, DiesOnceAndIgnoresLaterHitsAndHeals) {
    Health* h = Unit("u", 100);
    int deaths = 0, hits = 0, heals = 0;
    h->OnDead().AddListener([&](Health&, int, DamageType, float) { ++deaths; });
    h->OnHit().AddListener([&](Health&, const Weapon::DamageInfo&) { ++hits; });
    h->OnHeal().AddListener([&](Health&, HealthHealType, float) { ++heals; });
    Hit(h, 30);
    Hit(h, 80);
    // 100 - 30 - 80 = -10: the overkill stays in the value and is not clamped to zero.
    EXPECT_FLOAT_EQ(h->Value(), -10);
    EXPECT_TRUE(h->Dead());
    Hit(h, 5);
    // The dead (a fallen soldier, a wreck waiting to be removed) take no heal.
    h->Heal(0, 500, 0);
    EXPECT_FLOAT_EQ(h->Value(), -10);
    EXPECT_TRUE(h->Dead());
    EXPECT_EQ(heals, 0);
    EXPECT_EQ(deaths, 1);
    // The hit of 5 after death is not reported, so two hits are counted and not three.
    EXPECT_EQ(hits, 2);
    // Initializing again is what brings a dead unit back, as a pooled one needs.
    h->Initialize(50);
    EXPECT_FALSE(h->Dead());
}

TEST_F(HealthTest, BadAmountsAreDropped) {
    const float bad[] = {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (float amount : bad) {
        Health* h = Unit("u", 80);
        // Leaves room for 20 points of healing; at full health a heal that wrongly went through
        // could stay unseen.
        h->SetMaxValue(100);
        int events = 0;
        h->OnHit().AddListener([&](Health&, const Weapon::DamageInfo&) { ++events; });
        h->OnHeal().AddListener([&](Health&, HealthHealType, float) { ++events; });
        Hit(h, amount);
        h->Heal(0, amount, 0);
        h->OverHeal(0, amount, 100, 0);
        // Here the amount is good and the cap is bad. The whole call is dropped, so not even the
        // ordinary heal of 10 happens.
        h->OverHeal(0, 10, amount, 0);
        EXPECT_FLOAT_EQ(h->Value(), 80) << amount;
        EXPECT_FLOAT_EQ(h->OverValue(), 0) << amount;
        EXPECT_EQ(events, 0) << amount;
    }
}

TEST_F(HealthTest, HealReportsWhatWasAddedAndEndsAtTheMaximum) {
    Health* h = Unit("u", 80);
    h->Initialize(80, 100);
    std::vector<float> healed;
    h->OnHeal().AddListener([&](Health&, HealthHealType, float a) { healed.push_back(a); });
    h->Heal(0, 50, 0);
    h->Heal(0, 50, 0);
    EXPECT_FLOAT_EQ(h->Value(), 100);
    // A value above the maximum (a template or a bonus) ends at the maximum.
    h->Initialize(150, 100);
    h->Heal(0, 20, 0);
    EXPECT_FLOAT_EQ(h->Value(), 100);
    // The first heal adds 20 of its 50, the second reports 0 at the maximum, and the third reports
    // -50 because the value falls from 150 to 100.
    EXPECT_EQ(healed, (std::vector<float>{20, 0, -50}));
}

// The cap is raised just when something reaches the pool. From 80 of 100, amounts of 20 and 10 are
// used up by the health itself, while 25 leaves 5 over and so sets the cap and starts the drain.
TEST_F(HealthTest, AnOverHealThatLeavesThePoolEmptyDoesNotKeepTheRaisedCap) {
    struct Case {
        float value, amount;
        float overValue, maxOverValue;
        bool draining;
    };
    for (const Case& c : {Case{80, 20, 0, 0, false}, Case{80, 10, 0, 0, false}, Case{80, 25, 5, 100, true}}) {
        SCOPED_TRACE(c.amount);
        Health* h = Unit("u", 100);
        h->Initialize(c.value, 100);
        h->OverHeal(0, c.amount, 100, 1);
        EXPECT_FLOAT_EQ(h->OverValue(), c.overValue);
        EXPECT_FLOAT_EQ(h->MaxOverValue(), c.maxOverValue);
        EXPECT_EQ(h->OverHealDraining(), c.draining);
    }
}

TEST_F(HealthTest, OverHealFillsBoundedPoolThatDrains) {
    Health* h = Unit("u", 80);
    h->Initialize(80, 100);
    float reported = -1;
    h->OnHeal().AddListener([&](Health&, HealthHealType, float a) { reported = a; });
    h->OverHeal(0, 50, 100, 1);
    EXPECT_FLOAT_EQ(h->Value(), 100);
    EXPECT_FLOAT_EQ(h->OverValue(), 30);
    EXPECT_FLOAT_EQ(h->MaxOverValue(), 100);
    // Of the 50 points 20 fill the health and 30 go to the pool; the heal event names the first
    // part alone.
    EXPECT_FLOAT_EQ(reported, 20);
    EXPECT_TRUE(h->OverHealDraining());
    Step(160, 0.02f);  // a little past 3 s
    // The drain works in whole ticks of one second: after 3.2 s the pool has lost 3 points, not
    // 3.2.
    EXPECT_FLOAT_EQ(h->OverValue(), 27);

    // A cap far above the health's own maximum is held to it.
    Health* g = Unit("g", 100);
    g->OverHeal(0, 1e6f, 1e9f, 1);
    EXPECT_FLOAT_EQ(g->MaxOverValue(), 100);
    EXPECT_FLOAT_EQ(g->OverValue(), 100);
}

// The child applies its own factor first and the parent then applies its own to the result: 20 *
// 0.5 * 2 = 20. The child's value is untouched.
TEST_F(HealthTest, ParentTakesTheChildAdjustedHit) {
    Health* parent = Unit("body", 100);
    parent->SetDamageFactor(2);
    Health* child = Unit("arm", 100);
    child->SetDamageFactor(0.5f);
    child->m_ParentHealth = parent;
    Hit(child, 20);
    EXPECT_FLOAT_EQ(child->Value(), 100);
    EXPECT_FLOAT_EQ(parent->Value(), 80);
    EXPECT_EQ(&child->GetRootHealth(), parent);
}

TEST_F(HealthTest, GuestForwardsRawHitToHostAndChangesNothing) {
    Net::Testing::SetRoom(2, 2);  // this device is the guest
    Health* h = Unit("enemy", 100);
    h->SetDamageFactor(0.5f);
    Hit(h, 40);
    EXPECT_FLOAT_EQ(h->Value(), 100);
    const auto sent = Net::Testing::Sent();
    ASSERT_EQ(sent.size(), 1u);
    const auto& call = sent[0];
    EXPECT_EQ(call.method, "TakeDamage");
    EXPECT_EQ(call.target, Net::Target::Host);
    // The third argument is the amount before the factor. Sending 20 would have the factor applied
    // again on the host.
    EXPECT_EQ(*call.args[2].As<float>(), 40.0f);
}

TEST_F(HealthTest, PlayersSoldierTakesHitsFromTheHostOnly) {
    Net::Testing::SetRoom(2, 2);
    Health* h = Unit("guestSoldier", 100);
    h->m_ControlByMaster = false;
    Net::Testing::SetOwner(h->GetGameObject(), 2);
    // The values match TakeDamage by position and by type, which is why the damage type and the
    // last argument are bytes.
    const Engine::ValueList args{0, 0, 30.0f, std::uint8_t{0}, 0.0f, std::uint8_t{0}};
    // Player 2 owns this soldier, yet a hit sent by that player is refused; the same call from
    // player 1, the host, takes 30.
    EXPECT_TRUE(Net::Testing::Deliver(*h, "TakeDamage", 2, args));  // delivered, refused inside
    EXPECT_FLOAT_EQ(h->Value(), 100);
    EXPECT_TRUE(Logged("from the host only"));
    EXPECT_TRUE(Net::Testing::Deliver(*h, "TakeDamage", 1, args));
    EXPECT_FLOAT_EQ(h->Value(), 70);
}

TEST_F(HealthTest, HitNamesTheAttackersTeamAndWhetherItIsAPlayer) {
    auto* manager = Controller();
    ASSERT_NE(manager, nullptr);
    Engine::GameObject* soldier = Engine::CreateObject("soldier");
    soldier->AddComponent<Health>();
    auto* pc = soldier->AddComponent<PlayerController>();
    Engine::GameObject* enemy = Engine::CreateObject("enemy");
    enemy->AddComponent<Health>();
    enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
    // One step lets the new components start, after which the player's soldier is registered as
    // the instance.
    Step(1);
    ASSERT_EQ(PlayerController::Instance(), pc);

    Health* target = Unit("target", 100);
    std::vector<Weapon::DamageInfo> infos;
    target->OnHit().AddListener([&](Health&, const Weapon::DamageInfo& i) { infos.push_back(i); });
    Hit(target, 1, DamageType::Bullet, Net::ViewId(*soldier));
    Hit(target, 1, DamageType::Bullet, Net::ViewId(*enemy));
    Hit(target, 1, DamageType::Bullet, 0);
    Hit(target, 1, DamageType::Bullet, 9999);
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_TRUE(infos[0].OwnedByPlayer);
    EXPECT_EQ(infos[0].OwnerTeam, UnitTeam::Ally);
    EXPECT_FALSE(infos[1].OwnedByPlayer);
    EXPECT_EQ(infos[1].OwnerTeam, UnitTeam::Enemy);
    // For an attacker of 0, or an id that matches no unit, the report falls back to the Ally team
    // and to no player.
    for (int i : {2, 3}) {
        EXPECT_FALSE(infos[i].OwnedByPlayer);
        EXPECT_EQ(infos[i].OwnerTeam, UnitTeam::Ally);
    }
}

TEST_F(HealthTest, StateStreamRoundTripsAndRejectsBadUpdates) {
    Health* a = Unit("a", 100);
    a->Initialize(40, 120);
    Engine::NetworkStreamWriter w;
    a->OnStreamWrite(w);
    Health* b = Unit("b", 100);
    Engine::NetworkStreamReader r(w.Values());
    b->OnStreamRead(r);
    EXPECT_FLOAT_EQ(b->Value(), 40);
    EXPECT_FLOAT_EQ(b->MaxValue(), 120);

    // A NaN in one place spoils the whole update, although the other values are valid floats.
    const Engine::ValueList bad{1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f};
    Engine::NetworkStreamReader badReader(bad);
    b->OnStreamRead(badReader);
    EXPECT_FLOAT_EQ(b->Value(), 40);
    // The second entry is an integer where a float belongs. It is refused and not converted, so
    // the maximum stays at 120.
    const Engine::ValueList wrongType{1.0f, 2, 0.0f, 0.0f};
    Engine::NetworkStreamReader wrongReader(wrongType);
    b->OnStreamRead(wrongReader);
    EXPECT_FLOAT_EQ(b->MaxValue(), 120);
}

}  // namespace
