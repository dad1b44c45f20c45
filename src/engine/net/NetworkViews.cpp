// Network views: ids, remote calls, networked spawns and removals, ownership
// and state streams.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkCore.h"
#include "engine/net/StreamCodec.h"
#include "engine/net/ValueConvert.h"

namespace Engine {

namespace W = Wire;

namespace {

// A multiple of kViewIdsPerActor is no id: it is the base of an actor's range, and allocation
// starts one above it. If the block size were 1000, 2000 would be refused and 2001 accepted.
bool ValidId(int id) { return id > 0 && id % W::kViewIdsPerActor != 0; }

std::string Kinds(const ValueList& values) {
    std::string out;
    for (const Value& v : values) {
        if (!out.empty()) out += ", ";
        out += ValueKindName(v.index());
    }
    return "(" + out + ")";
}

// Judges the sender by what this device knows at the moment of the call. A call from a former
// owner is therefore refused under OwnerOnly once the transfer has been applied here. Offline,
// Open accepts any sender, as there is no room to look it up in.
bool Allowed(CallPolicy policy, const NetworkView& view, int sender, const NetworkCore& core) {
    switch (policy) {
        case CallPolicy::LocalOnly: return false;
        case CallPolicy::Open: return core.offline || sender == core.LocalActor() || (core.room && core.room->Player(sender));
        case CallPolicy::HostOnly: return sender == core.HostActor();
        case CallPolicy::OwnerOnly: return sender == view.OwnerActor();
    }
    return false;
}

// Keeps the order of Observed(). Sender and receiver both walk this list, and the position in it
// is all that ties a streamed value to its component.
std::vector<INetworkObserved*> ObservedOf(NetworkView& view) {
    std::vector<INetworkObserved*> out;
    for (Component* c : view.Observed())
        if (auto* o = dynamic_cast<INetworkObserved*>(c)) out.push_back(o);
    return out;
}

// All components append to one writer and no boundary is stored between them, so a component that
// writes one value more shifts the values of those after it.
void WriteState(NetworkView& view, NetworkStreamWriter& writer) {
    for (INetworkObserved* o : ObservedOf(view)) {
        Runtime::Guard("OnStreamWrite", dynamic_cast<Component*>(o), [&] { o->OnStreamWrite(writer); });
    }
}

} // namespace

// ---------------------------------------------------------------- ids

NetworkView* NetworkCore::View(int id) const {
    // Gives null both for an id that is not in the map and for an entry whose handle is empty,
    // such as one reserved during a spawn.
    auto it = views.find(id);
    return it == views.end() ? nullptr : it->second.Get();
}

// Refusals come before any change, so a failed call leaves the view as it was. Registering again
// under the same id is allowed and resets the owner and the stream state.
bool NetworkCore::RegisterView(NetworkView& view, int id) {
    if (!ValidId(id)) {
        Log::Error(Str("Invalid view id ", id, " for ", view.GetGameObject().Name()));
        return false;
    }
    if (NetworkView* other = View(id); other && other != &view) {
        Log::Error(Str("View id ", id, " of ", view.GetGameObject().Name(), " is already used by ",
                       other->GetGameObject().Name()));
        return false;
    }
    // Giving up the old id also clears the creator, template and spawn fields, so callers fill
    // those in after registering. The removal goes through the core that holds the old id, which
    // may be another one than this.
    if (view.m_ViewId != 0 && (view.m_ViewId != id || view.m_Core != this)) NetworkCore::Of(view).UnregisterView(view);
    view.m_Core = this;
    view.m_ViewId = id;
    view.m_OwnerActor = W::RangeOwnerOf(id);
    // Zero means that nothing was sent or received yet: the sender raises the number before use,
    // so the first update carries 1 and passes the receiver's "greater than" test.
    view.m_SendSequence = 0;
    view.m_ReceivedSequence = 0;
    view.m_LastStreamed.clear();
    view.m_LastStreamedAt = -1e9;
    views[id] = Handle<NetworkView>(&view);
    return true;
}

void NetworkCore::UnregisterView(NetworkView& view) {
    if (view.m_ViewId != 0) {
        auto it = views.find(view.m_ViewId);
        // An entry that another live view holds under this id is left alone; an empty one is
        // cleared away.
        if (it != views.end() && (it->second.Get() == &view || !it->second)) views.erase(it);
    }
    // These resets run even when the view has no id. That happens when RemoveSpawned has already
    // unregistered a view and its OnDestroy calls here again.
    view.m_Core = nullptr;
    view.m_ViewId = 0;
    view.m_OwnerActor = 0;
    view.m_CreatorActor = 0;
    view.m_Instantiated = false;
    view.m_TemplateName.clear();
    view.m_InstantiationData.clear();
    view.m_SpawnRoot.Reset();
    view.m_SpawnFirstId = 0;
}

// Finds an id without entering it in the map; the caller registers it. Returns 0 when no actor
// number is known or nothing is free.
int NetworkCore::AllocateId() {
    const int actor = LocalActor();
    if (actor <= 0) return 0;
    // An entry with an empty handle still counts as taken, which is what makes the reservations in
    // Spawn work.
    const auto freeId = [this](int id) { return views.find(id) == views.end(); };
    const int base = actor * W::kViewIdsPerActor;
    const int span = W::kViewIdsPerActor - 1;
    // Go round the range from the last id given out, so a freed id is not
    // handed out again at once (late messages may still name it).
    const int start = (lastAllocated > base && lastAllocated < base + W::kViewIdsPerActor) ? lastAllocated - base : 0;
    for (int i = 1; i <= span; ++i) {
        // The modulo runs over the span, not the block, so the base itself is skipped. With a
        // block of 1000 and actor 2, the base is 2000 and the span 999: after 2005 comes 2000 + 5
        // % 999 + 1 = 2006, and after 2999 comes 2000 + 999 % 999 + 1 = 2001.
        const int id = base + (start + i - 1) % span + 1;
        if (freeId(id)) return lastAllocated = id;
    }
    // The host may also take the room's ids, from the top down (scene
    // objects use the low ones).
    if (IsHost())
        for (int id = span; id >= 1; --id)
            if (freeId(id)) return id;
    return 0;
}

// ---------------------------------------------------------------- remote calls

bool NetworkCore::Call(NetworkView& view, const std::string& method, CallTarget target, int actor,
                       const ValueList& args) {
    const std::string& name = view.GetGameObject().Name();
    if (!view.HasViewId()) {
        Log::Error(Str("Remote call \"", method, "\" on ", name, ": the object has no view id"));
        return false;
    }
    if (!Playing()) {
        Log::Warning(Str("Remote call \"", method, "\" on ", name, " not sent: not in a room"));
        return false;
    }
    // Tested against the components here, so a wrong name or argument count fails at the caller.
    // Argument types and the sender's right to call are not tested yet; RunCall does that where
    // the method runs.
    bool callable = false;
    for (Component* c : view.GetGameObject().GetComponents<Component>())
        if (const MethodInfo* m = c->GetClass().FindMethod(method))
            if (m->policy != CallPolicy::LocalOnly && m->arity == args.size()) callable = true;
    if (!callable) {
        Log::Error(Str("Remote call \"", method, "\" on ", name, ": no remote method taking ", args.size(),
                       " arguments"));
        return false;
    }
    if (!IsFinite(args) || NestingDepth(args) > W::kMaxNesting) {
        Log::Error(Str("Remote call \"", method, "\" on ", name, " not sent: a number is not finite or lists nest too deeply"));
        return false;
    }
    const int me = LocalActor();
    // The two outcomes are independent: All sets both, the other targets set one of them.
    bool runHere = false;
    std::optional<W::RpcTarget> sendTo;
    switch (target) {
        case CallTarget::All:
            runHere = true;
            // This device runs the call directly, so the message is addressed to the others and
            // does not name this device as a receiver.
            sendTo = W::RpcTarget::Others;
            break;
        case CallTarget::Others: sendTo = W::RpcTarget::Others; break;
        case CallTarget::Host:
            if (IsHost()) runHere = true;
            else sendTo = W::RpcTarget::Host;
            break;
        case CallTarget::Player:
            // Our own number is tested before the offline check, so a call addressed to ourselves
            // also runs offline, without a look at the room.
            if (actor == me) {
                runHere = true;
            } else if (offline || !room->Player(actor)) {
                Log::Warning(Str("Remote call \"", method, "\" not sent: no player ", actor, " in the room"));
                return false;
            } else {
                sendTo = W::RpcTarget::Player;
            }
            break;
        case CallTarget::Owner:
            // Offline, IsMine() is true, so an owner call runs here.
            if (view.IsMine()) runHere = true;
            else sendTo = W::RpcTarget::ViewOwner;
            break;
    }
    // Sent before the local run, so calls the local run makes follow it.
    if (sendTo && !offline) {
        W::Rpc rpc;
        rpc.viewId = view.ViewId();
        rpc.method = method;
        rpc.target = *sendTo;
        rpc.targetActor = *sendTo == W::RpcTarget::Player ? actor : 0;
        rpc.args = ToWire(args);
        if (!Send(rpc)) Log::Warning(Str("Remote call \"", method, "\" could not be sent"));
    }
    if (runHere) RunCall(view, method, args, me);
    return true;
}

// Runs the method on each component that has it, and returns true if at least one took the
// arguments. A refusal or misfit on one component does not keep the next from being tried. For a
// local run, sender is this device's own actor number.
bool NetworkCore::RunCall(NetworkView& view, const std::string& method, const ValueList& args, int sender) {
    Handle<NetworkView> alive(&view);
    GameObject& object = view.GetGameObject();
    bool found = false;
    bool ran = false;
    // Nested calls see their own sender; the outer one's comes back after.
    struct SenderScope {
        int& slot;
        int previous;
        SenderScope(int& s, int sender) : slot(s), previous(s) { slot = sender; }
        // Restoring in the destructor covers the early returns below as well.
        ~SenderScope() { slot = previous; }
    } scope(callSender, sender);
    // Only calls from other devices are held to the world's bounds. The method name is part of the
    // log key, so each method gets one warning per sender.
    if (sender != LocalActor() && !InWorld(args)) {
        LogDropOnce(sender, "far:" + method,
                    Str("Remote call \"", method, "\" on ", object.Name(), " from player ", sender,
                        " dropped: a position beyond the world's edge (further ones are dropped silently)"));
        return false;
    }
    for (Component* c : object.GetComponents<Component>()) {
        const MethodInfo* m = c->GetClass().FindMethod(method);
        if (!m) continue;
        found = true;
        if (!Allowed(m->policy, view, sender, *this)) {
            Log::Warning(Str("Remote call \"", method, "\" on ", object.Name(), " from player ", sender,
                             " refused: ", m->policy == CallPolicy::LocalOnly ? "not callable remotely"
                             : m->policy == CallPolicy::HostOnly ? "only the host may call it"
                             : m->policy == CallPolicy::OwnerOnly ? "only the owner may call it"
                                                                 : "not a member of the room"));
            continue;
        }
        // Starts as true so that only a call which returns false is reported as a misfit.
        bool fit = true;
        Runtime::Guard("Remote call", c, [&] { fit = m->call(*c, args); });
        if (!fit)
            Log::Warning(Str("Remote call \"", method, "\" on ", object.Name(), " from player ", sender,
                             " dropped: arguments ", Kinds(args), " do not fit ", c->ClassName()));
        ran = ran || fit;
        // The method may have destroyed the view, and with it the object and its components, so
        // the loop must not go on to the next one.
        if (!alive) return ran;
    }
    if (!found) Log::Warning(Str("Remote call \"", method, "\" on ", object.Name(), " dropped: no such method"));
    return ran;
}

// ---------------------------------------------------------------- spawns

GameObject* NetworkCore::Spawn(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                               const ValueList& data) {
    if (!Playing()) {
        Log::Error(Str("Networked spawn of ", templateName, " refused: not in a room"));
        return nullptr;
    }
    if (!IsFinite(data) || NestingDepth(data) > W::kMaxNesting) {
        Log::Error(Str("Networked spawn of ", templateName, " refused: bad instantiation data"));
        return nullptr;
    }
    // Kept for the whole function, so an object that fails the checks below goes back to the pool
    // it came from.
    INetworkPool* from = Network::Pool();
    GameObject* object = nullptr;
    Runtime::Guard("Networked spawn", nullptr, [&] { object = from->Instantiate(templateName, position, rotation); });
    if (!object) {
        Log::Error(Str("Networked spawn of ", templateName, " failed: the pool gave nothing"));
        return nullptr;
    }
    // The order of this list pairs views with ids: the receiving device walks its own copy of the
    // template in the same way and gives the i-th id to the i-th view.
    const auto list = object->GetComponentsInChildren<NetworkView>(true);
    std::vector<int> ids;
    for (NetworkView* v : list) {
        (void)v;
        const int id = AllocateId();
        // Stopping short leaves fewer ids than views, and the size check below then fails the
        // whole spawn instead of numbering part of it.
        if (id == 0) break;
        ids.push_back(id);
        // Needed when the host falls back to the room's ids: that search does not move
        // lastAllocated, so without an entry in the map it would return the same id for the next
        // view.
        views[id] = Handle<NetworkView>();  // reserved while the others are taken
    }
    // Released before the outcome is judged, so a failed spawn leaves no empty entries behind.
    for (int id : ids) views.erase(id);
    if (list.empty() || ids.size() != list.size()) {
        Log::Error(Str("Networked spawn of ", templateName, " failed: ",
                       list.empty() ? "the template has no network view" : "no view id left"));
        Runtime::Guard("Networked removal", nullptr, [&] { from->Destroy(object); });
        return nullptr;
    }
    const int me = LocalActor();
    for (std::size_t i = 0; i < list.size(); ++i) {
        NetworkView& v = *list[i];
        RegisterView(v, ids[i]);
        // Replaces the owner that RegisterView took from the id's range. For a room id that would
        // be 0, and the spawn would pass to the next host instead of staying with the player who
        // made it.
        v.m_OwnerActor = me;
        v.m_CreatorActor = me;
        v.m_Instantiated = true;
        v.m_TemplateName = templateName;
        v.m_InstantiationData = data;
        v.m_SpawnRoot = object;
        // Each view of the spawn carries the root and the first id, so a removal can start from
        // whichever view is at hand and still name the whole spawn.
        v.m_SpawnFirstId = ids.front();
    }
    if (!offline) {
        W::Instantiate m;
        m.templateName = templateName;
        m.position = {position.x, position.y, position.z};
        m.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        m.viewIds = ids;
        m.data = ToWire(data);
        Send(m);
    }
    // Comes after the message, so remote calls that the object makes while it is being activated
    // follow the spawn that creates it on the other devices.
    object->SetActive(true);
    return object;
}

// Builds the local copy of a spawn announced by a member of the room. The message is checked
// before the pool is asked, so a dropped spawn creates nothing; only the number of views needs the
// object itself, which is handed back if it differs.
void NetworkCore::OnInstantiated(const W::Instantiated& m) {
    const int owner = m.owner;
    if (!room || !room->Player(owner)) {
        Log::Warning(Str("Networked spawn of ", m.templateName, " from ", owner, " dropped: not a member"));
        return;
    }
    for (int id : m.viewIds) {
        const int range = W::RangeOwnerOf(id);
        // A player may name ids from its own range, and the host also those of the room. With a
        // block of 1000, player 2 may send 2001 but not 3001, and 5 only while it is the host.
        const bool theirs = ValidId(id) && (range == owner || (range == 0 && owner == room->HostActor));
        if (!theirs || View(id)) {
            Log::Warning(Str("Networked spawn of ", m.templateName, " from ", owner, " dropped: view id ", id,
                             theirs ? " is in use" : " is not the sender's"));
            return;
        }
    }
    std::string error;
    auto data = FromWire(m.data, error);
    if (!data) {
        Log::Warning(Str("Networked spawn of ", m.templateName, " dropped: ", error));
        return;
    }
    const Vector3 position{m.position.x, m.position.y, m.position.z};
    const Quaternion rotation{m.rotation.x, m.rotation.y, m.rotation.z, m.rotation.w};
    if (!IsFinite(Value(position)) || !IsFinite(Value(rotation))) {
        Log::Warning(Str("Networked spawn of ", m.templateName, " dropped: the placement is not finite"));
        return;
    }
    // Positions inside the instantiation data are held to the same bounds as the placement.
    if (!InWorld(Value(position)) || !InWorld(*data)) {
        LogDropOnce(owner, "far-spawn",
                    Str("Networked spawn of ", m.templateName, " from ", owner,
                        " dropped: placed beyond the world's edge (further ones are dropped silently)"));
        return;
    }
    // With no filter set, spawns pass. The answer starts as false, so a filter that does not get
    // to return one refuses the spawn.
    if (owner != LocalActor() && spawnFilter) {
        bool accepted = false;
        Runtime::Guard("Spawn filter", nullptr, [&] { accepted = spawnFilter(owner, m.templateName, position); });
        if (!accepted) {
            LogDropOnce(owner, "spawn:" + m.templateName,
                        Str("Networked spawn of ", m.templateName, " from ", owner,
                            " refused: not a spawn that player may make here (further ones are refused silently)"));
            return;
        }
    }
    INetworkPool* from = Network::Pool();
    GameObject* object = nullptr;
    Runtime::Guard("Networked spawn", nullptr, [&] { object = from->Instantiate(m.templateName, position, rotation); });
    if (!object) {
        Log::Error(Str("Networked spawn of ", m.templateName, " from ", owner, " failed: the pool gave nothing"));
        return;
    }
    const auto list = object->GetComponentsInChildren<NetworkView>(true);
    // With a different number of views the pairing by position would give ids to the wrong ones,
    // so the spawn is dropped as a whole.
    if (list.size() != m.viewIds.size()) {
        Log::Error(Str("Networked spawn of ", m.templateName, " from ", owner, " dropped: ", list.size(),
                       " views here, ", m.viewIds.size(), " ids sent"));
        Runtime::Guard("Networked removal", nullptr, [&] { from->Destroy(object); });
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        NetworkView& v = *list[i];
        RegisterView(v, m.viewIds[i]);
        v.m_OwnerActor = owner;
        v.m_CreatorActor = owner;
        v.m_Instantiated = true;
        v.m_TemplateName = m.templateName;
        v.m_InstantiationData = *data;
        v.m_SpawnRoot = object;
        v.m_SpawnFirstId = m.viewIds.front();
    }
    // Id, owner and instantiation data are set by now, so components that start on activation can
    // already read them.
    object->SetActive(true);
    Handle<GameObject> spawned(object);
    Runtime::Guard("Networked spawn", nullptr, [&] {
        if (spawned) callbacks.Spawned.Invoke(*spawned.Get(), owner);
    });
}

// The object need not be the root of the spawn: the first view found on or below it leads to the
// root and the first id, and the whole spawn is removed.
bool NetworkCore::Despawn(GameObject* object) {
    if (!object) return false;
    NetworkView* view = object->GetComponent<NetworkView>();
    if (!view) view = object->GetComponentInChildren<NetworkView>(true);
    if (!view || !view->HasViewId() || !view->m_Instantiated) {
        Log::Error(Str("Networked removal of ", object->Name(), " refused: not a networked spawn"));
        return false;
    }
    if (!view->IsMine() && !IsHost()) {
        Log::Error(Str("Networked removal of ", object->Name(), " refused: only its owner or the host may"));
        return false;
    }
    GameObject* root = view->m_SpawnRoot.Get();
    // If the root is already gone, the object passed in is removed in its place.
    if (!root) root = object;
    // Must precede RemoveSpawned, which sets m_SpawnFirstId back to 0; the other way round the
    // message would name no view.
    if (!offline) Send(W::Destroy{view->m_SpawnFirstId});
    RemoveSpawned(*root);
    return true;
}

// Detaches foreign spawns, unregisters the views that are left, then hands the object to the pool.
// Detaching has to come first, or the second pass over the children would also take the ids of the
// foreign spawns.
void NetworkCore::RemoveSpawned(GameObject& root) {
    // Another spawn parented here (a weapon a unit still holds on this
    // device) is not this one's: it stays in play on its own, so the pool
    // takes back only the template's own views.
    std::vector<Handle<GameObject>> others;
    // A foreign spawn with two views is found twice but listed once. Views without a spawn root,
    // or whose id was already given back, are not foreign and go with this object.
    for (NetworkView* v : root.GetComponentsInChildren<NetworkView>(true))
        if (GameObject* other = v->m_SpawnRoot.Get(); other && other != &root && v->HasViewId())
            if (std::find(others.begin(), others.end(), Handle<GameObject>(other)) == others.end()) others.emplace_back(other);
    for (auto& other : others)
        if (GameObject* o = other.Get()) o->GetTransform().SetParent(nullptr, true);
    // Frees the ids now instead of waiting for OnDestroy: the default pool destroys only at the
    // end of the frame, and until then the views would still be found by id.
    for (NetworkView* v : root.GetComponentsInChildren<NetworkView>(true)) UnregisterView(*v);
    INetworkPool* to = Network::Pool();
    Runtime::Guard("Networked removal", nullptr, [&] { to->Destroy(&root); });
}

void NetworkCore::RemoveAllSpawned() {
    // Collected before anything is removed, because RemoveSpawned erases entries from the map
    // being walked here.
    std::vector<Handle<GameObject>> roots;
    for (auto& [id, handle] : views)
        if (NetworkView* v = handle.Get())
            if (v->m_Instantiated) {
                // Several views of one spawn lead to the same root, which is listed once. A view
                // whose root is gone stands in with its own object.
                Handle<GameObject> root = v->m_SpawnRoot ? v->m_SpawnRoot : Handle<GameObject>(&v->GetGameObject());
                if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
            }
    // The handle is asked again because an earlier removal may have taken this root with it.
    for (auto& root : roots)
        if (GameObject* r = root.Get()) RemoveSpawned(*r);
}

void NetworkCore::OnDestroyed(int sender, int viewId) {
    NetworkView* view = View(viewId);
    // An ordinary case: when the owner and the host both remove the same spawn, the second message
    // finds nothing left.
    if (!view) {
        Log::Debug(Str("Networked removal of unknown view ", viewId, " ignored"));
        return;
    }
    if (!view->m_Instantiated) {
        Log::Warning(Str("Networked removal of ", view->GetGameObject().Name(), " dropped: not a networked spawn"));
        return;
    }
    // Sender 0 is no player and needs no further right. The creator is accepted too, which covers
    // a removal that arrives after the spawn was handed to someone else.
    const bool allowed = sender == 0 || sender == view->OwnerActor() || sender == HostActor() ||
                         sender == view->m_CreatorActor;
    if (!allowed) {
        Log::Warning(Str("Networked removal of ", view->GetGameObject().Name(), " from ", sender,
                         " dropped: neither owner nor host"));
        return;
    }
    GameObject* root = view->m_SpawnRoot.Get();
    RemoveSpawned(root ? *root : view->GetGameObject());
}

// ---------------------------------------------------------------- ownership

void NetworkCore::SetOwner(NetworkView& view, int owner) {
    // Compared through OwnerActor() and not through the field, so that only a real change is
    // announced. If player 3 is the host and the field goes from 0 to 3, the owner was 3 before
    // and after, and no callback runs.
    const int before = view.OwnerActor();
    view.m_OwnerActor = owner;
    // A new owner counts its updates from 1. If the receivers kept, say, 500 from the previous
    // owner, they would drop the new owner's first 500 updates as old.
    view.m_SendSequence = 0;
    view.m_ReceivedSequence = 0;
    if (view.OwnerActor() != before) callbacks.OwnershipChanged.Invoke(view, before);
}

bool NetworkCore::Transfer(NetworkView& view, int actor) {
    if (!view.HasViewId() || !Playing()) {
        Log::Warning(Str("Ownership of ", view.GetGameObject().Name(), " not handed over: no view id or no room"));
        return false;
    }
    if (!view.IsMine() && !IsHost()) {
        Log::Error(Str("Ownership of ", view.GetGameObject().Name(), " not handed over: only its owner or the host may"));
        return false;
    }
    // Offline the only possible owner is this device; in a room it must be a current member.
    if (offline ? actor != LocalActor() : !room->Player(actor)) {
        Log::Warning(Str("Ownership of ", view.GetGameObject().Name(), " not handed over: no player ", actor));
        return false;
    }
    if (!offline) Send(W::TransferOwnership{view.ViewId(), actor});
    // Applied without waiting for an answer, so once another player is the owner, this device
    // stops streaming the view from its next send tick.
    SetOwner(view, actor);
    return true;
}

void NetworkCore::OnOwnershipChanged(int sender, int viewId, int owner) {
    NetworkView* view = View(viewId);
    if (!view) {
        Log::Debug(Str("Ownership change of unknown view ", viewId, " ignored"));
        return;
    }
    if (sender != 0 && sender == LocalActor()) return;  // our own, applied when asked
    // The right is tested against the owner known before this change. After a transfer from 2 to 3
    // has been applied, a further one is accepted from 3 or the host, no longer from 2.
    if (sender != 0 && sender != view->OwnerActor() && sender != HostActor()) {
        Log::Warning(Str("Ownership change of ", view->GetGameObject().Name(), " from ", sender,
                         " dropped: neither owner nor host"));
        return;
    }
    SetOwner(*view, owner);
}

// ---------------------------------------------------------------- streams

void NetworkCore::SendStreams() {
    const double now = Time::UnscaledTime();
    if (offline || !room || state != ClientState::InRoom || room->PlayerCount() < 2) {
        // Keeps the schedule at the present while there is nobody to send to, so that the first
        // update goes out without delay once a second player is there.
        nextStreamAt = now;
        return;
    }
    if (now < nextStreamAt) return;
    const double interval = 1.0 / sendRate;
    // Counted from the planned time, so late frames do not lower the rate, while missed ticks are
    // not made up. At 10 per second with a tick planned for 5.00, a frame at 5.03 plans 5.10; a
    // frame at 5.25 finds 5.10 already past and plans 5.35.
    nextStreamAt += interval;
    if (nextStreamAt <= now) nextStreamAt = now + interval;

    // Each tick sends at most its share of the per-second allowance. Views
    // streamed every tick go first; a view whose state is what it last
    // sent stands aside until its refresh is due; the rest take turns,
    // starting after the last one sent: each is brought up to date less
    // often, none is left out.
    const int share = std::max(1, MaxStreamsPerSecond / sendRate);
    // Counted over both passes below. With an allowance of 100 and a rate of 10, a tick sends at
    // most 10 updates; with a rate above the allowance the division gives 0, and the lower limit
    // of 1 keeps streams moving.
    int sent = 0;
    const auto send = [&](NetworkView& view, NetworkStreamWriter& writer) {
        if (!IsFinite(writer.Values())) {
            Log::Warning(Str("State of ", view.GetGameObject().Name(), " not sent: a number is not finite"));
            return false;
        }
        // The number is raised even if the payload then proves too large. Receivers ask only for a
        // higher number than the last, so a gap does no harm.
        auto payload = EncodeStream({++view.m_SendSequence, writer.Values()});
        if (payload.size() > W::kMaxStreamPayload) {
            Log::Error(Str("State of ", view.GetGameObject().Name(), " not sent: ", payload.size(), " bytes"));
            return false;
        }
        Send(W::Stream{view.ViewId(), std::move(payload)});
        // Moves the values out of the caller's writer, so this has to follow the encoding, and the
        // writer is not to be read after a successful send.
        view.m_LastStreamed = std::move(writer.Values());
        view.m_LastStreamedAt = now;
        ++sent;
        ++streamsSent;
        return true;
    };
    const auto streamable = [](NetworkView* view) {
        return view && view->IsMine() && view->GetGameObject().ActiveInHierarchy();
    };
    // There is no comparison with the last state here: these views are sent even when nothing has
    // changed.
    for (auto& [id, handle] : views) {
        NetworkView* view = handle.Get();
        if (!streamable(view) || !view->m_StreamEveryTick || sent >= share) continue;
        NetworkStreamWriter writer;
        WriteState(*view, writer);
        if (!writer.Values().empty()) send(*view, writer);
    }
    // Ids are gathered first, because writing state runs component code that may change the map.
    // With views 3, 7 and 12 and 7 sent last, the order is 12, 3, 7. The last view need not exist
    // any more, since only its number is compared.
    std::vector<int> ids;
    for (auto it = views.upper_bound(lastStreamedView); it != views.end(); ++it)
        if (it->second) ids.push_back(it->first);
    for (auto it = views.begin(); it != views.end() && it->first <= lastStreamedView; ++it)
        if (it->second) ids.push_back(it->first);
    for (int id : ids) {
        if (sent >= share) break;
        // Looked up afresh, as a component written earlier in this loop may have removed the view.
        NetworkView* view = View(id);
        if (!streamable(view) || view->m_StreamEveryTick) continue;
        NetworkStreamWriter writer;
        WriteState(*view, writer);
        if (writer.Values().empty()) continue;
        // An unchanged view uses up none of the tick's share. The repeat after
        // UnchangedRefreshSeconds brings the state to devices that did not get it the first time.
        if (skipUnchanged && writer.Values() == view->m_LastStreamed &&
            now - view->m_LastStreamedAt < UnchangedRefreshSeconds)
            continue;
        // Moves on only after a real send, so views that were skipped or failed do not shift the
        // turn.
        if (send(*view, writer)) lastStreamedView = id;
    }
}

void NetworkCore::OnStream(int sender, int viewId, const std::vector<std::uint8_t>& payload) {
    NetworkView* view = View(viewId);
    if (!view) {
        Log::Debug(Str("State stream for unknown view ", viewId, " ignored"));
        return;
    }
    // Also drops updates from a former owner that were still under way when the ownership changed.
    if (sender != view->OwnerActor() || view->IsMine()) {
        Log::Debug(Str("State stream for view ", viewId, " from ", sender, " ignored: not the owner"));
        return;
    }
    std::string error;
    auto update = DecodeStream(payload, error);
    if (!update) {
        Log::Warning(Str("State stream for ", view->GetGameObject().Name(), " dropped: ", error));
        return;
    }
    // Covers repeats too: once 7 is applied, 7 and 5 are dropped and 9 is taken, after which a
    // late 8 is dropped as well.
    if (update->sequence <= view->m_ReceivedSequence) return;  // older than what was applied
    if (!InWorld(update->values)) {
        LogDropOnce(sender, "far-stream",
                    Str("State stream for ", view->GetGameObject().Name(), " from ", sender,
                        " dropped: a position beyond the world's edge (further ones are dropped silently)"));
        return;
    }
    // The layout this device would write is the one the update must have.
    NetworkStreamWriter expected;
    WriteState(*view, expected);
    // Compares the number of values and the type of each, not their contents. A float where an int
    // belongs therefore rejects the update before any component has read part of it.
    bool same = expected.Values().size() == update->values.size();
    for (std::size_t i = 0; same && i < update->values.size(); ++i)
        same = expected.Values()[i].index() == update->values[i].index();
    if (!same) {
        Log::Warning(Str("State stream for ", view->GetGameObject().Name(), " dropped: it carries ",
                         Kinds(update->values), ", this device expects ", Kinds(expected.Values())));
        return;
    }
    // Stored only once the checks have passed, so a dropped update does not use up its number.
    view->m_ReceivedSequence = update->sequence;
    // One reader serves all components, each going on where the one before stopped. OnStreamRead
    // must therefore take exactly as many values as the same component's OnStreamWrite puts in.
    NetworkStreamReader reader(update->values);
    for (INetworkObserved* o : ObservedOf(*view))
        Runtime::Guard("OnStreamRead", dynamic_cast<Component*>(o), [&] { o->OnStreamRead(reader); });
    // Only reported: what the components have read by then stays applied.
    if (reader.Failed() || reader.Remaining() != 0)
        Log::Warning(Str("State stream for ", view->GetGameObject().Name(), ": the readers did not take what was written"));
}

// Goes by the creator and not the owner, so a spawn handed to another player still counts for the
// one who made it. Inactive spawns are left out.
int NetworkCore::LiveSpawns(int actor, const std::string& templateName) const {
    int n = 0;
    for (const auto& [id, handle] : views) {
        const NetworkView* v = handle.Get();
        // A spawn counts once, at its first view.
        if (v && v->m_Instantiated && v->m_SpawnFirstId == id && v->m_CreatorActor == actor &&
            v->m_TemplateName == templateName && v->GetGameObject().ActiveInHierarchy())
            ++n;
    }
    return n;
}

// The set holds pairs of sender and kind, and the insertion succeeds only for a new pair. Two
// players sending the same bad call thus give two warnings, however often each repeats it.
void NetworkCore::LogDropOnce(int sender, const std::string& kind, const std::string& text) {
    if (dropsLogged.emplace(sender, kind).second) Log::Warning(text);
}

} // namespace Engine
