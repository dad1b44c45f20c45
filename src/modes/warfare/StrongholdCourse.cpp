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
#include "battle/Interactable.h"
#include "modes/warfare/StrongholdShops.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

const BaseCharacterController* NearestEnemy(Engine::Vector3 me, float& distance) {
    const BaseCharacterController* best = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const float d = std::fabs(u->GetTransform().Position().x - me.x);
        if (d < distance) distance = d, best = u;
    }
    return best;
}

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
    // In front of the furthest point in play, by its defence shops: the
    // waves meet the soldier and the defences there, not the HQ.
    float x = -std::numeric_limits<float>::max();
    const auto& groups = m_Mode.BaseGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].Unlocked && groups[i].Base)
            x = std::max(x, groups[i].Base->GetTransform().Position().x + (i == 0 ? m_HQLead : m_BaseLead));
    return x == -std::numeric_limits<float>::max() ? 0 : x;
}

Engine::GameObject* StrongholdCourse::ShopFor(enum Errand errand, float& x) const {
    const float from = GuardX();
    switch (errand) {
        case Errand::Barricade: return NearestShop<StrongholdBarricadeShop>(from, x);
        case Errand::Sentry: return NearestShop<StrongholdSentryShop>(from, x);
        case Errand::RocketSentry: return NearestShop<StrongholdRocketSentryShop>(from, x);
        case Errand::Base:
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
    if (step.button) ++m_PanelClicks;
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
    // A base is bought between waves only.
    if (p.errand == Errand::Base && (m_Mode.WaveInProgress() || m_Mode.Wave() < 1)) return false;
    // The time at it runs only while it can do it.
    if (m_ErrandSince < 0 || clock - m_LastErrandClock > 0.5f) m_ErrandSince = clock - m_ErrandTime;
    m_LastErrandClock = clock;
    m_ErrandTime = clock - m_ErrandSince;
    if (m_ErrandTime > 40) {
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
            m_BoughtBefore = -1;
            m_ErrandSince = -1;
            m_ErrandTime = 0;
            ++m_Next;
            return RunErrand(step, soldier, clock);
        }
        if (m_BoughtBefore < 0) m_BoughtBefore = m_Mode.CommandsBought();
        return PanelStep(step, p.command);
    }
    // Done when the shop closes (its defence stands) or is gone (the base).
    if (!m_HadShop) {
        m_Shop = Engine::Handle<Interactable>(shop->GetComponent<Interactable>());
        m_HadShop = true;
    }
    step.walkTo = x;
    step.interact = shop;
    if (std::fabs(soldier.GetTransform().Position().x - x) < 1.0f) ++m_ShopPresses;
    return true;
}

CourseStep StrongholdCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float distance = 0;
    const BaseCharacterController* enemy = NearestEnemy(me, distance);
    const bool threat = enemy && distance <= m_FireDistance;
    if (threat) {
        step.aimAt = enemy->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = true;
    } else {
        step.aimAt = me + Engine::Vector3{8, 1.2f, 0};
    }
    const WeaponBase* weapon = soldier.CurrentWeapon();
    if (weapon && !weapon->Reloading() && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    if (const Health* h = soldier.GetGameObject().GetComponent<Health>();
        h && h->Value() < 0.6f * h->MaxValue() && !soldier.HealItems().empty())
        step.press = "H";
    if (!m_Mode.BattleBegun()) {
        step.walkTo = GuardX();
        return step;
    }
    // The errands, while nobody is close.
    // The errands, while nobody is close (the panel's clicks take no walk).
    const bool panelErrand = m_Next < m_Plan.size() && m_Plan[m_Next].errand == Errand::Command;
    if ((!enemy || distance > (panelErrand ? 5.0f : m_SafeDistance)) && RunErrand(step, soldier, clock)) return step;
    if (m_Mode.PanelOpen()) {
        step.button = m_Mode.CloseCommandPanelButton();
        step.closesPanel = true;
        return step;
    }
    // A fight at the front: the player's own judgement (its interact key
    // stays up), as long as it does not chase the enemy far past the front.
    if (threat && me.x < GuardX() + m_ChaseLimit) {
        CourseStep fight;
        fight.fight = true;
        return fight;
    }
    // The front: in front of the furthest base, backing off from armour.
    // It shifts its feet now and then, as a player does.
    float guard = GuardX() + (static_cast<int>(clock / 6) % 2 ? 0.8f : -0.8f);
    if (enemy && distance < 4 && enemy->GetTransform().Position().x > me.x) guard = std::min(guard, me.x - 1);
    step.walkTo = guard;
    if (weapon && weapon->Reloading() && std::fabs(guard - me.x) < 0.5f) step.hold.insert("S");
    return step;
}

}  // namespace Tarvex
