#include "modes/warfare/CourseTargets.h"
#include "modes/warfare/StrongholdCourse.h"

#include <cmath>
#include <limits>

#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "modes/warfare/Stronghold.h"
#include "battle/CapturePoint.h"
#include "battle/Interactable.h"
#include "characters/MachineCharacterController.h"
#include "modes/warfare/StrongholdShops.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// The open shop of the kind nearest its post, among those at the front.
template <class Shop>
Engine::GameObject* NearestShop(float from, float& x) {
    Engine::GameObject* best = nullptr;
    float bestD = 25;
    for (Shop* shop : Engine::Runtime::Get().FindObjectsOfType<Shop>()) {
        if (!shop->Open()) continue;
        const float at = shop->GetTransform().Position().x;
        if (std::fabs(at - from) < bestD) bestD = std::fabs(at - from), best = &shop->GetGameObject(), x = at;
    }
    return best;
}

}  // namespace

float StrongholdCourse::GuardX() const {
    // In front of the HQ by its defence shops, where the waves meet the
    // soldier and the defences instead of the HQ; a bought base keeps its
    // own gunner.
    const auto& groups = m_Mode.BaseGroups();
    if (groups.empty() || !groups[0].Base) return 0;
    return groups[0].Base->GetTransform().Position().x + m_HQLead;
}

Engine::GameObject* StrongholdCourse::ShopFor(enum Errand errand, float& x) const {
    const float from = GuardX();
    switch (errand) {
        case Errand::Barricade: return NearestShop<StrongholdBarricadeShop>(from, x);
        case Errand::Sentry: return NearestShop<StrongholdSentryShop>(from, x);
        case Errand::RocketSentry: return NearestShop<StrongholdRocketSentryShop>(from, x);
        case Errand::Base:
            (void)from;
            for (StrongholdBaseUnlockShop* shop : Engine::Runtime::Get().FindObjectsOfType<StrongholdBaseUnlockShop>())
                if (shop->PreviousUnlocked() && !shop->Purchased()) {
                    x = shop->GetTransform().Position().x;
                    return &shop->GetGameObject();
                }
            return nullptr;
        case Errand::Command: return nullptr;
    }
    return nullptr;
}

bool StrongholdCourse::PanelStep(CourseStep& step, StrongholdCommand command) {
    // Hands off the trigger while it works the panel.
    step.fire = false;
    if (m_Mode.ErrorPanel() && m_Mode.ErrorPanel()->ActiveInHierarchy()) {
        step.button = m_Mode.CloseErrorButton();
        step.closesPanel = true;
        return true;
    }
    const StrongholdCommandType tab = IsProductionCommand(command) ? StrongholdCommandType::Production
                                                                   : StrongholdCommandType::Upgrades;
    if (!m_Mode.PanelOpen()) step.button = m_Mode.OpenCommandPanelButton();
    else if (m_Mode.CommandType() != tab) step.button = m_Mode.CommandTabButton(tab);
    else step.button = m_Mode.CommandBuyButton(command);
    // A row below (or above) the list's view is scrolled into it first.
    Engine::GameObject* rows = m_Mode.CommandPanelItemContainer();
    Engine::Transform* view = rows ? rows->GetTransform().Parent() : nullptr;
    if (step.button && view && m_Mode.PanelOpen() && m_Mode.CommandType() == tab) {
        Engine::UI::Canvas::ForceUpdateCanvases();
        auto* b = step.button->GetComponent<Engine::UI::RectTransform>();
        auto* v = view->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (b && v) {
            const Engine::UI::Rect br = b->WorldRect(), vr = v->WorldRect();
            const float dir = br.y < vr.y ? 1.0f : (br.y + br.h > vr.y + vr.h ? -1.0f : 0.0f);
            if (dir != 0) {
                step.scrollOver = &view->GetGameObject();
                step.scroll = dir;
                step.button = nullptr;
                return true;
            }
        }
    }
    return step.button != nullptr;
}

