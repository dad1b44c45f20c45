// Who may write room and player properties, the guarded keys, and what
// lobby browsers see.
#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

// The keys a room offers to lobby browsers. MOTD is missing on purpose, so tests can tell listed
// from unlisted properties, and the two secret keys are included to prove that their values are
// blanked.
const std::vector<std::string> kListed = {"IsPrivate", "Password", "Players", "GameMode", "BannedUsers"};

// The Players value of 0 is only the creator's claim; the server replaces it with its own count.
W::Properties GameRoom() {
    return {{"IsPrivate", W::Value(true)},  {"Password", W::Value("hunter2")}, {"Players", W::Value(std::uint8_t(0))},
            {"GameMode", W::Value(std::int32_t(4))}, {"MOTD", W::Value("welcome")}, {"BannedUsers", W::Value("X|dev-x")}};
}

class PropertiesTest : public RoomServiceTest {
protected:
    // The guest has to give the password because the room is private. The assertion stops a test
    // before its body runs if the join failed, since every check depends on two members.
    void SetUp() override {
        Connect(1, "host");
        Send(1, Room("r", GameRoom(), kListed));
        Connect(2, "guest");
        Send(2, W::JoinRoom{"r", "hunter2"});
        ASSERT_TRUE(Got<W::RoomJoined>(2));
        Clear();
    }
};

TEST_F(PropertiesTest, OnlyTheHostWritesRoomPropertiesAndFlags) {
    Send(2, W::SetRoomProperties{{{"GameMode", W::Value(std::int32_t(9))}}});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotHost);
    Send(2, W::SetRoomFlags{false, false});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::NotHost);
    // A refused write must neither be announced nor change the stored room, so both are checked.
    EXPECT_FALSE(Got<W::RoomPropertiesChanged>(1));
    EXPECT_FALSE(Got<W::RoomFlagsChanged>(1));
    EXPECT_EQ(service.FindRoom("r")->properties.at("GameMode"), W::Value(std::int32_t(4)));
    EXPECT_TRUE(service.FindRoom("r")->open);

    Send(1, W::SetRoomProperties{{{"Difficulty", W::Value(std::int32_t(2))}}});
    for (PeerId p : {1u, 2u}) {  // every member, the setter included
        const auto changed = Last<W::RoomPropertiesChanged>(p);
        EXPECT_EQ(changed.setter, 1);
        EXPECT_EQ(changed.properties.at("Difficulty"), W::Value(std::int32_t(2)));
    }
    // The first flag is open and the second visible, so this closes the room but keeps it listed.
    Send(1, W::SetRoomFlags{false, true});
    EXPECT_FALSE(Last<W::RoomFlagsChanged>(2).open);
}

// A write to Players is dropped without a refusal or an announcement, whoever sends it. The stored
// count stays at 2, the host and the guest.
TEST_F(PropertiesTest, ThePlayerCountIsTheServers) {
    Send(2, W::SetRoomProperties{{{"Players", W::Value(std::uint8_t(9))}}});  // a guest's lobby does this
    EXPECT_FALSE(Got<W::Refused>(2));
    Send(1, W::SetRoomProperties{{{"Players", W::Value(std::uint8_t(0))}}});
    EXPECT_EQ(service.FindRoom("r")->properties.at("Players"), W::Value(std::uint8_t(2)));
    EXPECT_FALSE(Got<W::RoomPropertiesChanged>(1));
}

