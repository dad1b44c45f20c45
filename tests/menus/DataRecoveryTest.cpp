/*
 * Drives the data recovery centre's view with clicks and stepped frames while m_Server plays
 * scripted HTTP answers. A run goes from Open to MakeSnapshot, since the ticket entry refuses to
 * open without a snapshot, then through EnterTicket and Submit, and from the confirmed panel on
 * through the restore button and RunClose. The status in the reply picks the path: 0 uploads the
 * profiles, 1 shows the review, 2 the rejection, 3 offers or refuses a restoration, 4 reports
 * completion. The tests then compare the shown panel, the alert, the requests received and the
 * saved profile.
 */
#include <gtest/gtest.h>

#include "app/i18n/LanguageManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "menus/DataRecoveryCenterView.h"
#include "menus/MainView.h"
#include "menus/MenuPictures.h"
#include "menus/WebMenuTest.h"
#include "menus/WebService.h"
#include "menus/ServiceOrders.h"
#include "engine/net/WebClient.h"
#include "profile/AccountBookManager.h"
#include "profile/CloudDataManager.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

using namespace Tarvex;
using Engine::Json;
using View::DataRecoveryCenterView;
using UI::Widgets;

namespace {

class DataRecovery : public TestSupport::WebMenuTest {
protected:
    void SetUp() override {
        WebMenuTest::SetUp();
        AttachInput();
    }
    // Opens the centre from the hub, granting the e-mail permission when asked.
    DataRecoveryCenterView* Open() {
        Engine::Prefs::SetInt("LanguageSelected", 1);
        Boot();
        auto* hub = Current<View::MainView>();
        if (!hub) return nullptr;
        Click(hub->m_DataRecoveryCenterButton);
        // The permission question may be up at once or only some frames later: the comma operator
        // steps four frames and looks again only when the first look finds nothing. If no question
        // comes, nothing is answered and the flow goes on.
        if (View::Dialog::ConfirmActive() || (Step(4, 0.05f), View::Dialog::ConfirmActive())) AnswerConfirm(true);
        Step(6, 0.05f);
        auto* view = Current<DataRecoveryCenterView>();
        // Removes the pause the view keeps before sending a ticket request, so that Submit need
        // not step through it. TheBackKeyWaitsForARunningRequest sets it to 5 to test that pause.
        if (view) view->m_WaitSeconds = 0;
        return view;
    }
    // Makes the snapshot through the button and closes any dialog left open, so the next click
    // reaches the view. The ASSERT returns only from this helper: the calling test runs on after a
    // failure, with the failure recorded.
    void MakeSnapshot(DataRecoveryCenterView* v) {
        Click(v->m_CreateSnapshotButton);
        Step(10, 0.05f);
        View::Dialog::CloseAll();
        Step(2, 0.05f);
        ASSERT_TRUE(v->HasSnapshot());
    }
    // Clicks into the ticket panel only when another one is shown. After a refused ticket the view
    // stays on Restoration, so a repeated call merely overwrites the field; after a change of
    // panel the tests go back to the main one first.
    void EnterTicket(DataRecoveryCenterView* v, const std::string& ticket) {
        if (v->ShownPanel() != "Restoration") {
            Click(v->m_RestorationButton);
            ASSERT_EQ(v->ShownPanel(), "Restoration");
        }
        Widgets::SetText(v->m_RestorationPanelInputField, ticket);
    }
    // Submits and runs the ticket request to its end; the alert shown, if any.
    std::string Submit(DataRecoveryCenterView* v) {
        Click(v->m_RestorationPanelSubmitButton);
        // A reply can start a close at once, as for a ticket of another device, so the wait covers
        // both requests. Waiting for validation alone would return while the close still runs.
        StepWhileBusy([v] { return v->IsValidatingTicket() || v->IsClosingTicket(); });
        EXPECT_FALSE(v->IsValidatingTicket());
        EXPECT_TRUE(v->m_RestorationPanelSubmitButton->GetComponent<Engine::UI::Selectable>()->Interactable());
        EXPECT_TRUE(v->m_RestorationPanelInputField->GetComponent<Engine::UI::InputField>()->Interactable());
        Step(6, 0.02f);
        // The text is copied before CloseAll takes the alert away. No alert gives an empty string,
        // which is why tests expecting silence compare the result with "".
        std::string shown = View::Dialog::AlertActive() ? Widgets::GetText(View::Dialog::Instance()->m_AlertText) : "";
        View::Dialog::CloseAll();
        Step(2, 0.02f);
        return shown;
    }
    void RunClose(DataRecoveryCenterView* v) {
        StepWhileBusy([v] { return v->IsClosingTicket(); });
    }
    // Builds a reply body that matches this device and account, so that only the status decides.
    // Entries in extra replace defaults of the same name: a deviceUID of "another-device" turns
    // the matching reply into one for a foreign device, while restorationData is simply added.
    static std::string Reply(int status, const Json& extra = Json::object()) {
        Json j = {{"status", status},
                  {"deviceModel", Menus::WebService::DeviceModel()},
                  {"deviceType", Menus::WebService::DeviceType()},
                  {"deviceUID", Menus::WebService::DeviceUID()},
                  {"userId", SocialManager::UserId()},
                  {"userEmail", SocialManager::GetUserEmail()},
                  {"userName", DataRestoration::UserName()},
                  {"operatingSystem", Menus::WebService::OperatingSystem()}};
        for (auto& [k, val] : extra.items()) j[k] = val;
        return j.dump();
    }
    // An item the catalogue sells that the profile does not own.
    static Equipment UnownedItem() {
        // Takes the first entry that is neither free nor owned, so that owning it later shows the
        // restoration granted it. When nothing qualifies the result is None, which the caller must
        // rule out before use.
        for (const auto& e : EquipmentCatalogue::Entries())
            if (!EquipmentCatalogue::IsFree(e) && !PlayerDataManager::SavedData().HasEquipment(e.Equipment)) return e.Equipment;
        return Equipment::None;
    }
    static const I18N::LanguageSchemeDataRecoveryView& T() { return I18N::LanguageManager::Data().DataRecoveryView; }
};

} // namespace

