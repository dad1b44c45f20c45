#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UIBehaviour.h"
#include "menus/MenuScreen.h"

namespace Tarvex::View {

class CustomLayoutButton;
using CustomLayoutButtonEvent = Engine::Event<CustomLayoutButton*>;

// An editor copy of one battle control: dragged by the pointer that pressed
// it, resized by its two small buttons, stored under its save key at once.
class CustomLayoutButton : public Engine::UI::UIBehaviour {
    ENGINE_COMPONENT(CustomLayoutButton)
public:
    void Start() override;
    void Update() override;
    void OnDisable() override { m_Pressed = false; }
    int HandledEvents() const override { return Engine::UI::PointerDownEvent | Engine::UI::PointerUpEvent; }
    bool IsRaycastTarget() const override { return true; }
    void OnPointerDown(const Engine::UI::PointerEventData& e) override;
    void OnPointerUp(const Engine::UI::PointerEventData& e) override;

    void ScaleUp();
    void ScaleDown();
    void ShowScaleButtons();
    void HideScaleButtons();
    void Reinitialize();
    void Reset();

    bool Initialized() const { return m_Initialized; }
    bool Pressed() const { return m_Pressed; }
    const std::string& SaveKey() const { return m_SaveKey; }
    Engine::GameObject* ScaleUpButton() const { return m_ScaleUpButton; }
    CustomLayoutButtonEvent& OnButtonPress() { return m_OnButtonPress; }

    std::string m_SaveKey;

private:
    void Scale(float step);
    Engine::GameObject& ScaleTarget();
    bool m_Initialized = false;
    bool m_Pressed = false;
    int m_PointerId = 0;
    Engine::Vector2 m_DefaultPosition{};
    float m_DefaultScale = 1;
    Engine::GameObject* m_ScaleUpButton = nullptr;
    Engine::GameObject* m_ScaleDownButton = nullptr;
    Engine::GameObject* m_PreviewSprite = nullptr;
    CustomLayoutButtonEvent m_OnButtonPress;
};

// The control layout editor popup: the battle controls the player will
// have, movable and resizable, with a reset.
class LayoutCustomizeView : public Menus::MenuScreen {
    ENGINE_COMPONENT(LayoutCustomizeView)
public:
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override { CloseView(); }
    void OnLanguageChanged(const I18N::LanguageScheme& locale) override;

    void CloseView();
    void ResetLayout();
    void HandleButtonPress(CustomLayoutButton* button);
    void ApplyControlOptionRule();
    CustomLayoutButton* LayoutButton(const std::string& saveKey) const;
    CustomLayoutButton* ActiveButton() const { return m_ActiveButton; }

    Engine::GameObject* m_ControlCanvas = nullptr;
    Engine::GameObject* m_ResetButton = nullptr;
    Engine::GameObject* m_InfoText = nullptr;

private:
    void Build();
    std::vector<CustomLayoutButton*> m_CustomLayoutButtons;
    CustomLayoutButton* m_ActiveButton = nullptr;
};

// The same editor in a battle scene, where the real controls follow at once.
class InGameLayoutCustomizeView : public LayoutCustomizeView {
    ENGINE_COMPONENT(InGameLayoutCustomizeView)
};

} // namespace Tarvex::View
