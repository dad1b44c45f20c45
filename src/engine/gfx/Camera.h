#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

// An orthographic side-view camera at its object's position (x right, y up).
// The orthographic size is half the visible height in world units. Of the
// active cameras the one with the greatest depth draws (the first made on a
// tie); its background colour fills the frame.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    void Awake() override;

    static Camera* Current();

    float PixelsPerUnit() const;          // logical pixels per world unit
    Vector2 HalfExtents() const;          // half the visible width and height, world units
    Vector2 WorldToScreen(Vector3 world) const;   // logical pixels, y down
    Vector3 ScreenToWorld(Vector2 screen) const;

    float m_OrthographicSize = 5;
    Color m_BackgroundColor{0.47f, 0.66f, 0.80f, 1};
    int m_Depth = 0;
};

} // namespace Engine::Gfx
