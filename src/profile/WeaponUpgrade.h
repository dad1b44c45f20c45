#pragma once
#include "app/WeaponUpgradeType.h"

namespace Tarvex {

// Level of one upgrade track of a weapon.
struct WeaponUpgrade {
    WeaponUpgradeType UpgradeType = WeaponUpgradeType::None;
    int Level = 0;  // 0 .. GameSettings::MaxWeaponUpgradeLevel

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("UpgradeType", r.UpgradeType);
        v("Level", r.Level);
    }
};

} // namespace Tarvex
