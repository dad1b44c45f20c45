// One pull of the trigger: the locks, what the shot hits, the damage each
// target takes, and the hand-over to the host's settlement.
#include <algorithm>
#include <cmath>

#include "app/Chance.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/DamageGiver.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "characters/HumanoidBaseController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "profile/PerkData.h"
#include "weapons/CameraShake.h"
#include "weapons/DamageGiverInterfaces.h"
#include "weapons/FlameProjectile.h"
#include "weapons/Projectile.h"
#include "weapons/WeaponHooks.h"
#include "weapons/WeaponBase.h"
#include "battle/HitMarker.h"

namespace Tarvex {

using GS = GameSettings;

namespace {

// Share of the unreduced damage that penetration cannot push a hit below: a 100-damage shot still
// deals 20 to the last target in its line, before the adjustments made in SettleShot.
constexpr float PenetrationFloor = 0.2f;
constexpr float TracerLength = 20;
// Serves both as the radius in which blast targets are gathered and as the radius over which their
// damage fades, so the two stay in step.
constexpr float ExplosiveAmmoRadius = 7.5f;
constexpr float ShotgunnerCloseRange = 7.5f;
// Negative because it is used as f += f * value * step: a protection value of 2 takes 16 percent
// off the damage.
constexpr float ProtectionStep = -0.08f;

// Looks at the perk active on this device, not at the weapon's holder. Without an active perk the
// answer is false.
bool PrivilegeOf(PerkType type) {
    const PerkData* p = GlobalData::ActivePerk;
    return p && p->perkType == type && p->HasPrivilege();
}

Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }

// A zero vector comes back as zero instead of being divided by its own length.
Engine::Vector3 Unit(Engine::Vector3 v) {
    const float m = v.Magnitude();
    return m > 0 ? v * (1 / m) : Engine::Vector3{};
}

// Null while there is no local player; comparing a target with the result then simply fails, so
// the reductions for the local soldier drop out.
Health* LocalSoldierHealth() {
    PlayerController* p = PlayerController::Instance();
    return p ? p->Health() : nullptr;
}

}  // namespace

// Locks -----------------------------------------------------------------------

void WeaponBase::SetFireLock(float time) {
    // Elapsed time restarts at zero, so a second call replaces the running lock and does not add
    // to it.
    m_FireLock = true;
    m_FireLockTime = 0;
    m_ResetFireLockTime = time;
}

void WeaponBase::SetSwapFireLock(float time) {
    m_SwapFireLock = true;
    m_SwapFireLockTime = 0;
    m_ResetSwapFireLockTime = time;
}

void WeaponBase::SetBurstFireLock(float time) {
    m_BurstFireLock = true;
    m_BurstFireLockTime = 0;
    m_ResetBurstFireLockTime = time;
}

void WeaponBase::ResetFireLock() {
    // Clears the fire and swap locks but leaves the burst lock running, so a pause inside a burst
    // survives this call.
    m_FireLock = false;
    m_SwapFireLock = false;
}

void WeaponBase::PreventInstantFire(float lockTime) {
    // The given time replaces whatever was left of the fire lock, even if more was left. A swap
    // lock still running is restarted at the full fire interval, and a pump-action weapon then
    // also plays its pump sound a moment later.
    SetFireLock(lockTime);
    if (m_SwapFireLock) {
        SetSwapFireLock(GetFireRate());
        if (m_WeaponFireType == WeaponFireType::PumpAction) Invoke("PlaySilentPump", 0.15f);
    }
}

void WeaponBase::EmptyFire() {
    PlayClip(m_EmptyFireSound);
    // The lock lasts as long as the delay before Reload, so a held trigger does not repeat the
    // empty click while the reload is pending.
    SetFireLock(0.5f);
    Invoke("Reload", 0.5f);
    m_OnEmptyFire.Invoke(*this);
}

// The shot ------------------------------------------------------------------------

Engine::Vector3 WeaponBase::SpreadDirection(float spread) const {
    // The spread is added to the components of the direction, not to an angle. Facing (1, 0), an
    // offset of 0.1 on y alone tilts the shot by about 5.7 degrees. The result is not of unit
    // length, so code that needs a pure direction has to normalise it first.
    const Engine::Vector3 right = ShootPoint()->Right();
    const float u = Engine::Random::Range(-spread, spread);
    const float v = Engine::Random::Range(-spread, spread);
    return {right.x + u, right.y + v, 0};
}

