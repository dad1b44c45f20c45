// The stronghold's units on the host: both sides' soldiers and vehicles,
// the defences and gunners with their upgrades, and the deaths that count.
#include <algorithm>

#include "app/GameSettings.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/AutoHeal.h"
#include "characters/BaseCharacterController.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HealthTypes.h"
#include "characters/HumanoidBaseController.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "modes/warfare/Stronghold.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// These indices address kVehicles and the reward arrays in HandleVehicleDead, and the wave code
// passes the same 0, 1 and 2 to CoSpawnEnemyVehicles, so a new kind or another order has to be
// carried through those places together.
constexpr int kHMGV = 0, kIFV = 1, kMBT = 2;

// Barricades and turrets get plain white as their original sprite colour, while machine gunners
// get the ally colour. A unit without HitVFX is left as it is.
void Whiten(Engine::GameObject& unit) {
    if (HitVFX* vfx = unit.GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(Engine::Color{1, 1, 1, 1});
}

// Upgrade heals and armour repairs are credited to the local player's network view; 0 is used
// while no player instance exists.
int HealerId() {
    PlayerController* soldier = PlayerController::Instance();
    return soldier ? Net::ViewId(soldier->GetGameObject()) : 0;
}

constexpr std::uint8_t kRegeneration = static_cast<std::uint8_t>(HealthHealType::Regeneration);

}  // namespace

// Runs the handler when the unit's Health reports death, passing on the Health and dropping the
// other event arguments. A unit without Health gets no listener, so its end would change no
// counter and no defence list.
void Stronghold::WatchDeath(BaseCharacterController& unit, std::function<void(Health&)> handler) {
    Health* health = unit.Health();
    if (!health) return;
    health->OnDead().AddListener(*this, [handler = std::move(handler)](Health& h, int, Weapon::DamageType, float) {
        handler(h);
    });
}

// ---- soldiers ----

BaseCharacterController* Stronghold::SpawnHumanoidUnit(const UnitSpawnData& spawnData) {
    UnitPlan plan;
    plan.team = spawnData.UnitTeam;
    plan.templateName = spawnData.UnitTeam == UnitTeam::Enemy ? "Enemy" : "Ally";
    // Health, armour and speed arrive unscaled and take their difficulty factors here, for both
    // teams alike, so callers must not scale them first.
    plan.hp = GetHPWithDifficultyFactor(spawnData.Health);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(spawnData.Armor);
    plan.color = spawnData.UnitTeam == UnitTeam::Enemy ? m_EnemyUnitColor : m_AllyUnitColor;
    plan.speed = GetSpeedWithDifficultyFactor(spawnData.MoveSpeed);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {spawnData.Weapon};
    plan.destroyDroppedWeapon = true;
    plan.headGear = spawnData.CosmeticHat;
    plan.backGear = spawnData.CosmeticBack;
    Engine::GameObject* unit = SpawnFromPlan(plan, spawnData.Position, false);
    // Null covers both a failed spawn and an object without a character controller; the wave code
    // answers it by waiting for one kill less.
    return unit ? unit->GetComponent<BaseCharacterController>() : nullptr;
}

BaseCharacterController* Stronghold::SpawnAllyInfantry(Engine::Vector3 position) {
    UnitSpawnData d;
    d.UnitTeam = UnitTeam::Ally, d.Position = position, d.Health = 100, d.Armor = 100, d.MoveSpeed = 0.3f;
    d.Weapon = Equipment::Weapon_MK18, d.CosmeticHat = Equipment::Hat_Cap, d.CosmeticBack = Equipment::Back_MilitaryBackpack;
    return SpawnHumanoidUnit(d);
}

// Differs from the infantry soldier in its weapon and in 150 instead of 100 health and armour,
// before the difficulty factors. Neither ally soldier gets a death handler here, so their deaths
// leave the wave counters alone.
BaseCharacterController* Stronghold::SpawnAllyAntiTank(Engine::Vector3 position) {
    UnitSpawnData d;
    d.UnitTeam = UnitTeam::Ally, d.Position = position, d.Health = 150, d.Armor = 150, d.MoveSpeed = 0.3f;
    d.Weapon = Equipment::Weapon_MK153, d.CosmeticHat = Equipment::Hat_Cap, d.CosmeticBack = Equipment::Back_MilitaryBackpack;
    return SpawnHumanoidUnit(d);
}

