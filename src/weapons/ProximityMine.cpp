/*
 * Sets off placed mines and settles their blast. On the host, each frame compares the nearest
 * detectable enemy with the trigger distance, and Detonate lets a mine go off once per activation.
 * The plain mine explodes at once, while the bouncing one first rises for a moment and then calls
 * the same Explode. Explode deals the damage, reports the kills, gives derived mines the list of
 * units hit, sends the effect to all devices and removes the object last.
 */
#include "weapons/ProximityMine.h"

#include <algorithm>
#include <cmath>

#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Burning.h"
#include "characters/DamageGiver.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "weapons/CameraShake.h"
#include "weapons/KillReport.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex::Weapon {

ENGINE_REGISTER(ProximityMine, Engine::Component) {
    c.Field("m_Damage", &ProximityMine::m_Damage);
    c.Field("m_ExplosionRadius", &ProximityMine::m_ExplosionRadius);
    c.Field("m_DetonateDistance", &ProximityMine::m_DetonateDistance);
    c.Field("m_HitMask", &ProximityMine::m_HitMask);
    c.Field("m_DetectTypes", &ProximityMine::m_DetectTypes);
    // The name must match the string passed to Net::Call in Explode, because the call is looked up
    // by it.
    c.Remote("ExplodeVFX", &ProximityMine::ExplodeVFX, Engine::CallPolicy::HostOnly);
}

ENGINE_REGISTER(BouncingBetty, ProximityMine) {
    c.Field("m_JumpSound", &BouncingBetty::m_JumpSound);
    c.Field("m_JumpSpeed", &BouncingBetty::m_JumpSpeed);
    c.Field("m_DetonateTime", &BouncingBetty::m_DetonateTime);
}

ENGINE_REGISTER(BouncingBettyIncendiary, BouncingBetty) {
    c.Field("m_BurningDamage", &BouncingBettyIncendiary::m_BurningDamage);
}

namespace {
Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void ProximityMine::Update() {
    if (!Net::IsHost()) return;
    if (!m_Destroyed) TrackAndDetonate();
    // Runs even after m_Destroyed is set, because a bouncing mine does its jump in that state and
    // explodes from here.
    OnUpdate();
}

bool ProximityMine::IsDetectingHealthType(const Health& health) const {
    // An empty m_DetectTypes matches nothing, so such a mine is not set off by proximity.
    return std::find(m_DetectTypes.begin(), m_DetectTypes.end(), health.HealthType()) != m_DetectTypes.end();
}

float ProximityMine::GetDistance(Engine::Vector3 position) const {
    return Engine::Vector2::Distance(XY(GetTransform().Position()), XY(position));
}

void ProximityMine::TrackAndDetonate() {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units) return;
    // Starting at infinity means that with no matching enemy the test below fails and the mine
    // stays armed.
    float nearest = INFINITY;
    for (BaseCharacterController* unit : units->SpawnedEnemies()) {
        if (!unit) continue;
        Health* health = unit->Health();
        if (!health || !IsDetectingHealthType(*health)) continue;
        nearest = std::min(nearest, GetDistance(unit->GetTransform().Position()));
    }
    // The comparison is strict: with the default distance of 1, an enemy at 0.9 sets the mine off
    // and one at exactly 1 does not.
    if (nearest < m_DetonateDistance) Detonate();
}

void ProximityMine::Detonate() {
    if (m_Destroyed) return;
    // Set before OnDetonate, so tracking stops at once and a second call during the jump or the
    // blast returns early.
    m_Destroyed = true;
    OnDetonate();
}

// Does not check m_Destroyed itself; it relies on being reached through Detonate, which lets one
// call pass.
void ProximityMine::Explode() {
    const Engine::Vector3 here = GetTransform().Position();
    std::vector<Health*> hit;
    std::vector<int> killed, destroyed;
    const UnitTeam side = SideOfAttacker(m_AttackerViewID);
    InGameManager* manager = InGameManager::Instance();
    const float bunkerBuster = manager ? static_cast<float>(manager->SkillLevelBunkerBuster()) : 0.0f;
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        // Those already dead are skipped, so the Dead() test after TakeDamage finds only deaths
        // caused by this blast.
        if (!h || h->Dead()) continue;
        const float d = Engine::Vector2::Distance(XY(here), XY(h->GetTransform().Position()));
        hit.push_back(h);
        float amount = m_Damage * DamageGiver::GetExplosiveDamageDistanceFallOff(m_ExplosionRadius, d);
        // Each skill level adds a tenth against obstacles: at level 3, an amount of 200 becomes
        // 200 + 200 * 3 * 0.1 = 260.
        if (h->HealthType() == HealthType::Obstacle) amount += amount * bunkerBuster * 0.1f;
        h->TakeDamage(m_AttackerViewID, 0, amount, static_cast<std::uint8_t>(DamageType::Explosive), d, 0);
        if (h->Dead() && !IsOfSide(*h, side)) (h->HealthType() == HealthType::Organic ? killed : destroyed).push_back(Net::ViewId(h->GetGameObject()));
    }
    if (manager && !killed.empty()) manager->OnKilledEnemy().Invoke(m_AttackerViewID, 0, WeaponType::HandGrenade, killed);
    if (manager && !destroyed.empty())
        manager->OnDestructedObstacle().Invoke(m_AttackerViewID, 0, WeaponType::HandGrenade, destroyed);
    OnExplode(hit);
    // Sent before the object is destroyed, since the call is addressed to this mine.
    Net::Call(*this, "ExplodeVFX", Net::Target::All, {here});
    Net::Destroy(&GetGameObject());
}

void ProximityMine::ExplodeVFX(Engine::Vector3 position) {
    // A NaN or infinite coordinate would otherwise spread into the camera shake and the effect's
    // placement.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (Net::IsHost()) WeaponExplosionHeard().Invoke(&GetGameObject());
    CameraShake::SmallExplosion(XY(position));
    ExplosionParameter series;
    series.Position = position;
    series.Scale = 2;
    series.Count = 2;
    VFXGenerator::CreateMultipleExplosion(series);
}

void BouncingBetty::OnDetonate() {
    m_JumpTime = 0;
    m_JumpDestination = GetTransform().Position() + Engine::Vector3{0, 2.5f, 0};
    m_ShouldJump = true;
    if (!m_JumpSound.empty() && Engine::Audio::ClipLibrary::Has(m_JumpSound))
        AudioManager::PlaySoundOneShot(Engine::Audio::ClipLibrary::Get(m_JumpSound));
}

void BouncingBetty::OnUpdate() {
    if (!m_ShouldJump) return;
    const float dt = Engine::Time::DeltaTime();
    // Moves a share of the remaining way, so the rise slows down near the top. At speed 5 and a
    // frame of 0.02 s the share is a tenth: of 2.5 units, first 0.25, then 0.225.
    GetTransform().SetPosition(Engine::Vector3::Lerp(GetTransform().Position(), m_JumpDestination, m_JumpSpeed * dt));
    m_JumpTime += dt;
    if (m_JumpTime >= m_DetonateTime) {
        // Cleared before Explode, so the jump cannot lead to a second blast on a later frame.
        m_ShouldJump = false;
        Explode();
    }
}

void BouncingBettyIncendiary::OnExplode(const std::vector<Health*>& targetHealthList) {
    // The list also holds units the blast killed. The mine stores no owner flag or team, so fixed
    // values are passed for both.
    for (Health* h : targetHealthList)
        if (h) DamageGiver::GiveBurningDamage(m_AttackerViewID, 0, h, m_BurningDamage, true, UnitTeam::Ally);
}

}  // namespace Tarvex::Weapon
