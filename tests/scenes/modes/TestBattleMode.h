#pragma once
#include <vector>

#include "battle/GameModeBase.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

// A minimal mode for test battles: spawns m_EnemyCount enemies at the
// scene's spawn points when it starts, gives each dead one back to the pools
// 5 s after its death and clears the battle when all are dead.
class TestBattleMode : public GameModeBase {
    ENGINE_COMPONENT(TestBattleMode)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Bodycount; }
    int ClearCashReward() const override { return 100; }
    int ClearEXPReward() const override { return 50; }
    float KillCashReward() const override { return 5; }
    float KillEXPReward() const override { return 2; }
    int Kills() const override { return m_Dead; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }

    // Opened by the game's --scene (without the battle set-up), it plays
    // with the profile's first perk and does without screens.
    void Awake() override;

    void GameClear() override {
        ++m_GameClearCalls;
        GameModeBase::GameClear();
    }

    int m_EnemyCount = 3;
    int m_Starts = 0;
    int m_WeaponSetups = 0;
    int m_Dead = 0;
    int m_GameClearCalls = 0;
    bool m_ControllerReadyAtStart = false;
    std::vector<Engine::GameObject*> m_Enemies;

protected:
    void OnStart() override;
    void SetupWeapons() override { ++m_WeaponSetups; }
};

}  // namespace Tarvex
