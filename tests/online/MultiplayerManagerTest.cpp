/*
 * Feeds one room manager hand-made network events and checks which it accepts, which it refuses
 * and what state it leaves behind. A test opens either an offline room, where the manager's own
 * calls take effect at once, or a faked online room whose argument is the local actor number;
 * actor 1 is the host, so FakeOnlineRoom(2) makes this device the guest. Listeners are added
 * before anything is sent, events go in through Event(sender, code, contents), and results are
 * read after Step(). Refusals show up as log lines, as thrown errors or as state that did not
 * change.
 */
#include <stdexcept>

#include "app/SceneLoader.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "engine/net/NetworkView.h"
#include "online/MultiplayerEventCode.h"
#include "online/OnlineTestSupport.h"

namespace OnlineTest {

namespace {

using namespace Tarvex;
using Engine::Network;
using Engine::Value;
using Code = MultiplayerEventCode;

// The fields follow the listener's argument order. The defaulted equality compares all three, so
// comparing whole vectors also checks the order and number of messages.
struct Chat {
    MessageType type;
    std::string sender;
    std::string text;
    bool operator==(const Chat&) const = default;
};

class RoomManager : public RoomTest {
protected:
    // Records only what arrives after this call, so it has to run before the first message is
    // sent.
    void ListenChat() {
        MultiplayerManager::OnMessageReceived().AddListener(
            [this](MessageType t, const std::string& s, const std::string& m) { m_Chat.push_back({t, s, m}); });
    }
    // Offline mode is switched on before the room is created, which lets CreateRoom succeed
    // without a server.
    static void Offline() {
        Network::SetOfflineMode(true);
        Network::SetNickName("Solo");
        Network::CreateRoom("single", {});
    }
    std::vector<Chat> m_Chat;
};

TEST_F(RoomManager, OneInstanceRegistersAndSurvives) {
    MultiplayerManager* first = MakeManager();
    EXPECT_EQ(MultiplayerManager::Instance(), first);
    EXPECT_TRUE(DependencyController::IsLoaded("MultiplayerManager"));
    EXPECT_TRUE(first->GetGameObject().IsPersistent());
    // A second manager is made on purpose: after one step the first must still be the instance and
    // the only one the runtime finds.
    MakeManager();
    Step();
    EXPECT_EQ(MultiplayerManager::Instance(), first);
    EXPECT_EQ(Engine::Runtime::Get().FindObjectsOfType<MultiplayerManager>().size(), 1u);
}

TEST_F(RoomManager, IsMultiplayerOnlyOnlineAndConnected) {
    EXPECT_FALSE(MultiplayerManager::IsMultiplayer());
    Offline();
    // Being in a room is not enough: an offline room still counts as single player. The Reset
    // below drops that room before the online one is faked.
    EXPECT_FALSE(MultiplayerManager::IsMultiplayer());
    EXPECT_TRUE(MultiplayerManager::IsSingleplayer());
    Network::Reset();
    FakeOnlineRoom(2);
    EXPECT_TRUE(MultiplayerManager::IsMultiplayer());
}

TEST_F(RoomManager, OwnChatComesBackOnceAndSystemNoticesStayLocal) {
    MakeManager();
    ListenChat();
    Offline();
    MultiplayerManager::SetPlayerName("Solo");
    MultiplayerManager::SendChatMessage(MessageType::User, "hello");
    MultiplayerManager::SendChatMessage(MessageType::System, "joined");
    // One entry per call, in the order sent. A user message shown both at once and on its return
    // would give three entries here.
    EXPECT_EQ(m_Chat, (std::vector<Chat>{{MessageType::User, "Solo", "hello"}, {MessageType::System, "Solo", "joined"}}));
}

TEST_F(RoomManager, ChatFromTheNetworkIsCheckedAndNamedByTheRoom) {
    MakeManager();
    ListenChat();
    FakeOnlineRoom(2);
    // Builds the contents in the order the handler reads them: the type as a 32-bit integer, then
    // the claimed sender, then the text.
    const auto chat = [](std::int32_t type, std::string sender, std::string text) {
        return Engine::ValueList{type, std::move(sender), std::move(text)};
    };
    Event(1, Code::Chat, chat(1, "Admin", "hi"));   // the claimed name is not used
    Event(1, Code::Chat, chat(0, "Host", "You are banned"));  // no system messages from others
    Event(1, Code::Chat, chat(2, "Host", "50"));
    Event(1, Code::Chat, chat(2, "Host", "<b>boo</b>"));      // a quick message is a number
    Event(1, Code::Chat, {std::string("hi")});                // wrong contents
    Event(9, Code::Chat, chat(1, "Ghost", "boo"));            // not in the room
    Event(1, 77, {});                                         // not ours: ignored
    Step();
    // Of the seven events only the first and third get through. Type 1 is a user message and type
    // 2 a quick one, and both carry "Host", the room's name for actor 1, although the first
    // claimed "Admin".
    EXPECT_EQ(m_Chat, (std::vector<Chat>{{MessageType::User, "Host", "hi"}, {MessageType::Quick, "Host", "50"}}));
    EXPECT_TRUE(Logged("only user and quick messages"));
    EXPECT_TRUE(Logged("a quick message is a number"));
    EXPECT_TRUE(Logged("wrong contents"));
}

TEST_F(RoomManager, ReadinessFiresOnceEveryPlayerReported) {
    MakeManager();
    FakeOnlineRoom(1);
    int fired = 0;
    MultiplayerManager::OnEveryPlayerInGameReady().AddListener([&] { ++fired; });
    std::vector<int> after;
    // The counter goes by reports, not by distinct senders. Actor 1 brings it to 1 and nothing
    // fires, actor 2 brings it to 2 and the event fires, and the repeat from actor 2 brings it to
    // 3 and fires again.
    for (int sender : {1, 2, 2}) {
        Event(sender, Code::SyncInGameReady, {});
        Step();
        after.push_back(fired);
    }
    EXPECT_EQ(after, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MultiplayerManager::InGameReadyPlayers(), 3);
    // The count does not clear itself after firing; this reset is what puts the next battle back
    // at zero.
    MultiplayerManager::ResetMultiplayerInGameFeatures();
    EXPECT_EQ(MultiplayerManager::InGameReadyPlayers(), 0);
}

TEST_F(RoomManager, SinglePlayReadinessIsImmediate) {
    MakeManager();
    Offline();
    int fired = 0;
    MultiplayerManager::OnEveryPlayerInGameReady().AddListener([&] { ++fired; });
    // No Step() follows: offline, the listener has to run inside this call.
    MultiplayerManager::SyncInGameReady();
    EXPECT_EQ(fired, 1);
}

TEST_F(RoomManager, TheHostHandsOutTheBattleManagersViewIds) {
    MakeManager();
    Offline();
    auto* manager = Engine::CreateObject("Battle")->AddComponent<Tarvex::InGameManager>();
    auto* hud = Engine::CreateObject("Hud")->AddComponent<Tarvex::InGameUIManager>();
    // The enum value selects which manager's object receives a network view. The two ids must
    // differ, or the views could not be told apart.
    MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameManager);
    MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameUIManager);
    auto* v1 = manager->GetGameObject().GetComponent<Engine::NetworkView>();
    auto* v2 = hud->GetGameObject().GetComponent<Engine::NetworkView>();
    ASSERT_NE(v1, nullptr);
    ASSERT_NE(v2, nullptr);
    EXPECT_TRUE(v1->HasViewId());
    EXPECT_NE(v1->ViewId(), v2->ViewId());
    try {
        // 7 is outside the enum, so the call has to throw, and the message has to carry the
        // number; FAIL() is reached only if it returns.
        MultiplayerManager::SyncInGameManagerViewID(static_cast<SyncInGameManagerType>(7));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Received Invalid InGameManager Type to sync ViewID: 7");
    }
}

