// The host's units of a warfare battle: the garrisons, the two streams, the
// gunners and vehicles, and the deaths that count and pay.
#include <cmath>
#include <limits>

#include "app/GameSettings.h"
#include "app/InvalidEnum.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "battle/Scenery.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "characters/MachineCharacterController.h"
#include "characters/UnitInterfaces.h"
#include "characters/VehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "modes/warfare/WarShopManager.h"
#include "modes/warfare/WarfareField.h"
#include "modes/warfare/WarfareModeBase.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// Builds a unit from its plan and ties its death to onDead, which is how gunners and vehicles
// reach their own handlers. A unit without Health is still returned, but its death is not
// reported.
Engine::GameObject* WarfareModeBase::SpawnPlanned(const UnitPlan& plan, Engine::Vector3 position,
                                                  std::function<void(UnitTeam)> onDead, bool special) {
    Engine::GameObject* unit = SpawnFromPlan(plan, position, special);
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) {
        // Copied because the listener runs long after the caller's plan is gone.
        const UnitTeam team = plan.team;
        ListenToDeath(*health, [this, team, onDead = std::move(onDead)](Health& h) {
            // Stops listening before anything is counted, so one unit is counted and paid for
            // once.
            StopListening(h);
            // Every enemy the host sees die.
            if (team == UnitTeam::Enemy) ++m_Killed;
            if (onDead) onDead(team);
        });
    }
    return unit;
}

WarfareModeBase::UnitPlan WarfareModeBase::SoldierPlan(UnitTeam team, float share) const {
    WarShopManager* shop = Shop();
    // A copy of the levels as they are now: later upgrades affect later spawns, not soldiers
    // already in the field. Without a shop all levels are 0, which means 100 hit points and no
    // armour.
    const WarfareModeUnitSpawnData data = shop ? shop->UnitData(team) : WarfareModeUnitSpawnData{};
    UnitPlan plan;
    plan.team = team;
    plan.templateName = team == UnitTeam::Enemy ? "Enemy" : "Ally";
    // The share scales the level's figure before the difficulty factor: at HP level 3, a share of
    // 0.5 gives 80 of 160.
    plan.hp = GetHPWithDifficultyFactor(share * static_cast<float>(data.HP()));
    plan.armor = ArmorSetting::UpTo;
    plan.armorValue = GetAPWithDifficultyFactor(share * static_cast<float>(data.AP()));
    // The maximum is the armour of the top level, 200, and is not scaled by share or difficulty.
    plan.armorMax = static_cast<float>(data.MaxAP());
    plan.color = GetUnitColor(team);
    plan.speed = GetSpeedWithDifficultyFactor(data.MoveSpeed());
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    // Drawn anew for each plan, so soldiers of the same level can carry different weapons.
    plan.weapons = {GetWeapon(data.WeaponLevel())};
    plan.destroyDroppedWeapon = true;
    // The enemy rank and file dress by their weapon; allies keep their own cloth.
    plan.setCosmetics = team == UnitTeam::Enemy;
    return plan;
}

Equipment WarfareModeBase::GetWeapon(int level) const {
    const auto& table = Weapons();
    if (table.empty()) return Equipment::Weapon_Glock17;
    // A table shorter than the level range is allowed: with six rows, levels 5 to 10 all use the
    // last one.
    const auto& row = table[std::clamp(level, 0, static_cast<int>(table.size()) - 1)];
    if (row.empty()) return Equipment::Weapon_Glock17;
    return row[Engine::Random::Range(0, static_cast<int>(row.size()))];
}

BaseCharacterController* WarfareModeBase::SpawnUnit(UnitTeam team, Engine::Vector3 position) {
    BaseCharacterController* unit = SpawnUnitConcrete(team, position);
    if (!unit) return nullptr;
    // The concrete spawn listens with a handler of the unit's kind; a stream
    // or garrison soldier reports to HandleUnitDead.
    if (Health* health = unit->GetGameObject().GetComponent<Health>())
        ListenToDeath(*health, [this, team](Health& h) {
            StopListening(h);
            if (team == UnitTeam::Enemy) ++m_Killed;
            HandleUnitDead(team);
        });
    return unit;
}

// ---- garrisons ----

