/*
 * Runs a small battle from set-up to victory. Awake fills in what a directly opened scene lacks,
 * OnStart spawns the enemies and listens for their deaths, and the death handler counts them until
 * it ends the battle.
 */
#include "TestBattleMode.h"

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "engine/core/CommandLine.h"
#include "profile/PlayerDataManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/Armor.h"
#include "characters/Health.h"

namespace Tarvex {

// Only the enemy count is registered as a field, while the counters are results of the run.
ENGINE_REGISTER(TestBattleMode, GameModeBase) { c.Field("m_EnemyCount", &TestBattleMode::m_EnemyCount); }

void TestBattleMode::Awake() {
    if (Engine::CommandLine::Has("--scene")) {
        PlayerDataManager::Migrate();  // as the start-up would have
        auto& perks = PlayerDataManager::SavedData().perks;
        // The pointer leads into the saved perk list itself, so it holds only as long as that list
        // is not replaced or resized.
        if (!GlobalData::ActivePerk && !perks.empty()) GlobalData::ActivePerk = &perks.front();
        if (!DependencyController::IsLoaded("ViewManager"))
            DependencyController::SetLoaded("ViewManager", DependencyType::Local);
    }
    // The base class runs last, so it finds the perk and the dependency in place.
    GameModeBase::Awake();
}

void TestBattleMode::OnStart() {
    ++m_Starts;
    m_ControllerReadyAtStart = DependencyController::IsLoaded("InGameManager");
    InGameUnitManager* units = InGameUnitManager::Instance();
    for (int i = 0; i < m_EnemyCount; ++i) {
        // Spawn points repeat after three: five enemies would use 0, 1, 2, 0 and 1.
        Engine::GameObject* go = units->SpawnEnemy("Enemy", units->GetSpawnPointByIndex(i % 3));
        if (!go) continue;
        m_Enemies.push_back(go);
        auto* health = go->GetComponent<Health>();
        const float hp = GetHPWithDifficultyFactor(100);
        health->Initialize(hp);
        if (auto* armor = go->GetComponent<Armor>()) armor->Initialize(GetAPWithDifficultyFactor(20));
        health->OnDead().AddListener(*this, [this, go](Health&, int, Weapon::DamageType, float) {
            InGamePoolManager::Instance()->DestroyFromNetworkAfter(go, 5);
            if (++m_Dead >= m_EnemyCount) GameClear();
        });
    }
}

}  // namespace Tarvex