void WeaponBase::Fire() {
    // Set before the locks are tested, so the attempt is recorded even when no shot comes of it.
    m_TryingFire = true;
    if (m_SwapFireLock || m_FireLock || m_BurstFireLock) return;
    // A magazine reload blocks the trigger until it ends. With the other reload types a round
    // already in the clip lets the trigger break off the reload, but this call does not shoot; the
    // next one can. With an empty clip the call falls through to the ammo test below.
    if (m_Reloading) {
        if (m_WeaponReloadType == WeaponReloadType::Magazine) return;
        if (m_CurrentAmmoInClip >= 1) {
            StopReload();
            return;
        }
    }
    if (m_ConsumeAmmo && m_CurrentAmmoInClip <= 0) {
        EmptyFire();
        return;
    }
    if (m_ShakeCameraNearBy) {
        const Engine::Vector3 here = GetTransform().Position();
        CameraShake::Gun({here.x, here.y}, m_ShakeDistance, m_ShakeAmount);
    }
    // Rolled once per trigger pull, so all pellets and targets of the shot share the result. The
    // damage figures here are not raised by it: the flag travels to the host in the payload or
    // goes along with the projectile. A chance of 0 skips the roll, because a rolled 0 would
    // otherwise pass the comparison.
    bool critical = false;
    if (IsOwnedByLocalPlayer()) {
        InGameManager* m = InGameManager::Instance();
        int chance = m ? m->SkillLevelCriticalHit() + m->CharacterCriticalHitLevel() : 0;
        if (m && m->HasCriticalHitGadget1()) chance += static_cast<int>(GS::CharacterGadgetMoreCriticalHitBonusValue);
        if (m && m->HasCriticalHitGadget2()) chance += static_cast<int>(GS::CharacterGadgetMoreCriticalHitBonusValue);
        if (chance >= 1) critical = Engine::Random::Range(0, 100) <= chance;
    }
    // Both lists gather over a whole trigger pull. Leftovers from the previous shot would be
    // settled a second time.
    m_TotalDamages.clear();
    m_TotalHitPositions.clear();
    float D = GetDamage();
    const int P = GetPenetrationCount();
    const float A = GetAccuracy();
    const float R = GetRange();
    const float F = GetPenetrationDamageFallOff();
    const float B = GetPenetrationDamageBonus();
    int N = GetPellets();
    // The heat is raised before it is applied, so a shot profits from its own step: going from 9
    // to 10 multiplies its damage by 1.10. The gauge stops at its maximum.
    if (PrivilegeOf(PerkType::MachineGunner)) {
        m_OverheatCount = std::min(m_OverheatCount + 1, static_cast<int>(GS::PrivilegeMachineGunnerMaxGauge));
        D *= 1 + 0.01f * static_cast<float>(m_OverheatCount);
    }
    // A slug packs all pellets into one: 8 pellets of 10 become a single hit of 80, from which the
    // penalty share is then taken. N must be multiplied in before it is set to 1.
    if (IsAttached(WeaponAttachmentType::AmmoSlug)) {
        D *= static_cast<float>(N);
        N = 1;
        D -= D * GS::GadgetAmmoSlugDamagePenaltyValue;
    }
    // Explosive ammunition is chosen before the hit detection type is looked at, so it replaces
    // the projectile, melee and ray paths alike.
    if (IsAttached(WeaponAttachmentType::AmmoExplosive)) FireExplosive(D, P, A, R, F, B, N);
    else FirePellets(critical, D, P, A, R, F, B, N);
    SettleShot(critical);
    // The round is taken after the shot has been handed over. LaunchProjectileInternal refuses a
    // peer's launch when the host's copy of the magazine is empty, so the last round must not be
    // reported as spent ahead of its own launch.
    if (m_ConsumeAmmo) {
        --m_CurrentAmmoInClip;
        SyncAmmo();
    }
    if (m_WeaponType != WeaponType::Melee) Net::Call(*this, "PlayFireVFX", Net::Target::All);
    if (m_WeaponFireType == WeaponFireType::Burst) {
        // With a burst of 3, the first two shots set the short burst lock and raise the counter to
        // 1 and 2. The third finds 2 < 2 false, sets the full fire and swap locks and starts the
        // count again.
        if (m_BurstFired < m_BurstFireCount - 1) {
            SetBurstFireLock(m_BurstFireRate);
            ++m_BurstFired;
        } else {
            SetFireLock(GetFireRate());
            SetSwapFireLock(GetFireRate());
            m_BurstFired = 0;
            m_BurstFireLock = false;
        }
    } else {
        SetFireLock(GetFireRate());
        SetSwapFireLock(GetFireRate());
    }
    m_OnFire.Invoke(*this);
}

