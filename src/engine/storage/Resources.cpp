/*
 * Finds the assets folder once, remembers it, and reads text and JSON files from it by name. An
 * empty slot means "not looked for yet", so SetAssetDir called beforehand spares the search.
 * LoadJson builds on LoadText, which checks the name before it touches the disk.
 */
#include "SourceDir.h"
#include "engine/storage/Resources.h"

#include <cstdlib>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
fs::path& AssetSlot() {
    static fs::path dir;
    return dir;
}

fs::path FindAssets() {
    if (const char* env = std::getenv("TARVEX_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the program's folder and stops short of the root: for /opt/game/bin/app it
        // tries /opt/game/bin, /opt/game, then /opt.
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
            if (fs::exists(p / "assets" / "scenes", ec)) return p / "assets";
    }
#ifdef TARVEX_SOURCE_DIR
    return fs::path(TARVEX_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

bool SafeName(const std::string& name) {
    // Joining an absolute path to the assets folder would replace the folder altogether.
    if (name.empty() || name.front() == '/') return false;
    // Compared part by part, so "a..b" passes and "Texts/../x" does not.
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}
} // namespace

const fs::path& Resources::AssetDir() {
    if (AssetSlot().empty()) AssetSlot() = FindAssets();
    return AssetSlot();
}

void Resources::SetAssetDir(const fs::path& dir) { AssetSlot() = dir; }

std::optional<std::string> Resources::LoadText(const std::string& name) {
    if (!SafeName(name)) {
        Log::Error(Str("Bad resource name: ", name));
        return std::nullopt;
    }
    // With both files present the .json one wins; the empty ending accepts a name that already has
    // its extension.
    for (const char* ext : {".json", ".txt", ""}) {
        const fs::path p = AssetDir() / (name + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return FileSystem::Read(p);
    }
    return std::nullopt;
}

std::optional<Json> Resources::LoadJson(const std::string& name) {
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    try {
        return Json::parse(*text);
    } catch (const std::exception& e) {
        Log::Error(Str("Resource ", name, " is not valid JSON: ", e.what()));
        return std::nullopt;
    }
}

} // namespace Engine
