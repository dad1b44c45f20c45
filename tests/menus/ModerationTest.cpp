/*
 * Tests the check that the hub makes before online play, against a server with scripted replies. A
 * lookup asks for the player's blacklist entry, and the reply decides what follows: a message, a
 * wipe of the profile, or a second request for an investigation whose code may take money and set
 * perks. Applying such a code and telling the server that the case is closed are separate steps,
 * so the last test fails the second one in several ways and checks that the first is not repeated.
 * Replies must be scripted before the lookup that uses them.
 */
#include <gtest/gtest.h>

#include "app/Utils.h"
#include "app/i18n/LanguageManager.h"
#include "engine/net/WebClient.h"
#include "engine/services/GamesService.h"
#include "menus/MainView.h"
#include "menus/MenuScreen.h"
#include "menus/WebMenuTest.h"
#include "menus/Moderation.h"
#include "menus/ServiceOrders.h"
#include "profile/AccountBookManager.h"
#include "profile/PlayerDataManager.h"
#include "profile/social/SocialManager.h"

using namespace Tarvex;
using Engine::WebClient;

namespace {

class OnlineGate : public TestSupport::WebMenuTest {
protected:
    // Returns null when the boot ends on another view. The delay before a lookup is set to zero so
    // that the tests need not wait for it.
    View::MainView* Hub() {
        Boot();
        auto* hub = Current<View::MainView>();
        if (hub) hub->m_LookupDelaySeconds = 0;
        return hub;
    }
    // Runs the lookup to its end and returns the message it showed.
    std::string Lookup(View::MainView* hub) {
        // The routine is stepped until the hub is no longer busy, and by then the loading
        // indicator must be gone too.
        hub->StartRoutine(hub->CoVerifyNoneBlacklisted());
        StepWhileBusy([hub] { return hub->VerifyingBlacklisted(); });
        EXPECT_FALSE(hub->VerifyingBlacklisted());
        EXPECT_FALSE(hub->m_LoadingIndicator->ActiveSelf());
        // Dialogs show 0.1 s after they are asked for; eight frames of 0.02 s give 0.16 s. Without
        // them the alert would be missed and the result would be empty.
        Step(8, 0.02f);
        return View::Dialog::AlertActive() ? UI::Widgets::GetText(View::Dialog::Instance()->m_AlertText) : "";
    }
    static std::string B64(const std::string& json) { return Utils::Base64Encode(json); }
};

} // namespace

