// What the ability screen promises is what the ability does: every
// ability's English description beside the effect the game applies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameSettings.h"
#include "app/i18n/LanguageManager.h"
#include "battle/BattleRewards.h"
#include "battle/LoadoutStatistics.h"
#include "characters/HumanoidAIController.h"
#include "engine/core/GameObject.h"
#include "profile/Ability.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;

namespace {

class AbilityText : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Engine::CreateObject("LanguageManager")->AddComponent<I18N::LanguageManager>();
        // The ability table is read after these steps, once the language manager has had frames to
        // run in.
        Step(2);
    }
};

// Computes a loadout from a base of two grenades and the given abilities. The other inputs keep
// their defaults, so the difference from With({}) is what the ability alone adds.
LoadoutStatistics With(std::vector<AbilityType> abilities) {
    LoadoutInput in;
    in.MaxGrenades = 2;
    in.Abilities = std::move(abilities);
    return LoadoutStatistics::Compute(in);
}

// Runs the same cleared battle twice with the veteran flag as the one difference and returns the
// gain in percent: 1000 EXP growing to 2000 gives 100. The multiplication comes before the integer
// division, which would otherwise drop the fraction; a gain of 999 on 1000 still truncates to 99.
int VeteranExpShare() {
    BattleRewards::Input in;
    in.clear = true;
    in.clearEXP = 1000;
    in.bodycount = 10;
    const int plain = BattleRewards::Compute(in).exp;
    in.veteran = true;
    return (BattleRewards::Compute(in).exp - plain) * 100 / plain;
}

TEST_F(AbilityText, EveryAbilityDescriptionSaysWhatItsEffectIs) {
    using GS = GameSettings;
    // The baseline that the difference cases subtract. Their lambdas hold it by reference, so it
    // has to outlive the table of cases.
    const LoadoutStatistics none = With({});
    struct Case {
        AbilityType type;
        std::string description;
        // A function rather than a value, so the effect is worked out inside the loop, where the
        // trace names the ability.
        std::function<float()> effect;  // the figure the description names
        float figure;
    };
    // Bonuses are stored as fractions, so the percentage cases multiply by 100: 0.5 becomes the 50
    // of the text. The cover case adds 1 instead, since "double" means the base plus a bonus of 1.
    const Case cases[] = {
        {AbilityType::ExtraAmmo, "Start the battle with 50% more reserve ammo.",
         [] { return GS::AbilityExtraAmmoBonusValue * 100; }, 50},
        // One more clip on a dropped weapon: 30 rounds on a 30-round clip.
        {AbilityType::HeavyResponse, "Weapons dropped by enemies carry one more clip of ammunition.",
         [] {
             return static_cast<float>(HumanoidAIController::DroppedWeaponAmmo(30, 2, true) -
                                       HumanoidAIController::DroppedWeaponAmmo(30, 2, false)) / 30;
         },
         1},
        {AbilityType::BarrelsOFun, "Explosive barrels blast over a 100% wider area.",
         [] { return GS::AbilityBarrelsOFunBonusValue * 100; }, 100},
        {AbilityType::TakeCover, "Every obstacle on the battlefield has double health, so your cover holds longer.",
         [] { return 1 + GS::AbilityTakeCoverBonusValue; }, 2},
        {AbilityType::BackupPlan, "Start the battle with 100 more health.",
         [&] { return With({AbilityType::BackupPlan}).Health - none.Health; }, 100},
        {AbilityType::ReactiveArmor, "The first time your health falls to half, a blast around you hurts nearby enemies.",
         [] { return With({AbilityType::ReactiveArmor}).ReactiveArmor ? 1.0f : 0.0f; }, 1},
        {AbilityType::DelayedResponse, "Enemy reinforcements arrive 10 seconds later.",
         [] { return static_cast<float>(GS::AbilityDelayedResponseBonusValue); }, 10},
        {AbilityType::ExplosivePouch, "Carry 1 more grenade into this battle.",
         [&] { return static_cast<float>(With({AbilityType::ExplosivePouch}).MaxGrenades - none.MaxGrenades); }, 1},
        {AbilityType::MedicalPouch, "Carry 50% more heal items into this battle.",
         [&] { return (With({AbilityType::MedicalPouch}).HealItemFactor - none.HealItemFactor) * 100; }, 50},
        {AbilityType::Veteran, "Earn 100% more EXP from this battle.", [] { return static_cast<float>(VeteranExpShare()); },
         100},
    };
    const auto table = Ability::CreateAbilityTable(GameMode::Tutorial);
    // Equal sizes make an ability added to the table without a case here fail the test, which the
    // search below would not notice.
    ASSERT_EQ(table.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumName(c.type));
        const AbilityGroup* group = nullptr;
        // Looked up by type, so the order of the cases need not follow the table's.
        for (const auto& [type, g] : table)
            if (type == c.type) group = &g;
        // Stops the test before the null group would be read.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Description, c.description);
        EXPECT_FLOAT_EQ(c.effect(), c.figure);
    }
}

}  // namespace
