/*
 * Plays the wave defence automatically: each NextStep call looks at the field and returns where to
 * walk, what to aim at and which key or button to press. Shopping is kept as an errand across
 * calls, chosen by NextErrand, checked for completion, dropped on danger or timeout, and otherwise
 * walked to. An open weapon panel takes over through PanelStep. The errand's name, shop and sale
 * count at its start form one record, and the shop pointer is compared with the shops found in the
 * scene before it is used, because a shop can vanish.
 */
#include "modes/warfare/CourseTargets.h"
#include "modes/warfare/WaveDefenseCourse.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "modes/warfare/WaveDefenseConstructionShop.h"
#include "modes/warfare/WaveDefenseMapExpandShop.h"
#include "modes/warfare/WaveDefenseModeBase.h"
#include "modes/warfare/WaveDefenseServiceShops.h"
#include "modes/warfare/WeaponShopManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

template <class Shop>
std::vector<Shop*> ShopsOf(float me) {
    std::vector<Shop*> shops = Engine::Runtime::Get().FindObjectsOfType<Shop>();
    // The nearer first, and the right flank before the left at equal reach.
    std::sort(shops.begin(), shops.end(), [me](const Shop* a, const Shop* b) {
        const float ax = a->GetTransform().Position().x, bx = b->GetTransform().Position().x;
        const float da = std::fabs(ax - me), db = std::fabs(bx - me);
        return std::fabs(da - db) > 0.5f ? da < db : ax > bx;
    });
    return shops;
}

}  // namespace

int WaveDefenseCourse::Bought(const std::string& what) const {
    for (const auto& [name, n] : m_Bought)
        if (name == what) return n;
    return 0;
}

