// The battle's hooks on units: carnage and cut limbs counted by the
// controller, and allied followers spawned by a mode.
#include "battle/BattleTestSupport.h"
#include "battle/IdleMode.h"
#include "battle/GotScoreType.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/SpawnRecords.h"
#include "characters/CosmeticController.h"
#include "characters/HumanoidBaseController.h"
#include "engine/physics/Collider2D.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "battle/InGameInputManager.h"
#include "engine/core/SceneManager.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

using namespace Tarvex;


namespace {

// A field with the unit pools, the registry, the controller and a mode;
// units come from the game's templates.
class BattleHooksTest : public BattleTestSupport::BattleTest {
protected:
    // Builds the field as a scene in code and loads it. Perk and difficulty are set first, so that
    // the managers already find them when they start.
    void SetUp() override {
        BattleTest::SetUp();
        ActivatePerk(Perk());
        GlobalData::Difficulty = Difficulty::Extreme;
        Engine::Json pools = Engine::Json::array();
        // Each pool is named after its template: "Enemy" is filled from "battle/Enemy". The small
        // size of two makes bodies come round again quickly.
        for (const char* name : {"Enemy", "AllyFollowing", "GoreArm", "GoreHead", "GoreLeg", "LooseArm",
                                 "LooseHead", "LooseLeg", "AmputatedBloodSplatter", "ExplodedGoreBloodSplatter"})
            pools.push_back({{"name", name}, {"targetPrefab", std::string("battle/") + name}, {"defaultSize", 2},
                             {"extendSize", 2}});
        // The ground is 1 high and centred at -0.5, so its surface lies at y = 0, and units
        // spawned at 0.1 start just above it.
        Engine::SceneManager::Register("HookField", Engine::Json{{"objects", Engine::Json::array({
            {{"name", "Managers"}, {"components", Engine::Json::array({
                {{"type", "PrefabManager"}},
                {{"type", "InGameManager"}},
                {{"type", "InGameUIManager"}},
                {{"type", "IdleMode"}},
                {{"type", "InGamePoolManager"}, {"fields", {{"m_PoolGroups", pools}}}},
                {{"type", "InGameUnitManager"}}})}},
            {{"name", "Ground"}, {"layer", "Ground"}, {"position", {0, -0.5, 0}},
             {"components", Engine::Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"m_Size", {400, 1}}}}}})}}})}});
        // These are not part of the scene, so they are marked as loaded by name to let the
        // components that depend on them start.
        for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "InGameInputManager",
                                 "PlayerController", "ViewManager", "InGameLayoutManager", "PlayerCameraController",
                                 "GameSettingManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("HookField"));
        Step(2, 0.02f);
        manager = InGameManager::Instance();
        ASSERT_NE(manager, nullptr);
        // The cast is unchecked and relies on the scene above holding IdleMode as its one game
        // mode.
        mode = static_cast<BattleTestSupport::IdleMode*>(GameModeBase::Instance());
        ASSERT_NE(mode, nullptr);
    }
    // Called from SetUp() before the scene loads; a derived fixture overrides it to play the same
    // field with another perk.
    virtual PerkData Perk() const { return PerkData{PerkType::Rifleman, 1}; }
    // Spawns from the pool through the unit manager, then steps twice so that the unit is running
    // before a test touches it. Returns null when nothing was spawned.
    HumanoidBaseController* Enemy(float x) {
        Engine::GameObject* go = InGameUnitManager::Instance()->SpawnEnemy("Enemy", Engine::Vector3{x, 0.1f, 0});
        Step(2, 0.02f);
        return go ? go->GetComponent<HumanoidBaseController>() : nullptr;
    }
    // A million points of damage is far beyond any health in these tests, so one hit kills. The
    // damage type and the distance are what the score hooks judge.
    static void Kill(BaseCharacterController& unit, Weapon::DamageType type, float distance) {
        unit.Health()->TakeDamage(-1, -1, 1e6f, static_cast<std::uint8_t>(type), distance, 0);
    }
    InGameManager* manager = nullptr;
    BattleTestSupport::IdleMode* mode = nullptr;
};

