/*
 * Carries a battle from scene load to its end and leaves the specifics to hooks such as OnAwake,
 * OnStart and OnUpdate. Start launches CoStartSequence, which spawns the soldier, waits for the
 * managers and, online, for the other players, then sets up the weapons and may call StartGame.
 * GameClear and MissionFail settle the battle; the first to run sets m_GameOver, which turns the
 * other into a no-op. Both reach GameOver after a delay, and that hands over to InGameManager.
 * Meanwhile Update watches for an idle soldier, and a routine resupplies a host's soldier who has
 * run dry.
 */
#include "battle/GameModeBase.h"

#include "battle/StealthMode.h"

#include <cmath>
#include <exception>

#include "app/DependencyController.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/view/Toast.h"
#include "app/GlobalData.h"
#include "online/MultiplayerManager.h"
#include "battle/BattleLaunch.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Scenery.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "characters/PlayerController.h"
#include "engine/core/Routine.h"
#include "engine/net/NetworkView.h"
#include "weapons/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Tarvex {

Engine::Handle<GameModeBase> GameModeBase::m_Instance;

ENGINE_REGISTER(GameModeBase, Engine::Component) {
    c.Field("m_AutoStart", &GameModeBase::m_AutoStart);
    c.Field("m_ShouldDecalStay", &GameModeBase::m_ShouldDecalStay);
    c.Field("m_Sandbox", &GameModeBase::m_Sandbox);
    c.Field("m_PlayerSpawnPoints", &GameModeBase::m_PlayerSpawnPoints);
    c.Field("m_ResupplyCabinetReuseTime", &GameModeBase::m_ResupplyCabinetReuseTime);
    // The battle is decided by the host and told to the others.
    c.Remote("GameClear", &GameModeBase::GameClear, Engine::CallPolicy::HostOnly);
    c.Remote("MissionFail", &GameModeBase::MissionFail, Engine::CallPolicy::HostOnly);
    c.Remote("CreateAmmoSupplyBoxInternal", &GameModeBase::CreateAmmoSupplyBoxInternal, Engine::CallPolicy::HostOnly);
}

void GameModeBase::Awake() {
    m_Instance = this;
    // Waiters ask for the mode by this name, whatever the mode's class.
    DependencyController::SetLoaded("GameModeBase", DependencyType::Local);
    // Opened on its own (not from the battle setup), the battle takes the
    // profile's current perk.
    if (!GlobalData::ActivePerk) GlobalData::ActivePerk = CurrentPerk();
    // Start and Update do nothing without this flag, so a mode that overrides Awake has to call
    // this version, as DrillMode does.
    m_Active = true;
    OnAwake();
}

void GameModeBase::Start() {
    // The mode's own state goes out in every send tick.
    if (auto* view = GetGameObject().GetComponent<Engine::NetworkView>()) view->SetStreamEveryTick(true);
    if (m_Active) StartRoutine(CoStartSequence());
}

