/*
 * Runs an assault on a building, floor by floor up to the roof, where the boss waits. A player's
 * device only asks to use a door; the host checks the request, moves the whole team through and
 * then fills the piece behind it with enemies and loot. Floors and rooms are scene pieces drawn at
 * random and wired together by the host, while the other devices learn positions and progress from
 * its Sync calls. Doors are named across the network by their index in m_Transitions, so that list
 * must be the same on every device. The floor level sets enemy strength, weapons and the point
 * where the stairs lead to the roof.
 */
#include "modes/missions/Siege.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/Battlefield.h"
#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/CharacterUI.h"
#include "battle/InGameDecalManager.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "battle/Scenery.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidCharacterController.h"
#include "characters/HumanoidFollowingCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/text/WorldText.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(Siege, MissionModeBase) {
    using T = Siege;
    c.Field("m_Floors", &T::m_Floors);
    c.Field("m_Rooms", &T::m_Rooms);
    c.Field("m_Rooftop", &T::m_Rooftop);
    c.Field("m_ObjectivesText", &T::m_ObjectivesText);
    c.Field("m_RemainFloorText", &T::m_RemainFloorText);
    c.Field("m_ConfiscatedText", &T::m_ConfiscatedText);
    c.Field("m_CollectedText", &T::m_CollectedText);
    c.Field("m_ReinforcementsText", &T::m_ReinforcementsText);
    c.Field("m_ReinforcementsTimeText", &T::m_ReinforcementsTimeText);
    c.Field("m_AssaultText", &T::m_AssaultText);
    c.Field("m_GetInText", &T::m_GetInText);
    c.Field("m_BossSpawnPoint", &T::m_BossSpawnPoint);
    c.Field("m_ApproachingVanAnimator", &T::m_ApproachingVanAnimator);
    c.Field("m_AllyStationarySpawns", &T::m_AllyStationarySpawns);
    c.Field("m_EnemyStationarySpawns", &T::m_EnemyStationarySpawns);
    c.Field("m_EntryTransition", &T::m_EntryTransition);
    c.Field("m_CityAmbientSound", &T::m_CityAmbientSound);
    c.Field("m_OutsideBounds", &T::m_OutsideBounds);
    c.Field("m_WorldBounds", &T::m_WorldBounds);
    // A door request comes from any player's device: the host checks the
    // door and the sender's soldier. The rest is the host's word.
    c.Remote("HandlePlayerTransition", &T::HandlePlayerTransition, Engine::CallPolicy::Open);
    // The strings are the names that Net::Call passes, so renaming a handler means changing both
    // places.
    c.Remote("SyncTransition", &T::SyncTransition, Engine::CallPolicy::HostOnly);
    c.Remote("SyncEnterBuilding", &T::SyncEnterBuilding, Engine::CallPolicy::HostOnly);
    c.Remote("SyncStairUp", &T::SyncStairUp, Engine::CallPolicy::HostOnly);
    c.Remote("SyncEnterRooftop", &T::SyncEnterRooftop, Engine::CallPolicy::HostOnly);
    c.Remote("SyncFloorStatus", &T::SyncFloorStatus, Engine::CallPolicy::HostOnly);
    c.Remote("SyncTakeLoot", &T::SyncTakeLoot, Engine::CallPolicy::HostOnly);
    c.Remote("SetAllyRespawnTime", &T::SetAllyRespawnTime, Engine::CallPolicy::HostOnly);
}

namespace {

// Tested before a received position is used, since a NaN coordinate fails every ordinary range
// comparison in unexpected ways.
bool Finite(Engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Leaves z out, so a difference in depth does not count against a player's reach to a door.
float Distance2D(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void PlayState(Engine::GameObject* object, const std::string& state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<Engine::Anim::Animator>()) animator->CrossFade(state, 0.01f);
}

// The two kinds of door that need a secured floor. The asking device and the host both use this
// test, so a new way up belongs here.
bool Climbs(TransitionType type) { return type == TransitionType::StairUp || type == TransitionType::Rooftop; }

}  // namespace

// ---- tables

int Siege::GetFloorLevelToClear(Difficulty d) {
    // The roof counts as one of these levels: on Easy the stairs of level 2 already lead to the
    // roof, which becomes level 3. A value outside the table throws instead of falling back to a
    // default.
    switch (d) {
        case Difficulty::Easy: return 3;
        case Difficulty::Normal: return 6;
        case Difficulty::Hard: return 9;
        case Difficulty::Extreme: return 12;
        case Difficulty::Nightmare: return 15;
        default: throw InvalidEnum("Difficulty", d);
    }
}

int Siege::GetFloorLevelToClear() const { return GetFloorLevelToClear(GlobalData::Difficulty); }

int Siege::GetAllyRespawnTime(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 20;
        case Difficulty::Normal: return 30;
        case Difficulty::Hard: return 40;
        case Difficulty::Extreme: return 50;
        case Difficulty::Nightmare: return 60;
        default: throw InvalidEnum("Difficulty", d);
    }
}

