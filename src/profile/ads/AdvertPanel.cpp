/*
 * Shows the state of a running advert by polling AdvertService on every Update. Refresh switches
 * the panel object on or off to match the service, then fills the texts, progress bar and button
 * label from the seconds left and the current language. The panel keeps no timer of its own; its
 * own state is m_Attached, which pairs each AttachPanel with one DetachPanel across enabling and
 * disabling.
 */
#include "profile/ads/AdvertPanel.h"

#include <cmath>
#include <string>

#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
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
    c.Field("m_SponsorText", &AdvertPanel::m_SponsorText);
}

// The tables are function statics, built on first use, so the returned reference stays valid after
// the call. Their strings are positional: a new language needs all five in the order of the
// English table, with {0} kept in the second, and its own case below, or it falls back to English.
const AdvertPanel::Words& AdvertPanel::WordsFor(I18N::Language language) {
    using L = I18N::Language;
    static const Words english{"Advertisement", "Reward in {0}", "Reward earned - close the advert to collect it", "Skip",
                               "Close"};
    static const Words korean{"광고", "{0}초 후 보상", "보상 획득 - 광고를 닫고 받으세요", "건너뛰기", "닫기"};
    static const Words turkish{"Reklam", "Ödül {0} sn sonra", "Ödül kazanıldı: reklamı kapatın", "Geç",
                               "Kapat"};
    static const Words taiwan{"廣告", "{0} 秒後獲得獎勵", "已獲得獎勵 - 關閉廣告即可領取", "略過", "關閉"};
    static const Words japanese{"広告", "報酬まであと {0} 秒", "報酬獲得 - 広告を閉じて受け取る",
                                "スキップ", "閉じる"};
    static const Words russian{"Реклама", "Награда через {0}", "Награда получена: закройте рекламу",
                               "Пропустить", "Закрыть"};
    static const Words chinese{"广告", "{0} 秒后获得奖励", "已获得奖励 - 关闭广告即可领取", "跳过", "关闭"};
    static const Words german{"Werbung", "Belohnung in {0}", "Belohnung verdient: Werbung schließen",
                              "Überspringen", "Schließen"};
    static const Words spanish{"Anuncio", "Recompensa en {0}", "Recompensa obtenida: cierra el anuncio",
                               "Saltar", "Cerrar"};
    static const Words portuguese{"Anúncio", "Recompensa em {0}", "Recompensa obtida: fecha o anúncio",
                                  "Saltar", "Fechar"};
    switch (language) {
        case L::Korean: return korean;
        case L::Turkish: return turkish;
        case L::Taiwan: return taiwan;
        case L::Japanese: return japanese;
        case L::Russian: return russian;
        case L::Chinese: return chinese;
        case L::German: return german;
        case L::Spanish: return spanish;
        case L::Portuguese: return portuguese;
        default: return english;
    }
}

std::string AdvertPanel::CountdownLine(float secondsLeft, I18N::Language language) {
    const Words& words = WordsFor(language);
    if (secondsLeft <= 0) return words.earned;
    // Rounds up so that the count does not reach 0 before the reward is earned: 4.2 seconds left
    // shows 5, and 0.3 shows 1.
    return TextFormat::Format(words.countdown, {static_cast<int>(std::ceil(secondsLeft))}, "advert.countdown");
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
    // Detaches only what OnEnable attached; in a headless run m_Attached stays false and the
    // service is not called.
    if (!m_Attached) return;
    AdvertService::DetachPanel();
    m_Attached = false;
}

void AdvertPanel::Update() { Refresh(); }

void AdvertPanel::Refresh() {
    const bool showing = AdvertService::IsShowing();
    // Calls SetActive only when the state changes, although this runs on every update.
    if (m_PanelObject && m_PanelObject->ActiveSelf() != showing) m_PanelObject->SetActive(showing);
    if (!showing) return;
    const float left = AdvertService::SecondsLeft();
    const float total = AdvertService::Config().CountdownSeconds;
    const I18N::Language language = I18N::LanguageManager::Language();
    const Words& words = WordsFor(language);
    Widgets::SetText(m_SponsorText, words.sponsor);
    Widgets::SetText(m_CountdownText, CountdownLine(left, language));
    // The bar fills as time runs out: with a total of 20 and 5 left it stands at 0.75. A total of
    // zero or less gives a full bar and avoids the division.
    Widgets::SetValue(m_ProgressBar, total > 0 ? 1.0f - left / total : 1.0f);
    Widgets::SetText(Widgets::ButtonLabel(m_CloseButton), left > 0 ? words.skip : words.close);
}

} // namespace Tarvex
