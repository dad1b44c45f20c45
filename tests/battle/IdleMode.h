#pragma once
#include "battle/GameModeBase.h"

namespace BattleTestSupport {

// A mode without a start sequence or rewards: tests call its parts
// (weapon set-up, followers, supply drops) themselves.
class IdleMode : public Tarvex::GameModeBase {
    ENGINE_COMPONENT(IdleMode)
public:
    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Bodycount; }
    int ClearCashReward() const override { return 0; }
    int ClearEXPReward() const override { return 0; }
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
    void Start() override {}
    using GameModeBase::ApplyPerkWeapons;
    using GameModeBase::ApplyAmmoBonus;
};

}  // namespace BattleTestSupport
