/*
 * Starts the game through its Boot scene and checks what stands ready in Start: managers, camera,
 * music, hub, top bar, dialogs and popups. RunUntilStarted moves time on until StartScene reports
 * the game as started, then a little further for the black cover. The checks find objects through
 * the runtime and the Instance functions, so they cover how the scenes are put together as well as
 * the code. The sale counter is read at start-up and must be set before Boot.
 */
#include <gtest/gtest.h>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/PrefsData.h"
#include "engine/storage/Prefs.h"
#include "app/StartScene.h"
#include "app/audio/AudioManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "menus/MainView.h"
#include "menus/TopBarView.h"
#include "menus/MenuKit.h"
#include "app/view/Toast.h"
#include "app/view/ViewManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Camera.h"
#include "profile/PlayerDataManager.h"
#include "profile/ProfileTestSupport.h"

using namespace Tarvex;
using UI::Widgets;

namespace {

// The game's own boot and start scenes, from the boot to the first screen.
class ShippedStartScene : public TestSupport::ProfileTest {
protected:
    // An ASSERT that fails in here leaves this helper but not the test that called it, so the
    // tests still check each pointer before they use it.
    void Boot() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Boot"));
        RunUntilStarted();
    }
    void RunUntilStarted() {
        // At most 400 steps of 0.05, twenty seconds of game time, so a start that hangs ends as a
        // failure.
        for (int i = 0; i < 400 && !Started(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(Started());
        // Twelve steps make 0.6 seconds, just past that half second. With fewer than ten the cover
        // would still be there when the first test looks for it.
        Step(12, 0.05f);  // the black cover goes half a second later
    }
    static bool Started() {
        auto* start = Engine::Runtime::Get().FindObjectOfType<StartScene>();
        // During the load the name can already be Start while there is no StartScene yet, so the
        // pointer is tested before it is asked.
        return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
    }
    template <class T>
    static int Count() {
        return static_cast<int>(Engine::Runtime::Get().FindObjectsOfType<T>().size());
    }
};

} // namespace

TEST_F(ShippedStartScene, BootsIntoTheMainScreenWithMusicAndACamera) {
    Boot();
    for (const char* manager : {"SpriteManager", "LanguageManager", "EscapeManager", "AudioManager",
                                "GraphicManager", "GameSettingManager", "PlayerDataManager", "AdvertisementsManager"})
        EXPECT_TRUE(DependencyController::IsLoaded(manager)) << manager;
    Engine::GameObject* camera = Engine::Runtime::Get().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<Engine::Gfx::Camera>(), nullptr);
    EXPECT_FALSE(Logged("Can't find MainCamera"));
    // Start-up can log a missing part and carry on, so reaching the main screen does not prove by
    // itself that nothing was left out.
    EXPECT_FALSE(Logged("Start-up goes on without"));

    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->MainMenuMusic(), nullptr);
    EXPECT_EQ(audio->MusicChannel()->Clip(), audio->MainMenuMusic());
    EXPECT_TRUE(audio->MusicChannel()->IsPlaying());

    auto* hub = dynamic_cast<View::MainView*>(View::ViewManager::CurrentView());
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->ViewObject()->ActiveInHierarchy());
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(hub->m_PlayButton)), "Play");
    View::TopBarView* bar = View::TopBarView::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->ViewObject()->ActiveInHierarchy());
    const PlayerData& profile = PlayerDataManager::SavedData();
    // Compared with the live profile and not with fixed sums, so a new starting balance does not
    // break the test.
    EXPECT_EQ(Widgets::GetText(bar->m_CashText), View::TopBarView::FormatN0(profile.cash, I18N::Language::English));
    EXPECT_EQ(Widgets::GetText(bar->m_GoldText), View::TopBarView::FormatN0(profile.gold, I18N::Language::English));
    // BlackScreen itself stays in the scene; it is the Cover child that must be gone.
    EXPECT_EQ(Engine::Runtime::Get().FindObject("BlackScreen")->GetTransform().Find("Cover"), nullptr);
}

TEST_F(ShippedStartScene, DialogsAndNoticesAreLaidOut) {
    Boot();
    ASSERT_NE(View::Dialog::Instance(), nullptr);
    View::Dialog* dialog = View::Dialog::Instance();
    bool answered = false;
    View::Dialog::Confirm({"Leave?", "", "", [&](bool ok) { answered = ok; }});
    Step(4, 0.05f);
    EXPECT_TRUE(dialog->m_ConfirmObject->ActiveInHierarchy());
    EXPECT_TRUE(dialog->m_DialogCanvasObject->ActiveInHierarchy());
    EXPECT_EQ(Widgets::GetText(dialog->m_ConfirmText), "Leave?");
    EXPECT_EQ(Widgets::GetText(Widgets::ButtonLabel(dialog->m_ConfirmOkButton)), "Confirm");
    Widgets::Click(dialog->m_ConfirmOkButton);
    // No Step lies between the click and these checks, so the callback and the hiding of the
    // canvas must both happen within the click.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(dialog->m_DialogCanvasObject->ActiveInHierarchy());

    ASSERT_NE(View::Toast::Instance(), nullptr);
    View::Toast::Show("Saved", 1);
    EXPECT_EQ(Widgets::AnimatorState(View::Toast::Instance()->m_ToastAnimator), "Show");
    EXPECT_EQ(Widgets::GetText(View::Toast::Instance()->m_ToastText), "Saved");
    // Thirty steps are 1.5 seconds, by which time the toast must have hidden itself again.
    Step(30, 0.05f);
    EXPECT_EQ(Widgets::AnimatorState(View::Toast::Instance()->m_ToastAnimator), "Hide");
}

TEST_F(ShippedStartScene, ComingBackToStartKeepsOneOfEachManager) {
    Boot();
    // Changed in memory and not saved, so 1,250 in the top bar later shows that the running
    // profile survived the reload and was not read from storage again.
    PlayerDataManager::SavedData().cash = 1250;
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Start"));
    // LoadScene, unlike LoadSceneNow, takes effect on a later step. Until then the old Start scene
    // still counts as started, and without this step RunUntilStarted could end before the reload.
    Step();
    RunUntilStarted();
    EXPECT_EQ(Count<PlayerDataManager>(), 1);
    EXPECT_EQ(Count<AudioManager>(), 1);
    EXPECT_EQ(Count<View::Dialog>(), 1);
    auto* hub = dynamic_cast<View::MainView*>(View::ViewManager::CurrentView());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(View::TopBarView::Instance(), nullptr);
    EXPECT_EQ(Widgets::GetText(View::TopBarView::Instance()->m_CashText), "1,250");
}

TEST_F(ShippedStartScene, TheLimitedSaleOpensAfterEnoughRewardedBattles) {
    Engine::Prefs::SetInt("LanguageSelected", 1);
    PrefsData::SetLimitedSaleCount(GameSettings::LimitedSaleCheck);
    Boot();
    auto* views = View::ViewManager::Instance();
    ASSERT_NE(views, nullptr);
    ASSERT_NE(views->PopupView(), nullptr);
    EXPECT_EQ(views->PopupView()->ClassName(), "ItemDiscountView");
    // Opening the sale uses up the count: it starts again from 0, so the next start does not bring
    // the popup back.
    EXPECT_EQ(PrefsData::LimitedSaleCount(), 0);
    EXPECT_EQ(View::ViewManager::CurrentView()->ClassName(), "MainView");
}
