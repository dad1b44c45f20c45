// Room server under load: many rooms of two clients, each client sending a
// state stream at 10/s and a remote call once a second to the other one.
// Reports the relay latency (client send to other client receive, median
// and 99th percentile) and the server thread's CPU time per second, and at
// the end the largest room count whose p99 stayed under 5 ms.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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

constexpr int kClientThreads = 6;
constexpr double kRunSeconds = 3.0;

std::int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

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
    if (enet_peer_send(peer, W::ChannelFor(kind), packet) != 0) enet_packet_destroy(packet);
    (void)host;
}

std::vector<std::uint8_t> Stamp(std::int64_t ns) {
    std::vector<std::uint8_t> payload(32, 0);
    std::memcpy(payload.data(), &ns, sizeof ns);
    return payload;
}

// One client thread: rooms [first, first + count), host and guest of each
// on one ENet host. Returns the latencies it saw, in microseconds.
class ClientThread {
public:
    ClientThread(std::uint16_t port, int thread, int rooms) : m_Thread(thread), m_Rooms(rooms) {
        m_Host = enet_host_create(nullptr, static_cast<std::size_t>(2 * rooms), W::kChannelCount, 0, 0);
        enet_address_set_host_ip(&m_Address, "127.0.0.1");
        m_Address.port = port;
        m_Clients.resize(static_cast<std::size_t>(2 * rooms));
    }
    ~ClientThread() {
        for (auto& c : m_Clients)
            if (c.peer) enet_peer_disconnect_now(c.peer, static_cast<std::uint32_t>(W::DisconnectCause::ClientRequest));
        enet_host_flush(m_Host);
        enet_host_destroy(m_Host);
    }

    // Connects, says hello, creates and joins the rooms.
    bool SetUp() {
        const auto until = Clock::now() + std::chrono::seconds(60);
        bool created = false, joinSent = false;
        std::size_t nextConnect = 0;
        while (Clock::now() < until) {
            // Connections ramp up, as players arrive, rather than all at once.
            for (int n = 0; n < 20 && nextConnect < m_Clients.size(); ++n, ++nextConnect) {
                m_Clients[nextConnect].peer = enet_host_connect(m_Host, &m_Address, W::kChannelCount, 0);
                m_Clients[nextConnect].peer->data = reinterpret_cast<void*>(nextConnect);
            }
            Pump(1, false);
            const bool allWelcomed = std::all_of(m_Clients.begin(), m_Clients.end(), [](auto& c) { return c.welcomed; });
            if (allWelcomed && !created) {
                for (int r = 0; r < m_Rooms; ++r) Send(m_Host, Host(r).peer, W::CreateRoom{RoomName(r), 2, true, true, {}, {}});
                created = true;
            }
            bool hostsIn = created;
            for (int r = 0; r < m_Rooms && hostsIn; ++r) hostsIn = Host(r).joined;
            if (hostsIn && !joinSent) {
                for (int r = 0; r < m_Rooms; ++r) Send(m_Host, Guest(r).peer, W::JoinRoom{RoomName(r), ""});
                joinSent = true;
            }
            if (std::all_of(m_Clients.begin(), m_Clients.end(), [](auto& c) { return c.joined; })) return true;
            enet_host_flush(m_Host);
        }
        std::size_t connected = 0, welcomed = 0, joined = 0, dropped = 0;
        for (const auto& c : m_Clients) connected += c.connected, welcomed += c.welcomed, joined += c.joined, dropped += c.dropped;
        std::fprintf(stderr, "client thread %d: %zu clients, %zu connected, %zu welcomed, %zu joined, %zu dropped\n",
                     m_Thread, m_Clients.size(), connected, welcomed, joined, dropped);
        return false;
    }

