/*
 * Checks how SpriteManager turns pings, perks, abilities and grenades into sprites, and that a
 * single instance serves the program. The fixture generates the art before it creates the manager,
 * whose fields name sprites from that art. The manager registers with DependencyController;
 * GetPingIcon is static and depends on the instance, while the other lookups are called on the
 * object. A sprite that cannot be found gives null, whereas an unsupported value throws
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "app/DependencyController.h"
#include "app/SpriteManager.h"
#include "app/art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Sprites.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using Engine::Gfx::Sprites;

class SpriteManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // A registration left from an earlier test would make the manager created below count as a
        // second one and remove itself.
        DependencyController::Clear();
        Art::GameArt::EnsureGenerated();
        m = Engine::CreateObject("SpriteManager")->AddComponent<SpriteManager>();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        DependencyController::Clear();
    }
    template <class F>
    static std::string Refusal(F&& f) {
        // Returns the exception's message so that tests can compare the whole text. Other
        // exception types are not caught and fail the test.
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no exception";
    }
    SpriteManager* m = nullptr;
};

TEST_F(SpriteManagerTest, PingIconsChangeAtTheirThresholds) {
    // Each limit belongs to the better icon: 50 is still good and 51 normal, 100 normal and 101
    // bad, 150 bad and 151 very bad. A negative ping counts as good.
    struct Case {
        int ping;
        SpriteManager::SpritePtr expected;
    } cases[] = {{-20, m->PingGoodIcon()},   {0, m->PingGoodIcon()},   {50, m->PingGoodIcon()},
                 {51, m->PingNormalIcon()},  {100, m->PingNormalIcon()}, {101, m->PingBadIcon()},
                 {150, m->PingBadIcon()},    {151, m->PingVeryBadIcon()}, {100000, m->PingVeryBadIcon()}};
    for (const Case& c : cases) EXPECT_EQ(SpriteManager::GetPingIcon(c.ping), c.expected) << c.ping;
    // Without this check the table would also pass if the four icons were one sprite or all null.
    const std::set<SpriteManager::SpritePtr> distinct{m->PingGoodIcon(), m->PingNormalIcon(), m->PingBadIcon(),
                                                      m->PingVeryBadIcon()};
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
}

TEST_F(SpriteManagerTest, EveryPerkAndAbilityHasAMenuAndAHudIcon) {
    std::set<SpriteManager::SpritePtr> seen;
    // Perks run from 0 to 14 and abilities, below, from 0 to 9. A new one means raising its bound
    // and the total of 50.
    for (int v = 0; v <= 14; ++v) {
        const auto perk = static_cast<PerkType>(v);
        ASSERT_NE(m->GetPerkIcon(perk), nullptr) << v;
        ASSERT_NE(m->GetInGamePerkIcon(perk), nullptr) << v;
        seen.insert(m->GetPerkIcon(perk));
        seen.insert(m->GetInGamePerkIcon(perk));
    }
    for (int v = 0; v <= 9; ++v) {
        const auto ability = static_cast<AbilityType>(v);
        ASSERT_NE(m->GetAbilityIcon(ability), nullptr) << v;
        ASSERT_NE(m->GetInGameAbilityIcon(ability), nullptr) << v;
        seen.insert(m->GetAbilityIcon(ability));
        seen.insert(m->GetInGameAbilityIcon(ability));
    }
    // 15 perks and 10 abilities with two icons each make 30 + 20 = 50; one shared sprite would
    // lower the count.
    EXPECT_EQ(seen.size(), 50u) << "every icon is its own sprite";
    EXPECT_NE(m->StealthStatusIconLook(), nullptr);
    EXPECT_NE(m->StealthStatusIconFound(), m->StealthStatusIconLook());
}

TEST_F(SpriteManagerTest, UnknownValuesAreRefusedWithTheirName) {
    // 15 and 10 are the first values past the last perk and ability. The menu and in-game lookups
    // use the same wording.
    EXPECT_EQ(Refusal([&] { m->GetPerkIcon(static_cast<PerkType>(15)); }), "Invalid Perk Type: 15");
    EXPECT_EQ(Refusal([&] { m->GetInGamePerkIcon(static_cast<PerkType>(-1)); }), "Invalid Perk Type: -1");
    EXPECT_EQ(Refusal([&] { m->GetAbilityIcon(static_cast<AbilityType>(10)); }), "Invalid Ability Type: 10");
    EXPECT_EQ(Refusal([&] { m->GetInGameAbilityIcon(static_cast<AbilityType>(10)); }), "Invalid Ability Type: 10");
}

TEST_F(SpriteManagerTest, GrenadeSpritesForThrownKindsOnly) {
    std::set<SpriteManager::SpritePtr> thrown;
    for (Equipment e : {Equipment::Grenade_Frag, Equipment::Grenade_HE, Equipment::Grenade_Flashbang,
                        Equipment::Grenade_MolotovCocktail, Equipment::Grenade_Incendiary}) {
        ASSERT_NE(m->GetGrenadeSprite(e), nullptr) << Engine::EnumName(e);
        thrown.insert(m->GetGrenadeSprite(e));
    }
    EXPECT_EQ(thrown.size(), 5u);
    // These two kinds give null without an exception, unlike the ones below, so a caller has to be
    // ready for both outcomes.
    EXPECT_EQ(m->GetGrenadeSprite(Equipment::Grenade_InfernoExplosion), nullptr);
    EXPECT_EQ(m->GetGrenadeSprite(Equipment::Grenade_ReactiveArmor), nullptr);
    for (Equipment e : {Equipment::Grenade_Claymore, Equipment::Grenade_BouncingBetty,
                        Equipment::Grenade_BouncingBettyIncendiary, Equipment::Grenade_AntiTankMine,
                        Equipment::Grenade_NanoHealingGrenade, Equipment::None}) {
        EXPECT_EQ(Refusal([&] { m->GetGrenadeSprite(e); }),
                  "Invalid Grenade Type: " + std::string(Engine::EnumName(e)));
    }
}

TEST_F(SpriteManagerTest, RegistersOnceAndASecondOneRemovesItself) {
    EXPECT_TRUE(DependencyController::IsLoaded("SpriteManager"));
    EXPECT_EQ(SpriteManager::Instance(), m);
    auto* second = Engine::CreateObject("SpriteManager (2)");
    second->AddComponent<SpriteManager>();
    // The second manager's object is gone only after a frame has run, so the step comes before the
    // checks.
    Step();
    EXPECT_EQ(SpriteManager::Instance(), m);
    EXPECT_EQ(Engine::Runtime::Get().FindObject("SpriteManager (2)"), nullptr);
    // The second manager's removal must not take the first one's registration with it.
    EXPECT_NE(SpriteManager::GetPingIcon(10), nullptr);
    // Being persistent, the manager outlives a change of scene.
    EXPECT_TRUE(m->GetGameObject().IsPersistent());
}

TEST_F(SpriteManagerTest, ScenesMayPointAFieldAtAnotherSpriteAndMissingOnesGiveNone) {
    // The field holds a sprite's name that is not yet resolved when the manager is created, so a
    // change made afterwards still counts.
    m->m_PingGoodIcon = "Icon/Ping/Bad";
    EXPECT_EQ(SpriteManager::GetPingIcon(10), m->PingBadIcon());
    m->m_GunslingerPerkIcon = "No/Such/Sprite";
    EXPECT_EQ(m->GetPerkIcon(PerkType::Gunslinger), nullptr);
}

TEST_F(SpriteManagerTest, WithoutAnInstancePingIconsAreNone) {
    // Removes the manager while the test goes on, so the static lookup has to cope with a null
    // Instance.
    Engine::Runtime::Get().Reset();
    EXPECT_EQ(SpriteManager::Instance(), nullptr);
    EXPECT_EQ(SpriteManager::GetPingIcon(10), nullptr);
}
