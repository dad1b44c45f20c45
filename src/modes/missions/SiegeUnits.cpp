// The building raid's units and loot: the floors' and rooms' enemies, the
// start area's gunners, the boss, the loot and its effects on every
// device, and the team-mates with their timers.
#include <algorithm>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "battle/Scenery.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "modes/missions/Siege.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// ---- enemies

void Siege::CreateEnemies(MapBase* map) {
    // The host alone spawns. Health and armour are read once, so the enemies of one piece share
    // the same base figures, while the weapon is drawn per unit in SpawnFloorEnemy. Nothing here
    // raises m_RemainEnemies; the count is expected to include these enemies already.
    if (!Net::IsHost() || !map) return;
    const float h = GetEnemyHealth();
    const float a = GetEnemyArmor();
    for (const SpawnPoint* point : map->EnemySpawnPoints)
        if (point) SpawnFloorEnemy(*point, h, a);
}

// Any unit type other than DefaultUnit becomes a stationary enemy: it takes the other template and
// a speed of 0. The other settings are the same for both kinds.
Engine::GameObject* Siege::SpawnFloorEnemy(const SpawnPoint& point, float health, float armor) {
    const bool stationary = point.UnitType() != UnitType::DefaultUnit;
    UnitPlan plan;
    plan.templateName = stationary ? "EnemyStationary" : "Enemy";
    // The figures are scaled once more here, as for every unit the mode makes.
    plan.hp = GetHPWithDifficultyFactor(health);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(armor);
    plan.color = GetUnitColor(UnitTeam::Enemy);
    plan.speed = stationary ? 0 : GetSpeedWithDifficultyFactor(0.3f);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {GetEnemyWeapon()};
    plan.destroyDroppedWeapon = true;
    Engine::GameObject* unit = SpawnFromPlan(plan, point.GetTransform().Position(), false);
    if (!unit) {
        // Never spawned, never counted: the floor can still be secured.
        --m_RemainEnemies;
        return nullptr;
    }
    // The cast gives null when the unit has no controller or its controller cannot stumble, and
    // the setting is then skipped. The boss gets its resistance from the difficulty table instead.
    if (auto* s = dynamic_cast<IStumbler*>(unit->GetComponent<BaseCharacterController>())) s->SetStumbleResistance(0);
    return unit;
}

// Counts deaths on the host only. With one enemy left the count goes from 1 to 0 and the cleared
// status is sent to every device. Once m_FloorCleared is set, further deaths send nothing, and a
// floor without a NextTransition has no stairs to open and sends nothing either. Starting gunners
// and the boss do not arrive here, because their spawn methods take them off this listener.
void Siege::OnSpawnedUnitDead(Health&, bool) {
    if (!Net::IsHost()) return;
    ++m_Killed;
    --m_RemainEnemies;
    if (m_RemainEnemies <= 0 && !m_FloorCleared && m_CurrentFloor && m_CurrentFloor->NextTransition)
        Net::Call(*this, "SyncFloorStatus", Net::Target::All, {true});
}

// Builds a gunner for either team from the figures in data; any team other than Ally gets the
// enemy template. Health and armour pass through the difficulty factor here, so callers must hand
// in unscaled values. The plan leaves the attack distance out, and it is set on the finished unit
// instead.
Engine::GameObject* Siege::SpawnStationaryUnit(const UnitSpawnData& data) {
    UnitPlan plan;
    plan.templateName = data.UnitTeam == UnitTeam::Ally ? "AllyStationary" : "EnemyStationary";
    plan.team = data.UnitTeam;
    plan.hp = GetHPWithDifficultyFactor(data.Health);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(data.Armor);
    plan.color = data.UnitColor;
    plan.setAttackDistance = false;
    plan.predelayToAttack = data.PredelayTimeToAttack;
    plan.weapons = {data.Weapon};
    plan.destroyDroppedWeapon = true;
    plan.headGear = data.CosmeticHat;
    plan.backGear = data.CosmeticBack;
    Engine::GameObject* unit = SpawnFromPlan(plan, data.Position, false);
    if (!unit) return nullptr;
    // The start area's gunners count for nothing.
    if (Health* health = unit->GetComponent<Health>()) StopListening(*health);
    if (auto* attacker = dynamic_cast<IAttackable*>(unit->GetComponent<BaseCharacterController>()))
        attacker->SetAttackDistance(data.AttackDistance);
    return unit;
}

