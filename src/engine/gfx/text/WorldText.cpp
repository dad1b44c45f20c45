/*
 * Draws text at world positions through one world-to-screen mapping that every text shares.
 * DrawAll sorts the texts it finds, and each one maps its position, scales its font, lays itself
 * out and adds itself to the draw list. Glyphs are requested before drawing, on waking and on a
 * change of text.
 */
#include "engine/gfx/text/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/text/EnumJson.h"
#include "engine/gfx/text/Fonts.h"

namespace Engine::UI {

ENGINE_REGISTER(WorldText, Engine::Component) { WorldText::Describe(c); }

void WorldText::Describe(ClassBuilder<WorldText>& c) {
    c.Field("m_Text", &WorldText::m_Text);
    c.Field("m_Color", &WorldText::m_Color);
    c.Field("m_FontSize", &WorldText::m_FontSize);
    c.Field("m_Alignment", &WorldText::m_Alignment);
    c.Field("m_RichText", &WorldText::m_RichText);
    c.Field("m_Bold", &WorldText::m_Bold);
    c.Field("m_OutlineColor", &WorldText::m_OutlineColor);
    c.Field("m_SortingOrder", &WorldText::m_SortingOrder);
}

namespace {
WorldToScreen& Mapping() {
    static WorldToScreen mapping;
    return mapping;
}
constexpr float kScreenHeight = 720;
} // namespace

void SetWorldToScreen(WorldToScreen mapping) { Mapping() = std::move(mapping); }

bool MapWorldToScreen(const Vector3& world, Vector2& screen, float& scale) {
    if (Mapping()) return Mapping()(world, screen, scale);
    // The y axis flips here: world y 100 becomes screen y 620.
    screen = {world.x, kScreenHeight - world.y};
    scale = 1;
    return true;
}

void WorldText::Awake() { Fonts::RequestGlyphs(m_Text); }

void WorldText::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Fonts::RequestGlyphs(m_Text);
}

// Size 24 on an object of scale 2 gives 48 at view scale 0.5 or 1, and 96 at view scale 2. A
// mirrored object (negative y scale) counts by its absolute value.
float WorldText::DrawnFontSize(float viewScale) const {
    // A view zoomed out shrinks the world but not its words below their own
    // size, so labels stay readable; zoomed in, they grow with the world.
    return m_FontSize * std::max(viewScale, 1.0f) * std::fabs(GetTransform().LossyScale().y);
}

void WorldText::Draw(ImDrawList& list) {
    if (m_Text.empty() || m_Color.a <= 0) return;
    Vector2 screen;
    float scale = 1;
    if (!MapWorldToScreen(GetTransform().Position(), screen, scale)) return;
    const float size = DrawnFontSize(scale);
    // Written as a negation so that a NaN size is rejected too.
    if (!(size > 0.5f) || size > 1000) return;
    TextSettings s;
    s.fontSize = size;
    s.color = m_Color;
    s.richText = m_RichText;
    s.wrap = false;
    s.bold = m_Bold;
    s.alignment = m_Alignment;
    // Lay out in a zero box: the alignment then places the text around the point.
    const TextLayout layout = LayoutText(m_Text, s, {0, 0});
    // A sixteenth of the size, but at least one pixel: 48 gives 3, 12 gives 1.
    const float offset = std::max(1.0f, size / 16.0f);
    if (m_OutlineColor.a > 0)
        for (const Vector2 d : {Vector2{offset, offset}, Vector2{-offset, offset}, Vector2{offset, -offset}, Vector2{-offset, -offset}})
            DrawTextLayout(list, layout, screen + d, 1, &m_OutlineColor);
    DrawTextLayout(list, layout, screen, 1);
}

void WorldText::DrawAll(ImDrawList& list) {
    auto texts = Runtime::Get().FindObjectsOfType<WorldText>();
    // Stable, so texts of equal order keep the order they were found in.
    std::stable_sort(texts.begin(), texts.end(), [](WorldText* a, WorldText* b) { return a->m_SortingOrder < b->m_SortingOrder; });
    for (WorldText* t : texts) t->Draw(list);
}

} // namespace Engine::UI
