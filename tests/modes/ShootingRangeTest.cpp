/*
 * Checks the shooting range mode at two levels. Plain tests call its static tables and its number
 * format without a scene. The fixture tests load the real scene, fire through injected mouse and
 * key events or a scripted player, and compare the range's own total, history and texts with a sum
 * gathered by listeners on the targets. Choosing a kind or a difficulty puts up a new row, so the
 * listeners must be attached after that choice and before the firing, or the two sums would not
 * cover the same hits.
 */
#include <gtest/gtest.h>

#include "weapons/CombatEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GlobalData.h"
#include "app/ui/HorizontalSelector.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/InGameManager.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "modes/ModeSceneTest.h"
#include "modes/arena/ShootingRange.h"
#include "battle/ScriptedPlayer.h"
#include "weapons/CombatEffects.h"
#include "weapons/DamageInfo.h"

namespace {

using Tarvex::ShootingRange;
using Tarvex::TargetType;

TEST(ShootingRangeTable, TargetsByKindAndTheirHealthSaturatesAtEveryDifficulty) {
    EXPECT_EQ(ShootingRange::GetSpaceBetweenTargets(TargetType::Vehicle), 10);
    EXPECT_EQ(ShootingRange::GetSpaceBetweenTargets(TargetType::Obstacle), 2.5f);
    EXPECT_EQ(ShootingRange::GetTargetName(TargetType::Humanoid), "HumanoidTarget");
    EXPECT_THROW(ShootingRange::GetTargetName(static_cast<TargetType>(7)), std::invalid_argument);
    for (Tarvex::Difficulty d : {Tarvex::Difficulty::Easy, Tarvex::Difficulty::Normal, Tarvex::Difficulty::Hard,
                                 Tarvex::Difficulty::Extreme, Tarvex::Difficulty::Nightmare}) {
        Tarvex::GlobalData::Difficulty = d;
        const float practice = ShootingRange::GetScaledTargetHealth(TargetType::PracticeTarget);
        // Scaling must stop at the largest float, about 3.4e38. An overflow to infinity would pass
        // the next check but fails this one.
        EXPECT_TRUE(std::isfinite(practice)) << Engine::EnumToString(d);
        EXPECT_GT(practice, 1e38f);
        EXPECT_GT(ShootingRange::GetScaledTargetHealth(TargetType::Vehicle), 0);
    }
    // The loop leaves the process-wide difficulty at Nightmare, which would otherwise reach
    // whatever runs next.
    Tarvex::GlobalData::Reset();
    EXPECT_FALSE(ShootingRange::SetupUIOpened());  // no range running
}

class ShootingRangeBattle : public ModeTestSupport::ModeSceneTest {
protected:
    // This name hides the base class's template, so the call has to be qualified.
    ShootingRange* Load() { return ModeSceneTest::Load<ShootingRange>("ShootingRange", Tarvex::GameMode::ShootingRange); }
    // Aims at a target and holds the trigger, through the mouse.
    void FireAt(const Tarvex::Health& target, float seconds) {
        // A failed ASSERT returns from this helper only; the calling test runs on and fails at its
        // own checks.
        auto* camera = Engine::Gfx::Camera::Current();
        ASSERT_NE(camera, nullptr);
        const Engine::Vector3 at = target.GetTransform().Position() + Engine::Vector3{0, 0.9f, 0};
        // Splatters already up (from an earlier row) are not this fire's.
        std::vector<const Tarvex::CombatEffect*> before;
        // Effects are remembered by address, so one that is already up now does not count even if
        // it is shown again during this fire.
        for (const Tarvex::CombatEffect* e : Engine::Runtime::Get().FindObjectsOfType<Tarvex::CombatEffect>())
            if (e->GetGameObject().ActiveInHierarchy()) before.push_back(e);
        // Thirty frames make a second: 3 seconds give 90 passes. The reload frames below come on
        // top of these.
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            // Projected anew on each pass, so the cursor stays on the target when the camera
            // moves.
            const Engine::Vector2 cursor = camera->WorldToScreen(at);
            Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, cursor);
            // A cycle of 12 frames: pressed at 0, released at 8, up for 4. The repeated press also
            // serves a weapon that fires once per press.
            if (i % 12 == 0) Engine::Input::InjectMouseButtonDown(0, cursor);
            if (i % 12 == 8) Engine::Input::InjectMouseButtonUp(0, cursor);
            // A reload every 90 passes, first at i = 89. The step between down and up gives the
            // key a whole frame in which it is held.
            if (i % 90 == 89) {
                Engine::Input::InjectKeyDown("R");
                Step(1, 1.0f / 30.0f);
                Engine::Input::InjectKeyUp("R");
            }
            Step(1, 1.0f / 30.0f);
            // Looked for after every step, since a splatter may be gone by the end of the burst.
            // The rfind at 0 is a prefix test, so names with a suffix match too.
            for (const Tarvex::CombatEffect* e : Engine::Runtime::Get().FindObjectsOfType<Tarvex::CombatEffect>())
                if (e->GetGameObject().ActiveInHierarchy() && e->GetGameObject().Name().rfind("BloodSplatter", 0) == 0 &&
                    std::find(before.begin(), before.end(), e) == before.end())
                    m_Bled = true;
        }
        // The loop can end with the button held: in 90 passes the last press is at 84 and its
        // release would fall at 92.
        Engine::Input::InjectMouseButtonUp(0, camera->WorldToScreen(at));
        Step(1, 1.0f / 30.0f);
    }
    // Every hit on the current row, as the targets report them.
    void Watch(ShootingRange& range) {
        for (auto& [target, id] : m_Listeners) target->OnHit().RemoveListener(id);
        m_Listeners.clear();
        m_Sum = 0;
        m_Hits = 0;
        m_Bled = false;
        // All the targets are watched, not just the one aimed at, because the range's total covers
        // the whole row. The ids are kept so that the next call can detach these listeners.
        for (Tarvex::Health* target : range.Targets())
            m_Listeners.push_back({target, target->OnHit().AddListener([this](Tarvex::Health&, const Tarvex::Weapon::DamageInfo& info) {
                                       m_Sum += info.Damage;
                                       ++m_Hits;
                                   })});
    }
    std::vector<std::pair<Tarvex::Health*, int>> m_Listeners;
    double m_Sum = 0;
    int m_Hits = 0;
    bool m_Bled = false;  // a blood splatter was up while firing
};

