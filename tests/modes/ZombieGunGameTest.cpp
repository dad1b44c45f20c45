#include <gtest/gtest.h>

#include "modes/ArenaBattleTest.h"
#include "modes/arena/ZombieGunGame.h"
#include "profile/PlayerDataManager.h"

namespace {

using Tarvex::ZombieGunGame;

class ZombieGunGameBattle : public ArenaTest::ArenaBattle {};

// On Normal with the fresh profile's own kit, the scripted player gets
// through the revolver phases (six rounds, then a reload of close to three
// seconds): when the cylinder runs dry with a biter at arm's length it
// draws the loaded twin instead of reloading under its teeth. Reloading
// there, it fell in the fourth phase with about 70 kills.
TEST_F(ZombieGunGameBattle, TheScriptedPlayerGetsThroughTheRevolverPhasesOnNormal) {
    Engine::Random::Seed(1);
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieGunGame>(Tarvex::GameMode::ZombieGunGame);
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const ArenaTest::Outcome o = Play(mode, 420);
    // The fifth phase (the first with submachine guns) begins at 80 kills.
    EXPECT_GE(o.phase, 4) << Describe(o);
    EXPECT_GE(o.kills, 80) << Describe(o);
}

}  // namespace