bool StrongholdCourse::RunErrand(CourseStep& step, const PlayerController& soldier, float clock) {
    if (m_Next >= m_Plan.size()) {
        if (m_Mode.PanelOpen()) {
            step.button = m_Mode.CloseCommandPanelButton();
            step.closesPanel = true;
            return true;
        }
        return false;
    }
    const Purchase& p = m_Plan[m_Next];
    int cost = 0;
    float x = 0;
    Engine::GameObject* shop = nullptr;
    if (p.errand == Errand::Command) {
        cost = m_Mode.GetCommandCost(p.command);
        // Already bought (or no longer on sale): on to the next.
        if (!m_Mode.HasCommand(p.command) || m_Mode.GetCommandLevel(p.command) >= p.level ||
            m_Mode.GetCommandLevel(p.command) >= StrongholdCommandInfoOf(p.command).purchases) {
            ++m_Next;
            return false;
        }
    } else {
        if (m_HadShop) {
            // The errand's shop closed (its defence stands) or went (its base is bought).
            Interactable* kept = m_Shop.Get();
            auto* unit = dynamic_cast<StrongholdUnitShopBase*>(kept);
            auto* base = dynamic_cast<StrongholdBaseUnlockShop*>(kept);
            if (!kept || (unit && !unit->Open()) || (base && base->Purchased() && !base->GetGameObject().ActiveInHierarchy())) {
                Engine::Log::Info(Engine::Str("Autopilot: errand ", static_cast<int>(m_Next), " done in the stronghold"));
                m_Shop = {};
                m_HadShop = false;
                m_ErrandSince = -1;
                m_ErrandTime = 0;
                m_BaseWalk = false;
                ++m_Next;
                return false;
            }
            shop = &kept->GetGameObject();
            x = shop->GetTransform().Position().x;
        } else {
            shop = ShopFor(p.errand, x);
        }
        if (!shop) {
            ++m_Next;
            return false;
        }
        if (auto* unit = shop->GetComponent<StrongholdUnitShopBase>()) cost = unit->Cost();
        if (auto* base = shop->GetComponent<StrongholdBaseUnlockShop>()) cost = base->Cost();
    }
    if (m_Mode.Resources() < cost) return false;
    // A base is bought between waves: the walk starts once a wave is over
    // (or down to its last few) and, once started, is seen through.
    if (p.errand == Errand::Base && !m_BaseWalk) {
        // Or with the wave down to its last few, all of them back at the
        // defences, none on the way out.
        bool clearAhead = m_Mode.RemainKillForClear() <= 3;
        const float me = soldier.GetTransform().Position().x;
        for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>())
            if (u->UnitTeam() == UnitTeam::Enemy && u->GetTransform().Position().x > me - 4)
                if (const Health* h = u->GetGameObject().GetComponent<Health>(); h && !h->Dead()) clearAhead = false;
        if ((m_Mode.WaveInProgress() && !clearAhead) || m_Mode.Wave() < 1) return false;
        m_BaseWalk = true;
    }
    // The time at it runs only while it can do it.
    if (m_ErrandSince < 0 || clock - m_LastErrandClock > 0.5f) m_ErrandSince = clock - m_ErrandTime;
    m_LastErrandClock = clock;
    m_ErrandTime = clock - m_ErrandSince;
    if (m_ErrandTime > (p.errand == Errand::Base ? 70.0f : 40.0f)) {
        m_BaseWalk = false;
        m_ErrandTime = 0;
        // An errand that does not come off is given up.
        Engine::Log::Info(Engine::Str("Autopilot: gave up errand ", static_cast<int>(m_Next), " in the stronghold"));
        m_ErrandSince = -1;
        m_Shop = {};
        m_HadShop = false;
        ++m_Next;
        return false;
    }
    if (p.errand == Errand::Command) {
        if (m_BoughtBefore >= 0 && m_Mode.CommandsBought() > m_BoughtBefore) {
            // One level bought: the errand goes on to its level (the check above ends it).
            m_BoughtBefore = -1;
            m_ErrandSince = -1;
            m_ErrandTime = 0;
            return RunErrand(step, soldier, clock);
        }
        if (m_BoughtBefore < 0) m_BoughtBefore = m_Mode.CommandsBought();
        return PanelStep(step, p.command);
    }
    // Done when the shop closes (its defence stands) or is gone (the base).
    if (clock >= m_NextReport) {
        m_NextReport = clock + 5;
        const Interactable* near = soldier.NearestInteractable();
        Engine::Log::Debug(Engine::Str("course: errand ", static_cast<int>(m_Next), " cost ", cost, " have ", m_Mode.Resources(), " at ", x, " from ",
                                       soldier.GetTransform().Position().x, " nearest ",
                                       near ? near->GetGameObject().Name() : std::string("none")));
    }
    if (!m_HadShop) {
        m_Shop = Engine::Handle<Interactable>(shop->GetComponent<Interactable>());
        m_HadShop = true;
    }
    step.walkTo = x;
    step.interact = shop;
    // A long way with nobody near: it runs, and leaps the barricades on the way.
    const float me = soldier.GetTransform().Position().x;
    if (std::fabs(x - me) > 15) step.hold.insert("Left Shift");
    for (const BaseCharacterController* wall : m_Mode.AllyBarricades()) {
        const float dx = wall->GetTransform().Position().x - me;
        if ((x > me && dx > 0 && dx < 1.8f) || (x < me && dx < 0 && dx > -1.8f)) step.press = "Space";
    }
    return true;
}

