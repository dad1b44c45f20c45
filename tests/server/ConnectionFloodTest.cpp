// Connection floods from one address against a real server on loopback:
// completed connects beyond the per-address limit, handshakes that are
// never finished, and a flood of several addresses that would fill the
// peer cap. A client of another address connects and plays throughout.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "RawClient.h"

namespace TestServer {
namespace {

std::uint32_t Address(const char* ip) {
    ENetAddress a{};
    enet_address_set_host_ip(&a, ip);
    return a.host;
}

// Good clients of their own addresses: one connects, says hello and
// creates a room, a second one joins it.
void GoodClientPlays(ServerThread& server, const char* from, const std::string& room, const char* guestFrom = "127.0.0.4") {
    RawClient host(server.Port(), from, 3000);
    ASSERT_TRUE(host.Connected()) << "a client of " << from << " could not connect";
    host.Hello("good");
    ASSERT_TRUE(host.WaitFor<W::Welcome>({}, 3000));
    host.Send(W::CreateRoom{room, 2, true, true, {}, {}});
    ASSERT_TRUE(host.WaitFor<W::RoomJoined>({}, 3000));
    RawClient guest(server.Port(), guestFrom, 3000);
    ASSERT_TRUE(guest.Connected());
    guest.Hello("guest");
    guest.Send(W::JoinRoom{room, ""});
    ASSERT_TRUE(guest.WaitFor<W::RoomJoined>({}, 3000));
}

// An ENet host that opens many connections and services them (completing
// the handshakes) or never services them (half-open).
class Flooder {
public:
    Flooder(std::uint16_t port, const char* from, std::size_t peers) {
        ENetAddress local{};
        enet_address_set_host_ip(&local, from);
        m_Host = enet_host_create(&local, peers, W::kChannelCount, 0, 0);
        enet_address_set_host_ip(&m_Server, "127.0.0.1");
        m_Server.port = port;
    }
    ~Flooder() {
        if (m_Host) enet_host_destroy(m_Host);
    }
    void Connect(std::size_t n) {
        ASSERT_NE(m_Host, nullptr);
        for (std::size_t i = 0; i < n; ++i)
            if (!enet_host_connect(m_Host, &m_Server, W::kChannelCount, 0)) break;
        enet_host_flush(m_Host);
    }
    // Completes handshakes for ms.
    void Service(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        ENetEvent event;
        while (std::chrono::steady_clock::now() < until)
            if (enet_host_service(m_Host, &event, 2) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
    }

private:
    ENetHost* m_Host = nullptr;
    ENetAddress m_Server{};
};

TEST(ConnectionFlood, ManyConnectsFromOneAddressTakeOnlyItsShare) {
    Tarvex::Rooms::ServerLimits limits;
    ServerThread server(limits, 4000);
    // 5,000 connects from two sockets of one address, in bursts, each
    // serviced so the handshakes that get an answer finish.
    Flooder first(server.Port(), "127.0.0.2", 2500), second(server.Port(), "127.0.0.2", 2500);
    for (int burst = 0; burst < 5; ++burst) {
        first.Connect(500);
        second.Connect(500);
        first.Service(40);
        second.Service(40);
    }
    const auto fromFlood = server.InspectServer([&](auto& s) { return s.PeersInUseFrom(Address("127.0.0.2")); });
    EXPECT_LE(fromFlood, limits.peersPerAddress);
    GoodClientPlays(server, "127.0.0.3", "during the flood");
}

TEST(ConnectionFlood, HalfOpenHandshakesAreDroppedAndNeverLockOthersOut) {
    Tarvex::Rooms::ServerLimits limits;
    limits.handshakeTimeoutMs = 500;
    ServerThread server(limits, 4000);
    {
        Flooder flood(server.Port(), "127.0.0.2", 4000);
        // About 300 handshakes a second from one socket, never answered.
        for (int i = 0; i < 6; ++i) {
            flood.Connect(50);
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        const auto during = server.InspectServer([&](auto& s) { return s.PeersInUseFrom(Address("127.0.0.2")); });
        EXPECT_LE(during, limits.peersPerAddress);
        GoodClientPlays(server, "127.0.0.3", "among half-open handshakes");
        // The unfinished handshakes are gone well before ENet's own timeout.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        std::size_t left = during;
        while (left > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            left = server.InspectServer([&](auto& s) { return s.PeersInUseFrom(Address("127.0.0.2")); });
        }
        EXPECT_EQ(left, 0u);
    }
}

TEST(ConnectionFlood, ConnectionsWithoutHelloAreDroppedSoon) {
    Tarvex::Rooms::ServerLimits limits;
    limits.helloTimeoutMs = 300;
    ServerThread server(limits);
    RawClient silent(server.Port(), "127.0.0.2");
    ASSERT_TRUE(silent.Connected());
    ASSERT_TRUE(silent.WaitForDisconnect(3000));
    EXPECT_EQ(silent.DisconnectData(), static_cast<std::uint32_t>(W::DisconnectCause::HelloTimeout));
}

TEST(ConnectionFlood, ReservedSlotsKeepANewAddressIn) {
    Tarvex::Rooms::ServerLimits limits;
    limits.peersPerAddress = 64;  // several addresses' worth from one
    limits.reservedPeers = 8;
    ServerThread server(limits, 40);
    Flooder flood(server.Port(), "127.0.0.2", 64);
    flood.Connect(64);
    flood.Service(300);
    // The flooder got no further than the reserve.
    const auto fromFlood = server.InspectServer([&](auto& s) { return s.Logic().ClientCount(); });
    EXPECT_LE(fromFlood, 40u - limits.reservedPeers);
    GoodClientPlays(server, "127.0.0.3", "at the reserve");
}

}  // namespace
}  // namespace TestServer
