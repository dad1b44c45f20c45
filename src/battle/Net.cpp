#include "battle/Net.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetworkPool.h"

namespace Tarvex::Net {

namespace {

struct State {
    bool online = false;
    int players = 1;
    int localActor = 1;
    int hostActor = 1;
    bool queueRunning = true;
    int remoteSender = 0;
    int nextViewId = 1;
    std::unordered_map<const Engine::GameObject*, int> ids;
    std::unordered_map<int, Engine::Handle<Engine::GameObject>> objects;
    std::unordered_map<int, int> owners;  // view id -> actor
    std::vector<Testing::SentCall> sent;
    int readyPlayers = 0;
    Engine::INetworkPool* pool = nullptr;
};

State& S() {
    static State s;
    return s;
}

Engine::INetworkPool& DefaultPool() {
    static Engine::DefaultNetworkPool pool;
    return pool;
}

int ExistingId(const Engine::GameObject& object) {
    auto& s = S();
    auto it = s.ids.find(&object);
    if (it == s.ids.end()) return 0;
    auto obj = s.objects.find(it->second);
    if (obj == s.objects.end() || obj->second.Get() != &object) {
        // A stale entry of a destroyed object at the same address.
        if (obj != s.objects.end()) s.objects.erase(obj);
        s.owners.erase(it->second);
        s.ids.erase(it);
        return 0;
    }
    return it->second;
}

bool IncludesLocal(Target target, const Engine::GameObject& object) {
    switch (target) {
        case Target::All: return true;
        case Target::Others: return false;
        case Target::Host: return IsHost();
        case Target::Owner: return IsMine(object);
    }
    return false;
}

bool IncludesOthers(Target target, const Engine::GameObject& object) {
    if (!S().online || S().players < 2) return false;
    switch (target) {
        case Target::All:
        case Target::Others: return true;
        case Target::Host: return !IsHost();
        case Target::Owner: return !IsMine(object);
    }
    return false;
}

}  // namespace

bool IsMultiplayer() { return S().online; }
bool IsHost() { return S().localActor == S().hostActor; }
int LocalActor() { return S().localActor; }
int HostActor() { return S().hostActor; }
int LocalPlayerId() { return S().online ? S().localActor - 1 : 0; }
int RoomPlayerCount() { return S().players; }

int OwnerActor(const Engine::GameObject& object) {
    const int id = ViewId(object);
    auto it = S().owners.find(id);
    return it == S().owners.end() ? S().hostActor : it->second;
}

bool IsMine(const Engine::GameObject& object) { return OwnerActor(object) == S().localActor; }

int ViewId(const Engine::GameObject& object) {
    if (int id = ExistingId(object)) return id;
    auto& s = S();
    const int id = s.nextViewId++;
    s.ids[&object] = id;
    s.objects[id] = Engine::Handle<Engine::GameObject>(const_cast<Engine::GameObject*>(&object));
    return id;
}

Engine::GameObject* FindObject(int viewId) {
    if (viewId <= 0) return nullptr;
    auto it = S().objects.find(viewId);
    return it == S().objects.end() ? nullptr : it->second.Get();
}

bool Call(Engine::Component& component, const std::string& method, Target target, const Engine::ValueList& args) {
    Engine::GameObject& object = component.GetGameObject();
    bool done = false;
    if (IncludesOthers(target, object)) {
        S().sent.push_back({&object, method, target, args});
        done = true;
    }
    if (IncludesLocal(target, object)) done = component.CallMethod(method, args) || done;
    return done;
}

Engine::GameObject* Instantiate(const std::string& templateName, const Engine::Vector3& position,
                                const Engine::Quaternion& rotation) {
    Engine::GameObject* object = Pool()->Instantiate(templateName, position, rotation);
    if (!object) return nullptr;
    const int id = ViewId(*object);
    S().owners[id] = S().localActor;
    object->SetActive(true);
    return object;
}

void Destroy(Engine::GameObject* object) {
    if (!object) return;
    S().owners.erase(ExistingId(*object));
    Pool()->Destroy(object);
}

void SetPool(Engine::INetworkPool* pool) { S().pool = pool; }
Engine::INetworkPool* Pool() { return S().pool ? S().pool : &DefaultPool(); }

void SetMessageQueueRunning(bool running) { S().queueRunning = running; }
bool IsMessageQueueRunning() { return S().queueRunning; }

void LeaveRoom() {
    S().online = false;
    S().players = 1;
    S().localActor = S().hostActor = 1;
}

namespace {
Engine::Event<>& ReadyEvent() {
    static Engine::Event<> e;
    return e;
}
void TestReady() {
    if (S().readyPlayers >= S().players) ReadyEvent().Invoke();
}
}  // namespace

void SyncInGameReady() {
    ++S().readyPlayers;
    TestReady();
}

int InGameReadyPlayers() { return S().readyPlayers; }
Engine::Event<>& OnEveryPlayerInGameReady() { return ReadyEvent(); }
void ResetInGameReady() { S().readyPlayers = 0; }

int RemoteSender() { return S().remoteSender; }
bool CallFromHost() { return S().remoteSender == 0 || S().remoteSender == S().hostActor; }

namespace Testing {

void SetRoom(int players, int localActor) {
    auto& s = S();
    s.online = true;
    s.players = players;
    s.localActor = localActor;
    s.hostActor = 1;
}

void SetOwner(const Engine::GameObject& object, int actor) { S().owners[ViewId(object)] = actor; }

const std::vector<SentCall>& Sent() { return S().sent; }

bool Deliver(Engine::Component& component, const std::string& method, int senderActor, const Engine::ValueList& args) {
    const Engine::MethodInfo* info = component.GetClass().FindMethod(method);
    if (!info) return false;
    bool allowed = false;
    switch (info->policy) {
        case Engine::CallPolicy::LocalOnly: allowed = false; break;
        case Engine::CallPolicy::Open: allowed = true; break;
        case Engine::CallPolicy::HostOnly: allowed = senderActor == S().hostActor; break;
        case Engine::CallPolicy::OwnerOnly: allowed = senderActor == OwnerActor(component.GetGameObject()); break;
    }
    if (!allowed) {
        Engine::Log::Warning(Engine::Str("Refused remote call ", method, " from actor ", senderActor));
        return false;
    }
    const int previous = S().remoteSender;
    S().remoteSender = senderActor;
    bool fitted = false;
    Engine::Runtime::Guard(method.c_str(), &component, [&] { fitted = info->call(component, args); });
    S().remoteSender = previous;
    return fitted;
}

void ReceiveInGameReady() {
    ++S().readyPlayers;
    TestReady();
}

void PlayerLeft() {
    auto& s = S();
    if (s.players > 1) --s.players;
    // A player that left can no longer report: test again with those left.
    TestReady();
}

void Reset() {
    S() = State{};
    ReadyEvent().RemoveAllListeners();
}

}  // namespace Testing

}  // namespace Tarvex::Net
