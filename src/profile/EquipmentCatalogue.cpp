/*
 * Looks up catalogue items through an index over the entry table and derives their pack and gold
 * price, while the weapon kind tests use the number alone.
 */
#include "profile/EquipmentCatalogue.h"

#include <algorithm>
#include <unordered_map>

#include "app/GameSettings.h"

namespace Tarvex {

namespace {

// Built on the first call. The pointers lead into the static entry table, so they stay valid after
// the lookup.
const std::unordered_map<Equipment, const CatalogueEntry*>& Index() {
    static const auto index = [] {
        std::unordered_map<Equipment, const CatalogueEntry*> map;
        map.reserve(EquipmentCatalogue::EntryCount);
        for (const auto& entry : EquipmentCatalogue::Entries()) map.emplace(entry.Equipment, &entry);
        return map;
    }();
    return index;
}

} // namespace

const CatalogueEntry* EquipmentCatalogue::Find(Equipment equipment) {
    const auto& index = Index();
    const auto it = index.find(equipment);
    return it == index.end() ? nullptr : it->second;
}

DLCType EquipmentCatalogue::GetDLCType(Equipment equipment) {
    const CatalogueEntry* entry = Find(equipment);
    return entry ? entry->Pack : DLCType::None;
}

// An override of 0 or less counts as none, and the price is then computed from the cash cost.
int EquipmentCatalogue::GoldPrice(const CatalogueEntry& entry) {
    if (entry.OverrideGoldCost > 0) return entry.OverrideGoldCost;
    return GameSettings::GetCashToGold(entry.Cost, 1);
}

// Both ends count, and the catalogue is not asked: 2009 passes, 2010 does not.
bool EquipmentCatalogue::IsHeavyWeapon(Equipment equipment) {
    const auto v = static_cast<std::int32_t>(equipment);
    return v >= 2000 && v <= 2009;
}

bool EquipmentCatalogue::IsHealingWeapon(Equipment equipment) {
    const auto v = static_cast<std::int32_t>(equipment);
    return v >= 2300 && v <= 2304;
}

} // namespace Tarvex
