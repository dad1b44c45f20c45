#pragma once
#include <string>
#include <vector>

#include "app/DependencyController.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"

// A flat battlefield for the computer-run units: the managers, pools of the
// named unit templates ("battle/NAME"), the registry with its two default
// target points (enemies walk to x = -60, allies to x = 60) and 400 units of
// ground; more managers and objects may be added.
namespace UnitField {

inline void Register(const std::string& scene, const std::vector<std::string>& units,
                     Engine::Json extraManagers = Engine::Json::array(), Engine::Json extraObjects = Engine::Json::array(),
                     Engine::Json extraPools = Engine::Json::array()) {
    Engine::Json pools = std::move(extraPools);
    for (const std::string& name : units)
        pools.push_back({{"name", name}, {"targetPrefab", "battle/" + name}, {"defaultSize", 2}, {"extendSize", 2}});
    Engine::Json managers = Engine::Json::array({
        {{"type", "PrefabManager"}},
        {{"type", "InGameManager"}},
        {{"type", "InGamePoolManager"}, {"fields", {{"m_PoolGroups", pools}}}},
        {{"type", "InGameUnitManager"}, {"fields", {{"m_EnemyDefaultTargetPoint", {{"$ref", "Points/EnemyGoal"}}},
                                                    {"m_AllyDefaultTargetPoint", {{"$ref", "Points/AllyGoal"}}}}}}});
    for (auto& m : extraManagers) managers.push_back(m);
    Engine::Json objects = Engine::Json::array({
        {{"name", "Managers"}, {"components", managers}},
        {{"name", "Ground"}, {"layer", "Ground"}, {"position", {0, -0.5, 0}},
         {"components", Engine::Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {400, 1}}}}}})}},
        {{"name", "Points"}, {"children", Engine::Json::array({{{"name", "EnemyGoal"}, {"position", {-60, 0.1, 0}}},
                                                              {{"name", "AllyGoal"}, {"position", {60, 0.1, 0}}}})}}});
    for (auto& o : extraObjects) objects.push_back(o);
    Engine::SceneManager::Register(scene, Engine::Json{{"objects", objects}});
    // The managers a battle scene finds already running.
    for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "InGameUIManager",
                             "InGameInputManager", "PlayerController", "ViewManager", "InGameLayoutManager",
                             "PlayerCameraController", "GameSettingManager"})
        Tarvex::DependencyController::SetLoaded(name, Tarvex::DependencyType::Global);
}

}  // namespace UnitField
