#include "battle/InGameLayoutManager.h"

#include "app/DependencyController.h"
#include "app/settings/GameSettingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"

namespace Tarvex {

Engine::Handle<InGameLayoutManager> InGameLayoutManager::m_Instance;

ENGINE_REGISTER(CustomLayoutReceiver, Engine::Component) { c.Field("m_SaveKey", &CustomLayoutReceiver::m_SaveKey); }
ENGINE_REGISTER(InGameLayoutManager, Engine::Component) {}

void CustomLayoutReceiver::Start() {
    if (m_SaveKey.empty()) {
        Engine::Log::Warning(GetGameObject().Name() +
                             " doesn't have save key. Changing the position of this button will be ignored.");
        m_Initialized = true;
        return;
    }
    Reinitialize();
    m_Initialized = true;
}

void CustomLayoutReceiver::Reinitialize() {
    auto* rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (!m_Remembered) {
        m_Remembered = true;
        const Engine::Vector2 p = rect ? rect->AnchoredPosition() : Engine::Vector2{};
        m_DefaultPosition = {p.x, p.y, GetTransform().LocalPosition().z};
        m_DefaultScale = GetTransform().LocalScale().x;
    }
    if (m_SaveKey.empty()) return;
    const std::string key = "layout_" + m_SaveKey;
    const float x = Engine::Prefs::GetFloat(key + "_x", m_DefaultPosition.x);
    const float y = Engine::Prefs::GetFloat(key + "_y", m_DefaultPosition.y);
    const float scale = Engine::Prefs::GetFloat(key + "_scale", m_DefaultScale);
    if (rect) rect->SetAnchoredPosition({x, y});
    GetTransform().SetLocalScale({scale, scale, scale});
}

void InGameLayoutManager::Awake() { m_Instance = this; }

void InGameLayoutManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void InGameLayoutManager::Start() { StartRoutine(CoStart()); }

Engine::Routine InGameLayoutManager::CoStart() {
    m_Receivers.clear();
    for (CustomLayoutReceiver* r : Engine::Runtime::Get().FindObjectsOfType<CustomLayoutReceiver>()) m_Receivers.emplace_back(r);
    while (true) {
        bool all = true;
        for (auto& h : m_Receivers)
            if (h.Get() && !h->Initialized()) {
                all = false;
                break;
            }
        if (all) break;
        co_await Engine::NextFrame{};
    }
    co_await DependencyController::WaitUntilDependencyLoaded("GameSettingManager");
    if (GameSettingManager* s = GameSettingManager::Instance())
        s->OnLayoutUpdated().AddListener(*this, [this](const std::string& key) { UpdateLayout(key); });
    DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local);
}

void InGameLayoutManager::UpdateLayout(const std::string& key) {
    for (auto& h : m_Receivers)
        if (CustomLayoutReceiver* r = h.Get(); r && r->m_SaveKey == key) r->Reinitialize();
}

}  // namespace Tarvex
