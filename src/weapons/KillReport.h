#pragma once
#include "app/UnitTeam.h"

namespace Tarvex {

class Health;

// The side of the unit behind a view id; Ally when it cannot be found (the
// players set off grenades, mines and called-in strikes).
UnitTeam SideOfAttacker(int attackerViewID);
// The health belongs to a unit or object of that side. Blasts report no
// kills of the side that set them off.
bool IsOfSide(const Health& health, UnitTeam side);

}  // namespace Tarvex
