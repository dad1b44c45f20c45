/*
 * Runs a stealth mission in which the soldiers take every document in a guarded base and then
 * leave by the exit. The host owns the documents, the guards, the loud enemies and the decision to
 * end the battle; pickups reach all players through SyncTakeLoot, and a guest asks to leave
 * through HandleEscapeTrigger. While the status is Stealth, dead patrol guards are replaced; once
 * the base is loud, a second routine sends waves instead. Taking the last document sets
 * m_EscapeAvailable, which opens the exit and also turns round the side from which the waves come.
 */
#include "modes/missions/BaseInfiltration.h"

#include <algorithm>
#include <cmath>

#include "app/AbilityType.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/ColliderTrigger.h"
#include "battle/GotScoreType.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "battle/SpawnRecords.h"
#include "battle/StealthDetector.h"
#include "characters/Health.h"
#include "characters/HumanoidStealthCharacter.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/text/WorldText.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The strings for the remote calls must match those passed to Net::Call, as that is how the calls
// are named.
ENGINE_REGISTER(BaseInfiltration, StealthModeBase) {
    using B = BaseInfiltration;
    c.Field("m_LoudSpawnPoints", &B::m_LoudSpawnPoints);
    c.Field("m_IdleGuardSpawns", &B::m_IdleGuardSpawns);
    c.Field("m_PatrollingGuardSpawns", &B::m_PatrollingGuardSpawns);
    c.Field("m_ToBuildingTransition", &B::m_ToBuildingTransition);
    c.Field("m_ToOutsideTransition", &B::m_ToOutsideTransition);
    c.Field("m_ToCommandControlTransition", &B::m_ToCommandControlTransition);
    c.Field("m_ToHallwayTransition", &B::m_ToHallwayTransition);
    c.Field("m_EscapeTrigger", &B::m_EscapeTrigger);
    c.Field("m_Areas", &B::m_Areas);
    c.Field("m_CheckpointSign", &B::m_CheckpointSign);
    c.Field("m_HeadquartersSign", &B::m_HeadquartersSign);
    c.Field("m_CommandRoomSign", &B::m_CommandRoomSign);
    c.Field("m_ExitSign", &B::m_ExitSign);
    c.Field("m_OutsideBackgroundColor", &B::m_OutsideBackgroundColor);
    c.Field("m_InsideBackgroundColor", &B::m_InsideBackgroundColor);
    c.Field("m_ActiveSpawnerCount", &B::m_ActiveSpawnerCount);
    c.Field("m_MaxSpawn", &B::m_MaxSpawn);
    c.Field("m_LoudEnemyHealth", &B::m_LoudEnemyHealth);
    c.Field("m_LoudEnemyArmor", &B::m_LoudEnemyArmor);
    c.Field("m_RespawnDeadPatrolGuardDistance", &B::m_RespawnDeadPatrolGuardDistance);
    c.Remote("SyncTakeLoot", &B::SyncTakeLoot, Engine::CallPolicy::HostOnly);
    // A guest's word at the exit; the host checks the documents and the sender.
    c.Remote("HandleEscapeTrigger", &B::HandleEscapeTrigger, Engine::CallPolicy::Open);
}

namespace {

constexpr int kObjectiveBaseInfiltration1 = 15;
constexpr int kObjectiveBaseInfiltration2 = 16;
// A loud spawn point must be further than this from the reference soldier to be used.
constexpr float kLoudSpawnDistance = 20;

void SetBackground(const Engine::Color& color) {
    if (PlayerCameraController* camera = PlayerCameraController::Instance())
        if (Engine::Gfx::Camera* c = camera->Camera()) c->m_BackgroundColor = color;
}

// A sign that is not set, or has no WorldText, is passed over.
void SetSign(Engine::GameObject* sign, const std::string& text) {
    if (auto* world = sign ? sign->GetComponent<Engine::UI::WorldText>() : nullptr) world->SetText(text);
}

}  // namespace

