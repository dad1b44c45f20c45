// Cost of the online screens' busiest moments: a 500-room list update on the
// server list (as the first list, and as changes to every listed room, each
// with the frame that lays the list out), and one frame of the lobby with
// both slots drawn and a full chat. The main menu's frame, measured in the
// same run, is the baseline.
#include <benchmark/benchmark.h>

#include "MenuBoot.h"
#include "app/view/ViewManager.h"
#include "engine/core/Runtime.h"
#include "online/RoomPropertyKeys.h"
#include "online/screens/ServerListView.h"
#include "online/screens/ServerLobbyView.h"

using namespace Tarvex;
using Engine::Value;

namespace {

using MenuBoot::Started;

void BootMenus() { MenuBoot::BootMenus("tarvex-online-bench-"); }

// Walks the views the ViewManager holds and returns the first one whose dynamic type is T or
// derives from it. The result is null when there is no manager yet or no such view, so callers
// check it before use.
template <class T>
T* Screen() {
    if (auto* views = View::ViewManager::Instance())
        for (auto* v : views->Views())
            if (auto* t = dynamic_cast<T*>(v)) return t;
    return nullptr;
}

// The screen's rows shown without a connection (its show would connect).
View::ServerListView* ShownList() {
    auto* list = Screen<View::ServerListView>();
    if (!list) return nullptr;
    if (auto* current = View::ViewManager::CurrentView()) current->HideWithoutTrigger();
    list->ViewObject()->SetActive(true);
    return list;
}

// Builds the same 500 room names whatever the round, so a later round updates listed rooms instead
// of adding new ones. Only the player count and the ping depend on round: room 0 has 1 player and
// ping 0 in round 0, then 2 players and ping 1 in round 1.
std::vector<Engine::RoomInfo> Rooms(int round) {
    namespace K = RoomPropertyKeys;
    std::vector<Engine::RoomInfo> rooms(500);
    for (int i = 0; i < 500; ++i) {
        auto& r = rooms[static_cast<std::size_t>(i)];
        r.Name = "Room " + std::to_string(i);
        r.Properties = {{K::IsPrivate, Value(i % 4 == 0)},
                        {K::Password, Value(std::string())},
                        {K::MaxPlayers, Value(std::uint8_t{2})},
                        {K::Players, Value(static_cast<std::uint8_t>(1 + (i + round) % 2))},
                        {K::Ping, Value(static_cast<std::int32_t>((i * 7 + round) % 220))},
                        {K::GameMode, Value(static_cast<std::int32_t>(2 + i % 20))},
                        {K::Difficulty, Value(static_cast<std::int32_t>(i % 5))},
                        {K::HasPingLimit, Value(i % 3 == 0)},
                        {K::PingLimit, Value(std::int32_t{100})},
                        {K::BannedUsers, Value(std::string())}};
    }
    return rooms;
}

void BM_HubFrameBaseline(benchmark::State& state) {
    BootMenus();
    // No return is needed here: after SkipWithError the loop over state runs no iterations.
    if (!Started()) state.SkipWithError("the menus did not start");
    for (auto _ : state) Engine::Runtime::Get().Frame(1.0f / 60);
}
BENCHMARK(BM_HubFrameBaseline)->Unit(benchmark::kMicrosecond);

void BM_RoomListFirst500(benchmark::State& state) {
    BootMenus();
    auto* list = ShownList();
    if (!list) return state.SkipWithError("no server list");
    const auto rooms = Rooms(0);
    for (auto _ : state) {
        state.PauseTiming();
        // The refresh and the frame after it run with the clock paused, so the timed part holds
        // just the new list's rows and the one frame that follows them.
        list->RefreshServerList();
        Engine::Runtime::Get().Frame(1.0f / 60);
        state.ResumeTiming();
        list->ApplyRoomList(rooms);
        Engine::Runtime::Get().Frame(1.0f / 60);
    }
    // Checked after the loop, so a run in which the list did not build a row for each room is
    // reported as an error and not as a fast time.
    if (list->ServerList().size() != 500) state.SkipWithError("rows missing");
}
BENCHMARK(BM_RoomListFirst500)->Unit(benchmark::kMillisecond);

void BM_RoomListDelta500(benchmark::State& state) {
    BootMenus();
    auto* list = ShownList();
    if (!list) return state.SkipWithError("no server list");
    // Round 0 is applied before timing starts, so the first timed call already meets 500 listed
    // rooms.
    list->ApplyRoomList(Rooms(0));
    const auto a = Rooms(1), b = Rooms(2);
    bool flip = false;
    for (auto _ : state) {
        // flip is toggled before it is read, so the first iteration applies a, the second b, and
        // so on. Neighbouring rounds differ in player count and ping for each room, so no
        // iteration repeats the list it finds applied.
        list->ApplyRoomList((flip = !flip) ? a : b);
        Engine::Runtime::Get().Frame(1.0f / 60);
    }
}
BENCHMARK(BM_RoomListDelta500)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameFullChat(benchmark::State& state) {
    BootMenus();
    auto* lobby = Screen<View::ServerLobbyView>();
    if (!lobby) return state.SkipWithError("no lobby");
    if (auto* current = View::ViewManager::CurrentView()) current->HideWithoutTrigger();
    lobby->ViewObject()->SetActive(true);
    namespace P = PlayerPropertyKeys;
    // The first player has an empty property map and the second a filled one, so the two slots are
    // drawn from different input.
    Engine::NetPlayer me{1, "Alpha", true, true, {}};
    Engine::NetPlayer other{2, "Bravo", false, false,
                            {{P::PerkType, Value(std::int32_t{3})}, {P::PerkLevel, Value(std::uint8_t{20})},
                             {P::PerkTier, Value(std::uint8_t{2})}, {P::Ping, Value(std::int32_t{64})},
                             {P::PrimaryWeapon, Value(std::int32_t{1})}, {P::Ready, Value(true)}}};
    lobby->UpdatePlayer(me);
    lobby->UpdatePlayer(other);
    for (std::size_t i = 0; i < View::ServerLobbyView::MaxChatLines; ++i)
        lobby->AddChatLine(MessageType::User, "Bravo", "message number " + std::to_string(i) + " with a few more words");
    // Ten untimed frames let the work caused by filling the lobby settle, so the loop measures a
    // steady frame.
    for (int i = 0; i < 10; ++i) Engine::Runtime::Get().Frame(1.0f / 60);
    for (auto _ : state) Engine::Runtime::Get().Frame(1.0f / 60);
    state.counters["chat_lines"] = static_cast<double>(lobby->ChatLineCount());
}
BENCHMARK(BM_LobbyFrameFullChat)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