void WarfareModeBase::SpawnStartingUnits() {
    for (CapturePoint* point : m_CapturePoints) {
        if (!point) continue;
        // The garrison belongs to whoever holds the point at this moment; a later capture does not
        // change units already placed.
        const UnitTeam team = GetUnitTeamByCaptureState(point->CaptureState());
        for (SpawnPoint* marker : point->SpawnPoints()) {
            // The try sits inside the inner loop, so one marker that is refused does not cost the
            // remaining markers their units.
            try {
                SpawnStartingUnit(team, marker->m_UnitType, marker->GetTransform().Position());
            } catch (const std::invalid_argument& e) {
                // A marker these modes do not take leaves its place empty.
                Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": skipped a garrison marker: ", e.what()));
            }
        }
    }
}

void WarfareModeBase::SpawnStartingUnit(UnitTeam team, UnitType type, Engine::Vector3 position) {
    switch (type) {
        case UnitType::StationaryMG: SpawnStationaryMGUnit(team, position); return;
        case UnitType::StationaryAT: SpawnStationaryATUnit(team, position); return;
        case UnitType::DefaultUnit: SpawnUnit(team, position); return;
        // SpawnStartingUnits catches this and skips the marker; any other caller has to expect the
        // exception.
        default: throw InvalidEnum("Unit Type", type);
    }
}

HumanoidStationaryCharacterController* WarfareModeBase::SpawnStationaryMGUnit(UnitTeam team, Engine::Vector3 position) {
    // GunnerPlan uses the 1000 for health and armour alike, so this gunner has 1000 of each before
    // the difficulty factors.
    const UnitPlan plan = GunnerPlan(team, 1000, Equipment::Weapon_M249, GetUnitColor(team), true);
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam t) { HandleMGGunnerDead(t); });
    auto* gunner = unit ? unit->GetComponent<HumanoidStationaryCharacterController>() : nullptr;
    // The gunner plan switches the attack distance off, so it has to be set here, with the machine
    // gunner's own range.
    if (gunner) gunner->SetAttackDistance(GameSettings::AIMGAttackDistance);
    return gunner;
}

HumanoidStationaryCharacterController* WarfareModeBase::SpawnStationaryATUnit(UnitTeam team, Engine::Vector3 position) {
    // Less sturdy than the machine gunner, with 750 health and 750 armour, and without random
    // attachments on the weapon.
    const UnitPlan plan = GunnerPlan(team, 750, Equipment::Weapon_RPG7, GetUnitColor(team), false);
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam t) { HandleATGunnerDead(t); });
    auto* gunner = unit ? unit->GetComponent<HumanoidStationaryCharacterController>() : nullptr;
    if (gunner) gunner->SetAttackDistance(GameSettings::AIATAttackDistance);
    return gunner;
}

// ---- recipes ----

WarfareModeBase::UnitPlan WarfareModeBase::GunnerPlan(UnitTeam team, float hitPoints, Equipment weapon,
                                                      Engine::Color tint, bool attachments, Equipment headGear,
                                                      Equipment backGear) {
    UnitPlan plan;
    plan.team = team;
    plan.templateName = team == UnitTeam::Enemy ? "EnemyStationary" : "AllyStationary";
    plan.hp = GetHPWithDifficultyFactor(hitPoints);
    // Exact, where the soldiers' plan uses UpTo: a gunner's armour is a fixed figure and does not
    // depend on the side's levels.
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(hitPoints);
    plan.color = tint;
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {weapon};
    plan.randomAttachments = attachments;
    plan.destroyDroppedWeapon = true;
    // Cosmetics are applied only when the caller names head or back gear.
    plan.setCosmetics = headGear != Equipment::None || backGear != Equipment::None;
    plan.headGear = headGear;
    plan.backGear = backGear;
    return plan;
}

WarfareModeBase::UnitPlan WarfareModeBase::VehiclePlan(UnitTeam team, const std::string& kind, float hitPoints) {
    UnitPlan plan;
    plan.team = team;
    // Joins side and kind into the template name, such as EnemyHMGV or AllyIFV, so a new kind
    // needs a template for each side that uses it.
    plan.templateName = (team == UnitTeam::Enemy ? "Enemy" : "Ally") + kind;
    plan.hp = GetHPWithDifficultyFactor(hitPoints);
    plan.color = Engine::Color{1, 1, 1, 1};
    plan.speed = GetVehicleSpeedWithDifficultyFactor(0.2f);
    // Left out because the range differs by vehicle: SpawnHMGV sets 10 and SpawnIFV sets 13 after
    // the spawn.
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(0.5f);
    plan.setCosmetics = false;
    return plan;
}

