// Room server under load: many rooms of two clients, each client sending a
// state stream at 10/s and a remote call once a second to the other one.
// Reports the relay latency (client send to other client receive, median
// and 99th percentile) and the server thread's CPU time per second. The
// same load runs against a bare ENet relay (two peers paired, every packet
// forwarded unchanged) in the same process, and the end prints both side
// by side with the two ratios, and the largest room count whose p99 stayed
// under 5 ms.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../server/src/RoomServer.h"
#include "engine/wire/Protocol.h"

namespace {

namespace W = Engine::Wire;
using Clock = std::chrono::steady_clock;

// The rooms of a single-server run are split over this many threads; the four-process run uses two
// threads per server instead.
constexpr int kClientThreads = 6;
constexpr std::size_t kMaxPeers = 4095;  // ENet's peer id limit
// Length of the measured window. At 10 streams and one remote call a second, each client sends
// about 30 streams and 3 calls in it.
constexpr double kRunSeconds = 3.0;

// Steady time, which never jumps back. Sender and receiver of a stamp are both threads of this
// process, so two readings can be subtracted without matching any clocks.
std::int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// Counts the CPU time of the calling thread alone, so it has to be called on the server's thread
// itself; a reading from another thread would measure that thread.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// One simulated player. Pump sets the flags as events arrive: connected, then welcomed, then
// joined against the room server, while the bare relay takes a client no further than connected.
// The two times say when the next stream and the next remote call are due.
struct BenchClient {
    ENetPeer* peer = nullptr;
    bool connected = false;
    bool welcomed = false;
    bool joined = false;
    bool dropped = false;
    std::int32_t actor = 0;
    std::int64_t nextStreamNs = 0;
    std::int64_t nextRpcNs = 0;
};

void Send(ENetHost* host, ENetPeer* peer, const W::Message& m) {
    const auto kind = W::KindOf(m);
    const auto bytes = W::Encode(m);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), W::PacketFlagsFor(kind));
    // A successful send hands the packet over to ENet, which frees it later. On failure it still
    // belongs to the caller and has to be destroyed here.
    if (enet_peer_send(peer, W::ChannelFor(kind), packet) != 0) enet_packet_destroy(packet);
    (void)host;
}

// Puts the send time in the first 8 of 32 bytes and leaves the rest zero. The bytes keep the
// machine's own order, since the reader is in the same process.
std::vector<std::uint8_t> Stamp(std::int64_t ns) {
    std::vector<std::uint8_t> payload(32, 0);
    std::memcpy(payload.data(), &ns, sizeof ns);
    return payload;
}

