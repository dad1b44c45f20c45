/*
 * Keeps flag definitions and the values of the last Parse in one shared static state. Flags have
 * to be defined before Parse, which looks each argument up among them and stores its value for Has
 * and Value to read. Usage builds its text from the same definitions, and Clear drops both
 * definitions and values.
 */
#include "engine/core/CommandLine.h"

#include <cmath>
#include <sstream>

namespace Engine {

namespace {
struct State {
    std::vector<CommandLine::Flag> flags;
    std::map<std::string, std::string> values;
};
State& S() {
    static State state;
    return state;
}
const CommandLine::Flag* FindFlag(const std::string& name) {
    for (auto& f : S().flags)
        if (f.name == name) return &f;
    return nullptr;
}
} // namespace

void CommandLine::Define(Flag flag) {
    // Defining a name again replaces the flag in place, so it keeps its position in the usage
    // text.
    for (auto& f : S().flags)
        if (f.name == flag.name) {
            f = std::move(flag);
            return;
        }
    S().flags.push_back(std::move(flag));
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    // Values of an earlier call never mix with new ones. After an error, though, the flags read
    // before the bad one remain set.
    S().values.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments beginning with two dashes are split, and at the first equals sign:
        // "--out=a=b" gives the name "--out" and the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const Flag* flag = FindFlag(name);
        if (!flag) {
            error = "unknown option " + args[i];
            return false;
        }
        std::string value;
        if (!flag->valueName.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // The next argument is consumed whatever it looks like, even if it is itself a
                // flag name.
                value = args[++i];
            } else {
                error = "option " + name + " needs a value " + flag->valueName;
                return false;
            }
            if (flag->valid && !flag->valid(value)) {
                error = "bad value for " + name + ": " + value;
                return false;
            }
        } else if (inlineValue) {
            error = "option " + name + " takes no value";
            return false;
        }
        // A switch stores an empty string, so Has reports it and Value returns "" rather than
        // nullopt. When a flag is repeated, the last value wins.
        S().values[name] = value;
    }
    return true;
}

bool CommandLine::Has(const std::string& name) { return S().values.count(name) > 0; }

std::optional<std::string> CommandLine::Value(const std::string& name) {
    auto it = S().values.find(name);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::Usage(const std::string& program) {
    std::ostringstream out;
    out << "usage: " << program;
    for (auto& f : S().flags) {
        out << " [" << f.name;
        if (!f.valueName.empty()) out << " " << f.valueName;
        out << "]";
    }
    out << "\n";
    for (auto& f : S().flags) {
        std::string left = "  " + f.name + (f.valueName.empty() ? "" : " " + f.valueName);
        // Pads to 26 columns to line the help texts up; a longer left side is not cut and just
        // pushes its help to the right.
        if (left.size() < 26) left.resize(26, ' ');
        out << left << " " << f.help << "\n";
    }
    return out.str();
}

void CommandLine::Clear() {
    S().flags.clear();
    S().values.clear();
}

bool CommandLine::IsInteger(const std::string& v) {
    // Eighteen characters at most keeps the number well inside 64 bits, though it may still be too
    // big for an int.
    if (v.empty() || v.size() > 18) return false;
    std::size_t i = (v[0] == '-') ? 1 : 0;
    // Rejects a lone minus sign.
    if (i == v.size()) return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9') return false;
    return true;
}

bool CommandLine::IsPositiveNumber(const std::string& v) {
    try {
        std::size_t used = 0;
        const double d = std::stod(v, &used);
        // stod stops at the first character it can't use, so the length check rejects "5x". Text
        // that is no number, or is out of range, makes it throw, which counts as false.
        return used == v.size() && std::isfinite(d) && d > 0;
    } catch (...) {
        return false;
    }
}

std::function<bool(const std::string&)> CommandLine::OneOf(std::vector<std::string> choices) {
    // The choices move into the returned function, so it can be kept after this call ends.
    return [choices = std::move(choices)](const std::string& v) {
        for (auto& c : choices)
            if (c == v) return true;
        return false;
    };
}

} // namespace Engine
