#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;

namespace {

using WeaponTestSupport::WeaponFixture;

class BodyPartHitTest : public WeaponFixture {};

// A rifleman from its real template stands facing the soldier, who fires
// level shots at it from foot to head. Whatever part of the body a shot meets
// first (the head, an arm, a leg or the trunk), the rifleman takes the hit,
// and a piercing shot goes on to the target behind it.
TEST_F(BodyPartHitTest, EveryPartOfTheBodyTakesTheShotAndAPiercingShotGoesOn) {
    Engine::GameObject* rifleman = Engine::Templates::Instantiate("battle/Enemy");
    ASSERT_NE(rifleman, nullptr);
    rifleman->GetComponent<HumanoidAIController>()->SetEnabled(false);
    rifleman->GetComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    rifleman->GetTransform().SetPosition({6, 0, 0});
    rifleman->GetTransform().SetLocalScale({-1, 1, 1});  // faces the soldier
    Health* health = rifleman->GetComponent<Health>();
    Health* behind = Target("behind", 9, 100000);
    behind->GetTransform().SetLocalScale({1, 2, 1});
    Step(2, 0.02f);

    WeaponBase* rifle = Hold(Rifle(30));
    rifle->m_WeaponType = WeaponType::SniperRifle;  // keeps its piercing for any holder
    rifle->m_PenetrationCount = 1;
    rifle->m_PenetrationDamageFalloff = 0;
    int hits = 0, partFirst = 0;
    for (float y = 0.05f; y < 2.1f; y += 0.1f) {
        SCOPED_TRACE(y);
        soldier->GetTransform().SetPosition({0, y, 0});
        Step(30, 0.02f);  // past the fire interval
        Sync();
        const Engine::RaycastHit2D first = Engine::Physics2D::Raycast({0, y}, {1, 0}, 8, rifle->ShootingMask());
        if (!first.collider) continue;
        const Engine::GameObject& met = first.collider->GetGameObject();
        const bool part = met.GetTransform().IsChildOf(rifleman->GetTransform()) && &met != rifleman;
        if (&met != rifleman && !part) continue;  // over the head: the target behind
        partFirst += part;
        const float before = health->Value() + health->Armor()->Value(), behindBefore = behind->Value();
        rifle->Fire();
        ++hits;
        EXPECT_LT(health->Value() + health->Armor()->Value(), before) << first.collider->GetGameObject().Name();
        EXPECT_LT(behind->Value(), behindBefore);
        health->Initialize(100000, 100000);
    }
    EXPECT_GE(hits, 15);      // the body stands about 1.8 tall
    EXPECT_GE(partFirst, 1);  // and some shots meet a body part before the trunk
}

// The animated body-part boxes are no fixtures of the unit's physics body:
// it holds its own box alone, and the parts, each still a collider of the
// unit, are found by queries on the unit.
TEST_F(BodyPartHitTest, TheBodyPartBoxesStayOutOfThePhysicsWorld) {
    Engine::GameObject* rifleman = Engine::Templates::Instantiate("battle/Enemy");
    ASSERT_NE(rifleman, nullptr);
    rifleman->GetComponent<HumanoidAIController>()->SetEnabled(false);
    rifleman->GetTransform().SetPosition({6, 0, 0});
    Step(2, 0.02f);
    auto* body = rifleman->GetComponent<Engine::Rigidbody2D>();
    std::vector<std::string> fixtures, parts;
    for (Engine::Collider2D* c : body->AttachedColliders()) fixtures.push_back(c->GetGameObject().Name());
    for (Engine::Collider2D* c : body->Parts()) {
        parts.push_back(c->GetGameObject().Name());
        EXPECT_FALSE(c->InBroadPhase());
        EXPECT_TRUE(c->InWorld());
        EXPECT_EQ(c->AttachedRigidbody(), body);
        EXPECT_EQ(Health::GetHealthFromCollider2D(c), rifleman->GetComponent<Health>());
    }
    EXPECT_EQ(fixtures, (std::vector<std::string>{"Enemy", "DeadBody"}));  // its capsule and the body it leaves
    EXPECT_EQ(parts.size(), HumanoidAIController::AllowedAmputateBodyParts().size());
    // A level ray through the top of the head meets it.
    Engine::Collider2D* top = nullptr;
    for (Engine::Collider2D* c : body->Parts())
        if (c->GetGameObject().Name() == "Head_1") top = c;
    ASSERT_NE(top, nullptr);
    const float y = top->GetTransform().TransformPoint({top->Offset().x, top->Offset().y, 0}).y;
    bool met = false;
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll({0, y}, {1, 0}, 12)) met |= hit.collider == top;
    EXPECT_TRUE(met);
}

}  // namespace
