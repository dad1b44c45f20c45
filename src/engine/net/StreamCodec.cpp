/*
 * Turns a stream update into bytes and back: a 32-bit sequence number followed by the value array.
 */
#include "engine/net/StreamCodec.h"

#include "engine/net/ValueConvert.h"
#include "engine/wire/ValueCodec.h"

namespace Engine {

std::vector<std::uint8_t> EncodeStream(const StreamUpdate& update) {
    Wire::ByteWriter out;
    out.U32(update.sequence);
    Wire::WriteArray(out, ToWire(update.values));
    return std::move(out.Result());
}

std::optional<StreamUpdate> DecodeStream(const std::vector<std::uint8_t>& payload, std::string& error) {
    Wire::ByteReader in(payload.data(), payload.size());
    StreamUpdate update;
    update.sequence = in.U32();
    Wire::Array values = Wire::ReadArray(in);
    // One check covers both reads and comes before the conversion, so values from a truncated
    // payload are not converted.
    if (in.Failed()) {
        error = in.Error();
        return std::nullopt;
    }
    // The array must end the payload; one extra byte refuses the whole update.
    if (in.Remaining() != 0) {
        error = "trailing bytes";
        return std::nullopt;
    }
    auto converted = FromWire(values, error);
    if (!converted) return std::nullopt;
    update.values = std::move(*converted);
    return update;
}

} // namespace Engine
