#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GlobalData.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "battle/InGameManager.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "battle/Net.h"
#include "battle/ScriptedCourse.h"
#include "engine/core/Templates.h"
#include <cmath>
#include "modes/ModeSceneTest.h"
#include "modes/missions/TrainAssault.h"
#include "modes/missions/TrainAssaultZ.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::TrainAssault;
using Tarvex::TrainAssaultZ;

// What a played battle went through.
struct Course {
    std::string scene;
    bool clear = false, planted = false, escapeOpened = false, escaped = false;
    int kills = 0, phase = 0, miniBosses = 0, charges = 0, frames = 0;
    // The weapons the soldier had in hand.
    std::set<std::string> held;
    std::string Describe() const {
        return scene + " kills " + std::to_string(kills) + " phase " + std::to_string(phase) + " bosses " +
               std::to_string(miniBosses) + " planted " + std::to_string(planted) + " open " +
               std::to_string(escapeOpened) + " escaped " + std::to_string(escaped) + " frames " + std::to_string(frames) + " weapons " + std::to_string(held.size());
    }
};

class TrainAssaultBattle : public ModeTestSupport::ModeSceneTest {
protected:
    template <class Mode>
    Mode* LoadMode(const std::string& scene, Tarvex::GameMode value) {
        return ModeSceneTest::Load<Mode>(scene, value);
    }
    // The arena tests' armoured rifleman: its own machine pistol and
    // handgun, body armour, a first-aid kit and frag grenades.
    static void UseArmouredRifleman() {
        Tarvex::PerkEquipment& kit =
            Tarvex::PlayerDataManager::SavedData().GetPerkEquipment(Tarvex::PerkType::Rifleman);
        kit.Armor = Tarvex::Equipment::Armor_BodyArmor;
        kit.Med = Tarvex::Equipment::Med_FirstAidKit;
        kit.Grenade = Tarvex::Equipment::Grenade_Frag;
    }
    // Steps until the result (or the cap), watching the mode each frame.
    // A run to the result: both mini bosses, one charge, the hold and the
    // boarding, and the result of the mode with a kill.
    static void ExpectClearedAndBoarded(const Course& run, Tarvex::GameMode mode) {
        EXPECT_EQ(run.scene, "GameResult") << run.Describe();
        EXPECT_TRUE(run.clear) << run.Describe();
        EXPECT_TRUE(run.planted && run.escapeOpened && run.escaped) << run.Describe();
        EXPECT_EQ(run.charges, 1);
        EXPECT_EQ(run.miniBosses, 2) << run.Describe();
        EXPECT_GE(run.phase, 2) << run.Describe();
        ASSERT_NE(Tarvex::GlobalData::GameResultData, nullptr);
        EXPECT_EQ(Tarvex::GlobalData::GameResultData->gameMode, mode);
        EXPECT_GE(Tarvex::GlobalData::GameResultData->kills, 1);
    }
    Course Play(Engine::Handle<TrainAssault> mode, int maxSeconds) {
        Course run;
        for (int frame = 0; frame < 30 * maxSeconds && !AtResultOrMenu(); ++frame) {
            if (TrainAssault* m = mode.Get()) {
                run.clear = m->Clear();
                run.kills = m->Kills();
                run.phase = m->CurrentPhase();
                run.miniBosses = m->MiniBossesSpawned();
                run.charges = m->ChargesPlanted();
                run.planted |= m->BombPlanted();
                run.escapeOpened |= m->EscapeAvailable();
                run.escaped |= m->PlayerEscaped();
            }
            if (const Tarvex::PlayerController* s = Tarvex::PlayerController::Instance())
                if (s->CurrentWeapon()) run.held.insert(s->CurrentWeapon()->m_WeaponName);
            Step(1, 1.0f / 30.0f);
            run.frames = frame + 1;
        }
        run.scene = Engine::SceneManager::ActiveSceneName();
        return run;
    }
};

// The scripted player, by keys and mouse only, fights forward along the
// train past both mini-boss points, plants the charge at the engine, holds
// out behind the cover and boards the escape helicopter: the battle is
// cleared and the result follows.
TEST_F(TrainAssaultBattle, TheScriptedPlayerPlantsTheChargeHoldsAndEscapes) {
    UseHeavyJuggernautLoadout();
    Engine::Handle<TrainAssault> mode(LoadMode<TrainAssault>("TrainAssault", Tarvex::GameMode::TrainAssault));
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const Course run = Play(mode, 900);
    ExpectClearedAndBoarded(run, Tarvex::GameMode::TrainAssault);
}

