#pragma once
// What a decoded value, table or message part holds in memory, counted the
// way the decoder charges it against kMaxDecodedBytes / kMaxDecodedValues.
// The server sizes what it stores and splits what it sends with it.
#include <cstddef>

#include "engine/wire/Protocol.h"

namespace Engine::Wire {

struct Footprint {
    std::size_t bytes = 0;
    std::size_t values = 0;
    Footprint& operator+=(const Footprint& other) {
        bytes += other.bytes;
        values += other.values;
        return *this;
    }
};

Footprint FootprintOf(const Value& value);
Footprint FootprintOf(const Array& array);
Footprint FootprintOf(const Properties& properties);
Footprint FootprintOf(const Instantiated& instantiated);
Footprint FootprintOf(const PlayerInfo& player);
Footprint FootprintOf(const RoomEntry& entry);

// Whether one message goes out as one packet that every decoder takes:
// its encoded size and its footprint within the caps, with room to spare.
bool FitsOnePacket(std::size_t encodedBytes, const Footprint& footprint);

}  // namespace Engine::Wire