int Siege::GetBossStumbleResistance(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 30;
        case Difficulty::Hard: return 60;
        case Difficulty::Extreme: return 90;
        case Difficulty::Nightmare: return 95;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Runs against the other tables: the harder the battle, the smaller the factor, halving with each
// step from Normal on.
float Siege::LootMultiplier(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 1.5f;
        case Difficulty::Normal: return 1;
        case Difficulty::Hard: return 0.5f;
        case Difficulty::Extreme: return 0.25f;
        case Difficulty::Nightmare: return 0.125f;
        default: throw InvalidEnum("Difficulty", d);
    }
}

// Each row serves three levels and the last one everything above 12: level 6 still draws from the
// second row, level 7 from the third. The rows are static, so the returned reference stays valid.
const std::vector<Equipment>& Siege::EnemyWeapons(int floorLevel) {
    using E = Equipment;
    static const std::vector<E> rows[5] = {
        {E::Weapon_Glock17, E::Weapon_Beretta92, E::Weapon_VZ61},
        {E::Weapon_Glock17, E::Weapon_M45A1, E::Weapon_MP5, E::Weapon_MP443, E::Weapon_Mac10},
        {E::Weapon_Glock17, E::Weapon_M45A1, E::Weapon_Mac10, E::Weapon_AKS74U, E::Weapon_MP5},
        {E::Weapon_Glock17, E::Weapon_M45A1, E::Weapon_M249, E::Weapon_P90, E::Weapon_AK47, E::Weapon_AUG},
        {E::Weapon_Glock17, E::Weapon_M45A1, E::Weapon_Vityaz, E::Weapon_AK47, E::Weapon_MK18, E::Weapon_G3,
         E::Weapon_AUG}};
    if (floorLevel <= 3) return rows[0];
    if (floorLevel <= 6) return rows[1];
    if (floorLevel <= 9) return rows[2];
    if (floorLevel <= 12) return rows[3];
    return rows[4];
}

// Level 4 gives 100 + 10 = 110 before the difficulty factor. Armour grows by the same 2.5 a level
// but starts from nothing.
float Siege::GetEnemyHealth() const {
    return GetHPWithDifficultyFactor(100 + 2.5f * static_cast<float>(m_CurrentFloorLevel));
}

float Siege::GetEnemyArmor() const { return GetAPWithDifficultyFactor(2.5f * static_cast<float>(m_CurrentFloorLevel)); }

Equipment Siege::GetEnemyWeapon() const {
    const std::vector<Equipment>& row = EnemyWeapons(m_CurrentFloorLevel);
    // Relies on Range leaving out its upper bound; an inclusive one would index past the row. The
    // row must not be empty either.
    return row[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(row.size())))];
}

float Siege::AllyHealth(SiegeAllyType type) const {
    switch (type) {
        case SiegeAllyType::Breacher: return 600;
        case SiegeAllyType::Pointman: return 450;
        default: return 300;
    }
}

float Siege::AllyArmor(SiegeAllyType type) const {
    switch (type) {
        case SiegeAllyType::Breacher: return 600;
        case SiegeAllyType::Pointman: return 200;
        default: return 300;
    }
}

void Siege::DefaultColours() {
    m_OutsideBackgroundColor = ColorUtil::HexToColor("#312727");
    m_InsideBackgroundColor = ColorUtil::HexToColor("#4F4F4F");
}

std::string Siege::MissionText() const { return I18N::LanguageManager::Data().game.SiegeMission; }
std::string Siege::RooftopNotice() const { return I18N::LanguageManager::Data().game.KillRestAndBoss; }
std::string Siege::CollectedTitle() const { return I18N::LanguageManager::Data().game.Confiscated; }

// ---- what the course and the tests read

int Siege::TransitionIndex(const Transition* t) const {
    // Turns a door into the index the remote calls use; -1 means the door is not in the list.
    for (std::size_t i = 0; i < m_Transitions.size(); ++i)
        if (m_Transitions[i] == t) return static_cast<int>(i);
    return -1;
}

int Siege::AllyRespawnTime(SiegeAllyType type) const { return m_AllyRespawnTime[static_cast<int>(type) % 3]; }

