/*
 * Adds armour to a unit in timed steps on the device that controls it. Update first rules out full
 * armour and, if the option is set, the absence of living players in range; both cases go through
 * Stop, which discards the time gathered so far. Otherwise it runs the timer up to the interval,
 * calls Repair and starts again from zero.
 */
#include "characters/AutoRepair.h"

#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/HealthTypes.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tarvex {

ENGINE_REGISTER(AutoRepair, Engine::Component) {
    c.Field("m_RepairAmount", &AutoRepair::m_RepairAmount);
    c.Field("m_Duration", &AutoRepair::m_Duration);
    c.Field("m_OnlyRepairWhenNearByThePlayer", &AutoRepair::m_OnlyRepairWhenNearByThePlayer);
    c.Field("m_RepairDistance", &AutoRepair::m_RepairDistance);
}

void AutoRepair::Start() { m_Armor = GetGameObject().GetComponent<Tarvex::Armor>(); }

void AutoRepair::Stop() {
    // Zero means no interval has begun, so repeated calls while repairs are blocked raise no
    // further event.
    if (m_Time > 0) {
        m_Time = 0;
        m_OnRepairFinished.Invoke(*this);
    }
}

void AutoRepair::Update() {
    Tarvex::Armor* target = m_Armor.Get();
    if (!target || !PlayerController::Instance() || !InGameManager::Instance()) return;
    // Only the device that settles this armour regenerates it.
    const bool authority = target->ControlByMaster() ? Net::IsHost() : Net::IsMine(target->GetGameObject());
    if (!authority) return;
    if (target->Full()) {
        Stop();
        return;
    }
    if (m_OnlyRepairWhenNearByThePlayer) {
        bool near = false;
        const Engine::Vector3 here = GetTransform().Position();
        for (PlayerController* p : InGameManager::Instance()->Players()) {
            if (p->Dead()) continue;
            if (Engine::Vector3::Distance(p->GetTransform().Position(), here) <= m_RepairDistance) {
                near = true;
                break;
            }
        }
        if (!near) {
            Stop();
            return;
        }
    }
    // The timer is back at zero after a repair, so the started event comes at the head of each
    // interval, not just the first.
    if (m_Time <= 0) m_OnRepairStarted.Invoke(*this);
    m_Time += Engine::Time::DeltaTime();
    if (m_Time >= m_Duration) {
        m_Time = 0;
        target->Repair(Net::ViewId(target->GetGameObject()), m_RepairAmount,
                     static_cast<std::uint8_t>(ArmorRepairType::Regeneration));
        m_OnRepaired.Invoke(*this);
        // The timer is already zero here, so the Stop of the next Update does not raise the
        // finished event a second time.
        if (target->Full()) m_OnRepairFinished.Invoke(*this);
    }
}

}  // namespace Tarvex
