/*
 * Plays adverts through the real panel and checks its texts, the callbacks and the saved watch
 * count. The fixture lifts the AdvertisementsManager object out of the boot scene file into a
 * small scene of its own, so the layout in that file is under test as well. A test then calls
 * Show, lets time pass with Wait and presses the button with TapClose, after which the outcome is
 * read from m_Ok and m_Failed. The AdvertPanelLine tests at the end need no scene and check only
 * the countdown line and the translated words.
 */
#include "SourceDir.h"
#include <gtest/gtest.h>

#include "app/ui/Widgets.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "profile/ProfileTestSupport.h"
#include "profile/ads/AdvertPanel.h"
#include "profile/ads/AdvertisementsManager.h"

using namespace Tarvex;
using Engine::AdvertService;
using UI::Widgets;

namespace {

// The adverts manager with its panel as the boot scene lays it out, pressed
// through injected pointers.
class AdvertPanelTest : public TestSupport::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        AttachInput();
        // The base SetUp has already applied a default configuration, so this one must come after
        // it. The adverts are available here and count down from 2 s.
        AdvertService::Configure({true, 2.0f, true});
        PlayerDataManager::SetSavedData(PlayerDataManager::CreateNewPlayerData());
        const auto boot = Engine::FileSystem::Read(std::string(TARVEX_SOURCE_DIR) + "/assets/scenes/Boot.json");
        // The result is dereferenced on the next line, so an unreadable scene file has to end the
        // set-up here.
        ASSERT_TRUE(boot);
        const Engine::Json scene = Engine::Json::parse(*boot);
        Engine::Json objects = Engine::Json::array();
        for (const auto& object : scene["objects"])
            if (object["name"] == "AdvertisementsManager") objects.push_back(object);
        // An object renamed in the boot scene would leave the list empty, and this check reports
        // that before the panel is looked for.
        ASSERT_EQ(objects.size(), 1u);
        Engine::SceneManager::Register("AdvertTest", Engine::Json{{"objects", objects}});
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("AdvertTest"));
        Step();
        m_Panel = Engine::Runtime::Get().FindObjectOfType<AdvertPanel>();
        ASSERT_NE(m_Panel, nullptr);
    }
    void TearDown() override {
        // Input and the event system are reached through static calls and outlive the fixture, so
        // a press left over here could reach the next test.
        Engine::UI::EventSystem::Reset();
        Engine::Input::Reset();
        ProfileTest::TearDown();
    }
    // Each callback only counts, so m_Ok + m_Failed is the number of answers so far, and a sum of
    // 0 means that the advert is still undecided.
    void Show() {
        AdvertisementsManager::ShowAdvertisements(AdsType::Cash, [this] { ++m_Ok; }, [this] { ++m_Failed; });
        Step();
    }
    // Time passes in frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame, so
    // 2.5 s gives 25 frames even if the product falls slightly short of 25.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
    // Presses the panel's close button where it is drawn.
    void TapClose() {
        const Engine::Vector2 at = ButtonCentre();
        // The canvas and the pointer measure y from opposite edges, so the button's 130 becomes
        // Height - 130.
        const Engine::Vector2 screen{at.x, Engine::UI::Canvas::Height - at.y};
        Engine::Input::InjectPointerDown(Engine::Input::MousePointerId, screen);
        Engine::Input::InjectPointerUp(Engine::Input::MousePointerId, screen);
        Step(2);
    }
    // The close button sits at the bottom middle of the full-screen panel.
    static Engine::Vector2 ButtonCentre() { return {Engine::UI::Canvas::Width / 2, 100 + 30}; }
    // Asks for the state in the hierarchy, so a panel under a hidden parent counts as hidden too.
    bool PanelShown() const { return m_Panel->m_PanelObject->ActiveInHierarchy(); }
    std::string Countdown() const { return Widgets::GetText(m_Panel->m_CountdownText); }
    std::string ButtonText() const { return Widgets::GetText(Widgets::ButtonLabel(m_Panel->m_CloseButton)); }

    AdvertPanel* m_Panel = nullptr;
    int m_Ok = 0, m_Failed = 0;
};

} // namespace

TEST_F(AdvertPanelTest, ClosingBeforeTheCountdownEndsSkipsTheReward) {
    EXPECT_FALSE(PanelShown());
    Show();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Countdown(), "Reward in 2");
    EXPECT_EQ(ButtonText(), "Skip");
    Wait(0.5f);
    EXPECT_EQ(Countdown(), "Reward in 2");  // 1.5 s left, counted up
    TapClose();
    EXPECT_EQ(m_Failed, 1);
    EXPECT_EQ(m_Ok, 0);
    EXPECT_TRUE(Said("Ads Result Failed: Skipped"));
    EXPECT_EQ(PlayerDataManager::SavedData().dailyWatchAdsCount, 0);
    EXPECT_FALSE(PanelShown());
}