void GameModeBase::OnDestroy() {
    StopLossWatch();
    // HandleEveryPlayersReady normally removes the listener; this covers a mode destroyed while it
    // is still waiting for players.
    if (m_ReadyListener) Net::OnEveryPlayerInGameReady().RemoveListener(m_ReadyListener);
    m_ReadyListener = 0;
    // If another mode has already put itself here in its Awake, its entry must survive the end of
    // this one.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

Engine::Routine GameModeBase::CoStartSequence() {
    // Ending here means that no soldier is spawned and m_AutoStart has no effect.
    if (m_PlayerSpawnPoints.empty()) {
        Engine::Log::Error("No Player Spawn Point.");
        co_return;
    }
    Net::EnsureSession();
    const bool online = Net::IsMultiplayer();
    if (online) {
        // Registered before the message queue is switched on and before this device reports itself
        // ready, so the event finds the listener in place.
        m_ReadyListener = Net::OnEveryPlayerInGameReady().AddListener(*this, [this] { HandleEveryPlayersReady(); });
    }
    Net::SetMessageQueueRunning(true);
    if (Net::IsHost()) {
        // The host gives both scene managers their view ids and tells the others.
        const auto sync = [](SyncInGameManagerType type) {
            // Caught for each manager separately, so a failure with one neither skips the other
            // nor ends the start sequence.
            try {
                MultiplayerManager::SyncInGameManagerViewID(type);
            } catch (const std::exception& e) {
                Engine::Log::Error(e.what());
            }
        };
        if (Engine::Runtime::Get().FindObjectOfType<InGameManager>()) sync(SyncInGameManagerType::InGameManager);
        if (Engine::Runtime::Get().FindObjectOfType<InGameUIManager>()) sync(SyncInGameManagerType::InGameUIManager);
    }
    // Has to come before the wait, because "PlayerController" is among the names CoWaitForManagers
    // waits for.
    SpawnPlayer();
    co_await CoWaitForManagers();
    if (online) {
        Net::SyncInGameReady();
        // A player who leaves while we wait is no longer waited for.
        co_await Engine::WaitUntil([this] {
            // The event alone could leave the battle waiting: with 3 of 4 players ready and the
            // fourth gone, the room count drops to 3 and this comparison lets the start go on.
            if (!m_AllPlayersReady && Net::InGameReadyPlayers() >= Net::RoomPlayerCount()) HandleEveryPlayersReady();
            return m_AllPlayersReady;
        });
    }
    SetupWeapons();
    // Without m_AutoStart the sequence ends with everything prepared, and the battle begins when
    // StartGame is called from elsewhere.
    if (m_AutoStart) StartGame();
}

Engine::Routine GameModeBase::CoWaitForManagers() {
    const double since = Engine::Time::RealtimeSinceStartup();
    bool told = false;
    while (!DependencyController::IsLoaded(StartDependencies())) {
        // The warning is given once and does not end the wait, which has no time limit. It lists
        // just the names still missing at that moment.
        if (!told && Engine::Time::RealtimeSinceStartup() - since >= m_ManagerWaitWarningSeconds) {
            told = true;
            std::string missing;
            for (const std::string& name : StartDependencies())
                if (!DependencyController::IsLoaded(name)) missing += (missing.empty() ? "" : ", ") + name;
            Engine::Log::Warning("The battle cannot start: still waiting for " + missing + ".");
        }
        co_await Engine::NextFrame{};
    }
}

// A name added here holds back the start of the battle until DependencyController reports it as
// loaded.
const std::vector<std::string>& GameModeBase::StartDependencies() {
    static const std::vector<std::string> names{"PlayerController",  "LanguageManager", "PrefabManager",
                                                "InGameManager",     "InGameUnitManager", "InGameUIManager",
                                                "InGameInputManager", "GameSettingManager"};
    return names;
}

Engine::Vector3 GameModeBase::GetPlayerSpawnPoint(int playerID) {
    // A bad ID or an empty slot still yields a position: the first usable spawn point, or the
    // mode's own position if there is none. With two points, player 2 is out of range and lands on
    // point 0, if that is set.
    if (playerID < 0 || playerID >= static_cast<int>(m_PlayerSpawnPoints.size()) || !m_PlayerSpawnPoints[playerID]) {
        Engine::Log::Error(Engine::Str("No player spawn point for player ", playerID, "."));
        for (Engine::Transform* t : m_PlayerSpawnPoints)
            if (t) return t->Position();
        return GetTransform().Position();
    }
    return m_PlayerSpawnPoints[playerID]->Position();
}

void GameModeBase::SpawnPlayer() {
    const int playerID = Net::IsMultiplayer() ? Net::LocalPlayerId() : 0;
    Engine::GameObject* player = Net::Instantiate("Player", GetPlayerSpawnPoint(playerID), Engine::Quaternion::Identity());
    if (!player) {
        Engine::Log::Error("The soldier could not be spawned.");
        return;
    }
    if (auto* camera = Engine::Runtime::Get().FindObjectOfType<PlayerCameraController>()) {
        // The camera follows the named child if the soldier has one, otherwise the soldier itself.
        Engine::GameObject* follow = player->Find("CameraFollowTarget");
        camera->SetTarget(follow ? &follow->GetTransform() : &player->GetTransform());
    }
}

// Reached from the ready event as well as from the check in CoStartSequence. The listener id is
// zeroed after removal, so a second call only sets the flag again.
void GameModeBase::HandleEveryPlayersReady() {
    if (m_ReadyListener) Net::OnEveryPlayerInGameReady().RemoveListener(m_ReadyListener);
    m_ReadyListener = 0;
    m_AllPlayersReady = true;
}

namespace {

// Armed, and every weapon it carries is empty (a soldier without weapons is
// not waiting for rounds).
bool OutOfRounds(const PlayerController& soldier) {
    const WeaponBase* weapons[] = {soldier.CurrentWeapon(), soldier.AltWeapon()};
    bool armed = false;
    for (const WeaponBase* w : weapons) {
        if (!w) continue;
        armed = true;
        if (!w->IsAmmoOut()) return false;
    }
    // Stays false when both slots are empty, so a soldier without weapons gets no drop.
    return armed;
}

// No battle leaves a living soldier with nothing to fight with: while the
// host's soldier has emptied every weapon for a few seconds, an ammunition
// drop comes down by it (not more often than every so many seconds). The
// modes' own supply drops come with their waves, and a last enemy who keeps
// its distance would otherwise hold the battle open for ever.
constexpr float kEmptyHandsSeconds = 3;
constexpr float kEmptyHandsDropInterval = 15;

Engine::Routine CoResupplyEmptyHands(Engine::Handle<GameModeBase> mode) {
    // sinceDrop starts at the full interval so that the first drop depends on the empty weapons
    // alone.
    float empty = 0, sinceDrop = kEmptyHandsDropInterval;
    while (true) {
        co_await Engine::WaitForSeconds(1);
        // The mode may be destroyed during the wait, so the handle is resolved anew after each one
        // and the pointer is not carried over.
        GameModeBase* m = mode.Get();
        if (!m || m->IsGameOver()) co_return;
        sinceDrop += 1;
        const PlayerController* soldier = PlayerController::Instance();
        // The host question is asked on every tick, so a device that becomes host during the
        // battle starts counting from then on.
        const bool stuck = Net::IsHost() && soldier && !soldier->Dead() && OutOfRounds(*soldier);
        // One tick that is not stuck starts the count over. Three stuck ticks in a row bring a
        // drop, and a soldier who stays dry gets the next one 15 ticks later, because sinceDrop
        // restarts at 0.
        empty = stuck ? empty + 1 : 0;
        if (empty >= kEmptyHandsSeconds && sinceDrop >= kEmptyHandsDropInterval) {
            Engine::Log::Info("The soldier is out of rounds: an ammunition drop is on its way.");
            m->CreateAmmoSupplyBox(1, Engine::Vector3{});
            sinceDrop = 0;
            empty = 0;
        }
    }
}

}  // namespace

void GameModeBase::StartGame() {
    if (m_Started) {
        Engine::Log::Warning("Game already started.");
        return;
    }
    // Set before OnStart, so a call to StartGame from inside that hook is turned away too.
    m_Started = true;
    OnStart();
    // The practice modes hand out their own rounds.
    if (GameMode() != Tarvex::GameMode::Tutorial && GameMode() != Tarvex::GameMode::ShootingRange)
        StartRoutine(CoResupplyEmptyHands(Engine::Handle<GameModeBase>(this)));
}

void GameModeBase::Update() {
    if (!m_Active) return;
    // Runs before OnUpdate, so a penalty can end the battle earlier in the same frame. OnUpdate
    // itself is called whether or not the battle is over.
    DetectGhosting();
    OnUpdate();
}

void GameModeBase::DetectGhosting() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || m_GameOver || m_GhostingPenaltyApplied) return;
    const Engine::Vector3 p = soldier->GetTransform().Position();
    // Position is all that counts: turning or firing on the spot does not reset the clock. A move
    // also clears m_GhostWarned, so the next idle spell is warned about again.
    if (p != m_LastPlayerPosition) {
        m_LastPlayerPosition = p;
        m_NoMovementTime = 0;
        m_GhostWarned = false;
        return;
    }
    // Time in a hiding spot is no idling: the watch pauses there.
    if (const auto* stealth = dynamic_cast<const IStealthMode*>(this); stealth && stealth->Hiding()) return;
    m_NoMovementTime += Engine::Time::DeltaTime();
    // Tested before the warning, so a single long frame that passes both limits goes straight to
    // the penalty.
    if (m_NoMovementTime >= m_GhostingGameOverTime) {
        ApplyGhostingPenalty();
    } else if (m_NoMovementTime >= m_GhostingWarningTime && !m_GhostWarned) {
        m_GhostWarned = true;
        View::Toast::Show(I18N::LanguageManager::Data().game.GhostingWarning, 10);
    }
}

