#pragma once
#include <string>
#include <vector>

#include "app/i18n/LanguageScheme.h"
#include "app/view/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex::View {

// Base of every screen. The screen's content hangs under one root object
// (m_ViewObject, set in the scene) that is shown and hidden; screens are
// initialised once by the scene's ViewManager and never created per visit.
class ViewBase : public Engine::Component {
    ENGINE_COMPONENT(ViewBase)
public:
    Engine::GameObject* ViewObject() const { return m_ViewObject; }
    bool Initialized() const { return m_Initialized; }

    // Once: registers the screen's class name as Local, then OnInitialized.
    void Initialize();
    void PostInitialize() { OnPostInitialize(); }
    void Escape() { OnEscaped(); }
    void Show();
    void Hide();
    void HideWithoutTrigger();

    // Calls onReady once every named screen class has registered.
    void WaitDependencyViews(std::vector<std::string> depsViews, VoidCallback onReady);
    template <class... Views>
    void WaitDependencyViews(VoidCallback onReady) {
        WaitDependencyViews(std::vector<std::string>{Views::StaticClass().name...}, std::move(onReady));
    }

    void PlayClickSound();
    void PlayCancelSound();
    void PlayErrorSound();
    void PlayPurchasedSound();

    // Hooks.
    virtual void OnInitialized() {}
    virtual void OnPostInitialize() {}
    virtual void OnEscaped() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnLanguageChanged(const I18N::LanguageScheme& locale) = 0;

    Engine::GameObject* m_ViewObject = nullptr;

private:
    Engine::Routine CoWaitDependencyViews(std::vector<std::string> depsViews, VoidCallback onReady);
    void SetViewActive(bool active);

    bool m_Initialized = false;
};

} // namespace Tarvex::View
