#pragma once
// The host's ban list as the room carries it: entries "name|deviceUID"
// joined with ",". A player whose device id is the second field of an
// entry is banned; an entry without a second field never matches.
#include <string>

namespace Tarvex::Rooms {

bool IsBanned(const std::string& serializedBanList, const std::string& deviceUid);

}  // namespace Tarvex::Rooms
