#pragma once
#include <array>

#include "app/GlobalData.h"
#include "modes/arena/ArenaModeBase.h"

namespace Tarvex {

// The six weapon pools of the gun games; a drawn weapon leaves its pool,
// so no weapon comes twice in one battle.
struct GunGameWeaponPools {
    enum Pool { CheapPistols, CheapRevolvers, SMGs, HandCannons, Shotguns, AssaultRifles, Count };
    std::array<std::vector<Equipment>, Count> pools;

    static GunGameWeaponPools Initial();
    // A uniform pick of the pool, removed from it.
    Equipment Draw(Pool pool);
};

// Every player and every enemy fights with one shared weapon that changes
// at the start of each of the 14 phases; a phase ends when all of its
// enemies are dead, and the last wiped phase clears the battle.
class GunGame : public ArenaModeBase {
    ENGINE_COMPONENT(GunGame)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::GunGame; }
    int ClearCashReward() const override { return 50; }
    int ClearEXPReward() const override { return 150; }
    float KillCashReward() const override { return 1.25f; }
    float KillEXPReward() const override { return 2; }

    Equipment GetPrimaryWeapon() override { return m_CurrentWeapon; }
    Equipment GetSecondaryWeapon() override { return m_CurrentWeapon; }

    // Remote call "SyncWeapon" (from the host): the shared weapon; a living
    // soldier is re-armed at once. A value without a weapon template is
    // refused, so nobody is left unarmed.
    void SyncWeapon(int equipment);

    Equipment CurrentWeapon() const { return m_CurrentWeapon; }
    // The phase table, drawing the weapons from the pools in phase order.
    static std::vector<GameDifficultyPhase> GunGamePhases(GunGameWeaponPools& pools);
    static std::vector<PhaseSpecialUnitDesign> GunGameSpecialUnits();
    // The ammunition boxes at the start of a phase.
    static int AmmoCountOfPhase(int phaseIndex, GameLength length);

protected:
    void OnAwake() override;
    std::vector<GameDifficultyPhase> CreatePhases() const override { return m_DrawnPhases; }
    std::vector<PhaseSpecialUnitDesign> CreateSpecialUnitDesigns() const override { return GunGameSpecialUnits(); }
    std::string MissionText() const override;
    void OnBeforeSetupWeapons() override;
    void OnPrimaryWeaponCreated(WeaponBase* weapon) override;
    void OnSecondaryWeaponCreated(WeaponBase* weapon) override;
    void OnPhaseStart(int phaseIndex) override;
    bool PhaseEndsOnWipe() const override { return true; }
    virtual int PhaseAmmunition(int phaseIndex) const { return AmmoCountOfPhase(phaseIndex, GlobalData::GameLength); }
    virtual std::vector<GameDifficultyPhase> DrawPhases(GunGameWeaponPools& pools) const { return GunGamePhases(pools); }
    UnitPlan PlanEnemy(const GameDifficultyPhase& phase) const override;
    UnitPlan PlanSpecialUnit(int designIndex, const GameDifficultyPhase& phase) const override;

    GunGameWeaponPools m_Pools;
    std::vector<GameDifficultyPhase> m_DrawnPhases;
    Equipment m_CurrentWeapon = Equipment::Weapon_Glock17;
};

}  // namespace Tarvex
