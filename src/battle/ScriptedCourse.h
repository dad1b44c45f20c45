#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

class PlayerController;

// Where next on a mode's own course, as the scripted player reads it. A
// step names at most one thing to do besides walking: a key to press, a
// button on screen to press (a card's close, a panel's opener, a choice),
// or an object on the field to use with the interact key.
struct CourseStep {
    // Nothing of the course now: the player fights whatever enemy is in
    // sight, and waits where it stands while none is.
    bool fight = false;
    // The course is over: the player stands and touches nothing.
    bool done = false;
    // A point to walk to (along the course) and the keys held meanwhile.
    std::optional<float> walkTo;
    std::set<std::string> hold;
    // A key pressed once.
    std::string press;
    // A button to press with the pointer; `closesPanel` when it closes one.
    Engine::GameObject* button = nullptr;
    bool closesPanel = false;
    // A list to turn the mouse wheel over (by `scroll` notches, positive up),
    // to bring a row into view before its button is pressed.
    Engine::GameObject* scrollOver = nullptr;
    float scroll = 0;
    // The object to use with the interact key, once it is the one in reach.
    Engine::GameObject* interact = nullptr;
    // Where the pointer aims, and whether the trigger is pulled.
    std::optional<Engine::Vector3> aimAt;
    bool fire = false;
};

// A mode's course for the scripted player (the training course, the range,
// a mission's route). It reads the battle and never changes it; what it
// keeps is only its own progress along the course.
class IScriptedCourse {
public:
    virtual ~IScriptedCourse() = default;
    // The step for this frame; `clock` is the player's own battle seconds.
    virtual CourseStep NextStep(const PlayerController& soldier, float clock) = 0;
};

}  // namespace Tarvex
