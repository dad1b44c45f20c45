#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Base of every behaviour attached to a game object. Callbacks, in order:
// Awake when the object first becomes active (at creation for an active
// object, before any Start), OnEnable/OnDisable synchronously inside
// SetActive and SetEnabled, Start once before the first Update, then Update,
// LateUpdate (after every Update) and FixedUpdate (per fixed step; none while
// the time scale is 0), and OnDestroy. Routines of a component stop when its
// object is deactivated or it is destroyed (not when only the component is
// disabled).
class Component : public Object {
public:
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& GetClass() const;
    // Short class name, e.g. "PlayerDataManager".
    const std::string& ClassName() const { return GetClass().name; }

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by method name (registered with ENGINE_REGISTER).
    void Invoke(const std::string& method, float delaySeconds);
    void InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Calls a registered method by name with arguments; false when the class
    // has no such method or the arguments do not fit its parameters.
    bool CallMethod(const std::string& method, const ValueList& args = {});

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;
    bool m_Destroyed = false;
    int m_RoutineCount = 0;
    std::size_t m_RuntimeIndex = 0;
    std::uint8_t m_Callbacks = 0xFF;  // per-frame callbacks the runtime makes
};

} // namespace Engine
