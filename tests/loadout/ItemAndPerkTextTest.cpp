// What the loadout promises is what the battle applies: every item and perk
// description that names a figure of the soldier's starting statistics, with
// that figure computed the way the battle computes it. (The abilities have
// the same table in tests/battle/AbilityTextTest.cpp.)
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "battle/LoadoutStatistics.h"
#include "characters/PlayerController.h"
#include "loadout/EquipmentInfo.h"
#include "loadout/LoadoutTexts.h"
#include "support/RuntimeTest.h"

using namespace Tarvex;
using namespace Tarvex::View;

namespace {

constexpr int kLevel = 10;  // the perk level the perk rows are read at

// Keeps the English texts and the item catalogue built from them, so that item and perk
// descriptions come from one set of texts. GoogleTest makes a new fixture for each test, so both
// are loaded afresh.
class ItemAndPerkText : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        m_Texts = I18N::LanguageManager::LoadTexts(I18N::Language::English);
        // Build dereferences the texts, so a failed load has to stop here. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_TRUE(m_Texts);
        m_Catalogue.Build(*m_Texts);
    }
    std::string Item(Equipment e) const {
        const EquipmentInfo* info = m_Catalogue.Find(e);
        // An item the catalogue lacks gives an empty text, in which no phrase can be found, so its
        // row fails with a message instead of dereferencing null.
        return info ? info->description : std::string{};
    }
    std::string Perk(PerkType p) const { return LoadoutTexts::GetPerkEffectText(p, kLevel, *m_Texts); }
    std::shared_ptr<I18N::LanguageScheme> m_Texts;
    EquipmentInfoCatalogue m_Catalogue;
};

// The soldier every row starts from. A row changes either the perk or one item on a fresh copy, so
// a difference from this soldier's statistics belongs to that one change. The level is the one the
// perk texts are read at; the two must stay equal for text and figure to agree.
LoadoutInput Base() {
    LoadoutInput in;
    in.Health = 100;
    in.MaxArmor = 100;
    in.MoveSpeed = 5;
    in.MaxGrenades = 2;
    in.Perk.perkType = PerkType::Rifleman;  // adds nothing to the soldier's own figures
    in.Perk.level = kLevel;
    in.Loadout.Med = Equipment::Med_FirstAidKitSmall;
    return in;
}

LoadoutStatistics WithPerk(PerkType p) {
    LoadoutInput in = Base();
    in.Perk.perkType = p;
    return LoadoutStatistics::Compute(in);
}

// An edit to the Med slot replaces the small kit that Base carries; it does not add a second one
// beside it.
LoadoutStatistics WithItem(std::function<void(PerkEquipment&)> fit) {
    LoadoutInput in = Base();
    fit(in.Loadout);
    return LoadoutStatistics::Compute(in);
}

// A figure as the texts write it (to two decimals at most).
std::string Figure(float value) { return FormatArg(std::round(value * 100) / 100).ToText(); }

