/*
 * Turns a string into positioned glyphs and draws them through an ImGui draw list. Itemise
 * flattens the styled spans into one item per character with its advance, BreakLines cuts that
 * list into index ranges, and LayoutText aligns the lines in the box and emits the glyphs.
 * MeasureText runs the same first two steps, so both agree on size for the same width. The regular
 * font must exist before items are built, which is why both return early without it.
 * DrawTextLayout works from a finished layout and can be called on it repeatedly.
 */
#include "engine/gfx/text/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/RichText.h"
#include "engine/gfx/text/Utf8.h"

namespace Engine::UI {

namespace {

constexpr float kItalicSlant = 0.21f;

// One character after markup and style fallbacks are resolved. The bold flag means the bold face
// has the glyph, while fauxBold means bold was asked for but the regular face must serve; the two
// are never both set.
struct Item {
    char32_t cp;
    float size;
    Color color;
    bool bold, fauxBold, italic;
    float advance;
    bool newline, space;
};

bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// East Asian line-breaking rules: closing marks, small kana and the
// prolonged-sound mark never begin a line; opening brackets never end one.
bool NoLineStart(char32_t cp) {
    // The ASCII marks matter where Latin punctuation follows a CJK character. BreakLines consults
    // this list for breaks beside CJK characters, not for breaks at spaces.
    static constexpr std::u32string_view marks =
        U"、。，．・：；？！ー〜‐…‥）」』】〕〉》｝］〙〗ヽヾゝゞ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"％),.:;!?%]}";
    return marks.find(cp) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t cp) {
    static constexpr std::u32string_view marks = U"（「『【〔〈《｛［〘〖([{";
    return marks.find(cp) != std::u32string_view::npos;
}

// Gives the width at the wanted size by scaling the glyph's width at BaseSize: 16 pixels at 32
// become 12 at 24. The bold face is tried first, and usedBold tells the caller whether it served.
// Fonts::Regular() must not be null.
float Advance(char32_t cp, bool bold, float size, bool& usedBold) {
    usedBold = false;
    ImFont* font = Fonts::Regular();
    if (bold && Fonts::Bold()) {
        if (const ImFontGlyph* g = Fonts::Bold()->FindGlyphNoFallback(static_cast<ImWchar>(cp))) {
            usedBold = true;
            return g->AdvanceX * size / Fonts::BaseSize;
        }
    }
    const ImFontGlyph* g = cp <= 0xFFFF ? font->FindGlyphNoFallback(static_cast<ImWchar>(cp)) : nullptr;
    if (!g) {
        // The fallback's width is used for now. A layout made at this point keeps that width after
        // the atlas gains the glyph, until the text is laid out again.
        Fonts::RequestGlyph(cp);
        g = font->FindGlyph(static_cast<ImWchar>(cp <= 0xFFFF ? cp : ReplacementChar));
    }
    return g ? g->AdvanceX * size / Fonts::BaseSize : 0;
}

std::vector<Item> Itemise(std::string_view text, const TextSettings& settings) {
    std::vector<RichSpan> spans;
    if (settings.richText) spans = ParseRichText(text);
    else spans.push_back({std::string(text), {}});
    std::vector<Item> items;
    items.reserve(text.size());
    for (const RichSpan& span : spans) {
        const float size = span.style.size.value_or(settings.fontSize);
        const Color color = span.style.color.value_or(settings.color);
        const bool bold = settings.bold || span.style.bold;
        const bool italic = settings.italic || span.style.italic;
        std::size_t pos = 0;
        while (pos < span.text.size()) {
            char32_t cp = DecodeUtf8(span.text, pos);
            Item it{cp, size, color, false, false, italic, 0, false, false};
            if (cp == '\n') {
                // The item keeps its size though it has no advance, because BreakLines takes the
                // height of an empty line from it.
                it.newline = true;
                items.push_back(it);
                continue;
            }
            // This also drops '\r', so "\r\n" gives one line break even when rich text is off and
            // ParseRichText has not normalised it.
            if (IsZeroWidth(cp) || cp < 0x20 || cp == 0x7F) {
                if (cp != '\t') continue;
            }
            if (cp == '\t') {
                bool b = false;
                it.cp = ' ';
                // A tab is a single space item four spaces wide, so a line can break at it and it
                // is trimmed from a line's end like other spaces.
                it.advance = Advance(' ', bold, size, b) * 4;
                it.space = true;
                items.push_back(it);
                continue;
            }
            bool usedBold = false;
            it.advance = Advance(cp, bold, size, usedBold);
            it.bold = usedBold;
            it.fauxBold = bold && !usedBold;
            // Room for the second, shifted copy that DrawTextLayout draws; the formula must match
            // the offset there. It is 1 pixel at size 24 and 2 at size 56.
            if (it.fauxBold) it.advance += std::max(1.0f, size / 28.0f);
            // U+3000 is the ideographic space. A no-break space is not counted, so it offers no
            // place to break.
            it.space = cp == ' ' || cp == 0x3000;
            items.push_back(it);
        }
    }
    return items;
}

