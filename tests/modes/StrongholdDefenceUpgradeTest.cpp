// The command panel's upgrades of the rocket sentry and the machine gunner
// reach the defences standing and those built after.
#include <gtest/gtest.h>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "characters/Armor.h"
#include "characters/AutoHeal.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/Stronghold.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Stronghold;
using C = Tarvex::StrongholdCommand;

// Loads the Stronghold scene, buys upgrades by clicking through the command panel and compares a
// defence's health, armour, weapon damage and self-repair with a row of expected figures. The same
// row is used for the defence that stood before the purchase and for the one built after it.
class StrongholdDefenceUpgrades : public ModeTestSupport::ModeSceneTest {
protected:
    // Returns null when the scene does not load, so the caller has to check the pointer before
    // going on.
    Stronghold* Start() {
        if (!Tarvex::I18N::LanguageManager::Instance()) {
            auto* texts = Engine::CreateObject("Texts")->AddComponent<Tarvex::I18N::LanguageManager>();
            texts->SetLanguage(Tarvex::I18N::Language::English);
        }
        Stronghold* s = Load<Stronghold>("Stronghold", Tarvex::GameMode::Stronghold);
        if (!s) return nullptr;
        // Waits at most 120 steps of a thirtieth of a second, 4 s of battle, and stops early once
        // the battle has begun.
        for (int i = 0; i < 120 && !s->BattleBegun(); ++i) Step(1, 1.0f / 30.0f);
        Tarvex::PlayerController::Instance()->Health()->Initialize(1e6f);
        return s;
    }
    // What a defence stands at: its health and armour maxima, its weapon's
    // damage and its self-repair.
    struct Figures {
        float health, armor, damage, heal, healDistance;
        bool nearPlayer;
    };
    // A failed ASSERT in here leaves only this helper, and the calling test runs on. An armour
    // figure of 0 means the armour is not looked at.
    static void Expect(Tarvex::BaseCharacterController& unit, const Figures& f) {
        ASSERT_TRUE(unit.Health());
        EXPECT_FLOAT_EQ(unit.Health()->MaxValue(), f.health);
        if (f.armor > 0) {
            ASSERT_TRUE(unit.Armor());
            EXPECT_FLOAT_EQ(unit.Armor()->MaxValue(), f.armor);
        }
        ASSERT_TRUE(unit.CurrentWeapon());
        EXPECT_NEAR(unit.CurrentWeapon()->Damage(), f.damage, 1e-3f);
        const auto* heal = unit.GetGameObject().GetComponent<Tarvex::AutoHeal>();
        ASSERT_TRUE(heal);
        EXPECT_FLOAT_EQ(heal->HealAmount(), f.heal);
        EXPECT_FLOAT_EQ(heal->HealDistance(), f.healDistance);
        EXPECT_EQ(heal->OnlyHealWhenNearByThePlayer(), f.nearPlayer);
    }
};

TEST_F(StrongholdDefenceUpgrades, TwoLevelsOfTheRocketSentryAndTheMachineGunner) {
    Stronghold* s = Start();
    ASSERT_NE(s, nullptr);
    Tarvex::StationaryVehicleCharacterController* rocket = s->CreateRocketSentryGun({10, 0.1f, 0});
    Tarvex::HumanoidStationaryCharacterController* gunner = s->SpawnAllyStationaryMGUnit({12, 0.1f, 0});
    ASSERT_TRUE(rocket && gunner);
    Expect(*rocket, {7500, 0, 300, 50, 10, true});
    Expect(*gunner, {300, 300, 20, 0, 0, false});
    Tarvex::UI::Widgets::Click(s->OpenCommandPanelButton());
    Tarvex::UI::Widgets::Click(s->CommandTabButton(Tarvex::StrongholdCommandType::Upgrades));
    // Four purchases at 20 each, so a balance of 0 afterwards shows that all four clicks were
    // charged.
    s->SetResources(80);
    for (C c : {C::UpgradeRocketSentryGun, C::UpgradeRocketSentryGun, C::UpgradeMachineGunner, C::UpgradeMachineGunner}) {
        Engine::GameObject* buy = s->CommandBuyButton(c);
        ASSERT_TRUE(buy);
        Tarvex::UI::Widgets::Click(buy);
    }
    EXPECT_EQ(s->Resources(), 0);
    // Level 2 of each: +250 health, +25 repair and +10 % damage a level for
    // the rocket sentry; +25 health and armour, 5 regeneration and +15 %
    // damage a level for the gunner.
    const Figures rocket2{8000, 0, 360, 100, 10, true};
    // Two levels on the base figures checked above: 300 + 2 x 25 = 350 for health and armour, 20 x
    // 1.3 = 26 damage, 0 + 2 x 5 = 10 regeneration.
    const Figures gunner2{350, 350, 26, 10, 0, false};
    Expect(*rocket, rocket2);
    Expect(*gunner, gunner2);
    // Built only after the purchases, so its figures can be right only if creation applies the
    // levels already bought.
    Tarvex::StationaryVehicleCharacterController* newRocket = s->CreateRocketSentryGun({14, 0.1f, 0});
    Tarvex::HumanoidStationaryCharacterController* newGunner = s->SpawnAllyStationaryMGUnit({16, 0.1f, 0});
    ASSERT_TRUE(newRocket && newGunner);
    Expect(*newRocket, rocket2);
    Expect(*newGunner, gunner2);
}

}  // namespace
