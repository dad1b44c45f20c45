/*
 * Runs thrown grenades from activation to removal, with a shared base for the fuse and four kinds
 * that differ in what their blast does. Activation on the host starts the fuse routine, which ends
 * in Explode; a flame grenade can also get there by a collision. Each Explode first passes
 * BeginExplosion, so that only one blast happens per use, then applies its effect to the targets
 * in the radius, sends ExplodeVFX to the devices and calls Remove. Targets are changed only in
 * Explode, while ExplodeVFX handles sound, visuals and camera shake. Setting a grenade's kind runs
 * on the caller and is repeated on the other devices, because the effect depends on it there too.
 */
#include "weapons/ThrowingGrenades.h"

#include <cmath>

#include "app/GameSettings.h"
#include "app/InvalidEnum.h"
#include "app/SpriteManager.h"
#include "app/Utils.h"
#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Burning.h"
#include "characters/DamageGiver.h"
#include "characters/HitDetector.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Sprites.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CameraShake.h"
#include "weapons/KillReport.h"
#include "weapons/GroundedFire.h"
#include "weapons/PerkRights.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponHooks.h"

namespace Tarvex::Weapon {

using P = Engine::CallPolicy;

ENGINE_REGISTER(ThrowingGrenade, Engine::Component) {
    c.Field("m_ExplosionRadius", &ThrowingGrenade::m_ExplosionRadius);
    c.Field("m_AutoDestroy", &ThrowingGrenade::m_AutoDestroy);
    c.Field("m_HitMask", &ThrowingGrenade::m_HitMask);
}

ENGINE_REGISTER(ThrowingExplosiveGrenade, ThrowingGrenade) {
    c.Field("m_Damage", &ThrowingExplosiveGrenade::m_Damage);
    // Net::Call finds these methods by the given string, so renaming one means changing the string
    // at its call as well.
    c.Remote("SetGrenadeTypeInternal", &ThrowingExplosiveGrenade::SetGrenadeTypeInternal, P::HostOnly);
    c.Remote("ExplodeVFX", &ThrowingExplosiveGrenade::ExplodeVFX, P::HostOnly);
}

ENGINE_REGISTER(ThrowingFlameGrenade, ThrowingGrenade) {
    c.Field("m_Damage", &ThrowingFlameGrenade::m_Damage);
    c.Field("m_BurningDamage", &ThrowingFlameGrenade::m_BurningDamage);
    c.Field("m_DetonateOnImpact", &ThrowingFlameGrenade::m_DetonateOnImpact);
    c.Field("m_GenerateGroundFire", &ThrowingFlameGrenade::m_GenerateGroundFire);
    c.Remote("SetGrenadeTypeInternal", &ThrowingFlameGrenade::SetGrenadeTypeInternal, P::HostOnly);
    c.Remote("ExplodeVFX", &ThrowingFlameGrenade::ExplodeVFX, P::HostOnly);
}

ENGINE_REGISTER(ThrowingStunGrenade, ThrowingGrenade) {
    c.Field("m_StunTime", &ThrowingStunGrenade::m_StunTime);
    c.Remote("SetGrenadeTypeInternal", &ThrowingStunGrenade::SetGrenadeTypeInternal, P::HostOnly);
    c.Remote("ExplodeVFX", &ThrowingStunGrenade::ExplodeVFX, P::HostOnly);
}

// Only the effect is remote here: this kind has no variants to tell the other devices about.
ENGINE_REGISTER(ThrowingHealingGrenade, ThrowingGrenade) {
    c.Field("m_HealAmount", &ThrowingHealingGrenade::m_HealAmount);
    c.Remote("ExplodeVFX", &ThrowingHealingGrenade::ExplodeVFX, P::HostOnly);
}

namespace {

Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }
bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Raises an event only for a list with entries, so listeners do not get empty kill lists. The 0
// stands in the place of the weapon's view id, as a thrown grenade names no weapon object.
void Report(int attacker, WeaponType type, const std::vector<int>& killed, const std::vector<int>& destroyed) {
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    if (!killed.empty()) manager->OnKilledEnemy().Invoke(attacker, 0, type, killed);
    if (!destroyed.empty()) manager->OnDestructedObstacle().Invoke(attacker, 0, type, destroyed);
}

// Without a manager the level is 0, which leaves the damage to obstacles unchanged.
float BunkerBusterLevel() {
    InGameManager* manager = InGameManager::Instance();
    return manager ? static_cast<float>(manager->SkillLevelBunkerBuster()) : 0.0f;
}

// A clip missing from the library is skipped silently, so a missing sound does not stop the rest
// of the effect.
void PlayDistanceClip(const char* name, Engine::Vector3 position) {
    if (Engine::Audio::ClipLibrary::Has(name)) AudioManager::PlayDistanceSound(position, Engine::Audio::ClipLibrary::Get(name));
}

}  // namespace

