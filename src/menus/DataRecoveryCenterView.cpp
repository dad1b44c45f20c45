/*
 * Runs a screen of panels on one card, where the player stores a cloud snapshot of the profile and
 * submits a restoration ticket. The ticket goes from the input field to CoSendRestorationTicket,
 * and the status in the reply decides whether the snapshot is uploaded, a result panel is shown or
 * a restore is offered. A confirmed reply only fills m_RestorationData and m_Ticket; the values
 * are applied when ProceedRestoration runs, and CoCloseTicket then reports to the service. While
 * either request runs, m_IsValidatingTicket or m_IsClosingTicket blocks the back key.
 */
#include "menus/DataRecoveryCenterView.h"
#include "menus/ServiceOrders.h"

#include <tuple>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "loadout/CharacterUpgradeView.h"
#include "loadout/EquipmentView.h"
#include "loadout/SkillsView.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreen.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "menus/WebService.h"
#include "profile/CloudDataManager.h"
#include "profile/PlayerDataManager.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using DataRestoration::DataRestorationData;
using DataRestoration::DataRestorationRejectedReason;
using DataRestoration::DataRestorationStatus;
using DataRestoration::HttpDataRestorationResponse;
using Menus::FormatText;
using Menus::WebOutcome;
using Menus::WebService;
using UI::Widgets;

ENGINE_REGISTER(DataRecoveryCenterView, ViewBase) {
    c.Field("m_MainView", &DataRecoveryCenterView::m_MainView);
    c.Field("m_WaitSeconds", &DataRecoveryCenterView::m_WaitSeconds);
}

namespace {
const I18N::LanguageScheme& Texts() { return I18N::LanguageManager::Data(); }

constexpr const char* kFoundColor = "#00A1FF";
constexpr const char* kMissingColor = "#FF000F";
constexpr const char* kReviewColor = "#00A1FF";
constexpr const char* kRejectedColor = "#FF5A4E";
constexpr const char* kReadyColor = "#35D46A";
constexpr float kCardWidth = 880;
constexpr float kCardHeight = 580;

// The colour travels inside the text, so a line such as the snapshot state changes words and
// colour in one SetText.
std::string Colored(const std::string& color, const std::string& text) {
    return FormatText("<color={0}>{1}</color>", {color, text});
}

// Null for a null object as well as for one without an input field, so callers test the result.
Engine::UI::InputField* Field(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::UI::InputField>() : nullptr;
}
} // namespace

// Runs its action when it goes, however the routine holding it ends.
template <class F>
struct Finally {
    // As a local of a coroutine it lives in the coroutine frame, so it also fires on an early
    // co_return or when a suspended routine is destroyed. Keep it a single object: a copy would
    // run the action a second time.
    F action;
    ~Finally() { action(); }
};
// The deduction guide lets a lambda be given directly, without naming its type.
template <class F>
Finally(F) -> Finally<F>;

// ---- layout ----

Engine::GameObject* DataRecoveryCenterView::BuildPanel(const std::string& name, bool withStatus) {
    // The node names are lookup keys: Title, Close, Badge, Status and Info are found by name
    // later, so a renamed node has to be renamed in those lookups too. The texts start empty and
    // are filled in OnLanguageChanged or ShowRejected.
    Json children = Json::array({Label("Title", At(0.5f, 0.5f, 0, 238, 800, 56), "", 34, Color::Text, "MiddleCenter", true),
                                 Panel("Rule", At(0.5f, 0.5f, 0, 204, 760, 3), "#3E9E5B80"),
                                 Button("Close", At(0.5f, 0.5f, 0, -232, 260, 64), Color::Neutral, "", 24)});
    if (withStatus) {
        children.push_back(Panel("Badge", At(0.5f, 0.5f, 0, 146, 84, 84), Color::Neutral, 42,
                                 Json::array({Label("Glyph", Fill(), "", 44, Color::Text, "MiddleCenter", true)})));
        children.push_back(Label("Status", At(0.5f, 0.5f, 0, 72, 800, 56), "", 38, Color::Text, "MiddleCenter", true));
        children.push_back(Label("Info", At(0.5f, 0.5f, 0, -20, 760, 110), "", 24, Color::Dim, "MiddleCenter"));
    }
    // The panel hangs under the card, which therefore has to be built before the first call.
    Engine::GameObject* panel = Menus::Kit::Build(Node(name, Fill(), Json::array(), children), &Find(m_ViewObject, "Card")->GetTransform());
    panel->SetActive(false);
    return panel;
}

