#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine::Gfx {
class Camera;
}

namespace Tarvex {

// The battle camera: follows its target with a fixed depth and a random
// jitter that shakes raise and lower over time; gunfire of the local player
// and explosions near the local soldier shake it by horizontal distance.
// A scene that sets its horizontal bounds keeps the view inside them, so
// the world's ends (where the ground stops) never come into view.
// One per battle scene.
class PlayerCameraController : public Engine::Component {
    ENGINE_COMPONENT(PlayerCameraController)
public:
    struct CameraShakeParameter {
        float Amount = 1;
        float StepAmount = 0.3f;
        float TimeStep = 0.025f;
        float MaxShakeTime = 0.25f;
    };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static PlayerCameraController* Instance() { return m_Instance.Get(); }

    Engine::Transform* Target() const { return m_Target; }
    void SetTarget(Engine::Transform* target) { m_Target = target; }
    float RandomShake() const { return m_RandomShake; }
    void SetRandomShake(float shake) { m_RandomShake = shake; }
    Engine::Gfx::Camera* Camera() const { return m_Camera; }

    void MoveInstantly();
    void Shake(const CameraShakeParameter& parameter);
    void GunShake(Engine::Vector2 position, float shakeDistance, float shakeAmount);
    void SmallExplosionShake(Engine::Vector2 position);
    void BigExplosionShake(Engine::Vector2 position);
    // The centre x that keeps a view of `halfWidth` inside [left, right]
    // (the middle when the bounds are narrower than the view); x itself
    // when there are no bounds (right <= left).
    static float ClampToBounds(float x, float halfWidth, float left, float right);
    bool HasBounds() const { return m_HorizontalBounds.y > m_HorizontalBounds.x; }

    Engine::Transform* m_Target = nullptr;
    float m_SmoothTime = 0.3f;
    // Half the visible height; 0 keeps the camera's own.
    float m_OrthographicSize = 0;
    // The world's left and right ends the view keeps within; unset (0, 0)
    // lets the camera go anywhere.
    Engine::Vector2 m_HorizontalBounds{};
    // How far above its target the view's centre stands: raised, the
    // fight fills the screen and little ground shows below the feet.
    float m_FramingHeight = 0;

private:
    Engine::Routine CoShake(CameraShakeParameter parameter);
    bool LocalDistance(Engine::Vector2 position, float& d) const;
    float Bounded(float x) const;

    float m_RandomShake = 0;
    Engine::Vector3 m_SmoothVelocity{};
    float m_PosZ = 0;
    Engine::Gfx::Camera* m_Camera = nullptr;
    Engine::RoutineHandle m_CoShake;
    static Engine::Handle<PlayerCameraController> m_Instance;
};

}  // namespace Tarvex