BaseCharacterController* Siege::Ally(SiegeAllyType type) const { return m_Allies[static_cast<int>(type) % 3].Get(); }

BaseCharacterController* Siege::Boss() const { return m_Boss.Get(); }

// A lock is a time stamp and not a flag. It stops counting once TransitionLockLapse has passed,
// even if no answer ever erased it, so a lost request cannot shut a door for good.
bool Siege::TransitionLocked(int index) const {
    auto it = m_TransitionLocks.find(index);
    return it != m_TransitionLocks.end() && Engine::Time::GameTime() - it->second < TransitionLockLapse;
}

// Finds a piece by x alone, with both ends of its bounds included. Floors are tried before rooms
// and the roof last, so an x shared by two pieces goes to the earlier one. Null means the point
// lies in none of them, as on the street.
MapBase* Siege::PieceAt(float x) const {
    auto holds = [x](const MapBase* p) { return p && p->HasBounds() && x >= p->Bounds.x && x <= p->Bounds.y; };
    for (MapFloor* f : m_Floors)
        if (holds(f)) return f;
    for (MapRoom* r : m_Rooms)
        if (holds(r)) return r;
    return holds(m_Rooftop) ? m_Rooftop : nullptr;
}

// ---- start

void Siege::OnStart() {
    DefaultColours();
    // Remote figures are held to the whole building, not only to the street
    // the view shows first.
    if (m_WorldBounds.y > m_WorldBounds.x) Battlefield::SetHorizontalBounds(m_WorldBounds.x, m_WorldBounds.y);
    if (m_CityAmbientSound) m_CityAmbientSound->SetActive(false);
    // The panel and the world texts follow a change of language.
    if (I18N::LanguageManager* language = I18N::LanguageManager::Instance())
        language->OnLanguageChanged().AddListener(*this, [this](const I18N::LanguageScheme&) {
            UpdateWorldTexts();
            UpdateTitleTexts();
            UpdateRemainFloorText();
            UpdateCollectedText();
            UpdateReinforcementsTimeText();
        });
    StartRoutine(CoStartGame());
}

// The order gives each door its network index: the entrance, then for each floor its way up
// followed by its room doors, then the exits of the rooms. Changing the order on one device alone
// would make its requests name other doors.
void Siege::BuildTransitions() {
    m_Transitions.clear();
    // A piece without a door up leaves no hole: every device skips it alike.
    auto add = [this](MapTransition* t) {
        if (t) m_Transitions.push_back(t);
    };
    add(m_EntryTransition);
    for (MapFloor* floor : m_Floors) {
        if (!floor) continue;
        add(floor->NextTransition);
        for (MapTransition* door : floor->RoomTransitions) add(door);
    }
    for (MapRoom* room : m_Rooms)
        if (room) add(room->FloorTransition);
    // The index is captured by value, so each listener keeps its own door number after the loop
    // has ended.
    for (std::size_t i = 0; i < m_Transitions.size(); ++i)
        m_Transitions[i]->OnInteracted().AddListener(*this, [this, i](Interactable&) {
            RequestTransition(static_cast<int>(i));
        });
}

Engine::Transform* Siege::VanMarker(const std::string& name) const {
    // A marker of the van: its own child, or one riding on the moving body.
    if (!m_ApproachingVanAnimator) return nullptr;
    Engine::Transform& van = m_ApproachingVanAnimator->GetTransform();
    if (Engine::Transform* t = van.Find(name)) return t;
    return van.Find("Sprite/" + name);
}

