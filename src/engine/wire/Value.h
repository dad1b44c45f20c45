#pragma once
// Typed values carried by the wire protocol: event contents, remote-call
// arguments, instantiation data and (a subset) property tables.
//
// Encoding of one value: one type byte (ValueType) followed by its body.
//   Null        -                       (no body)
//   Bool        u8 (0 or 1; anything else is malformed)
//   Byte        u8
//   Int16       i16
//   Int32       i32
//   Float       f32 (IEEE-754 bits, little-endian)
//   String      u16 length + UTF-8 bytes
//   Vector2     f32 x, f32 y
//   Vector3     f32 x, f32 y, f32 z
//   Quaternion  f32 x, f32 y, f32 z, f32 w
//   IntArray    u16 count + count * i32
//   ByteArray   u16 count + count bytes
//   Vector2Array u16 count + count * (f32, f32)
//   MixedArray  u16 count + count * value (nested, see kMaxNesting)
// All integers are little-endian. NaN and infinite floats are malformed
// (the decoder refuses the packet).
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Wire {

enum class ValueType : std::uint8_t {
    Null = 0,
    Bool = 1,
    Byte = 2,
    Int16 = 3,
    Int32 = 4,
    Float = 5,
    String = 6,
    Vector2 = 7,
    Vector3 = 8,
    Quaternion = 9,
    IntArray = 10,
    ByteArray = 11,
    Vector2Array = 12,
    MixedArray = 13,
};

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};
struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quat&) const = default;
};

struct Value;
using Array = std::vector<Value>;

// The alternatives are in ValueType order, so Type() is the variant index.
using ValueData = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, float, std::string,
                               Vec2, Vec3, Quat, std::vector<std::int32_t>, std::vector<std::uint8_t>,
                               std::vector<Vec2>, Array>;

struct Value {
    ValueData data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(std::uint8_t v) : data(v) {}
    Value(std::int16_t v) : data(v) {}
    Value(std::int32_t v) : data(v) {}
    Value(float v) : data(v) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(Vec2 v) : data(v) {}
    Value(Vec3 v) : data(v) {}
    Value(Quat v) : data(v) {}
    Value(std::vector<std::int32_t> v) : data(std::move(v)) {}
    Value(std::vector<std::uint8_t> v) : data(std::move(v)) {}
    Value(std::vector<Vec2> v) : data(std::move(v)) {}
    Value(Array v) : data(std::move(v)) {}

    ValueType Type() const { return static_cast<ValueType>(data.index()); }
    template <class T> bool Is() const { return std::holds_alternative<T>(data); }
    template <class T> const T* Get() const { return std::get_if<T>(&data); }
    bool operator==(const Value& other) const { return data == other.data; }
};

// A property table: string keys to values. Property values may only be
// Bool, Byte, Int32 or String; the decoder refuses any other type.
using Properties = std::map<std::string, Value>;

bool IsPropertyType(ValueType type);
const char* ValueTypeName(ValueType type);

}  // namespace Engine::Wire
