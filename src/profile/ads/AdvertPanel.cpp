#include "profile/ads/AdvertPanel.h"

#include <cmath>
#include <string>

#include "app/ui/Widgets.h"
#include "engine/core/Platform.h"
#include "engine/services/AdvertService.h"

namespace Tarvex {

using Engine::AdvertService;
using UI::Widgets;

ENGINE_REGISTER(AdvertPanel, Engine::Component) {
    c.Field("m_PanelObject", &AdvertPanel::m_PanelObject);
    c.Field("m_CountdownText", &AdvertPanel::m_CountdownText);
    c.Field("m_CloseButton", &AdvertPanel::m_CloseButton);
    c.Field("m_ProgressBar", &AdvertPanel::m_ProgressBar);
}

std::string AdvertPanel::CountdownLine(float secondsLeft) {
    if (secondsLeft <= 0) return "Reward earned - close the advert to collect it";
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void AdvertPanel::Awake() {
    // Pressing close ends the advert; the service tells finished from skipped.
    Widgets::OnClick(m_CloseButton, *this, [] { AdvertService::Close(); });
    if (m_PanelObject) m_PanelObject->SetActive(false);
}

void AdvertPanel::OnEnable() {
    // Without a window nobody can press the button.
    if (Engine::Platform::Config().headless || m_Attached) return;
    AdvertService::AttachPanel();
    m_Attached = true;
}

void AdvertPanel::OnDisable() {
    if (m_PanelObject) m_PanelObject->SetActive(false);
    if (!m_Attached) return;
    AdvertService::DetachPanel();
    m_Attached = false;
}

void AdvertPanel::Update() { Refresh(); }

void AdvertPanel::Refresh() {
    const bool showing = AdvertService::IsShowing();
    if (m_PanelObject && m_PanelObject->ActiveSelf() != showing) m_PanelObject->SetActive(showing);
    if (!showing) return;
    const float left = AdvertService::SecondsLeft();
    const float total = AdvertService::Config().CountdownSeconds;
    Widgets::SetText(m_CountdownText, CountdownLine(left));
    Widgets::SetValue(m_ProgressBar, total > 0 ? 1.0f - left / total : 1.0f);
    Widgets::SetText(Widgets::ButtonLabel(m_CloseButton), left > 0 ? "Skip" : "Close");
}

} // namespace Tarvex
