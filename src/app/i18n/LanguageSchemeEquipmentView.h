/*
 * Brings together the texts of the loadout screen, from slot labels and empty-slot labels to
 * weapon stats and weapon class names. They lie flat in one struct, so related texts are grouped
 * just by their order and by how they are named. Visit reaches them in that order, passing each
 * name with a reference to its string, and works for loading into a non-const object as well as
 * for reading a const one.
 */
#pragma once
#include <string>

namespace Tarvex::I18N {

// Texts for loadout screen: slots, empty slots, stats, weapon classes, tier and upgrade texts.
struct LanguageSchemeEquipmentView {
    std::string equipment;
    std::string back;
    std::string next;
    std::string perk;
    std::string startingEquipment;
    std::string SecondaryWeaponPenaltyInfo;
    std::string swap;
    std::string empty;
    // The names starting with no are the labels for empty slots, next to the general empty and
    // none. There is a single noGadget, although the gadget slots further down have separate
    // numbered labels.
    std::string noArmor;
    std::string noMed;
    std::string noGrenade;
    std::string noGadget;
    std::string noHat;
    std::string noBack;
    std::string unlock;
    std::string buy;
    std::string equip;
    std::string none;
    std::string startingWeapon;
    // Slot numbers in the names start at 1: weaponGadget1 to weaponGadget4 here, and
    // characterGadget1 and characterGadget2 below. An index that counts from 0 needs 1 added, so
    // index 2 belongs to weaponGadget3.
    std::string weaponGadget1;
    std::string weaponGadget2;
    std::string weaponGadget3;
    std::string weaponGadget4;
    std::string armor;
    std::string med;
    std::string grenade;
    std::string characterGadget1;
    std::string characterGadget2;
    std::string hat;
    // The names back, noBack and backEquipment are three fields. This one sits with the slot
    // labels, after hat, while back comes near the top beside next.
    std::string backEquipment;
    std::string exp;
    std::string notAvailableInGunGameMode;
    std::string weaponStats;
    // WeaponStatsHealing starts with a capital letter and weaponStats with a small one, so the
    // first is not simply the second with a suffix.
    std::string WeaponStatsHealing;
    std::string burst;
    std::string upgrade;
    std::string accuracy;
    std::string damage;
    std::string range;
    std::string penetrationPower;
    std::string penetrationDamageFallOff;
    std::string reloadSpeed;
    std::string maxLevel;
    std::string unit;
    std::string weaponType;
    // From pistol to other these are the weapon class names. A new class needs a field here and a
    // line in Visit, and until a translation supplies its text the string stays empty.
    std::string pistol;
    std::string revolver;
    std::string machinePistol;
    std::string smg;
    std::string assaultRifle;
    std::string lmg;
    std::string shotgun;
    std::string dmr;
    std::string sniperRifle;
    std::string grenadeLauncher;
    std::string rocketLauncher;
    std::string heavyWeapon;
    std::string flameWeapon;
    std::string HealingWeapon;
    std::string other;

    // Calls visit(name, field) for every field of self, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit) {
        // The strings share one type, so the compiler cannot notice a literal paired with the
        // wrong field. Compare the two halves of a line when adding one.
        visit("equipment", self.equipment);
        visit("back", self.back);
        visit("next", self.next);
        visit("perk", self.perk);
        visit("startingEquipment", self.startingEquipment);
        visit("SecondaryWeaponPenaltyInfo", self.SecondaryWeaponPenaltyInfo);
        visit("swap", self.swap);
        visit("empty", self.empty);
        visit("noArmor", self.noArmor);
        visit("noMed", self.noMed);
        visit("noGrenade", self.noGrenade);
        visit("noGadget", self.noGadget);
        visit("noHat", self.noHat);
        visit("noBack", self.noBack);
        visit("unlock", self.unlock);
        visit("buy", self.buy);
        visit("equip", self.equip);
        visit("none", self.none);
        visit("startingWeapon", self.startingWeapon);
        visit("weaponGadget1", self.weaponGadget1);
        visit("weaponGadget2", self.weaponGadget2);
        visit("weaponGadget3", self.weaponGadget3);
        visit("weaponGadget4", self.weaponGadget4);
        visit("armor", self.armor);
        visit("med", self.med);
        visit("grenade", self.grenade);
        visit("characterGadget1", self.characterGadget1);
        visit("characterGadget2", self.characterGadget2);
        visit("hat", self.hat);
        visit("backEquipment", self.backEquipment);
        visit("exp", self.exp);
        visit("notAvailableInGunGameMode", self.notAvailableInGunGameMode);
        visit("weaponStats", self.weaponStats);
        visit("WeaponStatsHealing", self.WeaponStatsHealing);
        visit("burst", self.burst);
        visit("upgrade", self.upgrade);
        visit("accuracy", self.accuracy);
        visit("damage", self.damage);
        visit("range", self.range);
        visit("penetrationPower", self.penetrationPower);
        visit("penetrationDamageFallOff", self.penetrationDamageFallOff);
        visit("reloadSpeed", self.reloadSpeed);
        visit("maxLevel", self.maxLevel);
        visit("unit", self.unit);
        visit("weaponType", self.weaponType);
        visit("pistol", self.pistol);
        visit("revolver", self.revolver);
        visit("machinePistol", self.machinePistol);
        visit("smg", self.smg);
        visit("assaultRifle", self.assaultRifle);
        visit("lmg", self.lmg);
        visit("shotgun", self.shotgun);
        visit("dmr", self.dmr);
        visit("sniperRifle", self.sniperRifle);
        visit("grenadeLauncher", self.grenadeLauncher);
        visit("rocketLauncher", self.rocketLauncher);
        visit("heavyWeapon", self.heavyWeapon);
        visit("flameWeapon", self.flameWeapon);
        // HealingWeapon keeps its capital letter here too, unlike the other weapon classes around
        // it.
        visit("HealingWeapon", self.HealingWeapon);
        visit("other", self.other);
    }
};

} // namespace Tarvex::I18N
