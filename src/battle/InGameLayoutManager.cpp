/*
 * Runs a start-up coroutine that gathers the layout receivers, checks them frame by frame until
 * they are initialized, waits for the settings and subscribes to their layout changes. Only then
 * does it report itself loaded, which InGameManager waits for before it sets up the battle.
 */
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

ENGINE_REGISTER(InGameLayoutManager, Engine::Component) {}

void InGameLayoutManager::Awake() { m_Instance = this; }

void InGameLayoutManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void InGameLayoutManager::Start() { StartRoutine(CoStart()); }

Engine::Routine InGameLayoutManager::CoStart() {
    m_Receivers.clear();
    // Receivers are gathered once, so one created later gets no updates from here.
    for (UI::CustomLayoutReceiver* r : Engine::Runtime::Get().FindObjectsOfType<UI::CustomLayoutReceiver>()) m_Receivers.emplace_back(r);
    while (true) {
        bool all = true;
        // A receiver destroyed in the meantime counts as done; otherwise its empty handle would
        // hold up the battle for good.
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

// Several receivers may share a key, and each match is applied anew.
void InGameLayoutManager::UpdateLayout(const std::string& key) {
    for (auto& h : m_Receivers)
        if (UI::CustomLayoutReceiver* r = h.Get(); r && r->m_SaveKey == key) r->Reinitialize();
}

}  // namespace Tarvex
