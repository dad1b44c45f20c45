#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "weapons/WeaponBase.h"

namespace WeaponTestSupport {

// A weapon object with the children every weapon template has ("Sprite",
// its "Collider" and "Muzzleflash"). An inactive one wakes (and starts) when
// it is first activated, after its template values are set.
inline Tarvex::WeaponBase* AddWeapon(const std::string& name = "weapon", bool active = true) {
    Engine::GameObject* go = Engine::CreateObject(name);
    go->SetActive(active);
    Engine::GameObject* sprite = Engine::CreateObject("Sprite", &go->GetTransform());
    Engine::CreateObject("Collider", &sprite->GetTransform());
    Engine::CreateObject("Muzzleflash", &sprite->GetTransform());
    return go->AddComponent<Tarvex::WeaponBase>();
}

}  // namespace WeaponTestSupport
