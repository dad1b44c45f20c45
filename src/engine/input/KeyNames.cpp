/*
 * Brings a key name to one comparable spelling in two passes: the characters are filtered and
 * lowered first, then the whole result is looked up in a small alias table.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace Engine {

std::string CanonicalKeyName(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (char c : name) {
        if (c == ' ' || c == '_') continue;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Compared with text that is already lowered and stripped, so entries must be written that
    // way: "Left Control" becomes "leftcontrol", then "leftctrl". The first match is returned as
    // it stands, so one alias cannot lead to another.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kAliases{{
        {"downarrow", "down"},
        {"uparrow", "up"},
        {"leftarrow", "left"},
        {"rightarrow", "right"},
        {"enter", "return"},
        {"esc", "escape"},
        {"leftcontrol", "leftctrl"},
        {"rightcontrol", "rightctrl"},
        {"control", "leftctrl"},
        {"shift", "leftshift"},
        {"alt", "leftalt"},
        {"del", "delete"},
        {"back", "acback"},
        {"pageup", "pageup"},
        {"pagedown", "pagedown"},
        {"spacebar", "space"},
    }};
    for (const auto& [from, to] : kAliases)
        if (key == from) return std::string(to);
    // Digit keys by their other name: "Alpha0".."Alpha9".
    if (key.size() == 6 && key.rfind("alpha", 0) == 0 && std::isdigit(static_cast<unsigned char>(key[5])))
        return key.substr(5);
    return key;
}

} // namespace Engine
