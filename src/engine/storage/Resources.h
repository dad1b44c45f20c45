#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace Engine {

// Read-only data shipped with the game under assets/.
class Resources {
public:
    // --assets-dir, else $TARVEX_ASSETS, else the assets folder next to the
    // program or in the source tree.
    static const std::filesystem::path& AssetDir();
    static void SetAssetDir(const std::filesystem::path& dir);
    // A text resource by name without extension ("Texts/us-en"); the file may
    // be NAME.json or NAME.txt. Names may not leave the assets folder.
    static std::optional<std::string> LoadText(const std::string& name);
    static std::optional<Json> LoadJson(const std::string& name);
};

} // namespace Engine
