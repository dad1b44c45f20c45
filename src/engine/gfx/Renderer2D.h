#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Gfx {

class Camera;

// Base of everything drawn in the world. Drawn in ascending sorting layer,
// then sorting order, then creation order (later ones on top).
class Renderer2D : public Component {
    ENGINE_COMPONENT(Renderer2D)
public:
    Renderer2D();
    ~Renderer2D() override;
    void Awake() override;

    // Draws through the camera (logical pixels come from camera.WorldToScreen).
    virtual void Draw(const Camera& camera) { (void)camera; }

    std::uint64_t CreationIndex() const { return m_CreationIndex; }

    // The active and enabled renderers in drawing order.
    static std::vector<Renderer2D*> DrawingOrder();
    // Draws them all through the camera.
    static void DrawWorld(const Camera& camera);

    int m_SortingLayer = 0;
    int m_SortingOrder = 0;

protected:
    // The object's world transform as a 2D map for drawing: the images of its
    // local x and y axes (world units, y up) and whether it is mirrored.
    struct Pose2D {
        Vector2 origin, axisX, axisY;
        bool mirrored = false;
        float degrees = 0;  // turn of the (unmirrored) x axis, counter-clockwise
        Vector2 scale{1, 1};
    };
    Pose2D WorldPose() const;

private:
    std::uint64_t m_CreationIndex;
    std::size_t m_LiveIndex = 0;  // place in the list of live renderers
};

} // namespace Engine::Gfx
