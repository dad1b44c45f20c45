#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvex {

class AutoHeal;
class Health;

using AutoHealEvent = Engine::Event<AutoHeal&>;

// Regenerates the Health on its object by a fixed amount at a fixed interval
// while it is not full, optionally only while a living player's soldier is
// near. Runs on the device with authority over the health only, so a unit
// seen on two devices regenerates once.
class AutoHeal : public Engine::Component {
    ENGINE_COMPONENT(AutoHeal)
public:
    void Start() override;
    void Update() override;

    Tarvex::Health* Health() const { return m_Health.Get(); }
    float HealAmount() const { return m_HealAmount; }
    void SetHealAmount(float v) { m_HealAmount = v; }
    float Duration() const { return m_Duration; }
    void SetDuration(float v) { m_Duration = v; }
    bool OnlyHealWhenNearByThePlayer() const { return m_OnlyHealWhenNearByThePlayer; }
    void SetOnlyHealWhenNearByThePlayer(bool v) { m_OnlyHealWhenNearByThePlayer = v; }
    float HealDistance() const { return m_HealDistance; }
    void SetHealDistance(float v) { m_HealDistance = v; }
    AutoHealEvent& OnHealStarted() { return m_OnHealStarted; }
    AutoHealEvent& OnHealed() { return m_OnHealed; }
    AutoHealEvent& OnHealFinished() { return m_OnHealFinished; }

    // Scene data.
    float m_HealAmount = 1;
    float m_Duration = 1;
    bool m_OnlyHealWhenNearByThePlayer = false;
    float m_HealDistance = 3;

private:
    void Stop();
    Engine::Handle<Tarvex::Health> m_Health;
    AutoHealEvent m_OnHealStarted, m_OnHealed, m_OnHealFinished;
    float m_Time = 0;
};

}  // namespace Tarvex
