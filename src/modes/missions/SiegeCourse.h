#pragma once
#include <set>

#include "battle/ScriptedCourse.h"

namespace Tarvex {

class Siege;
class MapBase;

// The building's route for the scripted player: from the van to the
// entrance; on every floor the enemies in sight first, then the loot, then
// each room behind a door not yet used (its enemies, its loot, and back),
// then the stairs once the floor is secured; on the rooftop the boss.
class SiegeCourse : public IScriptedCourse {
public:
    explicit SiegeCourse(const Siege& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

private:
    // Walks to the object and uses it once in reach.
    static void Use(const PlayerController& soldier, Engine::GameObject& object, CourseStep& step);
    bool FightIn(const PlayerController& soldier, const MapBase* piece, CourseStep& step) const;
    bool LootIn(const PlayerController& soldier, const MapBase* piece, CourseStep& step) const;

    const Siege& m_Mode;
    // The doors used on the current level (its own progress).
    std::set<const void*> m_UsedDoors;
    int m_Level = -1;
};

}  // namespace Tarvex
