// The loss watch every mode shares: who is still alive, and when the
// battle is lost.
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"

namespace Tarvex {

// A registry entry whose handle no longer yields a soldier counts as not living. Offline, or
// without a battle controller, the answer is 1 or 0 for the local soldier.
int GameModeBase::LivingPlayers() {
    if (InGameManager* manager = InGameManager::Instance(); manager && Net::IsMultiplayer()) {
        int alive = 0;
        for (const auto& [actor, handle] : manager->PlayerRegistry())
            if (const PlayerController* soldier = handle.Get(); soldier && !soldier->Dead()) ++alive;
        return alive;
    }
    const PlayerController* soldier = PlayerController::Instance();
    return soldier && !soldier->Dead() ? 1 : 0;
}

// Dropping the earlier room listeners first keeps a second call from counting each event twice.
void GameModeBase::ListenForLoss() {
    StopLossWatch();
    if (Net::IsMultiplayer()) {
        InGameManager* manager = InGameManager::Instance();
        if (!manager) {
            Engine::Log::Error("GameModeBase: no battle controller to watch the players.");
            return;
        }
        // The soldier passed in is ignored: the whole registry is counted afresh, so no running
        // total can drift.
        auto recount = [this](PlayerController&) { CheckGameOver(); };
        // The ids are kept in the order dead, spawned, left, which StopLossWatch relies on by
        // index.
        m_PlayerListeners = {manager->OnPlayerDead().AddListener(*this, recount),
                             manager->OnPlayerSpawned().AddListener(*this, recount),
                             manager->OnPlayerLeft().AddListener(*this, recount)};
    } else if (PlayerController* soldier = PlayerController::Instance()) {
        if (Health* health = soldier->Health()) ListenToDeath(*health, [this](Health& h) {
                StopListening(h);
                HandleSinglePlayerDead();
            });
    }
}

void GameModeBase::StopLossWatch() {
    // Without a controller there is nothing to detach from, and the ids are simply forgotten.
    if (m_PlayerListeners.size() == 3)
        if (InGameManager* manager = InGameManager::Instance()) {
            manager->OnPlayerDead().RemoveListener(m_PlayerListeners[0]);
            manager->OnPlayerSpawned().RemoveListener(m_PlayerListeners[1]);
            manager->OnPlayerLeft().RemoveListener(m_PlayerListeners[2]);
        }
    m_PlayerListeners.clear();
}

void GameModeBase::CheckGameOver() {
    if (m_GameOver || LivingPlayers() > 0) return;
    // The watch ends before the call goes out, so a later death or leave cannot send the failure
    // again.
    StopLossWatch();
    Net::Call(*this, "MissionFail", Net::Target::All,
              {static_cast<std::uint8_t>(MissionFailureType::AllPlayersDead)});
}

void GameModeBase::HandleSinglePlayerDead() {
    if (m_GameOver) return;
    // Decided now: a clear in the seconds before the end pays nobody. The
    // soldier's own death is shown, so no banner or slow motion follows.
    m_GameOver = true;
    // Tells this loss apart from one announced through MissionFail, since no failure type is set
    // here.
    m_LostByPlayerDeath = true;
    ShowGameOver(SinglePlayerDeathDelay);
}

}  // namespace Tarvex