namespace {

Equipment RandomWeapon(const GameDifficultyPhase& phase) {
    if (phase.weapons.empty()) return Equipment::Weapon_Glock17;
    // The upper bound is the list size, so this relies on Range leaving its maximum out: three
    // weapons give indices 0 to 2.
    return phase.weapons[Engine::Random::Range(0, static_cast<int>(phase.weapons.size()))];
}

}  // namespace

BaseCharacterController* Stronghold::SpawnEnemy(Engine::Vector3 position, const GameDifficultyPhase& phase, int waveBonus) {
    UnitSpawnData d;
    d.UnitTeam = UnitTeam::Enemy, d.Position = position;
    // A step of waveBonus adds 7.5 before the difficulty factor. The wave code passes the wave
    // number less one, so wave 1 adds nothing and wave 5 adds 30: a phase health of 100 becomes
    // 130.
    d.Health = phase.enemyHP + 7.5f * static_cast<float>(waveBonus);
    d.Armor = phase.enemyAP + 7.5f * static_cast<float>(waveBonus);
    d.MoveSpeed = phase.enemySpeed, d.Weapon = RandomWeapon(phase);
    d.CosmeticHat = Equipment::Hat_Cap, d.CosmeticBack = Equipment::Back_MilitaryBackpack;
    BaseCharacterController* unit = SpawnHumanoidUnit(d);
    // Without this handler the wave could not end, because HandleEnemyDead is what lowers the
    // remaining kills for a soldier.
    if (unit) WatchDeath(*unit, [this](Health&) { HandleEnemyDead(); });
    return unit;
}

BaseCharacterController* Stronghold::SpawnEliteEnemy(Engine::Vector3 position, const GameDifficultyPhase& phase,
                                                     int waveBonus) {
    UnitSpawnData d;
    d.UnitTeam = UnitTeam::Enemy, d.Position = position;
    // The bonus is doubled along with the base: in wave 5 a phase health of 100 gives 2 * (100 +
    // 40) = 280, against 130 for an ordinary soldier.
    d.Health = 2 * (phase.enemyHP + 10 * static_cast<float>(waveBonus));
    d.Armor = 2 * (phase.enemyAP + 10 * static_cast<float>(waveBonus));
    d.MoveSpeed = phase.enemySpeed, d.Weapon = RandomWeapon(phase);
    d.CosmeticHat = Equipment::Hat_TacticalHelmet, d.CosmeticBack = Equipment::Back_MilitaryBackpack;
    BaseCharacterController* unit = SpawnHumanoidUnit(d);
    // Elites share the ordinary handler, so they pay the same single resource and occupy a place
    // under the same infantry cap.
    if (unit) WatchDeath(*unit, [this](Health&) { HandleEnemyDead(); });
    return unit;
}

// ---- vehicles ----

namespace {

// Health and attack distance are the values before the difficulty factors. Speed and attack delay
// do not vary by kind and sit in SpawnVehicle.
struct VehicleRecipe {
    const char* ally;
    const char* enemy;
    float health;
    float attackDistance;
};

// The row order follows kHMGV, kIFV and kMBT, since SpawnVehicle uses the kind directly as the
// index; it must be 0 to 2.
const VehicleRecipe kVehicles[] = {
    {"AllyHMGV", "EnemyHMGV", 2500, 10},
    {"AllyIFV", "EnemyIFV", 4000, 13},
    {"AllyMBT", "EnemyMBT", 7500, 17},
};

}  // namespace

