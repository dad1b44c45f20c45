/*
 * Drives the menus with simulated clicks and reads the results back from the widgets, the saved
 * profile, Prefs and GlobalData. The fixture tests boot the menus, fetch the view they need, click
 * its buttons and move game time on with Step, using bounded loops where a scene has to load.
 * Profile, language and prefs are global state, so a test sets the flags it depends on before Boot
 * when the start-up reads them, or after it when a click does. The top bar's number and id
 * formatting is checked at the end without a scene.
 */
#include <gtest/gtest.h>

#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/SceneLoader.h"
#include "app/i18n/LanguageManager.h"
#include "app/settings/GameSettingManager.h"
#include "app/ui/HorizontalSelector.h"
#include "battle/InGameManager.h"
#include "engine/net/Network.h"
#include "engine/storage/Prefs.h"
#include "menus/LanguageSelectView.h"
#include "menus/MainView.h"
#include "menus/MenuPictures.h"
#include "menus/MenuTestSupport.h"
#include "menus/OptionsView.h"
#include "menus/SetupRoute.h"
#include "menus/TopBarView.h"
#include "profile/PlayerDataManager.h"
#include "loadout/CharacterPreview.h"
#include "characters/HumanoidRig.h"
#include "app/ColorUtil.h"

using namespace Tarvex;
using View::ViewManager;
using UI::Widgets;

namespace {
class MenuOptions : public TestSupport::MenuTest {};
} // namespace

TEST_F(MenuOptions, FirstRunPicksALanguageThenPlaysTheTutorialOffline) {
    Boot();
    auto* picker = dynamic_cast<View::LanguageSelectView*>(Menus::SetupRoute::FindView("LanguageSelectView"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->ViewObject()->ActiveInHierarchy());
    // Turkish comes first because it fills the contributor text. English has none, so going back
    // to it shows that the old text is cleared and not left standing.
    Click(picker->LanguageButton(I18N::Language::Turkish));
    EXPECT_EQ(I18N::LanguageManager::Language(), I18N::Language::Turkish);
    EXPECT_FALSE(Widgets::GetText(picker->m_ContributorText).empty());
    Click(picker->LanguageButton(I18N::Language::English));
    EXPECT_EQ(Widgets::GetText(picker->m_ContributorText), "");
    EXPECT_EQ(picker->m_PreviousButtonColor, picker->LanguageButton(I18N::Language::English));
    Click(picker->m_PlayButton);
    // One click on play stores the key, sets mode and difficulty, names the next scene and takes
    // the network offline. All of it is checked before the loop below lets the scene change.
    EXPECT_TRUE(Engine::Prefs::HasKey("LanguageSelected"));
    EXPECT_EQ(GlobalData::GameMode, GameMode::Tutorial);
    EXPECT_EQ(GlobalData::Difficulty, Difficulty::Easy);
    EXPECT_EQ(SceneLoader::LoadSceneName(), "Tutorial");
    EXPECT_TRUE(Engine::Network::OfflineMode());
    // The tutorial opens; leaving it (the pause screen's exit) returns to the
    // menus, where the picker stays away.
    for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != "Tutorial"; ++i) Step(1, 0.05f);
    // The loop above gives up after 200 steps of 0.05, ten seconds of game time, so a load that
    // never ends fails here instead of hanging the run.
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Tutorial");
    // The battle manager can appear some steps after the scene name has changed, so it gets up to
    // 40 steps. GameOver is skipped if there is still none, and the wait for Start then runs out.
    for (int i = 0; i < 40 && !InGameManager::Instance(); ++i) Step(1, 0.05f);
    if (InGameManager* battle = InGameManager::Instance()) battle->GameOver();
    for (int i = 0; i < 200 && Engine::SceneManager::ActiveSceneName() != "Start"; ++i) Step(1, 0.05f);
    RunUntilStarted();
    // The start scene has been loaded again, so the picker is looked up anew instead of using the
    // pointer from before the tutorial.
    picker = dynamic_cast<View::LanguageSelectView*>(Menus::SetupRoute::FindView("LanguageSelectView"));
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->ViewObject()->ActiveInHierarchy());
}

TEST_F(MenuOptions, APlayerWhoPlayedTheTutorialOnlyClosesThePicker) {
    PlayerDataManager::SavedData().tutorialPlayed = true;
    Boot();
    // Boot reads the saved profile and the flag set before it was never saved, so it is set again
    // for the click below to find.
    PlayerDataManager::SavedData().tutorialPlayed = true;
    auto* picker = dynamic_cast<View::LanguageSelectView*>(Menus::SetupRoute::FindView("LanguageSelectView"));
    ASSERT_NE(picker, nullptr);
    Click(picker->m_PlayButton);
    EXPECT_FALSE(picker->ViewObject()->ActiveInHierarchy());
    EXPECT_NE(GlobalData::GameMode, GameMode::Tutorial);
}