void DataRecoveryCenterView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), Color::Backdrop, 0), &GetGameObject().GetTransform());
    // Moves the card down by half the bar's height, which centres it in the space left under the
    // bar; a bar of 100 units would give -50.
    const float below = -Menus::MenuScreen::TopBarHeight * 0.5f;
    Menus::Kit::Build(Panel("Card", At(0.5f, 0.5f, 0, below, kCardWidth, kCardHeight), Color::Panel, 20,
                            Json::array({Panel("Edge", TopStrip(8), Color::Accent, 20)})),
                      &m_ViewObject->GetTransform());
    auto under = [](Engine::GameObject* panel, const Json& spec) { return Menus::Kit::Build(spec, &panel->GetTransform()); };

    m_MainPanel = BuildPanel("Main", false);
    under(m_MainPanel, Label("Info", At(0.5f, 0.5f, 0, 150, 780, 84), "", 23, Color::Dim, "MiddleCenter"));
    m_SnapshotText = under(m_MainPanel, Label("Snapshot", At(0.5f, 0.5f, 0, 84, 780, 44), "", 30, Color::Text, "MiddleCenter", true));
    m_CreateSnapshotButton = under(m_MainPanel, Button("CreateSnapshot", At(0.5f, 0.5f, -200, -4, 350, 92), Color::Accent, "", 28));
    m_RestorationButton = under(m_MainPanel, Button("Restoration", At(0.5f, 0.5f, 200, -4, 350, 92), "#2B6CB0", "", 28));
    under(m_MainPanel, Label("Instruction", At(0.5f, 0.5f, 0, -116, 780, 80), "", 21, Color::Dim, "MiddleCenter"));

    m_RestorationPanel = BuildPanel("Restoration", false);
    under(m_RestorationPanel, Label("Info", At(0.5f, 0.5f, 0, 150, 780, 50), "", 30, Color::Text, "MiddleCenter", true));
    m_RestorationPanelInputField = under(m_RestorationPanel, TextField("Ticket", At(0.5f, 0.5f, 0, 72, 640, 68), 28, 128));
    m_RestorationPanelSubmitButton = under(m_RestorationPanel, Button("Submit", At(0.5f, 0.5f, 0, -26, 320, 74), Color::Accent, "", 26));
    under(m_RestorationPanel, Label("Warning", At(0.5f, 0.5f, 0, -126, 780, 70), "", 21, Color::Warn, "MiddleCenter"));

    m_RestorationReviewingPanel = BuildPanel("Reviewing", true);
    m_RestorationRejectedPanel = BuildPanel("Rejected", true);
    // The same label as the panel's info line. OnLanguageChanged leaves it out, because its words
    // depend on the reason given to ShowRejected.
    m_RejectedReasonText = Find(m_RestorationRejectedPanel, "Info");
    m_RestorationConfirmedPanel = BuildPanel("Confirmed", true);
    m_RestoreButton = under(m_RestorationConfirmedPanel, Button("Restore", At(0.5f, 0.5f, 0, -128, 340, 76), Color::Accent, "", 30));
    m_RestorationCompletedPanel = BuildPanel("Completed", true);
    // Each state's mark: dots while waiting, a cross, a check.
    const std::tuple<Engine::GameObject*, const char*, const char*> badges[] = {
        {m_RestorationReviewingPanel, "#2B6CB0", "\xE2\x80\xA6"},
        {m_RestorationRejectedPanel, "#B8423A", "\xE2\x9C\x95"},
        {m_RestorationConfirmedPanel, "#3E9E5B", "\xE2\x9C\x93"},
        {m_RestorationCompletedPanel, "#3E9E5B", "\xE2\x9C\x93"}};
    for (const auto& [panel, color, glyph] : badges) {
        SetColor(Find(panel, "Badge"), color);
        Widgets::SetText(Find(panel, "Badge/Glyph"), glyph);
    }

    // A child of the card and not of a panel, so switching panels neither hides nor shows it.
    m_LoadingSnapshot = Menus::Kit::Build(
        Panel("LoadingSnapshot", Fill(), "#000000C0", 20, Json::array({Label("Dots", At(0.5f, 0.5f, 0, 0, 300, 80), "", 56, Color::Text)})),
        &Find(m_ViewObject, "Card")->GetTransform());
    m_LoadingSnapshot->SetActive(false);
}