// The infested train with the arena tests' armoured rifleman (its
// machine pistol, body armour, a first-aid kit, frag grenades): the
// scripted player takes a flamethrower from the cache by the drop with the
// pick-up key, burns its way through the horde to the engine, holds out and
// boards. With the machine pistol alone the horde (30 living at a time)
// outlasts it on every seed.
TEST_F(TrainAssaultBattle, TheInfestedTrainIsClearedWithAFlamethrowerFromItsCache) {
    UseArmouredRifleman();
    Engine::Handle<TrainAssault> mode(LoadMode<TrainAssaultZ>("TrainAssaultZ", Tarvex::GameMode::TrainAssaultZ));
    ASSERT_TRUE(mode);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(soldier->CurrentWeapon(), nullptr);
    const std::string own = soldier->CurrentWeapon()->m_WeaponName;
    EXPECT_NE(own, "WeaponXM3Flamethrower");
    AddScriptedPlayer();
    // Until the first kill: what the soldier has in hand by then.
    std::string held;
    for (int frame = 0; frame < 30 * 60 && mode && mode->Kills() == 0; ++frame) {
        Step(1, 1.0f / 30.0f);
        if (Tarvex::PlayerController* s = Tarvex::PlayerController::Instance())
            if (s->CurrentWeapon()) held = s->CurrentWeapon()->m_WeaponName;
    }
    EXPECT_EQ(held, "WeaponXM3Flamethrower");
    const Course run = Play(mode, 600);
    ExpectClearedAndBoarded(run, Tarvex::GameMode::TrainAssaultZ);
}

}  // namespace

namespace {

using Tarvex::Difficulty;

// The mission's rules on the authored scene, with the soldier standing
// where each case puts it and taking no damage (the host's own loops run
// meanwhile, as in a battle).
class TrainAssaultRules : public TrainAssaultBattle {
protected:
    TrainAssault* Start(Difficulty difficulty = Difficulty::Easy) {
        Tarvex::GlobalData::Difficulty = difficulty;
        TrainAssault* mode = LoadMode<TrainAssault>("TrainAssault", Tarvex::GameMode::TrainAssault);
        if (Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance())
            soldier->Health()->SetDamageFactor(0);
        // Past the drop.
        for (int i = 0; i < 30 * 12 && mode && !mode->Dropped(); ++i) Step(1, 1.0f / 30.0f);
        return mode;
    }
    static void StandAt(float x) {
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        ASSERT_NE(soldier, nullptr);
        soldier->Teleport({x, 0.1f, 0});
        Step(2, 1.0f / 30.0f);
    }
    static float Centre(const Tarvex::MissionModeBase::Area& a) { return 0.5f * (a.min.x + a.max.x); }
    static bool RunFrom(Engine::Component& target, const std::string& method, const Engine::ValueList& args, int sender) {
        Engine::NetworkView* view = Tarvex::Net::ViewOf(target.GetGameObject());
        return view && Engine::NetworkCore::Get().RunCall(*view, method, args, sender);
    }
};

TEST_F(TrainAssaultRules, KillsRaiseThePhasesAndSpecialKillsPayExtra) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    // The first kill already moves to phase 1; then 20, 30, 40 and 50 kills.
    const struct {
        int kills, phase;
    } table[] = {{1, 1}, {20, 1}, {21, 2}, {50, 2}, {51, 3}, {90, 3}, {91, 4}, {140, 4}, {141, 5}, {400, 5}};
    const int before = mode->Kills();
    int fed = 0;
    for (const auto& row : table) {
        while (fed < row.kills) mode->CountKill(false), ++fed;
        EXPECT_EQ(mode->CurrentPhase(), row.phase) << row.kills << " kills";
    }
    EXPECT_EQ(mode->Kills(), before + 400);
    mode->CountKill(true);
    mode->CountKill(true);
    mode->CountKill(true);
    EXPECT_EQ(mode->ExtraCashReward(), mode->SpecialUnitKilled() * 2);
    EXPECT_EQ(mode->ExtraEXPReward(), mode->SpecialUnitKilled() * 2);
}

