#include "modes/warfare/CourseTargets.h"
#include "modes/warfare/FrontLineCourse.h"

#include <cmath>
#include <limits>
#include <optional>

#include "battle/CapturePoint.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/MachineCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "modes/warfare/WarShopManager.h"
#include "modes/warfare/WarfareModeBase.h"
#include "weapons/ExplosionBehaviours.h"
#include "weapons/GuidedMissile.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// A supply box lying within reach across, not yet opened.
bool BoxNear(Engine::Vector3 me, float reach, float& x) {
    float best = reach;
    bool found = false;
    for (const ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<ItemBox>()) {
        if (!box->GetGameObject().ActiveInHierarchy() || box->ItemGenerated()) continue;
        const Engine::Vector3 at = box->GetTransform().Position();
        // One that came down on a roof is out of its reach.
        if (at.y - me.y > 1.2f || me.y - at.y > 3) continue;
        const float d = std::fabs(at.x - me.x);
        if (d < best) best = d, x = at.x, found = true;
    }
    return found;
}

// A supply box still falling or lying unopened within `reach` across.
bool BoxOnItsWay(Engine::Vector3 me, float reach) {
    for (const ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<ItemBox>()) {
        if (!box->GetGameObject().ActiveInHierarchy() || box->ItemGenerated()) continue;
        if (std::fabs(box->GetTransform().Position().x - me.x) < reach) return true;
    }
    return false;
}

bool IsSupply(WarShopItem item) {
    return item == WarShopItem::FragGrenades || item == WarShopItem::BodyArmor || item == WarShopItem::PortableMedikits ||
           item == WarShopItem::GrenadeLauncher || item == WarShopItem::RocketLauncher;
}

// A missile of ours on its way.
bool IncomingStrike() {
    for (const Weapon::GuidedMissile* m : Engine::Runtime::Get().FindObjectsOfType<Weapon::GuidedMissile>())
        if (m->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

// How far right it may stand while strikes of ours are on their way: their
// blast takes friend and foe alike. Unbounded when none is coming.
float StrikeSafeX(Engine::Vector3 me) {
    float safe = std::numeric_limits<float>::max();
    for (const Weapon::GuidedMissile* m : Engine::Runtime::Get().FindObjectsOfType<Weapon::GuidedMissile>()) {
        if (!m->GetGameObject().ActiveInHierarchy() || m->GetGameObject().Layer() != Engine::Layers::NameToLayer("AllyProjectile")) continue;
        // Only one still on its way down, to a place near it.
        const Engine::Vector3 to = m->Destination(), at = m->GetTransform().Position();
        if (!std::isfinite(to.x) || std::fabs(to.x - me.x) > 40 || at.y < to.y + 0.5f) continue;
        float reach = 16;  // a cluster's bomblets scatter past its blast
        if (const auto* blast = m->GetGameObject().GetComponent<Weapon::ExplosionBehaviour>())
            reach = blast->ExplosionRadius();
        safe = std::min(safe, m->Destination().x - reach - 2);
    }
    return safe;
}

// Allied soldiers and machines on the ground within `radius` of x.
int AlliesAround(float x, float radius) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return 0;
    int n = 0;
    for (const BaseCharacterController* u : units->SpawnedAllies()) {
        if (!u || u->Flies() || dynamic_cast<const PlayerController*>(u)) continue;
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); h && h->Dead()) continue;
        if (std::fabs(u->GetTransform().Position().x - x) < radius) ++n;
    }
    return n;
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