VehicleCharacterController* Stronghold::SpawnVehicle(UnitTeam team, Engine::Vector3 position, int kind) {
    const VehicleRecipe& r = kVehicles[kind];
    UnitPlan plan;
    plan.team = team;
    plan.templateName = team == UnitTeam::Enemy ? r.enemy : r.ally;
    plan.hp = GetHPWithDifficultyFactor(r.health);
    plan.color = Engine::Color{1, 1, 1, 1};
    plan.speed = GetVehicleSpeedWithDifficultyFactor(0.2f);
    // The plan leaves the attack distance alone because the recipe's own value is set on the
    // controller further down.
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(0.5f);
    plan.setCosmetics = false;
    Engine::GameObject* unit = SpawnFromPlan(plan, position, false);
    auto* vehicle = unit ? unit->GetComponent<VehicleCharacterController>() : nullptr;
    if (!vehicle) return nullptr;
    // Team and kind are captured by value, since the handler runs after this call has returned.
    WatchDeath(*vehicle, [this, team, kind](Health&) { HandleVehicleDead(team, kind); });
    vehicle->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(r.attackDistance));
    // A weapon the vehicle already has is kept; one is generated just when there is none.
    if (!vehicle->CurrentWeapon()) vehicle->GenerateEmbeddedWeapon();
    return vehicle;
}

VehicleCharacterController* Stronghold::SpawnHMGV(UnitTeam team, Engine::Vector3 position) {
    return SpawnVehicle(team, position, kHMGV);
}

VehicleCharacterController* Stronghold::SpawnIFV(UnitTeam team, Engine::Vector3 position) {
    return SpawnVehicle(team, position, kIFV);
}

VehicleCharacterController* Stronghold::SpawnMBT(UnitTeam team, Engine::Vector3 position) {
    return SpawnVehicle(team, position, kMBT);
}

// ---- deaths ----

void Stronghold::HandleEnemyDead() {
    // The lower alive count lets CoSpawnEnemyInfantryUnits fill the freed place, and the lower
    // remaining count lets CoRunWaves end the wave. Leaving out either would stall the spawning or
    // the wave.
    ++m_Killed;
    SetResources(m_Resources + 1);
    --m_RemainKillForClear;
    --m_AliveEnemyInfantry;
}

void Stronghold::HandleVehicleDead(UnitTeam team, int kind) {
    // Ally vehicles are not part of the wave's total, so their loss must neither pay out nor lower
    // the remaining kills.
    if (team == UnitTeam::Ally) return;
    static constexpr int resources[] = {10, 25, 50};
    static constexpr int score[] = {100, 200, 400};
    static constexpr int scoreType[] = {151, 152, 153};
    // Separate alive counts per kind free a place under that kind's own cap in
    // CoSpawnEnemyVehicles.
    if (kind == kHMGV) ++m_KilledHMGV, --m_AliveEnemyHMGV;
    if (kind == kIFV) ++m_KilledIFV, --m_AliveEnemyIFV;
    if (kind == kMBT) ++m_KilledMBT, --m_AliveEnemyMBT;
    // An enemy of kind kIFV, for example, pays 25 resources here and 200 points under score type
    // 152 below.
    SetResources(m_Resources + resources[kind]);
    AddScore(scoreType[kind], score[kind]);
    --m_RemainKillForClear;
}

// ---- defences ----

void Stronghold::SetAutoHeal(BaseCharacterController& character, float healAmount, float healDuration, float healDistance,
                             bool onlyHealWhenNearByThePlayer) {
    // An AutoHeal already on the object is reused, so repeated upgrades overwrite its settings
    // instead of adding a second healer.
    AutoHeal* heal = character.GetGameObject().GetComponent<AutoHeal>();
    if (!heal) heal = character.GetGameObject().AddComponent<AutoHeal>();
    heal->SetHealAmount(healAmount);
    heal->SetDuration(healDuration);
    heal->SetHealDistance(healDistance);
    heal->SetOnlyHealWhenNearByThePlayer(onlyHealWhenNearByThePlayer);
}

