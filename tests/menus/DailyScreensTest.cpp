/*
 * Checks the screens that pay a player by the day: the daily missions, the share rewards and the
 * reward calendar. Each test boots the menus, clicks the screen's own buttons and compares the
 * profile's cash, gold and reward marks before and after. Time is moved by setting the clock with
 * SetNow, and the screens are then stepped or asked again so that they notice the new day. The
 * main rule under test is that a reward is paid once for its period and becomes available again
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/Format.h"
#include "app/i18n/LanguageManager.h"
#include "engine/storage/Prefs.h"
#include "menus/DailyViews.h"
#include "menus/ExternalLinks.h"
#include "menus/MainView.h"
#include "menus/MenuPictures.h"
#include "menus/MenuTestSupport.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "profile/PlayerDataManager.h"

using namespace Tarvex;
using View::DailyMissionsView;
using View::ShareView;
using UI::Widgets;

namespace {
class DailyScreens : public TestSupport::MenuTest {};
} // namespace

// The two cleared missions are chosen because one pays cash, 20, and the other gold, 1, so both
// kinds of payment and both colours of the reward text are covered.
TEST_F(DailyScreens, ClearedMissionsPayOnceAndMidnightEmptiesTheLists) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot();
    PlayerData& data = PlayerDataManager::SavedData();
    data.UpdateDailyMissions();
    data.SetMissionClear(DailyMission::KillEnemies250);
    data.SetMissionClear(DailyMission::WatchAds5);
    data.cash = 0;
    data.gold = 0;
    Click(Current<View::MainView>()->m_DailyMissionsButton);
    auto* view = Current<DailyMissionsView>();
    ASSERT_NE(view, nullptr);
    Engine::GameObject* kills = view->Row(DailyMission::KillEnemies250);
    ASSERT_NE(kills, nullptr);
    EXPECT_TRUE(Menus::Kit::Interactable(Menus::Kit::Find(kills, "TakeRewardButton")));
    EXPECT_FALSE(Menus::Kit::Find(kills, "Done")->ActiveSelf());
    // An uncleared mission has a row too, but its button cannot be used.
    EXPECT_FALSE(Menus::Kit::Interactable(Menus::Kit::Find(view->Row(DailyMission::KillEnemies500), "TakeRewardButton")));
    // rfind with position 0 looks only at the start of the text, so this asks whether the text
    // begins with that colour tag. Gold rewards use one tag and cash rewards the other.
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(view->Row(DailyMission::WatchAds5), "RewardText")).rfind("<color=#FFFF00>", 0), 0u);
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(kills, "RewardText")).rfind("<color=#00FF4A>", 0), 0u);
    // Each row shows what it pays under its icon.
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(kills, "RewardAmount")), "+20");
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(view->Row(DailyMission::WatchAds5), "RewardAmount")), "+1");
    // Each row counts the day's progress towards its target; a cleared one shows it reached.
    data.dailyKillCount = 120;
    data.dailyPlayCount = 3;
    // The counts were written straight into the profile, so the view has to be told to show them.
    // The row is looked up again afterwards, as the old pointer may no longer be the one on
    // screen.
    view->UpdateView();
    kills = view->Row(DailyMission::KillEnemies250);
    struct Case {
        DailyMission mission;
        const char* text;
    };
    // A row never counts past its target: 3 games played show as "3 / 5" for the mission of five
    // but as "1 / 1" for the mission of one. A cleared mission shows its full target even when the
    // count is lower, so 120 kills still give "250 / 250".
    for (const Case& c : {Case{DailyMission::KillEnemies250, "250 / 250"}, Case{DailyMission::KillEnemies500, "120 / 500"},
                          Case{DailyMission::PlayAnyGameMode5, "3 / 5"}, Case{DailyMission::PlayAnyGameMode1, "1 / 1"},
                          Case{DailyMission::WatchAds10, "0 / 10"}, Case{DailyMission::PlayMultiplayer3, "0 / 3"}})
        EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(view->Row(c.mission), "ProgressText")), c.text) << Engine::EnumName(c.mission);
    EXPECT_EQ(DailyMissionsView::ProgressText(DailyMissionsView::GetProgress(DailyMission::PlayAnyGameMode1, data)), "1 / 1");
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    Step(1, 0.05f);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DailyMissions.png"));

    Click(Menus::Kit::Find(kills, "TakeRewardButton"));
    Click(Menus::Kit::Find(view->Row(DailyMission::WatchAds5), "TakeRewardButton"));
    EXPECT_EQ(data.cash, 20);
    EXPECT_EQ(data.gold, 1);
    EXPECT_TRUE(Menus::Kit::Find(kills, "Done")->ActiveSelf());
    EXPECT_EQ(Widgets::GetText(View::TopBarView::Instance()->m_CashText), "20");
    // Claims directly, without the button, to show that the method itself refuses a second
    // payment: the cash stays at 20 and the refusal is logged.
    view->Claim(DailyMission::KillEnemies250);
    EXPECT_EQ(data.cash, 20);
    EXPECT_TRUE(Logged("Duplicated Reward Detected."));

    // Past local midnight the lists empty and the rows are rebuilt within a second.
    SetNow(Engine::DateTime(2024, 3, 11, 0, 0, 1, Engine::DateTimeKind::Local));
    // 25 steps of 0.05 make 1.25 seconds, a little more than the second the view may take to
    // notice the new day. Rows are looked up again below because they were rebuilt.
    Step(25, 0.05f);
    EXPECT_TRUE(data.clearedDailyMissions.empty());
    EXPECT_TRUE(data.rewardedDailyMissions.empty());
    EXPECT_FALSE(Menus::Kit::Find(view->Row(DailyMission::KillEnemies250), "Done")->ActiveSelf());
    // Not every mission value has a reward; asking for one without it throws and does not return
    // an empty reward.
    EXPECT_THROW(DailyMissionsView::GetReward(DailyMission::PlayAnyGameMode10), std::invalid_argument);
}

// Each site keeps its own time, so the cash goes 100 after Facebook, still 100 after Facebook
// again, 200 after Twitter and 300 once Facebook is due again.
TEST_F(DailyScreens, EachShareSitePaysOnceIn24Hours) {
    Boot();
    PlayerData& data = PlayerDataManager::SavedData();
    data.cash = 0;
    Click(Current<View::MainView>()->m_ShareButton);
    auto* share = dynamic_cast<ShareView*>(View::ViewManager::Instance()->PopupView());
    ASSERT_NE(share, nullptr);
    // The alert is closed only if there is one, so the same helper serves shares that pay and
    // shares that do not.
    auto settle = [&] {
        Step(10, 0.05f);
        if (View::Dialog::AlertActive()) CloseAlert();
    };
    Click(share->m_ShareFacebookButton);
    // Steps without settle here, because settle would close the alert before its button text could
    // be read.
    Step(10, 0.05f);
    // The thanks name the reward.
    ASSERT_TRUE(View::Dialog::AlertActive());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(View::Dialog::Instance()->m_AlertCloseButton)), "Take 100 Cash");
    settle();
    EXPECT_EQ(data.cash, 100);
    // The shared page is encoded into the share address.
    EXPECT_NE(Menus::ExternalLinks::LastOpened().find(Menus::ExternalLinks::Encode(Menus::ExternalLinks::Get("SHARE_APP_URL"))),
              std::string::npos);
    Click(share->m_ShareFacebookButton);
    settle();
    EXPECT_EQ(data.cash, 100);
    Click(share->m_ShareTwitterButton);
    settle();
    EXPECT_EQ(data.cash, 200);
    EXPECT_NE(Menus::ExternalLinks::LastOpened().find("&lang=en"), std::string::npos);
    SetNow(Engine::DateTime(2024, 3, 11, 15, 30, 1, Engine::DateTimeKind::Local));
    EXPECT_FALSE(ShareView::IsSharedToday(ShareView::SocialMediaShareType::Facebook));
    Click(share->m_ShareFacebookButton);
    settle();
    EXPECT_EQ(data.cash, 300);
    // The stored time is that of the latest paid share, so the next wait counts from there and not
    // from the first share.
    EXPECT_EQ(Engine::Prefs::GetString("share_facebook"), "2024/03/11 15:30:01");
    EXPECT_EQ(ShareView::GetTweetLanguage(I18N::Language::Taiwan), "zh-tw");
    EXPECT_EQ(ShareView::GetTweetLanguage(I18N::Language::Chinese), "zh-cn");
}

TEST_F(DailyScreens, TheCalendarShowsTheDaysDoneAndTodayOutlined) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot(true);
    auto* calendar = dynamic_cast<View::DailyRewardView*>(View::ViewManager::Instance()->PopupView());
    ASSERT_NE(calendar, nullptr);
    // The index counts from 0, so 3 stands for day 4. It is written past the view, which is why
    // the items have to be generated again.
    PlayerDataManager::SavedData().dailyRewardIndex = 3;
    calendar->GenerateRewardItems();
    Step(1, 0.05f);
    Engine::GameObject* day4 = nullptr;
    // Inactive children are skipped, so an item that is no longer shown cannot be taken for
    // today's even if it has the same name.
    for (Engine::Transform* t : calendar->m_RewardContainer->GetTransform().Children())
        if (t->GetGameObject().Name() == "Day4" && t->GetGameObject().ActiveSelf()) day4 = &t->GetGameObject();
    ASSERT_NE(day4, nullptr);
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(day4, "DayText")), "DAY 4");
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(day4, "Bottom/Text")), "5 G");
    EXPECT_FALSE(Menus::Kit::Find(day4, "Done")->ActiveSelf());
    // In another language the calendar's own words follow.
    I18N::LanguageManager::Instance()->SetLanguage(I18N::Language::Russian);
    Step(2, 0.05f);
    // The same item is read after each change of language, so its text must be changed in place;
    // an item built anew would leave this pointer behind.
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(day4, "DayText")), "ДЕНЬ 4");
    EXPECT_EQ(Widgets::GetText(calendar->m_TitleText), "Ежедневная награда");
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(calendar->m_ClaimButton)), "Забрать!");
    I18N::LanguageManager::Instance()->SetLanguage(I18N::Language::English);
    Step(2, 0.05f);
    EXPECT_EQ(Widgets::GetText(Menus::Kit::Find(day4, "DayText")), "DAY 4");
    EXPECT_EQ(Widgets::GetText(calendar->m_TitleText), "Daily Reward");
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("DailyReward.png"));
    // Claiming both records the player's confirmation and closes the calendar.
    Click(calendar->m_ClaimButton);
    EXPECT_TRUE(PlayerDataManager::SavedData().userConfirmedTodayReward);
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), nullptr);
}

// A player back after a missed day sees the calendar start over at day 1,
// and that day is paid by the time "Claim!" is shown.
TEST_F(DailyScreens, AfterAMissedDayTheCalendarStartsOverAndItsFirstDayIsPaid) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot(true);
    PlayerData& data = PlayerDataManager::SavedData();
    auto* calendar = dynamic_cast<View::DailyRewardView*>(View::ViewManager::Instance()->PopupView());
    ASSERT_NE(calendar, nullptr);
    Click(calendar->m_ClaimButton);
    // Days 1 to 3 taken, then three days away.
    for (int day = 11; day <= 12; ++day) {
        SetNow(Engine::DateTime(2024, 3, day, 9, 0, 0, Engine::DateTimeKind::Local));
        // The clock moved while the menus stayed open, so the test asks for the offer itself. Each
        // new day moves the index on by one: day 1 is index 0, and after these two days it is 2.
        View::DailyRewardView::OfferIfDue();
        Click(calendar->m_ClaimButton);
    }
    ASSERT_EQ(data.dailyRewardIndex, 2);
    SetNow(Engine::DateTime(2024, 3, 15, 9, 0, 0, Engine::DateTimeKind::Local));
    // Type and amount come from the reward table, so the test holds whichever currency the first
    // day pays.
    const DailyReward& first = PlayerData::GetDailyRewards()[0];
    // The balance has to be taken before the offer, because the offer itself pays. The claim
    // button further down only records that the player has seen it.
    const int before = first.RewardType == DailyRewardType::Gold ? data.gold : data.cash;
    View::DailyRewardView::OfferIfDue();
    EXPECT_EQ(View::ViewManager::Instance()->PopupView(), calendar);
    EXPECT_EQ(data.dailyRewardIndex, 0);
    EXPECT_TRUE(data.receivedTodayReward);
    EXPECT_EQ((first.RewardType == DailyRewardType::Gold ? data.gold : data.cash) - before, first.Amount);
    Click(calendar->m_ClaimButton);
    EXPECT_TRUE(data.userConfirmedTodayReward);
}
