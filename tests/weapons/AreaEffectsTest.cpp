/*
 * Checks the weapons that hurt an area or act without a direct hit: an explosive shell, a guided
 * missile, a support aircraft and a proximity mine. Each test builds its objects by hand, steps
 * simulated frames and looks at health, shots fired or the kills reported through the manager's
 * event. Weapons can remove themselves during a step, so the tests hold those through handles,
 * which turn false once the object is gone, and not through the raw pointers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/InGameUnitManager.h"
#include "characters/ConstructCharacterController.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CloseAirSupport.h"
#include "weapons/ExplosionBehaviours.h"
#include "weapons/GuidedMissile.h"
#include "weapons/Projectile.h"
#include "weapons/ProximityMine.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;
using namespace Tarvex::Weapon;

namespace {

class AreaEffects : public WeaponTestSupport::WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        manager->OnKilledEnemy().AddListener([this](int a, int, WeaponType t, const std::vector<int>& v) {
            // One entry per report, not per victim: kills.size() counts the reports, and count is
            // the number of entries in that report's list.
            kills.push_back({a, t, v.size()});
        });
        Engine::Templates::Register(
            "A10Bullet", {{"name", "A10Bullet"},
                          {"components",
                           Engine::Json::array({{{"type", "NetworkView"}},
                                                {{"type", "Rigidbody2D"}, {"fields", {{"m_Mass", 1.5}, {"m_GravityScale", 0}}}},
                                                {{"type", "CircleCollider2D"}, {"fields", {{"m_Radius", 0.1}}}},
                                                {{"type", "ExplosiveProjectile"}}})}});
    }
    Engine::GameObject* Body(const std::string& name, Engine::Vector3 at) {
        Engine::GameObject* go = Engine::CreateObject(name);
        // Stays inactive until the test has added its weapon component and calls SetActive itself.
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        auto* body = go->AddComponent<Engine::Rigidbody2D>();
        // Without gravity the body does not fall away from where the test put it.
        body->SetGravityScale(0);
        return go;
    }
    struct Kill {
        int attacker;
        WeaponType type;
        std::size_t count;
    };
    std::vector<Kill> kills;
};

TEST_F(AreaEffects, ExplosiveProjectileFallsOffPerTargetAndStopsAtItsCount) {
    // One report is expected if the shell's team is Ally or the player owns it; an Enemy shell
    // that is not owned is the one case with none.
    const struct {
        UnitTeam team;
        bool owned;
        std::size_t reports;
    } cases[] = {{UnitTeam::Ally, false, 1}, {UnitTeam::Enemy, true, 1}, {UnitTeam::Enemy, false, 0}};
    for (const auto& c : cases) {
        // The targets and kills of the case before would otherwise count in this one.
        ResetScene();
        kills.clear();
        Engine::GameObject* go = Body("shell", {0, 0, 0});
        auto* shell = go->AddComponent<ExplosiveProjectile>();
        go->SetActive(true);
        shell->SetHitMask(manager->m_PlayerMask);
        shell->SetDamage(100);
        shell->SetExplosionRadius(5);
        shell->SetOwnerTeam(c.team);
        shell->SetOwnedByPlayer(c.owned);
        // Four targets within a fifth of the radius (full damage), the nearest one frail.
        Health* frail = Target("frail", 0, 10);
        std::vector<Health*> t = {Target("a", 0.3f, 1000), Target("b", 0.4f, 1000), Target("c", 0.5f, 1000)};
        Sync();
        shell->DestroyProjectile();
        shell->DestroyProjectile();  // ends once
        EXPECT_TRUE(frail->Dead());
        // Each target takes 35 less than the nearer one before it: frail is hit with 100, a loses
        // 65 and b loses 30. Frail dies of it but still uses up one of the three places, which
        // leaves c, the fourth, untouched.
        EXPECT_FLOAT_EQ(1000 - t[0]->Value(), 65);
        EXPECT_FLOAT_EQ(1000 - t[1]->Value(), 30);
        EXPECT_FLOAT_EQ(1000 - t[2]->Value(), 0);  // past the count of 3
        EXPECT_EQ(kills.size(), c.reports);  // an enemy's own shell reports nothing
    }
}

TEST_F(AreaEffects, MissileExplodesAtItsDestinationWithNothingToHitAndOnlyOnce) {
    Engine::GameObject* go = Body("missile", {0, 30, 0});
    auto* warhead = go->AddComponent<ExplosionBehaviour>();
    // Both layers are in the mask because the friend below is moved to Player; with the enemy mask
    // alone the blast would miss it.
    warhead->m_HitMask = manager->m_PlayerMask | WeaponTestSupport::LayerBit("Player");
    warhead->m_Damage = 1000;
    warhead->m_ExplosionRadius = 6;
    auto* missile = go->AddComponent<GuidedMissile>();
    go->SetActive(true);
    missile->OnPooledObjectBeforeActive();
    missile->SetDestination({10, 0, 0});
    Health* enemy = Target("enemy", 10, 100);
    Health* friendUnit = Target("friend", 11, 100);
    friendUnit->GetGameObject().SetLayer(Engine::Layers::NameToLayer("Player"));
    Engine::Handle<Engine::GameObject> handle(go);
    // At most 200 steps of 0.02 s, so a missile that never explodes fails the test after 4
    // simulated seconds and does not hang it. From here on go may dangle, and the handle alone
    // tells whether it still exists.
    for (int i = 0; i < 200 && handle; ++i) Step(1, 0.02f);
    EXPECT_FALSE(handle);  // exploded and went back
    EXPECT_TRUE(enemy->Dead());
    EXPECT_TRUE(friendUnit->Dead());
    // Two units died but one report with one victim is expected. This is an ASSERT because
    // kills[0] is read next.
    ASSERT_EQ(kills.size(), 1u);  // the players' own losses are not their kills
    EXPECT_EQ(kills[0].type, WeaponType::ExplosiveBarrel);
    EXPECT_EQ(kills[0].count, 1u);
}

TEST_F(AreaEffects, AircraftFiresTenShellsAndLeavesOrTimesOutWithoutASoldier) {
    Engine::GameObject* go = Engine::CreateObject("A10");
    go->GetTransform().SetPosition({-2, 9, 0});
    auto* a10 = go->AddComponent<CloseAirSupport>();
    a10->OnPooledObjectBeforeActive();
    Engine::Handle<Engine::GameObject> handle(go);
    // 45 steps of 0.02 s make 0.9 s, by which time all ten shells must be out.
    Step(45, 0.02f);
    EXPECT_EQ(a10->FireCount(), 10);
    Step(260, 0.02f);  // 5 s after the tenth shell
    EXPECT_FALSE(handle);

    // With the soldier gone the second aircraft has to fire nothing and end by its idle lifetime.
    Engine::Destroy(&soldier->GetGameObject());
    Step(1);
    Engine::GameObject* idle = Engine::CreateObject("A10");
    auto* lonely = idle->AddComponent<CloseAirSupport>();
    lonely->OnPooledObjectBeforeActive();
    lonely->m_IdleLifetime = 2;
    Engine::Handle<Engine::GameObject> idleHandle(idle);
    // Read while it is still there: it removes itself after two seconds.
    Step(90, 0.02f);
    // 90 steps are 1.8 s, still short of the lifetime of 2. An ASSERT, since lonely is
    // dereferenced on the next line.
    ASSERT_TRUE(idleHandle);
    EXPECT_EQ(lonely->FireCount(), 0);
    // Another 0.4 s brings the total to 2.2 s, past the lifetime.
    Step(20, 0.02f);
    EXPECT_FALSE(idleHandle);
}

TEST_F(AreaEffects, MineGoesOffOnlyForEnemiesNearerThanItsDistance) {
    auto* units = Engine::CreateObject("InGameUnitManager")->AddComponent<InGameUnitManager>();
    Step(1);
    Engine::GameObject* go = Engine::CreateObject("mine");
    auto* mine = go->AddComponent<ProximityMine>();
    mine->m_HitMask = manager->m_PlayerMask;
    mine->m_DetonateDistance = 1;
    auto* enemyObject = Engine::CreateObject("walker");
    enemyObject->AddComponent<Health>()->Initialize(1000);
    auto* enemy = enemyObject->AddComponent<ConstructCharacterController>();
    enemy->SetUnitTeam(UnitTeam::Enemy);
    // Entered in the list by hand, since no spawner runs here; the last line of the test takes it
    // out again.
    units->SpawnedEnemies().push_back(enemy);
    // Exactly at the detonation distance of 1, which must not set the mine off: the comparison is
    // strict. At 0.9 below, a single frame has to be enough.
    enemyObject->GetTransform().SetPosition({1, 0, 0});
    Step(2);
    EXPECT_FALSE(mine->Destroyed());
    enemyObject->GetTransform().SetPosition({0.9f, 0, 0});
    // The mine may be gone with the frame it went off in: read it through a handle.
    Engine::Handle<ProximityMine> handle(mine);
    Step(1);
    // Either outcome counts as gone off: the mine already removed, or still there and marked
    // destroyed.
    EXPECT_TRUE(!handle || handle->Destroyed());
    if (ProximityMine* still = handle.Get()) still->Detonate();  // once only
    std::erase(units->SpawnedEnemies(), enemy);
}

}  // namespace
