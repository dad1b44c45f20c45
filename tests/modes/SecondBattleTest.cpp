#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/PrefabManager.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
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

namespace {

// What one seeded stretch of battle came to, to the last random draw.
struct Trace {
    int kills = 0, shots = 0;
    float health = 0, x = 0;
    std::uint64_t nextDraw = 0;
    bool operator==(const Trace&) const = default;
};

std::string TraceText(const Trace& t) {
    return "kills " + std::to_string(t.kills) + " shots " + std::to_string(t.shots) + " health " +
           std::to_string(t.health) + " x " + std::to_string(t.x) + " next draw " + std::to_string(t.nextDraw);
}

// A battle plays the same whether it is the process's first or comes after
// another: nothing of the earlier battle (random draws, time scale, input,
// pools, hooks, the physics world) reaches it once the fixture has set up.
TEST_F(SecondBattle, ASeededBattlePlaysTheSameAfterAnotherInOneProcess) {
    auto run = [this] {
        Engine::Random::Seed(7);
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount);
        EXPECT_TRUE(mode);
        Engine::Handle<Tarvex::ScriptedPlayer> player(AddScriptedPlayer());
        Play(mode, 15);
        Trace t;
        if (Tarvex::InGameManager* m = Tarvex::InGameManager::Instance()) t.kills = m->Bodycount();
        if (Tarvex::ScriptedPlayer* p = player.Get()) t.shots = p->Shots();
        if (Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance()) {
            t.health = soldier->GetGameObject().GetComponent<Tarvex::Health>()->Value();
            t.x = soldier->GetTransform().Position().x;
        }
        t.nextDraw = Engine::Random::Generator()();
        return t;
    };
    const Trace first = run();
    ASSERT_GE(first.shots, 1) << TraceText(first);
    // A different battle in between, then the fixture's own reset.
    Engine::Random::Seed(3);
    Load<Tarvex::ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
    AddScriptedPlayer();
    Step(300, 1.0f / 30.0f);
    TearDown();
    SetUp();
    const Trace second = run();
    EXPECT_EQ(second, first) << "first: " << TraceText(first) << "\nsecond: " << TraceText(second);
}

}  // namespace