// One gunner is made for each child of the marker object, at that child's position; without the
// marker object nothing is spawned. Health and armour both come from StartingGunnerHealth, so an
// override of that one method changes the two together.
void Siege::SpawnStartingAllyStationaryUnits() {
    if (!m_AllyStationarySpawns) return;
    for (std::size_t i = 0; i < m_AllyStationarySpawns->ChildCount(); ++i) {
        UnitSpawnData d;
        d.UnitTeam = UnitTeam::Ally;
        d.Position = m_AllyStationarySpawns->GetChild(i)->Position();
        d.Weapon = Equipment::Weapon_Glock17;
        d.CosmeticHat = Equipment::Hat_PoliceCap;
        d.Health = d.Armor = StartingGunnerHealth();
        d.AttackDistance = 15;
        d.PredelayTimeToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
        d.UnitColor = GetUnitColor(UnitTeam::Ally);
        SpawnStationaryUnit(d);
    }
}

void Siege::SpawnStartingEnemyStationaryUnits() {
    if (!m_EnemyStationarySpawns) return;
    for (std::size_t i = 0; i < m_EnemyStationarySpawns->ChildCount(); ++i) {
        UnitSpawnData d;
        d.UnitTeam = UnitTeam::Enemy;
        d.Position = m_EnemyStationarySpawns->GetChild(i)->Position();
        d.Weapon = Equipment::Weapon_Glock17;
        // Fixed here, unlike the allied gunners' figures, so overriding StartingGunnerHealth does
        // not change the enemy side.
        d.Health = d.Armor = 100;
        d.AttackDistance = 15;
        d.PredelayTimeToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
        d.UnitColor = GetUnitColor(UnitTeam::Enemy);
        SpawnStationaryUnit(d);
    }
}

void Siege::SpawnStartingGunners() {
    SpawnStartingAllyStationaryUnits();
    SpawnStartingEnemyStationaryUnits();
}

// Health and armour each grow with the number of players: three players give 12000 of each before
// the difficulty factor. The count is held to at least 1, so an empty room still gives a boss with
// 4000.
Engine::GameObject* Siege::SpawnBossUnit(Engine::Vector3 position) {
    const float players = static_cast<float>(std::max(1, Net::RoomPlayerCount()));
    UnitPlan plan;
    plan.templateName = "Enemy";
    plan.hp = GetHPWithDifficultyFactor(4000 * players);
    plan.armor = ArmorSetting::Exact;
    plan.armorValue = GetAPWithDifficultyFactor(4000 * players);
    plan.color = ColorUtil::HexToColor("#8C8C8C");
    plan.speed = GetSpeedWithDifficultyFactor(0.3f);
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {Equipment::Weapon_MG5};
    plan.randomAttachments = false;
    plan.destroyDroppedWeapon = true;
    plan.headGear = Equipment::Hat_SkullBandana;
    plan.backGear = Equipment::Back_GrenadeBelt;
    Engine::GameObject* unit = SpawnFromPlan(plan, position, true);
    if (!unit) return nullptr;
    Health* health = unit->GetComponent<Health>();
    // The general death listener must go before the boss's own is added below. StopListening also
    // removes listeners added by ListenToDeath, as the handler itself shows, so the reverse order
    // would lose the call that ends the battle.
    if (health) StopListening(*health);
    auto* boss = unit->GetComponent<HumanoidCharacterController>();
    if (boss) {
        boss->SetStumbleResistance(GetBossStumbleResistance(GlobalData::Difficulty));
        m_Boss = Engine::Handle<HumanoidCharacterController>(boss);
    }
    if (health)
        ListenToDeath(*health, [this](Health& h) {
            StopListening(h);
            HandleBossDead();
        });
    return unit;
}

void Siege::HandleBossDead() { GameClear(); }

// ---- loot

void Siege::CreateLoots(MapBase* map) {
    // Loot is generated and listened to on the host alone, so HandleTakeLoot runs there and passes
    // the result on. The listener's number is kept per piece of loot because it is needed to
    // remove the listener later. A spot that yields nothing is skipped.
    if (!Net::IsHost() || !map) return;
    for (LootSpot* spot : map->LootSpots) {
        Loot* loot = spot ? spot->GenerateLoot() : nullptr;
        if (!loot) continue;
        m_LootListeners[loot] = loot->OnLooted().AddListener(*this, [this](Loot& taken) { HandleTakeLoot(taken); });
        m_Loots.push_back(loot);
    }
}

