/*
 * Supplies the four-phase table, the Champion's design, the box weapons and the supply drops of
 * this mode. The tables are static and return fresh values, so they depend on no running battle;
 * the overrides pass them on or turn their entries into spawn plans. A phase index counts from 0,
 * and it decides both which box list applies and how much ammunition falls when the phase starts.
 */
#include "modes/arena/ZombieInvasion.h"

#include "app/ColorUtil.h"
#include "app/i18n/LanguageManager.h"

namespace Tarvex {

ENGINE_REGISTER(ZombieInvasion, ArenaModeBase) {}

std::string ZombieInvasion::MissionText() const { return I18N::LanguageManager::Data().game.zombieInvasionMission; }

std::vector<GameDifficultyPhase> ZombieInvasion::ZombieInvasionPhases() {
    // The second field, the weapon list, stays empty for every phase here. The values are
    // positional and must follow the field order of GameDifficultyPhase.
    auto phase = [](std::string name, int count, float hp, float speed, float respawn, int maxSpawn) {
        return GameDifficultyPhase{std::move(name), {}, count, hp, 0, 0, speed, respawn, maxSpawn, 1};
    };
    // The counts add up to 300, and each phase adds 25 health and 0.025 speed.
    return {
        phase("Easy", 30, 150, 0.225f, 8, 10),
        phase("Normal", 60, 175, 0.25f, 7, 20),
        phase("Hard", 90, 200, 0.275f, 6, 30),
        phase("Very Hard", 120, 225, 0.3f, 5, 30),
    };
}

std::vector<PhaseSpecialZombieDesign> ZombieInvasion::ZombieInvasionSpecialUnits() {
    PhaseSpecialZombieDesign champion;
    champion.Name = "Champion";
    champion.HP = 300;
    champion.AP = 0;
    champion.MoveSpeed = 0.3f;
    champion.UnitColor = ColorUtil::HexToColor("#FF2B00");
    champion.SpawnPhase = 0;
    champion.UnitScale = 1.25f;
    return {champion};
}

// The order must stay that of ZombieInvasionSpecialUnits, since PlanSpecialUnit uses the index to
// find the full zombie design again.
std::vector<PhaseSpecialUnitDesign> ZombieInvasion::CreateSpecialUnitDesigns() const {
    std::vector<PhaseSpecialUnitDesign> designs;
    for (const PhaseSpecialZombieDesign& d : ZombieInvasionSpecialUnits()) designs.push_back(d);
    return designs;
}

// Phase index 0 and anything above 3 give an empty list. M16A1 and M14 stand in both of the last
// two lists, so a weapon may come up again in a later phase.
std::vector<Equipment> ZombieInvasion::BoxWeaponsOfPhase(int p) {
    using E = Equipment;
    switch (p) {
        case 1:
            return {E::Weapon_Glock17,  E::Weapon_Beretta92,  E::Weapon_Glock18C, E::Weapon_Beretta93R,
                    E::Weapon_M45A1,    E::Weapon_Jericho941, E::Weapon_M1911,    E::Weapon_LugerP08,
                    E::Weapon_M1911_VWAR, E::Weapon_TT33,     E::Weapon_C93,      E::Weapon_Webley,
                    E::Weapon_ColtM1873, E::Weapon_FiveSeven, E::Weapon_M9Desert, E::Weapon_C96,
                    E::Weapon_P38,      E::Weapon_BlackMambaArctic};
        case 2:
            return {E::Weapon_DesertEagle, E::Weapon_ColtPython, E::Weapon_MP412,     E::Weapon_M500,
                    E::Weapon_MP5,         E::Weapon_MPX,        E::Weapon_Colt9mmSMG, E::Weapon_Mac10,
                    E::Weapon_Mini14,      E::Weapon_PM12,       E::Weapon_Spas12,    E::Weapon_DBLShotgun,
                    E::Weapon_AK47,        E::Weapon_AKS74U,     E::Weapon_M1Thompson, E::Weapon_MP40,
                    E::Weapon_PPSh41,      E::Weapon_M16A1,      E::Weapon_M14,       E::Weapon_MP18};
        case 3:
            return {E::Weapon_MP7,    E::Weapon_P90,    E::Weapon_UMP45,      E::Weapon_MK18,   E::Weapon_SCARL,
                    E::Weapon_K1,     E::Weapon_RFB,    E::Weapon_Ultimax,    E::Weapon_RPK,    E::Weapon_BeneliM4,
                    E::Weapon_Spas15, E::Weapon_STG44,  E::Weapon_M16A1,      E::Weapon_M14,    E::Weapon_M1918,
                    E::Weapon_Ribeyrolles, E::Weapon_AK12};
        default: return {};
    }
}

// Index 0 gets just the ammunition below, from a base count of 3. Index 2 gets the phase supplies
// first, then ammunition from a base count of 5.
void ZombieInvasion::OnPhaseStart(int p) {
    if (p >= 1) DropPhaseSupplies(p);
    // A second ammunition drop at every phase, the first included.
    DropAmmunition(GetSupplyCountBasedOnGameLength(p + 3), false);
}

ArenaModeBase::UnitPlan ZombieInvasion::PlanEnemy(const GameDifficultyPhase& phase) const { return ZombiePhasePlan(phase); }

// designIndex must lie inside the list; it is not checked here.
ArenaModeBase::UnitPlan ZombieInvasion::PlanSpecialUnit(int designIndex, const GameDifficultyPhase&) const {
    return ZombieDesignPlan(ZombieInvasionSpecialUnits()[designIndex]);
}

}  // namespace Tarvex