TEST(ShootingRangeFigures, DamageIsShownToATenth) {
    // Rounded to a tenth, with a zero tenth dropped and thousands grouped: 16.04 becomes 16.
    // 1234.25 is exact in binary, so its 1,234.3 shows that a half rounds up and not to the even
    // digit.
    const std::pair<double, const char*> cases[] = {
        {16.5, "16.5"}, {99, "99"}, {0, "0"}, {16.04, "16"}, {1234.25, "1,234.3"}, {1000000, "1,000,000"}, {-2.5, "-2.5"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(ShootingRange::DamageFigure(value), shown) << value;
}

TEST_F(ShootingRangeBattle, FiresAtEachKindTotalsTheHitsChangesTheDifficultyAndLeaves) {
    ShootingRange* range = Load();
    ASSERT_NE(range, nullptr);
    if (auto* input = Engine::Runtime::Get().FindObjectOfType<Tarvex::InGameInputManager>()) input->SetEmulatePCInput(true);
    // Give the soldier plenty of rounds.
    ASSERT_EQ(range->Targets().size(), 10u);
    const Engine::Vector3 first = range->Targets()[0]->GetTransform().Position();
    // Ten targets have nine gaps, and 9 x 2.5 = 22.5.
    EXPECT_FLOAT_EQ(range->Targets()[9]->GetTransform().Position().x - first.x, 22.5f);
    EXPECT_EQ(range->Targets()[9]->GetGameObject().Name(), "PracticeTarget 10");

    struct Kind {
        Engine::GameObject* button;
        TargetType type;
        const char* name;
        bool bleeds;  // the iron box and the tank throw sparks instead
    };
    const Kind kinds[] = {{range->m_SetPracticeTargetButton, TargetType::PracticeTarget, "PracticeTarget 1", true},
                          {range->m_SetHumanoidTargetButton, TargetType::Humanoid, "HumanoidTarget 1", true},
                          {range->m_SetObstacleTargetButton, TargetType::Obstacle, "ObstacleTarget 1", false},
                          {range->m_SetVehicleTargetButton, TargetType::Vehicle, "VehicleTarget 1", false}};
    for (const Kind& kind : kinds) {
        Tarvex::UI::Widgets::Click(range->m_OpenSetupButton);
        EXPECT_TRUE(ShootingRange::SetupUIOpened());
        EXPECT_TRUE(range->m_TargetContainer->ActiveSelf());
        Tarvex::UI::Widgets::Click(kind.button);
        EXPECT_FALSE(ShootingRange::SetupUIOpened()) << kind.name;
        ASSERT_EQ(range->CurrentTargetType(), kind.type);
        ASSERT_EQ(range->Targets().size(), 10u);
        EXPECT_EQ(range->Targets()[0]->GetGameObject().Name(), kind.name);
        // Choosing a kind must clear the total and the history, even for the kind already
        // standing, as in the first pass. The sum started by Watch then begins from the same zero.
        EXPECT_EQ(range->AccumulatedDamage(), 0);
        EXPECT_EQ(range->DamageHistoryLines(), 0);
        EXPECT_FALSE(range->m_DamageHistoryScrollRect->ActiveSelf());
        Watch(*range);
        FireAt(*range->Targets()[0], 3);
        EXPECT_GT(m_Hits, 0) << kind.name;
        EXPECT_EQ(m_Bled, kind.bleeds) << kind.name;
        // The tolerance is relative, as float damage is added up in different ways: a sum of 5000
        // may be off by 5.
        EXPECT_NEAR(range->AccumulatedDamage(), m_Sum, 1e-3 * m_Sum) << kind.name;
        EXPECT_EQ(range->DamageHistoryLines(), std::min(m_Hits, ShootingRange::MaxDamageHistoryLines));
        EXPECT_TRUE(range->m_DamageHistoryScrollRect->ActiveSelf());
        // The part after the space is the target's number, so "PracticeTarget 1" asks for "[1" in
        // the line.
        const std::string row(kind.name, std::string(kind.name).find(' ') + 1);
        EXPECT_NE(range->LastDamageHistoryLine().find("[" + row), std::string::npos)
            << range->LastDamageHistoryLine();
        EXPECT_NE(range->PerformanceText().find(ShootingRange::DamageFigure(range->AccumulatedDamage())), std::string::npos)
            << range->PerformanceText();
        // The lines add up to the total they stand over.
        if (m_Hits <= ShootingRange::MaxDamageHistoryLines) {
            // Compared only while no line has been dropped; past the cap the remaining lines are
            // less than the total.
            double lines = 0;
            for (const std::string& line : range->DamageHistoryTexts()) {
                const std::size_t at = line.find("</color> ");
                ASSERT_NE(at, std::string::npos) << line;
                // The marker is 9 characters long and the figure runs to the next space. The
                // commas must go first, because stod would read "1,234.3" as 1.
                std::string figure = line.substr(at + 9, line.find(' ', at + 9) - at - 9);
                std::erase(figure, ',');
                lines += std::stod(figure);
            }
            // Each line is rounded to a tenth and may be off by 0.05, so 20 hits allow 1.05.
            EXPECT_NEAR(lines, m_Sum, 0.05 * m_Hits + 0.05) << kind.name;
        }
    }

    // The practice target at Nightmare: the selector respawns the row with
    // the new health, and no amount of fire destroys it.
    Tarvex::UI::Widgets::Click(range->m_OpenSetupButton);
    Tarvex::UI::Widgets::Click(range->m_SetPracticeTargetButton);
    // Choosing a kind closed the panel, so it is opened again to reach the difficulty.
    Tarvex::UI::Widgets::Click(range->m_OpenSetupButton);
    Tarvex::UI::Widgets::Click(range->m_SetEnvironmentButton);
    auto* selector = range->m_DifficultySelector->GetComponent<Tarvex::UI::HorizontalSelector>();
    ASSERT_NE(selector, nullptr);
    // From Easy, Nightmare is four steps away, so from there the fifth must stay at the end and
    // not wrap round.
    for (int i = 0; i < 5; ++i) selector->HandleNext();
    EXPECT_EQ(Tarvex::GlobalData::Difficulty, Tarvex::Difficulty::Nightmare);
    ASSERT_EQ(range->Targets().size(), 10u);
    // Neighbouring floats at this size lie about 2e31 apart, so subtracting a bullet's damage in
    // float leaves the value as it was.
    EXPECT_EQ(range->Targets()[0]->Value(), std::numeric_limits<float>::max());
    // The back key with the panel open closes it and does not pause.
    ASSERT_TRUE(ShootingRange::SetupUIOpened());
    Tarvex::View::EscapeManager::HandleEscape();
    EXPECT_FALSE(ShootingRange::SetupUIOpened());
    EXPECT_FALSE(Tarvex::InGameManager::Instance()->Paused());
    // A long burst: the history keeps its last hundred lines.
    Watch(*range);
    // 420 passes with four reloads. The number of hits depends on the weapon, so the exact length
    // of the history is checked only when the cap was passed.
    FireAt(*range->Targets()[0], 14);
    EXPECT_FALSE(range->Targets()[0]->Dead());
    EXPECT_LE(range->DamageHistoryLines(), ShootingRange::MaxDamageHistoryLines);
    if (m_Hits > ShootingRange::MaxDamageHistoryLines) {
        EXPECT_EQ(range->DamageHistoryLines(), ShootingRange::MaxDamageHistoryLines);
    }
    // The total must go on counting hits whose lines have already dropped out of the history.
    EXPECT_NEAR(range->AccumulatedDamage(), m_Sum, 1e-3 * m_Sum);

    // Leaving the range (the pause screen's exit) goes to the main menu without rewards.
    const int cash = Tarvex::PlayerDataManager::SavedData().cash;
    Tarvex::InGameManager::Instance()->GameOver();
    // Waits at most 120 frames, 4 seconds, for the scene to change; the check after it fails if it
    // never does.
    for (int i = 0; i < 120 && !AtResultOrMenu(); ++i) Step(1, 1.0f / 30.0f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
    EXPECT_EQ(Tarvex::PlayerDataManager::SavedData().cash, cash);
    // The difficulty chosen inside the range outlasts the visit.
    EXPECT_EQ(Tarvex::GlobalData::Difficulty, Tarvex::Difficulty::Nightmare);
}

// The scripted player on its own: it stands back from the row, fires at
// each kind through the set-up panel, and asks for the pause screen to leave.
TEST_F(ShootingRangeBattle, TheScriptedPlayerFiresAtEveryKindAndGoesToLeave) {
    ShootingRange* range = Load();
    ASSERT_NE(range, nullptr);
    AddScriptedPlayer();
    // A short time for each kind, so that all four fit within the loop's limit.
    range->Course().m_Seconds = 2.5f;
    Tarvex::InGameManager* manager = Tarvex::InGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    bool back = false;
    for (int i = 0; i < 30 * 60 && !back; ++i) {
        StepWithScreens();
        // Read after every step, as the press may last a single frame. It counts only once all
        // four totals are in, so an earlier back press does not end the loop.
        back = range->Course().Totals().size() == 4 && Engine::Input::BackPressed();
        // It never walks into the row.
        ASSERT_LT(Tarvex::PlayerController::Instance()->GetTransform().Position().x,
                  range->Targets().empty() ? 1e9f : range->Targets()[0]->GetTransform().Position().x - 3)
            << "frame " << i;
    }
    ASSERT_EQ(range->Course().Totals().size(), 4u);
    for (float total : range->Course().Totals()) EXPECT_GT(total, 0);
    EXPECT_EQ(range->CurrentTargetType(), TargetType::Vehicle);
    EXPECT_FALSE(ShootingRange::SetupUIOpened());
    // Then the back key, for the pause screen, whose exit ends the visit.
    EXPECT_TRUE(back);
    manager->GameOver();
    for (int i = 0; i < 120 && !AtResultOrMenu(); ++i) Step(1, 1.0f / 30.0f);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Start");
}

}  // namespace
