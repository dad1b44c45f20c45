#include "engine/wire/Footprint.h"

#include <type_traits>

namespace Engine::Wire {

namespace {

template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

}  // namespace

Footprint FootprintOf(const Value& value) {
    Footprint f{sizeof(Value), 1};
    std::visit(Overload{
                   [&](const std::string& v) { f.bytes += v.size(); },
                   [&](const std::vector<std::int32_t>& v) { f.bytes += v.size() * sizeof(std::int32_t); },
                   [&](const std::vector<std::uint8_t>& v) { f.bytes += v.size(); },
                   [&](const std::vector<Vec2>& v) { f.bytes += v.size() * sizeof(Vec2); },
                   [&](const Array& v) { f += FootprintOf(v); },
                   [](const auto&) {},
               },
               value.data);
    return f;
}

Footprint FootprintOf(const Array& array) {
    Footprint f;
    for (const Value& v : array) f += FootprintOf(v);
    return f;
}

Footprint FootprintOf(const Properties& properties) {
    Footprint f;
    for (const auto& [key, value] : properties) {
        f.bytes += kPropertyNodeBytes + key.size();
        f += FootprintOf(value);
    }
    return f;
}

Footprint FootprintOf(const Instantiated& inst) {
    Footprint f{sizeof(Instantiated) + inst.templateName.size() + inst.viewIds.size() * sizeof(std::int32_t), 0};
    f += FootprintOf(inst.data);
    return f;
}

Footprint FootprintOf(const PlayerInfo& player) {
    Footprint f{sizeof(PlayerInfo) + player.nickname.size(), 0};
    f += FootprintOf(player.properties);
    return f;
}

Footprint FootprintOf(const RoomEntry& entry) {
    Footprint f{sizeof(RoomEntry) + entry.name.size(), 0};
    f += FootprintOf(entry.properties);
    return f;
}

bool FitsOnePacket(std::size_t encodedBytes, const Footprint& footprint) {
    // Half the caps: a part's own fields and the decoder's own counting of
    // them stay well inside.
    return encodedBytes <= kMaxPacketSize / 2 + kMaxPacketSize / 4 && footprint.bytes <= kMaxDecodedBytes / 2 &&
           footprint.values <= kMaxDecodedValues / 2;
}

}  // namespace Engine::Wire
