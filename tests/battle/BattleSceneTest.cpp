#include "SourceDir.h"
#include <fstream>
#include <sstream>

#include "battle/BattleTestSupport.h"
#include "battle/InGamePoolManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/PlayerCameraController.h"
#include "scenes/modes/TestBattleMode.h"
#include "characters/DamageGiver.h"
#include "characters/PlayerController.h"
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkView.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;

namespace {

// The test battle scene end to end in single play: managers waiting for each
// other, the start sequence, units through the registry and pools, damage,
// fire, regeneration, deaths and the end of the battle.
class BattleSceneTest : public BattleTestSupport::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/BattleTest.json");
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneManager::Register("BattleTest", Engine::Json::parse(text.str()));
        // The managers that live for the whole run.
        for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "LanguageManager",
                                 "GameSettingManager", "ViewManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);

        // A fresh profile with a plain loadout for the perk played.
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        PlayerData& profile = PlayerDataManager::SavedData();
        profile.abilities = {AbilityType::BackupPlan};
        PerkEquipment loadout;
        loadout.PerkType = PerkType::Rifleman;
        loadout.Med = Equipment::Med_Bandage;
        loadout.Grenade = Equipment::Grenade_Frag;
        std::erase_if(profile.perkEquipment, [](const PerkEquipment& e) { return e.PerkType == PerkType::Rifleman; });
        profile.perkEquipment.push_back(loadout);
        ActivatePerk(PerkData{PerkType::Rifleman, 10, 0, 1});
        GlobalData::GameMode = GameMode::Bodycount;
        GlobalData::Difficulty = Difficulty::Normal;
        GlobalData::GameLength = GameLength::Standard;
        GlobalData::GameSpawnSpeed = GameSpawnSpeed::Normal;
        PlayerDataManager::RemoveSaveFile();
    }

    TestBattleMode* Start() {
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("BattleTest"));
        auto* mode = Engine::Runtime::Get().FindObjectOfType<TestBattleMode>();
        for (int i = 0; i < 300 && mode && !mode->Started(); ++i) Step(1, 0.02f);
        return mode;
    }
};

TEST_F(BattleSceneTest, StartsOnceAfterEveryManagerIsReady) {
    TestBattleMode* mode = Start();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->Started());
    EXPECT_EQ(mode->m_Starts, 1);
    EXPECT_EQ(mode->m_WeaponSetups, 1);
    EXPECT_TRUE(mode->m_ControllerReadyAtStart);
    mode->StartGame();
    EXPECT_EQ(mode->m_Starts, 1);
    EXPECT_TRUE(Logged("Game already started."));

    // The soldier came from its pool, got its loadout, and the camera follows it.
    PlayerController* soldier = PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    const PoolGroup* players = InGamePoolManager::Instance()->FindPoolGroup("Player");
    ASSERT_EQ(players->objectList.size(), 1u);
    EXPECT_EQ(players->objectList[0], &soldier->GetGameObject());
    auto* health = soldier->GetGameObject().GetComponent<Health>();
    EXPECT_FLOAT_EQ(health->Value(), 100 + 100 + 50);  // backup plan, tier 1
    EXPECT_EQ(soldier->HealItems().size(), 6u);
    EXPECT_EQ(soldier->Grenades().size(), 2u);
    EXPECT_TRUE(PlayerDataManager::SavedData().abilities.empty());
    EXPECT_TRUE(PlayerDataManager::IsSaveFileExists());  // saved after the loadout was applied
    EXPECT_TRUE(InGameManager::Instance()->HasAbility(AbilityType::BackupPlan));
    auto* camera = Engine::Runtime::Get().FindObjectOfType<PlayerCameraController>();
    ASSERT_NE(camera->Target(), nullptr);
    EXPECT_EQ(camera->Target()->GetGameObject().Name(), "CameraFollowTarget");

    // Single play is the network's offline mode: the soldier is a networked
    // spawn owned by this device, and the host gave the managers their ids.
    EXPECT_TRUE(Engine::Network::OfflineMode());
    auto* soldierView = soldier->GetGameObject().GetComponent<Engine::NetworkView>();
    ASSERT_NE(soldierView, nullptr);
    EXPECT_TRUE(soldierView->IsInstantiated());
    EXPECT_TRUE(soldierView->IsMine());
    EXPECT_EQ(soldierView->TemplateName(), "Player");
    EXPECT_EQ(Engine::Network::FindObject(soldierView->ViewId()), &soldier->GetGameObject());
    auto* controllerView = InGameManager::Instance()->GetGameObject().GetComponent<Engine::NetworkView>();
    ASSERT_NE(controllerView, nullptr);
    EXPECT_TRUE(controllerView->HasViewId());
    auto* uiView = InGameUIManager::Instance()->GetGameObject().GetComponent<Engine::NetworkView>();
    ASSERT_NE(uiView, nullptr);
    EXPECT_TRUE(uiView->HasViewId());

    // Enemies through the registry and the pools, scaled by the difficulty.
    EXPECT_EQ(InGameUnitManager::Instance()->SpawnedEnemies().size(), 3u);
    ASSERT_EQ(mode->m_Enemies.size(), 3u);
    EXPECT_FLOAT_EQ(mode->m_Enemies[0]->GetComponent<Health>()->Value(), 75);
    EXPECT_EQ(InGamePoolManager::Instance()->FindPoolGroup("Enemy")->objectList.size(), 3u);
    EXPECT_EQ(InGamePoolManager::Instance()->GetWeaponPoolName(Equipment::Weapon_Glock17), "WeaponGlock17");
}