WarShopItem FrontLineCourse::Wanted(const PlayerController& soldier) const {
    const WarShopManager* shop = WarShopManager::Instance();
    if (!shop) return WarShopItem::None;
    const int sp = shop->StrategyPoint();
    const Engine::Vector3 me = soldier.GetTransform().Position();
    // Armour ahead: an IFV of ours dropped here or sent up if none is out,
    // else a missile when it is in reach of one.
    bool armour = false;
    for (const MachineCharacterController* m : Engine::Runtime::Get().FindObjectsOfType<MachineCharacterController>()) {
        if (m->UnitTeam() != UnitTeam::Enemy || m->Flies()) continue;
        if (const Health* h = m->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        armour = true;
        const float dx = m->GetTransform().Position().x - me.x;
        if (dx < -2 || dx > 30) continue;
        if (shop->CurrentIFV() < shop->m_MaxAllyIFV) {
            if (sp >= shop->GetItemCost(WarShopItem::IFVAirDrop)) return WarShopItem::IFVAirDrop;
            if (sp >= shop->GetItemCost(WarShopItem::IFV)) return WarShopItem::IFV;
        }
        if (sp >= shop->GetItemCost(WarShopItem::CruiseMissile) && dx > 6 && dx < 14 && !IncomingStrike() &&
            AlliesAround(me.x + 10, 10) <= 1)
            return WarShopItem::CruiseMissile;
        break;
    }
    // Against the horde: machines of ours first, a gun truck on the ground
    // (dropped at the soldier once the front is far from where the trucks
    // set out) and a gunship over it (the biters never reach it); the points
    // are kept for whichever is missing.
    int machines = 0;
    if (m_Horde) {
        const float base = m_Mode.m_AllySpawnPoint ? m_Mode.m_AllySpawnPoint->Position().x : 0;
        const WarShopItem truck = me.x - base > 80 && sp >= shop->GetItemCost(WarShopItem::HMGVAirDrop)
                                      ? WarShopItem::HMGVAirDrop
                                      : WarShopItem::HMGV;
        if (shop->CurrentHMGV() < shop->m_MaxAllyHMGV) {
            if (sp >= shop->GetItemCost(truck)) return truck;
            machines = shop->GetItemCost(truck);
        } else if (shop->CurrentLightGunShip() < shop->m_MaxAllyLightGunShip) {
            if (sp >= shop->GetItemCost(WarShopItem::LightGunShip)) return WarShopItem::LightGunShip;
            machines = shop->GetItemCost(WarShopItem::LightGunShip);
        }
    }
    // A box bought a moment ago is still on its way down, or lies unopened
    // near: no second one meanwhile.
    const bool boxPending = m_Clock - m_SupplyBoughtAt < 10 || BoxOnItsWay(me, 12);
    // Points kept for the armour that comes after every few dozen kills.
    const int reserve = m_Horde ? machines
                        : armour || m_Mode.EnemyUnitKilled() % 40 >= 25 ? shop->GetItemCost(WarShopItem::IFVAirDrop)
                                                                         : 0;
    // A crowd ahead: a missile among them (it lands ten units ahead).
    int crowd = 0;
    for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        const float dx = u->GetTransform().Position().x - me.x;
        if (dx > 6 && dx < 15) ++crowd;
    }
    if (crowd >= 3 && sp >= shop->GetItemCost(WarShopItem::CruiseMissile) + machines && !IncomingStrike() &&
        3 * AlliesAround(me.x + 10, 10) <= crowd)
        return WarShopItem::CruiseMissile;
    // Med kits come first when it is hurt: the armour can wait for the next points.
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const bool hurt = health && health->Value() < 0.8f * health->MaxValue();
    if (soldier.HealItems().empty() && !boxPending &&
        sp >= shop->GetItemCost(WarShopItem::PortableMedikits) + (hurt ? 0 : reserve / 4))
        return WarShopItem::PortableMedikits;
    if (soldier.Grenades().empty() && !boxPending &&
        sp >= shop->GetItemCost(WarShopItem::FragGrenades) + (hurt ? 0 : reserve / 4))
        return WarShopItem::FragGrenades;
    if (const Armor* armor = soldier.GetGameObject().GetComponent<Armor>();
        armor && armor->MaxValue() > 0 && armor->Value() < 0.2f * armor->MaxValue() && !boxPending &&
        sp >= shop->GetItemCost(WarShopItem::BodyArmor))
        return WarShopItem::BodyArmor;
    // The next level that is not at its cap.
    const std::vector<WarShopItem>& list = m_Horde ? m_HordeShoppingList : m_ShoppingList;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const WarShopItem item = list[(m_NextLevel + k) % list.size()];
        if (shop->GetItemLevel(item) >= WarfareModeUnitSpawnData::MaxLevel()) continue;
        return sp >= shop->GetItemCost(item) + reserve ? item : WarShopItem::None;
    }
    return WarShopItem::None;
}

void FrontLineCourse::NoteSales(float clock) {
    const WarShopManager* shop = WarShopManager::Instance();
    if (!shop) return;
    // A purchase went through: on to the next level. (Read every step, so
    // that one made in the battle's last moments is counted too.)
    if (m_SpentBefore >= 0 && shop->Sold() > m_SpentBefore) {
        // (A second click can land before the first one's sale shows.)
        m_Purchases += shop->Sold() - m_SpentBefore;
        m_SpentBefore = -1;
        m_ShopSince = -1;
        if (const auto& list = m_Horde ? m_HordeShoppingList : m_ShoppingList;
            !list.empty() && shop->LastSold() == list[m_NextLevel % list.size()])
            ++m_NextLevel;
        m_Buying = WarShopItem::None;
        if (IsSupply(shop->LastSold())) m_SupplyBoughtAt = clock;
        Engine::Log::Info(Engine::Str("Autopilot: bought ", Engine::EnumName(shop->LastSold()), " in the war shop"));
    }
}

