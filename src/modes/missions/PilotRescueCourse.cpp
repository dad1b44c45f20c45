#include "modes/missions/PilotRescueCourse.h"

#include <cmath>

#include "characters/PlayerController.h"
#include "modes/missions/PilotRescue.h"
#include "modes/missions/TrainAssaultCourse.h"

namespace Tarvex {

CourseStep PilotRescueCourse::NextStep(const PlayerController& soldier, float) {
    CourseStep step;
    if (m_Mode.Escaped()) {
        step.done = true;
        return step;
    }
    auto centre = [](const MissionModeBase::Area& a) { return 0.5f * (a.min.x + a.max.x); };
    if (m_Mode.EscapeAvailable() && m_Mode.TriggerOpen(m_Mode.EscapeTrigger())) {
        step.walkTo = centre(m_Mode.EscapeArea());
        return step;
    }
    float to = 0;
    if (!m_Mode.PilotSpawned())
        to = centre(m_Mode.PilotSpawnArea());
    else if (!m_Mode.FinalAssault())
        to = centre(m_Mode.PilotFollowArea());
    else if (!m_Mode.EscapeHeloComing())
        to = centre(m_Mode.CallExtractionArea());
    else
        // The hold: at the point, where the aircraft will land.
        to = centre(m_Mode.EscapeArea());
    // Against soldiers it clears the way as it goes: one walked past fires
    // into its back, with the next ones ahead. A horde is walked through.
    WalkFighting(soldier, to, step, false, false, m_Mode.GameMode() == GameMode::PilotRescue);
    return step;
}

}  // namespace Tarvex