// ---- vehicles ----

VehicleCharacterController* WarfareModeBase::SpawnHMGV(UnitTeam team, Engine::Vector3 position) {
    WarShopManager* shop = Shop();
    const WarfareModeUnitSpawnData data = shop ? shop->UnitData(team) : WarfareModeUnitSpawnData{};
    const float e = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleEndurance));
    const float f = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleFirePower));
    // Each endurance level adds 250 to the base of 2500, so level 3 gives 3250 and level 10 gives
    // 5000, before the difficulty factor.
    const UnitPlan plan = VehiclePlan(team, "HMGV", 2500 + e * 2500 * 0.1f);
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam t) { HandleHMGVDead(t); });
    auto* vehicle = unit ? unit->GetComponent<VehicleCharacterController>() : nullptr;
    if (!vehicle) return nullptr;
    // Only allied vehicles are counted, and only once the controller is found; HandleHMGVDead
    // takes the place back.
    if (team == UnitTeam::Ally && shop) shop->SetCurrentHMGV(shop->CurrentHMGV() + 1);
    vehicle->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(10));
    // A vehicle that already has a weapon keeps it; otherwise its embedded one is generated first,
    // since the damage is set on the weapon itself. Level 5 fire power gives one and a half times
    // the default.
    if (WeaponBase* gun = vehicle->CurrentWeapon() ? vehicle->CurrentWeapon() : vehicle->GenerateEmbeddedWeapon())
        gun->SetDamage(m_DefaultHMGVDamage * f * 0.1f + m_DefaultHMGVDamage);
    return vehicle;
}

VehicleCharacterController* WarfareModeBase::SpawnIFV(UnitTeam team, Engine::Vector3 position) {
    WarShopManager* shop = Shop();
    const WarfareModeUnitSpawnData data = shop ? shop->UnitData(team) : WarfareModeUnitSpawnData{};
    const float e = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleEndurance));
    const float f = static_cast<float>(data.GetLevel(WarfareModeUnitDataType::VehicleFirePower));
    // Works like the HMGV with a base of 4000: level 2 gives 4800 before the difficulty factor.
    const UnitPlan plan = VehiclePlan(team, "IFV", 4000 + e * 4000 * 0.1f);
    Engine::GameObject* unit = SpawnPlanned(plan, position, [this](UnitTeam t) { HandleIFVDead(t); });
    auto* vehicle = unit ? unit->GetComponent<VehicleCharacterController>() : nullptr;
    if (!vehicle) return nullptr;
    // Counted apart from the HMGVs, and lowered again in HandleIFVDead.
    if (team == UnitTeam::Ally && shop) shop->SetCurrentIFV(shop->CurrentIFV() + 1);
    vehicle->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(13));
    if (WeaponBase* gun = vehicle->CurrentWeapon() ? vehicle->CurrentWeapon() : vehicle->GenerateEmbeddedWeapon())
        gun->SetDamage(m_DefaultIFVDamage * f * 0.1f + m_DefaultIFVDamage);
    return vehicle;
}

// ---- streams ----

Engine::Vector3 WarfareModeBase::GetEnemySpawnPosition() {
    return WarfareField::EnemySpawnPosition(m_EnemySpawnPoint, GetTransform().Position(), m_NoAllyLogged);
}

Engine::Routine WarfareModeBase::CoSpawnAllyUnits() {
    while (!Clear()) {
        // At the limit, or without a spawn point, the pass spawns nothing but still waits below,
        // so the stream resumes by itself when a place is free.
        if (m_AliveAllyUnits < m_AllyUnitLimit && m_AllySpawnPoint) {
            if (BaseCharacterController* u = SpawnUnit(UnitTeam::Ally, m_AllySpawnPoint->Position())) {
                ++m_AliveAllyUnits;
                // A second listener beside the one SpawnUnit set: that one handles kills and
                // points, this one frees the place in the stream. Garrison soldiers do not get it,
                // as they are not counted here.
                if (Health* h = u->GetGameObject().GetComponent<Health>())
                    h->OnDead().AddListener(*u, [this](Health&, int, Weapon::DamageType, float) { --m_AliveAllyUnits; });
            }
        }
        WarShopManager* shop = Shop();
        // Read again on each pass, so a deployment upgrade shortens the very next wait. The 4
        // seconds without a shop equal the rate at level 0.
        co_await Engine::WaitForSeconds(shop ? shop->UnitData(UnitTeam::Ally).SpawnRate() : 4.0f);
    }
}