TEST_F(PropertiesTest, PasswordAndBanListAreNeverPublished) {
    Connect(3, "browser");
    Send(3, W::JoinLobby{});
    const auto list = Last<W::RoomList>(3);
    ASSERT_EQ(list.rooms.size(), 1u);
    const auto& entry = list.rooms[0];
    EXPECT_EQ(entry.properties.at("Password"), W::Value(""));
    EXPECT_EQ(entry.properties.at("BannedUsers"), W::Value(""));
    EXPECT_EQ(entry.properties.at("IsPrivate"), W::Value(true));
    EXPECT_EQ(entry.properties.count("MOTD"), 0u);  // not listed
    // Blanked keys still count: all five listed keys arrive, with Password and BannedUsers empty
    // rather than left out.
    EXPECT_EQ(entry.properties.size(), kListed.size());

    Send(1, W::SetRoomProperties{{{"Password", W::Value("newpass")}, {"BannedUsers", W::Value("G|dev-g")}}});
    // Searches the encoded bytes of each message the three peers received, so a secret is found in
    // whatever message or field it turns up. The host, who set the values, must not get them back
    // either.
    for (PeerId p : {1u, 2u, 3u}) {
        for (const auto& m : outbox.inbox[p]) {
            const auto bytes = W::Encode(m);
            const std::string text(bytes.begin(), bytes.end());
            EXPECT_EQ(text.find("newpass"), std::string::npos);
            EXPECT_EQ(text.find("hunter2"), std::string::npos);
            EXPECT_EQ(text.find("dev-g"), std::string::npos);
        }
    }
    // The new password and ban list are what the server checks.
    Send(2, W::LeaveRoom{});
    Send(2, W::JoinRoom{"r", "hunter2"});
    EXPECT_EQ(Last<W::JoinFailed>(2).code, W::JoinError::WrongPassword);
    Send(2, W::JoinRoom{"r", "newpass"});
    EXPECT_TRUE(Got<W::RoomJoined>(2));
    Send(2, W::LeaveRoom{});
    // The ban is checked when the player joins, against the device id the player has then, so the
    // id is changed between two joins and the right password no longer helps.
    Send(2, W::SetPlayerProperties{{{"DeviceUID", W::Value("dev-g")}}});
    Send(2, W::JoinRoom{"r", "newpass"});
    EXPECT_EQ(Last<W::JoinFailed>(2).code, W::JoinError::Banned);
}

TEST_F(PropertiesTest, PlayerPropertiesReachEveryMemberStampedWithTheirOwner) {
    Send(2, W::SetPlayerProperties{{{"Ready", W::Value(true)}, {"Email", W::Value("me@example.com")}}});
    for (PeerId p : {1u, 2u}) {
        const auto changed = Last<W::PlayerPropertiesChanged>(p);
        EXPECT_EQ(changed.actor, 2);
        EXPECT_EQ(changed.properties.at("Ready"), W::Value(true));
        EXPECT_EQ(changed.properties.at("Email"), W::Value(""));
    }
    // Merge: an earlier key stays.
    Send(2, W::SetPlayerProperties{{{"Ping", W::Value(std::int32_t(40))}}});
    Send(2, W::LeaveRoom{});
    Send(2, W::JoinRoom{"r", "hunter2"});
    // The rejoined player has the highest actor number and so stands last in the snapshot. That
    // snapshot comes from the server's record, which shows that the second write did not replace
    // the first.
    const auto me = Last<W::RoomJoined>(2).players.back();
    EXPECT_EQ(me.properties.at("Ready"), W::Value(true));
    EXPECT_EQ(me.properties.at("Ping"), W::Value(std::int32_t(40)));
}

// Separates two kinds of bound. A message that is too large in itself, by 70 keys or a value of
// 2000 characters, is InvalidContent; a message that is fine alone but makes the stored table too
// large is LimitReached.
TEST_F(PropertiesTest, TablesAreBounded) {
    W::Properties many;
    for (int i = 0; i < 70; ++i) many["k" + std::to_string(i)] = W::Value(std::int32_t(i));
    Send(2, W::SetPlayerProperties{many});
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::InvalidContent);
    Send(1, W::SetRoomProperties{{{"MOTD", W::Value(std::string(2000, 'x'))}}});
    EXPECT_EQ(Last<W::Refused>(1).code, W::RefuseCode::InvalidContent);
    W::Properties some;
    // These 60 keys join the six that GameRoom set, which makes 66 for the room.
    for (int i = 0; i < 60; ++i) some["k" + std::to_string(i)] = W::Value(std::int32_t(i));
    Send(1, W::SetRoomProperties{some});  // 60 new keys on top of the room's own
    EXPECT_EQ(Last<W::Refused>(1).code, W::RefuseCode::LimitReached);
}

