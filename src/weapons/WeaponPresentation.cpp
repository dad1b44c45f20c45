// What every device shows and plays for a weapon: the state stream of a free
// weapon, muzzle flash, sounds, casings, tracers, impacts, blood and the
// continuous fire effect, and the draw order of held and holstered weapons.
#include <cmath>

#include "app/Battlefield.h"
#include "app/audio/AudioManager.h"
#include "app/audio/PooledAudioSource.h"
#include "app/settings/GameSettingManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/net/Network.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/CombatEffects.h"
#include "weapons/VFXGenerator.h"
#include "weapons/WeaponHooks.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// NaN and infinity both fail here, which keeps a point received in a call from reaching the
// effects with an unusable coordinate.
bool Finite(Engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// State stream ---------------------------------------------------------------------

void WeaponBase::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // The reader repeats this exact test, and the order position then rotation, so a change to
    // either side has to be made in both.
    if (Owner() || m_ParentWeapon || m_EquipmentType == Equipment::Weapon_Zombie) return;
    stream.Write(GetTransform().Position());
    stream.Write(GetTransform().Rotation());
}

void WeaponBase::OnStreamRead(Engine::NetworkStreamReader& stream) {
    if (Owner() || m_ParentWeapon || m_EquipmentType == Equipment::Weapon_Zombie) return;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    // If either read fails, nothing has been stored yet and the last received pose stays whole.
    if (!stream.Read(position) || !stream.Read(rotation)) return;
    // One bad component rejects the whole pose; a stored NaN would carry on into the step and
    // angle sums of UpdateRemote.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
        !std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) || !std::isfinite(rotation.w))
        return;
    m_SynchronizedPosition = position;
    m_SynchronizedRotation = rotation.Normalized();
    // The gaps are measured once, on arrival, and UpdateRemote divides them by the send rate. A
    // gap of 2 units at a rate of 10 becomes steps of 0.2, so it closes in about ten calls.
    m_PositionLagCompensation = Engine::Vector3::Distance(GetTransform().Position(), position);
    m_RotationLagCompensation = Engine::Quaternion::Angle(GetTransform().Rotation(), m_SynchronizedRotation);
}

// Off the host, glides the weapon toward the streamed pose; then, on the host as well, tells the
// local player when it comes into or leaves pickup distance. With no local player on this device
// neither part runs.
void WeaponBase::UpdateRemote() {
    PlayerController* local = PlayerController::Instance();
    if (!local) return;
    if (!Net::IsHost()) {
        // The floor of 1 keeps the divisions below from dividing by zero.
        const float rate = static_cast<float>(std::max(1, Engine::Network::SendRate()));
        const Engine::Vector3 here = GetTransform().Position();
        const Engine::Vector3 delta = m_SynchronizedPosition - here;
        const float step = m_PositionLagCompensation / rate;
        const float length = delta.Magnitude();
        // Within one step of the goal it snaps, so the weapon never overshoots. The zero test also
        // keeps step / length from dividing by zero.
        GetTransform().SetPosition(length <= step || length == 0 ? m_SynchronizedPosition : here + delta * (step / length));
        const float angle = Engine::Quaternion::Angle(GetTransform().Rotation(), m_SynchronizedRotation);
        const float turn = m_RotationLagCompensation / rate;
        if (angle <= turn || angle == 0) {
            GetTransform().SetRotation(m_SynchronizedRotation);
        } else {
            // Turn by `turn` degrees about the view axis toward the received rotation.
            const float now = GetTransform().EulerAngles().z, target = m_SynchronizedRotation.EulerAngles().z;
            // Gives the signed shorter way round, from -180 up to 180. From 350 to 10: 10 - 350 +
            // 540 = 200, less 180 is 20, so it turns forward through zero; from 10 to 350 it gives
            // -20. Adding 540 rather than 180 keeps fmod's argument positive for angles in 0..360.
            float diff = std::fmod(target - now + 540.0f, 360.0f) - 180.0f;
            GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, now + (diff > 0 ? turn : -turn)));
        }
    }
    const Engine::Vector3 a = local->GetTransform().Position(), b = GetTransform().Position();
    // Only x and y count, so a difference in z does not affect the pickup range.
    const bool inside = Engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) <= m_PickupDistance;
    // The flag still holds the result of the previous call, so the player is told once per
    // crossing and not on every call spent inside the range.
    if (inside && !m_IsAlreadyInPickupDistance) local->OnWeaponInRange(this);
    if (!inside && m_IsAlreadyInPickupDistance) local->OnWeaponOutRange(this);
    m_IsAlreadyInPickupDistance = inside;
}