Engine::Routine WarfareModeBase::CoSpawnEnemyUnits() {
    m_EnemyUpgradeCounter = 0;
    while (!Clear()) {
        if (m_AliveEnemyUnits < m_EnemyUnitLimit) {
            if (BaseCharacterController* u = SpawnUnit(UnitTeam::Enemy, GetEnemySpawnPosition())) {
                ++m_AliveEnemyUnits;
                if (Health* h = u->GetGameObject().GetComponent<Health>())
                    h->OnDead().AddListener(*u, [this](Health&, int, Weapon::DamageType, float) { --m_AliveEnemyUnits; });
                // Counts successful spawns, not deaths or time: with an upgrade point of 5, every
                // fifth soldier of the stream raises the enemy levels for those after it.
                if (++m_EnemyUpgradeCounter >= m_EnemyUpgradePoint) {
                    IncreaseEnemyLevels();
                    m_EnemyUpgradeCounter = 0;
                }
            }
        }
        WarShopManager* shop = Shop();
        co_await Engine::WaitForSeconds(shop ? shop->UnitData(UnitTeam::Enemy).SpawnRate() : 4.0f);
    }
}

void WarfareModeBase::IncreaseEnemyLevels() {
    WarShopManager* shop = Shop();
    if (!shop) return;
    // Must be a reference; raising the levels on a copy would leave the shop's data as it was.
    WarfareModeUnitSpawnData& enemy = shop->UnitData(UnitTeam::Enemy);
    // Covers the soldiers' levels only. The two vehicle levels are left out, so enemy vehicles do
    // not grow stronger through this stream.
    for (WarfareModeUnitDataType type : {WarfareModeUnitDataType::HP, WarfareModeUnitDataType::AP,
                                         WarfareModeUnitDataType::MoveSpeed, WarfareModeUnitDataType::SpawnRate,
                                         WarfareModeUnitDataType::WeaponLevel})
        enemy.IncreaseLevel(type);
}

// ---- deaths ----

void WarfareModeBase::HandleUnitDead(UnitTeam team) {
    // An allied death brings no points and is not counted here; the handlers for gunners call this
    // first and then make the same test.
    if (team != UnitTeam::Enemy) return;
    ++m_EnemyUnitKilled;
    AddStrategyPoint(1);
}

void WarfareModeBase::HandleMGGunnerDead(UnitTeam team) {
    // The base point comes on top, so an enemy machine gunner is worth 26 strategy points in all,
    // but 25 score.
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return;
    ++m_EnemyMGKilled;
    AddStrategyPoint(25);
    AddScore(GotScoreType::KilledMGGunner, 25);
}

void WarfareModeBase::HandleATGunnerDead(UnitTeam team) {
    // With the base point added, an enemy anti-tank gunner brings 51 strategy points and 50 score.
    HandleUnitDead(team);
    if (team != UnitTeam::Enemy) return;
    ++m_EnemyATKilled;
    AddStrategyPoint(50);
    AddScore(GotScoreType::KilledATGunner, 50);
}

void WarfareModeBase::HandleHMGVDead(UnitTeam team) {
    // Vehicles do not go through HandleUnitDead: an ally only frees its place in the shop's count,
    // and an enemy pays exactly 100 without raising the count of killed units.
    if (team == UnitTeam::Ally) {
        if (WarShopManager* shop = Shop()) shop->SetCurrentHMGV(std::max(0, shop->CurrentHMGV() - 1));
        return;
    }
    ++m_EnemyHMGVKilled;
    AddStrategyPoint(100);
    AddScore(GotScoreType::KilledHMGV, 100);
}

void WarfareModeBase::HandleIFVDead(UnitTeam team) {
    if (team == UnitTeam::Ally) {
        // Held at 0, as for the HMGVs, so the count cannot turn negative.
        if (WarShopManager* shop = Shop()) shop->SetCurrentIFV(std::max(0, shop->CurrentIFV() - 1));
        return;
    }
    ++m_EnemyIFVKilled;
    AddStrategyPoint(200);
    AddScore(GotScoreType::KilledIFV, 200);
}

}  // namespace Tarvex
