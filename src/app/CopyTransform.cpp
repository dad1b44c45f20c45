/*
 * Resolves the target handle anew on every LateUpdate; when it yields nothing, this object simply
 * keeps its last position and rotation.
 */
#include "app/CopyTransform.h"

namespace Tarvex::Utility {

ENGINE_REGISTER(CopyTransform, Engine::Component) { c.Field("Target", &CopyTransform::Target); }

void CopyTransform::LateUpdate() {
    Engine::GameObject* target = Target.Get();
    if (!target) return;
    GetTransform().SetPosition(target->GetTransform().Position());
    GetTransform().SetRotation(target->GetTransform().Rotation());
}

} // namespace Tarvex::Utility
