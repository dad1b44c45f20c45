#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/GlobalData.h"
#include "app/ui/Widgets.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Log.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "modes/ModeSceneTest.h"
#include "modes/missions/PilotRescue.h"
#include "modes/missions/PilotRescueZ.h"
#include "modes/missions/TrainAssaultCourse.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::PilotRescue;
using Tarvex::PilotRescueZ;

class PilotRescueBattle : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode = PilotRescue>
    Mode* Start(const std::string& scene = "PilotRescue", Tarvex::GameMode value = Tarvex::GameMode::PilotRescue) {
        return ModeSceneTest::Load<Mode>(scene, value);
    }
    // The soldier takes no damage where the case is about the rules.
    static void Untouchable() {
        if (Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance()) soldier->Health()->SetDamageFactor(0);
    }
    static void StandAt(float x, float y = 0.1f) {
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        ASSERT_NE(soldier, nullptr);
        soldier->Teleport({x, y, 0});
        Step(2, 1.0f / 30.0f);
    }
    static void Seconds(float s) { Step(static_cast<int>(std::lround(s * 30)), 1.0f / 30.0f); }
    static float Centre(const Tarvex::MissionModeBase::Area& a) { return 0.5f * (a.min.x + a.max.x); }
    static bool RunFrom(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
    static int Guest() { return Tarvex::Net::HostActor() + 1; }
    static int Boxes(const std::string& item) {
        int n = 0;
        for (Tarvex::ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>())
            for (const auto& drop : box->ItemDropInfoList()) n += drop.itemName == item;
        return n;
    }
    struct Outcome {
        std::string scene;
        bool clear = false, pilot = false, finalAssault = false, hold = false, landed = false, escaped = false;
        int kills = 0, reinforcements = 0;
        std::string Describe() const {
            return scene + " kills " + std::to_string(kills) + " pilot " + std::to_string(pilot) + " final " +
                   std::to_string(finalAssault) + " hold " + std::to_string(hold) + " landed " + std::to_string(landed) +
                   " escaped " + std::to_string(escaped) + " reinforcements " + std::to_string(reinforcements);
        }
    };
    Outcome Play(Engine::Handle<PilotRescue> mode, int maxSeconds) {
        Outcome o;
        for (int frame = 0; frame < 30 * maxSeconds && !AtResultOrMenu(); ++frame) {
            if (PilotRescue* m = mode.Get()) {
                o.clear = m->Clear();
                o.kills = m->Kills();
                o.pilot |= m->PilotSpawned();
                o.finalAssault |= m->FinalAssault();
                o.hold |= m->EscapeHeloComing();
                o.landed |= m->EscapeAvailable();
                o.escaped |= m->Escaped();
                o.reinforcements = m->Reinforcements();
            }
            Step(1, 1.0f / 30.0f);
        }
        o.scene = Engine::SceneManager::ActiveSceneName();
        return o;
    }
};

// By keys and mouse only: forward past the phase points and the gunners
// to the pilot, with him to the extraction point, held there until the
// aircraft lands, and aboard: cleared, and the result follows.
TEST_F(PilotRescueBattle, TheScriptedPlayerFindsThePilotHoldsThePointAndBoards) {
    UseHeavyJuggernautLoadout();
    Engine::Handle<PilotRescue> mode(Start());
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const Outcome o = Play(mode, 900);
    EXPECT_EQ(o.scene, "GameResult") << o.Describe();
    EXPECT_TRUE(o.clear) << o.Describe();
    EXPECT_TRUE(o.pilot && o.finalAssault && o.hold && o.landed && o.escaped) << o.Describe();
    EXPECT_GE(o.reinforcements, 1) << o.Describe();
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, Tarvex::GameMode::PilotRescue);
}

TEST_F(PilotRescueBattle, TheZombieTwinIsClearedTheSameWay) {
    UseHeavyJuggernautLoadout();
    Engine::Handle<PilotRescue> mode(Start<PilotRescueZ>("PilotRescueZ", Tarvex::GameMode::PilotRescueZ));
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const Outcome o = Play(mode, 900);
    EXPECT_EQ(o.scene, "GameResult") << o.Describe();
    EXPECT_TRUE(o.clear) << o.Describe();
    ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
    EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, Tarvex::GameMode::PilotRescueZ);
}

