#include "engine/storage/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
fs::path& DataDirSlot() {
    static fs::path dir;
    return dir;
}
} // namespace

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

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> FileSystem::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool FileSystem::WriteAtomic(const fs::path& path, const std::string& content) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::random_device rd;
    const fs::path temp = path.string() + ".tmp" + std::to_string(rd() % 1000000);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(Str("Cannot write ", path.string()));
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error(Str("Cannot write ", path.string()));
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace Engine