bool FrontLineCourse::ShopStep(CourseStep& step, const PlayerController& soldier, float clock) {
    WarShopManager* shop = WarShopManager::Instance();
    if (!shop || !shop->OpenButton() || !shop->OpenButton()->ActiveInHierarchy()) return false;
    if (shop->ErrorPanel() && shop->ErrorPanel()->ActiveInHierarchy()) {
        step.button = shop->CloseErrorButton();
        step.closesPanel = true;
        return true;
    }
    // What it set out to buy, until it is bought or given up.
    if (m_Buying == WarShopItem::None) m_Buying = Wanted(soldier);
    if (m_Buying == WarShopItem::None) {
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
        if (const auto& list = m_Horde ? m_HordeShoppingList : m_ShoppingList;
            !list.empty() && m_Buying == list[m_NextLevel % list.size()])
            ++m_NextLevel;
        m_Buying = WarShopItem::None;
        return false;
    }
    const WarShopCategory tab = WarShopItemInfoOf(m_Buying).category;
    if (!shop->Opened()) {
        step.button = shop->OpenButton();
    } else if (shop->ActiveCategory() != tab) {
        step.button = shop->CategoryButtonOf(tab);
        ++m_TabsClicked;
    } else {
        step.button = shop->BuyButtonOf(m_Buying);
        m_SpentBefore = shop->Sold();
    }
    return true;
}

