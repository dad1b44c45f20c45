#pragma once
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "app/WeaponType.h"
#include "profile/DLCType.h"

namespace Tarvex::Art {

// Pictures of the equipment catalogue: an icon per item ("Equipment/Weapon_AK47",
// "Equipment/Hat_Cowboy", "Equipment/None"), a full side view per weapon
// ("EquipmentFit/Weapon_AK47"), the four price glows ("Glow/Blue" ... "Glow/Orange") and
// the lock ("Equipment/Lock"). Weapons of one class differ in length, magazine, stock and
// optics; content-pack items wear their era's colours.
class EquipmentArt {
public:
    // What the art needs to know of an item.
    struct Item {
        enum class Kind { Weapon, WeaponGadget, Armor, Med, Grenade, CharacterGadget, Hat, Back };
        Tarvex::Equipment Item = Tarvex::Equipment::None;
        Kind Group = Kind::Weapon;
        WeaponType WeaponClass = WeaponType::Uncategorized;  // weapons
        int Position = -1;  // gadgets: Sight 0, Grip 1, Muzzle 2, HandGuard 3, Magazine 4, Stock 5, Ammo 6
        DLCType Pack = DLCType::None;
    };
    static void Generate(const std::vector<Item>& items);
    // Skill icons "Icon/Skill/<Name>": a badge in the colour of the skill's category
    // (0-11) with one of four marks (its place in the category).
    struct SkillIcon {
        std::string Name;
        int Category = 0;
        int Index = 0;
    };
    static void GenerateSkillIcons(const std::vector<SkillIcon>& skills);
    // Generates once per sprite registry.
    static void EnsureGenerated(const std::vector<Item>& items);
};

} // namespace Tarvex::Art