struct Line {
    std::size_t begin, end;  // items [begin, end)
    float width = 0, height = 0, ascent = 0;
};

// Fills lines greedily and remembers the latest place where a break is allowed, going back to it
// when an item does not fit. A second pass then measures each line.
std::vector<Line> BreakLines(const std::vector<Item>& items, const TextSettings& settings, float maxWidth) {
    std::vector<Line> lines;
    const bool wrap = settings.wrap && maxWidth > 0;
    constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();
    std::size_t lineStart = 0, i = 0;
    // A line would end before breakEnd and the next begin at breakNext. They differ at a space,
    // which belongs to neither line: in "ab cd" they are 2 and 3. npos means the line has no break
    // place yet.
    std::size_t breakEnd = npos, breakNext = npos;
    float x = 0;
    auto push = [&](std::size_t end) {
        lines.push_back({lineStart, end});
        x = 0;
        breakEnd = breakNext = npos;
    };
    // Between two items, a line may break unless the East Asian rules forbid it.
    const auto breakable = [&items](std::size_t k) {
        return k >= items.size() || (!NoLineStart(items[k].cp) && !NoLineEnd(items[k - 1].cp));
    };
    while (i < items.size()) {
        const Item& it = items[i];
        if (it.newline) {
            push(i);
            lineStart = ++i;
            continue;
        }
        // The i > lineStart test lets each line take at least one item, however narrow the box;
        // without it the loop would never advance. The 0.01 absorbs rounding in the summed
        // advances.
        if (wrap && i > lineStart && x + it.advance > maxWidth + 0.01f) {
            if (it.space) {
                push(i);
                lineStart = ++i;
            } else if (breakNext != npos) {
                // Copied first because push resets breakNext. Setting i back makes the items after
                // the break be measured again on the new line.
                const std::size_t next = breakNext;
                push(breakEnd);
                lineStart = i = next;
            } else {
                // No break place on this line, so a long word is cut right before the item that
                // does not fit.
                push(i);
                lineStart = i;
            }
            continue;
        }
        // Allows a break before this character, which counts when none may follow it. In "字漢。", if
        // "。" does not fit, the line breaks before "漢" and both move down together.
        if (IsCjk(it.cp) && i > lineStart && breakable(i)) breakEnd = breakNext = i;
        x += it.advance;
        if (it.space) {
            breakEnd = i;
            breakNext = i + 1;
        } else if (IsCjk(it.cp) && breakable(i + 1)) {
            breakEnd = breakNext = i + 1;
        }
        ++i;
    }
    // The last line has no newline to push it. Text that ends in '\n' therefore gets an empty line
    // at the end: "a\n" gives two lines.
    if (!items.empty()) lines.push_back({lineStart, items.size()});

    const ImFont* font = Fonts::Regular();
    const float ascentRatio = font->Ascent / Fonts::BaseSize;
    for (Line& line : lines) {
        float maxSize = 0, width = 0, widthNoTrail = 0;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            maxSize = std::max(maxSize, items[k].size);
            width += items[k].advance;
            if (!items[k].space) widthNoTrail = width;
        }
        if (maxSize == 0) {
            // An empty line is as tall as the text around it.
            maxSize = line.end < items.size() ? items[line.end].size : settings.fontSize;
        }
        // Spaces at the end of a line are left out, so centred and right-aligned lines are placed
        // by their visible text.
        line.width = widthNoTrail;
        line.height = maxSize * settings.lineSpacing;
        line.ascent = maxSize * ascentRatio;
    }
    return lines;
}

} // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, Vector2 boxSize) {
    TextLayout out;
    if (!Fonts::Regular() || text.empty()) return out;
    const std::vector<Item> items = Itemise(text, settings);
    const std::vector<Line> lines = BreakLines(items, settings, boxSize.x);
    float total = 0, widest = 0;
    for (const Line& l : lines) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    out.size = {widest, total};
    out.lines = static_cast<int>(lines.size());
    const int a = static_cast<int>(settings.alignment);
    // Relies on TextAnchor's values running row by row, three to a row: MiddleRight is 5, so row 1
    // and column 2.
    const int row = a / 3, col = a % 3;
    // With a box 100 high and 40 of text, y starts at 0, 30 or 60. Text taller than the box gives
    // a negative start and sticks out; nothing is clipped here.
    float y = row == 0 ? 0 : row == 1 ? (boxSize.y - total) * 0.5f : boxSize.y - total;
    const float ascentRatio = Fonts::Regular()->Ascent / Fonts::BaseSize;
    for (const Line& line : lines) {
        float x = col == 0 ? 0 : col == 1 ? (boxSize.x - line.width) * 0.5f : boxSize.x - line.width;
        const float baseline = y + line.ascent;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Item& it = items[k];
            if (!it.space && !it.newline) {
                LaidGlyph g;
                g.codepoint = it.cp;
                g.x = x;
                // Glyphs of different sizes share one baseline. With an ascent ratio of 0.9, sizes
                // 40 and 20 on one line have their baseline at 36 and their tops at 0 and 18.
                g.y = baseline - it.size * ascentRatio;
                g.size = it.size;
                g.color = it.color;
                g.bold = it.bold;
                g.fauxBold = it.fauxBold;
                g.italic = it.italic;
                g.baseline = baseline;
                out.glyphs.push_back(g);
            }
            x += it.advance;
        }
        y += line.height;
    }
    return out;
}

