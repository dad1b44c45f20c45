#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

// A listener list invoked with typed arguments. Invoke works on a snapshot:
// a listener removed during the call still gets the current call, one added
// during the call gets the next. A listener added with an owner is dropped
// once that owner is destroyed, so no listener outlives its object.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    int AddListener(Callback fn) { return Add(std::move(fn), nullptr); }
    int AddListener(const Object& owner, Callback fn) { return Add(std::move(fn), &owner); }

    void RemoveListener(int id) {
        auto& list = Mutable();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->id == id) {
                list.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { m_Listeners = std::make_shared<List>(); }
    // Drops every listener the owner added (a subscriber that subscribes
    // again to a pooled object's event keeps one listener, not one a use).
    void RemoveListenersOf(const Object& owner) {
        const std::weak_ptr<void> token = owner.LifeToken();
        std::erase_if(Mutable(), [&token](const Listener& l) {
            return l.owned && !l.owner.owner_before(token) && !token.owner_before(l.owner);
        });
    }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = m_Listeners;
        bool stale = false;
        for (const Listener& l : *snapshot) {
            if (l.owned && l.owner.expired()) {
                stale = true;
                continue;
            }
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                Log::Error(Str("Event listener failed: ", e.what()));
            }
        }
        if (stale) const_cast<Event*>(this)->Prune();
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Listener& l : *m_Listeners)
            if (!l.owned || !l.owner.expired()) ++n;
        return n;
    }

private:
    struct Listener {
        int id;
        Callback fn;
        bool owned;
        std::weak_ptr<void> owner;
    };
    using List = std::vector<Listener>;

    int Add(Callback fn, const Object* owner) {
        const int id = ++m_NextId;
        Listener l{id, std::move(fn), owner != nullptr, {}};
        if (owner) l.owner = owner->LifeToken();
        Mutable().push_back(std::move(l));
        return id;
    }
    // Copy on write, so a running Invoke keeps its snapshot.
    List& Mutable() {
        if (m_Listeners.use_count() > 1) m_Listeners = std::make_shared<List>(*m_Listeners);
        return *m_Listeners;
    }
    void Prune() {
        auto& list = Mutable();
        std::erase_if(list, [](const Listener& l) { return l.owned && l.owner.expired(); });
    }

    std::shared_ptr<List> m_Listeners = std::make_shared<List>();
    int m_NextId = 0;
};

} // namespace Engine
