// What a guest accepts of the host's match-start events: only the scene of
// the mode just set, only a player id within the room, and the host's match
// length and spawn speed.
#include "app/GameLength.h"
#include "app/GameSpawnSpeed.h"
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "online/MultiplayerEventCode.h"
#include "online/OnlineTestSupport.h"

namespace OnlineTest {
namespace {

using namespace Tarvex;
using Code = MultiplayerEventCode;

// Every test here runs as the guest (actor 2), so events sent with actor number 1 count as coming
// from the host.
class RoomEventRules : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        MakeManager();
        FakeOnlineRoom(2);
        // Boot is registered as well, so the case that asks for it cannot be refused merely
        // because the scene is unknown.
        for (const char* scene : {"Bodycount", "Boot"})
            Engine::SceneManager::Register(scene, Engine::Json::parse(R"({"objects": []})"));
    }
};

TEST_F(RoomEventRules, ASceneLoadMustBeTheSceneOfTheModeJustSet) {
    struct Case {
        std::int32_t syncedMode;  // 0: none sent
        std::string scene;
        bool loads;
    };
    // The cases share one room, so order matters: the case without a mode comes first, before any
    // SyncGame has been sent. ShootingRange and Tutorial ask for the scene named like their mode
    // and are still refused.
    const Case cases[] = {{0, "Bodycount", false},
                          {static_cast<std::int32_t>(GameMode::GunGame), "Bodycount", false},
                          {static_cast<std::int32_t>(GameMode::Bodycount), "Boot", false},
                          {static_cast<std::int32_t>(GameMode::ShootingRange), "ShootingRange", false},
                          {static_cast<std::int32_t>(GameMode::Tutorial), "Tutorial", false},
                          {static_cast<std::int32_t>(GameMode::Bodycount), "Bodycount", true}};
    // The log keeps growing across the cases, so each case compares the count before and after its
    // own events.
    auto drops = [this] {
        int n = 0;
        for (const auto& line : m_Logged) n += line.find("LoadScene from player 1 dropped") != std::string::npos;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " after mode " + std::to_string(c.syncedMode));
        const int before = drops();
        // Queued ahead of LoadScene, so the mode is already set when the scene request is handled
        // in the same Step.
        if (c.syncedMode) Event(1, Code::SyncGame, {c.syncedMode, std::int32_t{1}});
        Event(1, Code::LoadScene, {c.scene});
        Step();
        // After mode Bodycount, a request for Boot logs one more drop, so both sides are false; a
        // request for Bodycount logs none, so both are true.
        EXPECT_EQ(drops() == before, c.loads);
        if (c.loads) { EXPECT_EQ(SceneLoader::LoadSceneName(), c.scene); }
    }
}

TEST_F(RoomEventRules, APlayerIdMustNameAPlaceInTheRoom) {
    // A two-player room has places 0 and 1, so 2 is the first id too high and -1 the first too
    // low. A refused id leaves PlayerID at its starting 0.
    for (std::int32_t id : {-1, 2, 7, 1 << 30}) {
        Event(1, Code::SetPlayerID, {id});
        Step();
        EXPECT_EQ(MultiplayerManager::PlayerID(), 0) << id;
    }
    EXPECT_TRUE(Logged("outside the room's places"));
    Event(1, Code::SetPlayerID, {std::int32_t{1}});
    Step();
    EXPECT_EQ(MultiplayerManager::PlayerID(), 1);
}

TEST_F(RoomEventRules, TheGuestPlaysTheHostsLengthAndSpawnSpeed) {
    // The guest starts with settings other than the expected Standard and Normal, so the checks
    // hold only if handling SyncGame replaces them.
    GlobalData::GameLength = GameLength::VeryShort;
    GlobalData::GameSpawnSpeed = GameSpawnSpeed::SuperFast;
    Event(1, Code::SyncGame, {static_cast<std::int32_t>(GameMode::Onslaught), std::int32_t{3}});
    Step();
    EXPECT_EQ(GlobalData::GameMode, GameMode::Onslaught);
    EXPECT_EQ(GlobalData::GameLength, GameLength::Standard);
    EXPECT_EQ(GlobalData::GameSpawnSpeed, GameSpawnSpeed::Normal);
}

} // namespace
} // namespace OnlineTest