void DataRecoveryCenterView::OnInitialized() {
    // Has to come first: the handlers below are attached to widgets that it creates.
    Build();
    // A main view that is already set is kept; the lookup only fills a gap.
    if (!m_MainView) m_MainView = Menus::SetupRoute::FindView("MainView");
    // On the main panel, closing leaves the screen. On the other five it goes back to the main
    // panel, which is why they are wired separately below.
    Widgets::OnClick(Find(m_MainPanel, "Close"), *this, [this] { SwitchToMainView(); });
    Widgets::OnClick(m_CreateSnapshotButton, *this, [this] { CreateSnapshot(); });
    Widgets::OnClick(m_RestorationButton, *this, [this] { GoToRestorationPanel(); });
    Widgets::OnClick(m_RestorationPanelSubmitButton, *this, [this] { HandleRestorationSubmit(); });
    Widgets::OnClick(m_RestoreButton, *this, [this] { ProceedRestoration(); });
    for (Engine::GameObject* panel : {m_RestorationPanel, m_RestorationReviewingPanel, m_RestorationRejectedPanel,
                                      m_RestorationConfirmedPanel, m_RestorationCompletedPanel})
        Widgets::OnClick(Find(panel, "Close"), *this, [this] { BackToMainPanel(); });
}

void DataRecoveryCenterView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    const auto& t = l.DataRecoveryView;
    for (Engine::GameObject* panel : {m_MainPanel, m_RestorationPanel, m_RestorationReviewingPanel, m_RestorationRejectedPanel,
                                      m_RestorationConfirmedPanel, m_RestorationCompletedPanel}) {
        Widgets::SetText(Find(panel, "Title"), t.DataRecoveryCenter);
        Widgets::SetText(Widgets::ButtonLabel(Find(panel, "Close")), l.common.close);
    }
    Widgets::SetText(Find(m_MainPanel, "Info"), t.DataRecoveryCenterInfo);
    Widgets::SetText(Widgets::ButtonLabel(m_CreateSnapshotButton), t.CreateSnapshot);
    Widgets::SetText(Widgets::ButtonLabel(m_RestorationButton), t.Restoration);
    Widgets::SetText(Find(m_MainPanel, "Instruction"), t.RestorationInstruction);
    Widgets::SetText(Find(m_RestorationPanel, "Info"), t.EnterTicket);
    Widgets::SetPlaceholder(m_RestorationPanelInputField, t.EnterTicketPlaceholder);
    // A language change in the middle of a check must keep the label that says so, so the flag
    // decides the text.
    Widgets::SetText(Widgets::ButtonLabel(m_RestorationPanelSubmitButton), m_IsValidatingTicket ? l.XHR.Validating : l.common.Submit);
    Widgets::SetText(Find(m_RestorationPanel, "Warning"), t.RestorationSubmitWarning);
    Widgets::SetText(Find(m_RestorationReviewingPanel, "Status"), Colored(kReviewColor, t.Reviewing));
    Widgets::SetText(Find(m_RestorationReviewingPanel, "Info"), t.ReviewingInfo);
    Widgets::SetText(Find(m_RestorationRejectedPanel, "Status"), Colored(kRejectedColor, t.Rejected));
    Widgets::SetText(Find(m_RestorationConfirmedPanel, "Status"), Colored(kReadyColor, t.RestorationReady));
    Widgets::SetText(Find(m_RestorationConfirmedPanel, "Info"), t.RestorationInfo);
    Widgets::SetText(Widgets::ButtonLabel(m_RestoreButton), t.Restore);
    Widgets::SetText(Find(m_RestorationCompletedPanel, "Status"), Colored(kReadyColor, t.CompletedRestoration));
    Widgets::SetText(Find(m_RestorationCompletedPanel, "Info"), t.CompletedRestorationInfo);
    // This line depends on m_Snapshot as well as on the language, so its own method writes it.
    UpdateSnapshotText();
}

