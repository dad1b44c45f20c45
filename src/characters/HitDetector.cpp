#include "characters/HitDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tarvex {

std::vector<Health*> HitDetector::GetExplosionTargets(Engine::Vector3 position, float radius, std::uint32_t hitMask,
                                                      bool orderDistance) {
    std::vector<Health*> found;
    if (!std::isfinite(radius) || radius < 0) return found;
    for (Engine::Collider2D* c : Engine::Physics2D::OverlapCircleAll({position.x, position.y}, radius, hitMask)) {
        Health* h = Health::GetHealthFromCollider2D(c);
        if (!h || h->Dead() || std::find(found.begin(), found.end(), h) != found.end()) continue;
        found.push_back(h);
    }
    if (!orderDistance) return found;
    std::vector<Health*> sorted;
    sorted.reserve(found.size());
    const Engine::Vector2 centre{position.x, position.y};
    for (std::size_t n = 0; n < found.size(); ++n) {
        float best = std::numeric_limits<float>::max();
        std::size_t pick = found.size();
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (!found[i]) continue;
            const Engine::Vector3 p = found[i]->GetTransform().Position();
            const float d = Engine::Vector2::Distance({p.x, p.y}, centre);
            if (pick == found.size() || d < best) {
                best = d;
                pick = i;
            }
        }
        sorted.push_back(found[pick]);
        found[pick] = nullptr;
    }
    return sorted;
}

}  // namespace Tarvex
