/*
 * Runs a RoomService in memory, with no sockets, so a test can play several peers and then read
 * what each was sent. Connect and Send pass messages straight to the service with the fixed time
 * in now. Its replies land in RecordingOutbox, where All, Last and Got pick them out by message
 * type. The inbox keeps growing until Clear, so a test clears it before checking that something
 * did not arrive.
 */
#pragma once
// A RoomService wired to a recording outbox: every message a peer would
// receive is kept per peer, decoded from its encoded bytes so the codec is
// exercised too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../server/src/RoomService.h"
#include "engine/wire/Protocol.h"

namespace TestServer {

namespace W = Engine::Wire;
using Tarvex::Rooms::PeerId;

class RecordingOutbox : public Tarvex::Rooms::Outbox {
public:
    bool Send(PeerId peer, const W::Message& message) override {
        if (failFor.count(peer)) return false;
        auto decoded = W::Decode(W::Encode(message));
        EXPECT_TRUE(decoded) << decoded.error;
        if (!decoded) return false;
        inbox[peer].push_back(std::move(*decoded.message));
        return true;
    }
    void Disconnect(PeerId peer, W::DisconnectCause cause) override { disconnected[peer] = cause; }
    // Looks the peer up with count first, so asking for a ping adds no entry; a peer with none set
    // reports 10 ms.
    std::uint32_t RoundTripMs(PeerId peer) override { return ping.count(peer) ? ping[peer] : 10; }

    std::map<PeerId, std::vector<W::Message>> inbox;
    std::map<PeerId, W::DisconnectCause> disconnected;
    std::map<PeerId, std::uint32_t> ping;
    std::set<PeerId> failFor;  // sends to these peers fail
};

class RoomServiceTest : public ::testing::Test {
protected:
    RoomServiceTest() : service(outbox, log) { log.SetSink([this](const std::string& line) { logged.push_back(line); }); }

    // Connects and says hello.
    void Connect(PeerId peer, const std::string& nickname, W::Properties props = {}) {
        service.OnConnect(peer, now);
        Send(peer, W::Hello{W::kProtocolVersion, nickname, std::move(props)});
    }
    void Send(PeerId peer, W::Message message) { service.OnMessage(peer, std::move(message), now); }

    static W::CreateRoom Room(const std::string& name, W::Properties props = {}, std::vector<std::string> listed = {}) {
        W::CreateRoom m;
        m.name = name;
        m.maxPlayers = 2;
        m.properties = std::move(props);
        m.listedKeys = std::move(listed);
        return m;
    }

    template <class T> std::vector<T> All(PeerId peer) {
        std::vector<T> out;
        for (auto& m : outbox.inbox[peer])
            if (auto* t = std::get_if<T>(&m)) out.push_back(*t);
        return out;
    }
    // An empty inbox fails the test through EXPECT but still returns a default T, so the checks
    // after it run on blank values instead of stopping.
    template <class T> T Last(PeerId peer) {
        auto all = All<T>(peer);
        EXPECT_FALSE(all.empty()) << "no " << W::KindName(W::KindOf(W::Message(T{}))) << " for peer " << peer;
        return all.empty() ? T{} : all.back();
    }
    template <class T> bool Got(PeerId peer) { return !All<T>(peer).empty(); }
    void Clear() { outbox.inbox.clear(); }
    bool Logged(const std::string& text) const {
        for (const auto& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The outbox and log stand before service because members are built in declaration order and
    // destroyed in reverse: both exist before the service is given them and outlast it.
    RecordingOutbox outbox;
    Tarvex::Rooms::ServerLog log;
    std::vector<std::string> logged;
    Tarvex::Rooms::RoomService service;
    std::uint64_t now = 1000;
};

}  // namespace TestServer
