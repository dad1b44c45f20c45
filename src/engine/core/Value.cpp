/*
 * Maps a variant index to its printable name; the table must follow the order of ValueVariant, and
 * index 13 or above gives "?".
 */
#include "engine/core/Value.h"

namespace Engine {

const char* ValueKindName(std::size_t index) {
    static const char* names[] = {"bool",   "byte",    "int16",     "int32",      "float",
                                  "string", "Vector2", "Vector3",   "Quaternion", "int[]",
                                  "byte[]", "Vector2[]", "object[]"};
    return index < std::size(names) ? names[index] : "?";
}

} // namespace Engine