// Shared -------------------------------------------------------------------------------

Engine::Gfx::SpriteRenderer* ThrowingGrenade::SpriteRenderer() {
    // Looked up on first use and again whenever the handle is empty. With no renderer among the
    // children the result is null, which callers have to check.
    if (!m_SpriteRenderer) {
        auto list = GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true);
        if (!list.empty()) m_SpriteRenderer = list.front();
    }
    return m_SpriteRenderer.Get();
}

Engine::Rigidbody2D* ThrowingGrenade::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    return m_Rigidbody.Get();
}

// Prepares a reused grenade: without clearing m_Destroyed, BeginExplosion would refuse the blast
// of every use after the first. The body is simulated on the host alone, so the other devices do
// not compute a flight of their own.
void ThrowingGrenade::OnPooledObjectBeforeActive() {
    m_Destroyed = false;
    if (Engine::Rigidbody2D* body = Rigidbody()) body->SetSimulated(Net::IsHost());
}

void ThrowingGrenade::OnEnable() {
    if (Net::IsHost()) ActivateExplosive();
}

// Stops a fuse that is already running before starting a new one. Otherwise, a grenade whose kind
// is set after activation would still explode at the end of the earlier fuse.
void ThrowingGrenade::ActivateExplosive() {
    if (m_CoActivateExplosive) StopRoutine(m_CoActivateExplosive);
    m_CoActivateExplosive = StartRoutine(CoActivateExplosive());
}

Engine::Routine ThrowingGrenade::CoActivateExplosive() {
    co_await Engine::WaitForSeconds(FuseTime());
    // The handle is dropped before Explode because Remove stops whatever routine it still finds
    // there, which would be the very one now running.
    m_CoActivateExplosive = {};
    Explode();
}

// The gate for every Explode: the first caller gets true and later ones false. Fuse and impact can
// both fire for one grenade, and without this the damage would be dealt twice.
bool ThrowingGrenade::BeginExplosion() {
    if (m_Destroyed) return false;
    m_Destroyed = true;
    return true;
}

void ThrowingGrenade::Remove() {
    // Needed when the grenade went off by impact: its fuse is still waiting and would otherwise
    // run on after the object is removed.
    if (m_CoActivateExplosive) StopRoutine(m_CoActivateExplosive);
    m_CoActivateExplosive = {};
    Net::Destroy(&GetGameObject());
}

// Shows the effect once on each device in both modes. With includeSelf the host is reached through
// the same remote call as the rest; without it the host runs the effect directly and sends the
// call only to the others.
void ThrowingGrenade::SendExplodeVFX(bool includeSelf) {
    const Engine::Vector3 here = GetTransform().Position();
    if (includeSelf) {
        Net::Call(*this, "ExplodeVFX", Net::Target::All, {here});
    } else {
        ExplodeVFX(here);
        Net::Call(*this, "ExplodeVFX", Net::Target::Others, {here});
    }
}

// Changes the look only if a sprite exists for the kind; otherwise the grenade keeps the one it
// has.
void ThrowingGrenade::ShowKind(Equipment kind) {
    SpriteManager* sprites = SpriteManager::Instance();
    if (!sprites) return;
    if (const Engine::Gfx::Sprite* sprite = sprites->GetGrenadeSprite(kind))
        if (Engine::Gfx::SpriteRenderer* r = SpriteRenderer()) r->SetSprite(sprite->name);
}

// Explosive -----------------------------------------------------------------------------------

void ThrowingExplosiveGrenade::SetGrenadeType(Equipment grenadeType) {
    // Applied locally first, so the caller sees the new kind at once, then sent as a 16-bit number
    // that the receiver casts back to Equipment.
    SetGrenadeTypeInternal(static_cast<std::int16_t>(grenadeType));
    Net::Call(*this, "SetGrenadeTypeInternal", Net::Target::Others, {static_cast<std::int16_t>(grenadeType)});
}