// On its way to the pilot the course does not walk past a gunman standing
// on the way within its reach (left behind, he fires into the soldier's
// back): it stands and fires at him, and walks on once he has fallen. In the
// zombie twin a biter on the way is walked through, firing.
TEST_F(PilotRescueBattle, TheCourseStandsAndFiresAtAGunmanOnItsWayInsteadOfWalkingPast) {
    for (const bool horde : {false, true}) {
        SCOPED_TRACE(horde ? "PilotRescueZ" : "PilotRescue");
        Engine::Handle<PilotRescue> mode(horde ? Start<PilotRescueZ>("PilotRescueZ", Tarvex::GameMode::PilotRescueZ) : Start());
        ASSERT_TRUE(mode);
        Untouchable();
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        ASSERT_NE(soldier, nullptr);
        Tarvex::IScriptedCourse* course = mode->ScriptedCourse();
        ASSERT_NE(course, nullptr);
        const Engine::Vector3 me = soldier->GetTransform().Position();
        const float way = Centre(mode->PilotSpawnArea()) < me.x ? -1.0f : 1.0f;
        // Nobody near yet: it walks toward the pilot.
        ASSERT_EQ(Tarvex::NearestEnemyWithin(me.x, 20), nullptr);
        EXPECT_TRUE(course->NextStep(*soldier, 0).walkTo.has_value());

        Tarvex::InGameUnitManager* units = Tarvex::InGameUnitManager::Instance();
        ASSERT_NE(units, nullptr);
        Engine::GameObject* enemy = units->SpawnEnemy(horde ? "EnemyZombie" : "Enemy", me + Engine::Vector3{way * 9, 0.1f, 0});
        ASSERT_NE(enemy, nullptr);
        Step(2, 1.0f / 30.0f);
        Tarvex::CourseStep step = course->NextStep(*soldier, 0);
        EXPECT_TRUE(step.fire);
        ASSERT_TRUE(step.aimAt.has_value());
        EXPECT_NEAR(step.aimAt->x, enemy->GetTransform().Position().x, 0.01f);
        EXPECT_EQ(step.walkTo.has_value(), horde);

        // Fallen: on toward the pilot.
        enemy->GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e6f, 0, 0, 0);
        Step(2, 1.0f / 30.0f);
        EXPECT_TRUE(course->NextStep(*soldier, 0).walkTo.has_value());
    }
}

// The pilot's death fails the mission on every device with PilotDead.
TEST_F(PilotRescueBattle, ThePilotsDeathFailsTheMission) {
    PilotRescue* mode = Start();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    StandAt(Centre(mode->PilotSpawnArea()));
    ASSERT_TRUE(mode->PilotSpawned());
    Tarvex::BaseCharacterController* pilot = mode->Pilot();
    ASSERT_NE(pilot, nullptr);
    pilot->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    Step(2, 1.0f / 30.0f);
    ASSERT_TRUE(mode->FailureType().has_value());
    EXPECT_EQ(*mode->FailureType(), Tarvex::MissionFailureType::PilotDead);
    EXPECT_FALSE(mode->Clear());
}

