/*
 * Supplies the numbers and the spawn recipes for a wave mode whose enemies are soldiers and whose
 * boss is a vehicle. The phase table gives each phase its weapons, pace and limits; the two spawn
 * methods turn a wave bonus, and for soldiers the phase, into a UnitPlan, scale it by the
 * difficulty factors and hand it to SpawnFromPlan. Both return null when the spawn fails, so a
 * caller must check the result.
 */
#include "modes/warfare/WaveDefense.h"

#include "app/i18n/LanguageManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/MachineCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"

namespace Tarvex {

ENGINE_REGISTER(WaveDefense, WaveDefenseModeBase) {}

std::vector<GameDifficultyPhase> WaveDefense::WaveDefensePhases() {
    using E = Equipment;
    // The initialiser is positional, so its order must match the fields of GameDifficultyPhase.
    // The 100 and the zeros are the same in all five phases, and the parameters carry what differs
    // between them.
    auto phase = [](std::string name, int count, float ap, float speed, float respawn, int maxSpawn,
                    std::vector<Equipment> weapons) {
        return GameDifficultyPhase{std::move(name), std::move(weapons), count, 100, ap, 0, speed, respawn, maxSpawn, 0};
    };
    return {
        phase("Phase1", 20, 0, 0.2f, 3, 10, {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1}),
        phase("Phase2", 25, 25, 0.225f, 2.5f, 12,
              {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_M45A1, E::Weapon_MP5, E::Weapon_MPX, E::Weapon_AKS74U,
               E::Weapon_SuperShorty}),
        phase("Phase3", 30, 50, 0.25f, 2, 15,
              {E::Weapon_M45A1, E::Weapon_USP, E::Weapon_MP412, E::Weapon_MP7, E::Weapon_MPX, E::Weapon_AKS74U,
               E::Weapon_MK18, E::Weapon_SuperShorty, E::Weapon_Spas12, E::Weapon_Ultimax, E::Weapon_Mini14}),
        phase("Phase4", 30, 75, 0.275f, 1.75f, 18,
              {E::Weapon_DesertEagle, E::Weapon_USP, E::Weapon_MP412, E::Weapon_ColtPython, E::Weapon_MP7, E::Weapon_P90,
               E::Weapon_UMP9, E::Weapon_MK18, E::Weapon_G3, E::Weapon_AK47, E::Weapon_ArmselStriker, E::Weapon_Spas12,
               E::Weapon_Ultimax, E::Weapon_M249, E::Weapon_RFB}),
        phase("Phase5", 30, 100, 0.3f, 1.5f, 20,
              {E::Weapon_DesertEagle, E::Weapon_PX4, E::Weapon_MP412, E::Weapon_RagingBull, E::Weapon_M500,
               E::Weapon_UMP9, E::Weapon_Vityaz, E::Weapon_AK74, E::Weapon_HK416, E::Weapon_FNC, E::Weapon_Spas15,
               E::Weapon_USAS12, E::Weapon_AA12, E::Weapon_M249, E::Weapon_Negev}),
    };
}

std::string WaveDefense::MissionText() const { return I18N::LanguageManager::Data().game.waveDefenseMission; }

BaseCharacterController* WaveDefense::SpawnEnemyConcrete(Engine::Vector3 at, const GameDifficultyPhase& phase,
                                                         int waveBonus) {
    UnitPlan plan = SoldierPhasePlan(phase, "Enemy", false);
    // The bonus goes in before the difficulty factor, so it is scaled along with the base value. A
    // waveBonus of 4 adds 30 to both health and armour.
    const float bonus = 7.5f * static_cast<float>(waveBonus);
    plan.hp = GetHPWithDifficultyFactor(phase.enemyHP + bonus);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP + bonus);
    // Dead soldiers leave nothing to pick up: the weapons are sold here.
    plan.destroyDroppedWeapon = true;
    Engine::GameObject* unit = SpawnFromPlan(plan, at, false);
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

BaseCharacterController* WaveDefense::SpawnEnemyBossConcrete(Engine::Vector3 at, const GameDifficultyPhase&, int waveBonus) {
    UnitPlan plan;
    plan.templateName = "EnemyTechnical";
    // With a waveBonus of 5 the base is 900; the difficulty factor is applied to that, and the
    // cast to int then drops any fraction. The phase plays no part in the boss.
    plan.hp = static_cast<float>(static_cast<int>(GetHPWithDifficultyFactor(static_cast<float>(800 + 20 * waveBonus))));
    plan.color = Engine::Color{1, 1, 1, 1};
    plan.speed = GetVehicleSpeedWithDifficultyFactor(0.2f);
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(0.5f);
    plan.randomAttachments = false;
    plan.setCosmetics = false;
    Engine::GameObject* unit = SpawnFromPlan(plan, at, true);
    if (!unit) return nullptr;
    auto* truck = unit->GetComponent<MachineCharacterController>();
    if (truck) {
        // The plan was told to leave the attack distance alone, so it is set here, once the unit
        // exists.
        truck->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(8));
        // A truck that already has a weapon keeps it.
        if (!truck->CurrentWeapon()) truck->GenerateEmbeddedWeapon();
    }
    return unit->GetComponent<BaseCharacterController>();
}

}  // namespace Tarvex