// One client thread: rooms [first, first + count), host and guest of each
// on one ENet host. Returns the latencies it saw, in microseconds.
class ClientThread {
public:
    // bare: the server is the bare relay; a room's two clients pass its
    // number as connect data and need no hello, room or join.
    ClientThread(std::uint16_t port, int thread, int rooms, int firstRoom, bool bare)
        : m_Thread(thread), m_Rooms(rooms), m_FirstRoom(firstRoom), m_Bare(bare) {
        // No address is given, so this host accepts no connections and just opens them: one peer
        // for each of the 2 * rooms clients, with no bandwidth limit either way.
        m_Host = enet_host_create(nullptr, static_cast<std::size_t>(2 * rooms), W::kChannelCount, 0, 0);
        enet_address_set_host_ip(&m_Address, "127.0.0.1");
        m_Address.port = port;
        m_Clients.resize(static_cast<std::size_t>(2 * rooms));
    }
    ~ClientThread() {
        // Disconnecting this way tells the server at once and resets the peer without waiting for
        // an answer, so no more events need handling here. A client whose connection was never
        // begun has a null peer and is skipped.
        for (auto& c : m_Clients)
            if (c.peer) enet_peer_disconnect_now(c.peer, static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest));
        enet_host_flush(m_Host);
        enet_host_destroy(m_Host);
    }

    // Connects, says hello, creates and joins the rooms.
    bool SetUp() {
        // One deadline covers the whole set-up. Each pass begins a few connections, pumps events
        // for up to 1 ms and takes the next step once all clients of this thread have finished the
        // one before: welcomed, rooms created, hosts in, guests in.
        const auto until = Clock::now() + std::chrono::seconds(90);
        bool created = false, joinSent = false;
        std::size_t nextConnect = 0;
        while (Clock::now() < until) {
            // Connections ramp up, as players arrive, rather than all at once:
            // a few handshakes at a time per thread, so thousands of them
            // never pile up past ENet's own timeouts.
            std::size_t pending = 0;
            // Counts the clients begun but not yet connected, and the next loop tops that number
            // up to 16. With 20 begun and 12 connected, 8 are pending and up to 8 more start in
            // this pass.
            for (std::size_t i = 0; i < nextConnect; ++i) pending += !m_Clients[i].connected;
            for (std::size_t n = pending; n < 16 && nextConnect < m_Clients.size(); ++n, ++nextConnect) {
                // Clients 2r and 2r + 1 get the same number, which is how the bare relay pairs
                // them. With m_FirstRoom 100, clients 6 and 7 both send 104. Threads cover
                // separate room ranges, so no two pairs share a number.
                const auto pairId = static_cast<enet_uint32>(m_FirstRoom + static_cast<int>(nextConnect / 2) + 1);
                m_Clients[nextConnect].peer = enet_host_connect(m_Host, &m_Address, W::kChannelCount, m_Bare ? pairId : 0);
                // The peer carries the client's index, which Pump casts back to find the client an
                // event belongs to.
                m_Clients[nextConnect].peer->data = reinterpret_cast<void*>(nextConnect);
            }
            Pump(1, false);
            if (m_Bare) {
                if (std::all_of(m_Clients.begin(), m_Clients.end(), [](auto& c) { return c.connected; })) {
                    // The bare relay hands out no actor numbers, so the clients take 1 and 2 by
                    // their place in the pair. Run needs them to build the view ids it sends.
                    for (std::size_t i = 0; i < m_Clients.size(); ++i) m_Clients[i].actor = static_cast<std::int32_t>(1 + i % 2);
                    return true;
                }
                enet_host_flush(m_Host);
                continue;
            }
            const bool allWelcomed = std::all_of(m_Clients.begin(), m_Clients.end(), [](auto& c) { return c.welcomed; });
            // Rooms are created in one go after the last client of the thread has been welcomed;
            // created keeps later passes from sending the requests again.
            if (allWelcomed && !created) {
                for (int r = 0; r < m_Rooms; ++r) Send(m_Host, Host(r).peer, W::CreateRoom{RoomName(r), 2, true, true, {}, {}});
                created = true;
            }
            // Guests join by room name, so they wait until each host of this thread has had its
            // RoomJoined; a join sent earlier could reach the server before the room exists.
            bool hostsIn = created;
            for (int r = 0; r < m_Rooms && hostsIn; ++r) hostsIn = Host(r).joined;
            if (hostsIn && !joinSent) {
                for (int r = 0; r < m_Rooms; ++r) Send(m_Host, Guest(r).peer, W::JoinRoom{RoomName(r), ""});
                joinSent = true;
            }
            if (std::all_of(m_Clients.begin(), m_Clients.end(), [](auto& c) { return c.joined; })) return true;
            // Send just queues packets. Flushing here puts this pass's requests on the wire before
            // the next pass begins.
            enet_host_flush(m_Host);
        }
        // Reached at the deadline alone. The totals show at which step the clients got stuck.
        std::size_t connected = 0, welcomed = 0, joined = 0, dropped = 0;
        for (const auto& c : m_Clients) connected += c.connected, welcomed += c.welcomed, joined += c.joined, dropped += c.dropped;
        std::fprintf(stderr, "client thread %d: %zu clients, %zu connected, %zu welcomed, %zu joined, %zu dropped\n",
                     m_Thread, m_Clients.size(), connected, welcomed, joined, dropped);
        return false;
    }

    void Run(std::int64_t untilNs) {
        // Seeded with the thread number, so each run repeats the same offsets while the threads
        // differ from one another.
        std::mt19937 random(static_cast<unsigned>(m_Thread));
        const std::int64_t start = NowNs();
        for (auto& c : m_Clients) {
            // The first sends are spread at random over one interval, 100 ms for streams and 1 s
            // for calls. Otherwise all clients would send in the same instant and the latency
            // would show that burst.
            c.nextStreamNs = start + static_cast<std::int64_t>(random() % 100'000'000);
            c.nextRpcNs = start + static_cast<std::int64_t>(random() % 1'000'000'000);
        }
        while (NowNs() < untilNs) {
            const std::int64_t now = NowNs();
            for (auto& c : m_Clients) {
                if (now >= c.nextStreamNs) {
                    // The stamp is read again at the moment of sending. Using now from the start
                    // of the pass would add the time spent on the clients before this one to the
                    // latency.
                    Send(m_Host, c.peer, W::Stream{c.actor * W::kViewIdsPerActor + 1, Stamp(NowNs())});
                    // The due time moves on by a fixed step and not from the current time, so a
                    // late send does not lower the rate: due at 100 ms and sent at 130 ms, the
                    // next is still due at 200 ms. A client further behind sends one stream per
                    // pass until it has caught up.
                    c.nextStreamNs += 100'000'000;
                }
                if (now >= c.nextRpcNs) {
                    auto stamp = Stamp(NowNs());
                    // Cut down to the time alone: Pump accepts a call's first argument as a stamp
                    // when it is exactly 8 bytes long.
                    stamp.resize(8);
                    Send(m_Host, c.peer,
                         W::Rpc{c.actor * W::kViewIdsPerActor + 1, "SyncState", W::RpcTarget::Others, 0,
                                {W::Value(std::move(stamp)), W::Value(W::Vec3{1, 2, 3})}});
                    c.nextRpcNs += 1'000'000'000;
                }
            }
            // The sends of the whole pass go out before Pump may wait up to 1 ms for events.
            enet_host_flush(m_Host);
            Pump(1, true);
        }
    }

    // Samples of streams and remote calls together. Each thread fills its own object, and the
    // totals are read after the threads have been joined, so no lock is needed. They are not
    // cleared between calls of Run.
    std::vector<double> m_LatencyUs;
    std::size_t m_Streams = 0, m_Rpcs = 0;

private:
    // Clients lie in pairs: room r has its host at index 2r and its guest at 2r + 1.
    BenchClient& Host(int r) { return m_Clients[static_cast<std::size_t>(2 * r)]; }
    BenchClient& Guest(int r) { return m_Clients[static_cast<std::size_t>(2 * r + 1)]; }
    // The thread number keeps names apart on a shared server, where each thread counts its rooms
    // from 0.
    std::string RoomName(int r) const { return "bench-" + std::to_string(m_Thread) + "-" + std::to_string(r); }

    // Handles the events of all this thread's clients. The first call sends, receives and waits up
    // to timeoutMs; the loop then takes what has already arrived without waiting again. measure is
    // false during set-up, so no latency is recorded then.
    void Pump(std::uint32_t timeoutMs, bool measure) {
        ENetEvent event;
        int result = enet_host_service(m_Host, &event, timeoutMs);
        while (result > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                auto& c = m_Clients[reinterpret_cast<std::size_t>(event.peer->data)];
                c.connected = true;
                // The room server wants a hello first, so it is sent as soon as the connection
                // stands; the Welcome that answers it sets welcomed in a later event.
                if (!m_Bare) Send(m_Host, c.peer, W::Hello{W::kProtocolVersion, "bench", {}});
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                m_Clients[reinterpret_cast<std::size_t>(event.peer->data)].dropped = true;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                auto& c = m_Clients[reinterpret_cast<std::size_t>(event.peer->data)];
                // Read before decoding, so the client's own decoding time does not count as
                // latency.
                const std::int64_t now = NowNs();
                auto decoded = W::Decode(event.packet->data, event.packet->dataLength);
                if (decoded) {
                    if (std::holds_alternative<W::Welcome>(*decoded.message)) c.welcomed = true;
                    // The actor number comes from the server and is used for the view ids of all
                    // later sends.
                    if (auto* j = std::get_if<W::RoomJoined>(&*decoded.message)) c.joined = true, c.actor = j->localActor;
                    if (measure) {
                        // The bare relay hands on the sender's own message.
                        const std::vector<std::uint8_t>* stream = nullptr;
                        const W::Array* args = nullptr;
                        if (auto* s = std::get_if<W::StreamRelay>(&*decoded.message)) stream = &s->payload;
                        if (auto* s = std::get_if<W::Stream>(&*decoded.message)) stream = &s->payload;
                        if (auto* r = std::get_if<W::RpcRelay>(&*decoded.message)) args = &r->args;
                        if (auto* r = std::get_if<W::Rpc>(&*decoded.message)) args = &r->args;
                        // The size is checked before 8 bytes are copied out. The copy avoids
                        // reading the number through a pointer that may not be aligned for it.
                        if (stream && stream->size() >= 8) {
                            std::int64_t sent;
                            std::memcpy(&sent, stream->data(), sizeof sent);
                            m_LatencyUs.push_back(static_cast<double>(now - sent) / 1000.0);
                            ++m_Streams;
                        } else if (args && !args->empty()) {
                            // Takes the stamp from the first argument, and only if that is a byte
                            // array of 8 bytes; other calls add no sample.
                            if (auto* b = (*args)[0].Get<std::vector<std::uint8_t>>(); b && b->size() == 8) {
                                std::int64_t sent;
                                std::memcpy(&sent, b->data(), sizeof sent);
                                m_LatencyUs.push_back(static_cast<double>(now - sent) / 1000.0);
                                ++m_Rpcs;
                            }
                        }
                    }
                }
                // A received packet belongs to the receiver, so it is destroyed whether or not it
                // could be decoded.
                enet_packet_destroy(event.packet);
            }
            result = enet_host_check_events(m_Host, &event);
        }
    }

    int m_Thread;
    int m_Rooms;
    int m_FirstRoom;
    bool m_Bare;
    ENetHost* m_Host = nullptr;
    ENetAddress m_Address{};
    std::vector<BenchClient> m_Clients;
};