// Each stage takes its trigger once, in order, and only for a soldier at it.
TEST_F(PilotRescueBattle, TheStagesComeInOrderOnceAndOnlyForASoldierAtTheTrigger) {
    PilotRescue* mode = Start();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    // A follow before the pilot lives, an extraction before the final
    // assault and a boarding before the landing change nothing.
    mode->HandlePilotFollowTrigger();
    mode->HandleCallExtractionTrigger();
    RunFrom(*mode, "HandleEscapeTrigger", {}, Guest());
    EXPECT_FALSE(mode->FinalAssault());
    EXPECT_FALSE(mode->EscapeHeloComing());
    EXPECT_FALSE(mode->Escaped());
    // A guest with no soldier there, or a phase trigger that does not exist.
    RunFrom(*mode, "HandlePilotSpawnTrigger", {}, Guest());
    RunFrom(*mode, "HandleIncreasePhaseTrigger", {std::int32_t{99}}, Guest());
    mode->HandleIncreasePhaseTrigger(-1);
    EXPECT_FALSE(mode->PilotSpawned());
    EXPECT_EQ(mode->CurrentPhase(), 0);
    // The phase points, each once.
    ASSERT_EQ(mode->PhaseAreas().size(), 3u);
    StandAt(Centre(mode->PhaseAreas()[0]));
    EXPECT_EQ(mode->CurrentPhase(), 1);
    mode->HandleIncreasePhaseTrigger(0);
    EXPECT_EQ(mode->CurrentPhase(), 1);
    // One pilot, however many reports.
    StandAt(Centre(mode->PilotSpawnArea()));
    mode->HandlePilotSpawnTrigger();
    EXPECT_EQ(mode->PilotsSpawned(), 1);
    // The guest's objects are the host's: the host's extras and reports stand.
    StandAt(Centre(mode->PilotFollowArea()));
    EXPECT_TRUE(mode->FinalAssault());
    EXPECT_EQ(mode->ReinforcementTime(), PilotRescue::GetFinalAssaultReinforcementTime(Difficulty::Easy));
    EXPECT_EQ(mode->CurrentReinforcementTimer(), 10);
    // The extraction call sets the hold's own interval from the next expiry on.
    StandAt(Centre(mode->CallExtractionArea()));
    EXPECT_TRUE(mode->EscapeHeloComing());
    EXPECT_EQ(mode->ReinforcementTime(), PilotRescue::GetFinalHoldReinforcementTime(Difficulty::Easy));
    // The hold: 3 s, 46 values a second apart, the landing's 3.35 s.
    Seconds(48);
    EXPECT_FALSE(mode->EscapeAvailable());
    Seconds(8);
    EXPECT_TRUE(mode->EscapeAvailable());
    EXPECT_TRUE(mode->TriggerOpen(mode->EscapeTrigger()));
    // Aboard, the pilot is out of the fight: a burst at him before the
    // clear leaves the rescue made.
    StandAt(Centre(mode->EscapeArea()));
    ASSERT_TRUE(mode->Escaped());
    ASSERT_NE(mode->Pilot(), nullptr);
    mode->Pilot()->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    Seconds(6);
    EXPECT_FALSE(mode->FailureType().has_value());
    EXPECT_TRUE(mode->Clear());
}

// Forged host calls from a guest, and bad figures from anyone, are refused.
TEST_F(PilotRescueBattle, SupplyAndHelicopterCallsAreTheHostsAndBounded) {
    PilotRescue* mode = Start();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    const int before = Boxes("AmmoBox");
    EXPECT_FALSE(RunFrom(*mode, "CreateSupplies", {Engine::Vector3{1, 1, 0}, std::int32_t{5}}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "SpawnReinforcementHelo", {Engine::Vector3{1, 1, 0}}, Guest()));
    EXPECT_FALSE(RunFrom(*mode, "StartExtractionPhase", {}, Guest()));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [at, count] : {std::pair{Engine::Vector3{1, 1, 0}, 0}, std::pair{Engine::Vector3{1, 1, 0}, 21},
                                     std::pair{Engine::Vector3{nan, 1, 0}, 5}, std::pair{Engine::Vector3{1, 5000, 0}, 5},
                                     std::pair{Engine::Vector3{-90000, 1, 0}, 5}})
        mode->CreateSupplies(at, count);
    mode->SpawnReinforcementHelo({nan, 0, 0});
    mode->SpawnReinforcementHelo({1, -4000, 0});
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(Boxes("AmmoBox"), before);
    EXPECT_EQ(mode->Reinforcements(), 0);
    EXPECT_FALSE(mode->EscapeHeloComing());
}

