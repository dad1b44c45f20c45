#pragma once
#include <string>
#include <string_view>

#include "profile/PerkEquipment.h"
#include "profile/PlayerData.h"

namespace Tarvex {

// Puts a stored profile back into the shape the screens and battles rely on. Run when a
// profile is loaded or replaced; logs each change. Loadouts: a weapon slot without a
// carried weapon holds Weapon_Glock17 without gadgets; another slot with a value that has
// no entry or fits another kind of slot is emptied; gadgets the weapon does not take, or
// that share a position with an earlier gadget, are dropped. Levels: skills and character
// upgrades 0..10, weapon upgrades and tiers 0..5, perk levels 0..50.
class ProfileRepair {
public:
    ProfileRepair() = delete;

    // True when something was changed (the caller saves).
    static bool Repair(PlayerData& data);
    // One loadout, as above; the number of slots changed.
    static int RepairLoadout(PerkEquipment& loadout);
    static int ClampLevels(PlayerData& data);

    // Another player's published loadout, made safe to draw: the same rules, silently.
    static PerkEquipment CheckPeerLoadout(const PerkEquipment& published);
    // Another player's published colour: a hex text of 6 or 8 digits (with or without
    // "#" or "0x"), else the default player colour.
    static std::string CheckPeerColor(std::string_view published);
};

} // namespace Tarvex
