#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace Engine {

class Collider2D;

// A physics body. The colliders on its object and on child objects (down to
// the next body) are its shapes. The body exists while the component is
// enabled on an active object: it is created with the transform's pose and
// zero velocity (unless a velocity was set before) and removed, with exit
// calls for its contacts, when it is disabled, deactivated or destroyed.
//
// After each physics step the body's position and angle are written to the
// transform; a transform moved by code is read back into the body before the
// next step (velocity kept). Angles are in degrees.
//
// Speed limit: the physics engine moves a body at most 2 units per step, so
// the top speed is 2 / fixed step: 50 units/s at 0.04 s, about 57 at 0.035 s,
// about 67 at 0.03 s. A faster body is slowed to that speed by the step (a
// warning is logged once per body); keep launch impulse / mass below it.
class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    // The fields scene data may set.
    static void DescribeFields(ClassBuilder<Rigidbody2D>& c);

    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return m_BodyType; }
    // Changing the type keeps the velocity (a static body stops). Contacts are
    // rebuilt without exit and enter calls when they still touch after the next step.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_BodyType == RigidbodyType2D::Kinematic; }
    // True: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);

    // A body that is not simulated does not move, touches nothing and is not
    // found by queries; switching it off ends its contacts (exit calls at once).
    bool Simulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);

    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // The body's mass (default 1, whatever the colliders' size); with
    // UseAutoMass the colliders' density and area decide it.
    float Mass() const;
    void SetMass(float mass);
    float Drag() const { return m_LinearDrag; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    // Continuous collision against other moving bodies (fast projectiles).
    bool IsBullet() const { return m_IsBullet; }
    void SetBullet(bool bullet);
    bool FreezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    // The pose the body has in the simulation.
    Vector2 Position() const;
    float Rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Moves the object and its body to a new place with no velocity left:
    // simulation off (contacts end at once), kinematic, placed, then the type
    // and simulation it had before. The z of the transform is taken from
    // the argument.
    void Teleport(Vector3 position);

    bool IsAwake() const;
    // True while the body is in the physics world.
    bool InWorld() const { return m_Body != nullptr; }
    const std::vector<Collider2D*>& AttachedColliders() const { return m_Colliders; }
    // Its colliders kept out of the broad phase (Collider2D::SetInBroadPhase).
    const std::vector<Collider2D*>& Parts() const { return m_Parts; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    // Whether colliders may attach to this body now.
    bool Accepting() const;
    void EnsureBody();
    void RemoveBody();
    void ApplyMass();
    void ReadTransform();   // transform -> body when the transform was moved
    void WriteTransform();  // body -> transform after a step
    void CheckSpeed(float dt);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void AddPart(Collider2D* c);
    void RemovePart(Collider2D* c);
    // A part's shape changed: the reach is measured again.
    void PartsChanged();
    // Grows the reach to hold these pieces (in the body's frame).
    void Hold(const std::vector<ShapePiece>& pieces);

    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    bool m_Simulated = true;
    float m_Mass = 1;
    bool m_UseAutoMass = false;
    float m_LinearDrag = 0;
    float m_AngularDrag = 0.05f;
    float m_GravityScale = 1;
    bool m_IsBullet = false;
    bool m_FreezeRotation = false;

    b2Body* m_Body = nullptr;
    bool m_Shutdown = false;
    bool m_SpeedWarned = false;
    Vector2 m_PendingVelocity{};
    float m_PendingAngularVelocity = 0;
    Pose2D m_TransformPose;      // the transform's pose as last synced
    Vector2 m_BodyPosition{};    // the body's pose as last synced (radians)
    float m_BodyAngle = 0;
    std::uint64_t m_PlacedInPass = 0;  // the sync that last placed all its shapes in the broad-phase
    std::vector<Collider2D*> m_Colliders;
    std::vector<Collider2D*> m_Parts;
    // The reach box of the parts in the body's frame (x symmetric, so that
    // a body turned to face the other way stays inside), its proxy in the
    // world's part tree, and whether it has been measured.
    Vector2 m_ReachMin{}, m_ReachMax{};
    int m_PartProxy = -1;
    bool m_ReachKnown = false;
};

} // namespace Engine