// Documents pay in any case, kills only while the status is still Stealth. Three documents and
// four stealth kills give 30 + 28 = 58, or 30 once the base is loud.
int BaseInfiltration::ExtraCashReward() const {
    return 10 * m_CollectedLoots + (StealthStatus() == Tarvex::StealthStatus::Stealth ? 7 * StealthKilled() : 0);
}

int BaseInfiltration::ExtraEXPReward() const {
    return 20 * m_CollectedLoots + (StealthStatus() == Tarvex::StealthStatus::Stealth ? 14 * StealthKilled() : 0);
}

// Leaves out doors that are not set, so callers can use each pointer without a check.
const std::vector<Transition*> BaseInfiltration::Doors() const {
    std::vector<Transition*> doors;
    for (Transition* t : {m_ToBuildingTransition, m_ToOutsideTransition, m_ToCommandControlTransition, m_ToHallwayTransition})
        if (t) doors.push_back(t);
    return doors;
}

// Each area holds its left edge in x and its right edge in y, both inclusive. Where two areas
// share an edge, the earlier one wins: with 0 to 30 and 30 to 60, a position of 30 gives the
// first. Outside them all the result is an empty vector, which KeepViewInArea ignores.
Engine::Vector2 BaseInfiltration::AreaAt(float x) const {
    for (const Engine::Vector2& a : m_Areas)
        if (x >= a.x && x <= a.y) return a;
    return {};
}

// ---- start ----

void BaseInfiltration::OnStart() {
    StealthModeBase::OnStart();
    StartRoutine(CoStartGame());
}

// Every player runs the first part, which sets up signs, exit, doors and view; guests leave at the
// host check, so guards are spawned once, by the host.
Engine::Routine BaseInfiltration::CoStartGame() {
    const auto& game = I18N::LanguageManager::Data().game;
    m_EscapeArea = AreaOf(m_EscapeTrigger);
    if (m_EscapeTrigger) {
        // An entry can be turned down in OnEscapeEntered, for instance for a dead soldier, so the
        // trigger has to outlast its first use.
        m_EscapeTrigger->m_DestroyOnTriggered = false;
        m_EscapeTrigger->OnTriggered().AddListener(*this, [this] { OnEscapeEntered(); });
        LabelTrigger(m_EscapeTrigger, game.escape);
        // Stays off until SyncTakeLoot has counted the last document.
        m_EscapeTrigger->GetGameObject().SetActive(false);
    }
    SetSign(m_CheckpointSign, game.baseCheckpointSign);
    SetSign(m_HeadquartersSign, game.baseHeadquartersSign);
    SetSign(m_CommandRoomSign, game.baseCommandRoomSign);
    SetSign(m_ExitSign, game.baseExitSign);
    // Guests collect the spots too, though only the host generates documents from them.
    m_LootSpots = Engine::Runtime::Get().FindObjectsOfType<LootSpot>();
    if (Net::IsHost())
        for (LootSpot* spot : m_LootSpots) {
            Loot* loot = spot ? spot->GenerateLoot() : nullptr;
            if (!loot) {
                Engine::Log::Error("BaseInfiltration: a loot spot gave no loot.");
                continue;
            }
            m_Loots.push_back(loot);
            loot->OnLooted().AddListener(*this, [this](Loot& taken) { HandleTakeLoot(taken); });
        }
    SetBackground(m_OutsideBackgroundColor);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->CarDoorOpenAndCloseSound());
    ClampWeapons();
    SetObjective(kObjectiveBaseInfiltration1, false);
    ShowBanner(game.BaseInfiltrationMission);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->BlackscreenFadeOut();
    // Each listener keeps its own door pointer, which lets HandleTransition serve all the doors
    // and tell them apart by address.
    for (Transition* door : Doors())
        door->OnInteracted().AddListener(*this, [this, door](Interactable&) { HandleTransition(*door); });
    KeepViewInArea();
    if (!Net::IsHost()) co_return;
    ListenForLoss();
    for (StealthEnemySpawnPoint* point : m_IdleGuardSpawns)
        if (point) SpawnIdleGuard(*point);
    for (StealthEnemySpawnPoint* point : m_PatrollingGuardSpawns)
        if (point) SpawnPatrolGuard(*point);
    StartRoutine(CoRespawnPatrolGuards());
}