void ThrowingExplosiveGrenade::SetGrenadeTypeInternal(std::int16_t serializedType) {
    const auto kind = static_cast<Equipment>(serializedType);
    ShowKind(kind);
    // Decides the weapon named in the kill report and the size of the explosion effect. Kinds
    // other than reactive armor count as a hand grenade.
    m_WeaponType = kind == Equipment::Grenade_ReactiveArmor ? Tarvex::WeaponType::ReactiveArmor : Tarvex::WeaponType::HandGrenade;
}

void ThrowingExplosiveGrenade::Explode() {
    if (!BeginExplosion()) return;
    const Engine::Vector3 here = GetTransform().Position();
    std::vector<int> killed, destroyed;
    // Found once before the loop; deaths on the attacker's own side are left out of the report,
    // though the damage is still dealt.
    const UnitTeam side = SideOfAttacker(m_AttackerViewID);
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        if (!h || h->Dead()) continue;
        const float d = Engine::Vector2::Distance(XY(here), XY(h->GetTransform().Position()));
        float amount = m_Damage * DamageGiver::GetExplosiveDamageDistanceFallOff(m_ExplosionRadius, d);
        // Only obstacles get the skill bonus, a tenth per level: at level 5, an amount of 80
        // becomes 80 + 80 * 5 * 0.1 = 120.
        if (h->HealthType() == HealthType::Obstacle) amount += amount * BunkerBusterLevel() * 0.1f;
        h->TakeDamage(m_AttackerViewID, 0, amount, static_cast<std::uint8_t>(DamageType::Explosive), d, 0);
        // Dead() was false before TakeDamage, so true here means this blast was the cause. Organic
        // targets go to the killed list, all others to the destroyed one.
        if (h->Dead() && !IsOfSide(*h, side)) (h->HealthType() == HealthType::Organic ? killed : destroyed).push_back(Net::ViewId(h->GetGameObject()));
    }
    Report(m_AttackerViewID, m_WeaponType, killed, destroyed);
    // The effect has to be sent before Remove, because the call goes through this object.
    SendExplodeVFX(true);
    Remove();
}

void ThrowingExplosiveGrenade::ExplodeVFX(Engine::Vector3 position) {
    if (!Finite(position)) return;
    if (Net::IsHost()) WeaponExplosionHeard().Invoke(&GetGameObject());
    CameraShake::SmallExplosion(XY(position));
    AudioManager::PlayDistanceExplosionSound(position);
    // Reads m_WeaponType on the device that shows the effect, so the larger scale appears only
    // where SetGrenadeTypeInternal has run.
    VFXGenerator::SpawnEffect("Explosion", position, m_WeaponType == Tarvex::WeaponType::ReactiveArmor ? 2.0f : 1.4f, 2);
}

// Flame -----------------------------------------------------------------------------------------

void ThrowingFlameGrenade::OnPooledObjectBeforeActive() { ThrowingGrenade::OnPooledObjectBeforeActive(); }

void ThrowingFlameGrenade::SetGrenadeType(Equipment grenadeType) {
    SetGrenadeTypeInternal(static_cast<std::int16_t>(grenadeType));
    Net::Call(*this, "SetGrenadeTypeInternal", Net::Target::Others, {static_cast<std::int16_t>(grenadeType)});
}

void ThrowingFlameGrenade::SetGrenadeTypeInternal(std::int16_t serializedType) {
    const auto kind = static_cast<Equipment>(serializedType);
    ShowKind(kind);
    switch (kind) {
        case Equipment::Grenade_InfernoExplosion: m_GenerateGroundFire = false; break;
        case Equipment::Grenade_Incendiary:
            m_DetonateOnImpact = false;
            m_GenerateGroundFire = true;
            // The incendiary grenade ignores contacts and relies on this short fuse.
            m_AutoDestroy = 1;
            break;
        case Equipment::Grenade_MolotovCocktail:
            m_DetonateOnImpact = true;
            m_GenerateGroundFire = true;
            // So long a fuse leaves the impact to set off the bottle in practice; the timer
            // remains only as a last resort.
            m_AutoDestroy = 1000;
            break;
        // An unsupported kind throws before m_GrenadeType is changed and before the fuse is
        // restarted, though ShowKind has already run.
        default: throw InvalidEnum("Grenade Type", kind);
    }
    m_GrenadeType = kind;
    // The fuse counts from the activation; a kind set after it restarts it with the kind's time.
    if (Net::IsHost() && GetGameObject().ActiveInHierarchy() && !m_Destroyed) ActivateExplosive();
}

