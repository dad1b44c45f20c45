#pragma once
// Runs the game binary as a fresh process, as a player would start it, and
// reads what its --timing option prints.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace GameProcess {

inline long long MonotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The game next to the benchmarks (build/tarvex), or $TARVEX_BIN.
inline std::string Binary() {
    if (const char* bin = std::getenv("TARVEX_BIN")) return bin;
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "tarvex";
    return (std::filesystem::path(std::string(self, static_cast<std::size_t>(n))).parent_path().parent_path() / "tarvex")
        .string();
}

// A data and a cloud folder of its own, made once per program.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/tarvex-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::filesystem::path(made ? made : "/tmp/tarvex-bench");
    }();
    return dir;
}

struct Result {
    bool ok = false;
    long long started = 0;   // just before the process was made
    long long firstEnd = 0;  // end of its first frame
    long long lastEnd = 0;   // end of its last frame
    long long frames = 0;
    long long exited = 0;
    long maxRssKb = 0;       // peak resident memory of the process
    double cpuSeconds = 0;   // user and system time of the process, all its threads
};

// The folders a run uses; by default the program's scratch data and cloud
// folders and an art cache folder beside them.
struct Folders {
    std::filesystem::path data, cloud, cache;
    static Folders Scratch() {
        const auto& s = GameProcess::Scratch();
        return {s / "data", s / "cloud", s / "cache"};
    }
};

// Runs the game headless with the given options (plus --timing and the
// scratch folders) and waits for it.
inline Result Run(std::vector<std::string> options, const Folders& folders = Folders::Scratch()) {
    std::vector<std::string> args = {Binary(),   "--headless", "--timing",           "--data-dir",
                                     folders.data.string(), "--cloud-dir", folders.cloud.string(), "--cache-dir",
                                     folders.cache.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    Result r;
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1 /* O_WRONLY */, 0);
    pid_t pid = 0;
    r.started = MonotonicNanoseconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return r;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.exited = MonotonicNanoseconds();
    r.maxRssKb = usage.ru_maxrss;
    r.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    const std::size_t at = text.find("frame-clock ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    std::istringstream line(text.substr(at + 12));
    r.ok = static_cast<bool>(line >> r.frames >> r.firstEnd >> r.lastEnd);
    return r;
}

} // namespace GameProcess
