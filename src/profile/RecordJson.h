#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

namespace Tarvex::RecordJson {

// Records describe their fields once, in declaration order, through a static
// Visit(visitor, record). These write them as JSON objects (enumerations as
// integers) and read them back: a missing or null key keeps the field's
// fresh value, unknown keys are ignored, and a value of the wrong type keeps
// the fresh value too (counted in Reader::Mismatches). Whole numbers are read
// in any JSON number form and saturate at their field's range (counted in
// Reader::Saturated); enumerations must be in their integer range.

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
Engine::Json Write(const T& value);

struct Writer {
    Engine::Json& out;
    template <class T>
    void operator()(const char* key, const T& value) {
        out[key] = Write(value);
    }
};

template <class T>
Engine::Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        Engine::Json list = Engine::Json::array();
        for (const auto& e : value) list.push_back(Write(e));
        return list;
    } else {
        Engine::Json object = Engine::Json::object();
        Writer writer{object};
        T::Visit(writer, value);
        return object;
    }
}

struct Reader;

template <class T>
bool Read(const Engine::Json& json, T& out, Reader& reader);

struct Reader {
    int Mismatches = 0;
    std::string FirstMismatch;  // key of the first value of the wrong type
    int Saturated = 0;          // whole numbers beyond their field's range, set to its limit

    template <class T>
    void ReadObject(const Engine::Json& json, T& record) {
        Fields fields{json, *this};
        T::Visit(fields, record);
    }

    struct Fields {
        const Engine::Json& json;
        Reader& reader;
        template <class T>
        void operator()(const char* key, T& value) {
            auto it = json.find(key);
            if (it == json.end() || it->is_null()) return;
            T parsed = value;
            if (Read(*it, parsed, reader)) {
                value = std::move(parsed);
            } else {
                if (reader.Mismatches++ == 0) reader.FirstMismatch = key;
            }
        }
    };
};

// A whole number in any form a JSON writer may give it (100, 100.0, 1e3).
// Values beyond the type's range are saturated to its limits and counted in
// saturated. False for a fraction or a value that is not a number.
template <class Int>
bool ReadInteger(const Engine::Json& json, Int& out, int* saturated = nullptr) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    const auto clamp = [&](bool high) {
        out = high ? hi : lo;
        if (!saturated) return false;
        ++*saturated;
        return true;
    };
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) return clamp(true);
        out = static_cast<Int>(v);
        return true;
    }
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(lo)) return clamp(false);
        if (v > static_cast<std::int64_t>(hi)) return clamp(true);
        out = static_cast<Int>(v);
        return true;
    }
    if (json.is_number_float()) {
        const double v = json.get<double>();
        if (v != v || v != std::floor(v)) return false;  // NaN or a fraction
        if (v < static_cast<double>(lo)) return clamp(false);
        if (v >= static_cast<double>(hi) + 1.0) return clamp(true);
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

template <class T>
bool Read(const Engine::Json& json, T& out, Reader& reader) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out, &reader.Saturated);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        out = json.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T list;
        list.reserve(json.size());
        for (const auto& e : json) {
            typename T::value_type item{};
            // A bad element is left out; the rest of the list is kept.
            if (Read(e, item, reader))
                list.push_back(std::move(item));
            else
                ++reader.Mismatches;
        }
        out = std::move(list);
        return true;
    } else {
        if (!json.is_object()) return false;
        T record{};
        reader.ReadObject(json, record);
        out = std::move(record);
        return true;
    }
}

// Compact, ASCII only (other characters escaped), never throws on bad UTF-8.
inline std::string Dump(const Engine::Json& json) {
    return json.dump(-1, ' ', true, Engine::Json::error_handler_t::replace);
}

// The text parsed as one JSON object; otherwise throws std::invalid_argument
// naming the record ("<label> text is not JSON ...").
inline Engine::Json ParseObject(std::string_view text, std::string_view label) {
    Engine::Json json;
    try {
        json = Engine::Json::parse(text);
    } catch (const Engine::Json::parse_error& e) {
        throw std::invalid_argument(std::string(label) + " text is not JSON (error at byte " + std::to_string(e.byte) +
                                    ")");
    }
    if (!json.is_object()) throw std::invalid_argument(std::string(label) + " text is not a JSON object.");
    return json;
}

} // namespace Tarvex::RecordJson
