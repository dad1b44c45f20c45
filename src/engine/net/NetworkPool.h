#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

// Where networked spawns come from and removals go to. A spawn returns the
// object placed but inactive: the network layer gives it its ids and owner
// and then activates it. Battle scenes install their own pool and put the
// previous one back when they end.
class INetworkPool {
public:
    virtual ~INetworkPool() = default;
    // Null when the template is unknown.
    virtual GameObject* Instantiate(const std::string& templateName, const Vector3& position,
                                    const Quaternion& rotation) = 0;
    virtual void Destroy(GameObject* object) = 0;
};

// Builds from the object templates and destroys at the end of the frame.
class DefaultNetworkPool : public INetworkPool {
public:
    GameObject* Instantiate(const std::string& templateName, const Vector3& position,
                            const Quaternion& rotation) override;
    void Destroy(GameObject* object) override;
};

} // namespace Engine
