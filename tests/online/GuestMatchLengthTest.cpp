// The length a guest plays when the host starts a match: the host's
// standard one, except that a wave defence keeps the guest's own endless
// choice (its upgrade and construction-level stalls stand on it).
#include "app/GameLength.h"
#include "app/GameSpawnSpeed.h"
#include "online/MultiplayerEventCode.h"
#include "online/OnlineTestSupport.h"

namespace OnlineTest {
namespace {

using namespace Tarvex;

class GuestMatchLength : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        MakeManager();
        FakeOnlineRoom(2);
    }
};

TEST_F(GuestMatchLength, OnlyAWaveDefenceKeepsTheGuestsEndlessChoice) {
    struct Case {
        GameMode mode;
        GameLength own;  // what the guest's menus last chose
        GameLength plays;
    };
    const Case cases[] = {
        {GameMode::WaveDefense, GameLength::Infinite, GameLength::Infinite},
        {GameMode::WaveDefenseZ, GameLength::Infinite, GameLength::Infinite},
        {GameMode::WaveDefense, GameLength::VeryShort, GameLength::Standard},
        {GameMode::WaveDefenseZ, GameLength::Long, GameLength::Standard},
        {GameMode::WaveDefense, GameLength::Standard, GameLength::Standard},
        {GameMode::Stronghold, GameLength::Infinite, GameLength::Standard},
        {GameMode::Onslaught, GameLength::Infinite, GameLength::Standard},
        {GameMode::Bodycount, GameLength::VeryLong, GameLength::Standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " after length " + std::to_string(static_cast<int>(c.own)));
        GlobalData::GameMode = GameMode::None;
        GlobalData::GameLength = c.own;
        GlobalData::GameSpawnSpeed = GameSpawnSpeed::SuperFast;
        Event(1, MultiplayerEventCode::SyncGame, {static_cast<std::int32_t>(c.mode), std::int32_t{1}});
        Step();
        EXPECT_EQ(GlobalData::GameMode, c.mode);
        EXPECT_EQ(GlobalData::GameLength, c.plays);
        EXPECT_EQ(GlobalData::GameSpawnSpeed, GameSpawnSpeed::Normal);
    }
}

}  // namespace
}  // namespace OnlineTest