// Goes through the needs in order of urgency and fills errand with the first that fits; on false
// it is untouched. The thresholds depend on calm: healing starts below 85 percent health in a lull
// and below 65 percent in a fight.
bool WaveDefenseCourse::NextErrand(const PlayerController& soldier, Errand& errand, bool calm) const {
    const int dp = m_Mode.DefensePoints();
    const float me = soldier.GetTransform().Position().x;
    const Health* health = soldier.GetGameObject().GetComponent<Health>();
    const WeaponBase* weapon = soldier.CurrentWeapon();
    auto take = [&](const char* what, WaveDefenseShopBase* shop) {
        if (!shop) return false;
        errand = {what, shop, shop->GetTransform().Position().x};
        return true;
    };
    // reserve is what must remain after paying: a shop at 100 with a reserve of 50 needs 150 DP.
    auto affordable = [&](WaveDefenseShopBase* shop, int reserve = 0) { return shop && dp >= shop->Cost() + reserve; };
    // Healing and ammunition in the middle of a fight too, when short.
    for (WaveDefenseHealShop* shop : ShopsOf<WaveDefenseHealShop>(me))
        if (health && health->Value() < (calm ? 0.85f : 0.65f) * health->MaxValue() && affordable(shop))
            return take("heal", shop);
    for (WaveDefenseAmmoShop* shop : ShopsOf<WaveDefenseAmmoShop>(me))
        if (weapon && weapon->CurrentAmmo() < weapon->MaxAmmo() / (calm ? 2 : 5) && affordable(shop))
            return take("ammo", shop);
    if (!calm) return false;
    // A damaged construction first: repairs cost nothing.
    for (auto* site : ShopsOf<WaveDefenseConstructionShop>(me))
        if (const BaseCharacterController* c = site->Construction())
            if (const Health* h = c->GetGameObject().GetComponent<Health>();
                h && !h->Dead() && h->Value() < 0.85f * h->MaxValue())
                return take("repair", site);
    const auto barricades = ShopsOf<WaveDefenseBarricadeShop>(me);
    const auto sentries = ShopsOf<WaveDefenseSentryGunShop>(me);
    const int maxLevel = WaveDefenseModeBase::MaxConstructionLevel();
    // seen rises only for empty sites, because the && stops at standing ones, so nth counts empty
    // sites in the sorted order.
    auto unbuilt = [&](const auto& sites, std::size_t nth) -> WaveDefenseShopBase* {
        std::size_t seen = 0;
        for (auto* s : sites)
            if (!s->Construction() && seen++ == nth) return s;
        return nullptr;
    };
    auto upgradable = [&](const auto& sites) -> WaveDefenseShopBase* {
        for (auto* s : sites)
            if (s->Construction() && s->Level() < maxLevel) return s;
        return nullptr;
    };
    // The weapon it would buy: the dearest it can pay for, better than the last.
    const WeaponShopItem* wanted = nullptr;
    WaveDefenseWeaponShop* weaponShop = nullptr;
    // Keeps 20 DP back: with 150 the limit is 130. Anything not dearer than the last weapon bought
    // is ignored.
    for (WaveDefenseWeaponShop* shop : ShopsOf<WaveDefenseWeaponShop>(me))
        for (const WeaponShopItem& item : shop->m_AvailableWeapons)
            if (item.Cost <= dp - 20 && item.Cost > m_BestWeaponCost && (!wanted || item.Cost > wanted->Cost))
                wanted = &item, weaponShop = shop;
    // The gates stand by the doors: only between waves.
    std::vector<WaveDefenseMapExpandShop*> gates;
    for (WaveDefenseMapExpandShop* g : ShopsOf<WaveDefenseMapExpandShop>(me))
        if (!g->Hidden() && m_Mode.Preparing()) gates.push_back(g);
    // Steps in order of preference, with null where nothing is to be done. The third slot is a
    // placeholder, as the weapon is handled inside the loop. names must keep the same order.
    WaveDefenseShopBase* plan[] = {unbuilt(barricades, 0), unbuilt(sentries, 0), nullptr,
                                   gates.empty() ? nullptr : gates.front(), upgradable(sentries), unbuilt(barricades, 0),
                                   unbuilt(sentries, 0), upgradable(barricades)};
    const char* names[] = {"barricade", "sentry", "weapon", "expand", "sentryUpgrade", "barricade", "sentry", "barricadeUpgrade"};
    // Endless play: a construction level and weapon upgrades once the field stands.
    if (m_Mode.InfiniteMode() && m_Mode.Wave() >= 5) {
        // One level purchase, and only if 50 DP remain after it; the weapon upgrades below stop at
        // three and must leave 80.
        for (auto* shop : ShopsOf<WaveDefenseConstructionLevelIncreaseShop>(me))
            if (Bought("constructionLevel") < 1 && affordable(shop, 50)) return take("constructionLevel", shop);
        for (auto* shop : ShopsOf<WaveDefenseWeaponUpgradeShop>(me))
            if (Bought("weaponUpgrade") < 3 && WaveDefenseWeaponUpgradeShop::CanUpgrade(weapon) &&
                dp >= shop->CalculateCost() + 80)
                return take("weaponUpgrade", shop);
    }
    // The first affordable step wins. An open step among the first five that costs too much ends
    // the search, so 40 DP are saved for a barricade at 50 and not spent further down. The last
    // three steps hold nothing up.
    for (std::size_t i = 0; i < std::size(plan); ++i) {
        if (i == 2) {
            // The first better weapon once it is a rifle's worth, the next ones later.
            if (wanted && wanted->Cost >= 120) {
                errand = {"weapon", weaponShop, weaponShop->GetTransform().Position().x};
                // Remembered for PanelStep, which looks for this weapon in the panel, and for the
                // cost recorded once it is bought.
                m_WantedWeapon = wanted->Weapon;
                m_WantedCost = wanted->Cost;
                return true;
            }
            continue;
        }
        if (affordable(plan[i])) return take(names[i], plan[i]);
        // Saving up for the next step of the plan.
        if (plan[i] && i < 5) break;
    }
    return false;
}

