// Connections, the hello handshake, the lobby and message dispatch.
#include "RoomService.h"

#include <vector>

#include "Nickname.h"

namespace Tarvex::Rooms {

namespace W = Engine::Wire;

namespace {

// Keeps a record for each connected peer and decides what happens to its packets: OnPacket charges
// a token bucket, tries the stream shortcut, decodes, checks the channel and passes the result to
// OnMessage, which picks a Handle overload by message type. Breaches of the protocol go through
// Strike, which kicks once the allowance is spent; requests that are merely not permitted go
// through Refuse, and the client stays connected. Kick and OnDisconnect erase the client record,
// so a Client reference must not be used after a call that may reach them. Until a Hello is
// accepted, a client can do nothing else, and Tick removes those that take too long.
bool IsClientKind(W::MsgKind kind) { return static_cast<std::uint8_t>(kind) < 64; }

}  // namespace

RoomService::RoomService(Outbox& outbox, ServerLog& log, ServerLimits limits)
    : m_Outbox(outbox), m_Log(log), m_Limits(limits) {}

// Reads the room and actor from the record, so log lines that should name them must be built
// before the client leaves its room.
std::string RoomService::Who(const Client& c) const {
    std::string who = "peer " + std::to_string(c.peer);
    if (c.room) who += " (actor " + std::to_string(c.actor) + " in \"" + c.room->name + "\")";
    return who;
}

// Each connection gets its own buckets, so one busy client cannot use up another's allowance.
// connectedMs starts the hello deadline that Tick checks.
void RoomService::OnConnect(PeerId peer, std::uint64_t nowMs, std::uint32_t address) {
    m_NowMs = nowMs;
    Client c;
    c.peer = peer;
    c.address = address;
    c.connectedMs = nowMs;
    c.reliable = TokenBucket(m_Limits.reliableBurst, m_Limits.reliablePerSecond, nowMs);
    c.stream = TokenBucket(m_Limits.streamBurst, m_Limits.streamPerSecond, nowMs);
    c.chat = TokenBucket(m_Limits.chatBurst, m_Limits.chatPerSecond, nowMs);
    c.strikes = TokenBucket(m_Limits.strikeAllowance, m_Limits.strikesPerSecond, nowMs);
    c.renames = TokenBucket(m_Limits.renameBurst, m_Limits.renamesPerSecond, nowMs);
    c.creates = TokenBucket(m_Limits.createBurst, m_Limits.createsPerSecond, nowMs);
    m_Clients[peer] = std::move(c);
}

// An unknown peer is ignored, so a disconnect reported after Kick has already removed the client
// does nothing. The room is left first because that step still needs the client record erased at
// the end.
void RoomService::OnDisconnect(PeerId peer, W::LeaveReason reason) {
    const auto it = m_Clients.find(peer);
    if (it == m_Clients.end()) return;
    LeaveCurrentRoom(it->second, reason);
    m_Lobby.erase(peer);
    m_Clients.erase(it);
}

void RoomService::DropPeer(PeerId peer, W::DisconnectCause cause) {
    const auto it = m_Clients.find(peer);
    if (it != m_Clients.end()) Kick(it->second, cause);
}

void RoomService::Kick(Client& c, W::DisconnectCause cause) {
    // The id is copied because OnDisconnect erases the record c refers to; the Disconnect call
    // below could no longer read c.peer.
    const PeerId peer = c.peer;
    m_Log.Warn("disconnecting " + Who(c) + ": " + W::DisconnectCauseText(cause));
    OnDisconnect(peer, W::LeaveReason::Disconnected);
    m_Outbox.Disconnect(peer, cause);
}

void RoomService::Strike(Client& c, const std::string& why, std::uint64_t nowMs) {
    ++m_Dropped;
    m_Log.Warn("dropped message from " + Who(c) + ": " + why);
    // Each strike takes one token, and the first one that finds the bucket empty disconnects the
    // peer. After that c is gone, which is why callers return straight after a strike.
    if (!c.strikes.Take(nowMs)) Kick(c, W::DisconnectCause::ProtocolViolation);
}

// Unlike Strike, this costs the client no strike token and tells it why the request failed. The
// message still counts in m_Dropped.
void RoomService::Refuse(Client& c, W::MsgKind request, W::RefuseCode code, const std::string& why) {
    ++m_Dropped;
    m_Log.Info("refused " + std::string(W::KindName(request)) + " from " + Who(c) + ": " + why);
    m_Outbox.Send(c.peer, W::Refused{request, code, why});
}

void RoomService::OnPacket(PeerId peer, std::uint8_t channel, const std::uint8_t* data, std::size_t size,
                           std::uint64_t nowMs) {
    m_NowMs = nowMs;
    const auto it = m_Clients.find(peer);
    if (it == m_Clients.end()) return;
    Client& c = it->second;
    // Anything not on the stream channel is charged to the reliable bucket. The charge comes
    // before decoding, so messages over the rate cost no decoding work.
    TokenBucket& bucket = channel == W::kChannelStream ? c.stream : c.reliable;
    if (!bucket.Take(nowMs)) return Strike(c, "over the message rate", nowMs);
    // True means the packet was dealt with, whether relayed, held or dropped; false leaves it
    // untouched for the decoder below.
    if (channel == W::kChannelStream && RelayStreamPacket(c, data, size)) return;
    W::DecodeResult decoded = W::Decode(data, size);
    if (!decoded) return Strike(c, "malformed: " + decoded.error, nowMs);
    const W::MsgKind kind = W::KindOf(*decoded.message);
    if (W::ChannelFor(kind) != channel) return Strike(c, std::string(W::KindName(kind)) + " on the wrong channel", nowMs);
    OnMessage(peer, std::move(*decoded.message), nowMs);
}

// Looks the client up again and repeats no rate or channel check, since those belong to OnPacket.
// A caller that comes here directly skips them.
void RoomService::OnMessage(PeerId peer, W::Message message, std::uint64_t nowMs) {
    m_NowMs = nowMs;
    const auto it = m_Clients.find(peer);
    if (it == m_Clients.end()) return;
    Client& c = it->second;
    const W::MsgKind kind = W::KindOf(message);
    if (!IsClientKind(kind)) return Strike(c, std::string("server message ") + W::KindName(kind), nowMs);
    if (!c.helloed && kind != W::MsgKind::Hello) return Strike(c, "message before hello", nowMs);
    std::visit(
        [&](auto& m) {
            using T = std::decay_t<decltype(m)>;
            // Only these two handlers need the time, for their token buckets. Message types
            // without a Handle overload compile to nothing here; kinds of 64 and up were already
            // struck above.
            if constexpr (std::is_same_v<T, W::RaiseEvent> || std::is_same_v<T, W::SetNickname>) Handle(c, m, nowMs);
            else if constexpr (requires { Handle(c, m); }) Handle(c, m);
        },
        message);
}

void RoomService::Handle(Client& c, W::Hello& m) {
    if (c.helloed) return Refuse(c, W::MsgKind::Hello, W::RefuseCode::NotAllowed, "hello already received");
    if (m.version != W::kProtocolVersion) {
        const std::string reason = "protocol version " + std::to_string(m.version) + " is not supported; this server speaks version " +
                                   std::to_string(W::kProtocolVersion);
        m_Log.Info("refused hello from " + Who(c) + ": " + reason);
        // The refusal is sent before the kick because Kick destroys c, and the peer should hear
        // which version the server speaks before it is disconnected.
        m_Outbox.Send(c.peer, W::HelloRefused{W::DisconnectCause::VersionMismatch, W::kProtocolVersion, reason});
        return Kick(c, W::DisconnectCause::VersionMismatch);
    }
    std::string why;
    W::Properties props = std::move(m.playerProperties);
    // Bad properties do not fail the handshake: the client is admitted with an empty set. A bad
    // nickname is treated as mildly, with a fallback name.
    if (!ValidProperties(props, why)) {
        m_Log.Warn("hello from " + Who(c) + " with bad player properties: " + why + " (ignored)");
        props.clear();
    }
    SanitizePlayerProperties(props);
    c.helloed = true;
    const std::string problem = NicknameProblem(m.nickname, m_Limits.maxNicknameBytes);
    if (problem.empty()) {
        c.chosenName = std::move(m.nickname);
    } else {
        // The client is told the name it got in its welcome.
        c.chosenName = "Player " + std::to_string(m_NextFallbackName++);
        // Fallback numbers run from 1 to 99999 and then start over, so two clients outside rooms
        // can share one. Inside a room, nickname is derived from chosenName through UniqueName.
        if (m_NextFallbackName > 99999) m_NextFallbackName = 1;
        m_Log.Info("hello from " + Who(c) + ": " + problem + "; named \"" + c.chosenName + "\"");
    }
    c.nickname = c.chosenName;
    c.properties = std::move(props);
    // Taken after helloed is set, so the newcomer is counted: the first client on an empty server
    // is told 1 online and 1 outside rooms.
    const W::Stats stats = CurrentStats();
    m_Outbox.Send(c.peer, W::Welcome{W::kProtocolVersion, stats.playersOnline, stats.playersOutsideRooms, c.nickname});
}

void RoomService::Handle(Client& c, W::SetNickname& m, std::uint64_t nowMs) {
    const W::MsgKind kind = W::MsgKind::SetNickname;
    const std::string problem = NicknameProblem(m.nickname, m_Limits.maxNicknameBytes);
    if (!problem.empty()) return Refuse(c, kind, W::RefuseCode::InvalidContent, problem);
    // Checked after the name itself, so an invalid name is refused without using up a rename
    // token.
    if (!c.renames.Take(nowMs)) return Refuse(c, kind, W::RefuseCode::RateLimited, "renamed too often");
    c.chosenName = std::move(m.nickname);
    // Outside a room there is no one to clash with, so the chosen name is used as it is and the
    // reply carries actor 0. In a room the name may be altered, and all members, the sender
    // included, are told the result.
    if (!c.room) {
        c.nickname = c.chosenName;
        m_Outbox.Send(c.peer, W::NicknameChanged{0, c.nickname});
        return;
    }
    c.nickname = UniqueName(*c.room, c.chosenName, c.actor);
    m_Log.Info(Who(c) + " is now called \"" + c.nickname + "\"");
    m_Outbox.SendMany(c.room->Peers(), W::NicknameChanged{c.actor, c.nickname});
}

void RoomService::Handle(Client& c, W::JoinLobby&) {
    if (c.room) return Refuse(c, W::MsgKind::JoinLobby, W::RefuseCode::NotAllowed, "in a room");
    c.inLobby = true;
    // m_Lobby is a set, so joining twice adds no second entry; the client just gets the
    // confirmation, stats and room list again.
    m_Lobby.insert(c.peer);
    m_Outbox.Send(c.peer, W::LobbyJoined{});
    m_Outbox.Send(c.peer, CurrentStats());
    SendRoomList(c);
}

void RoomService::Handle(Client& c, W::LeaveLobby&) {
    if (!c.inLobby) return Refuse(c, W::MsgKind::LeaveLobby, W::RefuseCode::NotAllowed, "not in the lobby");
    c.inLobby = false;
    m_Lobby.erase(c.peer);
    m_Outbox.Send(c.peer, W::LobbyLeft{});
}

void RoomService::Tick(std::uint64_t nowMs) {
    m_NowMs = nowMs;
    // The lobby flush and the hello check keep separate schedules, so Tick can be called at any
    // rate without flushing more often than lobbyTickMs.
    if (nowMs >= m_NextLobbyTickMs) {
        m_NextLobbyTickMs = nowMs + m_Limits.lobbyTickMs;
        FlushListing();
    }
    if (nowMs < m_NextHelloCheckMs) return;
    m_NextHelloCheckMs = nowMs + 250;
    // Late peers are gathered first because Kick erases from m_Clients, which would break the loop
    // over it. With a check every 250 ms at most, a silent client can outlast helloTimeoutMs by
    // about that much.
    std::vector<PeerId> late;
    for (const auto& [peer, c] : m_Clients)
        if (!c.helloed && nowMs - c.connectedMs > m_Limits.helloTimeoutMs) late.push_back(peer);
    for (PeerId peer : late) Kick(m_Clients[peer], W::DisconnectCause::HelloTimeout);
}

void RoomService::Shutdown() {
    // The ids are copied for the same reason as in Tick: OnDisconnect erases entries while the
    // peers are being worked through.
    std::vector<PeerId> peers;
    for (const auto& [peer, c] : m_Clients) peers.push_back(peer);
    for (PeerId peer : peers) {
        OnDisconnect(peer, W::LeaveReason::Disconnected);
        m_Outbox.Disconnect(peer, W::DisconnectCause::ServerShutdown);
    }
}

const Room* RoomService::FindRoom(const std::string& name) const {
    const auto it = m_Rooms.find(name);
    return it == m_Rooms.end() ? nullptr : it->second.get();
}

std::int32_t RoomService::PlayersOnline() const {
    std::int32_t n = 0;
    for (const auto& [peer, c] : m_Clients) n += c.helloed ? 1 : 0;
    return n;
}

// Clients that have not said hello are left out of both counts. With 6 connections, 5 of them past
// hello and 3 of those in rooms, PlayersOnline gives 5 and this gives 2.
std::int32_t RoomService::PlayersOutsideRooms() const {
    std::int32_t n = 0;
    for (const auto& [peer, c] : m_Clients) n += c.helloed && !c.room ? 1 : 0;
    return n;
}

W::Stats RoomService::CurrentStats() const { return W::Stats{PlayersOnline(), PlayersOutsideRooms()}; }

}  // namespace Tarvex::Rooms
