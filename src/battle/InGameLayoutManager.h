#pragma once
#include <string>
#include <vector>

#include "app/ui/CustomLayoutReceiver.h"
#include "engine/core/Component.h"

namespace Tarvex {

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

private:
    Engine::Routine CoStart();
    std::vector<Engine::Handle<UI::CustomLayoutReceiver>> m_Receivers;
    static Engine::Handle<InGameLayoutManager> m_Instance;
};

}  // namespace Tarvex
