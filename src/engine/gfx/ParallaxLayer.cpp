#include "engine/gfx/ParallaxLayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Camera.h"

namespace Engine::Gfx {

ENGINE_REGISTER(ParallaxLayer, Engine::Component) { c.Field("m_Factor", &ParallaxLayer::m_Factor); }

namespace {
std::vector<ParallaxLayer*>& Layers() {
    static std::vector<ParallaxLayer*> layers;
    return layers;
}
int& PhaseId() {
    static int id = -1;
    return id;
}
}  // namespace

void ParallaxLayer::EnsurePhase() {
    Runtime& rt = Runtime::Get();
    if (rt.HasPhaseHandler(PhaseId())) return;
    PhaseId() = rt.AddPhaseHandler(FramePhase::Animation, [] { FollowCurrentCamera(); });
}

void ParallaxLayer::Awake() {
    m_Base = GetTransform().LocalPosition();
    m_BaseRead = true;
}

void ParallaxLayer::OnEnable() {
    auto& list = Layers();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EnsurePhase();
}

void ParallaxLayer::OnDisable() { std::erase(Layers(), this); }
void ParallaxLayer::OnDestroy() { std::erase(Layers(), this); }

void ParallaxLayer::Follow(Vector2 camera) {
    if (!m_BaseRead) Awake();
    GetTransform().SetLocalPosition({m_Base.x + camera.x * m_Factor.x, m_Base.y + camera.y * m_Factor.y, m_Base.z});
}

void ParallaxLayer::FollowCurrentCamera() {
    if (Layers().empty()) return;
    const Camera* camera = Camera::Current();
    if (!camera) return;
    const Vector3 p = camera->GetTransform().Position();
    for (ParallaxLayer* layer : Layers()) layer->Follow({p.x, p.y});
}

}  // namespace Engine::Gfx
