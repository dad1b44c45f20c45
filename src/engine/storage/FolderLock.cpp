/*
 * Takes a folder's lock through flock on a lock file and keeps the descriptor and the owner's pid
 * in two statics for the life of the process. Acquire fills both after the lock is granted, and
 * Held and Release go by them.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

namespace {
int& HeldFd() {
    static int fd = -1;
    return fd;
}
// The process that took the lock: a forked child does not hold it.
pid_t& HeldBy() {
    static pid_t pid = 0;
    return pid;
}
// The pid test matters after a fork: the child inherits the descriptor and the statics, and an
// unlock through it would drop the parent's lock.
bool HeldHere() { return HeldFd() >= 0 && HeldBy() == ::getpid(); }
} // namespace

FolderLock::Result FolderLock::Acquire(const std::filesystem::path& dir, const std::string& fileName,
                                       std::string& error) {
    if (HeldHere()) return Result::Locked;
    const std::filesystem::path path = dir / fileName;
    // Opened without O_CREAT first, so that a refused process leaves no trace.
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::string("cannot open ") + path.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another process holds " + path.string();
            return Result::HeldElsewhere;
        }
        error = std::string("cannot lock ") + path.string() + ": " + std::strerror(why);
        return Result::Failed;
    }
    HeldFd() = fd;
    HeldBy() = ::getpid();
    return Result::Locked;
}

bool FolderLock::Held() { return HeldHere(); }

void FolderLock::Release() {
    if (!HeldHere()) return;
    ::flock(HeldFd(), LOCK_UN);
    ::close(HeldFd());
    // From here HeldHere is false, so a later Acquire opens the file again.
    HeldFd() = -1;
}

} // namespace Engine
