// What a played battle leaves on the field: soldiers of one side keep a
// body's width apart instead of standing as one, and a dropped weapon lies
// on the weapons' layer only as long as a pickup does.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameSettings.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "modes/ArenaBattleTest.h"
#include "modes/StandApartWatch.h"
#include "modes/arena/Bodycount.h"
#include "engine/core/Random.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::GameSettings;
using Tarvex::WeaponBase;

class FieldOrder : public ArenaTest::ArenaBattle {};

TEST_F(FieldOrder, EnemiesStandApartAndDroppedWeaponsLieOnTheirLayerNoLongerThanAPickup) {
    Engine::Random::Seed(3);
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Toughen();
    auto* mode = Load<Tarvex::Bodycount>(Tarvex::GameMode::Bodycount);
    ASSERT_NE(mode, nullptr);
    Tarvex::ScriptedPlayer* player = AddScriptedPlayer();
    ASSERT_NE(player, nullptr);
    const int itemLayer = Engine::Layers::NameToLayer("Item");
    ModeTestSupport::StandApartWatch apart;
    // When each lying weapon was first seen lying.
    std::map<const WeaponBase*, double> lyingSince;
    double oldestLying = 0;
    int weaponsSeenLying = 0, offLayer = 0;
    const float dt = 1.0f / 30.0f;
    const ArenaTest::Outcome out = Play(mode, 150, [&](Tarvex::ArenaModeBase&) {
        const double now = Engine::Time::GameTime();
        apart.Look({Tarvex::UnitTeam::Enemy}, dt);
        std::map<const WeaponBase*, double> stillLying;
        for (WeaponBase* w : Engine::Runtime::Get().FindObjectsOfType<WeaponBase>()) {
            if (w->Owner() || w->ParentWeapon() || !w->GetGameObject().ActiveInHierarchy()) continue;
            const double since = lyingSince.count(w) ? lyingSince[w] : now;
            if (!lyingSince.count(w)) {
                ++weaponsSeenLying;
                if (w->GetGameObject().Layer() != itemLayer) ++offLayer;
            }
            stillLying[w] = since;
            oldestLying = std::max(oldestLying, now - since);
        }
        lyingSince = std::move(stillLying);
    });
    // The battle was fought: enemies came and fell, and weapons were dropped.
    EXPECT_GE(out.kills, 10) << Describe(out);
    EXPECT_GT(weaponsSeenLying, 0);
    EXPECT_EQ(offLayer, 0);
    EXPECT_LE(oldestLying, GameSettings::DroppedWeaponLifetime + 1.0) << "a weapon lay " << oldestLying << " s";
    EXPECT_LE(apart.Worst(), 1.0f) << apart.Describe();
}

}  // namespace
