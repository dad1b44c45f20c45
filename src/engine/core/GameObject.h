#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace detail {
// One address per type: the key of the per-object look-up cache.
template <class T>
struct TypeKey {
    static constexpr char id = 0;
};
} // namespace detail

// A node of a scene: name, active flag, layer, transform and components.
// Create and destroy game objects through Runtime (or Instantiate).
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    // Fires the runtime's layer-changed listeners (the physics refilters).
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Calls OnEnable/OnDisable of the affected components before it returns.
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    GameObject* Parent() const;

    bool IsDestroyPending() const { return m_DestroyPending; }
    bool IsPersistent() const { return m_Persistent; }
    int SceneId() const { return m_SceneId; }

    // Components.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* AddComponent(const std::string& className);
    Component* Attach(std::unique_ptr<Component> component);

    // The first live component that is a T (a derived class counts). The
    // answer is kept per object until its components change, so repeated
    // look-ups cost no casts.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::TypeKey<T>::id;
        for (std::uint8_t i = 0; i < m_LookupCount; ++i)
            if (m_Lookups[i].key == key) return static_cast<T*>(m_Lookups[i].found);
        T* found = nullptr;
        for (auto& c : m_Components)
            if (!c->m_Destroyed)
                if ((found = dynamic_cast<T*>(c.get()))) break;
        RememberLookup(key, found);
        return found;
    }
    Component* GetComponent(const std::string& className) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents<T>(out);
        return out;
    }
    // Fills a caller's list (cleared first), so a caller that asks every
    // frame can keep one buffer.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        if (!GetComponent<T>()) return;
        for (auto& c : m_Components)
            if (!c->m_Destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object and its descendants, depth first in child order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Child game object by path ("FlagPole/Flag"); null when missing.
    GameObject* Find(const std::string& path) const;

private:
    friend class Runtime;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (auto& c : m_Components)
            if (!c->m_Destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : m_Transform.Children())
            child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }
    void RefreshActive(bool parentActive);
    // The component list changed: cached look-ups are void.
    void ForgetLookups() const { m_LookupCount = 0; }
    void RememberLookup(const void* key, void* found) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyPending = false;
    bool m_Persistent = false;
    int m_SceneId = 0;
    std::size_t m_RuntimeIndex = 0;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    struct Lookup {
        const void* key = nullptr;
        void* found = nullptr;
    };
    static constexpr std::uint8_t kLookupSlots = 6;
    mutable std::array<Lookup, kLookupSlots> m_Lookups{};
    mutable std::uint8_t m_LookupCount = 0;
    mutable std::uint8_t m_LookupNext = 0;
};

namespace detail {
template <class U>
U* ResolveRef(GameObject* object) {
    if constexpr (std::is_same_v<U, GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<U, Transform>) {
        return &object->GetTransform();
    } else {
        return object->GetComponent<U>();
    }
}
} // namespace detail

} // namespace Engine
