#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace Engine {

// A room's or a player's property table. Values are bool, byte, int32 or
// string; setting a table merges its keys into the stored one.
using PropertyTable = std::map<std::string, Value>;

bool IsPropertyValue(const Value& value);
// The first key whose value is of another kind; nothing when all fit.
std::optional<std::string> FirstBadProperty(const PropertyTable& table);
// Copies every key of `changes` into `target`.
void MergeProperties(PropertyTable& target, const PropertyTable& changes);

// The value of a key when it has exactly the type T.
template <class T>
std::optional<T> PropertyAs(const PropertyTable& table, const std::string& key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    if (const T* v = it->second.As<T>()) return *v;
    return std::nullopt;
}

} // namespace Engine
