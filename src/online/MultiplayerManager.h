#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/Properties.h"
#include "online/MultiplayerEnums.h"
#include "online/Region.h"
#include "profile/MultiplayerGameHistory.h"

namespace Tarvex {

// The online room manager: lives for the whole run, holds the online state
// that survives scene changes and carries the room's control events (scene
// loads, the match settings, chat, player ids, the battle managers' view
// ids and in-battle readiness). All of its state is class-wide; the one
// instance only receives the network's events.
class MultiplayerManager : public Engine::Component {
    ENGINE_COMPONENT(MultiplayerManager)
public:
    // The class-wide state. One per process; tests that run two devices side
    // by side give each its own (UseState, like the network's cores), and an
    // instance handles its events with the state it was woken with.
    struct State {
        MultiplayerManager* m_Instance = nullptr;
        std::string m_ServerName;
        std::string m_PlayerName;
        int m_PlayerID = 0;
        bool m_ReadyToPlay = false;
        bool m_ForceDisconnected = false;
        Tarvex::ForceDisconnectedReason m_ForceDisconnectedReason = Tarvex::ForceDisconnectedReason::HostLeft;
        bool m_GameOver = false;
        // The mode the host's last match settings named (a scene load must be its scene).
        std::optional<Tarvex::GameMode> m_SyncedGameMode;
        // Readiness reports of players still in the room; per actor, so the
        // reports of a player who leaves stop counting.
        int m_InGameReadyPlayers = 0;
        std::map<int, int> m_InGameReadyReports;
        bool m_InGameReadySent = false;   // this device reported (it waits)
        bool m_EveryPlayerInGameReadyRaised = false;
        ChatEvent m_OnMessageReceived;
        Engine::Event<> m_OnEveryPlayerInGameReady;
    };
    // Null: the process's own.
    static void UseState(State* state);
    static State& S();

    void Awake() override;

    static MultiplayerManager* Instance() { return S().m_Instance; }

    // Connected to the room service and not in offline mode.
    static bool IsMultiplayer();
    static bool IsSingleplayer() { return !IsMultiplayer(); }

    static const std::string& ServerName() { return S().m_ServerName; }
    static void SetServerName(std::string name) { S().m_ServerName = std::move(name); }
    static const std::string& PlayerName() { return S().m_PlayerName; }
    static void SetPlayerName(std::string name) { S().m_PlayerName = std::move(name); }
    static int PlayerID() { return S().m_PlayerID; }
    static void SetPlayerID(int id) { S().m_PlayerID = id; }
    static bool ReadyToPlay() { return S().m_ReadyToPlay; }
    static void SetReadyToPlay(bool ready) { S().m_ReadyToPlay = ready; }
    static bool ForceDisconnected() { return S().m_ForceDisconnected; }
    static void SetForceDisconnected(bool value) { S().m_ForceDisconnected = value; }
    static Tarvex::ForceDisconnectedReason ForceDisconnectedReason() { return S().m_ForceDisconnectedReason; }
    static void SetForceDisconnectedReason(Tarvex::ForceDisconnectedReason r) { S().m_ForceDisconnectedReason = r; }
    static bool GameOver() { return S().m_GameOver; }
    static void SetGameOver(bool value) { S().m_GameOver = value; }
    static int InGameReadyPlayers() { return S().m_InGameReadyPlayers; }

    static ChatEvent& OnMessageReceived();
    static Engine::Event<>& OnEveryPlayerInGameReady();

    // ---- room events ----
    // Raises the chat event to all. A System message is this device's own
    // notice: it is shown here only and never sent.
    static void SendChatMessage(MessageType messageType, const std::string& message);
    static void LoadScene(const std::string& sceneName);
    static void SyncGame(GameMode gameMode, Difficulty difficulty);
    static void SetPlayerID(const Engine::NetPlayer& player, int playerID);
    // Host only; throws std::runtime_error with the reason otherwise.
    static void SyncInGameManagerViewID(SyncInGameManagerType managerType);
    static void SyncInGameReady();
    static void ResetMultiplayerInGameFeatures();
    // The host's match start: player ids by actor order, the settings, then
    // the mode's scene.
    static void StartMatch(GameMode gameMode, Difficulty difficulty);

    // ---- properties ----
    // The local player's property table from the profile and the online
    // state. Throws std::invalid_argument "Invalid Perk Type: <name>" when
    // the profile has no loadout for the active perk.
    static Engine::PropertyTable CreatePlayerData();
    static void UpdatePlayerCustomProperties();
    // This device's identifier (made once and kept in the preferences).
    static std::string DeviceUniqueIdentifier();

    // ---- regions, bans, history ----
    static std::string GetRegionToken(Region region);
    static void AddBannedUser(const std::string& nickname, const std::string& deviceUID);
    static void RemoveBannedUser(const std::string& deviceUID);
    static bool IsBannedFromServer(const std::string& serializedBannedUsers);
    static void CreateMultiplayerGameHistory();
    // Where finished histories go (the device log by default).
    using HistorySink = std::function<void(MultiplayerGameHistory)>;
    static void SetHistorySink(HistorySink sink);

    // The network's event callback.
    void OnEvent(std::uint8_t code, const Engine::ValueList& content, int sender);

    // Back to the start values (tests).
    static void ResetState();

private:
    static void HandleChatMessage(const Engine::ValueList& content, int sender);
    static void HandleSyncGame(const Engine::ValueList& content, int sender);
    static void HandleLoadScene(const Engine::ValueList& content, int sender);
    static void HandleSetPlayerID(const Engine::ValueList& content, int sender);
    static void HandleSyncInGameManagerViewID(const Engine::ValueList& content, int sender);
    static void HandleSyncInGameReady(int sender);
    // A player who leaves while this device waits for readiness is no longer
    // waited for.
    static void HandlePlayerLeft(const Engine::NetPlayer& player);
    static void RaiseEveryPlayerInGameReady();

    State* m_OwnState = nullptr;  // the state this instance was woken with
};

} // namespace Tarvex
