/*
 * Registers Probe's fields and two of its methods by name, so that tests can call them through
 * strings.
 */
#include "Probe.h"

ENGINE_REGISTER(Probe, Engine::Component) {
    c.Field("m_Tag", &Probe::m_Tag);
    c.Field("m_Count", &Probe::m_Count);
    c.Field("m_Target", &Probe::m_Target);
    c.Field("m_Points", &Probe::m_Points);
    c.Method("Ping", &Probe::Ping);
    c.Remote("Add", &Probe::Add, Engine::CallPolicy::Open);
}
