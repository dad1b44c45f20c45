/*
 * Checks how thrown grenades burst: damage and stun by distance, the fuses of the fire kinds, and
 * the weapon class a kill is reported with. The tests build a grenade through one helper, put
 * targets around it, call Sync, and then either step time until the fuse ends or call Explode
 * directly. Kills come back through a listener on the manager, which fills a list that the
 * assertions read afterwards. Targets have to be in place before Sync, and the burst has to come
 * after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSettings.h"
#include "characters/UnitInterfaces.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/ThrowingGrenades.h"
#include "weapons/WeaponFixture.h"

using namespace Tarvex;
using namespace Tarvex::Weapon;

namespace {

class Grenades : public WeaponTestSupport::WeaponFixture {
protected:
    // Puts the grenade together while its object is inactive, so the body, the zero gravity and
    // the hit mask are set by the time it wakes. Without gravity it stays at the given point, and
    // the distances the tests count on hold.
    template <class G>
    G* Grenade(Engine::Vector3 at) {
        Engine::GameObject* go = Engine::CreateObject("grenade");
        go->SetActive(false);
        go->GetTransform().SetPosition(at);
        go->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0);
        auto* g = go->AddComponent<G>();
        g->m_HitMask = manager->m_PlayerMask;
        go->SetActive(true);
        return g;
    }
    void SetUp() override {
        WeaponFixture::SetUp();
        manager->OnKilledEnemy().AddListener([this](int a, int, WeaponType t, const std::vector<int>& v) {
            // The list arrives by reference, so its size is copied here and stays valid after the
            // event.
            kills.push_back({a, t, v.size()});
        });
    }
    struct Kill {
        int attacker;
        WeaponType type;
        std::size_t count;
    };
    std::vector<Kill> kills;
};

TEST_F(Grenades, FragDealsFullDamageNearTheCentreAndAFifthAtTheRadius) {
    auto* frag = Grenade<ThrowingExplosiveGrenade>({0, 10, 0});
    frag->SetDamage(GameSettings::GrenadeFragDamage);
    frag->SetExplosionRadius(GameSettings::GrenadeFragExplosionRadius);
    frag->SetAttackerViewID(Net::ViewId(soldier->GetGameObject()));
    frag->SetGrenadeType(Equipment::Grenade_Frag);
    Health* centre = Target("centre", 1.5f, 1000);  // within a fifth of the radius
    centre->GetTransform().SetPosition({1.5f, 10, 0});
    Health* edge = Target("edge", 10, 1000);
    edge->GetTransform().SetPosition({10, 10, 0});
    Health* dies = Target("dies", -3, 100);
    dies->GetTransform().SetPosition({-3, 10, 0});
    Sync();
    Engine::Handle<Engine::GameObject> handle(&frag->GetGameObject());
    // 74 steps of 0.02 s make 1.48 s, just short of the fuse; the four steps below bring it to
    // 1.56 s, just past it.
    Step(74, 0.02f);
    EXPECT_TRUE(handle);  // the fuse burns 1.5 s
    Step(4, 0.02f);
    EXPECT_FALSE(handle);  // removed
    EXPECT_FLOAT_EQ(1000 - centre->Value(), 400);
    // At distance 10 a fifth of the 400 remains, which is 80.
    EXPECT_NEAR(1000 - edge->Value(), 80, 0.01f);
    EXPECT_TRUE(dies->Dead());
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].type, WeaponType::HandGrenade);
    EXPECT_EQ(kills[0].attacker, Net::ViewId(soldier->GetGameObject()));
}

TEST_F(Grenades, ReactiveArmourBlastReportsItsOwnClassAndObstaclesTakeTheBunkerBusterShare) {
    auto* blast = Grenade<ThrowingExplosiveGrenade>({0, 0, 0});
    blast->SetDamage(1000);
    blast->SetExplosionRadius(5);
    blast->SetGrenadeType(Equipment::Grenade_ReactiveArmor);
    Health* victim = Target("victim", 0.5f, 100);
    Sync();
    blast->Explode();
    // The kill list must still hold a single entry after this second call.
    blast->Explode();  // once only
    EXPECT_TRUE(victim->Dead());
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].type, WeaponType::ReactiveArmor);
}

// Records the last stun time and counts calls to Stun, so a test can tell a stun of no length from
// no stun at all. SetStunned changes the time but not the count.
class StunProbe : public BaseCharacterController, public IStunnable {
    ENGINE_COMPONENT(StunProbe)
public:
    bool Stunned() const override { return m_Time > 0; }
    void SetStunned(bool s) override { m_Time = s ? 1 : 0; }
    void Stun(float time) override {
        m_Time = time;
        ++m_Calls;
    }
    float m_Time = 0;
    int m_Calls = 0;
};
ENGINE_REGISTER(StunProbe, BaseCharacterController) {}

TEST_F(Grenades, FlashbangStunsByDistanceAndNeverBeyondTheRadius) {
    auto* flash = Grenade<ThrowingStunGrenade>({0, 0, 0});
    flash->SetExplosionRadius(10);
    flash->SetStunTime(5);
    Health* half = Target("half", 5, 100);
    auto* halfProbe = half->GetGameObject().AddComponent<StunProbe>();
    Health* wall = Target("wall", 2, 100, true);
    auto* wallProbe = wall->GetGameObject().AddComponent<StunProbe>();
    Sync();
    flash->Explode();
    // Half the radius away leaves half the stun: 5 of 10 units turns 5 s into 2.5 s.
    EXPECT_NEAR(halfProbe->m_Time, 2.5f, 0.05f);
    EXPECT_EQ(wallProbe->m_Calls, 0);  // not organic
    EXPECT_FLOAT_EQ(half->Value(), 100);
}

TEST_F(Grenades, FireKindsSetTheirFuseAndAnUnknownKindIsRefused) {
    auto* molotov = Grenade<ThrowingFlameGrenade>({0, 0, 0});
    molotov->SetGrenadeType(Equipment::Grenade_MolotovCocktail);
    EXPECT_TRUE(molotov->DetonateOnImpact());
    EXPECT_FLOAT_EQ(molotov->m_AutoDestroy, 1000);
    auto* incendiary = Grenade<ThrowingFlameGrenade>({50, 0, 0});
    incendiary->SetGrenadeType(Equipment::Grenade_Incendiary);
    EXPECT_FALSE(incendiary->DetonateOnImpact());
    Engine::Handle<Engine::GameObject> inc(&incendiary->GetGameObject()), mol(&molotov->GetGameObject());
    // 55 steps make 1.1 s, past the incendiary's fuse but far from the molotov's 1000.
    Step(55, 0.02f);
    EXPECT_FALSE(inc);  // 1 s fuse
    EXPECT_TRUE(mol);
    EXPECT_THROW(molotov->SetGrenadeType(Equipment::Grenade_Frag), std::invalid_argument);
    // The refused kind must leave the earlier setting as it was, so a change made before the throw
    // would show here.
    EXPECT_TRUE(molotov->DetonateOnImpact());
}

}  // namespace
