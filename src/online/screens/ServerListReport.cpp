// The server list's report panel: a player met in an earlier online battle,
// a reason, and the report to the maker's web service.
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/ConfirmForView.h"
#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/WebService.h"
#include "online/MultiplayerManager.h"
#include "online/screens/ServerListView.h"
#include "profile/DeviceLogManager.h"
#include "profile/social/SocialManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

namespace {
// Asked anew at each use, so CoSendReport shows its result in the language current when the reply
// arrives.
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }
} // namespace

// Needs m_ViewObject, under which the panel is placed. The labels and the reason list are created
// empty here.
void ServerListView::BuildReportPanel() {
    m_ReportUserPanel = Menus::Kit::Build(Panel("ReportPanel", Fill(), "#000000B8", 0,
                                                Json::array({Panel("Card", At(0.5f, 0.5f, 0, -20, 900, 600), Color::Panel, 18)})),
                                          &m_ViewObject->GetTransform());
    Engine::GameObject* card = Find(m_ReportUserPanel, "Card");
    auto add = [card](const Json& spec) { return Menus::Kit::Build(spec, &card->GetTransform()); };
    m_ReportUserTitleText = add(Label("Title", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-40, 50}}, "", 30, Color::Text, "MiddleCenter", true));
    m_ReportUserTargetUserLabel = add(Label("Target", TopLeft(30, 70, 400, 30), "", 20, Color::Dim, "MiddleLeft", true));
    Engine::GameObject* list = add(Panel("ListBack", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -104}, {-60, 214}}, "#10151B", 10,
                                         Json::array({ScrollList("List", Fill(6), 6, 4)})));
    m_ReportUserButtonContainer = Find(list, "List/Content");
    m_ReportUserReasonLabel = add(Label("Reason", TopLeft(30, 332, 180, 48), "", 20, Color::Dim, "MiddleLeft", true));
    m_ReportUserReasonDropdown = Online::BuildWidget(Online::ChoiceList("ReasonChoice", TopLeft(214, 332, 360, 48), 20), card);
    m_ReportUserExtraStepText = add(Label("ExtraSteps", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -392}, {-60, 30}}, "", 18, Color::Dim, "MiddleLeft"));
    m_ReportUserWarningText = add(Label("Warning", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, -424}, {-60, 34}}, "", 18, "#F2B14B", "MiddleLeft"));
    m_ReportUserCancelButton = add(Button("Cancel", At(0.5f, 0, -120, 28, 220, 62), Color::Neutral, "", 22));
    m_ReportUserSubmitButton = add(Button("Submit", At(0.5f, 0, 120, 28, 220, 62), Color::Danger, "", 22));
    // The panel stays hidden until ShowUserReportPanel has filled its list.
    m_ReportUserPanel->SetActive(false);
}

void ServerListView::ShowUserReportPanel() {
    // The last selection is cleared before the list is made again, because that removes the button
    // m_SelectedReportUserButton points to. The panel is switched on last, when its contents are
    // complete.
    m_SelectedReportUserHistory.reset();
    m_SelectedReportUserButton = nullptr;
    GenerateReportingTargetUserButtons();
    Online::SetChoice(m_ReportUserReasonDropdown, 0);
    SetActive(m_ReportUserPanel, true);
}

// Only hides the panel; the selection stays until the next ShowUserReportPanel.
void ServerListView::HideUserReportPanel() { SetActive(m_ReportUserPanel, false); }

void ServerListView::HandleReportUserCancel() {
    PlayCancelSound();
    HideUserReportPanel();
}

void ServerListView::GenerateReportingTargetUserButtons() {
    Online::RemoveAllChildren(m_ReportUserButtonContainer);
    if (!m_ReportUserButtonContainer) return;
    static const Json entry = Online::EntryButton("User", 70, 19);
    const std::string between = " | ";
    // One entry is made for each player of each recorded game, so someone met in two games is
    // listed twice, each time with that game's details.
    for (const MultiplayerGameHistory& game : DeviceLogManager::DeviceLog().MultiplayerGameHistory) {
        for (const MultiplayerUserHistory& user : game.PlayedUsers) {
            Engine::GameObject* button = Online::BuildWidget(entry, m_ReportUserButtonContainer);
            // For "Ann" at level 5, tier 2 the first line reads "Ann | ", the perk with its level
            // label, then "5 T2"; the second gives server, mode and difficulty, as in "Room, mode
            // - difficulty". The player's and the server's names were typed by others and are
            // escaped.
            const std::string line1 = Online::Escaped(user.DisplayName) + between +
                                      Online::PerkLine(static_cast<std::int32_t>(user.PerkType), user.PerkLevel, user.PerkTier,
                                                       " ", " T");
            const std::string line2 = Online::Escaped(game.ServerName) + ", " +
                                      Online::ModeName(static_cast<std::int32_t>(game.GameMode)) + " - " +
                                      Online::DifficultyName(static_cast<std::int32_t>(game.Difficulty));
            Widgets::SetText(Find(button, "Text"), line1 + "\n" + line2);
            Online::PaintEntry(button, m_ReportColors, false);
            // The handler reaches the view and the button through handles, as either may be gone
            // when it runs.
            Engine::Handle<ServerListView> self(this);
            Engine::Handle<Engine::GameObject> me(button);
            // The record is copied, so the selection does not depend on the device log staying
            // unchanged while the panel is open.
            MultiplayerUserHistory picked = user;
            Widgets::OnClick(button, *this, [self, me, picked] {
                auto* v = self.Get();
                if (!v) return;
                Online::SelectEntry(*v, me.Get(), v->m_SelectedReportUserButton, v->m_ReportColors);
                v->m_SelectedReportUserHistory = picked;
            });
        }
    }
}

