/*
 * Keeps a list of the renderers that exist and draws the active ones in a fixed order.
 * Constructors add to the list and destructors take out, so DrawingOrder can filter and sort it
 * without searching the scene. DrawWorld walks that result for one camera, and WorldPose gives
 * subclasses the flattened transform they draw with.
 */
#include "engine/gfx/Renderer2D.h"

#include "engine/gfx/ParallaxLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"

namespace Engine::Gfx {

namespace {
std::uint64_t g_NextCreation = 1;
std::vector<Renderer2D*>& Live() {
    static std::vector<Renderer2D*> live;
    return live;
}
} // namespace

ENGINE_REGISTER(Renderer2D, Engine::Component) {
    c.Field("m_SortingLayer", &Renderer2D::m_SortingLayer);
    c.Field("m_SortingOrder", &Renderer2D::m_SortingOrder);
}

Renderer2D::Renderer2D() : m_CreationIndex(g_NextCreation++) {
    m_LiveIndex = Live().size();
    Live().push_back(this);
}

// The list's order does not matter (drawing sorts it, creation order last):
// the last renderer takes the place of the one that goes.
Renderer2D::~Renderer2D() {
    auto& live = Live();
    if (m_LiveIndex >= live.size() || live[m_LiveIndex] != this) return;
    live[m_LiveIndex] = live.back();
    // With A, B, C in the list, destroying A moves C to slot 0, so C's own index must become 0 or
    // its later removal would miss.
    live[m_LiveIndex]->m_LiveIndex = m_LiveIndex;
    live.pop_back();
}

void Renderer2D::Awake() { Graphics::EnsureRenderPhase(); }

std::vector<Renderer2D*> Renderer2D::DrawingOrder() {
    std::vector<Renderer2D*> out;
    for (Renderer2D* r : Live())
        if (r->IsActiveAndEnabled()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const Renderer2D* a, const Renderer2D* b) {
        if (a->m_SortingLayer != b->m_SortingLayer) return a->m_SortingLayer < b->m_SortingLayer;
        if (a->m_SortingOrder != b->m_SortingOrder) return a->m_SortingOrder < b->m_SortingOrder;
        // Creation indices are unique, so no two renderers tie and std::sort, which is not stable,
        // still gives the same order each frame.
        return a->m_CreationIndex < b->m_CreationIndex;
    });
    return out;
}

void Renderer2D::DrawWorld(const Camera& camera) {
    // Scenery that moves with the view takes its place for this camera first.
    ParallaxLayer::FollowCamera(camera);
    for (Renderer2D* r : DrawingOrder()) Runtime::Guard("Draw", r, [&] { r->Draw(camera); });
}

Renderer2D::Pose2D Renderer2D::WorldPose() const {
    const Transform& t = GetTransform();
    const Vector3 o = t.Position();
    Pose2D pose;
    pose.origin = o.XY();
    pose.axisX = (t.TransformPoint({1, 0, 0}) - o).XY();
    pose.axisY = (t.TransformPoint({0, 1, 0}) - o).XY();
    // Negative when the axes have swapped handedness. An object turned half round its y axis has
    // axisX (-1, 0) and axisY (0, 1): det is -1, x becomes (1, 0) and degrees is 0 instead of 180,
    // leaving the flip to `mirrored`.
    const float det = pose.axisX.x * pose.axisY.y - pose.axisX.y * pose.axisY.x;
    pose.mirrored = det < 0;
    const Vector2 x = pose.mirrored ? -pose.axisX : pose.axisX;
    pose.degrees = std::atan2(x.y, x.x) * Rad2Deg;
    pose.scale = {pose.axisX.Magnitude(), pose.axisY.Magnitude()};
    return pose;
}

} // namespace Engine::Gfx