// The bare relay: pairs the two peers that connect with the same connect
// data and forwards every packet to the other one unchanged.
class BareRelay {
public:
    bool Start() {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        // Port 0 lets the system choose a free one; getsockname below reads which it was, for the
        // clients to connect to.
        address.port = 0;
        m_Host = enet_host_create(&address, kMaxPeers, W::kChannelCount, 0, 0);
        if (!m_Host) return false;
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        getsockname(m_Host->socket, reinterpret_cast<sockaddr*>(&bound), &length);
        m_Port = ntohs(bound.sin_port);
        return true;
    }
    ~BareRelay() {
        if (m_Host) enet_host_destroy(m_Host);
    }
    std::uint16_t Port() const { return m_Port; }
    void Service(std::uint32_t timeoutMs) {
        ENetEvent event;
        int result = enet_host_service(m_Host, &event, timeoutMs);
        while (result > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                // The first peer with a number is stored and waits. The second finds it there, the
                // two are made to point at each other, and the entry is removed, so the map holds
                // just the peers without a partner.
                auto [it, first] = m_Waiting.emplace(event.data, event.peer);
                if (!first) {
                    it->second->data = event.peer;
                    event.peer->data = it->second;
                    m_Waiting.erase(it);
                }
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                if (auto* other = static_cast<ENetPeer*>(event.peer->data)) {
                    // The received packet itself is sent on, on the same channel and without a
                    // copy. ENet owns it once the send succeeds, so it is destroyed here on
                    // failure alone.
                    if (enet_peer_send(other, event.channelID, event.packet) != 0) enet_packet_destroy(event.packet);
                } else {
                    enet_packet_destroy(event.packet);
                }
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                // ENet uses peer slots again for new connections, so the partner must forget this
                // one; otherwise its packets would go to a closed peer or to a different client.
                if (auto* other = static_cast<ENetPeer*>(event.peer->data)) other->data = nullptr;
                event.peer->data = nullptr;
            }
            result = enet_host_check_events(m_Host, &event);
        }
        // Sends the forwarded packets now. Left queued, they would wait for the next service call
        // and the delay would count as relay latency.
        enet_host_flush(m_Host);
    }