// Plays the arrival before handing over control: the view rides on the van for 5.25 seconds with
// input off, then the soldier is set down at its door and the view moves to him. Texts and doors
// are ready before the first wait.
Engine::Routine Siege::CoStartGame() {
    PlayerCameraController* camera = PlayerCameraController::Instance();
    Engine::Transform* camTrack = VanMarker("CamTrack");
    if (camera && camTrack) camera->SetTarget(camTrack);
    RunOpening(ObjectiveType(), false, MissionText());
    ClampWeaponRanges();
    if (Net::IsHost()) ListenForLoss();
    UpdateWorldTexts();
    UpdateTitleTexts();
    UpdateRemainFloorText();
    UpdateCollectedText();
    UpdateReinforcementsTimeText();
    BuildTransitions();
    // Input stays off until EnableAllInputs after the waits, so the soldier cannot walk away while
    // the view is still on the van.
    if (InGameInputManager* input = InGameInputManager::Instance()) {
        input->DisableAllInputs();
        input->ForceReset();
    }
    PlayState(m_ApproachingVanAnimator, "Approach");
    co_await Wait(3);
    if (Net::IsHost()) SpawnStartingGunners();
    co_await Wait(2.25f);

    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->CarDoorOpenAndCloseSound());
    PlayerController* soldier = PlayerController::Instance();
    Engine::Transform* door = VanMarker("PlayerPosition");
    if (soldier && door) {
        Engine::Vector3 at = door->Position();
        at.z = 0;
        // Spreads the players along the street instead of stacking them: id 0 stands at the
        // marker, id 1 is 1.2 to its left, id 2 is 2.4.
        if (Net::IsMultiplayer()) at.x -= 1.2f * static_cast<float>(Net::LocalPlayerId());
        soldier->Teleport(OnGround(at));
    }
    // Fetched again because the pointer taken at the start is from before two waits.
    camera = PlayerCameraController::Instance();
    if (soldier && camera)
        if (Engine::GameObject* follow = soldier->GetGameObject().Find("CameraFollowTarget"))
            camera->SetTarget(&follow->GetTransform());
    if (InGameInputManager* input = InGameInputManager::Instance()) input->EnableAllInputs();
    // From here on OnUpdate ties the view bounds to the soldier's piece. Set earlier, it would do
    // so while the view still follows the van.
    m_ApproachDone = true;
    if (Net::IsHost()) {
        const Engine::Vector3 at = soldier ? soldier->GetTransform().Position() : Engine::Vector3{};
        for (SiegeAllyType type : {SiegeAllyType::Breacher, SiegeAllyType::Pointman, SiegeAllyType::Rifleman})
            SpawnAlly(type, at + AllyOffset(type));
        // Picks the first floor. Without it m_NextFloor stays empty and DoorOfCurrentLevel refuses
        // the entrance.
        SetNextFloor(m_EntryTransition);
    }
    StartRoutine(CoHandleAllyRespawn());
}

void Siege::OnUpdate() {
    ClampWeaponRanges();
    // The view keeps to the piece the soldier is in, however it got there
    // (a door, or a respawn beside the partner in another piece).
    if (const PlayerController* soldier = PlayerController::Instance(); soldier && m_ApproachDone) {
        const MapBase* piece = PieceAt(soldier->GetTransform().Position().x);
        // Compares pieces so that the bounds are written on a change and not on every frame. Null
        // takes part as well: it stands for being outside.
        if (piece != m_ViewPiece) {
            m_ViewPiece = piece;
            SetCameraBounds(soldier->GetTransform().Position());
        }
    }
}

void Siege::ClampWeaponRanges() {
    // Inside the building no weapon reaches beyond the next room: every
    // weapon the soldier holds (taken up, respawned with) is held to it.
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    // Only lowers a range; a weapon that already reaches less far keeps its own.
    for (WeaponBase* w : {soldier->CurrentWeapon(), soldier->AltWeapon()})
        if (w && w->Range() > MaxWeaponRange) w->SetRange(MaxWeaponRange);
}

// ---- texts

void Siege::UpdateWorldTexts() {
    const auto& g = I18N::LanguageManager::Data().game;
    // A text object may carry a world text or be a panel widget, so the world text is tried first
    // and the widget is the fallback.
    auto set = [](Engine::GameObject* o, const std::string& text) {
        if (!o) return;
        if (auto* world = o->GetComponent<Engine::UI::WorldText>()) world->SetText(text);
        else UI::Widgets::SetText(o, text);
    };
    set(m_AssaultText, g.Assault);
    set(m_GetInText, g.GetIn);
}

void Siege::UpdateTitleTexts() {
    const auto& g = I18N::LanguageManager::Data().game;
    UI::Widgets::SetText(m_ObjectivesText, TextFormat::Format("{0}:", {g.Objectives}));
    UI::Widgets::SetText(m_ConfiscatedText, TextFormat::Format("{0}:", {CollectedTitle()}));
    UI::Widgets::SetText(m_ReinforcementsText, TextFormat::Format("{0}:", {g.reinforcement}));
}

std::string Siege::RemainFloorText() const {
    const auto& g = I18N::LanguageManager::Data().game;
    // Counts the present level as still to be cleared: on Easy, level 1 shows 3 - 1 + 1 = 3, and
    // the roof, level 3, shows 1.
    const int remain = GetFloorLevelToClear() - m_CurrentFloorLevel + 1;
    return TextFormat::Format("- {0} ({1})",
                              {g.ClearBuilding, TextFormat::Format(g.RemainigFloors, {remain}, "game.RemainigFloors")});
}

void Siege::UpdateRemainFloorText() { UI::Widgets::SetText(m_RemainFloorText, RemainFloorText()); }

