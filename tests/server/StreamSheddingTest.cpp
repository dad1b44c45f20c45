// A server that falls behind sheds state streams first: held per view, the
// newest winning, released together; remote calls and events never wait.
#include <gtest/gtest.h>

#include "../../server/src/StreamShedder.h"
#include "RawClient.h"
#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

using Tarvex::Rooms::StreamShedder;

TEST(StreamShedder, HoldsOnlyWhileBehindAndStretchesTheIntervalUntilItCatchesUp) {
    StreamShedder shedder({.windowMs = 100, .busyShare = 0.9, .busyWindows = 2, .firstHoldMs = 100, .longestHoldMs = 400});
    // One busy window, or busy windows broken by an easy one, never start
    // holding.
    shedder.Sample(1000, 0);
    shedder.Sample(1100, 95);   // busy
    shedder.Sample(1200, 120);  // easy
    shedder.Sample(1300, 215);  // busy
    EXPECT_FALSE(shedder.Holding());
    EXPECT_FALSE(shedder.ReleaseDue(1300));
    // Two busy windows in a row: holding, released every interval.
    shedder.Sample(1400, 310);
    ASSERT_TRUE(shedder.Holding());
    EXPECT_EQ(shedder.HoldMs(), 100u);
    EXPECT_FALSE(shedder.ReleaseDue(1450));
    // Still behind at each release: 200, 400, then no longer than 400; once
    // caught up, halving, then done.
    struct Step {
        std::uint64_t at;
        double cpu;
        bool due;
        std::uint64_t holdAfter;
        bool holdingAfter;
    };
    const Step steps[] = {
        {1500, 410, true, 200, true},  {1600, 505, false, 200, true}, {1700, 600, true, 400, true},
        {2100, 990, true, 400, true},  {2200, 1000, false, 400, true}, {2500, 1010, true, 200, true},
        {2700, 1020, true, 100, true}, {2800, 1025, true, 0, false},
    };
    for (const Step& s : steps) {
        shedder.Sample(s.at, s.cpu);
        EXPECT_EQ(shedder.ReleaseDue(s.at), s.due) << "at " << s.at;
        EXPECT_EQ(shedder.HoldMs(), s.holdAfter) << "at " << s.at;
        EXPECT_EQ(shedder.Holding(), s.holdingAfter) << "at " << s.at;
    }
    EXPECT_EQ(shedder.Episodes(), 1u);
}

class HeldStreamTest : public RoomServiceTest {
protected:
    void SetUp() override {
        Connect(1, "Host");
        auto create = Room("r");
        create.maxPlayers = 3;
        Send(1, create);
        Connect(2, "Guest");
        Send(2, W::JoinRoom{"r", ""});
        Connect(3, "Third");
        Send(3, W::JoinRoom{"r", ""});
        Clear();
    }
    std::vector<std::vector<std::uint8_t>> Payloads(PeerId peer, std::int32_t viewId) {
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& relay : All<W::StreamRelay>(peer))
            if (relay.viewId == viewId) out.push_back(relay.payload);
        return out;
    }
};

