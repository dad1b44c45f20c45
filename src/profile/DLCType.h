/*
 * Defines the content pack enumeration from a single list of names and explicit numbers.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Content packs. Every pack counts as owned.
#define TARVEX_DLCTYPE_VALUES(X)        \
    X(None, 0)                          \
    X(WorldWar2, 1)                     \
    X(Vietnam, 2)                       \
    X(WorldWar1, 3)                     \
    X(WildWest, 4)                      \
    X(SpecOps, 5)                       \
    X(DesertWarfare, 6)                 \
    X(Paratrooper, 7)                   \
    X(TrenchWarfare, 8)                 \
    X(ArcticWarfare, 9)
// None is 0 and is also what the equipment catalogue returns for an item without a pack, so it
// must stay distinct from every real pack.
ENGINE_ENUM(DLCType, std::int32_t, TARVEX_DLCTYPE_VALUES)

} // namespace Tarvex
