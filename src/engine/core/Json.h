#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// Records are written with their fields in declaration order.
using Json = nlohmann::ordered_json;

} // namespace Engine

// Vectors are arrays [x, y(, z)]; a rotation is its Euler angles [x, y, z] in
// degrees (or a quaternion object {"x","y","z","w"}).
namespace Engine {
inline void to_json(Json& j, const Vector2& v) { j = Json::array({v.x, v.y}); }
inline void from_json(const Json& j, Vector2& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
}
inline void to_json(Json& j, const Vector3& v) { j = Json::array({v.x, v.y, v.z}); }
inline void from_json(const Json& j, Vector3& v) {
    v.x = j.at(0).get<float>();
    v.y = j.at(1).get<float>();
    v.z = j.size() > 2 ? j.at(2).get<float>() : 0.0f;
}
inline void to_json(Json& j, const Quaternion& q) { j = Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
inline void from_json(const Json& j, Quaternion& q) {
    if (j.is_array()) {
        q = Quaternion::Euler(j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0.0f);
    } else {
        q = Quaternion{j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>(), j.at("w").get<float>()};
    }
}
} // namespace Engine

// A colour is "#RRGGBB" or "#RRGGBBAA" (hex), or an array [r, g, b(, a)] or an
// object {"r", "g", "b"(, "a")} of channels from 0 to 1. Written as an array.
namespace Engine {
inline void to_json(Json& j, const Color& c) { j = Json::array({c.r, c.g, c.b, c.a}); }
inline void from_json(const Json& j, Color& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const std::size_t start = (!s.empty() && s[0] == '#') ? 1 : 0;
        const std::size_t digits = s.size() - start;
        if (digits != 6 && digits != 8) throw std::invalid_argument("bad colour text: " + s);
        auto hex = [&](char ch) {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            throw std::invalid_argument("bad colour text: " + s);
        };
        auto channel = [&](std::size_t i) {
            return static_cast<float>(hex(s[start + 2 * i]) * 16 + hex(s[start + 2 * i + 1])) / 255.0f;
        };
        c = Color{channel(0), channel(1), channel(2), digits == 8 ? channel(3) : 1.0f};
    } else if (j.is_array()) {
        c = Color{j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
                  j.size() > 3 ? j.at(3).get<float>() : 1.0f};
    } else {
        c = Color{j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(), j.value("a", 1.0f)};
    }
}
} // namespace Engine
