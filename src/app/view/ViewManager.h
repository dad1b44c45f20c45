#pragma once
#include <vector>

#include "app/i18n/LanguageScheme.h"
#include "app/view/ViewBase.h"
#include "engine/core/Component.h"

namespace Tarvex::View {

// The screen switcher of a scene: one current screen, at most one popup on
// top, back-key routing to them, and the language broadcast to every screen.
// The manager of the latest scene to wake is the instance.
class ViewManager : public Engine::Component {
    ENGINE_COMPONENT(ViewManager)
public:
    void Awake() override;
    void OnDestroy() override;

    // Finds and initialises the scene's screens, shows the ones listed to be
    // shown after initialisation and the default one, and registers the
    // manager as Local.
    void Initialize();

    static void SwitchView(ViewBase* newView);
    static void DisplayAsPopup(ViewBase* popupView);
    static void HidePopup();
    // Switches to displayView when given; the back key goes to the screens
    // again 0.1 s of real time later.
    static void Activate(ViewBase* displayView = nullptr);
    // Hides the current screen (it stays current); the back key goes to the
    // battle until Activate.
    static void Deactivate();
    static void HandleEscape();

    void BroadcastLanguageChange(const I18N::LanguageScheme& locale);

    static ViewManager* Instance() { return m_Instance; }
    static ViewBase* CurrentView();
    ViewBase* PopupView() const { return m_PopupView.Get(); }
    // The scene's screens found by Initialize that still exist.
    std::vector<ViewBase*> Views() const;
    bool DetectPause() const { return m_DetectPause; }
    void SetDetectPause(bool detect) { m_DetectPause = detect; }

    ViewBase* m_DefaultView = nullptr;
    std::vector<ViewBase*> m_ActiveViewsAfterInit;

private:
    Engine::Routine CoActivateDetectPause();

    Engine::Handle<ViewBase> m_CurrentView;
    Engine::Handle<ViewBase> m_PopupView;
    std::vector<Engine::Handle<ViewBase>> m_Views;
    bool m_DetectPause = true;
    bool m_LanguageSubscribed = false;

    static ViewManager* m_Instance;
};

} // namespace Tarvex::View