TEST_F(MenuOptions, SelectorsWriteTheirSettingsAndTheInputRuleFollows) {
    // The same key that the picker's play button stores, so this boot is that of a player who has
    // already chosen a language.
    Engine::Prefs::SetInt("LanguageSelected", 1);
    Boot();
    Click(View::TopBarView::Instance()->m_OptionsButton);
    auto* options = Current<View::OptionsView>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Tab(), View::OptionsView::OptionType::GameSettings);
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    Step(1, 0.05f);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("Options.png"));

    // Three clicks lead from GameSettings to InputControl, so the test depends on the order of the
    // tabs. A tab added between them changes the number of clicks.
    Click(options->Selector("Tabs")->m_NextButton);
    Click(options->Selector("Tabs")->m_NextButton);
    Click(options->Selector("Tabs")->m_NextButton);
    EXPECT_EQ(options->Tab(), View::OptionsView::OptionType::InputControl);
    auto* movement = options->Selector("MovementControl");
    // Starting from index 1 makes the click on previous a real change whatever was stored before.
    // It ends on index 0, the Button value found in Prefs; the default of -1 would give away a key
    // that was not written.
    movement->SetIndex(1);
    Click(movement->m_PreviousButton);  // joystick -> button
    EXPECT_EQ(GameSettingManager::Instance()->m_MovementControl, MovementControl::Button);
    EXPECT_EQ(Engine::Prefs::GetInt("MovementControl", -1), 0);
    // The rows depend on the movement control: the jump speed row belongs to buttons, the crouch
    // row to the joystick. Switching both ways also catches a row that is hidden and does not come
    // back.
    EXPECT_TRUE(options->Row("EvasiveJumpDetectSpeed")->ActiveSelf());
    EXPECT_FALSE(options->Row("JoystickCrouchControl")->ActiveSelf());
    Click(movement->m_NextButton);
    EXPECT_FALSE(options->Row("EvasiveJumpDetectSpeed")->ActiveSelf());
    EXPECT_TRUE(options->Row("JoystickCrouchControl")->ActiveSelf());

    // Language: every label follows, the selector stays on the new language.
    options->ShowTab(View::OptionsView::OptionType::GameSettings);
    // Index 0 fixes the starting point, so one click on next lands on index 1, which is Korean.
    options->Selector("Language")->SetIndex(0);
    Click(options->Selector("Language")->m_NextButton);
    EXPECT_EQ(I18N::LanguageManager::Language(), I18N::Language::Korean);
    EXPECT_EQ(options->Selector("Language")->Index(), 1);

    ViewManager::HandleEscape();
    Step(1, 0.05f);
    EXPECT_EQ(CurrentName(), "MainView");
}

TEST_F(MenuOptions, ACheatedProfileNeverSeesTheOptions) {
    Boot();
    // Set on the live profile after Boot, so the button has to look at the flag when it is clicked
    // and not just when the menus are built.
    PlayerDataManager::SavedData().Cheated = true;
    Click(View::TopBarView::Instance()->m_OptionsButton);
    EXPECT_EQ(CurrentName(), "MainView");
}