CourseStep FrontLineCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    m_Clock = clock;
    NoteSales(clock);
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float enemyDistance = 0;
    const BaseCharacterController* enemy = NearestEnemyAcross(me, enemyDistance);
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
        h && h->Value() < 0.6f * h->MaxValue() && !soldier.HealItems().empty())
        step.press = "H";
    // A knot of enemies ahead within a throw: a grenade among them.
    if (step.press.empty() && !soldier.Grenades().empty() && clock >= m_NextGrenade) {
        int knot = 0;
        float sum = 0;
        for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
            if (u->UnitTeam() != UnitTeam::Enemy || u->Flies()) continue;
            if (const Health* h = u->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
            const float dx = u->GetTransform().Position().x - me.x;
            if (dx < m_GrenadeNear || dx > m_GrenadeFar) continue;
            const int weight = dynamic_cast<const MachineCharacterController*>(u) ? 2 : 1;
            knot += weight;
            sum += weight * u->GetTransform().Position().x;
        }
        if (knot >= 2) {
            step.aimAt = Engine::Vector3{sum / static_cast<float>(knot), me.y + 1.5f, 0};
            step.press = "G";
            m_NextGrenade = clock + 2;
        }
    }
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
    // The shop, with nobody in range (it keeps firing meanwhile); out of med
    // kits and hurt, or with armour or a crowd ahead, whatever is near.
    const WarShopItem urgent = Wanted(soldier);
    const bool pressing = urgent == WarShopItem::PortableMedikits || urgent == WarShopItem::FragGrenades || urgent == WarShopItem::IFV ||
                          urgent == WarShopItem::IFVAirDrop || urgent == WarShopItem::CruiseMissile ||
                          urgent == WarShopItem::HMGV || urgent == WarShopItem::HMGVAirDrop ||
                          urgent == WarShopItem::LightGunShip;
    if ((!threat || (pressing && enemyDistance > m_ShopDistance)) && ShopStep(step, soldier, clock)) return step;
    // Not shopping now: a panel left open would take its shots.
    if (WarShopManager* shop = WarShopManager::Instance(); shop && shop->Opened() && shop->CloseButton()) {
        step.button = shop->CloseButton();
        step.closesPanel = true;
    }
    // A cabinet of ours nearby while hurt or short of ammunition.
    const CapturePoint* target = points[next];
    const float targetX = target->GetTransform().Position().x;
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const bool hurt = health && health->Value() < 0.7f * health->MaxValue();
    const bool low = weapon && weapon->CurrentAmmo() < weapon->m_MaxAmmo / 3;
    if (hurt || low)
        for (const ResupplyCabinet* cabinet : Engine::Runtime::Get().FindObjectsOfType<ResupplyCabinet>()) {
            const CapturePoint* point = cabinet->ConnectedCapturePoint();
            if (!cabinet->CanUse() || !point || point->CaptureState() != CaptureState::Ally) continue;
            const float x = cabinet->GetTransform().Position().x;
            // Back to one behind it; ahead only with nobody in the way.
            if (x - me.x > 2 && threat) continue;
            if (std::fabs(x - me.x) > 40) continue;
            step.walkTo = x;
            return step;
        }
    // A box that fell for it.
    // (Under fire only one that lies behind it or beside it.)
    float boxX = 0;
    if (clock >= m_NoBoxesUntil && BoxNear(me, 8, boxX) && (!threat || boxX < me.x + 1.5f) &&
        boxX < StrikeSafeX(me)) {
        // A box it cannot get to in a while is left lying.
        if (m_BoxSince < 0 || std::fabs(boxX - m_BoxX) > 0.5f) m_BoxSince = clock, m_BoxX = boxX;
        if (clock - m_BoxSince > 6) m_NoBoxesUntil = clock + 15, m_BoxSince = -1;
        step.walkTo = boxX;
        return step;
    }
    m_BoxSince = -1;
    if (next != m_LastPoint && std::fabs(targetX - me.x) < 1.5f) {
        m_LastPoint = next;
        ++m_PointsReached;
    }
    // On to the point, behind the allies' lead while they are near it (they
    // take the first fire), unless they are held up for long; at the point
    // it crouches behind the flag's cover while it reloads.
    float walkTo = targetX;
    // The time it gives the allies runs from when this point became the next.
    if (next != m_WaitTarget) m_WaitTarget = next, m_WaitingSince = clock;
    // It pushes on past a held-up lead only into a thinned front, whole.
    int ahead = 0;
    for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        const float dx = u->GetTransform().Position().x - me.x;
        if (dx > -2 && dx < m_FireDistance) ++ahead;
    }
    const bool whole = !health || health->Value() >= 0.6f * health->MaxValue();
    const bool stocked = soldier.HealItems().size() >= 3;
    const bool pushOn = clock - m_WaitingSince >= m_MaxHold && whole && (ahead <= 1 || (stocked && ahead <= 3));
    const std::optional<float> lead = AllyLead();
    if (lead && *lead + m_LeadMargin < targetX - 1 && !pushOn)
        walkTo = std::max(*lead + m_LeadMargin, me.x - 0.3f);
    // No allies out at all: it waits for them where it stands against a crowd.
    else if (!lead && ahead >= 3)
        walkTo = std::min(walkTo, me.x);
    // Hurt with nothing to heal: back behind the lead.
    if (health && health->Value() < 0.4f * health->MaxValue() && soldier.HealItems().empty())
        walkTo = std::min(walkTo, lead ? *lead - 8 : me.x - 4);
    // A biter (it hurts only from up close) is kept out of its reach: it
    // backs off, firing, while one comes that near ahead; a slow horde is
    // thinned that way by it and the allies behind it.
    for (const BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy || u->Flies()) continue;
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        const auto* attacker = dynamic_cast<const IAttackable*>(u);
        const float reach = attacker ? attacker->AttackDistance() : 8;
        if (reach > 3) continue;
        const float dx = u->GetTransform().Position().x - me.x;
        if (dx > -0.5f && dx < reach + m_BiterMargin) walkTo = std::min(walkTo, me.x - 2);
    }
    // (Never into the corner behind its own line: there it stands and fights.)
    // (The horde is slow: it gives more ground to it.)
    if (next > 0)
        walkTo = std::max(walkTo, points[next - 1]->GetTransform().Position().x - (m_Horde ? 2 * m_FallBack : m_FallBack));
    // Clear of the blast of a strike of ours on its way.
    walkTo = std::min(walkTo, StrikeSafeX(me));
    step.walkTo = walkTo;
    if (std::fabs(targetX - me.x) < 0.5f && weapon && weapon->Reloading()) step.hold.insert("S");
    // A wall of enemies between it and the point: over them with a leap.
    if (enemy && enemyDistance < 1.2f && enemy->GetTransform().Position().x > me.x && walkTo > me.x + 3 &&
        clock >= m_NextLeap) {
        step.press = "Space";
        m_NextLeap = clock + 2.5f;
    }
    // Out of the reach of enemy armour ahead, firing at it.
    for (const MachineCharacterController* m : Engine::Runtime::Get().FindObjectsOfType<MachineCharacterController>()) {
        if (m->UnitTeam() != UnitTeam::Enemy || m->Flies()) continue;
        if (const Health* h = m->GetGameObject().GetComponent<Health>(); !h || h->Dead()) continue;
        const float x = m->GetTransform().Position().x;
        if (x < me.x - 2 || x - me.x > m_ArmourDistance + 2) continue;
        step.walkTo = std::min(step.walkTo.value_or(me.x), x - m_ArmourDistance);
        step.aimAt = m->GetTransform().Position() + Engine::Vector3{0, 1.0f, 0};
        step.fire = true;
    }
    return step;
}

}  // namespace Tarvex
