#pragma once
#include <string_view>

namespace Tarvex {

// Text forms of stored values.
struct Format {
    // Local date-times kept in the profile and the preferences (reset times,
    // share times). Written and read with Engine::DateTime::ToString/ParseExact,
    // which do not depend on the machine's locale.
    static constexpr std::string_view TIME = "yyyy/MM/dd HH:mm:ss";
};

} // namespace Tarvex
