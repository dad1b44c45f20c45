#pragma once
#include <string>

#include "app/view/ViewBase.h"
#include "engine/core/Routine.h"

namespace Tarvex::View {

// The popup where the player types a reward code: the built-in promotion
// codes are redeemed here once per profile, every other code is asked of
// the maker's web service.
class RewardCodeView : public ViewBase {
    ENGINE_COMPONENT(RewardCodeView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnEscaped() override { Close(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void ValidateAndSubmitCode();
    void Close();
    void ShowErrorMessage(const std::string& message);
    void ShowMesage(const std::string& message);
    bool HttpRequested() const { return m_HttpRequested; }

    Engine::GameObject* m_EnterTheCodeText = nullptr;
    Engine::GameObject* m_CodeInputField = nullptr;
    Engine::GameObject* m_SubmitButton = nullptr;
    Engine::GameObject* m_ExitButton = nullptr;
    Engine::GameObject* m_OutputText = nullptr;
    float m_WaitSeconds = 5;

private:
    void Build();
    void SetBusy(bool busy);
    Engine::Routine CoValidatePromotionCode(std::string code);
    Engine::Routine CoSendCode(std::string code);
    bool m_HttpRequested = false;
};

} // namespace Tarvex::View
