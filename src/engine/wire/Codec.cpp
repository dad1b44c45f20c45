// Encode() and Decode() of whole messages, driven by MessageFields.h.
#include <enet/enet.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/wire/ByteReader.h"
#include "engine/wire/ByteWriter.h"
#include "engine/wire/MessageFields.h"
#include "engine/wire/Protocol.h"
#include "engine/wire/ValueCodec.h"

namespace Engine::Wire {

namespace {

// Wire kind of each Message alternative, in variant order.
constexpr MsgKind kKinds[] = {
    MsgKind::Hello, MsgKind::JoinLobby, MsgKind::LeaveLobby, MsgKind::CreateRoom, MsgKind::JoinRoom,
    MsgKind::LeaveRoom, MsgKind::SetRoomProperties, MsgKind::SetRoomFlags, MsgKind::SetPlayerProperties,
    MsgKind::RaiseEvent, MsgKind::Rpc, MsgKind::Instantiate, MsgKind::Destroy, MsgKind::TransferOwnership,
    MsgKind::Stream, MsgKind::CloseConnection, MsgKind::Welcome, MsgKind::HelloRefused, MsgKind::LobbyJoined,
    MsgKind::LobbyLeft, MsgKind::RoomList, MsgKind::RoomListUpdate, MsgKind::RoomJoined, MsgKind::JoinFailed,
    MsgKind::PlayerJoined, MsgKind::PlayerLeft, MsgKind::HostChanged, MsgKind::LeftRoom,
    MsgKind::RoomPropertiesChanged, MsgKind::RoomFlagsChanged, MsgKind::PlayerPropertiesChanged,
    MsgKind::EventRelay, MsgKind::RpcRelay, MsgKind::Instantiated, MsgKind::Destroyed, MsgKind::OwnershipChanged,
    MsgKind::StreamRelay, MsgKind::CloseConnectionResult, MsgKind::Refused, MsgKind::Stats,
    MsgKind::SetNickname, MsgKind::NicknameChanged, MsgKind::RoomJoinedPart,
};
constexpr std::size_t kAlternatives = std::variant_size_v<Message>;
static_assert(std::size(kKinds) == kAlternatives);

constexpr int IndexOf(std::uint8_t kind) {
    for (std::size_t i = 0; i < kAlternatives; ++i)
        if (static_cast<std::uint8_t>(kKinds[i]) == kind) return static_cast<int>(i);
    return -1;
}

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Item = T; };

bool Known(DisconnectCause v) { return static_cast<std::uint32_t>(v) <= 7; }
bool Known(EventTarget v) { return static_cast<std::uint8_t>(v) <= 2; }
bool Known(RpcTarget v) { return static_cast<std::uint8_t>(v) <= 4; }
bool Known(JoinOp v) { return static_cast<std::uint8_t>(v) <= 1; }
bool Known(JoinError v) { return static_cast<std::uint8_t>(v) <= 12; }
bool Known(LeaveReason v) { return static_cast<std::uint8_t>(v) <= 3; }
bool Known(RefuseCode v) { return static_cast<std::uint8_t>(v) <= 8; }
bool Known(MsgKind v) { return IndexOf(static_cast<std::uint8_t>(v)) >= 0; }

struct Writer {
    ByteWriter& out;

    template <class T> void operator()(const T& v) {
        if constexpr (std::is_same_v<T, bool>) out.U8(v ? 1 : 0);
        else if constexpr (std::is_enum_v<T>) (*this)(static_cast<std::underlying_type_t<T>>(v));
        else if constexpr (std::is_same_v<T, std::uint8_t>) out.U8(v);
        else if constexpr (std::is_same_v<T, std::uint16_t>) out.U16(v);
        else if constexpr (std::is_same_v<T, std::uint32_t>) out.U32(v);
        else if constexpr (std::is_same_v<T, std::int32_t>) out.I32(v);
        else if constexpr (std::is_same_v<T, std::string>) out.Str(v);
        else if constexpr (std::is_same_v<T, Properties>) WriteProperties(out, v);
        else if constexpr (std::is_same_v<T, Array>) WriteArray(out, v);
        else if constexpr (std::is_same_v<T, Vec3>) out.F32(v.x), out.F32(v.y), out.F32(v.z);
        else if constexpr (std::is_same_v<T, Quat>) out.F32(v.x), out.F32(v.y), out.F32(v.z), out.F32(v.w);
        else if constexpr (IsVector<T>::value) {
            const std::size_t n = ByteWriter::Clip(v.size());
            out.Count(n);
            for (std::size_t i = 0; i < n; ++i) (*this)(v[i]);
        } else Fields(*this, const_cast<T&>(v));
    }
    void Payload(const std::vector<std::uint8_t>& bytes) { out.Bytes(bytes); }
};

struct Reader {
    ByteReader& in;

