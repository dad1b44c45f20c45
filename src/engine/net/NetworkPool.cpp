/*
 * Builds a networked object from its template at the given placement, leaving activation to the
 * caller, and forwards a removal to Engine::Destroy; a null object is ignored.
 */
#include "engine/net/NetworkPool.h"

#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace Engine {

GameObject* DefaultNetworkPool::Instantiate(const std::string& templateName, const Vector3& position,
                                            const Quaternion& rotation) {
    Templates::Placement placement;
    placement.position = position;
    placement.rotation = rotation;
    placement.active = false;
    return Templates::Instantiate(templateName, placement);
}

void DefaultNetworkPool::Destroy(GameObject* object) {
    if (object) Engine::Destroy(object);
}

} // namespace Engine