void WeaponBase::FirePellets(bool critical, float D, int P, float A, float R, float F, float B, int N) {
    // Pellets do not settle damage themselves. They add to m_TotalDamages, where hits on the same
    // health merge: 8 pellets of 10 on one target leave one entry of 80 for SettleShot.
    for (int i = 0; i < N; ++i) {
        m_OnEachFire.Invoke(*this);
        // A zero position stands for "nothing hit" further down. Without this reset a pellet that
        // misses would draw its tracer to the previous pellet's hit.
        m_LastHitPosition = {};
        m_LastHitBleeds = m_LastHitSpark = false;
        Engine::Transform* S = ShootPoint();
        const Engine::Vector3 origin = S->Position();
        const Engine::Vector3 d = SpreadDirection(A);
        // The projectile carries its own damage, so nothing is recorded here; SettleShot then
        // finds an empty list and sends no payload for this shot.
        if (m_WeaponHitDetectionType == WeaponHitDetectionType::Projectile) {
            LaunchProjectile(XY(origin), XY(d),
                             critical ? Weapon::SpecialDamageType::Critical : Weapon::SpecialDamageType::Generic);
            continue;
        }
        // A melee swing takes the targets within R around the shoot point, without a ray or a
        // tracer. Each one other than the holder gets the full D, without penetration falloff.
        if (m_WeaponType == WeaponType::Melee) {
            for (Health* h : HitDetector::GetExplosionTargets(origin, R, ShootingMask(), false)) {
                if (IsHealthOfOwner(h)) continue;
                bool isNew = false;
                AddDamage(h, D, isNew);
            }
            continue;
        }
        if (P < 1) {
            const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(XY(origin), XY(d), R, ShootingMask());
            CheckHit(hit, D, d);
        } else {
            // The damage shrinks from hit to hit, so the hits have to be walked from near to far.
            std::vector<Engine::RaycastHit2D> hits = Engine::Physics2D::RaycastAll(XY(origin), XY(d), R, ShootingMask());
            // Hits at one distance keep the order the cast found them in.
            std::stable_sort(hits.begin(), hits.end(),
                             [](const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) { return a.distance < b.distance; });
            // Reduces the hits to one per object and one per root health. Since the list is
            // sorted, the collider nearest to the muzzle stands for the whole unit.
            std::vector<Engine::RaycastHit2D> distinct;
            std::vector<const Health*> roots;
            for (const Engine::RaycastHit2D& h : hits) {
                // P counts targets beyond the first: with P = 2 the list holds at most three
                // objects. A wall takes up a place as well.
                if (static_cast<int>(distinct.size()) >= P + 1) break;
                const Engine::GameObject* node = h.collider ? &h.collider->GetGameObject() : nullptr;
                bool seen = false;
                for (const Engine::RaycastHit2D& k : distinct)
                    if (&k.collider->GetGameObject() == node) seen = true;
                // Two colliders of one unit lead to one root health: it counts once.
                if (!seen && node && node->Tag() == "Shootable")
                    if (Health* health = Health::GetHealthFromCollider2D(h.collider)) {
                        const Health* root = &health->GetRootHealth();
                        seen = std::find(roots.begin(), roots.end(), root) != roots.end();
                        if (!seen) roots.push_back(root);
                    }
                if (!seen && h.collider) distinct.push_back(h);
            }
            // Falloff and bonus are applied one after the other. With D = 100, F = 0.2 and B = 0.1
            // the first target takes 100, the second 100 * 0.8 * 1.1 = 88, the third 77.44. The
            // floor is measured against the starting D, here 20.
            float dj = D;
            for (const Engine::RaycastHit2D& h : distinct) {
                // A false result ends the ray: an object not tagged as shootable, one without a
                // health, or the holder's own body.
                if (!CheckHit(h, dj, d)) break;
                dj -= F * dj;
                dj += B * dj;
                if (dj < PenetrationFloor * D) dj = PenetrationFloor * D;
                // An obstacle that can take damage is credited with its hit first and still stops
                // the ray.
                if (h.collider->GetGameObject().Layer() == m_ObstacleLayer) break;
            }
        }
        // CheckHit leaves the last point reached, including the wall that stopped the ray, so the
        // tracer ends there. After a miss it runs a fixed length along the direction, which must
        // be brought to unit length first.
        const Engine::Vector3 end = (m_LastHitPosition.x == 0 && m_LastHitPosition.y == 0 && m_LastHitPosition.z == 0)
                                        ? origin + Unit(d) * TracerLength
                                        : m_LastHitPosition;
        CreateBulletTracer(origin, end);
        if (!(m_LastHitPosition.x == 0 && m_LastHitPosition.y == 0) && !m_LastHitBleeds)
            CreateImpact(XY(m_LastHitPosition), m_LastHitSpark);
    }
}

