// The battle camera keeps its view inside the scene's horizontal bounds,
// so the world's ends (where the ground stops over open sky) stay out of it.
#include "SourceDir.h"
#include <gtest/gtest.h>

#include <fstream>

#include "battle/PlayerCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/gfx/Camera.h"
#include "support/RuntimeTest.h"

namespace {

using Tarvex::PlayerCameraController;

TEST(CameraBounds, TheViewCentreKeepsTheViewInside) {
    struct Case {
        float x, half, left, right, expected;
    };
    const Case cases[] = {
        {0, 11, -26, 50, 0},       // well inside
        {48, 11, -26, 50, 39},     // at the right end
        {-30, 11, -26, 50, -15},   // past the left end
        {5, 11, -5, 5, 0},         // bounds narrower than the view: the middle
        {80, 11, 0, 0, 80},        // no bounds
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerCameraController::ClampToBounds(c.x, c.half, c.left, c.right), c.expected)
            << c.x << " in " << c.left << ".." << c.right;
}

class CameraBoundsFollow : public TestSupport::RuntimeTest {
protected:
    // A camera following a target that stands at `x`, after it settles.
    float Follow(float x, Engine::Vector2 bounds, float& halfWidth) {
        Engine::GameObject* target = Engine::CreateObject("target");
        target->GetTransform().SetPosition({x, 0, 0});
        Engine::GameObject* go = Engine::CreateObject("camera");
        go->GetTransform().SetPosition({0, 3, -10});
        go->AddComponent<Engine::Gfx::Camera>()->m_OrthographicSize = 6.2f;
        auto* camera = go->AddComponent<PlayerCameraController>();
        camera->m_HorizontalBounds = bounds;
        camera->SetTarget(&target->GetTransform());
        Step(240, 1.0f / 60.0f);
        halfWidth = camera->Camera()->HalfExtents().x;
        return go->GetTransform().Position().x;
    }
};

TEST_F(CameraBoundsFollow, AtTheWorldsEndTheViewStopsAtTheBoundAndWithoutBoundsFollowsOn) {
    float half = 0;
    const float bounded = Follow(48, {-26, 50}, half);
    EXPECT_NEAR(bounded + half, 50, 1e-3);
    const float free = Follow(48, {}, half);
    EXPECT_NEAR(free, 48, 0.05);
}

// The arena scenes set their camera bounds at their end walls.
TEST(CameraBounds, ArenaScenesBoundTheirCameraAtTheirWalls) {
    for (const char* name : {"Bodycount", "Tutorial", "ShootingRange", "TotallyRandomMess", "ZombieInvasion", "GunGame",
                             "ZombieGunGame", "Termination", "OnSlaught"}) {
        std::ifstream file(std::string(TARVEX_SOURCE_DIR) + "/assets/scenes/" + name + ".json");
        ASSERT_TRUE(file) << name;
        const Engine::Json scene = Engine::Json::parse(file);
        Engine::Json bounds, left, right;
        for (const Engine::Json& o : scene["objects"]) {
            if (o["name"] == "Main Camera")
                for (const Engine::Json& c : o["components"])
                    if (c["type"] == "PlayerCameraController") bounds = c["fields"].value("m_HorizontalBounds", Engine::Json());
            if (o["name"] == "Bounds")
                for (const Engine::Json& wall : o["children"]) {
                    if (wall["name"] == "WallLeft") left = wall["components"][0]["fields"]["m_Points"][0][0];
                    if (wall["name"] == "WallRight") right = wall["components"][0]["fields"]["m_Points"][0][0];
                }
        }
        ASSERT_TRUE(bounds.is_array()) << name;
        EXPECT_EQ(bounds[0], left) << name;
        EXPECT_EQ(bounds[1], right) << name;
    }
}

}  // namespace
