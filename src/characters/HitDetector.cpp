/*
 * Turns a circle query into a list of distinct living healths. One overload returns a new list and
 * delegates to the other, which clears the caller's list, queries physics, filters the colliders
 * and sorts when asked. Distance is measured in x and y, so z has no effect on the order.
 */
#include "characters/HitDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Tarvex {

std::vector<Health*> HitDetector::GetExplosionTargets(Engine::Vector3 position, float radius, std::uint32_t hitMask,
                                                      bool orderDistance) {
    std::vector<Health*> found;
    GetExplosionTargets(position, radius, hitMask, orderDistance, found);
    return found;
}

void HitDetector::GetExplosionTargets(Engine::Vector3 position, float radius, std::uint32_t hitMask,
                                      bool orderDistance, std::vector<Health*>& targets) {
    targets.clear();
    // The list is already cleared here, so a NaN, infinite or negative radius gives an empty
    // result.
    if (!std::isfinite(radius) || radius < 0) return;
    // One list for the colliders of every call: the game asks from one thread.
    static std::vector<Engine::Collider2D*> colliders;
    Engine::Physics2D::OverlapCircleAll({position.x, position.y}, radius, hitMask, colliders);
    for (Engine::Collider2D* c : colliders) {
        Health* h = Health::GetHealthFromCollider2D(c);
        // Two colliders leading to the same health give one entry, so area damage counts that body
        // once.
        if (!h || h->Dead() || std::find(targets.begin(), targets.end(), h) != targets.end()) continue;
        targets.push_back(h);
    }
    if (!orderDistance || targets.size() < 2) return;
    // Nearest first; a stable sort keeps the query's order between equal
    // distances, as picking the first strictly nearer one each time would.
    static std::vector<std::pair<float, Health*>> byDistance;
    byDistance.clear();
    const Engine::Vector2 centre{position.x, position.y};
    for (Health* h : targets) {
        const Engine::Vector3 p = h->GetTransform().Position();
        const float d = Engine::Vector2::Distance({p.x, p.y}, centre);
        // NaN compares false with everything, which breaks the ordering std::stable_sort requires;
        // as infinity it sorts last.
        byDistance.emplace_back(std::isnan(d) ? std::numeric_limits<float>::infinity() : d, h);
    }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = byDistance[i].second;
}

}  // namespace Tarvex
