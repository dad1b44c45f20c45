/*
 * Switches components on and off, and hands their routines and delayed calls to the one Runtime.
 * m_Enabled holds what was asked for, while m_EnableCalled tells whether OnEnable has run without
 * its OnDisable yet; SetEnabled keeps the two callbacks paired by it. Those hooks, and methods
 * called by name, run inside Runtime::Guard.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

const ClassInfo& Component::StaticClass() {
    // The end of every base chain: base stays null, which stops the lookups, and create stays
    // empty, so no plain Component can be made by name.
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = "Component";
        return i;
    }();
    return info;
}

const ClassInfo& Component::GetClass() const { return StaticClass(); }

Transform& Component::GetTransform() const { return m_GameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    // Comes before the return below, so the runtime hears of the change even while the object is
    // inactive.
    Runtime::Get().RefreshCallbacks(this);
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy() || !m_Awoken || m_Destroyed) return;
    if (enabled && !m_EnableCalled) {
        // Set before the hook runs: if OnEnable calls SetEnabled(false), the nested call sees the
        // flag and runs OnDisable once.
        m_EnableCalled = true;
        Runtime::Guard("OnEnable", this, [this] { OnEnable(); });
        // A component enabled for the first time still has its Start to come; one that has started
        // is not queued again.
        if (!m_Started) Runtime::Get().m_PendingStart.push_back(this);
    } else if (!enabled && m_EnableCalled) {
        m_EnableCalled = false;
        Runtime::Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Destroyed || !m_GameObject || !m_GameObject->ActiveInHierarchy()) {
        Log::Warning(Str("Routine not started: ", ClassName(), " on ", m_GameObject ? m_GameObject->Name() : "?",
                         " is inactive"));
        return {};
    }
    return Runtime::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Runtime::Get().StopRoutines(*this); }

void Component::Invoke(const std::string& method, float delaySeconds) {
    // A repeat time of 0 marks a single call.
    Runtime::Get().ScheduleInvoke(*this, method, delaySeconds, 0);
}

void Component::InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
    Runtime::Get().ScheduleInvoke(*this, method, delaySeconds, repeatSeconds);
}

// A pointer to the name cancels that method's calls; null stands for all of this component's
// calls.
void Component::CancelInvoke(const std::string& method) { Runtime::Get().CancelInvoke(*this, &method); }
void Component::CancelInvoke() { Runtime::Get().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return Runtime::Get().IsInvoking(*this, method); }

bool Component::CallMethod(const std::string& method, const ValueList& args) {
    const MethodInfo* info = GetClass().FindMethod(method);
    if (!info) {
        Log::Error(Str("No method ", method, " on ", ClassName()));
        return false;
    }
    // Stays false unless the call returns and says the arguments fitted, so a method that does not
    // return normally is also reported as a failure.
    bool fitted = false;
    Runtime::Guard(method.c_str(), this, [&] { fitted = info->call(*this, args); });
    if (!fitted) Log::Error(Str("Arguments do not fit ", ClassName(), ".", method));
    return fitted;
}

} // namespace Engine
