#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tarvex {

// A control that takes part in the stored layout: its save key and the
// position and scale it started with; Reinitialize applies the stored
// "layout_" + key + "_x", "_y" and "_scale" (defaults: the start values).
class CustomLayoutReceiver : public Engine::Component {
    ENGINE_COMPONENT(CustomLayoutReceiver)
public:
    void Start() override;
    void Reinitialize();
    bool Initialized() const { return m_Initialized; }

    std::string m_SaveKey;

private:
    bool m_Remembered = false;
    Engine::Vector3 m_DefaultPosition{};
    float m_DefaultScale = 1;
    bool m_Initialized = false;
};

// Collects the battle scene's layout receivers, is ready once each has
// applied its stored layout, and re-applies one key's layout when the
// editor announces a change. One per battle scene.
class InGameLayoutManager : public Engine::Component {
    ENGINE_COMPONENT(InGameLayoutManager)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static InGameLayoutManager* Instance() { return m_Instance.Get(); }
    void UpdateLayout(const std::string& key);
    std::size_t ReceiverCount() const { return m_Receivers.size(); }

private:
    Engine::Routine CoStart();
    std::vector<Engine::Handle<CustomLayoutReceiver>> m_Receivers;
    static Engine::Handle<InGameLayoutManager> m_Instance;
};

}  // namespace Tarvex
