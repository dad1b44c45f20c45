#include <cmath>
#include <string>

#include "battle/ScriptedPlayer.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/SoldierSupport.h"
#include "engine/gfx/Camera.h"

using namespace Tarvex;

namespace {

// The scripted player with one enemy at `enemyX` on its level.
class ScriptedPlayerFieldTest : public SoldierSupport::SoldierTest {
protected:
    // `biter`: an enemy that hurts only from arm's length, standing still.
    void Field(float enemyX, bool biter = false) {
        camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
        camera->GetTransform().SetPosition({0, 2, -10});
        Engine::GameObject* enemy = Engine::CreateObject("Enemy");
        enemy->GetTransform().SetPosition({enemyX, 0, 0});
        enemy->AddComponent<Health>();
        if (biter) {
            MakeBiter(*enemy);
        } else {
            enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
        }
        pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
        pilot->m_GrenadeInterval = 1000;
        pilot->m_ArenaTactics = true;
    }
    // An enemy that bites from arm's length and does not move (no mind of its own).
    static void MakeBiter(Engine::GameObject& unit) {
        auto* ai = unit.AddComponent<HumanoidAIController>();
        ai->SetUnitTeam(UnitTeam::Enemy);
        ai->m_AttackDistance = 1.3f;
    }
    // A gun of the template in the soldier's hands (the rifle goes to its back).
    WeaponBase* Draw(const std::string& name) {
        Engine::GameObject* o = Engine::Templates::Instantiate("weapons/" + name);
        WeaponBase* w = o ? o->GetComponent<WeaponBase>() : nullptr;
        if (!w) return nullptr;
        w->ForceInitialize();
        soldier->PickupWeapon(w);
        Step(2);
        return soldier->CurrentWeapon() == w ? w : nullptr;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            camera->GetTransform().SetPosition({X(), 2, -10});
            Step(1, 1.0f / 60);
        }
    }
    Engine::Gfx::Camera* camera = nullptr;
    ScriptedPlayer* pilot = nullptr;
};

// A shotgun fed shell by shell fires as soon as an enemy is in reach: the
// shot ends the reload, where waiting for the last shell leaves the enemy
// free to fire for seconds.
TEST_F(ScriptedPlayerFieldTest, FiresThroughAShellByShellReloadAtAnEnemyInReach) {
    WeaponBase* shotgun = Draw("WeaponSPAS12");
    ASSERT_NE(shotgun, nullptr);
    ASSERT_EQ(shotgun->WeaponReloadType(), WeaponReloadType::Insert);
    shotgun->ForceSetAmmo(2, 40);
    shotgun->Reload();
    ASSERT_TRUE(shotgun->Reloading());
    Field(4);
    Run(20);
    EXPECT_GT(pilot->Shots(), 0);
    EXPECT_LT(shotgun->CurrentAmmoInClip(), shotgun->GetClipSize());  // it did not wait for a full tube
}

// A magazine is topped up only when the nearest enemy is too far to come
// within reach before the reload ends, and only when enough of it is spent
// (a third for a gun whose change takes five seconds, two thirds for a rifle's).
struct TopUpCase {
    const char* gun;
    int clip;
    float enemyX;
    bool reloads;
};

class ScriptedPlayerTopUpTest : public ScriptedPlayerFieldTest, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(ScriptedPlayerTopUpTest, TopsUpAMagazineOnlyWhenTheChangeEndsBeforeAnEnemyCanCloseIn) {
    const TopUpCase& c = GetParam();
    WeaponBase* gun = std::string(c.gun) == "WeaponAK47" ? weapon : Draw(c.gun);
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(soldier->CurrentWeapon(), gun);
    gun->ForceSetAmmo(c.clip, 200);
    Field(c.enemyX);
    Run(3);
    EXPECT_EQ(gun->Reloading(), c.reloads) << c.gun << " with " << c.clip << " rounds, the enemy at " << c.enemyX;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedPlayerTopUpTest,
                         ::testing::Values(TopUpCase{"WeaponAK47", 12, 40, true},   // far off: topped up
                                           TopUpCase{"WeaponAK47", 12, 17, false},  // out of reach, but not for long
                                           TopUpCase{"WeaponAK47", 20, 40, false},  // hardly spent
                                           TopUpCase{"WeaponHK21", 60, 60, false},  // a belt more than a third full
                                           TopUpCase{"WeaponHK21", 30, 60, true},   // under a third, far off
                                           TopUpCase{"WeaponHK21", 30, 22, false}));  // a belt's change lets it close in

// Against a biter a gun of many pellets holds its fire until the shells stay
// on a body (seven steps off most fly past, and each wasted shell costs a
// slow reload); a rifle fires from its reach.
struct BiterRangeCase {
    const char* gun;
    float biterX;
    bool fires;
};

class ScriptedPlayerBiterRangeTest : public ScriptedPlayerFieldTest, public ::testing::WithParamInterface<BiterRangeCase> {};

TEST_P(ScriptedPlayerBiterRangeTest, APelletGunWaitsForABiterToComeWhereItsShellsMeetABody) {
    const BiterRangeCase& c = GetParam();
    WeaponBase* gun = std::string(c.gun) == "WeaponAK47" ? weapon : Draw(c.gun);
    ASSERT_NE(gun, nullptr);
    gun->ForceSetAmmo(gun->GetClipSize(), 40);
    Field(c.biterX, true);
    Run(30);
    EXPECT_EQ(pilot->Shots() > 0, c.fires) << c.gun << " with the biter at " << c.biterX;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedPlayerBiterRangeTest,
                         ::testing::Values(BiterRangeCase{"WeaponSPAS12", 7, false},  // in the gun's reach, but wide
                                           BiterRangeCase{"WeaponSPAS12", 3.6f, true},
                                           BiterRangeCase{"WeaponAK47", 7, true}));

