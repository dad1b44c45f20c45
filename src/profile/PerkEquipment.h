/*
 * Keeps what one perk class carries: a nested weapon loadout and seven single-item slots that
 * start empty. The profile holds a list of these records and finds one by its perk class.
 */
#pragma once
#include "app/Equipment.h"
#include "app/PerkType.h"
#include "profile/WeaponEquipment.h"

namespace Tarvex {

// The loadout of one perk class; None for an empty slot.
struct PerkEquipment {
    // This is the lookup key, so a record made with defaults answers for Gunslinger until it is
    // set.
    Tarvex::PerkType PerkType = Tarvex::PerkType::Gunslinger;
    WeaponEquipment Equipment;
    Tarvex::Equipment CharacterGadget1 = Tarvex::Equipment::None;
    Tarvex::Equipment CharacterGadget2 = Tarvex::Equipment::None;
    Tarvex::Equipment Armor = Tarvex::Equipment::None;
    Tarvex::Equipment Med = Tarvex::Equipment::None;
    Tarvex::Equipment Grenade = Tarvex::Equipment::None;
    Tarvex::Equipment Hat = Tarvex::Equipment::None;
    Tarvex::Equipment Back = Tarvex::Equipment::None;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("PerkType", r.PerkType);
        v("Equipment", r.Equipment);
        v("CharacterGadget1", r.CharacterGadget1);
        v("CharacterGadget2", r.CharacterGadget2);
        v("Armor", r.Armor);
        v("Med", r.Med);
        v("Grenade", r.Grenade);
        v("Hat", r.Hat);
        v("Back", r.Back);
    }
};

} // namespace Tarvex
