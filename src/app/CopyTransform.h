#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Tarvex::Utility {

// Each frame, copies the target's world position and rotation (not its
// scale) onto this object.
class CopyTransform : public Engine::Component {
    ENGINE_COMPONENT(CopyTransform)
public:
    void LateUpdate() override;

    // The object to follow; a destroyed target stops the copying.
    Engine::Handle<Engine::GameObject> Target;
};

} // namespace Tarvex::Utility