void BaseInfiltration::OnUpdate() {
    StealthModeBase::OnUpdate();
    ClampWeapons();
    KeepViewInArea();
}

// Limits the camera to the area the soldier stands in. While the soldier hides or is between
// areas, the last bounds stay in force.
void BaseInfiltration::KeepViewInArea() {
    PlayerCameraController* camera = PlayerCameraController::Instance();
    const PlayerController* soldier = PlayerController::Instance();
    if (!camera || !soldier || Hiding() || m_Areas.empty()) return;
    const Engine::Vector2 area = AreaAt(soldier->GetTransform().Position().x);
    if (area.y > area.x) camera->m_HorizontalBounds = area;
}

// ---- weapons ----

void BaseInfiltration::ClampWeapons() {
    // Every gun the soldier holds reaches no further than the base's rooms,
    // whether it came with the loadout, a respawn or a pickup.
    const PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    // The test is written as a negated range check so that a NaN range fails it too. NaN and
    // infinity become 0, a negative range becomes 0, and a finite one that is too long becomes
    // MaxWeaponRange.
    for (WeaponBase* weapon : {soldier->CurrentWeapon(), soldier->AltWeapon()})
        if (weapon && !(weapon->Range() >= 0 && weapon->Range() <= MaxWeaponRange))
            weapon->SetRange(std::clamp(std::isfinite(weapon->Range()) ? weapon->Range() : 0.0f, 0.0f, MaxWeaponRange));
}

// Clamping at creation means the limit holds at once and does not wait for the next OnUpdate.
void BaseInfiltration::OnPrimaryWeaponCreated(WeaponBase* weapon) {
    StealthModeBase::OnPrimaryWeaponCreated(weapon);
    if (weapon) weapon->SetRange(std::clamp(weapon->Range(), 0.0f, MaxWeaponRange));
}

void BaseInfiltration::OnSecondaryWeaponCreated(WeaponBase* weapon) {
    StealthModeBase::OnSecondaryWeaponCreated(weapon);
    if (weapon) weapon->SetRange(std::clamp(weapon->Range(), 0.0f, MaxWeaponRange));
}

// ---- guards ----

HumanoidStealthCharacter* BaseInfiltration::SpawnGuard(Engine::Vector3 position, Equipment weapon) {
    // The draw runs from 0 to 99, so a chance of 30 makes the draws 0 to 29 special. A special
    // guard has 150 health and 150 armor instead of 100 and none.
    const bool special = Engine::Random::Range(0, 100) < GetStealthSpecialUnitSpawnChanceWithDifficultyFactor();
    UnitSpawnData data;
    data.Position = position;
    data.Weapon = weapon;
    data.Health = special ? 150 : 100;
    data.Armor = special ? 150 : 0;
    data.CosmeticHat = special ? Equipment::Hat_TacticalHelmet : Equipment::Hat_Cap;
    data.CosmeticBack = Equipment::None;
    data.MoveSpeed = 0.3f;
    data.UnitColor = Engine::Color{0, 0, 0, 1};
    return SpawnStealthEnemy(data);
}

void BaseInfiltration::SpawnIdleGuard(StealthEnemySpawnPoint& point) {
    HumanoidStealthCharacter* guard = SpawnGuard(point.GetTransform().Position(), point.Weapon());
    if (!guard) return;
    if (StealthDetector* d = guard->StealthDetector()) d->SetAIState(AIState::Idle);
    guard->SetIdleFacingLeft(point.LookingLeft());
    // An idle guard must have no entry here, because OnStealthEnemyDead queues a respawn for any
    // guard that has one.
    m_PatrolOf.erase(guard);
}