TEST_F(DataRecovery, WithoutASnapshotTheTicketEntryStaysShut) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ShownPanel(), "Main");
    EXPECT_FALSE(v->HasSnapshot());
    EXPECT_NE(Widgets::GetText(v->m_SnapshotText).find("#FF000F"), std::string::npos);
    EXPECT_NE(Widgets::GetText(v->m_SnapshotText).find(T().NoSnapshotFound), std::string::npos);
    Click(v->m_RestorationButton);
    Step(4, 0.05f);
    EXPECT_EQ(v->ShownPanel(), "Main");
    ASSERT_TRUE(View::Dialog::AlertActive());
    EXPECT_EQ(Widgets::GetText(View::Dialog::Instance()->m_AlertText), T().NeedSnapshot);
    View::Dialog::CloseAll();
    Step(2, 0.05f);

    // A snapshot made here is found at once; the back key leaves for the hub.
    MakeSnapshot(v);
    EXPECT_NE(Widgets::GetText(v->m_SnapshotText).find(T().SnapshotFound), std::string::npos);
    Engine::Input::InjectKeyDown("Escape");
    Step(1, 0.05f);
    Engine::Input::InjectKeyUp("Escape");
    Step(1, 0.05f);
    EXPECT_EQ(CurrentName(), "MainView");
}

