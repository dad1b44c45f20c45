#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/net/NetTypes.h"
#include "engine/net/NetworkStream.h"

namespace Engine {

struct NetworkCore;

// The network identity of an object: its view id, its owner and the
// components whose state the owner streams. Remote calls by method name go
// through it to the same object on other devices.
//
// Ids: every actor allocates from its own range; ids below the first range
// belong to the room (scene-placed objects set "m_ViewId" in scene data and
// have the same id on every device) and are owned by the current host.
class NetworkView : public Component {
    ENGINE_COMPONENT(NetworkView)
public:
    int ViewId() const { return m_ViewId; }
    bool HasViewId() const { return m_ViewId > 0; }
    bool IsRoomView() const;
    // The actor that owns the view (the current host for room views).
    int OwnerActor() const;
    bool IsMine() const;
    // The actor whose networked spawn created the object (0 otherwise).
    int CreatorActor() const { return m_CreatorActor; }
    bool IsInstantiated() const { return m_Instantiated; }
    const std::string& TemplateName() const { return m_TemplateName; }
    // The data given to Network::Instantiate (empty otherwise).
    const ValueList& InstantiationData() const { return m_InstantiationData; }

    // Takes a fresh id from this device's range and makes this device the
    // owner; false when the range is used up or no actor number is known.
    bool AllocateViewId();
    // Takes a known id (handed out by another device); the owner follows
    // from the id's range. False when another view holds it.
    bool SetViewId(int id);
    // Gives the id back.
    void ClearViewId();

    // Calls a method registered with ENGINE_REGISTER (c.Remote) on this
    // object on the target devices. A call that includes this device runs
    // here before the function returns. False when nothing was sent or run.
    bool RPC(const std::string& method, CallTarget target, const ValueList& args = {});
    // A call to one player by actor number.
    bool RPC(const std::string& method, int actor, const ValueList& args = {});

    // Hands the view to another actor (the owner or the host may).
    bool TransferOwnership(int actor);

    // The components streamed by the owner, in a fixed order: those given to
    // SetObserved, else every component of the object that implements
    // INetworkObserved, in component order (collected once).
    const std::vector<Component*>& Observed();
    void SetObserved(std::vector<Component*> components);
    // The sequence number of the last stream update applied to this copy.
    std::uint32_t ReceivedSequence() const { return m_ReceivedSequence; }
    // The sequence number of the last stream update this device sent.
    std::uint32_t SentSequence() const { return m_SendSequence; }
    // A view streamed in every send tick (a player's soldier, the battle's
    // own state); the others share what the per-second allowance leaves.
    void SetStreamEveryTick(bool every) { m_StreamEveryTick = every; }

    void Awake() override;
    void OnDestroy() override;

    // For the class registration: scene data sets "m_ViewId".
    static constexpr int NetworkView::*ViewIdField() { return &NetworkView::m_ViewId; }

private:
    friend struct NetworkCore;
    friend class Network;
    NetworkCore* m_Core = nullptr;  // the client that registered the id
    int m_ViewId = 0;
    int m_OwnerActor = 0;  // 0: the room's (the host)
    int m_CreatorActor = 0;
    bool m_Instantiated = false;
    std::string m_TemplateName;
    ValueList m_InstantiationData;
    Handle<GameObject> m_SpawnRoot;  // the object the spawn took from the pool
    int m_SpawnFirstId = 0;
    std::vector<Handle<Component>> m_Observed;
    std::vector<Handle<Component>> m_ObservedFound;
    std::vector<Component*> m_ObservedNow;
    bool m_ObservedCollected = false;
    std::uint32_t m_SendSequence = 0;
    std::uint32_t m_ReceivedSequence = 0;
    bool m_StreamEveryTick = false;
    ValueList m_LastStreamed;         // what was sent last
    double m_LastStreamedAt = -1e9;   // and when (unscaled time)
};

} // namespace Engine
