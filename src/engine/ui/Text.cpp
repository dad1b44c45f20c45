/*
 * Turns a string and its style fields into a laid-out block of glyphs and draws it in the widget's
 * screen rectangle. Changing the string requests its glyphs at once, while layout waits until
 * Draw, which keeps the result and reuses it as long as its inputs match. Setters therefore need
 * not mark anything dirty. Measuring goes through the same settings but leaves the kept layout
 * alone.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/text/EnumJson.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/ui/DrawUtil.h"
#include "engine/ui/Outline.h"

namespace Engine::UI {

ENGINE_REGISTER(Text, Graphic) { Text::Describe(c); }

void Text::Describe(ClassBuilder<Text>& c) {
    c.Field("m_Text", &Text::m_Text);
    c.Field("m_FontSize", &Text::m_FontSize);
    c.Field("m_Alignment", &Text::m_Alignment);
    c.Field("m_RichText", &Text::m_RichText);
    c.Field("m_Wrap", &Text::m_Wrap);
    c.Field("m_LineSpacing", &Text::m_LineSpacing);
    c.Field("m_Bold", &Text::m_Bold);
    c.Field("m_Italic", &Text::m_Italic);
}

void Text::Awake() { Fonts::RequestGlyphs(m_Text); }

void Text::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Fonts::RequestGlyphs(m_Text);
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = m_FontSize;
    s.color = DrawColor();
    s.alignment = m_Alignment;
    s.richText = m_RichText;
    s.wrap = m_Wrap;
    s.lineSpacing = m_LineSpacing;
    s.bold = m_Bold;
    s.italic = m_Italic;
    return s;
}

Vector2 Text::PreferredSize(float width) const { return MeasureText(m_Text, Settings(), width); }

namespace {
// Must compare each field that Settings() fills in; one left out would let Draw keep a stale
// layout after that field changed.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.color == b.color && a.alignment == b.alignment && a.richText == b.richText &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing && a.bold == b.bold && a.italic == b.italic;
}
} // namespace

void DrawTextIn(DrawContext& ctx, const TextLayout& layout, const ScreenRect& rect, float alpha, const GameObject& owner) {
    const Vector2 origin{rect.x, rect.y};
    if (const Outline* o = Outline::Of(owner)) {
        const Color c = o->EffectColor();
        const Vector2 d = o->EffectDistance();
        // Four copies go to the diagonal corners, so a distance of (1, -1) draws at (1, -1), (1,
        // 1), (-1, -1) and (-1, 1). The text itself comes last to lie on top of them.
        for (const Vector2 off : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
            DrawTextLayout(*ctx.list, layout, origin + off, alpha, &c);
    }
    DrawTextLayout(*ctx.list, layout, origin, alpha);
}

void Text::Draw(DrawContext& ctx, const UINode& node) {
    if (m_Text.empty() || node.alpha <= 0.002f) return;
    const ScreenRect r = ToScreen(node.rect);
    // Texts are laid out in their own units and drawn scaled with the widget.
    const float scale = node.scale.y != 0 ? node.scale.y : 1;
    TextSettings settings = Settings();
    settings.fontSize *= scale;
    const Vector2 box{r.w, r.h};
    // The key holds the scaled font size (24 at scale 1.5 is laid out at 36), so a widget changing
    // scale is laid out anew each time. Position and alpha are applied when drawing and are not
    // part of it.
    if (!m_LayoutValid || m_LayoutText != m_Text || !SameSettings(m_LayoutSettings, settings) || !(m_LayoutBox == box) ||
        m_LayoutFonts != Fonts::Generation()) {
        m_Layout = LayoutText(m_Text, settings, box);
        m_LayoutText = m_Text;
        m_LayoutSettings = settings;
        m_LayoutBox = box;
        m_LayoutFonts = Fonts::Generation();
        m_LayoutValid = true;
    }
    DrawTextIn(ctx, m_Layout, r, node.alpha, GetGameObject());
}

} // namespace Engine::UI