TEST_F(DataRecovery, TicketStatesLeadToTheirPanels) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    MakeSnapshot(v);
    const auto& x = I18N::LanguageManager::Data().XHR;
    // An empty field asks for the ticket and sends nothing.
    EnterTicket(v, "");
    EXPECT_EQ(Submit(v), T().AskEnterTicket);
    EXPECT_TRUE(m_Server.Requests().empty());

    const std::string path = "GET /restoration/public/T-1";
    // One answer to the ticket request and what the player must see for it. An empty alert means
    // that no dialog may appear; an empty reasonText skips the check of the rejection text.
    struct Case {
        int status;
        std::string body;
        std::string alert;
        std::string panel;
        std::string reasonText;
    };
    // HTTP failures, a body that is not JSON and an unknown status such as 9 keep the ticket entry
    // open with an alert. Statuses 1, 2 and 4 switch the panel silently. Reason 5 has its own
    // text, while 42 falls back to ReasonUnknown.
    const Case cases[] = {
        {400, "", T().InvalidTicket, "Restoration", ""},
        {401, "", x.AuthError, "Restoration", ""},
        {500, "", x.ServerOffline, "Restoration", ""},
        {404, "", x.UnknownError, "Restoration", ""},
        {200, "not json", x.FormatError, "Restoration", ""},
        {200, Reply(9), x.UnknownError, "Restoration", ""},
        {200, Reply(1), "", "Reviewing", ""},
        {200, Reply(2, {{"rejectedReason", 5}}), "", "Rejected", T().ReasonExpired},
        {200, Reply(2, {{"rejectedReason", 42}}), "", "Rejected", T().ReasonUnknown},
        {200, Reply(4), "", "Completed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.body);
        m_Server.Script(path, {c.status, c.body, {{"Status", "HTTP/1.1 200 OK"}}});
        EnterTicket(v, "T-1");
        EXPECT_EQ(Submit(v), c.alert);
        EXPECT_EQ(v->ShownPanel(), c.panel);
        if (!c.reasonText.empty()) {
            EXPECT_EQ(Widgets::GetText(v->m_RejectedReasonText), T().RejectedReason + ":\n" + c.reasonText);
        }
        // The next round starts with EnterTicket, which clicks a button of the main panel, so the
        // result panel has to be left first.
        if (c.panel != "Restoration") {
            // The back button leads to the main panel again.
            v->BackToMainPanel();
            EXPECT_EQ(v->ShownPanel(), "Main");
        }
    }
}

