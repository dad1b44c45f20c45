/*
 * Spawns networked units from named templates and keeps a list of them for each team. The spawns
 * here all pass through SpawnUnit, which insists on a Health component and resets the figures a
 * pooled object brings along. Allies and enemies go on through SpawnListed, which initializes the
 * controller, lists it and hooks its death so that the entry is taken out again. The enemy event
 * comes last, so its listeners receive a unit that is already initialized and listed.
 */
#include "battle/InGameUnitManager.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex {

Engine::Handle<InGameUnitManager> InGameUnitManager::m_Instance;

ENGINE_REGISTER(InGameUnitManager, Engine::Component) {
    c.Field("m_SpawnPoints", &InGameUnitManager::m_SpawnPoints);
    c.Field("m_AllyDefaultTargetPoint", &InGameUnitManager::m_AllyDefaultTargetPoint);
    c.Field("m_EnemyDefaultTargetPoint", &InGameUnitManager::m_EnemyDefaultTargetPoint);
}

void InGameUnitManager::Start() {
    m_Instance = this;
    DependencyController::SetLoaded("InGameUnitManager", DependencyType::Local);
}

void InGameUnitManager::OnDestroy() {
    // Clears the instance only while it is still this one: a manager that started before the old
    // one was destroyed keeps its place.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

Engine::Vector3 InGameUnitManager::GetSpawnPointByIndex(int spawnIndex) const {
    // The range is tested before the element is read. With three points, indexes 0 to 2 pass,
    // while -1 and 3 fall back to the manager's position, as does an index whose entry is null.
    if (spawnIndex < 0 || spawnIndex >= static_cast<int>(m_SpawnPoints.size()) || !m_SpawnPoints[spawnIndex]) {
        Engine::Log::Error(Engine::Str("No spawn point with index ", spawnIndex, " (the scene has ",
                                       m_SpawnPoints.size(), ")."));
        return GetTransform().Position();
    }
    return m_SpawnPoints[spawnIndex]->Position();
}

Engine::Vector3 InGameUnitManager::AllyDefaultTargetPoint() const {
    return m_AllyDefaultTargetPoint ? m_AllyDefaultTargetPoint->Position() : GetTransform().Position();
}

Engine::Vector3 InGameUnitManager::EnemyDefaultTargetPoint() const {
    return m_EnemyDefaultTargetPoint ? m_EnemyDefaultTargetPoint->Position() : GetTransform().Position();
}

Engine::GameObject* InGameUnitManager::SpawnUnit(const std::string& key, Engine::Vector3 position) {
    Engine::GameObject* go = Net::Instantiate(key, position, Engine::Quaternion::Identity());
    if (!go) return nullptr;  // the pool logged why
    Health* health = go->GetComponent<Health>();
    if (!health) {
        Engine::Log::Error("Object doesn't have Health Component.");
        // The object was created through Net, so it is given up the same way.
        Net::Destroy(go);
        return nullptr;
    }
    // A pooled object may come back hurt: it starts each life on its
    // template's figures unless the spawner sets its own.
    health->RestoreTemplateFigures();
    if (Armor* armor = go->GetComponent<Armor>()) armor->RestoreTemplateFigures();
    return go;
}

Engine::GameObject* InGameUnitManager::SpawnUnit(const std::string& key, const Engine::Transform& spawnPoint) {
    return SpawnUnit(key, spawnPoint.Position());
}

Engine::GameObject* InGameUnitManager::SpawnListed(const std::string& key, Engine::Vector3 position, UnitTeam team) {
    Engine::GameObject* go = SpawnUnit(key, position);
    if (!go) return nullptr;
    auto* unit = go->GetComponent<BaseCharacterController>();
    if (!unit) {
        Engine::Log::Error(Engine::Str("Spawned object ", key, " has no unit controller."));
        Net::Destroy(go);
        return nullptr;
    }
    unit->ForceInitialize();
    // A unit that went back to its pool alive is still listed from that life.
    auto& list = m_SpawnedUnits[team];
    // Keeps each unit in its list once, whatever number of lives it has had.
    if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
    Engine::Handle<BaseCharacterController> handle(unit);
    // SpawnUnit returned null for an object without Health, so the component needs no check here.
    // The callback holds a handle and resolves it only when the death is reported.
    go->GetComponent<Health>()->OnDead().AddListener(*this, [this, team, handle](Health&, int, Weapon::DamageType,
                                                                                float) {
        // Looks the list up by team again at the time of death. When the unit is no longer listed,
        // the erase removes nothing.
        auto& list = m_SpawnedUnits[team];
        list.erase(std::remove(list.begin(), list.end(), handle.Get()), list.end());
    });
    return go;
}

Engine::GameObject* InGameUnitManager::SpawnEnemy(const std::string& key, Engine::Vector3 position) {
    Engine::GameObject* go = SpawnListed(key, position, UnitTeam::Enemy);
    // A failed spawn raises no event.
    if (go) m_OnEnemySpawn.Invoke(*go);
    return go;
}

Engine::GameObject* InGameUnitManager::SpawnEnemy(const std::string& key, const Engine::Transform& spawnPoint) {
    return SpawnEnemy(key, spawnPoint.Position());
}

Engine::GameObject* InGameUnitManager::SpawnAlly(const std::string& key, Engine::Vector3 position) {
    return SpawnListed(key, position, UnitTeam::Ally);
}

Engine::GameObject* InGameUnitManager::SpawnAlly(const std::string& key, const Engine::Transform& spawnPoint) {
    return SpawnAlly(key, spawnPoint.Position());
}

}  // namespace Tarvex
