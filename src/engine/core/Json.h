#pragma once
#include <nlohmann/json.hpp>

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
