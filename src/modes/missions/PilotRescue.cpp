/*
 * Runs a pilot rescue mission as a chain of one-way flags, from pilot spawned to final assault,
 * extraction called, aircraft landed and escaped. Touching a trigger sends a named call to the
 * devices; the host checks the sender's place before it acts, and the host alone spawns units.
 * Each device runs its own countdowns, texts and scenery animation, so these depend on the same
 * difficulty being set everywhere. The coroutine begun in OnStart leads the host through the
 * stages by polling the flags that the trigger handlers set, while the other devices follow
 * through remote calls. Handles to the squad and the pilot are emptied or tested before use,
 * because those units can die at any time.
 */
#include "modes/missions/PilotRescue.h"

#include <algorithm>
#include <cmath>

#include "app/Battlefield.h"
#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/GotScoreType.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBox.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/MachineCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "characters/VehicleCharacterController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(PilotRescue, MissionModeBase) {
    using T = PilotRescue;
    // The quoted names are the keys by which fields are bound and calls are found. A name passed
    // to Net::Call or Invoke further down must match its entry here letter for letter.
    c.Field("m_ReinforcementTimerText", &T::m_ReinforcementTimerText);
    c.Field("m_ReinforcementHelo", &T::m_ReinforcementHelo);
    c.Field("m_MGGunnerSpawnPoints", &T::m_MGGunnerSpawnPoints);
    c.Field("m_ATGunnerSpawnPoints", &T::m_ATGunnerSpawnPoints);
    c.Field("m_GiantZombieSpawnPoints", &T::m_GiantZombieSpawnPoints);
    c.Field("m_ScenaryFirstTakeOffHelo1", &T::m_ScenaryFirstTakeOffHelo1);
    c.Field("m_ScenaryFirstTakeOffHelo2", &T::m_ScenaryFirstTakeOffHelo2);
    c.Field("m_ScenaryFirstTakeOffHelo3", &T::m_ScenaryFirstTakeOffHelo3);
    c.Field("m_ExtractionOsprey", &T::m_ExtractionOsprey);
    c.Field("m_EscapeOspreyLandingPosition", &T::m_EscapeOspreyLandingPosition);
    c.Field("m_EscapePlayerPosition", &T::m_EscapePlayerPosition);
    c.Field("m_SpawnAllyPilotTrigger", &T::m_SpawnAllyPilotTrigger);
    c.Field("m_AllyPilotSpawnPoint", &T::m_AllyPilotSpawnPoint);
    c.Field("m_PilotFollowTrigger", &T::m_PilotFollowTrigger);
    c.Field("m_NextPhaseTriggers", &T::m_NextPhaseTriggers);
    c.Field("m_CallExtractionHeloTrigger", &T::m_CallExtractionHeloTrigger);
    c.Field("m_EscapeTrigger", &T::m_EscapeTrigger);
    // The triggers' calls come from any player's device: the host checks
    // who stands where; the rest are the host's word.
    c.Remote("HandlePilotSpawnTrigger", &T::HandlePilotSpawnTrigger, Engine::CallPolicy::Open);
    c.Remote("HandlePilotFollowTrigger", &T::HandlePilotFollowTrigger, Engine::CallPolicy::Open);
    c.Remote("HandleIncreasePhaseTrigger", &T::HandleIncreasePhaseTrigger, Engine::CallPolicy::Open);
    c.Remote("HandleCallExtractionTrigger", &T::HandleCallExtractionTrigger, Engine::CallPolicy::Open);
    c.Remote("HandleEscapeTrigger", &T::HandleEscapeTrigger, Engine::CallPolicy::Open);
    c.Remote("StartExtractionPhase", &T::StartExtractionPhase, Engine::CallPolicy::HostOnly);
    c.Remote("SpawnReinforcementHelo", &T::SpawnReinforcementHelo, Engine::CallPolicy::HostOnly);
    c.Remote("CreateSupplies", &T::CreateSupplies, Engine::CallPolicy::HostOnly);
    // Registered as a plain method, since it is run by Invoke on the same device and not through
    // Net::Call. The spelling has to stay the same as in CoStartReinforcementTimer.
    c.Method("HideReinformentText", &T::HideReinformentText);
}

