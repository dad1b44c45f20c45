// The battle controller's pause, play time, players of the room, room
// events, chat and music.
#include <charconv>

#include "app/GlobalData.h"
#include "app/audio/AudioManager.h"
#include "app/view/ViewManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "online/MultiplayerManager.h"

namespace Tarvex {

// ---- pause and play time ----

void InGameManager::PauseGame() {
    // A second pause would count the paused span into the play time.
    if (m_Paused) return;
    AudioManager::PlayClickSound();
    // In multiplayer the time scale is left alone, since the other players' battle goes on. There
    // a pause means just the view, the flags and the play time.
    if (!Net::IsMultiplayer()) Engine::Time::SetTimeScale(0);
    m_Paused = true;
    // With this off, the escape key no longer reaches PauseGame while the pause view is up.
    // CoResetDetectPause switches it on again after a resume.
    m_DetectPause = false;
    View::ViewManager::Activate(m_PauseView);
    m_OnGamePause.Invoke();
    PauseTimeAccumulation();
}

// Undoes PauseGame and, like it, returns at once when there is nothing to undo. Without that test
// a stray call would move m_PlayTime forward and lose the span that is being counted.
void InGameManager::ResumeGame() {
    if (!m_Paused) return;
    AudioManager::PlayCancelSound();
    if (!Net::IsMultiplayer()) Engine::Time::SetTimeScale(m_WorldTimeScale);
    View::ViewManager::Deactivate();
    m_Paused = false;
    // For a tenth of a second the escape key does nothing, because m_DetectPause is still false
    // and m_Paused already is. A key press that closed the pause view so cannot open it again at
    // once.
    StartRoutine(CoResetDetectPause(0.1f));
    m_OnGameResume.Invoke();
    RestartTimeAccumulation();
}

Engine::Routine InGameManager::CoResetDetectPause(float time) {
    // Waits in real time, since a low world time scale would stretch a scaled wait.
    co_await Engine::WaitForSecondsRealtime(time);
    m_DetectPause = true;
}

void InGameManager::HandleEscape() {
    if (m_DetectPause) {
        PauseGame();
    } else if (m_Paused && !View::ViewManager::Instance()) {
        // No pause screen in this scene to resume from: the key resumes.
        ResumeGame();
    }
}

// The flag is ignored, so in single player either value pauses. The second notification finds
// m_Paused set and changes nothing, and the battle stays paused until the player resumes it.
void InGameManager::OnApplicationPause(bool) {
    if (!Net::IsMultiplayer()) PauseGame();
}

// Adds the span since m_PlayTime to the total. Started at 100 s and paused at 130 s, the total is
// 30. A resume at 150 s moves m_PlayTime there, so at 160 s GetEstimatedTime gives 30 + 10 = 40,
// without the 20 paused seconds. Two calls with no restart between them would count the same span
// twice.
void InGameManager::PauseTimeAccumulation() {
    m_AccumulatedTime += Engine::Time::RealtimeSinceStartup() - m_PlayTime;
}

void InGameManager::RestartTimeAccumulation() { m_PlayTime = Engine::Time::RealtimeSinceStartup(); }

double InGameManager::GetEstimatedTime() const {
    double t = m_AccumulatedTime;
    // During a pause the last span is already in m_AccumulatedTime. Adding it here as well would
    // count it twice and let the clock run on.
    if (!m_Paused) t += Engine::Time::RealtimeSinceStartup() - m_PlayTime;
    return t < 0 ? 0 : t;
}

// ---- players of the room ----

const std::vector<PlayerController*>& InGameManager::Players() const {
    // The list is rebuilt in one shared vector at each call, so a reference from an earlier call
    // shows the new content. Copy it before doing anything in a loop that may call Players()
    // again. Soldiers whose object is gone are left out.
    m_PlayerList.clear();
    for (const auto& [actor, soldier] : m_Players)
        if (PlayerController* p = soldier.Get()) m_PlayerList.push_back(p);
    return m_PlayerList;
}

// Gives true when the soldier is registered under this number afterwards, also if it already was.
// It gives false when another living object holds the number, and that entry then stays as it is.
bool InGameManager::AddPlayer(int actorNumber, PlayerController& controller) {
    auto it = m_Players.find(actorNumber);
    if (it != m_Players.end() && it->second.Get()) {
        if (it->second.Get() == &controller) return true;
        Engine::Log::Error(Engine::Str("InGameManager: player ", actorNumber, " already has a soldier."));
        return false;
    }
    // Reached for a new number or for one whose handle has gone empty. The old entry is then
    // overwritten, so a player whose soldier object was destroyed can register the next one.
    m_Players[actorNumber] = &controller;
    return true;
}

PlayerController* InGameManager::GetPlayerController(const Engine::GameObject& soldier) const {
    for (const auto& [actor, p] : m_Players)
        if (p.Get() && &p.Get()->GetGameObject() == &soldier) return p.Get();
    return nullptr;
}

// Null means either that the number is not registered or that its soldier object no longer exists.
PlayerController* InGameManager::GetPlayerByActor(int actorNumber) const {
    auto it = m_Players.find(actorNumber);
    return it == m_Players.end() ? nullptr : it->second.Get();
}

void InGameManager::RegisterSoldiers() {
    for (PlayerController* p : PlayerController::All()) {
        // AddPlayer accepts the same soldier again under the same number, but under a changed
        // owner number it would enter it a second time. This test keeps one entry for each
        // soldier.
        if (GetPlayerController(p->GetGameObject())) continue;
        AddPlayer(Net::OwnerActor(p->GetGameObject()), *p);
    }
}

void InGameManager::SetPlayerDead(PlayerController& controller) { m_OnPlayerDead.Invoke(controller); }

void InGameManager::SetPlayerSpawned(PlayerController& controller) { m_OnPlayerSpawned.Invoke(controller); }

// ---- room events ----

void InGameManager::OnEnable() {
    auto& callbacks = Engine::Network::Callbacks();
    // The order matters: OnDisable removes these listeners by their index, so a new one needs its
    // place in both lists and a new size in the test there.
    m_RoomListeners = {
        callbacks.PlayerLeft.AddListener(*this, [this](const Engine::NetPlayer& p, Engine::LeaveCause) {
            HandlePlayerLeft(p.ActorNumber);
        }),
        callbacks.HostChanged.AddListener(*this, [this](const Engine::NetPlayer&) { HandleHostChanged(); }),
        callbacks.LeftRoom.AddListener(*this, [this](Engine::LeaveCause) { HandleLeftRoom(); }),
        callbacks.Spawned.AddListener(*this, [this](Engine::GameObject& object, int actor) {
            // Runs on guests, for objects that the host spawned, and raises the count that later
            // limits the kills the host reports.
            if (actor == Net::HostActor() && Net::IsMultiplayer() && !Net::IsHost()) CountEnemySpawn(object);
        }),
        // A dropped connection leaves the room without a goodbye: the room's
        // objects are gone, and so is the battle.
        callbacks.Disconnected.AddListener(*this, [this](Engine::DisconnectCause) { HandleLeftRoom(); }),
    };
    if (Net::IsMultiplayer())
        m_ChatListener = MultiplayerManager::OnMessageReceived().AddListener(
            *this, [this](MessageType type, const std::string& sender, const std::string& message) {
                HandleMessageReceive(type, sender, message);
            });
}

void InGameManager::OnDisable() {
    auto& callbacks = Engine::Network::Callbacks();
    // The list is empty before the first OnEnable and after each OnDisable, so a repeated call
    // skips the removal.
    if (m_RoomListeners.size() == 5) {
        callbacks.PlayerLeft.RemoveListener(m_RoomListeners[0]);
        callbacks.HostChanged.RemoveListener(m_RoomListeners[1]);
        callbacks.LeftRoom.RemoveListener(m_RoomListeners[2]);
        callbacks.Spawned.RemoveListener(m_RoomListeners[3]);
        callbacks.Disconnected.RemoveListener(m_RoomListeners[4]);
    }
    m_RoomListeners.clear();
    if (m_ChatListener) MultiplayerManager::OnMessageReceived().RemoveListener(m_ChatListener);
    m_ChatListener = 0;
}

void InGameManager::HandlePlayerLeft(int actorNumber) {
    auto it = m_Players.find(actorNumber);
    if (it == m_Players.end()) {
        Engine::Log::Warning(Engine::Str("InGameManager: player ", actorNumber, " left without a soldier."));
        return;
    }
    // The pointer is read before the erase, which invalidates the iterator.
    PlayerController* soldier = it->second.Get();
    m_Players.erase(it);
    if (!soldier) return;
    // Takes a soldier that left alive out of the allies on the field. The entry in m_Players is
    // already gone here, so listeners of m_OnPlayerLeft no longer find the player in Players().
    if (!soldier->Dead())
        if (InGameUnitManager* units = InGameUnitManager::Instance()) std::erase(units->SpawnedAllies(), soldier);
    m_OnPlayerLeft.Invoke(*soldier);
}

// The battle does not go on under a new host: when the host changes, this device leaves the room
// and ends its game. The reason is stored before the room is left, so code that runs on leaving
// can already read it.
void InGameManager::HandleHostChanged() {
    MultiplayerManager::SetForceDisconnected(true);
    MultiplayerManager::SetForceDisconnectedReason(ForceDisconnectedReason::HostLeft);
    Net::LeaveRoom();
    GameOver();
}

void InGameManager::HandleLeftRoom() { GameOver(); }

// ---- chat ----

void InGameManager::SendChatMessage(const std::string& text) {
    AudioManager::PlayClickSound();
    if (text.empty()) return;
    MultiplayerManager::SendChatMessage(MessageType::User, text);
}

void InGameManager::SendQuickMessage(QuickMessageType type) {
    // The message travels as the decimal text of its enum value, which HandleMessageReceive parses
    // back. Renumbering the enum therefore changes what devices with different builds show each
    // other.
    MultiplayerManager::SendChatMessage(MessageType::Quick, std::to_string(static_cast<int>(type)));
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideQuickMessageContainer();
}

void InGameManager::HandleMessageReceive(MessageType type, const std::string& sender, const std::string& message) {
    InGameUIManager* ui = InGameUIManager::Instance();
    // A message counts as unread unless the chat panel is open, also when there is no UI yet.
    // Quick messages are left out, as they are displayed apart from the chat.
    if (type != MessageType::Quick && !(ui && ui->ChatPanelVisible())) {
        ++m_UnreadMessages;
        if (ui) ui->SetUnreadMessageCount(m_UnreadMessages);
    }
    if (!ui) return;
    switch (type) {
        case MessageType::System: ui->AddSystemChatMessage(message); break;
        case MessageType::User: ui->AddChatMessage(sender, message); break;
        case MessageType::Quick: {
            // Only a defined message in decimal is shown.
            int value = -1;
            const char* end = message.data() + message.size();
            const auto [ptr, ec] = std::from_chars(message.data(), end, value);
            const auto quick = static_cast<QuickMessageType>(value);
            // The whole text must be a number: "12" passes if 12 is defined, "12a" leaves ptr
            // before the a, and an empty text or "+3" gives an error code. The range is tested on
            // the int, since a cast to a narrow enum could fold 256 onto 0.
            if (ec != std::errc{} || ptr != end || value < 0 || value > 255 || !Engine::IsDefinedEnum(quick)) {
                Engine::Log::Warning(Engine::Str("InGameManager: dropped an unknown quick message from ", sender, "."));
                return;
            }
            ui->DisplayQuickMessage(sender, quick);
            break;
        }
        default: break;
    }
}

// ---- music ----

void InGameManager::PlayBattleMusic() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const auto random = [](const AudioManager::ClipList& list) {
        // An empty list leaves whatever is playing as it is.
        if (list.empty()) return;
        AudioManager::PlayMusic(list[Engine::Random::Range(0, static_cast<int>(list.size()))]);
    };
    switch (GlobalData::GameMode) {
        case GameMode::ZombieInvasion:
        case GameMode::ZombieGunGame: random(audio->ZombieBattleMusics()); break;
        case GameMode::TrainAssault: random(audio->TrainAssaultBattleMusics()); break;
        case GameMode::FrontLine:
            if (!audio->FrontLineMusics().empty()) AudioManager::PlayMusic(audio->FrontLineMusics().front());
            break;
        case GameMode::WaveDefense:
        // These modes start in silence. Their two tracks are prepared in the switch below.
        case GameMode::WaveDefenseZ: AudioManager::StopMusic(); break;
        case GameMode::TrainAssaultZ:
        case GameMode::PilotRescueZ: AudioManager::PlayMusic(audio->TrainAssaultZMusic()); break;
        case GameMode::FrontLineZ: AudioManager::PlayMusic(audio->FrontLineZMusic()); break;
        case GameMode::PilotRescue: AudioManager::PlayMusic(audio->PilotRescueMusic()); break;
        case GameMode::ArmoredStrike:
        case GameMode::Stronghold: AudioManager::PlayMusic(audio->ArmoredStrikeMusic()); break;
        case GameMode::Siege: AudioManager::PlayMusic(audio->SiegeMusic()); break;
        case GameMode::SiegeZ: AudioManager::PlayMusic(audio->SiegeZMusic()); break;
        case GameMode::BaseInfiltration: AudioManager::PlayMusic(audio->BaseInfiltrationMusic()); break;
        default: random(audio->BattleMusics()); break;
    }
    // The music a battle changes to while it is fought is composed now.
    switch (GlobalData::GameMode) {
        case GameMode::TrainAssault:
        case GameMode::TrainAssaultZ:
            for (const auto& music : audio->TrainAssaultHoldMusics()) AudioManager::PrepareMusic(music);
            break;
        case GameMode::WaveDefense:
        case GameMode::WaveDefenseZ:
            AudioManager::PrepareMusic(audio->WaveDefensePrepareMusic());
            AudioManager::PrepareMusic(audio->WaveDefenseFightMusic());
            break;
        case GameMode::PilotRescue:
        case GameMode::PilotRescueZ: AudioManager::PrepareMusic(audio->PilotRescueEscapeMusic()); break;
        default: break;
    }
}

}  // namespace Tarvex
