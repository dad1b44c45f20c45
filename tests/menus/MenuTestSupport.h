#pragma once
#include <string>

#include "app/StartScene.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "menus/MenuKit.h"
#include "profile/ProfileTestSupport.h"

namespace TestSupport {

// The game's own boot and start scenes, driven by clicks.
class MenuTest : public ProfileTest {
protected:
    void Boot() {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Boot"));
        RunUntilStarted();
    }
    void RunUntilStarted() {
        for (int i = 0; i < 400 && !Started(); ++i) Step(1, 0.05f);
        ASSERT_TRUE(Started());
        Step(12, 0.05f);  // the black cover goes half a second later
    }
    static bool Started() {
        auto* start = Engine::Runtime::Get().FindObjectOfType<Tarvex::StartScene>();
        return Engine::SceneManager::ActiveSceneName() == "Start" && start && start->GameStarted();
    }
    template <class T>
    static T* Current() {
        return dynamic_cast<T*>(Tarvex::View::ViewManager::CurrentView());
    }
    static std::string CurrentName() {
        auto* v = Tarvex::View::ViewManager::CurrentView();
        return v ? v->ClassName() : "";
    }
    // Clicks a button and lets the frame run.
    static void Click(Engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        Tarvex::UI::Widgets::Click(button);
        Step(1, 0.05f);
    }
    // Answers the open confirmation (dialogs show 0.1 s after the call).
    static void AnswerConfirm(bool ok) {
        Step(4, 0.05f);
        auto* dialog = Tarvex::View::Dialog::Instance();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Tarvex::View::Dialog::ConfirmActive());
        Click(ok ? dialog->m_ConfirmOkButton : dialog->m_ConfirmCloseButton);
    }
    static void CloseAlert() {
        Step(4, 0.05f);
        auto* dialog = Tarvex::View::Dialog::Instance();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Tarvex::View::Dialog::AlertActive());
        Click(dialog->m_AlertCloseButton);
    }
};

} // namespace TestSupport