void DataRecoveryCenterView::Update() {
    // Nothing to animate while the cover is missing or hidden.
    if (!m_LoadingSnapshot || !m_LoadingSnapshot->ActiveSelf()) return;
    // Three dots filling in turn while the snapshot slot is busy.
    m_SpinnerTime += Engine::Time::UnscaledDeltaTime();
    // Each step lasts 0.3 seconds and the count runs 1, 2, 3 and round again: at 0.7 the quotient
    // is cut to 2, giving 3 dots; at 1.0 it is 3, whose remainder 0 gives 1 dot.
    const int dots = 1 + static_cast<int>(m_SpinnerTime / 0.3f) % 3;
    // Spaces fill the string up to three characters at every step.
    Widgets::SetText(Find(m_LoadingSnapshot, "Dots"), std::string(dots, '.') + std::string(3 - dots, ' '));
}

// ---- panels ----

std::string DataRecoveryCenterView::ShownPanel() const {
    // The first active panel in this order gives the name, with the main panel asked last; the
    // result is empty when none is active.
    const std::pair<Engine::GameObject*, const char*> panels[] = {
        {m_RestorationPanel, "Restoration"}, {m_RestorationReviewingPanel, "Reviewing"},
        {m_RestorationRejectedPanel, "Rejected"}, {m_RestorationConfirmedPanel, "Confirmed"},
        {m_RestorationCompletedPanel, "Completed"}, {m_MainPanel, "Main"}};
    for (const auto& [panel, name] : panels)
        if (panel && panel->ActiveSelf()) return name;
    return "";
}

void DataRecoveryCenterView::HideSubPanels() {
    for (Engine::GameObject* panel : {m_RestorationPanel, m_RestorationReviewingPanel, m_RestorationRejectedPanel,
                                      m_RestorationCompletedPanel})
        SetActive(panel, false);
    // Leaving the confirmed panel also drops its ticket. ProceedRestoration refuses an empty one,
    // so the restoration data left behind cannot be applied until a ticket is confirmed again.
    if (m_RestorationConfirmedPanel && m_RestorationConfirmedPanel->ActiveSelf()) {
        SetActive(m_RestorationConfirmedPanel, false);
        m_Ticket.clear();
    }
}

// Hides nothing itself: callers put the other panels away first.
void DataRecoveryCenterView::ShowMainPanel() {
    UpdateSnapshotText();
    SetActive(m_MainPanel, true);
}

// Hiding comes before showing, since the wanted panel may be among those hidden. If the confirmed
// panel was up, this also clears m_Ticket.
void DataRecoveryCenterView::ShowPanel(Engine::GameObject* panel) {
    SetActive(m_MainPanel, false);
    HideSubPanels();
    SetActive(panel, true);
}

// The reason is a plain number because it comes either straight from the service's reply or from a
// cast enum value.
void DataRecoveryCenterView::ShowRejected(int reason) {
    Widgets::SetText(m_RejectedReasonText,
                     FormatText("{0}:\n{1}", {Texts().DataRecoveryView.RejectedReason, DataRestoration::RejectedReasonText(reason)}));
    ShowPanel(m_RestorationRejectedPanel);
}

// Each visit starts on the main panel. Its snapshot line shows the result of the last load until
// the new one reports.
void DataRecoveryCenterView::OnShow() {
    HideSubPanels();
    ShowMainPanel();
    LoadSnapshot();
}

void DataRecoveryCenterView::OnEscaped() {
    // A running ticket check or close must not be left by the back key, so the press only gives
    // the error sound.
    if (m_IsValidatingTicket || m_IsClosingTicket) {
        PlayErrorSound();
        return;
    }
    if (m_MainPanel->ActiveSelf()) {
        SwitchToMainView();
        return;
    }
    for (Engine::GameObject* panel : {m_RestorationPanel, m_RestorationReviewingPanel, m_RestorationRejectedPanel,
                                      m_RestorationConfirmedPanel, m_RestorationCompletedPanel})
        if (panel->ActiveSelf()) {
            // This path does not go through HideSubPanels, so it has to drop the ticket itself.
            if (panel == m_RestorationConfirmedPanel) m_Ticket.clear();
            SetActive(panel, false);
            break;
        }
    ShowMainPanel();
}

void DataRecoveryCenterView::SwitchToMainView() {
    PlayCancelSound();
    if (m_MainView) ViewManager::SwitchView(m_MainView);
}

void DataRecoveryCenterView::BackToMainPanel() {
    PlayClickSound();
    HideSubPanels();
    ShowMainPanel();
}

void DataRecoveryCenterView::ShowErrorMessage(const std::string& message) { Menus::ShowErrorAlert(*this, message); }