TEST_F(DataRecovery, AWaitingTicketUploadsTheSnapshotAndTheProfile) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    MakeSnapshot(v);
    const size_t firstLine = m_Lines.size();  // what the centre logs from here on
    // A ticket with path characters stays one segment.
    const std::string ticket = "../x?invalid=true#";
    // Percent-encoding takes the separators out of the ticket: ../ becomes %2E%2E%2F, ? becomes
    // %3F, = becomes %3D and # becomes %23. Left plain, the ? would start a query, and
    // invalid=true is the very query that closes a ticket as invalid.
    const std::string encoded = "/restoration/public/%2E%2E%2Fx%3Finvalid%3Dtrue%23";
    // Status 0 makes the view post the upload right after this GET, within the same Submit. The
    // reply is scripted once and serves both submissions below.
    m_Server.Script("GET " + encoded, {200, Reply(0), {}});
    EnterTicket(v, ticket);
    // The upload is refused first: the server's error, and the ticket entry stays usable.
    m_Server.Script("POST " + encoded, {500, "", {}});
    EXPECT_EQ(Submit(v), I18N::LanguageManager::Data().XHR.ServerOffline);
    EXPECT_EQ(v->ShownPanel(), "Restoration");
    // Accepted, it leads to the review panel.
    m_Server.Script("POST " + encoded, {200, "", {}});
    EnterTicket(v, ticket);
    EXPECT_EQ(Submit(v), "");
    EXPECT_EQ(v->ShownPanel(), "Reviewing");
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DataRecoveryReviewing.png"));
    const auto requests = m_Server.Requests();
    // Two submissions of two requests each: GET and the POST answered with 500, then GET and the
    // accepted POST. So back() is the accepted upload.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].target, encoded);
    EXPECT_EQ(requests[0].method, "GET");
    const auto& upload = requests.back();
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.target, encoded);
    EXPECT_EQ(upload.contentType, "application/x-www-form-urlencoded");
    // Both whole profiles travel, well past a small form's size.
    EXPECT_GT(upload.body.size(), 2 * PlayerDataManager::SavedData().ToJsonText().size());
    EXPECT_GT(upload.body.size(), 8192u);
    // %7B is an encoded opening brace, so each field starts with a JSON object and not with a
    // quoted string.
    EXPECT_NE(upload.body.find("&snapshot=%7B"), std::string::npos);
    EXPECT_NE(upload.body.find("&savedData=%7B"), std::string::npos);
    EXPECT_NE(upload.body.find("deviceType=Desktop"), std::string::npos);

    // The form: device and account fields, then both profiles as plain JSON.
    const auto form = Menus::WebService::RestorationSnapshotForm("{\"a\":1}", PlayerDataManager::SavedData().ToJsonText());
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    // The form is a sequence, so the names are compared in order. The index checks below depend on
    // it: 1 is deviceType, 2 deviceUID, 7 gameId, 8 snapshot and 9 savedData.
    EXPECT_EQ(names, (std::vector<std::string>{"deviceModel", "deviceType", "deviceUID", "userName", "userEmail", "userId",
                                               "operatingSystem", "gameId", "snapshot", "savedData"}));
    EXPECT_EQ(form[1].second, "Desktop");
    EXPECT_EQ(form[2].second, Menus::WebService::DeviceUID());
    EXPECT_EQ(form[7].second, "tarvexiv");
    EXPECT_EQ(form[8].second, "{\"a\":1}");
    EXPECT_TRUE(Json::parse(form[9].second, nullptr, false).is_object());
    // Neither the ticket nor the account reaches the log.
    ASSERT_GT(m_Lines.size(), firstLine);
    for (size_t i = firstLine; i < m_Lines.size(); ++i) {
        const std::string& line = m_Lines[i];
        EXPECT_EQ(line.find("invalid=true"), std::string::npos) << line;
        // Searching for an empty string succeeds at position 0, so without this guard a missing
        // account id would fail on every line. The e-mail check has the same guard.
        if (!SocialManager::UserId().empty()) {
            EXPECT_EQ(line.find(SocialManager::UserId()), std::string::npos) << line;
        }
        if (!SocialManager::GetUserEmail().empty()) {
            EXPECT_EQ(line.find(SocialManager::GetUserEmail()), std::string::npos) << line;
        }
    }
}

// Status 3 normally offers the restoration, but here the reply names another device. The view must
// then skip the Confirmed panel, reject the ticket and close it, all inside Submit. The 900 cash
// in the reply makes a wrongly applied restoration visible in the balance.
TEST_F(DataRecovery, AConfirmedTicketOfAnotherDeviceIsClosedAsInvalid) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    MakeSnapshot(v);
    const int cashBefore = PlayerDataManager::SavedData().cash;
    m_Server.Script("GET /restoration/public/T-2",
                    {200, Reply(3, {{"deviceUID", "another-device"}, {"restorationData", R"({"cash":900})"}}), {}});
    m_Server.Script("POST /restoration/public/close/T-2", {200, "", {}});
    EnterTicket(v, "T-2");
    EXPECT_EQ(Submit(v), "");
    EXPECT_EQ(v->ShownPanel(), "Rejected");
    EXPECT_EQ(Widgets::GetText(v->m_RejectedReasonText), T().RejectedReason + ":\n" + T().ReasonDeviceNotMatched);
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DataRecoveryRejected.png"));
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cashBefore);
    const auto requests = m_Server.Requests();
    ASSERT_FALSE(requests.empty());
    // The query marks the close as a refusal; a close after a restoration goes to the same kind of
    // path without it. The body names the device but carries no profile.
    EXPECT_EQ(requests.back().target, "/restoration/public/close/T-2?invalid=true");
    EXPECT_NE(requests.back().body.find("deviceUID="), std::string::npos);
    EXPECT_EQ(requests.back().body.find("snapshot="), std::string::npos);
}

