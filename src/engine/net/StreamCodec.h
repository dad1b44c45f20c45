#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace Engine {

// One state-stream update on the wire: a sequence number (later updates
// carry higher numbers) and the values, in the protocol's value encoding.
struct StreamUpdate {
    std::uint32_t sequence = 0;
    ValueList values;
};

std::vector<std::uint8_t> EncodeStream(const StreamUpdate& update);
// Nothing (and why in `error`) for a malformed payload, a null value or a
// number that is not finite.
std::optional<StreamUpdate> DecodeStream(const std::vector<std::uint8_t>& payload, std::string& error);

} // namespace Engine
