#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "weapons/WeaponVocabulary.h"

namespace Tarvex {

// One attachment mount of a weapon: its kind, its visual and whether it is on.
// In template data the visual is the path of a child of the weapon
// ("Sprite/Silencer"); the weapon resolves it when it starts.
struct WeaponAttachmentGroup {
    WeaponAttachmentType type = WeaponAttachmentType::HologramSight;
    Engine::Handle<Engine::GameObject> gameObject;
    bool attached = false;
    std::string gameObjectPath;

    WeaponAttachmentPosition attachmentPosition() const { return GetAttachmentPosition(type); }
    // Laser sights show their beam (never in the menu scene).
    void TurnOn();
    void TurnOff();
};

void from_json(const Engine::Json& j, WeaponAttachmentGroup& group);

}  // namespace Tarvex