// ---- snapshot ----

void DataRecoveryCenterView::UpdateSnapshotText() {
    const auto& t = Texts().DataRecoveryView;
    // A null snapshot stands both for an empty slot and for a load that failed.
    Widgets::SetText(m_SnapshotText, m_Snapshot ? Colored(kFoundColor, t.SnapshotFound) : Colored(kMissingColor, t.NoSnapshotFound));
}

void DataRecoveryCenterView::LoadSnapshot() {
    // The cover stays up until one of the two callbacks takes it down.
    SetActive(m_LoadingSnapshot, true);
    Engine::Handle<DataRecoveryCenterView> self(this);
    CloudDataManager::LoadSnapshot(
        [self](std::shared_ptr<PlayerData> snapshot) {
            DataRecoveryCenterView* v = self.Get();
            if (!v) return;
            // The result may be null: that counts as a load that worked and found nothing, so no
            // error sound is played.
            v->m_Snapshot = std::move(snapshot);
            v->UpdateSnapshotText();
            SetActive(v->m_LoadingSnapshot, false);
        },
        [self] {
            DataRecoveryCenterView* v = self.Get();
            if (!v) return;
            // After a failed load the earlier snapshot is forgotten too, and GoToRestorationPanel
            // refuses until a load brings one.
            v->m_Snapshot.reset();
            v->UpdateSnapshotText();
            v->PlayErrorSound();
            SetActive(v->m_LoadingSnapshot, false);
        });
}

void DataRecoveryCenterView::CreateSnapshot() {
    PlayClickSound();
    SetActive(m_LoadingSnapshot, true);
    Engine::Handle<DataRecoveryCenterView> self(this);
    CloudDataManager::CreateSnapshot(
        PlayerDataManager::SavedData(),
        [self] {
            DataRecoveryCenterView* v = self.Get();
            if (!v) return;
            Dialog::Alert({Texts().DataRecoveryView.SnapshotCreated, "", {}});
            // Reads the slot back, so that m_Snapshot holds what the cloud returns and not a local
            // copy. The cover is left up here because LoadSnapshot takes it down.
            v->LoadSnapshot();
        },
        [self] {
            DataRecoveryCenterView* v = self.Get();
            if (!v) return;
            v->PlayErrorSound();
            Dialog::Alert({Texts().DataRecoveryView.FailedToCreateSnapshot, "", {}});
            // No load follows a failure, so the cover is taken down here; m_Snapshot keeps its
            // earlier value.
            SetActive(v->m_LoadingSnapshot, false);
        });
}

void DataRecoveryCenterView::GoToRestorationPanel() {
    // The snapshot is asked for up front because a waiting ticket leads to its upload in
    // CoSendSnapshot.
    if (!m_Snapshot) {
        Dialog::Alert({Texts().DataRecoveryView.NeedSnapshot, "", {}});
        PlayErrorSound();
        return;
    }
    PlayClickSound();
    SetActive(m_MainPanel, false);
    Widgets::SetText(m_RestorationPanelInputField, "");
    SetActive(m_RestorationPanel, true);
}

// ---- ticket ----

void DataRecoveryCenterView::SetTicketBusy(bool busy) {
    // Locks the panel's Close button along with the field and the submit button, so the panel
    // stays up while a check runs. The back key is stopped by the flag itself, in OnEscaped.
    m_IsValidatingTicket = busy;
    if (auto* field = Field(m_RestorationPanelInputField)) field->SetInteractable(!busy);
    SetInteractable(m_RestorationPanelSubmitButton, !busy);
    SetInteractable(Find(m_RestorationPanel, "Close"), !busy);
    Widgets::SetText(Widgets::ButtonLabel(m_RestorationPanelSubmitButton), busy ? Texts().XHR.Validating : Texts().common.Submit);
}

void DataRecoveryCenterView::HandleRestorationSubmit() {
    if (m_IsValidatingTicket) return;
    PlayClickSound();
    std::string ticket = Widgets::GetText(m_RestorationPanelInputField);
    // Returns before the busy state is set, so there is nothing to undo.
    if (ticket.empty()) {
        ShowErrorMessage(Texts().DataRecoveryView.AskEnterTicket);
        return;
    }
    // Set before the routine starts, so a second submit is turned away at once; the routine lifts
    // it again when it ends.
    SetTicketBusy(true);
    StartRoutine(CoSendRestorationTicket(std::move(ticket)));
}

