/*
 * Eases the battle camera towards its target and turns nearby gunfire and blasts into jitter. Each
 * LateUpdate moves from the current position, adds a random offset of up to m_RandomShake and
 * writes the depth that Start stored. The shake calls turn horizontal distance from the local
 * soldier into a strength for one coroutine, which raises, holds and lowers m_RandomShake. Awake
 * also passes the scene's horizontal bounds to Battlefield, and OnDestroy clears them if this
 * camera is still the current one.
 */
#include "battle/PlayerCameraController.h"

#include <algorithm>
#include <cmath>

#include "app/Battlefield.h"
#include "app/DependencyController.h"
#include "characters/CharacterMovementController.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"

namespace Tarvex {

Engine::Handle<PlayerCameraController> PlayerCameraController::m_Instance;

ENGINE_REGISTER(PlayerCameraController, Engine::Component) {
    c.Field("m_Target", &PlayerCameraController::m_Target);
    c.Field("m_SmoothTime", &PlayerCameraController::m_SmoothTime);
    c.Field("m_OrthographicSize", &PlayerCameraController::m_OrthographicSize);
    c.Field("m_HorizontalBounds", &PlayerCameraController::m_HorizontalBounds);
    c.Field("m_FramingHeight", &PlayerCameraController::m_FramingHeight);
}

// With half width 8 and bounds 0 to 100 the centre stays within 8 to 92. Bounds 0 to 10 are
// narrower than the view's 16, so the centre is 5; that case must return first, because std::clamp
// needs a low limit no greater than its high one.
float PlayerCameraController::ClampToBounds(float x, float halfWidth, float left, float right) {
    if (!(right > left)) return x;
    if (right - left <= 2 * halfWidth) return 0.5f * (left + right);
    return std::clamp(x, left + halfWidth, right - halfWidth);
}

void PlayerCameraController::Awake() {
    m_Instance = this;
    m_Camera = GetGameObject().GetComponent<Engine::Gfx::Camera>();
    if (!m_Camera) m_Camera = GetGameObject().AddComponent<Engine::Gfx::Camera>();
    // The battle camera hears the world: distant shots and blasts fade by their distance to it.
    if (!GetGameObject().GetComponent<Engine::Audio::AudioListener>()) GetGameObject().AddComponent<Engine::Audio::AudioListener>();
    if (m_OrthographicSize > 0) m_Camera->m_OrthographicSize = m_OrthographicSize;
    // What other devices send is held to the field this camera shows.
    if (HasBounds()) Battlefield::SetHorizontalBounds(m_HorizontalBounds.x, m_HorizontalBounds.y);
    else Battlefield::Clear();
    // Announced last, so whoever waits for this name finds the camera and the field bounds already
    // set.
    DependencyController::SetLoaded("PlayerCameraController", DependencyType::Local);
}

void PlayerCameraController::Start() { m_PosZ = GetTransform().Position().z; }

void PlayerCameraController::OnDestroy() {
    // A newer camera may have taken m_Instance in its Awake; its instance and bounds must then
    // outlive this one.
    if (m_Instance.Get() == this) {
        m_Instance.Reset();
        Battlefield::Clear();
    }
}

void PlayerCameraController::LateUpdate() {
    if (!m_Target) return;
    const float dt = Engine::Time::DeltaTime();
    // A paused frame keeps the camera where it is.
    if (dt <= 0) return;
    const Engine::Vector3 current = GetTransform().Position();
    const Engine::Vector3 target = m_Target->Position();
    const float smooth = m_SmoothTime * dt;
    // The target is bounded before the easing, so at the world's end the camera settles at the
    // limit instead of pressing against it.
    const float x = CharacterMovementController::SmoothDamp(current.x, Bounded(target.x), m_SmoothVelocity.x, smooth, dt);
    const float y = CharacterMovementController::SmoothDamp(current.y, target.y + m_FramingHeight, m_SmoothVelocity.y, smooth, dt);
    const float rx = m_RandomShake > 0 ? Engine::Random::Range(-m_RandomShake, m_RandomShake) : 0.0f;
    const float ry = m_RandomShake > 0 ? Engine::Random::Range(-m_RandomShake, m_RandomShake) : 0.0f;
    // The shake stays inside the bounds too.
    GetTransform().SetPosition({Bounded(x + rx), y + ry, m_PosZ});
}

float PlayerCameraController::Bounded(float x) const {
    if (!HasBounds() || !m_Camera) return x;
    return ClampToBounds(x, m_Camera->HalfExtents().x, m_HorizontalBounds.x, m_HorizontalBounds.y);
}

// Jumps to the bounded, raised spot that LateUpdate eases towards, with no easing or jitter.
void PlayerCameraController::MoveInstantly() {
    if (!m_Target) return;
    Engine::Vector3 p = m_Target->Position();
    p.x = Bounded(p.x);
    p.y += m_FramingHeight;
    GetTransform().SetPosition(p);
}

void PlayerCameraController::Shake(const CameraShakeParameter& parameter) {
    // A new shake replaces the running one, even a stronger one, so two ramps never write
    // m_RandomShake in turn.
    if (m_CoShake) StopRoutine(m_CoShake);
    m_CoShake = StartRoutine(CoShake(parameter));
}

Engine::Routine PlayerCameraController::CoShake(CameraShakeParameter p) {
    // A step never stands still, whatever the data says.
    const float step = std::max(p.StepAmount, 0.01f);
    // With Amount 1 and StepAmount 0.3 the jitter rises 0, 0.3, 0.6, 0.9, holds 0.9 for
    // MaxShakeTime, then falls 1, 0.7, 0.4, 0.1.
    for (float s = 0; s <= p.Amount; s += step) {
        m_RandomShake = s;
        co_await Engine::WaitForSeconds(p.TimeStep);
    }
    co_await Engine::WaitForSeconds(p.MaxShakeTime);
    for (float s = p.Amount; s > 0; s -= step) {
        m_RandomShake = s;
        co_await Engine::WaitForSeconds(p.TimeStep);
    }
    // The fall can end on a remainder, 0.1 in that example, so the jitter is set to zero here.
    m_RandomShake = 0;
    m_CoShake = {};
}

// Leaves d untouched when it returns false, so callers test the result before they use d. Height
// is ignored: a blast far overhead counts as near.
bool PlayerCameraController::LocalDistance(Engine::Vector2 position, float& d) const {
    PlayerController* soldier = PlayerController::Instance();
    // Without a local soldier nothing shakes.
    if (!soldier) return false;
    d = std::fabs(soldier->GetTransform().Position().x - position.x);
    return true;
}

void PlayerCameraController::GunShake(Engine::Vector2 position, float shakeDistance, float shakeAmount) {
    float d = 0;
    if (!LocalDistance(position, d) || d > shakeDistance) return;
    // The strength fades to 0 at shakeDistance: with distance 10, amount 0.05 and the soldier 4
    // away it is 0.3. There is no hold time.
    Shake({(shakeDistance - d) * shakeAmount, 0.3f, 0.025f, 0});
}

void PlayerCameraController::SmallExplosionShake(Engine::Vector2 position) {
    float d = 0;
    if (!LocalDistance(position, d) || d > 12) return;
    // At 10 away the strength is 0.2; from 7 away inwards it stays at the cap of 0.5.
    Shake({std::min((12 - d) * 0.1f, 0.5f), 0.3f, 0.025f, 0.1f});
}

void PlayerCameraController::BigExplosionShake(Engine::Vector2 position) {
    float d = 0;
    if (!LocalDistance(position, d) || d > 12) return;
    // At 10 away the strength is 1; the cap of 2 is reached at 8 away.
    Shake({std::min((12 - d) * 0.5f, 2.0f), 0.3f, 0.025f, 0.25f});
}

}  // namespace Tarvex