void GameModeBase::ApplyGhostingPenalty() {
    // Once: the online path does not decide the battle, so nothing else
    // would stop it from running again next frame.
    m_GhostingPenaltyApplied = true;
    if (!Net::IsMultiplayer()) {
        MissionFail(static_cast<std::uint8_t>(MissionFailureType::MissionFailed));
        return;
    }
    // Online, this device leaves the room and ends its own battle through the manager, without
    // setting m_GameOver or a failure type here.
    Net::LeaveRoom();
    if (InGameManager* manager = InGameManager::Instance()) manager->GameOver();
}

void GameModeBase::GameClear() {
    if (m_GameOver) return;
    if (InGameManager* manager = InGameManager::Instance()) manager->SettleCounters();
    // On the other devices this same method runs as the remote call, and there the host test keeps
    // it from being sent on again.
    if (Net::IsHost()) Net::Call(*this, "GameClear", Net::Target::Others);
    m_GameOver = true;
    m_Clear = true;
    StartRoutine(CoGameClear());
}

Engine::Routine GameModeBase::CoGameClear() {
    if (InGameUIManager* ui = InGameUIManager::Instance())
        ui->ShowNotifier("006EFF", I18N::LanguageManager::Data().game.missionCompleted, 4, false);
    // A volume of 0.01 or less counts as muted: it is left as it is and the completion sound is
    // skipped. Without the test, a player who had turned the music off would hear it at 0.3 for
    // five seconds.
    const float volume = AudioManager::GetMusicVolume();
    if (volume > 0.01f) {
        AudioManager::SetMusicVolume(0.3f);
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->MissionCompletedSound());
    }
    co_await Wait(5);
    if (volume > 0.01f) AudioManager::SetMusicVolume(volume);
    GameOver();
}

