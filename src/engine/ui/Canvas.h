#pragma once
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

// A widget of the frame as the layout pass found it.
struct UINode {
    GameObject* object = nullptr;
    Rect rect;               // canvas units
    Vector2 scale{1, 1};     // accumulated widget scale
    float alpha = 1;         // groups and animators multiplied
    bool blocksRaycasts = true;
    Rect clip;               // pointer and drawing area left by masks
};

// The root of a screen-space widget tree: 1280x720 canvas units covering the
// logical screen. Root canvases draw in ascending m_SortOrder (then in
// creation order); within one, widgets draw in hierarchy order (parents
// before children, siblings in order) and pointers hit the last drawn.
// Inactive objects neither draw nor take pointers.
class Canvas : public UIBehaviour {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr float Width = 1280;
    static constexpr float Height = 720;

    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    // Lays out every active canvas at once (sizes of fitted lists, scroll
    // contents and positions are current afterwards).
    static void ForceUpdateCanvases();
    // Lays out every active canvas and lists its widgets in drawing order.
    static std::vector<UINode> BuildNodes();

    // Lays this canvas out; appends its widgets to out when given.
    void Build(std::vector<UINode>* out);

    static void Describe(ClassBuilder<Canvas>& c);

private:
    int m_SortOrder = 0;
};

} // namespace Engine::UI
