#pragma once
// What the room logic needs of the transport: send, disconnect, and the
// server's own round-trip measurement of a peer.
#include <cstdint>
#include <vector>

#include "Room.h"
#include "engine/wire/Protocol.h"

namespace Tarvex::Rooms {

class Outbox {
public:
    virtual ~Outbox() = default;
    // False when the message could not be queued (logged by the transport,
    // which then drops the peer unless the caller handles it at once).
    virtual bool Send(PeerId peer, const Engine::Wire::Message& message) = 0;
    virtual void SendMany(const std::vector<PeerId>& peers, const Engine::Wire::Message& message) {
        for (PeerId peer : peers) Send(peer, message);
    }
    // A state stream relayed to peers: the hot path of a busy server, so a
    // transport may build the packet without a message in between.
    virtual void SendStreamRelay(const std::vector<PeerId>& peers, std::int32_t sender, std::int32_t viewId,
                                 const std::uint8_t* payload, std::size_t size) {
        SendMany(peers, Engine::Wire::StreamRelay{sender, viewId, std::vector<std::uint8_t>(payload, payload + size)});
    }
    virtual void Disconnect(PeerId peer, Engine::Wire::DisconnectCause cause) = 0;
    virtual std::uint32_t RoundTripMs(PeerId peer) = 0;
};

}  // namespace Tarvex::Rooms
