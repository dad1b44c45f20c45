/*
 * Keeps a Box2D body in step with a component and its transform. Enabling makes the body from the
 * stored settings and attaches the colliders below it; disabling or destroying takes it out,
 * releases its contacts and offers the colliders to another body. ReadTransform carries a moved
 * transform into the body and WriteTransform carries the body's motion back, both measuring change
 * against the last synced pose. Settings live in members and are passed on when a body exists, so
 * a null m_Body is a normal state between enables.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

using namespace PhysicsObjects;

ENGINE_REGISTER(Rigidbody2D, Engine::Component) { Rigidbody2D::DescribeFields(c); }

void Rigidbody2D::DescribeFields(ClassBuilder<Rigidbody2D>& c) {
    c.Field("m_BodyType", &Rigidbody2D::m_BodyType);
    c.Field("m_Simulated", &Rigidbody2D::m_Simulated);
    c.Field("m_Mass", &Rigidbody2D::m_Mass);
    c.Field("m_UseAutoMass", &Rigidbody2D::m_UseAutoMass);
    c.Field("m_LinearDrag", &Rigidbody2D::m_LinearDrag);
    c.Field("m_AngularDrag", &Rigidbody2D::m_AngularDrag);
    c.Field("m_GravityScale", &Rigidbody2D::m_GravityScale);
    c.Field("m_IsBullet", &Rigidbody2D::m_IsBullet);
    c.Field("m_FreezeRotation", &Rigidbody2D::m_FreezeRotation);
}

Rigidbody2D::~Rigidbody2D() {
    // Normally gone in OnDisable; this covers objects freed without callbacks.
    if (!m_Body) return;
    auto& w = PhysicsWorld::Get();
    // Loops over copies, so they stay valid if Detach takes colliders out of the lists.
    for (Collider2D* c : std::vector<Collider2D*>(m_Colliders)) c->Detach(false, false);
    for (Collider2D* c : std::vector<Collider2D*>(m_Parts)) c->Detach(false, false);
    w.World().DestroyBody(m_Body);
    m_Body = nullptr;
    w.RemoveBody(this);
}

bool Rigidbody2D::Accepting() const {
    // OnDisable and OnDestroy set m_Shutdown before calling RemoveBody, so this already answers
    // false while RemoveBody offers the colliders to another body.
    return !m_Shutdown && Enabled() && ReallyActive(GetGameObject());
}

void Rigidbody2D::OnEnable() {
    m_Shutdown = false;
    // The body has to exist before the colliders below attach to it.
    EnsureBody();
    // Colliders below that belonged to another body (or to none) move here.
    for (Collider2D* c : GetGameObject().GetComponentsInChildren<Collider2D>())
        if (c->m_Rigidbody != this && c->Wanted() && c->FindBody() == this) c->Attach();
}

void Rigidbody2D::OnDisable() {
    m_Shutdown = true;
    RemoveBody();
}

void Rigidbody2D::OnDestroy() {
    m_Shutdown = true;
    RemoveBody();
}

void Rigidbody2D::EnsureBody() {
    if (m_Body) return;
    auto& w = PhysicsWorld::Get();
    const Pose2D pose = Pose2D::FromTransform(GetTransform());
    b2BodyDef def;
    def.type = ToB2(m_BodyType);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(m_PendingVelocity);
    // The pending and public angular velocities are in degrees per second, while Box2D works in
    // radians.
    def.angularVelocity = m_PendingAngularVelocity * Deg2Rad;
    // Scene data can set the drags without going through the setters, so negative values are cut
    // to 0 here as well.
    def.linearDamping = std::max(0.0f, m_LinearDrag);
    def.angularDamping = std::max(0.0f, m_AngularDrag);
    def.gravityScale = m_GravityScale;
    def.bullet = m_IsBullet;
    def.fixedRotation = m_FreezeRotation;
    def.enabled = m_Simulated;
    // Leads from the Box2D body back to this component. The destructor destroys a remaining body,
    // so the pointer does not outlive its target.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // WorldForNewBody may start a new world, so a b2World reference taken before this call could
    // be stale.
    m_Body = w.WorldForNewBody().CreateBody(&def);
    // The synced poses start equal to the pose the body was made with, so the first ReadTransform
    // sees no move unless code has moved the transform since.
    m_TransformPose = pose;
    m_BodyPosition = pose.position;
    m_BodyAngle = pose.angle;
    m_SpeedWarned = false;
    w.AddBody(this);
    ApplyMass();
}

// Works in a fixed order: colliders let go, the body is destroyed, and only then are contacts
// released and flushed. Exit calls can run game code, which by then finds a null m_Body and empty
// lists, so a nested RemoveBody returns at once.
void Rigidbody2D::RemoveBody() {
    if (!m_Body) return;
    auto& w = PhysicsWorld::Get();
    // The copy outlives the clearing of m_Colliders and is needed below for releasing contacts and
    // attaching again.
    const std::vector<Collider2D*> colliders = m_Colliders;
    for (Collider2D* c : colliders) {
        // Fixtures go before the body, since DestroyBody frees the ones still on it and would
        // leave the collider with dangling pointers.
        c->DestroyFixtures();
        c->m_Rigidbody = nullptr;
        c->m_Attached = false;
        w.RemoveCollider(c);
    }
    m_Colliders.clear();
    const std::vector<Collider2D*> parts = m_Parts;
    for (Collider2D* c : parts) {
        c->m_Rigidbody = nullptr;
        c->m_Attached = false;
    }
    m_Parts.clear();
    w.RemovePartBody(this);
    w.World().DestroyBody(m_Body);
    m_Body = nullptr;
    w.RemoveBody(this);
    // A body made again (a pooled object taken out) starts at rest.
    m_PendingVelocity = {};
    m_PendingAngularVelocity = 0;
    for (Collider2D* c : colliders) w.Tracker().Release(c);
    w.Tracker().Flush();
    // Colliders that stay active go to a parent body or become static shapes.
    for (Collider2D* c : colliders)
        if (c->Wanted() && !c->m_Attached) c->Attach();
    for (Collider2D* c : parts)
        if (c->Wanted() && !c->m_Attached) c->Attach();
}

void Rigidbody2D::AddCollider(Collider2D* c) {
    if (std::find(m_Colliders.begin(), m_Colliders.end(), c) == m_Colliders.end()) m_Colliders.push_back(c);
}

void Rigidbody2D::RemoveCollider(Collider2D* c) { std::erase(m_Colliders, c); }

// --- Parts out of the broad phase ---------------------------------------------------

namespace {
// Room around the parts as first measured: an animated limb swings about
// its joint without leaving the reach.
constexpr float kReachMargin = 0.3f;
} // namespace

void Rigidbody2D::AddPart(Collider2D* c) {
    if (std::find(m_Parts.begin(), m_Parts.end(), c) != m_Parts.end()) return;
    m_Parts.push_back(c);
    // Only the first part registers the body with the world; RemovePart takes it out again with
    // the last one.
    if (m_Parts.size() == 1) PhysicsWorld::Get().AddPartBody(this);
    PartsChanged();
}

void Rigidbody2D::RemovePart(Collider2D* c) {
    std::erase(m_Parts, c);
    if (m_Parts.empty()) PhysicsWorld::Get().RemovePartBody(this);
    else PartsChanged();
}

void Rigidbody2D::PartsChanged() {
    m_ReachKnown = false;
    PhysicsWorld::Get().PartsMoved();
}

// Works on a trial box that starts as the current reach. If the pieces fit, nothing changes;
// otherwise every side moves out by the margin beyond the trial box. With x from -1 to 1, a circle
// at x = -1.2 of radius 0.1 reaches 1.3, so x becomes -1.6 to 1.6.
void Rigidbody2D::Hold(const std::vector<ShapePiece>& pieces) {
    Vector2 lo = m_ReachMin, hi = m_ReachMax;
    auto hold = [&](Vector2 p, float r) {
        const float x = std::fabs(p.x) + r;
        lo.x = std::min(lo.x, -x);
        hi.x = std::max(hi.x, x);
        lo.y = std::min(lo.y, p.y - r);
        hi.y = std::max(hi.y, p.y + r);
    };
    for (const ShapePiece& s : pieces) {
        if (s.kind == ShapePiece::Kind::Circle) hold(s.center, s.radius);
        else
            for (int i = 0; i < s.count; ++i) hold(s.points[static_cast<std::size_t>(i)], s.radius);
    }
    if (lo.x >= m_ReachMin.x && lo.y >= m_ReachMin.y && hi.x <= m_ReachMax.x && hi.y <= m_ReachMax.y) return;
    // Grown with room to spare, so that a limb moving on does not grow it every frame.
    m_ReachMin = {std::min(m_ReachMin.x, lo.x - kReachMargin), std::min(m_ReachMin.y, lo.y - kReachMargin)};
    m_ReachMax = {std::max(m_ReachMax.x, hi.x + kReachMargin), std::max(m_ReachMax.y, hi.y + kReachMargin)};
    // The box in the part tree is now too small, so it has to be placed again before the next
    // query.
    PhysicsWorld::Get().PartsMoved();
}

// Sets the mass of a dynamic body from its shapes and the settings. It starts from ResetMassData
// each time, so repeated calls do not scale an already scaled mass. It must run again after Box2D
// calls that recompute the mass themselves, such as SetType and SetFixedRotation.
void Rigidbody2D::ApplyMass() {
    if (!m_Body || m_Body->GetType() != b2_dynamicBody) return;
    m_Body->ResetMassData();
    b2MassData md;
    m_Body->GetMassData(&md);
    if (m_UseAutoMass) {
        // The shapes' own mass is already in the body; without any, the body falls back to mass 1.
        if (md.mass > 0) return;
        md.mass = 1;
        md.center.SetZero();
        md.I = 0;
    } else if (md.mass > 0) {
        // Keep the shapes' distribution, scaled to the set mass.
        const float cc = b2Dot(md.center, md.center);
        const float centralI = md.I - md.mass * cc;
        const float ratio = m_Mass / md.mass;
        md.I = centralI > 0 ? centralI * ratio + m_Mass * cc : 0;
        md.mass = m_Mass;
    } else {
        md.mass = m_Mass;
        md.center.SetZero();
        md.I = 0;
    }
    m_Body->SetMassData(&md);
}

// --- Sync -----------------------------------------------------------------------

void Rigidbody2D::ReadTransform() {
    if (!m_Body) return;
    const Pose2D now = Pose2D::FromTransform(GetTransform());
    // Compares with the transform as last synced, not with the body, so motion made by the
    // simulation is not mistaken for a move by code.
    if (now.NearlyEqual(m_TransformPose)) return;
    m_Body->SetTransform(ToB2(now.position), now.angle);
    // SetTransform has just placed the boxes of all fixtures, so this sync need not do it again
    // for unchanged shapes.
    m_PlacedInPass = PhysicsWorld::Get().SyncPass();
    // SetTransform does not reach the parts, which have no place in the broad phase; their reach
    // box is marked for placing instead.
    if (m_PartProxy >= 0) PhysicsWorld::Get().PartsMoved();
    // SetTransform does not wake a sleeping body, which could otherwise hang at its new place.
    if (m_BodyType != RigidbodyType2D::Static) m_Body->SetAwake(true);
    m_TransformPose = now;
    m_BodyPosition = now.position;
    m_BodyAngle = now.angle;
}

void Rigidbody2D::WriteTransform() {
    if (!m_Body || m_BodyType == RigidbodyType2D::Static || !m_Body->IsEnabled()) return;
    Vector2 p = FromB2(m_Body->GetPosition());
    const float a = m_Body->GetAngle();
    if (!Physics2D::InWorld(p)) {
        // Stopped at the world's edge rather than flying on beyond it.
        p = Physics2D::ClampToWorld(p);
        m_Body->SetTransform(ToB2(p), a);
        m_Body->SetLinearVelocity(b2Vec2_zero);
    }
    // A transform left beyond the world's edge follows the body standing on it.
    const bool moved = p.x != m_BodyPosition.x || p.y != m_BodyPosition.y ||
                       !Physics2D::InWorld(GetTransform().Position().XY());
    const bool turned = a != m_BodyAngle;
    if (!moved && !turned) return;
    Transform& t = GetTransform();
    // The simulation knows only x and y, so the transform keeps its z.
    if (moved) t.SetPosition({p.x, p.y, t.Position().z});
    if (turned) {
        Quaternion q = Quaternion::AngleAxis(a * Rad2Deg, {0, 0, 1});
        // A mirrored object faces the other way by a half turn about y, which the body's angle
        // cannot hold, so it is added back here.
        if (m_TransformPose.mirrored) q = q * Quaternion::AngleAxis(180, {0, 1, 0});
        t.SetRotation(q);
    }
    m_BodyPosition = p;
    m_BodyAngle = a;
    // Read back from the transform rather than copied from p and a, so the next ReadTransform
    // compares like with like.
    m_TransformPose = Pose2D::FromTransform(t);
}

void Rigidbody2D::CheckSpeed(float dt) {
    if (m_SpeedWarned || !m_Body || !m_Body->IsEnabled() || m_BodyType == RigidbodyType2D::Static) return;
    const float speed = m_Body->GetLinearVelocity().Length();
    // Compares the distance of one step with the limit: 60 units/s at 0.04 s is 2.4, above 2, and
    // warns. EnsureBody clears the flag, so a body made again can warn again.
    if (speed * dt <= b2_maxTranslation) return;
    m_SpeedWarned = true;
    Log::Warning(Str("Rigidbody2D on ", GetGameObject().Name(), ": speed ", speed, " is above the physics limit of ",
                     b2_maxTranslation / dt, " units/s at the fixed step ", dt, " s; the step slows it down"));
}

// --- Properties -----------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_BodyType) return;
    m_BodyType = type;
    if (!m_Body) return;
    ContactTracker& tracker = PhysicsWorld::Get().Tracker();
    // SetType and the switch off and on destroy the body's contacts. Both must stay between
    // BeginTransient and EndTransient, or contacts that persist would be reported as ended and
    // begun.
    tracker.BeginTransient();
    m_Body->SetType(ToB2(type));
    if (m_Body->IsEnabled()) {
        // Lets the next step find the contacts again at its start.
        m_Body->SetEnabled(false);
        m_Body->SetEnabled(true);
    }
    tracker.EndTransient();
    // SetType recomputes the mass from the shapes' density, so the set mass has to be applied
    // again.
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == m_Simulated) return;
    m_Simulated = simulated;
    if (!m_Body) return;
    auto& w = PhysicsWorld::Get();
    if (simulated) {
        // Moves made while the body was off are read first, so that it enters the broad phase at
        // its new place rather than the old one.
        ReadTransform();
        m_Body->SetEnabled(true);
        if (m_BodyType != RigidbodyType2D::Static) m_Body->SetAwake(true);
        return;
    }
    m_Body->SetEnabled(false);
    for (Collider2D* c : std::vector<Collider2D*>(m_Colliders)) w.Tracker().Release(c);
    // Exit calls can run game code here that removes the body, so callers must check m_Body again
    // afterwards, as Teleport does.
    w.Tracker().Flush();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    m_GravityScale = scale;
    if (!m_Body) return;
    m_Body->SetGravityScale(scale);
    // A sleeping body would not feel the new gravity until something else woke it.
    if (m_BodyType == RigidbodyType2D::Dynamic) m_Body->SetAwake(true);
}

Vector2 Rigidbody2D::Velocity() const { return m_Body ? FromB2(m_Body->GetLinearVelocity()) : m_PendingVelocity; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        Log::Error(Str("Rigidbody2D on ", GetGameObject().Name(), ": velocity is not a number"));
        return;
    }
    if (!m_Body) {
        // Kept for EnsureBody, which gives it to the body it creates; RemoveBody clears it.
        m_PendingVelocity = velocity;
        return;
    }
    if (m_BodyType == RigidbodyType2D::Static) return;
    m_Body->SetLinearVelocity(ToB2(velocity));
    // SetLinearVelocity wakes the body only for a velocity other than zero; this covers zero too.
    m_Body->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() * Rad2Deg : m_PendingAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    if (!m_Body) {
        m_PendingAngularVelocity = degreesPerSecond;
        return;
    }
    if (m_BodyType == RigidbodyType2D::Static) return;
    m_Body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
    m_Body->SetAwake(true);
}

float Rigidbody2D::Mass() const {
    // With auto mass the body's value differs from m_Mass. Box2D reports 0 for bodies that are not
    // dynamic, so those give the stored setting.
    if (m_Body && m_Body->GetType() == b2_dynamicBody) return m_Body->GetMass();
    return m_Mass;
}

void Rigidbody2D::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is refused along with zero and negative values.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error(Str("Rigidbody2D on ", GetGameObject().Name(), ": mass must be above 0, not ", mass));
        return;
    }
    m_Mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    // With 0 as the first argument, std::max also turns NaN into 0.
    m_LinearDrag = std::max(0.0f, drag);
    if (m_Body) m_Body->SetLinearDamping(m_LinearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_AngularDrag = std::max(0.0f, drag);
    if (m_Body) m_Body->SetAngularDamping(m_AngularDrag);
}

void Rigidbody2D::SetBullet(bool bullet) {
    m_IsBullet = bullet;
    if (m_Body) m_Body->SetBullet(bullet);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    if (!m_Body) return;
    m_Body->SetFixedRotation(freeze);
    // SetFixedRotation recomputes the mass from the shapes, which would undo the set mass.
    ApplyMass();
}

Vector2 Rigidbody2D::Position() const {
    return m_Body ? FromB2(m_Body->GetPosition()) : Pose2D::FromTransform(GetTransform()).position;
}

float Rigidbody2D::Rotation() const {
    return (m_Body ? m_Body->GetAngle() : Pose2D::FromTransform(GetTransform()).angle) * Rad2Deg;
}

bool Rigidbody2D::IsAwake() const { return m_Body && m_Body->IsAwake(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given while there is no body is dropped, not kept for later.
    if (!m_Body || m_BodyType != RigidbodyType2D::Dynamic || !Finite(force)) return;
    // An impulse changes the velocity at once, while a force acts over the next step; true wakes a
    // sleeping body.
    if (mode == ForceMode2D::Impulse) m_Body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else m_Body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!m_Body || m_BodyType != RigidbodyType2D::Dynamic || !Finite(force) || !Finite(worldPoint)) return;
    if (mode == ForceMode2D::Impulse) m_Body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else m_Body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!m_Body || m_BodyType != RigidbodyType2D::Dynamic || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) m_Body->ApplyAngularImpulse(torque, true);
    else m_Body->ApplyTorque(torque, true);
}

void Rigidbody2D::Teleport(Vector3 position) {
    if (!m_Body) {
        GetTransform().SetPosition(position);
        // Velocity set earlier must not come back when the body is made.
        m_PendingVelocity = {};
        m_PendingAngularVelocity = 0;
        return;
    }
    // Saved first, because the calls below overwrite both members.
    const RigidbodyType2D type = m_BodyType;
    const bool simulated = m_Simulated;
    SetSimulated(false);  // contacts at the old place end now
    if (!m_Body) {        // an exit call took the object out of the world
        GetTransform().SetPosition(position);
        return;
    }
    SetBodyType(RigidbodyType2D::Kinematic);
    m_Body->SetLinearVelocity(b2Vec2_zero);
    m_Body->SetAngularVelocity(0);
    GetTransform().SetPosition(position);
    // Moves the body now instead of at the next sync, while it is still disabled and can touch
    // nothing on the way.
    ReadTransform();
    SetBodyType(type);
    SetSimulated(simulated);
    // A type change keeps the velocity; nothing of the old motion may survive.
    m_Body->SetLinearVelocity(b2Vec2_zero);
    m_Body->SetAngularVelocity(0);
    m_Body->SetAwake(m_BodyType != RigidbodyType2D::Static);
}

} // namespace Engine