    void Run(std::int64_t untilNs) {
        std::mt19937 random(static_cast<unsigned>(m_Thread));
        const std::int64_t start = NowNs();
        for (auto& c : m_Clients) {
            c.nextStreamNs = start + static_cast<std::int64_t>(random() % 100'000'000);
            c.nextRpcNs = start + static_cast<std::int64_t>(random() % 1'000'000'000);
        }
        while (NowNs() < untilNs) {
            const std::int64_t now = NowNs();
            for (auto& c : m_Clients) {
                if (now >= c.nextStreamNs) {
                    Send(m_Host, c.peer, W::Stream{c.actor * W::kViewIdsPerActor + 1, Stamp(NowNs())});
                    c.nextStreamNs += 100'000'000;
                }
                if (now >= c.nextRpcNs) {
                    auto stamp = Stamp(NowNs());
                    stamp.resize(8);
                    Send(m_Host, c.peer,
                         W::Rpc{c.actor * W::kViewIdsPerActor + 1, "SyncState", W::RpcTarget::Others, 0,
                                {W::Value(std::move(stamp)), W::Value(W::Vec3{1, 2, 3})}});
                    c.nextRpcNs += 1'000'000'000;
                }
            }
            enet_host_flush(m_Host);
            Pump(1, true);
        }
    }

    std::vector<double> m_LatencyUs;
    std::size_t m_Streams = 0, m_Rpcs = 0;

private:
    BenchClient& Host(int r) { return m_Clients[static_cast<std::size_t>(2 * r)]; }
    BenchClient& Guest(int r) { return m_Clients[static_cast<std::size_t>(2 * r + 1)]; }
    std::string RoomName(int r) const { return "bench-" + std::to_string(m_Thread) + "-" + std::to_string(r); }

    void Pump(std::uint32_t timeoutMs, bool measure) {
        ENetEvent event;
        int result = enet_host_service(m_Host, &event, timeoutMs);
        while (result > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                auto& c = m_Clients[reinterpret_cast<std::size_t>(event.peer->data)];
                c.connected = true;
                Send(m_Host, c.peer, W::Hello{W::kProtocolVersion, "bench", {}});
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                m_Clients[reinterpret_cast<std::size_t>(event.peer->data)].dropped = true;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                auto& c = m_Clients[reinterpret_cast<std::size_t>(event.peer->data)];
                const std::int64_t now = NowNs();
                auto decoded = W::Decode(event.packet->data, event.packet->dataLength);
                if (decoded) {
                    if (std::holds_alternative<W::Welcome>(*decoded.message)) c.welcomed = true;
                    if (auto* j = std::get_if<W::RoomJoined>(&*decoded.message)) c.joined = true, c.actor = j->localActor;
                    if (measure) {
                        if (auto* s = std::get_if<W::StreamRelay>(&*decoded.message); s && s->payload.size() >= 8) {
                            std::int64_t sent;
                            std::memcpy(&sent, s->payload.data(), sizeof sent);
                            m_LatencyUs.push_back(static_cast<double>(now - sent) / 1000.0);
                            ++m_Streams;
                        } else if (auto* r = std::get_if<W::RpcRelay>(&*decoded.message); r && !r->args.empty()) {
                            if (auto* b = r->args[0].Get<std::vector<std::uint8_t>>(); b && b->size() == 8) {
                                std::int64_t sent;
                                std::memcpy(&sent, b->data(), sizeof sent);
                                m_LatencyUs.push_back(static_cast<double>(now - sent) / 1000.0);
                                ++m_Rpcs;
                            }
                        }
                    }
                }
                enet_packet_destroy(event.packet);
            }
            result = enet_host_check_events(m_Host, &event);
        }
    }

    int m_Thread;
    int m_Rooms;
    ENetHost* m_Host = nullptr;
    ENetAddress m_Address{};
    std::vector<BenchClient> m_Clients;
};

std::map<int, double> g_P99;

void BM_RoomRelay(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    Tarvex::Rooms::RoomServer server({}, 4000);
    server.Log().SetSink([](const std::string& line) { if (std::getenv("BENCH_LOG")) std::fprintf(stderr, "%s\n", line.c_str()); });
    std::string error;
    if (!server.Start("127.0.0.1", 0, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::atomic<bool> quit{false};
    std::atomic<bool> measuring{false};
    double cpuStart = 0, cpuEnd = 0;
    std::thread serverThread([&] {
        bool wasMeasuring = false;
        while (!quit) {
            server.Service(1);
            if (measuring != wasMeasuring) {
                wasMeasuring = measuring;
                (wasMeasuring ? cpuStart : cpuEnd) = ThreadCpuSeconds();
            }
        }
        server.Stop();
    });

    std::vector<std::unique_ptr<ClientThread>> clients;
    for (int t = 0; t < kClientThreads; ++t) {
        const int share = rooms / kClientThreads + (t < rooms % kClientThreads ? 1 : 0);
        if (share > 0) clients.push_back(std::make_unique<ClientThread>(server.Port(), t, share));
    }
    for (auto _ : state) {
        std::vector<std::thread> threads;
        std::atomic<int> ready{0};
        std::atomic<bool> failed{false};
        std::atomic<std::int64_t> runUntil{0};
        for (auto& c : clients)
            threads.emplace_back([&, client = c.get()] {
                if (!client->SetUp()) failed = true;
                ready += 1;
                while (runUntil == 0) std::this_thread::yield();
                client->Run(runUntil);
            });
        while (ready < static_cast<int>(clients.size())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        measuring = true;
        const auto wallStart = Clock::now();
        runUntil = NowNs() + static_cast<std::int64_t>(kRunSeconds * 1e9);
        for (auto& t : threads) t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        measuring = false;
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
        const auto pct = [&](double p) { return all.empty() ? 0.0 : all[static_cast<std::size_t>(p * (all.size() - 1))] / 1000.0; };
        state.counters["rooms"] = rooms;
        state.counters["p50_ms"] = pct(0.5);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["server_cpu_ms_per_s"] = (cpuEnd - cpuStart) * 1000.0 / wall;
        state.counters["streams_per_s"] = static_cast<double>(streams) / wall;
        state.counters["rpcs_per_s"] = static_cast<double>(rpcs) / wall;
        // Each client streams 10/s to the other one: rooms * 20 relays/s.
        const double delivered = static_cast<double>(streams) / wall / (rooms * 20.0);
        state.counters["delivered"] = delivered;
        // A run whose load generator fell behind (lost streams, timed-out
        // clients) says nothing about the server's latency.
        if (delivered >= 0.95) g_P99[rooms] = pct(0.99);
        else g_P99[rooms] = 1e9;
    }
    clients.clear();
    quit = true;
    serverThread.join();
}

BENCHMARK(BM_RoomRelay)
    ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1000)->Arg(1200)->Arg(1600)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    enet_initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    int best = 0;
    for (const auto& [rooms, p99] : g_P99)
        if (p99 < 5.0) best = std::max(best, rooms);
    if (!g_P99.empty())
        std::printf("largest room count with p99 relay latency under 5 ms (and >= 95%% of streams delivered): %d\n", best);
    benchmark::Shutdown();
    return 0;
}
