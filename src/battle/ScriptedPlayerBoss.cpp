// The scripted player against a boss: a unit far tougher than a soldier
// that outlasts any single magazine. A player fights one from beyond the
// range it stops to fire from, with a gun whose hits keep it staggering
// (a staggered unit stops firing and gives ground), and keeps its own room
// to back off into.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/ScriptedPlayer.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// A health pool this large is a boss's, not a soldier's or a heavy's.
constexpr float kBossHealth = 1000.0f;
// A gun must reach this far beyond the boss's own reach: room to fire from
// while it comes on (a shotgun's reach is not).
constexpr float kBand = 4.0f;
// It walks this far for a better gun lying on the field.
constexpr float kFetchReach = 7.0f;
// Half a standing body's height: a round that strays more misses it.
constexpr float kBodyHalfHeight = 0.9f;

}  // namespace

const BaseCharacterController* ScriptedPlayer::Boss() const {
    const BaseCharacterController* best = nullptr;
    float most = kBossHealth;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy || !u->GetGameObject().ActiveInHierarchy()) continue;
        if (!dynamic_cast<const HumanoidAIController*>(u)) continue;  // a walker, not a machine
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead() || h->MaxValue() < most) continue;
        most = h->MaxValue();
        best = u;
    }
    return best;
}

float ScriptedPlayer::StaggersPerSecond(const WeaponBase& weapon, int resistance) {
    // Every pellet that lands staggers with the gun's stopping power (in
    // hundredths), unless the unit shrugs it off.
    const float rate = std::max(weapon.FireRate(), 0.01f);
    const float chance = std::clamp(weapon.StoppingPower() / 100.0f, 0.0f, 1.0f) *
                         (1.0f - std::clamp(resistance / 100.0f, 0.0f, 1.0f));
    return std::max(weapon.GetPellets(), 1) * chance / rate;
}

std::optional<bool> ScriptedPlayer::BossWeaponChoice(const WeaponBase& current, const WeaponBase& next) const {
    const BaseCharacterController* boss = Boss();
    if (!boss) return std::nullopt;
    const auto* ai = dynamic_cast<const HumanoidAIController*>(boss);
    const auto* stumbler = dynamic_cast<const IStumbler*>(boss);
    const int resistance = stumbler ? stumbler->StumbleResistance() : 0;
    // It must fire from outside where the boss stops to fire.
    const float bossReach = ai ? ai->ActualAttackDistance() + HumanoidAIController::EngagedReachSlack : 8.0f;
    if (next.GetRange() < bossReach + kBand) return false;
    if (current.GetRange() < bossReach + kBand || current.IsAmmoOut()) return true;
    // Then the one that wears it down faster from where it fights (just
    // outside the boss's reach, where a wide spread puts few rounds on the
    // body) over magazines and reloads (shell by shell for a tube), counting
    // the time the boss spends staggered (neither firing nor coming on) as
    // worth as much again. The gun's own figures: a lying gun reads as an
    // enemy's, which fires slower.
    const float distance = bossReach + 0.5f * kBand;
    const auto worth = [resistance, distance](const WeaponBase& w) {
        const float rate = std::max(w.FireRate(), 0.01f);
        const int clip = std::max(w.ClipSize(), 1);
        const float firing = clip * rate;
        const float reload = std::max(w.GetReloadTime(), 0.0f) *
                             (w.WeaponReloadType() == WeaponReloadType::Magazine ? 1.0f : static_cast<float>(clip));
        const float duty = firing / (firing + reload);
        const float landing = std::min(1.0f, kBodyHalfHeight / std::max(w.Accuracy() * distance, 0.01f));
        const float dps = w.Damage() * std::max(w.Pellets(), 1) * landing / rate;
        const float staggers = StaggersPerSecond(w, resistance) * landing;
        const float staggered = 1.0f - std::exp(-HumanoidAIController::StumbleTime * staggers);
        return dps * duty * (1.0f + 2.0f * staggered);
    };
    return worth(next) > 1.25f * worth(current);
}

bool ScriptedPlayer::GrenadeAtBoss(Engine::Vector3 target) const {
    // A boss is worth a grenade on its own.
    const BaseCharacterController* boss = Boss();
    return boss && std::fabs(boss->GetTransform().Position().x - target.x) < 1.5f &&
           std::fabs(boss->GetTransform().Position().y - target.y) < 1.5f;
}

bool ScriptedPlayer::BossWeaponToFetch(const PlayerController& soldier, float fireDistance, float& x) const {
    // A better gun lying near, where it can stand without coming into any
    // enemy's reach, with the boss far enough off not to close in while it
    // walks there.
    const BaseCharacterController* boss = Boss();
    const WeaponBase* current = soldier.CurrentWeapon();
    if (!boss || !current) return false;
    const auto* ai = dynamic_cast<const HumanoidAIController*>(boss);
    const float bossReach = ai ? ai->ActualAttackDistance() + HumanoidAIController::EngagedReachSlack : 8.0f;
    const Engine::Vector3 me = soldier.GetTransform().Position();
    const float bossX = boss->GetTransform().Position().x;
    const WeaponBase* gun = NearestLyingWeapon(me, kFetchReach, 1.5f, [&](const WeaponBase& w) {
        if (w.IsAmmoOut() || w.WeaponType() == WeaponType::HeavyWeapon || &w == soldier.AltWeapon()) return false;
        const Engine::Vector3 p = w.GetTransform().Position();
        // The boss walks about three quarters of the soldier's pace.
        if (std::fabs(bossX - p.x) < bossReach + 1.5f + 0.75f * std::fabs(p.x - me.x)) return false;
        if (ThreatPush(p, fireDistance, 0.8f) != 0) return false;
        const std::optional<bool> better = BossWeaponChoice(*current, w);
        return better && *better;
    });
    if (gun) x = gun->GetTransform().Position().x;
    return gun != nullptr;
}

}  // namespace Tarvex