void WeaponBase::FireExplosive(float D, int P, float A, float R, float F, float B, int N) {
    // The whole load goes off as one blast: a single ray finds the point, N pellets are merged
    // into one damage figure, and the targets around the point share in it by distance. A miss
    // records no damage and leaves just the tracer.
    m_LastHitPosition = {};
    // The outermost weapon may have no shoot point set; the shot then starts at this weapon's own
    // transform.
    Engine::Transform* S = Outermost().m_ShootPoint ? ShootPoint() : &GetTransform();
    const Engine::Vector3 origin = S->Position();
    const Engine::Vector3 right = S->Right();
    const float u = Engine::Random::Range(-A, A), v = Engine::Random::Range(-A, A);
    const Engine::Vector3 d{right.x + u, right.y + v, 0};
    m_OnEachFire.Invoke(*this);
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(XY(origin), XY(d), R, ShootingMask());
    if (hit) {
        const Engine::Vector2 p = hit.point;
        m_LastHitPosition = {p.x, p.y, 0};
        Net::Call(*this, "CreateExplosiveAmmoExplosion", Net::Target::All, {p});
        const float full = static_cast<float>(N) * D;
        int c = 0;
        WarShopProtection protection = WarShopProtection::Query();
        for (Health* h : HitDetector::GetExplosionTargets({p.x, p.y, 0}, ExplosiveAmmoRadius, ShootingMask(), true)) {
            if (c >= P) break;
            // A health that already has an entry is skipped and does not use up a place in the
            // count.
            if (std::any_of(m_TotalDamages.begin(), m_TotalDamages.end(), [h](const auto& e) { return e.first == h; }))
                continue;
            const Engine::Vector3 hp = h->GetTransform().Position();
            // Distance comes first, then the order of targets. With full = 100, a distance factor
            // of 0.5, F = 0.2 and B = 0, the target at c = 2 takes 50 - 0.2 * 50 * 2 = 30. At c =
            // 4 the sum gives 10, which the floor lifts to 20, as it is measured against full and
            // not against the faded value.
            float f = full * DamageGiver::GetExplosiveDamageDistanceFallOff(
                                 ExplosiveAmmoRadius, Engine::Vector2::Distance(p, XY(hp)));
            f -= F * f * static_cast<float>(c);
            f += B * f;
            if (f < PenetrationFloor * full) f = PenetrationFloor * full;
            // Applied after the floor, so protection may take the local soldier below it: 20 with
            // a blast value of 3 becomes 15.2. The clamp that follows keeps large values from
            // turning damage negative.
            if (protection.present && h == LocalSoldierHealth())
                f += f * static_cast<float>(protection.blast) * ProtectionStep;
            f = std::max(f, 0.0f);
            m_TotalDamages.emplace_back(h, f);
            ++c;
        }
    }
    const Engine::Vector3 end = hit ? m_LastHitPosition : origin + Unit(d) * TracerLength;
    CreateBulletTracer(origin, end);
}

