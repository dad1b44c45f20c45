/*
 * Numbers the kinds of score pop-up in one macro list, from which the engine's enum macro builds
 * the type. The numbers are written out because they are what is sent: devices that disagree on
 * one would show different pop-ups, so existing values should keep their meaning.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Kinds of score pop-up; sent as a byte.
#define TARVEX_GOT_SCORE_TYPE_VALUES(X) \
    X(Killed, 0)                        \
    X(MultiKill, 1)                     \
    X(Destruction, 2)                   \
    X(Brutal, 3)                        \
    X(Carnage, 4)                       \
    X(Captured, 10)                     \
    X(KilledMGGunner, 100)              \
    X(KilledATGunner, 101)              \
    X(KilledFlameThrower, 102)          \
    X(KilledGrenadier, 103)             \
    X(KilledGiant, 104)                 \
    X(KilledTechnical, 150)             \
    X(KilledHMGV, 151)                  \
    X(KilledIFV, 152)                   \
    X(KilledMBT, 153)                   \
    X(FoundWeapon, 200)                 \
    X(FoundDrug, 201)                   \
    X(FoundSample, 203)                 \
    X(FoundDocument, 204)
// The byte leaves room for values up to 255.
ENGINE_ENUM(GotScoreType, std::uint8_t, TARVEX_GOT_SCORE_TYPE_VALUES)

}  // namespace Tarvex