// Carnage needs both an explosive and a short distance: a blast at 2.5 counts, one at 4 does not,
// and a bullet does not count even at 0.5. Each carnage is worth 15 points.
TEST_F(BattleHooksTest, CloseExplosionsCountCarnageAndCutLimbsCountBrutality) {
    struct Case {
        const char* what;
        Weapon::DamageType type;
        float distance;
        int carnage;
    } cases[] = {
        {"grenade at the feet", Weapon::DamageType::Explosive, 1.0f, 1},
        {"grenade at the edge of its reach", Weapon::DamageType::Explosive, 2.5f, 1},
        {"grenade farther off", Weapon::DamageType::Explosive, 4.0f, 0},
        {"rifle at point blank", Weapon::DamageType::Bullet, 0.5f, 0},
    };
    // Each enemy is placed 3 further along, at 8, 11, 14 and 17, and the one for the head shot at
    // 20, away from the bodies of the earlier ones.
    float x = 5;
    std::vector<const Engine::GameObject*> fallen;
    for (const Case& c : cases) {
        HumanoidBaseController* enemy = Enemy(x += 3);
        ASSERT_NE(enemy, nullptr);
        // Kept to recognise the body later by its address; the pointers are compared, not read
        // through.
        fallen.push_back(&enemy->GetGameObject());
        // The controller's totals run on through the whole test, so each case is judged by the
        // difference it makes.
        const int carnage = manager->CarnageCount(), score = manager->Score();
        Kill(*enemy, c.type, c.distance);
        Step(2, 0.02f);
        EXPECT_EQ(manager->CarnageCount() - carnage, c.carnage) << c.what;
        EXPECT_EQ(manager->Score() - score, 15 * c.carnage) << c.what;
    }
    // A head shot at death cuts the head: 5 points for the brutality, once,
    // on a body back from the pool after lives that lost no part.
    for (int i = 0; i < 30 * 20 && Engine::Runtime::Get().FindObjectOfType<HumanoidBaseController>(); ++i) Step(1, 1.0f / 30);
    // The loop above allows up to twenty seconds (600 steps of 1/30 s) for the fallen to leave the
    // field. Only then does a spawn take one of their bodies back from the pool, which the check
    // below confirms.
    HumanoidBaseController* enemy = Enemy(x += 3);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(std::find(fallen.begin(), fallen.end(), &enemy->GetGameObject()), fallen.end()) << "a pooled body is reused";
    // The head is found by object name among the body's colliders, because the hit event below has
    // to be given a collider.
    Engine::GameObject* head = nullptr;
    for (Engine::Collider2D* c : enemy->GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true))
        if (c->GetGameObject().Name() == "Head") head = &c->GetGameObject();
    ASSERT_NE(head, nullptr);
    // Kill() names no body part, so the hit on the head is announced by hand first; the death that
    // follows then has a part to cut.
    enemy->OnBodyBit().Invoke(*enemy, head->GetComponent<Engine::Collider2D>(), Engine::Vector3{1, 0, 0});
    const int score = manager->Score();
    Kill(*enemy, Weapon::DamageType::Bullet, 3);
    Step(2, 0.02f);
    // The rifle row above showed that a plain kill scores nothing here, so all 5 points come from
    // the cut head, and a second count would make them 10.
    EXPECT_EQ(manager->Score() - score, 5);
    EXPECT_EQ(InGameUIManager::Instance()->GotScores().back().type, GotScoreType::Brutal);
    // Counts through the whole list, not just its last entry, so a repeated or earlier brutality
    // would show up as well.
    int brutal = 0;
    for (const auto& got : InGameUIManager::Instance()->GotScores()) brutal += got.type == GotScoreType::Brutal;
    EXPECT_EQ(brutal, 1);
}

