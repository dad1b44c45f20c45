/*
 * Helpers that turn the scene's markers into an ordered row of capture points, answer questions
 * about that row, and place enemies relative to the front. SortedCreators fixes the order,
 * CreatePoints fills the caller's vector in it, and Count, Complete and ClosestAllyPoint read that
 * vector, where a null slot stands for a point not there yet. EnemySpawnPosition builds on
 * FurthestAllyPosition, which walks the spawned allies anew on every call.
 */
#include "modes/warfare/WarfareField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/InvalidEnum.h"
#include "battle/InGameUnitManager.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace Tarvex {

int WarfareField::CompareXPosition(const CapturePointCreator& a, const CapturePointCreator& b) {
    const float ax = a.GetTransform().Position().x, bx = b.GetTransform().Position().x;
    return ax < bx ? -1 : (ax > bx ? 1 : 0);
}

std::vector<CapturePointCreator*> WarfareField::SortedCreators() {
    std::vector<CapturePointCreator*> creators = Engine::Runtime::Get().FindObjectsOfType<CapturePointCreator>();
    // Stable, so markers at the same x keep the order in which FindObjectsOfType returned them.
    std::stable_sort(creators.begin(), creators.end(), [](const CapturePointCreator* a, const CapturePointCreator* b) {
        return CompareXPosition(*a, *b) < 0;
    });
    return creators;
}

void WarfareField::CreatePoints(const std::vector<CapturePointCreator*>& creators, std::vector<CapturePoint*>& points,
                                const Engine::Object& owner, std::function<void(CapturePoint&)> onCaptured) {
    points.assign(creators.size(), nullptr);
    for (std::size_t i = 0; i < creators.size(); ++i) {
        CapturePoint* point = creators[i]->Initialize(static_cast<int>(i));
        // The slot is filled before the next turn of the loop, because point i + 1 reads it as its
        // left neighbour; point 0 has none.
        points[i] = point;
        if (!point) continue;
        point->OnCaptured().AddListener(owner, onCaptured);
        if (i > 0) point->SetPreviousCapturePoint(points[i - 1]);
    }
}

int WarfareField::Count(const std::vector<CapturePoint*>& points, CaptureState state) {
    return static_cast<int>(
        std::count_if(points.begin(), points.end(), [state](const CapturePoint* p) { return p && p->CaptureState() == state; }));
}

// An empty row counts as complete, so a wait on it ends at once.
bool WarfareField::Complete(const std::vector<CapturePoint*>& points) {
    return std::none_of(points.begin(), points.end(), [](const CapturePoint* p) { return !p; });
}

CapturePoint* WarfareField::ClosestAllyPoint(const std::vector<CapturePoint*>& points, Engine::Vector3 from) {
    CapturePoint* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (CapturePoint* p : points) {
        if (!p || p->CaptureState() != CaptureState::Ally) continue;
        const Engine::Vector3 at = p->GetTransform().Position();
        const float d = std::hypot(at.x - from.x, at.y - from.y);
        if (d < bestD) bestD = d, best = p;
    }
    return best;
}

UnitTeam WarfareField::GetUnitTeamByCaptureState(CaptureState state) {
    switch (state) {
        case CaptureState::Ally:
        case CaptureState::Neutral: return UnitTeam::Ally;
        case CaptureState::Enemy: return UnitTeam::Enemy;
    }
    // Reached only by a value outside the enum, such as a bad cast.
    throw InvalidEnum("Capture State", state);
}

std::optional<Engine::Vector3> WarfareField::FurthestAllyPosition() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return std::nullopt;
    std::optional<Engine::Vector3> best;
    for (BaseCharacterController* u : units->SpawnedAllies()) {
        if (!u || u->Flies()) continue;
        // A unit without a Health component counts as living.
        if (const Health* h = u->GetGameObject().GetComponent<Health>(); h && h->Dead()) continue;
        const Engine::Vector3 at = u->GetTransform().Position();
        if (!best || at.x > best->x) best = at;
    }
    return best;
}

Engine::Vector3 WarfareField::EnemySpawnPosition(const Engine::Transform* enemySpawnPoint, Engine::Vector3 fallback,
                                                 bool& warned) {
    const std::optional<Engine::Vector3> a = FurthestAllyPosition();
    if (!a) {
        if (!warned) Engine::Log::Warning("Can't find closest enemy spawn point.");
        warned = true;
        return enemySpawnPoint ? enemySpawnPoint->Position() : fallback;
    }
    InGameUnitManager* units = InGameUnitManager::Instance();
    // The test uses the unit's own x, not the spawn's: with the target at 50, a unit at 40 still
    // gives a spawn at x 65, and one at 51 gives the target point.
    if (units && units->m_AllyDefaultTargetPoint && a->x > units->AllyDefaultTargetPoint().x)
        return units->AllyDefaultTargetPoint();
    Engine::Vector3 p{a->x + 25, a->y, a->z};
    // On the ground there (the row rises and falls), below any roof.
    static const std::uint32_t ground = Engine::Layers::GetMask({"Ground"});
    // The ray starts only 2 above the unit's height, so higher ground layers are not hit. For a
    // unit at y 3 it searches from 5 down to -15; on a miss the unit's height is kept.
    if (const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast({p.x, p.y + 2}, {0, -1}, 20, ground))
        p.y = hit.point.y + 0.1f;
    return p;
}

}  // namespace Tarvex
