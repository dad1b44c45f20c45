/*
 * Tests the battle's pause screen: stopping and resuming time, stepping through the music records,
 * and the way into the options and the layout editor and back. The fixture registers a small scene
 * with a camera, a view manager and the pause screen template, so no battle has to run. The
 * jukebox index follows the music that AudioManager plays, which ties the two together. The last
 * test builds the screen straight from its template, with no music to list.
 */
#include <gtest/gtest.h>

#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "menus/InGamePauseView.h"
#include "menus/MenuPictures.h"
#include "menus/MenuTestSupport.h"
#include "menus/OptionsView.h"

using namespace Tarvex;
using View::InGamePauseView;
using UI::Widgets;

namespace {

class PauseScreen : public TestSupport::MenuTest {
protected:
    // Boot comes first because the small scene has no managers of its own, and the test needs the
    // AudioManager. The result can be null, so the caller checks it before use.
    InGamePauseView* OpenBattle() {
        Boot();
        Engine::SceneManager::Register(
            "PauseBattle", Engine::Json::parse(R"({"objects": [
                {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                {"name": "ViewManager", "components": [{"type": "ViewManager"}]},
                {"template": "PauseScreen"}]})"));
        // A gtest ASSERT cannot stand in a function that returns a value, so a failed load is
        // recorded here and the function goes on.
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("PauseBattle"));
        Step(2, 0.05f);
        return InGamePauseView::Instance();
    }
};

} // namespace

TEST_F(PauseScreen, PausesResumesAndPlaysTheJukeboxRoundTheList) {
    InGamePauseView* pause = OpenBattle();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->ViewObject()->ActiveSelf());
    // A single player sees neither room tool.
    EXPECT_FALSE(pause->m_AdminButton->ActiveSelf());
    EXPECT_FALSE(pause->m_BackToLobbyButton->ActiveSelf());

    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->BattleMusics().empty());
    // Music started from outside the jukebox must move its index as well. Battle tracks open the
    // list, so track 1 is record 1, and its label counts from one, hence #2.
    AudioManager::PlayMusic(audio->BattleMusics()[1]);
    EXPECT_EQ(pause->CurrentRecordIndex(), 1);
    // The groups are named in the player's language.
    const auto& texts = I18N::LanguageManager::Data();
    EXPECT_EQ(pause->Records()[1].Name, texts.Jukebox.Battle + " #2");
    EXPECT_EQ(texts.Jukebox.Battle, "Battle");

    InGamePauseView::PauseGame();
    Step(1, 0.05f);
    EXPECT_TRUE(pause->ViewObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    TestSupport::MenuPictures::Start(m_Root / "cloud");
    EXPECT_TRUE(TestSupport::MenuPictures::Write("PauseScreen.png"));

    const int last = static_cast<int>(pause->Records().size()) - 1;
    // Searching backwards from position 0 can match at the start of the string alone, so this is a
    // prefix test: the zombie group closes the list.
    EXPECT_EQ(pause->Records()[static_cast<size_t>(last)].Name.rfind(texts.gameMode.zombieModes + " #", 0), 0u);
    // From index 1 the first click goes to 0 and the second wraps round to the last record.
    Click(pause->m_PreviousMusicButton);
    Click(pause->m_PreviousMusicButton);
    EXPECT_EQ(pause->CurrentRecordIndex(), last);  // wrapped below the first record
    EXPECT_EQ(audio->MusicChannel()->Clip(), pause->Records()[static_cast<size_t>(last)].Music);
    Click(pause->m_NextMusicButton);
    EXPECT_EQ(pause->CurrentRecordIndex(), 0);
    EXPECT_EQ(Widgets::GetText(pause->m_MusicNameText), texts.Jukebox.Battle + " #1");

    // The battle's options and layout editor, back to the pause screen.
    Click(pause->m_OptionsButton);
    auto* options = dynamic_cast<View::InGameOptionsView*>(View::ViewManager::CurrentView());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Selector("Language"), nullptr);  // the language is changed in the menus only
    EXPECT_TRUE(TestSupport::MenuPictures::Write("InGameOptions.png"));
    options->ShowTab(View::OptionsView::OptionType::InputControl);
    Click(options->m_LayoutCustomizingButton);
    ASSERT_NE(View::ViewManager::Instance()->PopupView(), nullptr);
    EXPECT_EQ(View::ViewManager::Instance()->PopupView()->ClassName(), "InGameLayoutCustomizeView");
    Step(1, 0.05f);
    EXPECT_TRUE(TestSupport::MenuPictures::Write("InGameLayoutEditor.png"));
    // Escape takes away one layer at a time: the popup, then the options, and at last the pause
    // screen itself, with a step between for the views to change.
    View::ViewManager::HandleEscape();  // closes the editor
    Step(1, 0.05f);
    View::ViewManager::HandleEscape();  // options back to the pause screen
    Step(1, 0.05f);
    EXPECT_EQ(View::ViewManager::CurrentView(), pause);

    // The back key resumes.
    View::ViewManager::HandleEscape();
    Step(1, 0.05f);
    EXPECT_FALSE(pause->ViewObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST(PauseJukebox, AnEmptyJukeboxLeavesItsTextsEmptyAndItsButtonsInert) {
    TestSupport::RuntimeTest::Clean();
    Engine::GameObject* object = Engine::Templates::Instantiate("PauseScreen");
    ASSERT_NE(object, nullptr);
    auto* pause = object->GetComponentInChildren<InGamePauseView>(true);
    ASSERT_NE(pause, nullptr);
    pause->Initialize();
    EXPECT_TRUE(pause->Records().empty());
    // With no records there is no valid index to wrap to, so all three calls have to return
    // without touching the list, and the index stays at 0.
    pause->SetNextMusic();
    pause->SetPreviousMusic();
    pause->PlayMusic();
    EXPECT_EQ(Widgets::GetText(pause->m_MusicNameText), "");
    EXPECT_EQ(pause->CurrentRecordIndex(), 0);
    TestSupport::RuntimeTest::Clean();
}
