#include "app/i18n/LanguageFont.h"

#include "engine/core/Log.h"
#include "engine/gfx/text/FontLocator.h"
#include "engine/gfx/text/Fonts.h"

namespace Tarvex::I18N {

namespace {
int g_Face = LanguageFont::SimplifiedChinese;
}

int LanguageFont::CjkFaceIndex(Language language) {
    switch (language) {
    case Language::Japanese: return Japanese;
    case Language::Korean: return Korean;
    case Language::Taiwan: return TraditionalChinese;
    default: return SimplifiedChinese;
    }
}

int LanguageFont::CurrentFace() { return g_Face; }

void LanguageFont::Apply(Language language) {
    const int face = CjkFaceIndex(language);
    if (face == g_Face) return;
    // The collection holds every face; fontconfig names its file through the
    // Simplified Chinese family the widget layer asks for by default.
    const auto found = Engine::UI::FindFontFace({"Noto Sans CJK SC", false, "zh-cn", "fonts-noto-cjk"});
    if (!found) {
        Engine::Log::Warning("No Noto Sans CJK font is installed (Debian package fonts-noto-cjk); CJK texts keep the default face.");
        return;
    }
    Engine::UI::Fonts::SetFontFiles("", "", found->path, face);
    g_Face = face;
}

} // namespace Tarvex::I18N