bool WeaponBase::IsHealthOfOwner(const Health* h) const {
    // The holder is recognised in two ways, because its health may sit on another object than the
    // owner itself: by the object, or by the health its controller names. Without an owner or a
    // health the answer is false.
    Engine::GameObject* owner = Owner();
    if (!owner || !h) return false;
    if (&h->GetGameObject() == owner) return true;
    auto* controller = OwnerController();
    return controller && controller->Health() == h;
}

void WeaponBase::AddDamage(Health* h, float damage, bool& isNew) {
    // Entries stay in the order in which targets were first hit. SettleShot relies on that order
    // to tell the first target from those behind it.
    for (auto& entry : m_TotalDamages)
        if (entry.first == h) {
            entry.second += damage;
            isNew = false;
            return;
        }
    m_TotalDamages.emplace_back(h, damage);
    isNew = true;
}

// Records the hit and tells the caller whether the ray may go on to further targets. It also sets
// the last-hit fields from which FirePellets picks the tracer's end and the impact effect.
bool WeaponBase::CheckHit(const Engine::RaycastHit2D& hit, float damage, Engine::Vector3 shootDirection) {
    if (!hit.collider) {
        m_LastHitPosition = {};
        return false;
    }
    Engine::GameObject& object = hit.collider->GetGameObject();
    if (object.Tag() == "Shootable") {
        Health* h = Health::GetHealthFromCollider2D(hit.collider);
        if (!h) {
            Engine::Log::Error(Engine::Str("Shootable Object ", object.Name(), " doesn't have Health Component."));
            return false;
        }
        // The holder takes no damage from its own ray, and the last-hit fields stay as they were.
        if (IsHealthOfOwner(h)) return false;
        bool isNew = false;
        AddDamage(h, damage, isNew);
        const bool bleeds = h->BloodType() == BloodType::Blood;
        // One blood position per target and shot, however many pellets strike it.
        if (isNew && bleeds) m_TotalHitPositions.push_back(hit.point);
        if (auto* humanoid = h->GetGameObject().GetComponent<HumanoidBaseController>())
            humanoid->OnBodyBit().Invoke(*humanoid, hit.collider, shootDirection);
        m_LastHitPosition = {hit.point.x, hit.point.y, 0};
        m_LastHitBleeds = bleeds;
        m_LastHitSpark = !bleeds;
        return true;
    }
    // Something that is not shootable, such as a wall, still gives the tracer its end point. With
    // both flags off the impact is drawn without sparks, while a target that does not bleed gets
    // them.
    m_LastHitPosition = {hit.point.x, hit.point.y, 0};
    m_LastHitBleeds = m_LastHitSpark = false;
    return false;
}

