#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace Engine::UI {

// The one font atlas of the widget layer: DejaVu Sans for Latin (with the
// Turkish letters), Greek and Cyrillic, plus a Latin-only bold face. Once a
// text needs a character those lack, Noto Sans CJK is merged in with kana,
// the common Chinese and Japanese Han characters and CJK punctuation. The
// faces are found through fontconfig by family (the Debian packages
// fonts-dejavu-core and fonts-noto-cjk); a missing one is logged as an error
// naming its package. Glyphs are rasterised once at BaseSize pixels and
// scaled for other sizes. Other characters the font files have (Hangul
// syllables, rarer Han) are added when a text first uses them: the atlas is
// rebuilt before the next frame, so such a text shows them one frame late
// (texts ask for their characters when they are set, usually well before).
class Fonts {
public:
    static constexpr float BaseSize = 32.0f;

    // Builds the atlas on first use and whenever glyphs were requested.
    // Returns true when it was (re)built. Never call inside an ImGui frame.
    static bool EnsureBuilt();
    static bool IsBuilt();
    static ImFontAtlas* Atlas();  // created on first call; owned here
    static ImFont* Regular();     // null until built
    static ImFont* Bold();        // Latin-only; null when no bold face
    // Counts the builds, so a renderer knows to upload the atlas again.
    static std::uint64_t Generation();

    // Asks for the glyphs of a text that the atlas lacks and a font file has.
    static void RequestGlyphs(std::string_view utf8);
    static void RequestGlyph(char32_t codepoint);
    static bool HasPendingGlyphs();
    // Whether the built atlas can draw the code point (not its fallback).
    static bool HasGlyph(char32_t codepoint);
    // Whether the CJK face is in use (a text needed it).
    static bool UsesCjkFace();

    // Font files by hand, in place of fontconfig's answer for the three
    // faces (an empty path asks fontconfig again). Takes effect at the next
    // build.
    static void SetFontFiles(std::string regular, std::string bold, std::string cjk, int cjkFaceIndex);

    // Frees the atlas and the loaded font files.
    static void Shutdown();
};

} // namespace Engine::UI
