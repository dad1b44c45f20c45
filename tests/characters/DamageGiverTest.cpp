/*
 * Exercises three parts of the damage code: the explosion fall-off curve, the search for explosion
 * targets and the start of burning. The search tests place units with box colliders on the "Enemy"
 * layer, push their transforms into physics, then compare the unordered answer with the one sorted
 * by distance. The unordered answer serves as the reference for ties, so both queries must see the
 * same scene. The fall-off test is a plain table and needs no battle.
 */
#include <cmath>
#include <limits>

#include "battle/BattleTestSupport.h"
#include "characters/Burning.h"
#include "characters/DamageGiver.h"
#include "characters/HitDetector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Tarvex;

namespace {

class DamageGiverTest : public BattleTestSupport::BattleTest {};

// Damage stays full up to a fifth of the radius, then falls in a straight line to 0.2 at the edge
// and to 0 past it. For radius 10 and distance 5 that is 1 - 0.8 * (5 - 2) / (10 - 2) = 0.7. A
// negative distance counts as the centre; a zero, negative or infinite radius and a NaN distance
// give 0.
TEST(DamageFallOff, FallsLinearlyFromAFifthOfTheRadius) {
    struct Case {
        float radius, distance, want;
    };
    const Case cases[] = {
        {10, 0, 1},   {10, 2, 1},    {10, 5, 0.7f}, {10, 10, 0.2f}, {10, 12, 0}, {10, 15, 0}, {10, -3, 1},
        {0, 0, 0},    {0, 5, 0},     {-4, 1, 0},    {10, std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 1, 0},
    };
    for (const Case& c : cases) {
        const float f = DamageGiver::GetExplosiveDamageDistanceFallOff(c.radius, c.distance);
        EXPECT_FALSE(std::isnan(f)) << c.radius << " " << c.distance;
        EXPECT_NEAR(f, c.want, 1e-5f) << c.radius << " " << c.distance;
    }
}

TEST_F(DamageGiverTest, ExplosionTargetsCountEachBodyOnceAndSkipTheDead) {
    const std::uint32_t mask = Engine::Layers::GetMask({"Enemy"});
    // Builds a unit with one kinematic body on its root and the given number of overlapping box
    // colliders on child objects. Several colliders under one body are what could make a unit
    // appear more than once.
    auto body = [&](const char* name, float x, int colliders) {
        Health* h = Unit(name, 100, 0, 0.5f, {x, 0, 0});
        Engine::GameObject& o = h->GetGameObject();
        o.SetLayer(Engine::Layers::NameToLayer("Enemy"));
        o.AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        for (int i = 0; i < colliders; ++i) {
            auto* part = Engine::CreateObject(std::string(name) + "_part", &o.GetTransform());
            // The mask selects by the layer of the collider's object, so the part carries the
            // layer as well as the root.
            part->SetLayer(o.Layer());
            part->GetTransform().SetLocalPosition({0, 0.3f * static_cast<float>(i), 0});
            part->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        }
        return h;
    };
    Health* far = body("far", 3, 1);
    Health* near = body("near", 1, 3);
    Health* dead = body("dead", 0.5f, 1);
    Health* tieA = body("tieA", -2, 1);
    // At 0.5 from the centre this one would lead the sorted list if the dead were not skipped.
    dead->ForceSetDead();
    // No simulation step runs before the query, so the new positions are handed to physics here.
    Engine::Physics2D::SyncTransforms();

    auto unordered = HitDetector::GetExplosionTargets({0, 0, 0}, 5, mask, false);
    // Four bodies are in reach; leaving out the dead one gives three, although "near" alone has
    // three colliders.
    EXPECT_EQ(unordered.size(), 3u);
    EXPECT_EQ(std::count(unordered.begin(), unordered.end(), near), 1);
    EXPECT_EQ(std::count(unordered.begin(), unordered.end(), dead), 0);

    auto ordered = HitDetector::GetExplosionTargets({0, 0, 0}, 5, mask, true);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0], near);
    // tieA (2 away) and far (3 away)
    EXPECT_EQ(ordered[1], tieA);
    EXPECT_EQ(ordered[2], far);

    EXPECT_TRUE(HitDetector::GetExplosionTargets({0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), mask, true).empty());
}

