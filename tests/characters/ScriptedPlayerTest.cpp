#include "battle/ScriptedPlayer.h"

#include <cmath>

#include "battle/IdleMode.h"
#include "battle/Interactable.h"
#include "battle/ItemBox.h"
#include "battle/ScriptedCourse.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/SoldierSupport.h"
#include "engine/core/Templates.h"
#include "engine/gfx/Camera.h"

using namespace Tarvex;

namespace {

class ScriptedPlayerTest : public SoldierSupport::SoldierTest {};

// The scripted player plays through the input alone: it walks up to an
// enemy, stops at its distance and fires at it.
TEST_F(ScriptedPlayerTest, WalksUpToTheEnemyAndFiresAtIt) {
    auto* camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
    camera->GetTransform().SetPosition({0, 2, -10});
    Engine::GameObject* enemy = Engine::CreateObject("Enemy");
    enemy->GetTransform().SetPosition({20, 0, 0});
    enemy->AddComponent<Health>();
    enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
    auto* pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    pilot->m_GrenadeInterval = 1000;
    const int clip = weapon->CurrentAmmoInClip();
    for (int i = 0; i < 600; ++i) {
        camera->GetTransform().SetPosition({X(), 2, -10});
        Step(1, 1.0f / 60);
    }
    EXPECT_GT(X(), 8);   // it came closer
    EXPECT_LT(X(), 17);  // and kept its distance
    EXPECT_GT(pilot->Shots(), 0);
    EXPECT_NE(weapon->CurrentAmmoInClip() + weapon->CurrentAmmo(), clip + weapon->m_MaxAmmo);
}

// With no enemy left it goes back to where it began and waits there: the
// next ones come to it, and it does not stand at the doors they come out of.
TEST_F(ScriptedPlayerTest, WaitsWhereItBeganWhileNoEnemyIsLeft) {
    auto* camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
    Engine::GameObject* enemy = Engine::CreateObject("Enemy");
    enemy->GetTransform().SetPosition({30, 0, 0});
    Health* health = enemy->AddComponent<Health>();
    enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
    auto* pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    pilot->m_GrenadeInterval = 1000;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            camera->GetTransform().SetPosition({X(), 2, -10});
            Step(1, 1.0f / 60);
        }
    };
    run(400);
    ASSERT_GT(X(), 10);  // it went to the enemy
    health->TakeDamage(-1, -1, 1e6f, static_cast<std::uint8_t>(Weapon::DamageType::Bullet), 5, 0);
    ASSERT_TRUE(health->Dead());
    run(900);
    EXPECT_LT(std::fabs(X()), 2.5f);  // back at the start, not walking on to the far side
    run(300);
    EXPECT_LT(std::fabs(X()), 2.5f);  // and it stays
}

// A supply box it cannot reach (on a ledge above its head: the soldier does
// not climb) does not hold it: it walks on to the enemy. One lying on its
// own level it walks over, and the box opens.
TEST_F(ScriptedPlayerTest, WalksOverABoxOnItsLevelAndPastOneOnALedgeAboveIt) {
    auto* camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
    struct Case {
        const char* name;
        float boxY;
        bool opens;
    };
    const Case cases[] = {
        {"a box on a ledge above its head", 1.8f, false},
        {"a box on the ground", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soldier->GetTransform().SetPosition({0, 0.05f, 0});
        Engine::GameObject* enemy = Engine::CreateObject("Enemy");
        enemy->GetTransform().SetPosition({60, 0, 0});
        enemy->AddComponent<Health>();
        enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
        Engine::GameObject* box = Engine::CreateObject("ItemBox");
        box->GetTransform().SetPosition({6, c.boxY, 0});
        auto* supply = box->AddComponent<ItemBox>();
        supply->m_DestroyDistance = 1.2f;
        auto* pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
        pilot->m_GrenadeInterval = 1000;
        for (int i = 0; i < 300; ++i) {
            camera->GetTransform().SetPosition({X(), 2, -10});
            Step(1, 1.0f / 60);
        }
        EXPECT_EQ(supply->ItemGenerated(), c.opens);
        EXPECT_GT(X(), 12);  // on its way to the enemy, not waiting at the box
        Engine::Destroy(&pilot->GetGameObject());
        Engine::Destroy(enemy);
        Engine::Destroy(box);
        Step(2, 1.0f / 60);
    }
}

}  // namespace

namespace {

// A mode whose course names one object to use.
class CourseMode : public BattleTestSupport::IdleMode, public IScriptedCourse {
    ENGINE_COMPONENT(CourseMode)
public:
    IScriptedCourse* ScriptedCourse() override { return m_HasCourse ? this : nullptr; }
    CourseStep NextStep(const PlayerController&, float) override {
        CourseStep step;
        step.interact = m_Use;
        return step;
    }
    Engine::GameObject* m_Use = nullptr;
    bool m_HasCourse = true;
};

}  // namespace

ENGINE_REGISTER(CourseMode, BattleTestSupport::IdleMode) {}

