#pragma once
#include <string>
#include <vector>

namespace Tarvex {

// The program's command-line flags, defined in one place.
class ProgramOptions {
public:
    static void Define();
    // Parses and applies the general flags (data folder, seed, log level).
    // False with a message when a flag or value is wrong.
    static bool ParseAndApply(const std::vector<std::string>& args, std::string& error);
    static bool Headless();
    // Takes the data folder for this process alone (one game per folder).
    // False with a message for the player when another game holds it; a
    // folder that cannot be locked at all (read-only) is only logged.
    static bool LockDataFolder(std::string& error);
    // The seconds --frame-dt may step a frame by.
    static constexpr double MinFrameDt = 0.0001;
    static constexpr double MaxFrameDt = 1;
};

} // namespace Tarvex