void ServerListView::HandleReportUserSubmit() {
    const auto& l = Texts();
    // Without a selection the user is told to make one, and no confirmation opens.
    if (!m_SelectedReportUserHistory) {
        PlayErrorSound();
        Alert(l.ServerListView.SelectUserToReport);
        return;
    }
    PlayErrorSound();
    // Allows one report at a time: CoSendReport sets the flag when it starts and clears it before
    // each of its returns.
    if (m_ReportingUserInProgress) return;
    // The report is sent only from the confirmation's callback, which receives the view as its
    // argument.
    ConfirmForView<ServerListView>(*this, l.ServerListView.ReportConfirm, l.common.Report, l.common.Cancel,
                                   [](ServerListView& v) { v.StartRoutine(v.CoSendReport()); });
}

void ServerListView::ShowErrorMessage(const std::string& message) {
    PlayErrorSound();
    Alert(message);
}

// Waits without blocking the game: it pauses first, posts the form, then looks once a frame
// whether the reply is in. Every way out must both clear the progress flag and hide the loading
// screen, or the panel would refuse further reports or stay covered.
Engine::Routine ServerListView::CoSendReport() {
    m_ReportingUserInProgress = true;
    ShowLoadingScreen(Texts().ServerListView.Reporting);
    Engine::Log::Info("Reporting a user...");
    co_await Engine::WaitForSecondsRealtime(m_ReportWaitSeconds);
    // The selection is tested again because other code may have cleared it during the wait, for
    // example by opening the panel anew.
    if (!m_SelectedReportUserHistory) {
        m_ReportingUserInProgress = false;
        HideLoadingScreen();
        co_return;
    }
    const MultiplayerUserHistory target = *m_SelectedReportUserHistory;
    // Only 0 or 1 is sent; an index of 2, or a missing dropdown, counts as 0.
    const int reason = Online::Choice(m_ReportUserReasonDropdown) == 1 ? 1 : 0;
    // A reporter who is not signed in sends an empty email and id, and is then described by
    // nickname and device id alone.
    const Engine::WebFields form = {
        {"gameId", Menus::WebService::GameId},
        {"reporterEmail", SocialManager::Authenticated() ? SocialManager::GetUserEmail() : std::string()},
        {"reporterNickname", MultiplayerManager::PlayerName()},
        {"reporterId", SocialManager::Authenticated() ? SocialManager::UserId() : std::string()},
        {"reporterDeviceUID", MultiplayerManager::DeviceUniqueIdentifier()},
        {"reason", std::to_string(reason)},
        {"targetEmail", target.Email},
        {"targetNickname", target.DisplayName},
        {"targetId", target.ID},
        {"targetDeviceUID", target.DeviceUID},
    };
    auto call = Engine::WebClient::PostForm({"report", "public"}, form);
    while (!call->done) co_await Engine::NextFrame{};
    // The reference points into call, which this routine holds until it ends, so the response
    // stays valid below.
    const Engine::WebResponse& r = call->response;
    if (r.hasHeaders) {
        // The form carries addresses and ids: only the status and the size are logged.
        Engine::Log::Info(Engine::Str("The report's reply arrived. Status Code: ", r.status, ", Response Data: ", r.body.size(),
                                      " bytes"));
    }
    // The reply's meaning is settled by the web service helper; anything but success ends in the
    // error message below.
    const Menus::WebOutcome outcome = Menus::WebService::Outcome(r);
    if (outcome == Menus::WebOutcome::Success) {
        PlayClickSound();
        Alert(Texts().ServerListView.ReportingSuccess);
        // Success closes the panel. After a failure it stays open with the selection kept, so the
        // user can submit again without picking the player anew.
        HideUserReportPanel();
        HideLoadingScreen();
        m_ReportingUserInProgress = false;
        co_return;
    }
    ShowErrorMessage(Menus::WebService::OutcomeText(Texts(), outcome));
    HideLoadingScreen();
    m_ReportingUserInProgress = false;
}

} // namespace Tarvex::View
