/*
 * Turns changes to a node's layer, active flag and component list into calls on the shared
 * Runtime. A node is active in the hierarchy when its own flag and its parent's hierarchy state
 * are both true, and SetActive pushes that result down the subtree through RefreshActive. New
 * components enter through Attach, which takes ownership, then queues them while the build depth
 * is above zero, or else activates them if the node is active.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const {
    return m_Transform.Parent() ? &m_Transform.Parent()->GetGameObject() : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer == m_Layer) return;
    m_Layer = layer;
    Runtime::Get().LayerChanged.Invoke(*this);
}

void GameObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    GameObject* parent = Parent();
    // A root counts as having an active parent. Under an inactive parent only the own flag
    // changes, and no component is called until that parent turns active.
    RefreshActive(parent ? parent->m_ActiveInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && m_ActiveSelf;
    if (now != m_ActiveInHierarchy) {
        m_ActiveInHierarchy = now;
        Runtime& rt = Runtime::Get();
        // Index loop: a callback may add components.
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            // The component is held by unique_ptr, so this pointer stays good when a callback
            // grows the vector.
            Component* c = m_Components[i].get();
            if (c->m_Destroyed) continue;
            rt.RefreshCallbacks(c);
            if (now) {
                if (rt.m_BuildDepth == 0) rt.ActivateComponent(c);
            } else {
                rt.DeactivateComponent(c);
            }
        }
    }
    // Children are visited even when this object did not change, so that a
    // reparented subtree takes its new parent's state.
    const auto children = m_Transform.Children();
    for (Transform* child : children) child->GetGameObject().RefreshActive(m_ActiveInHierarchy);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->m_GameObject = this;
    m_Components.push_back(std::move(component));
    // Must precede activation: misses are cached too, so a remembered null would hide the new
    // component from its own callbacks.
    ForgetLookups();
    Runtime& rt = Runtime::Get();
    rt.m_ComponentGeneration += 1;
    rt.RegisterComponent(c);
    if (rt.m_BuildDepth > 0) {
        rt.m_PendingAwake.push_back(c);
    } else if (m_ActiveInHierarchy) {
        rt.ActivateComponent(c);
    }
    return c;
}

void GameObject::RememberLookup(const void* key, void* found) const {
    if (m_LookupCount < kLookupSlots) {
        m_Lookups[m_LookupCount++] = {key, found};
        return;
    }
    // Full: the slots take turns.
    m_Lookups[m_LookupNext] = {key, found};
    // With six slots, the first overflow (a seventh type) replaces slot 0 and the next slot 1.
    m_LookupNext = static_cast<std::uint8_t>((m_LookupNext + 1) % kLookupSlots);
}

Component* GameObject::AddComponent(const std::string& className) {
    auto created = ClassRegistry::Create(className);
    if (!created) {
        Log::Error(Str("Unknown component class: ", className));
        return nullptr;
    }
    return Attach(std::move(created));
}

// Searches in attach order without the look-up cache; an unknown class gives null, as does an
// absent component.
Component* GameObject::GetComponent(const std::string& className) const {
    const ClassInfo* wanted = ClassRegistry::Find(className);
    if (!wanted) return nullptr;
    for (auto& c : m_Components)
        if (!c->m_Destroyed && c->GetClass().IsA(*wanted)) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& path) const {
    Transform* t = m_Transform.Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

} // namespace Engine
