#include "engine/gfx/text/Fonts.h"

#include <imgui.h>
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/text/FontLocator.h"
#include "engine/gfx/text/Utf8.h"

namespace Engine::UI {

namespace {

// Latin with extensions A/B (Turkish, Central European), Greek, Cyrillic,
// Vietnamese Latin, punctuation, currency, arrows, shapes and symbols.
constexpr ImWchar kLatinRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x20A0, 0x20CF,
    0x2100, 0x215F, 0x2190, 0x21FF, 0x2500, 0x25FF, 0x2600, 0x26FF, 0xFFFD, 0xFFFD, 0,
};
// CJK punctuation, kana, Hangul compatibility jamo and full-width forms; the
// common Han sets are added from ImGui's tables.
constexpr ImWchar kCjkRanges[] = {
    0x3000, 0x30FF, 0x3131, 0x318F, 0x31F0, 0x31FF, 0xFF00, 0xFFEF, 0,
};

// A font face, found through fontconfig by family (or given as a file),
// read into memory when first needed.
struct FontFile {
    FontFile(FontRequest r) : request(std::move(r)) {}
    FontRequest request;
    std::string path;  // set: a file given by hand; empty: ask fontconfig
    int faceIndex = 0;
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;
    bool tried = false;

    bool Locate() {
        if (!path.empty()) return true;
        const std::optional<FontFace> face = FindFontFace(request);
        if (!face) {
            Log::Error(Str("Fonts: no \"", request.family, "\" font is installed (Debian package ", request.package,
                           "; scripts/setup installs it)"));
            return false;
        }
        path = face->path;
        faceIndex = face->index;
        return true;
    }

    bool Load() {
        if (tried) return loaded;
        tried = true;
        if (!Locate()) return false;
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size <= 0) {
            Log::Error(Str("Fonts: cannot read ", path, " (Debian package ", request.package, ")"));
            return false;
        }
        data.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(data.data()), size)) {
            Log::Error(Str("Fonts: cannot read ", path, " (Debian package ", request.package, ")"));
            data.clear();
            return false;
        }
        const int offset = stbtt_GetFontOffsetForIndex(data.data(), faceIndex);
        if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
            Log::Warning(Str("Fonts: not a usable font: ", path));
            data.clear();
            return false;
        }
        loaded = true;
        return true;
    }
    bool Has(char32_t cp) const { return loaded && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) != 0; }
    // Em square per pixel of line height: fonts sized by line height differ
    // in how big their letters come out.
    float EmPerLineHeight() const {
        if (!loaded) return 1;
        return stbtt_ScaleForPixelHeight(&info, 1) / stbtt_ScaleForMappingEmToPixels(&info, 1);
    }
    void Reset() {
        data.clear();
        data.shrink_to_fit();
        loaded = tried = false;
    }
};

struct State {
    std::unique_ptr<ImFontAtlas> atlas;
    FontFile regular{{"DejaVu Sans", false, "", "fonts-dejavu-core"}};
    FontFile bold{{"DejaVu Sans", true, "", "fonts-dejavu-core"}};
    // The Simplified Chinese face of the collection, which also carries kana.
    FontFile cjk{{"Noto Sans CJK SC", false, "zh-cn", "fonts-noto-cjk"}};
    // The CJK face (a 19 MB file and thousands of glyphs) joins the atlas
    // only once a text needs a character the Latin face lacks.
    bool cjkWanted = false;
    ImFont* regularFont = nullptr;
    ImFont* boldFont = nullptr;
    std::set<char32_t> extraLatin, extraCjk;  // added on request
    std::set<char32_t> unavailable;            // in no font file
    bool pending = false;
    bool built = false;
    std::uint64_t generation = 0;
    ImVector<ImWchar> latinRanges, cjkRanges;
};

State& S() {
    static State state;
    return state;
}

void BuildRanges(ImVector<ImWchar>& out, const ImWchar* base, const std::set<char32_t>& extra, const ImWchar* more1,
                 const ImWchar* more2) {
    ImFontGlyphRangesBuilder b;
    b.AddRanges(base);
    if (more1) b.AddRanges(more1);
    if (more2) b.AddRanges(more2);
    for (char32_t cp : extra) b.AddChar(static_cast<ImWchar>(cp));
    out.clear();
    b.BuildRanges(&out);
}

} // namespace

ImFontAtlas* Fonts::Atlas() {
    auto& s = S();
    if (!s.atlas) s.atlas = std::make_unique<ImFontAtlas>();
    return s.atlas.get();
}

bool Fonts::IsBuilt() { return S().built; }
ImFont* Fonts::Regular() { return S().built ? S().regularFont : nullptr; }
ImFont* Fonts::Bold() { return S().built ? S().boldFont : nullptr; }
std::uint64_t Fonts::Generation() { return S().generation; }
bool Fonts::HasPendingGlyphs() { return S().pending; }
bool Fonts::UsesCjkFace() { return S().cjkWanted; }

