/*
 * Checks how stealth guards patrol, detect the soldier, radio, fight and wake each other, by
 * running a small registered scene in steps of 0.02 s, so 50 steps make one second. SetUp loads
 * the scene, looks up the mode and spawns the soldier; Guard then adds guards and PlaceSoldier
 * sets the distance that decides how they react. The tests read the outcome from the guard, its
 * detector and the mode's stealth status, which turns from Stealth to Loud once a radio report is
 * completed.
 */
#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "characters/UnitField.h"
#include "battle/InGameEnvironmentManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/NetTesting.h"
#include "battle/SpawnRecords.h"
#include "battle/StealthDetector.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidStealthCharacter.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/NetworkView.h"
#include "modes/missions/StealthModeBase.h"
#include "characters/Armor.h"
#include "app/GameSettings.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

// The least a stealth mission needs to run in a scene: rewards and kills are constant zeros, so
// the behaviour tested comes from StealthModeBase.
class GuardTestMode : public StealthModeBase {
    ENGINE_COMPONENT(GuardTestMode)
public:
    Tarvex::GameMode GameMode() const override { return GameMode::BaseInfiltration; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
};
ENGINE_REGISTER(GuardTestMode, StealthModeBase) {}

// A flat field with the guard pool, the registry, a stealth mission and the
// player's soldier; guards come from their real template.
class StealthGuardTest : public BattleTestSupport::BattleTest {
protected:
    // The scene has to be registered before it is loaded, and the mode exists only after the load.
    // A fatal assertion in SetUp keeps the test body from running, so the tests use the mode
    // without a null check. The soldier starts at x = -100, well away from the guards, which the
    // tests spawn around 0.
    void SetUp() override {
        BattleTest::SetUp();
        UnitField::Register("GuardField", {"StealthEnemy", "Player"},
                            Engine::Json::array({{{"type", "InGameEnvironmentManager"}}}),
                            Engine::Json::array({{{"name", "Mode"}, {"components", Engine::Json::array({{{"type", "GuardTestMode"}}})}}}));
        GlobalData::Difficulty = Difficulty::Normal;
        ActivatePerk({});
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("GuardField"));
        Step(2, 0.02f);
        mode = dynamic_cast<StealthModeBase*>(GameModeBase::Instance());
        ASSERT_NE(mode, nullptr);
        Engine::GameObject* soldier = Net::Instantiate("Player", Engine::Vector3{-100, 0.1f, 0}, Engine::Quaternion::Identity());
        ASSERT_NE(soldier, nullptr);
        player = soldier->GetComponent<PlayerController>();
        Step(2, 0.02f);
    }

    // Returns null when the pool gives no object or the object is no stealth character. The guard
    // comes straight from the unit manager here, so its detector is handed to the mode by hand,
    // after its facing and state are set.
    HumanoidStealthCharacter* Guard(float x, AIState state, bool facingLeft = true) {
        Engine::GameObject* go = InGameUnitManager::Instance()->SpawnEnemy("StealthEnemy", Engine::Vector3{x, 0.1f, 0});
        auto* guard = go ? go->GetComponent<HumanoidStealthCharacter>() : nullptr;
        if (!guard) return nullptr;
        guard->SetIdleFacingLeft(facingLeft);
        guard->StealthDetector()->SetAIState(state);
        mode->AddStealthEnemy(guard->StealthDetector());
        return guard;
    }
    void PlaceSoldier(float x) { player->GetTransform().SetPosition({x, 0.1f, 0}); }
    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }

    StealthModeBase* mode = nullptr;
    PlayerController* player = nullptr;
};

