/*
 * Keeps the character upgrade texts and walks them for a visitor in a fixed order. Each string is
 * reached through its name and a reference, which lets the same Visit load the texts or read them
 * back.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for character upgrades.
struct LanguageSchemeCharacterUpgradeView {
    std::string CharacterUpgrade;
    std::string Back;
    std::string Info;
    std::string CurrentLevel;
    std::string NextLevel;
    std::string Upgrade;
    // MaxLevel and MaxUpgradeLevelReached, the last field, are separate texts, so a translation
    // has to supply both.
    std::string MaxLevel;
    std::string Close;
    std::string EnhanceHealth;
    std::string EnhanceArmor;
    std::string HP;
    std::string AP;
    std::string Speed;
    std::string Sprint;
    std::string Resistance;
    std::string CriticalHit;
    std::string MaxUpgradeLevelReached;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The names here start with a capital letter throughout, so "Back" and "Close" differ from
        // the "back" and "close" used in other sections.
        visit("CharacterUpgrade", self.CharacterUpgrade);
        visit("Back", self.Back);
        visit("Info", self.Info);
        visit("CurrentLevel", self.CurrentLevel);
        visit("NextLevel", self.NextLevel);
        visit("Upgrade", self.Upgrade);
        visit("MaxLevel", self.MaxLevel);
        visit("Close", self.Close);
        visit("EnhanceHealth", self.EnhanceHealth);
        visit("EnhanceArmor", self.EnhanceArmor);
        visit("HP", self.HP);
        visit("AP", self.AP);
        visit("Speed", self.Speed);
        visit("Sprint", self.Sprint);
        visit("Resistance", self.Resistance);
        visit("CriticalHit", self.CriticalHit);
        visit("MaxUpgradeLevelReached", self.MaxUpgradeLevelReached);
    }
};

} // namespace Tarvex::I18N