namespace {

// Objective numbers for RunOpening and SetObjective, used in rising order as the mission moves on.
constexpr int kPilotRescueMission1 = 4, kPilotRescueMission2 = 5, kPilotRescueMission3 = 6, kReadyForExtraction = 7,
              kEscape = 8;
// The values are indices into m_Squad and into the offset and reach tables of SpawnSquadMember, so
// a reordering here must be carried over to both tables.
enum Member { FrontRifleman = 0, RearRifleman = 1, FrontMachineGunner = 2, Sniper = 3, RearMachineGunner = 4 };

// Positions that arrive in a call pass through this before Battlefield::Accept, so that NaN or
// infinity is turned away before it can reach a transform.
bool Finite(Engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

// ---- tables

std::vector<GameDifficultyPhase> PilotRescue::PilotRescuePhases() {
    using E = Equipment;
    auto phase = [](const char* name, std::vector<E> weapons, float hp, float speed) {
        GameDifficultyPhase p;
        p.phaseName = name;
        p.weapons = std::move(weapons);
        p.enemyHP = hp;
        p.enemySpeed = speed;
        return p;
    };
    // The order of the entries is the order of play: m_CurrentPhase is an index that RaisePhase
    // moves forward one step at a time. A weapon may stand in a list twice, and PlanEnemy hands
    // the list on with its repeats.
    return {phase("Entry", {E::Weapon_Glock17, E::Weapon_Glock17, E::Weapon_AKS74U, E::Weapon_VZ61}, 100, 0.2f),
            phase("Chase", {E::Weapon_Glock17, E::Weapon_AKS74U, E::Weapon_AK47, E::Weapon_VZ61}, 150, 0.225f),
            phase("Assault", {E::Weapon_Glock17, E::Weapon_AK47, E::Weapon_AK47, E::Weapon_AKS74U, E::Weapon_RPK}, 200,
                  0.275f),
            phase("Assault2",
                  {E::Weapon_Glock17, E::Weapon_AK47, E::Weapon_AK47, E::Weapon_AKS74U, E::Weapon_AKS74U, E::Weapon_G3,
                   E::Weapon_RPK},
                  250, 0.3f)};
}

// Seconds the players must hold out after calling the aircraft, counted down in
// CoStartExtractionPhase. A value outside the five cases throws instead of giving a hold of no
// length.
int PilotRescue::GetHoldTime(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 45;
        case Difficulty::Normal: return 60;
        case Difficulty::Hard: return 85;
        case Difficulty::Extreme: return 90;
        case Difficulty::Nightmare: return 100;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Unlike the hold time, this figure falls as the difficulty rises, from 30 on Easy to 9 on
// Nightmare.
int PilotRescue::GetTechnicalSpawnCount(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 30;
        case Difficulty::Normal: return 20;
        case Difficulty::Hard: return 15;
        case Difficulty::Extreme: return 12;
        case Difficulty::Nightmare: return 9;
        default: throw InvalidEnum("Difficulty", d);
    }
}

namespace {
// Turns a difficulty into a step from 0 to 4 for the formulas and the table below. The switch
// keeps that independent of the enum's own values, and the throw keeps any other value from
// becoming a table index.
int Ordinal(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 1;
        case Difficulty::Hard: return 2;
        case Difficulty::Extreme: return 3;
        case Difficulty::Nightmare: return 4;
        default: throw std::invalid_argument(std::string("Invalid Difficulty:") + std::string(Engine::EnumName(d)));
    }
}
}  // namespace

// Seconds between reinforcements before the final assault: Easy gives 60, Hard 60 + 20 * 2 = 100,
// Nightmare 140.
int PilotRescue::GetReinforcementTime(Difficulty d) { return 60 + 20 * Ordinal(d); }

int PilotRescue::GetFinalAssaultReinforcementTime(Difficulty d) {
    // One entry for each step that Ordinal can return, so the table must keep five entries for the
    // lookup to stay in bounds.
    static const int table[] = {10, 12, 15, 20, 25};
    return table[Ordinal(d)];
}

// Interval once the extraction has been called: 15 seconds on Easy, 25 on Hard, 35 on Nightmare.
int PilotRescue::GetFinalHoldReinforcementTime(Difficulty d) { return 15 + 5 * Ordinal(d); }

Difficulty PilotRescue::GlobalData_Difficulty() { return GlobalData::Difficulty; }

// Each kind of kill is cut to a whole number before the sum. With a kill reward of 1.5, one
// machine gunner and one anti-tank gunner give 7 + 7 = 14, not the 15 that a single cut at the end
// would give.
int PilotRescue::ExtraCashReward() const {
    const float k = KillCashReward();
    return static_cast<int>(k * static_cast<float>(m_KilledSpecial[MGGunner]) * 5) +
           static_cast<int>(k * static_cast<float>(m_KilledSpecial[ATGunner]) * 5) +
           static_cast<int>(k * static_cast<float>(m_KilledSpecial[Technical]) * 15);
}

// Built like the cash reward with multipliers twice as large, and again cut to whole numbers term
// by term.
int PilotRescue::ExtraEXPReward() const {
    const float k = KillEXPReward();
    return static_cast<int>(k * static_cast<float>(m_KilledSpecial[MGGunner]) * 10) +
           static_cast<int>(k * static_cast<float>(m_KilledSpecial[ATGunner]) * 10) +
           static_cast<int>(k * static_cast<float>(m_KilledSpecial[Technical]) * 30);
}

std::string PilotRescue::MissionText(int stage) const {
    const auto& g = I18N::LanguageManager::Data().game;
    // Any stage other than 1 or 2 gets the third text.
    return stage == 1 ? g.pilotRescueMission1 : stage == 2 ? g.pilotRescueMission2 : g.pilotRescueMission3;
}

BaseCharacterController* PilotRescue::Pilot() const { return m_AllyPilot.Get(); }

// Returns null for an index outside the squad and also for a slot whose soldier is dead or not yet
// spawned, so callers need only one test.
BaseCharacterController* PilotRescue::SquadMember(int member) const {
    return member >= 0 && member < 5 ? m_Squad[member].Get() : nullptr;
}

int PilotRescue::SquadAlive() const {
    int n = 0;
    // A comparison yields 0 or 1, so the sum is the number of slots whose handle still finds a
    // unit.
    for (const auto& m : m_Squad) n += m.Get() != nullptr;
    return n;
}

// A trigger of a later stage is hidden at the start and therefore counts as closed until its stage
// shows it.
bool PilotRescue::TriggerOpen(const UI::ColliderTrigger* trigger) const {
    return trigger && !trigger->Fired() && trigger->GetGameObject().ActiveInHierarchy();
}

void PilotRescue::PlayState(Engine::GameObject* object, const std::string& state) {
    if (!object) return;
    // The fade of 0.01 makes the change of state practically immediate. Objects without an
    // animator are left as they are.
    if (auto* animator = object->GetComponent<Engine::Anim::Animator>()) animator->CrossFade(state, 0.01f);
}

void PilotRescue::Show(Engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Destroys the whole object that carries the trigger and empties the handle, so a second call for
// the same trigger does nothing.
void PilotRescue::RemoveTrigger(Engine::Handle<UI::ColliderTrigger>& trigger) {
    if (UI::ColliderTrigger* t = trigger.Get()) Engine::Destroy(&t->GetGameObject());
    trigger = {};
}

// A device's own trigger call runs here with its own actor as the sender.
bool PilotRescue::FromHostOrHere() const {
    const int sender = Net::RemoteSender();
    // Sender 0 is treated like this device's own actor; any other sender has to be the host.
    return sender == 0 || sender == Net::LocalActor() || Net::CallFromHost();
}

// ---- start

void PilotRescue::OnStart() {
    // The phases must be in place before the coroutine starts, because SpawnEnemy indexes m_Phases
    // without a check.
    m_Phases = CreatePhases();
    m_MaxEnemySpawnCount = GetMaxSpawnCountWithDifficultyFactor(30);
    StartRoutine(CoStartGame());
}

void PilotRescue::HandleTriggers() {
    // Stores the trigger's area apart from the trigger itself, so the host can still test a
    // sender's position after the object is hidden or destroyed. The listener keeps the bare
    // pointer in call, so the name must outlive it, as string literals do.
    auto wire = [this](UI::ColliderTrigger* trigger, Area& area, Engine::Handle<UI::ColliderTrigger>& handle,
                       const char* call) {
        area = AreaOf(trigger);
        handle = Engine::Handle<UI::ColliderTrigger>(trigger);
        if (trigger) trigger->OnTriggered().AddListener(*this, [this, call] { Net::Call(*this, call, Net::Target::All); });
    };
    wire(m_SpawnAllyPilotTrigger, m_PilotSpawnArea, m_PilotSpawnHandle, "HandlePilotSpawnTrigger");
    wire(m_PilotFollowTrigger, m_PilotFollowArea, m_PilotFollowHandle, "HandlePilotFollowTrigger");
    wire(m_CallExtractionHeloTrigger, m_CallExtractionArea, m_CallExtractionHandle, "HandleCallExtractionTrigger");
    wire(m_EscapeTrigger, m_EscapeArea, m_EscapeHandle, "HandleEscapeTrigger");
    // The three phase lists are rebuilt together and stay as long as m_NextPhaseTriggers, since
    // one index is used for all of them.
    m_PhaseAreas.clear();
    m_PhaseHandles.clear();
    m_PhaseServed.assign(m_NextPhaseTriggers.size(), false);
    // An empty entry still takes a slot. With triggers A, none, B, the last one sends index 2 and
    // the handler finds it at m_PhaseHandles[2].
    for (std::size_t i = 0; i < m_NextPhaseTriggers.size(); ++i) {
        UI::ColliderTrigger* t = m_NextPhaseTriggers[i];
        m_PhaseAreas.push_back(AreaOf(t));
        m_PhaseHandles.emplace_back(t);
        if (t)
            t->OnTriggered().AddListener(*this, [this, i] {
                Net::Call(*this, "HandleIncreasePhaseTrigger", Net::Target::All, {static_cast<std::int32_t>(i)});
            });
    }
}

// Every device runs the part up to the reinforcement timer. After that only the host goes on,
// through the enemy waves, the extraction and the clear.
Engine::Routine PilotRescue::CoStartGame() {
    const auto& g = I18N::LanguageManager::Data().game;
    RunOpening(kPilotRescueMission1, ForwardObjectives(), MissionText(1));
    Show(m_ReinforcementHelo, false);
    UI::Widgets::SetText(m_ReinforcementTimerText, "");
    // The areas are kept before the later stages' triggers are hidden.
    HandleTriggers();
    Show(m_ExtractionOsprey, false);
    if (m_CallExtractionHeloTrigger) Show(&m_CallExtractionHeloTrigger->GetGameObject(), false);
    if (m_EscapeTrigger) Show(&m_EscapeTrigger->GetGameObject(), false);
    LabelTrigger(m_PilotFollowTrigger, g.rescue);
    LabelTrigger(m_CallExtractionHeloTrigger, g.requestExtraction);
    LabelTrigger(m_EscapeTrigger, g.escape);
    // The squad is placed at the scenery helicopters' positions, so this comes before their
    // take-off coroutines start.
    if (Net::IsHost()) SpawnFirstSquad();
    for (Engine::GameObject* helo : {m_ScenaryFirstTakeOffHelo1, m_ScenaryFirstTakeOffHelo2, m_ScenaryFirstTakeOffHelo3})
        if (helo) StartRoutine(CoPlayRandomTakeOffAnimation(helo));
    // Every device counts the living players for itself.
    ListenForLoss();
    co_await Wait(2);
    StartRoutine(CoStartReinforcementTimer());
    // The other devices stop here; their later stages are set off by the trigger calls and by
    // StartExtractionPhase.
    if (!Net::IsHost()) co_return;
    StartRoutine(CoSpawnCloseAirSupport(5));
    SpawnStationaryUnits();
    // Comes back when the final assault begins or the game is over. In the second case the final
    // assault coroutine started next ends at its first test.
    co_await CoSpawnEnemies();
    StartRoutine(CoSpawnFinalAssaultEnemies());
    while (!m_EscapeHeloComing) co_await Engine::NextFrame{};
    // Sent to the others only, because the host runs the same coroutine itself on the next line
    // and waits for its end.
    Net::Call(*this, "StartExtractionPhase", Net::Target::Others);
    co_await CoStartExtractionPhase();
    while (!m_Escaped) co_await Engine::NextFrame{};
    // Leaves five seconds for the aircraft's take-off to be seen before the mission is cleared.
    co_await Wait(5);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideETAText();
    GameClear();
}

Engine::Routine PilotRescue::CoPlayRandomTakeOffAnimation(Engine::GameObject* helo) {
    // A handle is kept across the waits instead of the pointer, so that a helicopter destroyed in
    // the meantime is found as null, which PlayState and Show accept.
    Engine::Handle<Engine::GameObject> handle(helo);
    // A separate random delay for each helicopter keeps the three from lifting off in step.
    co_await Wait(Engine::Random::Range(0.0f, 1.0f));
    PlayState(handle.Get(), "TakeOff");
    co_await Wait(7);
    Show(handle.Get(), false);
}

// ---- triggers

void PilotRescue::HandlePilotSpawnTrigger() {
    // Devices other than the host only take the trigger away; the pilot and the aircraft come from
    // the host.
    if (!Net::IsHost()) {
        if (FromHostOrHere()) RemoveTrigger(m_PilotSpawnHandle);
        return;
    }
    // One pilot, for a soldier at the trigger.
    if (m_PilotSpawned || IsGameOver() || !SenderAt(m_PilotSpawnArea)) {
        // If two players set off the trigger, the second call finds the pilot already spawned and
        // ends without a warning.
        if (!m_PilotSpawned) Engine::Log::Warning("PilotRescue: refused a pilot trigger from a soldier not at it.");
        return;
    }
    RemoveTrigger(m_PilotSpawnHandle);
    m_PilotSpawned = true;
    if (m_AllyPilotSpawnPoint) SpawnAllyPilot(OnGround(m_AllyPilotSpawnPoint->Position()));
    // Two strikes follow the pilot's appearance, one at once and one three seconds later; the
    // later one is dropped if the game has ended by then.
    SpawnCloseAirSupport();
    StartRoutine(CoSpawnCloseAirSupport(3));
}

void PilotRescue::HandlePilotFollowTrigger() {
    // The stage changes once. A repeated call would otherwise set the countdown back to 10 and
    // start the music again.
    if (m_FinalAssault) return;
    if (Net::IsHost()) {
        // The pilot must live to follow, and the sender stand at him.
        if (!m_AllyPilot.Get() || !SenderAt(m_PilotFollowArea)) {
            Engine::Log::Warning("PilotRescue: refused a follow trigger before the pilot lives or from afar.");
            return;
        }
    } else if (!FromHostOrHere()) {
        return;
    }
    RemoveTrigger(m_PilotFollowHandle);
    ShowBanner(MissionText(2));
    SetObjective(kPilotRescueMission2, ForwardObjectives());
    // This flag ends the loop in CoSpawnEnemies, which lets the host move on to the final assault.
    // It also changes enemy speed, the number of supply boxes and the squad's size.
    m_FinalAssault = true;
    m_ReinforcementTime = GetFinalAssaultReinforcementTime(GlobalData::Difficulty);
    // The running countdown is replaced at once, while the new interval counts from its next
    // expiry: on Hard the helicopter comes after about 10 seconds and then every 15.
    m_CurrentReinforcementTimer = 10;
    if (UI::ColliderTrigger* t = m_CallExtractionHandle.Get()) Show(&t->GetGameObject(), true);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlayMusic(audio->PilotRescueEscapeMusic());
    // The pilot follows the host's own soldier, whichever player touched the trigger.
    if (Net::IsHost())
        if (HumanoidFollowingCharacterController* pilot = m_AllyPilot.Get())
            if (PlayerController* own = PlayerController::Instance()) pilot->SetFollowingTarget(&own->GetTransform());
}

void PilotRescue::HandleIncreasePhaseTrigger(int index) {
    // The index arrives with a remote call, so it is checked before it is used on any of the phase
    // lists.
    if (index < 0 || index >= static_cast<int>(m_PhaseHandles.size())) {
        Engine::Log::Warning(Engine::Str("PilotRescue: refused phase trigger ", index, "."));
        return;
    }
    if (!Net::IsHost()) {
        if (FromHostOrHere()) RemoveTrigger(m_PhaseHandles[index]);
        return;
    }
    // The served mark makes a trigger count once, even if several devices send its call before the
    // object is gone.
    if (m_PhaseServed[index] || !SenderAt(m_PhaseAreas[index])) return;
    m_PhaseServed[index] = true;
    RemoveTrigger(m_PhaseHandles[index]);
    RaisePhase();
}

void PilotRescue::RaisePhase() {
    // The index stops at the last phase: with four phases, 2 becomes 3 and a further raise stays
    // at 3. The technical is sent in either case.
    m_CurrentPhase = std::min(m_CurrentPhase + 1, static_cast<int>(m_Phases.size()) - 1);
    SpawnFrontSpecial();
}

void PilotRescue::HandleCallExtractionTrigger() {
    // Later calls end here, so the extraction begins once and the interval is not set again.
    if (m_EscapeHeloComing) return;
    // Extraction only in the final assault, for a soldier at the point.
    if (!m_FinalAssault || (Net::IsHost() ? !SenderAt(m_CallExtractionArea) : !FromHostOrHere())) {
        Engine::Log::Warning("PilotRescue: refused an extraction call out of its stage or from afar.");
        return;
    }
    RemoveTrigger(m_CallExtractionHandle);
    // On the host, CoStartGame is polling this flag and starts the hold when it sees it. The final
    // assault loop also reads it and sends its second enemy and its specials from the front from
    // then on.
    m_EscapeHeloComing = true;
    // The hold's own interval, from the next expiry on.
    m_ReinforcementTime = GetFinalHoldReinforcementTime(GlobalData::Difficulty);
}

void PilotRescue::HandleEscapeTrigger() {
    if (m_Escaped) return;
    if (Net::RemoteSender() != 0 && Net::RemoteSender() != Net::LocalActor()) {
        // For a call from another device, a client accepts only the host's word, while the host
        // wants the aircraft landed and the sender standing in the escape area.
        if (!Net::IsHost() ? !Net::CallFromHost() : !(m_EscapeAvailable && SenderAt(m_EscapeArea))) {
            Engine::Log::Warning("PilotRescue: refused a boarding before the aircraft landed or from afar.");
            return;
        }
    }
    RemoveTrigger(m_EscapeHandle);
    // Ends the host's wait in CoStartGame, which clears the mission five seconds later.
    m_Escaped = true;
    PlayState(m_ExtractionOsprey, "TakeOff");
    const Engine::Vector3 aboard = m_EscapePlayerPosition ? m_EscapePlayerPosition->Position() : Engine::Vector3{};
    if (Net::IsHost())
        for (int member : {int{FrontMachineGunner}, int{FrontRifleman}, -1, int{RearMachineGunner}, int{RearRifleman}, int{Sniper}}) {
            HumanoidFollowingCharacterController* unit = member < 0 ? m_AllyPilot.Get() : m_Squad[member].Get();
            // Without a boarding point, aboard is only the zero vector, so nobody may be moved
            // there.
            if (!unit || !m_EscapePlayerPosition) continue;
            unit->Teleport(aboard);
            // With no target left, the unit does not walk off after the player it was following.
            unit->SetFollowingTarget(nullptr);
            // Aboard, out of the fight: a shot at the pilot in the seconds
            // before the clear must not fail a rescue already made.
            if (Health* health = unit->Health()) health->SetDamageFactor(0);
        }
    // The camera takes the aircraft's first child as its target, and keeps its present target if
    // the aircraft has no children.
    if (PlayerCameraController* camera = PlayerCameraController::Instance(); camera && m_ExtractionOsprey)
        if (Engine::Transform* first = m_ExtractionOsprey->GetTransform().ChildCount() > 0
                                           ? m_ExtractionOsprey->GetTransform().GetChild(0)
                                           : nullptr)
            camera->SetTarget(first);
    if (PlayerController* soldier = PlayerController::Instance(); soldier && m_EscapePlayerPosition) {
        soldier->Teleport(aboard);
        // Aboard, out of the fight.
        if (Health* health = soldier->Health()) health->SetDamageFactor(0);
    }
}

// ---- the hold and the aircraft

void PilotRescue::StartExtractionPhase() { StartRoutine(CoStartExtractionPhase()); }

// Runs on every device: the host awaits it in CoStartGame, the others start it through the remote
// call. Each counts its own seconds.
Engine::Routine PilotRescue::CoStartExtractionPhase() {
    const auto& g = I18N::LanguageManager::Data().game;
    ShowBanner(MissionText(3));
    SetObjective(kPilotRescueMission3, ForwardObjectives());
    co_await Wait(3);
    // Zero is shown too, so Easy runs from 45 to 0 in 46 waits of one second, and with the pause
    // before it the aircraft appears after about 49 seconds.
    for (int n = GetHoldTime(GlobalData::Difficulty); n >= 0; --n) {
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowETAText(Engine::Str(g.eta, ": ", n, " ", g.seconds));
        co_await Wait(1);
    }
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowETAText(g.readyForExtraction);
    SetObjective(kReadyForExtraction, ForwardObjectives());
    Show(m_ExtractionOsprey, true);
    // Started without waiting for it, so the hold ends here and the host goes on to watch for the
    // escape.
    StartRoutine(CoSpawnExtractionOsprey());
}

Engine::Routine PilotRescue::CoSpawnExtractionOsprey() {
    Show(m_ExtractionOsprey, true);
    PlayState(m_ExtractionOsprey, "Landing");
    co_await Wait(0.1f);
    if (m_ExtractionOsprey && m_EscapeOspreyLandingPosition)
        m_ExtractionOsprey->GetTransform().SetPosition(m_EscapeOspreyLandingPosition->Position());
    co_await Wait(3.25f);
    // Set only after the landing has played, about 3.35 seconds in. The host refuses remote
    // boarding calls before this; afterwards enemies gain health and the reinforcement timer ends
    // at its next expiry.
    m_EscapeAvailable = true;
    if (UI::ColliderTrigger* t = m_EscapeHandle.Get()) Show(&t->GetGameObject(), true);
    SetObjective(kEscape, ForwardObjectives());
}

// ---- reinforcements

void PilotRescue::ShowReinforcementCount() {
    const auto& g = I18N::LanguageManager::Data().game;
    UI::Widgets::SetText(m_ReinforcementTimerText,
                                 Engine::Str(g.reinforcement, ": ", m_CurrentReinforcementTimer, g.secondsShort));
}

Engine::Routine PilotRescue::CoStartReinforcementTimer() {
    m_ReinforcementTime = m_CurrentReinforcementTimer = GetReinforcementTime(GlobalData::Difficulty);
    // The follow trigger may have fired before this coroutine started. Without this branch the
    // assignment above would overwrite the shorter times that its handler had set.
    if (m_FinalAssault) {
        m_ReinforcementTime = GetFinalAssaultReinforcementTime(GlobalData::Difficulty);
        m_CurrentReinforcementTimer = 10;
    }
    while (true) {
        ShowReinforcementCount();
        co_await Wait(1);
        // The counter expires on reaching 0, so 0 is not displayed: 60 is shown down to 1 and the
        // expiry comes after 60 waits.
        if (--m_CurrentReinforcementTimer > 0) continue;
        // The trigger handlers may have changed the interval during the countdown; the new value
        // takes effect here.
        m_CurrentReinforcementTimer = m_ReinforcementTime;
        if (InGameUIManager* ui = InGameUIManager::Instance())
            ui->ShowETAText(I18N::LanguageManager::Data().game.incomingReinforcement);
        Invoke("HideReinformentText", 5);
        if (Net::IsHost()) {
            SpawnCloseAirSupport();
            Reinforcement();
        }
        // Tested only at an expiry, so one last reinforcement still arrives after the aircraft has
        // landed.
        if (m_EscapeAvailable) {
            UI::Widgets::SetText(m_ReinforcementTimerText, "");
            co_return;
        }
    }
}

void PilotRescue::HideReinformentText() {
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideETAText();
}

// Called on the host alone, so the landing point lies beside the host's soldier. Without a soldier
// this round brings no helicopter.
void PilotRescue::Reinforcement() {
    const PlayerController* own = PlayerController::Instance();
    if (!own) return;
    SpawnReinforcementHelo(OnGround(own->GetTransform().Position() + Engine::Vector3{-2, 0, 0}));
}

// Runs on the host directly and on the others through the call it sends. The position is tested
// first on both sides, so a refused one is neither passed on nor used.
void PilotRescue::SpawnReinforcementHelo(Engine::Vector3 position) {
    if (!Finite(position) || !Battlefield::Accept(position, "a reinforcement helicopter")) {
        Engine::Log::Warning("PilotRescue: refused a reinforcement helicopter off the battlefield.");
        return;
    }
    // Only the host passes the call on, and only to the others; a device that receives it starts
    // the animation and sends nothing.
    if (Net::IsHost()) Net::Call(*this, "SpawnReinforcementHelo", Net::Target::Others, {position});
    StartRoutine(CoSpawnReinforcementHelo(position));
}

// One helicopter object serves every run. A run takes about 9.1 seconds and the shortest interval
// is 10, so it is hidden before the next run shows it; longer waits here could let one run hide
// the next one's helicopter.
Engine::Routine PilotRescue::CoSpawnReinforcementHelo(Engine::Vector3 position) {
    ++m_Reinforcements;
    Show(m_ReinforcementHelo, true);
    PlayState(m_ReinforcementHelo, "Landing");
    co_await Wait(0.1f);
    if (m_ReinforcementHelo) m_ReinforcementHelo->GetTransform().SetPosition(position);
    co_await Wait(2);
    if (Net::IsHost() && m_ReinforcementHelo) {
        const Engine::Vector3 at = m_ReinforcementHelo->GetTransform().Position();
        SpawnReinforcementUnits(at);
        // Every profile holds the advanced resupply: one box more.
        const int boxes = (m_FinalAssault ? 3 : 8) + 1;
        // Sends 4 ammunition boxes in the final assault and 9 before it. MaxSupplyBoxes must not
        // fall below the larger number, or CreateSupplies refuses the whole drop.
        Net::Call(*this, "CreateSupplies", Net::Target::All, {at, std::int32_t{boxes}});
    }
    PlayState(m_ReinforcementHelo, "TakeOff");
    co_await Wait(7);
    Show(m_ReinforcementHelo, false);
}

void PilotRescue::CreateSupplies(Engine::Vector3 position, int ammoBoxCount) {
    // A count out of range cancels the drop as a whole instead of being cut to the limit.
    if (!Finite(position) || !Battlefield::Accept(position, "a supply drop") || ammoBoxCount < 1 ||
        ammoBoxCount > MaxSupplyBoxes) {
        Engine::Log::Warning(Engine::Str("PilotRescue: refused a supply drop of ", ammoBoxCount, "."));
        return;
    }
    m_LastAmmoBoxCount = ammoBoxCount;
    auto box = [this, position](const char* item) {
        if (ItemBox* b = CreateSupplyBox(position, 1)) b->SetItemDropInfoList({{item, {}, 100}});
    };
    // The armour and the medikit come on top of the count, so a drop of 9 makes 11 boxes.
    for (int i = 0; i < ammoBoxCount; ++i) box("AmmoBox");
    box("FullArmor");
    box("FullMedikit");
}

Engine::Routine PilotRescue::CoSpawnCloseAirSupport(float delay) {
    co_await Wait(delay);
    // Tested after the delay, since the game can end while the coroutine waits.
    if (!IsGameOver()) SpawnCloseAirSupport();
}

void PilotRescue::SpawnCloseAirSupport() {
    const PlayerController* own = PlayerController::Instance();
    // Only the host creates the aircraft, so several devices running this do not each add one.
    if (!Net::IsHost() || !own) return;
    Net::Instantiate("A10", own->GetTransform().Position() + Engine::Vector3{-20, 9, 0}, Engine::Quaternion::Identity());
}

// ---- the squad and the pilot

float PilotRescue::SquadHealth(int member) const {
    switch (member) {
        case FrontMachineGunner:
        case RearMachineGunner: return 850;
        case Sniper: return 125;
        default: return 175;
    }
}

void PilotRescue::SpawnSquadMember(int member, Engine::Vector3 position) {
    // A slot whose soldier still lives is left alone, so a reinforcement fills only the gaps in
    // the squad.
    if (!Net::IsHost() || m_Squad[member].Get()) return;
    const PlayerController* own = PlayerController::Instance();
    FollowingCharacterSpawnData data;
    const bool gunner = member == FrontMachineGunner || member == RearMachineGunner;
    data.Weapon = member == Sniper ? Equipment::Weapon_M24 : gunner ? Equipment::Weapon_M249 : Equipment::Weapon_MK18;
    data.Attachments = {member == Sniper ? Equipment::WeaponGadget_TelescopicScope : Equipment::WeaponGadget_DotSight};
    data.HeadGear = member == Sniper ? Equipment::Hat_HeadsetCap : Equipment::Hat_MilitaryHelmet;
    data.BackGear = Equipment::Back_MilitaryBackpack;
    // The same figure is used for HP and AP: a sniper gets 125 of each, a machine gunner 850 of
    // each.
    data.HP = data.AP = SquadHealth(member);
    // Both tables are read by member: Sniper is 3, which gives an offset of -4 and an attack
    // distance of 16.
    static const float offsets[] = {3, -1, 5, -4, -5};
    static const float reach[] = {10, 12, 9, 16, 12};
    data.PositionOffset = offsets[member];
    data.AttackDistance = reach[member];
    data.FollowTarget = own ? const_cast<Engine::Transform*>(&own->GetTransform()) : nullptr;
    auto* unit = dynamic_cast<HumanoidFollowingCharacterController*>(SpawnAllyFollowing(OnGround(position), data));
    // A failed spawn leaves the slot empty, so the next reinforcement tries again.
    if (!unit) return;
    m_Squad[member] = Engine::Handle<HumanoidFollowingCharacterController>(unit);
    if (Health* health = unit->Health())
        ListenToDeath(*health, [this, member](Health& h) {
            StopListening(h);
            m_Squad[member] = {};
        });
}

void PilotRescue::SpawnFirstSquad() {
    // A scenery helicopter that is not set gives the zero vector, so its soldiers are still
    // spawned.
    auto at = [](Engine::GameObject* o) { return o ? o->GetTransform().Position() : Engine::Vector3{}; };
    SpawnSquadMember(FrontRifleman, at(m_ScenaryFirstTakeOffHelo1));
    SpawnSquadMember(FrontMachineGunner, at(m_ScenaryFirstTakeOffHelo1));
    SpawnSquadMember(RearRifleman, at(m_ScenaryFirstTakeOffHelo3) + Engine::Vector3{1, 0, 0});
    SpawnSquadMember(Sniper, at(m_ScenaryFirstTakeOffHelo3));
}

void PilotRescue::SpawnReinforcementUnits(Engine::Vector3 position) {
    for (int member : {int{FrontRifleman}, int{RearRifleman}, int{FrontMachineGunner}, int{Sniper}}) SpawnSquadMember(member, position);
    // The fifth soldier joins only with reinforcements of the final assault; he is not part of the
    // first squad.
    if (m_FinalAssault) SpawnSquadMember(RearMachineGunner, position);
}

void PilotRescue::SpawnAllyPilot(Engine::Vector3 position) {
    FollowingCharacterSpawnData data;
    data.Weapon = Equipment::Weapon_Beretta92;
    data.HeadGear = Equipment::Hat_HelicopterPilotHelmet;
    data.BackGear = Equipment::None;
    data.HP = PilotHealth();
    data.AP = 0;
    data.AttackDistance = 10;
    data.PositionOffset = -3;
    // No follow target is given here; HandlePilotFollowTrigger sets one when a player reaches him.
    auto* pilot = dynamic_cast<HumanoidFollowingCharacterController*>(SpawnAllyFollowing(position, data));
    if (!pilot) return;
    ++m_PilotsSpawned;
    m_AllyPilot = Engine::Handle<HumanoidFollowingCharacterController>(pilot);
    if (Health* health = pilot->Health())
        ListenToDeath(*health, [this](Health& h) {
            StopListening(h);
            Net::Call(*this, "MissionFail", Net::Target::All, {static_cast<std::uint8_t>(MissionFailureType::PilotDead)});
        });
}

// ---- the enemy

Engine::Vector3 PilotRescue::Beside(bool front, float offset) {
    // Starts from zero, so the result is defined even if ReferencePlayer writes nothing. The
    // offset is applied along x only: a reference at x 12 with an offset of -30 gives -18, which
    // is then put on the ground.
    Engine::Vector3 ref{};
    ReferencePlayer(front, ref);
    ref.x += offset;
    return OnGround(ref);
}

GameModeBase::UnitPlan PilotRescue::PlanEnemy(const GameDifficultyPhase& phase) const {
    UnitPlan plan;
    plan.templateName = "Enemy";
    plan.hp = GetHPWithDifficultyFactor(phase.enemyHP);
    plan.color = ColorUtil::HexToColor("000000");
    float speed = GetSpeedWithDifficultyFactor(phase.enemySpeed);
    // The final assault replaces the difficulty's speed factor instead of adding to it. A phase
    // speed of 0.3 becomes 0.39, and about 0.449 on Extreme.
    if (m_FinalAssault) speed = phase.enemySpeed * 1.3f * (GlobalData::Difficulty == Difficulty::Extreme ? 1.15f : 1.0f);
    plan.speed = speed;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = phase.weapons;
    plan.destroyDroppedWeapon = true;
    return plan;
}

Engine::GameObject* PilotRescue::SpawnEnemy(Engine::Vector3 position) {
    if (!Net::IsHost()) return nullptr;
    UnitPlan plan = PlanEnemy(m_Phases[m_CurrentPhase]);
    // Once the aircraft has landed, each new enemy is tougher than the one before: with a step of
    // 10 the first gains 10, the second 20, the third 30.
    if (m_EscapeAvailable) plan.hp += EscapeHealthStep() * static_cast<float>(++m_EscapeEnhancer);
    Engine::GameObject* unit = SpawnFromPlan(plan, position, false);
    if (!unit) return nullptr;
    auto* character = unit->GetComponent<BaseCharacterController>();
    if (auto* soldier = dynamic_cast<HumanoidCharacterController*>(character)) soldier->SetBoostMoveSpeedOnFarTarget(true);
    // The rank and file's guns pierce nobody (the pool gives the figure back).
    if (plan.templateName == "Enemy")
        if (WeaponBase* weapon = character ? character->CurrentWeapon() : nullptr) weapon->SetPenetration(0);
    // Raised only after a successful spawn. OnSpawnedUnitDead lowers it again, and the spawn loops
    // hold it against m_MaxEnemySpawnCount.
    ++m_SpawnedEnemyCount;
    return unit;
}

Engine::GameObject* PilotRescue::SpawnFrontEnemy(float offset) { return SpawnEnemy(Beside(true, offset)); }
Engine::GameObject* PilotRescue::SpawnBehindEnemy() { return SpawnEnemy(Beside(false, -30)); }

// The kind serves as index both for the score types and for m_KilledSpecial, so the order of the
// types array has to match the kind values. The counts feed the extra cash and EXP rewards.
void PilotRescue::ListenSpecial(Engine::GameObject* unit, int kind, int score) {
    Health* health = unit ? unit->GetComponent<Health>() : nullptr;
    if (!health) return;
    ListenToDeath(*health, [this, kind, score](Health& h) {
        StopListening(h);
        if (InGameManager* manager = InGameManager::Instance()) manager->SetScore(manager->Score() + score);
        static const GotScoreType types[] = {GotScoreType::KilledMGGunner, GotScoreType::KilledATGunner,
                                             GotScoreType::KilledTechnical, GotScoreType::KilledGiant};
        if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowGotScore(types[kind], score);
        ++m_KilledSpecial[kind];
    });
}

// Technicals are not added to m_SpawnedEnemyCount, so the enemy limit does not hold them back.
// They are spawned without a plan, which is why health, speed and attack settings are applied one
// by one here.
Engine::GameObject* PilotRescue::SpawnEnemyTechnical(Engine::Vector3 position) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!Net::IsHost() || !units) return nullptr;
    Engine::GameObject* unit = units->SpawnEnemy("EnemyTechnical", position);
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) health->Initialize(GetHPWithDifficultyFactor(1200));
    ListenSpecial(unit, Technical, 25);
    if (auto* hit = unit->GetComponent<HitVFX>()) hit->SetOriginalSpriteColor({1, 1, 1, 1});
    if (auto* vehicle = unit->GetComponent<VehicleCharacterController>()) {
        vehicle->SetMoveSpeed(GetVehicleSpeedWithDifficultyFactor(0.3f));
        vehicle->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(8));
        vehicle->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(0.5f));
        vehicle->GenerateEmbeddedWeapon();
    }
    return unit;
}