CourseStep StrongholdCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float distance = 0;
    const BaseCharacterController* enemy = NearestEnemyAcross(me, distance);
    // Armour within reach goes first: it is what brings the HQ down.
    const BaseCharacterController* target = enemy;
    for (const MachineCharacterController* m : Engine::Runtime::Get().FindObjectsOfType<MachineCharacterController>()) {
        if (m->UnitTeam() != UnitTeam::Enemy) continue;
        if (const Health* h = m->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        if (std::fabs(m->GetTransform().Position().x - me.x) <= m_FireDistance) target = m;
    }
    const float targetDistance = target ? std::fabs(target->GetTransform().Position().x - me.x) : 1e9f;
    const bool threat = target && targetDistance <= m_FireDistance;
    if (threat) {
        step.aimAt = target->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = true;
    } else {
        step.aimAt = me + Engine::Vector3{8, 1.2f, 0};
    }
    const WeaponBase* weapon = soldier.CurrentWeapon();
    if (weapon && !weapon->Reloading() && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    if (health && health->Value() < 0.6f * health->MaxValue() && !soldier.HealItems().empty()) step.press = "H";
    // A grenade at armour close in.
    if (threat && dynamic_cast<const MachineCharacterController*>(target) && targetDistance < 11 && clock >= m_NextGrenade &&
        !soldier.Grenades().empty()) {
        step.press = "G";
        m_NextGrenade = clock + 3;
    }
    if (!m_Mode.BattleBegun()) {
        step.walkTo = GuardX();
        return step;
    }
    const bool panelErrand = m_Next < m_Plan.size() && m_Plan[m_Next].errand == Errand::Command;
    // A shop a step or two away is used in the fight too.
    float shopX = 0;
    const bool shopAtHand = !panelErrand && m_Next < m_Plan.size() && ShopFor(m_Plan[m_Next].errand, shopX) &&
                            std::fabs(shopX - me.x) < m_ShopAtHand;
    if ((panelErrand || m_BaseWalk || !enemy || shopAtHand || distance > m_SafeDistance) && RunErrand(step, soldier, clock))
        return step;
    // A walk that has to wait for a quiet moment lets the next click in the
    // panel go first, when there is one it can pay for besides.
    int waitingCost = 0;
    if (!panelErrand && m_Next < m_Plan.size())
        if (Engine::GameObject* shop = ShopFor(m_Plan[m_Next].errand, shopX)) {
            if (auto* unit = shop->GetComponent<StrongholdUnitShopBase>()) waitingCost = unit->Cost();
            if (auto* base = shop->GetComponent<StrongholdBaseUnlockShop>()) waitingCost = base->Cost();
        }
    if (!panelErrand && m_Mode.Resources() >= waitingCost)
        for (std::size_t k = m_Next + 1; k < m_Plan.size(); ++k) {
            const Purchase& p = m_Plan[k];
            if (p.errand != Errand::Command) continue;
            if (m_Mode.GetCommandLevel(p.command) >= p.level ||
                m_Mode.Resources() < waitingCost + m_Mode.GetCommandCost(p.command))
                break;
            if (m_AsideBefore >= 0 && m_Mode.CommandsBought() > m_AsideBefore) {
                m_AsideBefore = -1;
                break;
            }
            if (m_AsideBefore < 0) m_AsideBefore = m_Mode.CommandsBought();
            if (PanelStep(step, p.command)) return step;
            break;
        }
    if (m_Mode.PanelOpen()) {
        step.button = m_Mode.CloseCommandPanelButton();
        step.closesPanel = true;
        return step;
    }
    // The cabinet by the post, when it is ready and the soldier runs short.
    const bool low = (weapon && weapon->CurrentAmmo() < weapon->m_MaxAmmo / 3) || soldier.Grenades().empty() ||
                     (health && health->Value() < 0.5f * health->MaxValue());
    if (low)
        for (const ResupplyCabinet* cabinet : Engine::Runtime::Get().FindObjectsOfType<ResupplyCabinet>()) {
            const float x = cabinet->GetTransform().Position().x;
            if (!cabinet->CanUse() || std::fabs(x - GuardX()) > 15) continue;
            step.walkTo = x;
            return step;
        }
    // Its post: behind the defences, shifting its feet now and then; it
    // steps back only from a soldier right on top of it.
    float guard = GuardX() + (static_cast<int>(clock / 6) % 2 ? 0.8f : -0.8f);
    if (enemy && distance < 2.5f && enemy->GetTransform().Position().x > me.x) guard = std::min(guard, me.x - 1.5f);
    step.walkTo = guard;
    if (weapon && weapon->Reloading() && std::fabs(guard - me.x) < 0.5f) step.hold.insert("S");
    return step;
}

}  // namespace Tarvex
