#pragma once
#include <vector>

#include "app/WeaponType.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

class PlayerController;

// A kill: attacker view id, weapon view id, weapon class, view ids of the victims.
using KillEvent = Engine::Event<int, int, WeaponType, const std::vector<int>&>;
// A player's soldier.
using PlayerEvent = Engine::Event<PlayerController&>;
// The scene object of a spawned enemy.
using UnitSpawnEvent = Engine::Event<Engine::GameObject&>;

}  // namespace Tarvex
