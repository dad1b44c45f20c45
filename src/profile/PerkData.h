#pragma once
#include "app/PerkType.h"

namespace Tarvex {

// Progress of one perk class.
struct PerkData {
    PerkType perkType = PerkType::Gunslinger;
    int level = 0;  // 0 .. GameSettings::MaxPerkLevel
    int exp = 0;    // experience within the level
    int tier = 0;   // 0 .. GameSettings::MaxTierLevel

    // Highest level and highest tier reached.
    bool HasPrivilege() const;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("perkType", r.perkType);
        v("level", r.level);
        v("exp", r.exp);
        v("tier", r.tier);
    }
};

} // namespace Tarvex