// The near case has to run first: both share one mode, the far case leaves the mission Loud, and
// the near one expects it to be Stealth still.
TEST_F(StealthGuardTest, ADetectingGuardRadiosWhenTheSoldierIsFarAndFightsAtOnceWhenNear) {
    struct Case { float soldierAt; bool reports; } cases[] = {{10, false}, {20, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soldierAt);
        HumanoidStealthCharacter* guard = Guard(0, AIState::Idle);
        ASSERT_NE(guard, nullptr);
        // Keeps the soldier away during the new guard's first frames, so that detection begins at
        // the distance the case names.
        PlaceSoldier(-150);
        Step(5, 0.02f);
        PlaceSoldier(-c.soldierAt);
        guard->StealthDetector()->Detect();
        // Read with no frame in between: Detect itself chooses between radioing and fighting.
        EXPECT_EQ(guard->Reporting(), c.reports);
        Step(100, 0.02f);  // two seconds
        if (c.reports) {
            EXPECT_NEAR(X(*guard), 0, 0.05f);  // stands still while radioing
            EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
            // Together with the two seconds above this makes 5.2 s, by which time the report has
            // gone through.
            Step(160, 0.02f);
            EXPECT_FALSE(guard->Reporting());
            EXPECT_EQ(mode->StealthStatus(), StealthStatus::Loud);
        } else {
            EXPECT_LT(X(*guard), -0.2f);  // walks toward the soldier to fight
            EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
        }
        // The guard is killed and six seconds pass before the next one is spawned at the same x.
        guard->Health()->TakeDamage(-1, -1, 1e5f, 0, 5, 0);
        Step(300, 0.02f);
    }
}

// The guard dies two seconds into its report. Four more seconds bring the clock to 6 s, past the
// 5.2 s by which the test above finds a completed report has made the mission Loud.
TEST_F(StealthGuardTest, AGuardKilledWhileRadioingNeverTurnsTheMissionLoud) {
    HumanoidStealthCharacter* guard = Guard(0, AIState::Idle);
    PlaceSoldier(-30);
    Step(2, 0.02f);
    guard->StealthDetector()->Detect();
    ASSERT_TRUE(guard->Reporting());
    Step(100, 0.02f);
    guard->Health()->TakeDamage(-1, -1, 1e5f, 0, 5, 0);
    Step(200, 0.02f);
    EXPECT_EQ(mode->StealthStatus(), StealthStatus::Stealth);
}

TEST_F(StealthGuardTest, PatrolHoldsTenSecondsThenWalksToTheSecondPointAndWraps) {
    PlaceSoldier(-150);
    HumanoidStealthCharacter* guard = Guard(0, AIState::Patrol);
    // The first point is where the guard stands, so it begins with a hold there. The 250 and 300
    // steps make 11 s: ten of holding and about one of walking toward x = 6.
    guard->SetPatrolPoints({{0, 0.1f, 0}, {6, 0.1f, 0}});
    Step(250, 0.02f);  // five seconds: still holding where it was spawned
    EXPECT_NEAR(X(*guard), 0, 0.05f);
    EXPECT_TRUE(guard->PatrolHold());
    Step(300, 0.02f);
    EXPECT_FALSE(guard->PatrolHold());
    EXPECT_EQ(guard->CurrentPatrolPointIndex(), 1);
    EXPECT_GT(X(*guard), 0.5f);
    EXPECT_FALSE(guard->SynchronizedFlip());  // walks facing its point
    EXPECT_FALSE(guard->StealthDetector()->FacingLeft());
    // Stops at the frame in which the new hold begins, so the 510 steps below count from the
    // arrival: 10.2 s, just over one hold.
    for (int i = 0; i < 400 && !guard->PatrolHold(); ++i) Step(1, 0.02f);
    EXPECT_NEAR(X(*guard), 6, 0.6f);
    // Ten seconds later it heads back to the first point.
    Step(510, 0.02f);
    EXPECT_EQ(guard->CurrentPatrolPointIndex(), 0);
    Step(10, 0.02f);
    // The flip is false while the guard walks right and true once it has turned back to the left.
    EXPECT_TRUE(guard->SynchronizedFlip());
    // A route of one point: hold, set out, find it reached, hold again.
    HumanoidStealthCharacter* post = Guard(20, AIState::Patrol);
    post->SetPatrolPoints({{20, 0.1f, 0}});
    // After 10.4 s the first hold is over, so the hold found here is the second one.
    Step(520, 0.02f);
    EXPECT_TRUE(post->PatrolHold());
    EXPECT_NEAR(X(*post), 20, 0.1f);
}

