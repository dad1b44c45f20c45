#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "app/Equipment.h"
#include "profile/DLCType.h"

namespace Tarvex {

// Kind of a catalogue item; each kind fills one kind of loadout slot.
enum class EquipmentGroup { None, Weapon, WeaponGadget, Armor, Med, Grenade, CharacterGadget, Hat, Back };

// A number filled into a formatted description: an int as an integer, a float as a float.
struct DescriptionArg {
    bool IsFloat = false;
    int Int = 0;
    float Float = 0;

    static constexpr DescriptionArg Of(int value) { return {false, value, 0}; }
    static constexpr DescriptionArg Of(float value) { return {true, 0, value}; }
    // The float product value x 100.
    static constexpr DescriptionArg Times100(float value) { return {true, 0, value * 100}; }
    // The float product rounded down, still a float.
    static DescriptionArg FloorTimes100(float value) { return {true, 0, std::floor(value * 100)}; }
};

// The fixed data of one item that the player can see, equip or buy. Texts are keys of
// the language file (section "equipment"; the None entry's name is equipmentView.none).
struct CatalogueEntry {
    Tarvex::Equipment Equipment = Tarvex::Equipment::None;
    EquipmentGroup Group = EquipmentGroup::None;
    std::string_view NameKey;
    int Cost = 0;              // cash price, base of the computed gold price
    bool GoldOnly = false;     // sold for gold only
    int OverrideGoldCost = 0;  // replaces the computed gold price when above 0
    DLCType Pack = DLCType::None;
    std::string_view DescriptionKey;  // empty for None
    std::array<DescriptionArg, 4> Args{};
    int ArgCount = 0;  // above 0: the description is a format filled with Args
};

// The 467 items of the equipment catalogue: every Equipment value except the turret,
// vehicle and zombie weapons, two sub-weapons, two grenade effects and the chest item.
class EquipmentCatalogue {
public:
    EquipmentCatalogue() = delete;

    static constexpr std::size_t EntryCount = 467;
    // The cash price of every content-pack item.
    static constexpr int DLCEquipmentCost = 3000;

    static const std::array<CatalogueEntry, EntryCount>& Entries() { return m_Entries; }
    // Null for a value without an entry (and for any value outside the enumeration).
    static const CatalogueEntry* Find(Equipment equipment);
    static bool Has(Equipment equipment) { return Find(equipment) != nullptr; }
    // The content pack of an item; None for every other value.
    static DLCType GetDLCType(Equipment equipment);
    // The gold price: the fixed one when above 0, else cost / GoldPerCash, at least 1.
    static int GoldPrice(const CatalogueEntry& entry);
    // Whether the item needs no purchase: owned or from a content pack (all packs are
    // owned) or the empty slot.
    static bool IsFree(const CatalogueEntry& entry) { return entry.Pack != DLCType::None || entry.Equipment == Tarvex::Equipment::None; }

    // Equipment 2000-2009 and 2300-2304.
    static bool IsHeavyWeapon(Equipment equipment);
    static bool IsHealingWeapon(Equipment equipment);

private:
    static const std::array<CatalogueEntry, EntryCount> m_Entries;
};

} // namespace Tarvex
