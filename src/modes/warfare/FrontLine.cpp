/*
 * Runs this mode's reinforcements and rewards on top of WarfareModeBase, with the difficulty
 * setting the pace at start. Enemy vehicles then come by two routes: captures call them in
 * directly, while deaths form a chain in which fallen soldiers bring HMGVs and destroyed HMGVs
 * bring IFVs. The kill counters that drive the chain also feed the extra rewards.
 */
#include "modes/warfare/FrontLine.h"

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "characters/BaseCharacterController.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

ENGINE_REGISTER(FrontLine, WarfareModeBase) {}

const std::vector<std::vector<Equipment>>& FrontLine::LevelWeapons() {
    using E = Equipment;
    // Built on the first call and shared by later ones. Rows replace rather than extend each
    // other: Glock17 is in the first three and gone from the fourth, so a weapon meant to stay
    // must be repeated in each row.
    static const std::vector<std::vector<Equipment>> table{
        {E::Weapon_Glock17, E::Weapon_Beretta92},
        {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_USP},
        {E::Weapon_Glock17, E::Weapon_USP, E::Weapon_ColtPython, E::Weapon_MP443},
        {E::Weapon_M45A1, E::Weapon_ColtPython, E::Weapon_MP5, E::Weapon_MPX},
        {E::Weapon_MP5, E::Weapon_MPX, E::Weapon_Colt9mmSMG, E::Weapon_DesertEagle, E::Weapon_Ultimax,
         E::Weapon_SuperShorty},
        {E::Weapon_Colt9mmSMG, E::Weapon_Spas12, E::Weapon_DesertEagle, E::Weapon_MK18, E::Weapon_Mini14,
         E::Weapon_Ultimax},
        {E::Weapon_MP7, E::Weapon_ArmselStriker, E::Weapon_DesertEagle, E::Weapon_MK18, E::Weapon_AKS74U,
         E::Weapon_Ultimax, E::Weapon_RPK, E::Weapon_Mini14, E::Weapon_RFB},
        {E::Weapon_MP7, E::Weapon_ArmselStriker, E::Weapon_DesertEagle, E::Weapon_M500, E::Weapon_MK18,
         E::Weapon_AKS74U, E::Weapon_AK47, E::Weapon_RPK, E::Weapon_RFB, E::Weapon_SVD},
        {E::Weapon_MP7, E::Weapon_P90, E::Weapon_ArmselStriker, E::Weapon_BeneliM4, E::Weapon_DesertEagle,
         E::Weapon_M500, E::Weapon_AK47, E::Weapon_SCARL, E::Weapon_K2, E::Weapon_RPK, E::Weapon_HK21, E::Weapon_SVD},
        {E::Weapon_P90, E::Weapon_UMP45, E::Weapon_BeneliM4, E::Weapon_USAS12, E::Weapon_M500, E::Weapon_SCARL,
         E::Weapon_TAR21, E::Weapon_HK21, E::Weapon_SVD, E::Weapon_MK14},
        {E::Weapon_UMP45, E::Weapon_MP9, E::Weapon_USAS12, E::Weapon_M500, E::Weapon_TAR21, E::Weapon_AN94,
         E::Weapon_ASVAL, E::Weapon_M249, E::Weapon_MK14},
    };
    return table;
}

int FrontLine::ExtraCashReward() const {
    // Each product is cut to a whole number before the sum, which matters only for the 2.5 weight:
    // three MG kills give 7.5, counted as 7.
    return static_cast<int>(2.5f * static_cast<float>(m_EnemyMGKilled)) + static_cast<int>(5.0f * static_cast<float>(m_EnemyATKilled)) +
           static_cast<int>(10.0f * static_cast<float>(m_EnemyHMGVKilled)) +
           static_cast<int>(20.0f * static_cast<float>(m_EnemyIFVKilled));
}

int FrontLine::ExtraEXPReward() const {
    // Twice the cash weights, all whole, so the casts drop nothing: three MG kills give 15 here.
    return static_cast<int>(5.0f * static_cast<float>(m_EnemyMGKilled)) + static_cast<int>(10.0f * static_cast<float>(m_EnemyATKilled)) +
           static_cast<int>(20.0f * static_cast<float>(m_EnemyHMGVKilled)) +
           static_cast<int>(40.0f * static_cast<float>(m_EnemyIFVKilled));
}

void FrontLine::OnStart() {
    m_Weapons = LevelWeapons();
    // Thresholds are set before the base's OnStart runs. If every HMGV is destroyed, an IFV
    // follows 40 * 3 = 120 soldier kills, or 30 * 2 = 60 on Nightmare; an unlisted difficulty
    // keeps the header's defaults.
    switch (GlobalData::Difficulty) {
        case Difficulty::Easy:
        case Difficulty::Normal:
        case Difficulty::Hard:
        case Difficulty::Extreme: m_SpawnEnemyHMGVKillCount = 40, m_SpawnEnemyIFVKillCount = 3; break;
        case Difficulty::Nightmare: m_SpawnEnemyHMGVKillCount = 30, m_SpawnEnemyIFVKillCount = 2; break;
        default: break;
    }
    WarfareModeBase::OnStart();
}

std::string FrontLine::MissionText() const { return I18N::LanguageManager::Data().game.frontLineMission; }

BaseCharacterController* FrontLine::SpawnUnitConcrete(UnitTeam team, Engine::Vector3 position) {
    // May return null: either nothing was spawned or the object has no controller.
    Engine::GameObject* unit = SpawnFromPlan(SoldierPlan(team, 1), position, false);
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

void FrontLine::OnAllyCapturePointCapture() {
    const int remain = GetNumberOfRemainCapturePoints();
    // Integer division rounds the half down: with five points, vehicles come only once two or
    // fewer remain.
    if (remain > static_cast<int>(m_CapturePoints.size()) / 2) return;
    const Engine::Vector3 at = GetEnemySpawnPosition();
    if (GlobalData::Difficulty == Difficulty::Easy || GlobalData::Difficulty == Difficulty::Normal)
        SpawnHMGV(UnitTeam::Enemy, at);
    else
        SpawnIFV(UnitTeam::Enemy, at);
}

void FrontLine::HandleUnitDead(UnitTeam team) {
    WarfareModeBase::HandleUnitDead(team);
    // Tested after the base handler, at multiples such as 40, 80 and 120. The team check stops an
    // allied death from spawning again while the count rests on a multiple, and the > 0 check
    // guards the modulo against a zero divisor.
    if (team == UnitTeam::Enemy && m_SpawnEnemyHMGVKillCount > 0 && m_EnemyUnitKilled % m_SpawnEnemyHMGVKillCount == 0)
        SpawnHMGV(UnitTeam::Enemy, GetEnemySpawnPosition());
}

void FrontLine::HandleHMGVDead(UnitTeam team) {
    WarfareModeBase::HandleHMGVDead(team);
    // The same test one link up the chain, on HMGVs: with a threshold of 3, at 3, 6 and 9.
    if (team == UnitTeam::Enemy && m_SpawnEnemyIFVKillCount > 0 && m_EnemyHMGVKilled % m_SpawnEnemyIFVKillCount == 0)
        SpawnIFV(UnitTeam::Enemy, GetEnemySpawnPosition());
}

}  // namespace Tarvex