void ThrowingFlameGrenade::OnCollisionEnter2D(const Engine::Collision2D&) {
    // Further contacts do no harm, as BeginExplosion turns away repeated calls.
    if (m_DetonateOnImpact && Net::IsHost()) Explode();
}

// Works like the explosive blast but with flame damage and no bonus against obstacles. It can also
// leave a burning patch on the ground.
void ThrowingFlameGrenade::Explode() {
    if (!BeginExplosion()) return;
    const Engine::Vector3 here = GetTransform().Position();
    std::vector<int> killed, destroyed;
    const UnitTeam side = SideOfAttacker(m_AttackerViewID);
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        if (!h || h->Dead()) continue;
        const float d = Engine::Vector2::Distance(XY(here), XY(h->GetTransform().Position()));
        const float amount = m_Damage * DamageGiver::GetExplosiveDamageDistanceFallOff(m_ExplosionRadius, d);
        h->TakeDamage(m_AttackerViewID, 0, amount, static_cast<std::uint8_t>(DamageType::Flame), d, 0);
        if (h->Dead()) {
            if (!IsOfSide(*h, side))
                (h->HealthType() == HealthType::Organic ? killed : destroyed).push_back(Net::ViewId(h->GetGameObject()));
        } else {
            // Only survivors are set on fire; the burn carries the owner flag and team so that
            // later damage keeps its origin.
            DamageGiver::GiveBurningDamage(m_AttackerViewID, 0, h, m_BurningDamage, m_OwnedByPlayer, m_OwnerTeam);
        }
    }
    Report(m_AttackerViewID, Tarvex::WeaponType::HandGrenade, killed, destroyed);
    // The pool group is looked up before Get, so where no such group exists the grenade still
    // explodes, just without a patch.
    if (m_GenerateGroundFire)
        if (InGamePoolManager* pools = InGamePoolManager::Instance(); pools && pools->FindPoolGroup("GroundedFire"))
            if (Engine::GameObject* patch = pools->Get("GroundedFire", here, Engine::Quaternion::Identity())) {
                if (auto* fire = patch->GetComponent<GroundedFire>()) {
                    // The patch outlives the grenade, so it gets its own copy of the attacker,
                    // owner and mask instead of a reference back. These are written on each use,
                    // which replaces what the patch held from an earlier one.
                    fire->m_AttackerViewID = m_AttackerViewID;
                    fire->m_BurningDamage = m_BurningDamage;
                    fire->m_HitMask = m_HitMask;
                    fire->m_OwnedByPlayer = m_OwnedByPlayer;
                    fire->m_OwnerTeam = m_OwnerTeam;
                    // Damage and radius of the patch depend on the kind; for a kind not named here
                    // they stay as the pooled object has them.
                    if (m_GrenadeType == Equipment::Grenade_Incendiary) {
                        fire->m_Damage = GameSettings::GrenadeIncendiaryGroundedFireDamage;
                        fire->m_Radius = GameSettings::GrenadeIncendiaryGroundedFireRadius;
                    } else if (m_GrenadeType == Equipment::Grenade_MolotovCocktail) {
                        fire->m_Damage = GameSettings::GrenadeMolotovCocktailGroundedFireDamage;
                        fire->m_Radius = GameSettings::GrenadeMolotovCocktailGroundedFireRadius;
                    }
                }
                // Outside the component check, so a patch without GroundedFire is handed back to
                // the pool as well.
                pools->Return(patch, 8);
            }
    SendExplodeVFX(true);
    Remove();
}

void ThrowingFlameGrenade::ExplodeVFX(Engine::Vector3 position) {
    if (!Finite(position)) return;
    if (Net::IsHost()) WeaponExplosionHeard().Invoke(&GetGameObject());
    CameraShake::SmallExplosion(XY(position));
    if (m_GrenadeType == Equipment::Grenade_Incendiary) AudioManager::PlayDistanceExplosionSound(position);
    else if (m_GrenadeType == Equipment::Grenade_MolotovCocktail) PlayDistanceClip("GlassBreakSound", position);
    // m_GenerateGroundFire is set on each device by SetGrenadeTypeInternal, which is how the
    // chosen effect matches the fire the host creates.
    VFXGenerator::SpawnEffect(m_GenerateGroundFire ? "FlameExplosion" : "Explosion", position, 1.2f, 13);
}

// Stun ---------------------------------------------------------------------------------------------

