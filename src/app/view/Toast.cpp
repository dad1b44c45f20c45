/*
 * Runs each notice as a coroutine whose handle, kept in m_Routine, lets the next Show stop a
 * notice that is still waiting before it starts its own.
 */
#include "app/view/Toast.h"

#include "app/ui/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Tarvex::View {

using UI::Widgets;

ENGINE_REGISTER(Toast, Engine::Component) {
    c.Field("m_ToastAnimator", &Toast::m_ToastAnimator);
    c.Field("m_ToastText", &Toast::m_ToastText);
}

Toast* Toast::m_Instance = nullptr;

void Toast::Awake() {
    if (m_Instance && m_Instance != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
}

void Toast::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; the check keeps it from clearing the
    // pointer to the surviving instance.
    if (m_Instance == this) m_Instance = nullptr;
}

void Toast::Show(const std::string& text, float time) {
    Toast* toast = m_Instance;
    if (!toast || !toast->GetGameObject().ActiveInHierarchy()) {
        Engine::Log::Warning(Engine::Str("No notice object to show: ", text));
        return;
    }
    if (toast->m_Routine) toast->StopRoutine(toast->m_Routine);
    toast->m_Routine = toast->StartRoutine(toast->CoShow(text, time));
}

Engine::Routine Toast::CoShow(std::string text, float time) {
    Widgets::SetText(m_ToastText, text);
    Widgets::CrossFade(m_ToastAnimator, "Show", 0.01f);
    co_await Engine::WaitForSeconds(time);
    Widgets::CrossFade(m_ToastAnimator, "Hide", 0.01f);
    // Dropping the handle tells the next Show that there is no running notice to stop.
    m_Routine = {};
}

} // namespace Tarvex::View
