#include <algorithm>
#include <cstdint>
#include <string>

#include "../bench/FightFingerprint.h"
#include "characters/SkirmishSetup.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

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

// The body-part boxes are out of the broad phase and found only where a
// query reaches their body's reach box: through a whole fight, running,
// leaping, firing and falling, every corner of every box of a living body
// is found by a point query there.
TEST_F(SkirmishReplayTest, EveryBodyPartBoxStaysWithinItsBodysReach) {
    PrepareSkirmish(3);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Skirmish"));
    int checked = 0, missed = 0;
    std::string first;
    for (int i = 0; i < 1000; ++i) {
        Step(1, 0.02f);
        if (i % 10 != 0) continue;
        for (Engine::Rigidbody2D* body : Engine::Runtime::Get().FindObjectsOfType<Engine::Rigidbody2D>())
            for (Engine::Collider2D* part : body->Parts()) {
                auto* box = dynamic_cast<Engine::BoxCollider2D*>(part);
                if (!box) continue;
                const Engine::Transform& t = box->GetTransform();
                const Engine::Vector2 half = box->Size() * 0.49f, o = box->Offset();
                for (const Engine::Vector2 corner : {Engine::Vector2{-half.x, -half.y}, Engine::Vector2{half.x, -half.y},
                                                     Engine::Vector2{half.x, half.y}, Engine::Vector2{-half.x, half.y}}) {
                    const Engine::Vector3 p = t.TransformPoint({o.x + corner.x, o.y + corner.y, 0});
                    const auto found = Engine::Physics2D::OverlapPointAll({p.x, p.y}, 1u << part->GetGameObject().Layer());
                    ++checked;
                    if (std::find(found.begin(), found.end(), part) != found.end()) continue;
                    if (first.empty()) first = body->GetGameObject().Name() + "/" + part->GetGameObject().Name();
                    ++missed;
                }
            }
    }
    EXPECT_GT(checked, 10000);
    EXPECT_EQ(missed, 0) << "first: " << first;
}

}  // namespace