TEST_F(TrainAssaultRules, SupplyKillsCarryOverAndDropPhaseLessOneBoxes) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    while (mode->KilledForSupply() < 100) mode->CountKill(false);
    const int left = mode->KilledForSupply() - 45;
    EXPECT_EQ(mode->TakeSupply(), mode->CurrentPhase() - 1);
    EXPECT_EQ(mode->KilledForSupply(), left);
    // Below the threshold nothing is taken.
    while (mode->KilledForSupply() >= 45) mode->TakeSupply();
    const int rest = mode->KilledForSupply();
    EXPECT_EQ(mode->TakeSupply(), 0);
    EXPECT_EQ(mode->KilledForSupply(), rest);
}

TEST_F(TrainAssaultRules, EachLoopTakesTheNearestPointsOnItsSideBeyondTwentyUnits) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    auto xs = [](const std::vector<Engine::Transform*>& points) {
        std::vector<int> out;
        for (Engine::Transform* p : points) out.push_back(static_cast<int>(std::lround(p->Position().x)));
        return out;
    };
    EXPECT_EQ(xs(mode->ChooseSpawnPoints(true, {10, 0.1f, 0}, 4)), (std::vector<int>{42, 54, 66, 78}));
    EXPECT_EQ(xs(mode->ChooseSpawnPoints(false, {100, 0.1f, 0}, 6)), (std::vector<int>{78, 66, 54, 42, 30, 18}));
    // Both loops find points wherever the soldiers stand along the train.
    for (float x = -20; x <= 236; x += 8) {
        EXPECT_FALSE(mode->ChooseSpawnPoints(true, {x, 0.1f, 0}, 4).empty() &&
                     mode->ChooseSpawnPoints(false, {x, 0.1f, 0}, 6).empty())
            << x;
    }
    EXPECT_FALSE(mode->ChooseSpawnPoints(false, {200, 0.1f, 0}, 6).empty());
    EXPECT_FALSE(mode->ChooseSpawnPoints(true, {0, 0.1f, 0}, 4).empty());
}

TEST_F(TrainAssaultRules, OnNightmareEverySixteenthSpawnOfALoopIsAMicroBoss) {
    TrainAssault* mode = Start(Difficulty::Nightmare);
    ASSERT_NE(mode, nullptr);
    StandAt(0);
    int regularAtFirstMicro = -1;
    for (int i = 0; i < 30 * 120 && regularAtFirstMicro < 0; ++i) {
        // The soldier's count of the dead is not the point here: the field is kept clear.
        if (auto* units = Tarvex::InGameUnitManager::Instance())
            for (Tarvex::BaseCharacterController* u : std::vector(units->SpawnedEnemies()))
                if (Tarvex::Health* h = u->GetGameObject().GetComponent<Tarvex::Health>(); h && !h->Dead() && mode->MicroBossesSpawned() == 0)
                    h->TakeDamage(0, 0, 1e6f, 0, 0, 0);
        if (mode->MicroBossesSpawned() > 0) regularAtFirstMicro = mode->RegularSpawned();
        Step(1, 1.0f / 30.0f);
    }
    EXPECT_EQ(regularAtFirstMicro, 15);
}

TEST_F(TrainAssaultRules, MiniBossTriggersSpawnOneBossEachOnlyForASoldierAtThem) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->MiniBossAreas().size(), 2u);
    const float at = Centre(mode->MiniBossAreas()[0]);
    StandAt(at - 30);
    mode->ProcessTriggerSpawnMiniBoss(0);  // far from it
    mode->ProcessTriggerSpawnMiniBoss(7);  // no such trigger
    mode->ProcessTriggerSpawnMiniBoss(-1);
    EXPECT_EQ(mode->MiniBossesSpawned(), 0);
    EXPECT_TRUE(Logged("refused a mini-boss trigger 7"));
    // A guest with no soldier at it.
    RunFrom(*mode, "ProcessTriggerSpawnMiniBoss", {std::int32_t{0}}, Tarvex::Net::HostActor() + 1);
    EXPECT_EQ(mode->MiniBossesSpawned(), 0);
    StandAt(at);
    EXPECT_EQ(mode->MiniBossesSpawned(), 1);  // the trigger fired as the soldier walked in
    mode->ProcessTriggerSpawnMiniBoss(0);
    EXPECT_EQ(mode->MiniBossesSpawned(), 1);
}