bool Fonts::EnsureBuilt() {
    auto& s = S();
    if (s.built && !s.pending) return false;
    ImFontAtlas* atlas = Atlas();
    atlas->Clear();
    atlas->TexDesiredWidth = 4096;
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    s.regularFont = s.boldFont = nullptr;

    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.FontDataOwnedByAtlas = false;

    BuildRanges(s.latinRanges, kLatinRanges, s.extraLatin, nullptr, nullptr);
    BuildRanges(s.cjkRanges, kCjkRanges, s.extraCjk, atlas->GetGlyphRangesChineseSimplifiedCommon(),
                atlas->GetGlyphRangesJapanese());

    if (s.regular.Load()) {
        s.regularFont = atlas->AddFontFromMemoryTTF(s.regular.data.data(), static_cast<int>(s.regular.data.size()),
                                                    BaseSize, &config, s.latinRanges.Data);
    } else {
        ImFontConfig fallback;
        fallback.SizePixels = BaseSize;
        s.regularFont = atlas->AddFontDefault(&fallback);
    }
    if (s.cjkWanted && s.cjk.Load()) {
        ImFontConfig merge = config;
        merge.MergeMode = true;
        merge.FontNo = s.cjk.faceIndex;
        // Same em size as the Latin face, so mixed lines look even (glyphs
        // share the Latin face's baseline either way).
        const float size = s.regular.loaded ? BaseSize * s.regular.EmPerLineHeight() / s.cjk.EmPerLineHeight() : BaseSize;
        atlas->AddFontFromMemoryTTF(s.cjk.data.data(), static_cast<int>(s.cjk.data.size()), size, &merge,
                                    s.cjkRanges.Data);
    }
    if (s.bold.Load()) {
        s.boldFont = atlas->AddFontFromMemoryTTF(s.bold.data.data(), static_cast<int>(s.bold.data.size()), BaseSize,
                                                 &config, s.latinRanges.Data);
    }
    if (!atlas->Build()) {
        Log::Error("Fonts: the font atlas could not be built");
        atlas->Clear();
        ImFontConfig fallback;
        fallback.SizePixels = BaseSize;
        s.regularFont = atlas->AddFontDefault(&fallback);
        s.boldFont = nullptr;
        atlas->Build();
    }
    // The atlas has its glyphs now: its own copies of the font files (the
    // CJK face alone is 20 MB) are not needed again; a rebuild adds them anew.
    atlas->ClearInputData();
    s.built = true;
    s.pending = false;
    ++s.generation;
    return true;
}

void Fonts::RequestGlyph(char32_t cp) {
    auto& s = S();
    if (cp < 0x20 || cp > 0xFFFF || IsZeroWidth(cp)) return;
    if (s.extraLatin.count(cp) || s.extraCjk.count(cp) || s.unavailable.count(cp)) return;
    if (s.built && HasGlyph(cp)) return;
    if (s.regular.Load() && s.regular.Has(cp)) {
        s.extraLatin.insert(cp);
    } else if (s.cjk.Load() && s.cjk.Has(cp)) {
        s.extraCjk.insert(cp);
        if (!s.cjkWanted) {
            s.cjkWanted = true;
            if (s.built) s.pending = true;
        }
    } else {
        s.unavailable.insert(cp);
        return;
    }
    if (s.built) s.pending = true;
}

void Fonts::RequestGlyphs(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp >= 0x80) RequestGlyph(cp);
    }
}

bool Fonts::HasGlyph(char32_t cp) {
    auto& s = S();
    if (!s.built || !s.regularFont || cp > 0xFFFF) return false;
    return s.regularFont->FindGlyphNoFallback(static_cast<ImWchar>(cp)) != nullptr;
}

void Fonts::SetFontFiles(std::string regular, std::string bold, std::string cjk, int cjkFaceIndex) {
    auto& s = S();
    s.regular.Reset();
    s.bold.Reset();
    s.cjk.Reset();
    s.regular.path = std::move(regular);
    s.regular.faceIndex = 0;
    s.bold.path = std::move(bold);
    s.bold.faceIndex = 0;
    s.cjk.path = std::move(cjk);
    s.cjk.faceIndex = cjkFaceIndex;
    s.unavailable.clear();
    s.pending = true;
}

void Fonts::Shutdown() {
    auto& s = S();
    if (s.atlas) s.atlas->Clear();
    s.atlas.reset();
    s.regularFont = s.boldFont = nullptr;
    s.regular.Reset();
    s.bold.Reset();
    s.cjk.Reset();
    s.built = false;
    s.pending = false;
    s.cjkWanted = false;
    s.extraLatin.clear();
    s.extraCjk.clear();
    s.unavailable.clear();
}

} // namespace Engine::UI