TEST_F(StealthGuardTest, AlertsOnlyWatchersWithinReachThatFaceItAndAFirstHitWakesAnUnawareGuard) {
    PlaceSoldier(-150);
    HumanoidStealthCharacter* guard = Guard(0, AIState::Idle);
    HumanoidStealthCharacter* facing = Guard(8, AIState::Idle, true);     // on its right, looking left at it
    HumanoidStealthCharacter* away = Guard(-8, AIState::Idle, true);      // on its left, looking away
    // It stands 21 from the first guard and 13 from the one at 8, so a call passed on by that one
    // would not reach it either.
    HumanoidStealthCharacter* far = Guard(21, AIState::Idle, true);       // beyond 12.5 of both
    Step(3, 0.02f);
    guard->WakeUpNearByEnemies(12.5f);
    EXPECT_EQ(facing->StealthDetector()->AIState(), AIState::Detected);
    EXPECT_NE(away->StealthDetector()->AIState(), AIState::Detected);
    EXPECT_NE(far->StealthDetector()->AIState(), AIState::Detected);
    // The first hit of a life makes an unaware guard detect; beyond 12.5 it radios.
    PlaceSoldier(-40);
    Step(2, 0.02f);
    // From -40 to -8 the soldier is 32 away, hence the radio. The hit is small, as the guard has
    // to survive it to detect.
    away->Health()->TakeDamage(-1, -1, 5, 0, 5, 0);
    EXPECT_EQ(away->StealthDetector()->AIState(), AIState::Detected);
    EXPECT_TRUE(away->Reporting());
    EXPECT_EQ(far->StealthDetector()->AIState(), AIState::Idle);
}

// At a distance of 5 the guard fights without radioing, so the mission is still quiet when it
// fires: 0.4 s times 1.5 gives the 0.6 s expected below.
TEST_F(StealthGuardTest, PredelayIsOneAndAHalfTimesWhileQuietAndTeleportIsRefused) {
    HumanoidStealthCharacter* guard = Guard(0, AIState::Idle);
    guard->m_PredelayTimeToAttack = 0.4f;
    PlaceSoldier(-5);
    Step(2, 0.02f);
    guard->StealthDetector()->Detect();
    ASSERT_FALSE(guard->Reporting());
    WeaponBase* weapon = nullptr;
    // The weapon may take some frames to come to hand. They are not part of the measured delay, as
    // t starts after this loop.
    for (int i = 0; i < 10 && !(weapon = guard->CurrentWeapon()); ++i) Step(1, 0.02f);
    ASSERT_NE(weapon, nullptr);
    int shots = 0;
    weapon->OnFire().AddListener([&shots](WeaponBase&) { ++shots; });
    float t = 0;
    for (; t < 2 && shots == 0; t += 0.02f) Step(1, 0.02f);
    EXPECT_NEAR(t, 0.6f, 0.1f);
    guard->Teleport({30, 0, 0});
    EXPECT_TRUE(Logged("Teleport is not supported"));
}

