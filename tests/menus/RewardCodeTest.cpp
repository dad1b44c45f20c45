/*
 * Tests the popup that takes a reward code, from the typed text to the coloured answer and the new
 * balance. Built-in codes are settled in the game, while others go to a scripted test server whose
 * reply decides the text and the money. Submit plays one full round and returns the shown text,
 * which the tests compare before looking at the profile. A cheated profile is refused money from
 * either source.
 */
#include <gtest/gtest.h>

#include "app/i18n/LanguageManager.h"
#include "menus/MainView.h"
#include "menus/MenuScreen.h"
#include "menus/WebMenuTest.h"
#include "menus/RewardCodeView.h"
#include "menus/SetupRoute.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using UI::Widgets;

namespace {

class RewardCodes : public TestSupport::WebMenuTest {
protected:
    View::RewardCodeView* Open() {
        Boot();
        Click(Current<View::MainView>()->m_RewardCodeButton);
        auto* popup = dynamic_cast<View::RewardCodeView*>(View::ViewManager::Instance()->PopupView());
        // Shortened so that the many submits below finish within a few steps each.
        if (popup) popup->m_WaitSeconds = 0.2f;
        return popup;
    }
    std::string Submit(View::RewardCodeView* popup, const std::string& code) {
        Widgets::SetText(popup->m_CodeInputField, code);
        Click(popup->m_SubmitButton);
        StepWhileBusy([popup] { return popup->HttpRequested(); });
        // Both checks make sure the popup is ready for another code, which the tests rely on when
        // they call Submit again and again on the same popup.
        EXPECT_FALSE(popup->HttpRequested());
        EXPECT_TRUE(Menus::Kit::Interactable(popup->m_SubmitButton));
        return Widgets::GetText(popup->m_OutputText);
    }
};

// Red marks refusals and failures, green marks payments. The whole string is compared, so the tags
// must match the popup's to the letter.
std::string Red(const std::string& t) { return "<color=#FF3B3B>" + t + "</color>"; }
std::string Green(const std::string& t) { return "<color=#0BFF4B>" + t + "</color>"; }

} // namespace

TEST_F(RewardCodes, ABuiltInCodePaysOnceAndNeverReachesTheService) {
    View::RewardCodeView* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& l = I18N::LanguageManager::Data();
    PlayerData& data = PlayerDataManager::SavedData();
    // Copied by value, because data is a reference and changes with each payment.
    const int cash = data.cash, gold = data.gold;
    EXPECT_EQ(Submit(popup, "TARVEXWELCOME"),
              Green(Menus::FormatText("{0} +{1}, {2} +{3}G", {l.common.Cash, "1500", l.common.Gold, "30"})));
    EXPECT_EQ(data.cash, cash + 1500);
    EXPECT_EQ(data.gold, gold + 30);
    EXPECT_EQ(Submit(popup, "TARVEXWELCOME"), Red(l.rewardCodeView.alreadyUsed));
    EXPECT_EQ(data.cash, cash + 1500);
    // Still no request after two submits, so neither paying a built-in code nor refusing a used
    // one asks the service.
    EXPECT_TRUE(m_Server.Requests().empty());
    EXPECT_EQ(Submit(popup, ""), Red(l.rewardCodeView.codeIsEmpty));
    // A cheated profile refuses the money: the code is spent, nothing is shown as paid.
    data.Cheated = true;
    EXPECT_EQ(Submit(popup, "MERRYXMAS2020"), Red(l.rewardCodeView.refused));
    EXPECT_TRUE(data.WasUsedPromotion("MERRYXMAS2020"));
}

TEST_F(RewardCodes, ServiceRepliesGrantWhatTheySayOrShowTheirFailure) {
    View::RewardCodeView* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& l = I18N::LanguageManager::Data();
    PlayerData& data = PlayerDataManager::SavedData();
    const int cash = data.cash;
    struct Case {
        int status;
        std::string body;
        std::string shown;
        int cashAdded;
    };
    // Status 200 alone does not pay: an item 3 without money and a cash field holding text both
    // count as a format error. 502 has a text of its own, while 503 falls to the unknown error.
    const Case cases[] = {
        {200, R"({"cash":300,"gold":0,"itemId":0})",
         Green(Menus::FormatText("{0} +{1}", {l.common.Cash, "300"}) + " " + l.rewardCodeView.rewarded), 300},
        {200, R"({"cash":0,"gold":0,"itemId":3})", Red(l.XHR.FormatError), 0},
        {200, R"({"cash":"lots"})", Red(l.XHR.FormatError), 0},
        {400, "", Red(l.rewardCodeView.invalidCode), 0},
        {401, "", Red(l.XHR.AuthError), 0},
        {502, "", Red(l.XHR.ServerOffline), 0},
        {503, "", Red(l.XHR.UnknownError), 0},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + " " + std::to_string(c.status));
        m_Server.Script("POST /tarvexiv/public/reward", {c.status, c.body, {}});
        EXPECT_EQ(Submit(popup, "tarvexwelcome"), c.shown);  // another case: not built in
        added += c.cashAdded;
        // The sum stays at 300 after the first case, so each failure that follows must leave the
        // balance alone.
        EXPECT_EQ(data.cash, cash + added);
    }
    // A cheated profile refuses what the service grants: a refusal, not an unreadable reply.
    data.Cheated = true;
    m_Server.Script("POST /tarvexiv/public/reward", {200, R"({"cash":300,"gold":0,"itemId":0})", {}});
    EXPECT_EQ(Submit(popup, "tarvexwelcome"), Red(l.rewardCodeView.refused));
    EXPECT_EQ(data.cash, cash + added);
    const auto requests = m_Server.Requests();
    // Seven cases and the cheated submit make eight requests, one for each submit. The code paid
    // in the first case was thus sent again and not held back as used.
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    // Model and operating system differ between machines, so the body is compared in the parts
    // around them.
    EXPECT_EQ(requests[0].body.rfind("code=tarvexwelcome&deviceModel=", 0), 0u);
    EXPECT_NE(requests[0].body.find("&deviceType=Desktop&operatingSystem="), std::string::npos);
}
