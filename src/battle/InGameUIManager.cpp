#include "battle/InGameUIManager.h"

#include "app/DependencyController.h"
#include "app/view/EscapeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tarvex {

Engine::Handle<InGameUIManager> InGameUIManager::m_Instance;

ENGINE_REGISTER(InGameUIManager, Engine::Component) { c.Field("m_ChatPanel", &InGameUIManager::m_ChatPanel); }
ENGINE_REGISTER(InGameInputManager, Engine::Component) {}
ENGINE_REGISTER(InGameLayoutManager, Engine::Component) {}

void InGameUIManager::Start() {
    m_Instance = this;
    // The back key closes an open chat before anything else of the battle.
    View::EscapeManager::AddPanel(
        View::EscapeStage::BattleChat, GetGameObject(),
        [this] {
            if (!m_ChatPanel || !m_ChatPanel->ActiveSelf()) return false;
            m_ChatPanel->SetActive(false);
            return true;
        },
        View::EscapeSound::Click);
    DependencyController::SetLoaded("InGameUIManager", DependencyType::Local);
}

void InGameUIManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void InGameUIManager::ShowNotifier(const std::string& hexColor, const std::string& text, float seconds,
                                   bool ignoreTimeScale) {
    m_NotifierColor = hexColor;
    m_NotifierText = text;
    ++m_NotifierCount;
    Engine::Log::Info(Engine::Str("Notifier (", hexColor, ", ", seconds, ignoreTimeScale ? " s real): " : " s): ", text));
}

void InGameInputManager::Start() { DependencyController::SetLoaded("InGameInputManager", DependencyType::Local); }

void InGameLayoutManager::Start() { DependencyController::SetLoaded("InGameLayoutManager", DependencyType::Local); }

}  // namespace Tarvex