// Sounds ---------------------------------------------------------------------------

PooledAudioSource* WeaponBase::AudioSource() {
    // A lookup that finds nothing leaves the handle empty, so it is repeated on the next call.
    if (!m_AudioSource) m_AudioSource = GetGameObject().GetComponent<PooledAudioSource>();
    return m_AudioSource.Get();
}

// Empty or unknown names are skipped silently. A weapon without a pooled source still sounds,
// through AudioManager at the weapon's position.
void WeaponBase::PlayClip(const std::string& name) {
    if (name.empty() || !Engine::Audio::ClipLibrary::Has(name)) return;
    Engine::Audio::ClipPtr clip = Engine::Audio::ClipLibrary::Get(name);
    if (PooledAudioSource* source = AudioSource()) source->Play(clip);
    else AudioManager::PlayDistanceSound(GetTransform().Position(), clip);
}

void WeaponBase::PlayRandomClip(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // Relies on the integer Range leaving out its upper bound; the empty list has already
    // returned.
    PlayClip(names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))]);
}

// Decides whether a call may act here. Sender 0 stands for a call made on this device, and the
// host is accepted for every weapon. Another sender must own the object that holds the weapon, so
// for a weapon without an owner only local and host calls pass.
bool WeaponBase::SenderIsShooter() const {
    const int sender = Net::RemoteSender();
    if (sender == 0 || sender == Net::HostActor()) return true;
    Engine::GameObject* owner = Owner();
    return owner && Net::OwnerActor(*owner) == sender;
}

void WeaponBase::PlayFireVFX() {
    if (!SenderIsShooter()) return;
    const bool silenced = IsAttached(WeaponAttachmentType::Silencer);
    // The host test keeps other devices from raising the event for the same shot. It comes before
    // the continuous-fire return below, so looping weapons are heard too.
    if (Net::IsHost() && !silenced && !m_IntegratedSuppressor) WeaponGunShotHeard().Invoke(Owner());
    if (m_EjectingCaseOnFire) EjectCasings();
    // The loop from HandleContinuousFireSound replaces the single-shot clip here, and the pump and
    // empty-clip sounds are skipped with it.
    if (m_PlayContinousFireSound) {
        DisplayMuzzleflash();
        return;
    }
    // A silenced shot shows no flash. A silencer on a weapon without silenced clips falls through
    // to the normal sound and flash, though the guards still do not hear it.
    if (silenced && !m_SilencerFireSounds.empty()) {
        PlayRandomClip(m_SilencerFireSounds);
    } else {
        PlayRandomClip(m_FireSounds);
        DisplayMuzzleflash();
    }
    if (m_WeaponFireType == WeaponFireType::PumpAction) Invoke("PlayFiringPump", 0.15f);
    // Plays in addition to the shot. The ammo count must already be lowered when this runs, or the
    // last round would not be marked.
    if (m_CurrentAmmoInClip <= 0 && !m_AmmoOutSound.empty()) PlayClip(m_AmmoOutSound);
}

void WeaponBase::PlayReloadSound() {
    PlayRandomClip(m_ReloadSounds);
    if (m_EjectingCaseOnReload) EjectCasings();
}

void WeaponBase::PlayPumpSound(bool isFiringPump) {
    PlayRandomClip(m_PumpSounds);
    // Casings may leave on the shot, the reload or the pump, each with its own flag. A pump that
    // does not follow a shot makes its sound but throws nothing.
    if (isFiringPump && m_EjectingCaseOnPump) EjectCasings();
}

// Muzzle flash, casings, tracers ------------------------------------------------------

void WeaponBase::DisplayMuzzleflash() {
    if (!m_DisplayMuzzleflash) return;
    // The earlier routine must be stopped first: with a second shot 0.005 s after the first, its
    // pending switch-off would cut the new flash to half its time.
    if (m_CoDisplayMuzzleflash) StopRoutine(m_CoDisplayMuzzleflash);
    m_CoDisplayMuzzleflash = StartRoutine(CoDisplayMuzzleflash());
    if (!m_MuzzleflashEffect.empty()) {
        Engine::Transform* s = ShootPoint();
        if (Engine::GameObject* flash = VFXGenerator::Spawn(m_MuzzleflashEffect, s->Position(), s->Rotation(), 0.5f))
            if (auto* aim = flash->GetComponent<CombatEffect>()) {
                const Engine::Vector3 right = s->Right();
                // atan2 gives radians and the factor is 180 / pi, so a right vector of (0, 1) aims
                // the effect at 90 degrees.
                aim->Aim(std::atan2(right.y, right.x) * 57.29578f);
            }
    }
}

