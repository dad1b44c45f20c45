/*
 * Keeps a collider's pieces in the physics world in step with its fields, its transform and the
 * body it belongs to. Attach picks a Rigidbody2D or makes a static body, then UpdateShapes has the
 * subclass build pieces and turns them into fixtures; Detach undoes this. Later changes edit the
 * fixtures in place where the pieces match and recreate them otherwise. Recreation runs between
 * the tracker's BeginTransient and EndTransient, so contacts that resume cause no exit and enter
 * calls. A collider out of the broad phase is only listed with its body and builds its pieces when
 * asked.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

using namespace PhysicsObjects;

ENGINE_REGISTER(Collider2D, Engine::Component) { Collider2D::DescribeFields(c); }

void Collider2D::DescribeFields(ClassBuilder<Collider2D>& c) {
    c.Field("m_Offset", &Collider2D::m_Offset);
    c.Field("m_IsTrigger", &Collider2D::m_IsTrigger);
    c.Field("m_Density", &Collider2D::m_Density);
    c.Field("m_Friction", &Collider2D::m_Friction);
    c.Field("m_Bounciness", &Collider2D::m_Bounciness);
    c.Field("m_InBroadPhase", &Collider2D::m_InBroadPhase);
}

namespace {

b2Shape::Type ShapeType(ShapePiece::Kind kind) {
    switch (kind) {
    case ShapePiece::Kind::Circle: return b2Shape::e_circle;
    case ShapePiece::Kind::Polygon: return b2Shape::e_polygon;
    case ShapePiece::Kind::Edge: break;
    }
    return b2Shape::e_edge;
}

} // namespace

// Exits are queued but not delivered here, so no listener runs while the collider is being
// destroyed.
Collider2D::~Collider2D() {
    if (m_Attached) Detach(false, false);
}

void Collider2D::OnEnable() {
    m_Live = true;
    // Wanted refuses while this is set, so it has to be cleared on each enable.
    m_Shutdown = false;
    Attach();
}

void Collider2D::OnDisable() {
    // Set before Detach, whose exit calls may run listeners: a Refresh from one of them then finds
    // Wanted false and does not attach the collider again.
    m_Shutdown = true;
    Detach(false);
}

void Collider2D::OnDestroy() {
    m_Shutdown = true;
    Detach(false);
    PhysicsWorld::Get().ForgetCollider(this);
}

bool Collider2D::Wanted() const {
    const GameObject& o = GetGameObject();
    return !m_Shutdown && Enabled() && !o.IsDestroyPending() && ReallyActive(o);
}

// The search starts at the collider's own object and goes up, so the nearest accepting body wins.
// Null means a static collider, or for a hit box that it stays unattached.
Rigidbody2D* Collider2D::FindBody() const {
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->Accepting()) return rb;
    return nullptr;
}

// The Box2D body that holds the fixtures, or null while detached. Creating and destroying fixtures
// both go through it, so the body pointers must be set before the first and cleared after the
// second.
b2Body* Collider2D::Frame() const { return m_Rigidbody ? m_Rigidbody->m_Body : m_OwnBody; }

void Collider2D::Attach() {
    Rigidbody2D* rb = FindBody();
    // Repeated calls are harmless: the same body, or still none for a static collider, changes
    // nothing.
    if (m_Attached && rb == m_Rigidbody) return;
    if (!m_InBroadPhase) {
        // A hit box out of the broad phase only joins its body's list.
        if (m_Attached) Detach(false);
        if (!rb) return;
        rb->EnsureBody();
        m_Rigidbody = rb;
        m_Attached = true;
        rb->AddPart(this);
        return;
    }
    if (m_Attached) Detach(true);  // moving to another body: contacts that go on stay quiet
    auto& w = PhysicsWorld::Get();
    if (rb) {
        rb->EnsureBody();
        m_Rigidbody = rb;
        rb->AddCollider(this);
    } else {
        // Remembered so that Sync can tell when the object has moved away from its static body.
        m_OwnPose = Pose2D::FromTransform(GetTransform());
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(m_OwnPose.position);
        def.angle = m_OwnPose.angle;
        m_OwnBody = w.WorldForNewBody().CreateBody(&def);
    }
    m_Attached = true;
    w.AddCollider(this);
    // Forced, because m_LastToBody may still equal the new mapping from an earlier attachment, and
    // the shapes would then be skipped.
    UpdateShapes(true);
}

// Does nothing when already detached, so OnDisable, OnDestroy and the destructor may follow one
// another.
void Collider2D::Detach(bool transient, bool deliver) {
    if (!m_Attached) return;
    if (!m_InBroadPhase) {
        Rigidbody2D* rb = m_Rigidbody;
        m_Rigidbody = nullptr;
        m_Attached = false;
        if (rb) rb->RemovePart(this);
        return;
    }
    auto& w = PhysicsWorld::Get();
    ContactTracker& tracker = w.Tracker();
    if (transient) tracker.BeginTransient();
    // Must come while m_Rigidbody or m_OwnBody is still set, as Frame needs them. Box2D ends the
    // touching contacts of a destroyed fixture, which is why BeginTransient comes first.
    DestroyFixtures();
    if (m_Rigidbody) {
        Rigidbody2D* rb = m_Rigidbody;
        m_Rigidbody = nullptr;
        rb->RemoveCollider(this);
        // Mass is worked out only after the fixtures are gone, so they no longer count.
        rb->ApplyMass();
    }
    if (m_OwnBody) {
        w.World().DestroyBody(m_OwnBody);
        m_OwnBody = nullptr;
    }
    m_Attached = false;
    w.RemoveCollider(this);
    if (transient) {
        tracker.EndTransient();
        return;
    }
    // Also ends pairs still waiting from an earlier transient change, which have no live contact
    // left to end them.
    tracker.Release(this);
    if (deliver) tracker.Flush();
}

Affine2D Collider2D::ToBody() const {
    const b2Body* body = Frame();
    Pose2D frame;
    if (body) {
        frame.position = FromB2(body->GetPosition());
        frame.angle = body->GetAngle();
    }
    return frame.Relative(Affine2D::FromTransform(GetTransform()));
}

void Collider2D::CreateFixtures(const std::vector<ShapePiece>& shapes) {
    b2Body* body = Frame();
    if (!body) return;
    for (const ShapePiece& s : shapes) {
        // Locals are enough: Box2D's CreateFixture copies the shape it is given.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        b2Shape* shape = s.kind == ShapePiece::Kind::Circle    ? static_cast<b2Shape*>(&circle)
                         : s.kind == ShapePiece::Kind::Polygon ? static_cast<b2Shape*>(&polygon)
                                                              : static_cast<b2Shape*>(&edge);
        Fill(*shape, s);
        b2FixtureDef def;
        def.shape = shape;
        def.density = std::max(0.0f, m_Density);
        def.friction = std::max(0.0f, m_Friction);
        def.restitution = std::max(0.0f, m_Bounciness);
        def.isSensor = m_IsTrigger;
        // Each piece points back to this collider, so contacts of several fixtures can be counted
        // as one.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        def.filter = PhysicsWorld::FilterFor(this);
        m_Fixtures.push_back(body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    b2Body* body = Frame();
    if (body)
        for (b2Fixture* f : m_Fixtures) body->DestroyFixture(f);
    m_Fixtures.clear();
}

// A static collider's body follows the object, so moving the object leaves ToBody nearly the same
// and UpdateShapes has nothing to do. With a Rigidbody2D only movement relative to the body
// matters.
void Collider2D::Sync() {
    if (!m_Attached) return;
    if (m_OwnBody) {
        const Pose2D now = Pose2D::FromTransform(GetTransform());
        if (!now.NearlyEqual(m_OwnPose)) {
            m_OwnBody->SetTransform(ToB2(now.position), now.angle);
            m_OwnPose = now;
        }
    }
    UpdateShapes(false);
}

void Collider2D::UpdateShapes(bool force) {
    if (!m_InBroadPhase) {
        // Posed when a query asks; its body's reach is measured again.
        if (m_Rigidbody) m_Rigidbody->PartsChanged();
        return;
    }
    b2Body* body = Frame();
    if (!body) return;
    const Affine2D toBody = ToBody();
    // The usual way out for a collider that did not change relative to its body.
    if (!force && !m_Dirty && toBody.NearlyEqual(m_LastToBody)) return;
    m_Dirty = false;
    m_LastToBody = toBody;

    // The pieces' list is kept between calls (a call made while another
    // builds, none today, takes a fresh one).
    static std::vector<ShapePiece> kept;
    std::vector<ShapePiece> shapes = std::move(kept);
    shapes.clear();
    BuildShapes(toBody, shapes);
    if (shapes.empty() && !m_WarnedEmpty) {
        m_WarnedEmpty = true;
        Log::Warning(Str(ClassName(), " on ", GetGameObject().Name(), " has no usable shape (too small or malformed)"));
    }
    // Editing in place needs the same number and kinds of pieces in the same order. A capsule
    // shrinking from three pieces to one circle fails this and is recreated; so does an empty
    // result, which leaves no fixtures.
    bool sameLayout = shapes.size() == m_Fixtures.size() && !shapes.empty();
    for (std::size_t i = 0; sameLayout && i < shapes.size(); ++i)
        sameLayout = m_Fixtures[i]->GetType() == ShapeType(shapes[i].kind);

    if (sameLayout) {
        // Same pieces: change them in place, so contacts simply go on.
        for (std::size_t i = 0; i < shapes.size(); ++i) Fill(*m_Fixtures[i]->GetShape(), shapes[i]);
        PlaceInBroadPhase(body);
    } else if (!m_Fixtures.empty()) {
        ContactTracker& tracker = PhysicsWorld::Get().Tracker();
        tracker.BeginTransient();
        DestroyFixtures();
        CreateFixtures(shapes);
        tracker.EndTransient();
    } else {
        CreateFixtures(shapes);
    }
    // A sleeping body would otherwise not react to its new shape.
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    // A massless piece changed in place leaves the body's mass as it was.
    if (m_Rigidbody && !(sameLayout && m_Density <= 0)) m_Rigidbody->ApplyMass();
    kept = std::move(shapes);
}

// Box2D does not notice a shape edited in place, so its broad-phase boxes have to be refreshed by
// hand.
void Collider2D::PlaceInBroadPhase(b2Body* body) {
    // The body's pose as it is refreshes every shape's boxes. Done once in a
    // sync, later changes of that sync need only their own boxes placed: the
    // other shapes' boxes would not move, and the boxes move in the same
    // order as with a full refresh (the body lists fixtures newest first).
    PhysicsWorld& w = PhysicsWorld::Get();
    const std::uint64_t pass = w.SyncPass();
    // With three changed colliders on one body in pass 7, the first refreshes the whole body and
    // stamps it 7; the other two place only their own fixtures. Pass 0 gets the full refresh.
    if (pass != 0 && m_Rigidbody && m_Rigidbody->m_Body == body && m_Rigidbody->m_PlacedInPass == pass) {
        for (auto f = m_Fixtures.rbegin(); f != m_Fixtures.rend(); ++f) w.SynchronizeFixture(*f);
        return;
    }
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (m_Rigidbody && m_Rigidbody->m_Body == body) m_Rigidbody->m_PlacedInPass = pass;
}

// The fixtures go first on purpose: UpdateShapes would otherwise find the same layout and edit the
// shapes in place, leaving the old sensor flag. With an empty list it creates new ones.
void Collider2D::Rebuild() {
    if (!m_Attached) return;
    ContactTracker& tracker = PhysicsWorld::Get().Tracker();
    tracker.BeginTransient();
    DestroyFixtures();
    tracker.EndTransient();
    UpdateShapes(true);
}

void Collider2D::ShapeChanged() {
    m_Dirty = true;
    // A changed shape may warn again if it is still unusable; an unchanged one warns once.
    m_WarnedEmpty = false;
    if (m_Attached) UpdateShapes(true);
}

void Collider2D::Refresh() {
    if (!Wanted()) return;
    Attach();  // follows a move to another body
    // Needed even after Attach, which returns early when the body is the same.
    UpdateShapes(true);
}

void Collider2D::ApplyMaterial() {
    for (b2Fixture* f : m_Fixtures) {
        f->SetDensity(std::max(0.0f, m_Density));
        f->SetFriction(std::max(0.0f, m_Friction));
        f->SetRestitution(std::max(0.0f, m_Bounciness));
    }
    // In Box2D a new fixture density does not alter the body's mass until that is computed again.
    if (m_Rigidbody) m_Rigidbody->ApplyMass();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!Finite(offset)) return;
    m_Offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == m_IsTrigger) return;
    m_IsTrigger = trigger;
    Rebuild();
}

void Collider2D::SetDensity(float density) {
    // Negative values become 0, and so does NaN, since std::max keeps its first argument when the
    // comparison fails.
    m_Density = std::max(0.0f, density);
    ApplyMaterial();
}

void Collider2D::SetFriction(float friction) {
    m_Friction = std::max(0.0f, friction);
    ApplyMaterial();
}

void Collider2D::SetInBroadPhase(bool inBroadPhase) {
    if (inBroadPhase == m_InBroadPhase) return;
    // Must run before the flag changes: Detach reads it to choose between destroying fixtures and
    // leaving the body's list of parts.
    Detach(false);
    m_InBroadPhase = inBroadPhase;
    // Not enabled yet (still being set up): it attaches when it is.
    if (m_Live && Wanted()) Attach();
}

void Collider2D::PosedPieces(const Pose2D& bodyFrame, std::vector<ShapePiece>& out) const {
    out.clear();
    BuildShapes(bodyFrame.Relative(Affine2D::FromTransform(GetTransform())), out);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!m_InBroadPhase) {
        if (!m_Attached || !m_Rigidbody || !m_Rigidbody->m_Body) return false;
        std::vector<ShapePiece> pieces;
        PosedPieces(Pose2D::FromTransform(m_Rigidbody->GetTransform()), pieces);
        // The pieces are in the body's frame, so the point is brought there and tested against an
        // unmoved shape. With the body at (3, 0) and no rotation, (3.5, 0) becomes (0.5, 0).
        const b2Vec2 local = b2MulT(m_Rigidbody->m_Body->GetTransform(), ToB2(point));
        b2Transform identity;
        identity.SetIdentity();
        ShapeStore store;
        for (const ShapePiece& s : pieces)
            if (store.Make(s).TestPoint(identity, local)) return true;
        return false;
    }
    // The pieces form a union, so one hit is enough. These are the fixtures as last updated, not
    // the transform as it is now.
    for (const b2Fixture* f : m_Fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

} // namespace Engine
