#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// What a wave of the mutation mode is made of (0-9) and the rules that hold
// for it (100-113). Sent as bytes.
#define TARVEX_TRM_MUTATION_VALUES(X) \
    X(Unknown, -1)                    \
    X(Enemy_Zombies, 0)               \
    X(Enemy_Classic, 1)               \
    X(Enemy_Skynet, 2)                \
    X(Enemy_Soldiers, 3)              \
    X(Enemy_Gangsters, 4)             \
    X(Enemy_BigGameHunters, 5)        \
    X(Enemy_Demolitionists, 6)        \
    X(Enemy_AntiTankSquad, 7)         \
    X(Enemy_ZombieHorde, 8)           \
    X(Enemy_HouseCleaners, 9)         \
    X(Rule_Bombardment, 100)          \
    X(Rule_InfinitePower, 101)        \
    X(Rule_MegaHeal, 102)             \
    X(Rule_Bomberman, 103)            \
    X(Rule_OnTheMoon, 104)            \
    X(Rule_GottaGoFast, 105)          \
    X(Rule_QuadDamage, 106)           \
    X(Rule_Matrix, 107)               \
    X(Rule_ZeroingFire, 108)          \
    X(Rule_CloseAirSupport, 109)      \
    X(Rule_AirSupport, 110)           \
    X(Rule_HyperSpeed, 111)           \
    X(Rule_Invisibility, 112)         \
    X(Rule_RainingRockets, 113)
ENGINE_ENUM(TRMMutation, std::int32_t, TARVEX_TRM_MUTATION_VALUES)

namespace TRM {

// The ten enemy mutations in order.
const std::vector<TRMMutation>& EnemyMutations();
// The fourteen rules in order.
const std::vector<TRMMutation>& RuleMutations();
// The rules of a room: without the two that only the lone player may hold.
const std::vector<TRMMutation>& RuleMutationsMP();
bool IsEnemyMutation(TRMMutation m);
bool IsRuleMutation(TRMMutation m);
// The mutation's name without its '_' ("EnemyZombies"): its text key and
// the last part of its icon's sprite name. Throws "Invalid TRMMutation: "
// for a value outside the table.
std::string Key(TRMMutation m);
// The sprite of the mutation's slot-machine face ("Icon/Mutation/EnemyZombies").
std::string IconSprite(TRMMutation m);
// The blank face shown before a reel spins.
inline constexpr const char* BlankFaceSprite = "Icon/Mutation/Blank";
// Draws the 25 faces into the sprite registry (once).
void GenerateMutationIcons();

}  // namespace TRM
}  // namespace Tarvex