bool WaveDefenseCourse::PanelStep(CourseStep& step, float clock) {
    WeaponShopManager* panel = WeaponShopManager::Instance();
    if (!panel || !panel->Opened()) return false;
    // A negative m_PanelSince marks a panel not yet seen. The sale count taken now is what
    // NextStep compares with to tell that the purchase went through.
    if (m_PanelSince < 0) m_PanelSince = clock, m_PanelSoldBefore = panel->Sold();
    const auto& items = panel->Items();
    int index = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Weapon == m_WantedWeapon) index = static_cast<int>(i);
    // Leaves the panel when the weapon is not on offer, after more than 10 on the clock, or when
    // the errand is over; a counted purchase clears the errand, so it also closes the panel this
    // way.
    if (m_Errand != "weapon" || index < 0 || clock - m_PanelSince > 10) {
        step.button = panel->m_ExitButton;
        step.closesPanel = true;
        return true;
    }
    // Takes two calls: one selects the item, and a later one presses purchase once the selection
    // shows.
    if (panel->SelectedIndex() != index) step.button = panel->Buttons()[static_cast<std::size_t>(index)];
    else step.button = panel->m_PurchaseButton;
    return true;
}

CourseStep WaveDefenseCourse::NextStep(const PlayerController& soldier, float clock) {
    CourseStep step;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    float enemyDistance = 0;
    const BaseCharacterController* enemy = NearestEnemyAcross(me, enemyDistance);
    const bool threat = enemy && enemyDistance <= m_FireDistance;
    if (threat) {
        step.aimAt = enemy->GetTransform().Position() + Engine::Vector3{0, 1.1f, 0};
        step.fire = true;
    } else {
        // With no threat it looks outward on its own side, 8 to the left or right; exactly at 0 it
        // looks left.
        step.aimAt = me + Engine::Vector3{me.x > 0 ? 8.0f : -8.0f, 1.2f, 0};
    }
    const WeaponBase* weapon = soldier.CurrentWeapon();
    if (weapon && !weapon->Reloading() && weapon->CurrentAmmoInClip() == 0) step.press = "R";
    if (m_Mode.IsGameOver()) {
        step.done = true;
        return step;
    }
    // A purchase went through.
    if (m_ErrandShop) {
        // A weapon counts as bought when the panel's sale count rises, a repair never does, and
        // the others go by their shop's own count.
        bool done = false;
        if (WeaponShopManager* panel = WeaponShopManager::Instance(); m_Errand == "weapon" && panel)
            done = m_PanelSoldBefore >= 0 && panel->Sold() > m_PanelSoldBefore;
        else if (m_Errand == "repair")
            done = false;
        else
            for (const WaveDefenseShopBase* s : Engine::Runtime::Get().FindObjectsOfType<WaveDefenseShopBase>())
                if (s == m_ErrandShop && s->Sold() > m_SoldBefore) done = true;
        // A gate bought is gone from view at once (and soon from the field).
        if (m_Errand == "expand") {
            bool standing = false;
            for (const WaveDefenseMapExpandShop* g : Engine::Runtime::Get().FindObjectsOfType<WaveDefenseMapExpandShop>())
                if (g == m_ErrandShop) standing = !g->Hidden();
            // A gate missing from the scene counts as gone; m_ExpandPaid, set at the key press,
            // tells a gate bought here from one that went for another reason.
            done = !standing && m_ExpandPaid;
        }
        if (done) {
            ++m_Purchases;
            auto it = std::find_if(m_Bought.begin(), m_Bought.end(), [this](const auto& p) { return p.first == m_Errand; });
            if (it == m_Bought.end()) m_Bought.emplace_back(m_Errand, 1);
            else ++it->second;
            if (m_Errand == "weapon") m_BestWeaponCost = m_WantedCost;
            Engine::Log::Info(Engine::Str("Autopilot: bought ", m_Errand, " (", m_Mode.DefensePoints(), " DP left)"));
            m_Errand.clear();
            m_ErrandShop = nullptr;
            m_PanelSince = -1;
            m_PanelSoldBefore = -1;
        }
    }
    if (PanelStep(step, clock)) return step;
    // Resets the panel clock while the panel is closed, so the next opening takes a new time and
    // sale count.
    m_PanelSince = -1;
    const bool calm = !enemy || enemyDistance > m_ShopDistance;
    // Between m_CloseDistance and m_ShopDistance an errand may still start, but calm is false and
    // NextErrand then offers only healing and ammunition.
    if (m_Errand.empty() && (calm || enemyDistance > m_CloseDistance)) {
        Errand errand;
        if (NextErrand(soldier, errand, calm)) {
            m_Errand = errand.what;
            m_ErrandShop = errand.shop;
            m_SoldBefore = errand.shop->Sold();
            m_ErrandSince = clock;
            m_AtRepair = false;
            m_ExpandPaid = false;
        }
    }
    // The errand ends when the shop is gone, it takes too long or enemies close in.
    bool shopAlive = false;
    for (const WaveDefenseShopBase* s : Engine::Runtime::Get().FindObjectsOfType<WaveDefenseShopBase>())
        if (s == m_ErrandShop) shopAlive = true;
    // A repair waits for a lull; a purchase is finished unless they are upon it.
    const float abort = m_Errand == "repair" ? m_ShopDistance : m_Errand == "heal" || m_Errand == "ammo" ? 1.5f
                                                                                                       : m_CloseDistance;
    // Clearing here lets the same call fall through to the fighting moves below. An errand is also
    // given up after more than 20 on the clock, which covers a shop that cannot be reached.
    if (!m_Errand.empty() && (!shopAlive || clock - m_ErrandSince > 20 || (enemy && enemyDistance < abort))) {
        m_Errand.clear();
        m_ErrandShop = nullptr;
    }
    if (!m_Errand.empty()) {
        const float x = m_ErrandShop->GetTransform().Position().x;
        step.walkTo = x;
        if (m_Errand == "repair") {
            const auto* site = static_cast<const WaveDefenseConstructionShop*>(m_ErrandShop);
            const BaseCharacterController* c = site->Construction();
            const Health* h = c ? c->GetGameObject().GetComponent<Health>() : nullptr;
            // No key is pressed: standing near the site is enough for the repair to run.
            // m_AtRepair makes the visit count once, not at every call.
            if (std::fabs(x - me.x) < 1.0f && !m_AtRepair) {
                m_AtRepair = true;
                auto it = std::find_if(m_Bought.begin(), m_Bought.end(), [](const auto& p) { return p.first == "repair"; });
                if (it == m_Bought.end()) m_Bought.emplace_back("repair", 1);
                else ++it->second;
                Engine::Log::Info(Engine::Str("Autopilot: repairing a site at x ", x));
            }
            if (!h || h->Dead() || h->FullHealth()) m_Errand.clear(), m_ErrandShop = nullptr;
            return step;
        }
        // Presses only when the mode also names this shop as the current one, and at most once per
        // 1.0 on the clock, so a purchase gets time to show before the next press.
        if (m_Mode.CurrentShop() == m_ErrandShop && std::fabs(x - me.x) < 0.6f && clock >= m_NextPress) {
            step.press = "E";
            if (m_Errand == "expand") m_ExpandPaid = true;
            m_NextPress = clock + 1.0f;
        }
        return step;
    }
    // Biters within reach: the player's own fight against a horde, which
    // gives way from the nearer side and breaks out through the thinner one
    // (holding the middle, it stood bitten from both sides).
    if (m_Mode.GameMode() == GameMode::WaveDefenseZ && enemy && enemyDistance < m_CloseDistance) {
        step.fight = true;
        return step;
    }
    // Holds the middle, a step toward the side that threatens; backs away
    // from one that comes too close.
    float hold = 0;
    if (threat) hold = enemy->GetTransform().Position().x > me.x ? 1.5f : -1.5f;
    if (enemy && enemyDistance < m_CloseDistance) {
        const float away = enemy->GetTransform().Position().x > me.x ? -1.0f : 1.0f;
        // Backs off 3 from where it stands, within m_Retreat of the middle. At 4 with an enemy at
        // 6 the target is 1, before the limit applies.
        hold = std::clamp(me.x + away * 3.0f, -m_Retreat, m_Retreat);
    }
    step.walkTo = hold;
    return step;
}

}  // namespace Tarvex
