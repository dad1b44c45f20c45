#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvex {

class AutoRepair;
class Armor;

using AutoRepairEvent = Engine::Event<AutoRepair&>;

// Regenerates the Armor on its object by a fixed amount at a fixed interval
// while it is not full, optionally only while a living player's soldier is
// near. Runs on the device with authority over the armour only, so a unit
// seen on two devices regenerates once.
class AutoRepair : public Engine::Component {
    ENGINE_COMPONENT(AutoRepair)
public:
    void Start() override;
    void Update() override;

    Tarvex::Armor* Armor() const { return m_Armor.Get(); }
    void SetRepairAmount(float v) { m_RepairAmount = v; }
    float Duration() const { return m_Duration; }
    void SetDuration(float v) { m_Duration = v; }
    AutoRepairEvent& OnRepairStarted() { return m_OnRepairStarted; }
    AutoRepairEvent& OnRepaired() { return m_OnRepaired; }
    AutoRepairEvent& OnRepairFinished() { return m_OnRepairFinished; }

    // Scene data.
    float m_RepairAmount = 1;
    float m_Duration = 1;
    bool m_OnlyRepairWhenNearByThePlayer = false;
    float m_RepairDistance = 3;

private:
    void Stop();
    Engine::Handle<Tarvex::Armor> m_Armor;
    AutoRepairEvent m_OnRepairStarted, m_OnRepaired, m_OnRepairFinished;
    float m_Time = 0;
};

}  // namespace Tarvex
