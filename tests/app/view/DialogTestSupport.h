/*
 * Builds a complete dialog object for the view tests and reads the labels of its buttons. The
 * functions are inline because several test files include this header.
 */
#pragma once
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "engine/core/Runtime.h"

namespace ViewTest {

// A dialog object laid out as in the scene: a layer with the three kinds,
// each with a message text and buttons that carry a child label.
inline Tarvex::View::Dialog* MakeDialog() {
    using Engine::CreateObject;
    auto* root = CreateObject("Dialog");
    auto* layer = CreateObject("DialogCanvas", &root->GetTransform());
    // The three kinds hang under the layer, so hiding the layer hides them all.
    auto kind = [&](const char* name) { return CreateObject(name, &layer->GetTransform()); };
    auto child = [](Engine::GameObject* parent, const char* name) { return CreateObject(name, &parent->GetTransform()); };
    auto button = [&](Engine::GameObject* parent, const char* name) {
        auto* b = child(parent, name);
        // The child that carries the label; Label looks it up through the button.
        child(b, "Text");
        return b;
    };
    root->SetActive(false);  // fields first, then wake
    // Added to an inactive object, the component does not wake until the object is activated
    // below, when its references are set.
    auto* dialog = root->AddComponent<Tarvex::View::Dialog>();
    dialog->m_DialogCanvasObject = layer;
    dialog->m_AlertObject = kind("Alert");
    dialog->m_AlertText = child(dialog->m_AlertObject, "Message");
    dialog->m_AlertCloseButton = button(dialog->m_AlertObject, "Close");
    dialog->m_ConfirmObject = kind("Confirm");
    dialog->m_ConfirmText = child(dialog->m_ConfirmObject, "Message");
    dialog->m_ConfirmOkButton = button(dialog->m_ConfirmObject, "Ok");
    dialog->m_ConfirmCloseButton = button(dialog->m_ConfirmObject, "Close");
    dialog->m_PromptObject = kind("Prompt");
    dialog->m_PromptText = child(dialog->m_PromptObject, "Message");
    dialog->m_PromptInputField = child(dialog->m_PromptObject, "Input");
    dialog->m_PromptOkButton = button(dialog->m_PromptObject, "Ok");
    dialog->m_PromptCloseButton = button(dialog->m_PromptObject, "Close");
    root->SetActive(true);
    return dialog;
}

// Takes the button itself, not its text child, and returns the text now shown on it.
inline std::string Label(Engine::GameObject* button) {
    return Tarvex::UI::Widgets::GetText(Tarvex::UI::Widgets::ButtonLabel(button));
}

} // namespace ViewTest
