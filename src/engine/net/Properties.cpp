/*
 * Checks property tables against the four value kinds they may hold and merges one table into
 * another.
 */
#include "engine/net/Properties.h"

namespace Engine {

bool IsPropertyValue(const Value& value) {
    return value.Is<bool>() || value.Is<std::uint8_t>() || value.Is<std::int32_t>() || value.Is<std::string>();
}

std::optional<std::string> FirstBadProperty(const PropertyTable& table) {
    // The map is sorted by key, so of several bad entries the one with the smallest key is
    // reported.
    for (const auto& [key, value] : table)
        if (!IsPropertyValue(value)) return key;
    return std::nullopt;
}

void MergeProperties(PropertyTable& target, const PropertyTable& changes) {
    for (const auto& [key, value] : changes) target[key] = value;
}

} // namespace Engine
