/*
 * Shows the three dialogs and carries the user's answer back to the caller's callback. The static
 * calls fill in the texts, store the callback and go through Open, which starts a delayed show
 * routine; a button or CloseAll reaches the matching close method, which runs the callback and
 * then Finish. Flags, open counts and show routines are kept per kind, while the canvas object is
 * shared by all three.
 */
#include "app/view/Dialog.h"

#include <exception>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Tarvex::View {

using UI::Widgets;

// Only the objects assigned in the scene are registered; the button labels are looked up from the
// buttons in Initialize.
ENGINE_REGISTER(Dialog, Engine::Component) {
    c.Field("m_DialogCanvasObject", &Dialog::m_DialogCanvasObject);
    c.Field("m_AlertObject", &Dialog::m_AlertObject);
    c.Field("m_AlertText", &Dialog::m_AlertText);
    c.Field("m_AlertCloseButton", &Dialog::m_AlertCloseButton);
    c.Field("m_ConfirmObject", &Dialog::m_ConfirmObject);
    c.Field("m_ConfirmText", &Dialog::m_ConfirmText);
    c.Field("m_ConfirmOkButton", &Dialog::m_ConfirmOkButton);
    c.Field("m_ConfirmCloseButton", &Dialog::m_ConfirmCloseButton);
    c.Field("m_PromptObject", &Dialog::m_PromptObject);
    c.Field("m_PromptText", &Dialog::m_PromptText);
    c.Field("m_PromptInputField", &Dialog::m_PromptInputField);
    c.Field("m_PromptOkButton", &Dialog::m_PromptOkButton);
    c.Field("m_PromptCloseButton", &Dialog::m_PromptCloseButton);
}

bool Dialog::m_AlertActive = false;
bool Dialog::m_ConfirmActive = false;
bool Dialog::m_PromptActive = false;
Dialog* Dialog::m_Instance = nullptr;

namespace {

const std::string& Or(const std::string& text, const std::string& fallback) { return text.empty() ? fallback : text; }

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Keeps an exception in the callback from leaving the close method, so Finish still hides the
// dialog and clears its flag. Only std::exception types are caught.
template <class F>
void Answer(const char* kind, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("The ", kind, " dialog's callback failed: ", e.what()));
    }
}

} // namespace

void Dialog::Awake() {
    // A second dialog destroys its whole object and leaves the first in place.
    if (m_Instance && m_Instance != this) {
        Engine::Destroy(&GetGameObject());
        return;
    }
    m_Instance = this;
    Initialize();
}

void Dialog::OnDestroy() {
    // A destroyed duplicate must not clear the pointer and flags of the surviving instance.
    if (m_Instance != this) return;
    m_Instance = nullptr;
    m_AlertActive = m_ConfirmActive = m_PromptActive = false;
}

Dialog* Dialog::Instance() {
    if (m_Instance) m_Instance->Initialize();
    return m_Instance;
}

void Dialog::Initialize() {
    if (m_Initialized) return;
    // Guards the listeners below against being added twice, which would run each close twice per
    // click.
    m_Initialized = true;
    m_AlertCloseText = Widgets::ButtonLabel(m_AlertCloseButton);
    m_ConfirmOkText = Widgets::ButtonLabel(m_ConfirmOkButton);
    m_ConfirmCloseText = Widgets::ButtonLabel(m_ConfirmCloseButton);
    m_PromptOkText = Widgets::ButtonLabel(m_PromptOkButton);
    m_PromptCloseText = Widgets::ButtonLabel(m_PromptCloseButton);

    Widgets::OnClick(m_AlertCloseButton, *this, [this] { CloseAlert(); });
    Widgets::OnClick(m_ConfirmOkButton, *this, [this] { CloseConfirm(true); });
    Widgets::OnClick(m_ConfirmCloseButton, *this, [this] { CloseConfirm(false); });
    // The field is read at the click. OK on an empty field answers with an empty string, which
    // stays distinct from the nullopt of the close button.
    Widgets::OnClick(m_PromptOkButton, *this, [this] { ClosePrompt(Widgets::GetText(m_PromptInputField)); });
    Widgets::OnClick(m_PromptCloseButton, *this, [this] { ClosePrompt(std::nullopt); });

    SetActive(m_DialogCanvasObject, false);
    SetActive(m_AlertObject, false);
    SetActive(m_ConfirmObject, false);
    SetActive(m_PromptObject, false);
    // Made a root object before it is marked to survive scene changes, so it no longer hangs below
    // an object of the scene.
    GetTransform().SetParent(nullptr, true);
    Engine::Runtime::Get().DontDestroyOnLoad(&GetGameObject());
}

// Without a dialog object only the warning is logged and OnClose is not called. An alert opened
// over another replaces its texts and its callback, so the earlier callback goes unanswered. The
// same holds for Confirm and Prompt.
void Dialog::Alert(AlertOptions options) {
    Dialog* dialog = Instance();
    if (!dialog) {
        Engine::Log::Warning(Engine::Str("No dialog object for the alert: ", options.message));
        return;
    }
    const auto& common = I18N::LanguageManager::Data().common;
    Widgets::SetText(dialog->m_AlertText, options.message);
    Widgets::SetText(dialog->m_AlertCloseText, Or(options.closeText, common.close));
    dialog->m_OnAlertClose = std::move(options.OnClose);
    dialog->Open(AlertKind);
}

void Dialog::Confirm(ConfirmOptions options) {
    Dialog* dialog = Instance();
    if (!dialog) {
        Engine::Log::Warning(Engine::Str("No dialog object for the question: ", options.message));
        return;
    }
    const auto& common = I18N::LanguageManager::Data().common;
    Widgets::SetText(dialog->m_ConfirmText, options.message);
    Widgets::SetText(dialog->m_ConfirmOkText, Or(options.okText, common.confirm));
    Widgets::SetText(dialog->m_ConfirmCloseText, Or(options.closeText, common.close));
    dialog->m_OnConfirmClose = std::move(options.OnClose);
    dialog->Open(ConfirmKind);
}

