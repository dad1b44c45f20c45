/*
 * Fills the hub screen's texts, with a language change storing the two money formats and redrawing
 * at once, and each later show redrawing from those stored formats and the profile's current
 * amounts.
 */
#include "app/view/MainHubView.h"

#include "app/ui/Widgets.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using UI::Widgets;

ENGINE_REGISTER(MainHubView, ViewBase) {
    c.Field("m_TitleText", &MainHubView::m_TitleText);
    c.Field("m_SubtitleText", &MainHubView::m_SubtitleText);
    c.Field("m_CashText", &MainHubView::m_CashText);
    c.Field("m_GoldText", &MainHubView::m_GoldText);
}

std::string MainHubView::MoneyText(const std::string& format, int amount) {
    const std::string value = std::to_string(amount);
    if (format.empty()) return value;
    std::string out = format;
    // The search resumes behind the inserted number, so text just written is not scanned again.
    // The format "Cash {0}" with 250 becomes "Cash 250"; a format without "{0}" comes back as it
    // is, without the amount.
    for (auto at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

void MainHubView::OnShow() { RefreshMoney(); }

void MainHubView::OnLanguageChanged(const I18N::LanguageScheme& locale) {
    Widgets::SetText(m_TitleText, Title);
    Widgets::SetText(m_SubtitleText, locale.mainView.mainview);
    m_CashFormat = locale.topBar.cash;
    m_GoldFormat = locale.topBar.gold;
    RefreshMoney();
}

void MainHubView::RefreshMoney() {
    // Before the profile manager is up there is nothing to show yet.
    if (!PlayerDataManager::Instance()) return;
    const PlayerData& data = PlayerDataManager::SavedData();
    Widgets::SetText(m_CashText, MoneyText(m_CashFormat, data.cash));
    Widgets::SetText(m_GoldText, MoneyText(m_GoldFormat, data.gold));
}

} // namespace Tarvex::View
