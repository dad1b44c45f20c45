#pragma once
#include <string>

#include "app/view/ViewBase.h"

namespace Tarvex::View {

// The popup that settles which copy of a profile bound to the same account
// wins: the local one is uploaded, or the cloud one is taken. It closes only
// after a transfer succeeded; the back key never closes it.
class DataConflictResolutionView : public ViewBase {
    ENGINE_COMPONENT(DataConflictResolutionView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { PlayErrorSound(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void AskUseLocalData();
    void AskUseCloudData();
    void UploadLocalDataToCloud();
    void DownloadCloudDataToDevice();
    bool Busy() const { return m_Busy; }

    Engine::GameObject* m_TitleText = nullptr;
    Engine::GameObject* m_InfoText = nullptr;
    Engine::GameObject* m_UseLocalDataButton = nullptr;
    Engine::GameObject* m_UseCloudDataButton = nullptr;
    Engine::GameObject* m_Loading = nullptr;

private:
    void SetBusy(bool busy);
    // Asks the question; a yes runs onYes, a no plays the cancel sound.
    void Ask(const std::string& question, const std::string& yesText, const std::string& noText,
             void (DataConflictResolutionView::*onYes)());
    bool m_Busy = false;
};

} // namespace Tarvex::View