HumanoidStationaryCharacterController* Stronghold::SpawnAllyStationaryMGUnit(Engine::Vector3 position) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* o = units ? units->SpawnAlly("AllyStationary", position) : nullptr;
    auto* gunner = o ? o->GetComponent<HumanoidStationaryCharacterController>() : nullptr;
    if (!gunner) return nullptr;
    // Base plus the upgrades in force now, so a gunner placed late starts with the same maximum
    // that UpgradeAll gives the older ones.
    if (Health* h = gunner->Health()) h->Initialize(m_MachineGunnerHealth + MachineGunnerUpgradeHealth());
    // A dead gunner has to leave the list, or later upgrades and the armour repair between waves
    // would go on using its pointer.
    WatchDeath(*gunner, [this, gunner](Health&) { std::erase(m_AllyMachineGunners, gunner); });
    if (Armor* a = gunner->Armor()) a->Initialize(m_MachineGunnerArmor + MachineGunnerUpgradeArmor());
    if (HitVFX* vfx = o->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(m_AllyUnitColor);
    gunner->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(17));
    gunner->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack));
    gunner->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { weapon.DestroyImmediate(); });
    if (CosmeticController* gear = gunner->CosmeticController()) {
        gear->SetHeadGear(Equipment::Hat_MilitaryHelmet);
        gear->SetBackGear(Equipment::Back_MilitaryBackpack);
        gear->UpdateCosmetics();
    }
    SetAutoHeal(*gunner, MachineGunnerUpgradeRegenerationHP(), 1, 0, false);
    if (WeaponBase* weapon = gunner->GenerateWeapon(Equipment::Weapon_M249)) {
        weapon->ForceInitialize();
        weapon->SetRandomAttachments();
        weapon->SyncAttachments();
        // The damage upgrade is a fraction of the base: 20 with an upgrade of 0.5 gives 30. It is
        // set after initialisation and attachments, so it is the last of these steps to touch the
        // weapon.
        weapon->SetDamage(m_MachineGunnerDamage + m_MachineGunnerDamage * MachineGunnerUpgradeDamage());
    }
    m_AllyMachineGunners.push_back(gunner);
    return gunner;
}

BaseCharacterController* Stronghold::CreateBarricade(Engine::Vector3 position) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* o = units ? units->SpawnAlly("AllyBarricade", position) : nullptr;
    auto* unit = o ? o->GetComponent<BaseCharacterController>() : nullptr;
    if (!unit) return nullptr;
    if (Engine::GameObject* mesh = o->Find("Mesh")) mesh->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
    if (Health* h = unit->Health()) h->Initialize(m_BarricadeHealth + BarricadeUpgradeHealth());
    WatchDeath(*unit, [this, unit](Health&) { std::erase(m_AllyBarricades, unit); });
    Whiten(*o);
    // Base repair and upgrade are summed, and the final argument ties the repair to the player
    // being near, where the gunner passes false.
    SetAutoHeal(*unit, m_BarricadeRepairHP + BarricadeUpgradeRepairHP(), 1, m_BarricadeRepairDistance, true);
    m_AllyBarricades.push_back(unit);
    return unit;
}

// Base and upgrade parts stay apart for health and armour because UpgradeAll takes their sum as
// the new maximum and the upgrade part alone as the amount to restore. repairHP is already a final
// amount, and damageUpgrade is a fraction of the base damage.
Stronghold::DefenceRow Stronghold::DefenceRowOf(StrongholdCommand upgrade) const {
    DefenceRow r;
    switch (upgrade) {
        case StrongholdCommand::UpgradeBarricade:
            r.health = m_BarricadeHealth, r.healthUpgrade = BarricadeUpgradeHealth();
            r.repairHP = m_BarricadeRepairHP + BarricadeUpgradeRepairHP(), r.repairDistance = m_BarricadeRepairDistance;
            break;
        case StrongholdCommand::UpgradeSentryGun:
            r.health = m_SentryGunHealth, r.healthUpgrade = SentryGunUpgradeHealth();
            r.repairHP = m_SentryGunRepairHP + SentryGunUpgradeRepairHP(), r.repairDistance = m_SentryGunRepairDistance;
            r.armed = true, r.damage = m_SentryGunDamage, r.damageUpgrade = SentryGunUpgradeDamage();
            break;
        case StrongholdCommand::UpgradeRocketSentryGun:
            r.health = m_RocketSentryGunHealth, r.healthUpgrade = RocketSentryGunUpgradeHealth();
            r.repairHP = m_RocketSentryGunRepairHP + RocketSentryGunUpgradeRepairHP();
            r.repairDistance = m_RocketSentryGunRepairDistance;
            r.armed = true, r.damage = m_RocketSentryGunDamage, r.damageUpgrade = RocketSentryGunUpgradeDamage();
            break;
        case StrongholdCommand::UpgradeMachineGunner:
            r.health = m_MachineGunnerHealth, r.healthUpgrade = MachineGunnerUpgradeHealth();
            r.armored = true, r.armor = m_MachineGunnerArmor, r.armorUpgrade = MachineGunnerUpgradeArmor();
            // The gunner heals itself wherever it stands.
            r.repairHP = MachineGunnerUpgradeRegenerationHP(), r.repairDistance = 0, r.repairNearPlayer = false;
            r.armed = true, r.damage = m_MachineGunnerDamage, r.damageUpgrade = MachineGunnerUpgradeDamage();
            break;
        default: break;
    }
    return r;
}

