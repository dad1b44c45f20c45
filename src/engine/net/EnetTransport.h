#pragma once
#include <chrono>
#include <vector>

#include "engine/net/Transport.h"

struct _ENetHost;
struct _ENetPeer;

namespace Engine {

// The link to a room server over ENet: channel 0 reliable and ordered,
// channel 1 unreliable and sequenced for state streams.
class EnetTransport : public Transport {
public:
    EnetTransport();
    ~EnetTransport() override;

    bool Connect(const std::vector<ServerEndpoint>& candidates) override;
    void Service(std::vector<LinkEvent>& out) override;
    bool Send(const Wire::Message& message) override;
    void Flush() override;
    void Disconnect() override;
    bool IsLinked() const override { return m_Peer != nullptr; }
    int Ping() const override;

    // Waiting for the other candidates once the first has answered.
    static constexpr int ProbeGraceMs = 500;
    // A candidate that has not answered by then has failed.
    static constexpr int kProbeTimeoutMs = 5000;

private:
    using Clock = std::chrono::steady_clock;
    struct Probe {
        ServerEndpoint endpoint;
        _ENetPeer* peer = nullptr;
        bool answered = false;
        bool failed = false;
        int rttMs = 0;
    };
    void Close();
    void PickProbe(std::vector<LinkEvent>& out, bool force);

    _ENetHost* m_Host = nullptr;
    _ENetPeer* m_Peer = nullptr;
    std::vector<Probe> m_Probes;
    Clock::time_point m_ConnectStart{};
    Clock::time_point m_FirstAnswer{};
    bool m_Probing = false;
};

} // namespace Engine
