/*
 * Writes typed values, arrays and property tables to a ByteWriter and reads them back from a
 * ByteReader. WriteValue and WriteArray call each other for nested arrays, as do ReadValue and
 * ReadArray, and both property functions handle their values through the value functions. Each
 * read must mirror its write in field order and width. Reading reports errors through the reader's
 * failed state, not the return value, so callers check Failed() before they use a result.
 */
#include "engine/wire/ValueCodec.h"

#include <cmath>
#include <type_traits>

#include "engine/wire/Protocol.h"

namespace Engine::Wire {

namespace {

// Inherits the call operator of every lambda given to it, so std::visit picks the one whose
// parameter type fits the alternative.
template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

void WriteVec2(ByteWriter& out, const Vec2& v) { out.F32(v.x), out.F32(v.y); }

// The element loops stop at the same Clip result that is written here, so the count and the
// elements that follow agree. Changing one side alone would shift everything read after it.
void WriteCount(ByteWriter& out, std::size_t n) { out.Count(ByteWriter::Clip(n)); }

}  // namespace

// Nesting depth and non-finite floats are not checked in this function but in ReadValue, so a
// value must respect both limits to be readable again.
void WriteValue(ByteWriter& out, const Value& value) {
    // The type byte goes first because ReadValue chooses the body by it: an Int32 of 7 becomes 04,
    // then 07 00 00 00.
    out.U8(static_cast<std::uint8_t>(value.Type()));
    // Each small integer type needs its own lambda. Without the int16 one, the value would promote
    // to int32 and still compile, putting four bytes behind an Int16 tag.
    std::visit(Overload{
                   [](const std::monostate&) {},
                   [&](bool v) { out.U8(v ? 1 : 0); },
                   [&](std::uint8_t v) { out.U8(v); },
                   [&](std::int16_t v) { out.I16(v); },
                   [&](std::int32_t v) { out.I32(v); },
                   [&](float v) { out.F32(v); },
                   [&](const std::string& v) { out.Str(v); },
                   [&](const Vec2& v) { WriteVec2(out, v); },
                   [&](const Vec3& v) { out.F32(v.x), out.F32(v.y), out.F32(v.z); },
                   [&](const Quat& v) { out.F32(v.x), out.F32(v.y), out.F32(v.z), out.F32(v.w); },
                   [&](const std::vector<std::int32_t>& v) {
                       WriteCount(out, v.size());
                       for (std::size_t i = 0; i < ByteWriter::Clip(v.size()); ++i) out.I32(v[i]);
                   },
                   [&](const std::vector<std::uint8_t>& v) { out.Bytes(v); },
                   [&](const std::vector<Vec2>& v) {
                       WriteCount(out, v.size());
                       for (std::size_t i = 0; i < ByteWriter::Clip(v.size()); ++i) WriteVec2(out, v[i]);
                   },
                   [&](const Array& v) { WriteArray(out, v); },
               },
               value.data);
}

// Writes no type byte of its own; WriteValue adds the MixedArray tag for nested arrays. A bare
// WriteArray therefore pairs with a bare ReadArray.
void WriteArray(ByteWriter& out, const Array& array) {
    WriteCount(out, array.size());
    for (std::size_t i = 0; i < ByteWriter::Clip(array.size()); ++i) WriteValue(out, array[i]);
}

void WriteProperties(ByteWriter& out, const Properties& properties) {
    WriteCount(out, properties.size());
    std::size_t n = 0;
    for (const auto& [key, value] : properties) {
        // n counts the entries already written. With five entries and a clip of 3, the loop writes
        // at n = 0, 1 and 2, then breaks at 3.
        if (n++ == ByteWriter::Clip(properties.size())) break;
        out.Str(key);
        WriteValue(out, value);
    }
}

namespace {

float ReadFloat(ByteReader& in) {
    const float v = in.F32();
    // NaN and infinities are refused: no game value needs them and they
    // poison whatever arithmetic receives them.
    if (!std::isfinite(v)) in.Fail("non-finite float");
    return v;
}

Vec2 ReadVec2(ByteReader& in) {
    Vec2 v;
    v.x = ReadFloat(in);
    v.y = ReadFloat(in);
    return v;
}

}  // namespace

// After a failure the result may look like a genuine Null or false, so only in.Failed() tells them
// apart.
Value ReadValue(ByteReader& in) {
    const std::uint8_t type = in.U8();
    in.Charge(sizeof(Value), 1);
    if (in.Failed()) return {};
    // Casting any byte is well defined because the enum has a fixed underlying type; 14, for
    // example, matches no case and ends at the Fail below.
    switch (static_cast<ValueType>(type)) {
        case ValueType::Null: return {};
        case ValueType::Bool: {
            const std::uint8_t b = in.U8();
            if (b > 1) in.Fail("bad bool");
            return Value(b == 1);
        }
        case ValueType::Byte: return Value(in.U8());
        case ValueType::Int16: return Value(in.I16());
        case ValueType::Int32: return Value(in.I32());
        case ValueType::Float: return Value(ReadFloat(in));
        case ValueType::String: return Value(in.Str(kMaxStringBytes));
        case ValueType::Vector2: return Value(ReadVec2(in));
        case ValueType::Vector3: {
            Vec3 v;
            v.x = ReadFloat(in), v.y = ReadFloat(in), v.z = ReadFloat(in);
            return Value(v);
        }
        case ValueType::Quaternion: {
            Quat q;
            q.x = ReadFloat(in), q.y = ReadFloat(in), q.z = ReadFloat(in), q.w = ReadFloat(in);
            return Value(q);
        }
        case ValueType::IntArray: {
            // The 4 is the encoded size of one i32. The other calls likewise pass the smallest
            // size of an element: 8 for two floats, 1 for a lone type byte.
            const std::size_t n = in.Count(kMaxListCount, 4);
            in.Charge(n * sizeof(std::int32_t));
            // Checked before the vector is built, so a refused count allocates nothing.
            if (in.Failed()) return {};
            std::vector<std::int32_t> v(n);
            for (auto& x : v) x = in.I32();
            return Value(std::move(v));
        }
        case ValueType::ByteArray: return Value(in.Bytes(kMaxPacketSize));
        case ValueType::Vector2Array: {
            const std::size_t n = in.Count(kMaxListCount, 8);
            in.Charge(n * sizeof(Vec2));
            if (in.Failed()) return {};
            std::vector<Vec2> v(n);
            for (auto& x : v) x = ReadVec2(in);
            return Value(std::move(v));
        }
        case ValueType::MixedArray: {
            // m_Depth counts the MixedArrays being read around this one, which bounds the
            // recursion between ReadValue and ReadArray.
            if (in.m_Depth >= kMaxNesting) {
                in.Fail("arrays nested too deep");
                return {};
            }
            in.m_Depth += 1;
            Array a = ReadArray(in);
            // Restored after each array, so arrays side by side don't add up; only those inside
            // one another do.
            in.m_Depth -= 1;
            return Value(std::move(a));
        }
    }
    in.Fail("unknown value type " + std::to_string(type));
    return {};
}

Array ReadArray(ByteReader& in) {
    const std::size_t n = in.Count(kMaxListCount, 1);
    Array a;
    a.reserve(n);
    for (std::size_t i = 0; i < n && !in.Failed(); ++i) a.push_back(ReadValue(in));
    return a;
}

Properties ReadProperties(ByteReader& in) {
    // An entry takes at least 3 bytes: two for the key's length and one for the value's type.
    const std::size_t n = in.Count(kMaxListCount, 3);
    Properties p;
    for (std::size_t i = 0; i < n && !in.Failed(); ++i) {
        in.Charge(kPropertyNodeBytes);
        std::string key = in.Str(kMaxStringBytes);
        Value value = ReadValue(in);
        // Stops before the checks below, which would otherwise judge the placeholder value of a
        // failed read.
        if (in.Failed()) break;
        // A repeated key fails the packet instead of replacing the first entry, since emplace
        // leaves an existing key untouched and returns false.
        if (key.empty()) in.Fail("empty property key");
        else if (!IsPropertyType(value.Type())) in.Fail(std::string("property type ") + ValueTypeName(value.Type()));
        else if (!p.emplace(std::move(key), std::move(value)).second) in.Fail("duplicate property key");
    }
    return p;
}

bool IsPropertyType(ValueType type) {
    return type == ValueType::Bool || type == ValueType::Byte || type == ValueType::Int32 || type == ValueType::String;
}

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Null: return "Null";
        case ValueType::Bool: return "Bool";
        case ValueType::Byte: return "Byte";
        case ValueType::Int16: return "Int16";
        case ValueType::Int32: return "Int32";
        case ValueType::Float: return "Float";
        case ValueType::String: return "String";
        case ValueType::Vector2: return "Vector2";
        case ValueType::Vector3: return "Vector3";
        case ValueType::Quaternion: return "Quaternion";
        case ValueType::IntArray: return "IntArray";
        case ValueType::ByteArray: return "ByteArray";
        case ValueType::Vector2Array: return "Vector2Array";
        case ValueType::MixedArray: return "MixedArray";
    }
    // Reached only by a ValueType cast from a number above 13.
    return "Unknown";
}

}  // namespace Engine::Wire
