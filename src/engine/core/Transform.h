#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// Position, rotation and scale of a game object, local to its parent, and its
// place in the hierarchy (ordered children).
class Transform {
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return m_Owner; }

    Vector3 LocalPosition() const { return m_LocalPosition; }
    // Setting the pose a transform already has (to the bit: an animation
    // that holds a bone still) keeps the world poses worked out below it.
    void SetLocalPosition(Vector3 p) {
        if (SameBits(p, m_LocalPosition)) return;
        m_LocalPosition = p;
        Moved();
    }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) {
        q = q.Normalized();
        if (SameBits(q, m_LocalRotation)) return;
        m_LocalRotation = q;
        Moved();
    }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) {
        m_LocalScale = s;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        m_LocalRotation = Quaternion::Euler(e);
        Moved();
    }

    // World poses are worked out once after a move and kept.
    Vector3 Position() const {
        if (!m_WorldKept) KeepWorld();
        return m_WorldPosition;
    }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const {
        if (!m_WorldKept) KeepWorld();
        return m_WorldRotation;
    }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const {
        if (!m_WorldKept) KeepWorld();
        return m_WorldScale;
    }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

    Transform* Parent() const { return m_Parent; }
    // Keeps the world pose by default; with worldPositionStays false the local
    // pose is kept (and so the world pose moves with the new parent).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    std::size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_Children.size() ? m_Children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return m_Children; }
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform& ancestor) const;
    // Child by path of names separated by "/", e.g. "FlagPole/Flag".
    Transform* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class Runtime;
    void Detach();
    // The world pose is kept until this transform or an ancestor moves; a
    // kept pose implies kept poses all the way up, so a move stops walking
    // down at the first child that has none, and does not look at the
    // children at all when none of them has kept one since the last move.
    void Moved() {
        if (m_WorldKept) Forget();
    }
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    void Forget();
    void KeepWorld() const;

    GameObject& m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition{};
    Quaternion m_LocalRotation{};
    Vector3 m_LocalScale{1, 1, 1};
    mutable bool m_WorldKept = false;
    mutable bool m_ChildKept = false;  // a child may have kept its world pose
    mutable Vector3 m_WorldPosition{};
    mutable Quaternion m_WorldRotation{};
    mutable Vector3 m_WorldScale{1, 1, 1};
};

} // namespace Engine
