#pragma once
#include <optional>
#include <string>

namespace Engine::UI {

// One face of an installed font file (a collection holds several).
struct FontFace {
    std::string path;
    int index = 0;
};

// What the widget layer asks the system's font configuration for.
struct FontRequest {
    std::string family;    // "DejaVu Sans"
    bool bold = false;
    std::string language;  // "zh-cn"; empty for any
    std::string package;   // the Debian package that installs it, for the error
};

// Finds the face through fontconfig. A face of another family (fontconfig
// offers a stand-in for any name) or of the wrong weight does not count:
// then the answer is empty.
std::optional<FontFace> FindFontFace(const FontRequest& request);

} // namespace Engine::UI
