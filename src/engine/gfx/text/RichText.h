#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine::UI {

// The look of one span of rich text. Unset values fall back to the text
// element's own colour and size.
struct RichStyle {
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    bool operator==(const RichStyle&) const = default;
};

struct RichSpan {
    std::string text;  // UTF-8; may hold '\n'
    RichStyle style;
    bool operator==(const RichSpan&) const = default;
};

// Parses the markup of texts:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=red> ... </color>
//   <size=N> ... </size>   (pixels)
//   <b> ... </b>   <i> ... </i>   <br> (a line break)
// Tag names are case-insensitive and values may be quoted. Tags nest; a
// tag left open runs to the end. An unknown or malformed tag, or a closing
// tag with nothing to close, stays in the text as typed. "\r\n" becomes "\n".
// Adjacent spans of the same style are merged; empty spans are dropped.
std::vector<RichSpan> ParseRichText(std::string_view markup);

// The text with every tag removed (what a reader sees).
std::string StripRichText(std::string_view markup);

// Makes untrusted text (player names, chat) safe to put inside markup: it is
// shown exactly as written and cannot open or close tags. Every '<' is
// followed by an invisible word joiner (U+2060), so it no longer starts a
// tag; control characters become spaces and broken UTF-8 becomes U+FFFD.
std::string EscapeRichText(std::string_view text);

// Colour by markup value ("#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a name).
std::optional<Color> ParseMarkupColor(std::string_view value);

} // namespace Engine::UI
