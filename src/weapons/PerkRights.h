#pragma once

namespace Tarvex {

// Rights a room member's published perk gives: the perk class at the highest
// level and tier. Properties that are missing or of another type give no right.
bool HasFieldMedicPrivilege(int actorNumber);
bool HasSupportPrivilege(int actorNumber);
bool HasInfiltratorPrivilege(int actorNumber);

}  // namespace Tarvex
