#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/Json.h"

namespace Engine {

// How a body moves: by the simulation, only by its velocity, or not at all.
#define ENGINE_RIGIDBODY_TYPE_2D_VALUES(X) \
    X(Dynamic, 0)                          \
    X(Kinematic, 1)                        \
    X(Static, 2)
ENGINE_ENUM(RigidbodyType2D, std::int32_t, ENGINE_RIGIDBODY_TYPE_2D_VALUES)

enum class ForceMode2D { Force, Impulse };

// Scene data gives an enum by name ("Kinematic") or by number.
template <TabledEnum E>
void ReadEnumField(const Json& j, E& out) {
    if (j.is_string()) {
        if (auto v = EnumParse<E>(j.get<std::string>())) {
            out = *v;
            return;
        }
        throw std::runtime_error("unknown " + std::string(EnumTypeName<E>()) + " \"" + j.get<std::string>() + "\"");
    }
    const E v = static_cast<E>(j.get<std::int32_t>());
    if (!IsDefinedEnum(v)) throw std::runtime_error("unknown " + std::string(EnumTypeName<E>()) + " number");
    out = v;
}
inline void from_json(const Json& j, RigidbodyType2D& t) { ReadEnumField(j, t); }

} // namespace Engine
