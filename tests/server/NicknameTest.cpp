// Renaming after the hello: the server checks the name, keeps its own record
// (what chat and later joiners see), tells the room and limits the rate.
#include "../../server/src/Nickname.h"
#include "RoomServiceFixture.h"

namespace TestServer {
namespace {

using Tarvex::Rooms::NicknameProblem;

// The second argument of NicknameProblem is the longest length allowed: 32 letters pass and 33
// fail. An empty result means the name is accepted.
TEST(NicknameRules, StrictChecksOfARename) {
    struct Case {
        std::string name;
        bool ok;
    };
    // The case with the zero byte gives its length, 3, because a string built from the bare
    // literal would end at that byte and become "a", which is an acceptable name.
    const std::vector<Case> cases = {
        {"Bravo", true},
        {"Łukasz 王", true},
        {"<b>Boss</b>", true},  // markup is escaped where it is shown
        {std::string(32, 'a'), true},
        {std::string(33, 'a'), false},
        {"", false},
        {"   ", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"tab\there", false},
        {"\x7f", false},
        {"\xc2\x85line", false},          // C1 control
        {"evil\xe2\x80\xaerev", false},   // right-to-left override
        {"\xff\xfe", false},              // not UTF-8
        {"\xc0\xaf", false},              // overlong
        {"\xed\xa0\x80", false},          // surrogate
        {"cut\xe7\x8e", false},           // truncated sequence
    };
    for (const auto& c : cases) EXPECT_EQ(NicknameProblem(c.name, 32).empty(), c.ok) << '"' << c.name << '"';
}

class NicknameTest : public RoomServiceTest {
protected:
    // Peer 1 owns room r while peer 2 has said hello but stays outside, so a test can choose
    // whether the rename comes before or after the join. Clear drops the traffic of this setup, so
    // Got and Last see only what the test causes.
    void SetUp() override {
        Connect(1, "Host");
        Send(1, Room("r"));
        Connect(2, "Guest");
        Clear();
    }
    // The sender name in content[1] is a false claim; the relayed event must carry the server's
    // own record in its place.
    static W::RaiseEvent Chat(const std::string& text) {
        return W::RaiseEvent{3, W::EventTarget::All, {}, {W::Value(std::int32_t(1)), W::Value("claimed"), W::Value(text)}};
    }
};

TEST_F(NicknameTest, RenameOutsideARoomIsConfirmedAndTravelsWithTheJoin) {
    Send(2, W::SetNickname{"Bravo"});
    const auto answer = Last<W::NicknameChanged>(2);
    // Outside a room the player has no actor number, so the answer carries 0, and peer 1 hears
    // nothing.
    EXPECT_EQ(answer.actor, 0);
    EXPECT_EQ(answer.nickname, "Bravo");
    EXPECT_FALSE(Got<W::NicknameChanged>(1));
    Send(2, W::JoinRoom{"r", ""});
    EXPECT_EQ(Last<W::PlayerJoined>(1).player.nickname, "Bravo");
    Clear();
    Send(2, Chat("hi"));
    EXPECT_EQ(Last<W::EventRelay>(1).content[1], W::Value("Bravo"));
}

TEST_F(NicknameTest, RenameInARoomReachesEveryMemberAndChatUsesIt) {
    Send(2, W::JoinRoom{"r", ""});
    Clear();
    Send(2, W::SetNickname{"Bravo"});
    for (PeerId peer : {1u, 2u}) {
        const auto changed = Last<W::NicknameChanged>(peer);
        EXPECT_EQ(changed.actor, 2);
        EXPECT_EQ(changed.nickname, "Bravo");
    }
    Send(2, Chat("hi"));
    EXPECT_EQ(Last<W::EventRelay>(1).content[1], W::Value("Bravo"));
}

TEST_F(NicknameTest, ABadNameIsRefusedAndTheOldOneStays) {
    Send(2, W::JoinRoom{"r", ""});
    Clear();
    Send(2, W::SetNickname{"Host\n[System] you are banned"});
    const auto refused = Last<W::Refused>(2);
    EXPECT_EQ(refused.request, W::MsgKind::SetNickname);
    EXPECT_EQ(refused.code, W::RefuseCode::InvalidContent);
    EXPECT_FALSE(Got<W::NicknameChanged>(1));
    // The relayed name shows that the refused rename left the server's record untouched.
    Send(2, Chat("hi"));
    EXPECT_EQ(Last<W::EventRelay>(1).content[1], W::Value("Guest"));
}

TEST_F(NicknameTest, RenamesAreRateLimited) {
    int confirmed = 0;
    for (int i = 0; i < 6; ++i) {
        // Clearing in each round makes Got count that round alone, and leaves only the sixth
        // answer for the refusal check after the loop.
        Clear();
        Send(2, W::SetNickname{"Name" + std::to_string(i)});
        confirmed += Got<W::NicknameChanged>(2) ? 1 : 0;
    }
    EXPECT_EQ(confirmed, 3);
    EXPECT_EQ(Last<W::Refused>(2).code, W::RefuseCode::RateLimited);
    Clear();
    // Goes past Send to hand over a later time: 10'000 further on, a rename is confirmed again.
    service.OnMessage(2, W::SetNickname{"Later"}, now + 10'000);
    EXPECT_EQ(Last<W::NicknameChanged>(2).nickname, "Later");
    // Nobody is disconnected for it.
    EXPECT_TRUE(outbox.disconnected.empty());
}

TEST_F(NicknameTest, NoRenameBeforeHello) {
    // OnConnect alone leaves the peer without the hello that Connect also sends.
    service.OnConnect(7, now);
    Send(7, W::SetNickname{"Early"});
    EXPECT_FALSE(Got<W::NicknameChanged>(7));
    EXPECT_TRUE(Logged("message before hello"));
}

}  // namespace
}  // namespace TestServer