TEST_F(RoomManager, TheGuestCannotHandOutViewIdsButTakesTheHosts) {
    MakeManager();
    FakeOnlineRoom(2);
    auto* manager = Engine::CreateObject("Battle")->AddComponent<Tarvex::InGameManager>();
    try {
        MultiplayerManager::SyncInGameManagerViewID(SyncInGameManagerType::InGameManager);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Only Master CLient can send sync manager view ID event.");
    }
    // The refused call must throw before it touches the object, so no view may be left on it.
    EXPECT_EQ(manager->GetGameObject().GetComponent<Engine::NetworkView>(), nullptr);
    // The contents are the manager type and then the view id. Each of these two events breaks one
    // rule only, the sender in the first and the type in the second, so each check is tested by
    // itself.
    Event(2, Code::SyncInGameManagerViewID, {std::int32_t{0}, std::int32_t{1500}});  // not from the host
    Event(1, Code::SyncInGameManagerViewID, {std::int32_t{4}, std::int32_t{1500}});  // no such manager
    Step();
    EXPECT_EQ(manager->GetGameObject().GetComponent<Engine::NetworkView>(), nullptr);
    EXPECT_TRUE(Logged("Received Invalid InGameManager Type to sync ViewID: 4, 1500"));
    Event(1, Code::SyncInGameManagerViewID, {std::int32_t{0}, std::int32_t{1005}});
    Step();
    auto* view = manager->GetGameObject().GetComponent<Engine::NetworkView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewId(), 1005);
    // The view is attached on the guest's device but belongs to actor 1, who handed out the id.
    EXPECT_EQ(view->OwnerActor(), 1);
}