// The ticket is taken by value: the routine outlives the call that started it, and a reference
// could dangle across the waits.
Engine::Routine DataRecoveryCenterView::CoSendRestorationTicket(std::string ticket) {
    // Lifts the busy state on every way out, early returns included. It also holds through the
    // nested upload and close routines, since they are awaited here.
    Finally done{[self = Engine::Handle<DataRecoveryCenterView>(this)] {
        if (auto* v = self.Get()) v->SetTicketBusy(false);
    }};
    co_await Engine::WaitForSecondsRealtime(m_WaitSeconds);
    auto call = WebService::RestorationState(ticket);
    co_await WebService::Await(call, "Restoration ticket state");
    WebOutcome outcome = WebService::Outcome(call->response);
    std::optional<HttpDataRestorationResponse> reply;
    if (outcome == WebOutcome::Success) {
        reply = HttpDataRestorationResponse::Parse(call->response.body);
        // A success whose body cannot be read is turned into a format error. Past the two checks
        // below, reply is therefore sure to hold a value.
        if (!reply) outcome = WebOutcome::FormatError;
    }
    // For this request a bad request means the ticket itself was refused, so it gets its own
    // message ahead of the general ones.
    if (outcome == WebOutcome::BadRequest) {
        ShowErrorMessage(Texts().DataRecoveryView.InvalidTicket);
        co_return;
    }
    if (outcome != WebOutcome::Success) {
        ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
        co_return;
    }
    // The number comes from the service; one that matches no case ends in the default with an
    // error message.
    switch (static_cast<DataRestorationStatus>(reply->status)) {
        case DataRestorationStatus::Waiting: co_await CoSendSnapshot(ticket); break;
        case DataRestorationStatus::Reviewing:
            PlayClickSound();
            ShowPanel(m_RestorationReviewingPanel);
            break;
        case DataRestorationStatus::Rejected:
            PlayClickSound();
            ShowRejected(reply->rejectedReason);
            break;
        case DataRestorationStatus::Confirmed: {
            PlayClickSound();
            // Applied before, its close failed: only the close is sent again.
            if (Menus::ServiceOrders::WasApplied(PlayerDataManager::SavedData(),
                                                 Menus::ServiceOrders::RestorationId(ticket))) {
                Engine::Log::Info("This restoration was applied before; only its close is sent.");
                // Set before the await to block the back key; CoCloseTicket clears it when it ends
                // and shows the completed panel.
                m_IsClosingTicket = true;
                co_await CoCloseTicket(ticket);
                break;
            }
            // Checked before the data is read. On a mismatch the service is told first, then the
            // rejection is shown whatever came of that call, and nothing is applied.
            if (!DataRestoration::IsValidDevice(*reply)) {
                co_await CoSendInvalidClose(ticket);
                ShowRejected(static_cast<int>(DataRestorationRejectedReason::DeviceNotMatched));
                break;
            }
            auto data = DataRestorationData::Parse(reply->restorationData);
            // Stops before the confirmed panel, so the restore button is offered only with data
            // that could be read. The ticket is not closed here.
            if (!data) {
                Engine::Log::Warning("Restoration data of a confirmed ticket is not readable; nothing was applied.");
                ShowErrorMessage(Texts().XHR.FormatError);
                break;
            }
            m_RestorationData = std::move(*data);
            ShowPanel(m_RestorationConfirmedPanel);
            // Has to follow ShowPanel, which clears m_Ticket when the confirmed panel was already
            // up.
            m_Ticket = ticket;
            // An earlier ProceedRestoration may have left the button disabled.
            SetInteractable(m_RestoreButton, true);
            break;
        }
        case DataRestorationStatus::Completed:
            PlayClickSound();
            ShowPanel(m_RestorationCompletedPanel);
            break;
        default: ShowErrorMessage(Texts().XHR.UnknownError); break;
    }
}