// Against biters a magazine spent by a quarter is topped up while the
// nearest is well off, so the next ones are met with a full one; not while
// one is close.
struct BiterTopUpCase {
    int clip;  // of the VZ61's 21
    float biterX;
    bool reloads;
};

class ScriptedPlayerBiterTopUpTest : public ScriptedPlayerFieldTest, public ::testing::WithParamInterface<BiterTopUpCase> {};

TEST_P(ScriptedPlayerBiterTopUpTest, TopsUpAQuarterSpentMagazineWhileTheBitersAreWellOff) {
    const BiterTopUpCase& c = GetParam();
    WeaponBase* gun = Draw("WeaponVZ61");
    ASSERT_NE(gun, nullptr);
    gun->ForceSetAmmo(c.clip, 100);
    Field(c.biterX, true);
    Run(3);
    EXPECT_EQ(gun->Reloading(), c.reloads) << c.clip << " rounds, the biter at " << c.biterX;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedPlayerBiterTopUpTest,
                         ::testing::Values(BiterTopUpCase{14, 14, true},    // two thirds left, nobody near
                                           BiterTopUpCase{17, 14, false},   // hardly spent
                                           BiterTopUpCase{14, 6, false}));  // a biter close

// Against biters a grenade waits for a crowd: two biters side by side are
// shot down as fast, four are not; but a soldier low on health with
// nothing left to heal throws at two (a grenade kept is no use to the fallen).
struct BiterGrenadeCase {
    int biters;
    bool hurt, kit;  // at 30 % health; a first-aid kit left
    int thrown;
};

class ScriptedPlayerBiterGrenadeTest : public ScriptedPlayerFieldTest, public ::testing::WithParamInterface<BiterGrenadeCase> {};

TEST_P(ScriptedPlayerBiterGrenadeTest, AGrenadeGoesOnlyAtACrowdOfBitersOrInALastStand) {
    const BiterGrenadeCase& c = GetParam();
    soldier->AddGrenade(Equipment::Grenade_Frag);
    soldier->ClearHealItems();
    if (c.kit) soldier->AddHealItem(Equipment::Med_FirstAidKit);
    if (c.hurt) {
        Health* health = soldier->GetGameObject().GetComponent<Health>();
        health->Initialize(0.3f * health->MaxValue(), health->MaxValue());
    }
    Field(6, true);
    for (int i = 1; i < c.biters; ++i) {
        Engine::GameObject* biter = Engine::CreateObject("Biter");
        biter->GetTransform().SetPosition({6 + 0.5f * static_cast<float>(i), 0, 0});
        biter->AddComponent<Health>();
        MakeBiter(*biter);
    }
    Run(240);  // its first grenade may go three seconds in
    EXPECT_EQ(pilot->Grenades(), c.thrown) << c.biters << " biters" << (c.hurt ? ", hurt" : "") << (c.kit ? ", a kit left" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedPlayerBiterGrenadeTest,
                         ::testing::Values(BiterGrenadeCase{2, false, false, 0}, BiterGrenadeCase{4, false, false, 1},
                                           BiterGrenadeCase{2, true, false, 1},  // a last stand
                                           BiterGrenadeCase{2, true, true, 0}));  // it heals instead

// Against biters it walks to a gun on the ground that outdoes the one in
// hand (a hand cannon's rounds go on through the horde), as long as it
// gets there before a biter is within reach of it; a weaker gun stays there
// (a shotgun fed shell by shell refills its tube one shell at a time).
struct BiterGunCase {
    const char* held;
    const char* lying;
    float gunX, biterX;
    bool fetched;
};

class ScriptedPlayerBiterGunTest : public ScriptedPlayerFieldTest, public ::testing::WithParamInterface<BiterGunCase> {};

TEST_P(ScriptedPlayerBiterGunTest, WalksToABetterGunWhenItGetsThereFirst) {
    const BiterGunCase& c = GetParam();
    WeaponBase* gun = Draw(c.held);
    ASSERT_NE(gun, nullptr);
    Engine::GameObject* o = Engine::Templates::Instantiate("weapons/" + std::string(c.lying), {{c.gunX, 0.1f, 0}});
    ASSERT_NE(o, nullptr);
    o->GetComponent<WeaponBase>()->ForceInitialize();
    Field(c.biterX, true);
    Run(90);
    const bool there = std::fabs(X() - c.gunX) < o->GetComponent<WeaponBase>()->m_PickupDistance;
    EXPECT_EQ(there, c.fetched) << c.held << " in hand, " << c.lying << " at " << c.gunX << ", the biter at " << c.biterX << ", the soldier at " << X();
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedPlayerBiterGunTest,
                         ::testing::Values(BiterGunCase{"WeaponVZ61", "WeaponDesertEagle", 1.2f, 8, true},
                                           BiterGunCase{"WeaponVZ61", "WeaponGlock17", 1.2f, 8, false},  // weaker than the VZ61
                                           BiterGunCase{"WeaponVZ61", "WeaponDesertEagle", 4.8f, 7.6f, false},  // the biter would be there first
                                           BiterGunCase{"WeaponDesertEagle", "WeaponBeneliM4", 1.2f, 8, false}));  // eleven shells, one by one

}  // namespace
