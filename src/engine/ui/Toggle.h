#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle;

// Toggles of one group are exclusive: turning one on turns the others off.
// Unless m_AllowSwitchOff, clicking the one that is on leaves it on.
class ToggleGroup : public UIBehaviour {
    ENGINE_COMPONENT(ToggleGroup)
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }
    void NotifyOn(Toggle& toggle);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    std::vector<Toggle*> Toggles() const;

    static void Describe(ClassBuilder<ToggleGroup>& c);

private:
    bool m_AllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

// An on/off switch; its check graphic is drawn only while it is on.
class Toggle : public Selectable {
    ENGINE_COMPONENT(Toggle)
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return m_Group.Get(); }

    void Awake() override;
    void OnDestroy() override;

    int HandledEvents() const override { return PointerDownEvent | PointerUpEvent | PointerClickEvent; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

    static void Describe(ClassBuilder<Toggle>& c);

private:
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool m_IsOn = false;
    Handle<Graphic> m_Graphic;
    Handle<ToggleGroup> m_Group;
};

} // namespace Engine::UI