// Both units stand exactly 2 away, so sorting must leave them as the query found them: the order
// of equal distances is stable.
TEST_F(DamageGiverTest, TiesKeepTheQueryOrder) {
    const std::uint32_t mask = Engine::Layers::GetMask({"Enemy"});
    for (float x : {-2.0f, 2.0f}) {
        Health* h = Unit(x < 0 ? "left" : "right", 100, 0, 0.5f, {x, 0, 0});
        h->GetGameObject().SetLayer(Engine::Layers::NameToLayer("Enemy"));
        h->GetGameObject().AddComponent<Engine::BoxCollider2D>();
    }
    Engine::Physics2D::SyncTransforms();
    auto unordered = HitDetector::GetExplosionTargets({0, 0, 0}, 5, mask, false);
    auto ordered = HitDetector::GetExplosionTargets({0, 0, 0}, 5, mask, true);
    EXPECT_EQ(unordered, ordered);
}

TEST_F(DamageGiverTest, TargetsIntoACallersListMatchAndKeepTiesInQueryOrder) {
    // Rings of units at equal distances: nearest ring first, each ring in
    // the order of the unordered answer.
    const std::uint32_t mask = Engine::Layers::GetMask({"Enemy"});
    int n = 0;
    // Created in the order 3, 1, 2, so creation order can't pass for distance order. The two sides
    // of a ring lie at the same distance, about 1.118 * d, and the outermost at 3.35 is inside the
    // radius of 6.
    for (float d : {3.0f, 1.0f, 2.0f})
        for (float side : {-1.0f, 1.0f}) {
            Health* h = Unit(("u" + std::to_string(n++)).c_str(), 100, 0, 0.5f, {side * d, d * 0.5f * side, 0});
            h->GetGameObject().SetLayer(Engine::Layers::NameToLayer("Enemy"));
            h->GetGameObject().AddComponent<Engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
        }
    Engine::Physics2D::SyncTransforms();
    const auto unordered = HitDetector::GetExplosionTargets({0, 0, 0}, 6, mask, false);
    ASSERT_EQ(unordered.size(), 6u);
    // The expected order is picked out of the unordered answer ring by ring, so ties follow the
    // query without any sort in the test.
    std::vector<Health*> expected;
    for (float ring : {1.0f, 2.0f, 3.0f})
        for (Health* h : unordered)
            if (std::fabs(std::fabs(h->GetTransform().Position().x) - ring) < 1e-3f) expected.push_back(h);

    std::vector<Health*> list(9, nullptr);  // stale entries are cleared
    // The second round starts with the list filled by the first, which shows that a reused list is
    // replaced and not appended to.
    for (int round = 0; round < 2; ++round) {
        HitDetector::GetExplosionTargets({0, 0, 0}, 6, mask, true, list);
        EXPECT_EQ(list, expected);
        EXPECT_EQ(HitDetector::GetExplosionTargets({0, 0, 0}, 6, mask, true), expected);
        HitDetector::GetExplosionTargets({0, 0, 0}, 6, mask, false, list);
        EXPECT_EQ(list, unordered);
    }
    // The list still holds six units here; a negative radius must empty it and not leave the old
    // answer.
    HitDetector::GetExplosionTargets({0, 0, 0}, -1, mask, true, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(DamageGiverTest, BurningDamageOnlyForUnitsThatCanBurn) {
    Health* plain = Unit("plain", 100);
    // Neither a unit without a Burning component nor a null target may be harmed or cause a crash;
    // the steps give a burn time to show.
    DamageGiver::GiveBurningDamage(1, 2, plain, 10, true, UnitTeam::Ally);
    DamageGiver::GiveBurningDamage(1, 2, nullptr, 10, true, UnitTeam::Ally);
    Step(30);
    EXPECT_FLOAT_EQ(plain->Value(), 100);

    Health* burner = Unit("burner", 100);
    auto* burning = burner->GetGameObject().AddComponent<Burning>();
    DamageGiver::GiveBurningDamage(1, 2, burner, 10, true, UnitTeam::Enemy);
    EXPECT_TRUE(burning->IsActive());
    // The first argument comes back as the attacker's view id and the last as the owner's team.
    EXPECT_EQ(burning->AttackerViewID(), 1);
    EXPECT_EQ(burning->OwnerTeam(), UnitTeam::Enemy);
}

}  // namespace
