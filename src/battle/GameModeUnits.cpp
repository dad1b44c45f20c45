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

GameModeBase::UnitPlan GameModeBase::SoldierPhasePlan(const GameDifficultyPhase& phase, const std::string& templateName,
                                                      bool armoured) {
    UnitPlan plan;
    plan.templateName = templateName;
    plan.hp = GetHPWithDifficultyFactor(phase.enemyHP);
    if (armoured) {
        plan.armor = ArmorSetting::UpToHundred;
        plan.armorValue = GetAPWithDifficultyFactor(phase.enemyAP);
    }
    plan.color = ColorUtil::HexToColor("000000");
    plan.speed = GetSpeedWithDifficultyFactor(phase.enemySpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = phase.weapons;
    plan.destroyDroppedWeapon = Net::IsMultiplayer();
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

GameModeBase::InfantryLook GameModeBase::InfantryLookFor(WeaponType type, Equipment weapon, int turn) {
    // The team's reds and browns only (never a special unit's colours); the
    // weapon's class picks the cloth and each unit in turn one of four
    // variants of it, so one phase's clump dresses several ways.
    struct Variant {
        const char* dye;  // empty: the team's own cloth
        Equipment hat;
    };
    static const Variant pistols[4] = {{"C8604A", Equipment::Hat_Cap}, {"", Equipment::None},
                                       {"A84A4A", Equipment::Hat_Beret}, {"D88A5A", Equipment::Hat_SkullBandana}};
    static const Variant smgs[4] = {{"9A4058", Equipment::Hat_Beret}, {"7E3A4A", Equipment::Hat_HeadsetCap},
                                    {"", Equipment::Hat_TacticalHelmet}, {"B05A6A", Equipment::Hat_Cap}};
    static const Variant rifles[4] = {{"", Equipment::None}, {"", Equipment::Hat_MilitaryHelmet},
                                      {"B8584A", Equipment::Hat_SteelHelmet}, {"8E4A3A", Equipment::Hat_TacticalHelmet}};
    static const Variant shotguns[4] = {{"A8683E", Equipment::Hat_SkullBandana}, {"8A5A3A", Equipment::Hat_Cap},
                                        {"", Equipment::Hat_RiotHelmet}, {"B87A4A", Equipment::Hat_Cowboy}};
    static const Variant heavies[4] = {{"7A5444", Equipment::Hat_SteelHelmet}, {"6A4A3A", Equipment::Hat_VietnamHelmet},
                                       {"8A5A4A", Equipment::Hat_MilitaryHelmet}, {"5E4438", Equipment::Hat_Stahlhelm}};
    static const Variant marksmen[4] = {{"8E6A5A", Equipment::Hat_Beret}, {"7A5A4E", Equipment::Hat_HeadsetCap},
                                        {"9A6050", Equipment::Hat_Cap}, {"", Equipment::Hat_Beret}};
    static const Variant blasters[4] = {{"C07A3A", Equipment::Hat_GasMask}, {"A8603A", Equipment::Hat_EngineerHelmet},
                                        {"", Equipment::Hat_GasMask}, {"B06A4A", Equipment::Hat_SteelHelmet}};
    const Variant* table = rifles;
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol: table = pistols; break;
        case WeaponType::SMG: table = smgs; break;
        case WeaponType::Shotgun: table = shotguns; break;
        case WeaponType::LMG:
        case WeaponType::HeavyWeapon: table = heavies; break;
        case WeaponType::DMR:
        case WeaponType::SniperRifle: table = marksmen; break;
        case WeaponType::GrenadeLauncher:
        case WeaponType::RocketLauncher:
        case WeaponType::FlameWeapon: table = blasters; break;
        default: break;
    }
    // In turn, so that any run of four shows all four; the gun only offsets
    // where its class's run starts.
    const Variant& v = table[(static_cast<unsigned>(turn) + static_cast<unsigned>(static_cast<int>(weapon)) / 64u) % 4u];
    return {*v.dye ? ColorUtil::HexToColor(v.dye) : Engine::Color{1, 1, 1, 1}, v.hat};
}

Engine::GameObject* GameModeBase::SpawnFromPlan(const UnitPlan& plan, Engine::Vector3 position, bool special) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* unit = !units ? nullptr
                               : plan.team == UnitTeam::Ally ? units->SpawnAlly(plan.templateName, position)
                                                             : units->SpawnEnemy(plan.templateName, position);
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
            else if (plan.armor == ArmorSetting::UpTo)
                armor->Initialize(plan.armorValue, plan.armorMax);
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
        // Waves come from a few doors: each keeps a body's width from the
        // one ahead, so a group reads as a group.
        soldier->m_InfantrySpacing = HumanoidCharacterController::BodyWidth;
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
    Equipment headGear = plan.headGear;
    if (ai && !plan.weapons.empty()) {
        const Equipment choice = plan.weapons[Engine::Random::Range(0, static_cast<int>(plan.weapons.size()))];
        WeaponBase* weapon = ai->GenerateWeapon(choice);
        if (weapon && plan.randomAttachments) {
            weapon->ForceInitialize();
            weapon->SetRandomAttachments();
            weapon->SyncAttachments();
        }
        // The rank and file dress by their weapon (special units keep their design's look).
        if (weapon && !special && plan.setCosmetics && headGear == Equipment::None)
            if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) {
                const InfantryLook look = InfantryLookFor(weapon->WeaponType(), choice, m_InfantryDressed++);
                const Engine::Color tint = look.tint == Engine::Color{1, 1, 1, 1} ? soldier->m_Tint : look.tint;
                if (const HumanoidRig* rig = soldier->Rig(); rig && rig->Tint() != tint) soldier->Tint(tint);
                headGear = look.headGear;
            }
    }
    if (plan.setCosmetics)
        if (auto* humanoid = unit->GetComponent<HumanoidBaseController>())
            if (CosmeticController* gear = humanoid->CosmeticController()) {
                gear->SetHeadGear(headGear);
                gear->SetBackGear(plan.backGear);
                gear->UpdateCosmetics();
            }
    if (plan.scale > 0)
        if (auto* scalable = dynamic_cast<IScalable*>(character)) scalable->Scale(plan.scale);
    OnUnitSpawned(*unit, special);
    return unit;
}

}  // namespace Tarvex
