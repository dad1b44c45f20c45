#include "battle/ScriptedPlayer.h"
#include "characters/SoldierSupport.h"
#include "engine/gfx/Camera.h"

using namespace Tarvex;

namespace {

class ScriptedPlayerTest : public SoldierSupport::SoldierTest {};

// The scripted player plays through the input alone: it walks up to an
// enemy, stops at its distance and fires at it.
TEST_F(ScriptedPlayerTest, WalksUpToTheEnemyAndFiresAtIt) {
    auto* camera = Engine::CreateObject("Camera")->AddComponent<Engine::Gfx::Camera>();
    camera->GetTransform().SetPosition({0, 2, -10});
    Engine::GameObject* enemy = Engine::CreateObject("Enemy");
    enemy->GetTransform().SetPosition({20, 0, 0});
    enemy->AddComponent<Health>();
    enemy->AddComponent<BaseCharacterController>()->SetUnitTeam(UnitTeam::Enemy);
    auto* pilot = Engine::CreateObject("Pilot")->AddComponent<ScriptedPlayer>();
    pilot->m_GrenadeInterval = 1000;
    const int clip = weapon->CurrentAmmoInClip();
    for (int i = 0; i < 600; ++i) {
        camera->GetTransform().SetPosition({X(), 2, -10});
        Step(1, 1.0f / 60);
    }
    EXPECT_GT(X(), 8);   // it came closer
    EXPECT_LT(X(), 17);  // and kept its distance
    EXPECT_GT(pilot->Shots(), 0);
    EXPECT_NE(weapon->CurrentAmmoInClip() + weapon->CurrentAmmo(), clip + weapon->m_MaxAmmo);
}

}  // namespace
