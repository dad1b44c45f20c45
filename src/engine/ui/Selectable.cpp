#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

ENGINE_REGISTER(Selectable, UIBehaviour) { Selectable::Describe(c); }

void Selectable::Describe(ClassBuilder<Selectable>& c) {
    c.Field("m_Interactable", &Selectable::m_Interactable);
    c.Field("m_TargetGraphic", &Selectable::m_TargetGraphic);
    c.Field("m_NormalColor", &Selectable::m_NormalColor);
    c.Field("m_PressedColor", &Selectable::m_PressedColor);
    c.Field("m_DisabledColor", &Selectable::m_DisabledColor);
}

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetGameObject().GetComponent<Graphic>();
    RefreshTint();
}

void Selectable::Update() { RefreshTint(); }

void Selectable::OnDisable() {
    m_PressCount = 0;
    RefreshTint();
}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    if (!on) m_PressCount = 0;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::RefreshTint() {
    Graphic* g = m_TargetGraphic.Get();
    if (!g) return;
    if (!IsInteractable()) g->SetTint(m_DisabledColor);
    else if (m_PressCount > 0) g->SetTint(m_PressedColor);
    else g->SetTint(m_NormalColor);
}

} // namespace Engine::UI