// A maxWidth of 0 turns wrapping off, so only the line breaks in the text split it.
Vector2 MeasureText(std::string_view text, const TextSettings& settings, float maxWidth) {
    if (!Fonts::Regular() || text.empty()) return {};
    const std::vector<Item> items = Itemise(text, settings);
    const std::vector<Line> lines = BreakLines(items, settings, maxWidth);
    Vector2 size;
    for (const Line& l : lines) {
        size.y += l.height;
        size.x = std::max(size.x, l.width);
    }
    return size;
}

void DrawTextLayout(ImDrawList& list, const TextLayout& layout, Vector2 origin, float alpha, const Color* colorOverride) {
    ImFont* regular = Fonts::Regular();
    if (!regular || layout.glyphs.empty()) return;
    ImFont* bold = Fonts::Bold();
    list.PushTextureID(Fonts::Atlas()->TexID);
    // Whole pixels for the block's origin; the glyph offsets within it keep their fractions.
    origin = {std::round(origin.x), std::round(origin.y)};
    for (const LaidGlyph& g : layout.glyphs) {
        Color c = colorOverride ? *colorOverride : g.color;
        c.a *= alpha;
        if (c.a <= 0.002f) continue;
        const ImU32 col = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
        ImFont* font = g.bold && bold ? bold : regular;
        // Same substitution as in Advance, so the glyph drawn is the one whose width was reserved.
        const ImWchar ch = static_cast<ImWchar>(g.codepoint <= 0xFFFF ? g.codepoint : ReplacementChar);
        // Taken before either copy is drawn, so the slant below reaches the vertices of both the
        // glyph and its faux-bold copy, and no earlier ones.
        const int first = list.VtxBuffer.Size;
        const ImVec2 pos(origin.x + g.x, origin.y + g.y);
        font->RenderChar(&list, g.size, pos, col, ch);
        if (g.fauxBold) font->RenderChar(&list, g.size, ImVec2(pos.x + std::max(1.0f, g.size / 28.0f), pos.y), col, ch);
        if (g.italic) {
            const float baseline = origin.y + g.baseline;
            for (int v = first; v < list.VtxBuffer.Size; ++v)
                list.VtxBuffer[v].pos.x += (baseline - list.VtxBuffer[v].pos.y) * kItalicSlant;
        }
    }
    list.PopTextureID();
}

} // namespace Engine::UI
