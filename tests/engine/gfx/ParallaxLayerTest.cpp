/*
 * Moves the camera, runs a single frame and checks where the parallax layers ended up, first by
 * position and then by the pixel drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParallaxLayer.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/GfxTestSupport.h"

using namespace Engine;
using namespace Engine::Gfx;

class ParallaxTest : public GfxTest {
protected:
    Camera* MakeCamera() {
        auto* cam = CreateObject("Camera")->AddComponent<Camera>();
        cam->m_OrthographicSize = 5;
        cam->m_BackgroundColor = {0, 0, 0, 1};
        return cam;
    }
    // The factor is set after the component is added, so AddComponent itself still sees the
    // default one.
    ParallaxLayer* MakeLayer(Vector2 factor, Vector3 at) {
        auto* o = CreateObject("Layer");
        o->GetTransform().SetPosition(at);
        auto* layer = o->AddComponent<ParallaxLayer>();
        layer->m_Factor = factor;
        return layer;
    }
};

TEST_F(ParallaxTest, LayersFollowTheCameraByTheirFactorInTheSameFrame) {
    Camera* cam = MakeCamera();
    struct Case {
        Vector2 factor;
        Vector3 at;
    };
    const Case cases[] = {{{0, 0}, {1, 2, 0}}, {{1, 1}, {0, -3, 0}}, {{0.5f, 0.25f}, {2, 0, 0}}, {{-0.3f, 1}, {0, 0, 0}}};
    std::vector<ParallaxLayer*> layers;
    for (const Case& c : cases) layers.push_back(MakeLayer(c.factor, c.at));
    Step(1, 0.016f);
    // Each axis has its own factor. The third layer, at (2, 0) with factors 0.5 and 0.25, ends at
    // (2 + 10 * 0.5, 4 * 0.25) = (7, 1). One frame must be enough, without lag.
    cam->GetTransform().SetPosition({10, 4, -10});
    Step(1, 0.016f);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Vector3 p = layers[i]->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, cases[i].at.x + 10 * cases[i].factor.x) << i;
        EXPECT_FLOAT_EQ(p.y, cases[i].at.y + 4 * cases[i].factor.y) << i;
    }
}

TEST_F(ParallaxTest, AScreenFixedLayerDrawsAtTheSameSpotWhereverTheCameraGoes) {
    Camera* cam = MakeCamera();
    ParallaxLayer* layer = MakeLayer({1, 1}, {0, 0, 0});
    auto* box = CreateObject("Box", &layer->GetTransform())->AddComponent<ShapeRenderer>();
    box->m_Size = {1, 1};
    box->m_Color = {1, 0, 0, 1};
    for (float x : {0.0f, 25.0f, -40.0f}) {
        // The camera is already at y = 3 in the first frame, so the layer must follow its distance
        // from the world origin, not from where it was first seen. The jumps are far larger than
        // the one unit box, so a layer one frame late would miss the centre pixel.
        cam->GetTransform().SetPosition({x, 3, -10});
        Step(1, 0.016f);
        EXPECT_TRUE(Near(Pixel(640, 360), {255, 0, 0})) << x << " " << Pixel(640, 360);
    }
}
