#pragma once
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Fades, disables and hides from pointers a widget and everything under it.
// Groups multiply their alpha down the hierarchy, and a group that is not
// interactable or does not block pointers makes its whole subtree so,
// unless a group below sets m_IgnoreParentGroups.
class CanvasGroup : public UIBehaviour {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float Alpha() const { return m_Alpha; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }

    // Whether the groups and animators from this object up allow its
    // controls to be used.
    static bool AllowsInteraction(const GameObject& object);

    static void Describe(ClassBuilder<CanvasGroup>& c);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine::UI
