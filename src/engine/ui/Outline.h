#pragma once
#include "engine/core/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Draws an outline around the text or image of its object: the text again
// at four offsets, or a frame around the image.
class Outline : public UIBehaviour {
    ENGINE_COMPONENT(Outline)
public:
    Color EffectColor() const { return m_EffectColor; }
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectColor(Color c) { m_EffectColor = c; }

    // The enabled outline of an object, if any.
    static const Outline* Of(const GameObject& object);

    static void Describe(ClassBuilder<Outline>& c);

private:
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
};

} // namespace Engine::UI
