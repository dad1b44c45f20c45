#pragma once
#include <optional>
#include "battle/ScriptedCourse.h"

namespace Tarvex {

class TrainAssault;

// The train's route for the scripted player: forward to the bomb point,
// fighting what comes within sight; back to the hold's cover, fighting to
// the rear until the escape opens; then to the escape helicopter.
class TrainAssaultCourse : public IScriptedCourse {
public:
    explicit TrainAssaultCourse(const TrainAssault& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

private:
    const TrainAssault& m_Mode;
};

class BaseCharacterController;

// How near (units) an enemy must be for the scripted player to fire at it
// on its way.
inline constexpr float WalkFightRange = 13;
// The nearest living enemy within `range` of x (null: none); with `way`
// (+1, -1) only one on that side of x, and with `level` only one less than
// four up or down of it.
const BaseCharacterController* NearestEnemyWithin(float x, float range, float way = 0,
                                                   std::optional<float> level = std::nullopt);
bool EnemyWithin(float x, float range);
// Whether to take up the weapon lying in reach: against a horde one whose
// rounds go through more bodies; against soldiers a loaded gun for an empty
// one, or a long gun for a handgun.
bool TakesLyingWeapon(const PlayerController& soldier, bool horde);
// A step toward `to` firing at the nearest enemy in range on the way;
// hurt with enemies near, the player's own fight instead.
// `rush`: through a slow horde, firing, giving no ground until badly hurt.
// `holdGround`: while fit it stands and fires at soldiers close by instead of
// leaving them to the player's own fight (which falls back out of their reach).
// `clearAhead`: it does not walk on past an enemy standing on its way
// within reach, but stands and fires until that one falls.
bool WalkFighting(const PlayerController& soldier, float to, CourseStep& step, bool rush = false, bool holdGround = false,
                  bool clearAhead = false);

}  // namespace Tarvex
