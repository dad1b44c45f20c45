#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Command-line flags of the program. Each flag is defined once, with its
// value's name and a check of the value; Parse refuses unknown flags and bad
// values with a message for the usage line.
class CommandLine {
public:
    struct Flag {
        std::string name;       // "--frames"
        std::string valueName;  // "N"; empty for a switch
        std::string help;
        std::function<bool(const std::string&)> valid;  // empty accepts any value
    };

    static void Define(Flag flag);
    // False with an error text on an unknown flag, a missing or bad value.
    static bool Parse(const std::vector<std::string>& args, std::string& error);
    static bool Has(const std::string& name);
    static std::optional<std::string> Value(const std::string& name);
    static std::string Usage(const std::string& program);
    static void Clear();

    // Common value checks.
    static bool IsInteger(const std::string& v);
    static bool IsPositiveNumber(const std::string& v);
    static std::function<bool(const std::string&)> OneOf(std::vector<std::string> choices);
};

} // namespace Engine
