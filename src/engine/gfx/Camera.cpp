/*
 * Picks the drawing camera and converts between world units and logical pixels. Both conversions
 * share PixelsPerUnit and the object's position, and ignore its rotation and depth along z.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Graphics.h"

namespace Engine::Gfx {

ENGINE_REGISTER(Camera, Engine::Component) {
    c.Field("m_OrthographicSize", &Camera::m_OrthographicSize);
    c.Field("m_BackgroundColor", &Camera::m_BackgroundColor);
    c.Field("m_Depth", &Camera::m_Depth);
}

void Camera::Awake() { Graphics::EnsureRenderPhase(); }

Camera* Camera::Current() {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera when depths are equal.
    for (Camera* c : Runtime::Get().FindObjectsOfType<Camera>())
        if (!best || c->m_Depth > best->m_Depth) best = c;
    return best;
}

float Camera::PixelsPerUnit() const {
    // The full height shows twice the size; the floor of 0.001 prevents a division by zero.
    return static_cast<float>(Graphics::LogicalHeight) / (2.0f * std::max(m_OrthographicSize, 0.001f));
}

Vector2 Camera::HalfExtents() const {
    const float half = std::max(m_OrthographicSize, 0.001f);
    return {half * Graphics::LogicalWidth / Graphics::LogicalHeight, half};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float k = PixelsPerUnit();
    // The camera's position lands in the middle of the screen, and y is subtracted because screen
    // y runs down.
    return {Graphics::LogicalWidth * 0.5f + (world.x - eye.x) * k, Graphics::LogicalHeight * 0.5f - (world.y - eye.y) * k};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float k = PixelsPerUnit();
    // The inverse of WorldToScreen; the lost z comes back as 0.
    return {eye.x + (screen.x - Graphics::LogicalWidth * 0.5f) / k, eye.y - (screen.y - Graphics::LogicalHeight * 0.5f) / k,
            0};
}

} // namespace Engine::Gfx
