#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Math.h"

struct ImDrawList;
struct ImFont;

namespace Engine::UI {

#define ENGINE_UI_TEXT_ANCHOR_VALUES(X) \
    X(UpperLeft, 0)                     \
    X(UpperCenter, 1)                   \
    X(UpperRight, 2)                    \
    X(MiddleLeft, 3)                    \
    X(MiddleCenter, 4)                  \
    X(MiddleRight, 5)                   \
    X(LowerLeft, 6)                     \
    X(LowerCenter, 7)                   \
    X(LowerRight, 8)
ENGINE_ENUM(TextAnchor, std::int32_t, ENGINE_UI_TEXT_ANCHOR_VALUES)

struct TextSettings {
    float fontSize = 24;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
};

// A screen rectangle in logical pixels, y pointing down.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct LaidGlyph {
    char32_t codepoint = 0;
    float x = 0, y = 0;  // top-left of the glyph's line box at its size
    float size = 0;
    Color color;
    bool bold = false;     // drawn with the bold face
    bool fauxBold = false; // drawn twice (no bold glyph for it)
    bool italic = false;
    float baseline = 0;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // positions relative to the box's top-left
    Vector2 size;                   // of the text block
    int lines = 0;
};

// Lays out (rich) text in a box of the given width, wrapping at spaces and
// between CJK characters when settings.wrap is set; alignment is applied
// inside boxSize. Needs the font atlas (Fonts); gives an empty layout
// without it.
TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vector2 boxSize);
// The size the text needs (no alignment), wrapped at maxWidth when > 0.
Vector2 MeasureText(std::string_view text, const TextSettings& settings, float maxWidth = 0);

// Draws laid-out text at a screen position. With colorOverride every glyph
// takes that colour (outlines and shadows). Alpha multiplies every glyph.
void DrawTextLayout(ImDrawList& list, const TextLayout& layout, Vector2 origin, float alpha,
                    const Color* colorOverride = nullptr);

} // namespace Engine::UI
