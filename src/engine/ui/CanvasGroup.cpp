/*
 * Holds the group settings that the canvas layout reads, and answers whether a control may be used
 * by walking from it to the root.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIAnimator.h"

namespace Engine::UI {

ENGINE_REGISTER(CanvasGroup, UIBehaviour) { CanvasGroup::Describe(c); }

void CanvasGroup::Describe(ClassBuilder<CanvasGroup>& c) {
    c.Field("m_Alpha", &CanvasGroup::m_Alpha);
    c.Field("m_Interactable", &CanvasGroup::m_Interactable);
    c.Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    c.Field("m_IgnoreParentGroups", &CanvasGroup::m_IgnoreParentGroups);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        if (auto* anim = o->GetComponent<UIAnimator>(); anim && anim->Enabled() && !anim->Interactable()) return false;
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            // Tested before the ignore flag: a group that ignores its parents can still refuse by
            // itself, but when it allows, nothing above it is asked.
            if (!group->m_Interactable) return false;
            if (group->m_IgnoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace Engine::UI