private:
    ENetHost* m_Host = nullptr;
    std::uint16_t m_Port = 0;
    std::map<enet_uint32, ENetPeer*> m_Waiting;
};

// Latencies are in milliseconds and cpu in milliseconds of server CPU per second of load, so 1000
// is one full core. delivered is the share of the expected streams that arrived, 1 being all of
// them.
struct Result {
    double p50 = 0, p99 = 0, cpu = 0, delivered = 0;
};
// Keyed by room count, so main can set the two servers side by side. An entry is created before
// its run starts, and a skipped run leaves it at zero.
std::map<int, Result> g_Ours, g_Bare;

// Runs the load against a server serviced by service(timeoutMs) on its own
// thread; fills the counters and the result.
template <class ServiceFn>
void RunLoad(benchmark::State& state, int rooms, std::uint16_t port, bool bare, ServiceFn service, Result& out) {
    // The main thread and the server thread talk through these two flags. When measuring changes,
    // the server thread itself reads its CPU clock, into cpuStart when the load begins and into
    // cpuEnd when it is over.
    std::atomic<bool> quit{false};
    std::atomic<bool> measuring{false};
    double cpuStart = 0, cpuEnd = 0;
    std::thread serverThread([&] {
        bool wasMeasuring = false;
        while (!quit) {
            service(1);
            if (measuring != wasMeasuring) {
                wasMeasuring = measuring;
                (wasMeasuring ? cpuStart : cpuEnd) = ThreadCpuSeconds();
            }
        }
    });

    std::vector<std::unique_ptr<ClientThread>> clients;
    int first = 0;
    for (int t = 0; t < kClientThreads; ++t) {
        // The remainder goes to the first threads: 200 rooms over 6 threads give 34 to threads 0
        // and 1 and 33 to the other four. first adds up the shares, so each thread gets its own
        // range of rooms.
        const int share = rooms / kClientThreads + (t < rooms % kClientThreads ? 1 : 0);
        if (share > 0) clients.push_back(std::make_unique<ClientThread>(port, t, share, first, bare));
        first += share;
    }
    for (auto _ : state) {
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        std::atomic<bool> failed{false};
        // Both the start signal and the end time: threads wait while it is 0, then run until the
        // time it holds, so they all start and stop together.
        std::atomic<std::int64_t> runUntil{0};
        for (auto& c : clients)
            threads.emplace_back([&, client = c.get()] {
                // A thread whose set-up failed still counts as ready, or the wait below would
                // never end. The failure is reported after the threads have been joined.
                if (!client->SetUp()) failed = true;
                ready += 1;
                while (runUntil == 0) std::this_thread::yield();
                client->Run(runUntil);
            });
        while (ready < static_cast<int>(clients.size())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Set before the threads are released, so the first CPU reading falls at the start of the
        // load and leaves out the set-up.
        measuring = true;
        const auto wallStart = Clock::now();
        runUntil = NowNs() + static_cast<std::int64_t>(kRunSeconds * 1e9);
        for (auto& t : threads) t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        measuring = false;
        // Gives the server thread, which waits at most 1 ms in each service call, time to notice
        // the change and store cpuEnd before it is used below.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (failed) {
            state.SkipWithError("set-up of the rooms did not finish");
            break;
        }

        std::vector<double> all;
        std::size_t streams = 0, rpcs = 0;
        for (auto& c : clients) {
            all.insert(all.end(), c->m_LatencyUs.begin(), c->m_LatencyUs.end());
            streams += c->m_Streams;
            rpcs += c->m_Rpcs;
        }
        std::sort(all.begin(), all.end());
        // Takes the sample at p * (n - 1), rounded down, and turns microseconds into milliseconds.
        // For 1000 samples and p = 0.99 that is index 989. With no samples it gives 0.
        const auto pct = [&](double p) { return all.empty() ? 0.0 : all[static_cast<std::size_t>(p * (all.size() - 1))] / 1000.0; };
        out.p50 = pct(0.5);
        out.p99 = pct(0.99);
        out.cpu = (cpuEnd - cpuStart) * 1000.0 / wall;
        // Each client streams 10/s to the other one: rooms * 20 relays/s.
        out.delivered = static_cast<double>(streams) / wall / (rooms * 20.0);
        state.counters["rooms"] = rooms;
        state.counters["p50_ms"] = out.p50;
        state.counters["p99_ms"] = out.p99;
        state.counters["server_cpu_ms_per_s"] = out.cpu;
        state.counters["streams_per_s"] = static_cast<double>(streams) / wall;
        state.counters["rpcs_per_s"] = static_cast<double>(rpcs) / wall;
        state.counters["delivered"] = out.delivered;
    }
    // The clients go first, while the server is still being serviced, so it receives their
    // disconnects. The thread is joined before returning because service refers to a server that
    // the caller owns.
    clients.clear();
    quit = true;
    serverThread.join();
}

