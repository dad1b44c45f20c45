#include "modes/arena/TutorialCourse.h"

#include <cmath>

#include "battle/InGameUIManager.h"
#include "battle/ItemBase.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/arena/Tutorial.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// The nearest weapon lying free on the course's ground.
WeaponBase* FreeWeapon(Engine::Vector3 from) {
    WeaponBase* best = nullptr;
    for (WeaponBase* w : Engine::Runtime::Get().FindObjectsOfType<WeaponBase>()) {
        const Engine::Vector3 p = w->GetTransform().Position();
        if (w->Owner() || !w->GetGameObject().ActiveInHierarchy() || p.y > from.y + 4) continue;
        if (!best || std::fabs(p.x - from.x) < std::fabs(best->GetTransform().Position().x - from.x)) best = w;
    }
    return best;
}

ItemBase* GrenadeOnTheGround() {
    for (ItemBase* item : Engine::Runtime::Get().FindObjectsOfType<ItemBase>())
        if (item->ItemName() == "Grenade" && item->GetGameObject().ActiveInHierarchy()) return item;
    return nullptr;
}

// The close button of the information card open now.
Engine::GameObject* OpenCardButton(const Tutorial& mode) {
    for (Engine::GameObject* b : {mode.m_EnemySpawnTutorialCloseButton, mode.m_PickupWeaponTutorialCloseButton,
                                  mode.m_CrouchDetailTutorialCloseButton, mode.m_LeapingTutorialCloseButton,
                                  mode.m_GrenadeTutorialCloseButton, mode.m_MedikitTutorialCloseButton})
        if (b && b->ActiveInHierarchy()) return b;
    return nullptr;
}

}  // namespace

CourseStep TutorialCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const std::string& name = m_Mode.Step();
    // The practice enemies come out of their doors ahead: the soldier
    // waits for them where it stands, then fights as anywhere else.
    if (name == "two enemies" || (name == "grenade pick-up" && !GrenadeOnTheGround())) {
        step.fight = true;
        return step;
    }
    if (Engine::GameObject* close = OpenCardButton(m_Mode)) {
        step.button = close;
        step.closesPanel = true;
        return step;
    }
    const Engine::Vector3 me = soldier.GetTransform().Position();
    if (name == "movement" || name == "fire") {
        step.hold = {"D"};  // on to the next flag
    } else if (name == "pick-up") {
        // To the weapon a practice enemy dropped, then take it.
        if (WeaponBase* w = FreeWeapon(me)) {
            InGameUIManager* ui = InGameUIManager::Instance();
            if (std::fabs(w->GetTransform().Position().x - me.x) < 1.2f && ui && ui->Visible(ui->SwitchWeaponButton()))
                step.press = "F";
            else
                step.walkTo = w->GetTransform().Position().x;
        }
    } else if (name == "swap") {
        step.press = "Q";
    } else if (name == "sprint") {
        // Back and forth, so the course's ends are never reached.
        step.hold = {"Left Shift", std::fmod(clock, 4.0f) < 2.0f ? "A" : "D"};
    } else if (name == "crouch") {
        step.hold = {"S"};
    } else if (name == "leap") {
        step.press = "Space";
    } else if (name == "reload") {
        step.press = "R";
    } else if (name == "grenade pick-up") {
        if (ItemBase* g = GrenadeOnTheGround()) step.walkTo = g->GetTransform().Position().x;
    } else if (name == "grenade throw") {
        step.press = "G";
    } else if (name == "medikit") {
        step.press = "H";
    }
    return step;
}

}  // namespace Tarvex
