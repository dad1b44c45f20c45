#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/EnumTable.h"

namespace Tarvex {

// "Invalid <kind>: <name of value>", for example "Invalid Difficulty: Nightmare".
// A number without a name appears as its decimal text.
template <Engine::TabledEnum E>
std::string InvalidEnumMessage(std::string_view kind, E value) {
    std::string message = "Invalid ";
    message += kind;
    message += ": ";
    message += Engine::EnumName(value);
    return message;
}

// The error raised for an enumeration value an operation does not accept:
//     default: throw InvalidEnum("Game Mode", mode);
template <Engine::TabledEnum E>
std::invalid_argument InvalidEnum(std::string_view kind, E value) {
    return std::invalid_argument(InvalidEnumMessage(kind, value));
}

// As above, with the enumeration's type name as the kind.
template <Engine::TabledEnum E>
std::invalid_argument InvalidEnum(E value) {
    return InvalidEnum(Engine::EnumTypeName<E>(), value);
}

} // namespace Tarvex