namespace {

// The interact key goes only to the object the mode's course names: a shop
// counter or a box the soldier stands at is never used by accident.
TEST_F(ScriptedPlayerTest, PressesTheInteractKeyOnlyAtTheObjectItsCourseNames) {
    auto* mode = Engine::CreateObject("Mode")->AddComponent<CourseMode>();
    auto thing = [](const char* name, int& uses) {
        auto* i = Engine::CreateObject(name)->AddComponent<Interactable>();
        i->OnInteracted().AddListener([&uses](Interactable&) { ++uses; });
        return i;
    };
    int counterUses = 0, targetUses = 0;
    Interactable* counter = thing("Counter", counterUses);
    Interactable* target = thing("Target", targetUses);
    mode->m_Use = &target->GetGameObject();
    Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    struct Case {
        const char* name;
        bool course;
        Interactable* inReach;
        int wantCounter, wantTarget;
    };
    const Case cases[] = {
        {"a fight (no course) beside the counter", false, counter, 0, 0},
        {"the course's object elsewhere", true, counter, 0, 0},
        {"at the course's object", true, target, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counterUses = targetUses = 0;
        mode->m_HasCourse = c.course;
        soldier->AddInteractable(c.inReach);
        Step(60, 1.0f / 60);
        soldier->RemoveInteractable(c.inReach);
        Step(2, 1.0f / 60);
        EXPECT_EQ(counterUses, c.wantCounter);
        EXPECT_GE(targetUses, c.wantTarget);
        if (c.wantTarget == 0) {
            EXPECT_EQ(targetUses, 0);
        }
    }
}

}  // namespace

namespace {

// Below half its health the soldier uses a first-aid kit it carries, also
// while a mode's course steers it (the course names where to go, not when
// to heal); above half it keeps its kits.
TEST_F(ScriptedPlayerTest, UsesAKitBelowHalfHealthAlsoOnACourse) {
    auto* mode = Engine::CreateObject("Mode")->AddComponent<CourseMode>();
    Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    for (const bool course : {true, false}) {
        SCOPED_TRACE(course ? "on a course" : "in its own fight");
        mode->m_HasCourse = course;
        soldier->ClearHealItems();
        soldier->AddHealItem(Equipment::Med_Bandage);
        Health* health = soldier->Health();
        health->SetDamageFactor(1);
        health->Heal(0, health->MaxValue(), 0);
        for (int i = 0; i < 200 && health->Value() >= 0.6f * health->MaxValue(); ++i) health->TakeDamage(0, 0, 2, 0, 0, 0);
        Step(30, 1.0f / 60);
        EXPECT_EQ(soldier->HealItems().size(), 1u) << "a kit used above half health";
        for (int i = 0; i < 200 && health->Value() >= 0.4f * health->MaxValue(); ++i) health->TakeDamage(0, 0, 2, 0, 0, 0);
        const float low = health->Value();
        Step(30, 1.0f / 60);
        EXPECT_TRUE(soldier->HealItems().empty());
        EXPECT_GT(health->Value(), low);
    }
}

// Above half its health it also uses a kit when the health left would not
// outlast another of the heavy hits it has just taken (a rocket), but not
// when small hits brought it to the same point.
TEST_F(ScriptedPlayerTest, UsesAKitEarlyWhenTheNextHeavyHitWouldFinishIt) {
    Health* health = soldier->Health();
    health->SetDamageFactor(1);
    // No armour: the hits land on the health in full.
    if (Armor* armour = soldier->Armor()) armour->SetValue(0);
    struct Case {
        const char* name;
        float hit;  // share of full health per hit
        bool heals;
    };
    const Case cases[] = {
        {"small hits down to 55 %", 0.01f, false},
        {"one hit of 45 %", 0.45f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
        soldier->ClearHealItems();
        soldier->AddHealItem(Equipment::Med_Bandage);
        health->Heal(0, health->MaxValue(), 0);
        Step(5, 1.0f / 60);
        const float hit = c.hit * health->MaxValue();
        while (health->Value() > 0.56f * health->MaxValue()) {
            health->TakeDamage(0, 0, hit, 0, 0, 0);
            Step(1, 1.0f / 60);
        }
        Step(30, 1.0f / 60);
        EXPECT_EQ(soldier->HealItems().empty(), c.heals);
        Engine::Destroy(&pilot->GetGameObject());
        Step(1, 1.0f / 60);
    }
}

// On a course it goes back to its stronger gun once that one has rounds
// again: a dry rifle put away for the sidearm and refilled in the holster is
// drawn, not left there for the rest of the battle. With no rounds at all it
// stays holstered, and a weaker sidearm is never drawn for it.
TEST_F(ScriptedPlayerTest, OnACourseItDrawsItsStrongerGunAgainOnceThatHasRounds) {
    ASSERT_NE(weapon, nullptr);
    Engine::CreateObject("Mode")->AddComponent<CourseMode>();
    Engine::GameObject* o = Engine::Templates::Instantiate("weapons/WeaponGlock17");
    WeaponBase* pistol = o ? o->GetComponent<WeaponBase>() : nullptr;
    ASSERT_NE(pistol, nullptr);
    pistol->ForceInitialize();
    pistol->SetOwner(&soldier->GetGameObject());
    soldier->SetAltWeapon(pistol);
    Tap("Q");
    Step(30, 1.0f / 60);
    ASSERT_EQ(soldier->CurrentWeapon(), pistol);
    Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    struct Case {
        const char* name;
        int rifleRounds;
        const WeaponBase* inHand;
    };
    const Case cases[] = {
        {"the rifle holstered without a round", 0, pistol},
        {"the rifle refilled in the holster", 60, weapon},
        {"the rifle drawn, the sidearm holstered", 60, weapon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (soldier->AltWeapon() == weapon) {
            weapon->SetCurrentAmmoInClip(0);
            weapon->SetCurrentAmmo(c.rifleRounds);
        }
        Step(90, 1.0f / 60);
        EXPECT_EQ(soldier->CurrentWeapon(), c.inHand);
    }
}

}  // namespace
