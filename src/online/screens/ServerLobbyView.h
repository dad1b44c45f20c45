#pragma once
#include <map>
#include <string>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/view/ViewBase.h"
#include "engine/net/NetPlayer.h"
#include "online/MultiplayerEnums.h"
#include "online/screens/OnlineKit.h"

namespace Tarvex::View {

// Where the two players of a room meet before a match: the room's settings
// in a header, four player slots (two used) drawn from each player's
// published properties, a chat, the local player's colour picker, the
// host's room control panel (settings, users, banned users) and the play
// button (the host starts, the guest declares itself ready).
class ServerLobbyView : public ViewBase {
    ENGINE_COMPONENT(ServerLobbyView)
public:
    // Lines the chat keeps; older ones go.
    static constexpr std::size_t MaxChatLines = 100;

    void OnInitialized() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool BroadcastEquipmentUpdate() const { return m_BroadcastEquipmentUpdate; }
    void SetBroadcastEquipmentUpdate(bool value) { m_BroadcastEquipmentUpdate = value; }

    void SwitchToServerListView();
    void SwitchToEquipmentView();
    void UpdatePlayButton();
    void UpdateServerInfo();
    void UpdatePlayerCount();
    void UpdatePlayer(const Engine::NetPlayer& player);
    void UpdateCharacterWeapons(const Engine::NetPlayer& player);
    void RemovePlayerSlot(int actor);
    void DisplayMOTD();

    // Chat.
    void SendChatMessage();
    void AddChatLine(MessageType type, const std::string& sender, const std::string& text);
    std::size_t ChatLineCount() const;
    // The shown text of the chat's lines, oldest first.
    std::vector<std::string> ChatLines() const;
    // The chat input is being typed in (or was at the end of the last frame).
    bool ChatHasFocus() const;
    void ClearChatInput();

    // Colour picker.
    void InitColorPicker();
    void ToggleColorPicker();
    void ChooseColor(const std::string& color);
    bool ColorPickerShown() const;

    // Match start (host) and readiness (guest).
    void PlayGame();
    bool IsAllPlayersReady() const;

    // Room control panel (host).
    void InitializeServerControlPanel();
    void UpdateServerSettingsText();
    void ShowServerControlPanel();
    void HideServerControlPanel();
    void ShowCurrentControlPanel();
    void SetPreviousControlPanel();
    void SetNextControlPanel();
    void ShowServerSettingsPanel();
    void ShowUsersPanel();
    void ShowBannedUsersPanel();
    void ApplyServerSettings();
    void UpdateServerControlUserList();
    void KickPlayer();
    void BanPlayer();
    void UpdateServerControlBannedUserList();
    void UnbanPlayer();
    bool ServerControlPanelShown() const;
    int CurrentControlPanelIndex() const { return m_CurrentControlPanelIndex; }
    static int GetGameModeIndex(GameMode mode);  // throws std::out_of_range "Invalid Game Mode: ..."
    static GameMode GetGameMode(int index);       // throws std::out_of_range "Invalid Game Mode Index: ..."
    static int GetDifficultyIndex(Difficulty difficulty);
    static Difficulty GetDifficulty(int index);

    // The slot object of a player (null without one), and the four slots.
    Engine::GameObject* SlotOf(int actor) const;
    Engine::GameObject* Slot(int index) const;

