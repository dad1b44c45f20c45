#pragma once
#include <cstdint>
#include <string>

#include "engine/gfx/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A text element: rich text markup (see RichText.h) unless m_RichText is
// off, wrapped to the widget's width, aligned inside its rectangle. Set
// untrusted text through EscapeRichText first when rich text is on.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    bool RichText() const { return m_RichText; }

    TextSettings Settings() const;
    // The size the text needs at the given width (0: unwrapped).
    Vector2 PreferredSize(float width = 0) const;

    void Awake() override;
    void Draw(DrawContext& ctx, const UINode& node) override;

    static void Describe(ClassBuilder<Text>& c);

private:
    std::string m_Text;
    float m_FontSize = 24;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    bool m_Wrap = true;
    float m_LineSpacing = 1;
    bool m_Bold = false;
    bool m_Italic = false;

    // The last layout, kept while nothing that shapes it changes.
    TextLayout m_Layout;
    std::string m_LayoutText;
    TextSettings m_LayoutSettings;
    Vector2 m_LayoutBox;
    std::uint64_t m_LayoutFonts = 0;
    bool m_LayoutValid = false;
};

// Draws text in a screen rectangle with the object's outline, if any (for
// widgets that draw their own labels).
void DrawTextIn(DrawContext& ctx, const TextLayout& layout, const ScreenRect& rect, float alpha, const GameObject& owner);

} // namespace Engine::UI
