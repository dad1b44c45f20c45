/*
 * Takes a typed code, turns it into cash and gold on the saved profile and shows the result in the
 * popup. Submitting marks the popup busy and starts one of two routines: codes that PromotionCode
 * recognises are paid from a local table, others go to the web service and are paid from its JSON
 * reply. Both routines end by clearing the busy flag, which until then blocks a second submit and
 * closing. Amounts are added, saved and shown in the top bar before the success message appears.
 */
#include "menus/RewardCodeView.h"

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ViewManager.h"
#include "engine/core/Json.h"
#include "engine/ui/InputField.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/TopBarView.h"
#include "menus/WebService.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/PromotionCode.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using Menus::FormatText;
using Promotion::PromotionCode;
using Promotion::PromotionType;
using UI::Widgets;

ENGINE_REGISTER(RewardCodeView, ViewBase) { c.Field("m_WaitSeconds", &RewardCodeView::m_WaitSeconds); }

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// Writes the local save first, then hands the same profile data to the cloud save, so both are
// given the payout.
void SaveProfile() {
    PlayerDataManager::Save();
    CloudDataManager::Save(PlayerDataManager::SavedData());
}

std::string CashPart(int cash) { return FormatText("{0} +{1}", {Texts().common.Cash, std::to_string(cash)}); }
std::string GoldPart(int gold) { return FormatText("{0} +{1}G", {Texts().common.Gold, std::to_string(gold)}); }

} // namespace

void RewardCodeView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#000000A8", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    add(Panel("Card", At(0.5f, 0.5f, 0, 0, 700, 380), Color::Panel, 20));
    m_EnterTheCodeText = add(Label("Title", At(0.5f, 0.5f, 0, 130, 620, 56), "", 34, Color::Text, "MiddleCenter", true));
    m_CodeInputField = add(TextField("Code", At(0.5f, 0.5f, 0, 50, 560, 64), 28, static_cast<int>(PromotionCode::MaxLength)));
    m_OutputText = add(Label("Output", At(0.5f, 0.5f, 0, -24, 640, 56), "", 22, Color::Text, "MiddleCenter", true));
    m_SubmitButton = add(Button("Submit", At(0.5f, 0.5f, -130, -124, 230, 62), Color::Accent, "", 24));
    m_ExitButton = add(Button("Close", At(0.5f, 0.5f, 130, -124, 230, 62), Color::Neutral, "", 24));
}

void RewardCodeView::OnInitialized() {
    Build();
    Widgets::OnClick(m_SubmitButton, *this, [this] { ValidateAndSubmitCode(); });
    Widgets::OnClick(m_ExitButton, *this, [this] { Close(); });
}

void RewardCodeView::OnShow() {
    Widgets::SetText(m_OutputText, "");
    Widgets::SetText(m_CodeInputField, "");
}

void RewardCodeView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_EnterTheCodeText, l.rewardCodeView.enterTheCode);
    Widgets::SetPlaceholder(m_CodeInputField, l.rewardCodeView.enterTheCodePlaceholder);
    Widgets::SetText(Widgets::ButtonLabel(m_SubmitButton), l.rewardCodeView.confirm);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.rewardCodeView.close);
}

// Refuses while a code is in progress, because the running routine will still write its result
// into this popup. Escape also ends up here, so disabling the exit button alone would not be
// enough.
void RewardCodeView::Close() {
    if (m_HttpRequested) return;
    PlayCancelSound();
    ViewManager::HidePopup();
}

void RewardCodeView::ShowErrorMessage(const std::string& message) {
    PlayErrorSound();
    Widgets::SetText(m_OutputText, FormatText("<color=#FF3B3B>{0}</color>", {message}));
}

void RewardCodeView::ShowMesage(const std::string& message) {
    PlayPurchasedSound();
    Widgets::SetText(m_OutputText, FormatText("<color=#0BFF4B>{0}</color>", {message}));
}

// Keeps the flag and the widgets in step. ValidateAndSubmitCode and Close test the flag, not the
// disabled controls. Each call with true needs a later call with false, or the popup stays locked.
void RewardCodeView::SetBusy(bool busy) {
    m_HttpRequested = busy;
    SetInteractable(m_SubmitButton, !busy);
    SetInteractable(m_ExitButton, !busy);
    if (auto* field = m_CodeInputField ? m_CodeInputField->GetComponent<Engine::UI::InputField>() : nullptr)
        field->SetInteractable(!busy);
    Widgets::SetText(Widgets::ButtonLabel(m_SubmitButton), busy ? Texts().XHR.Validating : Texts().rewardCodeView.confirm);
}

void RewardCodeView::ValidateAndSubmitCode() {
    if (m_HttpRequested) return;
    std::string code = Widgets::GetText(m_CodeInputField);
    if (code.empty()) {
        ShowErrorMessage(Texts().rewardCodeView.codeIsEmpty);
        return;
    }
    if (code.size() > PromotionCode::MaxLength) code.resize(PromotionCode::MaxLength);
    PlayClickSound();
    // Set before the routine starts, since both routines wait first and a second click in that
    // time must be turned away.
    SetBusy(true);
    if (PromotionCode::IsValidPromotionCode(code))
        StartRoutine(CoValidatePromotionCode(std::move(code)));
    else
        StartRoutine(CoSendCode(std::move(code)));
}

