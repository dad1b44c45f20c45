#pragma once
#include <vector>

#include "battle/ScriptedCourse.h"
#include "engine/core/Object.h"
#include "modes/warfare/StrongholdTypes.h"

namespace Engine {
class GameObject;
}

namespace Tarvex {

class Interactable;
class Stronghold;

// The stronghold for the scripted player: it holds the front in front of
// the furthest base in play and shoots what comes; with the resources for
// them it builds, in turn, a barricade, a sentry gun and a rocket sentry at
// their shops (walking up and pressing the interact key there only), buys
// the next base between waves, and in the command panel a production line
// and upgrades (opening the panel, picking the tab, buying, closing it).
class StrongholdCourse : public IScriptedCourse {
public:
    explicit StrongholdCourse(const Stronghold& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    enum class Errand { Barricade, Sentry, RocketSentry, Base, Command };
    struct Purchase {
        Errand errand;
        StrongholdCommand command = StrongholdCommand::ProduceInfantry;
        int level = 1;  // a command: bought up to this level
    };
    // What it buys, in order, each once: a sentry gun (the first wave comes
    // before a rocket sentry can be paid for, and every fall of the soldier
    // costs resources), a barricade in front of it, a rocket sentry against
    // the armour, the HQ's repair, the first base (between waves), a
    // production line, a barricade, and the upgrades.
    std::vector<Purchase> m_Plan{{Errand::Sentry},
                                 {Errand::Barricade},
                                 {Errand::RocketSentry},
                                 {Errand::Command, StrongholdCommand::UpgradeHQAutoRepair, 1},
                                 {Errand::Base},
                                 {Errand::Command, StrongholdCommand::ProduceInfantry, 1},
                                 {Errand::Barricade},
                                 {Errand::Command, StrongholdCommand::UpgradeRocketSentryGun, 2},
                                 {Errand::Command, StrongholdCommand::UpgradeAutoRepair, 2},
                                 {Errand::Command, StrongholdCommand::UpgradeRocketSentryGun, 5},
                                 {Errand::Command, StrongholdCommand::UpgradeHQAutoRepair, 3},
                                 {Errand::Command, StrongholdCommand::ProduceAntiTank, 1},
                                 {Errand::Command, StrongholdCommand::UpgradeSentryGun, 3},
                                 {Errand::Command, StrongholdCommand::UpgradeHQHealth, 3}};
    float m_FireDistance = 14;
    // Errands wait while an enemy is this close.
    float m_SafeDistance = 9;
    // A shop this near is used whatever comes.
    float m_ShopAtHand = 7;
    // How far in front of the HQ it holds.
    float m_HQLead = 44;

    int Done() const { return static_cast<int>(m_Next); }

private:
    bool RunErrand(CourseStep& step, const PlayerController& soldier, float clock);
    bool PanelStep(CourseStep& step, StrongholdCommand command);
    Engine::GameObject* ShopFor(enum Errand errand, float& x) const;
    float GuardX() const;

    const Stronghold& m_Mode;
    std::size_t m_Next = 0;
    int m_BoughtBefore = -1;
    int m_AsideBefore = -1;
    float m_ErrandSince = -1;
    float m_ErrandTime = 0;
    float m_LastErrandClock = -1;
    // The shop of the errand now run, kept until it closes or goes.
    Engine::Handle<Interactable> m_Shop;
    bool m_HadShop = false;
    float m_NextReport = 0;
    float m_NextGrenade = 0;
    bool m_BaseWalk = false;
};

}  // namespace Tarvex