TEST_F(TrainAssaultRules, TheChargeIsPlantedOnceAndTheHoldOpensTheEscape) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    const float bomb = Centre(mode->BombArea());
    StandAt(bomb - 40);
    mode->ProcessPlantBombTrigger();
    RunFrom(*mode, "ProcessPlantBombTrigger", {}, Tarvex::Net::HostActor() + 1);
    EXPECT_FALSE(mode->BombPlanted());
    EXPECT_FALSE(RunFrom(*mode, "PlantBombAndWaitUntilHelicopterArrivesInternal", {}, Tarvex::Net::HostActor() + 1));
    EXPECT_FALSE(mode->BombPlanted());
    // Boarding before the escape opens is refused from a guest.
    RunFrom(*mode, "ProcessEscapeTrigger", {}, Tarvex::Net::HostActor() + 1);
    EXPECT_FALSE(mode->PlayerEscaped());
    StandAt(bomb);
    EXPECT_TRUE(mode->BombPlanted());
    EXPECT_EQ(mode->SupplyKillCount(), 60);
    mode->ProcessPlantBombTrigger();
    mode->PlantBombAndWaitUntilHelicopterArrivesInternal();
    EXPECT_EQ(mode->ChargesPlanted(), 1);
    // The hold: its time plus one second, then the helicopter's 3.15 s.
    const int hold = TrainAssault::GetHoldTime(Difficulty::Easy);
    Step(30 * hold, 1.0f / 30.0f);
    EXPECT_FALSE(mode->EscapeAvailable());
    Step(45, 1.0f / 30.0f);
    EXPECT_TRUE(mode->EscapeAvailable());
    EXPECT_FALSE(mode->EscapeTriggerOpen());
    Step(100, 1.0f / 30.0f);
    EXPECT_TRUE(mode->EscapeTriggerOpen());
}

// The course against soldiers close by (the real mode's loops bring them):
// fit, it stands and fires instead of leaving them to the player's own
// fight, which falls back out of their reach, wagon after wagon; hurt, the
// player's own fight (cover, heals) takes over. A long gun lying in reach is
// taken up for the machine pistol with the pick-up key; against a horde only
// a weapon whose rounds go through more bodies is.
TEST_F(TrainAssaultRules, AgainstSoldiersCloseByTheCourseStandsWhileFitAndTakesUpALongGun) {
    TrainAssault* mode = Start();
    ASSERT_NE(mode, nullptr);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    const auto x = [soldier] { return soldier->GetTransform().Position().x; };
    for (int i = 0; i < 30 * 60 && !Tarvex::EnemyWithin(x(), 6); ++i) Step(1, 1.0f / 30.0f);
    ASSERT_TRUE(Tarvex::EnemyWithin(x(), 6));
    Tarvex::IScriptedCourse* course = mode->ScriptedCourse();
    ASSERT_NE(course, nullptr);
    Tarvex::CourseStep step = course->NextStep(*soldier, 0);
    EXPECT_FALSE(step.fight);
    EXPECT_TRUE(step.fire);
    EXPECT_TRUE(step.aimAt.has_value());
    EXPECT_FALSE(step.walkTo.has_value());
    EXPECT_TRUE(step.press.empty());

    // A rifle at its feet: taken up for the machine pistol; not against a horde.
    ASSERT_NE(soldier->CurrentWeapon(), nullptr);
    EXPECT_EQ(soldier->CurrentWeapon()->m_WeaponName, "WeaponVZ61");
    Engine::Templates::Instantiate("weapons/WeaponG36", {soldier->GetTransform().Position() + Engine::Vector3{0.2f, 0.3f, 0},
                                                         Engine::Quaternion::Identity()});
    for (int i = 0; i < 10 && soldier->WeaponsInRange().empty(); ++i) Step(1, 1.0f / 30.0f);
    ASSERT_FALSE(soldier->WeaponsInRange().empty());
    EXPECT_TRUE(Tarvex::TakesLyingWeapon(*soldier, false));
    EXPECT_FALSE(Tarvex::TakesLyingWeapon(*soldier, true));
    EXPECT_EQ(course->NextStep(*soldier, 0).press, "F");

    // Hurt below seven tenths: the player's own fight.
    Tarvex::Health* health = soldier->Health();
    health->SetDamageFactor(1);
    for (int i = 0; i < 100 && health->Value() >= 0.6f * health->MaxValue(); ++i) health->TakeDamage(0, 0, 10, 0, 0, 0);
    health->SetDamageFactor(0);
    ASSERT_FALSE(health->Dead());
    ASSERT_TRUE(Tarvex::EnemyWithin(x(), 6));
    EXPECT_TRUE(course->NextStep(*soldier, 0).fight);
}

