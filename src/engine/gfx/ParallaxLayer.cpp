/*
 * Shifts scenery layers by a fraction of the camera's position. Enabled layers sit in one shared
 * list, which FollowCamera walks, calling Follow on each. It skips the walk while the remembered
 * camera and position are unchanged, and enabling a layer marks that memory dirty.
 */
#include "engine/gfx/ParallaxLayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"

namespace Engine::Gfx {

ENGINE_REGISTER(ParallaxLayer, Engine::Component) { c.Field("m_Factor", &ParallaxLayer::m_Factor); }

namespace {
std::vector<ParallaxLayer*>& Layers() {
    static std::vector<ParallaxLayer*> layers;
    return layers;
}
// Where the camera stood when the layers last moved, and whether one came since.
struct Followed {
    const Camera* camera = nullptr;
    Vector2 at{};
    bool dirty = true;
};
Followed& State() {
    static Followed state;
    return state;
}
}  // namespace

void ParallaxLayer::Awake() {
    m_Base = GetTransform().LocalPosition();
    m_BaseRead = true;
}

void ParallaxLayer::OnEnable() {
    auto& list = Layers();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    State().dirty = true;
}

void ParallaxLayer::OnDisable() { std::erase(Layers(), this); }
void ParallaxLayer::OnDestroy() { std::erase(Layers(), this); }

void ParallaxLayer::Follow(Vector2 camera) {
    // Without the base read first, the layer would be placed relative to zero.
    if (!m_BaseRead) Awake();
    // Computed from the base, not added to the last position, so errors cannot build up: base 2,
    // camera 10, factor 0.5 gives 7.
    GetTransform().SetLocalPosition({m_Base.x + camera.x * m_Factor.x, m_Base.y + camera.y * m_Factor.y, m_Base.z});
}

void ParallaxLayer::FollowCamera(const Camera& camera) {
    if (Layers().empty()) return;
    Followed& f = State();
    const Vector3 p = camera.GetTransform().Position();
    if (!f.dirty && f.camera == &camera && p.x == f.at.x && p.y == f.at.y) return;
    f = {&camera, {p.x, p.y}, false};
    for (ParallaxLayer* layer : Layers()) layer->Follow({p.x, p.y});
}

}  // namespace Engine::Gfx
