#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"

namespace Engine::UI {

// Enumerations of the widget layer read from scene data by name
// ("MiddleCenter") or by number.
template <TabledEnum E>
void from_json(const Json& j, E& value) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (auto v = EnumParse<E>(name)) {
            value = *v;
            return;
        }
        throw std::invalid_argument(std::string("Invalid ") + std::string(EnumTypeName<E>()) + ": " + name);
    }
    value = static_cast<E>(j.get<std::underlying_type_t<E>>());
}

template <TabledEnum E>
void to_json(Json& j, const E& value) {
    j = std::string(EnumName(value));
}

} // namespace Engine::UI
