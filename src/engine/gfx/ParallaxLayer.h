#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

// Scenery that moves with the view by a fraction of the camera's travel:
// 0 keeps it in the world, 1 fixes it on the screen (sky, sun, weather), a
// fraction between draws it far away, a negative one close in front. The
// layer's own position is where it stands when the camera is at the
// world's origin; it follows the current camera each frame after
// LateUpdate, so it never lags the camera by a frame.
class ParallaxLayer : public Component {
    ENGINE_COMPONENT(ParallaxLayer)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the layer for a camera at `camera` (world units).
    void Follow(Vector2 camera);
    // Moves every enabled layer for the current camera.
    static void FollowCurrentCamera();

    Vector2 m_Factor{0.5f, 0.5f};

private:
    static void EnsurePhase();
    Vector3 m_Base{};
    bool m_BaseRead = false;
};

}  // namespace Engine::Gfx