void Dialog::Prompt(PromptOptions options) {
    Dialog* dialog = Instance();
    if (!dialog) {
        Engine::Log::Warning(Engine::Str("No dialog object for the prompt: ", options.message));
        return;
    }
    const auto& common = I18N::LanguageManager::Data().common;
    Widgets::SetText(dialog->m_PromptText, options.message);
    Widgets::SetText(dialog->m_PromptOkText, Or(options.okText, common.Submit));
    Widgets::SetText(dialog->m_PromptCloseText, Or(options.closeText, common.close));
    Widgets::SetPlaceholder(dialog->m_PromptInputField, options.placeholder);
    // Also written when the default is empty, which clears what was typed the last time.
    Widgets::SetText(dialog->m_PromptInputField, options.defaultValue);
    dialog->m_OnPromptClose = std::move(options.OnClose);
    dialog->Open(PromptKind);
}

// Counts as a refusal: a confirmation gets false and a prompt nullopt.
void Dialog::CloseAll() {
    Dialog* dialog = Instance();
    if (!dialog) return;
    if (m_AlertActive) dialog->CloseAlert();
    if (m_ConfirmActive) dialog->CloseConfirm(false);
    if (m_PromptActive) dialog->ClosePrompt(std::nullopt);
}

void Dialog::DismissAll() {
    Dialog* dialog = Instance();
    if (!dialog) return;
    // Closed unanswered: the callbacks are dropped.
    if (m_AlertActive) {
        dialog->m_OnAlertClose = nullptr;
        dialog->CloseAlert();
    }
    if (m_ConfirmActive) {
        dialog->m_OnConfirmClose = nullptr;
        dialog->CloseConfirm(false);
    }
    if (m_PromptActive) {
        dialog->m_OnPromptClose = nullptr;
        dialog->ClosePrompt(std::nullopt);
    }
}

void Dialog::CloseAlert() {
    // The count is taken before the callback, which may open a new alert. The callback is moved
    // out first so that such an alert can store its own, and the explicit null (a moved-from
    // std::function is unspecified) keeps a nested close from answering twice.
    const unsigned opened = m_OpenCount[AlertKind];
    auto callback = std::move(m_OnAlertClose);
    m_OnAlertClose = nullptr;
    if (callback) Answer("alert", [&] { callback(); });
    Finish(AlertKind, opened);
}

void Dialog::CloseConfirm(bool answer) {
    const unsigned opened = m_OpenCount[ConfirmKind];
    auto callback = std::move(m_OnConfirmClose);
    m_OnConfirmClose = nullptr;
    if (callback) Answer("confirmation", [&] { callback(answer); });
    Finish(ConfirmKind, opened);
}

void Dialog::ClosePrompt(std::optional<std::string> text) {
    const unsigned opened = m_OpenCount[PromptKind];
    auto callback = std::move(m_OnPromptClose);
    m_OnPromptClose = nullptr;
    if (callback) Answer("prompt", [&] { callback(std::move(text)); });
    Finish(PromptKind, opened);
}

void Dialog::Open(Kind kind) {
    ++m_OpenCount[kind];
    (kind == AlertKind ? m_AlertActive : kind == ConfirmKind ? m_ConfirmActive : m_PromptActive) = true;
    // Opening again restarts the delay instead of leaving two show routines for one dialog.
    if (m_ShowRoutine[kind]) StopRoutine(m_ShowRoutine[kind]);
    m_ShowRoutine[kind] = StartRoutine(CoShow(kind));
}

// A dialog of the same kind opened from inside the callback stays open: its
// own show routine brings it back and it keeps its flag. The shared layer
// stays while another kind is still on screen.
void Dialog::Finish(Kind kind, unsigned openedBefore) {
    // If the count was 3 at the close and the callback opened the same kind, it is now 4, so the
    // flag and the new routine are left alone.
    const bool reopened = m_OpenCount[kind] != openedBefore;
    if (!reopened) {
        // Closed within the 0.1 s delay, the dialog would otherwise still appear afterwards.
        if (m_ShowRoutine[kind]) StopRoutine(m_ShowRoutine[kind]);
        m_ShowRoutine[kind] = {};
        (kind == AlertKind ? m_AlertActive : kind == ConfirmKind ? m_ConfirmActive : m_PromptActive) = false;
    }
    SetActive(ObjectOf(kind), false);
    // Goes by which objects are active, not by the flags: another kind still in its delay does not
    // keep the canvas, and CoShow switches it back on.
    bool otherShown = false;
    for (Kind other : {AlertKind, ConfirmKind, PromptKind}) {
        Engine::GameObject* object = ObjectOf(other);
        if (other != kind && object && object->ActiveSelf()) otherShown = true;
    }
    if (!otherShown) SetActive(m_DialogCanvasObject, false);
}

Engine::Routine Dialog::CoShow(Kind kind) {
    co_await Engine::WaitForSecondsRealtime(0.1);
    m_ShowRoutine[kind] = {};
    SetActive(ObjectOf(kind), true);
    SetActive(m_DialogCanvasObject, true);
    // Comes last so that the layout is computed with the dialog and its canvas switched on.
    Widgets::RebuildLayout(ObjectOf(kind));
}

Engine::GameObject* Dialog::ObjectOf(Kind kind) const {
    switch (kind) {
    case AlertKind: return m_AlertObject;
    case ConfirmKind: return m_ConfirmObject;
    case PromptKind: return m_PromptObject;
    }
    return nullptr;
}

} // namespace Tarvex::View
