/*
 * Plays four battle sounds one after another and checks that each borrows an object from the
 * DistanceSound pool and gives it back, so that the pool's object list doesn't grow.
 */
#include <algorithm>

#include "app/audio/AudioManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/InGamePoolManager.h"
#include "engine/audio/AudioClip.h"

using namespace Tarvex;

namespace {

class DistanceSoundPoolTest : public BattleTestSupport::BattleTest {};

TEST_F(DistanceSoundPoolTest, BattleSoundsReuseThePooledObjectsInsteadOfMakingNewOnes) {
    auto* pools = Engine::CreateObject("Pools")->AddComponent<InGamePoolManager>();
    // The DistanceSound group must exist even when the weapon pools are switched off.
    pools->m_CreateWeaponPools = false;
    Step(1);
    const PoolGroup* group = pools->FindPoolGroup("DistanceSound");
    ASSERT_NE(group, nullptr);  // every battle has one
    const std::size_t made = group->objectList.size();
    const auto clip = Engine::Audio::MakeClip("boom", std::vector<float>(44100 * 3, 0.1f));

    for (int round = 0; round < 4; ++round) {
        AudioManager::PlayDistanceSound({static_cast<float>(round), 0, 0}, clip);
        const auto live = std::count_if(group->objectList.begin(), group->objectList.end(),
                                        [](Engine::GameObject* o) { return o->ActiveSelf(); });
        EXPECT_EQ(live, 1);
        Step(21, 0.1f);  // back in the pool after two seconds, even for a longer clip
        // An object about to be destroyed could be inactive too, so pending destruction is checked
        // as well.
        EXPECT_TRUE(std::none_of(group->objectList.begin(), group->objectList.end(),
                                 [](Engine::GameObject* o) { return o->ActiveSelf() || o->IsDestroyPending(); }));
    }
    // An unchanged size after four rounds means no sound added an object of its own.
    EXPECT_EQ(group->objectList.size(), made);
}

} // namespace
