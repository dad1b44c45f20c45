#pragma once
#include "battle/ScriptedCourse.h"

namespace Tarvex {

class PilotRescue;

// The crash site's route for the scripted player: forward to the pilot,
// fighting on the way; on to the extraction point and held there until
// the aircraft lands; then aboard.
class PilotRescueCourse : public IScriptedCourse {
public:
    explicit PilotRescueCourse(const PilotRescue& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

private:
    const PilotRescue& m_Mode;
};

}  // namespace Tarvex