TEST_F(BattleSceneTest, UnitsFightBurnRegenerateDieReturnAndTheBattleEndsOnce) {
    TestBattleMode* mode = Start();
    ASSERT_TRUE(mode && mode->Started());
    InGameManager* controller = InGameManager::Instance();
    int gameOvers = 0;
    controller->OnGameOver().AddListener([&] { ++gameOvers; });
    PlayerController* soldier = PlayerController::Instance();
    const int soldierId = Net::ViewId(soldier->GetGameObject());
    Step(50, 0.02f);  // everyone lands on the ground

    // Health and armour in order: the armour (20 at Normal: 15) takes half.
    Health* first = mode->m_Enemies[0]->GetComponent<Health>();
    first->TakeDamage(soldierId, 0, 40, 0, 0, 0);
    EXPECT_FLOAT_EQ(first->Armor()->Value(), 0);
    EXPECT_FLOAT_EQ(first->Value(), 75 - 25);

    // Fire from the player's side: the kill is counted as a flame kill.
    Health* second = mode->m_Enemies[1]->GetComponent<Health>();
    DamageGiver::GiveBurningDamage(soldierId, 0, second, 10, true, UnitTeam::Ally);
    Step(200, 0.02f);
    EXPECT_TRUE(second->Dead());
    EXPECT_EQ(controller->Bodycount(), 1);
    EXPECT_EQ(InGameUnitManager::Instance()->SpawnedEnemies().size(), 2u);

    // The soldier regenerates on its own device.
    auto* soldierHealth = soldier->GetGameObject().GetComponent<Health>();
    soldierHealth->TakeDamage(0, 0, 4, 0, 0, 0);
    const float hurt = soldierHealth->Value();
    Step(110, 0.02f);
    EXPECT_GT(soldierHealth->Value(), hurt);
    Step(150, 0.02f);  // the burned enemy has lain 5 s

    first->TakeDamage(soldierId, 0, 500, 0, 0, 0);
    mode->m_Enemies[2]->GetComponent<Health>()->TakeDamage(soldierId, 0, 500, 1, 1.0f, 0);
    EXPECT_TRUE(mode->IsGameOver());
    EXPECT_TRUE(mode->Clear());
    EXPECT_TRUE(InGameUnitManager::Instance()->SpawnedEnemies().empty());
    mode->MissionFail(0);
    mode->GameClear();
    EXPECT_TRUE(mode->Clear());

    // The enemy that burned first is back in the pool without its network identity.
    Engine::GameObject* burned = mode->m_Enemies[1];
    EXPECT_FALSE(burned->ActiveSelf());
    EXPECT_FALSE(burned->GetComponent<Engine::NetworkView>()->HasViewId());
    // A pooled enemy is taken again for a new life.
    Engine::GameObject* again = InGameUnitManager::Instance()->SpawnEnemy("Enemy", Engine::Vector3{12, 1, 0});
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GetComponent<Health>()->Dead());
    EXPECT_TRUE(again->GetComponent<Engine::NetworkView>()->IsInstantiated());
    EXPECT_EQ(InGameUIManager::Instance()->NotifierColor(), "006EFF");

    // A call while the battle ends only warns; then the battle leaves for its result.
    controller->OnGameOver().AddListener([controller] { controller->GameOver(); });
    Step(260, 0.02f);  // past 5 s: the clear sequence is done
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(Logged("Game is already over."));
    EXPECT_EQ(SceneLoader::LoadSceneName(), "GameResult");
}

// Opened on its own (a scene from the command line, no battle setup), the
// battle plays with the profile's current perk instead of leaving for the
// menus.
TEST_F(BattleSceneTest, WithoutAnActivePerkTheSceneTakesTheProfilesCurrentPerkAndStarts) {
    GlobalData::ActivePerk = nullptr;
    Engine::SceneManager::Register("Start", {{"objects", Engine::Json::array()}});
    TestBattleMode* mode = Start();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->Started());
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "BattleTest");
    ASSERT_NE(GlobalData::ActivePerk, nullptr);
    EXPECT_EQ(GlobalData::ActivePerk->perkType, GlobalData::GetCurrentPerkType());
}

}  // namespace