// A single soldier lost during the hold: with a kill to its name the result
// follows (the charge and the countdown still running change nothing);
// without one the battle goes back to the hub, which says why no result
// follows, as for any battle lost without a kill.
TEST_F(TrainAssaultRules, TheHoldLostWithAKillShowsTheResultAndWithoutOneTheHub) {
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "with a kill" : "without a kill");
        TrainAssault* mode = Start();
        ASSERT_NE(mode, nullptr);
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        ASSERT_NE(soldier, nullptr);
        StandAt(Centre(mode->BombArea()));
        ASSERT_TRUE(mode->BombPlanted());
        // The rear loop brings the first enemies of the hold.
        for (int i = 0; i < 30 * 20 && Tarvex::InGameUnitManager::Instance()->SpawnedEnemies().empty(); ++i)
            Step(1, 1.0f / 30.0f);
        ASSERT_FALSE(Tarvex::InGameUnitManager::Instance()->SpawnedEnemies().empty());
        if (kill) {
            Tarvex::BaseCharacterController* enemy = Tarvex::InGameUnitManager::Instance()->SpawnedEnemies().front();
            const int weapon = soldier->CurrentWeapon() ? Tarvex::Net::ViewId(soldier->CurrentWeapon()->GetGameObject()) : 0;
            // Struck down by the soldier's weapon, and told as a round tells it.
            enemy->GetGameObject().GetComponent<Tarvex::Health>()->TakeDamage(
                Tarvex::Net::ViewId(soldier->GetGameObject()), weapon, 1e7f, 0, 1, 0);
            Tarvex::InGameManager::Instance()->OnKilledEnemy().Invoke(Tarvex::Net::ViewId(soldier->GetGameObject()), weapon,
                                                                      soldier->CurrentWeapon()->WeaponType(),
                                                                      {Tarvex::Net::ViewId(enemy->GetGameObject())});
            Step(2, 1.0f / 30.0f);
            ASSERT_EQ(Tarvex::InGameManager::Instance()->Bodycount(), 1);
        }
        soldier->Health()->SetDamageFactor(1);
        soldier->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
        // The mode goes with its scene: it is read only while it lives.
        const Engine::Handle<TrainAssault> live(mode);
        bool escaped = false;
        for (int i = 0; i < 30 * 30 && !AtResultOrMenu(); ++i) {
            if (live) escaped = escaped || live->PlayerEscaped();
            Step(1, 1.0f / 30.0f);
        }
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), kill ? "GameResult" : "Start");
        EXPECT_FALSE(escaped);
    }
}

TEST(TrainAssaultTables, DifficultyTablesAndTheirErrors) {
    const struct {
        Difficulty d;
        int hold;
        float rate;
        int stumble;
    } table[] = {{Difficulty::Easy, 45, 1.15f, 0},      {Difficulty::Normal, 60, 1.15f, 20},
                 {Difficulty::Hard, 85, 1.25f, 40},     {Difficulty::Extreme, 90, 1.5f, 60},
                 {Difficulty::Nightmare, 105, 1.75f, 80}};
    for (const auto& row : table) {
        EXPECT_EQ(TrainAssault::GetHoldTime(row.d), row.hold);
        EXPECT_FLOAT_EQ(TrainAssault::GetFinalAssaultRate(row.d), row.rate);
        EXPECT_EQ(TrainAssault::GetBossStumbleResistance(row.d), row.stumble);
    }
    try {
        TrainAssault::GetHoldTime(Difficulty::None);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid Difficulty: None");
    }
    EXPECT_EQ(TrainAssault::TrainAssaultPhases().size(), 6u);
    EXPECT_EQ(TrainAssaultZ::ZombiePhases().back().enemyHP, 275);
    EXPECT_EQ(TrainAssaultZ::GiantZombieDesign().HP, 1500);
}

}  // namespace
