#include <cstdint>

#include "../bench/FightFingerprint.h"
#include "characters/SkirmishSetup.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace {

// A seeded skirmish plays the same each time in one process, to the bit:
// every body's pose and velocity and every unit's health after twenty
// seconds of fighting. Nothing the battle keeps between frames (caches of
// poses, shapes, lists of the frame loops) may make a second run differ.
class SkirmishReplayTest : public Testing::SkirmishBattleTest {
protected:
    std::uint64_t Play(unsigned seed) {
        PrepareSkirmish(seed);
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow("Skirmish"));
        for (int i = 0; i < 1000; ++i) Step(1, 0.02f);
        return FightFingerprint::OfBattle();
    }
};

TEST_F(SkirmishReplayTest, ASeededSkirmishPlaysTheSameTwiceInOneProcess) {
    const std::uint64_t first = Play(5);
    TearDown();
    SetUp();
    const std::uint64_t second = Play(5);
    EXPECT_EQ(first, second);
    // A battle of another seed plays otherwise.
    TearDown();
    SetUp();
    EXPECT_NE(Play(6), first);
}

}  // namespace