// Spawns one ally from a full set of spawn data and checks that each setting arrived, scaled by
// difficulty where that applies, then kills it to see what becomes of its weapon.
TEST_F(BattleHooksTest, AFollowerIsScaledArmedDressedAndNeverLeavesItsWeaponBehind) {
    Engine::GameObject* leader = Engine::CreateObject("Leader");
    leader->GetTransform().SetPosition({-3, 0.1f, 0});
    FollowingCharacterSpawnData data;
    data.Weapon = Equipment::Weapon_AK47;
    data.Attachments = {Equipment::WeaponGadget_Silencer};
    data.HeadGear = Equipment::Hat_Cowboy;
    data.HP = 100;
    data.AP = 40;
    data.AttackDistance = 8;
    data.PositionOffset = 1.5f;
    data.FollowTarget = &leader->GetTransform();
    // The mode returns a more general type; the checked cast yields null if the pool gave any
    // other kind of unit.
    auto* follower = dynamic_cast<HumanoidFollowingCharacterController*>(mode->SpawnAllyFollowing({2, 0.1f, 0}, data));
    ASSERT_NE(follower, nullptr);
    Step(2, 0.02f);
    // Extreme: twice the hit points and armour, the attack distance scaled.
    EXPECT_FLOAT_EQ(follower->Health()->MaxValue(), 200);
    // The 40 points of the spawn data doubled. The maximum is 100 rather than 80, so the follower
    // starts with its armour partly filled.
    EXPECT_FLOAT_EQ(follower->Armor()->Value(), 80);
    EXPECT_FLOAT_EQ(follower->Armor()->MaxValue(), 100);
    // Compared with the game's own scaling function, so this shows that the scaling was applied,
    // not by how much.
    EXPECT_FLOAT_EQ(follower->AttackDistance(), GameModeBase::GetAttackDistanceWithDifficultyFactor(8));
    EXPECT_FLOAT_EQ(follower->PositionOffset(), 1.5f);
    EXPECT_EQ(follower->FollowTarget(), &leader->GetTransform());
    // The tint is checked only when the template carries the effect component.
    if (auto* hit = follower->GetGameObject().GetComponent<HitVFX>()) {
        EXPECT_EQ(hit->OriginalSpriteColor(), GameModeBase::GetUnitColor(UnitTeam::Ally));
    }
    WeaponBase* weapon = follower->CurrentWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->IsAttached(WeaponAttachmentType::Silencer));
    ASSERT_NE(follower->CosmeticController(), nullptr);
    EXPECT_EQ(follower->CosmeticController()->CosmeticHat(), Equipment::Hat_Cowboy);
    // Its weapon goes with it when it falls.
    Engine::Handle<WeaponBase> held = weapon;
    Kill(*follower, Weapon::DamageType::Bullet, 3);
    Step(10, 0.02f);
    // Dropped and destroyed at once: no weapon lies free on the field.
    EXPECT_FALSE(held.Get() && held->Owner() == nullptr && held->GetGameObject().ActiveInHierarchy());
}

// A Technician of level 10, tier 3 on the same field.
class SentryTest : public BattleHooksTest {
protected:
    PerkData Perk() const override { return PerkData{PerkType::Technician, 10, 0, 3}; }
    // Input is cleared and attached before the input manager is created, and the manager gets two
    // steps to start before it is switched to PC input, which the injected keys need.
    void SetUp() override {
        BattleHooksTest::SetUp();
        Engine::Input::Reset();
        Engine::Input::Attach();
        input = Engine::CreateObject("Input")->AddComponent<InGameInputManager>();
        Step(2, 0.02f);
        input->SetEmulatePCInput(true);
    }
    void TearDown() override {
        // Clears the input state, which is shared by the whole process, so that no injected key
        // reaches the next test.
        Engine::Input::Reset();
        BattleHooksTest::TearDown();
    }
    // The perk-ability key.
    void PressV() {
        // The key is down for one step and up for one, so that a later call is seen as a new press
        // and not as a key still held.
        Engine::Input::InjectKeyDown("V");
        Step(1, 0.02f);
        Engine::Input::InjectKeyUp("V");
        Step(1, 0.02f);
    }
    InGameInputManager* input = nullptr;
};

