#pragma once
#include <cstdint>
#include <span>

#include "app/Equipment.h"
#include "app/WeaponType.h"
#include "engine/core/EnumTable.h"

namespace Tarvex {

// Where a gadget sits on a weapon; a weapon holds at most one gadget per position.
#define TARVEX_WEAPON_ATTACHMENT_POSITION_VALUES(X) \
    X(Invalid, -1)                                  \
    X(Sight, 0)                                     \
    X(Grip, 1)                                      \
    X(Muzzle, 2)                                    \
    X(HandGuard, 3)                                 \
    X(Magazine, 4)                                  \
    X(Stock, 5)                                     \
    X(Ammo, 6)
ENGINE_ENUM(WeaponAttachmentPosition, std::int32_t, TARVEX_WEAPON_ATTACHMENT_POSITION_VALUES)

// Which weapon gadgets each carried weapon accepts, and the weapon classes of the
// loadout's selection lists. None of these throws: callers that must refuse a value
// test the answer.
class WeaponGadgetFit {
public:
    WeaponGadgetFit() = delete;

    // The gadget's position; Invalid for a value that is not a weapon gadget.
    static WeaponAttachmentPosition GetGadgetAttachmentPosition(Equipment gadget);
    // Whether the weapon is one of the 296 weapons a loadout may carry.
    static bool IsCarriedWeapon(Equipment weapon);
    // The weapon's gadgets in offer order; empty for a weapon without any and for a
    // value that is not a carried weapon.
    static std::span<const Equipment> GetWeaponGadgets(Equipment weapon);
    static bool Fits(Equipment weapon, Equipment gadget);

    // The fourteen weapon classes of the selection lists in display order.
    static std::span<const WeaponType> WeaponClasses();
    // The class's weapons in display order; empty for another class.
    static std::span<const Equipment> GetWeaponEquipmentList(WeaponType type);
    // The class of a carried weapon; Uncategorized for any other value.
    static WeaponType GetWeaponClass(Equipment weapon);
};

} // namespace Tarvex