void BM_RoomRelay(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    // The load comes from one address: the per-address limits are off.
    Tarvex::Rooms::ServerLimits limits;
    limits.peersPerAddress = 0;
    limits.reservedPeers = 0;
    // Thousands of clients connecting at once from one process stretch the
    // handshakes and hellos far beyond what players see; the bench measures
    // the relay, so it gives them the time ENet itself would.
    limits.helloTimeoutMs = 60'000;
    limits.handshakeTimeoutMs = 30'000;
    Tarvex::Rooms::RoomServer server(limits, kMaxPeers);
    // The server's log lines are dropped unless BENCH_LOG is set, so that printing them does not
    // slow the server down.
    server.Log().SetSink([](const std::string& line) { if (std::getenv("BENCH_LOG")) std::fprintf(stderr, "%s\n", line.c_str()); });
    std::string error;
    if (!server.Start("127.0.0.1", 0, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The server thread has been joined when this returns, so the counters below can be read, and
    // the server stopped, from this thread.
    RunLoad(state, rooms, server.Port(), false, [&](std::uint32_t ms) { server.Service(ms); }, g_Ours[rooms]);
    // How often the server fell behind and held streams, and how many held
    // streams a newer one replaced.
    state.counters["behind_episodes"] = static_cast<double>(server.Shedder().Episodes());
    state.counters["streams_superseded"] = static_cast<double>(server.Logic().SupersededStreams());
    server.Stop();
}

void BM_BareEnetRelay(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    BareRelay relay;
    if (!relay.Start()) {
        state.SkipWithError("cannot bind the bare relay");
        return;
    }
    // Passing true makes the clients skip hello, create and join, and the result goes under the
    // same room count that BM_RoomRelay uses.
    RunLoad(state, rooms, relay.Port(), true, [&](std::uint32_t ms) { relay.Service(ms); }, g_Bare[rooms]);
}

// A region grown to four processes: four room servers, each a process of
// its own pinned to a core of its own, with the rooms spread evenly over
// them (room r on server r % 4), two client threads per server. Reports
// each process's p50/p99 and CPU and the whole region's, so the largest
// count held at p99 under 5 ms shows per process and in all.
constexpr int kServers = 4;
// The figures in all come from the samples of all servers merged, not from an average of the four
// percentiles, which would not be a percentile of the region.
struct RegionResult {
    Result all;
    Result per[kServers];
};
std::map<int, RegionResult> g_Region;

// One forked room server: binds, tells the parent its port, serves until
// the parent closes the control pipe, then reports its CPU time.
// The child closes inherit (the pipes of servers forked before it), so each
// server sees its own control pipe close.
pid_t ForkServer(int core, const std::vector<int>& inherit, std::uint16_t* port, int* control, int* report) {
    // Three one-way pipes: the port and the CPU figure go from child to parent, the control
    // signals from parent to child. The parent gets port 0 when the child could not start.
    int portPipe[2], controlPipe[2], reportPipe[2];
    if (pipe(portPipe) != 0 || pipe(controlPipe) != 0 || pipe(reportPipe) != 0) return -1;
    const pid_t pid = fork();
    if (pid != 0) {
        close(portPipe[1]);
        close(controlPipe[0]);
        close(reportPipe[1]);
        std::uint16_t p = 0;
        // Waits for the child's port. Since the parent has closed its own write end above, a child
        // that dies without writing ends this read at once instead of leaving it waiting.
        if (pid < 0 || read(portPipe[0], &p, sizeof p) != sizeof p) p = 0;
        close(portPipe[0]);
        *port = p;
        *control = controlPipe[1];
        *report = reportPipe[0];
        return pid;
    }
    close(portPipe[0]);
    close(controlPipe[1]);
    close(reportPipe[0]);
    for (int fd : inherit) close(fd);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // The remainder keeps the core number valid on small machines: with 4 hardware threads, core 4
    // becomes core 0.
    CPU_SET(core % static_cast<int>(std::thread::hardware_concurrency()), &cpus);
    // Pinned before the server is created, so any thread it might start inherits the same core.
    sched_setaffinity(0, sizeof cpus, &cpus);
    Tarvex::Rooms::ServerLimits limits;
    limits.peersPerAddress = 0;
    limits.reservedPeers = 0;
    limits.helloTimeoutMs = 60'000;
    limits.handshakeTimeoutMs = 30'000;
    auto server = std::make_unique<Tarvex::Rooms::RoomServer>(limits, kMaxPeers);
    server->Log().SetSink([](const std::string&) {});
    std::uint16_t p = server->Start("127.0.0.1", 0) ? server->Port() : 0;
    // A failed start is passed on as port 0 before the child leaves. The child ends with _exit
    // here and below so that it does not run the exit handlers or flush the output buffers it
    // copied from the parent.
    if (write(portPipe[1], &p, sizeof p) != sizeof p || p == 0) _exit(1);
    close(portPipe[1]);
    // The parent writes one byte when the measured run starts and closes
    // the pipe when it is over.
    int measuring = 0;
    double cpuStart = 0, cpuEnd = 0, wallStart = 0, wallEnd = 0;
    while (true) {
        server->Service(1);
        pollfd poll{controlPipe[0], POLLIN, 0};
        // A timeout of 0 only looks at the pipe, so the loop never waits anywhere but in Service,
        // for at most 1 ms.
        if (::poll(&poll, 1, 0) > 0) {
            char byte;
            const ssize_t n = read(controlPipe[0], &byte, 1);
            // One byte starts the measurement. A read of 0 bytes means the parent has closed its
            // end, which stops it and ends the loop.
            if (n == 1 && measuring == 0) {
                measuring = 1;
                cpuStart = ThreadCpuSeconds();
                wallStart = static_cast<double>(NowNs()) / 1e9;
            } else if (n <= 0) {
                cpuEnd = ThreadCpuSeconds();
                wallEnd = static_cast<double>(NowNs()) / 1e9;
                break;
            }
        }
    }
    const double cpuMsPerS = wallEnd > wallStart ? (cpuEnd - cpuStart) * 1000.0 / (wallEnd - wallStart) : 0.0;
    // Reported before Stop, so the parent does not wait for the shutdown to get the figure.
    if (write(reportPipe[1], &cpuMsPerS, sizeof cpuMsPerS) != sizeof cpuMsPerS) _exit(1);
    server->Stop();
    _exit(0);
}

void BM_FourRoomServers(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    std::uint16_t ports[kServers] = {};
    int control[kServers] = {}, report[kServers] = {};
    pid_t pids[kServers] = {};
    // Cores 1..4, away from core 0 where the system's own work tends to go.
    std::vector<int> inherit;
    // The servers are forked before this run's client threads start, so no child is a copy of a
    // process in the middle of their work. The parent's pipe ends for each server are added to
    // inherit for the next child to close.
    for (int s = 0; s < kServers; ++s) {
        pids[s] = ForkServer(1 + s, inherit, &ports[s], &control[s], &report[s]);
        inherit.push_back(control[s]);
        inherit.push_back(report[s]);
    }
    // Closing the control pipe is what tells a server to stop, so it has to come before waitpid,
    // which would otherwise never return. A pid of 0 marks a server already stopped, so calling
    // this again does nothing.
    const auto stopAll = [&] {
        for (int s = 0; s < kServers; ++s)
            if (pids[s] > 0) {
                close(control[s]);
                waitpid(pids[s], nullptr, 0);
                close(report[s]);
                pids[s] = 0;
            }
    };
    for (int s = 0; s < kServers; ++s)
        if (pids[s] <= 0 || ports[s] == 0) {
            stopAll();
            state.SkipWithError("a room server process did not start");
            return;
        }
    // Two client threads per server; thread t serves server t % 4.
    std::vector<std::unique_ptr<ClientThread>> clients;
    // Runs parallel to clients: entry i is the server that clients[i] connects to. It is used
    // below to sort the samples by server.
    std::vector<int> serverOf;
    const int threads = 2 * kServers;
    int first = 0;
    for (int t = 0; t < threads; ++t) {
        const int share = rooms / threads + (t < rooms % threads ? 1 : 0);
        if (share > 0) {
            clients.push_back(std::make_unique<ClientThread>(ports[t % kServers], t, share, first, false));
            serverOf.push_back(t % kServers);
        }
        first += share;
    }
    RegionResult& out = g_Region[rooms];
    for (auto _ : state) {
        std::vector<std::thread> running;
        std::atomic<int> ready{0};
        std::atomic<bool> failed{false};
        std::atomic<std::int64_t> runUntil{0};
        for (auto& c : clients)
            running.emplace_back([&, client = c.get()] {
                if (!client->SetUp()) failed = true;
                ready += 1;
                while (runUntil == 0) std::this_thread::yield();
                client->Run(runUntil);
            });
        while (ready < static_cast<int>(clients.size())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The servers get their start byte while the client threads still wait for runUntil, so
        // their CPU count begins with the load.
        for (int s = 0; s < kServers; ++s) {
            const char go = 1;
            if (write(control[s], &go, 1) != 1) failed = true;
        }
        const auto wallStart = Clock::now();
        runUntil = NowNs() + static_cast<std::int64_t>(kRunSeconds * 1e9);
        for (auto& t : running) t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        double cpu[kServers] = {};
        // Closing the pipe ends the server's measurement, and the read then waits for its figure.
        // The servers are gone after this, so the loop body can run just once.
        for (int s = 0; s < kServers; ++s) {
            close(control[s]);
            if (read(report[s], &cpu[s], sizeof cpu[s]) != sizeof cpu[s]) cpu[s] = 0;
            waitpid(pids[s], nullptr, 0);
            close(report[s]);
            pids[s] = 0;
        }
        if (failed) {
            state.SkipWithError("set-up of the rooms did not finish");
            break;
        }
        // Fills one Result from sorted samples, for a single server or for the region. wall is
        // shared, and the expected streams are 20 a second for each of the roomCount rooms, so 500
        // rooms expect 10,000.
        const auto summarise = [&](const std::vector<double>& sorted, std::size_t streams, int roomCount, double cpuMs, Result& r) {
            const auto pct = [&](double p) { return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(p * (sorted.size() - 1))] / 1000.0; };
            r.p50 = pct(0.5);
            r.p99 = pct(0.99);
            r.cpu = cpuMs;
            r.delivered = roomCount > 0 ? static_cast<double>(streams) / wall / (roomCount * 20.0) : 0.0;
        };
        std::vector<double> all;
        std::size_t allStreams = 0;
        for (int s = 0; s < kServers; ++s) {
            std::vector<double> mine;
            std::size_t streams = 0;
            int roomCount = 0;
            for (std::size_t i = 0; i < clients.size(); ++i) {
                if (serverOf[i] != s) continue;
                mine.insert(mine.end(), clients[i]->m_LatencyUs.begin(), clients[i]->m_LatencyUs.end());
                streams += clients[i]->m_Streams;
                // Works out the thread's share again as above. i equals the thread number because
                // the counts registered below are all larger than the 8 threads, so no thread was
                // left without rooms.
                roomCount += rooms / threads + (static_cast<int>(i) < rooms % threads ? 1 : 0);
            }
            // Merged here so that the region's percentiles can be taken after the loop, once
            // samples of all four servers are in and sorted.
            all.insert(all.end(), mine.begin(), mine.end());
            allStreams += streams;
            std::sort(mine.begin(), mine.end());
            summarise(mine, streams, roomCount, cpu[s], out.per[s]);
            state.counters["p99_ms_server" + std::to_string(s)] = out.per[s].p99;
        }
        std::sort(all.begin(), all.end());
        double cpuAll = 0;
        // The sum over the processes, so four fully used cores would give about 4000.
        for (double c : cpu) cpuAll += c;
        summarise(all, allStreams, rooms, cpuAll, out.all);
        state.counters["rooms"] = rooms;
        state.counters["p50_ms"] = out.all.p50;
        state.counters["p99_ms"] = out.all.p99;
        state.counters["delivered"] = out.all.delivered;
        state.counters["servers_cpu_ms_per_s"] = cpuAll;
    }
    clients.clear();
    stopAll();
}

// Side by side at each count, the bare relay first.
BENCHMARK(BM_BareEnetRelay)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// One iteration, because the client threads keep their samples from one to the next. Real time is
// used because the work happens on other threads, and the main thread's CPU time would say little
// about it.
BENCHMARK(BM_RoomRelay)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareEnetRelay)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoomRelay)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareEnetRelay)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RoomRelay)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Further counts for the largest one a server holds at p99 under 5 ms.
BENCHMARK(BM_RoomRelay)->Arg(400)->Arg(600)->Arg(800)->Arg(1200)->Arg(1400)->Arg(1700)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// The region of four processes.
BENCHMARK(BM_FourRoomServers)->Arg(2000)->Arg(3000)->Arg(4000)->Arg(5000)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // ENet must be initialized before the benchmarks create their first host.
    enet_initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Each table is printed only if its benchmarks ran, so a filter on the command line can leave
    // either one out.
    if (!g_Ours.empty()) {
        std::printf("\n%6s | %22s | %22s | %22s | %s\n", "rooms", "bare p50/p99 ms, cpu", "ours p50/p99 ms, cpu",
                    "ratio p50, cpu", "delivered bare/ours");
        for (const auto& [rooms, ours] : g_Ours) {
            // Not every count was run against the bare relay: 400, for example, has only the room
            // server's run, and its row shows dashes where the comparison would be.
            const auto bare = g_Bare.find(rooms);
            if (bare == g_Bare.end()) {
                std::printf("%6d | %22s | %6.3f/%6.3f, %6.1f | %22s | -/%.2f\n", rooms, "-", ours.p50, ours.p99, ours.cpu, "-",
                            ours.delivered);
                continue;
            }
            const Result& b = bare->second;
            // The ratios are the room server's figure divided by the bare relay's, so 2.00x means
            // twice as much. A bare figure of 0 prints a ratio of 0 and is not divided by.
            std::printf("%6d | %6.3f/%6.3f, %6.1f | %6.3f/%6.3f, %6.1f | %9.2fx, %9.2fx | %.2f/%.2f\n", rooms, b.p50, b.p99,
                        b.cpu, ours.p50, ours.p99, ours.cpu, b.p50 > 0 ? ours.p50 / b.p50 : 0.0, b.cpu > 0 ? ours.cpu / b.cpu : 0.0,
                        b.delivered, ours.delivered);
        }
        std::printf("(cpu: server thread CPU ms per second of load)\n");
        // A run whose load generator fell behind (lost streams, timed-out
        // clients) says nothing about the server's latency.
        int best = 0;
        // A skipped run has a p99 of 0, which would pass the first test; its delivered share of 0
        // keeps it out.
        for (const auto& [rooms, ours] : g_Ours)
            if (ours.p99 < 5.0 && ours.delivered >= 0.95) best = std::max(best, rooms);
        std::printf("largest room count with p99 relay latency under 5 ms (and >= 95%% of streams delivered): %d\n", best);
    }
    if (!g_Region.empty()) {
        std::printf("\nfour room server processes, one core each (rooms spread evenly):\n");
        std::printf("%6s | %24s | %s\n", "rooms", "region p50/p99 ms, cpu", "per process p99 ms (delivered)");
        int bestAll = 0, bestOne = 0;
        for (const auto& [rooms, r] : g_Region) {
            std::printf("%6d | %6.3f/%6.3f, %8.1f |", rooms, r.all.p50, r.all.p99, r.all.cpu);
            // The region counts as held only if the merged figures and those of each process pass,
            // so one overloaded server cannot hide behind the other three.
            bool allHeld = r.all.p99 < 5.0 && r.all.delivered >= 0.95;
            for (const Result& p : r.per) {
                std::printf(" %6.3f (%.2f)", p.p99, p.delivered);
                allHeld = allHeld && p.p99 < 5.0 && p.delivered >= 0.95;
            }
            std::printf("\n");
            // The rooms are spread evenly, so 3000 held in all means 750 for each process.
            if (allHeld) bestAll = std::max(bestAll, rooms), bestOne = std::max(bestOne, rooms / kServers);
        }
        std::printf("rooms held at p99 under 5 ms (>= 95%% delivered): %d in all, %d per process\n", bestAll, bestOne);
    }
    benchmark::Shutdown();
    return 0;
}