// Follows one sentry through its life: placed with the perk key, credited with a kill, then taken
// back with the same key.
TEST_F(SentryTest, TheTechniciansSentryFightsForItAndItsKillsCountOnItsProfile) {
    Engine::GameObject* go = Engine::Templates::Instantiate("battle/Player", {{-2, 0.1f, 0}});
    PlayerController* soldier = go->GetComponent<PlayerController>();
    // The soldier starts over a few frames; the key is pressed only once its dependencies are
    // there.
    for (int i = 0; i < 10 && !soldier->DependenciesLoaded(); ++i) Step(1, 0.02f);
    ASSERT_TRUE(soldier->DependenciesLoaded());
    PressV();
    Step(2, 0.02f);
    BaseCharacterController* sentry = soldier->SentryGun();
    ASSERT_NE(sentry, nullptr);
    EXPECT_TRUE(soldier->SentryDeployed());
    // This and the figures below hold for the level and tier that Perk() gives, and change with
    // them.
    EXPECT_FLOAT_EQ(sentry->Health()->MaxValue(), 1200);
    auto* gun = sentry->GetGameObject().GetComponent<MachineCharacterController>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->AttackDistance(), 15);
    ASSERT_NE(gun->CurrentWeapon(), nullptr);
    EXPECT_NEAR(gun->CurrentWeapon()->m_Damage, 14.95f, 1e-3f);
    EXPECT_EQ(gun->CurrentWeapon()->Penetration(), 1);

    // An enemy walks into its reach: the sentry's kill is the soldier's player's.
    const int before = PlayerDataManager::SavedData().killedSentryGun;
    HumanoidBaseController* enemy = Enemy(9);
    // Lowers the enemy's health so the fight ends well within the ten seconds allowed (500 steps
    // of 0.02 s). At an unscaled 14.95 a hit, four hits make 59.8 and the fifth kills.
    enemy->Health()->Initialize(60, 60);
    for (int i = 0; i < 500 && !enemy->Health()->Dead(); ++i) Step(1, 0.02f);
    ASSERT_TRUE(enemy->Health()->Dead());
    Step(2, 0.02f);
    // The kill counts twice over: in the battle's body count, and in the profile's own tally of
    // sentry kills.
    EXPECT_EQ(manager->Bodycount(), 1);
    EXPECT_EQ(PlayerDataManager::SavedData().killedSentryGun, before + 1);

    // Taken back once the button's lock is over: gone from the field.
    Engine::Handle<BaseCharacterController> deployed = sentry;
    // The soldier is put on the spot where the sentry stands, so the next press takes it back.
    soldier->GetTransform().SetPosition(sentry->GetTransform().Position());
    // 2.2 seconds, for the lock on the button to run out.
    Step(110, 0.02f);
    PressV();
    EXPECT_FALSE(soldier->SentryDeployed());
    // Either way of leaving the field is accepted: destroyed, or switched off and kept.
    EXPECT_TRUE(!deployed.Get() || !deployed->GetGameObject().ActiveInHierarchy());
}

// A Support at the top level throws an ammunition box with the key; it
// refills the soldier's reserve once it can be picked up.
class SupportTest : public SentryTest {
protected:
    PerkData Perk() const override { return PerkData{PerkType::Support, 50, 0, 5}; }
};

TEST_F(SupportTest, TheAmmunitionBoxThrownWithTheKeyRefillsTheSoldier) {
    Engine::GameObject* go = Engine::Templates::Instantiate("battle/Player", {{-2, 0.1f, 0}});
    PlayerController* soldier = go->GetComponent<PlayerController>();
    for (int i = 0; i < 10 && !soldier->DependenciesLoaded(); ++i) Step(1, 0.02f);
    ASSERT_TRUE(soldier->DependenciesLoaded());
    Engine::GameObject* w = Engine::Templates::Instantiate("weapons/WeaponAK47");
    ASSERT_NE(w, nullptr);
    WeaponBase* rifle = w->GetComponent<WeaponBase>();
    // No step has run since the rifle was made, so it is initialized by hand before the soldier
    // takes it.
    rifle->ForceInitialize();
    soldier->PickupWeapon(rifle);
    // Emptied after the pickup, so that any ammunition found later has come from the box.
    rifle->SetCurrentAmmo(0);
    const int boxes = soldier->SupportAmmoBoxHave();
    // The number carried by the perk this fixture sets; the throw must take exactly one away.
    ASSERT_EQ(boxes, 6);
    PressV();
    EXPECT_EQ(soldier->SupportAmmoBoxHave(), boxes - 1);
    // It flies off the way the soldier faces, lands and is walked over.
    for (int i = 0; i < 200 && rifle->CurrentAmmo() == 0; ++i) {
        Step(1, 0.02f);
        // After 61 steps, about 1.2 seconds, the soldier is moved onto the box instead of being
        // walked there. The loop then goes on until the rifle has ammunition or four seconds have
        // passed in all.
        if (i == 60)
            for (SupportAmmoBox* box : Engine::Runtime::Get().FindObjectsOfType<SupportAmmoBox>())
                soldier->GetTransform().SetPosition(box->GetTransform().Position());
    }
    // Any amount will do; how much a box gives is not checked here.
    EXPECT_GT(rifle->CurrentAmmo(), 0);
}

}  // namespace
