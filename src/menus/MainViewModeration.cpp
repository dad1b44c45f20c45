// The online gate's calls to the maker's web service: the blacklist lookup,
// the abuse investigation with its upload and close, the confiscation and
// the server-ordered wipe.
#include "app/Utils.h"
#include "app/i18n/LanguageManager.h"
#include "app/view/Toast.h"
#include "engine/core/Log.h"
#include "menus/MainView.h"
#include "menus/MenuScreen.h"
#include "menus/Moderation.h"
#include "menus/ServiceOrders.h"
#include "menus/TopBarView.h"
#include "menus/WebService.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"
#include "engine/services/GamesService.h"

namespace Tarvex::View {

using Menus::WebOutcome;
using Menus::WebService;

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

// Clears the hub's busy state however the lookup ends, its routine stopped included.
struct BusyGuard {
    // A handle and not a bare pointer, because the guard can outlive the view: when Get finds no
    // view there is nothing left to clear.
    Engine::Handle<MainView> view;
    ~BusyGuard() {
        if (MainView* v = view.Get()) {
            v->HideLoadingIndicator();
            v->SetVerifyingBlacklisted(false);
        }
    }
};
} // namespace

// Asks the web service whether this player may go online and acts on the reply. A failed call or
// an unreadable body ends in an error message; the multiplayer screen opens when the player is not
// blacklisted and the status is 0.
Engine::Routine MainView::CoVerifyNoneBlacklisted() {
    SetVerifyingBlacklisted(true);
    // Lives in the routine's frame from before the first wait, so the early co_return paths and
    // the end all pass through its destructor. Placed after a wait, a routine stopped during that
    // wait would leave the busy flag set.
    BusyGuard guard{Engine::Handle<MainView>(this)};
    ShowLoadingIndicator(Texts().Multiplayer.Message.VerifyingBlacklisted);
    co_await Engine::WaitForSecondsRealtime(m_LookupDelaySeconds);
    const PlayerData& data = PlayerDataManager::SavedData();
    // Packs the balances as Base64 of a small JSON text: 500 cash and 20 gold give
    // {"cash":500,"gold":20} before encoding.
    const std::string analytics =
        Utils::Base64Encode(Engine::Json{{"cash", data.cash}, {"gold", data.gold}}.dump());
    auto call = WebService::BlacklistLookup(SocialManager::UserId(), SocialManager::GetUserEmail(),
                                            Engine::GamesService::UserName(), analytics);
    co_await WebService::Await(call, "Blacklist lookup");
    WebOutcome outcome = WebService::Outcome(call->response);
    std::optional<Menus::BlacklistReply> reply;
    if (outcome == WebOutcome::Success) {
        reply = Menus::BlacklistReply::Parse(call->response.body);
        // A reply that arrived but cannot be parsed counts as a format error. After this test
        // Success also means that reply holds a value, which the unchecked accesses below rely on.
        if (!reply) outcome = WebOutcome::FormatError;
    }
    if (outcome != WebOutcome::Success) {
        ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
        co_return;
    }
    // Runs ahead of the blacklist test, so a wipe order takes effect whether or not the player is
    // also blacklisted.
    if (reply->networkCommand == 1) Menus::ApplyServerWipe();
    const auto& m = Texts().Multiplayer.Message;
    if (reply->blacklisted) {
        if (reply->reason == 4) {
            // Awaited inside this routine, so the guard keeps the busy state until the
            // investigation has ended as well.
            co_await CoVerifyInvestigation();
        } else {
            ShowErrorMessage(Menus::FormatText(m.BannedFromNetwork, {Menus::BannedReasonText(reply->reason)}));
        }
        co_return;
    }
    if (reply->status == 0) {
        // The guard hides the indicator a second time when the routine ends, so hiding must stay
        // harmless when repeated.
        HideLoadingIndicator();
        SwitchToMultiplayerView();
    } else if (reply->status == 1) {
        ShowErrorMessage(m.ServerMaintenance);
    } else {
        ShowErrorMessage(Menus::FormatText(m.ServerNotAvailable, {std::to_string(reply->status)}));
    }
}