// m_Loots still lists pieces that were taken, but HandleTakeLoot has erased their listener
// entries. For those the pointer serves only as a lookup key and is not followed.
void Siege::ClearLoots() {
    for (Loot* loot : m_Loots) {
        auto it = m_LootListeners.find(loot);
        if (it != m_LootListeners.end()) {
            // The listener goes first, so that removing the loot cannot be counted as a player
            // taking it.
            loot->OnLooted().RemoveListener(it->second);
            if (!loot->Destroyed()) loot->RemoveLoot();
        }
    }
    m_Loots.clear();
    m_LootListeners.clear();
}

// Erasing the entry before the call makes a second notice for the same piece end at the lookup, so
// one piece is counted once. The call goes to all devices, and each one applies the loot to its
// own soldier and counters.
void Siege::HandleTakeLoot(Loot& loot) {
    auto it = m_LootListeners.find(&loot);
    if (it == m_LootListeners.end()) return;
    loot.OnLooted().RemoveListener(it->second);
    m_LootListeners.erase(it);
    Net::Call(*this, "SyncTakeLoot", Net::Target::All, {static_cast<std::uint8_t>(loot.LootType())});
}

void Siege::SyncTakeLoot(std::uint8_t serializedLootType) {
    const auto type = static_cast<LootType>(serializedLootType);
    // A kind this mode has no use for changes nothing (and stops no device).
    if (!ApplyLoot(type)) Engine::Log::Warning(InvalidEnumMessage("LootType", type));
}

// The amounts for medkits and armour are base values that Heal and GiveArmor multiply by
// difficulty. Returning false is the only sign of an unknown kind, so an override that adds kinds
// must return true for those it handles.
bool Siege::ApplyLoot(LootType type) {
    switch (type) {
        case LootType::Weapon: CountContraband(m_CollectedWeapons, GotScoreType::FoundWeapon); return true;
        case LootType::Drug: CountContraband(m_CollectedDrugs, GotScoreType::FoundDrug); return true;
        case LootType::AmmoBox: GiveAmmo(); return true;
        case LootType::Medkit: Heal(25); return true;
        case LootType::ArmorHelmet: GiveArmor(25); return true;
        case LootType::ArmorVest: GiveArmor(100); return true;
        default: return false;
    }
}

// The counter is a reference to m_CollectedWeapons or m_CollectedDrugs, whose sum Contraband
// returns for the end rewards: two weapons and one drug give 15 extra cash and 30 extra EXP. It is
// raised before the text is updated, so the panel shows the new total. A missing manager skips
// only its own part.
void Siege::CountContraband(int& counter, GotScoreType type) {
    ++counter;
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + 10);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScore(type, 10);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupMedikitSound());
    UpdateCollectedText();
}

void Siege::GiveAmmo() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PickupAmmoSound());
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    // Both the weapon in hand and the other one are filled; an empty slot is skipped. The ammo
    // text below is refreshed for the weapon in hand only.
    for (WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()})
        if (w) w->GiveAmmo(-1, AmmoGiveType::AmmoBox);
    if (CharacterUI* ui = soldier->CharacterUI(); ui && soldier->CurrentWeapon())
        ui->SetAmmoText(*soldier->CurrentWeapon(), AmmoTextFormat::All);
}

// Works on this device's own soldier. With a LootMultiplier of 2, a medkit's 25 would heal 50. The
// sound plays even when there is no soldier to heal.
void Siege::Heal(float amount) {
    PlayerController* soldier = PlayerController::Instance();
    if (soldier)
        if (Health* health = soldier->Health())
            health->Heal(Net::ViewId(soldier->GetGameObject()), amount * LootMultiplier(GlobalData::Difficulty),
                         static_cast<std::uint8_t>(HealthHealType::ItemPickup));
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PickupMedikitSound());
}

// Helmet and vest share this path and differ only in amount, 25 against 100 before the multiplier.
// Without a soldier or armour nothing is repaired, yet the sound still plays.
void Siege::GiveArmor(float amount) {
    PlayerController* soldier = PlayerController::Instance();
    if (soldier)
        if (Tarvex::Armor* armor = soldier->Armor())
            armor->Repair(Net::ViewId(soldier->GetGameObject()), amount * LootMultiplier(GlobalData::Difficulty),
                          static_cast<std::uint8_t>(ArmorRepairType::ItemPickup));
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PickupArmorSound());
}

// ---- team-mates

Engine::Vector3 Siege::AllyOffset(SiegeAllyType type) const {
    // The Rifleman stands one unit to the right of the host's soldier, the other two one unit to
    // the left.
    return type == SiegeAllyType::Rifleman ? Engine::Vector3{1, 0, 0} : Engine::Vector3{-1, 0, 0};
}

