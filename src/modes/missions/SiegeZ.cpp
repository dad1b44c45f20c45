/*
 * Supplies the colours, texts, ally stats, enemies and loot rules that Siege asks for through its
 * virtual methods. Both spawners take the same path: a zombie plan is filled in, SpawnFromPlan
 * turns it into a unit, and reach, stumble resistance and weapon damage are then set on the live
 * character. The death handler put on the boss calls GameClear, so killing it completes the
 * mission. The sample count is fed by the loot hook and read by the text hook.
 */
#include "modes/missions/SiegeZ.h"

#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GlobalData.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/Net.h"
#include "battle/Scenery.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(SiegeZ, Siege) {}

namespace {

constexpr float kEnhancedScale = 1.15f;
constexpr float kBossScale = 2;
constexpr float kZombieDamage = 50;
constexpr float kBossDamage = 200;
constexpr float kZombieReach = 1.25f;

// Changes only the weapon held at the moment of the call, so it has to run after the spawn. A null
// unit, a unit without a controller or one with empty hands is left as it is.
void SetWeaponDamage(Engine::GameObject* unit, float damage) {
    auto* character = unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
    if (WeaponBase* weapon = character ? character->CurrentWeapon() : nullptr) weapon->SetDamage(damage);
}

}  // namespace

void SiegeZ::DefaultColours() {
    m_OutsideBackgroundColor = ColorUtil::HexToColor("#221B00");
    m_InsideBackgroundColor = ColorUtil::HexToColor("#4D3530");
    m_ZombieColor = ColorUtil::HexToColor("#00CF34");
    m_EnhancedZombieColor = ColorUtil::HexToColor("#CC4F00");
    m_BossZombieColor = ColorUtil::HexToColor("#FF2B00");
}

std::string SiegeZ::MissionText() const { return I18N::LanguageManager::Data().game.SiegeZMission; }
std::string SiegeZ::RooftopNotice() const { return I18N::LanguageManager::Data().game.KillRestZombiesAndBoss; }
std::string SiegeZ::CollectedTitle() const { return I18N::LanguageManager::Data().game.Found; }

float SiegeZ::AllyHealth(SiegeAllyType type) const {
    switch (type) {
        case SiegeAllyType::Breacher: return 300;
        case SiegeAllyType::Pointman: return 225;
        default: return 300;
    }
}

float SiegeZ::AllyArmor(SiegeAllyType type) const {
    switch (type) {
        case SiegeAllyType::Breacher: return 300;
        case SiegeAllyType::Pointman: return 100;
        default: return 300;
    }
}

float SiegeZ::GetZombieHealth() const {
    // Health grows by 5 a floor before the difficulty factor: level 4 gives 200 + 20 = 220.
    return GetHPWithDifficultyFactor(200 + 5 * static_cast<float>(CurrentFloorLevel()));
}

Engine::GameObject* SiegeZ::SpawnFloorEnemy(const SpawnPoint& point, float, float) {
    // The health and armor passed in are ignored; toughness comes from GetZombieHealth, and a
    // point of any kind but the default one makes an enhanced zombie with half as much health
    // again.
    const bool enhanced = point.UnitType() != UnitType::DefaultUnit;
    const float h = GetZombieHealth();
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(enhanced ? 1.5f * h : h), GetSpeedWithDifficultyFactor(0.35f),
                               "00CF34", enhanced ? kEnhancedScale : 1);
    plan.color = enhanced ? m_EnhancedZombieColor : m_ZombieColor;
    plan.setAttackDistance = false;
    Engine::GameObject* unit = SpawnFromPlan(plan, point.GetTransform().Position(), false);
    if (!unit) return nullptr;
    auto* character = unit->GetComponent<BaseCharacterController>();
    // Both casts give null for a null character as well as for one without the interface, so no
    // separate check is needed.
    if (auto* attacker = dynamic_cast<IAttackable*>(character)) attacker->SetAttackDistance(kZombieReach);
    if (auto* s = dynamic_cast<IStumbler*>(character)) s->SetStumbleResistance(0);
    SetWeaponDamage(unit, kZombieDamage);
    return unit;
}

Engine::GameObject* SiegeZ::SpawnBossUnit(Engine::Vector3 position) {
    // The boss's health scales with the room: three players give 60000 before the difficulty
    // factor, and a count of zero still gives 20000.
    const float players = static_cast<float>(std::max(1, Net::RoomPlayerCount()));
    UnitPlan plan = ZombiePlan(GetHPWithDifficultyFactor(20000 * players), GetSpeedWithDifficultyFactor(0.35f), "FF2B00",
                               kBossScale);
    plan.color = m_BossZombieColor;
    plan.predelayToAttack = 0;
    Engine::GameObject* unit = SpawnFromPlan(plan, position, true);
    if (!unit) return nullptr;
    Health* health = unit->GetComponent<Health>();
    // Earlier listening on this health is dropped first, so that the boss's death is answered by
    // the handler added further down.
    if (health) StopListening(*health);
    auto* boss = unit->GetComponent<HumanoidCharacterController>();
    if (boss) {
        boss->SetAttackDistance(kZombieReach);
        boss->SetStumbleResistance(GetBossStumbleResistance(GlobalData::Difficulty));
        m_Boss = Engine::Handle<HumanoidCharacterController>(boss);
    }
    if (health)
        ListenToDeath(*health, [this](Health& h) {
            StopListening(h);
            GameClear();
        });
    SetWeaponDamage(unit, kBossDamage);
    return unit;
}

// True means the loot was taken here or handed on to Siege; kinds outside this list are turned
// down with false.
bool SiegeZ::ApplyLoot(LootType type) {
    switch (type) {
        case LootType::BloodSample: CountContraband(m_CollectedSamples, GotScoreType::FoundSample); return true;
        case LootType::AmmoBox:
        case LootType::Medkit:
        case LootType::ArmorHelmet:
        case LootType::ArmorVest: return Siege::ApplyLoot(type);
        default: return false;
    }
}

void SiegeZ::UpdateCollectedText() {
    // The inner call puts the count into the translated sentence, the outer one adds the leading
    // dash.
    UI::Widgets::SetText(m_CollectedText,
                         TextFormat::Format("- {0}", {TextFormat::Format(I18N::LanguageManager::Data().game.SamplesFound,
                                                                         {m_CollectedSamples})}));
}

}  // namespace Tarvex