StationaryVehicleCharacterController* Stronghold::CreateTurret(const char* templateName, Engine::Vector3 position,
                                                               float attackDistance, const DefenceRow& row,
                                                               std::vector<BaseCharacterController*>& list) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::GameObject* o = units ? units->SpawnAlly(templateName, position) : nullptr;
    auto* turret = o ? o->GetComponent<StationaryVehicleCharacterController>() : nullptr;
    if (!turret) return nullptr;
    if (Health* h = turret->Health()) h->Initialize(row.health + row.healthUpgrade);
    // The list is captured by reference, so it has to outlive the turret; both callers pass member
    // vectors of this Stronghold.
    WatchDeath(*turret, [&list, turret](Health&) { std::erase(list, turret); });
    Whiten(*o);
    turret->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(attackDistance));
    turret->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
    if (!turret->CurrentWeapon()) turret->GenerateEmbeddedWeapon();
    // The weapon is asked for again because it may just have been generated; a turret that still
    // has none simply skips the damage.
    if (WeaponBase* gun = turret->CurrentWeapon()) {
        gun->SetDamage(row.damage + row.damage * row.damageUpgrade);
        gun->ResetFireLock();
    }
    SetAutoHeal(*turret, row.repairHP, 1, row.repairDistance, row.repairNearPlayer);
    // From here on the turret is reached by UpgradeAll and by CoAutoRepair.
    list.push_back(turret);
    return turret;
}

StationaryVehicleCharacterController* Stronghold::CreateSentryGun(Engine::Vector3 position) {
    return CreateTurret("AllySentryGun", position, 18, DefenceRowOf(StrongholdCommand::UpgradeSentryGun), m_AllySentryGuns);
}

StationaryVehicleCharacterController* Stronghold::CreateRocketSentryGun(Engine::Vector3 position) {
    return CreateTurret("AllySAMTurret", position, 20, DefenceRowOf(StrongholdCommand::UpgradeRocketSentryGun),
                        m_AllyRocketSentryGuns);
}

// ---- upgrades on the living ----

namespace {

// A new maximum and the whole upgrade amount healed (up to it).
void RaiseHealth(BaseCharacterController& unit, float maximum, float heal) {
    Health* h = unit.Health();
    if (!h || h->Dead()) return;
    // The maximum goes up first, or the heal would stop at the old one: a unit at 450 of 500 with
    // an upgrade of 200 gets a maximum of 700 and ends at 650.
    h->SetMaxValue(maximum);
    if (heal > 0) h->Heal(HealerId(), heal, kRegeneration);
}

// A turret without a weapon keeps none.
void SetWeaponDamage(BaseCharacterController& unit, float damage) {
    if (WeaponBase* gun = unit.CurrentWeapon()) gun->SetDamage(damage);
}

}  // namespace

