/*
 * Turns contacts between single shapes into enter, stay and exit calls per pair of colliders.
 * Begin and End count the touching shapes of a pair and queue an event when the count leaves or
 * returns to zero; Flush delivers the queue later, in order. A pair that ends during a transient
 * change waits instead, until Begin resumes it or AfterStep gives it up. Events hold handles that
 * are tested again before use, because a listener may destroy either collider.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

namespace {
// Taken at the enter and kept in the pair: when Release queues an exit, the collider has already
// let go of its body, yet the body's object must still hear it.
Handle<GameObject> BodyObject(Collider2D* c) {
    Rigidbody2D* rb = c ? c->AttachedRigidbody() : nullptr;
    return rb ? Handle<GameObject>(&rb->GetGameObject()) : Handle<GameObject>();
}
} // namespace

// Orders the two by address, so (a, b) and (b, a) share one pair. The caller's own pointers are
// swapped too, and `swapped` tells it to turn directed values round.
ContactTracker::Key ContactTracker::MakeKey(Collider2D*& a, Collider2D*& b, bool& swapped) {
    swapped = b < a;
    if (swapped) std::swap(a, b);
    return {a, b};
}

void ContactTracker::Begin(Collider2D* a, Collider2D* b, bool trigger, const Contact& contact) {
    bool swapped = false;
    const Key key = MakeKey(a, b, swapped);
    Contact c = contact;
    if (swapped) {
        c.normal = -c.normal;
        c.relativeVelocity = -c.relativeVelocity;
    }
    auto [it, fresh] = m_Pairs.try_emplace(key);
    Pair& p = it->second;
    if (fresh) {
        p.a = a;
        p.b = b;
    }
    // Only the first touching shape makes an event. A capsule landing with three pieces counts 1,
    // 2, 3 and gives one enter; its exit comes when the count is back at 0.
    if (p.count <= 0) {
        p.count = 0;
        if (p.waiting) {
            // Touching again after a transient change: quiet, unless it changed kind.
            p.waiting = false;
            if (p.trigger != trigger) {
                // The exit is queued before the fields change, so it goes out as the old kind and
                // to the old body objects.
                Queue(Kind::Exit, p, {});
                p.trigger = trigger;
                p.bodyA = BodyObject(a);
                p.bodyB = BodyObject(b);
                Queue(Kind::Enter, p, c);
            }
        } else {
            p.trigger = trigger;
            p.bodyA = BodyObject(a);
            p.bodyB = BodyObject(b);
            // Keeps the next DeliverStays from adding a stay to this enter.
            p.fresh = true;
            Queue(Kind::Enter, p, c);
        }
    }
    p.count += 1;
}

void ContactTracker::End(Collider2D* a, Collider2D* b) {
    bool swapped = false;
    const Key key = MakeKey(a, b, swapped);
    auto it = m_Pairs.find(key);
    // Release may already have removed the pair and queued its exit; a late end is then ignored.
    if (it == m_Pairs.end()) return;
    Pair& p = it->second;
    if (--p.count > 0) return;
    p.count = 0;
    // The pair is kept with count 0, so that a Begin before AfterStep can carry on without calls.
    if (m_Transient > 0) {
        p.waiting = true;
        m_AnyWaiting = true;
        return;
    }
    if (!p.waiting) Queue(Kind::Exit, p, {});
    m_Pairs.erase(it);
}

// Ends each pair of this collider whatever its count. Erasing the pair with its exit keeps a
// second exit from following.
void ContactTracker::Release(Collider2D* c) {
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
        if (it->first.a == c || it->first.b == c) {
            Queue(Kind::Exit, it->second, {});
            it = m_Pairs.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::AfterStep() {
    // Pairs wait only after a transient change; most steps have none.
    if (!m_AnyWaiting) return;
    m_AnyWaiting = false;
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
        // Pairs that touched again had `waiting` cleared by Begin; what is left really came apart.
        if (it->second.waiting && it->second.count == 0) {
            Queue(Kind::Exit, it->second, {});
            it = m_Pairs.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::Queue(Kind kind, const Pair& p, const Contact& contact) {
    m_Queue.push_back({kind, p.trigger, p.a, p.b, p.bodyA, p.bodyB, contact});
}

void ContactTracker::Flush() {
    // A listener that disables a collider gets here again. Its exits stay in the queue, and the
    // outer loop delivers them after the events already there.
    if (m_Delivering) return;
    m_Delivering = true;
    while (m_Next < m_Queue.size()) {
        // Copied, because a listener may add events and make the vector move its storage.
        const Event e = m_Queue[m_Next++];
        Deliver(e);
    }
    m_Queue.clear();
    m_Next = 0;
    m_Delivering = false;
}

// The answer is kept until the component generation changes, so a resting pair does not search its
// objects at each call. The body objects count as well as the colliders' own.
bool ContactTracker::Listened(Pair& p, std::uint64_t generation) {
    if (p.listenedAsOf == generation) return p.listened;
    auto hears = [](GameObject* o) { return o && o->GetComponent<ContactListener2D>() != nullptr; };
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    p.listened = (a && hears(&a->GetGameObject())) || (b && hears(&b->GetGameObject())) || hears(p.bodyA.Get()) ||
                 hears(p.bodyB.Get());
    p.listenedAsOf = generation;
    return p.listened;
}

void ContactTracker::DeliverStays() {
    if (m_Delivering) return;
    // Only pairs that someone hears become calls; the rest cost a flag test.
    const std::uint64_t generation = Runtime::Get().ComponentGeneration();
    m_Stays.clear();
    // Stays are collected first, since listeners may change m_Pairs while they are called.
    for (auto& [key, p] : m_Pairs) {
        if (p.count > 0 && !p.waiting && !p.fresh && Listened(p, generation))
            m_Stays.push_back({Kind::Stay, p.trigger, p.a, p.b, p.bodyA, p.bodyB, {}});
        // Cleared for each pair, heard or not, so a pair misses only the first round after its
        // enter.
        p.fresh = false;
    }
    if (m_Stays.empty()) return;
    // Nothing writes m_Stays while it is delivered: this call does not nest.
    m_Delivering = true;
    for (const Event& e : m_Stays) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        // An earlier stay call may have taken one of them out of the world; its exit is already
        // queued, and no stay should come in between.
        if (a && b && a->InWorld() && b->InWorld()) Deliver(e);
    }
    m_Delivering = false;
    m_Stays.clear();
    Flush();  // exits caused by the stay calls
}

// A Flush in progress finds the queue empty and stops after its current event.
void ContactTracker::Clear() {
    m_AnyWaiting = false;
    m_Pairs.clear();
    m_Queue.clear();
    m_Next = 0;
}

void ContactTracker::Deliver(const Event& e) {
    if (!e.a || !e.b) return;
    DeliverSide(e, true);
    // Tested again because the first side's listeners may have destroyed a collider.
    if (!e.a || !e.b) return;
    DeliverSide(e, false);
}

void ContactTracker::DeliverSide(const Event& e, bool first) {
    Collider2D* self = first ? e.a.Get() : e.b.Get();
    Collider2D* other = first ? e.b.Get() : e.a.Get();
    if (!self || !other) return;
    const bool exit = e.kind == Kind::Exit;

    Collision2D collision;
    // Trigger calls pass only the other collider, so the rest is left unset.
    if (!e.trigger) {
        collision.collider = other;
        collision.rigidbody = other->AttachedRigidbody();
        collision.ownCollider = self;
        collision.ownRigidbody = self->AttachedRigidbody();
        // The stored normal points from a toward b.
        collision.normal = first ? -e.contact.normal : e.contact.normal;
        collision.points = e.contact.points;
        collision.pointCount = e.contact.pointCount;
        // Stored as b's velocity minus a's: with a at rest and b moving at (2, 0), a's side gets
        // (2, 0) and b's side (-2, 0).
        collision.relativeVelocity = first ? e.contact.relativeVelocity : -e.contact.relativeVelocity;
    }

    GameObject* receivers[2] = {&self->GetGameObject(), (first ? e.bodyA : e.bodyB).Get()};
    // A collider on the body's own object would otherwise have its listeners called twice.
    if (receivers[1] == receivers[0]) receivers[1] = nullptr;
    for (GameObject* object : receivers) {
        if (!object) continue;
        if (exit ? object->IsDestroyPending() : !object->ActiveInHierarchy()) continue;
        if (!object->GetComponent<ContactListener2D>()) continue;
        for (ContactListener2D* listener : object->GetComponents<ContactListener2D>()) {
            // The listener interface is not a Component itself, so a cross-cast finds the
            // component that implements it; a listener that is none is skipped.
            auto* component = dynamic_cast<Component*>(listener);
            if (!component || (!exit && !component->IsActiveAndEnabled())) continue;
            if (!e.a || !e.b) return;  // a collider went away during an earlier call
            switch (e.kind) {
            case Kind::Enter:
                if (e.trigger) Runtime::Guard("OnTriggerEnter2D", component, [&] { listener->OnTriggerEnter2D(other); });
                else Runtime::Guard("OnCollisionEnter2D", component, [&] { listener->OnCollisionEnter2D(collision); });
                break;
            case Kind::Stay:
                if (e.trigger) Runtime::Guard("OnTriggerStay2D", component, [&] { listener->OnTriggerStay2D(other); });
                else Runtime::Guard("OnCollisionStay2D", component, [&] { listener->OnCollisionStay2D(collision); });
                break;
            case Kind::Exit:
                if (e.trigger) Runtime::Guard("OnTriggerExit2D", component, [&] { listener->OnTriggerExit2D(other); });
                else Runtime::Guard("OnCollisionExit2D", component, [&] { listener->OnCollisionExit2D(collision); });
                break;
            }
        }
    }
}

} // namespace Engine
