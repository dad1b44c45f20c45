#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The one spelling of a key name that key lookups compare: lower case
// without spaces or underscores, with the usual other names mapped to the
// platform's ("LeftShift" and "Left Shift" -> "leftshift", "DownArrow" ->
// "down", "Alpha1" -> "1", "Enter" -> "return", "Esc" -> "escape").
std::string CanonicalKeyName(std::string_view name);

} // namespace Engine