void ThrowingStunGrenade::SetGrenadeType(Equipment grenadeType) {
    SetGrenadeTypeInternal(static_cast<std::int16_t>(grenadeType));
    Net::Call(*this, "SetGrenadeTypeInternal", Net::Target::Others, {static_cast<std::int16_t>(grenadeType)});
}

// Only the sprite depends on the kind here; stun time and radius are the same for whichever is
// set.
void ThrowingStunGrenade::SetGrenadeTypeInternal(std::int16_t serializedType) { ShowKind(static_cast<Equipment>(serializedType)); }

void ThrowingStunGrenade::Explode() {
    if (!BeginExplosion()) return;
    const Engine::Vector3 here = GetTransform().Position();
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        // Stuns living organic targets and deals no damage, so there is no kill list to report.
        if (!h || h->Dead() || h->HealthType() != HealthType::Organic) continue;
        auto* unit = h->GetGameObject().GetComponent<BaseCharacterController>();
        // Casts across from the controller to the interface; a unit that does not implement
        // IStunnable gives null and is passed over.
        auto* stunnable = unit ? dynamic_cast<IStunnable*>(unit) : nullptr;
        if (!stunnable) continue;
        const float d = Engine::Vector2::Distance(XY(here), XY(h->GetTransform().Position()));
        // Nearer the edge than the centre stuns for less; beyond the radius not at all.
        const float time = std::max(0.0f, Utils::Remap(d, 0, m_ExplosionRadius, m_StunTime, 0));
        // With a stun time of 4 and a radius of 5, a unit at 1.25 is stunned for 3 and one at 2.5
        // for 2. At the radius the time is 0 and Stun is not called.
        if (time > 0) stunnable->Stun(time);
    }
    SendExplodeVFX(false);
    Remove();
}

// Raises no WeaponExplosionHeard, unlike the explosive and flame grenades.
void ThrowingStunGrenade::ExplodeVFX(Engine::Vector3 position) {
    if (!Finite(position)) return;
    const auto clips = VFXGenerator::ClipsOfRole("StunExplosionSounds");
    // Guards the draw below, which needs at least one entry. Each device draws for itself, so the
    // clip can differ between them.
    if (!clips.empty()) {
        const std::string& name = clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
        if (Engine::Audio::ClipLibrary::Has(name)) AudioManager::PlaySoundOneShot(Engine::Audio::ClipLibrary::Get(name));
    }
    VFXGenerator::SpawnEffect("FlashbangExplosion", position, 1.5f, 2);
}

// Healing ----------------------------------------------------------------------------------------------

void ThrowingHealingGrenade::Explode() {
    if (!BeginExplosion()) return;
    const Engine::Vector3 here = GetTransform().Position();
    // Stays false if the thrower no longer exists or is not a player; the grenade then heals in
    // the ordinary way.
    bool overHeal = false;
    if (Engine::GameObject* thrower = Net::FindObject(m_AttackerViewID))
        if (thrower->GetComponent<PlayerController>()) overHeal = HasFieldMedicPrivilege(Net::OwnerActor(*thrower));
    const auto healType = static_cast<std::uint8_t>(HealthHealType::HealingWeapon);
    for (Health* h : HitDetector::GetExplosionTargets(here, m_ExplosionRadius, m_HitMask, false)) {
        if (!h || h->HealthType() != HealthType::Organic) continue;
        // The amount does not fall off with distance. The over-heal argument is a share of the
        // target's own maximum, so it grows with the unit's health.
        if (overHeal)
            h->OverHeal(m_AttackerViewID, m_HealAmount, h->MaxValue() * GameSettings::PrivilegeFieldMedicOverhealRate, healType);
        else
            h->Heal(m_AttackerViewID, m_HealAmount, healType);
        // Armor gets the full amount on top of the healing, not a share of it: a heal amount of 50
        // passes 50 to health and 50 to armor.
        if (Armor* armor = h->Armor())
            armor->Repair(m_AttackerViewID, m_HealAmount, static_cast<std::uint8_t>(ArmorRepairType::HealingWeapon));
    }
    SendExplodeVFX(false);
    Remove();
}

void ThrowingHealingGrenade::ExplodeVFX(Engine::Vector3 position) {
    // The position arrives as a remote argument, so it is checked here on each device before sound
    // and effect use it.
    if (!Finite(position)) return;
    PlayDistanceClip("GasBlastSound", position);
    VFXGenerator::SpawnEffect("HealExplosion", position, 1.3f, 2);
}

}  // namespace Tarvex::Weapon
