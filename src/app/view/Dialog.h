#pragma once
#include <functional>
#include <optional>
#include <string>

#include "app/view/DialogOptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex::View {

// The modal dialogs: alert, confirmation and text prompt. The three kinds are
// independent and may be open together. A dialog counts as open from the
// call on and becomes visible 0.1 s of real time later; closing one answers
// its callback first, then hides it. One instance survives scene changes.
class Dialog : public Engine::Component {
    ENGINE_COMPONENT(Dialog)
public:
    void Awake() override;
    void OnDestroy() override;

    static void Alert(AlertOptions options);
    static void Confirm(ConfirmOptions options);
    static void Prompt(PromptOptions options);
    static void CloseAll();
    // Closes whatever is open without answering it (a battle scene loading
    // over the menus that asked).
    static void DismissAll();
    static bool HasActiveDialog() { return m_AlertActive || m_ConfirmActive || m_PromptActive; }
    static bool AlertActive() { return m_AlertActive; }
    static bool ConfirmActive() { return m_ConfirmActive; }
    static bool PromptActive() { return m_PromptActive; }
    // The instance, initialised on first use; null when there is none.
    static Dialog* Instance();

    void CloseAlert();
    void CloseConfirm(bool answer);
    void ClosePrompt(std::optional<std::string> text);

    // Scene references.
    Engine::GameObject* m_DialogCanvasObject = nullptr;
    Engine::GameObject* m_AlertObject = nullptr;
    Engine::GameObject* m_AlertText = nullptr;
    Engine::GameObject* m_AlertCloseButton = nullptr;
    Engine::GameObject* m_ConfirmObject = nullptr;
    Engine::GameObject* m_ConfirmText = nullptr;
    Engine::GameObject* m_ConfirmOkButton = nullptr;
    Engine::GameObject* m_ConfirmCloseButton = nullptr;
    Engine::GameObject* m_PromptObject = nullptr;
    Engine::GameObject* m_PromptText = nullptr;
    Engine::GameObject* m_PromptInputField = nullptr;
    Engine::GameObject* m_PromptOkButton = nullptr;
    Engine::GameObject* m_PromptCloseButton = nullptr;

private:
    enum Kind { AlertKind = 0, ConfirmKind = 1, PromptKind = 2 };
    void Initialize();
    void Open(Kind kind);
    void Finish(Kind kind, unsigned openedBefore);
    Engine::Routine CoShow(Kind kind);
    Engine::GameObject* ObjectOf(Kind kind) const;

    Engine::GameObject* m_AlertCloseText = nullptr;
    Engine::GameObject* m_ConfirmOkText = nullptr;
    Engine::GameObject* m_ConfirmCloseText = nullptr;
    Engine::GameObject* m_PromptOkText = nullptr;
    Engine::GameObject* m_PromptCloseText = nullptr;

    std::function<void()> m_OnAlertClose;
    std::function<void(bool)> m_OnConfirmClose;
    std::function<void(std::optional<std::string>)> m_OnPromptClose;
    Engine::RoutineHandle m_ShowRoutine[3] = {};
    unsigned m_OpenCount[3] = {0, 0, 0};
    bool m_Initialized = false;

    static bool m_AlertActive;
    static bool m_ConfirmActive;
    static bool m_PromptActive;
    static Dialog* m_Instance;
};

} // namespace Tarvex::View
