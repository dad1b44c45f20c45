/*
 * Pairs a weapon with its upgrade entries, which Visit hands to a visitor by name.
 */
#pragma once
#include <vector>

#include "app/Equipment.h"
#include "profile/WeaponUpgrade.h"

namespace Tarvex {

// The upgrade tracks of one weapon.
struct WeaponUpgradeGroup {
    Tarvex::Equipment Equipment = Tarvex::Equipment::None;
    std::vector<WeaponUpgrade> Upgrades;

    // Compares only the type, so an entry at Level 0 still counts.
    bool HasUpgrade(WeaponUpgradeType type) const {
        for (const auto& u : Upgrades)
            if (u.UpgradeType == type) return true;
        return false;
    }

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("Equipment", r.Equipment);
        v("Upgrades", r.Upgrades);
    }
};

} // namespace Tarvex
