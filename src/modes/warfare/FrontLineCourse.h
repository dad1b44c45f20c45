#pragma once
#include <cstddef>
#include <vector>

#include "battle/ScriptedCourse.h"
#include "modes/warfare/WarShopItem.h"

namespace Tarvex {

class WarfareModeBase;

// The front line for the scripted player: it takes the points in order,
// standing at each until it is ours and shooting whatever comes within
// range meanwhile; between fights it spends its points in the war shop
// (opens it, picks the tab, buys, closes it), walks over the boxes that
// fall for it and refills at a resupply cabinet that is ours.
class FrontLineCourse : public IScriptedCourse {
public:
    // `horde`: the enemy are biters (the undead front), met with machines first.
    explicit FrontLineCourse(const WarfareModeBase& mode, bool horde = false) : m_Mode(mode), m_Horde(horde) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    // What it did (tests and logs).
    int PointsReached() const { return m_PointsReached; }
    int Purchases() const { return m_Purchases; }
    int TabsClicked() const { return m_TabsClicked; }
    // The levels it raises, in turn, each once it has the points; between
    // them it answers the moment: a strike or an IFV against armour close
    // ahead, med kits when it has none, body armour when its own is spent.
    std::vector<WarShopItem> m_ShoppingList{
        WarShopItem::AllyWeapon,        WarShopItem::MoreHealth, WarShopItem::AllyHealth, WarShopItem::MoreArmor,
        WarShopItem::GlobalDamageResistance, WarShopItem::AllyHealth, WarShopItem::BlastProtection,
        WarShopItem::AllyArmor,         WarShopItem::AllyDeployment, WarShopItem::PenetrateProtection,
        WarShopItem::QuickReplenish};
    // Against the horde: what makes the allies' guns and the machines
    // count (a soldier dies of one bite whatever its health), then its own.
    std::vector<WarShopItem> m_HordeShoppingList{
        WarShopItem::AllyWeapon,       WarShopItem::VehicleFirePower, WarShopItem::AllyDeployment,
        WarShopItem::VehicleEndurance, WarShopItem::MoreHealth,       WarShopItem::GlobalDamageResistance,
        WarShopItem::MoreArmor,        WarShopItem::QuickReplenish};
    // Fires at enemies this close.
    float m_FireDistance = 13;
    // Seconds it holds (or waits for the allies) before it pushes on regardless.
    float m_MaxHold = 40;
    // Shops with no enemy this close.
    float m_ShopDistance = 4;
    // How far past the allies' lead it goes.
    float m_LeadMargin = -2.5f;
    // Keeps this far from enemy armour (beyond its guns' reach).
    float m_ArmourDistance = 12;
    // Throws a grenade at a knot of enemies this far ahead.
    float m_GrenadeNear = 3.5f;
    float m_GrenadeFar = 10;
    // Keeps a biter this much beyond its reach.
    float m_BiterMargin = 2.5f;
    // Falls back at most this far behind the last point it holds.
    float m_FallBack = 8;

private:
    // The shop's step, when it has business there now; false otherwise.
    bool ShopStep(CourseStep& step, const PlayerController& soldier, float clock);
    // Counts the sales its clicks made.
    void NoteSales(float clock);
    // What it would buy now (None: nothing).
    WarShopItem Wanted(const PlayerController& soldier) const;

    const WarfareModeBase& m_Mode;
    bool m_Horde = false;
    float m_Clock = 0;
    float m_SupplyBoughtAt = -100;
    int m_PointsReached = 0;
    int m_LastPoint = -1;
    std::size_t m_NextLevel = 0;
    WarShopItem m_Buying = WarShopItem::None;
    int m_SpentBefore = -1;
    int m_Purchases = 0;
    int m_TabsClicked = 0;
    float m_ShopSince = -1;
    float m_WaitingSince = -1;
    int m_WaitTarget = -1;
    float m_NextLeap = 0;
    float m_NextGrenade = 0;
    float m_BoxSince = -1;
    float m_BoxX = 0;
    float m_NoBoxesUntil = 0;
};

}  // namespace Tarvex