Engine::Vector3 Siege::AllyReturnPoint(SiegeAllyType type) const {
    // Inside, at the entry of the level the players are on; before the
    // building is entered there is none: beside the host's soldier, where
    // the team-mate stood when the team left the van.
    if (m_CurrentFloor) return m_CurrentFloor->EntryPosition();
    const PlayerController* own = PlayerController::Instance();
    return own ? own->GetTransform().Position() + AllyOffset(type) : Engine::Vector3{};
}

// Null means either that the spawn failed or that nothing was to be done: not the host, a type out
// of range, or a team-mate of this type still present. Callers may therefore ask repeatedly
// without making a second one.
BaseCharacterController* Siege::SpawnAlly(SiegeAllyType type, Engine::Vector3 position) {
    const int i = static_cast<int>(type);
    if (!Net::IsHost() || i < 0 || i > 2 || m_Allies[i].Get()) return nullptr;
    const PlayerController* own = PlayerController::Instance();
    FollowingCharacterSpawnData data;
    using E = Equipment;
    // The three tables are indexed by the value of SiegeAllyType, so their order must stay
    // Breacher, Pointman, Rifleman. The Pointman, value 1, gets the UMP45, an offset of 3 and a
    // reach of 12.
    static const E weapons[3] = {E::Weapon_MCS, E::Weapon_UMP45, E::Weapon_HK416};
    static const float offsets[3] = {6, 3, -2};
    static const float reach[3] = {10, 12, 18};
    data.Weapon = weapons[i];
    data.Attachments = type == SiegeAllyType::Breacher
                           ? std::vector<E>{E::WeaponGadget_DotSight}
                           : std::vector<E>{E::WeaponGadget_DotSight, E::WeaponGadget_VerticalGrip, E::WeaponGadget_Silencer};
    data.HeadGear = E::Hat_SWATHelmet;
    data.BackGear = E::Back_MilitaryBackpack;
    data.HP = AllyHealth(type);
    data.AP = AllyArmor(type);
    data.PositionOffset = offsets[i];
    data.AttackDistance = reach[i];
    data.FollowTarget = own ? const_cast<Engine::Transform*>(&own->GetTransform()) : nullptr;
    auto* unit = dynamic_cast<HumanoidFollowingCharacterController*>(SpawnAllyFollowing(OnGround(position), data));
    if (!unit) return nullptr;
    // The handle marks the place as taken. HandleAllyDead empties it, and until then SpawnAlly
    // refuses this type.
    m_Allies[i] = Engine::Handle<HumanoidFollowingCharacterController>(unit);
    if (Health* health = unit->Health())
        ListenToDeath(*health, [this, type](Health& h) {
            StopListening(h);
            HandleAllyDead(type);
        });
    return unit;
}

// Frees the place on the host, then restarts the timer on every device, so that all of them show
// the same wait.
void Siege::HandleAllyDead(SiegeAllyType type) {
    m_Allies[static_cast<int>(type)] = {};
    Net::Call(*this, "SetAllyRespawnTime", Net::Target::All, {static_cast<std::uint8_t>(type)});
}

void Siege::SetAllyRespawnTime(std::uint8_t serializedAllyType) {
    // The value indexes an array of three, so anything above 2 is logged and dropped before it is
    // used.
    if (serializedAllyType > 2) {
        Engine::Log::Warning(Engine::Str("Invalid Siege Ally Type: ", static_cast<int>(serializedAllyType)));
        return;
    }
    m_AllyRespawnTime[serializedAllyType] = GetAllyRespawnTime(GlobalData::Difficulty);
    UpdateReinforcementsTimeText();
}

// Runs on every device, so each panel counts down by itself, while the host alone spawns. A timer
// set to 30 reaches 0 on the thirtieth pass, one pass a second, and the team-mate returns in that
// same pass. Timers keep falling below zero while a team-mate lives, which does no harm because
// his death sets a new value.
Engine::Routine Siege::CoHandleAllyRespawn() {
    while (!Clear()) {
        for (int& timer : m_AllyRespawnTime) --timer;
        if (Net::IsHost())
            for (SiegeAllyType type : {SiegeAllyType::Breacher, SiegeAllyType::Pointman, SiegeAllyType::Rifleman}) {
                const int i = static_cast<int>(type);
                // Both conditions still hold after a failed spawn, so the next pass tries again.
                // The timers start at 0, so a team-mate missing on the first pass is spawned at
                // once.
                if (!m_Allies[i].Get() && m_AllyRespawnTime[i] <= 0) SpawnAlly(type, AllyReturnPoint(type));
            }
        UpdateReinforcementsTimeText();
        co_await Wait(1);
    }
}

}  // namespace Tarvex
