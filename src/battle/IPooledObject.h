#pragma once

namespace Tarvex {

// The pool life of an object, told to the first component of the object that
// implements this.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    // Once, right after the pool created the object (inactive).
    virtual void OnPooledObjectInstantiated() = 0;
    // On every take, after placing, before the object becomes active.
    virtual void OnPooledObjectBeforeActive() = 0;
    // On every local take, right after it became active (not for networked spawns).
    virtual void OnPooledObjectAfterActive() = 0;
    // On every return, after the object was made inactive.
    virtual void OnPooledObjectReturn() = 0;
};

}  // namespace Tarvex
