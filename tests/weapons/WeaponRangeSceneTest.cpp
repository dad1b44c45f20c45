#include "SourceDir.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/DependencyController.h"
#include "battle/BattleTestSupport.h"
#include "characters/PlayerController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "weapons/WeaponRangeShooter.h"

using namespace Tarvex;

namespace {

// The shooting range scene as the game opens it: every scripted shooter keeps
// firing (the weapons step only once the scene's soldier is the local one).
class WeaponRangeScene : public BattleTestSupport::BattleTest {};

TEST_F(WeaponRangeScene, EveryShooterKeepsFiringItsWeapons) {
    std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/WeaponRange.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    Engine::SceneManager::Register("WeaponRange", Engine::Json::parse(text.str()));
    // The managers that live for the whole run.
    for (const char* name : {"AudioManager", "PlayerDataManager", "GameSettingManager"})
        DependencyController::SetLoaded(name, DependencyType::Global);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("WeaponRange"));
    Step(250, 0.02f);  // five seconds
    EXPECT_NE(PlayerController::Instance(), nullptr);
    const auto shooters = Engine::Runtime::Get().FindObjectsOfType<WeaponRangeShooter>();
    ASSERT_EQ(shooters.size(), 4u);
    for (const WeaponRangeShooter* s : shooters) {
        SCOPED_TRACE(s->GetGameObject().Name());
        EXPECT_GE(s->ShotsFired(), 2);  // a weapon whose locks never open fires once
    }
}

}  // namespace
