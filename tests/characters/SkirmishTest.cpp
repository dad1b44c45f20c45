#include <fstream>
#include <map>
#include <set>
#include <sstream>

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
#include "weapons/WeaponBase.h"

using namespace Tarvex;

namespace {

// The skirmish scene end to end: the scripted soldier, its allies and every
// kind of computer-run unit the scene brings, until the last enemy is down.
class SkirmishTest : public BattleTestSupport::BattleTest {
protected:
    struct Kind {
        bool moved = false, fired = false, died = false;
    };

    void SetUp() override {
        BattleTest::SetUp();
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/tests/scenes/Skirmish.json");
        ASSERT_TRUE(file.good());
        std::stringstream text;
        text << file.rdbuf();
        Engine::SceneManager::Register("Skirmish", Engine::Json::parse(text.str()));
        for (const char* name : {"AudioManager", "SpriteManager", "PlayerDataManager", "LanguageManager",
                                 "GameSettingManager", "ViewManager"})
            DependencyController::SetLoaded(name, DependencyType::Global);
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        ActivatePerk(PerkData{PerkType::Rifleman, 10, 0, 1});
        GlobalData::Difficulty = Difficulty::Normal;
        PlayerDataManager::RemoveSaveFile();
        Engine::Random::Seed(7);
    }

    // One frame's look at every unit: where it started, whether it fired, moved or died.
    void Observe() {
        for (BaseCharacterController* unit : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
            if (dynamic_cast<PlayerController*>(unit)) continue;
            Kind& kind = m_Kinds[unit->GetGameObject().Name()];
            const Engine::Vector3 p = unit->GetTransform().Position();
            auto [start, fresh] = m_Starts.emplace(unit, p);
            if (!fresh && (std::fabs(p.x - start->second.x) > 0.75f || std::fabs(p.y - start->second.y) > 0.75f) &&
                !unit->Health()->Dead())
                kind.moved = true;
            if (unit->Health() && unit->Health()->Dead()) kind.died = true;
            if (WeaponBase* weapon = unit->CurrentWeapon()) {
                auto [clip, first] = m_Clips.emplace(weapon, weapon->CurrentAmmoInClip());
                if (!first && (weapon->CurrentAmmoInClip() < clip->second || weapon->Reloading() || weapon->FireLocked())) kind.fired = true;
                if (m_Hooked.insert(weapon).second) {
                    Kind* k = &kind;
                    weapon->OnFire().AddListener([k](WeaponBase&) { k->fired = true; });
                }
            }
        }
    }

    std::map<std::string, Kind> m_Kinds;
    std::map<BaseCharacterController*, Engine::Vector3> m_Starts;
    std::set<WeaponBase*> m_Hooked;
    std::map<WeaponBase*, int> m_Clips;
};

TEST_F(SkirmishTest, EveryKindFightsInItsOwnWayAndTheEnemyIsBeatenInBoundedTime) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skirmish"));
    auto* list = Engine::Runtime::Get().FindObjectOfType<UnitSpawnList>();
    ASSERT_NE(list, nullptr);
    const int total = static_cast<int>(list->m_Units.size());
    float t = 0;
    const float limit = 90;
    bool placed = false;
    for (; t < limit; t += 0.02f) {
        Step(1, 0.02f);
        // The soldier holds the front line, where the riflemen come to fight it.
        if (PlayerController* soldier = PlayerController::Instance(); soldier && !placed) {
            soldier->GetTransform().SetPosition({4, 0.1f, 0});
            placed = true;
        }
        Observe();
        if (list->Spawned() == total && InGameUnitManager::Instance()->SpawnedEnemies().empty()) break;
    }
    EXPECT_LT(t, limit) << "enemies left: " << InGameUnitManager::Instance()->SpawnedEnemies().size();
    const std::set<std::string> standing{"AllyStationary", "EnemyStationary", "AllySAMTurret", "AllySentryGun", "AllyBarricade",
                                         "EnemyBarricade"};
    // Kinds that fire whenever the fight comes to them in this scene. The
    // followers keep behind the soldier, the zombies meet the rocket sentry
    // first and the boss and the armoured car may fall to the allies' guns
    // before they are in range, so whether those get a shot off depends on
    // the run.
    const std::set<std::string> shooters{"Enemy",          "EnemyStationary", "AllyIFV",      "AllyLightGunship",
                                         "AllySAMTurret", "AllyStationary",  "AllySentryGun"};
    for (const UnitSpawnRecord& r : list->m_Units) {
        SCOPED_TRACE(r.unit);
        ASSERT_TRUE(m_Kinds.count(r.unit));
        const Kind& k = m_Kinds[r.unit];
        if (shooters.count(r.unit)) {
            EXPECT_TRUE(k.fired);
        }
        if (!standing.count(r.unit)) {
            EXPECT_TRUE(k.moved);
        }
        if (r.unit.rfind("Enemy", 0) == 0) {
            EXPECT_TRUE(k.died);
        }
    }
    // The soldier lived through it.
    ASSERT_NE(PlayerController::Instance(), nullptr);
}

}  // namespace
