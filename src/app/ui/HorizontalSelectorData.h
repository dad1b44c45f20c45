#pragma once
#include <string>

#include "engine/core/Json.h"

namespace Tarvex::UI {

// One entry of a HorizontalSelector: its key and the text shown for it.
struct HorizontalSelectorData {
    std::string key;
    std::string value;
};

inline void to_json(Engine::Json& j, const HorizontalSelectorData& d) { j = Engine::Json{{"key", d.key}, {"value", d.value}}; }
inline void from_json(const Engine::Json& j, HorizontalSelectorData& d) {
    d.key = j.value("key", std::string{});
    d.value = j.value("value", std::string{});
}

} // namespace Tarvex::UI
