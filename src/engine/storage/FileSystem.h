#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Files of the app: the data folder and atomic writes.
class FileSystem {
public:
    // The app's data folder: --data-dir, else $XDG_DATA_HOME/tarvex, else
    // ~/.local/share/tarvex. Created on first use.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    // Default data folder for an app name, following the XDG rules.
    static std::filesystem::path DefaultDataDir(const std::string& appName);

    // Writes through a temporary file in the same folder, flushed to disk,
    // then renamed over the target, so a crash never leaves a half-written
    // file. Returns false (and logs) on failure; the old file is then intact.
    static bool WriteAtomic(const std::filesystem::path& path, const std::string& content);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
};

} // namespace Engine
