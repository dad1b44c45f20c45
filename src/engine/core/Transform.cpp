/*
 * Computes world poses from local ones on demand and keeps the hierarchy links in order. KeepWorld
 * fills the cached pose from the root downwards, and Forget drops it again below a transform that
 * moved. Setters of world values convert to local space through the parent, store the result and
 * call Moved, which each change of pose or parent has to do to keep the caches true.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Transform::Forget() {
    m_WorldKept = false;
    // No child has a kept pose, so nothing further down can be stale.
    if (!m_ChildKept) return;
    m_ChildKept = false;
    for (Transform* child : m_Children) child->Moved();
}

void Transform::KeepWorld() const {
    if (m_WorldKept) return;
    if (m_Parent) {
        m_Parent->KeepWorld();
        // Without this mark a later move of the parent would not reach this transform's cached
        // pose.
        m_Parent->m_ChildKept = true;
        const Quaternion& pr = m_Parent->m_WorldRotation;
        const Vector3& ps = m_Parent->m_WorldScale;
        // With the parent at x 10, scale 2 and no rotation, local x 3 gives 10 + 2 * 3 = 16.
        m_WorldPosition = m_Parent->m_WorldPosition + pr * Vector3::Scale(ps, m_LocalPosition);
        // Normalised at each level so that rounding errors do not build up down a long chain.
        m_WorldRotation = (pr * m_LocalRotation).Normalized();
        m_WorldScale = Vector3::Scale(ps, m_LocalScale);
    } else {
        m_WorldPosition = m_LocalPosition;
        m_WorldRotation = m_LocalRotation;
        m_WorldScale = m_LocalScale;
    }
    m_WorldKept = true;
}

void Transform::SetPosition(Vector3 world) {
    // The parent's inverse undoes KeepWorld: world x 16 under a parent at 10 with scale 2 gives
    // local x 3.
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    Moved();
}

void Transform::SetRotation(Quaternion world) {
    m_LocalRotation = m_Parent ? (m_Parent->Rotation().Inverse() * world).Normalized() : world.Normalized();
    Moved();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation() * Vector3::Scale(LossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 s = LossyScale();
    const Vector3 d = Rotation().Inverse() * (world - Position());
    // An axis scaled to almost nothing has no inverse; its coordinate becomes 0 rather than
    // infinite.
    auto safe = [](float v, float k) { return std::fabs(k) > 1e-9f ? v / k : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

// Leaves the local pose alone, so the world pose changes unless the caller restores it, as
// SetParent does.
void Transform::Detach() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
    Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    // Read before Detach, because the world pose depends on the old parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    Detach();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    Moved();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->LossyScale() : Vector3{1, 1, 1};
        // World scale 6 under parent scale 2 gives local 3; under a parent scale near 0 the world
        // value is used as it is.
        auto safe = [](float v, float k) { return std::fabs(k) > 1e-9f ? v / k : v; };
        m_LocalScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
        Moved();
    }
    GameObject& owner = m_Owner;
    // Persistence follows the new parent; an object moved to the root keeps the state it had.
    owner.m_Persistent = parent ? parent->m_Owner.m_Persistent : owner.m_Persistent;
    // A root has no parent to switch it off, so it counts as being under an active one.
    owner.RefreshActive(parent ? parent->m_Owner.ActiveInHierarchy() : true);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: of three children two remain, so index 5 becomes 2, the last
    // place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this transform. The
// first child with a matching name is followed, without trying later ones of the same name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* child : current->m_Children)
                if (child->m_Owner.Name() == part) {
                    next = child;
                    break;
                }
            current = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

} // namespace Engine
