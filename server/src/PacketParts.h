#pragma once
// Splitting what does not fit one packet: items go into the current part
// while it still fits (engine/wire/Footprint.h); then a new part starts.
#include <cstddef>
#include <vector>

#include "engine/wire/Footprint.h"

namespace Tarvex::Rooms {

class PartBudget {
public:
    PartBudget(std::size_t headBytes = 16, Engine::Wire::Footprint head = {}) : m_HeadBytes(headBytes), m_Head(head) { Reset(); }

    // Whether an item of that size still goes into this part. An empty part
    // takes any item that fits a packet at all.
    bool Take(std::size_t bytes, const Engine::Wire::Footprint& f) {
        Engine::Wire::Footprint next = m_Used;
        next += f;
        if (m_Items > 0 && (m_Items >= kMaxItems || !Engine::Wire::FitsOnePacket(m_Bytes + bytes, next))) return false;
        m_Bytes += bytes;
        m_Used = next;
        ++m_Items;
        return true;
    }
    // After Take on an empty part: whether that single item fits at all.
    bool Fits() const { return Engine::Wire::FitsOnePacket(m_Bytes, m_Used); }
    void Reset() {
        m_Bytes = m_HeadBytes;
        m_Used = m_Head;
        m_Items = 0;
    }
    std::size_t Items() const { return m_Items; }
    // Below the codec's list cap, whichever lists the items go to.
    static constexpr std::size_t kMaxItems = 1000;

private:
    std::size_t m_HeadBytes;
    Engine::Wire::Footprint m_Head;
    std::size_t m_Bytes = 0;
    Engine::Wire::Footprint m_Used;
    std::size_t m_Items = 0;
};

}  // namespace Tarvex::Rooms