Engine::Routine WeaponBase::CoDisplayMuzzleflash() {
    Engine::GameObject* flash = m_Muzzleflash.Get();
    if (flash) flash->SetActive(true);
    co_await Engine::WaitForSeconds(0.01f);
    // The handle is read again because the flash object may have been destroyed during the wait.
    if (Engine::GameObject* f = m_Muzzleflash.Get()) f->SetActive(false);
    // Cleared so that the next flash does not try to stop a routine that has already finished.
    m_CoDisplayMuzzleflash = {};
}

// The override wins over the weapon type. Types outside the switch give an empty name, which
// EjectCasings takes as nothing to throw.
std::string WeaponBase::GetEjectingCaseName() const {
    if (!m_OverrideCaseName.empty()) return m_OverrideCaseName;
    switch (m_WeaponType) {
        case WeaponType::Pistol:
        case WeaponType::Revolver:
        case WeaponType::MachinePistol:
        case WeaponType::SMG: return "PistolCase";
        case WeaponType::AssaultRifle:
        case WeaponType::LMG:
        case WeaponType::DMR:
        case WeaponType::SniperRifle: return "RifleCase";
        case WeaponType::Shotgun: return "ShotgunCase";
        case WeaponType::GrenadeLauncher: return "GrenadeCase";
        default: return {};
    }
}

void WeaponBase::EjectCasings() {
    GameSettingManager* settings = GameSettingManager::Instance();
    // Without a settings manager the casings are shown; with one, any value but On hides them.
    if (settings && settings->m_CaseEjection != CaseEjection::On) return;
    const std::string name = GetEjectingCaseName();
    if (name.empty()) return;
    for (int i = 0; i < m_EjectingCases; ++i) {
        CreateEjectingCase(name);
        // Links come one per case, so an LMG with m_EjectingCases at 2 throws four objects.
        if (m_WeaponType == WeaponType::LMG || m_EjectAmmoLinkers) CreateEjectingCase("AmmoLinker");
    }
}

void WeaponBase::CreateEjectingCase(const std::string& caseName) {
    const Engine::Quaternion rotation = GetTransform().Rotation() * Engine::Quaternion::Euler(0, 0, 90);
    Engine::GameObject* casing = VFXGenerator::Spawn(caseName, GetTransform().Position(), rotation, 3);
    if (!casing) return;
    casing->GetTransform().SetLocalScale({m_EjectingCaseScale, m_EjectingCaseScale, m_EjectingCaseScale});
    if (auto* body = casing->GetComponent<Engine::Rigidbody2D>()) {
        Engine::Transform* s = ShootPoint();
        const Engine::Vector3 up = s->Up(), right = s->Right();
        const float k = static_cast<float>(Engine::Random::Range(4, 6));
        const float side = Engine::Random::Range(2.0f, 2.5f);
        // Zeroed before the impulses so that the throw does not add to a speed the body already
        // has.
        body->SetVelocity({0, 0});
        // Throws the case up and backward relative to the barrel. With up (0, 1), right (1, 0), k
        // = 4 and side = 2 the impulse is (-2, 4).
        body->AddForce({up.x * k - right.x * side, up.y * k - right.y * side}, Engine::ForceMode2D::Impulse);
        body->AddTorque(Engine::Random::Range(2.5f, 5.0f), Engine::ForceMode2D::Impulse);
    }
}

void WeaponBase::CreateBulletTracer(Engine::Vector3 startPos, Engine::Vector3 endPos) {
    // Spawned at the origin without rotation, so the start and end points can be set below as they
    // are.
    Engine::GameObject* tracer = VFXGenerator::Spawn("BulletTracer", {}, Engine::Quaternion::Identity(), 0.1f);
    if (!tracer) return;
    if (auto* line = tracer->GetComponent<Engine::Gfx::ShapeRenderer>()) {
        line->m_Points = {{startPos.x, startPos.y}, {endPos.x, endPos.y}};
        // Heavier classes draw a thicker, brighter line.
        line->m_Thickness = VFXGenerator::TracerThickness(m_WeaponType);
    }
}

void WeaponBase::CreateImpact(Engine::Vector2 position, bool spark) {
    VFXGenerator::CreateImpact({position.x, position.y, 0}, spark);
    if (!m_ImpactSound.empty()) {
        // m_ImpactSound names a role rather than a clip. The role expands to a list, from which
        // one clip is drawn for each impact.
        const std::vector<std::string> clips = VFXGenerator::ClipsOfRole(m_ImpactSound);
        if (!clips.empty() && Engine::Audio::ClipLibrary::Has(clips.front()))
            AudioManager::PlayDistanceSound({position.x, position.y, 0},
                                            Engine::Audio::ClipLibrary::Get(
                                                clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))]));
    }
}

