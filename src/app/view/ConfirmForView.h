#pragma once
#include <functional>
#include <string>
#include <utility>

#include "app/view/Dialog.h"
#include "engine/core/Object.h"

namespace Tarvex::View {

// Asks in the confirmation dialog on a screen's behalf. When answered while
// the screen still stands: no plays its cancel sound; yes plays its click
// sound, then runs onYes on it.
template <class V>
void ConfirmForView(V& view, std::string message, std::string okText, std::string closeText,
                    std::function<void(V&)> onYes) {
    Engine::Handle<V> self(&view);
    Dialog::Confirm({std::move(message), std::move(okText), std::move(closeText),
                     [self, onYes = std::move(onYes)](bool yes) {
                         V* v = self.Get();
                         if (!v) return;
                         if (!yes) {
                             v->PlayCancelSound();
                             return;
                         }
                         v->PlayClickSound();
                         onYes(*v);
                     }});
}

} // namespace Tarvex::View
