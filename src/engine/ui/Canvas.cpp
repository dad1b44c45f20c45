/*
 * Lays out the widget trees and, on request, lists their widgets in drawing order. Each root
 * canvas is built in two passes: lists are first fitted to their content, then Visit walks from
 * the root down, handing each child its parent's rectangle, scale, alpha, pointer blocking and
 * clip. The order is needed because the downward walk uses the sizes that the fitting pass set.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAnimator.h"

namespace Engine::UI {

ENGINE_REGISTER(Canvas, UIBehaviour) { Canvas::Describe(c); }

void Canvas::Describe(ClassBuilder<Canvas>& c) { c.Field("m_SortOrder", &Canvas::m_SortOrder); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Runtime::Get().FindObjectsOfType<Canvas>()) {
        // The search starts at the parent, so that a canvas does not find itself and count as
        // nested.
        const GameObject* parent = c->GetGameObject().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // nested: part of its parent's tree
        roots.push_back(c);
    }
    // Stable, so canvases of equal order keep the sequence in which they were found.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->m_SortOrder < b->m_SortOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) c->Build(nullptr);
}

std::vector<UINode> Canvas::BuildNodes() {
    std::vector<UINode> nodes;
    for (Canvas* c : RootCanvases()) c->Build(&nodes);
    return nodes;
}

namespace {

// What a widget passes down to its children; Build makes the first one, covering the full canvas.
struct Inherited {
    Rect rect;
    Vector2 scale;
    float alpha;
    bool blocks;
    Rect clip;
};

void Visit(GameObject& object, const Inherited& parent, std::vector<UINode>* out, bool isRoot) {
    // Leaves out the whole subtree, as the children are reached from here alone.
    if (!object.ActiveInHierarchy()) return;
    UINode node;
    node.object = &object;
    node.clip = parent.clip;
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocks;
    auto* anim = object.GetComponent<UIAnimator>();
    // A disabled animator counts as none, so its offset, scale and alpha have no effect.
    if (anim && !anim->Enabled()) anim = nullptr;
    auto* rt = object.GetComponent<RectTransform>();
    if (rt && !isRoot) {
        rt->Compute(parent.rect, parent.scale, anim ? anim->Offset() : Vector2{}, anim ? anim->Scale() : 1.0f);
        node.rect = rt->WorldRect();
        node.scale = rt->WorldScale();
    } else {
        // The root takes the full canvas whatever its own transform says, and an object without a
        // RectTransform passes its parent's rectangle on to its children.
        node.rect = parent.rect;
        node.scale = parent.scale;
        if (rt) rt->Compute(parent.rect, parent.scale, {}, 1.0f);
    }
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Cuts off what was inherited, not the object's own animator, which is still applied
        // below. With inherited alpha 0.5, group 0.5 and animator 0.8, the node gets 0.2, or 0.4
        // when the group ignores its parents.
        if (group->IgnoreParentGroups()) {
            node.alpha = group->Alpha();
            node.blocksRaycasts = group->BlocksRaycasts();
        } else {
            node.alpha *= group->Alpha();
            node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    if (anim) {
        node.alpha *= anim->Alpha();
        node.blocksRaycasts = node.blocksRaycasts && anim->Interactable();
    }
    bool clips = false;
    for (auto& c : object.Components())
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->Enabled() && b->ClipsChildren()) clips = true;
    // Must come before the children are visited, since their rectangles are computed from what
    // Arrange sets.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        const Vector2 size = rt ? rt->LocalSize() : Vector2{node.rect.w, node.rect.h};
        group->Arrange(size);
    }
    if (out) out->push_back(node);
    // The clip narrows for the children; the masking widget itself keeps the clip it was given.
    Inherited next{node.rect, node.scale, node.alpha, node.blocksRaycasts, clips ? node.clip.Intersect(node.rect) : node.clip};
    for (Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), next, out, false);
}

} // namespace

void Canvas::Build(std::vector<UINode>* out) {
    GameObject& root = GetGameObject();
    // Lists that size themselves from their children: deepest first.
    auto groups = root.GetComponentsInChildren<LayoutGroup>();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->Enabled()) (*it)->FitContent();
    const Rect full{0, 0, Width, Height};
    Visit(root, Inherited{full, {1, 1}, 1, true, full}, out, true);
}

} // namespace Engine::UI