TEST_F(OnlineGate, StatusCodesMapToTheirMessages) {
    View::MainView* hub = Hub();
    ASSERT_NE(hub, nullptr);
    const auto& x = I18N::LanguageManager::Data().XHR;
    const size_t firstLine = m_Lines.size();  // what the lookups log from here on
    // Fixed amounts make the encoded money in the request predictable further down.
    PlayerDataManager::SavedData().cash = 0;
    PlayerDataManager::SavedData().gold = 0;
    struct Case {
        int status;
        const char* body;
        std::string shown;
    };
    // 500 and 502 count as the server being offline, but 503 and 404 as unknown errors. A 200 is
    // not enough either: a body that is not JSON, or a blacklisted field that is not a boolean, is
    // a format error.
    const Case cases[] = {{400, "", x.BadRequest},    {401, "", x.AuthError},     {404, "", x.UnknownError},
                          {500, "", x.ServerOffline}, {502, "", x.ServerOffline}, {503, "", x.UnknownError},
                          {200, "not json", x.FormatError}, {200, R"({"blacklisted":"yes"})", x.FormatError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The Status header claims 200 in all cases, so the message has to come from the real
        // status code.
        m_Server.Script("GET /blacklist/public", {c.status, c.body, {{"Status", "HTTP/1.1 200 OK"}}});
        EXPECT_EQ(Lookup(hub), c.shown);
        // Closes the alert, or the next lookup could read the text of this one.
        View::Dialog::CloseAll();
        Step(2, 0.02f);
    }
    // The lookup sent its fields, the money as Base64 JSON.
    const auto requests = m_Server.Requests();
    ASSERT_FALSE(requests.empty());
    const std::string& target = requests.back().target;
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(target.rfind("/blacklist/public?userId=", 0), 0u);
    EXPECT_NE(target.find("&analystics=" + WebClient::Encode(B64(R"({"cash":0,"gold":0})"))), std::string::npos);
    // No e-mail address or user id reaches the log.
    const std::string id = SocialManager::UserId();
    const std::string email = SocialManager::GetUserEmail();
    // Without a new log line the loop below would check nothing and still pass.
    ASSERT_GT(m_Lines.size(), firstLine);
    for (size_t i = firstLine; i < m_Lines.size(); ++i) {
        const std::string& line = m_Lines[i];
        // An empty string is found in any line, so an empty id or address must be left out of the
        // search.
        if (!id.empty()) { EXPECT_EQ(line.find(id), std::string::npos) << line; }
        if (!email.empty()) { EXPECT_EQ(line.find(email), std::string::npos) << line; }
        EXPECT_EQ(line.find("/blacklist"), std::string::npos) << line;
    }
}

TEST_F(OnlineGate, RepliesSteerTheGate) {
    View::MainView* hub = Hub();
    ASSERT_NE(hub, nullptr);
    const auto& m = I18N::LanguageManager::Data().Multiplayer.Message;
    m_Server.Script("GET /blacklist/public", {200, R"({"blacklisted":true,"reason":7})", {}});
    // Reason 7 has no text of its own and is shown as "Unknown".
    EXPECT_EQ(Lookup(hub), Menus::FormatText(m.BannedFromNetwork, {"Unknown"}));
    View::Dialog::CloseAll();
    m_Server.Script("GET /blacklist/public", {200, R"({"blacklisted":false,"status":2})", {}});
    // The player is not blacklisted here, yet a status other than 0 still shuts the gate, and its
    // number goes into the message.
    EXPECT_EQ(Lookup(hub), Menus::FormatText(m.ServerNotAvailable, {"2"}));
    View::Dialog::CloseAll();
    // The wipe comes first whatever else the reply says; the profile file is kept aside.
    PlayerDataManager::SavedData().cash = 500;
    PlayerDataManager::Save();
    m_Server.Script("GET /blacklist/public", {200, R"({"blacklisted":false,"status":0,"networkCommand":1})", {}});
    Lookup(hub);
    // The reply was otherwise a clear one, with blacklisted false and status 0; the command alone
    // sets the Cheated mark and takes the 500 cash.
    EXPECT_TRUE(PlayerDataManager::SavedData().Cheated);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 0);
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(PlayerDataManager::FilePath().parent_path()))
        if (e.path().filename().string().find("wiped") != std::string::npos) kept = true;
    EXPECT_TRUE(kept);
}

TEST_F(OnlineGate, AnInvestigationConfiscatesOnlyAWellFormedCode) {
    View::MainView* hub = Hub();
    ASSERT_NE(hub, nullptr);
    const std::string id = SocialManager::UserId();
    ASSERT_FALSE(id.empty());
    const std::string path = "/investigation/public/" + WebClient::Encode(id);
    // Blacklisting with reason 4 is what sends the lookup on to the investigation request.
    m_Server.Script("GET /blacklist/public", {200, R"({"blacklisted":true,"reason":4})", {}});
    m_Server.Script("POST /investigation/public/close/" + WebClient::Encode(id), {200, "", {}});
    PlayerData& data = PlayerDataManager::SavedData();
    data.cash = 100;
    data.gold = 3;

    // A level outside 0-50 makes the whole code unreadable: nothing changes.
    m_Server.Script("GET " + path, {200, R"({"status":2,"confiscationCode":")" +
                                             B64(R"({"takeCash":50,"perks":[{"perkType":1,"level":99,"tier":0}]})") + "\"}", {}});
    // The valid takeCash of 50 in the same code is not applied either, so the code is checked as a
    // whole before anything changes.
    EXPECT_EQ(Lookup(hub), I18N::LanguageManager::Data().XHR.FormatError);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 100);
    View::Dialog::CloseAll();

    // Scripts a new answer for the same path, this time with level and tier in range.
    m_Server.Script("GET " + path, {200, R"({"status":2,"confiscationCode":")" +
                                             B64(R"({"takeCash":250,"takeGold":0,"perks":[{"perkType":1,"level":7,"tier":2}]})") + "\"}", {}});
    EXPECT_EQ(Lookup(hub), I18N::LanguageManager::Data().Multiplayer.Investigation.CaseClosed);
    const PlayerData& after = PlayerDataManager::SavedData();
    // 100 less 250 leaves -150.
    EXPECT_EQ(after.cash, -150);  // may go below zero
    EXPECT_EQ(after.gold, 3);
    PlayerData copy = after;
    // Perk type 1 in the code is Juggernaut, and its level and tier become exactly the 7 and 2
    // given there.
    EXPECT_EQ(copy.GetPerkData(PerkType::Juggernaut).level, 7);
    EXPECT_EQ(copy.GetPerkData(PerkType::Juggernaut).tier, 2);
    int closes = 0;
    for (const auto& r : m_Server.Requests())
        if (r.method == "POST" && r.path.find("/close/") != std::string::npos) ++closes;
    EXPECT_EQ(closes, 1);  // only the readable code closed the case
}

