/*
 * Holds three process-wide events as function-local statics, each built on its accessor's first
 * call, so raisers and listeners share one object whatever the start-up order.
 */
#include "weapons/WeaponHooks.h"

namespace Tarvex {

Engine::Event<Engine::GameObject*>& WeaponGunShotHeard() {
    static Engine::Event<Engine::GameObject*> event;
    return event;
}

Engine::Event<Engine::Vector3>& WeaponBloodDecal() {
    static Engine::Event<Engine::Vector3> event;
    return event;
}

}  // namespace Tarvex

namespace Tarvex {

Engine::Event<Engine::GameObject*>& WeaponExplosionHeard() {
    static Engine::Event<Engine::GameObject*> event;
    return event;
}

}  // namespace Tarvex
