/*
 * Heals a unit step by step: on the controlling device, Update checks whether healing may run,
 * advances one timer and calls Heal when an interval is complete. Full health or, where asked for,
 * the lack of a living player in range ends the run through Stop, which drops the partial
 * interval. The timer doubles as the state: above zero, an interval is under way.
 */
#include "characters/AutoHeal.h"

#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Health.h"
#include "characters/HealthTypes.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tarvex {

ENGINE_REGISTER(AutoHeal, Engine::Component) {
    c.Field("m_HealAmount", &AutoHeal::m_HealAmount);
    c.Field("m_Duration", &AutoHeal::m_Duration);
    c.Field("m_OnlyHealWhenNearByThePlayer", &AutoHeal::m_OnlyHealWhenNearByThePlayer);
    c.Field("m_HealDistance", &AutoHeal::m_HealDistance);
}

void AutoHeal::Start() { m_Health = GetGameObject().GetComponent<Tarvex::Health>(); }

void AutoHeal::Stop() {
    // While healing is blocked, Update calls this every frame; the test raises the finished event
    // once, and only if an interval had begun.
    if (m_Time > 0) {
        m_Time = 0;
        m_OnHealFinished.Invoke(*this);
    }
}

void AutoHeal::Update() {
    Tarvex::Health* target = m_Health.Get();
    if (!target || !PlayerController::Instance() || !InGameManager::Instance()) return;
    // Only the device that settles this health regenerates it.
    const bool authority = target->ControlByMaster() ? Net::IsHost() : Net::IsMine(target->GetGameObject());
    if (!authority) return;
    if (target->FullHealth()) {
        Stop();
        return;
    }
    if (m_OnlyHealWhenNearByThePlayer) {
        bool near = false;
        const Engine::Vector3 here = GetTransform().Position();
        for (PlayerController* p : InGameManager::Instance()->Players()) {
            if (p->Dead()) continue;
            if (Engine::Vector3::Distance(p->GetTransform().Position(), here) <= m_HealDistance) {
                near = true;
                break;
            }
        }
        if (!near) {
            Stop();
            return;
        }
    }
    if (m_Time <= 0) m_OnHealStarted.Invoke(*this);
    m_Time += Engine::Time::DeltaTime();
    if (m_Time >= m_Duration) {
        // Time beyond the interval is dropped: with an interval of 1 and frames of 0.4, the heal
        // comes at 1.2 and counting restarts at 0.
        m_Time = 0;
        target->Heal(Net::ViewId(target->GetGameObject()), m_HealAmount,
                     static_cast<std::uint8_t>(HealthHealType::Regeneration));
        m_OnHealed.Invoke(*this);
        if (target->FullHealth()) m_OnHealFinished.Invoke(*this);
    }
}

}  // namespace Tarvex
