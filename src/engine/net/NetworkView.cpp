/*
 * Resolves identity and ownership for one networked object and passes registration, remote calls
 * and transfers on to a NetworkCore. Taking an id goes through NetworkCore::Get(), while later
 * operations use the core that NetworkCore::Of finds for this view. The components to stream are
 * gathered on the first request and kept as handles, from which a plain pointer list is refilled
 * at each request.
 */
#include "engine/net/NetworkView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/NetworkCore.h"

namespace Engine {

ENGINE_REGISTER(NetworkView, Component) {
    c.Field("m_ViewId", NetworkView::ViewIdField());
}

// Depends on the id alone, so a room view handed to a player is still a room view.
bool NetworkView::IsRoomView() const { return HasViewId() && Wire::RangeOwnerOf(m_ViewId) == 0; }

int NetworkView::OwnerActor() const { return m_OwnerActor != 0 ? m_OwnerActor : NetworkCore::Of(*this).HostActor(); }

bool NetworkView::IsMine() const {
    const auto& core = NetworkCore::Of(*this);
    // Offline or without a room there is no other device to own anything, so the view counts as
    // ours whatever m_OwnerActor says.
    if (core.offline || !core.room) return true;
    return OwnerActor() == core.LocalActor();
}

bool NetworkView::AllocateViewId() {
    auto& core = NetworkCore::Get();
    core.EnsureHooked();
    const int id = core.AllocateId();
    if (id == 0) {
        Log::Warning(Str("No view id left for ", GetGameObject().Name()));
        return false;
    }
    return core.RegisterView(*this, id);
}

bool NetworkView::SetViewId(int id) {
    auto& core = NetworkCore::Get();
    core.EnsureHooked();
    return core.RegisterView(*this, id);
}

void NetworkView::ClearViewId() { NetworkCore::Of(*this).UnregisterView(*this); }

bool NetworkView::RPC(const std::string& method, CallTarget target, const ValueList& args) {
    if (target == CallTarget::Player) {
        Log::Error(Str("Remote call \"", method, "\": a call to one player names its actor number"));
        return false;
    }
    return NetworkCore::Of(*this).Call(*this, method, target, 0, args);
}

bool NetworkView::RPC(const std::string& method, int actor, const ValueList& args) {
    return NetworkCore::Of(*this).Call(*this, method, CallTarget::Player, actor, args);
}

bool NetworkView::TransferOwnership(int actor) { return NetworkCore::Of(*this).Transfer(*this, actor); }

const std::vector<Component*>& NetworkView::Observed() {
    if (!m_ObservedCollected) {
        m_ObservedCollected = true;
        m_ObservedFound.clear();
        if (!m_Observed.empty()) {
            for (auto& h : m_Observed) {
                if (dynamic_cast<INetworkObserved*>(h.Get())) m_ObservedFound.push_back(h);
                else if (h) Log::Warning(Str(GetGameObject().Name(), ": ", h->ClassName(), " does not stream state"));
            }
        } else {
            for (Component* c : GetGameObject().GetComponents<Component>())
                if (dynamic_cast<INetworkObserved*>(c)) m_ObservedFound.emplace_back(c);
        }
    }
    // Refilled from the handles so that components gone since the collection drop out. The caller
    // gets a reference to this member, so the next call changes the list it holds.
    m_ObservedNow.clear();
    for (auto& h : m_ObservedFound)
        if (Component* c = h.Get()) m_ObservedNow.push_back(c);
    return m_ObservedNow;
}

void NetworkView::SetObserved(std::vector<Component*> components) {
    m_Observed.clear();
    for (Component* c : components) m_Observed.emplace_back(c);
    m_ObservedCollected = false;
}

void NetworkView::Awake() {
    // A scene-placed view brings its id with it.
    if (m_ViewId > 0 && NetworkCore::Get().View(m_ViewId) != this) {
        const int id = m_ViewId;
        // Cleared first so that RegisterView finds no old id to give up. If the id is refused, the
        // view stays without one.
        m_ViewId = 0;
        SetViewId(id);
    }
}

void NetworkView::OnDestroy() { NetworkCore::Of(*this).UnregisterView(*this); }

} // namespace Engine
