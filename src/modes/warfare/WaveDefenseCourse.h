#pragma once
#include <string>
#include <vector>

#include "app/Equipment.h"
#include "battle/ScriptedCourse.h"

namespace Tarvex {

class WaveDefenseModeBase;
class WaveDefenseShopBase;

// The wave defence for the scripted player: it holds the middle and shoots
// whatever comes within range from either side; between waves (and while
// nothing is near) it walks to a shop and buys with the interact key:
// ammunition and healing when short, then in turn a barricade and a sentry
// gun on each flank, a better weapon from the panel, a sentry upgrade, the
// locked areas and, in endless play, construction levels and weapon
// upgrades. A damaged construction it stands at until it is repaired.
class WaveDefenseCourse : public IScriptedCourse {
public:
    explicit WaveDefenseCourse(const WaveDefenseModeBase& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    // What it did (tests and logs), by what it bought.
    int Bought(const std::string& what) const;
    int Purchases() const { return m_Purchases; }
    float m_FireDistance = 14;
    // Shops only with no enemy this close.
    float m_ShopDistance = 9;
    // Backs away from an enemy this close (within the middle's reach).
    float m_CloseDistance = 3.5f;
    float m_Retreat = 9;

private:
    struct Errand {
        std::string what;
        WaveDefenseShopBase* shop = nullptr;
        float x = 0;
    };
    bool NextErrand(const PlayerController& soldier, Errand& errand, bool calm) const;
    bool PanelStep(CourseStep& step, float clock);

    const WaveDefenseModeBase& m_Mode;
    std::vector<std::pair<std::string, int>> m_Bought;
    std::string m_Errand;
    const WaveDefenseShopBase* m_ErrandShop = nullptr;
    int m_SoldBefore = -1;
    float m_ErrandSince = -1;
    float m_NextPress = 0;
    int m_Purchases = 0;
    bool m_AtRepair = false;
    bool m_ExpandPaid = false;
    int m_PanelSoldBefore = -1;
    int m_BestWeaponCost = 0;
    mutable Equipment m_WantedWeapon = Equipment::None;
    mutable int m_WantedCost = 0;
    float m_PanelSince = -1;
};

}  // namespace Tarvex
