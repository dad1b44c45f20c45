/*
 * Each case loads an edited copy of the authored scene, drives it frame by frame, and reads the
 * mode's tickets, unit counts, control bar and log. Start edits the scene JSON, registers it under
 * a name of its own, loads it and steps until the battle begins; the cases then move the soldier,
 * hurt units or feed stream values by hand. The player and the unit manager are reached through
 * their global instances, so a case must call Start before it uses them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "SourceDir.h"
#include "app/GlobalData.h"
#include "battle/CapturePoint.h"
#include "battle/InGameUnitManager.h"
#include "characters/AerialVehicleCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkStream.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAnimator.h"
#include "app/ui/Widgets.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/ArmoredStrike.h"

namespace {

using Tarvex::ArmoredStrike;
using Tarvex::CaptureState;
using Tarvex::UnitTeam;

// The ticket battle where it would go wrong, on a quiet copy of the
// authored scene: every point neutral (nobody bleeds), no garrisons and no
// infantry unless a case asks, so each figure moves only by what the case
// does.
class ArmoredStrikeSafety : public ModeTestSupport::ModeSceneTest {
protected:
    using Edit = std::function<void(Engine::Json&)>;
    static Engine::Json AuthoredScene() {
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/assets/scenes/ArmoredStrike.json");
        std::stringstream text;
        text << file.rdbuf();
        return Engine::Json::parse(text.str());
    }
    // Searches the top level of the scene only and returns the first object of that name. The
    // result is a reference into the scene, so writing through it edits the scene itself. A
    // missing name throws, so a renamed object stops the case instead of leaving it to run
    // unedited.
    static Engine::Json& Object(Engine::Json& scene, const std::string& name) {
        for (auto& o : scene["objects"])
            if (o.value("name", "") == name) return o;
        throw std::runtime_error("no object " + name);
    }
    static Engine::Json& ModeFields(Engine::Json& scene) {
        for (auto& c : Object(scene, "Mode")["components"])
            if (c["type"] == "ArmoredStrike") return c["fields"];
        throw std::runtime_error("no mode");
    }
    // The quiet copy, then the case's own changes.
    ArmoredStrike* Start(const Edit& edit = {}) {
        Engine::Json scene = AuthoredScene();
        for (auto& point : Object(scene, "Front")["children"]) {
            // Relies on the first component of each child of Front being the one that holds
            // CaptureState.
            point["components"][0]["fields"]["CaptureState"] = 1;
            auto& children = point["children"];
            // Erasing yields the next child, so the iterator moves on by hand only when a child is
            // kept. The rfind from position 0 is a prefix test: "Garrison2" goes, "OldGarrison"
            // would stay.
            for (auto it = children.begin(); it != children.end();)
                it = it->value("name", "").rfind("Garrison", 0) == 0 ? children.erase(it) : it + 1;
        }
        ModeFields(scene)["m_AllyUnitLimit"] = 0;
        ModeFields(scene)["m_EnemyUnitLimit"] = 0;
        // Runs after the quieting so that a case can undo part of it: unit limits set to 0 above
        // can be raised again, and garrison markers added here are not stripped.
        if (edit) edit(scene);
        Engine::SceneManager::Register("ArmoredStrikeQuiet", scene);
        ArmoredStrike* m = Load<ArmoredStrike>("ArmoredStrikeQuiet", Tarvex::GameMode::ArmoredStrike);
        if (!m) return nullptr;
        // Waits at most 120 frames, 4 s of game time. The mode is returned even if the battle has
        // not begun by then.
        for (int i = 0; i < 120 && !m->BattleBegun(); ++i) Step(1, 1.0f / 30.0f);
        // With this much health the soldier does not fall to ordinary fire, and its death would
        // cost the allies tickets of its own.
        Soldier()->Health()->Initialize(1e6f);
        return m;
    }
    static Tarvex::PlayerController* Soldier() { return Tarvex::PlayerController::Instance(); }
    static void PutSoldierAt(float x) { Soldier()->GetTransform().SetPosition({x, 0.2f, 0}); }
    // Runs 30 frames for each second, with the fraction cut off: 20 gives 600 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) StepWithScreens();
    }
    // Passes over a gunship that is dead but still in the scene, so the next flight is not
    // mistaken for the last one.
    static Tarvex::AerialVehicleCharacterController* Gunship() {
        for (auto* g : Engine::Runtime::Get().FindObjectsOfType<Tarvex::AerialVehicleCharacterController>())
            if (!g->GetGameObject().GetComponent<Tarvex::Health>()->Dead()) return g;
        return nullptr;
    }
    // Two points ours on a bar of `children` elements.
    void CheckBar(int children) {
        ArmoredStrike* mode = Start([children](Engine::Json& scene) {
            auto& bar = Object(scene, "TicketUI")["children"][2]["children"];
            // Keeps the first `children` elements: 7 removes nothing from a bar of seven, 3 drops
            // the last four. A number above the bar's size would put the start of the range past
            // its end.
            bar.erase(bar.begin() + children, bar.end());
        });
        ASSERT_TRUE(mode);
        Capture(*mode, 0);
        Capture(*mode, 1);
        ASSERT_EQ(mode->CountAllyCP(), 2);
        const auto& elements = mode->ControlStatusElements();
        ASSERT_EQ(static_cast<int>(elements.size()), children);
        // With two points held, elements 0 and 1 carry the ally colour and the rest the enemy
        // colour, although the other points are neutral.
        for (int i = 0; i < children; ++i)
            EXPECT_EQ(elements[i]->GetColor(), i < 2 ? mode->m_AllyCPColor : mode->m_EnemyCPColor) << i;
        // Checks both ways: the short bar must log the line and the full bar must not.
        EXPECT_EQ(Logged("control bar has 3 elements for 7 points"), children == 3);
    }
    // Puts the soldier back on the point before every frame, for up to 600 frames (20 s). It gives
    // up silently, so the caller has to check the count afterwards.
    void Capture(ArmoredStrike& mode, int i) {
        const float x = mode.Points()[i]->GetTransform().Position().x;
        for (int k = 0; k < 30 * 20 && mode.Points()[i]->CaptureState() != CaptureState::Ally; ++k) {
            PutSoldierAt(x);
            StepWithScreens();
        }
    }
};

TEST_F(ArmoredStrikeSafety, EachGunshipFlightCostsFiveTicketsOnceWhetherItFliesOffOrFalls) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    ASSERT_EQ(mode->CurrentTickLength(), ArmoredStrike::TickLength(0, 0, 7));
    // Nothing else costs the allies: the enemy's armour falls as it comes.
    auto frame = [this] {
        PutSoldierAt(-20);
        // Refilled every frame, so damage cannot add up to a fall over the long waits.
        Soldier()->Health()->Initialize(1e6f);
        for (auto* u : Tarvex::InGameUnitManager::Instance()->GetSpawnedUnits(UnitTeam::Enemy))
            if (auto* h = u ? u->GetGameObject().GetComponent<Tarvex::Health>() : nullptr; h && !h->Dead())
                h->TakeDamage(0, 0, 1e8f, 0, 0, 0);
        StepWithScreens();
    };
    // Two flights that fly off (the second in the body the first returned to
    // its pool), then one shot down.
    Engine::GameObject* first = nullptr;
    for (int flight = 0; flight < 3; ++flight) {
        Tarvex::AerialVehicleCharacterController* gunship = nullptr;
        for (int i = 0; i < 30 * 8 && !(gunship = Gunship()); ++i) frame();
        ASSERT_TRUE(gunship) << "flight " << flight;
        if (flight == 0) first = &gunship->GetGameObject();
        if (flight == 1) {
            EXPECT_EQ(&gunship->GetGameObject(), first);
        }
        for (int i = 0; i < 30; ++i) frame();
        ASSERT_TRUE(mode->LightGunshipDeployed());
        // Read while the flight is under way, so the 5 tickets must be taken when it ends, not
        // when it is launched.
        const int before = mode->AllyTickets();
        if (flight < 2) {
            gunship->Retreat();
            for (int i = 0; i < 30 * 60 && mode->LightGunshipDeployed(); ++i) frame();
        } else {
            // No frame is stepped between this blow and the checks below, so the flight has to be
            // closed and charged within the damage call itself.
            gunship->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e8f, 0, 0, 0);
        }
        EXPECT_FALSE(mode->LightGunshipDeployed()) << "flight " << flight;
        EXPECT_EQ(before - mode->AllyTickets(), 5) << "flight " << flight;
        // And nothing more from that flight later.
        const int after = mode->AllyTickets();
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_EQ(mode->AllyTickets(), after) << "flight " << flight;
    }
}

TEST_F(ArmoredStrikeSafety, TheBarShowsTheAllyHeldCountAsARunFromTheLeft) { CheckBar(7); }

TEST_F(ArmoredStrikeSafety, AShortBarColoursWhatItHasAndSaysSoOnce) { CheckBar(3); }

TEST_F(ArmoredStrikeSafety, AMarkerOfAnotherKindIsSkippedAndTheRestOfTheGarrisonStands) {
    ArmoredStrike* mode = Start([](Engine::Json& scene) {
        auto& hq = Object(scene, "Front")["children"][0]["children"];
        for (int type : {10000, 0, 10000, 3})
            hq.push_back({{"name", "Garrison" + std::to_string(hq.size())},
                          {"position", {5.0, 0.1, 0}},
                          {"components", {{{"type", "SpawnPoint"}, {"fields", {{"m_UnitType", type}}}}}}});
    });
    ASSERT_TRUE(mode);
    EXPECT_TRUE(mode->IsGameOver() == false);
    EXPECT_TRUE(Logged("skipped a garrison marker: Invalid Unit Type: StationaryDefault"));
    int gunners = 0;
    for (auto* u : Tarvex::InGameUnitManager::Instance()->SpawnedAllies())
        if (u && u->GetGameObject().Name().rfind("AllyStationary", 0) == 0) ++gunners;
    EXPECT_EQ(gunners, 2);
}

TEST_F(ArmoredStrikeSafety, TheGuestsBoxesTakeOnlyTicketsWithinTheStockAndPulseOnlyOnAChange) {
    ArmoredStrike* mode = Start();
    ASSERT_TRUE(mode);
    auto read = [mode](Engine::ValueList values) {
        Engine::NetworkStreamReader reader(values);
        mode->OnStreamRead(reader);
    };
    auto box = [](Engine::GameObject* o) { return o->GetComponent<Engine::UI::UIAnimator>(); };
    Seconds(1);
    EXPECT_EQ(box(mode->m_AllyTicketContainer)->CurrentState(), "Idle");
    // Only the ally figure differs from what the boxes showed, so the enemy box must stay idle.
    read({std::int32_t{590}, std::int32_t{600}});
    EXPECT_EQ(mode->AllyTickets(), 590);
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(mode->m_AllyTicketText), "590");
    EXPECT_EQ(box(mode->m_AllyTicketContainer)->CurrentState(), "Update");
    EXPECT_TRUE(box(mode->m_AllyTicketContainer)->IsBlending());
    EXPECT_EQ(box(mode->m_EnemyTicketContainer)->CurrentState(), "Idle");
    // The same figures again: the pulse is not played once more.
    Seconds(1);
    // The blend has to be over first, or the check after the repeated read could not tell a new
    // pulse from the old one.
    ASSERT_FALSE(box(mode->m_AllyTicketContainer)->IsBlending());
    read({std::int32_t{590}, std::int32_t{600}});
    EXPECT_FALSE(box(mode->m_AllyTicketContainer)->IsBlending());
    // Outside 0 to the stock, or not two counts: dropped whole.
    for (const Engine::ValueList& bad :
         {Engine::ValueList{std::int32_t{-1}, std::int32_t{500}}, Engine::ValueList{std::int32_t{500}, std::int32_t{601}},
          Engine::ValueList{std::int32_t{2000000000}, std::int32_t{0}}, Engine::ValueList{1.5f, std::int32_t{10}},
          Engine::ValueList{std::int32_t{10}}}) {
        // Some of these pairs hold one good figure: in 500 and 601 the first is in range, yet the
        // ally count must stay 590, so neither may be applied before both are checked.
        read(bad);
        EXPECT_EQ(mode->AllyTickets(), 590);
        EXPECT_EQ(mode->EnemyTickets(), 600);
    }
}

TEST_F(ArmoredStrikeSafety, AFailedSpawnCountsNothingAndTheStreamGoesOn) {
    ArmoredStrike* mode = Start([](Engine::Json& scene) {
        ModeFields(scene)["m_AllyUnitLimit"] = 15;
        ModeFields(scene)["m_EnemyUnitLimit"] = 15;
        // No pool of ally riflemen: every ally stream spawn fails.
        for (auto& c : Object(scene, "Managers")["components"])
            if (c["type"] == "InGamePoolManager") {
                auto& groups = c["fields"]["m_PoolGroups"];
                for (auto it = groups.begin(); it != groups.end();)
                    it = (*it)["name"] == "Ally" ? groups.erase(it) : it + 1;
            }
    });
    ASSERT_TRUE(mode);
    PutSoldierAt(-20);
    Seconds(20);
    // Had failed spawns been counted, this would be above 0 with no ally standing. The enemy count
    // below shows that spawning as a whole did not stop.
    EXPECT_EQ(mode->AliveAllyUnits(), 0);
    EXPECT_GT(mode->AliveEnemyUnits(), 0);
}

}  // namespace
