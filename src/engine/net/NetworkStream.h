#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/core/Value.h"

namespace Engine {

namespace detail {
// Enumerations travel as their integer: a byte for byte-sized ones, else int32.
template <class E>
using StreamEnumWire = std::conditional_t<sizeof(E) == 1, std::uint8_t, std::int32_t>;
}

// What the owner of a network view writes for one state-stream update: the
// values of its observed components, in the components' order.
class NetworkStreamWriter {
public:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>)
            m_Values.emplace_back(static_cast<detail::StreamEnumWire<T>>(value));
        else
            m_Values.emplace_back(value);
    }
    void Write(const Value& value) { m_Values.push_back(value); }

    const ValueList& Values() const { return m_Values; }
    ValueList& Values() { return m_Values; }

private:
    ValueList m_Values;
};

// What the other devices read back, in the same order and with the same
// types. The layer checks the whole update before any component reads it,
// so in a delivered update every read matches.
class NetworkStreamReader {
public:
    explicit NetworkStreamReader(const ValueList& values) : m_Values(values) {}

    // False (and `out` untouched) when the next value is missing or of
    // another type; every later read then fails too.
    template <class T>
    bool Read(T& out) {
        if (m_Failed || m_Next >= m_Values.size()) return Fail();
        const Value& v = m_Values[m_Next];
        if constexpr (std::is_enum_v<T>) {
            const auto* raw = v.As<detail::StreamEnumWire<T>>();
            if (!raw) return Fail();
            out = static_cast<T>(*raw);
        } else if constexpr (std::is_same_v<T, Value>) {
            out = v;
        } else {
            const T* typed = v.As<T>();
            if (!typed) return Fail();
            out = *typed;
        }
        ++m_Next;
        return true;
    }
    template <class T>
    std::optional<T> Next() {
        T value{};
        if (!Read(value)) return std::nullopt;
        return value;
    }

    bool Failed() const { return m_Failed; }
    std::size_t Remaining() const { return m_Failed ? 0 : m_Values.size() - m_Next; }

private:
    bool Fail() {
        m_Failed = true;
        return false;
    }
    const ValueList& m_Values;
    std::size_t m_Next = 0;
    bool m_Failed = false;
};

// A component whose state the owner of its network view streams. Writing
// must only read the component (the layer also writes on the receiving
// device, to learn the layout an update must have).
class INetworkObserved {
public:
    virtual ~INetworkObserved() = default;
    virtual void OnStreamWrite(NetworkStreamWriter& stream) = 0;
    virtual void OnStreamRead(NetworkStreamReader& stream) = 0;
};

} // namespace Engine
