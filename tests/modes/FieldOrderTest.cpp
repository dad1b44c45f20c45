// What a played battle leaves on the field: soldiers of one side keep a
// body's width apart instead of standing as one, and a dropped weapon lies
// on the weapons' layer only as long as a pickup does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "app/GameSettings.h"
#include "battle/InGameUnitManager.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/Bodycount.h"
#include "battle/Net.h"
#include "engine/core/Random.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::GameSettings;
using Tarvex::HumanoidCharacterController;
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
    const float halfBody = 0.3f;
    const int itemLayer = Engine::Layers::NameToLayer("Item");
    // Seconds each pair of living enemies has stood within half a body of each other, in a row.
    std::map<std::pair<int, int>, float> together;
    float worstTogether = 0;
    std::string worstPair;
    // When each lying weapon was first seen lying.
    std::map<const WeaponBase*, double> lyingSince;
    double oldestLying = 0;
    int weaponsSeenLying = 0, offLayer = 0, closePairsSeen = 0;
    const float dt = 1.0f / 30.0f;
    const ArenaTest::Outcome out = Play(mode, 150, [&](Tarvex::ArenaModeBase&) {
        const double now = Engine::Time::GameTime();
        std::vector<HumanoidCharacterController*> living;
        if (auto* units = Tarvex::InGameUnitManager::Instance())
            for (Tarvex::BaseCharacterController* u : units->GetSpawnedUnits(Tarvex::UnitTeam::Enemy))
                if (auto* h = dynamic_cast<HumanoidCharacterController*>(u))
                    if (h->Active() && h->Health() && !h->Health()->Dead()) living.push_back(h);
        std::map<std::pair<int, int>, float> next;
        for (std::size_t i = 0; i < living.size(); ++i)
            for (std::size_t j = i + 1; j < living.size(); ++j) {
                const Engine::Vector3 a = living[i]->GetTransform().Position(), b = living[j]->GetTransform().Position();
                if (std::fabs(a.x - b.x) >= halfBody || std::fabs(a.y - b.y) > 1.0f) continue;
                ++closePairsSeen;
                const std::pair<int, int> key{Tarvex::Net::ViewId(living[i]->GetGameObject()),
                                              Tarvex::Net::ViewId(living[j]->GetGameObject())};
                const float t = (together.count(key) ? together[key] : 0) + dt;
                next[key] = t;
                if (t > worstTogether) {
                    worstTogether = t;
                    worstPair = std::to_string(key.first) + "/" + std::to_string(key.second) + " at x " +
                                std::to_string(a.x);
                }
            }
        together = std::move(next);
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
    EXPECT_LE(worstTogether, 1.0f) << "enemies " << worstPair << " stood as one for " << worstTogether << " s ("
                                   << closePairsSeen << " close pair frames)";
}

}  // namespace
