#pragma once
// The game's own menus on this process's network client (the "screen"
// device, driven by clicks on its real screens) and a second device in the
// same process (driven through the network layer), both playing through a
// room server on a loopback port.
#include <chrono>
#include <thread>

#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "app/view/Dialog.h"
#include "app/view/ViewManager.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkCore.h"
#include "engine/storage/Prefs.h"
#include "menus/MenuTestSupport.h"
#include "online/MultiplayerManager.h"
#include "online/RoomPropertyKeys.h"
#include "online/TwoDevices.h"
#include "online/screens/CreateServerView.h"
#include "online/screens/ServerListView.h"
#include "online/screens/ServerLobbyView.h"

namespace OnlineTest {

// The options of a two-player room with the properties the creation screen
// sets, listed as the server list reads them.
inline Engine::RoomOptions ListedRoom(bool isPrivate, const std::string& password, std::int32_t mode,
                                      std::int32_t difficulty, const std::string& motd) {
    namespace RK = Tarvex::RoomPropertyKeys;
    using Engine::Value;
    Engine::RoomOptions o;
    o.MaxPlayers = 2;
    o.Properties = {{RK::IsPrivate, Value(isPrivate)},
                    {RK::Password, Value(password)},
                    {RK::MaxPlayers, Value(std::uint8_t{2})},
                    {RK::Players, Value(std::uint8_t{0})},
                    {RK::Ping, Value(std::int32_t{10})},
                    {RK::GameMode, Value(mode)},
                    {RK::Difficulty, Value(difficulty)},
                    {RK::HasPingLimit, Value(false)},
                    {RK::PingLimit, Value(std::int32_t{100})},
                    {RK::MOTD, Value(motd)},
                    {RK::BannedUsers, Value(std::string())}};
    o.ListedKeys = {RK::IsPrivate, RK::Password, RK::MaxPlayers, RK::Players,   RK::Ping,
                    RK::GameMode,  RK::Difficulty, RK::HasPingLimit, RK::PingLimit, RK::BannedUsers};
    if (isPrivate) o.Password = password;
    return o;
}

class ScreenDevicesTest : public TestSupport::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
        m_Server = std::make_unique<RoomServerThread>(PacedLimits());
        ASSERT_NE(m_Server->Port(), 0);
        Engine::ServerSettings servers;
        servers.Set("us", "127.0.0.1", m_Server->Port());
        Engine::Network::SetServers(servers);
        As(remote, [&] { Engine::Network::SetServers(servers); });
    }
    void TearDown() override {
        As(remote, [] {
            Engine::Network::Reset();
            Tarvex::MultiplayerManager::ResetState();
        });
        Engine::Network::Reset();
        Tarvex::MultiplayerManager::ResetState();
        m_Server.reset();
        Engine::NetworkCore::Use(nullptr);
        Tarvex::MultiplayerManager::UseState(nullptr);
        MenuTest::TearDown();
    }

    // The frames run in simulated time, up to 40 times faster than a device
    // plays them (a 0.02 s frame every 0.5 ms); the server counts message
    // rates in wall time, so its per-second allowances are raised to match.
    static Tarvex::Rooms::ServerLimits PacedLimits() {
        Tarvex::Rooms::ServerLimits limits;
        for (double* rate : {&limits.reliableBurst, &limits.reliablePerSecond, &limits.streamBurst,
                             &limits.streamPerSecond})
            *rate *= 40;
        return limits;
    }

    // Boots into the menus and opens the server list, connected.
    void OpenServerList() {
        Engine::Prefs::SetInt("LanguageSelected", 1);
        Boot();
        As(remote, [&] {
            remote.manager = Engine::CreateObject("RemoteRoomManager")->AddComponent<Tarvex::MultiplayerManager>();
        });
        ASSERT_NE(List(), nullptr);
        Tarvex::View::ViewManager::SwitchView(List());
        ASSERT_TRUE(Pump([&] { return Engine::Network::IsConnectedAndReady() && Engine::Network::InLobby(); }));
    }

    template <class F>
    static auto As(Device& d, F&& fn) -> decltype(fn()) {
        return RunAs(d, std::forward<F>(fn));
    }
    static bool Pump(const std::function<bool()>& done, int maxFrames = 3000) { return PumpFrames(done, maxFrames, 0.02f); }
    static void Settle(int frames = 40) {
        Testing::SettleFor([] { Step(1, 0.02f); }, frames, std::chrono::microseconds(400));
    }

    // The remote device: connected, with a published property table.
    bool RemoteConnect(const std::string& nick, Engine::PropertyTable properties) {
        As(remote, [&] {
            Engine::Network::SetNickName(nick);
            Tarvex::MultiplayerManager::SetPlayerName(nick);
            Engine::Network::SetLocalPlayerProperties(properties);
            Engine::Network::Connect("us");
        });
        return Pump([&] { return As(remote, [] { return Engine::Network::IsConnectedAndReady(); }); });
    }
    bool RemoteInRoom() {
        return As(remote, [] { return Engine::Network::InRoom(); });
    }

    // The screens.
    template <class T>
    static T* Screen() {
        auto* views = Tarvex::View::ViewManager::Instance();
        if (!views) return nullptr;
        for (auto* v : views->Views())
            if (auto* t = dynamic_cast<T*>(v)) return t;
        return nullptr;
    }
    static Tarvex::View::ServerListView* List() { return Screen<Tarvex::View::ServerListView>(); }
    static Tarvex::View::CreateServerView* Creation() { return Screen<Tarvex::View::CreateServerView>(); }
    static Tarvex::View::ServerLobbyView* Lobby() { return Screen<Tarvex::View::ServerLobbyView>(); }

    // Dialogs: what the open alert says, and answering them.
    static std::string AlertText() {
        Step(4, 0.05f);
        auto* dialog = Tarvex::View::Dialog::Instance();
        if (!dialog || !Tarvex::View::Dialog::AlertActive()) return {};
        return Tarvex::UI::Widgets::GetText(dialog->m_AlertText);
    }
    static void AnswerPrompt(const std::string& text) {
        Step(4, 0.05f);
        auto* dialog = Tarvex::View::Dialog::Instance();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Tarvex::View::Dialog::PromptActive());
        Tarvex::UI::Widgets::SetText(dialog->m_PromptInputField, text);
        Click(dialog->m_PromptOkButton);
    }
    static const Tarvex::I18N::LanguageScheme& Texts() { return Tarvex::I18N::LanguageManager::Data(); }
    // The row of a listed room.
    static Engine::GameObject* Row(const std::string& room) {
        auto& rows = List()->ServerList();
        auto it = rows.find(room);
        return it == rows.end() ? nullptr : it->second;
    }
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        return Tarvex::UI::Widgets::GetText(root ? root->Find(path) : nullptr);
    }

    Device remote;
    std::unique_ptr<RoomServerThread> m_Server;
};

} // namespace OnlineTest
