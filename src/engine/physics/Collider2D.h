#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Geometry2D.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

// Base of the 2D colliders. A collider belongs to the nearest enabled
// Rigidbody2D on its object or a parent object; without one it is a static
// shape of its own. Its layer is its object's layer. The shape follows the
// collider's transform (offset, rotation, scale, a mirrored side view): the
// physics step picks up changes by itself; Refresh applies them at once.
//
// Enabling and disabling the component (or its object) adds and removes
// the shape; a removed shape's contacts end with exit calls at once.
// After moving a collider under another body in the hierarchy, call Refresh.
//
// A collider kept out of the broad phase (SetInBroadPhase(false): the
// animated hit boxes of a body) makes no fixture: the step, contacts and
// the broad phase never see it, so moving it every frame costs nothing. It
// belongs to its Rigidbody2D (without one nothing finds it). Queries test
// it, posed from its transform as it is then, only where they reach its
// body's reach box: a box in the body's frame around all such colliders of
// the body, kept in a tree of its own and placed at the body's pose.
class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<Collider2D>& c);

    ~Collider2D() override;

    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);
    // A trigger (sensor) reports overlaps and pushes nothing.
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    void SetDensity(float density);
    void SetFriction(float friction);

    // Out of the broad phase (see above). Changing it takes the collider
    // out of the world and puts it back in the other form at once.
    bool InBroadPhase() const { return m_InBroadPhase; }
    void SetInBroadPhase(bool inBroadPhase);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* AttachedRigidbody() const { return m_Rigidbody; }
    // True while its shape is in the physics world (for a collider out of
    // the broad phase: while queries can find it).
    bool InWorld() const { return m_Attached && (!m_InBroadPhase || !m_Fixtures.empty()); }
    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vector2 point) const;
    // Rebuilds the shape from the current fields and transforms.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The collider's pieces: `toBody` maps the collider's local space
    // (before its offset) into the body's frame.
    virtual void BuildShapes(const Affine2D& toBody, std::vector<ShapePiece>& out) const = 0;
    // For setters of subclasses: the shape changed.
    void ShapeChanged();

    Vector2 m_Offset{};
    bool m_IsTrigger = false;
    float m_Density = 1;
    float m_Friction = 0.4f;
    float m_Bounciness = 0;
    bool m_InBroadPhase = true;

private:
    friend class Rigidbody2D;
    friend class PhysicsWorld;

    // Whether the collider should be in the world right now.
    bool Wanted() const;
    Rigidbody2D* FindBody() const;
    void Attach();
    // Removes the shapes; `transient` keeps contacts that come back after the
    // next step quiet; `deliver` false queues the exits without calling anyone.
    void Detach(bool transient, bool deliver = true);
    b2Body* Frame() const;
    Affine2D ToBody() const;
    void CreateFixtures(const std::vector<ShapePiece>& shapes);
    void DestroyFixtures();
    // Before a step: follow the transform.
    void Sync();
    void UpdateShapes(bool force);
    void PlaceInBroadPhase(b2Body* body);
    // Destroys and creates the pieces again (contacts that still touch stay quiet).
    void Rebuild();
    void ApplyMaterial();
    // Out of the broad phase: its pieces as posed now, in the frame of its
    // body's transform `bodyFrame`.
    void PosedPieces(const Pose2D& bodyFrame, std::vector<ShapePiece>& out) const;

    Rigidbody2D* m_Rigidbody = nullptr;
    b2Body* m_OwnBody = nullptr;  // static body of a collider without a Rigidbody2D
    Pose2D m_OwnPose;
    std::vector<b2Fixture*> m_Fixtures;
    Affine2D m_LastToBody;
    bool m_Attached = false;
    bool m_Shutdown = false;
    bool m_Live = false;  // enabled at least once
    bool m_Dirty = false;
    bool m_WarnedEmpty = false;
    std::uint32_t m_SeenInQuery = 0;  // the last query that listed it
};

} // namespace Engine
