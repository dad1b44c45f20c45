#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "app/UnitTeam.h"
#include "battle/CapturePoint.h"
#include "engine/core/Math.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Tarvex {

// The field every capture-point battle shares, whatever its rules: the row
// of points (found, ordered left to right, made and chained by the host),
// what the row holds, where the soldier comes back, and where the enemy
// comes on just ahead of our front.
struct WarfareField {
    // The scene's point markers, left to right (every device sorts alike,
    // so indices agree between host and guest).
    static std::vector<CapturePointCreator*> SortedCreators();
    static int CompareXPosition(const CapturePointCreator& a, const CapturePointCreator& b);
    // Host: point i from marker i, each waiting for its left neighbour, and
    // `onCaptured` (owned by `owner`) told of every change of hands.
    static void CreatePoints(const std::vector<CapturePointCreator*>& creators, std::vector<CapturePoint*>& points,
                             const Engine::Object& owner, std::function<void(CapturePoint&)> onCaptured);
    // Points of a state; slots not yet filled (a guest's) count for nobody.
    static int Count(const std::vector<CapturePoint*>& points, CaptureState state);
    // Every slot filled (a guest's points have all registered).
    static bool Complete(const std::vector<CapturePoint*>& points);
    // The ally-held point nearest to `from` (2D distance; the first in row
    // order on a tie), or null.
    static CapturePoint* ClosestAllyPoint(const std::vector<CapturePoint*>& points, Engine::Vector3 from);
    // Who garrisons a point: neutral points fight for us.
    static UnitTeam GetUnitTeamByCaptureState(CaptureState state);
    // The furthest living ground unit of our side (players and sentries
    // included, aircraft not); none when there is none.
    static std::optional<Engine::Vector3> FurthestAllyPosition();
    // Where an enemy comes on: 25 units ahead of our furthest unit, on the
    // ground there; at our target point once we are past it; at the
    // enemy's own spawn point (`fallback` without one, the warning logged
    // once through `warned`) while we have nobody on the field.
    static Engine::Vector3 EnemySpawnPosition(const Engine::Transform* enemySpawnPoint, Engine::Vector3 fallback,
                                              bool& warned);
};

}  // namespace Tarvex
