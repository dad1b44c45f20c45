#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "SourceDir.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "modes/ModeSceneTest.h"
#include "modes/warfare/SinglePlayRespawn.h"
#include "scenes/modes/TestBattleMode.h"

namespace {

using Tarvex::PlayerController;

// The lone soldier's comeback on the test battle with nobody to shoot at
// him: he is killed through his health, and the routine brings him back at
// the place the mode names when he rises.
class SinglePlayRespawnTest : public ModeTestSupport::ModeSceneTest {
protected:
    void SetUp() override {
        ModeSceneTest::SetUp();
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/BattleTest.json");
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        Engine::Json scene = Engine::Json::parse(text.str());
        for (auto& object : scene["objects"])
            if (object.value("name", "") == "Mode") object["components"][0]["fields"]["m_EnemyCount"] = 0;
        Engine::SceneManager::Register("BattleTest", scene);
        m_Mode = Load<Tarvex::TestBattleMode>("BattleTest", Tarvex::GameMode::Bodycount);
        ASSERT_TRUE(m_Mode);
        ASSERT_TRUE(Soldier());
        m_Respawn = std::make_unique<Tarvex::SinglePlayRespawn>(*m_Mode, 3.0f, [this] {
            ++m_PlacesAsked;
            return m_Place;
        });
        m_Respawn->SetOnRespawned([this](PlayerController&) { ++m_Hooked; });
        m_Respawn->Listen();
        // A second call does not double the rise.
        m_Respawn->Listen();
    }
    void TearDown() override {
        m_Respawn.reset();
        ModeSceneTest::TearDown();
    }
    static PlayerController* Soldier() { return PlayerController::Instance(); }
    // Through the one-time backup device too, which takes the first lethal hit.
    static void Kill() {
        for (int i = 0; i < 3 && !Soldier()->Dead(); ++i) {
            Soldier()->RemoveInvulnerability();
            Soldier()->Health()->TakeDamage(0, 0, 1e7f, 0, 0, 0);
        }
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i) Step(1, 1.0f / 30.0f);
    }

    Tarvex::TestBattleMode* m_Mode = nullptr;
    std::unique_ptr<Tarvex::SinglePlayRespawn> m_Respawn;
    Engine::Vector3 m_Place{6, 1, 0};
    int m_PlacesAsked = 0;
    int m_Hooked = 0;
};

TEST_F(SinglePlayRespawnTest, EveryDeathRisesAfterTheWaitAtThePlaceNamedThenWholeArmedAndShielded) {
    // Two deaths, each at its own place: the place is asked when he rises.
    for (int death = 1; death <= 2; ++death) {
        m_Place = {4.0f * static_cast<float>(death), 1, 0};
        const int setups = m_Mode->m_WeaponSetups;
        Soldier()->Armor()->Initialize(0, Soldier()->Armor()->MaxValue());
        Kill();
        ASSERT_TRUE(Soldier()->Dead());
        EXPECT_TRUE(m_Respawn->Waiting());
        Seconds(2.5f);
        EXPECT_TRUE(Soldier()->Dead()) << "death " << death;
        EXPECT_EQ(m_PlacesAsked, death - 1);
        Seconds(1);
        ASSERT_FALSE(Soldier()->Dead()) << "death " << death;
        EXPECT_FALSE(m_Respawn->Waiting());
        EXPECT_EQ(m_Respawn->Respawns(), death);
        EXPECT_EQ(m_PlacesAsked, death);
        EXPECT_EQ(m_Hooked, death);
        const Engine::Vector3 at = Soldier()->GetTransform().Position();
        EXPECT_NEAR(at.x, m_Place.x, 0.5f);
        EXPECT_FLOAT_EQ(Soldier()->Health()->Value(), Soldier()->Health()->MaxValue());
        EXPECT_FLOAT_EQ(Soldier()->Armor()->Value(), Soldier()->Armor()->MaxValue());
        EXPECT_TRUE(Soldier()->Controllable());
        EXPECT_TRUE(Soldier()->Invulnerable());
        EXPECT_EQ(m_Mode->m_WeaponSetups, setups + 1);
    }
    // The shield lasts its few seconds.
    Seconds(Tarvex::SinglePlayRespawn::InvulnerableTime + 0.5f);
    EXPECT_FALSE(Soldier()->Invulnerable());
}

TEST_F(SinglePlayRespawnTest, NobodyRisesOnceTheBattleIsOver) {
    Kill();
    ASSERT_TRUE(Soldier()->Dead());
    m_Mode->GameClear();
    Seconds(4);
    EXPECT_EQ(m_Respawn->Respawns(), 0);
    EXPECT_EQ(m_PlacesAsked, 0);
}

}  // namespace
