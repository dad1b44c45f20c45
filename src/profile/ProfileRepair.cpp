/*
 * Corrects loadouts and levels in place and counts what it changed. Repair runs RepairLoadout on
 * each perk loadout, then ClampLevels, and turns the sum into a yes or no for the caller.
 * CheckPeerLoadout applies the same loadout rules to a copy, with a shared flag keeping Note
 * silent meanwhile. CheckPeerColor stands apart and only accepts or replaces a text.
 */
#include "profile/ProfileRepair.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/GameSettings.h"
#include "engine/core/Log.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/WeaponGadgetFit.h"

namespace Tarvex {

namespace {

// Read by Note alone; the warning in ClampLevels does not depend on it.
bool g_Quiet = false;

// Has to be called before the slot is overwritten, as it reports the old value. A number outside
// the enumeration is logged as "unknown" beside its value.
void Note(std::string_view what, Equipment from, Equipment to) {
    if (g_Quiet) return;
    Engine::Log::Warning(Engine::Str("Loadout repaired: ", what, " held ", static_cast<int>(from), " (",
                                     Engine::IsDefinedEnum(from) ? Engine::EnumToString(from) : std::string("unknown"),
                                     "), now ", Engine::EnumToString(to), "."));
}

// Gadgets are taken in slot order, so when two share a position the earlier one stays.
int RepairWeapon(std::string_view what, Equipment& weapon, std::array<Equipment*, 4> gadgets) {
    int changed = 0;
    if (!WeaponGadgetFit::IsCarriedWeapon(weapon) || !EquipmentCatalogue::Has(weapon)) {
        Note(what, weapon, Equipment::Weapon_Glock17);
        weapon = Equipment::Weapon_Glock17;
        for (Equipment* g : gadgets)
            if (*g != Equipment::None) {
                *g = Equipment::None;
                ++changed;
            }
        // The extra 1 is the weapon itself: replacing a weapon that had two gadgets returns 3.
        return changed + 1;
    }
    // Holds the positions of kept gadgets only; a dropped gadget does not block its position for a
    // later one.
    std::array<WeaponAttachmentPosition, 4> taken{};
    std::size_t count = 0;
    for (Equipment* g : gadgets) {
        if (*g == Equipment::None) continue;
        const auto position = WeaponGadgetFit::GetGadgetAttachmentPosition(*g);
        const bool fits = position != WeaponAttachmentPosition::Invalid && WeaponGadgetFit::Fits(weapon, *g);
        // Searches just the first count entries, because the unused rest hold a default value that
        // could equal a real position.
        const bool clash = std::find(taken.begin(), taken.begin() + count, position) != taken.begin() + count;
        if (!fits || clash) {
            Note(Engine::Str(what, " gadget"), *g, Equipment::None);
            *g = Equipment::None;
            ++changed;
            continue;
        }
        taken[count++] = position;
    }
    return changed;
}

// Goes by the last decimal digit of the enumeration value: 120 passes, 121 does not.
bool IsLevelOneGadget(Equipment e) { return static_cast<int>(e) % 10 == 0; }

// A gadgetLevel of 0 skips the level test, 1 demands a level-one gadget and 2 refuses one.
int RepairSlot(std::string_view what, Equipment& slot, EquipmentGroup group, int gadgetLevel = 0) {
    if (slot == Equipment::None) return 0;
    const CatalogueEntry* entry = EquipmentCatalogue::Find(slot);
    bool ok = entry && entry->Group == group;
    if (ok && gadgetLevel == 1) ok = IsLevelOneGadget(slot);
    if (ok && gadgetLevel == 2) ok = !IsLevelOneGadget(slot);
    if (ok) return 0;
    Note(what, slot, Equipment::None);
    slot = Equipment::None;
    return 1;
}

// Returns 1 for a changed value so that callers can add up: 12 in the range 0 to 10 becomes 10 and
// counts once.
template <class T>
int Clamp(T& value, T low, T high) {
    const T clamped = std::clamp(value, low, high);
    if (clamped == value) return 0;
    value = clamped;
    return 1;
}

// The unsigned char parameter matters, since isxdigit is undefined for negative values. An empty
// text passes, so the caller checks the length first.
bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

} // namespace

int ProfileRepair::RepairLoadout(PerkEquipment& l) {
    WeaponEquipment& w = l.Equipment;
    int changed = RepairWeapon("primary weapon", w.primaryWeapon,
                               {&w.primaryWeaponGadget1, &w.primaryWeaponGadget2, &w.primaryWeaponGadget3, &w.primaryWeaponGadget4});
    changed += RepairWeapon("secondary weapon", w.secondaryWeapon,
                            {&w.secondaryWeaponGadget1, &w.secondaryWeaponGadget2, &w.secondaryWeaponGadget3,
                             &w.secondaryWeaponGadget4});
    changed += RepairSlot("armour", l.Armor, EquipmentGroup::Armor);
    changed += RepairSlot("heal item", l.Med, EquipmentGroup::Med);
    changed += RepairSlot("grenade", l.Grenade, EquipmentGroup::Grenade);
    changed += RepairSlot("hat", l.Hat, EquipmentGroup::Hat);
    changed += RepairSlot("back gear", l.Back, EquipmentGroup::Back);
    changed += RepairSlot("character gadget 1", l.CharacterGadget1, EquipmentGroup::CharacterGadget, 1);
    changed += RepairSlot("character gadget 2", l.CharacterGadget2, EquipmentGroup::CharacterGadget, 2);
    return changed;
}

int ProfileRepair::ClampLevels(PlayerData& data) {
    int changed = 0;
    for (auto& s : data.skills) changed += Clamp(s.level, 0, GameSettings::MaxSkillLevel);
    for (auto& u : data.characterUpgrades) changed += Clamp(u.Level, 0, GameSettings::MaxCharacterUpgradeLevel);
    for (auto& g : data.weaponUpgrades)
        for (auto& u : g.Upgrades) changed += Clamp(u.Level, 0, GameSettings::MaxWeaponUpgradeLevel);
    for (auto& p : data.perks) {
        changed += Clamp(p.tier, 0, GameSettings::MaxTierLevel);
        changed += Clamp(p.level, 0, GameSettings::MaxPerkLevel);
    }
    if (changed > 0) Engine::Log::Warning(Engine::Str("Profile levels out of range were clamped (", changed, ")."));
    return changed;
}

bool ProfileRepair::Repair(PlayerData& data) {
    int changed = 0;
    for (auto& loadout : data.perkEquipment) changed += RepairLoadout(loadout);
    changed += ClampLevels(data);
    return changed > 0;
}

PerkEquipment ProfileRepair::CheckPeerLoadout(const PerkEquipment& published) {
    // The published loadout stays as received; only this copy is repaired.
    PerkEquipment copy = published;
    g_Quiet = true;
    RepairLoadout(copy);
    g_Quiet = false;
    return copy;
}

std::string ProfileRepair::CheckPeerColor(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits[0] == '#')
        digits.remove_prefix(1);
    else if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    // The length is tested without the prefix, but the text is returned with it. "#12AB34" comes
    // back unchanged, while "0x1234" has only four digits and gives the default colour.
    if ((digits.size() == 6 || digits.size() == 8) && IsHex(digits)) return std::string(text);
    return std::string(GameSettings::PlayerDefaultColor);
}

} // namespace Tarvex
