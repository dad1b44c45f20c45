#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex::View {

// A short notice shown for some seconds of game time. A new notice replaces
// the one on screen and restarts the timer. One instance.
class Toast : public Engine::Component {
    ENGINE_COMPONENT(Toast)
public:
    void Awake() override;
    void OnDestroy() override;

    static void Show(const std::string& text, float time);
    static Toast* Instance() { return m_Instance; }

    // Scene references: an animator with the states "Show" and "Hide", and
    // the notice's text.
    Engine::GameObject* m_ToastAnimator = nullptr;
    Engine::GameObject* m_ToastText = nullptr;

private:
    Engine::Routine CoShow(std::string text, float time);

    Engine::RoutineHandle m_Routine;
    static Toast* m_Instance;
};

} // namespace Tarvex::View
