/*
 * Holds the weapon part of a loadout as ten flat equipment slots and names each of them once for a
 * visitor.
 */
#pragma once
#include "app/Equipment.h"

namespace Tarvex {

// The two weapons of a loadout with four gadgets each; None for an empty slot.
struct WeaponEquipment {
    Tarvex::Equipment primaryWeapon = Tarvex::Equipment::None;
    Tarvex::Equipment primaryWeaponGadget1 = Tarvex::Equipment::None;
    Tarvex::Equipment primaryWeaponGadget2 = Tarvex::Equipment::None;
    Tarvex::Equipment primaryWeaponGadget3 = Tarvex::Equipment::None;
    Tarvex::Equipment primaryWeaponGadget4 = Tarvex::Equipment::None;
    Tarvex::Equipment secondaryWeapon = Tarvex::Equipment::None;
    Tarvex::Equipment secondaryWeaponGadget1 = Tarvex::Equipment::None;
    Tarvex::Equipment secondaryWeaponGadget2 = Tarvex::Equipment::None;
    Tarvex::Equipment secondaryWeaponGadget3 = Tarvex::Equipment::None;
    Tarvex::Equipment secondaryWeaponGadget4 = Tarvex::Equipment::None;

    // Self is deduced, so this one body serves a const object that is only read and a mutable one
    // that is filled in. A slot that is added above but not here would be skipped by each visitor
    // without a compile error. The strings are the names a visitor sees, so they are independent
    // of later changes to the field names.
    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("primaryWeapon", r.primaryWeapon);
        v("primaryWeaponGadget1", r.primaryWeaponGadget1);
        v("primaryWeaponGadget2", r.primaryWeaponGadget2);
        v("primaryWeaponGadget3", r.primaryWeaponGadget3);
        v("primaryWeaponGadget4", r.primaryWeaponGadget4);
        v("secondaryWeapon", r.secondaryWeapon);
        v("secondaryWeaponGadget1", r.secondaryWeaponGadget1);
        v("secondaryWeaponGadget2", r.secondaryWeaponGadget2);
        v("secondaryWeaponGadget3", r.secondaryWeaponGadget3);
        v("secondaryWeaponGadget4", r.secondaryWeaponGadget4);
    }
};

} // namespace Tarvex
