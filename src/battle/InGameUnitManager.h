#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/UnitTeam.h"
#include "battle/KillEvent.h"
#include "engine/core/Component.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Math.h"

namespace Tarvex {

class BaseCharacterController;

// What kind of unit a scene spawn point stands for.
#define TARVEX_UNIT_TYPE_VALUES(X)   \
    X(StationaryMG, 0)               \
    X(StationaryAT, 1)               \
    X(DefaultUnit, 2)                \
    X(StationaryFlameThrower, 3)     \
    X(StationaryGrenade, 4)          \
    X(StationaryDefault, 10000)
ENGINE_ENUM(UnitType, std::int32_t, TARVEX_UNIT_TYPE_VALUES)

// The battle's registry of computer-controlled units: spawns them by
// template name (networked, through the pools), keeps the living ones of each
// team and tells listeners about every spawned enemy.
class InGameUnitManager : public Engine::Component {
    ENGINE_COMPONENT(InGameUnitManager)
public:
    void Start() override;
    void OnDestroy() override;
    static InGameUnitManager* Instance() { return m_Instance.Get(); }

    // The live lists (other parts add and remove their own members).
    std::vector<BaseCharacterController*>& SpawnedAllies() { return m_SpawnedUnits[UnitTeam::Ally]; }
    std::vector<BaseCharacterController*>& SpawnedEnemies() { return m_SpawnedUnits[UnitTeam::Enemy]; }
    std::vector<BaseCharacterController*>& GetSpawnedUnits(UnitTeam team) { return m_SpawnedUnits[team]; }

    const std::vector<Engine::Transform*>& SpawnPoints() const { return m_SpawnPoints; }
    // The position of spawn point `spawnIndex`; the manager's own position
    // (and a logged error) for an index outside the scene's points.
    Engine::Vector3 GetSpawnPointByIndex(int spawnIndex) const;
    Engine::Vector3 AllyDefaultTargetPoint() const;
    void SetAllyDefaultTargetPoint(Engine::Transform* point) { m_AllyDefaultTargetPoint = point; }
    Engine::Vector3 EnemyDefaultTargetPoint() const;
    UnitSpawnEvent& OnEnemySpawn() { return m_OnEnemySpawn; }

    // Null (and a logged error) when the template has no pool or the object no Health.
    Engine::GameObject* SpawnUnit(const std::string& key, Engine::Vector3 position);
    Engine::GameObject* SpawnUnit(const std::string& key, const Engine::Transform& spawnPoint);
    Engine::GameObject* SpawnEnemy(Engine::Vector3 position) { return SpawnEnemy("Enemy", position); }
    Engine::GameObject* SpawnEnemy(const Engine::Transform& point) { return SpawnEnemy("Enemy", point); }
    Engine::GameObject* SpawnEnemy(const std::string& key, Engine::Vector3 position);
    Engine::GameObject* SpawnEnemy(const std::string& key, const Engine::Transform& spawnPoint);
    Engine::GameObject* SpawnAlly(Engine::Vector3 position) { return SpawnAlly("Ally", position); }
    Engine::GameObject* SpawnAlly(const Engine::Transform& point) { return SpawnAlly("Ally", point); }
    Engine::GameObject* SpawnAlly(const std::string& key, Engine::Vector3 position);
    Engine::GameObject* SpawnAlly(const std::string& key, const Engine::Transform& spawnPoint);

    // Scene data.
    std::vector<Engine::Transform*> m_SpawnPoints;
    Engine::Transform* m_AllyDefaultTargetPoint = nullptr;
    Engine::Transform* m_EnemyDefaultTargetPoint = nullptr;

private:
    Engine::GameObject* SpawnListed(const std::string& key, Engine::Vector3 position, UnitTeam team);

    std::map<UnitTeam, std::vector<BaseCharacterController*>> m_SpawnedUnits{{UnitTeam::Ally, {}},
                                                                            {UnitTeam::Enemy, {}}};
    UnitSpawnEvent m_OnEnemySpawn;
    static Engine::Handle<InGameUnitManager> m_Instance;
};

}  // namespace Tarvex
