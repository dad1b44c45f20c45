/*
 * Holds the texts of one shop screen and pairs each with its name through a single static visitor,
 * so code that reads, fills or lists the texts can share one field list. Visit is a template on
 * Self, so the same body serves a const object for reading and a mutable one for filling.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for wave-defence shop.
struct LanguageSchemeWaveDefenseShop {
    // A field added here also needs its own line in Visit: nothing ties the two lists together,
    // and a field left out there still compiles but never reaches a visitor.
    std::string weapons;
    std::string exit;
    std::string buy;
    std::string close;
    std::string availableDP;
    std::string fullAmmo;
    std::string ammo;
    std::string buildSentryGun;
    std::string sentryGun;
    std::string buildBarricade;
    std::string barricade;
    std::string upgrade;
    std::string maxLevel;
    std::string fullHealthAndArmor;
    std::string heal;
    std::string areaLocked;
    std::string expand;
    std::string openShop;
    std::string IncreaseConstructionMaxLevel;
    std::string InvalidWeaponToUpgrade;
    std::string UpgradeWeapon;
    std::string maxLevelReached;  // a site at the construction maximum refuses

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The visitor is called as a plain lvalue and not forwarded, because the same object takes
        // every call and must not be moved from on the first.
        visit("weapons", self.weapons);
        visit("exit", self.exit);
        visit("buy", self.buy);
        visit("close", self.close);
        visit("availableDP", self.availableDP);
        visit("fullAmmo", self.fullAmmo);
        visit("ammo", self.ammo);
        visit("buildSentryGun", self.buildSentryGun);
        visit("sentryGun", self.sentryGun);
        visit("buildBarricade", self.buildBarricade);
        visit("barricade", self.barricade);
        visit("upgrade", self.upgrade);
        visit("maxLevel", self.maxLevel);
        visit("fullHealthAndArmor", self.fullHealthAndArmor);
        visit("heal", self.heal);
        visit("areaLocked", self.areaLocked);
        visit("expand", self.expand);
        visit("openShop", self.openShop);
        // Three names start with a capital letter, and the literals repeat that exactly, so a
        // visitor that matches names by case must use the same spelling.
        visit("IncreaseConstructionMaxLevel", self.IncreaseConstructionMaxLevel);
        visit("InvalidWeaponToUpgrade", self.InvalidWeaponToUpgrade);
        visit("UpgradeWeapon", self.UpgradeWeapon);
        visit("maxLevelReached", self.maxLevelReached);
    }
};

} // namespace Tarvex::I18N
