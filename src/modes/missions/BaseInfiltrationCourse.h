#pragma once
#include <optional>

#include "battle/ScriptedCourse.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

class BaseInfiltration;

// The base's route for the scripted player: the camera switch first, then
// every document, then the exit, through the doors that lead there. While
// the base is unaware it keeps out of every watcher's sight: it waits
// where a guard or camera would see it next, slips into a hiding spot when
// a patrol comes its way and leaves it once the patrol has passed; a door
// is used only when its far side is out of sight. Once loud it fights its
// way along the same route.
class BaseInfiltrationCourse : public IScriptedCourse {
public:
    explicit BaseInfiltrationCourse(const BaseInfiltration& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    // Where next: the object to use and the x to walk to (the door on the
    // way when the goal lies in another piece of the base).
    struct Goal {
        Engine::GameObject* object = nullptr;
        float x = 0;
        bool door = false;
        bool escape = false;
    };
    std::optional<Goal> NextGoal(const PlayerController& soldier) const;
    // A watcher (guard or camera) would see a soldier at x (height y)
    // within `margin` more than its reach; `approaching` widens it for a
    // patrol walking toward x.
    static bool Watched(float x, float y, float margin, float approaching);

private:
    const BaseInfiltration& m_Mode;
};

}  // namespace Tarvex
