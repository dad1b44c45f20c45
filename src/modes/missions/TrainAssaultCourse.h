#pragma once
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
    // How near (units) an enemy must be for the player to stop and fight.
    static constexpr float FightRange = 16;

private:
    const TrainAssault& m_Mode;
};

// Whether a living enemy is within `range` of x (the scripted player's view).
bool EnemyWithin(float x, float range);

}  // namespace Tarvex
