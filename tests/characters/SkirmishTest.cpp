#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/GlobalData.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/UnitSpawnList.h"
#include "app/DependencyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "characters/SkirmishSetup.h"
#include "characters/UnitLives.h"

using namespace Tarvex;

namespace {

// The skirmish scene end to end: the scripted soldier, its allies and every
// kind of computer-run unit the scene brings, until the last enemy is down;
// then the allies left standing are blown up, so every kind is seen to die
// and leave the field.
class SkirmishTest : public Testing::SkirmishBattleTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float Frame = 0.02f;
    // Every unit kind of the scene lies dead for 5 s before it leaves.
    static constexpr float RemovalTime = 5;

    struct Kind {
        bool moved = false, fired = false, diedInBattle = false, died = false, removedInTime = true;
    };

    void SetUp() override {
        SkirmishBattleTest::SetUp();
        PrepareSkirmish(GetParam());
    }

    void StepAndObserve(float seconds) {
        for (const float end = m_Time + seconds; m_Time < end; m_Time += Frame) {
            Step(1, Frame);
            m_Units.Observe(m_Time);
        }
    }

    std::map<std::string, Kind> Kinds(float battleEnd) const {
        std::map<std::string, Kind> kinds;
        for (const auto& life : m_Units.Lives()) {
            Kind& k = kinds[life->kind];
            k.moved |= life->moved;
            k.fired |= life->fired;
            k.died |= life->died >= 0;
            k.diedInBattle |= life->died >= 0 && life->died <= battleEnd;
            if (life->died >= 0) {
                // The body (or wreck) lies there for the removal time, then leaves.
                const float after = life->removed < 0 ? 1e9f : life->removed - life->died;
                k.removedInTime &= after >= RemovalTime - 0.1f && after <= RemovalTime + 0.5f;
            }
        }
        return kinds;
    }

    float m_Time = 0;
    Testing::UnitLives m_Units;
};

TEST_P(SkirmishTest, EveryKindFightsInItsOwnWayAndTheEnemyIsBeatenInBoundedTime) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skirmish"));
    auto* list = Engine::Runtime::Get().FindObjectOfType<UnitSpawnList>();
    ASSERT_NE(list, nullptr);
    const int total = static_cast<int>(list->m_Units.size());
    const float limit = 75;
    bool placed = false;
    for (; m_Time < limit; m_Time += Frame) {
        Step(1, Frame);
        // The soldier holds the front line, where the riflemen come to fight it.
        if (PlayerController* soldier = PlayerController::Instance(); soldier && !placed) {
            soldier->GetTransform().SetPosition({4, 0.1f, 0});
            placed = true;
        }
        m_Units.Observe(m_Time);
        if (list->Spawned() == total && InGameUnitManager::Instance()->SpawnedEnemies().empty()) break;
    }
    std::string left;
    for (BaseCharacterController* unit : InGameUnitManager::Instance()->SpawnedEnemies())
        left += " " + Testing::UnitLives::KindOf(*unit);
    ASSERT_LT(m_Time, limit) << "enemies left:" << left;
    const float battleEnd = m_Time;
    // The allies left standing go up in one blast; every body and wreck then
    // has its removal time to leave the field.
    const std::vector<BaseCharacterController*> allies = InGameUnitManager::Instance()->SpawnedAllies();
    for (BaseCharacterController* unit : allies)
        if (unit && !dynamic_cast<PlayerController*>(unit) && unit->Health() && !unit->Health()->Dead())
            unit->Health()->TakeDamage(0, 0, 1e6f, 0, 0, 0);
    StepAndObserve(RemovalTime + 1);

    // Units that hold their ground: the gunners, the emplaced guns and the barricades.
    const std::set<std::string> standing{"AllyStationary", "EnemyStationary", "AllySAMTurret",
                                         "AllySentryGun",  "AllyBarricade",   "EnemyBarricade"};
    const std::set<std::string> unarmed{"AllyBarricade", "EnemyBarricade"};
    std::map<std::string, Kind> kinds = Kinds(battleEnd);
    std::set<std::string> listed;
    for (const UnitSpawnRecord& r : list->m_Units) listed.insert(r.unit);
    listed.insert("EnemyZombie (giant)");
    // The special soldiers' designs.
    for (const auto& life : m_Units.Lives()) listed.insert(life->kind);
    for (const std::string& kind : listed) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(kinds.count(kind));
        const Kind& k = kinds[kind];
        if (!unarmed.count(kind)) {
            EXPECT_TRUE(k.fired);
        }
        if (!standing.count(kind)) {
            EXPECT_TRUE(k.moved);
        }
        if (kind.rfind("Enemy", 0) == 0) {
            EXPECT_TRUE(k.diedInBattle);
        }
        EXPECT_TRUE(k.died);
        EXPECT_TRUE(k.removedInTime);
    }
    for (const auto& life : m_Units.Lives()) {
        const Engine::GameObject* go = life->object.Get();
        EXPECT_TRUE(!go || !go->ActiveInHierarchy()) << life->kind << " still on the field";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SkirmishTest, ::testing::Range(1, 9));

}  // namespace