    // Widgets and screens (built by the screen unless the scene sets them).
    Engine::GameObject* m_ChatMessageScrollRect = nullptr;
    Engine::GameObject* m_ChatMessageContainer = nullptr;
    Engine::GameObject* m_ChatMessageInputField = nullptr;
    Engine::GameObject* m_ChatMessageSendButton = nullptr;
    Engine::GameObject* m_ToggleColorPickerButton = nullptr;
    Engine::GameObject* m_ColorPicker = nullptr;
    Engine::GameObject* m_ServerControlPanel = nullptr;
    Engine::GameObject* m_ServerControlPanelPreviousButton = nullptr;
    Engine::GameObject* m_ServerControlPanelNextButton = nullptr;
    Engine::GameObject* m_ServerControlPanelCloseButton = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsPanel = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsTitle = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsMaxPlayersLabel = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsMaxPlayersDropdown = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsDifficultyLabel = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsDifficultyDropdown = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsGameModeLabel = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsGameModeDropdown = nullptr;
    Engine::GameObject* m_ServerControlServerSettingsApplyButton = nullptr;
    Engine::GameObject* m_ServerControlUsersPanel = nullptr;
    Engine::GameObject* m_ServerControlUsersTitle = nullptr;
    Engine::GameObject* m_ServerControlUsersContainer = nullptr;
    Engine::GameObject* m_ServerControlUsersKickButton = nullptr;
    Engine::GameObject* m_ServerControlUsersBanButton = nullptr;
    Engine::GameObject* m_ServerControlBannedUsersPanel = nullptr;
    Engine::GameObject* m_ServerControlBannedUsersTitle = nullptr;
    Engine::GameObject* m_ServerControlBannedUsersContainer = nullptr;
    Engine::GameObject* m_ServerControlBannedUsersUnbanButton = nullptr;
    ViewBase* m_ServerListView = nullptr;
    ViewBase* m_EquipmentView = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ServerNameText = nullptr;
    Engine::GameObject* m_ServerOptionsButton = nullptr;
    Engine::GameObject* m_GameModeImage = nullptr;
    Engine::GameObject* m_GameModeText = nullptr;
    Engine::GameObject* m_DifficultyText = nullptr;
    Engine::GameObject* m_MaxPlayersText = nullptr;
    Engine::GameObject* m_PrivateText = nullptr;
    Engine::GameObject* m_PlayButton = nullptr;
    Engine::GameObject* m_EquipmentButton = nullptr;
    Engine::GameObject* m_PlayerSlotContainer = nullptr;
    // Seconds before the chat scrolls to its newest line.
    float m_WaitBeforeScrollBottom = 0.1f;

private:
    void Build();
    void BuildSlots(Engine::GameObject* parent);
    void BuildChat(Engine::GameObject* parent);
    void BuildControlPanel();
    void SetUpForRoom();
    void Register();
    void TearDown();
    void EnableChat();
    void DisableChat();
    void InitializePlayerSlots();
    Engine::GameObject* GetEmptyPlayerSlot();
    void OnPlayerEntered(const Engine::NetPlayer& player);
    void OnPlayerLeft(const Engine::NetPlayer& player);
    void OnLeftRoom();
    void OnDisconnected(Engine::DisconnectCause cause);
    void Alert(const std::string& message, bool clickOnClose = false);
    Engine::Routine CoScrollChatContainerToBottom();
    void PublishLocalPlayer();

    bool m_KeepConnect = false;
    bool m_BroadcastEquipmentUpdate = false;
    std::map<int, Engine::GameObject*> m_PlayerSlots;  // actor -> slot
    Engine::GameObject* m_PreviewCharacter = nullptr;
    Engine::GameObject* m_LocalPlayerContainer = nullptr;
    Engine::GameObject* m_CurrentColorMark = nullptr;
    Online::CallbackScope m_Callbacks;
    int m_ChatListener = 0;
    bool m_ChatEnabled = false;
    bool m_ScrollPending = false;
    bool m_ChatFocusedLastFrame = false;

    int m_CurrentControlPanelIndex = 0;
    static constexpr int m_MaxControlPanelIndex = 2;
    Online::EntryColors m_EntryColors;
    int m_SelectedKickPlayer = 0;  // actor, 0 for none
    Engine::GameObject* m_SelectedKickPlayerButton = nullptr;
    std::string m_SelectedBannedPlayerNickname;
    std::optional<std::string> m_SelectedBannedPlayerUID;
    Engine::GameObject* m_SelectedBannedPlayerButton = nullptr;
};

} // namespace Tarvex::View