// Turns the gathered damage into final figures on the firing device, triggers the effects tied to
// a hit and hands one payload to the host. The order of the adjustments matters, since events and
// the hit marker receive the figure as it stands at their point.
void WeaponBase::SettleShot(bool critical) {
    Health* local = LocalSoldierHealth();
    const WarShopProtection protection = WarShopProtection::Query();
    InGameManager* manager = InGameManager::Instance();
    const Engine::Vector3 self = GetTransform().Position();
    std::vector<std::pair<Health*, float>> settled;
    // Counts the targets settled so far. One that is skipped does not raise it, so the next target
    // in line still counts as the first.
    int k = 0;
    // The pair is copied, so changing f leaves m_TotalDamages untouched.
    for (auto [h, f] : m_TotalDamages) {
        const Engine::Vector3 hp = h->GetTransform().Position();
        const float r = Engine::Vector2::Distance(XY(self), XY(hp));
        // Zero or less means no limit. Otherwise a target at this distance or farther is dropped,
        // measured from the weapon's own position and not from the shoot point.
        const float g = h->IgnoreDistance();
        if (g > 0 && r >= g) continue;
        // These reductions apply when the local soldier is not the first target settled. They
        // multiply in turn: 50 damage with a penetrate value of 2 becomes 50 * 0.84 = 42, and each
        // gadget then takes its share of what remains.
        if (k > 0 && h == local) {
            if (protection.present) f += f * static_cast<float>(protection.penetrate) * ProtectionStep;
            if (manager && manager->HasPenetrateProtectionGadget1()) f -= f * GS::CharacterGadgetPenetrateProtectionBonusValue;
            if (manager && manager->HasPenetrateProtectionGadget2()) f -= f * GS::CharacterGadgetPenetrateProtectionBonusValue;
        }
        if (h->HealthType() == HealthType::Obstacle) f -= f * GS::BulletObstacleDamageMultipleyer;
        else if (h->HealthType() == HealthType::Vehicle) f -= f * GS::BulletVehicleDamageMultipler;
        // The same case is softened again by difficulty, on top of the protection: 42 becomes 21
        // on Normal. Difficulties without a case leave the figure alone.
        if (k > 0 && h == local) {
            switch (GlobalData::Difficulty) {
                case Difficulty::Hard: f *= 0.75f; break;
                case Difficulty::Normal: f *= 0.5f; break;
                case Difficulty::Easy: f *= 0.25f; break;
                default: break;
            }
        }
        // Both bonuses can meet on one target and then multiply, since the second is taken from
        // the already raised figure.
        if (PrivilegeOf(PerkType::Shotgunner)) {
            if (r <= ShotgunnerCloseRange) f += f * GS::PrivilegeShotgunnerCloseDistanceDamageBonus;
            if (h->HealthType() != HealthType::Organic) f += f * GS::PrivilegeShotgunnerObstacleVehicleDamageBonus;
        }
        // Looked up from the root health, so a hit on a part finds the unit it belongs to. Null
        // for targets without a controller, hence the checks below.
        auto* unit = h->GetRootHealth().GetGameObject().GetComponent<BaseCharacterController>();
        // The marksman's DMR makes its targets bleed: a unit it hit in the
        // last seconds takes the privilege's extra damage.
        const bool marksman = m_WeaponType == WeaponType::DMR && PrivilegeOf(PerkType::Marksman);
        // The bonus is tested before the mark is set, so the first hit just marks the unit and a
        // later one gains from it. In the reverse order the first hit would already be raised.
        if (marksman && unit && unit->BleedingEdgeHit()) f += f * GS::PrivilegeMarksmanDamageBonus;
        if (marksman && unit && IsOwnedByLocalPlayer()) unit->MarkBleedingEdge(GS::PrivilegeMarksmanBleedingEdgeTime);
        m_OnHit.Invoke(*this, f);
        if (h != local && m_WeaponType != WeaponType::HealingWeapon && IsOwnedByLocalPlayer()) HitMarker::ReportHit(*h, f);
        // Burning is handed out separately and is not part of the payload's damage.
        if (IsAttached(WeaponAttachmentType::AmmoFlame))
            DamageGiver::GiveBurningDamage(GetOwnerViewID(), Net::ViewId(GetGameObject()), h, GetBurningDamage(),
                                           IsOwnedByLocalPlayer(), IsOwnerAlly() ? UnitTeam::Ally : UnitTeam::Enemy);
        // Two rolls decide: the weapon's stopping power must succeed and the unit's resistance
        // must fail. Resistance is rolled only after the first succeeds.
        if (m_WeaponType != WeaponType::HealingWeapon)
            if (auto* stumbler = unit ? dynamic_cast<IStumbler*>(unit) : nullptr)
                if (Chance::Simulate(GetStoppingPower()) && !Chance::Simulate(stumbler->StumbleResistance()))
                    stumbler->Stumble();
        settled.emplace_back(h, f);
        ++k;
    }
    // With no target left neither the payload nor OnHitOnce goes out.
    if (settled.empty()) return;
    // Holds 2 + 2n values, so two targets give six: the critical flag, the count 2, then an id and
    // a damage for each. Targets travel as view ids because a pointer means nothing on another
    // device.
    Engine::ValueList payload;
    payload.reserve(2 + 2 * settled.size());
    payload.emplace_back(critical);
    payload.emplace_back(static_cast<std::int32_t>(settled.size()));
    for (const auto& [h, f] : settled) {
        payload.emplace_back(static_cast<std::int32_t>(Net::ViewId(h->GetGameObject())));
        payload.emplace_back(f);
    }
    // The host settles its own shot directly. Elsewhere the payload is wrapped in a single value,
    // so that it arrives as one list argument and not as separate arguments; it is moved from and
    // must not be read afterwards.
    if (Net::IsHost()) ProcessDamage(payload);
    else Net::Call(*this, "ProcessDamage", Net::Target::Host, {Engine::Value(std::move(payload))});
    if (!m_TotalHitPositions.empty()) Net::Call(*this, "CreateBloods", Net::Target::All, {m_TotalHitPositions});
    m_OnHitOnce.Invoke(*this);
}

