// Units a mode puts on the field from a plan, and the deaths it listens to.
#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "battle/GameModeBase.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidRig.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

void GameModeBase::ListenToDeath(Health& health, std::function<void(Health&)> handler) {
    StopListening(health);
    m_DeathListeners[&health] = health.OnDead().AddListener(
        *this, [handler = std::move(handler)](Health& h, int, Weapon::DamageType, float) { handler(h); });
}

void GameModeBase::StopListening(Health& health) {
    auto it = m_DeathListeners.find(&health);
    if (it == m_DeathListeners.end()) return;
    health.OnDead().RemoveListener(it->second);
    m_DeathListeners.erase(it);
}

Engine::Color GameModeBase::SpecialUnitTint(Engine::Color look, Engine::Color design) {
    // Most of the design's hue over the kind's uniform: a strong colour
    // shifts it clearly, and the uniform's shading still shows through.
    constexpr float strength = 0.8f;
    auto channel = [](float base, float d) { return base * (1 - strength + strength * std::clamp(d, 0.0f, 1.0f)); };
    return {channel(look.r, design.r), channel(look.g, design.g), channel(look.b, design.b), look.a};
}

GameModeBase::UnitPlan GameModeBase::ZombiePhasePlan(const GameDifficultyPhase& phase) {
    return ZombiePlan(GetHPWithDifficultyFactor(phase.enemyHP), GetSpeedWithDifficultyFactor(phase.enemySpeed), "00CF34",
                      1);
}

GameModeBase::UnitPlan GameModeBase::ZombieDesignPlan(const PhaseSpecialZombieDesign& design) {
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(design.HP), GetSpeedWithDifficultyFactor(design.MoveSpeed),
                               "00CF34", design.UnitScale);
    plan.color = design.UnitColor;
    return plan;
}

GameModeBase::UnitPlan GameModeBase::ZombiePlan(float hp, float speed, const char* color, float scale) {
    UnitPlan plan;
    plan.templateName = "EnemyZombie";
    plan.hp = hp;
    // A zombie carries no armour; a reused body may still hold some.
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = 0;
    plan.color = ColorUtil::HexToColor(color);
    plan.speed = speed;
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetZombiePredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {Equipment::Weapon_Zombie};
    plan.randomAttachments = false;
    // A zombie's bare hands are no weapon for a soldier to pick up.
    plan.destroyDroppedWeapon = true;
    plan.setCosmetics = false;
    plan.scale = scale;
    return plan;
}

Engine::GameObject* GameModeBase::SpawnFromPlan(const UnitPlan& plan, Engine::Vector3 position, bool special) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* unit = units ? units->SpawnEnemy(plan.templateName, position) : nullptr;
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) {
        health->Initialize(plan.hp);
        ListenToDeath(*health, [this, special](Health& h) {
            StopListening(h);
            OnSpawnedUnitDead(h, special);
        });
    }
    if (plan.armor != ArmorSetting::Keep)
        if (Armor* armor = unit->GetComponent<Armor>()) {
            if (plan.armor == ArmorSetting::UpToHundred)
                armor->Initialize(plan.armorValue, 100);
            else
                armor->Initialize(plan.armorValue);
        }
    if (plan.color)
        if (HitVFX* vfx = unit->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(*plan.color);
    auto* character = unit->GetComponent<BaseCharacterController>();
    // A special unit wears its design's colour over its kind's own look, so
    // it stands out from the rank and file; every other unit takes its
    // template's look again (a pooled body may have worn a design before).
    if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) {
        const Engine::Color look = special && plan.color ? SpecialUnitTint(soldier->m_Tint, *plan.color) : soldier->m_Tint;
        if (const HumanoidRig* rig = soldier->Rig(); rig && rig->Tint() != look) soldier->Tint(look);
    }
    if (auto* movable = dynamic_cast<IMovable*>(character)) movable->SetMoveSpeed(plan.speed);
    if (auto* attacker = dynamic_cast<IAttackable*>(character)) {
        if (plan.setAttackDistance)
            attacker->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
        attacker->SetPredelayTimeToAttack(plan.predelayToAttack);
    }
    if (character && plan.destroyDroppedWeapon)
        character->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { Net::Destroy(&weapon.GetGameObject()); });
    auto* ai = unit->GetComponent<HumanoidAIController>();
    if (ai && !plan.weapons.empty()) {
        const Equipment choice = plan.weapons[Engine::Random::Range(0, static_cast<int>(plan.weapons.size()))];
        if (WeaponBase* weapon = ai->GenerateWeapon(choice); weapon && plan.randomAttachments) {
            weapon->ForceInitialize();
            weapon->SetRandomAttachments();
            weapon->SyncAttachments();
        }
    }
    if (plan.setCosmetics)
        if (auto* humanoid = unit->GetComponent<HumanoidBaseController>())
            if (CosmeticController* gear = humanoid->CosmeticController()) {
                gear->SetHeadGear(plan.headGear);
                gear->SetBackGear(plan.backGear);
                gear->UpdateCosmetics();
            }
    if (plan.scale > 0)
        if (auto* scalable = dynamic_cast<IScalable*>(character)) scalable->Scale(plan.scale);
    OnUnitSpawned(*unit, special);
    return unit;
}

}  // namespace Tarvex
