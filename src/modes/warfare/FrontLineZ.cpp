/*
 * Runs the zombie version of the warfare mode: SpawnUnitConcrete sends enemy spawns to SpawnZombie
 * and ally spawns to SpawnAllyUnit, each building a plan and adjusting it before the unit appears.
 * Giants come by two other paths, a kill count checked in HandleUnitDead and a capture by the
 * allies. OnStart fixes the kill threshold from the difficulty, and the giant's looks and strength
 * come from m_MiniBossSetup, which the scene fills.
 */
#include "modes/warfare/FrontLineZ.h"

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/i18n/LanguageManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "modes/warfare/FrontLine.h"
#include "modes/warfare/WarShopManager.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The giant as the scene writes it: {"HP", "MoveSpeed", "UnitColor", "UnitScale"}.
inline void from_json(const Engine::Json& j, PhaseSpecialZombieDesign& d) {
    // A key that is absent gives a default instead of an error. UnitColor keeps whatever the
    // design already held, and a UnitScale of 0 is read by SpawnGiantZombie as normal size.
    d.Name = j.value("Name", std::string{"Giant"});
    d.HP = j.value("HP", 0.0f);
    d.MoveSpeed = j.value("MoveSpeed", 0.0f);
    if (j.contains("UnitColor")) j.at("UnitColor").get_to(d.UnitColor);
    d.UnitScale = j.value("UnitScale", 0.0f);
}

ENGINE_REGISTER(FrontLineZ, WarfareModeBase) { c.Field("m_MiniBossSetup", &FrontLineZ::m_MiniBossSetup); }

namespace {

constexpr float ZombieDamage = 80;

// Shared by zombies and giants, so both hit for the same damage. A unit without a weapon in hand,
// or one that is no IStumbler, simply skips that step.
void ArmZombie(BaseCharacterController& zombie, int stumbleResistance) {
    if (WeaponBase* hands = zombie.CurrentWeapon()) hands->SetDamage(ZombieDamage);
    if (auto* stumbler = dynamic_cast<IStumbler*>(&zombie)) stumbler->SetStumbleResistance(stumbleResistance);
}

}  // namespace

void FrontLineZ::OnStart() {
    m_Weapons = FrontLine::LevelWeapons();
    // The threshold is the number of enemy deaths between giants: at Hard, 5 brings one at the
    // 5th, 10th and 15th. An unlisted difficulty keeps the 5 set in the header.
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal: m_SpawnGiantZombieKillCount = 6; break;
        case Difficulty::Hard: m_SpawnGiantZombieKillCount = 5; break;
        case Difficulty::Extreme: m_SpawnGiantZombieKillCount = 4; break;
        case Difficulty::Nightmare: m_SpawnGiantZombieKillCount = 3; break;
        default: break;
    }
    // The base starts last, so the weapons and the threshold are already in place for anything it
    // sets going.
    WarfareModeBase::OnStart();
}

std::string FrontLineZ::MissionText() const { return I18N::LanguageManager::Data().game.frontLineZMission; }

int FrontLineZ::GetGiantZombieStumbleResistance() {
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 20;
        case Difficulty::Hard: return 40;
        case Difficulty::Extreme: return 60;
        case Difficulty::Nightmare: return 80;
        default: throw InvalidEnum("Difficulty", GlobalData::Difficulty);
    }
}

void FrontLineZ::SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position) {
    // Enemy starting units are dropped here, which is what leaves the enemy points without a
    // garrison.
    if (team == UnitTeam::Ally) WarfareModeBase::SpawnStartingUnit(team, type, position);
}

BaseCharacterController* FrontLineZ::SpawnUnitConcrete(UnitTeam team, Engine::Vector3 position) {
    return team == UnitTeam::Enemy ? SpawnZombie(position) : SpawnAllyUnit(position);
}

BaseCharacterController* FrontLineZ::SpawnAllyUnit(Engine::Vector3 position) {
    Engine::GameObject* unit = SpawnFromPlan(SoldierPlan(UnitTeam::Ally, 0.5f), position, false);
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

BaseCharacterController* FrontLineZ::SpawnZombie(Engine::Vector3 position) {
    WarShopManager* shop = Shop();
    // Eight times the health the war shop holds for the enemy side, or the default spawn data when
    // there is no shop. A shop value of 100 gives 800, which the difficulty factor then scales.
    const int hp = 8 * (shop ? shop->UnitData(UnitTeam::Enemy).HP() : WarfareModeUnitSpawnData{}.HP());
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(static_cast<float>(hp)), GetSpeedWithDifficultyFactor(0.3f),
                               "000000", 1);
    plan.color = GetUnitColor(UnitTeam::Enemy);
    Engine::GameObject* unit = SpawnFromPlan(plan, position, false);
    auto* zombie = unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
    if (zombie) ArmZombie(*zombie, 0);
    return zombie;
}

BaseCharacterController* FrontLineZ::SpawnGiantZombie(Engine::Vector3 position) {
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(m_MiniBossSetup.HP),
                               GetSpeedWithDifficultyFactor(m_MiniBossSetup.MoveSpeed), "000000",
                               m_MiniBossSetup.UnitScale > 0 ? m_MiniBossSetup.UnitScale : 1);
    plan.color = m_MiniBossSetup.UnitColor;
    // Not a stream unit: its death counts only as a giant.
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam) {
        // This count feeds the extra rewards: 3 giants give 7 cash (7.5 cut to a whole number) and
        // 15 EXP.
        ++m_EnemyGiantZombieKilled;
        AddStrategyPoint(15);
        AddScore(GotScoreType::KilledGiant, 15);
    }, true);
    auto* giant = unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
    if (giant) ArmZombie(*giant, GetGiantZombieStumbleResistance());
    return giant;
}

void FrontLineZ::HandleUnitDead(UnitTeam team) {
    WarfareModeBase::HandleUnitDead(team);
    // The base has handled the death first, so this reads the kill count it leaves. The test for a
    // positive threshold also keeps the remainder from dividing by zero.
    if (team == UnitTeam::Enemy && m_SpawnGiantZombieKillCount > 0 &&
        m_EnemyUnitKilled % m_SpawnGiantZombieKillCount == 0)
        SpawnGiantZombie(GetEnemySpawnPosition());
}

void FrontLineZ::OnAllyCapturePointCapture() {
    if (GlobalData::Difficulty == Difficulty::Easy || GlobalData::Difficulty == Difficulty::Normal)
        SpawnUnit(UnitTeam::Enemy, GetEnemySpawnPosition());
    else
        SpawnGiantZombie(GetEnemySpawnPosition());
}

}  // namespace Tarvex