// Specials start 40 away, farther out than the 30 of the nearest infantry. The sign picks the
// side, positive in front and negative behind.
void PilotRescue::SpawnFrontSpecial() { SpawnEnemyTechnical(Beside(true, 40)); }
void PilotRescue::SpawnBehindSpecial() { SpawnEnemyTechnical(Beside(false, -40)); }

Engine::GameObject* PilotRescue::SpawnStationaryEnemy(bool antiTank, Engine::Vector3 position) {
    if (!Net::IsHost()) return nullptr;
    UnitPlan plan;
    plan.templateName = "EnemyStationary";
    plan.hp = GetHPWithDifficultyFactor(1000);
    plan.armor = ArmorSetting::UpToHundred;
    plan.armorValue = GetAPWithDifficultyFactor(1000);
    plan.color = ColorUtil::HexToColor("000000");
    // The plan leaves the attack distance alone because it is set further down from
    // m_StationaryEnemyAttackRange.
    plan.setAttackDistance = false;
    plan.predelayToAttack = GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack);
    plan.weapons = {antiTank ? Equipment::Weapon_RPG7 : Equipment::Weapon_RPK};
    plan.destroyDroppedWeapon = true;
    plan.setCosmetics = false;
    Engine::GameObject* unit = SpawnFromPlan(plan, position, false);
    if (!unit) return nullptr;
    // Its death counts as a gunner's, not the rank and file's.
    if (Health* health = unit->GetComponent<Health>()) StopListening(*health);
    // Follows the removal above, because StopListening names no particular listener and could take
    // this one off as well. The gunner was never added to m_SpawnedEnemyCount, so its death must
    // not lower that count.
    ListenSpecial(unit, antiTank ? ATGunner : MGGunner, antiTank ? 50 : 25);
    auto* character = unit->GetComponent<BaseCharacterController>();
    if (auto* attacker = dynamic_cast<IAttackable*>(character))
        attacker->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(m_StationaryEnemyAttackRange));
    // Only the machine gunner's weapon loses its penetration; the rocket launcher keeps its own.
    if (!antiTank)
        if (WeaponBase* weapon = character ? character->CurrentWeapon() : nullptr) weapon->SetPenetration(0);
    return unit;
}

