#pragma once
#include "battle/GameModeBase.h"
#include "battle/Interactable.h"

namespace Tarvex {

// A drill ground without an end: the soldier tries out moving, cover,
// weapons, pick-ups and interactables against standing targets. Nothing is
// rewarded.
class DrillMode : public GameModeBase {
    ENGINE_COMPONENT(DrillMode)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::ShootingRange; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }

    // Opened on its own (not from the battle setup), the drill takes the
    // profile's first perk.
    void Awake() override;

    // Scene data: the gear the drill puts on the soldier.
    Equipment m_Hat = Equipment::Hat_TacticalHelmet;
    Equipment m_Back = Equipment::Back_MilitaryBackpack;

protected:
    void OnStart() override;

private:
    Engine::Routine CoDress();
};

// A crate on the drill ground: refills the soldier's weapons and grenades.
class DrillSupplyCrate : public Interactable {
    ENGINE_COMPONENT(DrillSupplyCrate)
public:
    std::string InteractMessage() const override;

protected:
    void OnInteract() override;
};

}  // namespace Tarvex