// Unlike GameClear, this sends nothing itself; it takes a plain byte and is also registered as a
// remote call. A failure that arrives after the battle is decided is ignored, so the first failure
// type stays.
void GameModeBase::MissionFail(std::uint8_t serializedMissionFailureType) {
    if (m_GameOver) return;
    m_GameOver = true;
    if (InGameManager* manager = InGameManager::Instance()) manager->SettleCounters();
    const auto type = static_cast<MissionFailureType>(serializedMissionFailureType);
    m_FailureType = type;
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowNotifier("FF0000", GetMissionFailureText(type), 8, true);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlayMusic(audio->MissionFailedMusic());
    Engine::Time::SetTimeScale(0.2f);
    StartRoutine(CoGameOver(2));
}

std::string GameModeBase::GetMissionFailureText(MissionFailureType type) {
    const auto& t = I18N::LanguageManager::Data().game;
    switch (type) {
        case MissionFailureType::AllPlayersDead: return t.AllPlayersDead + "\n" + t.missionFailed;
        case MissionFailureType::PilotDead: return t.pilotDeadMissionFailed;
        case MissionFailureType::HQDestroyed: return t.HQDestroyed + "\n" + t.missionFailed;
        case MissionFailureType::MissionFailed:
        case MissionFailureType::MasterGaveUp: return t.missionFailed;
    }
    // The byte given to MissionFail is cast without a range check, so a value outside the
    // enumerators can get here. It is logged and shown with the general text, and the battle still
    // ends.
    Engine::Log::Error(Engine::Str("Invalid Mission Failure Type: ", Engine::EnumName(type)));
    return t.missionFailed;
}

// Only delays GameOver: m_GameOver, m_Clear and the failure type stay as they are.
void GameModeBase::ShowGameOver(float time) { StartRoutine(CoGameOver(time)); }

Engine::Routine GameModeBase::CoGameOver(float time) {
    co_await Wait(time);
    GameOver();
}

// Lights the door as a warning, then opens it after the delay. The caller has to pass an index
// that m_SpawnPoints holds; a null point or one without a door ends the routine quietly.
Engine::Routine GameModeBase::CoShowSpawnDoorGlow(int spawnIndex, float delay) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    Engine::Transform* point = units ? units->m_SpawnPoints[spawnIndex] : nullptr;
    EnemySpawnDoor* door = point ? point->GetGameObject().GetComponentInChildren<EnemySpawnDoor>() : nullptr;
    if (!door) co_return;
    // The door can be destroyed during the delay, so it is looked up again through the handle
    // before it is opened.
    Engine::Handle<EnemySpawnDoor> handle(door);
    door->ShowRedGlow();
    co_await Wait(delay);
    if (EnemySpawnDoor* d = handle.Get()) {
        d->PlayOpenAnimation();
        d->HideRedGlow();
    }
}

Engine::Routine GameModeBase::Wait(float time) { co_await Engine::WaitForSeconds(time); }

// Leaves the mode's own flags alone, so whoever needs m_GameOver or m_Clear has to set them
// beforehand, as GameClear does.
void GameModeBase::GameOver() {
    if (InGameManager* manager = InGameManager::Instance()) manager->GameOver();
    else Engine::Log::Error("GameModeBase: no battle controller to end the battle.");
}

}  // namespace Tarvex