void Siege::UpdateCollectedText() {
    const auto& g = I18N::LanguageManager::Data().game;
    UI::Widgets::SetText(m_CollectedText,
                         TextFormat::Format("- {0}\n- {1}",
                                            {TextFormat::Format(g.WeaponsCollected, {m_CollectedWeapons}),
                                             TextFormat::Format(g.DrugsCollected, {m_CollectedDrugs})}));
}

std::string Siege::ReinforcementsTimeText() const {
    const auto& g = I18N::LanguageManager::Data().game;
    const std::string names[3] = {g.Breacher, g.Pointman, g.Rifleman};
    std::string text;
    for (int i = 0; i < 3; ++i) {
        // An ally gets a line only while his countdown runs and he is absent, so the text is empty
        // when nobody is on the way.
        if (m_AllyRespawnTime[i] <= 0 || m_Allies[i].Get()) continue;
        if (!text.empty()) text += "\n";
        text += TextFormat::Format("- {0}: {1}{2}", {names[i], m_AllyRespawnTime[i], g.secondsShort});
    }
    return text;
}

void Siege::UpdateReinforcementsTimeText() { UI::Widgets::SetText(m_ReinforcementsTimeText, ReinforcementsTimeText()); }

// ---- transitions

void Siege::RequestTransition(int index) {
    if (index < 0 || index >= static_cast<int>(m_Transitions.size())) return;
    const MapTransition* t = m_Transitions[static_cast<std::size_t>(index)];
    // Answers at once on the player's own device, with a sound and a notice, and sends nothing.
    // The host repeats the test, because this copy of the flag can lag behind.
    if (Climbs(t->TransitionType()) && !m_FloorCleared) {
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ErrorSound());
        if (InGameUIManager* ui = InGameUIManager::Instance())
            ui->ShowETAText(I18N::LanguageManager::Data().game.SecureRooms, 5);
        return;
    }
    // One request at a time per door; one the host never answers lapses.
    if (TransitionLocked(index)) return;
    // Written before the call, so that an answer arriving while it is carried out finds the lock
    // and erases it. Set afterwards, the lock would outlive its answer.
    m_TransitionLocks[index] = Engine::Time::GameTime();
    ++m_RequestsSent;
    Net::Call(*this, "HandlePlayerTransition", Net::Target::Host, {static_cast<std::int32_t>(index)});
}

// Answers from m_CurrentFloor and m_DrawnRooms, which GenerateFloor fills on the host, so it means
// nothing on another device. The caller must have checked the index range.
bool Siege::DoorOfCurrentLevel(int index) const {
    const MapTransition* t = m_Transitions[static_cast<std::size_t>(index)];
    // Before the building is entered only its entrance, and that once.
    if (!m_Entered) return t == m_EntryTransition && m_NextFloor;
    if (t == m_EntryTransition || !m_CurrentFloor) return false;
    if (t == m_CurrentFloor->NextTransition) return true;
    // Door i belongs to drawn room i. With four doors and three rooms the count is 3, so the
    // fourth door is never matched and a request for it is refused.
    const std::size_t doors = std::min(m_DrawnRooms.size(), m_CurrentFloor->RoomTransitions.size());
    for (std::size_t i = 0; i < doors; ++i)
        if (t == m_CurrentFloor->RoomTransitions[i] || (m_DrawnRooms[i] && t == m_DrawnRooms[i]->FloorTransition))
            return true;
    return false;
}

