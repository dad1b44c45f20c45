#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"

#include "app/GlobalData.h"
#include "battle/CapturePoint.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "modes/ModeSceneTest.h"
#include "modes/StandApartWatch.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/FrontLineCourse.h"
#include "modes/warfare/FrontLineZ.h"
#include "modes/warfare/WarShopManager.h"

namespace {

using Tarvex::CaptureState;

// The authored front lines played by the scripted player through the keys
// and the pointer: it takes the points in order, spends its points in the
// war shop (opening it, picking tabs, buying), refills and picks up the
// boxes that fall for it, with a seasoned loadout so the fight is decided
// by the course, not by a close exchange.
class FrontLineBattle : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode>
    Mode* Start(const char* scene, Tarvex::GameMode mode) {
        UseHeavyLoadout();
        Mode* m = Load<Mode>(scene, mode);
        if (!m) return nullptr;
        m_Player = Engine::Handle<Tarvex::ScriptedPlayer>(AddScriptedPlayer());
        return m;
    }
    // Plays until the result; records the order the points fell in.
    void PlayThrough(Tarvex::WarfareModeBase* mode, int seconds) {
        Engine::Handle<Tarvex::WarfareModeBase> handle(mode);
        for (int frame = 0; frame < 30 * seconds && !AtResultOrMenu(); ++frame) {
            if (Tarvex::WarfareModeBase* m = handle.Get()) {
                const auto& points = m->Points();
                for (std::size_t i = 0; i < points.size(); ++i)
                    if (points[i] && points[i]->CaptureState() == CaptureState::Ally &&
                        std::find(m_Order.begin(), m_Order.end(), static_cast<int>(i)) == m_Order.end())
                        m_Order.push_back(static_cast<int>(i));
                if (auto* course = dynamic_cast<Tarvex::FrontLineCourse*>(m->ScriptedCourse())) {
                    m_Purchases = course->Purchases();
                    m_Tabs = course->TabsClicked();
                }
                if (Tarvex::WarShopManager* shop = Tarvex::WarShopManager::Instance()) {
                    m_Sold = shop->Sold();
                    m_Vehicles = std::max(m_Vehicles, shop->CurrentHMGV() + shop->CurrentLightGunShip());
                }
                m_Clear = m->Clear();
                m_LostByDeath = m->LostByPlayerDeath();
            }
            // The soldier stays whole: the course decides the battle, not one close exchange.
            if (Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance())
                if (Tarvex::Health* h = soldier->Health(); h && !h->Dead() && h->Value() < h->MaxValue())
                    h->Heal(0, h->MaxValue(), 0);
            m_Apart.Look({Tarvex::UnitTeam::Ally, Tarvex::UnitTeam::Enemy}, 1.0f / 30.0f);
            StepWithScreens();
        }
    }
    Engine::Handle<Tarvex::ScriptedPlayer> m_Player;
    // Both sides' soldiers march from their spawn points in waves: they keep apart.
    ModeTestSupport::StandApartWatch m_Apart;
    std::vector<int> m_Order;
    int m_Purchases = 0, m_Tabs = 0, m_Sold = 0;
    // The most allied machines of the shop out at once.
    int m_Vehicles = 0;
    bool m_Clear = false, m_LostByDeath = false;
};

TEST_F(FrontLineBattle, TheScriptedPlayerTakesEveryPointInOrderUsingTheShopAndClears) {
    Tarvex::FrontLine* mode = Start<Tarvex::FrontLine>("FrontLine", Tarvex::GameMode::FrontLine);
    ASSERT_TRUE(mode);
    const int points = static_cast<int>(mode->Points().size());
    ASSERT_GE(points, 6);
    PlayThrough(mode, 900);
    EXPECT_FALSE(m_LostByDeath);
    EXPECT_TRUE(m_Clear);
    EXPECT_TRUE(AtResultOrMenu());
    // The headquarters is ours from the start; the rest fell left to right.
    ASSERT_EQ(static_cast<int>(m_Order.size()), points);
    for (int i = 0; i < points; ++i) EXPECT_EQ(m_Order[i], i);
    EXPECT_GE(m_Purchases, 2);
    EXPECT_GE(m_Tabs, 1);
    EXPECT_EQ(m_Purchases, m_Sold);
    EXPECT_LE(m_Apart.Worst(), 1.0f) << m_Apart.Describe();
}

// Against the horde the course sends machines first: a gun truck down the
// row and a gunship over it.
TEST_F(FrontLineBattle, FrontLineZIsTakenTheSameWay) {
    Tarvex::FrontLineZ* mode = Start<Tarvex::FrontLineZ>("FrontLineZ", Tarvex::GameMode::FrontLineZ);
    ASSERT_TRUE(mode);
    // The authored giant: above the strongest zombie's 2,400.
    EXPECT_FLOAT_EQ(mode->m_MiniBossSetup.HP, 3000);
    const int points = static_cast<int>(mode->Points().size());
    ASSERT_GE(points, 6);
    PlayThrough(mode, 900);
    EXPECT_FALSE(m_LostByDeath);
    EXPECT_TRUE(m_Clear);
    EXPECT_TRUE(AtResultOrMenu());
    ASSERT_EQ(static_cast<int>(m_Order.size()), points);
    for (int i = 0; i < points; ++i) EXPECT_EQ(m_Order[i], i);
    EXPECT_GE(m_Purchases, 2);
    EXPECT_EQ(m_Purchases, m_Sold);
    EXPECT_GE(m_Vehicles, 1);
    EXPECT_LE(m_Apart.Worst(), 1.0f) << m_Apart.Describe();
}

}  // namespace
