#pragma once
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "app/UnitTeam.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Tarvex {

// A special unit's design.
struct UnitDesign {
    std::string Name;
    float HP = 0;
    float AP = 0;
    float MoveSpeed = 0;
    std::vector<Equipment> Weapons;
    Engine::Color UnitColor{};
    Equipment HeadGear = Equipment::None;
    Equipment BackGear = Equipment::None;
};

// A design that may appear from a phase on, with a chance in percent.
struct PhaseSpecialUnitDesign : UnitDesign {
    int SpawnPhase = 0;
};

struct PhaseSpecialZombieDesign : PhaseSpecialUnitDesign {
    float UnitScale = 0;
};

// One phase of a phased mode; the values are before difficulty scaling.
struct GameDifficultyPhase {
    std::string phaseName;
    std::vector<Equipment> weapons;
    int spawnCount = 0;
    float enemyHP = 0;
    float enemyAP = 0;
    int armorChance = 0;
    float enemySpeed = 0;
    float respawnTime = 0;
    int maxSpawn = 0;
    float initialDelay = 0;
};

// One unit to spawn.
struct UnitSpawnData {
    Tarvex::UnitTeam UnitTeam = Tarvex::UnitTeam::Ally;
    Engine::Vector3 Position{};
    Equipment Weapon = Equipment::None;
    Equipment CosmeticHat = Equipment::None;
    Equipment CosmeticBack = Equipment::None;
    float Health = 0;
    float Armor = 0;
    float AttackDistance = 0;
    float PredelayTimeToAttack = 0;
    float MoveSpeed = 0;
    Engine::Color UnitColor{};
    float UnitScale = 0;
};

// A unit spawned with a weapon and gear.
struct CharacterSpawnData {
    Equipment Weapon = Equipment::None;
    std::vector<Equipment> Attachments;
    Equipment HeadGear = Equipment::None;
    Equipment BackGear = Equipment::None;
    float HP = 0;
    float AP = 0;
    float AttackDistance = 0;
};

struct FollowingCharacterSpawnData : CharacterSpawnData {
    float PositionOffset = 0;
    Engine::Transform* FollowTarget = nullptr;
};

}  // namespace Tarvex