// Brings units already standing to the current row. Maximum, repair and damage are set from
// totals, not added to the present values, so running it twice does not raise them twice.
void Stronghold::UpgradeAll(const std::vector<BaseCharacterController*>& units, const DefenceRow& row) {
    // The loop walks a copy, since a death handler erasing from the real list meanwhile would
    // invalidate its iterators.
    for (BaseCharacterController* u : std::vector(units)) {
        RaiseHealth(*u, row.health + row.healthUpgrade, row.healthUpgrade);
        if (row.armored)
            if (Armor* a = u->Armor()) {
                a->SetMaxValue(row.armor + row.armorUpgrade);
                a->Repair(HealerId(), row.armorUpgrade, kRegeneration);
            }
        SetAutoHeal(*u, row.repairHP, 1, row.repairDistance, row.repairNearPlayer);
        if (row.armed) SetWeaponDamage(*u, row.damage + row.damage * row.damageUpgrade);
    }
}

void Stronghold::UpdateBarricadeUpgrade() {
    UpgradeAll(m_AllyBarricades, DefenceRowOf(StrongholdCommand::UpgradeBarricade));
}

void Stronghold::UpdateSentryGunUpgrade() {
    UpgradeAll(m_AllySentryGuns, DefenceRowOf(StrongholdCommand::UpgradeSentryGun));
}

void Stronghold::UpdateRocketSentryGunUpgrade() {
    UpgradeAll(m_AllyRocketSentryGuns, DefenceRowOf(StrongholdCommand::UpgradeRocketSentryGun));
}

void Stronghold::UpdateMachineGunnerUpgrade() {
    UpgradeAll(m_AllyMachineGunners, DefenceRowOf(StrongholdCommand::UpgradeMachineGunner));
}

void Stronghold::UpdateHQHealthUpgrade() {
    BaseCharacterController* hq = m_HQ.Get();
    if (!hq) return;
    // The level is read here, so a purchase must be recorded before this call. At level 2 with 500
    // per level the maximum is the base plus 1000, and up to 1000 is healed.
    const float l = static_cast<float>(Level(StrongholdCommand::UpgradeHQHealth));
    RaiseHealth(*hq, m_HQHealth + l * m_UpgradeHQHealthHP, l * m_UpgradeHQHealthHP);
}

void Stronghold::UpdateHQAutoRepairUpgrade() {
    BaseCharacterController* hq = m_HQ.Get();
    if (!hq) return;
    // The healer is created on the first call and kept, so later levels adjust this one instead of
    // adding another.
    if (!m_HQAutoHeal) m_HQAutoHeal = hq->GetGameObject().AddComponent<AutoHeal>();
    m_HQAutoHeal->SetDuration(1);
    m_HQAutoHeal->SetHealAmount(static_cast<float>(Level(StrongholdCommand::UpgradeHQAutoRepair) * m_UpgradeHQAutoRepairHP));
}

void Stronghold::UpdateResourceProducing() {
    // Computed from 1 with the current level, so repeated calls do not shrink it further: a rate
    // of 0.1 at level 3 gives 0.7. Rate times level has to stay below 1 for the wait to remain
    // positive.
    m_WaitResourceProduction =
        1 - m_UpgradeMoreResourcesRate * static_cast<float>(Level(StrongholdCommand::UpgradeMoreResources));
}

Engine::Routine Stronghold::CoAutoRepair() {
    while (true) {
        // Waiting first means the continue below still suspends before the next pass; otherwise
        // the loop would spin without end while the upgrade is not bought.
        co_await Engine::WaitForSeconds(1);
        const int l = Level(StrongholdCommand::UpgradeAutoRepair);
        if (l < 1) continue;
        const float amount = static_cast<float>(l * m_UpgradeAutoRepairHP);
        // Machine gunners are left out, as they regenerate through their own upgrade. The inner
        // loop again walks a copy of the list.
        for (auto* list : {&m_AllyBarricades, &m_AllySentryGuns, &m_AllyRocketSentryGuns})
            for (BaseCharacterController* u : std::vector(*list)) {
                Health* h = u->Health();
                if (!h || h->Dead()) continue;
                h->Heal(Net::ViewId(u->GetGameObject()), amount, kRegeneration);
            }
    }
}

}  // namespace Tarvex
