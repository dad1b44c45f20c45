// The lobby's chat: lines from the room manager's chat event and the
// lobby's own notices, capped at the newest lines; Enter sends.
#include "app/i18n/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "app/ui/Widgets.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuKit.h"
#include "online/MultiplayerManager.h"
#include "online/screens/ServerLobbyView.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::Widgets;

namespace {
// Shows the lobby chat and sends what the player types. While the chat is enabled, one listener
// passes room messages to AddChatLine, which builds a label, trims the oldest lines and starts a
// delayed scroll to the bottom. Update and LateUpdate share m_ChatFocusedLastFrame, so Enter still
// sends after the field has given up its focus. BuildChat has to come first: until then lines are
// dropped and Enter does nothing.
constexpr float LineWidth = 376;
constexpr float LineFont = 18;
} // namespace

void ServerLobbyView::BuildChat(Engine::GameObject* parent) {
    auto add = [parent](const Json& spec) { return Menus::Kit::Build(spec, &parent->GetTransform()); };
    // The list ends 76 above the parent's bottom (88 shorter, moved down 12), while the input row
    // reaches up to 66 (14 + 52), which leaves a gap of 10.
    Engine::GameObject* back = add(Panel("LinesBack", Box{{0, 0}, {1, 1}, {0.5f, 1}, {0, -12}, {-24, -88}}, "#10151B", 10,
                                         Json::array({ScrollList("Lines", Fill(4), 4, 6)})));
    m_ChatMessageScrollRect = Find(back, "Lines");
    m_ChatMessageContainer = Find(back, "Lines/Content");
    m_ChatMessageInputField = Online::BuildWidget(Online::TextField("Input", Box{{0, 0}, {1, 0}, {0, 0}, {12, 14}, {-158, 52}}, 19, 120), parent);
    m_ChatMessageSendButton = add(Button("Send", Box{{1, 0}, {1, 0}, {1, 0}, {-12, 14}, {130, 52}}, Color::Accent, "", 19));
}

void ServerLobbyView::EnableChat() {
    // A second registration would show messages twice and overwrite the token that DisableChat
    // needs to remove the first.
    if (m_ChatEnabled) return;
    m_ChatEnabled = true;
    m_ChatListener = MultiplayerManager::OnMessageReceived().AddListener(
        *this, [this](MessageType type, const std::string& sender, const std::string& text) {
            // AddChatLine inserts system text as it stands, so text arriving over the event is
            // escaped here. User lines go through raw, because AddChatLine escapes them and a
            // second pass would show the escapes.
            if (type == MessageType::System)
                AddChatLine(MessageType::System, "", Online::Escaped(text));
            else
                AddChatLine(type, sender, text);
        });
}

void ServerLobbyView::DisableChat() {
    if (!m_ChatEnabled) return;
    m_ChatEnabled = false;
    MultiplayerManager::OnMessageReceived().RemoveListener(m_ChatListener);
}

void ServerLobbyView::SendChatMessage() {
    const std::string text = Online::FieldText(m_ChatMessageInputField);
    if (text.empty()) return;
    MultiplayerManager::SendChatMessage(MessageType::User, text);
    Online::SetField(m_ChatMessageInputField, "");
}

