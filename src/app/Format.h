#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Tarvex {

// Text forms of stored values.
struct Format {
    // Local date-times kept in the profile and the preferences (reset times,
    // share times). Written and read with Engine::DateTime::ToString/ParseExact,
    // which do not depend on the machine's locale.
    static constexpr std::string_view TIME = "yyyy/MM/dd HH:mm:ss";

    // A localised pattern with its places {0}, {1}, ... filled in order; an
    // inserted value is never read as a place.
    static std::string Replace(std::string_view pattern, std::initializer_list<std::string> values) {
        std::string out;
        out.reserve(pattern.size());
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
                pattern[i + 1] <= '9') {
                const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
                if (index < values.size()) {
                    out += *(values.begin() + index);
                    i += 2;
                    continue;
                }
            }
            out += pattern[i];
        }
        return out;
    }
};

} // namespace Tarvex
