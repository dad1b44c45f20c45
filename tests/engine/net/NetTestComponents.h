#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/GuestRoom.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkPool.h"
#include "engine/net/NetworkStream.h"
#include "engine/net/NetworkView.h"

namespace NetTest {

// Records the remote calls it receives.
class CallProbe : public Engine::Component {
    ENGINE_COMPONENT(CallProbe)
public:
    void Hit(int amount) { calls.push_back("Hit:" + std::to_string(amount)); }
    void HostSays(std::string text) { calls.push_back("HostSays:" + text); }
    void OwnerSays() { calls.push_back("OwnerSays"); }
    void LocalThing() { calls.push_back("LocalThing"); }
    void Place(Engine::Vector3 where, std::uint8_t kind) {
        calls.push_back("Place:" + std::to_string(where.x) + ":" + std::to_string(kind));
    }
    // Calls itself again from inside a call.
    void Echo(int depth) {
        calls.push_back("Echo:" + std::to_string(depth));
        if (depth > 0) GetGameObject().GetComponent<Engine::NetworkView>()->RPC("Echo", Engine::CallTarget::All, {depth - 1});
    }
    std::vector<std::string> calls;
};

// A streamed state: a float and an int, plus a position when m_WithPosition.
class StreamedState : public Engine::Component, public Engine::INetworkObserved {
    ENGINE_COMPONENT(StreamedState)
public:
    void OnStreamWrite(Engine::NetworkStreamWriter& s) override {
        s.Write(value);
        s.Write(count);
        if (withPosition) s.Write(GetTransform().Position());
    }
    void OnStreamRead(Engine::NetworkStreamReader& s) override {
        s.Read(value);
        s.Read(count);
        if (withPosition) {
            Engine::Vector3 p;
            if (s.Read(p)) GetTransform().SetPosition(p);
        }
        ++reads;
    }
    float value = 0;
    int count = 0;
    bool withPosition = false;
    int reads = 0;
};

// A pool that builds plain objects with one view (two for "Pair") and
// remembers what it handed out and took back.
class RecordingPool : public Engine::INetworkPool {
public:
    Engine::GameObject* Instantiate(const std::string& name, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) override;
    void Destroy(Engine::GameObject* object) override;
    std::vector<std::string> taken;
    std::vector<std::string> returned;
    bool activeWhenViewsSet = false;
};

Engine::GameObject* MakeViewObject(const std::string& name);


} // namespace NetTest
