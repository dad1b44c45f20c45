/*
 * Turns tag markup into runs of text that each carry one style, and escapes plain text for use
 * inside that markup. ParseRichText walks the bytes from left to right, lets ReadTag judge a '<',
 * and keeps the open tags as stacks for colour and size and counters for bold and italic. The text
 * between tags goes to SpanBuilder with the style in force at that moment, so a run has to be
 * flushed before a tag changes that state. StripRichText reuses the same parse and so drops just
 * the tags that the parse applies.
 */
#include "engine/gfx/text/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/gfx/text/Utf8.h"

namespace Engine::UI {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed: std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct NamedColor {
    const char* name;
    unsigned rgb;
};
// Names must be in lower case, because ParseMarkupColor lowers its input before comparing. The
// array size must match the entries: with fewer, the rest would hold null names, which the string
// comparison cannot take.
constexpr std::array<NamedColor, 22> kNamed{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},  {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
}};

// Accepts a number that fills the whole value, above 0 and up to 512: "24" and "12.5" pass, "24px"
// leaves ptr short of end, and "0" or "600" fail the range.
std::optional<float> ParseSize(std::string_view value) {
    float v = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v) || v <= 0 || v > 512) return std::nullopt;
    return v;
}

enum class TagKind { Color, Size, Bold, Italic, Break };

// ReadTag sets color and size on opening tags of the matching kind, so ParseRichText may
// dereference them once it knows the kind and that the tag is not closing.
struct Tag {
    TagKind kind;
    bool closing = false;
    std::optional<Color> color;
    std::optional<float> size;
    std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

// Reads a tag at text[pos] == '<'; nothing when it is not a known, well-formed tag.
std::optional<Tag> ReadTag(std::string_view text, std::size_t pos) {
    constexpr std::size_t kMaxTag = 64;
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos || close - pos > kMaxTag) return std::nullopt;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    // Another '<' before the '>' means this one is plain text: in "1 < 2 <b>" the first '<' is
    // refused here and the second is then read as a tag of its own.
    if (body.find('<') != std::string_view::npos || body.find('\n') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = close - pos + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    bool hasValue = false;
    if (const auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        hasValue = true;
        // Quotes come off only as a matching pair; a lone or mixed quote stays in the value, which
        // then fails to parse as a colour or size.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    const std::string lower = Lower(name);
    if (lower == "color") {
        tag.kind = TagKind::Color;
        // A closing tag may not carry a value, so "</color=red>" is refused, while an opening one
        // must carry a value that parses.
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        if (!hasValue) return std::nullopt;
        tag.color = ParseMarkupColor(value);
        return tag.color ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (lower == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
        if (!hasValue) return std::nullopt;
        tag.size = ParseSize(value);
        return tag.size ? std::optional<Tag>(tag) : std::nullopt;
    }
    if (hasValue) return std::nullopt;
    if (lower == "b") tag.kind = TagKind::Bold;
    else if (lower == "i") tag.kind = TagKind::Italic;
    else if (lower == "br" && !tag.closing) tag.kind = TagKind::Break;
    else return std::nullopt;
    return tag;
}

class SpanBuilder {
public:
    void Append(std::string_view text, const RichStyle& style) {
        if (text.empty()) return;
        // Text joins the last span when the styles are equal. "a<b></b>c" gives the single span
        // "ac", since the empty bold run returned above and left nothing between.
        if (m_Spans.empty() || !(m_Spans.back().style == style)) m_Spans.push_back({std::string(), style});
        m_Spans.back().text.append(text);
    }
    std::vector<RichSpan> Take() { return std::move(m_Spans); }

private:
    std::vector<RichSpan> m_Spans;
};

} // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        // The digits were checked above, so HexDigit cannot give -1 here. Two digits make a byte:
        // "80" is 8 * 16 + 0 = 128, about 0.5.
        auto pair = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
        // One digit counts as if written twice, hence 17 = 16 + 1: "F" gives 15 * 17 = 255, the
        // same as "FF".
        auto single = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
        switch (hex.size()) {
            case 3: return Color{single(0), single(1), single(2), 1};
            case 4: return Color{single(0), single(1), single(2), single(3)};
            case 6: return Color{pair(0), pair(2), pair(4), 1};
            case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
            default: return std::nullopt;
        }
    }
    const std::string lower = Lower(value);
    for (const auto& n : kNamed)
        if (lower == n.name)
            return Color{static_cast<float>((n.rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((n.rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(n.rgb & 0xFF) / 255.0f, 1};
    return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view markup) {
    SpanBuilder out;
    // Stacks let a closing tag bring back the outer value. Each kind is tracked by itself, so tags
    // of different kinds may close in any order: in "<b><i>x</b>y</i>" the y is still italic.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    auto style = [&] {
        RichStyle s;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    };
    std::size_t runStart = 0;
    std::size_t pos = 0;
    // Emits the bytes from runStart up to end in the current style. It leaves runStart alone, so
    // the loop must move it past what was consumed.
    auto flush = [&](std::size_t end) {
        out.Append(markup.substr(runStart, end - runStart), style());
    };
    while (pos < markup.size()) {
        const char c = markup[pos];
        if (c == '\r') {
            flush(pos);
            // A lone '\r' becomes '\n' as well. A plain '\n' needs no handling and simply stays in
            // its run.
            const bool pair = pos + 1 < markup.size() && markup[pos + 1] == '\n';
            out.Append("\n", style());
            pos += pair ? 2 : 1;
            runStart = pos;
            continue;
        }
        if (c != '<') {
            ++pos;
            continue;
        }
        const auto tag = ReadTag(markup, pos);
        bool applied = false;
        if (tag) {
            applied = true;
            // A closing tag with nothing open stays as text.
            if (tag->closing) {
                if ((tag->kind == TagKind::Color && colors.empty()) || (tag->kind == TagKind::Size && sizes.empty()) ||
                    (tag->kind == TagKind::Bold && bold == 0) || (tag->kind == TagKind::Italic && italic == 0))
                    applied = false;
            }
        }
        // runStart does not move, so the '<' stays in the current run and the bytes after it are
        // scanned as ordinary text.
        if (!applied) {
            ++pos;
            continue;
        }
        flush(pos);
        switch (tag->kind) {
            case TagKind::Color:
                if (tag->closing) colors.pop_back();
                else colors.push_back(*tag->color);
                break;
            case TagKind::Size:
                if (tag->closing) sizes.pop_back();
                else sizes.push_back(*tag->size);
                break;
            case TagKind::Bold: bold += tag->closing ? -1 : 1; break;
            case TagKind::Italic: italic += tag->closing ? -1 : 1; break;
            case TagKind::Break: out.Append("\n", style()); break;
        }
        pos += tag->length;
        runStart = pos;
    }
    flush(markup.size());
    return out.Take();
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const RichSpan& s : ParseRichText(markup)) out += s.text;
    return out;
}

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = DecodeUtf8(text, pos);
        // Line breaks and tabs fall in these ranges too, so escaped text stays on one line.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
            out += ' ';
        } else if (cp == '<') {
            // With the joiner in front, the name ReadTag sees matches no tag. Itemise later drops
            // the joiner as zero-width, so it takes no room in the layout.
            out += '<';
            AppendUtf8(out, 0x2060);
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

} // namespace Engine::UI
