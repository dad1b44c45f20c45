#pragma once
#include <filesystem>
#include <string>

namespace Engine {

// An exclusive advisory lock (flock) on a lock file inside a folder, held
// until the process ends or Release is called. A second process asking for
// the same folder's lock is refused at once; nothing in the folder changes
// for it (the lock file is only opened when it exists already).
class FolderLock {
public:
    enum class Result { Locked, HeldElsewhere, Failed };

    // The lock file "<dir>/<fileName>" is created when missing. On
    // HeldElsewhere or Failed, error gets a reason.
    static Result Acquire(const std::filesystem::path& dir, const std::string& fileName, std::string& error);
    static bool Held();
    static void Release();
};

} // namespace Engine
