/*
 * Decides, one step at a time, what a scripted player does on the shooting range. Each call reads
 * the range's present state and returns a step: a button to press, a key, a place to walk to, a
 * point to aim at or a shot. m_Kind moves through the four target kinds and m_KindSince holds the
 * time when firing at the current row began. Once the kinds are used up, the steps lead out
 * through the pause screen.
 */
#include "modes/arena/RangeCourse.h"

#include <iterator>

#include "battle/InGameManager.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "modes/arena/ShootingRange.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// The pause screen's way out: the one button named "Exit" on screen.
Engine::GameObject* VisibleExitButton() {
    for (Engine::UI::Button* b : Engine::Runtime::Get().FindObjectsOfType<Engine::UI::Button>())
        if (b->GetGameObject().Name() == "Exit" && b->GetGameObject().ActiveInHierarchy()) return &b->GetGameObject();
    return nullptr;
}

}  // namespace

// Nothing waits in here: a task that takes several actions is spread over several calls, each
// choosing its action from what the screen and the row show at that moment.
CourseStep RangeCourse::NextStep(const PlayerController& soldier, float clock) {
    static constexpr TargetType kinds[] = {TargetType::PracticeTarget, TargetType::Humanoid, TargetType::Obstacle,
                                           TargetType::Vehicle};
    constexpr int kindCount = static_cast<int>(std::size(kinds));
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    step.aimAt = me;
    // Every kind fired at: out through the pause screen.
    if (m_Kind >= kindCount) {
        // Takes two stages: Escape is pressed until the game reports that it is paused, then the
        // exit button is pressed. If no such button is visible yet, the step carries a null button
        // and the next call looks again.
        const InGameManager* manager = InGameManager::Instance();
        if (manager && manager->Paused()) step.button = VisibleExitButton();
        else step.press = "Escape";
        return step;
    }
    const TargetType kind = kinds[m_Kind];
    // Picks the kind from the set-up panel, unless its row already stands.
    if (m_Range.CurrentTargetType() != kind) {
        // Must list the buttons in the same order as kinds, since m_Kind indexes both.
        Engine::GameObject* choose[] = {m_Range.m_SetPracticeTargetButton, m_Range.m_SetHumanoidTargetButton,
                                        m_Range.m_SetObstacleTargetButton, m_Range.m_SetVehicleTargetButton};
        step.button = ShootingRange::SetupUIOpened() ? choose[m_Kind] : m_Range.m_OpenSetupButton;
        // Restarts the timing for the new row, so time spent in the panel does not count as firing
        // time. Moving on to the next kind relies on this too, because m_KindSince is not cleared
        // there.
        m_KindSince = -1;
        return step;
    }
    if (m_KindSince < 0) m_KindSince = clock;
    // The first target still standing, from a few paces back.
    const Health* target = nullptr;
    for (const Health* t : m_Range.Targets())
        if (t && !t->Dead() && t->GetGameObject().ActiveInHierarchy()) {
            target = t;
            break;
        }
    const float elapsed = clock - m_KindSince;
    // A row is finished when no target stands, when the firing time is up and some damage was
    // done, or when four times that time has passed regardless. With 4 seconds, that is after 4
    // seconds with damage and after 16 without.
    if (!target || (elapsed >= m_Seconds && m_Range.AccumulatedDamage() > 0) || elapsed > 4 * m_Seconds) {
        // The total has to be saved now: picking the next kind resets the range's measurements to
        // zero.
        m_Totals.push_back(m_Range.AccumulatedDamage());
        Engine::Log::Info(Engine::Str("Autopilot: ", Engine::EnumToString(kind), " targets took ",
                                      m_Range.AccumulatedDamage(), " damage"));
        ++m_Kind;
        step.aimAt.reset();
        return step;
    }
    const Engine::Vector3 at = target->GetTransform().Position();
    // The stand lies on the lower x side of the target. For a target at x = 20 it is 13, or 11 for
    // a vehicle, and half a unit either way counts as being there.
    const float stand = at.x - (kind == TargetType::Vehicle ? 9.0f : 7.0f);
    const bool there = stand <= me.x + 0.5f && stand >= me.x - 0.5f;
    if (!there) step.walkTo = stand;
    const WeaponBase* weapon = soldier.CurrentWeapon();
    const bool reloading = weapon && weapon->Reloading();
    if (weapon && !reloading && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    // Facing the row and near the stand, it fires.
    step.aimAt = at + Engine::Vector3{0, 0.9f, 0};
    step.fire = there && !reloading;
    return step;
}

}  // namespace Tarvex