// The countdown shows the interval down to 1; each expiry refills the
// dead of the squad (the rear machine gunner only in the final assault)
// and drops 9 ammunition boxes, 4 in the final assault, with one armour
// and one medical box.
TEST_F(PilotRescueBattle, ReinforcementsRefillTheSquadAndDropSupplies) {
    PilotRescue* mode = Start();
    ASSERT_NE(mode, nullptr);
    Untouchable();
    EXPECT_EQ(mode->SquadAlive(), 4);
    // The countdown's first line.
    Seconds(2.2f);
    const auto& g = Tarvex::I18N::LanguageManager::Data().game;
    EXPECT_EQ(Tarvex::UI::Widgets::GetText(mode->m_ReinforcementTimerText), Engine::Str(g.reinforcement, ": ", 60, g.secondsShort));
    // Two of the squad fall.
    for (int member : {0, 3})
        if (Tarvex::BaseCharacterController* u = mode->SquadMember(member))
            u->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
    Step(2, 1.0f / 30.0f);
    EXPECT_EQ(mode->SquadAlive(), 2);
    Seconds(60);
    EXPECT_EQ(mode->Reinforcements(), 1);
    Seconds(2.5f);
    EXPECT_EQ(mode->SquadAlive(), 4);
    EXPECT_EQ(mode->LastAmmoBoxCount(), 9);
    EXPECT_GE(Boxes("FullArmor"), 1);
    EXPECT_GE(Boxes("FullMedikit"), 1);
    // Each box opens into its pickup, the armour box too (its pickup had no
    // pool in the scene, so it opened into nothing).
    std::vector<std::string> empty;
    for (Tarvex::ItemBox* box : Engine::Runtime::Get().FindObjectsOfType<Tarvex::ItemBox>()) {
        if (box->ItemGenerated() || box->ItemDropInfoList().empty()) continue;
        bool gave = false;
        box->OnItemDropped().AddListener([&gave](Engine::GameObject&) { gave = true; });
        const std::string item = box->ItemDropInfoList().front().itemName;
        box->GenerateItem();
        if (!gave) empty.push_back(item);
    }
    EXPECT_TRUE(empty.empty()) << "opened into nothing: " << Engine::Str(empty.size(), " boxes, the first ", empty.empty() ? "" : empty[0]);
    // The final assault: the first reinforcement 10 s on, with 4 boxes and the fifth man.
    StandAt(Centre(mode->PilotSpawnArea()));
    StandAt(Centre(mode->PilotFollowArea()));
    ASSERT_TRUE(mode->FinalAssault());
    Seconds(13);
    EXPECT_EQ(mode->Reinforcements(), 2);
    EXPECT_EQ(mode->LastAmmoBoxCount(), 4);
    EXPECT_EQ(mode->SquadAlive(), 5);
}

TEST(PilotRescueTables, ExtrasAreTruncatedPerKindAndTheTablesThrowOutsideTheirRange) {
    EXPECT_EQ(PilotRescue::GetReinforcementTime(Difficulty::Nightmare), 140);
    EXPECT_EQ(PilotRescue::GetFinalAssaultReinforcementTime(Difficulty::Hard), 15);
    EXPECT_EQ(PilotRescue::GetFinalHoldReinforcementTime(Difficulty::Nightmare), 35);
    EXPECT_EQ(PilotRescue::GetHoldTime(Difficulty::Nightmare), 100);
    EXPECT_EQ(PilotRescue::GetTechnicalSpawnCount(Difficulty::Normal), 20);
    try {
        PilotRescue::GetReinforcementTime(Difficulty::None);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Difficulty:None");
    }
    EXPECT_THROW(PilotRescue::GetHoldTime(Difficulty::None), std::invalid_argument);
}

class PilotRescueExtras : public ModeTestSupport::ModeSceneTest {};

TEST_F(PilotRescueExtras, OneTechnicalAndOneAntiTankGunnerPayNineAndTwenty) {
    PilotRescue* mode = ModeSceneTest::Load<PilotRescue>("PilotRescue", Tarvex::GameMode::PilotRescue);
    ASSERT_NE(mode, nullptr);
    const int cash = mode->ExtraCashReward(), exp = mode->ExtraEXPReward();
    mode->AddSpecialKill(PilotRescue::Technical);
    mode->AddSpecialKill(PilotRescue::ATGunner);
    EXPECT_EQ(mode->ExtraCashReward() - cash, 9);
    EXPECT_EQ(mode->ExtraEXPReward() - exp, 20);
}

TEST_F(PilotRescueExtras, ThreeGiantZombiesPayThreeAndSeven) {
    PilotRescue* mode = ModeSceneTest::Load<PilotRescueZ>("PilotRescueZ", Tarvex::GameMode::PilotRescueZ);
    ASSERT_NE(mode, nullptr);
    for (int i = 0; i < 3; ++i) mode->AddSpecialKill(PilotRescue::Giant);
    EXPECT_EQ(mode->ExtraCashReward(), 3);
    EXPECT_EQ(mode->ExtraEXPReward(), 7);
}

}  // namespace