// Tests the request step by step, from index to level, sender and secured floor, and changes
// nothing until the last test has passed. Then it moves the team and builds what lies behind the
// door.
void Siege::HandlePlayerTransition(int transitionIndex) {
    if (!Net::IsHost()) return;
    if (transitionIndex < 0 || transitionIndex >= static_cast<int>(m_Transitions.size())) {
        Engine::Log::Warning(Engine::Str("Siege: refused transition ", transitionIndex, ": no such door."));
        return;
    }
    MapTransition* t = m_Transitions[static_cast<std::size_t>(transitionIndex)];
    if (IsGameOver() || !DoorOfCurrentLevel(transitionIndex)) {
        Engine::Log::Warning(Engine::Str("Siege: refused transition ", transitionIndex, ": not a door of this level."));
        return;
    }
    const PlayerController* soldier = SenderSoldier();
    // Measures from the host's own copy of the sender's soldier, not from a position sent along,
    // so the request cannot claim to be somewhere else.
    if (!soldier || soldier->Dead() || Distance2D(soldier->GetTransform().Position(), t->GetTransform().Position()) > DoorReach) {
        Engine::Log::Warning(Engine::Str("Siege: refused transition ", transitionIndex, ": the sender is not at it."));
        return;
    }
    const TransitionType type = t->TransitionType();
    if (Climbs(type) && !m_FloorCleared) {
        Engine::Log::Warning("Siege: refused the stairs of a floor not yet secured.");
        return;
    }
    // Comes before the switch for two reasons: the destination must be read before GenerateFloor
    // rewires the doors, and SyncTransition records the arrival piece that MarkLastFloor needs.
    // The position is sent along because only the host wires destinations.
    Net::Call(*this, "SyncTransition", Net::Target::All, {static_cast<std::int32_t>(transitionIndex), t->Destination()});
    switch (type) {
        case TransitionType::Entrance:
            // The host takes the step itself before generating and sends it to the others
            // afterwards. Target::Others keeps it from running twice here.
            SyncEnterBuilding();
            GenerateFloor(m_NextFloor);
            Net::Call(*this, "SyncEnterBuilding", Net::Target::Others);
            break;
        case TransitionType::InDoor:
            // The way back out of a room has the floor as its m_MapBase, so the cast gives null
            // and nothing is generated. A room already entered on this floor is not filled again.
            if (auto* room = dynamic_cast<MapRoom*>(t->m_MapBase); room && !room->Initialized) GenerateRoom(room);
            break;
        case TransitionType::StairUp:
            // Raises the level first, because GenerateFloor compares it with the level to clear
            // when it chooses between another floor and the roof.
            SyncStairUp();
            GenerateFloor(m_NextFloor);
            Net::Call(*this, "SyncStairUp", Net::Target::Others);
            break;
        case TransitionType::Rooftop:
            SyncEnterRooftop();
            GenerateFloor(m_Rooftop);
            // The flag is set before the spawn, so a second pass through the roof door brings no
            // second boss.
            if (!m_BossSpawned && m_BossSpawnPoint) {
                m_BossSpawned = true;
                SpawnBossUnit(m_BossSpawnPoint->Position());
            }
            Net::Call(*this, "SyncEnterRooftop", Net::Target::Others);
            break;
        default: break;
    }
}

void Siege::SetCameraBounds(Engine::Vector3 at) {
    PlayerCameraController* camera = PlayerCameraController::Instance();
    if (!camera) return;
    const MapBase* piece = PieceAt(at.x);
    // Recorded here as well, so OnUpdate sees no change and does not set the same bounds again in
    // the next frame.
    m_ViewPiece = piece;
    camera->m_HorizontalBounds = piece && piece->HasBounds() ? piece->Bounds : m_OutsideBounds;
}

// Runs on every device and moves that device's own soldier, so one player at a door takes the
// whole team through.
void Siege::SyncTransition(int transitionIndex, Engine::Vector3 position) {
    if (transitionIndex < 0 || transitionIndex >= static_cast<int>(m_Transitions.size()) || !Finite(position) ||
        !Battlefield::Accept(position, "a door's destination")) {
        Engine::Log::Warning(Engine::Str("Siege: refused a move through door ", transitionIndex, "."));
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->DoorOpenSound());
    ++m_MovesMade;
    // Kept for MarkLastFloor, which runs in a later call and has no position of its own.
    m_ArrivalPiece = PieceAt(position.x);
    if (PlayerController* soldier = PlayerController::Instance()) {
        soldier->Teleport(position);
        SetCameraBounds(position);
        if (PlayerCameraController* camera = PlayerCameraController::Instance()) camera->MoveInstantly();
    }
    // Erased on each device, including those that did not ask, so the door can be used again
    // without waiting for the lapse.
    m_TransitionLocks.erase(transitionIndex);
    // Follows the host's own teleport, since the allies are placed around his new position. An
    // absent ally has an empty handle and is passed over.
    if (Net::IsHost())
        if (const PlayerController* own = PlayerController::Instance())
            for (int i = 0; i < 3; ++i)
                if (HumanoidFollowingCharacterController* ally = m_Allies[i].Get())
                    ally->Teleport(own->GetTransform().Position() + AllyOffset(static_cast<SiegeAllyType>(i)));
}

void Siege::SetBackground(Engine::Color colour) {
    if (PlayerCameraController* camera = PlayerCameraController::Instance())
        if (Engine::Gfx::Camera* c = camera->Camera()) c->m_BackgroundColor = colour;
}

// Called on each change of level, but not for room doors: a deployed sentry gun would otherwise
// stay behind on a level the team has left.
void Siege::CleanupPlayerFeatures() {
    if (PlayerController* soldier = PlayerController::Instance(); soldier && soldier->SentryDeployed()) soldier->TakeSentryGun();
}

