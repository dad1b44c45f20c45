// A client meeting a server of another protocol version is told why and
// can print it.
#include <enet/enet.h>

#include "engine/core/EnumTable.h"
#include "online/TwoDevices.h"

namespace OnlineTest {
namespace {

namespace W = Engine::Wire;

// A server that speaks an older protocol: it refuses every hello.
class OldServerThread {
public:
    // The constructor returns once the thread has either opened its host or failed to, because
    // port.get() blocks until the promise is set. Port() does not change after that, and 0 means
    // that no host could be created.
    OldServerThread() {
        std::promise<std::uint16_t> started;
        auto port = started.get_future();
        m_Thread = std::thread([this, &started] {
            ENetAddress address{};
            enet_address_set_host_ip(&address, "127.0.0.1");
            // Port 0 lets the system pick a free port, so runs side by side do not collide.
            address.port = 0;
            ENetHost* host = enet_host_create(&address, 4, W::kChannelCount, 0, 0);
            if (!host) {
                started.set_value(0);
                return;
            }
            // The host's own address may still hold the requested 0, in which case the port is
            // read back from the bound socket.
            started.set_value(host->address.port != 0 ? host->address.port : BoundPort(host));
            ENetEvent event;
            while (!m_Stop) {
                // Waiting 1 ms at most per turn keeps the destructor's join short once m_Stop is
                // set.
                if (enet_host_service(host, &event, 1) <= 0) continue;
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                // A received packet belongs to the receiver and must be destroyed here. Its
                // content is not looked at, so whatever arrives gets the refusal.
                enet_packet_destroy(event.packet);
                const auto bytes = W::Encode(W::HelloRefused{W::DisconnectCause::VersionMismatch, 1, "this server speaks version 1"});
                enet_peer_send(event.peer, W::kChannelReliable,
                               enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
                // Plain enet_peer_disconnect would drop the queued refusal; the later form sends
                // it out first. The cause also travels as the number in the disconnect event.
                enet_peer_disconnect_later(event.peer, static_cast<std::uint32_t>(W::DisconnectCause::VersionMismatch));
            }
            enet_host_destroy(host);
        });
        m_Port = port.get();
    }
    ~OldServerThread() {
        m_Stop = true;
        m_Thread.join();
    }
    std::uint16_t Port() const { return m_Port; }

private:
    static std::uint16_t BoundPort(ENetHost* host) {
        ENetAddress bound{};
        enet_socket_get_address(host->socket, &bound);
        return bound.port;
    }
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::uint16_t m_Port = 0;
};

class VersionMismatch : public TwoDevicesTest {};

TEST_F(VersionMismatch, TheClientIsDisconnectedWithAPrintableCause) {
    OldServerThread old;
    ASSERT_NE(old.Port(), 0);
    std::vector<Engine::DisconnectCause> causes;
    bool connected = false;
    As(guest, [&] {
        Engine::ServerSettings servers;
        servers.Set("us", "127.0.0.1", old.Port());
        Engine::Network::SetServers(servers);
        Engine::Network::Callbacks().Connected.AddListener([&] { connected = true; });
        Engine::Network::Callbacks().Disconnected.AddListener([&](Engine::DisconnectCause c) { causes.push_back(c); });
        Engine::Network::SetNickName("Bravo");
        EXPECT_TRUE(Engine::Network::Connect("us"));
    });
    ASSERT_TRUE(Pump([&] { return !causes.empty(); }));
    // ENet has linked the two by now, since a packet reached the server, but a refused hello must
    // not raise Connected.
    EXPECT_FALSE(connected);
    // Comparing the whole list also catches a cause reported twice, say for the message and again
    // for the disconnect after it.
    EXPECT_EQ(causes, (std::vector<Engine::DisconnectCause>{Engine::DisconnectCause::VersionMismatch}));
    As(guest, [] {
        EXPECT_EQ(Engine::Network::State(), Engine::ClientState::Disconnected);
        EXPECT_FALSE(Engine::Network::IsConnected());
        const auto cause = Engine::Network::LastDisconnectCause();
        EXPECT_EQ(std::string(Engine::EnumName(cause)), "VersionMismatch");
        // The engine's value is cast straight to the wire enumeration, so the two must agree on
        // this cause's number.
        EXPECT_STREQ(W::DisconnectCauseText(static_cast<W::DisconnectCause>(cause)),
                     "the server speaks another protocol version");
    });
    EXPECT_TRUE(Logged("refused this client (server version 1): this server speaks version 1"));
}

} // namespace
} // namespace OnlineTest
