// The scripted player in the mutation mode: it reads each wave's draw off
// the slot machine, as a player reads the three reels, and plays to it.
#include <algorithm>
#include <string>

#include "battle/GameModeBase.h"
#include "battle/InGameUnitManager.h"
#include "engine/core/Transform.h"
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

bool ScriptedPlayer::HoldsItsFeet() const { return RuleHolds(static_cast<int>(TRMMutation::Rule_GottaGoFast)); }

float ScriptedPlayer::RoundMove(Engine::Vector3 me, float move) const {
    // The waves come out of doors at both ends of the field, and the next
    // ones spawn while the last are still alive. A player keeps to the
    // ground between the doors, with room to give way on either side, and
    // stands to fight at its edge rather than backing into the corner by a
    // door, where the next wave steps out beside it.
    const InGameUnitManager* units = InGameUnitManager::Instance();
    if (move == 0 || !MutationMode() || !units || units->SpawnPoints().empty()) return move;
    // The innermost door at each end (doors on the soldier's own side of
    // the middle count for that end).
    float left = -1e9f, right = 1e9f;
    const float middle = m_Home.value_or(0.0f);
    for (const Engine::Transform* point : units->SpawnPoints()) {
        if (!point) continue;
        const float x = point->Position().x;
        if (x < middle) left = std::max(left, x);
        else right = std::min(right, x);
    }
    constexpr float kClear = 15.0f;  // how far short of those doors its ground ends
    if (right - left < 4 * kClear) return move;
    if ((move > 0 && me.x >= right - kClear) || (move < 0 && me.x <= left + kClear)) return 0;
    // Ten times its pace: a step carries it across the field in a moment
    // (the move key's pull builds up and dies away over a few frames), so
    // it stands and fights where it is.
    if (HoldsItsFeet()) return 0;
    return move;
}

}  // namespace Tarvex
