/*
 * Collects the screens of one scene, brings them to a common starting state and then moves between
 * them. Initialize has to run before language broadcasts reach any screen, since it fills m_Views
 * and adds the listener. The static calls act on m_Instance and do nothing while there is none.
 * Screens are held through handles, so one that has been destroyed is skipped instead of being
 * called.
 */
#include "app/view/ViewManager.h"

#include "app/DependencyController.h"
#include "app/i18n/LanguageManager.h"
#include "engine/core/Runtime.h"

namespace Tarvex::View {

ENGINE_REGISTER(ViewManager, Engine::Component) {
    c.Field("m_DefaultView", &ViewManager::m_DefaultView);
    c.Field("m_ActiveViewsAfterInit", &ViewManager::m_ActiveViewsAfterInit);
}

ViewManager* ViewManager::m_Instance = nullptr;

void ViewManager::Awake() { m_Instance = this; }

void ViewManager::OnDestroy() {
    // When the next scene's manager has already woken, m_Instance points to it, and this one's end
    // must not clear it.
    if (m_Instance == this) m_Instance = nullptr;
}

void ViewManager::Initialize() {
    if (auto* language = I18N::LanguageManager::Instance(); language && !m_LanguageSubscribed) {
        // Tied to this manager: once its scene goes, the listener goes too.
        language->OnLanguageChanged().AddListener(
            *this, [this](const I18N::LanguageScheme& locale) { BroadcastLanguageChange(locale); });
        m_LanguageSubscribed = true;
    }

    // Emptying the list first keeps a second Initialize from listing every screen twice.
    m_Views.clear();
    for (Engine::GameObject* root : Engine::Runtime::Get().RootObjects(GetGameObject().SceneId()))
        for (ViewBase* view : root->GetComponentsInChildren<ViewBase>(true)) m_Views.push_back(view);

    const auto texts = I18N::LanguageManager::DataPtr();
    // Every screen is initialised, given its texts and hidden before the first one is shown, so an
    // OnShow hook can count on the other screens being set up.
    for (ViewBase* view : Views()) {
        view->Initialize();
        view->OnLanguageChanged(*texts);
        view->HideWithoutTrigger();
    }
    // These screens do not become the current one, so a later SwitchView leaves them up.
    for (ViewBase* view : m_ActiveViewsAfterInit)
        if (view) view->Show();
    if (m_DefaultView) {
        m_CurrentView = m_DefaultView;
        m_DefaultView->Show();
    }
    for (ViewBase* view : Views()) view->PostInitialize();
    DependencyController::SetLoaded(ClassName(), DependencyType::Local);
}

ViewBase* ViewManager::CurrentView() { return m_Instance ? m_Instance->m_CurrentView.Get() : nullptr; }

void ViewManager::SwitchView(ViewBase* newView) {
    if (!m_Instance) return;
    if (ViewBase* current = m_Instance->m_CurrentView.Get()) current->Hide();
    // Stored before Show, so CurrentView already gives the new screen inside its OnShow. Passing
    // null just hides the old screen and leaves none current.
    m_Instance->m_CurrentView = newView;
    if (newView) newView->Show();
}

void ViewManager::DisplayAsPopup(ViewBase* popupView) {
    if (!m_Instance) return;
    m_Instance->m_PopupView = popupView;
    if (popupView) popupView->Show();
}

void ViewManager::HidePopup() {
    if (!m_Instance) return;
    if (ViewBase* popup = m_Instance->m_PopupView.Get()) popup->Hide();
    m_Instance->m_PopupView = nullptr;
}

void ViewManager::Activate(ViewBase* displayView) {
    if (!m_Instance) return;
    if (displayView) SwitchView(displayView);
    m_Instance->StartRoutine(m_Instance->CoActivateDetectPause());
}

Engine::Routine ViewManager::CoActivateDetectPause() {
    co_await Engine::WaitForSecondsRealtime(0.1f);
    m_DetectPause = true;
}

void ViewManager::Deactivate() {
    if (!m_Instance) return;
    if (ViewBase* current = m_Instance->m_CurrentView.Get()) current->Hide();
    m_Instance->m_DetectPause = false;
}

void ViewManager::HandleEscape() {
    if (!m_Instance) return;
    // A popup takes the key alone; the current screen gets it only when no popup is left.
    if (ViewBase* popup = m_Instance->m_PopupView.Get()) {
        popup->Escape();
    } else if (ViewBase* current = m_Instance->m_CurrentView.Get()) {
        current->Escape();
    }
}

void ViewManager::BroadcastLanguageChange(const I18N::LanguageScheme& locale) {
    for (ViewBase* view : Views()) view->OnLanguageChanged(locale);
}

// Returns a fresh list, so callers loop over a copy and not over m_Views itself.
std::vector<ViewBase*> ViewManager::Views() const {
    std::vector<ViewBase*> out;
    for (const auto& view : m_Views)
        if (view) out.push_back(view.Get());
    return out;
}

} // namespace Tarvex::View
