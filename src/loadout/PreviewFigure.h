#pragma once
#include "engine/core/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Tarvex::View {

// Draws a battle body (a HumanoidRig kept out of the world camera's sight)
// inside this widget's rectangle: every sprite of the body at its bone's
// pose, in the world's drawing order, feet on the box's floor.
class PreviewFigure : public Engine::UI::UIBehaviour {
    ENGINE_COMPONENT(PreviewFigure)
public:
    void SetBody(Engine::GameObject* body) { m_Body = body; }
    Engine::GameObject* Body() const { return m_Body.Get(); }
    void Draw(Engine::UI::DrawContext& ctx, const Engine::UI::UINode& node) override;

    // World units from the feet to the top of the box, and where across the
    // box (0..1) the feet stand.
    float m_ViewHeight = 2.05f;
    float m_FeetX = 0.34f;

private:
    Engine::Handle<Engine::GameObject> m_Body;
};

} // namespace Tarvex::View