// The list is taken by value, so cutting it short leaves the caller's copy alone.
void WeaponBase::CreateBloods(std::vector<Engine::Vector2> positions) {
    if (!SenderIsShooter()) return;
    // One shot bleeds at most once per pellet.
    const std::size_t cap = static_cast<std::size_t>(std::max(m_Pellets, 1) + 1);
    // Eight pellets allow 9 points, and a pellet count of zero or less is taken as 1 and allows 2.
    // Points past the cap are dropped from the end.
    if (positions.size() > cap) positions.resize(cap);
    const bool remote = Net::RemoteSender() != 0;
    // A bad point is skipped on its own and the rest still bleed. Battlefield::Accept is asked
    // only about points sent by another device.
    for (Engine::Vector2 p : positions)
        if (Finite(p) && (!remote || Battlefield::Accept({p.x, p.y, 0}, "CreateBloods"))) CreateBlood(p);
}

void WeaponBase::CreateBlood(Engine::Vector2 position) {
    GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->m_BloodControl != BloodControl::On) return;
    // Decals need the Plenty level, or no settings manager at all, while the splatter below
    // appears at every level as long as blood is On.
    if (!settings || settings->m_BloodLevel == BloodLevel::Plenty)
        WeaponBloodDecal().Invoke({position.x + Engine::Random::Range(-0.5f, 0.5f),
                                   position.y + Engine::Random::Range(-0.25f, 0.25f), 0});
    VFXGenerator::CreateBloodSplatter({position.x, position.y, 0});
}

void WeaponBase::CreateExplosiveAmmoExplosion(Engine::Vector2 position) {
    if (!SenderIsShooter() || !Finite(position)) return;
    if (Net::RemoteSender() != 0 && !Battlefield::Accept({position.x, position.y, 0}, "CreateExplosiveAmmoExplosion"))
        return;
    // There is no silencer test here, unlike in PlayFireVFX, so the blast is heard even from a
    // silenced weapon.
    if (Net::IsHost()) WeaponGunShotHeard().Invoke(Owner());
    VFXGenerator::CreateExplosion({position.x, position.y, 0});
}

// Continuous fire ----------------------------------------------------------------------

Engine::Gfx::ParticleSystem* WeaponBase::ContinuousFireVFX() {
    // Built on first use and kept. The result is null when no prefab is set or the effect holds no
    // particle system, so callers test it before Play or Stop.
    if (!m_ContinuousFireVFX && !m_ContinuousFireVFXPrefab.empty()) {
        Engine::Transform* at = m_ContinuousFireVFXPosition ? m_ContinuousFireVFXPosition : ShootPoint();
        m_ContinuousFireVFX = VFXGenerator::CreateFollowing(m_ContinuousFireVFXPrefab, *at);
    }
    Engine::GameObject* o = m_ContinuousFireVFX.Get();
    if (!o) return nullptr;
    auto systems = o->GetComponentsInChildren<Engine::Gfx::ParticleSystem>(true);
    return systems.empty() ? nullptr : systems.front();
}

// Creates the loop source on the first call. With no known first fire sound it is left without a
// clip, but the source itself is still made and returned.
Engine::Audio::AudioSource* WeaponBase::LoopFireAudioSource() {
    if (!m_LoopFireAudioSource) {
        auto* source = GetGameObject().AddComponent<Engine::Audio::AudioSource>();
        if (!m_FireSounds.empty() && Engine::Audio::ClipLibrary::Has(m_FireSounds.front()))
            source->SetClip(Engine::Audio::ClipLibrary::Get(m_FireSounds.front()));
        source->SetLoop(true);
        source->m_PlayOnAwake = false;
        // The loop goes through the same mixer as the weapon's single shots.
        const PooledAudioSource* pooled = AudioSource();
        source->SetOutput(Engine::Audio::AudioMixer::Get(pooled ? pooled->m_AudioMixerGroup : "SFX").FindGroup("Master"));
        // This source is added late, so it is handed to the fade component explicitly.
        if (auto* fade = GetGameObject().GetComponent<DistanceAudioFade>()) fade->Add(source);
        m_LoopFireAudioSource = source;
    }
    return m_LoopFireAudioSource.Get();
}

