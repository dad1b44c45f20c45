#include "battle/InGameEnvironmentManager.h"

#include "app/DependencyController.h"

namespace Tarvex {

Engine::Handle<InGameEnvironmentManager> InGameEnvironmentManager::m_Instance;

ENGINE_REGISTER(InGameEnvironmentManager, Engine::Component) {}

void InGameEnvironmentManager::Awake() {
    m_Instance = this;
    DependencyController::SetLoaded("InGameEnvironmentManager", DependencyType::Local);
}

void InGameEnvironmentManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

}  // namespace Tarvex