// Peer 9 watches the lobby from before any room exists, so each change has to reach it as an
// update and not through the first list.
class ListingTest : public RoomServiceTest {
protected:
    void SetUp() override {
        Connect(9, "browser");
        Send(9, W::JoinLobby{});
        Clear();
    }
    // Browsers get room changes once per lobby tick.
    void Tick() {
        // Time has to move on, or the service would see no new lobby tick and send nothing.
        now += 250;
        service.Tick(now);
    }
    // Ticks first, then reads the newest update in the inbox. When nothing changed, that is the
    // update from an earlier call, so two calls in a row describe the same change. The fallback
    // entry avoids indexing an empty list after the size check has failed.
    W::RoomEntry LastUpdate() {
        Tick();
        const auto update = Last<W::RoomListUpdate>(9);
        EXPECT_EQ(update.rooms.size(), 1u);
        return update.rooms.empty() ? W::RoomEntry{} : update.rooms[0];
    }
};

TEST_F(ListingTest, FullListThenUpdates) {
    Connect(1, "a");
    Send(1, Room("visible", {{"GameMode", W::Value(std::int32_t(1))}}, {"GameMode", "Players"}));
    EXPECT_EQ(LastUpdate().name, "visible");
    EXPECT_FALSE(LastUpdate().removed);
    Connect(2, "b");
    auto hidden = Room("hidden");
    hidden.visible = false;
    Send(2, hidden);
    Tick();
    // The one update is the creation of "visible"; the extra ticks and the hidden room added none.
    EXPECT_EQ(All<W::RoomListUpdate>(9).size(), 1u);  // nothing for an invisible room

    Connect(3, "late");
    Send(3, W::JoinLobby{});
    const auto list = Last<W::RoomList>(3);
    ASSERT_EQ(list.rooms.size(), 1u);
    EXPECT_EQ(list.rooms[0].name, "visible");
    EXPECT_EQ(list.rooms[0].properties.at("Players"), W::Value(std::uint8_t(1)));

    Clear();
    // MOTD is not among the keys this room lists, so the change concerns members only and browsers
    // are not woken.
    Send(1, W::SetRoomProperties{{{"MOTD", W::Value("unlisted")}}});
    Tick();
    EXPECT_FALSE(Got<W::RoomListUpdate>(9));
    Send(1, W::SetRoomProperties{{{"GameMode", W::Value(std::int32_t(5))}}});
    EXPECT_EQ(LastUpdate().properties.at("GameMode"), W::Value(std::int32_t(5)));
    EXPECT_EQ(LastUpdate().properties.count("MOTD"), 0u);

    Clear();
    Send(1, W::SetRoomFlags{false, true});  // closed: stays listed
    Tick();
    EXPECT_FALSE(Got<W::RoomListUpdate>(9));
    // Asking again brings a fresh full list, which shows that the closed room is still there and
    // was not just left without an update.
    Send(3, W::JoinLobby{});
    EXPECT_EQ(Last<W::RoomList>(3).rooms.size(), 1u);

    Send(1, W::SetRoomFlags{false, false});  // invisible: removed
    // For a browser, hiding a room and emptying it look the same: an entry with removed set.
    EXPECT_TRUE(LastUpdate().removed);
    Send(1, W::SetRoomFlags{true, true});  // visible again: listed
    EXPECT_FALSE(LastUpdate().removed);
    Send(1, W::LeaveRoom{});  // emptied: removed
    EXPECT_TRUE(LastUpdate().removed);
    EXPECT_EQ(LastUpdate().name, "visible");
}

TEST_F(ListingTest, PlayerCountChangesReachBrowsersAndLeavingTheLobbyStopsThem) {
    Connect(1, "a");
    Send(1, Room("r", {}, {"Players"}));
    Connect(2, "b");
    Send(2, W::JoinRoom{"r", ""});
    EXPECT_EQ(LastUpdate().properties.at("Players"), W::Value(std::uint8_t(2)));
    Send(9, W::LeaveLobby{});
    EXPECT_TRUE(Got<W::LobbyLeft>(9));
    Clear();
    // This lowers the listed count from 2 to 1, a change that would reach peer 9 if it were still
    // in the lobby.
    Send(2, W::LeaveRoom{});
    Tick();
    EXPECT_FALSE(Got<W::RoomListUpdate>(9));
}

TEST_F(ListingTest, JoiningARoomLeavesTheLobby) {
    // Creating a room takes peer 9 out of the lobby just as joining one does, so neither its own
    // room nor "other" is reported to it.
    Send(9, Room("mine", {}, {"Players"}));
    Connect(1, "a");
    Send(1, Room("other", {}, {"Players"}));
    Tick();
    EXPECT_FALSE(Got<W::RoomListUpdate>(9));
}

}  // namespace
}  // namespace TestServer
