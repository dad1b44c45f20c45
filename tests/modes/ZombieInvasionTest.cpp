#include <gtest/gtest.h>

#include <algorithm>

#include "battle/InGameUnitManager.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "modes/ArenaBattleTest.h"
#include "modes/arena/ZombieInvasion.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"

namespace {

using Tarvex::Difficulty;
using Tarvex::GameLength;
using Tarvex::ZombieInvasion;

TEST(ZombieInvasionTable, KillTotalsInSinglePrecision) {
    struct Case {
        Difficulty difficulty;
        GameLength length;
        int total;
    };
    // Hard: 90 x 1.3 truncates to 116 in single precision.
    const Case cases[] = {{Difficulty::Easy, GameLength::Standard, 210},    {Difficulty::Normal, GameLength::Standard, 300},
                          {Difficulty::Hard, GameLength::Standard, 389},    {Difficulty::Extreme, GameLength::Standard, 524},
                          {Difficulty::Nightmare, GameLength::Standard, 600}, {Difficulty::Normal, GameLength::VeryShort, 74}};
    const auto phases = ZombieInvasion::ZombieInvasionPhases();
    for (const Case& c : cases)
        EXPECT_EQ(Tarvex::ArenaModeBase::SumKillTotal(phases, c.difficulty, c.length), c.total)
            << Engine::EnumToString(c.difficulty) << " " << Engine::EnumToString(c.length);
    EXPECT_EQ(Tarvex::GameModeBase::ScaleSpawnCount(90, Difficulty::Hard, GameLength::Standard), 116);
}

TEST(ZombieInvasionTable, SupplyCountsPerPhaseAndLength) {
    // Per phase index 0 to 3: the first drop (p, from index 1), the second (p + 3), weapon boxes (max(1, p - 1)).
    struct Case {
        GameLength length;
        int first[4], second[4], boxes[4];
    };
    const Case cases[] = {{GameLength::VeryShort, {-1, 0, 0, 0}, {0, 1, 1, 1}, {-1, 0, 0, 0}},
                          {GameLength::Short, {-1, 0, 1, 1}, {1, 2, 2, 3}, {-1, 0, 0, 1}},
                          {GameLength::Standard, {-1, 1, 2, 3}, {3, 4, 5, 6}, {-1, 1, 1, 2}},
                          {GameLength::Long, {-1, 1, 3, 5}, {5, 7, 8, 10}, {-1, 1, 1, 3}},
                          {GameLength::VeryLong, {-1, 2, 5, 7}, {7, 10, 12, 15}, {-1, 2, 2, 5}}};
    using Tarvex::GameModeBase;
    for (const Case& c : cases)
        for (int p = 0; p < 4; ++p) {
            const std::string at = Engine::EnumToString(c.length) + " phase " + std::to_string(p);
            EXPECT_EQ(GameModeBase::ScaleSupplyCount(p + 3, c.length), c.second[p]) << at;
            if (p == 0) continue;
            EXPECT_EQ(GameModeBase::ScaleSupplyCount(p, c.length), c.first[p]) << at;
            EXPECT_EQ(GameModeBase::ScaleSupplyCount(std::max(1, p - 1), c.length), c.boxes[p]) << at;
        }
}

TEST(ZombieInvasionTable, TheChampionAndTheBoxListsGrowStronger) {
    const auto designs = ZombieInvasion::ZombieInvasionSpecialUnits();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0].Name, "Champion");
    EXPECT_FLOAT_EQ(designs[0].UnitScale, 1.25f);
    EXPECT_EQ(designs[0].SpawnPhase, 0);
    EXPECT_EQ(ZombieInvasion::BoxWeaponsOfPhase(1).size(), 18u);
    EXPECT_EQ(ZombieInvasion::BoxWeaponsOfPhase(2).size(), 20u);
    EXPECT_EQ(ZombieInvasion::BoxWeaponsOfPhase(3).size(), 17u);
    EXPECT_TRUE(ZombieInvasion::BoxWeaponsOfPhase(0).empty());
}

class ZombieInvasionBattle : public ArenaTest::ArenaBattle {};

