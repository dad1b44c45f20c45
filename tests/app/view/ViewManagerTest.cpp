/*
 * Tests the manager that initialises the screens, switches between them and shows popups. Three
 * recording screens write their hooks to a shared journal, and the tests compare it with the exact
 * expected order. A test builds the scene, sets the manager's fields and then calls Initialize.
 * Later parts cover the delay before the back key is detected again, and language changes before
 * and after the scene is gone.
 */
#include "app/view/ViewManager.h"

#include "app/view/ViewTestSupport.h"

using namespace Tarvex;
using namespace Tarvex::View;
using Strings = std::vector<std::string>;

namespace ViewTest {
// Each screen needs a type of its own, because the dependency check below asks for them by type
// name.
class MainView : public RecordingView {
    ENGINE_COMPONENT(MainView)
};
ENGINE_REGISTER(MainView, ViewBase) {}
class TopBarView : public RecordingView {
    ENGINE_COMPONENT(TopBarView)
};
ENGINE_REGISTER(TopBarView, ViewBase) {}
class OptionsView : public RecordingView {
    ENGINE_COMPONENT(OptionsView)
};
ENGINE_REGISTER(OptionsView, ViewBase) {}
} // namespace ViewTest

using namespace ViewTest;

class ViewManagerTest : public Fixture {
protected:
    // Not part of SetUp, and without Initialize, so a test can first choose the default view and
    // the views to show.
    void Build() {
        SpawnLanguage();
        manager = Engine::CreateObject("ViewManager")->AddComponent<ViewManager>();
        auto* canvas = Engine::CreateObject("Canvas");
        main = MakeView<MainView>("main", &canvas->GetTransform());
        top = MakeView<TopBarView>("top", &canvas->GetTransform());
        options = MakeView<OptionsView>("options", &canvas->GetTransform());
        options->GetGameObject().SetActive(false);  // inactive screens are found too
    }
    ViewManager* manager = nullptr;
    MainView* main = nullptr;
    TopBarView* top = nullptr;
    OptionsView* options = nullptr;
};

TEST_F(ViewManagerTest, InitializeRunsTheHooksInOrderAndRegistersEveryone) {
    Build();
    manager->m_DefaultView = main;
    manager->m_ActiveViewsAfterInit = {top};
    manager->Initialize();
    // Init and lang run screen by screen, then the listed views are shown, then the default one,
    // and post comes last, when the others are all set up.
    EXPECT_EQ(TakeJournal(), (Strings{"main:init", "main:lang", "top:init", "top:lang", "options:init", "options:lang",
                                      "top:show", "main:show", "main:post", "top:post", "options:post"}));
    EXPECT_EQ(ViewManager::CurrentView(), main);
    EXPECT_TRUE(main->ViewObject()->ActiveSelf());
    EXPECT_TRUE(top->ViewObject()->ActiveSelf());
    // Initialised like the others, but neither listed nor the default, so it stays hidden.
    EXPECT_FALSE(options->ViewObject()->ActiveSelf());
    EXPECT_EQ(main->m_LastTitle, "Play");
    EXPECT_TRUE(DependencyController::IsLoaded(std::vector<std::string>{"ViewManager", "MainView", "TopBarView", "OptionsView"}));
    // Initialising a screen again does nothing.
    main->Initialize();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ViewManagerTest, DefaultViewAlsoListedToShowIsShownTwice) {
    Build();
    manager->m_DefaultView = main;
    manager->m_ActiveViewsAfterInit = {main};
    manager->Initialize();
    const Strings journal = TakeJournal();
    // Once from the list and once as the default; the two are not merged.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "main:show"), 2);
}

TEST_F(ViewManagerTest, SwitchingAndPopups) {
    Build();
    manager->m_DefaultView = main;
    manager->Initialize();
    TakeJournal();

    ViewManager::SwitchView(options);
    EXPECT_EQ(TakeJournal(), (Strings{"main:hide", "options:show"}));
    ViewManager::SwitchView(options);  // the current one again: hidden, then shown
    EXPECT_EQ(TakeJournal(), (Strings{"options:hide", "options:show"}));

    ViewManager::DisplayAsPopup(top);
    // While a popup is open it gets the key, and the current screen does not hear of it.
    ViewManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), (Strings{"top:show", "top:escape"}));
    // The manager tracks one popup, so main replaces top, and HidePopup below hides main alone.
    ViewManager::DisplayAsPopup(main);  // the old popup stays shown
    EXPECT_EQ(TakeJournal(), (Strings{"main:show"}));
    EXPECT_TRUE(top->ViewObject()->ActiveSelf());
    ViewManager::HidePopup();
    // With the popup gone, the key goes back to the current screen.
    ViewManager::HandleEscape();
    EXPECT_EQ(TakeJournal(), (Strings{"main:hide", "options:escape"}));
    EXPECT_EQ(manager->PopupView(), nullptr);
}

TEST_F(ViewManagerTest, DeactivateAndActivateGateTheBackKeyForTheBattle) {
    Build();
    manager->m_DefaultView = main;
    manager->Initialize();
    TakeJournal();
    ViewManager::Deactivate();
    EXPECT_FALSE(manager->DetectPause());
    // Deactivating hides the screen but keeps it as the current one.
    EXPECT_EQ(ViewManager::CurrentView(), main);
    EXPECT_FALSE(main->ViewObject()->ActiveSelf());
    ViewManager::Activate(options);
    EXPECT_FALSE(manager->DetectPause());
    // 5 frames of 16 ms are 0.08 s, and 3 more make 0.128 s: detection returns between the two,
    // after 0.1 s.
    Step(5, 0.016f);
    EXPECT_FALSE(manager->DetectPause());
    Step(3, 0.016f);
    EXPECT_TRUE(manager->DetectPause());
    EXPECT_EQ(ViewManager::CurrentView(), options);
}

TEST_F(ViewManagerTest, LanguageChangesReachOnlyTheLiveScenesScreens) {
    Build();
    // Without a default view nothing is shown, yet the screens are registered and follow language
    // changes.
    manager->Initialize();
    TakeJournal();
    auto* language = I18N::LanguageManager::Instance();
    language->SetLanguage(I18N::Language::English);
    EXPECT_EQ(TakeJournal(), (Strings{"main:lang", "top:lang", "options:lang"}));
    // The scene goes; the manager's subscription goes with it.
    Engine::Runtime::Get().DestroySceneObjects(manager->GetGameObject().SceneId());
    language->SetLanguage(I18N::Language::English);
    // The language manager is still in use here, so an empty journal shows that no hook of the
    // destroyed screens was called.
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(ViewManager::Instance(), nullptr);
}