TEST_F(AdvertPanelTest, ThePanelWaitsForCloseAfterTheCountdownThenRewards) {
    Show();
    Wait(3);
    // The service would close it by itself, but a player can press this one.
    EXPECT_TRUE(PanelShown());
    // The countdown ended a second ago, yet neither callback may run before the button is pressed.
    EXPECT_EQ(m_Ok + m_Failed, 0);
    EXPECT_EQ(ButtonText(), "Close");
    EXPECT_EQ(Countdown(), AdvertPanel::CountdownLine(0));
    EXPECT_FLOAT_EQ(Widgets::GetValue(m_Panel->m_ProgressBar), 1.0f);
    TapClose();
    EXPECT_EQ(m_Ok, 1);
    EXPECT_EQ(m_Failed, 0);
    EXPECT_EQ(PlayerDataManager::SavedData().dailyWatchAdsCount, 1);
    EXPECT_FALSE(PanelShown());
    // A tap with no advert on screen does nothing.
    TapClose();
    // The sum is still the 1 from the first tap, so the second one neither rewarded again nor
    // failed.
    EXPECT_EQ(m_Ok + m_Failed, 1);
}

TEST_F(AdvertPanelTest, AnAdvertThatFailsOrIsSwitchedOffNeverShowsThePanel) {
    AdvertService::SetFailing(true);
    Show();
    Step();
    EXPECT_EQ(m_Failed, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Said("Ads Result Failed: Failed"));

    AdvertService::SetFailing(false);
    AdvertService::Configure({false, 2.0f, true});  // --ads off
    EXPECT_FALSE(AdvertisementsManager::IsAdsReady());
    Show();
    // The counter carries on from the failure above, so 2 means that this attempt failed exactly
    // once.
    EXPECT_EQ(m_Failed, 2);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Said("Advertisement Not Ready: rewardedVideo"));
}

TEST_F(AdvertPanelTest, WithoutThePanelTheAdvertClosesItselfAfterTheCountdown) {
    // Disabling the component is enough for the service to see no panel, and the configuration
    // stays as in the other tests. The 2.5 s below outlast the 2 s advert without a tap.
    m_Panel->SetEnabled(false);
    EXPECT_FALSE(AdvertService::HasPanel());
    Show();
    Wait(2.5f);
    EXPECT_EQ(m_Ok, 1);
}

TEST(AdvertPanelLine, CountsWholeSecondsUp) {
    EXPECT_EQ(AdvertPanel::CountdownLine(5), "Reward in 5");
    EXPECT_EQ(AdvertPanel::CountdownLine(4.01f), "Reward in 5");
    EXPECT_EQ(AdvertPanel::CountdownLine(0.2f), "Reward in 1");
    // Fractions round up, so 0.2 s still reads as 1. The line for exactly 0 must look different,
    // or the player could not tell that the countdown is over.
    EXPECT_NE(AdvertPanel::CountdownLine(0), AdvertPanel::CountdownLine(0.2f));
    EXPECT_EQ(AdvertPanel::CountdownLine(4.01f, I18N::Language::Russian), "Награда через 5");
    // Russian ends with the number while Korean starts with it, so the number has to go in at a
    // placeholder and cannot simply be appended.
    EXPECT_EQ(AdvertPanel::CountdownLine(3, I18N::Language::Korean), "3초 후 보상");
}

TEST(AdvertPanelLine, EveryLanguageHasItsOwnWords) {
    using L = I18N::Language;
    const AdvertPanel::Words& english = AdvertPanel::WordsFor(L::English);
    for (const L language : {L::Korean, L::Turkish, L::Taiwan, L::Japanese, L::Russian, L::Chinese, L::German,
                             L::Spanish, L::Portuguese}) {
        SCOPED_TRACE(static_cast<int>(language));
        const AdvertPanel::Words& words = AdvertPanel::WordsFor(language);
        // Comparing with the English words catches a language that has no entry of its own and
        // falls back to English.
        EXPECT_NE(words.sponsor, english.sponsor);
        EXPECT_NE(words.earned, english.earned);
        EXPECT_NE(words.skip, english.skip);
        EXPECT_NE(words.close, english.close);
        EXPECT_NE(words.countdown.find("{0}"), std::string::npos);
        // The pattern must hold {0} and the finished line must not, which shows that the number
        // really replaced it.
        EXPECT_EQ(AdvertPanel::CountdownLine(2, language).find("{0}"), std::string::npos);
    }
}
