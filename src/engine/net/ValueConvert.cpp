/*
 * Converts values, lists and property tables between the engine's variant and the wire's, and
 * answers questions about their contents. ToWire has no failure path, while FromWire refuses the
 * whole input at the first bad element and leaves the reason in the error text. The overloads for
 * single values and for lists call each other, so nested lists are handled to their full depth.
 * The finite, extent and depth checks walk values in the same recursive way.
 */
#include "engine/net/ValueConvert.h"

#include <cmath>
#include <type_traits>

#include "engine/core/WorldExtent.h"

namespace Engine {

namespace {

// W goes to the wire and E to the engine; both copy component by component in the same order,
// without checks.
Wire::Vec2 W(Vector2 v) { return {v.x, v.y}; }
Wire::Vec3 W(Vector3 v) { return {v.x, v.y, v.z}; }
Wire::Quat W(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Vector2 E(Wire::Vec2 v) { return {v.x, v.y}; }
Vector3 E(Wire::Vec3 v) { return {v.x, v.y, v.z}; }
Quaternion E(Wire::Quat q) { return {q.x, q.y, q.z, q.w}; }

bool Finite(float f) { return std::isfinite(f); }

} // namespace

Wire::Value ToWire(const Value& value) {
    // Visits the variant and picks the branch by the stored type at compile time. Vectors,
    // quaternions and lists need rebuilding because their element types differ; the remaining
    // kinds are handed over as they are.
    return std::visit(
        [](const auto& v) -> Wire::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion>) {
                return Wire::Value(W(v));
            } else if constexpr (std::is_same_v<T, std::vector<Vector2>>) {
                std::vector<Wire::Vec2> out;
                out.reserve(v.size());
                for (const auto& e : v) out.push_back(W(e));
                return Wire::Value(std::move(out));
            } else if constexpr (std::is_same_v<T, ValueList>) {
                return Wire::Value(ToWire(v));
            } else {
                return Wire::Value(v);
            }
        },
        value.Base());
}

Wire::Array ToWire(const ValueList& values) {
    Wire::Array out;
    out.reserve(values.size());
    for (const Value& v : values) out.push_back(ToWire(v));
    return out;
}

// The kinds are not checked here; the property rule is applied only on the way in, by the FromWire
// for tables.
Wire::Properties ToWire(const PropertyTable& table) {
    Wire::Properties out;
    for (const auto& [key, value] : table) out.emplace(key, ToWire(value));
    return out;
}

std::optional<Value> FromWire(const Wire::Value& value, std::string& error) {
    return std::visit(
        [&error](const auto& v) -> std::optional<Value> {
            using T = std::decay_t<decltype(v)>;
            // The wire's null has no engine counterpart, so one null inside a nested list fails
            // the entire outer conversion.
            if constexpr (std::is_same_v<T, std::monostate>) {
                error = "a null value";
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, Wire::Vec2> || std::is_same_v<T, Wire::Vec3> ||
                                 std::is_same_v<T, Wire::Quat>) {
                Value out(E(v));
                // The check runs on the converted value, so one IsFinite call serves all three
                // types.
                if (!IsFinite(out)) {
                    error = "a number that is not finite";
                    return std::nullopt;
                }
                return out;
            } else if constexpr (std::is_same_v<T, std::vector<Wire::Vec2>>) {
                std::vector<Vector2> out;
                out.reserve(v.size());
                for (const auto& e : v) {
                    if (!Finite(e.x) || !Finite(e.y)) {
                        error = "a number that is not finite";
                        return std::nullopt;
                    }
                    out.push_back(E(e));
                }
                return Value(std::move(out));
            } else if constexpr (std::is_same_v<T, Wire::Array>) {
                auto list = FromWire(v, error);
                // The inner call has already set the error, so it is passed up unchanged.
                if (!list) return std::nullopt;
                return Value(std::move(*list));
            } else if constexpr (std::is_same_v<T, float>) {
                if (!Finite(v)) {
                    error = "a number that is not finite";
                    return std::nullopt;
                }
                return Value(v);
            } else {
                return Value(v);
            }
        },
        value.data);
}

std::optional<ValueList> FromWire(const Wire::Array& values, std::string& error) {
    ValueList out;
    out.reserve(values.size());
    for (const Wire::Value& v : values) {
        auto converted = FromWire(v, error);
        if (!converted) return std::nullopt;
        out.push_back(std::move(*converted));
    }
    return out;
}

std::optional<PropertyTable> FromWire(const Wire::Properties& table, std::string& error) {
    PropertyTable out;
    for (const auto& [key, value] : table) {
        auto converted = FromWire(value, error);
        if (!converted) return std::nullopt;
        // Converting is not enough for a property: a float 1.5 converts well but is refused here,
        // as only bool, byte, int32 and string are allowed. The message names the key.
        if (!IsPropertyValue(*converted)) {
            error = "property \"" + key + "\" of a kind properties cannot hold";
            return std::nullopt;
        }
        out.emplace(key, std::move(*converted));
    }
    return out;
}

// Tries the kinds that this function knows to carry floats, one by one; a value of another kind
// falls through and counts as finite. An empty list is finite too.
bool IsFinite(const Value& value) {
    if (auto f = value.As<float>()) return Finite(*f);
    if (auto v = value.As<Vector2>()) return Finite(v->x) && Finite(v->y);
    if (auto v = value.As<Vector3>()) return Finite(v->x) && Finite(v->y) && Finite(v->z);
    if (auto q = value.As<Quaternion>()) return Finite(q->x) && Finite(q->y) && Finite(q->z) && Finite(q->w);
    if (auto list = value.As<std::vector<Vector2>>()) {
        for (const auto& v : *list)
            if (!Finite(v.x) || !Finite(v.y)) return false;
        return true;
    }
    if (auto list = value.As<ValueList>()) return IsFinite(*list);
    return true;
}

bool IsFinite(const ValueList& values) {
    for (const Value& v : values)
        if (!IsFinite(v)) return false;
    return true;
}

namespace {
// Numbers that are not finite are IsFinite's to judge (a method may be handed one locally).
bool Near(float f) { return !(std::fabs(f) > WorldExtent); }
}  // namespace

// Only vectors and lists are examined, so a quaternion or a plain float passes whatever its size.
// A NaN coordinate passes as well, since a comparison with NaN is false; a caller that must
// exclude it needs IsFinite too.
bool InWorld(const Value& value) {
    if (auto v = value.As<Vector2>()) return Near(v->x) && Near(v->y);
    if (auto v = value.As<Vector3>()) return Near(v->x) && Near(v->y) && Near(v->z);
    if (auto list = value.As<std::vector<Vector2>>()) {
        for (const auto& v : *list)
            if (!Near(v.x) || !Near(v.y)) return false;
        return true;
    }
    if (auto list = value.As<ValueList>()) return InWorld(*list);
    return true;
}

bool InWorld(const ValueList& values) {
    for (const Value& v : values)
        if (!InWorld(v)) return false;
    return true;
}

// Each level adds one to the deepest list below it. For {1, {2, {3}}} the innermost list returns
// 1, the middle 2 and the outer 3; an empty list returns 1. The recursion goes as deep as the
// nesting itself.
std::size_t NestingDepth(const ValueList& values) {
    std::size_t deepest = 0;
    for (const Value& v : values)
        if (auto list = v.As<ValueList>()) deepest = std::max(deepest, NestingDepth(*list));
    return deepest + 1;
}

} // namespace Engine