// The code is taken by value because the routine outlives the call that started it; a reference to
// the caller's string would dangle after the first wait.
Engine::Routine RewardCodeView::CoValidatePromotionCode(std::string code) {
    co_await Engine::WaitForSecondsRealtime(m_WaitSeconds);
    PlayerData& data = PlayerDataManager::SavedData();
    if (data.WasUsedPromotion(code)) {
        ShowErrorMessage(Texts().rewardCodeView.alreadyUsed);
    } else {
        int cash = 0, gold = 0;
        // A type without a case leaves both amounts at 0, so nothing is added and the refusal
        // message follows.
        switch (PromotionCode::ToPromotionType(code)) {
            case PromotionType::WelcomePromotion: cash = 1500, gold = 30; break;
            case PromotionType::NewYear2021: cash = 2021, gold = 40; break;
            case PromotionType::Xmas2020: cash = 1225, gold = 25; break;
            case PromotionType::OneYearAnniversary: cash = 5000, gold = 50; break;
            default: break;
        }
        data.SaveUsedPromotion(code);
        // The test for a positive amount comes first, so a zero is never passed to the profile,
        // and the result of the add decides what is reported.
        const bool cashPaid = cash > 0 && data.AddCash(TransactionType::RewardCodePromotion, cash);
        const bool goldPaid = gold > 0 && data.AddGold(TransactionType::RewardCodePromotion, gold);
        SaveProfile();
        TopBarView::UpdateCashAndGoldText();
        Widgets::SetText(m_CodeInputField, "");
        // Only what the profile really took is reported as paid.
        if (cashPaid || goldPaid) {
            std::string parts;
            if (cashPaid) parts = CashPart(cash);
            if (goldPaid) parts += (parts.empty() ? "" : ", ") + GoldPart(gold);
            ShowMesage(parts);
        } else {
            ShowErrorMessage(Texts().rewardCodeView.refused);
        }
    }
    SetBusy(false);
}

Engine::Routine RewardCodeView::CoSendCode(std::string code) {
    co_await Engine::WaitForSecondsRealtime(m_WaitSeconds);
    auto call = Menus::WebService::RewardCode(code);
    co_await Menus::WebService::Await(call, "Reward code");
    // A reference into the call object, so call has to stay alive as long as r is used.
    const auto& r = call->response;
    const auto outcome = Menus::WebService::Outcome(r);
    if (outcome == Menus::WebOutcome::Success) {
        // Parsing with exceptions off turns a malformed body into a discarded value, which is not
        // an object, so readable starts false and nothing is paid.
        const Engine::Json j = Engine::Json::parse(r.body, nullptr, false);
        int cash = 0, gold = 0;
        bool readable = j.is_object();
        // A missing key keeps the 0 it started with. A value that is not an integer, is negative
        // or exceeds 100000000 makes the whole reply unreadable, and since payment waits for all
        // reads, cash 500 with gold -1 pays nothing. The range is checked as long long, before the
        // value is narrowed to int.
        auto readInt = [&](const char* key, int& out) {
            if (!readable || !j.contains(key)) return;
            if (!j[key].is_number_integer() || j[key].get<long long>() < 0 || j[key].get<long long>() > 100000000)
                readable = false;
            else
                out = j[key].get<int>();
        };
        readInt("cash", cash);
        readInt("gold", gold);
        int itemId = 0;
        readInt("itemId", itemId);
        PlayerData& data = PlayerDataManager::SavedData();
        std::vector<std::string> parts;
        if (readable && cash > 0 && data.AddCash(TransactionType::RewardCode, cash)) parts.push_back(CashPart(cash));
        if (readable && gold > 0 && data.AddGold(TransactionType::RewardCode, gold)) parts.push_back(GoldPart(gold));
        if (parts.empty()) {
            // A reply that grants something the profile would not take is a
            // refusal, not an unreadable reply.
            const bool granted = readable && (cash > 0 || gold > 0);
            // Cash 500 that the profile declines counts as granted and shows the refusal; a reply
            // with no amounts shows the format error.
            ShowErrorMessage(granted ? Texts().rewardCodeView.refused : Texts().XHR.FormatError);
        } else {
            SaveProfile();
            TopBarView::UpdateCashAndGoldText();
            std::string joined;
            for (const auto& p : parts) joined += (joined.empty() ? "" : ", ") + p;
            ShowMesage(joined + " " + Texts().rewardCodeView.rewarded);
            Widgets::SetText(m_CodeInputField, "");
        }
    } else if (outcome == Menus::WebOutcome::BadRequest) {
        ShowErrorMessage(Texts().rewardCodeView.invalidCode);
    } else {
        ShowErrorMessage(Menus::WebService::OutcomeText(Texts(), outcome));
    }
    SetBusy(false);
}

} // namespace Tarvex::View