TEST_F(DataRecovery, ARestorationIsCheckedWholeThenAppliedAndClosed) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    MakeSnapshot(v);
    PlayerData& data = PlayerDataManager::SavedData();
    data.cash = 40;
    data.gold = 7;
    PlayerDataManager::Save();
    const Equipment item = UnownedItem();
    ASSERT_NE(item, Equipment::None);
    const int itemId = static_cast<int>(item);

    // Any value out of range leaves everything as it was.
    const char* bad[] = {
        R"({"cash":500,"skills":[{"skill":10,"level":11}]})",
        R"({"cash":500,"skills":[{"skill":77,"level":1}]})",
        R"({"cash":100000001})",
        R"({"cash":500,"perks":[{"perkType":1,"level":51,"tier":0}]})",
        R"({"cash":500,"ownedEquipment":[123456]})",
        R"({"cash":500,"weaponUpgrades":[{"e":0,"u":[{"t":1,"l":2}]}]})",
        "not json",
    };
    // Several replies pair a cash of 500 with one bad entry, such as level 11 for skill 10.
    // Applying field by field could set the 500 before reaching the error, so the balance of 40
    // shows that everything is checked first.
    for (const char* restorationData : bad) {
        SCOPED_TRACE(restorationData);
        m_Server.Script("GET /restoration/public/T-3", {200, Reply(3, {{"restorationData", restorationData}}), {}});
        EnterTicket(v, "T-3");
        EXPECT_EQ(Submit(v), I18N::LanguageManager::Data().XHR.FormatError);
        EXPECT_EQ(v->ShownPanel(), "Restoration");
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 40);
    }

    // The same skill 10 and perk 1 that were refused above, now with levels in range. It enters
    // the reply as text through dump(), so the view has to parse JSON held inside a JSON string.
    const Json restoration = {{"cash", 500},
                              {"gold", 0},
                              {"skills", Json::array({Json{{"skill", 10}, {"level", 4}}})},
                              {"perks", Json::array({Json{{"perkType", 1}, {"level", 12}, {"tier", 2}}})},
                              {"characterUpgrades", Json::array({Json{{"upgradeType", 1}, {"level", 3}}})},
                              {"ownedEquipment", Json::array({itemId})},
                              {"ownedDLC", Json::array({1, 2})}};
    m_Server.Script("GET /restoration/public/T-3", {200, Reply(3, {{"restorationData", restoration.dump()}}), {}});
    m_Server.Script("POST /restoration/public/close/T-3", {200, "", {}});
    EnterTicket(v, "T-3");
    EXPECT_EQ(Submit(v), "");
    ASSERT_EQ(v->ShownPanel(), "Confirmed");
    EXPECT_EQ(v->Ticket(), "T-3");
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DataRecoveryConfirmed.png"));
    // Read after the ticket was confirmed and before the restore click, so the one extra entry
    // expected below belongs to the restoration itself: cash goes from 40 to 500 in a single
    // transaction.
    const size_t ledgerBefore = AccountBookManager::AccountBook().CashTransactions().size();

    Click(v->m_RestoreButton);
    // The button locks in the very click that starts the close. No frame is stepped before the
    // second click, which therefore meets a locked button.
    EXPECT_FALSE(Menus::Kit::Interactable(v->m_RestoreButton));
    Click(v->m_RestoreButton);  // a second press while the close runs does nothing
    RunClose(v);
    Step(4, 0.02f);
    EXPECT_EQ(v->ShownPanel(), "Completed");

    const PlayerData& now = PlayerDataManager::SavedData();
    EXPECT_EQ(now.cash, 500);
    EXPECT_EQ(now.gold, 7);  // 0 leaves the balance alone
    EXPECT_TRUE(now.HasEquipment(item));
    EXPECT_EQ(AccountBookManager::AccountBook().CashTransactions().size(), ledgerBefore + 1);
    // The file holds what memory holds.
    ASSERT_TRUE(PlayerDataManager::Load());
    const PlayerData& reread = PlayerDataManager::SavedData();
    EXPECT_EQ(reread.cash, 500);
    EXPECT_TRUE(reread.HasEquipment(item));
    // Starts at -1 so that a missing skill entry cannot pass for a level. The reply's skill number
    // 10 comes back here as HardBullet.
    int skill = -1;
    for (const auto& s : reread.skills)
        if (s.skill == Skill::HardBullet) skill = s.level;
    EXPECT_EQ(skill, 4);
    const auto requests = m_Server.Requests();
    int closes = 0;
    for (const auto& r : requests)
        if (r.target == "/restoration/public/close/T-3") ++closes;
    EXPECT_EQ(closes, 1);
}

