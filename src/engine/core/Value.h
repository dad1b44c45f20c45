#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Value;
using ValueList = std::vector<Value>;

// One small typed value: an argument of a method called by name (delayed and
// remote calls) and an element of a network event's contents.
using ValueVariant = std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, float, std::string,
                                  Vector2, Vector3, Quaternion, std::vector<std::int32_t>,
                                  std::vector<std::uint8_t>, std::vector<Vector2>, ValueList>;

struct Value : ValueVariant {
    using ValueVariant::ValueVariant;
    using ValueVariant::operator=;
    Value() : ValueVariant(false) {}

    template <class T>
    bool Is() const { return std::holds_alternative<T>(*this); }
    template <class T>
    const T* As() const { return std::get_if<T>(this); }
    const ValueVariant& Base() const { return *this; }
    bool operator==(const Value& other) const { return Base() == other.Base(); }
};

// Names of the kinds, for log lines about mismatched arguments.
const char* ValueKindName(std::size_t index);

} // namespace Engine
