#pragma once
#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// Skill categories; a category c owns the skills numbered from 10 x (c - 1), except
// Medicine, whose skills start at 200.
#define TARVEX_SKILL_CATEGORY_VALUES(X)        \
    X(Physical, 1)                             \
    X(Combat, 2)                               \
    X(Defense, 3)                              \
    X(Luck, 4)                                 \
    X(Avoidance, 5)                            \
    X(Tactics, 6)                              \
    X(Commando, 7)                             \
    X(Grenadier, 8)                            \
    X(Guerilla, 9)                             \
    X(Armorer, 10)                             \
    X(Berserker, 11)                           \
    X(Medicine, 12)
ENGINE_ENUM(SkillCategory, std::int32_t, TARVEX_SKILL_CATEGORY_VALUES)

} // namespace Tarvex