// Serves both the first spawn and later respawns. The route keeps the order of the spawn point's
// patrol points and skips those not set.
void BaseInfiltration::SpawnPatrolGuard(StealthEnemySpawnPoint& point) {
    HumanoidStealthCharacter* guard = SpawnGuard(point.GetTransform().Position(), point.Weapon());
    if (!guard) return;
    if (StealthDetector* d = guard->StealthDetector()) d->SetAIState(AIState::Patrol);
    std::vector<Engine::Vector3> route;
    for (Engine::Transform* t : point.PatrolPoints())
        if (t) route.push_back(t->Position());
    guard->SetPatrolPoints(std::move(route));
    // Remembers where this guard came from, so that its death can put the same point up for
    // respawn.
    m_PatrolOf[guard] = &point;
}

// Only guards with an entry in m_PatrolOf are queued; idle guards count as killed and stay dead.
// Removing the entry keeps the map free of pointers to dead guards.
void BaseInfiltration::OnStealthEnemyDead(HumanoidStealthCharacter& guard) {
    ++m_Killed;
    const auto it = m_PatrolOf.find(&guard);
    if (it == m_PatrolOf.end()) return;
    m_DeadPatrolGuardSpawnPoints.push_back(it->second);
    m_PatrolOf.erase(it);
}

// Tries at once and then every 5 seconds. The routine ends for good when the status is no longer
// Stealth.
Engine::Routine BaseInfiltration::CoRespawnPatrolGuards() {
    while (StealthStatus() == Tarvex::StealthStatus::Stealth) {
        if (InGameManager::Instance()) RespawnDeadPatrolGuards();
        co_await Engine::WaitForSeconds(5);
    }
}

void BaseInfiltration::RespawnDeadPatrolGuards() {
    if (!Net::IsHost() || StealthStatus() != Tarvex::StealthStatus::Stealth) return;
    const InGameManager* manager = InGameManager::Instance();
    // Works on a copy, since the loop erases from the member list while it runs.
    const std::vector<StealthEnemySpawnPoint*> dead = m_DeadPatrolGuardSpawnPoints;
    for (StealthEnemySpawnPoint* point : dead) {
        if (!point) continue;
        const Engine::Vector3 at = point->GetTransform().Position();
        bool clear = true;
        if (manager)
            for (const PlayerController* p : manager->Players()) {
                if (!p) continue;
                const Engine::Vector3 s = p->GetTransform().Position();
                // One soldier too near is enough to hold the point back, dead or alive. A soldier
                // 3 units across and 4 up is 5 away, which blocks the point if the set distance is
                // above 5. A blocked point stays in the list for the next try.
                if (std::hypot(s.x - at.x, s.y - at.y) < m_RespawnDeadPatrolGuardDistance) clear = false;
            }
        if (!clear) continue;
        m_DeadPatrolGuardSpawnPoints.erase(
            std::find(m_DeadPatrolGuardSpawnPoints.begin(), m_DeadPatrolGuardSpawnPoints.end(), point));
        SpawnPatrolGuard(*point);
    }
}

// ---- doors ----

void BaseInfiltration::HandleTransition(Transition& door) {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || soldier->Dead()) return;
    soldier->Teleport(door.Destination());
    // The bounds follow from the soldier's position, so they are renewed after the teleport and
    // before the camera jumps; otherwise the camera would jump under the limits of the room just
    // left.
    KeepViewInArea();
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->MoveInstantly();
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->DoorOpenSound());
    // The doors to and from the command room match neither case and leave the background as it is.
    if (&door == m_ToBuildingTransition) SetBackground(m_InsideBackgroundColor);
    else if (&door == m_ToOutsideTransition) SetBackground(m_OutsideBackgroundColor);
}

// ---- documents ----

