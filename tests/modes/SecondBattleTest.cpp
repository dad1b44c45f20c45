#include <gtest/gtest.h>

#include "app/PrefabManager.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/ZombieInvasion.h"

namespace {

// A run's second battle starts as its first did: the first leaves nothing
// of its own behind in the menus.
class SecondBattle : public ArenaTest::ArenaBattle {
protected:
    ArenaTest::Outcome Fight(int seconds) {
        Engine::Random::Seed(7);
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Tarvex::ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
        EXPECT_TRUE(mode);
        AddScriptedPlayer();
        return Play(mode, seconds);
    }
};

TEST_F(SecondBattle, TheSecondHordeOfARunStartsAndIsFoughtLikeTheFirst) {
    const ArenaTest::Outcome first = Fight(20);
    ASSERT_GE(first.phasesStarted, 1) << Describe(first);
    ASSERT_GE(first.kills, 1) << Describe(first);

    // Back to the menus, as after the result: the battle's managers are
    // gone, the weapon registry stays for the loadout screens.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Start"));
    Step(2);
    auto& runtime = Engine::Runtime::Get();
    EXPECT_EQ(runtime.FindObjectOfType<Tarvex::InGameManager>(), nullptr);
    EXPECT_EQ(runtime.FindObjectOfType<Tarvex::InGamePoolManager>(), nullptr);
    ASSERT_NE(Tarvex::PrefabManager::Instance(), nullptr);
    EXPECT_EQ(Tarvex::PrefabManager::Instance()->GetGameObject().Components().size(), 1u);

    const ArenaTest::Outcome second = Fight(20);
    EXPECT_EQ(second.phasesStarted, first.phasesStarted) << Describe(second);
    EXPECT_GE(second.kills, 1) << Describe(second);
    EXPECT_EQ(second.totalToClear, first.totalToClear);
    ASSERT_NE(Tarvex::PrefabManager::Instance(), nullptr);
    EXPECT_EQ(Tarvex::PrefabManager::Instance()->GetGameObject().Components().size(), 1u);
}

}  // namespace
