#include "engine/ui/Outline.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

ENGINE_REGISTER(Outline, UIBehaviour) { Outline::Describe(c); }

void Outline::Describe(ClassBuilder<Outline>& c) {
    c.Field("m_EffectColor", &Outline::m_EffectColor);
    c.Field("m_EffectDistance", &Outline::m_EffectDistance);
}

const Outline* Outline::Of(const GameObject& object) {
    auto* o = object.GetComponent<Outline>();
    return o && o->Enabled() ? o : nullptr;
}

} // namespace Engine::UI
