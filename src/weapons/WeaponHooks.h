#pragma once
#include <functional>

namespace Tarvex {

// The war shop's protection levels of the local soldier (0..10 each), when
// the mode has a war shop; the warfare modes install the provider.
struct WarShopProtection {
    bool present = false;
    int penetrate = 0;
    int blast = 0;
    int resistance = 0;  // the cut on every hit the soldier takes

    static inline std::function<WarShopProtection()> provider;
    static WarShopProtection Query() { return provider ? provider() : WarShopProtection{}; }
};

}  // namespace Tarvex

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider2D;
class GameObject;
}

namespace Tarvex {

class HumanoidBaseController;

}  // namespace Tarvex

namespace Tarvex {

// Raised on the host by an unsilenced shot, with the shooter's object (the
// stealth guards listen).
Engine::Event<Engine::GameObject*>& WeaponGunShotHeard();
// A blood decal is wanted at the point (the battlefield's decal manager listens).
Engine::Event<Engine::Vector3>& WeaponBloodDecal();

}  // namespace Tarvex

namespace Tarvex {

// Raised on the host by a blast, with the exploding object (the stealth guards listen).
Engine::Event<Engine::GameObject*>& WeaponExplosionHeard();

}  // namespace Tarvex
