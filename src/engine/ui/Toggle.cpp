/*
 * Switches a boolean on clicks or calls, shows it by enabling a graphic, and keeps grouped toggles
 * exclusive. Every change after loading runs through Toggle::Set, which calls the group, which in
 * turn calls SetIsOn(false) on the other members.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine::UI {

ENGINE_REGISTER(ToggleGroup, UIBehaviour) { ToggleGroup::Describe(c); }
ENGINE_REGISTER(Toggle, Selectable) { Toggle::Describe(c); }

void ToggleGroup::Describe(ClassBuilder<ToggleGroup>& c) { c.Field("m_AllowSwitchOff", &ToggleGroup::m_AllowSwitchOff); }

// Drops handles whose toggle is gone and ignores a toggle already listed, so registering twice is
// harmless.
void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_Toggles, [](const Handle<Toggle>& h) { return !h; });
    for (auto& h : m_Toggles)
        if (h.Get() == &toggle) return;
    m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_Toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : m_Toggles)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Walks a copy of the list, so a listener that registers or unregisters toggles does not
    // disturb the loop.
    for (Toggle* t : Toggles())
        if (t != &toggle && t->IsOn()) t->SetIsOn(false);
}

void Toggle::Describe(ClassBuilder<Toggle>& c) {
    c.Field("m_IsOn", &Toggle::m_IsOn);
    c.Field("m_Graphic", &Toggle::m_Graphic);
    c.Field("m_Group", &Toggle::m_Group);
}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = m_Group.Get()) {
        g->Register(*this);
        // If several toggles of a group start on, the last one to wake stays on and the earlier
        // ones are turned off with their events.
        if (m_IsOn) g->NotifyOn(*this);
    }
    RefreshGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // Returning on an equal value, with m_IsOn stored before the group is told, ends the mutual
    // calls. The others' off events come before this toggle's own event, and are raised even when
    // notify is false.
    if (on == m_IsOn) return;
    m_IsOn = on;
    RefreshGraphic();
    if (on)
        if (ToggleGroup* g = m_Group.Get()) g->NotifyOn(*this);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::RefreshGraphic() {
    if (Graphic* g = m_Graphic.Get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) BeginPress();
}

void Toggle::OnPointerUp(const PointerEventData&) { EndPress(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = m_Group.Get();
    if (m_IsOn && g && !g->AllowSwitchOff()) return;
    SetIsOn(!m_IsOn);
}

} // namespace Engine::UI
