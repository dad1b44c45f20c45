/*
 * Lets the player drag and resize copies of the battle controls and stores the result per control.
 * LayoutCustomizeView builds the copies from a table, shows those that fit the control settings
 * and tracks which one is selected. Each CustomLayoutButton handles its own press, drag and
 * scaling, writes to CustomLayout under its save key, and then announces that key through the
 * settings manager so that listeners can update. Changes are stored as they are made, so closing
 * the editor has nothing left to save.
 */
#include "menus/LayoutCustomizeView.h"

#include "app/audio/AudioManager.h"
#include "app/settings/GameSettingManager.h"
#include "app/ui/CustomLayout.h"
#include "app/ui/Widgets.h"
#include "app/view/ViewManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/DrawUtil.h"
#include "menus/MenuKit.h"

namespace Tarvex::View {

using namespace Menus::Kit;
using UI::CustomLayout;
using UI::Widgets;

// The component and field names are used as strings in the specs that LayoutCustomizeView::Build
// writes, so they must stay the same in both places.
ENGINE_REGISTER(CustomLayoutButton, Engine::UI::UIBehaviour) { c.Field("m_SaveKey", &CustomLayoutButton::m_SaveKey); }
ENGINE_REGISTER(LayoutCustomizeView, Menus::MenuScreen) {}
ENGINE_REGISTER(InGameLayoutCustomizeView, LayoutCustomizeView) {}

namespace {
// Tells the listeners which control's layout changed. Without a settings manager the change is
// still stored, but nobody is told.
void Announce(const std::string& key) {
    if (auto* settings = GameSettingManager::Instance()) settings->OnLayoutUpdated().Invoke(key);
}
} // namespace

// ---- one editor copy ----

Engine::GameObject& CustomLayoutButton::ScaleTarget() { return m_PreviewSprite ? *m_PreviewSprite : GetGameObject(); }

// Finds the parts by the names given in LayoutCustomizeView::Build and notes the built scale and
// position, which Reinitialize uses when nothing is stored. Scaling acts on the preview picture
// where there is one, so the two small buttons beside it keep their size.
void CustomLayoutButton::Start() {
    m_PreviewSprite = GetGameObject().Find("PreviewSprite");
    m_DefaultScale = CustomLayout::Scale(ScaleTarget());
    m_DefaultPosition = CustomLayout::Position(GetGameObject());
    if (m_SaveKey.empty())
        Engine::Log::Warning("CustomLayoutButton " + GetGameObject().Name() +
                             " doesn't have save key. Changing the position of this button will be ignored.");
    m_ScaleUpButton = GetGameObject().Find("ScaleUpButton");
    m_ScaleDownButton = GetGameObject().Find("ScaleDownButton");
    Widgets::OnClick(m_ScaleUpButton, *this, [this] { ScaleUp(); });
    Widgets::OnClick(m_ScaleDownButton, *this, [this] { ScaleDown(); });
    HideScaleButtons();
    m_Initialized = true;
}

void CustomLayoutButton::OnPointerDown(const Engine::UI::PointerEventData& e) {
    m_Pressed = true;
    // Remembers which pointer pressed, so that a second finger elsewhere does not move this copy.
    m_PointerId = e.pointerId;
    // The editor listens to this to move the scale buttons to the pressed copy.
    m_OnButtonPress.Invoke(this);
}

void CustomLayoutButton::Update() {
    if (!m_Pressed) return;
    // The copy follows the pointer that pressed it, not whichever came first.
    if (auto p = Engine::Input::PointerPosition(m_PointerId))
        CustomLayout::SetPosition(GetGameObject(), Engine::UI::ToCanvas(*p));
}

void CustomLayoutButton::OnPointerUp(const Engine::UI::PointerEventData&) {
    // OnDisable may have ended the press already; such a release stores nothing.
    if (!m_Pressed) return;
    m_Pressed = false;
    // The position is stored once, on release, and not in every frame of the drag.
    CustomLayout::StorePosition(m_SaveKey, CustomLayout::Position(GetGameObject()));
    Announce(m_SaveKey);
}

// Steps from the stored scale, or from the default if none is stored: from 1.0 a step of 0.1 gives
// 1.1, provided that lies within MinScale and MaxScale. The clamped value is both shown and
// stored, so the two agree.
void CustomLayoutButton::Scale(float step) {
    AudioManager::PlayClickSound();
    const float s = CustomLayout::StoredScale(m_SaveKey).value_or(m_DefaultScale);
    const float next = std::clamp(s + step, CustomLayout::MinScale, CustomLayout::MaxScale);
    CustomLayout::SetScale(ScaleTarget(), next);
    CustomLayout::StoreScale(m_SaveKey, next);
    Announce(m_SaveKey);
}

void CustomLayoutButton::ScaleUp() { Scale(0.1f); }
void CustomLayoutButton::ScaleDown() { Scale(-0.1f); }

void CustomLayoutButton::ShowScaleButtons() {
    SetActive(m_ScaleUpButton, true);
    SetActive(m_ScaleDownButton, true);
}

void CustomLayoutButton::HideScaleButtons() {
    SetActive(m_ScaleUpButton, false);
    SetActive(m_ScaleDownButton, false);
}

// Puts the copy back to its stored layout. x, y and scale each fall back to the default
// separately, so a layout stored only in part still works.
void CustomLayoutButton::Reinitialize() {
    const float x = CustomLayout::StoredX(m_SaveKey).value_or(m_DefaultPosition.x);
    const float y = CustomLayout::StoredY(m_SaveKey).value_or(m_DefaultPosition.y);
    CustomLayout::SetPosition(GetGameObject(), {x, y});
    CustomLayout::SetScale(ScaleTarget(), CustomLayout::StoredScale(m_SaveKey).value_or(m_DefaultScale));
    Announce(m_SaveKey);
}

// Deletes the stored values only; the copy does not move on screen until Reinitialize is called.
void CustomLayoutButton::Reset() {
    CustomLayout::Delete(m_SaveKey);
    Announce(m_SaveKey);
}

// ---- the editor ----

namespace {
// One row of the table below. The key becomes both the node's name and its save key, and size
// serves as width and height. A round copy gets a corner radius of half its size, others 18:
// Crouch with size 110 gets 55, MoveLeft gets 18.
struct Copy {
    const char* key;
    float x, y, size;
    const char* color;
    const char* glyph;
    bool round;
};
// The battle controls, at their default places on the 1280x720 screen.
const Copy kCopies[] = {
    {"MoveLeft", 110, 130, 130, "#3B4753", "\xE2\x97\x80", false},
    {"MoveRight", 270, 130, 130, "#3B4753", "\xE2\x96\xB6", false},
    {"MovementJoystick", 190, 170, 220, "#2F3B47", "\xE2\x9C\xA5", true},
    {"Crouch", 420, 100, 110, "#6A4FA0", "\xE2\x96\xBC", true},
    {"Leap", 1170, 330, 110, "#2F6FA8", "\xE2\x96\xB2", true},
    {"FireLeft", 940, 130, 140, "#B8423A", "\xE2\x97\x8E", true},
    {"FireRight", 1150, 160, 160, "#B8423A", "\xE2\x97\x8E", true},
    {"SingleFire", 1120, 150, 180, "#B8423A", "\xE2\x97\x8E", true},
    {"FireJoystick", 1090, 170, 220, "#8E2B2B", "\xE2\x9C\xA5", true},
};
} // namespace

void LayoutCustomizeView::Build() {
    if (m_ViewObject) return;
    m_ViewObject = Menus::Kit::Build(Panel("Content", Fill(), "#0B0E12E8", 0), &GetGameObject().GetTransform());
    auto add = [this](const Json& spec) { return Menus::Kit::Build(spec, &m_ViewObject->GetTransform()); };
    m_TitleText = add(Label("Title", TopStrip(56, 18, 40), "", 36, Color::Text, "MiddleCenter", true));
    m_InfoText = add(Label("Info", TopStrip(40, 74, 80), "", 20, Color::Dim, "MiddleCenter"));
    m_ControlCanvas = add(Node("Controls", Fill(), Json::array({Json{{"type", "CanvasGroup"}}})));
    // Every copy is built, including alternatives that overlap, such as FireRight and SingleFire.
    // ApplyControlOptionRule then decides which are shown.
    for (const Copy& c : kCopies) {
        // The child names must match those looked up in CustomLayoutButton::Start, or the copy
        // loses its preview or scale buttons.
        Json copy = Node(c.key, Box{{0, 0}, {0, 0}, {0.5f, 0.5f}, {c.x, c.y}, {c.size, c.size}},
                         Json::array({Json{{"type", "CustomLayoutButton"}, {"fields", {{"m_SaveKey", c.key}}}}}),
                         Json::array({Panel("PreviewSprite", Fill(), std::string(c.color) + "D0", c.round ? c.size / 2 : 18,
                                            Json::array({Label("Glyph", Fill(), c.glyph, c.size * 0.4f, "#FFFFFF", "MiddleCenter", true)})),
                                      Button("ScaleUpButton", At(1, 1, 18, 18, 44, 44), Color::Accent, "+", 26),
                                      Button("ScaleDownButton", At(1, 0, 18, -18, 44, 44), Color::Danger, "-", 26)}));
        // The picture must not take the press: the copy itself does.
        copy["children"][0]["components"][1]["fields"]["m_RaycastTarget"] = false;
        Menus::Kit::Build(copy, &m_ControlCanvas->GetTransform());
    }
    m_ExitButton = add(Button("Exit", At(0.5f, 0, -130, 24, 230, 58), Color::Neutral, "", 24));
    m_ResetButton = add(Button("Reset", At(0.5f, 0, 130, 24, 230, 58), Color::Warn, "", 24));
}

void LayoutCustomizeView::OnInitialized() {
    // The copies must exist before they can be collected and listened to below.
    Build();
    for (auto* b : m_ControlCanvas->GetComponentsInChildren<CustomLayoutButton>(false)) {
        m_CustomLayoutButtons.push_back(b);
        b->OnButtonPress().AddListener(*this, [this](CustomLayoutButton* pressed) { HandleButtonPress(pressed); });
    }
    Widgets::OnClick(m_ExitButton, *this, [this] { CloseView(); });
    Widgets::OnClick(m_ResetButton, *this, [this] { ResetLayout(); });
}

void LayoutCustomizeView::OnShow() {
    // Each opening starts with no copy selected, whatever was selected when the editor was last
    // open.
    if (m_ActiveButton) m_ActiveButton->HideScaleButtons();
    m_ActiveButton = nullptr;
    SetActive(m_ControlCanvas, true);
    // Applied at every opening, because the control settings may have changed since the last one.
    ApplyControlOptionRule();
    // A copy whose Start has not run has not measured its defaults yet, so it is passed over here.
    for (auto* b : m_CustomLayoutButtons)
        if (b->Initialized()) b->Reinitialize();
}

void LayoutCustomizeView::OnHide() { SetActive(m_ControlCanvas, false); }

void LayoutCustomizeView::OnLanguageChanged(const I18N::LanguageScheme& l) {
    Widgets::SetText(m_TitleText, l.layoutCustomizeView.title);
    Widgets::SetText(m_InfoText, l.layoutCustomizeView.info);
    Widgets::SetText(Widgets::ButtonLabel(m_ExitButton), l.layoutCustomizeView.exit);
    Widgets::SetText(Widgets::ButtonLabel(m_ResetButton), l.layoutCustomizeView.reset);
}

void LayoutCustomizeView::CloseView() {
    PlayCancelSound();
    ViewManager::HidePopup();
}

// Returns null when no copy has the key, which callers must check.
CustomLayoutButton* LayoutCustomizeView::LayoutButton(const std::string& key) const {
    for (auto* b : m_CustomLayoutButtons)
        if (b->m_SaveKey == key) return b;
    return nullptr;
}

// At most one copy shows its scale buttons. Pressing the selected copy again keeps them, and a
// null button just clears the selection.
void LayoutCustomizeView::HandleButtonPress(CustomLayoutButton* button) {
    if (m_ActiveButton && m_ActiveButton != button) m_ActiveButton->HideScaleButtons();
    m_ActiveButton = button;
    if (button) button->ShowScaleButtons();
}

void LayoutCustomizeView::ResetLayout() {
    // All stored values are deleted before the copies are put back, so that Reinitialize finds
    // none and uses the defaults.
    for (auto* b : m_CustomLayoutButtons) b->Reset();
    if (m_ActiveButton) m_ActiveButton->HideScaleButtons();
    m_ActiveButton = nullptr;
    for (auto* b : m_CustomLayoutButtons) b->Reinitialize();
    PlayClickSound();
}

// Shows the copies that match the player's movement and fire settings. Without a settings manager
// their visibility is left as it is.
void LayoutCustomizeView::ApplyControlOptionRule() {
    auto* s = GameSettingManager::Instance();
    if (!s) return;
    auto show = [this](const char* key, bool on) {
        if (auto* b = LayoutButton(key)) b->GetGameObject().SetActive(on);
    };
    if (s->m_MovementControl == MovementControl::Button) {
        show("MoveLeft", true), show("MoveRight", true), show("Leap", false), show("MovementJoystick", false);
    } else if (s->m_MovementControl == MovementControl::Joystick) {
        show("MoveLeft", false), show("MoveRight", false), show("Leap", true), show("MovementJoystick", true);
        // With the movement joystick, the separate crouch button is offered only when crouching by
        // joystick is off.
        show("Crouch", s->m_JoystickCrouchControl == JoystickCrouchControl::Off);
    }
    // Each case sets all four fire copies, so nothing from an earlier fire setting stays visible.
    switch (s->m_FireControl) {
        case FireControl::TwoButtons: show("FireLeft", true), show("FireRight", true), show("SingleFire", false), show("FireJoystick", false); break;
        case FireControl::OneButton: show("FireLeft", false), show("FireRight", false), show("SingleFire", true), show("FireJoystick", false); break;
        case FireControl::Joystick: show("FireLeft", false), show("FireRight", false), show("SingleFire", false), show("FireJoystick", true); break;
    }
}

} // namespace Tarvex::View
