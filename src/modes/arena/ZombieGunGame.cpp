/*
 * Builds the phase table and the special unit list, and turns entries of both into spawn plans for
 * zombies. DrawPhases in the header passes in the weapon pools and gets back a finished table,
 * from which PlanEnemy later works one phase at a time. Special units are referred to by index, so
 * the list handed out and the list used for planning have to match.
 */
#include "modes/arena/ZombieGunGame.h"

#include "app/ColorUtil.h"
#include "app/i18n/LanguageManager.h"

namespace Tarvex {

ENGINE_REGISTER(ZombieGunGame, GunGame) {}

std::string ZombieGunGame::MissionText() const { return I18N::LanguageManager::Data().game.zombieGunGameMission; }

// Thirteen of the fifteen weapons are drawn, so the result depends on the state of the pools
// passed in; the first and last weapons are fixed. The counts add up to 500.
std::vector<GameDifficultyPhase> ZombieGunGame::ZombieGunGamePhases(GunGameWeaponPools& pools) {
    using P = GunGameWeaponPools;
    // The initializer is positional, so its order must follow the fields of GameDifficultyPhase.
    auto phase = [](Equipment weapon, int count, float hp, float speed, float respawn, int maxSpawn) {
        return GameDifficultyPhase{{}, {weapon}, count, hp, 0, 0, speed, respawn, maxSpawn, 1};
    };
    std::vector<GameDifficultyPhase> phases;
    // Health rises by 20 a phase from 150 to 290, then stays at 300 from the ninth phase on.
    phases.push_back(phase(Equipment::Weapon_Glock17, 20, 150, 0.2f, 10, 10));
    phases.push_back(phase(pools.Draw(P::CheapPistols), 20, 170, 0.21f, 10, 10));
    phases.push_back(phase(pools.Draw(P::CheapRevolvers), 20, 190, 0.22f, 10, 15));
    phases.push_back(phase(pools.Draw(P::CheapRevolvers), 20, 210, 0.23f, 10, 15));
    phases.push_back(phase(pools.Draw(P::SMGs), 30, 230, 0.24f, 9, 20));
    phases.push_back(phase(pools.Draw(P::SMGs), 30, 250, 0.25f, 9, 20));
    phases.push_back(phase(pools.Draw(P::SMGs), 30, 270, 0.26f, 9, 20));
    phases.push_back(phase(pools.Draw(P::HandCannons), 30, 290, 0.27f, 8, 25));
    phases.push_back(phase(pools.Draw(P::HandCannons), 30, 300, 0.28f, 8, 25));
    phases.push_back(phase(pools.Draw(P::HandCannons), 30, 300, 0.29f, 8, 25));
    phases.push_back(phase(pools.Draw(P::Shotguns), 40, 300, 0.3f, 7, 30));
    phases.push_back(phase(pools.Draw(P::Shotguns), 40, 300, 0.3f, 7, 30));
    phases.push_back(phase(pools.Draw(P::AssaultRifles), 50, 300, 0.3f, 6, 30));
    phases.push_back(phase(pools.Draw(P::AssaultRifles), 50, 300, 0.3f, 6, 30));
    phases.push_back(phase(Equipment::Weapon_MG3, 60, 300, 0.3f, 5, 30));
    return phases;
}

std::vector<PhaseSpecialZombieDesign> ZombieGunGame::ZombieGunGameSpecialUnits() {
    PhaseSpecialZombieDesign champion;
    champion.Name = "Champion";
    champion.HP = 300;
    champion.MoveSpeed = 0.3f;
    champion.UnitColor = ColorUtil::HexToColor("#FF2B00");
    champion.UnitScale = 1.25f;
    champion.SpawnPhase = 0;
    return {champion};
}

// Keeps the order of the source list, because PlanSpecialUnit looks designs up by the same index.
std::vector<PhaseSpecialUnitDesign> ZombieGunGame::CreateSpecialUnitDesigns() const {
    std::vector<PhaseSpecialUnitDesign> designs;
    for (const PhaseSpecialZombieDesign& d : ZombieGunGameSpecialUnits()) designs.push_back(d);
    return designs;
}

ArenaModeBase::UnitPlan ZombieGunGame::PlanEnemy(const GameDifficultyPhase& phase) const { return ZombiePhasePlan(phase); }

ArenaModeBase::UnitPlan ZombieGunGame::PlanSpecialUnit(int designIndex, const GameDifficultyPhase&) const {
    return ZombieDesignPlan(ZombieGunGameSpecialUnits()[designIndex]);
}

}  // namespace Tarvex
