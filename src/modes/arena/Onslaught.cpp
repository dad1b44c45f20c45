/*
 * Describes a mode as a table of enemy phases and adjusts the base mode's hooks around it.
 * OnslaughtPhases supplies the weapons, counts, armour and pacing of each phase, and the base
 * mode's plans turn a phase into units, whose armour is then replaced here. Starting a phase after
 * the first announces it to all players and drops supplies, whose number grows with the phase
 * index and the game length. The special units are borrowed from Bodycount.
 */
#include "modes/arena/Onslaught.h"

#include <algorithm>

#include "app/GlobalData.h"
#include "app/i18n/LanguageManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "modes/arena/Bodycount.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(Onslaught, ArenaModeBase) {}

std::string Onslaught::MissionText() const { return I18N::LanguageManager::Data().game.onslaughtMission; }

std::vector<PhaseSpecialUnitDesign> Onslaught::CreateSpecialUnitDesigns() const {
    return Bodycount::BodycountSpecialUnits();
}

std::vector<GameDifficultyPhase> Onslaught::OnslaughtPhases() {
    using E = Equipment;
    // Names the columns that vary from phase to phase; the bare numbers inside stay the same for
    // each row. GameDifficultyPhase is filled by position, so the order here must follow the order
    // of its members.
    auto phase = [](std::vector<E> weapons, int count, float ap, float speed, float respawn, int maxSpawn) {
        return GameDifficultyPhase{{}, std::move(weapons), count, 100, ap, 100, speed, respawn, maxSpawn, 1};
    };
    return {
        phase({E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1}, 20, 0, 0.2f, 10, 10),
        phase({E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_Jericho941, E::Weapon_VZ61}, 20, 10,
              0.225f, 9, 10),
        phase({E::Weapon_M45A1, E::Weapon_USP, E::Weapon_Rhino, E::Weapon_MP5, E::Weapon_MPX, E::Weapon_SuperShorty,
               E::Weapon_Spas12, E::Weapon_AUG, E::Weapon_AKS74U, E::Weapon_HK21},
              30, 20, 0.25f, 8, 15),
        phase({E::Weapon_M45A1, E::Weapon_USP, E::Weapon_Rhino, E::Weapon_ColtPython, E::Weapon_MP5, E::Weapon_MPX,
               E::Weapon_SuperShorty, E::Weapon_Spas12, E::Weapon_AUG, E::Weapon_AKS74U, E::Weapon_HK21},
              30, 30, 0.25f, 7, 15),
        phase({E::Weapon_DesertEagle, E::Weapon_PX4, E::Weapon_M500, E::Weapon_RagingBull, E::Weapon_Vityaz,
               E::Weapon_MP7, E::Weapon_Spas15, E::Weapon_BeneliM4, E::Weapon_MK18, E::Weapon_AK47, E::Weapon_M249},
              40, 40, 0.275f, 6, 20),
        phase({E::Weapon_DesertEagle, E::Weapon_PX4, E::Weapon_RagingBull, E::Weapon_Vityaz, E::Weapon_MP7,
               E::Weapon_Spas15, E::Weapon_BeneliM4, E::Weapon_MK18, E::Weapon_AK47, E::Weapon_M249},
              40, 50, 0.275f, 5, 20),
        phase({E::Weapon_DesertEagle, E::Weapon_M500, E::Weapon_UMP45, E::Weapon_MCS, E::Weapon_USAS12, E::Weapon_F2000,
               E::Weapon_AN94, E::Weapon_Negev},
              40, 60, 0.285f, 5, 30),
    };
}

// The index counts from 0, and max keeps the count from falling below one before scaling: phases
// 0, 1 and 2 give 1, phase 3 gives 2 and phase 6 gives 5. ScaleSupplyCount then adjusts that for
// the game length.
int Onslaught::SupplyCountOfPhase(int p, GameLength length) { return ScaleSupplyCount(std::max(1, p - 1), length); }

int Onslaught::PhaseAmmoCount(int p) const { return SupplyCountOfPhase(p, GlobalData::GameLength); }

void Onslaught::OnOpening() {
    // A thrown weapon of this mode stays on the field to be picked up again.
    if (PlayerController* soldier = PlayerController::Instance())
        if (WeaponBase* weapon = soldier->CurrentWeapon()) weapon->SetDestroyOnThrow(false);
}

void Onslaught::OnPhaseStart(int p) {
    // Phase 0 is the opening of the game, so it gets neither the banner nor the drops.
    if (p < 1) return;
    Net::Call(*this, "SyncNextPhase", Net::Target::All);
    DropPhaseSupplies(p);
}

ArenaModeBase::UnitPlan Onslaught::PlanEnemy(const GameDifficultyPhase& phase) const {
    // The base plan comes first because the armour fields set below overwrite whatever it chose;
    // the other fields pass through unchanged.
    UnitPlan plan = ArenaModeBase::PlanEnemy(phase);
    plan.armor = ArmorSetting::UpToHundred;
    plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    return plan;
}

ArenaModeBase::UnitPlan Onslaught::PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const {
    UnitPlan plan = ArenaModeBase::PlanSpecialUnit(designIndex, phase);
    // Unlike PlanEnemy, this replaces just the armour value and keeps the armour setting that the
    // base plan picked for the design.
    plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    return plan;
}

}  // namespace Tarvex
