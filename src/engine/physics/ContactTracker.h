#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactListener2D.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// Turns the physics engine's begin and end of touching into enter, stay and
// exit calls per pair of colliders, and delivers them outside the engine's
// callbacks. Pieces of one collider (a capsule is three) count as one.
class ContactTracker {
public:
    struct Contact {
        Vector2 normal{};  // from the first collider toward the second
        std::array<Vector2, 2> points{};
        int pointCount = 0;
        Vector2 relativeVelocity{};  // second body's velocity minus the first's
    };

    // From the engine's callbacks: only recorded.
    void Begin(Collider2D* a, Collider2D* b, bool trigger, const Contact& contact);
    void End(Collider2D* a, Collider2D* b);

    // While a transient change runs (shape rebuild, body type change), pairs
    // that stop touching wait for the next step instead of exiting; those
    // that touch again by then make no calls.
    void BeginTransient() { ++m_Transient; }
    void EndTransient() { --m_Transient; }

    // The collider leaves the world for good: every pair with it exits.
    void Release(Collider2D* c);
    // After a step: waiting pairs that did not come back exit.
    void AfterStep();
    // Delivers what is queued (a nested call during delivery returns at
    // once; the outer delivery takes the new entries).
    void Flush();
    void DeliverStays();
    void Clear();

private:
    enum class Kind { Enter, Stay, Exit };
    struct Key {
        Collider2D* a;
        Collider2D* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
        }
    };
    struct Pair {
        int count = 0;
        bool trigger = false;
        bool waiting = false;
        bool fresh = false;  // entered in this step: no stay call yet
        bool listened = false;           // someone on either side hears contacts
        std::uint64_t listenedAsOf = 0;  // component generation of that answer
        Handle<Collider2D> a, b;
        Handle<GameObject> bodyA, bodyB;  // objects of the attached bodies when the pair began
    };
    struct Event {
        Kind kind;
        bool trigger;
        Handle<Collider2D> a, b;
        Handle<GameObject> bodyA, bodyB;
        Contact contact;
    };

    static Key MakeKey(Collider2D*& a, Collider2D*& b, bool& swapped);
    void Queue(Kind kind, const Pair& p, const Contact& contact);
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, bool first);
    // Whether a component on either side of the pair hears contacts (kept
    // until any object's components change).
    static bool Listened(Pair& p, std::uint64_t generation);

    std::unordered_map<Key, Pair, KeyHash> m_Pairs;
    std::vector<Event> m_Queue;
    std::vector<Event> m_Stays;  // reused by DeliverStays
    std::size_t m_Next = 0;
    bool m_Delivering = false;
    int m_Transient = 0;
    bool m_AnyWaiting = false;  // a pair waits for the next step
};

} // namespace Engine
