// Positional sounds take their objects from the battle's pool "DistanceSound"
// and give them back after their time; outside a battle (no pool manager) the
// audio manager instantiates and destroys the template itself.
#include <algorithm>

#include "app/audio/AudioManager.h"
#include "battle/InGamePoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"

namespace Tarvex {

namespace {

const PoolGroup* SoundPool() {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    return pools ? pools->FindPoolGroup(InGamePoolManager::DistanceSoundPoolName) : nullptr;
}

Engine::GameObject* Take(Engine::Vector3 position) {
    if (SoundPool())
        return InGamePoolManager::Instance()->Get(InGamePoolManager::DistanceSoundPoolName, position,
                                                  Engine::Quaternion::Identity());
    return Engine::Templates::Instantiate(InGamePoolManager::DistanceSoundPoolName, {position, {}, nullptr, true});
}

void GiveBack(Engine::GameObject* object, float delay) {
    const PoolGroup* pool = SoundPool();
    if (pool && std::find(pool->objectList.begin(), pool->objectList.end(), object) != pool->objectList.end())
        InGamePoolManager::Instance()->Return(object, delay);
    else
        Engine::Destroy(object, delay);
}

// Installed when the program starts.
[[maybe_unused]] const bool installed = [] {
    AudioManager::SetDistanceSoundPool({Take, GiveBack});
    return true;
}();

} // namespace

} // namespace Tarvex
