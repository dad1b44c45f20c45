#pragma once
#include "app/i18n/Language.h"

namespace Tarvex::I18N {

// The face of the CJK font collection that draws a language's Han
// characters: Japanese, Korean, Simplified and Traditional Chinese each have
// their own glyph forms of the same code points.
class LanguageFont {
public:
    static constexpr int Japanese = 0;
    static constexpr int Korean = 1;
    static constexpr int SimplifiedChinese = 2;  // also for the other languages
    static constexpr int TraditionalChinese = 3;

    static int CjkFaceIndex(Language language);
    // Points the widget font at the language's face; the atlas is rebuilt
    // before the next frame when the face changed.
    static void Apply(Language language);
    // The face last applied (the Simplified Chinese one at start).
    static int CurrentFace();
};

} // namespace Tarvex::I18N
