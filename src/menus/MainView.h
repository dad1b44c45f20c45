#pragma once
#include <array>
#include <map>
#include <string>

#include "app/PerkType.h"
#include "app/view/ViewBase.h"
#include "engine/core/Routine.h"

namespace Tarvex::View {

// The main menu: the way into battles, online play, the loadout and
// progress screens, the daily screens and popups, the perk badges, the
// soldier's colour, and quitting.
class MainView : public ViewBase {
    ENGINE_COMPONENT(MainView)
public:
    void OnInitialized() override;
    void OnPostInitialize() override;
    void OnEscaped() override { QuitGame(); }
    void OnShow() override;
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void SwitchToGameModeView();
    void CheckMultiplayerAvailability();
    void SwitchToMultiplayerView();
    void SwitchToSkillsView();
    void SwitchToCharacterUpgradeView();
    void SwitchToDailyMissionsView();
    void SwitchToEquipmentsView();
    void DisplaySharePopup();
    void DisplayRewardCodePopup();
    void CheckDataRecoveryCenterAvailability();
    void SwitchToDataRecoveryCenterView();
    void OpenReview();
    void QuitGame();
    void ShowLoadingIndicator(const std::string& message);
    void HideLoadingIndicator();
    void ShowErrorMessage(const std::string& message);
    void ToggleColorPicker();
    void ShowColorPicker();
    void HideColorPicker();
    void ChooseColor(const std::string& color);
    // The hub's soldier shows the active perk's loadout in the player's colour.
    void UpdatePreviewCharacter();
    void UpdatePerkLevels();
    void UpdateTierTexts();
    void SetWroteReview();
    void ShowThankYouDialog();
    std::string GetRecoveryCenterSignInText() const;
    void UpdateGame();

    bool ShouldQuit() const { return m_ShouldQuit; }
    bool VerifyingBlacklisted() const { return m_VerifyingBlacklisted; }
    void SetVerifyingBlacklisted(bool busy) { m_VerifyingBlacklisted = busy; }
    Engine::GameObject* HubButton(const std::string& name) const;

    // The screens the hub opens (found by class when the scene leaves them empty).
    ViewBase* m_GameModeView = nullptr;
    ViewBase* m_SkillsView = nullptr;
    ViewBase* m_EquipmentsView = nullptr;
    ViewBase* m_ShareView = nullptr;
    ViewBase* m_DailyMissionsView = nullptr;
    ViewBase* m_RewardCodeView = nullptr;
    ViewBase* m_CharacterUpgradeView = nullptr;
    ViewBase* m_DataRecoveryCenterView = nullptr;
    ViewBase* m_ServerListView = nullptr;

    Engine::GameObject* m_PlayButton = nullptr;
    Engine::GameObject* m_MultiplayerButton = nullptr;
    Engine::GameObject* m_SkillsButton = nullptr;
    Engine::GameObject* m_EquipmentsButton = nullptr;
    Engine::GameObject* m_QuitButton = nullptr;
    Engine::GameObject* m_ShareButton = nullptr;
    Engine::GameObject* m_ReviewButton = nullptr;
    Engine::GameObject* m_DailyMissionsButton = nullptr;
    Engine::GameObject* m_RewardCodeButton = nullptr;
    Engine::GameObject* m_DataRecoveryCenterButton = nullptr;
    Engine::GameObject* m_CharacterUpgradeButton = nullptr;
    Engine::GameObject* m_ToggleColorPickerButton = nullptr;
    Engine::GameObject* m_ColorPicker = nullptr;
    Engine::GameObject* m_LoadingIndicator = nullptr;
    Engine::GameObject* m_LoadingIndicatorText = nullptr;
    Engine::GameObject* m_ClientVersionText = nullptr;
    Engine::GameObject* m_MPClientVersionText = nullptr;
    Engine::GameObject* m_VideoChannelButton = nullptr;
    Engine::GameObject* m_CommunityButton = nullptr;
    Engine::GameObject* m_RewardBoost = nullptr;
    Engine::GameObject* m_RewardBoostText = nullptr;
    Engine::GameObject* m_RewardBoostInfoButton = nullptr;
    Engine::GameObject* m_UpdateNotifierAnimator = nullptr;
    Engine::GameObject* m_UpdateNotifierText = nullptr;
    Engine::GameObject* m_UpdateNotifierButton = nullptr;
    Engine::GameObject* m_ColorSwatch = nullptr;
    Engine::GameObject* m_PreviewCharacter = nullptr;
    std::array<PerkType, 15> m_PerkTypes{};
    std::map<PerkType, Engine::GameObject*> m_PerkLevelTexts;
    std::map<PerkType, Engine::GameObject*> m_PerkTierTexts;

    // The moderation calls of the online gate.
    Engine::Routine CoVerifyNoneBlacklisted();
    Engine::Routine CoVerifyInvestigation();
    Engine::Routine CoSendInvestigationData();
    Engine::Routine CoCloseInvestigation();
    // False when the code could not be read (nothing changed). A code
    // applied before is not applied again (true, nothing changed).
    bool ProceedConfiscation(const std::string& encodedConfiscationCode);
    // Whether the last close of the investigation was confirmed (200).
    bool m_InvestigationClosed = false;
    // Seconds the lookup waits before it asks (tests shorten it).
    float m_LookupDelaySeconds = 5;

private:
    void Build();
    void AskForReview();
    void InitColorPicker();
    void CheckAppUpdateAvailability();
    void HandleAppUpdateAvailable();
    Engine::Routine CoResetShouldQuit(float seconds);
    Engine::Routine CoCheckForUpdate();
    void OpenOrNotice(ViewBase* view, bool popup);
    void VerifyEmailPermission();
    void VerifyNoneBlacklisted();

    bool m_UpdatedChecked = false;
    bool m_UpdateAvailable = false;
    bool m_VerifyingBlacklisted = false;
    bool m_ShouldQuit = false;
    Engine::RoutineHandle m_CoResetShouldQuit{};
    Engine::GameObject* m_CurrentCheck = nullptr;
    std::string m_DailyMissionsLabel;
};

} // namespace Tarvex::View