TEST_F(ItemAndPerkText, EveryItemAndPerkDescriptionNamesTheFigureTheBattleApplies) {
    // The computed statistics of the unchanged soldier. Subtracting them leaves only what the perk
    // or item of a row adds.
    const LoadoutStatistics none = LoadoutStatistics::Compute(Base());
    // The raw inputs are the divisors for the health, armor and speed percentages, so Base must
    // not set any of them to zero.
    const float H0 = Base().Health, M0 = Base().MaxArmor, S0 = Base().MoveSpeed;
    auto health = [&](const LoadoutStatistics& s) { return s.Health - none.Health; };
    auto armor = [&](const LoadoutStatistics& s) { return s.Armor - none.Armor; };
    auto grenades = [&](const LoadoutStatistics& s) { return float(s.MaxGrenades - none.MaxGrenades); };
    // The change in the factor as a percentage: a factor going from 1 to 1.5 reads as 50.
    auto healItems = [&](const LoadoutStatistics& s) { return (s.HealItemFactor - none.HealItemFactor) * 100; };
    // With the base speed of 5, a computed speed of 5.5 gives 10. A loss of speed would come out
    // negative, so the Juggernaut row, whose text says "slower", subtracts the other way round.
    auto faster = [&](const LoadoutStatistics& s) { return (s.MoveSpeed - S0) / S0 * 100; };
    struct Case {
        std::string what;
        // A function, so the text is only fetched when the loop reaches the row, inside that row's
        // trace.
        std::function<std::string()> text;
        std::string phrase;            // "{0}" stands for the figure
        std::function<float()> figure;  // what the battle applies
    };
    // The returned function runs after this call has ended, so it holds its own copy of e.
    const auto item = [this](Equipment e) { return [this, e] { return Item(e); }; };
    const auto perk = [this](PerkType p) { return [this, p] { return Perk(p); }; };
    // fit and measure are copied into the row. Measures that refer to none, H0, M0 or S0 stay
    // valid because the loop runs while those locals are still alive.
    const auto fitted = [](auto fit, auto measure) { return [fit, measure] { return measure(WithItem(fit)); }; };
    const auto perked = [](PerkType p, auto measure) { return [p, measure] { return measure(WithPerk(p)); }; };
    const auto med = [](Equipment e) { return [e](PerkEquipment& l) { l.Med = e; }; };
    const auto gadget = [](Equipment e) { return [e](PerkEquipment& l) { l.CharacterGadget1 = e; }; };
    // A plain count, not a difference: Base already carries the small kit, so subtracting its
    // count would give 0 in that kit's own row.
    const auto carried = [](const LoadoutStatistics& s) { return float(s.MaxHealItems); };
    // No expected figure is typed in here. When a balance value changes, the expected phrase
    // changes with it, and the row fails until the description follows. The heal amounts are asked
    // of PlayerController; the other figures come from the computed statistics.
    const Case cases[] = {
        // Items.
        {"helmet", item(Equipment::Armor_Helmet), "worth {0} armor points",
         fitted([](PerkEquipment& l) { l.Armor = Equipment::Armor_Helmet; }, armor)},
        {"body armor", item(Equipment::Armor_BodyArmor), "worth {0} armor points",
         fitted([](PerkEquipment& l) { l.Armor = Equipment::Armor_BodyArmor; }, armor)},
        {"first aid kit heals", item(Equipment::Med_FirstAidKit), "heals {0} health",
         [] { return PlayerController::GetHealItemAmount(Equipment::Med_FirstAidKit); }},
        {"first aid kit count", item(Equipment::Med_FirstAidKit), "you carry {0}",
         fitted(med(Equipment::Med_FirstAidKit), carried)},
        {"small kit heals", item(Equipment::Med_FirstAidKitSmall), "heals {0} health",
         [] { return PlayerController::GetHealItemAmount(Equipment::Med_FirstAidKitSmall); }},
        {"small kit count", item(Equipment::Med_FirstAidKitSmall), "you carry {0}",
         fitted(med(Equipment::Med_FirstAidKitSmall), carried)},
        {"bandage heals", item(Equipment::Med_Bandage), "heals {0} health",
         [] { return PlayerController::GetHealItemAmount(Equipment::Med_Bandage); }},
        {"bandage count", item(Equipment::Med_Bandage), "you carry {0}", fitted(med(Equipment::Med_Bandage), carried)},
        {"extra health gadget", item(Equipment::CharacterGadget_ExtraHealth1), "+{0} maximum health",
         fitted(gadget(Equipment::CharacterGadget_ExtraHealth1), health)},
        {"extra armor gadget", item(Equipment::CharacterGadget_ExtraArmor1), "+{0} maximum armor",
         fitted(gadget(Equipment::CharacterGadget_ExtraArmor1), [&](const LoadoutStatistics& s) {
             // The text promises maximum armor, so this reads MaxArmor. The shared armor measure
             // reads Armor, which the helmet, body armor and starting armor rows use.
             return s.MaxArmor - none.MaxArmor;
         })},
        {"extra grenade gadget", item(Equipment::CharacterGadget_ExtraGrenade1), "Carry {0} more grenade",
         fitted(gadget(Equipment::CharacterGadget_ExtraGrenade1), grenades)},
        {"extra med gadget", item(Equipment::CharacterGadget_ExtraMed1), "Carry {0}% more heal items",
         fitted(gadget(Equipment::CharacterGadget_ExtraMed1), healItems)},
        // Perks, at level 10.
        {"Juggernaut health", perk(PerkType::Juggernaut), "+{0}% health",
         perked(PerkType::Juggernaut, [&](const LoadoutStatistics& s) { return (s.Health - none.Health) / H0 * 100; })},
        {"Juggernaut armor", perk(PerkType::Juggernaut), "+{0}% armor",
         perked(PerkType::Juggernaut, [&](const LoadoutStatistics& s) { return (s.MaxArmor - none.MaxArmor) / M0 * 100; })},
        {"Juggernaut starting armor", perk(PerkType::Juggernaut), "{0} armor to start with",
         perked(PerkType::Juggernaut, armor)},
        {"Juggernaut speed", perk(PerkType::Juggernaut), "{0}% slower",
         perked(PerkType::Juggernaut, [&](const LoadoutStatistics& s) { return (S0 - s.MoveSpeed) / S0 * 100; })},
        {"Shotgunner health", perk(PerkType::Shotgunner), "+{0} health", perked(PerkType::Shotgunner, health)},
        {"Assault Recon speed", perk(PerkType::AssaultRecon), "{0}% faster movement", perked(PerkType::AssaultRecon, faster)},
        {"Specialist health", perk(PerkType::Specialist), "+{0} health", perked(PerkType::Specialist, health)},
        {"Specialist speed", perk(PerkType::Specialist), "{0}% faster movement", perked(PerkType::Specialist, faster)},
        {"Specialist grenades", perk(PerkType::Specialist), "{0} more grenades", perked(PerkType::Specialist, grenades)},
        {"Demolition grenades", perk(PerkType::Demolition), "{0} more grenades", perked(PerkType::Demolition, grenades)},
        {"Infiltrator speed", perk(PerkType::Infiltrator), "{0}% faster movement", perked(PerkType::Infiltrator, faster)},
        {"Infiltrator grenades", perk(PerkType::Infiltrator), "{0} more grenades", perked(PerkType::Infiltrator, grenades)},
        {"Infiltrator heal items", perk(PerkType::Infiltrator), "{0}% more heal items",
         perked(PerkType::Infiltrator, healItems)},
        {"Field Medic health", perk(PerkType::FieldMedic), "+{0} health", perked(PerkType::FieldMedic, health)},
        {"Field Medic armor", perk(PerkType::FieldMedic), "+{0} armor", perked(PerkType::FieldMedic, armor)},
        {"Field Medic grenades", perk(PerkType::FieldMedic), "{0} more grenades", perked(PerkType::FieldMedic, grenades)},
        {"Field Medic heal items", perk(PerkType::FieldMedic), "{0}% more heal items",
         perked(PerkType::FieldMedic, healItems)},
        {"Field Medic speed", perk(PerkType::FieldMedic), "{0}% faster movement", perked(PerkType::FieldMedic, faster)},
        {"Support health", perk(PerkType::Support), "+{0} health", perked(PerkType::Support, health)},
        {"Support armor", perk(PerkType::Support), "+{0} armor", perked(PerkType::Support, armor)},
        {"Support grenades", perk(PerkType::Support), "{0} more grenades", perked(PerkType::Support, grenades)},
    };
    for (const Case& c : cases) {
        // Names the row in any failure below. The checks are EXPECT, so one wrong description does
        // not hide the rows after it.
        SCOPED_TRACE(c.what);
        const float value = c.figure();
        // Without this check, an effect that had stopped reaching the statistics would still pass
        // if its text also said 0.
        EXPECT_NE(value, 0.0f) << "the effect adds nothing";
        std::string phrase = c.phrase;
        // Puts the figure in place of the three characters "{0}": a value of 25 turns "+{0}
        // health" into "+25 health". Every phrase must contain the marker, since replace throws
        // std::out_of_range when find returns npos.
        phrase.replace(phrase.find("{0}"), 3, Figure(value));
        const std::string text = c.text();
        // A case-sensitive substring search, so the wording around the figure must match too.
        // "Carry {0} more grenade" stops before the plural ending and so fits both "grenade" and
        // "grenades".
        EXPECT_NE(text.find(phrase), std::string::npos) << "\"" << phrase << "\" not in \"" << text << "\"";
    }
}

}  // namespace
