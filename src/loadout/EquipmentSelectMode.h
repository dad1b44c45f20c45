/*
 * Names the loadout slots that the equipment screen can edit, with fixed numbers. A secondary
 * weapon slot is its primary counterpart plus 100, as with 2 and 102.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex::View {

// The loadout slot being edited.
#define TARVEX_EQUIPMENT_SELECT_MODE_VALUES(X) \
    X(None, -1)                                \
    X(PrimaryWeapon, 0)                        \
    X(PrimaryWeaponGadget1, 1)                 \
    X(PrimaryWeaponGadget2, 2)                 \
    X(PrimaryWeaponGadget3, 3)                 \
    X(PrimaryWeaponGadget4, 4)                 \
    X(Armor, 10)                               \
    X(Med, 11)                                 \
    X(Grenade, 12)                             \
    X(Hat, 20)                                 \
    X(Back, 21)                                \
    X(CharacterGadget1, 30)                    \
    X(CharacterGadget2, 31)                    \
    X(SecondaryWeapon, 100)                    \
    X(SecondaryWeaponGadget1, 101)             \
    X(SecondaryWeaponGadget2, 102)             \
    X(SecondaryWeaponGadget3, 103)             \
    X(SecondaryWeaponGadget4, 104)
// The enum names also serve as object names: EquipmentView finds a slot's button by the name of
// its value, so renaming one here means renaming that button. None is -1 because 0 is the primary
// weapon.
ENGINE_ENUM(EquipmentSelectMode, std::int32_t, TARVEX_EQUIPMENT_SELECT_MODE_VALUES)

} // namespace Tarvex::View
