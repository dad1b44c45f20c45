/*
 * Fires, reloads and feeds damage messages to single weapons, then checks the hit points,
 * ammunition, events and kill reports that come out. Tests that shoot at something follow one
 * order: put a weapon in the soldier's hands, place targets along the x axis, sync the physics,
 * then fire. Time moves on through Step, so a follow-up shot needs enough frames to outlast the
 * fire interval. Tests that loop over cases rebuild the scene with ResetScene, while the battle
 * controller and the listeners on it stay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSettings.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGameManager.h"
#include "characters/PlayerController.h"
#include "battle/HitMarker.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;

namespace {

using WeaponTestSupport::WeaponFixture;

// One report from the battle controller, kept in the order of its arguments. Attacker, weapon and
// victims are network view ids, not pointers, so a record can still be compared after its objects
// are gone.
struct Kill {
    int attacker, weapon;
    WeaponType type;
    std::vector<int> victims;
};

class WeaponFire : public WeaponFixture {
protected:
    // The base set-up has to run first because it creates the controller listened to here.
    // ResetScene keeps that controller, so the records gather over a whole test and are not
    // emptied between scenes.
    void SetUp() override {
        WeaponFixture::SetUp();
        manager->OnKilledEnemy().AddListener([this](int a, int w, WeaponType t, const std::vector<int>& v) {
            kills.push_back({a, w, t, v});
        });
        manager->OnDestructedObstacle().AddListener([this](int a, int w, WeaponType t, const std::vector<int>& v) {
            destroyed.push_back({a, w, t, v});
        });
    }
    std::vector<Kill> kills, destroyed;
};

// Three hits of 40 take the near target from 100 to 60, to 20 and to death. The far one stands on
// the same line and stays whole, because a ray without penetration ends at its first target.
TEST_F(WeaponFire, RifleRayDamagesTheFirstTargetAndReportsTheKill) {
    WeaponBase* rifle = Hold(Rifle(40));
    Health* near = Target("near", 5, 100);
    Health* far = Target("far", 8, 100);
    Sync();
    rifle->Fire();
    EXPECT_FLOAT_EQ(near->Value(), 60);
    EXPECT_FLOAT_EQ(far->Value(), 100);
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 29);
    rifle->Fire();  // inside the fire interval: refused
    EXPECT_FLOAT_EQ(near->Value(), 60);
    // Eight frames of 0.02 s make 0.16 s, enough to pass the 0.1 s fire interval.
    Step(8, 0.02f);
    rifle->Fire();
    Step(8, 0.02f);
    rifle->Fire();
    EXPECT_TRUE(near->Dead());
    // Three hits but a single report, sent for the shot that killed.
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].attacker, Net::ViewId(soldier->GetGameObject()));
    EXPECT_EQ(kills[0].weapon, Net::ViewId(rifle->GetGameObject()));
    EXPECT_EQ(kills[0].type, WeaponType::AssaultRifle);
    EXPECT_EQ(kills[0].victims, std::vector<int>{Net::ViewId(near->GetGameObject())});
}

TEST_F(WeaponFire, TheSoldiersHitsMarkFleshArmourAndKillsApart) {
    WeaponBase* rifle = Hold(Rifle(40));
    Health* unit = Target("unit", 5, 100);
    Sync();
    rifle->Fire();
    ASSERT_NE(HitMarker::Instance(), nullptr);
    EXPECT_EQ(HitMarker::Instance()->ShownKind(), HitMarker::Kind::Flesh);
    EXPECT_GT(HitMarker::Instance()->Remaining(), 0);
    Step(12, 0.02f);  // past the mark's time
    // Exactly zero after 0.24 s, so the remaining time stops at zero and does not run below it.
    EXPECT_EQ(HitMarker::Instance()->Remaining(), 0);
    // This shot still does 40 and takes the unit from 60 to 20. The damage is raised only after
    // it, for the killing shot.
    rifle->Fire();
    rifle->SetDamage(200);
    Step(8, 0.02f);
    rifle->Fire();  // the last 20 points go
    EXPECT_TRUE(unit->Dead());
    EXPECT_EQ(HitMarker::Instance()->ShownKind(), HitMarker::Kind::Kill);
    EXPECT_EQ(HitMarker::Instance()->Count(), 3);
    // A wall, a vehicle or an armoured unit reads as armour.
    Health* wall = Target("wall", 8, 500, true);
    // KindOf is asked about a damage figure without any shot being fired. 10 points leave the
    // 500-point wall standing and read as armour, while 600 would finish it, and a kill outranks
    // armour.
    EXPECT_EQ(HitMarker::KindOf(*wall, 10), HitMarker::Kind::Armour);
    EXPECT_EQ(HitMarker::KindOf(*wall, 600), HitMarker::Kind::Kill);
}

TEST_F(WeaponFire, PenetrationWalksDistinctTargetsWithFallOffAndStopsAtObstacles) {
    struct Case {
        int penetration;
        float falloff;
        bool obstacleSecond;
        std::vector<float> expected;  // hit points lost by targets at x = 3, 5, 7, 9
    };
    // A count of 2 allows three targets. With a falloff of 0.2 each further target takes 0.8 of
    // the one before: 50, 40, 32. A falloff of 1 would leave nothing, so the floor applies and
    // both later targets take 50 x 0.2 = 10. In the last case a count of 3 could reach all four,
    // but the obstacle in second place takes its reduced share and ends the walk.
    const std::vector<Case> cases = {
        {0, 0.2f, false, {50, 0, 0, 0}},
        {2, 1.0f, false, {50, 10, 10, 0}},   // the floor: 0.2 of the shot
        {2, 0.2f, false, {50, 40, 32, 0}},
        {3, 0.2f, true, {50, 40 * (1 - GameSettings::BulletObstacleDamageMultipleyer), 0, 0}},  // stops the ray
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penetration);
        ResetScene();
        WeaponBase* rifle = Hold(Rifle(50));
        rifle->m_PenetrationCount = c.penetration;
        rifle->m_PenetrationDamageFalloff = c.falloff;
        rifle->m_WeaponType = WeaponType::SniperRifle;  // keeps its count for any holder
        // Listed from near to far, in the same order as the expected losses.
        std::vector<Health*> t = {Target("a", 3, 500), Target("b", 5, 500, c.obstacleSecond), Target("c", 7, 500),
                                  Target("d", 9, 500)};
        Sync();
        rifle->Fire();
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_FLOAT_EQ(500 - t[i]->Value(), c.expected[i]) << i;
    }
}

TEST_F(WeaponFire, TwoPartsOfOneUnitCountOnceInThePenetrationWalk) {
    WeaponBase* rifle = Hold(Rifle(50));
    // A penetration of 1 gives the ray two targets, and with no falloff both take the full 50. The
    // arm spans 4.75 to 5.25, between the unit and the one behind. Counted as a target, it would
    // use up the penetration and leave the last one at 500.
    rifle->m_WeaponType = WeaponType::SniperRifle;
    rifle->m_PenetrationCount = 1;
    rifle->m_PenetrationDamageFalloff = 0;
    Health* unit = Target("unit", 4, 500);
    // A second part of the same unit, further along the ray, with its own health under the unit's.
    Engine::GameObject* part = Engine::CreateObject("arm", &unit->GetTransform());
    part->GetTransform().SetLocalPosition({1.0f, 0, 0});
    part->SetTag("Shootable");
    part->SetLayer(Engine::Layers::NameToLayer("Enemy"));
    part->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 2});
    auto* partHealth = part->AddComponent<Health>();
    partHealth->Initialize(500);
    // This link makes the arm part of the unit, so a ray through both must cost the unit 50 and
    // not 100.
    partHealth->m_ParentHealth = unit;
    Health* behind = Target("behind", 8, 500);
    Sync();
    rifle->Fire();
    EXPECT_FLOAT_EQ(unit->Value(), 450);
    EXPECT_FLOAT_EQ(behind->Value(), 450);  // the arm did not use up the penetration
}

// The three events differ in how often they come: OnEachFire for every pellet, OnHitOnce once a
// shot, and OnHit once per target with the pellets' damage summed. All eight pellets must land for
// 8 x 12 = 96, which leaves the target 404 of its 500.
TEST_F(WeaponFire, ShotgunPelletsAddUpIntoOneEntryPerTarget) {
    WeaponBase* shotgun = Hold(Shotgun(12, 8));
    Health* target = Target("target", 4, 500);
    std::vector<float> hits;
    shotgun->OnHit().AddListener([&](WeaponBase&, float f) { hits.push_back(f); });
    int pellets = 0, hitOnce = 0;
    shotgun->OnEachFire().AddListener([&](WeaponBase&) { ++pellets; });
    shotgun->OnHitOnce().AddListener([&](WeaponBase&) { ++hitOnce; });
    Sync();
    shotgun->Fire();
    EXPECT_EQ(pellets, 8);
    EXPECT_EQ(hitOnce, 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0], 96);
    EXPECT_FLOAT_EQ(target->Value(), 404);
    EXPECT_EQ(shotgun->TotalHitPositions().size(), 1u);  // one blood point for the target
}

// The pistol has an empty clip and ten rounds in reserve, so pulling the trigger reports an empty
// shot and locks firing first, and the reload follows by itself.
TEST_F(WeaponFire, DryTriggerLocksHalfASecondThenReloadsTheMagazine) {
    WeaponBase* pistol = Hold(Pistol(20));
    pistol->ForceSetAmmo(0, 10);
    int empty = 0, finished = 0;
    pistol->OnEmptyFire().AddListener([&](WeaponBase&) { ++empty; });
    pistol->OnReloadFinish().AddListener([&](WeaponBase&) { ++finished; });
    pistol->Fire();
    EXPECT_EQ(empty, 1);
    EXPECT_TRUE(pistol->FireLocked());
    // Still inside the half-second lock. The ten frames after it bring the total to 0.6 s, past
    // the delay.
    Step(20, 0.02f);  // 0.4 s
    EXPECT_FALSE(pistol->Reloading());
    Step(10, 0.02f);  // the delayed reload has started
    EXPECT_TRUE(pistol->Reloading());
    pistol->Fire();  // a magazine reload refuses shots
    EXPECT_EQ(pistol->CurrentAmmoInClip(), 0);
    // 1.2 s covers the pistol's reload time of 1 s. The reserve of 10 is less than a full
    // magazine, so all of it moves into the clip.
    Step(60, 0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pistol->CurrentAmmoInClip(), 10);
    EXPECT_EQ(pistol->CurrentAmmo(), 0);
}

TEST_F(WeaponFire, MagazineReloadRefillsFromTheReserve) {
    // The reload moves the smaller of the free places and the reserve into a clip of 30. From 5
    // and 10 all ten go in, giving 15 and 0. From 5 and 40 only the 25 free places are filled,
    // leaving 15. From 29 and 1 the last round just fits.
    const struct {
        int clip, reserve, clipAfter, reserveAfter;
    } cases[] = {{5, 10, 15, 0}, {5, 40, 30, 15}, {29, 1, 30, 0}};
    for (const auto& c : cases) {
        ResetScene();
        WeaponBase* rifle = Hold(Rifle(10));
        rifle->ForceSetAmmo(c.clip, c.reserve);
        rifle->Reload();
        ASSERT_TRUE(rifle->Reloading());
        // 2.2 s, long enough for the default reload time, which the rifle helper leaves unchanged.
        Step(110, 0.02f);
        EXPECT_EQ(rifle->CurrentAmmoInClip(), c.clipAfter);
        EXPECT_EQ(rifle->CurrentAmmo(), c.reserveAfter);
        EXPECT_FALSE(rifle->Reloading());
    }
}

TEST_F(WeaponFire, AnInactiveWeaponDoesNotStartAReloadItCannotFinish) {
    WeaponBase* rifle = Hold(Rifle(10));
    // A part-filled clip and a full reserve, so a lack of rounds cannot be why the reload is
    // refused.
    rifle->ForceSetAmmo(3, 30);
    rifle->GetGameObject().SetActive(false);
    rifle->Reload();
    EXPECT_FALSE(rifle->Reloading());
}

TEST_F(WeaponFire, BurstFiresItsShotsApartThenWaitsTheInterval) {
    WeaponBase* rifle = Hold(Rifle(10));
    rifle->m_WeaponFireType = WeaponFireType::Burst;
    rifle->m_BurstFireCount = 3;
    rifle->m_BurstFireRate = 0.06f;
    rifle->m_FireRate = 0.5f;
    Sync();
    // The call itself fires the first round. The other two follow as frames pass, 0.06 s apart,
    // with no further pull of the trigger.
    rifle->Fire();
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 29);
    // 0.08 s is past one burst gap but short of two, so exactly one more round has gone.
    Step(4, 0.02f);
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 28);
    Step(4, 0.02f);
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 27);
    Step(4, 0.02f);
    // At 0.24 s the burst is over but the 0.5 s interval is not. An unchanged 27 shows both that
    // this call is refused and that no fourth round followed.
    rifle->Fire();
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 27);  // the interval after the burst
}

TEST_F(WeaponFire, IgnoreDistanceSkipsFarTargetsAndEnemyKillsOfAlliesAreNotReported) {
    WeaponBase* rifle = Hold(Rifle(500));
    Health* guarded = Target("guarded", 5, 100);
    // The shooter stands 5 away, beyond the 3 within which this target can be hurt.
    guarded->m_IgnoreDistance = 3;
    Sync();
    rifle->Fire();
    EXPECT_FLOAT_EQ(guarded->Value(), 100);

    ResetScene();
    WeaponBase* enemyRifle = Rifle(500);
    // The layer changes before Hold, so the weapon is picked up by a holder who already counts as
    // an enemy.
    soldier->GetGameObject().SetLayer(Engine::Layers::NameToLayer("Enemy"));
    Hold(enemyRifle);
    Health* victim = Target("victim", 5, 100);
    Sync();
    enemyRifle->Fire();
    EXPECT_TRUE(victim->Dead());
    // The list has been filling since SetUp, so this covers both halves of the test.
    EXPECT_TRUE(kills.empty());
}

TEST_F(WeaponFire, ProcessDamageDoublesCriticalsAndSkipsTheDead) {
    WeaponBase* rifle = Hold(Rifle(40));
    Health* a = Target("a", 4, 100);
    Health* b = Target("b", 5, 10);
    const int ia = Net::ViewId(a->GetGameObject()), ib = Net::ViewId(b->GetGameObject());
    // The message holds a critical flag, a target count and then an id and a damage for each
    // target. The flag doubles 40 to 80, which takes the first from 100 to 20 and kills the
    // second, who had 10.
    rifle->ProcessDamage({true, std::int32_t{2}, std::int32_t{ia}, 40.0f, std::int32_t{ib}, 40.0f});
    EXPECT_FLOAT_EQ(a->Value(), 20);
    EXPECT_TRUE(b->Dead());
    ASSERT_EQ(kills.size(), 1u);
    rifle->ProcessDamage({false, std::int32_t{1}, std::int32_t{ib}, 40.0f});
    EXPECT_EQ(kills.size(), 1u);  // already dead: no second report
    // A count of zero carries no targets. It is logged and hurts nobody.
    rifle->ProcessDamage({false, std::int32_t{0}});
    EXPECT_TRUE(Logged("Invalid Process Damage Detected. DataLength is zero."));
}

TEST_F(WeaponFire, HealingWeaponHealsOrganicTargetsAndRepairsTheirArmour) {
    WeaponBase* healer = Hold(Rifle(25));
    healer->m_WeaponType = WeaponType::HealingWeapon;
    Health* ally = BattleTestSupport::BattleTest::Unit("ally", 100, 50);
    // Hurt beforehand so that health and armour both have room to rise. The values are read after
    // the damage, because how it splits between the two is not what this test checks.
    ally->TakeDamage(0, 0, 80, 0, 0, 0);
    const float hp = ally->Value(), ap = ally->Armor()->Value();
    Health* wall = Target("wall", 6, 100, true);
    wall->TakeDamage(0, 0, 50, 0, 0, 0);
    healer->ProcessDamage({false, std::int32_t{2}, std::int32_t{Net::ViewId(ally->GetGameObject())}, 25.0f,
                           std::int32_t{Net::ViewId(wall->GetGameObject())}, 25.0f});
    // Health and armour each gain the full 25; the amount is not shared between them. The wall in
    // the same message stays at 50, neither repaired nor harmed.
    EXPECT_FLOAT_EQ(ally->Value(), hp + 25);
    EXPECT_FLOAT_EQ(ally->Armor()->Value(), ap + 25);
    EXPECT_FLOAT_EQ(wall->Value(), 50);
}

// What one user changed must not reach the next. The return to the pool comes first and the new
// start after it, and together they bring back damage, penetration, ammunition use and a full
// clip, and clear the owner.
TEST_F(WeaponFire, PooledWeaponComesBackWithItsTemplateValues) {
    WeaponBase* rifle = Hold(Rifle(40));
    rifle->Fire();
    // Read before the change, so the test compares with whatever the weapon began with and needs
    // no fixed number.
    const int penetration = rifle->Penetration();
    rifle->SetDamage(999);  // a mode's change for this user
    rifle->SetConsumeAmmo(false);
    rifle->SetPenetration(penetration + 3);
    rifle->OnPooledObjectReturn();
    rifle->ForceInitialize();
    EXPECT_FLOAT_EQ(rifle->Damage(), 40);
    EXPECT_EQ(rifle->Penetration(), penetration);
    EXPECT_TRUE(rifle->ConsumeAmmo());
    EXPECT_EQ(rifle->CurrentAmmoInClip(), 30);
    EXPECT_EQ(rifle->Owner(), nullptr);
}

}  // namespace

namespace {

using WeaponTestSupport::WeaponFixture;

class WeaponFireRules : public WeaponFixture {
protected:
    // The type is entered in the weapon's attachment list before it is attached, so the weapon has
    // an entry to switch on.
    static void Mount(WeaponBase* w, WeaponAttachmentType type) {
        w->m_Attachments.push_back({type, {}, false, {}});
        w->AttachAttachment(type);
    }
};

TEST_F(WeaponFireRules, ExplosiveRoundsBlastAroundTheHitAndCountOnlyWithPenetration) {
    for (int penetration : {0, 2}) {
        SCOPED_TRACE(penetration);
        ResetScene();
        WeaponBase* shotgun = Hold(Shotgun(10, 6));
        // Removes the spread the shotgun helper sets, so the single shot flies straight at the
        // targets.
        shotgun->m_Accuracy = 0;
        shotgun->m_PenetrationCount = penetration;
        Mount(shotgun, WeaponAttachmentType::AmmoExplosive);
        int pellets = 0;
        shotgun->OnEachFire().AddListener([&](WeaponBase&) { ++pellets; });
        Health* a = Target("a", 5, 1000);
        // Only 0.4 from the first, so their boxes overlap between 5.15 and 5.25 and one blast lies
        // close to both.
        Health* b = Target("b", 5.4f, 1000);
        Sync();
        shotgun->Fire();
        EXPECT_EQ(pellets, 1);  // one explosive shot, whatever the pellets
        // The losses are added up because the rule concerns whether the blast hurts at all, not
        // how it is divided.
        const float lost = (1000 - a->Value()) + (1000 - b->Value());
        // Asks the weapon for its effective count and not the loop's value, since the figure in
        // force is what decides the damage.
        if (shotgun->GetPenetrationCount() == 0) EXPECT_FLOAT_EQ(lost, 0);
        else EXPECT_GT(lost, 0);
        EXPECT_TRUE(shotgun->TotalHitPositions().empty());  // explosions add no blood points
    }
}

TEST_F(WeaponFireRules, SlugIsOneRayOfAllPelletsLessThePenalty) {
    WeaponBase* shotgun = Hold(Shotgun(10, 9));
    Mount(shotgun, WeaponAttachmentType::AmmoSlug);
    int rays = 0;
    shotgun->OnEachFire().AddListener([&](WeaponBase&) { ++rays; });
    std::vector<float> hits;
    shotgun->OnHit().AddListener([&](WeaponBase&, float f) { hits.push_back(f); });
    Target("t", 4, 1000);
    Sync();
    shotgun->Fire();
    EXPECT_EQ(rays, 1);
    ASSERT_EQ(hits.size(), 1u);
    // Nine pellets of the weapon's current damage are rolled into one hit, and the slug's penalty
    // is then taken off the total.
    EXPECT_FLOAT_EQ(hits[0], shotgun->GetDamage() * 9 * (1 - GameSettings::GadgetAmmoSlugDamagePenaltyValue));
}

TEST_F(WeaponFireRules, MeleeSweepsWithoutTracerOrFireEffects) {
    WeaponBase* claws = Hold(Weapon(WeaponType::Melee, 30));
    // The near target spans 0.75 to 1.25 and lies within reach, while the far one begins at 3.75.
    claws->m_Range = 1.25f;
    claws->m_ConsumeAmmo = false;
    Health* near = Target("near", 1, 100);
    Health* far = Target("far", 4, 100);
    Sync();
    claws->Fire();
    EXPECT_FLOAT_EQ(near->Value(), 70);
    EXPECT_FLOAT_EQ(far->Value(), 100);
    // The near target was hit, so an empty list shows that a melee hit leaves no blood point.
    EXPECT_TRUE(claws->TotalHitPositions().empty());
    for (const auto& call : Net::Testing::Sent()) EXPECT_NE(call.method, "PlayFireVFX");
}

TEST_F(WeaponFireRules, FiringDuringAnInsertReloadStopsItFirst) {
    WeaponBase* pump = Hold(Shotgun(10, 8));
    pump->m_WeaponReloadType = WeaponReloadType::Insert;
    pump->m_WeaponFireType = WeaponFireType::PumpAction;
    pump->m_ReloadTime = 0.5f;
    pump->ForceSetAmmo(2, 4);
    pump->m_ClipSize = 8;
    pump->Reload();
    // 0.6 s holds one insert of 0.5 s but not two, so the clip goes from 2 to 3.
    Step(30, 0.02f);  // one shell in
    EXPECT_EQ(pump->CurrentAmmoInClip(), 3);
    // The first pull only ends the reload and keeps the shell already inserted. It takes a second
    // pull to bring the clip down to 2.
    pump->Fire();  // cancels, does not fire
    EXPECT_FALSE(pump->Reloading());
    EXPECT_EQ(pump->CurrentAmmoInClip(), 3);
    pump->Fire();
    EXPECT_EQ(pump->CurrentAmmoInClip(), 2);
    // Four free places, four in reserve: four inserts, one reload sound each.
    int inserts = 0, finished = 0;
    // Attached after the cancelled reload, so the counts belong to the full one alone.
    pump->OnReloadInsert().AddListener([&](WeaponBase&) { ++inserts; });
    pump->OnReloadFinish().AddListener([&](WeaponBase&) { ++finished; });
    Step(60, 0.02f);
    pump->ForceSetAmmo(4, 4);
    pump->Reload();
    // 2.8 s for four inserts of 0.5 s each. The finish event comes once, after the last shell, and
    // not for every insert.
    Step(140, 0.02f);
    EXPECT_EQ(inserts, 4);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pump->CurrentAmmoInClip(), 8);
    EXPECT_EQ(pump->CurrentAmmo(), 0);
}

}  // namespace

#include "characters/BaseCharacterController.h"

namespace {

// Both conditions are needed, the privilege and the DMR; each of the other two cases takes one
// away and expects no mark and equal hits. The test works with ratios, so the perk's own effect on
// damage does not matter.
TEST_F(WeaponFire, TheMarksmansDMRMarksWhatItHitsAndTheMarkedBleedDoubleForAWhile) {
    struct Case {
        const char* what;
        WeaponType type;
        bool privilege;
        float secondOverFirst;  // the second hit within the mark over the first
    };
    const Case cases[] = {{"privileged marksman's DMR", WeaponType::DMR, true, 1 + GameSettings::PrivilegeMarksmanDamageBonus},
                          {"marksman without the privilege", WeaponType::DMR, false, 1},
                          {"privileged marksman's rifle", WeaponType::AssaultRifle, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The perk is set afresh in each case before the weapon is made, so nothing carries over
        // from the case before.
        ActivatePerk(c.privilege ? PerkData{PerkType::Marksman, GameSettings::MaxPerkLevel, 0, GameSettings::MaxTierLevel}
                                 : PerkData{PerkType::Marksman, 1});
        ASSERT_EQ(GlobalData::ActivePerk->HasPrivilege(), c.privilege);
        WeaponBase* gun = Hold(Weapon(c.type, 10));
        // Far more hit points than three shots can take, so the unit lives through the whole case.
        Health* target = Target("target", 5, 10000);
        auto* unit = target->GetGameObject().AddComponent<BaseCharacterController>();
        unit->m_ControlByMaster = false;
        Sync();
        Step(1);
        gun->Fire();
        // The mark is set by this hit but does not raise it: the third shot, fired once the mark
        // is gone, must do the same damage.
        const float first = 10000 - target->Value();
        ASSERT_GT(first, 0);
        EXPECT_EQ(unit->BleedingEdgeHit(), c.privilege && c.type == WeaponType::DMR);
        // 0.2 s passes the fire interval while the mark is still on.
        Step(10, 0.02f);
        const float before = target->Value();
        gun->Fire();
        EXPECT_NEAR(before - target->Value(), first * c.secondOverFirst, 1e-3f);
        // The mark wears off.
        Step(60, 0.1f);
        EXPECT_FALSE(unit->BleedingEdgeHit());
        const float later = target->Value();
        gun->Fire();
        EXPECT_NEAR(later - target->Value(), first, 1e-3f);
        ResetScene();
    }
}

}  // namespace
