#pragma once
#include <cstdint>
#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

#define ENGINE_UI_CONTENT_TYPE_VALUES(X) \
    X(Standard, 0)                       \
    X(IntegerNumber, 1)                  \
    X(DecimalNumber, 2)                  \
    X(Alphanumeric, 3)                   \
    X(Password, 4)
ENGINE_ENUM(ContentType, std::int32_t, ENGINE_UI_CONTENT_TYPE_VALUES)

// A one-line (or multi-line) text entry. A press focuses it; typing appends
// at the end, Backspace removes the last character, Enter ends the edit
// (adds a line break when multi-line), Escape ends it and restores the text
// it had when focused, and a press elsewhere ends it. The text is kept
// exactly as typed (never trimmed, markup never interpreted) within the
// character limit (in characters, 0 for none) and the content type.
// The field draws its text, or the placeholder while empty, inside its
// rectangle over the background image of its object.
class InputField : public Selectable {
    ENGINE_COMPONENT(InputField)
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Cut to the character limit and the content type; notifies on change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    const std::string& Placeholder() const { return m_Placeholder; }
    // Asks the fonts for the placeholder's glyphs, as the text does.
    void SetPlaceholder(std::string text);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing as the keyboard would (the event system calls it each frame
    // while focused with the frame's text and key presses).
    void Type(const std::string& utf8);
    void PressKey(const std::string& canonicalKey);

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | PointerClickEvent; }
    bool TakesFocus() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void UpdateSelected() override;
    void OnDisable() override;
    void Draw(DrawContext& ctx, const UINode& node) override;

    static void Describe(ClassBuilder<InputField>& c);

private:
    bool Accepts(char32_t cp, const std::string& current) const;
    std::string Filter(const std::string& text) const;
    void Set(const std::string& text, bool notify);
    void End(bool restore);

    std::string m_Text;
    std::string m_Placeholder;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    bool m_MultiLine = false;
    float m_FontSize = 24;
    Color m_TextColor{0.1f, 0.1f, 0.1f, 1};
    Color m_PlaceholderColor{0.45f, 0.45f, 0.45f, 1};
    float m_Padding = 10;

    bool m_Focused = false;
    std::string m_OriginalText;
    double m_FocusTime = 0;
};

} // namespace Engine::UI
