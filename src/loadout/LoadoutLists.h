#pragma once
#include <vector>

#include "app/Equipment.h"
#include "app/PerkType.h"
#include "app/WeaponType.h"
#include "loadout/EquipmentSelectMode.h"
#include "profile/PerkEquipment.h"

namespace Tarvex::View {

// What each loadout slot offers, before the display order.
class LoadoutLists {
public:
    static bool IsWeaponSlot(EquipmentSelectMode mode) {
        return mode == EquipmentSelectMode::PrimaryWeapon || mode == EquipmentSelectMode::SecondaryWeapon;
    }
    static bool IsPrimaryGadgetSlot(EquipmentSelectMode mode);
    static bool IsSecondaryGadgetSlot(EquipmentSelectMode mode);
    // The perk class's own weapon classes, in order.
    static std::vector<WeaponType> GetPerkWeaponTypes(PerkType perk);
    // The classes a weapon slot shows: the perk's own first, then the rest; heavy
    // weapons only as the Juggernaut's primary weapon.
    static std::vector<WeaponType> GetShownWeaponTypes(PerkType perk, EquipmentSelectMode mode);
    // A class's weapons for a slot: without the weapon of the other slot (Weapon_Glock17
    // may fill both); Weapon_Glock17 alone for a penalised profile.
    static std::vector<Equipment> GetWeaponsForSlot(WeaponType type, EquipmentSelectMode mode, const WeaponEquipment& w,
                                                    bool cheated);
    // Gadget offer of a weapon whose four fitted gadgets are given: None, then the weapon's
    // gadgets that are neither fitted nor share a position with a fitted one.
    static std::vector<Equipment> GetGadgetOffer(Equipment weapon, const Equipment (&fitted)[4]);
    // Items of the other slots.
    static std::vector<Equipment> GetEquipments(EquipmentSelectMode mode, PerkType perk, const WeaponEquipment& w);
    // The slot's current item.
    static Equipment SlotItem(const PerkEquipment& loadout, EquipmentSelectMode mode);
    // Writes an item into a slot; a weapon clears its four gadgets. False for a mode
    // without a slot.
    static bool WriteSlot(PerkEquipment& loadout, EquipmentSelectMode mode, Equipment item);
    static void PrimaryGadgets(const WeaponEquipment& w, Equipment (&out)[4]);
    static void SecondaryGadgets(const WeaponEquipment& w, Equipment (&out)[4]);
};

} // namespace Tarvex::View
