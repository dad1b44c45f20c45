#pragma once
#include <string>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "app/view/ViewBase.h"
#include "engine/net/RoomInfo.h"
#include "online/screens/OnlineKit.h"

namespace Tarvex::View {

// The room creation form of a connected user: a general page (name,
// private switch and password, maximum players, mode, difficulty) and an
// advanced page (message of the day, ping limit). Submitting checks the
// form, writes the room's property table and creates the room; entering it
// opens the lobby.
class CreateServerView : public ViewBase {
    ENGINE_COMPONENT(CreateServerView)
public:
    void OnInitialized() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override;

    void SwitchToServerListView();
    void SwitchToServerLobbyView();
    void ResetForm();
    void ShowGeneralServerSettingsForm();
    void ShowAdvancedSeverSettingsForm();
    void ValidateAndSubmit();
    void ShowErrorMessage(const std::string& message);
    void HideErrorMessage();
    // Throw std::out_of_range with the index for a choice the form lacks.
    static std::uint8_t GetMaxPlayers(int index);
    static GameMode GetGameMode(int index);
    static Difficulty GetDifficulty(int index);
    // The room the form describes (what ValidateAndSubmit sends).
    Engine::RoomOptions RoomOptionsOfForm() const;

    ViewBase* m_ServerListView = nullptr;
    ViewBase* m_ServerLobbyView = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_GeneralServerSettingsButton = nullptr;
    Engine::GameObject* m_AdvancedServerSettingsButton = nullptr;
    Engine::GameObject* m_GeneralServerSettingsForm = nullptr;
    Engine::GameObject* m_ServerNameLabel = nullptr;
    Engine::GameObject* m_ServerNameInputField = nullptr;
    Engine::GameObject* m_PrivateServerLabel = nullptr;
    Engine::GameObject* m_PrivateServerToggle = nullptr;
    Engine::GameObject* m_PrivateServerPasswordInputField = nullptr;
    Engine::GameObject* m_MaxPlayersLabel = nullptr;
    Engine::GameObject* m_MaxPlayersDropdown = nullptr;
    Engine::GameObject* m_GameModeLabel = nullptr;
    Engine::GameObject* m_GameModeDropdown = nullptr;
    Engine::GameObject* m_DifficultyLabel = nullptr;
    Engine::GameObject* m_DifficultyDropdown = nullptr;
    Engine::GameObject* m_AdvancedServerSettingsForm = nullptr;
    Engine::GameObject* m_MOTDLabel = nullptr;
    Engine::GameObject* m_MOTDInputField = nullptr;
    Engine::GameObject* m_PingLimitLabel = nullptr;
    Engine::GameObject* m_PingLimitToggle = nullptr;
    Engine::GameObject* m_PingLimitDropdown = nullptr;
    Engine::GameObject* m_ErrorText = nullptr;
    Engine::GameObject* m_CreateServerButton = nullptr;
    Engine::GameObject* m_CreatingServerLoadingScreen = nullptr;

private:
    void Build();
    Online::CallbackScope m_Callbacks;
};

} // namespace Tarvex::View
