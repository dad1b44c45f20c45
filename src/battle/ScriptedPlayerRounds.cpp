// The scripted player in the mutation mode: it reads each wave's draw off
// the slot machine, as a player reads the three reels, and plays to it.
#include <string>

#include "battle/GameModeBase.h"
#include "battle/ScriptedPlayer.h"
#include "modes/arena/TRMMutation.h"
#include "modes/arena/TotallyRandomMess.h"

namespace Tarvex {

namespace {

const TotallyRandomMess* MutationMode() { return dynamic_cast<const TotallyRandomMess*>(GameModeBase::Instance()); }

}  // namespace

bool ScriptedPlayer::RuleHolds(int rule) const {
    const TotallyRandomMess* mode = MutationMode();
    return mode && mode->RuleSteps() > 0 && mode->HasRule(static_cast<TRMMutation>(rule));
}

std::string ScriptedPlayer::RoundReading() const {
    const TotallyRandomMess* mode = MutationMode();
    if (!mode || mode->EnemyMutation() == TRMMutation::Unknown) return "";
    return " wave " + std::to_string(mode->Wave()) + " " + TRM::Key(mode->EnemyMutation()) + " " +
           TRM::Key(mode->RuleMutation1()) + " " + TRM::Key(mode->RuleMutation2());
}

float ScriptedPlayer::GrenadeInterval() const {
    // Grenades that are not used up go every few seconds, at every group.
    return RuleHolds(static_cast<int>(TRMMutation::Rule_Bomberman)) ? 3.0f : m_GrenadeInterval;
}

}  // namespace Tarvex
