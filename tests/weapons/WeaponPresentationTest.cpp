/*
 * Fires weapons and damages units in a small simulated scene, then checks what becomes visible:
 * pooled casings, tracers, impacts and damage text, sprite flashes and the laser beam. The fixture
 * builds the pools before every test, and the pool checks count a named pool's active objects
 * right after an action. The tests move time on through Step, so how long an effect lasts is
 * measured by the steps between two checks.
 */
#include <gtest/gtest.h>

#include "battle/InGamePoolManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CombatEffects.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;

namespace {

class WeaponPresentation : public WeaponTestSupport::WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        Engine::GameObject* managers = Engine::CreateObject("Managers");
        // The object stays inactive while its components are added, so the pool manager wakes only
        // after m_CreateWeaponPools has been cleared. Set later, the flag could miss the manager's
        // start.
        managers->SetActive(false);
        pools = managers->AddComponent<InGamePoolManager>();
        pools->m_CreateWeaponPools = false;
        managers->AddComponent<CombatPools>();
        managers->SetActive(true);
        Step(1);
    }
    int ActiveOf(const std::string& pool) const {
        int n = 0;
        // An unknown pool counts as 0, the same as one whose objects are all idle. Empty slots in
        // the list are skipped.
        if (const PoolGroup* g = pools->FindPoolGroup(pool))
            for (Engine::GameObject* o : g->objectList) n += o && o->ActiveSelf() ? 1 : 0;
        return n;
    }
    InGamePoolManager* pools = nullptr;
};

TEST_F(WeaponPresentation, CasingsTumbleBackAndUpAndLinkersFollowMachineGuns) {
    WeaponBase* lmg = Hold(Weapon(WeaponType::LMG, 10));
    lmg->m_EjectingCases = 1;
    lmg->EjectCasings();
    ASSERT_EQ(ActiveOf("RifleCase"), 1);
    EXPECT_EQ(ActiveOf("AmmoLinker"), 1);
    const PoolGroup* g = pools->FindPoolGroup("RifleCase");
    Engine::GameObject* casing = nullptr;
    for (Engine::GameObject* o : g->objectList)
        if (o->ActiveSelf()) casing = o;
    Step(1, 0.02f);
    const Engine::Vector2 v = casing->GetComponent<Engine::Rigidbody2D>()->Velocity();
    EXPECT_LT(v.x, 0);  // thrown back, away from the muzzle
    EXPECT_GT(v.y, 0);
    EXPECT_LT(v.Magnitude(), 20);
    // 160 steps of 0.02 s are 3.2 s, just past the casing's 3 s life.
    Step(160, 0.02f);  // back to the pool after 3 s
    EXPECT_EQ(ActiveOf("RifleCase"), 0);
}

TEST_F(WeaponPresentation, AShotShowsItsTracerFlashAndImpactAndBleedsOnlyOnFlesh) {
    WeaponBase* rifle = Hold(Rifle(10));
    rifle->m_MuzzleflashEffect = "MuzzleFlashMedium";
    Health* plate = Target("plate", 4, 1000, true);
    // The blood type picks the impact effect: this target gives a SparkPuff, the default one
    // further down a BloodSplatter.
    plate->m_BloodType = BloodType::Spark;
    Sync();
    rifle->Fire();
    EXPECT_EQ(ActiveOf("BulletTracer"), 1);
    EXPECT_EQ(ActiveOf("MuzzleFlashMedium"), 1);
    EXPECT_EQ(ActiveOf("SparkPuff"), 1);
    EXPECT_EQ(ActiveOf("BloodSplatter"), 0);
    EXPECT_EQ(ActiveOf("RifleCase"), 1);

    Engine::Destroy(&plate->GetGameObject());
    Step(20, 0.02f);
    Target("flesh", 4, 1000);
    Sync();
    rifle->Fire();
    EXPECT_EQ(ActiveOf("BloodSplatter"), 1);
    EXPECT_EQ(ActiveOf("DustPuff"), 0);
    rifle->SetRange(3);  // short of the target: the tracer ends 20 units out, nothing is hit
    Step(20, 0.02f);
    rifle->Fire();
    EXPECT_EQ(ActiveOf("DustPuff"), 0);
}

}  // namespace

#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/text/WorldText.h"
#include "weapons/HitVFX.h"
#include "weapons/VFXGenerator.h"

namespace {

TEST_F(WeaponPresentation, HitsFlashTheUnitAndFloatTheirDamage) {
    Health* unit = Target("unit", 3, 1000);
    Engine::GameObject* body = Engine::CreateObject("Body", &unit->GetTransform());
    auto* sprite = body->AddComponent<Engine::Gfx::SpriteRenderer>();
    Engine::GameObject& go = unit->GetGameObject();
    // Inactive again while the renderer list is filled in, so HitVFX finds its sprite when it
    // wakes.
    go.SetActive(false);
    auto* vfx = go.AddComponent<HitVFX>();
    vfx->m_SpriteRenderers = {sprite};
    go.SetActive(true);
    Step(1);
    unit->TakeDamage(0, 0, 37.9f, 0, 0, 0);
    EXPECT_EQ(sprite->m_Flash, HitVFX::HitFlash);  // white over the unit's own colours
    EXPECT_EQ(sprite->m_Color.g, 1);
    EXPECT_EQ(ActiveOf("DamageText"), 1);
    Step(1, 0.03f);
    unit->TakeDamage(0, 0, 10, 0, 0, 1);  // a critical: one continuous flash
    EXPECT_EQ(ActiveOf("CriticalDamageText"), 1);
    // The second hit lands at 0.03 s. The flash must still show at 0.06 s and be gone at 0.12 s,
    // so it ends between 0.03 and 0.09 s after the last hit.
    Step(1, 0.03f);
    EXPECT_EQ(sprite->m_Flash, HitVFX::HitFlash);
    Step(2, 0.03f);
    EXPECT_EQ(sprite->m_Flash, 0);
    // The fraction is cut off, not rounded: 37.9 would round to 38.
    EXPECT_EQ(VFXGenerator::DamageNumber(37.9f), "37");
    unit->TakeDamage(0, 0, 0, 0, 0, 0);  // nothing shown for no damage
    EXPECT_EQ(sprite->m_Flash, 0);
}

TEST_F(WeaponPresentation, ALaserSightShinesOnlyFromTheHands) {
    Engine::GameObject* go = Engine::Templates::Instantiate("weapons/WeaponMinigun");
    ASSERT_TRUE(go);
    WeaponBase* w = go->GetComponent<WeaponBase>();
    Step(1);
    w->SetAttachmentByEquipment(Equipment::WeaponGadget_LaserSight, false);
    Engine::Transform* beam = go->GetTransform().Find("Sprite/Mounts/LaserSight/Beam");
    ASSERT_TRUE(beam);
    Hold(w);
    EXPECT_TRUE(beam->GetGameObject().ActiveInHierarchy());
    // The sight stays attached when the weapon leaves its owner; only its beam goes dark, and
    // holding the weapon again lights it without attaching anything.
    w->DetachFromOwner();
    Step(1);
    EXPECT_FALSE(beam->GetGameObject().ActiveInHierarchy());
    Hold(w);
    EXPECT_TRUE(beam->GetGameObject().ActiveInHierarchy());
}

}  // namespace