TEST_F(DataRecovery, TheBackKeyWaitsForARunningRequest) {
    DataRecoveryCenterView* v = Open();
    ASSERT_NE(v, nullptr);
    MakeSnapshot(v);
    // With a wait of 5 seconds, the 40 steps of 0.1 below make 4 seconds and stay inside it, so
    // the request list must still be empty. StepWhileBusy then covers the last second and the
    // request.
    v->m_WaitSeconds = 5;
    m_Server.Script("GET /restoration/public/T-4", {200, Reply(1), {}});
    EnterTicket(v, "T-4");
    Click(v->m_RestorationPanelSubmitButton);
    EXPECT_TRUE(v->IsValidatingTicket());
    EXPECT_FALSE(Menus::Kit::Interactable(v->m_RestorationPanelSubmitButton));
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(v->m_RestorationPanelSubmitButton)),
              I18N::LanguageManager::Data().XHR.Validating);
    // The back key must do nothing while validation runs. The same call at the end, after the
    // answer, returns to the main panel.
    v->OnEscaped();
    EXPECT_EQ(v->ShownPanel(), "Restoration");
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DataRecoveryTicket.png"));
    // Nothing is sent before the wait is over.
    Step(40, 0.1f);
    EXPECT_TRUE(m_Server.Requests().empty());
    StepWhileBusy([v] { return v->IsValidatingTicket(); }, 0.05f);
    EXPECT_EQ(v->ShownPanel(), "Reviewing");
    v->OnEscaped();
    EXPECT_EQ(v->ShownPanel(), "Main");
}