void Siege::MarkLastFloor() {
    // The last floor's way up leads to the roof on every device (the host
    // turns it when it generates the floor; the others see it arrive).
    auto* floor = dynamic_cast<MapFloor*>(m_ArrivalPiece);
    // On Easy (3) this holds from level 2 on, as 2 + 1 >= 3. The callers must therefore have
    // raised the level already; an arrival piece that is no floor changes nothing.
    if (floor && floor->NextTransition && m_CurrentFloorLevel + 1 >= GetFloorLevelToClear())
        floor->NextTransition->SetTransitionType(TransitionType::Rooftop);
}

// The flag makes a repeated call harmless, and it also switches DoorOfCurrentLevel from the
// entrance to the doors of the current floor.
void Siege::SyncEnterBuilding() {
    if (m_Entered) return;
    m_Entered = true;
    MarkLastFloor();
    CleanupPlayerFeatures();
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->DoorOpenSound());
    SetBackground(m_InsideBackgroundColor);
    SetShouldDecalStay(true);
}

// Has no guard against repetition: each call raises the level by one, so it must reach each device
// exactly once per climb.
void Siege::SyncStairUp() {
    CleanupPlayerFeatures();
    ++m_CurrentFloorLevel;
    UpdateRemainFloorText();
    MarkLastFloor();
    if (InGameDecalManager* decals = InGameDecalManager::Instance()) decals->RemoveAllDecal();
}

void Siege::SyncEnterRooftop() {
    // Guards the level count below, which a second call would push past the last level.
    if (m_OnRooftop) return;
    m_OnRooftop = true;
    CleanupPlayerFeatures();
    SetBackground(m_OutsideBackgroundColor);
    SetShouldDecalStay(false);
    if (m_CityAmbientSound) {
        m_CityAmbientSound->SetActive(true);
        if (auto* source = m_CityAmbientSound->GetComponent<Engine::Audio::AudioSource>()) source->Play();
    }
    ++m_CurrentFloorLevel;
    UpdateRemainFloorText();
    ShowBanner(RooftopNotice());
}

void Siege::SyncFloorStatus(bool cleared) {
    m_FloorCleared = cleared;
    // The stairs show whether they lead on.
    for (MapFloor* floor : m_Floors)
        if (MapTransition* stairs = floor ? floor->NextTransition : nullptr) {
            // The signs are switched on every floor, not just the current one, so a floor drawn
            // later already shows the right state. Stairs without these children are left as they
            // are.
            if (Engine::GameObject* locked = stairs->GetGameObject().Find("Locked")) locked->SetActive(!cleared);
            if (Engine::GameObject* open = stairs->GetGameObject().Find("Open")) open->SetActive(cleared);
        }
    InGameUIManager* ui = InGameUIManager::Instance();
    if (!ui) return;
    if (cleared) ui->ShowETAText(I18N::LanguageManager::Data().game.FloorSecured);
    else ui->HideETAText();
}

// ---- the building (host)

