#pragma once
#include "profile/CharacterUpgradeType.h"

namespace Tarvex {

// Level of one permanent character upgrade.
struct CharacterUpgrade {
    CharacterUpgradeType UpgradeType = CharacterUpgradeType::None;
    int Level = 0;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("UpgradeType", r.UpgradeType);
        v("Level", r.Level);
    }
};

} // namespace Tarvex