// The record's health, armour and speed scaled by the battle's difficulty,
// range and wait those of the difficulty (the record's own are not used);
// its detector is watched while the guard lives and dropped at its death.
TEST_F(StealthGuardTest, TheMissionSpawnsArmedWatchedGuardsWithTheRecordsFiguresScaledByTheDifficulty) {
    UnitSpawnData data;
    data.Position = {5, 0.1f, 0};
    data.Health = 140;
    data.Armor = 30;
    data.MoveSpeed = 0.25f;
    data.AttackDistance = 6;
    data.PredelayTimeToAttack = 0.7f;
    data.Weapon = Equipment::Weapon_MP5;
    data.CosmeticHat = Equipment::Hat_MilitaryHelmet;
    data.CosmeticBack = Equipment::Back_BallisticShield;
    HumanoidStealthCharacter* guard = mode->SpawnStealthEnemy(data);
    ASSERT_NE(guard, nullptr);
    EXPECT_FLOAT_EQ(guard->Health()->MaxValue(), GameModeBase::GetHPWithDifficultyFactor(140));
    EXPECT_FLOAT_EQ(guard->Armor()->Value(), GameModeBase::GetAPWithDifficultyFactor(30));
    // Only the armour's value follows the record's 30; its maximum is 100 whatever the difficulty.
    EXPECT_FLOAT_EQ(guard->Armor()->MaxValue(), 100);
    EXPECT_FLOAT_EQ(guard->MoveSpeed(), GameModeBase::GetSpeedWithDifficultyFactor(0.25f));
    // The record asks for 6, but the expected range is worked out from the game setting instead.
    EXPECT_FLOAT_EQ(guard->AttackDistance(), GameModeBase::GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
    // With a factor of 1 the health check above would pass even if nothing were scaled.
    EXPECT_NE(GameModeBase::GetHPWithDifficultyFactor(140), 140);
    ASSERT_NE(guard->CurrentWeapon(), nullptr);
    EXPECT_EQ(guard->CurrentWeapon()->m_EquipmentType, Equipment::Weapon_MP5);
    ASSERT_NE(guard->CosmeticController(), nullptr);
    EXPECT_EQ(guard->CosmeticController()->CosmeticHat(), Equipment::Hat_MilitaryHelmet);
    EXPECT_EQ(guard->CosmeticController()->CosmeticBack(), Equipment::Back_BallisticShield);
    // Held by reference, so that the search after the kill reads the mode's list as it is then.
    const auto& watched = mode->StealthEnemies();
    EXPECT_NE(std::find(watched.begin(), watched.end(), guard->StealthDetector()), watched.end());
    guard->Health()->TakeDamage(0, 0, 100000, 0, 0, 0);
    Step(2, 0.02f);
    EXPECT_EQ(std::find(watched.begin(), watched.end(), guard->StealthDetector()), watched.end());
    EXPECT_EQ(mode->StealthKilled(), 1);
}

// The same hit of 5 kills only when the level is published as a byte of 50. A 50 of another
// integer type or a byte of 49 leaves the guard alive, and the hit merely makes it detect.
TEST_F(StealthGuardTest, AMaxTierInfiltratorsFirstHitKillsAnUnawareGuardAndABadPropertyIsNoRight) {
    Net::Testing::SetRoom(1, 1);  // the soldier's perk is read from its player's published properties
    PlaceSoldier(-40);
    struct Case { Engine::Value level; bool kills; } cases[] = {
        {Engine::Value(std::uint8_t{50}), true},
        {Engine::Value(std::int32_t{50}), false},  // of another type
        {Engine::Value(std::uint8_t{49}), false},
    };
    for (const Case& c : cases) {
        // The soldier's player as the room knows it.
        Engine::NetPlayer* me = Engine::NetworkCore::Get().room->Player(1);
        ASSERT_NE(me, nullptr);
        // The three properties are written anew for each case, so that the level is all that
        // differs.
        me->Properties["PerkType"] = Engine::Value(std::int32_t{12});
        me->Properties["PerkLevel"] = c.level;
        me->Properties["PerkTier"] = Engine::Value(std::uint8_t{5});
        HumanoidStealthCharacter* guard = Guard(0, AIState::Idle);
        guard->Health()->SetDamageFactor(3);  // a big factor cannot overflow the blow
        Step(2, 0.02f);
        // The soldier's view id names the one who hits, which leads to the properties set above;
        // the blows that pass -1 name nobody.
        guard->Health()->TakeDamage(Net::ViewId(player->GetGameObject()), 0, 5, 0, 5, 0);
        EXPECT_EQ(guard->Health()->Dead(), c.kills);
        if (!c.kills) { EXPECT_EQ(guard->StealthDetector()->AIState(), AIState::Detected); }
        // Finishes the guard in the cases where it lived, so that none is left when the next one
        // is spawned at x = 0.
        guard->Health()->TakeDamage(-1, -1, 1e5f, 0, 5, 0);
        Step(300, 0.02f);
    }
}

}  // namespace
