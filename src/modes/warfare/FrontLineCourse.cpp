#include "modes/warfare/FrontLineCourse.h"

#include <cmath>
#include <limits>
#include <optional>

#include "battle/CapturePoint.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "modes/warfare/WarShopManager.h"
#include "modes/warfare/WarfareModeBase.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// The nearest living enemy across, and how far it is.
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

// A supply box lying within reach across, not yet opened.
bool BoxNear(Engine::Vector3 me, float reach, float& x) {
    float best = reach;
    bool found = false;
    for (const ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<ItemBox>()) {
        if (!box->GetGameObject().ActiveInHierarchy() || box->ItemGenerated()) continue;
        const Engine::Vector3 at = box->GetTransform().Position();
        if (std::fabs(at.y - me.y) > 3) continue;
        const float d = std::fabs(at.x - me.x);
        if (d < best) best = d, x = at.x, found = true;
    }
    return found;
}

// The furthest allied soldier or machine on the ground (the players not counted).
std::optional<float> AllyLead() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return std::nullopt;
    std::optional<float> best;
    for (const BaseCharacterController* u : units->SpawnedAllies()) {
        if (!u || u->Flies() || dynamic_cast<const PlayerController*>(u)) continue;
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); h && h->Dead()) continue;
        const float x = u->GetTransform().Position().x;
        if (!best || x > *best) best = x;
    }
    return best;
}

}  // namespace

bool FrontLineCourse::ShopStep(CourseStep& step, float clock) {
    WarShopManager* shop = WarShopManager::Instance();
    if (!shop || !shop->OpenButton() || !shop->OpenButton()->ActiveInHierarchy()) return false;
    // A purchase went through: the next one, and the panel closed if it stayed open.
    if (m_SpentBefore >= 0 && shop->Sold() > m_SpentBefore) {
        m_SpentBefore = -1;
        ++m_Purchases;
        ++m_NextPurchase;
        Engine::Log::Info(Engine::Str("Autopilot: bought ", Engine::EnumName(shop->LastSold()), " in the war shop"));
    }
    if (shop->ErrorPanel() && shop->ErrorPanel()->ActiveInHierarchy()) {
        step.button = shop->CloseErrorButton();
        step.closesPanel = true;
        return true;
    }
    const bool wants = m_NextPurchase < m_ShoppingList.size() &&
                       shop->StrategyPoint() >= shop->GetItemCost(m_ShoppingList[m_NextPurchase]);
    if (!wants) {
        if (!shop->Opened()) return false;
        step.button = shop->CloseButton();
        step.closesPanel = true;
        return true;
    }
    // Too long at it (a row that will not sell): gives up on that item.
    if (m_ShopSince < 0) m_ShopSince = clock;
    if (clock - m_ShopSince > 8) {
        m_ShopSince = -1;
        m_SpentBefore = -1;
        ++m_NextPurchase;
        return false;
    }
    const WarShopItem item = m_ShoppingList[m_NextPurchase];
    const WarShopCategory tab = WarShopItemInfoOf(item).category;
    if (!shop->Opened()) {
        step.button = shop->OpenButton();
    } else if (shop->ActiveCategory() != tab) {
        step.button = shop->CategoryButtonOf(tab);
        ++m_TabsClicked;
    } else {
        step.button = shop->BuyButtonOf(item);
        m_SpentBefore = shop->Sold();
    }
    return true;
}

CourseStep FrontLineCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float enemyDistance = 0;
    const BaseCharacterController* enemy = NearestEnemy(me, enemyDistance);
    const bool threat = enemy && enemyDistance <= m_FireDistance;
    // Fights what comes within range, whatever else it does.
    if (threat) {
        step.aimAt = enemy->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = true;
    } else {
        step.aimAt = me + Engine::Vector3{8, 1.2f, 0};
    }
    const WeaponBase* weapon = soldier.CurrentWeapon();
    if (weapon && !weapon->Reloading() && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    if (const Health* h = soldier.GetGameObject().GetComponent<Health>();
        h && h->Value() < 0.5f * h->MaxValue() && !soldier.HealItems().empty())
        step.press = "H";
    // The point to take next: the first that is not ours.
    const auto& points = m_Mode.Points();
    int next = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] && points[i]->CaptureState() != CaptureState::Ally) {
            next = static_cast<int>(i);
            break;
        }
    if (next < 0) {
        // Every point is ours (the battle is being cleared), or none exists yet.
        if (points.empty()) step.fight = true;
        else step.done = true;
        return step;
    }
    // The shop, unless an enemy is at arm's length (it keeps firing meanwhile).
    if ((!enemy || enemyDistance > m_ShopDistance) && ShopStep(step, clock)) return step;
    // A cabinet of ours nearby while hurt or short of ammunition.
    const CapturePoint* target = points[next];
    const float targetX = target->GetTransform().Position().x;
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const bool hurt = health && health->Value() < 0.7f * health->MaxValue();
    const bool low = weapon && weapon->CurrentAmmo() < weapon->m_MaxAmmo / 3;
    if ((hurt || low) && !threat)
        for (const ResupplyCabinet* cabinet : Engine::Runtime::Get().FindObjectsOfType<ResupplyCabinet>()) {
            const CapturePoint* point = cabinet->ConnectedCapturePoint();
            if (!cabinet->CanUse() || !point || point->CaptureState() != CaptureState::Ally) continue;
            const float x = cabinet->GetTransform().Position().x;
            if (std::fabs(x - me.x) > 40) continue;
            step.walkTo = x;
            if (!m_AtCabinet && std::fabs(x - me.x) < 1) ++m_CabinetVisits, m_AtCabinet = true;
            return step;
        }
    m_AtCabinet = false;
    // A box that fell for it.
    float boxX = 0;
    if (!threat && BoxNear(me, 8, boxX)) {
        step.walkTo = boxX;
        return step;
    }
    if (next != m_LastPoint && std::fabs(targetX - me.x) < 1.5f) {
        m_LastPoint = next;
        ++m_PointsReached;
    }
    // Holds its ground against an enemy close ahead for a while; else on to the point.
    const bool blocked = enemy && enemyDistance <= m_HoldDistance && enemy->GetTransform().Position().x > me.x &&
                         std::fabs(targetX - me.x) > 1.0f;
    if (!blocked) m_HoldingSince = -1;
    else if (m_HoldingSince < 0) m_HoldingSince = clock;
    // It keeps behind the allies' lead, so that they take the first fire,
    // unless they are held up for long.
    float walkTo = targetX;
    if (const std::optional<float> lead = AllyLead(); lead && *lead + m_LeadMargin < targetX) {
        if (me.x < *lead + m_LeadMargin) m_WaitingSince = -1;
        else if (m_WaitingSince < 0) m_WaitingSince = clock;
        if (m_WaitingSince < 0 || clock - m_WaitingSince < m_MaxHold) walkTo = std::max(*lead + m_LeadMargin, me.x - 0.2f);
    } else {
        m_WaitingSince = -1;
    }
    if (!blocked || clock - m_HoldingSince > m_MaxHold) step.walkTo = walkTo;
    return step;
}

}  // namespace Tarvex
