#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

class Camera;

// Scenery that moves with the view by a fraction of the camera's travel:
// 0 keeps it in the world, 1 fixes it on the screen (sky, sun, weather), a
// fraction between draws it far away, a negative one close in front. The
// layer's own position is where it stands when the camera is at the
// world's origin. Layers take their place for the drawing camera just
// before the world is drawn, so they never lag it, and a frame that is not
// drawn (headless runs) spends nothing on them.
class ParallaxLayer : public Component {
    ENGINE_COMPONENT(ParallaxLayer)
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the layer for a camera at `camera` (world units).
    void Follow(Vector2 camera);
    // Moves every enabled layer for the camera (none when neither it nor
    // the layers changed since the last call).
    static void FollowCamera(const Camera& camera);

    Vector2 m_Factor{0.5f, 0.5f};

private:
    Vector3 m_Base{};
    bool m_BaseRead = false;
};

}  // namespace Engine::Gfx