// Acts on changes only: holding the trigger over a hundred calls starts the flame once and sends
// one call. Reloading or an empty clip ends it even while the trigger is held.
void WeaponBase::HandleContinuousFire() {
    if (!m_ContinuousFireWeapon) return;
    const bool firing = !m_Reloading && m_CurrentAmmoInClip >= 1 && m_TryingFire;
    if (firing && !m_ContinousFiring) {
        m_ContinousFiring = true;
        if (Engine::Gfx::ParticleSystem* p = ContinuousFireVFX()) p->Play();
        // This device has just started its own effect, hence the target Others. The string must
        // match the method name of the receiver further down.
        Net::Call(*this, "StartContinuousFireVFX", Net::Target::Others);
    } else if (!firing && m_ContinousFiring) {
        m_ContinousFiring = false;
        if (Engine::Gfx::ParticleSystem* p = ContinuousFireVFX()) p->Stop();
        Net::Call(*this, "StopContinuousFireVFX", Net::Target::Others);
    }
}

void WeaponBase::HandleContinuousFireSound() {
    if (!m_PlayContinousFireSound) return;
    // Same condition as for the flame, but the state is read from the source's IsPlaying and not
    // from m_ContinousFiring, so sound and flame switch independently.
    const bool firing = !m_Reloading && m_CurrentAmmoInClip >= 1 && m_TryingFire;
    Engine::Audio::AudioSource* loop = LoopFireAudioSource();
    if (firing && !loop->IsPlaying()) {
        loop->Play();
        Net::Call(*this, "StartContinuousFireSound", Net::Target::Others);
    } else if (!firing && loop->IsPlaying()) {
        loop->Stop();
        Net::Call(*this, "StopContinuousFireSound", Net::Target::Others);
    }
}

void WeaponBase::StopContinuousFireHere() {
    // Reads the handle directly, since LoopFireAudioSource() would create a source just to stop
    // it.
    if (Engine::Audio::AudioSource* loop = m_LoopFireAudioSource.Get(); loop && loop->IsPlaying()) loop->Stop();
    // Testing the flag first likewise avoids building an effect that was never started. No network
    // call is made; this ends only what the current device shows.
    if (m_ContinousFiring)
        if (Engine::Gfx::ParticleSystem* p = ContinuousFireVFX()) p->Stop();
    m_ContinousFiring = false;
}

void WeaponBase::StartContinuousFireVFX() {
    if (!SenderIsShooter()) return;
    // Set on the receiving device too, so that StopContinuousFireHere there knows a flame is
    // running.
    m_ContinousFiring = true;
    if (Engine::Gfx::ParticleSystem* p = ContinuousFireVFX()) p->Play();
}

void WeaponBase::StopContinuousFireVFX() {
    if (!SenderIsShooter()) return;
    m_ContinousFiring = false;
    if (Engine::Gfx::ParticleSystem* p = ContinuousFireVFX()) p->Stop();
}

void WeaponBase::StartContinuousFireSound() {
    // The source may be created by this very call, when the weapon has not looped on this device
    // before.
    if (SenderIsShooter()) LoopFireAudioSource()->Play();
}

void WeaponBase::StopContinuousFireSound() {
    if (SenderIsShooter()) LoopFireAudioSource()->Stop();
}

// Draw order ------------------------------------------------------------------------

void WeaponBase::SetRenderForegroundOrder() {
    Engine::Gfx::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    // Without a sprite the attachments are left as they are, neither reordered nor turned on.
    if (!sprite) return;
    sprite->m_SortingOrder = m_ForegroundWeaponSpriteOrder;
    for (WeaponAttachmentGroup& g : m_Attachments) {
        Engine::GameObject* o = g.gameObject.Get();
        if (!o) continue;
        if (auto* r = o->GetComponent<Engine::Gfx::SpriteRenderer>()) r->m_SortingOrder = m_ForegroundGadgetSpriteOrder;
        // Called even when the attachment has no sprite renderer; only slots without an object are
        // passed over.
        g.TurnOn();
    }
}

void WeaponBase::SetRenderBackgroundOrder() {
    // Put away on the back: its loop and flame stop with it.
    StopContinuousFireHere();
    Engine::Gfx::SpriteRenderer* sprite = m_SpriteRenderer.Get();
    // The continuous fire has been stopped by now, so a weapon without a sprite still falls silent
    // when put away.
    if (!sprite) return;
    sprite->m_SortingOrder = m_BackgroundWeaponSpriteOrder;
    for (WeaponAttachmentGroup& g : m_Attachments) {
        Engine::GameObject* o = g.gameObject.Get();
        if (!o) continue;
        if (auto* r = o->GetComponent<Engine::Gfx::SpriteRenderer>()) r->m_SortingOrder = m_BackgroundGadgetSpriteOrder;
        // Counterpart of TurnOn in SetRenderForegroundOrder: attachments are off while the weapon
        // is holstered and come back on when it is drawn.
        g.TurnOff();
    }
}

}  // namespace Tarvex