TEST_F(MenuOptions, EveryHubAndTopBarButtonOpensItsScreen) {
    Boot();
    auto* hub = Current<View::MainView>();
    ASSERT_NE(hub, nullptr);
    Click(hub->m_PlayButton);
    EXPECT_EQ(CurrentName(), "GameModeView");
    // The hub is kept while other screens are open. The pointer and the buttons copied into the
    // table below therefore stay usable through the whole loop.
    ViewManager::SwitchView(hub);
    // Each hub and top-bar button opens its screen (or popup over the hub).
    struct Case {
        Engine::GameObject* button;
        const char* screen;
        // A popup lies over the hub and leaves the current view as it is, so its name has to be
        // read from PopupView instead of CurrentName.
        bool popup;
    };
    auto* bar = View::TopBarView::Instance();
    ASSERT_NE(bar, nullptr);
    const Case cases[] = {{hub->m_SkillsButton, "SkillsView", false},
                          {hub->m_EquipmentsButton, "EquipmentView", false},
                          {hub->m_CharacterUpgradeButton, "CharacterUpgradeView", false},
                          {hub->m_DailyMissionsButton, "DailyMissionsView", false},
                          {hub->m_ShareButton, "ShareView", true},
                          {hub->m_RewardCodeButton, "RewardCodeView", true},
                          {hub->m_DataRecoveryCenterButton, "DataRecoveryCenterView", false},
                          {bar->m_ShopButton, "ShopView", false},
                          {bar->m_OptionsButton, "OptionsView", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Click(c.button);
        // The recovery centre asks for the e-mail permission first.
        Step(4, 0.05f);
        // The answer is given wherever a confirm is open. The four steps before it let the
        // question appear, the four after it let the screen behind it arrive.
        if (View::Dialog::ConfirmActive()) AnswerConfirm(true);
        Step(4, 0.05f);
        auto* popup = ViewManager::Instance()->PopupView();
        // With no popup open the name is empty, so the comparison fails with a readable message
        // instead of following a null pointer.
        EXPECT_EQ(c.popup ? (popup ? popup->ClassName() : "") : CurrentName(), c.screen);
        // Both calls run after every case, whichever kind it was, so no popup or screen is left
        // over for the next one.
        ViewManager::HidePopup();
        ViewManager::SwitchView(hub);
    }
    EXPECT_EQ(CurrentName(), "MainView");
    // The colour picker stores the choice at once.
    Click(hub->m_ToggleColorPickerButton);
    EXPECT_TRUE(hub->m_ColorPicker->ActiveSelf());
    auto* preview = hub->m_PreviewCharacter ? hub->m_PreviewCharacter->GetComponent<View::CharacterPreview>() : nullptr;
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Body(), nullptr);  // the hub's soldier stands there from the start
    // The child's number is the index into PlayerColors, so Color3 must store entry 3 of that
    // table.
    Click(Menus::Kit::Find(hub->m_ColorPicker, "Color3"));
    EXPECT_EQ(PlayerDataManager::SavedData().playerColor, std::string(GameSettings::PlayerColors[3]));
    EXPECT_TRUE(Menus::Kit::Find(hub->m_ColorPicker, "Color3/Check")->ActiveSelf());
    // ... and wears the colour chosen at once.
    const Engine::Color chosen = ColorUtil::HexToColor(std::string(GameSettings::PlayerColors[3]));
    EXPECT_NEAR(preview->Body()->Tint().r, chosen.r, 1e-3);
    EXPECT_NEAR(preview->Body()->Tint().g, chosen.g, 1e-3);
    EXPECT_NEAR(preview->Body()->Tint().b, chosen.b, 1e-3);
    // Back twice quits; the first press only warns.
    ViewManager::HandleEscape();
    EXPECT_TRUE(hub->ShouldQuit());
    // Eighty steps of 0.05 are four seconds, by which time the warning must have lapsed and
    // ShouldQuit be false again.
    Step(80, 0.05f);
    EXPECT_FALSE(hub->ShouldQuit());
}

// A player who wrote a review never sees its button again, also on the
// visit that follows a battle ended without a kill (which says so instead of
// asking for a review).
TEST_F(MenuOptions, AWrittenReviewKeepsItsButtonHiddenAfterABattleWithoutKills) {
    PlayerDataManager::SavedData().wroteReview = true;
    ASSERT_TRUE(PlayerDataManager::Save());  // the profile the boot reads
    GlobalData::UnrewardedBattleEnded = true;
    Boot();
    // Makes sure the boot loaded the saved flag. Had it been lost, the button check below would
    // fail for a reason that has nothing to do with the hub.
    ASSERT_TRUE(PlayerDataManager::SavedData().wroteReview);
    auto* hub = Current<View::MainView>();
    ASSERT_NE(hub, nullptr);
    // The alert shows that the hub has dealt with the ended battle, so the button is checked after
    // that step and not before it.
    EXPECT_TRUE(View::Dialog::AlertActive());
    EXPECT_FALSE(hub->m_ReviewButton->ActiveSelf());
}

TEST(TopBarText, ThousandsFollowTheGameLanguageAndShortIdsKeepBothEnds) {
    using View::TopBarView;
    EXPECT_EQ(TopBarView::FormatN0(1234567, I18N::Language::English), "1,234,567");
    // Three digits get no separator; 1000 on the next line is the smallest number that does.
    EXPECT_EQ(TopBarView::FormatN0(999, I18N::Language::English), "999");
    EXPECT_EQ(TopBarView::FormatN0(1000, I18N::Language::German), "1.000");
    // The Russian separator is a no-break space, bytes C2 A0 in UTF-8. The literal is split
    // because the hex escape would otherwise take in the zeros after it. The minus sign is not
    // counted as a digit, so 25000 still splits into 25 and 000.
    EXPECT_EQ(TopBarView::FormatN0(-25000, I18N::Language::Russian), "-25\xC2\xA0" "000");
    // The first seven characters, an underscore and the last five: twelve letters are just
    // covered, with none dropped. A five-letter id comes back whole.
    EXPECT_EQ(TopBarView::ShortUserId("abcdefghijkl"), "abcdefg_hijkl");
    EXPECT_EQ(TopBarView::ShortUserId("short"), "short");
}
