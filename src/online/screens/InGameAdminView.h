#pragma once
#include "app/view/ViewBase.h"
#include "online/screens/OnlineKit.h"

namespace Tarvex::View {

// The host's panel during an online battle, opened from the pause screen:
// the other players of the room with kick and ban, as in the lobby. Its
// exit button and the back key return to the pause screen.
class InGameAdminView : public ViewBase {
    ENGINE_COMPONENT(InGameAdminView)
public:
    void OnInitialized() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchToPauseView();
    void UpdateUserList();
    void KickPlayer();
    void BanPlayer();
    std::size_t EntryCount() const;

    ViewBase* m_PauseView = nullptr;
    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_UsersContainer = nullptr;
    Engine::GameObject* m_KickButton = nullptr;
    Engine::GameObject* m_BanButton = nullptr;

private:
    void Build();
    void Register();
    Online::EntryColors m_Colors;
    int m_SelectedPlayer = 0;  // actor, 0 for none
    Engine::GameObject* m_SelectedPlayerButton = nullptr;
    Online::CallbackScope m_Callbacks;
};

} // namespace Tarvex::View