void BaseInfiltration::HandleTakeLoot(Loot& loot) {
    if (!Net::IsHost()) return;
    loot.OnLooted().RemoveAllListeners();
    Net::Call(*this, "SyncTakeLoot", Net::Target::All, {static_cast<std::uint8_t>(loot.LootType())});
}

void BaseInfiltration::SyncTakeLoot(std::uint8_t) {
    // Never more documents than spots: a repeated word opens nothing twice.
    if (m_CollectedLoots >= LootSpotCount()) return;
    ++m_CollectedLoots;
    // Each player raises the score and the document count locally, so both depend on this call
    // reaching everyone.
    if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + 50);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScore(GotScoreType::FoundDocument, 50);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->PickupMedikitSound());
    // With four spots, the first three documents stop here and the fourth opens the exit.
    if (m_CollectedLoots < LootSpotCount()) return;
    m_EscapeAvailable = true;
    ShowBanner(I18N::LanguageManager::Data().game.BaseInfiltrationObjectiveText2);
    SetObjective(kObjectiveBaseInfiltration2, false);
    if (m_EscapeTrigger) m_EscapeTrigger->GetGameObject().SetActive(true);
}

// ---- the exit ----

void BaseInfiltration::OnEscapeEntered() {
    const PlayerController* soldier = PlayerController::Instance();
    if (!m_EscapeAvailable || !soldier || soldier->Dead() ||
        !m_EscapeArea.Near(soldier->GetTransform().Position(), TriggerReach))
        return;
    // The host needs no message and clears the game directly.
    if (Net::IsHost()) {
        GameClear();
        return;
    }
    // A guest's exit ends the battle only on the host's word.
    if (m_EscapeAsked) return;
    m_EscapeAsked = true;
    Net::Call(*this, "HandleEscapeTrigger", Net::Target::Host);
}

// Any player may send this call, so the host decides from its own document count and the sender's
// position, not from what the guest believes.
void BaseInfiltration::HandleEscapeTrigger() {
    if (!Net::IsHost()) return;
    // The test for zero matters in a base without spots, where 0 < 0 is false and the exit would
    // otherwise be accepted.
    if (m_CollectedLoots < LootSpotCount() || LootSpotCount() == 0) {
        Engine::Log::Warning("BaseInfiltration: refused an exit before every document was taken.");
        return;
    }
    if (!SenderAt(m_EscapeArea)) {
        Engine::Log::Warning("BaseInfiltration: refused an exit from a soldier not at it.");
        return;
    }
    GameClear();
}

// ---- loud ----

void BaseInfiltration::OnLoud() {
    if (!Net::IsHost()) return;
    m_LoudEnemyWeapons = {Equipment::Weapon_MK18, Equipment::Weapon_MP7, Equipment::Weapon_MK14, Equipment::Weapon_M249,
                          Equipment::Weapon_BeneliM4};
    StartRoutine(CoLoudSpawner());
}

// The first wave comes after 15 seconds, later with the DelayedResponse ability, and the next ones
// follow 3 seconds apart until the battle is cleared or lost.
Engine::Routine BaseInfiltration::CoLoudSpawner() {
    co_await Engine::WaitForSeconds(15);
    if (const InGameManager* manager = InGameManager::Instance(); manager && manager->HasAbility(AbilityType::DelayedResponse))
        co_await Engine::WaitForSeconds(GameSettings::AbilityDelayedResponseBonusValue);
    while (!Clear() && !IsGameOver()) {
        SpawnEnemies();
        CountSpawnCycle();
        co_await Engine::WaitForSeconds(3);
    }
}

// Runs after the wave is spawned, so the tenth wave still has the old strength and the eleventh is
// the first with one more spawner and 25 more health and armor. After the twentieth the step is
// repeated; from then on the strength stays level.
void BaseInfiltration::CountSpawnCycle() {
    ++m_SpawnCycles;
    if (m_SpawnCycles == 10 || m_SpawnCycles == 20) {
        ++m_ActiveSpawnerCount;
        m_LoudEnemyHealth += 25;
        m_LoudEnemyArmor += 25;
    }
}

