/*
 * Holds the record of one online battle and hands its fields by name to a visitor, with the other
 * players nested as a list.
 */
#pragma once
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "profile/MultiplayerUserHistory.h"

namespace Tarvex {

// One online battle and the other players of its room.
struct MultiplayerGameHistory {
    std::string ServerName;
    // The type is qualified because the member takes the type's own name.
    Tarvex::GameMode GameMode = Tarvex::GameMode::None;
    Tarvex::Difficulty Difficulty = Tarvex::Difficulty::Easy;
    std::vector<MultiplayerUserHistory> PlayedUsers;

    template <class V, class Self>
    static void Visit(V& v, Self& r) {
        v("ServerName", r.ServerName);
        v("GameMode", r.GameMode);
        v("Difficulty", r.Difficulty);
        v("PlayedUsers", r.PlayedUsers);
    }
};

} // namespace Tarvex