Engine::Routine DataRecoveryCenterView::CoSendSnapshot(std::string ticket) {
    // Without a snapshot an empty text is sent in its place. The current profile goes along as a
    // second document.
    const std::string snapshot = m_Snapshot ? m_Snapshot->ToJsonText() : std::string();
    auto call = WebService::RestorationSnapshotUpload(ticket, snapshot, PlayerDataManager::SavedData().ToJsonText());
    co_await WebService::Await(call, "Restoration snapshot upload");
    const WebOutcome outcome = WebService::Outcome(call->response);
    if (outcome == WebOutcome::Success) {
        PlayClickSound();
        ShowPanel(m_RestorationReviewingPanel);
    } else if (outcome == WebOutcome::BadRequest) {
        // The same outcome as in the ticket check, but here it is shown as an authorisation error
        // and not as an invalid ticket.
        ShowErrorMessage(Texts().XHR.AuthError);
    } else {
        ShowErrorMessage(WebService::OutcomeText(Texts(), outcome));
    }
}

Engine::Routine DataRecoveryCenterView::CoSendInvalidClose(std::string ticket) {
    // The outcome is not handed back: the caller shows the rejection either way, and a missing
    // answer is only logged.
    auto call = WebService::RestorationInvalidClose(ticket);
    co_await WebService::Await(call, "Restoration invalid close");
    if (!call->response.hasHeaders) Engine::Log::Info("Server Offline.");
}

// ---- restore ----

void DataRecoveryCenterView::ProceedRestoration() {
    // Drops a second press while the close is running, and a call made when no confirmed ticket is
    // held.
    if (m_IsClosingTicket || m_Ticket.empty()) return;
    PlayClickSound();
    // The values are applied before the close is sent, so a failed close does not take them away
    // from the player.
    DataRestoration::ApplyRestoration(m_RestorationData, m_Ticket);
    TopBarView::UpdateCashAndGoldText();
    // These views may still show the values from before the restore, so they are refreshed by
    // hand. The cast gives null for a view that is absent or of another type, and that refresh is
    // then skipped.
    if (auto* skills = dynamic_cast<SkillsView*>(Menus::SetupRoute::FindView("SkillsView")))
        skills->GenerateSkillCategoriesAndItems();
    if (auto* equipment = dynamic_cast<EquipmentView*>(Menus::SetupRoute::FindView("EquipmentView")))
        equipment->UpdatePerkLevels();
    if (auto* upgrades = dynamic_cast<CharacterUpgradeView*>(Menus::SetupRoute::FindView("CharacterUpgradeView"))) {
        upgrades->UpdateStatusText();
        upgrades->GenerateUpgradeItems();
    }
    // Flag and buttons are set before the routine starts. The routine gives Close back when it
    // ends; the restore button stays off until another ticket is confirmed.
    m_IsClosingTicket = true;
    SetInteractable(m_RestoreButton, false);
    SetInteractable(Find(m_RestorationConfirmedPanel, "Close"), false);
    // The routine gets its own copy of the ticket, because its final ShowPanel clears m_Ticket
    // while the confirmed panel is up.
    StartRoutine(CoCloseTicket(m_Ticket));
}

Engine::Routine DataRecoveryCenterView::CoCloseTicket(std::string ticket) {
    // Runs however the close ends, so neither the back key nor the confirmed panel's Close button
    // stays locked after a failure.
    Finally done{[self = Engine::Handle<DataRecoveryCenterView>(this)] {
        DataRecoveryCenterView* v = self.Get();
        if (!v) return;
        v->m_IsClosingTicket = false;
        SetInteractable(Find(v->m_RestorationConfirmedPanel, "Close"), true);
    }};
    auto call = WebService::RestorationClose(ticket);
    co_await WebService::Await(call, "Restoration close");
    const auto& r = call->response;
    // No headers means that no answer came back, so there is no status to judge.
    if (!r.hasHeaders) {
        Dialog::Alert({Texts().XHR.ServerOffline, "", {}});
    } else if (r.status == 200) {
        Engine::Log::Info("Restoration Ticket Closed.");
        // Reached only on status 200; after any other result the close is not marked as confirmed.
        Menus::ServiceOrders::CloseConfirmed(Menus::ServiceOrders::RestorationClose(ticket));
    } else {
        // The values are restored; the player is told that the ticket is not
        // closed yet (it is closed again at a later start).
        Engine::Log::Warning("Restoration Ticket Not Closed.");
        Dialog::Alert({WebService::OutcomeText(Texts(), WebService::Outcome(r)), "", {}});
    }
    // Shown after all three results, because the values are already in place whether or not the
    // ticket could be closed.
    ShowPanel(m_RestorationCompletedPanel);
}

} // namespace Tarvex::View