// Picks spawn points ahead of the leading soldier, nearest first. On the way in, the soldier with
// the largest x leads and points to the left are dropped; once the exit is open, the smallest x
// leads and points to the right are dropped. With soldiers at 10 and 40 on the way in, a point at
// 35 is behind, one at 55 is too near, and one at 65 at the same height qualifies.
std::vector<Engine::Transform*> BaseInfiltration::GetClosestLoudSpawns() const {
    Engine::Vector3 ref{};
    const PlayerController* own = PlayerController::Instance();
    bool found = false;
    if (const InGameManager* manager = InGameManager::Instance())
        for (const PlayerController* p : manager->Players()) {
            if (!p) continue;
            const Engine::Vector3 at = p->GetTransform().Position();
            if (!found || (m_EscapeAvailable ? at.x < ref.x : at.x > ref.x)) ref = at, found = true;
        }
    // Falls back on the own soldier when the manager gives no players; with neither, the result is
    // empty.
    if (!found && own) ref = own->GetTransform().Position(), found = true;
    std::vector<std::pair<float, Engine::Transform*>> candidates;
    if (found)
        for (Engine::Transform* point : m_LoudSpawnPoints) {
            if (!point) continue;
            const Engine::Vector3 p = point->Position();
            if (m_EscapeAvailable ? p.x > ref.x : p.x < ref.x) continue;
            const float d = std::hypot(p.x - ref.x, p.y - ref.y);
            if (d > kLoudSpawnDistance) candidates.emplace_back(d, point);
        }
    // Points at equal distance keep their order from m_LoudSpawnPoints.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Engine::Transform*> out;
    for (const auto& c : candidates) out.push_back(c.second);
    return out;
}

// Spawns at most one enemy per point and returns how many appeared. Fewer suitable points than
// active spawners simply make a smaller wave.
int BaseInfiltration::SpawnEnemies() {
    if (!Net::IsHost() || m_LoudEnemyWeapons.empty()) return 0;
    const std::vector<Engine::Transform*> points = GetClosestLoudSpawns();
    int spawned = 0;
    for (int i = 0; i < m_ActiveSpawnerCount && i < static_cast<int>(points.size()); ++i) {
        // Checked for each enemy, as m_Alive grows inside the loop: with a limit of 10 and 9
        // alive, one more is spawned and the other points are skipped.
        if (m_Alive >= m_MaxSpawn) continue;
        UnitPlan plan;
        plan.templateName = "Enemy";
        plan.hp = GetHPWithDifficultyFactor(m_LoudEnemyHealth);
        plan.armor = ArmorSetting::Exact;
        plan.armorValue = GetAPWithDifficultyFactor(m_LoudEnemyArmor);
        plan.color = Engine::Color{0, 0, 0, 1};
        plan.speed = GetSpeedWithDifficultyFactor(0.3f);
        plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
        plan.weapons = {m_LoudEnemyWeapons[Engine::Random::Range(0, static_cast<int>(m_LoudEnemyWeapons.size()))]};
        plan.destroyDroppedWeapon = true;
        plan.headGear = Equipment::Hat_TacticalHelmet;
        plan.backGear = Equipment::Back_TacticalBackpack;
        // A failed spawn is not counted, since no death would ever bring m_Alive down again for
        // it.
        if (!SpawnFromPlan(plan, points[i]->Position(), false)) continue;
        ++m_Alive;
        ++spawned;
    }
    return spawned;
}

// The counterpart to the count in SpawnEnemies: each death frees a place under m_MaxSpawn for a
// later wave.
void BaseInfiltration::OnSpawnedUnitDead(Health&, bool) {
    ++m_Killed;
    --m_Alive;
}

}  // namespace Tarvex
