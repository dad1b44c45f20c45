// The mutation mode's rocket rule is the players' own air support: its
// volleys fall around the soldier (one straight on it) and must spare it,
// or no soldier outlives a wave under it.
#include <gtest/gtest.h>

#include <set>

#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "modes/ModeSceneTest.h"
#include "modes/arena/TotallyRandomMess.h"
#include "weapons/DamageInfo.h"
#include "weapons/GuidedMissile.h"

namespace {

using M = Tarvex::TRMMutation;

class TotallyRandomMessStrikes : public ModeTestSupport::ModeSceneTest {};

TEST_F(TotallyRandomMessStrikes, TheRainingRocketsFallAroundTheSoldierAndSpareIt) {
    auto* mode = Load<Tarvex::TotallyRandomMess>("TotallyRandomMess", Tarvex::GameMode::TotallyRandomMess);
    ASSERT_NE(mode, nullptr);
    mode->StopAllRoutines();
    Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr);
    int blasts = 0;
    soldier->Health()->OnHit().AddListener([&blasts](Tarvex::Health&, const Tarvex::Weapon::DamageInfo& hit) {
        if (hit.DamageType == Tarvex::Weapon::DamageType::Explosive) ++blasts;
    });
    mode->StartWave(0, M::Enemy_Zombies, M::Rule_RainingRockets, M::Rule_InfinitePower);
    // The rules hold 7.6 s after the draw; the first volley starts 2.5 s
    // later and lands within two seconds; two volleys in all.
    std::set<const Tarvex::Weapon::GuidedMissile*> missiles;
    for (int i = 0; i < 30 * 20; ++i) {
        Step(1, 1.0f / 30.0f);
        for (auto* m : Engine::Runtime::Get().FindObjectsOfType<Tarvex::Weapon::GuidedMissile>())
            if (m->GetGameObject().ActiveInHierarchy()) missiles.insert(m);
    }
    EXPECT_GE(missiles.size(), 5u);
    EXPECT_EQ(blasts, 0);
    EXPECT_FALSE(soldier->Dead());
}

}  // namespace
