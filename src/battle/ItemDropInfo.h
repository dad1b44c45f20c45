#pragma once
#include <string>
#include <vector>

#include "characters/ItemDropInfo.h"

namespace Tarvex {

// The drop roll: walks the entries, each with its own draw of 0..99; the
// first whose draw falls below its chance wins, else the one with the
// highest chance (the earlier on ties, the first when all are 0). Empty
// when the list is empty or the winner has no name (both logged).
std::string RollDrop(const std::vector<ItemDropInfo>& list);

}  // namespace Tarvex
