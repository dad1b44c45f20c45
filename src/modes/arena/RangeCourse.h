#pragma once
#include <vector>

#include "battle/ScriptedCourse.h"

namespace Tarvex {

class ShootingRange;

// The shooting range for the scripted player: it stands back from the row,
// fires at each kind of target in turn (picked from the set-up panel), then
// leaves the range through the pause screen.
class RangeCourse : public IScriptedCourse {
public:
    explicit RangeCourse(const ShootingRange& range) : m_Range(range) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    // The damage totalled on each kind of target fired at, in turn.
    const std::vector<float>& Totals() const { return m_Totals; }
    // Seconds it fires at each kind.
    float m_Seconds = 4;

private:
    const ShootingRange& m_Range;
    int m_Kind = 0;
    float m_KindSince = -1;
    std::vector<float> m_Totals;
};

}  // namespace Tarvex