TEST_F(ZombieInvasionBattle, TheHordeIsClearedAtTheKillTotalWithZombieWeaponsAndNoArmour) {
    Engine::Random::Seed(7);
    Toughen();
    // A horde of 51 wears a soldier down: the character upgrades are maxed.
    Tarvex::PlayerData& profile = Tarvex::PlayerDataManager::SavedData();
    for (auto type : {Tarvex::CharacterUpgradeType::EnhanceHealth, Tarvex::CharacterUpgradeType::EnhanceArmor,
                      Tarvex::CharacterUpgradeType::GlobalDamageResistance})
        if (profile.HasCharacterUpgrade(type))
            profile.GetCharacterUpgrade(type).Level = Tarvex::GameSettings::MaxCharacterUpgradeLevel;
        else
            profile.characterUpgrades.push_back({type, Tarvex::GameSettings::MaxCharacterUpgradeLevel});
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
    ASSERT_TRUE(mode);
    // Zombies fight hand to hand: the player keeps them at a longer arm.
    Tarvex::ScriptedPlayer* player = AddScriptedPlayer();
    player->m_KeepDistance = 12;
    player->m_FireDistance = 17;
    int wrong = 0;
    const ArenaTest::Outcome o = Play(mode, 400, [&](Tarvex::ArenaModeBase&) {
        for (Tarvex::BaseCharacterController* e : Tarvex::InGameUnitManager::Instance()->SpawnedEnemies()) {
            const auto* armor = e->GetGameObject().GetComponent<Tarvex::Armor>();
            const auto* ai = e->GetGameObject().GetComponent<Tarvex::HumanoidAIController>();
            const Tarvex::WeaponBase* weapon = ai ? ai->CurrentWeapon() : nullptr;
            if ((armor && armor->Value() > 0) ||
                (weapon && weapon->EquipmentType() != Tarvex::Equipment::Weapon_Zombie))
                ++wrong;
        }
    });
    ExpectResult(o, Tarvex::GameMode::ZombieInvasion, true);
    EXPECT_EQ(o.totalToClear, 51);  // 5, 10, 15, 21
    EXPECT_EQ(o.kills, 51);
    EXPECT_EQ(o.phase, 3);
    EXPECT_EQ(wrong, 0);
}

// On Normal with the fresh profile's own kit, the scripted player holds out
// against the horde from both doors: it walks backwards away from the
// nearest biter while it fires, keeps firing to one side until that side is
// clear, keeps off the doors and takes the supplies near it. After 100 s it
// still stands, with the first phase cleared (standing its ground until the
// biters were at arm's length, it fell after about 70 s with 20 kills).
TEST_F(ZombieInvasionBattle, TheScriptedPlayerHoldsOutAgainstTheHordeOnNormal) {
    Engine::Random::Seed(3);
    Tarvex::PlayerDataManager::SetSavedData(Tarvex::PlayerDataManager::CreateNewPlayerData());
    Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Normal;
    Tarvex::GlobalData::GameLength = Tarvex::GameLength::Standard;
    Tarvex::GlobalData::GameSpawnSpeed = Tarvex::GameSpawnSpeed::Normal;
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
    ASSERT_TRUE(mode);
    AddScriptedPlayer();
    const ArenaTest::Outcome o = Play(mode, 100);
    const Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
    ASSERT_NE(soldier, nullptr) << Describe(o);
    EXPECT_FALSE(soldier->Dead()) << Describe(o);
    EXPECT_GE(o.kills, 35) << Describe(o);
    EXPECT_GE(o.phase, 1) << Describe(o);
}

TEST_F(ZombieInvasionBattle, TheScriptedPlayerDiesAfterAKillAndTheBattleEndsInTheResult) {
    Engine::Random::Seed(7);
    Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
    ASSERT_TRUE(mode);
    const ArenaTest::Outcome o = PlayToLoss(mode, 300);
    ExpectResult(o, Tarvex::GameMode::ZombieInvasion, false);
    EXPECT_GE(o.kills, 1);
}

}  // namespace

namespace {

// A grenade waits for a crowd of biters, or for a giant: one biter with over
// a thousand health left takes as long to shoot down as a crowd (the
// rooftop's giant in the building raid outlasted the rounds of a soldier
// who kept its grenades). A lone ordinary biter gets none.
TEST_F(ZombieInvasionBattle, AGrenadeGoesAtALoneGiantButNotAtALoneBiter) {
    struct Case {
        const char* name;
        float health;
        bool grenade;
    };
    const Case cases[] = {{"a lone biter", 200, false}, {"a lone giant", 5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Random::Seed(3);
        Tarvex::GlobalData::Difficulty = Tarvex::Difficulty::Easy;
        Engine::Handle<Tarvex::ArenaModeBase> mode = Load<ZombieInvasion>(Tarvex::GameMode::ZombieInvasion);
        ASSERT_TRUE(mode);
        Tarvex::PlayerController* soldier = Tarvex::PlayerController::Instance();
        ASSERT_NE(soldier, nullptr);
        soldier->Health()->SetDamageFactor(0);
        Tarvex::ScriptedPlayer* player = AddScriptedPlayer();
        ASSERT_NE(player, nullptr);
        const Engine::Vector3 me = soldier->GetTransform().Position();
        Engine::GameObject* zombie = Tarvex::InGameUnitManager::Instance()->SpawnEnemy("EnemyZombie", me + Engine::Vector3{7, 0.1f, 0});
        ASSERT_NE(zombie, nullptr);
        auto* health = zombie->GetComponent<Tarvex::Health>();
        health->Initialize(c.health);
        health->SetDamageFactor(0);  // it stays whole: the grenade is thrown at what it is, not at what is left
        // Five seconds with it coming on (the first grenade waits three), before the mode's own waves.
        for (int i = 0; i < 150; ++i) Step(1, 1.0f / 30.0f);
        EXPECT_EQ(player->Grenades() > 0, c.grenade) << player->Grenades() << " thrown; carries " << soldier->Grenades().size()
                                                      << ", the biter at " << zombie->GetTransform().Position().x - soldier->GetTransform().Position().x
                                                      << " reach " << zombie->GetComponent<Tarvex::HumanoidAIController>()->ActualAttackDistance();
    }
}

}  // namespace
