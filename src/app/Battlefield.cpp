/*
 * Keeps one process-wide play area and tests points against it. Accept adds a depth check to
 * Contains and logs refusals, using the set of sender and kind pairs already reported.
 */
#include "app/Battlefield.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Network.h"

namespace Tarvex {

namespace {

struct Field {
    bool bounded = false;
    float left = 0, right = 0;
    std::set<std::pair<int, std::string>> logged;
};

Field& F() {
    static Field field;
    return field;
}

}  // namespace

void Battlefield::SetHorizontalBounds(float left, float right) {
    // Bad bounds, NaN included, also drop the ones set before.
    if (!std::isfinite(left) || !std::isfinite(right) || !(right > left)) return Clear();
    F().bounded = true;
    // The margin is applied once here: bounds 0 to 100 are stored as -50 to 150.
    F().left = left - Margin;
    F().right = right + Margin;
}

void Battlefield::Clear() {
    F().bounded = false;
    // Forgetting the pairs lets each sender be reported again in the next battle.
    F().logged.clear();
}

bool Battlefield::Contains(Engine::Vector2 p) {
    if (!(p.y >= Floor && p.y <= Ceiling)) return false;  // NaN fails too
    if (!F().bounded) return std::fabs(p.x) <= Engine::WorldExtent;
    return p.x >= F().left && p.x <= F().right;
}

bool Battlefield::Accept(Engine::Vector3 point, const std::string& what, int sender) {
    if (Contains(point) && std::isfinite(point.z) && std::fabs(point.z) <= Engine::WorldExtent) return true;
    // emplace reports true only for a new pair, so a repeat is refused without a log line.
    if (F().logged.emplace(sender, what).second)
        Engine::Log::Warning(Engine::Str(what, " from player ", sender, " dropped: (", point.x, ", ", point.y,
                                         ") is outside the battlefield (further ones are dropped silently)"));
    return false;
}

bool Battlefield::Accept(Engine::Vector3 point, const std::string& what) {
    return Accept(point, what, Engine::Network::RemoteSender());
}

}  // namespace Tarvex
