#pragma once
#include "battle/ScriptedCourse.h"

namespace Tarvex {

class Tutorial;

// The training course for the scripted player: each step as it comes (on
// to the flags, the cards closed with their buttons, the practice enemies
// fought, pick-up, swap, sprint, crouch, leap, reload, a grenade taken and
// thrown, a heal).
class TutorialCourse : public IScriptedCourse {
public:
    explicit TutorialCourse(const Tutorial& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

private:
    const Tutorial& m_Mode;
};

}  // namespace Tarvex
