#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/CapturePoint.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/ArmoredStrike.h"
#include "modes/warfare/ArmoredStrikeCourse.h"

namespace {

using Tarvex::CaptureState;

// The authored ticket battle played by the scripted player through the keys
// and the pointer on the mode's own course, with a seasoned loadout so the
// battle is decided by the course, not by one close exchange.
class ArmoredStrikeBattle : public ModeTestSupport::ModeSceneTest {};

TEST_F(ArmoredStrikeBattle, TheScriptedPlayerTakesThePointsInOrderAndTheBleedingDrainsTheEnemy) {
    UseHeavyLoadout();
    Engine::Handle<Tarvex::ArmoredStrike> handle(Load<Tarvex::ArmoredStrike>("ArmoredStrike", Tarvex::GameMode::ArmoredStrike));
    ASSERT_TRUE(handle.Get());
    AddScriptedPlayer();
    std::vector<int> order;
    bool clear = false, boxes = false;
    int reached = 0, enemyTickets = 0;
    for (int frame = 0; frame < 30 * 1200 && !AtResultOrMenu(); ++frame) {
        if (Tarvex::ArmoredStrike* m = handle.Get()) {
            const auto& points = m->Points();
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i] && points[i]->CaptureState() == CaptureState::Ally &&
                    std::find(order.begin(), order.end(), static_cast<int>(i)) == order.end())
                    order.push_back(static_cast<int>(i));
            if (auto* course = dynamic_cast<Tarvex::ArmoredStrikeCourse*>(m->ScriptedCourse())) {
                reached = course->PointsReached();
                boxes = boxes || course->BoxesTaken() > 0;
            }
            clear = m->Clear();
            enemyTickets = m->EnemyTickets();
        }
        StepWithScreens();
    }
    EXPECT_TRUE(clear);
    EXPECT_EQ(enemyTickets, 0);
    EXPECT_TRUE(AtResultOrMenu());
    // The headquarters first (ours from the start), then left to right, most of the row.
    ASSERT_GE(order.size(), 5u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
    EXPECT_GE(reached, static_cast<int>(order.size()) - 1);
    EXPECT_TRUE(boxes);
}

}  // namespace
