#pragma once
#include <optional>
#include <string>

#include "app/StartScene.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "menus/MenuKit.h"
#include "profile/ProfileTestSupport.h"

namespace TestSupport {

// The game's own boot and start scenes, driven by clicks.
class MenuTest : public ProfileTest {
protected:
    // Boots into the menus; the day's reward calendar, offered on the first
    // visit of a day, is claimed unless the test wants to see it.
    void Boot(bool keepCalendar = false) {
        ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Boot"));
        RunUntilStarted();
        auto* views = Tarvex::View::ViewManager::Instance();
        auto* popup = views ? views->PopupView() : nullptr;
        if (!keepCalendar && popup && popup->ClassName() == "DailyRewardView") {
            Tarvex::View::ViewManager::HidePopup();
            Step(1, 0.05f);
        }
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
    // Where a widget was drawn last, in screen pixels (y down), or nothing.
    static std::optional<Engine::Vector2> DrawnCentre(Engine::GameObject* widget) {
        for (const auto& node : Engine::UI::Canvas::BuildNodes())
            if (node.object == widget)
                return Engine::Vector2{node.rect.x + node.rect.w * 0.5f,
                                       Engine::UI::Canvas::Height - (node.rect.y + node.rect.h * 0.5f)};
        return std::nullopt;
    }
    // A left-mouse click on the widget through the input, pressed and
    // released within one frame (a short click, a touchpad tap).
    static void Tap(Engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        const auto at = DrawnCentre(widget);
        ASSERT_TRUE(at) << "not drawn: " << widget->Name();
        Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, *at);
        Engine::Input::InjectMouseButtonDown(0, *at);
        Engine::Input::InjectMouseButtonUp(0, *at);
        Step(2, 0.05f);
    }
    static void Key(const char* name) {
        Engine::Input::InjectKeyDown(name);
        Step(1, 0.05f);
        Engine::Input::InjectKeyUp(name);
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
