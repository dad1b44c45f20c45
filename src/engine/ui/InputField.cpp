#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/text/EnumJson.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

ENGINE_REGISTER(InputField, Selectable) { InputField::Describe(c); }

void InputField::Describe(ClassBuilder<InputField>& c) {
    c.Field("m_Text", &InputField::m_Text);
    c.Field("m_Placeholder", &InputField::m_Placeholder);
    c.Field("m_CharacterLimit", &InputField::m_CharacterLimit);
    c.Field("m_ContentType", &InputField::m_ContentType);
    c.Field("m_MultiLine", &InputField::m_MultiLine);
    c.Field("m_FontSize", &InputField::m_FontSize);
    c.Field("m_TextColor", &InputField::m_TextColor);
    c.Field("m_PlaceholderColor", &InputField::m_PlaceholderColor);
    c.Field("m_Padding", &InputField::m_Padding);
}

bool InputField::Accepts(char32_t cp, const std::string& current) const {
    if (cp == '\n') return m_MultiLine;
    if (cp < 0x20 || cp == 0x7F) return false;
    switch (m_ContentType) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::IntegerNumber: return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty());
        case ContentType::DecimalNumber:
            return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty()) ||
                   (cp == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    std::size_t count = 0, pos = 0;
    while (pos < text.size()) {
        if (m_CharacterLimit > 0 && count >= static_cast<std::size_t>(m_CharacterLimit)) break;
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(text, pos);
        if (!Accepts(cp, out)) continue;
        // Valid sequences are kept byte for byte; broken bytes become U+FFFD.
        if (cp == ReplacementChar) AppendUtf8(out, cp);
        else out.append(text, start, pos - start);
        ++count;
    }
    return out;
}

void InputField::Set(const std::string& text, bool notify) {
    std::string filtered = Filter(text);
    if (filtered == m_Text) return;
    m_Text = std::move(filtered);
    Fonts::RequestGlyphs(m_Text);
    if (notify) OnValueChanged.Invoke(m_Text);
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetPlaceholder(std::string text) {
    m_Placeholder = std::move(text);
    Fonts::RequestGlyphs(m_Placeholder);
}
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

void InputField::Type(const std::string& utf8) {
    if (!m_Focused || utf8.empty()) return;
    std::string next = m_Text;
    std::size_t count = Utf8Length(next), pos = 0;
    while (pos < utf8.size()) {
        if (m_CharacterLimit > 0 && count >= static_cast<std::size_t>(m_CharacterLimit)) break;
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (!Accepts(cp, next)) continue;
        if (cp == ReplacementChar) AppendUtf8(next, cp);
        else next.append(utf8, start, pos - start);
        ++count;
    }
    if (next == m_Text) return;
    m_Text = std::move(next);
    Fonts::RequestGlyphs(m_Text);
    OnValueChanged.Invoke(m_Text);
}

void InputField::PressKey(const std::string& key) {
    if (!m_Focused) return;
    if (key == "backspace") {
        if (m_Text.empty()) return;
        m_Text = Utf8DropLast(m_Text);
        OnValueChanged.Invoke(m_Text);
    } else if (key == "return" || key == "keypadenter") {
        if (m_MultiLine) Type("\n");
        else End(false);
    } else if (key == "escape") {
        End(true);
    }
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
    else End(false);
}

void InputField::OnSelect() {
    if (m_Focused || !IsInteractable()) return;
    m_Focused = true;
    m_OriginalText = m_Text;
    m_FocusTime = Time::RealtimeSinceStartup();
    Input::StartTextInput();
}

void InputField::OnDeselect() { End(false); }

void InputField::End(bool restore) {
    if (!m_Focused) return;
    m_Focused = false;
    Input::StopTextInput();
    if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
    if (restore && m_Text != m_OriginalText) {
        m_Text = m_OriginalText;
        OnValueChanged.Invoke(m_Text);
    }
    OnEndEdit.Invoke(m_Text);
}

void InputField::UpdateSelected() {
    if (!m_Focused) return;
    if (!IsInteractable()) {
        End(false);
        return;
    }
    Type(Input::TextInput());
    for (const std::string& key : std::vector<std::string>(Input::KeyPresses())) {
        if (!m_Focused) break;
        PressKey(key);
    }
}

void InputField::OnDisable() {
    End(false);
    Selectable::OnDisable();
}

void InputField::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) BeginPress();
}

void InputField::OnPointerUp(const PointerEventData&) { EndPress(); }

void InputField::Draw(DrawContext& ctx, const UINode& node) {
    const ScreenRect r = ToScreen(node.rect);
    const float scale = node.scale.y != 0 ? node.scale.y : 1;
    const float pad = m_Padding * scale;
    const ScreenRect box{r.x + pad, r.y, r.w - 2 * pad, r.h};
    TextSettings s;
    s.fontSize = m_FontSize * scale;
    s.richText = false;  // shown exactly as typed
    s.wrap = m_MultiLine;
    s.alignment = m_MultiLine ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
    std::string shown = m_Text;
    if (m_ContentType == ContentType::Password) shown.assign(Utf8Length(m_Text), '*');
    const bool empty = shown.empty();
    s.color = empty ? m_PlaceholderColor : m_TextColor;
    ctx.list->PushClipRect(ImVec2(r.x, r.y), ImVec2(r.x + r.w, r.y + r.h), true);
    TextLayout layout = LayoutText(empty ? m_Placeholder : shown, s, {box.w, box.h});
    // A line longer than the field shows its end while typing.
    float shift = 0;
    if (!m_MultiLine && !empty && layout.size.x > box.w) shift = layout.size.x - box.w;
    DrawTextLayout(*ctx.list, layout, {box.x - shift, box.y}, node.alpha);
    if (m_Focused && std::fmod(Time::RealtimeSinceStartup() - m_FocusTime, 1.0) < 0.5) {
        const float x = box.x + (empty ? 0 : layout.size.x - shift) + 1;
        const float h = s.fontSize;
        const float y = m_MultiLine ? box.y + std::max(0.0f, layout.size.y - h) : box.y + (box.h - h) * 0.5f;
        ctx.list->AddRectFilled(ImVec2(x, y), ImVec2(x + std::max(1.0f, 2 * scale), y + h), ToImColor(m_TextColor, node.alpha));
    }
    ctx.list->PopClipRect();
}

} // namespace Engine::UI
