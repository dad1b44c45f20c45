/*
 * Gives screens their one-time set-up, their showing and hiding through one root object, and a
 * wait for other classes that register with DependencyController.
 */
#include "app/view/ViewBase.h"

#include "app/DependencyController.h"
#include "app/audio/AudioManager.h"
#include "engine/core/Log.h"

namespace Tarvex::View {

ENGINE_REGISTER(ViewBase, Engine::Component) { c.Field("m_ViewObject", &ViewBase::m_ViewObject); }

void ViewBase::Initialize() {
    if (m_Initialized) return;
    DependencyController::SetLoaded(ClassName(), DependencyType::Local);
    // Set before the hook, so an Initialize call made from inside OnInitialized returns at once.
    m_Initialized = true;
    OnInitialized();
}

void ViewBase::Show() {
    // The root is switched on before OnShow runs; Hide likewise switches it off before OnHide.
    SetViewActive(true);
    OnShow();
}

void ViewBase::Hide() {
    SetViewActive(false);
    OnHide();
}

void ViewBase::HideWithoutTrigger() { SetViewActive(false); }

void ViewBase::SetViewActive(bool active) {
    if (m_ViewObject) {
        m_ViewObject->SetActive(active);
    } else {
        Engine::Log::Warning(Engine::Str("Screen ", ClassName(), " has no view object."));
    }
}

void ViewBase::WaitDependencyViews(std::vector<std::string> depsViews, VoidCallback onReady) {
    StartRoutine(CoWaitDependencyViews(std::move(depsViews), std::move(onReady)));
}

// Both arguments are taken by value because the coroutine outlives the call that started it, and
// references could dangle during the wait.
Engine::Routine ViewBase::CoWaitDependencyViews(std::vector<std::string> depsViews, VoidCallback onReady) {
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(depsViews));
    if (onReady) onReady();
}

void ViewBase::PlayClickSound() { AudioManager::PlayClickSound(); }
void ViewBase::PlayCancelSound() { AudioManager::PlayCancelSound(); }
void ViewBase::PlayErrorSound() { AudioManager::PlayErrorSound(); }
void ViewBase::PlayPurchasedSound() { AudioManager::PlayPurchasedSound(); }

} // namespace Tarvex::View