void PilotRescue::SpawnStationaryUnits() {
    // Every child of a spawn point group marks one gunner. A group that is not set is skipped.
    for (auto [points, antiTank] : {std::pair{m_MGGunnerSpawnPoints, false}, std::pair{m_ATGunnerSpawnPoints, true}})
        if (points)
            for (std::size_t i = 0; i < points->ChildCount(); ++i) SpawnStationaryEnemy(antiTank, points->GetChild(i)->Position());
}

void PilotRescue::OnSpawnedUnitDead(Health&, bool) {
    ++m_Killed;
    // Balances the increment in SpawnEnemy; a unit that was not counted there must not end up
    // here, or the limit would let too many enemies in.
    --m_SpawnedEnemyCount;
}

Engine::Routine PilotRescue::CoSpawnEnemies() {
    while (!m_FinalAssault) {
        if (IsGameOver()) co_return;
        // At the limit the loop goes on polling, so a place freed by a death is filled within
        // about 1.5 seconds.
        if (m_SpawnedEnemyCount < m_MaxEnemySpawnCount) SpawnFrontEnemy(30);
        co_await Wait(1.5f);
    }
}

Engine::Routine PilotRescue::CoSpawnFinalAssaultEnemies() {
    int pass = 0;
    // Read once at the start, so a later change of the value does not affect a running assault.
    const int specialEvery = SpecialSpawnCount();
    while (!IsGameOver()) {
        // The limit is tested once for two spawns, so the count can end one above it: with a limit
        // of 30, a count of 29 becomes 31.
        if (m_SpawnedEnemyCount < m_MaxEnemySpawnCount) {
            SpawnFrontEnemy(30);
            if (m_EscapeHeloComing)
                SpawnFrontEnemy(60);
            else
                SpawnBehindEnemy();
        }
        // Passes are counted whether or not the limit allowed infantry. With a value of 9, a
        // special comes on the 9th, 18th and 27th pass.
        if (++pass >= specialEvery) {
            pass = 0;
            if (m_EscapeHeloComing)
                SpawnFrontSpecial();
            else
                SpawnBehindSpecial();
        }
        co_await Wait(FinalAssaultPassWait());
    }
}

}  // namespace Tarvex
