#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Tarvex {

// The start rule of the managers that live for the whole run: when an
// instance already exists the newcomer destroys its own object (and this
// returns false); otherwise it becomes the instance, leaves its parent and
// survives scene changes.
template <class T>
bool BecomePersistentInstance(T*& instance, T& self) {
    if (instance && instance != &self) {
        Engine::Destroy(&self.GetGameObject());
        return false;
    }
    instance = &self;
    self.GetTransform().SetParent(nullptr);
    Engine::Runtime::Get().DontDestroyOnLoad(&self.GetGameObject());
    return true;
}

// Clears the instance when it is the one going away.
template <class T>
void ForgetPersistentInstance(T*& instance, const T& self) {
    if (instance == &self) instance = nullptr;
}

} // namespace Tarvex
