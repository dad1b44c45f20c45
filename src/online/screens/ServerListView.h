#pragma once
#include <map>
#include <optional>
#include <string>

#include "app/view/ViewBase.h"
#include "engine/net/RoomInfo.h"
#include "online/screens/OnlineKit.h"
#include "profile/MultiplayerUserHistory.h"

namespace Tarvex::View {

// The way into online play: connects in the preferred region, lists the
// rooms of the service's lobby with mode, difficulty, players and ping,
// switches region, refreshes, opens room creation and the report panel, and
// joins a room under its ban list, password and ping limit. A join opens
// the room lobby.
class ServerListView : public ViewBase {
    ENGINE_COMPONENT(ServerListView)
public:
    // The values of one listed room the screen works with.
    struct RoomEntry {
        bool isPrivate = false;
        std::uint8_t players = 0;
        std::uint8_t maxPlayers = 2;
        std::int32_t gameMode = 0;
        std::int32_t difficulty = 0;
        std::int32_t ping = 0;
        bool hasPingLimit = false;
        std::int32_t pingLimit = 0;
        std::string bannedUsers;
    };
    // Nothing when a listed key is missing or of another type.
    static std::optional<RoomEntry> ReadRoom(const Engine::RoomInfo& room);

    void OnInitialized() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override;

    void SwitchToMainView();
    void SwitchToCreateServerView();
    void SwitchToServerLobbyView();
    void ShowLoadingScreen(const std::string& text);
    void HideLoadingScreen();
    void ConnectToNetwork();
    void DisconnectFromNetwork();
    void RefreshServerList();
    void ShowRegionControlPanel();
    void ApplyRegion();
    void ConnectToServer(const std::string& serverName, const std::string& password = {});
    void UpdateConnectedPlayers();
    // Applies one room-list update (what the service reports).
    void ApplyRoomList(const std::vector<Engine::RoomInfo>& rooms);
    // Connected to the service's master server, with its count of players
    // online and this client's ping.
    void HandleConnected(int playersOnline, int ping);
    // Joining from a row, under the room's rules.
    void JoinFromRow(const std::string& name, const RoomEntry& room);

    // Report panel.
    void ShowUserReportPanel();
    void HideUserReportPanel();
    void HandleReportUserCancel();
    void HandleReportUserSubmit();
    void GenerateReportingTargetUserButtons();
    bool ReportingInProgress() const { return m_ReportingUserInProgress; }
    // Seconds before the report goes out.
    float m_ReportWaitSeconds = 5;

    // Widgets and screens (built by the screen unless the scene sets them).
    Engine::GameObject* m_RegionControlPanel = nullptr;
    Engine::GameObject* m_RegionControlTitleText = nullptr;
    Engine::GameObject* m_RegionControlRegionsDropdown = nullptr;
    Engine::GameObject* m_RegionControlApplyButton = nullptr;
    Engine::GameObject* m_RegionControlCancelButton = nullptr;
    Engine::GameObject* m_RegionControlInfoText = nullptr;
    Engine::GameObject* m_ReportUserPanel = nullptr;
    Engine::GameObject* m_ReportUserTitleText = nullptr;
    Engine::GameObject* m_ReportUserTargetUserLabel = nullptr;
    Engine::GameObject* m_ReportUserButtonContainer = nullptr;
    Engine::GameObject* m_ReportUserReasonLabel = nullptr;
    Engine::GameObject* m_ReportUserReasonDropdown = nullptr;
    Engine::GameObject* m_ReportUserExtraStepText = nullptr;
    Engine::GameObject* m_ReportUserSubmitButton = nullptr;
    Engine::GameObject* m_ReportUserCancelButton = nullptr;
    Engine::GameObject* m_ReportUserWarningText = nullptr;
    ViewBase* m_MainView = nullptr;
    ViewBase* m_CreateServerView = nullptr;
    ViewBase* m_ServerLobbyView = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_RefreshButton = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ServerListHead = nullptr;
    Engine::GameObject* m_ServerListBody = nullptr;
    Engine::GameObject* m_PlayerPingText = nullptr;
    Engine::GameObject* m_ConnectedPlayersText = nullptr;
    Engine::GameObject* m_CreateServerButton = nullptr;
    Engine::GameObject* m_SwitchRegionButton = nullptr;
    Engine::GameObject* m_ReportUserButton = nullptr;
    Engine::GameObject* m_LoadingScreen = nullptr;
    Engine::GameObject* m_LoadingScreenText = nullptr;

    // Room name -> row.
    const std::map<std::string, Engine::GameObject*>& ServerList() const { return m_ServerList; }

private:
    void Build();
    void UpdateEmptyHint();
    void BuildRegionPanel();
    void BuildReportPanel();
    Engine::GameObject* CreateServerItem(const std::string& name, const RoomEntry& room);
    void UpdateServerItem(Engine::GameObject* row, const std::string& name, const RoomEntry& room);
    void OnConnectedToMaster();
    void OnDisconnected(Engine::DisconnectCause cause);
    void OnJoinedLobby();
    void OnJoinedRoom();
    void OnJoinRoomFailed(Engine::RoomError error, const std::string& message);
    void Alert(const std::string& message);
    void ShowErrorMessage(const std::string& message);
    Engine::Routine CoSendReport();

    std::map<std::string, Engine::GameObject*> m_ServerList;
    Engine::GameObject* m_EmptyListText = nullptr;
    bool m_KeepConnect = false;
    bool m_SwitchingRegion = false;
    Online::CallbackScope m_Callbacks;
    Online::EntryColors m_ReportColors;
    std::optional<MultiplayerUserHistory> m_SelectedReportUserHistory;
    Engine::GameObject* m_SelectedReportUserButton = nullptr;
    bool m_ReportingUserInProgress = false;
};

} // namespace Tarvex::View
