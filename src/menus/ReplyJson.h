#pragma once
#include <climits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"

namespace Tarvex::Menus::ReplyJson {

using Engine::Json;

// The reply text as a JSON object, or nothing.
inline std::optional<Json> Object(const std::string& text) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A present key must hold the kind asked for; a missing one keeps the default.
template <class T>
bool Read(const Json& j, const char* key, T& out) {
    if (!j.contains(key) || j[key].is_null()) return true;
    const Json& v = j[key];
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!v.is_number_integer()) return false;
        const auto n = v.get<long long>();
        if (n < INT_MIN || n > INT_MAX) return false;
        out = static_cast<int>(n);
    } else if constexpr (std::is_enum_v<T>) {
        // By number, and only a value the enumeration names.
        int n = 0;
        if (!Read(j, key, n)) return false;
        const T value = static_cast<T>(n);
        if (!Engine::IsDefinedEnum(value)) return false;
        out = value;
    } else {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
    }
    return true;
}

// A present key must hold an array (or null); a missing one is an empty list.
inline bool Array(const Json& j, const char* key, const Json*& out) {
    out = nullptr;
    if (!j.contains(key) || j[key].is_null()) return true;
    if (!j[key].is_array()) return false;
    out = &j[key];
    return true;
}

} // namespace Tarvex::Menus::ReplyJson