TEST_F(HeldStreamTest, TheNewestOfEachViewGoesOutAndCallsNeverWait) {
    service.HoldStreams(true);
    Send(1, W::Stream{1001, {1}});
    Send(1, W::Stream{1001, {2}});
    Send(2, W::Stream{2001, {7}});
    Send(1, W::Stream{1001, {3}});
    // A remote call and an event pass the held streams.
    Send(2, W::Rpc{2001, "Fire", W::RpcTarget::Others, 0, {}});
    Send(1, W::RaiseEvent{40, W::EventTarget::Others, {}, {}});
    EXPECT_TRUE(Got<W::RpcRelay>(1));
    EXPECT_TRUE(Got<W::EventRelay>(2));
    EXPECT_FALSE(Got<W::StreamRelay>(2));
    EXPECT_FALSE(Got<W::StreamRelay>(1));
    EXPECT_EQ(service.HeldStreams(), 2u);
    EXPECT_EQ(service.SupersededStreams(), 2u);

    EXPECT_EQ(service.ReleaseHeldStreams(), 2u);
    for (PeerId p : {2u, 3u}) EXPECT_EQ(Payloads(p, 1001), (std::vector<std::vector<std::uint8_t>>{{3}}));
    for (PeerId p : {1u, 3u}) EXPECT_EQ(Payloads(p, 2001), (std::vector<std::vector<std::uint8_t>>{{7}}));
    EXPECT_TRUE(Payloads(1, 1001).empty());
    EXPECT_EQ(service.HeldStreams(), 0u);

    // Holding off lets what waits out and relays at once again.
    Clear();
    Send(1, W::Stream{1001, {4}});
    service.HoldStreams(false);
    EXPECT_EQ(Payloads(2, 1001), (std::vector<std::vector<std::uint8_t>>{{4}}));
    Send(1, W::Stream{1001, {5}});
    EXPECT_EQ(Payloads(2, 1001).back(), (std::vector<std::uint8_t>{5}));
}

TEST_F(HeldStreamTest, AHeldStreamGoesToTheRoomAsItIsAtRelease) {
    service.HoldStreams(true);
    Send(2, W::Stream{2001, {1}});
    Send(3, W::Stream{3001, {2}});
    Send(1, W::Stream{1001, {3}});
    // The guest leaves: its held stream is dropped and it gets none of the
    // others; the third player hands its view to the host, so its own held
    // stream is no longer its to send.
    Send(2, W::LeaveRoom{});
    Send(3, W::TransferOwnership{3001, 1});
    Clear();
    const auto dropped = service.DroppedMessages();
    EXPECT_EQ(service.ReleaseHeldStreams(), 1u);
    EXPECT_EQ(service.DroppedMessages(), dropped + 2);
    EXPECT_FALSE(Got<W::StreamRelay>(2));
    EXPECT_EQ(Payloads(3, 1001), (std::vector<std::vector<std::uint8_t>>{{3}}));
    EXPECT_TRUE(Payloads(1, 3001).empty());
}

TEST(Loopback, ABehindServerHoldsStreamsButTheLastOneArrives) {
    // Every window counts as busy, so the server holds streams from the
    // start.
    ServerThread server({}, 256, {.windowMs = 10, .busyShare = 0, .busyWindows = 1, .firstHoldMs = 50, .longestHoldMs = 100});
    RawClient host(server.Port()), guest(server.Port());
    ASSERT_TRUE(host.Connected() && guest.Connected());
    host.Hello("Alpha");
    ASSERT_TRUE(host.WaitFor<W::Welcome>());
    W::CreateRoom create;
    create.name = "busy";
    create.maxPlayers = 2;
    host.Send(create);
    ASSERT_TRUE(host.WaitFor<W::RoomJoined>());
    guest.Hello("Bravo");
    ASSERT_TRUE(guest.WaitFor<W::Welcome>());
    guest.Send(W::JoinRoom{"busy", ""});
    ASSERT_TRUE(guest.WaitFor<W::RoomJoined>());
    for (int i = 1; i <= 30; ++i) {
        host.Send(W::Stream{1001, {static_cast<std::uint8_t>(i)}});
        host.Pump(1);
        guest.Pump(0);
    }
    host.Send(W::Rpc{1001, "Fire", W::RpcTarget::Others, 0, {}});
    ASSERT_TRUE(guest.WaitFor<W::RpcRelay>());
    // Unreliable streams may be lost on the way, but the newest one is never
    // superseded: it is the last the guest sees.
    const auto last = guest.WaitFor<W::StreamRelay>([](const W::StreamRelay& s) { return s.payload == std::vector<std::uint8_t>{30}; });
    EXPECT_TRUE(last);
    const auto logged = server.Logged();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& l) { return l.find("state streams are held") != std::string::npos; }));
}

}  // namespace
}  // namespace TestServer