TEST(ModerationReplies, InvestigationTextsAndCodeRanges) {
    // A status with a name gives the name, one without gives its number as text.
    EXPECT_EQ(Menus::InvestigationStatusText(20), "InvalidCase");
    EXPECT_EQ(Menus::InvestigationStatusText(7), "7");
    // Decode returns nothing for text that is not Base64, and for a negative amount, too large an
    // amount, or a perk type or tier just past its end.
    EXPECT_FALSE(Menus::ConfiscationCode::Decode("%%%"));
    EXPECT_FALSE(Menus::ConfiscationCode::Decode(Utils::Base64Encode(R"({"takeCash":-1})")));
    EXPECT_FALSE(Menus::ConfiscationCode::Decode(Utils::Base64Encode(R"({"takeGold":100000001})")));
    EXPECT_FALSE(Menus::ConfiscationCode::Decode(Utils::Base64Encode(R"({"perks":[{"perkType":15}]})")));
    EXPECT_FALSE(Menus::ConfiscationCode::Decode(Utils::Base64Encode(R"({"perks":[{"perkType":0,"tier":6}]})")));
    // The highest accepted perk values: type 14, level 50 and tier 5. Taking nothing is valid as
    // well.
    auto ok = Menus::ConfiscationCode::Decode(Utils::Base64Encode(R"({"takeCash":0,"takeGold":0,"perks":[{"perkType":14,"level":50,"tier":5}]})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->perks.size(), 1u);
}

namespace {

// The ways a closing call can fail: an error status, an answer that is not
// the service's, a reply too large to read, no reply in time.
struct FailedClose {
    // Shown in the trace, to tell which of the cases failed.
    const char* name;
    int status;
    std::string body;
    int delayMs;
    bool timesOut;
};

// The large body is 4096 bytes over 1 MiB and comes with status 200, so a good status whose body
// cannot be read must count as a failure too. The last case also has status 200, but its reply is
// held back for 1500 ms.
std::vector<FailedClose> FailedCloses() {
    return {{"500", 500, "", 0, false},
            {"garbage", 418, "\x01\x7f<html>??", 0, false},
            {"garbage beyond the reply cap", 200, std::string((1 << 20) + 4096, 'x'), 0, false},
            {"offline (no reply in time)", 200, "", 1500, true}};
}

} // namespace

TEST_F(OnlineGate, AConfiscationIsAppliedOnceWhateverItsCloseAnswers) {
    for (const FailedClose& f : FailedCloses()) {
        SCOPED_TRACE(f.name);
        // The fixture was already set up for the test, so it is torn down first and then set up
        // afresh. Each case thus starts without the applied orders and pending closes of the one
        // before, and the framework's own final TearDown still has a matching SetUp.
        TearDown();
        SetUp();
        // The reply's delay of 1500 ms is longer than the 400 given here, so the close ends
        // without an answer.
        if (f.timesOut) WebClient::SetTimeoutsForTests(2000, 400);
        View::MainView* hub = Hub();
        ASSERT_NE(hub, nullptr);
        const std::string id = SocialManager::UserId();
        const std::string close = "POST /investigation/public/close/" + WebClient::Encode(id);
        m_Server.Script("GET /blacklist/public", {200, R"({"blacklisted":true,"reason":4})", {}});
        m_Server.Script("GET /investigation/public/" + WebClient::Encode(id),
                        {200, R"({"status":2,"confiscationCode":")" + B64(R"({"takeCash":300})") + "\"}", {}});
        m_Server.Script(close, {f.status, f.body, {}, f.delayMs});
        PlayerDataManager::SavedData().cash = 1000;
        // The starting 1000 is saved, so the reloads below compare against a known profile on
        // disk.
        PlayerDataManager::Save();
        const auto& inv = I18N::LanguageManager::Data().Multiplayer.Investigation;
        // Counts the closing requests that reached the server, whatever was answered.
        auto closesSent = [this] {
            int n = 0;
            for (const auto& r : m_Server.Requests())
                if (r.method == "POST" && r.path.find("/close/") != std::string::npos) ++n;
            return n;
        };
        const int closesBefore = closesSent();

        // The close fails: the player is told, and the case is not called closed.
        const std::string first = Lookup(hub);
        // The wording differs with the kind of failure, so the test only requires some message
        // other than the one for a closed case.
        EXPECT_NE(first, inv.CaseClosed);
        EXPECT_FALSE(first.empty());
        // 1000 less 300, although the close failed: the confiscation does not wait for the
        // server's confirmation.
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 700);
        View::Dialog::CloseAll();
        // Stored with the change: a restart still knows it was applied.
        ASSERT_TRUE(PlayerDataManager::Load());
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 700);
        // The applied order keeps the money from being taken twice, and the pending close
        // remembers that the server has yet to be told. Both must reach the disk together with the
        // new cash.
        EXPECT_EQ(PlayerDataManager::SavedData().appliedServiceOrders.size(), 1u);
        EXPECT_EQ(PlayerDataManager::SavedData().pendingServiceCloses.size(), 1u);
        // Every later attempt only closes again.
        Lookup(hub);
        View::Dialog::CloseAll();
        Lookup(hub);
        View::Dialog::CloseAll();
        // The server still returned the same code on both further lookups; a second deduction
        // would show as 400.
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 700);
        EXPECT_EQ(AccountBookManager::AccountBook().c.back().a, -300);
        // The account book must hold a single confiscation entry too, not just the right balance.
        int confiscations = 0;
        for (const auto& t : AccountBookManager::AccountBook().c)
            if (t.y == TransactionType::Confiscation) ++confiscations;
        EXPECT_EQ(confiscations, 1);

        // A later start of the hub sends the pending close again; once it is
        // confirmed nothing is pending any more.
        m_Server.Script(close, {200, "", {}});
        // Replaces the short limits before the retry, which is meant to succeed.
        if (f.timesOut) WebClient::SetTimeoutsForTests(0, 0);
        hub->StartRoutine(Menus::ServiceOrders::CoRetryPendingCloses());
        StepWhileBusy([] { return Menus::ServiceOrders::Retrying(); });
        EXPECT_TRUE(PlayerDataManager::SavedData().pendingServiceCloses.empty());
        // Loading again shows that the emptied list was saved and not merely cleared in memory.
        ASSERT_TRUE(PlayerDataManager::Load());
        EXPECT_TRUE(PlayerDataManager::SavedData().pendingServiceCloses.empty());
        // With the close now accepted, the same lookup reports the case as closed, and the cash
        // stays at 700.
        EXPECT_EQ(Lookup(hub), inv.CaseClosed);
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 700);
        View::Dialog::CloseAll();
        // Three lookups with a failing close, one retry and the final lookup make five.
        EXPECT_EQ(closesSent() - closesBefore, 5);
        WebClient::SetTimeoutsForTests(0, 0);
    }
}
