#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The folder of files the app can make again (the drawn art): --cache-dir,
    // else $TARVEX_CACHE_DIR, else $XDG_CACHE_HOME/tarvex, else
    // ~/.cache/tarvex. Created on first use.
    static const std::filesystem::path& CacheDir();
    static void SetCacheDir(const std::filesystem::path& dir);
    static std::filesystem::path DefaultCacheDir(const std::string& appName);

    // Writes through a temporary file "<name>.tmp<N>" in the same folder,
    // synced to disk, renamed over the target, and the folder synced too, so
    // neither a crash nor a power cut leaves a half-written file or loses the
    // new name. Returns false on failure; the old file is then intact. The
    // system's reason is logged once per file until a write to it succeeds.
    static bool WriteAtomic(const std::filesystem::path& path, const std::string& content);
    // The same with the content given in pieces, written one after another
    // (large files made of parts that live elsewhere, copied nowhere).
    static bool WriteAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& parts);
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // The same; when the file cannot be read, error gets the system's reason
    // ("Permission denied") or "no such file".
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
    static bool Exists(const std::filesystem::path& path);

    // Whether a file name is one of WriteAtomic's temporary files for one of
    // the given target names or a name made from one ("<target>.<...>").
    static bool IsTemporaryFileOf(const std::string& fileName, const std::vector<std::string>& targets);
    // Removes the temporary files that interrupted writes left in a folder
    // for these targets, and nothing else; returns how many went.
    static int RemoveTemporaryFiles(const std::filesystem::path& dir, const std::vector<std::string>& targets);
};

} // namespace Engine
