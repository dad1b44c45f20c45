/*
 * Finds the data and cache folders and reads, replaces and tidies files, reporting failure by
 * return values. WriteAtomic is the centre: it fills a temporary file beside the target, syncs it,
 * renames it over the target and then syncs the folder. Its failures go through a shared, locked
 * set of paths that keeps a repeated failure from flooding the log. RemoveTemporaryFiles
 * recognises leftovers by the name pattern that WriteAtomic uses, so the two must change together.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
// An empty path means no folder was chosen yet; DataDir then fills in the default.
fs::path& DataDirSlot() {
    static fs::path dir;
    return dir;
}

// Files whose last write failed and was logged: the next failure of the same
// file stays quiet, a success makes it loggable again.
struct FailedWrites {
    std::mutex lock;
    std::set<std::string> paths;
};
FailedWrites& Failed() {
    static FailedWrites failed;
    return failed;
}

void ReportWriteFailure(const fs::path& path, const char* step, int error) {
    auto& failed = Failed();
    std::lock_guard<std::mutex> guard(failed.lock);
    // insert reports false for a path already in the set. The key is the target, since the
    // temporary name differs from one write to the next.
    if (!failed.paths.insert(path.string()).second) return;
    Log::Error(Str("Cannot write ", path.string(), " (", step, "): ", std::strerror(error)));
}

void ReportWriteSuccess(const fs::path& path) {
    auto& failed = Failed();
    std::lock_guard<std::mutex> guard(failed.lock);
    failed.paths.erase(path.string());
}

// Writes all of it, going on after a signal interrupts a write.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data: if 4 of 10 bytes went, the next round starts at
        // the fifth with 6 left.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

int SyncRetrying(int fd) {
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r;
}

// Syncs a folder, so a rename in it survives a power cut.
bool SyncFolder(const fs::path& dir) {
    int fd;
    do {
        // A bare file name has an empty parent path, which stands for the current folder.
        fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool ok = SyncRetrying(fd) == 0;
    ::close(fd);
    return ok;
}

// Six digits is the longest suffix WriteAtomic makes, as its number stays below 1000000.
bool IsDigits(std::string_view text) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
} // namespace

// Variables that are set but empty count as unset, and the temporary folder is the last resort.
fs::path FileSystem::DefaultDataDir(const std::string& appName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / appName;
    return fs::temp_directory_path() / appName;
}

const fs::path& FileSystem::DataDir() {
    fs::path& dir = DataDirSlot();
    if (dir.empty()) dir = DefaultDataDir("tarvex");
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void FileSystem::SetDataDir(const fs::path& dir) { DataDirSlot() = dir; }

namespace {
fs::path& CacheDirSlot() {
    static fs::path dir;
    return dir;
}
} // namespace

fs::path FileSystem::DefaultCacheDir(const std::string& appName) {
    // This folder is used as it is, without the app name added.
    if (const char* own = std::getenv("TARVEX_CACHE_DIR"); own && *own) return fs::path(own);
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / appName;
    // The suffix keeps the cache apart from the data folder, which falls back to the same
    // temporary folder.
    return fs::temp_directory_path() / (appName + "-cache");
}

const fs::path& FileSystem::CacheDir() {
    fs::path& dir = CacheDirSlot();
    if (dir.empty()) dir = DefaultCacheDir("tarvex");
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void FileSystem::SetCacheDir(const fs::path& dir) { CacheDirSlot() = dir; }

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    // With an error code the check gives false instead of throwing when the path cannot be
    // examined.
    return fs::exists(path, ec);
}

std::optional<std::string> FileSystem::Read(const fs::path& path) {
    std::string error;
    return Read(path, error);
}

// Returns the raw bytes, so an empty file gives an empty string and not a missing value. The error
// text is set only on failure; a read that fails midway discards what was gathered.
std::optional<std::string> FileSystem::Read(const fs::path& path, std::string& error) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno == ENOENT ? "no such file" : std::strerror(errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool FileSystem::WriteAtomic(const fs::path& path, const std::string& content) {
    // The view points into the caller's string, which outlives this call, so nothing is copied.
    return WriteAtomic(path, std::vector<std::string_view>{content});
}

bool FileSystem::WriteAtomic(const fs::path& path, const std::vector<std::string_view>& parts) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::random_device rd;
    // The temporary file sits in the target's folder because rename works only within one file
    // system. There it swaps the content in one step, and a reader finds either the old file or
    // the new one.
    const fs::path temp = path.string() + ".tmp" + std::to_string(rd() % 1000000);
    int fd;
    do {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        ReportWriteFailure(path, "creating its temporary file", errno);
        return false;
    }
    // A null step means no failure so far, and the first failure is the one reported. Syncing
    // comes before the rename, or a power cut could leave the target's name on incomplete data.
    const char* step = nullptr;
    int error = 0;
    bool written = true;
    // After a failed part the rest are not tried, so errno still belongs to the failure.
    for (std::string_view part : parts) written = written && WriteAll(fd, part);
    if (!written) {
        step = "writing";
        error = errno;
    } else if (SyncRetrying(fd) != 0) {
        step = "syncing";
        error = errno;
    }
    // close is not retried: on Linux the descriptor is gone even then.
    if (::close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    if (!step && std::rename(temp.c_str(), path.c_str()) != 0) {
        step = "renaming";
        error = errno;
    }
    if (step) {
        ReportWriteFailure(path, step, error);
        // The target was not replaced, so only the temporary file goes; an error in removing it is
        // ignored.
        fs::remove(temp, ec);
        return false;
    }
    // The new content is in place; a folder that cannot be synced only
    // risks the rename on a power cut, so it is not a failed write.
    if (!SyncFolder(path.parent_path())) Log::Warning(Str("Cannot sync the folder of ", path.string(), ": ", std::strerror(errno)));
    ReportWriteSuccess(path);
    return true;
}

// With the target save, both save.tmp12 and save.json.tmp12 match, the second because its stem
// continues after a dot. The file saved.tmp12 does not, nor does save.tmp, which lacks a number.
bool FileSystem::IsTemporaryFileOf(const std::string& fileName, const std::vector<std::string>& targets) {
    const auto dot = fileName.rfind(".tmp");
    if (dot == std::string::npos || !IsDigits(std::string_view(fileName).substr(dot + 4))) return false;
    const std::string stem = fileName.substr(0, dot);
    for (const std::string& target : targets) {
        // An empty target would otherwise match stems that merely begin with a dot.
        if (target.empty()) continue;
        if (stem == target) return true;
        if (stem.size() > target.size() + 1 && stem.compare(0, target.size(), target) == 0 &&
            stem[target.size()] == '.')
            return true;
    }
    return false;
}

// An error while listing the folder ends the loop and returns the count so far; a file that cannot
// be removed is skipped and not counted.
int FileSystem::RemoveTemporaryFiles(const fs::path& dir, const std::vector<std::string>& targets) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Folders are left alone even when their name fits the pattern.
        if (!it->is_regular_file(typeError)) continue;
        if (!IsTemporaryFileOf(it->path().filename().string(), targets)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

} // namespace Engine
