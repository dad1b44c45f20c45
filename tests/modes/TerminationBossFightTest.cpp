// The scripted player against the boss on Normal, with the fresh profile's
// own kit: it arms itself for the boss, walking over for a gun whose hits
// keep the boss staggering and leaving a shotgun that must come inside the
// boss's reach where it lies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GlobalData.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Termination.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Termination;

class TerminationBossFight : public ArenaTest::ArenaBattle {
protected:
    static Tarvex::WeaponBase* Lay(const char* name, Engine::Vector3 at) {
        Engine::GameObject* o = Engine::Templates::Instantiate(std::string("weapons/") + name, {at});
        Tarvex::WeaponBase* w = o ? o->GetComponent<Tarvex::WeaponBase>() : nullptr;
        if (w) w->ForceInitialize();
        return w;
    }
};

TEST_F(TerminationBossFight, TheScriptedPlayerWalksOverForAGunThatStaggersTheBoss) {
    Engine::Random::Seed(3);
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Termination* mode = Load<Termination>(Tarvex::GameMode::Termination);
    ASSERT_NE(mode, nullptr);
    Step(30);
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    Tarvex::HumanoidCharacterController* boss = mode->Target();
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(boss, nullptr);
    // The boss comes from the right; on the soldier's other side lie a
    // shotgun at its feet's edge and, farther, a machine gun.
    const Engine::Vector3 me = soldier->GetTransform().Position();
    ASSERT_GT(boss->GetTransform().Position().x, me.x + 20);
    Tarvex::WeaponBase* shotgun = Lay("WeaponBeneliM4", me + Engine::Vector3{-1.5f, 0.3f, 0});
    Tarvex::WeaponBase* machineGun = Lay("WeaponHK21", me + Engine::Vector3{-5.0f, 0.3f, 0});
    ASSERT_NE(shotgun, nullptr);
    ASSERT_NE(machineGun, nullptr);
    AddScriptedPlayer();
    bool tookShotgun = false;
    for (int i = 0; i < 30 * 8 && soldier->CurrentWeapon() != machineGun; ++i) {
        Step(1);
        tookShotgun = tookShotgun || soldier->CurrentWeapon() == shotgun;
    }
    EXPECT_EQ(soldier->CurrentWeapon(), machineGun);
    EXPECT_FALSE(tookShotgun);
}

}  // namespace

namespace {

// On Normal with the fresh profile's own kit, the boss hunt is won on the
// long field: a retreat under fire from outside the boss's reach, with a
// dropped machine gun or rifle that keeps it staggering.
TEST_F(TerminationBossFight, TheScriptedPlayerWinsNormalOnTheLongField) {
    Engine::Random::Seed(6);
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<Termination>(Tarvex::GameMode::Termination);
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const ArenaTest::Outcome o = Play(mode, 300);
    ExpectResult(o, Tarvex::GameMode::Termination, true);
}

}  // namespace