// Reads where the abuse case stands and moves it on: 0 uploads the player's data, 1 just reports,
// 2 confiscates and then closes, 3 closes. Other values are named in an invalid-case message.
Engine::Routine MainView::CoVerifyInvestigation() {
    auto call = WebService::InvestigationState(SocialManager::UserId());
    co_await WebService::Await(call, "Investigation state");
    WebOutcome outcome = WebService::Outcome(call->response);
    std::optional<Menus::InvestigationReply> reply;
    if (outcome == WebOutcome::Success) {
        reply = Menus::InvestigationReply::Parse(call->response.body);
        if (!reply) outcome = WebOutcome::FormatError;
    }
    if (outcome != WebOutcome::Success) {
        ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
        co_return;
    }
    const auto& inv = Texts().Multiplayer.Investigation;
    switch (reply->status) {
        case 0:
            co_await CoSendInvestigationData();
            ShowErrorMessage(inv.Investigating);
            break;
        case 1: ShowErrorMessage(inv.Investigating); break;
        case 2:
            // An unreadable code changes nothing and leaves the case open.
            if (!ProceedConfiscation(reply->confiscationCode)) {
                ShowErrorMessage(Texts().XHR.FormatError);
                break;
            }
            // A failed close has shown its alert: the case is not closed yet
            // (it is closed again at a later start; the code is not applied twice).
            co_await CoCloseInvestigation();
            if (m_InvestigationClosed) ShowErrorMessage(inv.CaseClosed);
            break;
        case 3:
            co_await CoCloseInvestigation();
            if (m_InvestigationClosed) ShowErrorMessage(inv.CaseClosed);
            break;
        default: ShowErrorMessage(Menus::FormatText(inv.InvalidCase, {Menus::InvestigationStatusText(reply->status)}));
    }
}

Engine::Routine MainView::CoSendInvestigationData() {
    auto call = WebService::InvestigationUpload(SocialManager::UserId(),
                                                Utils::Base64Encode(PlayerDataManager::SavedData().ToJsonText()),
                                                Utils::Base64Encode(AccountBookManager::AccountBook().ToJsonText()));
    co_await WebService::Await(call, "Investigation upload");
    const WebOutcome outcome = WebService::Outcome(call->response);
    if (outcome != WebOutcome::Success) ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
}

Engine::Routine MainView::CoCloseInvestigation() {
    // Cleared before the request, so that an earlier confirmed close cannot be taken for this one
    // when the call fails or the routine is stopped.
    m_InvestigationClosed = false;
    // Kept as a copy across the wait, so the close confirmed at the end carries the same user id
    // as the one sent.
    const std::string userId = SocialManager::UserId();
    auto call = WebService::InvestigationClose(userId);
    co_await WebService::Await(call, "Investigation close");
    const WebOutcome outcome = WebService::Outcome(call->response);
    if (outcome != WebOutcome::Success) {
        ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
        co_return;
    }
    m_InvestigationClosed = true;
    Menus::ServiceOrders::CloseConfirmed(Menus::ServiceOrders::InvestigationClose(userId));
}

bool MainView::ProceedConfiscation(const std::string& encodedConfiscationCode) {
    const auto code = Menus::ConfiscationCode::Decode(encodedConfiscationCode);
    if (!code) {
        Engine::Log::Warning("The confiscation code could not be read; nothing was changed.");
        return false;
    }
    // The id is made from the encoded text, so the same code sent again is recognised by
    // WasApplied.
    const std::string id = Menus::ServiceOrders::ConfiscationId(encodedConfiscationCode);
    if (Menus::ServiceOrders::WasApplied(PlayerDataManager::SavedData(), id)) {
        Engine::Log::Info("This confiscation was applied before; only its close is sent.");
        // True lets the caller go on to the close, which may not have been confirmed the last
        // time.
        return true;
    }
    Menus::ApplyConfiscation(*code, id, Menus::ServiceOrders::InvestigationClose(SocialManager::UserId()));
    TopBarView::UpdateCashAndGoldText();
    UpdatePerkLevels();
    UpdateTierTexts();
    Toast::Show(Texts().Multiplayer.Investigation.DataUpdated, 5);
    return true;
}

} // namespace Tarvex::View
