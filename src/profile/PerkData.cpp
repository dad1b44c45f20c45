/*
 * Tells whether a perk has reached both caps, or passed them.
 */
#include "profile/PerkData.h"

#include "app/GameSettings.h"

namespace Tarvex {

bool PerkData::HasPrivilege() const {
    return level >= GameSettings::MaxPerkLevel && tier >= GameSettings::MaxTierLevel;
}

} // namespace Tarvex