// Projectile shots -------------------------------------------------------------------

void WeaponBase::LaunchProjectile(Engine::Vector2 shootPosition, Engine::Vector2 shootDirection,
                                  Weapon::SpecialDamageType specialDamageType) {
    // The figures are worked out on the firing device and sent along, so the host launches with
    // these and not with those of its own copy. The argument list of the remote call has to keep
    // the order of LaunchProjectileInternal's parameters.
    const float damage = GetDamage();
    const int stopping = GetStoppingPower();
    const float range = GetRange();
    const int penetration = GetPenetrationCount();
    const float falloff = GetPenetrationDamageFallOff();
    const float bonus = GetPenetrationDamageBonus();
    const auto special = static_cast<std::uint8_t>(specialDamageType);
    if (Net::IsHost()) {
        LaunchProjectileInternal(shootPosition, shootDirection, damage, stopping, range, penetration, falloff, bonus,
                                 special);
        return;
    }
    Net::Call(*this, "LaunchProjectileInternal", Net::Target::Host,
              {shootPosition, shootDirection, damage, static_cast<std::int32_t>(stopping), range,
               static_cast<std::int32_t>(penetration), falloff, bonus, special});
}

void WeaponBase::LaunchProjectileInternal(Engine::Vector2 shootPosition, Engine::Vector2 shootDirection, float damage,
                                          int stoppingPower, float range, int penetrationCount,
                                          float penetrationDamageFallOff, float penetrationDamageBonus,
                                          std::uint8_t serializedSpecialDamageType) {
    // Zero means the call did not come from a peer, and the checks are skipped.
    if (Net::RemoteSender() != 0) {
        // A peer's launch: its soldier must hold the weapon, and every figure must be one this weapon can fire.
        if (!SenderOwnsOwner() || MagazineEmpty() || !TakeRemoteShot()) {
            Engine::Log::Warning(Engine::Str(m_WeaponName, ": launch refused"));
            return;
        }
        const Engine::Vector3 muzzle = ShootPoint()->Position();
        // NaN and infinite figures are ruled out before the bounds are compared.
        const bool finite = std::isfinite(shootPosition.x) && std::isfinite(shootPosition.y) &&
                            std::isfinite(shootDirection.x) && std::isfinite(shootDirection.y) &&
                            std::isfinite(damage) && std::isfinite(range) && std::isfinite(penetrationDamageFallOff) &&
                            std::isfinite(penetrationDamageBonus);
        // One figure out of bounds refuses the whole launch; nothing is clamped. With a range of
        // 50 the limit is 50 * 3 + 3 = 153. The direction needs a length above 0.0001 because it
        // is normalised for the launch, and the special type may be 0 or 1 because it is cast to
        // the enum below.
        const bool ok = finite && shootDirection.SqrMagnitude() > 1e-8f &&
                        Engine::Vector2::Distance(shootPosition, XY(muzzle)) <= LaunchPointSlack && damage >= 0 &&
                        damage <= MaxDamagePerTarget() && stoppingPower >= 0 && stoppingPower <= 100 && range >= 0 &&
                        range <= m_Range * 3 + TargetRangeSlack && penetrationCount >= 0 &&
                        penetrationCount + 1 <= MaxTargetsPerShot() && penetrationDamageFallOff >= -1 &&
                        penetrationDamageFallOff <= 1 && penetrationDamageBonus >= -1 && penetrationDamageBonus <= 2 &&
                        serializedSpecialDamageType <= 1;
        if (!ok) {
            Engine::Log::Warning(Engine::Str(m_WeaponName, ": launch with figures out of bounds refused"));
            return;
        }
    }
    const int attacker = GetOwnerViewID();
    Engine::GameObject* object = Net::Instantiate(GetProjectileName(), {shootPosition.x, shootPosition.y, 0},
                                                  Engine::Quaternion::Identity());
    if (!object) return;
    auto* projectile = object->GetComponent<Weapon::Projectile>();
    if (!projectile) {
        Engine::Log::Error(Engine::Str(GetProjectileName(), " has no Projectile component"));
        return;
    }
    projectile->Initialize(attacker, this);
    projectile->SetDamage(damage);
    projectile->SetDamageType(m_DamageType);
    projectile->SetSpecialDamageType(static_cast<Weapon::SpecialDamageType>(serializedSpecialDamageType));
    projectile->SetStoppingPower(stoppingPower);
    projectile->SetRange(range);
    projectile->SetPenetrationCount(penetrationCount);
    projectile->SetPenetrationDamageFallOff(penetrationDamageFallOff);
    projectile->SetPenetrationDamageBonus(penetrationDamageBonus);
    // The mask, like the damage type, projectile type and team, is read from this device's weapon
    // and is not among the figures a caller passes.
    projectile->SetHitMask(ShootingMask());
    projectile->SetOwnedByPlayer(IsOwnedByLocalPlayer());
    projectile->SetProjectileType(m_ProjectileType);
    if (m_WeaponType == WeaponType::FlameWeapon) {
        // A flame weapon depends on its projectile being a FlameProjectile; any other kind throws
        // here instead of flying without burning damage.
        auto* flame = dynamic_cast<Weapon::FlameProjectile*>(projectile);
        if (!flame) throw std::bad_cast();
        flame->SetBurningDamage(GetBurningDamage());
        if (auto* circle = object->GetComponent<Engine::CircleCollider2D>()) circle->SetRadius(0.5f);
        flame->Reset();
    }
    if (m_WeaponType == WeaponType::GrenadeLauncher || m_WeaponType == WeaponType::RocketLauncher ||
        m_WeaponType == WeaponType::HealingWeapon) {
        if (auto* explosive = dynamic_cast<Weapon::IExplosionDamageGiver*>(projectile))
            explosive->SetExplosionRadius(GetExplosionRadius());
        // The flame attachment requires a projectile that can burn and throws otherwise, and it
        // turns the damage type to Flame. A launcher that is of the Flame type by itself passes on
        // burning damage where the projectile supports it.
        if (IsAttached(WeaponAttachmentType::AmmoFlame)) {
            auto* flammable = dynamic_cast<Weapon::IFlammableDamageGiver*>(projectile);
            if (!flammable) throw std::bad_cast();
            flammable->SetBurningDamage(GetBurningDamage());
            projectile->SetDamageType(Weapon::DamageType::Flame);
        } else if (m_DamageType == Weapon::DamageType::Flame) {
            // An incendiary launcher sets the survivors of its blast on fire.
            if (auto* flammable = dynamic_cast<Weapon::IFlammableDamageGiver*>(projectile))
                flammable->SetBurningDamage(GetBurningDamage());
        }
    }
    const bool ally = IsOwnerAlly();
    projectile->SetOwnerTeam(ally ? UnitTeam::Ally : UnitTeam::Enemy);
    const bool healing = m_WeaponType == WeaponType::HealingWeapon;
    // Healing swaps the sides: an ally's gun fires on AllyProjectile, an ally's healing weapon on
    // EnemyProjectile, and an enemy's healing weapon on AllyProjectile.
    object->SetLayer(Engine::Layers::NameToLayer((ally != healing) ? "AllyProjectile" : "EnemyProjectile"));
    // A healing shot starts close to its holder, so the holder's own colliders are excluded from
    // its collisions.
    if (healing)
        if (BaseCharacterController* unit = OwnerController()) projectile->IgnoreCollisionsWith(unit->Colliders());
    // Normalising makes the launch power alone set the push, whatever length the spread gave the
    // direction. As an impulse it is divided by the mass: a power of 30 gives a body of mass 1 a
    // speed change of 30.
    if (Engine::Rigidbody2D* body = projectile->Rigidbody())
        body->AddForce(shootDirection.Normalized() * m_ProjectileLaunchPower, Engine::ForceMode2D::Impulse);
}

}  // namespace Tarvex
