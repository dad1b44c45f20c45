#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/*
 * Enumerations with their names as text, from one list per enumeration.
 *
 * Declare an enumeration with an X-list of (Name, Value) pairs:
 *
 *     #define TARVEX_DIFFICULTY_VALUES(X) \
 *         X(None, -1)                     \
 *         X(Easy, 0)                      \
 *         X(Normal, 1)
 *     ENGINE_ENUM(Difficulty, std::int32_t, TARVEX_DIFFICULTY_VALUES)
 *
 * This defines `enum class Difficulty : std::int32_t` and, next to it, the
 * table that Engine::EnumName, Engine::EnumParse and Engine::AllEnumValues
 * read (found by argument-dependent lookup, so use the macro inside the
 * enumeration's own namespace). Values and names must be unique; the table
 * refuses to compile otherwise.
 */

namespace Engine {

template <class E>
struct EnumEntry {
    E Value{};
    std::string_view Name;
};

// An enumeration declared with ENGINE_ENUM.
template <class E>
concept TabledEnum = std::is_enum_v<E> && requires(E e) {
    EngineEnumEntries(e);
    EngineEnumTypeName(e);
};

namespace Detail {

template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> SortedByValue(std::array<EnumEntry<E>, N> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.Value < b.Value; });
    return entries;
}

template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> SortedByName(std::array<EnumEntry<E>, N> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.Name < b.Name; });
    return entries;
}

template <class E, std::size_t N>
constexpr bool HasDuplicates(const std::array<EnumEntry<E>, N>& sorted, bool byName) {
    for (std::size_t i = 1; i < N; ++i) {
        if (byName ? sorted[i - 1].Name == sorted[i].Name : sorted[i - 1].Value == sorted[i].Value) {
            return true;
        }
    }
    return false;
}

// Text of a number that has no name. The texts live in a small ring of
// per-thread buffers: a view stays valid until 16 more unnamed numbers have
// been turned into text on the same thread.
template <class Int>
std::string_view NumberText(Int value) {
    constexpr std::size_t Slots = 16;
    thread_local std::array<std::array<char, 24>, Slots> buffers{};
    thread_local std::size_t next = 0;
    auto& buffer = buffers[next];
    next = (next + 1) % Slots;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

} // namespace Detail

template <TabledEnum E>
struct EnumTable {
    // In declaration order.
    static constexpr auto Entries = EngineEnumEntries(E{});
    static constexpr std::size_t Count = Entries.size();
    static constexpr std::string_view TypeName = EngineEnumTypeName(E{});
    static constexpr auto ByValue = Detail::SortedByValue(Entries);
    static constexpr auto ByName = Detail::SortedByName(Entries);
    static constexpr auto Values = [] {
        std::array<E, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) values[i] = Entries[i].Value;
        return values;
    }();

    static_assert(!Detail::HasDuplicates(ByValue, false), "two names share one value");
    static_assert(!Detail::HasDuplicates(ByName, true), "a name is listed twice");
};

// The name of a value, or nothing for a number without a name.
template <TabledEnum E>
constexpr std::optional<std::string_view> FindEnumName(E value) {
    const auto& table = EnumTable<E>::ByValue;
    auto it = std::lower_bound(table.begin(), table.end(), value,
                               [](const EnumEntry<E>& entry, E v) { return entry.Value < v; });
    if (it == table.end() || it->Value != value) return std::nullopt;
    return it->Name;
}

template <TabledEnum E>
constexpr bool IsDefinedEnum(E value) {
    return FindEnumName(value).has_value();
}

// The name of a value; a number without a name gives its decimal text
// (see Detail::NumberText for how long that text stays valid).
template <TabledEnum E>
std::string_view EnumName(E value) {
    if (auto name = FindEnumName(value)) return *name;
    return Detail::NumberText(static_cast<std::underlying_type_t<E>>(value));
}

// As EnumName, as an owned string.
template <TabledEnum E>
std::string EnumToString(E value) {
    return std::string(EnumName(value));
}

// The value of an exact (case-sensitive) name.
template <TabledEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    const auto& table = EnumTable<E>::ByName;
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [](const EnumEntry<E>& entry, std::string_view n) { return entry.Name < n; });
    if (it == table.end() || it->Name != name) return std::nullopt;
    return it->Value;
}

// Every named value, in declaration order.
template <TabledEnum E>
constexpr const auto& AllEnumValues() {
    return EnumTable<E>::Values;
}

template <TabledEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumTable<E>::TypeName;
}

} // namespace Engine

#define ENGINE_ENUM_VALUE_(name, value) name = (value),
#define ENGINE_ENUM_ENTRY_(name, value) {name, #name},

#define ENGINE_ENUM(Type, Underlying, LIST)                                                       \
    enum class Type : Underlying { LIST(ENGINE_ENUM_VALUE_) };                                    \
    constexpr auto EngineEnumEntries(Type) {                                                      \
        using enum Type;                                                                          \
        return std::to_array<::Engine::EnumEntry<Type>>({LIST(ENGINE_ENUM_ENTRY_)});              \
    }                                                                                             \
    constexpr std::string_view EngineEnumTypeName(Type) { return #Type; }
