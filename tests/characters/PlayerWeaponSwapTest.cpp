// The swap key: the weapon drawn waits before it can fire (shorter with the
// quick-draw skill) and is cooled down.
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "battle/InGameManager.h"
#include "characters/SoldierSupport.h"
#include "engine/core/Templates.h"
#include "engine/gfx/SpriteRenderer.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

// Gives the soldier a second weapon, presses the swap key and checks what the swap does to the
// weapon coming to hand and to the one put away. The tests work on the fixture's soldier and its
// starting weapon, and the key and trigger presses take effect as simulated time is stepped. The
// quick-draw level goes through the saved profile, which the battle manager caches, so a change to
// it has to be followed by a refresh of that cache.
class PlayerWeaponSwapTest : public SoldierSupport::SoldierTest {
protected:
    // Returns null when the template yields no weapon, so callers assert on the result before
    // swapping.
    WeaponBase* GiveAlternate(const char* templateName) {
        Engine::GameObject* o = Engine::Templates::Instantiate(templateName);
        WeaponBase* alt = o ? o->GetComponent<WeaponBase>() : nullptr;
        if (!alt) return nullptr;
        alt->ForceInitialize();
        alt->SetOwner(&soldier->GetGameObject());
        soldier->SetAltWeapon(alt);
        return alt;
    }
    static void SetQuickDraw(int level) {
        auto& skills = PlayerDataManager::SavedData().skills;
        // Old entries go first so that the skill is listed at most once; level 0 is expressed by
        // having no entry.
        std::erase_if(skills, [](const auto& s) { return s.skill == Skill::QuickDraw; });
        if (level > 0) skills.push_back({Skill::QuickDraw, level});
        if (InGameManager* m = InGameManager::Instance()) m->CacheData();
    }
};

TEST_F(PlayerWeaponSwapTest, TheDrawnWeaponIsLockedByQuickDrawLevel) {
    ASSERT_NE(weapon, nullptr);
    WeaponBase* pistol = GiveAlternate("weapons/WeaponGlock17");
    ASSERT_NE(pistol, nullptr);
    ASSERT_NE(InGameManager::Instance(), nullptr);
    struct Case {
        int level;
        // In seconds: level 1 gives 0.3 x 0.3 = 0.09, while at level 5 the product is negative and
        // the floor of 0.01 holds.
        float lock;
    };
    // max(0.3 x (1 - 0.7 q), 0.01): the skill's first level does most of it.
    const Case cases[] = {{0, 0.3f}, {1, 0.09f}, {5, 0.01f}, {10, 0.01f}};
    // Each pass swaps once, so the pistol is drawn for levels 0 and 5 and the starting weapon for
    // levels 1 and 10.
    for (const Case& c : cases) {
        SetQuickDraw(c.level);
        EXPECT_EQ(InGameManager::Instance()->SkillLevelQuickDraw(), c.level);
        EXPECT_NEAR(PlayerController::SwapFireLockTime(c.level), c.lock, 1e-6f) << c.level;
        WeaponBase* before = soldier->CurrentWeapon();
        WeaponBase* drawn = soldier->AltWeapon();
        ASSERT_NE(drawn, nullptr);
        // Clears any lock left over, so the one measured below comes from this swap.
        drawn->ResetFireLock();
        Tap("Q");
        // A tiny step handles the key while using up almost none of the lock, which the 0.002
        // tolerance relies on.
        Step(1, 0.0001f);
        ASSERT_EQ(soldier->CurrentWeapon(), drawn) << c.level;
        EXPECT_EQ(soldier->AltWeapon(), before);
        EXPECT_TRUE(drawn->FireLocked()) << c.level;
        EXPECT_NEAR(drawn->FireLockRemaining(), c.lock, 0.002f) << c.level;
        // Held down through the lock, the trigger fires only once it ends.
        const int clip = drawn->CurrentAmmoInClip();
        Down("Z");
        Step(1, c.lock * 0.5f);
        EXPECT_EQ(drawn->CurrentAmmoInClip(), clip) << "fired inside the lock at level " << c.level;
        Step(3, c.lock);
        Up("Z");
        Step(1, 0.0001f);
        EXPECT_LT(drawn->CurrentAmmoInClip(), clip) << "never fired after the lock at level " << c.level;
        // A second and a half lets the shot's after-effects pass before the next swap.
        Step(30, 0.05f);
    }
}

TEST_F(PlayerWeaponSwapTest, ASwapCoolsTheDrawnWeaponDown) {
    // A machine gunner with the privilege heats a weapon with every shot.
    ActivatePerk(PerkData{PerkType::MachineGunner, GameSettings::MaxPerkLevel, 0, GameSettings::MaxTierLevel});
    ASSERT_TRUE(GlobalData::ActivePerk->HasPrivilege());
    WeaponBase* lmg = GiveAlternate("weapons/WeaponM249");
    ASSERT_NE(lmg, nullptr);
    Tap("Q");
    Step(1);
    ASSERT_EQ(soldier->CurrentWeapon(), lmg);
    // One second outlasts even the unskilled 0.3 second lock, so the trigger then fires at once.
    Step(20, 0.05f);
    Down("Z");
    Step(20, 0.05f);
    Up("Z");
    Step(1);
    ASSERT_GT(lmg->OverheatCount(), 0);
    Tap("Q");
    Step(1);
    ASSERT_EQ(soldier->AltWeapon(), lmg);
    // Holstered it keeps its heat; drawn again it starts cold.
    EXPECT_GT(lmg->OverheatCount(), 0);
    Tap("Q");
    Step(1);
    ASSERT_EQ(soldier->CurrentWeapon(), lmg);
    EXPECT_EQ(lmg->OverheatCount(), 0);
}

TEST_F(PlayerWeaponSwapTest, AHolsteredSpriteTakesThePlaceItsTemplateGives) {
    // A zero place leaves the sprite where the template built it.
    for (const Engine::Vector3 place : {Engine::Vector3{}, Engine::Vector3{0.12f, -0.3f, 0}}) {
        Engine::GameObject* o = Engine::Templates::Instantiate("weapons/WeaponGlock17");
        WeaponBase* pistol = o ? o->GetComponent<WeaponBase>() : nullptr;
        ASSERT_NE(pistol, nullptr);
        pistol->ForceInitialize();
        ASSERT_NE(pistol->SpriteRenderer(), nullptr);
        Engine::Transform& sprite = pistol->SpriteRenderer()->GetTransform();
        // A known offset, different from both places tried, shows whether the sprite was moved.
        sprite.SetLocalPosition({0.05f, 0.07f, 0});
        // Set before the weapon is handed over, because the position is checked right after that
        // call with no step between.
        pistol->m_SpriteHolderPosition = place;
        soldier->SetAltWeapon(pistol);
        const Engine::Vector3 expected = place == Engine::Vector3{} ? Engine::Vector3{0.05f, 0.07f, 0} : place;
        EXPECT_EQ(sprite.LocalPosition(), expected) << place.x;
    }
}

}  // namespace