// A restoration whose close fails is applied once: asking about the same
// confirmed ticket again only closes it, and a later start closes it too.
TEST_F(DataRecovery, ARestorationIsAppliedOnceWhateverItsCloseAnswers) {
    struct FailedClose {
        const char* name;
        int status;
        std::string body;
        int delayMs;
        bool timesOut;
    };
    // Pairs each failure with the outcome it must map to. The oversized body is 1048576 + 4096 =
    // 1052672 characters and the delayed reply takes 1500 ms; both carry status 200 yet count as
    // ServerOffline, so the status alone does not make a close succeed.
    const std::vector<std::pair<FailedClose, Menus::WebOutcome>> cases = {
        {{"500", 500, "", 0, false}, Menus::WebOutcome::ServerOffline},
        {{"garbage", 418, "\x01\x7f<html>??", 0, false}, Menus::WebOutcome::UnknownError},
        {{"garbage beyond the reply cap", 200, std::string((1 << 20) + 4096, 'x'), 0, false},
         Menus::WebOutcome::ServerOffline},
        {{"offline (no reply in time)", 200, "", 1500, true}, Menus::WebOutcome::ServerOffline}};
    for (const auto& [f, outcome] : cases) {
        SCOPED_TRACE(f.name);
        // Each case starts from a fresh fixture. The framework has already called SetUp and will
        // call TearDown at the end, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        if (f.timesOut) Engine::WebClient::SetTimeoutsForTests(2000, 400);
        DataRecoveryCenterView* v = Open();
        ASSERT_NE(v, nullptr);
        const std::string told = Menus::WebService::OutcomeText(I18N::LanguageManager::Data(), outcome);
        // Submit returns an empty string when no alert is shown, so an empty expected text would
        // let a silent failure pass.
        ASSERT_FALSE(told.empty());
        MakeSnapshot(v);
        PlayerDataManager::SavedData().cash = 40;
        PlayerDataManager::Save();
        const Json restoration = {{"cash", 5000}};
        m_Server.Script("GET /restoration/public/T-9", {200, Reply(3, {{"restorationData", restoration.dump()}}), {}});
        m_Server.Script("POST /restoration/public/close/T-9", {f.status, f.body, {}, f.delayMs});
        EnterTicket(v, "T-9");
        EXPECT_EQ(Submit(v), "");
        ASSERT_EQ(v->ShownPanel(), "Confirmed");
        Click(v->m_RestoreButton);
        RunClose(v);
        Step(4, 0.02f);
        // The player is told that the close failed.
        ASSERT_TRUE(View::Dialog::AlertActive());
        EXPECT_EQ(Widgets::GetText(View::Dialog::Instance()->m_AlertText), told);
        View::Dialog::CloseAll();
        Step(2, 0.02f);
        EXPECT_EQ(v->ShownPanel(), "Completed");
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 5000);

        // The player spends; the ticket is still confirmed on the service.
        ASSERT_TRUE(PlayerDataManager::SavedData().SpendCash(TransactionType::PurchaseEquipment, 1200));
        // 5000 - 1200 leaves 3800. Applying the ticket again would put the balance back to 5000
        // and return the spent money, which the next submission must not do.
        PlayerDataManager::Save();
        v->BackToMainPanel();
        EnterTicket(v, "T-9");
        // The GET still says confirmed, and the close is tried again and fails again, hence the
        // same alert. The panel goes straight to Completed, without the Confirmed step and its
        // restore button.
        EXPECT_EQ(Submit(v), told);
        EXPECT_EQ(v->ShownPanel(), "Completed");
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 3800);
        int restores = 0;
        for (const auto& t : AccountBookManager::AccountBook().CashTransactions())
            if (t.y == TransactionType::DataRecovery) ++restores;
        EXPECT_EQ(restores, 1);
        // The owed close is kept in the player's profile, where the retry finds it.
        EXPECT_FALSE(PlayerDataManager::SavedData().pendingServiceCloses.empty());

        // The next start's retry closes it for good.
        m_Server.Script("POST /restoration/public/close/T-9", {200, "", {}});
        if (f.timesOut) Engine::WebClient::SetTimeoutsForTests(0, 0);
        v->StartRoutine(Menus::ServiceOrders::CoRetryPendingCloses());
        StepWhileBusy([] { return Menus::ServiceOrders::Retrying(); });
        // Reading the file back shows that the emptied list was saved, not just cleared in memory,
        // and that the retry left the 3800 alone.
        ASSERT_TRUE(PlayerDataManager::Load());
        EXPECT_TRUE(PlayerDataManager::SavedData().pendingServiceCloses.empty());
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 3800);
        Engine::WebClient::SetTimeoutsForTests(0, 0);
        // No account or device id reaches the log whole.
        const std::string userId = SocialManager::UserId(), device = Menus::WebService::DeviceUID();
        ASSERT_FALSE(userId.empty());
        ASSERT_FALSE(device.empty());
        for (const std::string& line : m_Lines) {
            EXPECT_EQ(line.find(userId), std::string::npos) << line;
            EXPECT_EQ(line.find(device), std::string::npos) << line;
        }
    }
}
