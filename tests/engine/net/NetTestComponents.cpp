/*
 * Registers the probe components under the names that scenes and remote calls use, and builds the
 * objects the network tests spawn. The policy given with each Remote entry decides who may call
 * that method, while LocalThing is registered as a plain Method and can't be called remotely.
 * RecordingPool logs what it hands out and takes back.
 */
#include "engine/net/NetTestComponents.h"

#include "engine/core/Runtime.h"
#include "engine/net/NetworkCore.h"

namespace NetTest {

ENGINE_REGISTER(CallProbe, Engine::Component) {
    c.Remote("Hit", &CallProbe::Hit, Engine::CallPolicy::Open);
    c.Remote("HostSays", &CallProbe::HostSays, Engine::CallPolicy::HostOnly);
    c.Remote("OwnerSays", &CallProbe::OwnerSays, Engine::CallPolicy::OwnerOnly);
    c.Method("LocalThing", &CallProbe::LocalThing);
    c.Remote("Place", &CallProbe::Place, Engine::CallPolicy::Open);
    c.Remote("Echo", &CallProbe::Echo, Engine::CallPolicy::Open);
}

ENGINE_REGISTER(StreamedState, Engine::Component) {}

Engine::GameObject* RecordingPool::Instantiate(const std::string& name, const Engine::Vector3& position,
                                               const Engine::Quaternion& rotation) {
    if (name == "Missing") return nullptr;
    Engine::GameObject* object = Engine::CreateObject(name);
    // Handed out inactive, so a test can see that spawning activates it.
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    object->AddComponent<Engine::NetworkView>();
    object->AddComponent<CallProbe>();
    object->AddComponent<StreamedState>();
    if (name == "Pair") {
        Engine::GameObject* child = Engine::CreateObject(name + "Child", &object->GetTransform());
        child->AddComponent<Engine::NetworkView>();
    }
    taken.push_back(name);
    return object;
}

// The object is switched off but not freed, so pointers to it and its views stay usable after the
// return.
void RecordingPool::Destroy(Engine::GameObject* object) {
    returned.push_back(object->Name());
    object->SetActive(false);
}

Engine::GameObject* MakeViewObject(const std::string& name) {
    Engine::GameObject* object = Engine::CreateObject(name);
    object->AddComponent<Engine::NetworkView>();
    object->AddComponent<CallProbe>();
    object->AddComponent<StreamedState>();
    return object;
}

} // namespace NetTest