// A system line's text is this device's own and may hold markup already
// made safe; a user line's sender and text come from the peer and are escaped.
void ServerLobbyView::AddChatLine(MessageType type, const std::string& sender, const std::string& text) {
    if (!m_ChatMessageContainer) return;
    const std::string line = type == MessageType::System
                                 ? Online::Format("<i><color=#FF0056>{0}</color></i>", {text})
                                 : "<color=#FFF100>" + Online::Escaped(sender) + "</color>: " + Online::Escaped(text);
    static const Json spec = Label("Line", Box{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 24}}, "", LineFont, Color::Text, "UpperLeft");
    Engine::GameObject* object = Menus::Kit::Build(spec, &m_ChatMessageContainer->GetTransform());
    if (auto* label = object->GetComponent<Engine::UI::Text>()) {
        label->SetText(line);
        // The height is measured at LineWidth so that wrapped text gets its full space: a
        // preferred height of 44 gives 46, and one of 20 stays at the minimum of 24.
        const float height = std::max(24.0f, label->PreferredSize(LineWidth).y + 2);
        if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) rect->SetSizeDelta({0, height});
    }
    // The oldest lines go once the chat holds more than it keeps.
    const auto& children = m_ChatMessageContainer->GetTransform().Children();
    // The reference follows the live child list, and detaching the oldest line is what shortens
    // it. Without the SetParent call the loop would depend on when Destroy takes effect.
    while (children.size() > MaxChatLines) {
        Engine::Transform* oldest = children.front();
        oldest->SetParent(nullptr, false);
        oldest->GetGameObject().SetActive(false);
        Engine::Destroy(&oldest->GetGameObject());
    }
    // A burst of messages shares one pending scroll. While the view is inactive the line is still
    // added, but no routine starts.
    if (!m_ScrollPending && GetGameObject().ActiveInHierarchy()) {
        m_ScrollPending = true;
        StartRoutine(CoScrollChatContainerToBottom());
    }
}

std::size_t ServerLobbyView::ChatLineCount() const {
    return m_ChatMessageContainer ? m_ChatMessageContainer->GetTransform().Children().size() : 0;
}

std::vector<std::string> ServerLobbyView::ChatLines() const {
    std::vector<std::string> lines;
    if (!m_ChatMessageContainer) return lines;
    for (Engine::Transform* child : m_ChatMessageContainer->GetTransform().Children())
        lines.push_back(Widgets::GetText(&child->GetGameObject()));
    return lines;
}

Engine::Routine ServerLobbyView::CoScrollChatContainerToBottom() {
    co_await Engine::WaitForSecondsRealtime(m_WaitBeforeScrollBottom);
    // Cleared before scrolling, so a line that arrives later can start a scroll of its own.
    m_ScrollPending = false;
    if (auto* scroll = m_ChatMessageScrollRect ? m_ChatMessageScrollRect->GetComponent<Engine::UI::ScrollView>() : nullptr) {
        // The layout is rebuilt first so that the new line's height counts; vertical position 0 is
        // the bottom.
        scroll->RebuildLayout();
        scroll->SetNormalizedPosition({0, 0});
    }
}

void ServerLobbyView::Update() {
    auto* field = m_ChatMessageInputField ? m_ChatMessageInputField->GetComponent<Engine::UI::InputField>() : nullptr;
    if (!field || !field->IsInteractable()) return;
    const bool enter = Engine::Input::GetKeyDown("return") || Engine::Input::GetKeyDown("keypadenter");
    // The field ends its edit on Enter itself; the message still goes.
    if (enter && (field->IsFocused() || m_ChatFocusedLastFrame)) {
        SendChatMessage();
        field->ActivateInputField();
    }
}

void ServerLobbyView::LateUpdate() {
    auto* field = m_ChatMessageInputField ? m_ChatMessageInputField->GetComponent<Engine::UI::InputField>() : nullptr;
    // Stored after this frame's Update, so the next Update sees the earlier focus. If the field is
    // focused in frame 10 and Enter ends the edit in frame 11, the message still goes.
    m_ChatFocusedLastFrame = field && field->IsFocused();
}

bool ServerLobbyView::ChatHasFocus() const {
    auto* field = m_ChatMessageInputField ? m_ChatMessageInputField->GetComponent<Engine::UI::InputField>() : nullptr;
    return m_ChatFocusedLastFrame || (field && field->IsFocused());
}

void ServerLobbyView::ClearChatInput() {
    Online::SetField(m_ChatMessageInputField, "");
    if (auto* field = m_ChatMessageInputField ? m_ChatMessageInputField->GetComponent<Engine::UI::InputField>() : nullptr)
        field->DeactivateInputField();
    // Without this reset, Enter in the next frame would still count as typed in the chat.
    m_ChatFocusedLastFrame = false;
}

} // namespace Tarvex::View