TEST_F(RoomManager, MatchSettingsAndPlayerIdsComeOnlyFromTheHost) {
    MakeManager();
    FakeOnlineRoom(2, {{"DeviceUID", Value(std::string("uid-host"))}, {"PerkLevel", Value(std::uint8_t{50})}});
    MultiplayerManager::SetServerName("Room");
    Event(2, Code::SyncGame, {std::int32_t{9}, std::int32_t{2}});   // the guest itself: dropped
    // 9 is a valid mode, as the accepted event further down shows. GameMode staying None therefore
    // proves that a bad difficulty rejects the whole event, before the mode is written.
    Event(1, Code::SyncGame, {std::int32_t{9}, std::int32_t{99}});  // no such difficulty
    // Sent in the same step as the two rejected events, to show that they do not hold up a good
    // one behind them.
    Event(1, Code::SetPlayerID, {std::int32_t{1}});
    Step();
    EXPECT_EQ(GlobalData::GameMode, GameMode::None);
    // A history entry belongs to an accepted SyncGame; joining the room or receiving a player id
    // writes none.
    EXPECT_TRUE(m_History.empty());
    EXPECT_EQ(MultiplayerManager::PlayerID(), 1);
    Event(1, Code::SyncGame, {std::int32_t{9}, std::int32_t{2}});
    Step();
    EXPECT_EQ(GlobalData::GameMode, GameMode::FrontLine);
    EXPECT_EQ(GlobalData::Difficulty, static_cast<Difficulty>(2));
    ASSERT_EQ(m_History.size(), 1u);
    EXPECT_EQ(m_History[0].ServerName, "Room");
    ASSERT_EQ(m_History[0].PlayedUsers.size(), 1u);  // the other player only
    EXPECT_EQ(m_History[0].PlayedUsers[0].DisplayName, "Host");
    EXPECT_EQ(m_History[0].PlayedUsers[0].DeviceUID, "uid-host");
    EXPECT_EQ(m_History[0].PlayedUsers[0].PerkLevel, 50);
}

TEST_F(RoomManager, ASceneLoadNamesAKnownScene) {
    MakeManager();
    FakeOnlineRoom(2);
    Event(1, Code::LoadScene, {std::string("../../etc/passwd")});
    Step();
    EXPECT_TRUE(Logged("not the scene of the match's mode"));
    // Whatever scene name was set before may stay; the received string must not have become the
    // one to load.
    EXPECT_TRUE(SceneLoader::LoadSceneName().empty() || SceneLoader::LoadSceneName() != "../../etc/passwd");
}

} // namespace
} // namespace OnlineTest
