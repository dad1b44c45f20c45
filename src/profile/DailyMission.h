#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Daily missions; the number in a name is the target count and the tens digit of the
// value is the mission kind. Stored in the profile's cleared and rewarded lists.
#define TARVEX_DAILY_MISSION_VALUES(X)        \
    X(None, 0)                                \
    /* kills */                               \
    X(KillEnemies250, 1)                      \
    X(KillEnemies500, 2)                      \
    X(KillEnemies750, 3)                      \
    X(KillEnemies1000, 4)                     \
    X(KillEnemies2000, 5)                     \
    /* battles played */                      \
    X(PlayAnyGameMode1, 11)                   \
    X(PlayAnyGameMode3, 12)                   \
    X(PlayAnyGameMode5, 13)                   \
    X(PlayAnyGameMode10, 14)                  \
    /* adverts watched */                     \
    X(WatchAds1, 21)                          \
    X(WatchAds3, 22)                          \
    X(WatchAds5, 23)                          \
    X(WatchAds10, 24)                         \
    /* online battles */                      \
    X(PlayMultiplayer1, 31)                   \
    X(PlayMultiplayer3, 32)                   \
    X(PlayMultiplayer5, 33)                   \
    X(PlayMultiplayer10, 34)
ENGINE_ENUM(DailyMission, std::int32_t, TARVEX_DAILY_MISSION_VALUES)

} // namespace Tarvex