    float Float() {
        const float f = in.F32();
        if (!std::isfinite(f)) in.Fail("non-finite float");
        return f;
    }

    template <class T> void operator()(T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            const std::uint8_t b = in.U8();
            if (b > 1) in.Fail("bad bool");
            v = b == 1;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            (*this)(raw);
            v = static_cast<T>(raw);
            if (!in.Failed() && !Known(v)) in.Fail("unknown enum value " + std::to_string(raw));
        } else if constexpr (std::is_same_v<T, std::uint8_t>) v = in.U8();
        else if constexpr (std::is_same_v<T, std::uint16_t>) v = in.U16();
        else if constexpr (std::is_same_v<T, std::uint32_t>) v = in.U32();
        else if constexpr (std::is_same_v<T, std::int32_t>) v = in.I32();
        else if constexpr (std::is_same_v<T, std::string>) v = in.Str(kMaxStringBytes);
        else if constexpr (std::is_same_v<T, Properties>) v = ReadProperties(in);
        else if constexpr (std::is_same_v<T, Array>) v = ReadArray(in);
        else if constexpr (std::is_same_v<T, Vec3>) v.x = Float(), v.y = Float(), v.z = Float();
        else if constexpr (std::is_same_v<T, Quat>) v.x = Float(), v.y = Float(), v.z = Float(), v.w = Float();
        else if constexpr (IsVector<T>::value) {
            constexpr std::size_t minItem = std::is_same_v<typename IsVector<T>::Item, std::int32_t> ? 4 : 1;
            const std::size_t n = in.Count(kMaxListCount, minItem);
            in.Charge(n * sizeof(typename IsVector<T>::Item));
            if (in.Failed()) return;
            v.clear();
            v.reserve(n);
            for (std::size_t i = 0; i < n && !in.Failed(); ++i) {
                v.emplace_back();
                (*this)(v.back());
            }
        } else Fields(*this, v);
    }
    void Payload(std::vector<std::uint8_t>& bytes) { bytes = in.Bytes(kMaxStreamPayload); }
};

template <std::size_t I> Message DecodeAlternative(ByteReader& in) {
    std::variant_alternative_t<I, Message> m;
    Reader reader{in};
    Fields(reader, m);
    return Message(std::in_place_index<I>, std::move(m));
}

template <std::size_t... I> constexpr auto MakeDecoders(std::index_sequence<I...>) {
    return std::array<Message (*)(ByteReader&), sizeof...(I)>{&DecodeAlternative<I>...};
}
constexpr auto kDecoders = MakeDecoders(std::make_index_sequence<kAlternatives>{});

}  // namespace

MsgKind KindOf(const Message& message) { return kKinds[message.index()]; }

std::uint8_t ChannelFor(MsgKind kind) {
    return kind == MsgKind::Stream || kind == MsgKind::StreamRelay ? kChannelStream : kChannelReliable;
}

std::uint32_t PacketFlagsFor(MsgKind kind) {
    return ChannelFor(kind) == kChannelStream ? 0u : static_cast<std::uint32_t>(ENET_PACKET_FLAG_RELIABLE);
}

std::vector<std::uint8_t> Encode(const Message& message) {
    ByteWriter out;
    out.Result().reserve(128);  // most messages: one allocation
    out.U8(static_cast<std::uint8_t>(KindOf(message)));
    Writer writer{out};
    std::visit([&](const auto& m) { Fields(writer, const_cast<std::decay_t<decltype(m)>&>(m)); }, message);
    return std::move(out.Result());
}

DecodeResult Decode(const std::uint8_t* data, std::size_t size) {
    DecodeResult result;
    if (data == nullptr || size == 0) {
        result.error = "empty packet";
        return result;
    }
    if (size > kMaxPacketSize) {
        result.error = "packet of " + std::to_string(size) + " bytes is too large";
        return result;
    }
    const int index = IndexOf(data[0]);
    if (index < 0) {
        result.error = "unknown message kind " + std::to_string(data[0]);
        return result;
    }
    ByteReader in(data + 1, size - 1, kMaxDecodedBytes, kMaxDecodedValues);
    Message m = kDecoders[static_cast<std::size_t>(index)](in);
    if (!in.Failed() && in.Remaining() != 0) in.Fail(std::to_string(in.Remaining()) + " trailing bytes");
    if (in.Failed()) {
        result.error = std::string(KindName(kKinds[index])) + ": " + in.Error();
        return result;
    }
    result.message = std::move(m);
    result.decodedBytes = in.DecodedBytes();
    return result;
}

}  // namespace Engine::Wire