void Siege::GenerateFloor(MapFloor* floor) {
    // Host only: other devices get the result through Sync calls. The floor's own enemies and loot
    // are made now, while its rooms are merely drawn, wired and counted, and filled when someone
    // enters them.
    if (!Net::IsHost() || !floor) return;
    m_CurrentFloor = floor;
    floor->Initialized = true;
    m_RemainEnemies = static_cast<int>(std::count_if(floor->EnemySpawnPoints.begin(), floor->EnemySpawnPoints.end(),
                                                     [](const SpawnPoint* p) { return p != nullptr; }));
    // Must come before CreateLoots, or the new floor's loot would go with the old.
    ClearLoots();
    CreateEnemies(floor);
    CreateLoots(floor);
    // The rooms behind the floor's doors: distinct pieces in a random
    // order. A floor with more doors than the building has rooms keeps the
    // doors left over shut.
    std::vector<MapRoom*> pool;
    for (MapRoom* room : m_Rooms)
        if (room && std::find(pool.begin(), pool.end(), room) == pool.end()) pool.push_back(room);
    // A Fisher-Yates shuffle: working from the back, each slot is swapped with one at or before
    // it, itself included. As in GetEnemyWeapon, the upper bound of Range has to be exclusive.
    for (std::size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1], pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    const std::size_t doors = floor->RoomTransitions.size();
    if (doors > pool.size())
        Engine::Log::Warning(Engine::Str("Siege: floor ", floor->Name, " has ", doors, " room doors for ", pool.size(),
                                         " rooms; the rest stay shut."));
    // Keeps as many rooms as there are doors for: two doors and five rooms leave the first two of
    // the shuffled pool, four doors and three rooms leave all three and shut the fourth door.
    pool.resize(std::min(doors, pool.size()));
    m_DrawnRooms = pool;
    for (std::size_t i = pool.size(); i < doors; ++i)
        if (MapTransition* shut = floor->RoomTransitions[i]) {
            shut->m_MapBase = nullptr;
            shut->SetLocked(true);
        }
    // Rooms nobody has entered yet count too, so the total covers the whole floor from the start.
    // Empty spawn entries are left out, as nobody could appear there.
    for (MapRoom* room : m_DrawnRooms)
        m_RemainEnemies += static_cast<int>(std::count_if(room->EnemySpawnPoints.begin(), room->EnemySpawnPoints.end(),
                                                          [](const SpawnPoint* p) { return p != nullptr; }));
    ConnectTransitions(floor, m_DrawnRooms);
    // The same rooms serve floor after floor. Clearing their flag lets GenerateRoom fill them
    // again; without it a room used before would stay empty.
    ResetRooms(m_DrawnRooms);
    if (MapTransition* next = floor->NextTransition) {
        // On Easy (3), level 1 gives 2 < 3 and another floor, level 2 gives 3 < 3, which fails, so
        // the stairs lead to the roof.
        if (m_CurrentFloorLevel + 1 < GetFloorLevelToClear()) {
            SetNextFloor(next);
        } else {
            // Set before SetRooftop, which takes its target from m_NextFloor.
            m_NextFloor = m_Rooftop;
            next->SetTransitionType(TransitionType::Rooftop);
            SetRooftop(next);
        }
    }
    // Shuts the stairs again first, since the flag still holds the last floor's state. The order
    // matters for a floor without enemies: its true must arrive after this false.
    Net::Call(*this, "SyncFloorStatus", Net::Target::All, {false});
    // A floor with a way up and nobody to fight is secured at once.
    if (floor->NextTransition && m_RemainEnemies <= 0) Net::Call(*this, "SyncFloorStatus", Net::Target::All, {true});
}

void Siege::GenerateRoom(MapRoom* room) {
    if (!Net::IsHost() || !room) return;
    // Marks the room before filling it, so the next request for its door skips it. The enemy count
    // stays as it is, because GenerateFloor has already included this room.
    room->Initialized = true;
    CreateEnemies(room);
    CreateLoots(room);
}

// Ties door i and room i together in both directions: the door leads to the room's exit, and that
// exit leads back to the door.
void Siege::ConnectTransitions(MapFloor* floor, const std::vector<MapRoom*>& rooms) {
    if (!floor) return;
    const std::size_t n = std::min(rooms.size(), floor->RoomTransitions.size());
    for (std::size_t i = 0; i < n; ++i) {
        MapTransition* door = floor->RoomTransitions[i];
        MapRoom* room = rooms[i];
        if (!door || !room || !room->FloorTransition) continue;
        // Undoes a lock left from an earlier use of this floor, when there were too few rooms for
        // this door.
        door->SetLocked(false);
        door->m_Destination = &room->FloorTransition->GetTransform();
        door->m_MapBase = room;
        room->FloorTransition->m_Destination = &door->GetTransform();
        room->FloorTransition->m_MapBase = floor;
    }
}

void Siege::ResetRooms(const std::vector<MapRoom*>& rooms) {
    for (MapRoom* room : rooms)
        if (room) room->Initialized = false;
}

// Draws from the whole list each time, so a floor can come up again. This only records the choice
// and points the door at it; the floor is generated when the team goes through.
void Siege::SetNextFloor(MapTransition* entryTransition) {
    if (!Net::IsHost() || m_Floors.empty() || !entryTransition) return;
    MapFloor* floor = m_Floors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_Floors.size())))];
    if (!floor) return;
    m_NextFloor = floor;
    // A floor without an entry point receives the team at its own position.
    entryTransition->m_Destination = floor->EntryPoint ? floor->EntryPoint : &floor->GetTransform();
    entryTransition->m_MapBase = floor;
}

// Does for the roof what SetNextFloor does for a drawn floor, but takes the target from
// m_NextFloor, which the caller must have set to the roof.
void Siege::SetRooftop(MapTransition* entryTransition) {
    if (!entryTransition || !m_NextFloor) return;
    entryTransition->m_Destination = m_NextFloor->EntryPoint ? m_NextFloor->EntryPoint : &m_NextFloor->GetTransform();
    entryTransition->m_MapBase = m_NextFloor;
}

}  // namespace Tarvex
