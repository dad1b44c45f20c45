/*
 * Drives the battle display: status bars, labels, touch controls, prompts, pop-ups and chat.
 * Update polls the local soldier each frame for health, armour, ammunition and the aiming mark,
 * while other systems push counters and messages in through the setters. CoStart waits for the
 * settings and the layout manager before it fills in the texts, then UpdateControl arranges the
 * widgets for touch or keyboard, and runs again whenever the settings change. Timed displays run
 * as routines whose handles are members, so that a new request can stop the one still running. On
 * a multiplayer host, score and objective lines are also sent to the other devices.
 */
#include "battle/InGameUIManager.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/DependencyController.h"
#include "app/Format.h"
#include "app/Utf8.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/settings/GameSettingManager.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/CharacterUI.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/text/Fonts.h"
#include "engine/gfx/text/RichText.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAnimator.h"
#include "profile/EquipmentCatalogue.h"
#include "profile/PerkData.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// The prompts' texts: the scene's size, smaller for a long shop label of
// some language (two lines that would not fit, a word wider than the prompt).
constexpr float kPromptTextSize = 19, kPromptTextSmallest = 13;
// The chat's send button label, as the scene sizes it.
constexpr float kSendLabelSize = 17;

// The key-hint line stays one line under the battle: its font steps down
// (to 10 at the least) until the language's text fits the line's width.
void FitKeyHints(Engine::GameObject* label, const std::string& hints) {
    // The text is set before the widget checks, so a label without a rectangle still gets its
    // hints, just unfitted.
    UI::Widgets::SetText(label, hints);
    auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
    auto* rect = label ? label->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!text || !rect) return;
    constexpr float kDesignSize = 14, kSmallest = 10;
    // The fit depends on real glyph widths, so the hints' characters are requested and the fonts
    // built before measuring. If the fonts are still not built, the design size stays.
    Engine::UI::Fonts::RequestGlyphs(hints);
    Engine::UI::Fonts::EnsureBuilt();
    float size = kDesignSize;
    if (Engine::UI::Fonts::IsBuilt()) {
        Engine::UI::TextSettings settings = text->Settings();
        settings.wrap = false;
        // Tries 14, 13.5, 13 and so on: a text that first fits at 12.5 stops at the fourth
        // measurement. Size 10 ends the loop without being measured and is used even if the text
        // is still too wide.
        for (; size > kSmallest; size -= 0.5f) {
            settings.fontSize = size;
            if (Engine::UI::MeasureText(hints, settings, 0).x <= rect->SizeDelta().x) break;
        }
    }
    text->SetFontSize(size);
}

}  // namespace

using UI::Widgets;

// Set in Awake and cleared in OnDestroy.
Engine::Handle<InGameUIManager> InGameUIManager::m_Instance;

// Registers the widget fields under their member names and the two methods that can be called from
// another device. A renamed member needs its string here renamed with it.
ENGINE_REGISTER(InGameUIManager, Engine::Component) {
    using U = InGameUIManager;
// Expands once for each name in TARVEX_HUD_CONTROLS, so the registered string and the member come
// from the same word and cannot drift apart.
#define TARVEX_HUD_REGISTER(name) c.Field("m_" #name, &U::m_##name);
    TARVEX_HUD_CONTROLS(TARVEX_HUD_REGISTER)
#undef TARVEX_HUD_REGISTER
    for (auto [name, field] : std::initializer_list<std::pair<const char*, Engine::GameObject* U::*>>{
             {"m_Controls", &U::m_Controls}, {"m_SwitchWeaponButtonText", &U::m_SwitchWeaponButtonText},
             {"m_InteractButtonText", &U::m_InteractButtonText}, {"m_UnhideButtonText", &U::m_UnhideButtonText},
             {"m_GrenadesText", &U::m_GrenadesText}, {"m_GrenadeJoystickText", &U::m_GrenadeJoystickText},
             {"m_HealText", &U::m_HealText}, {"m_UsePerkAbilityCountText", &U::m_UsePerkAbilityCountText},
             {"m_UsePerkAbilityCooltimeImage", &U::m_UsePerkAbilityCooltimeImage},
             {"m_BodycountText", &U::m_BodycountText}, {"m_ScoreText", &U::m_ScoreText},
             {"m_ObjectiveText", &U::m_ObjectiveText}, {"m_ETAText", &U::m_ETAText}, {"m_PerkIcon", &U::m_PerkIcon},
             {"m_PerkText", &U::m_PerkText}, {"m_DifficultyText", &U::m_DifficultyText},
             {"m_AbilityList", &U::m_AbilityList}, {"m_HealthBar", &U::m_HealthBar},
             {"m_HealthBarText", &U::m_HealthBarText}, {"m_ArmorBar", &U::m_ArmorBar},
             {"m_ArmorBarText", &U::m_ArmorBarText}, {"m_AmmoText", &U::m_AmmoText},
             {"m_WeaponNameText", &U::m_WeaponNameText}, {"m_DamageTextContainer", &U::m_DamageTextContainer},
             {"m_DamageImpact", &U::m_DamageImpact}, {"m_HealImpact", &U::m_HealImpact},
             {"m_ArmorRepairImpact", &U::m_ArmorRepairImpact},
             {"m_RealityBackupDeviceImpact", &U::m_RealityBackupDeviceImpact}, {"m_Blackscreen", &U::m_Blackscreen},
             {"m_RespawnIndicator", &U::m_RespawnIndicator}, {"m_RespawnText", &U::m_RespawnText},
             {"m_RespawnSlider", &U::m_RespawnSlider}, {"m_Notifier", &U::m_Notifier},
             {"m_NotifierText", &U::m_NotifierText}, {"m_GotScoreText", &U::m_GotScoreText},
             {"m_ChatContainer", &U::m_ChatContainer}, {"m_ChatMessageContainer", &U::m_ChatMessageContainer},
             {"m_ChatScrollRect", &U::m_ChatScrollRect},
             {"m_NewMessageNotifier", &U::m_NewMessageNotifier},
             {"m_QuickMessageContainer", &U::m_QuickMessageContainer},
             {"m_QuickMessageCommandText", &U::m_QuickMessageCommandText},
             {"m_QuickMessageResponseText", &U::m_QuickMessageResponseText},
             {"m_QuickMessageDisplay", &U::m_QuickMessageDisplay}, {"m_QuickMessageText", &U::m_QuickMessageText},
             {"m_Cursor", &U::m_Cursor}, {"m_KeyHints", &U::m_KeyHints}, {"m_ChatPanel", &U::m_ChatPanel}})
        c.Field(name, field);
    // Score pop-ups and objective lines come from the host.
    c.Remote("ShowGotScoreText", &U::ShowGotScoreText, Engine::CallPolicy::HostOnly);
    // The two remote names must equal the strings that ShowGotScoreText and SetObjectiveText pass
    // to Net::Call.
    c.Remote("SetObjectiveTextLocal", &U::SetObjectiveTextLocal, Engine::CallPolicy::HostOnly);
}

namespace {
// The localised name of a weapon of the catalogue, else its own name.
void Play(Engine::GameObject* o, const std::string& state) {
    // A missing widget, or one without an animator, is left as it is. The 0.01 second blend makes
    // the state start practically at once.
    if (o && o->GetComponent<Engine::UI::UIAnimator>()) Widgets::CrossFade(o, state, 0.01f);
}

// The first `count` characters (not bytes) of a text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
    // Walks whole UTF-8 sequences so that a cut never splits a character: two characters of "Жук"
    // give the four bytes of "Жу". A text shorter than the count comes back whole.
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < count) {
        // ScanSequence can report a negative length; its magnitude is the number of bytes to step
        // over.
        const int len = Utf8::ScanSequence(text, i);
        i += static_cast<std::size_t>(len < 0 ? -len : len);
        ++n;
    }
    return text.substr(0, i);
}

// Steps exactly as FirstCharacters does, so a count taken here agrees with a cut made there: "Жук"
// is six bytes but counts as 3.
std::size_t CharacterCount(const std::string& text) {
    std::size_t i = 0, n = 0;
    while (i < text.size()) {
        const int len = Utf8::ScanSequence(text, i);
        i += static_cast<std::size_t>(len < 0 ? -len : len);
        ++n;
    }
    return n;
}

// Lets one routine run on either clock: the realtime wait goes on while the game's time scale is
// slowed or zero, the other one stretches with it.
Engine::Routine Wait(float seconds, bool realtime) {
    if (realtime) co_await Engine::WaitForSecondsRealtime(seconds);
    else co_await Engine::WaitForSeconds(seconds);
}
}  // namespace

// Does nothing for a missing widget or one already in the wanted state, so callers need neither
// check, even when they call often.
void InGameUIManager::SetActive(Engine::GameObject* o, bool on) {
    if (o && o->ActiveSelf() != on) o->SetActive(on);
}

// UpdateStatus compares this with the new text before it writes a label.
std::string InGameUIManager::Text(Engine::GameObject* widget) const { return Widgets::GetText(widget); }

void InGameUIManager::Awake() {
    m_Instance = this;
    Widgets::SetText(m_ObjectiveText, "");
    // These overlays may be left active in the scene; each stays hidden until its own Show method
    // asks for it.
    for (Engine::GameObject* o : {m_GotScoreText, m_Notifier, m_QuickMessageDisplay, m_DamageImpact, m_HealImpact,
                                  m_ArmorRepairImpact, m_RealityBackupDeviceImpact, m_RespawnIndicator})
        SetActive(o, false);
    SetActive(m_ETAText, false);
    // Announced last, so that code waiting for this name finds the instance set and the overlays
    // already hidden.
    DependencyController::SetLoaded("InGameUIManager", DependencyType::Local);
}

void InGameUIManager::Start() {
    // The back key closes an open chat before anything else of the battle.
    View::EscapeManager::AddPanel(
        View::EscapeStage::BattleChat, GetGameObject(),
        [this] {
            // A scene without a separate chat panel closes the message container instead.
            Engine::GameObject* chat = m_ChatPanel ? m_ChatPanel : m_ChatContainer;
            // False reports that there was no open chat to close, true that the key press was
            // spent on closing it.
            if (!chat || !chat->ActiveSelf()) return false;
            chat->SetActive(false);
            return true;
        },
        View::EscapeSound::Click);
    // The rest of the setup has to wait for other managers, which only a routine can do without
    // blocking the frame.
    StartRoutine(CoStart());
}

void InGameUIManager::OnDestroy() {
    // A manager that has already been replaced as the instance must not clear its successor's
    // handle.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

// Finishes the setup in order: settings, layout manager, texts, closed panels, and last the
// arrangement of the controls.
Engine::Routine InGameUIManager::CoStart() {
    static const std::vector<std::string> kSettings{"GameSettingManager", "GraphicManager"};
    co_await DependencyController::WaitUntilDependenciesLoaded(kSettings);
    // Subscribing comes after the wait, when the settings manager has reported itself loaded. From
    // then on a change of settings runs UpdateControl again.
    if (GameSettingManager* s = GameSettingManager::Instance())
        s->OnGameSettingUpdatedEvent().AddListener(*this, [this] { UpdateControl(); });
    // The labels below are fitted to the sizes of their widgets, so they wait for the layout
    // manager first.
    co_await DependencyController::WaitUntilDependencyLoaded("InGameLayoutManager");
    const auto& game = I18N::LanguageManager::Data().game;
    // The message is the overlay's first child; an overlay without children keeps its scene state.
    if (m_RealityBackupDeviceImpact)
        if (Engine::Transform* t = m_RealityBackupDeviceImpact->GetTransform().GetChild(0))
            Widgets::SetText(&t->GetGameObject(), game.realityBackupDeviceActivated);
    Widgets::SetTextFitted(m_UnhideButtonText, game.Exit, kPromptTextSize, kPromptTextSmallest);
    Widgets::SetText(m_RespawnText, game.respawning);
    // A language without key hints leaves the text that the scene's label already has.
    if (!game.keyHints.empty()) FitKeyHints(m_KeyHints, game.keyHints);
    LabelTouchControls();
    // The panels are closed whatever state the scene left them in, in single player too.
    HideChatContainer();
    HideQuickMessageContainer();
    HideNewMessageNotifier();
    if (Net::IsMultiplayer()) UpdateMultiplayerControlTexts();
    else HideMultiplayerControls();
    m_Started = true;
    UpdateControl();
}

// Sets widget states from the current settings and never toggles them, so it can run any number of
// times. Without a settings manager nothing changes.
void InGameUIManager::UpdateControl() {
    const GameSettingManager* s = GameSettingManager::Instance();
    if (!s) return;
    // Keys and mouse need no touch controls; the status displays stay.
    const InGameInputManager* input = InGameInputManager::Instance();
    // Once the input manager exists its answer decides; until then the keyboard setting stands in
    // for it.
    const bool keyboard = input ? input->EmulatePCInput() : s->m_KeyboardControl == KeyboardControl::On;
    SetActive(m_Controls, !keyboard);
    SetActive(m_KeyHints, keyboard);
    SetActive(m_Cursor, keyboard);
    PlaceWeaponPanel(!keyboard);
    PlacePrompts(!keyboard);
    const bool buttons = s->m_MovementControl == MovementControl::Button;
    SetActive(m_MoveLeftButton, buttons);
    SetActive(m_MoveRightButton, buttons);
    SetActive(m_MovementJoystick, !buttons);
    SetActive(m_LeapingButton, !buttons);
    // In joystick mode the crouch button is shown just while crouching by joystick is off.
    if (!buttons) SetActive(m_CrouchButton, s->m_JoystickCrouchControl == JoystickCrouchControl::Off);
    // The three fire layouts exclude each other, since each tests the same setting for a different
    // value.
    SetActive(m_FireLeftButton, s->m_FireControl == FireControl::TwoButtons);
    SetActive(m_FireRightButton, s->m_FireControl == FireControl::TwoButtons);
    SetActive(m_FireButton, s->m_FireControl == FireControl::OneButton);
    SetActive(m_FireJoystick, s->m_FireControl == FireControl::Joystick);
    const bool grenadeStick = s->m_GrenadeControl == GrenadeControl::Joystick;
    SetActive(m_GrenadeButton, !grenadeStick);
    if (m_GrenadeJoystick) {
        // The joystick's parent is switched, so that whatever else sits under that parent appears
        // and vanishes with it. A joystick without a parent is switched itself.
        Engine::Transform* parent = m_GrenadeJoystick->GetTransform().Parent();
        SetActive(parent ? &parent->GetGameObject() : m_GrenadeJoystick, grenadeStick);
    }
}

// Moves the ammunition panel between its place in the scene, used with keys, and a spot at the
// bottom middle that the touch controls leave free.
void InGameUIManager::PlaceWeaponPanel(bool touchControls) {
    // The panel has no field of its own and is reached as the parent of the ammunition text, so
    // that text must stay its direct child.
    Engine::Transform* panel = m_AmmoText ? m_AmmoText->GetTransform().Parent() : nullptr;
    auto* rect = panel ? panel->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) return;
    // The scene's place is recorded once, before the first move. Without the flag a later call
    // would record the touch place and the original would be lost.
    if (!m_WeaponPanelPlaceKept) {
        m_WeaponPanelPlaceKept = true;
        m_WeaponPanelAnchor = rect->AnchorMin();
        m_WeaponPanelPivot = rect->Pivot();
        m_WeaponPanelPosition = rect->AnchoredPosition();
    }
    if (!touchControls) {
        // One kept anchor serves as both minimum and maximum, so the panel comes back anchored to
        // a single point.
        rect->SetAnchors(m_WeaponPanelAnchor, m_WeaponPanelAnchor);
        rect->SetPivot(m_WeaponPanelPivot);
        rect->SetAnchoredPosition(m_WeaponPanelPosition);
        return;
    }
    // The movement controls fill the lower left corner and the fire controls the
    // lower right: the panel sits at the bottom between the sprint button and the
    // gadget button.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With anchor and pivot both at the bottom middle, the middle of the panel's lower edge lands
    // 16 units right of the screen's centre and 24 above its bottom.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({16, 24});
}

void InGameUIManager::PlacePrompts(bool touchControls) {
    // Filled once, before any prompt is moved, so the list holds the scene's own places and sizes.
    // Prompts that are missing or have no rectangle are left out.
    if (m_PromptPlaces.empty())
        for (Engine::GameObject* prompt : {m_SwitchWeaponButton, m_InteractButton, m_UnhideButton})
            if (auto* rect = prompt ? prompt->GetComponent<Engine::UI::RectTransform>() : nullptr)
                m_PromptPlaces.push_back({prompt, rect->AnchoredPosition(), rect->SizeDelta()});
    // With keys the band under the soldier's feet is free between the weapon
    // panel in its corner and the right edge: the prompts stack there, from
    // just over the key-hint line up to the feet.
    constexpr float kKeysBottom = 34, kKeysHeight = 44, kKeysGap = 4;
    // Each prompt takes 44 units plus a gap of 4, so three of them get the heights 34, 82 and 130.
    // Prompts keep their slots even while hidden, so a visible one does not jump when another
    // appears.
    float y = kKeysBottom;
    for (const PromptPlace& place : m_PromptPlaces) {
        auto* rect = place.prompt->GetComponent<Engine::UI::RectTransform>();
        if (!rect) continue;
        if (touchControls) {
            // Touch controls use the places recorded from the scene.
            rect->SetAnchoredPosition(place.position);
            rect->SetSizeDelta(place.size);
        } else {
            // Only the height and the vertical place change; the column and the width stay as the
            // scene has them.
            rect->SetAnchoredPosition({place.position.x, y});
            rect->SetSizeDelta({place.size.x, kKeysHeight});
            y += kKeysHeight + kKeysGap;
        }
    }
    // A prompt up while the controls change keeps its text fitted to its new height.
    for (Engine::GameObject* text : {m_SwitchWeaponButtonText, m_InteractButtonText, m_UnhideButtonText})
        if (text) Widgets::SetTextFitted(text, Widgets::GetText(text), kPromptTextSize, kPromptTextSmallest);
}

void InGameUIManager::PlayClickSound() { AudioManager::PlayClickSound(); }

void InGameUIManager::Update() {
    UpdateStatus();
    UpdateCursor();
    // The cooldown runs down here and DisplayPerkAbilityCooltime only starts it. The last step is
    // clamped to 0, so the fill ends exactly empty before this block stops running.
    if (m_PerkCooltimeLeft > 0) {
        m_PerkCooltimeLeft = std::max(0.0f, m_PerkCooltimeLeft - Engine::Time::DeltaTime());
        if (auto* img = m_UsePerkAbilityCooltimeImage ? m_UsePerkAbilityCooltimeImage->GetComponent<Engine::UI::Image>()
                                                      : nullptr)
            img->SetFillAmount(m_PerkCooltimeTotal > 0 ? m_PerkCooltimeLeft / m_PerkCooltimeTotal : 0);
    }
}

// Reads the local soldier anew each frame, so no event is needed when health, armour or weapon
// change. With no soldier the last values stay on screen.
void InGameUIManager::UpdateStatus() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    if (const Health* h = soldier->GetGameObject().GetComponent<Health>()) {
        // A maximum of 0 gives an empty bar instead of a division by zero, and the clamp keeps
        // values above the maximum or below zero inside the bar.
        Widgets::SetValue(m_HealthBar, h->MaxValue() > 0 ? std::clamp(h->Value() / h->MaxValue(), 0.0f, 1.0f) : 0);
        // Rounded up, so 0.3 health still reads 1 and the label shows 0 only when nothing is left.
        // Negative health reads 0 as well.
        const std::string text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, h->Value()))));
        // Labels are written only when their text differs, which spares setting the same text on
        // every frame.
        if (Text(m_HealthBarText) != text) Widgets::SetText(m_HealthBarText, text);
    }
    if (const Armor* a = soldier->GetGameObject().GetComponent<Armor>()) {
        // Follows the rules of the health bar: 37.2 of 100 fills 0.372 of the bar and reads 38.
        Widgets::SetValue(m_ArmorBar, a->MaxValue() > 0 ? std::clamp(a->Value() / a->MaxValue(), 0.0f, 1.0f) : 0);
        const std::string text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, a->Value()))));
        if (Text(m_ArmorBarText) != text) Widgets::SetText(m_ArmorBarText, text);
    }
    if (const WeaponBase* w = soldier->CurrentWeapon()) {
        // Rounds in the clip come first and the other ammunition second, as in "30 / 120"; a
        // coloured R follows while the weapon reloads.
        std::string ammo = std::to_string(w->CurrentAmmoInClip()) + " / " + std::to_string(w->CurrentAmmo());
        if (w->Reloading()) ammo += "  <color=#F2C12E>" + std::string("R") + "</color>";
        if (Text(m_AmmoText) != ammo) Widgets::SetText(m_AmmoText, ammo);
        // Finding the name means walking the language's equipment texts, so the result is kept
        // until the soldier holds another type of weapon.
        if (w->EquipmentType() != m_WeaponNameFor || m_WeaponNameShown.empty()) {
            m_WeaponNameFor = w->EquipmentType();
            m_WeaponNameShown = WeaponDisplayName(*w);
        }
        // An under-barrel weapon's rounds beside the name ("GRN: 1 / 4"), as
        // the soldier's own ammunition line has them.
        const WeaponBase* sub = w->SubWeapon();
        // A weapon may have no sub-weapon or name itself as one; both cases show the plain name.
        if (!sub || sub == w) {
            if (Text(m_WeaponNameText) != m_WeaponNameShown) Widgets::SetText(m_WeaponNameText, m_WeaponNameShown);
        } else {
            const std::string name = m_WeaponNameShown + "  <size=14><color=#F2C12E>" + CharacterUI::GetSubWeaponTypeText(*sub) +
                                     ": " + CharacterUI::GetAmmoText(*sub, AmmoTextFormat::All) + "</color></size>";
            if (Text(m_WeaponNameText) != name) Widgets::SetText(m_WeaponNameText, name);
        }
    }
}

void InGameUIManager::UpdateCursor() {
    // The active state is tested through the parents as well, so no position is worked out while
    // any part above the mark is hidden.
    if (!m_Cursor || !m_Cursor->ActiveInHierarchy()) return;
    auto* rect = m_Cursor->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return;
    // Anchored to the lower left corner, the position below becomes a plain distance from that
    // corner.
    rect->SetAnchors({0, 0}, {0, 0});
    // This comes in screen pixels counted from the top: a y of 200 becomes 720 - 200 = 520 on the
    // canvas.
    const Engine::Vector2 at = ReticleScreenPosition();
    // Screen pixels (y down) to canvas units (y up).
    rect->SetAnchoredPosition({at.x, 720.0f - at.y});
}

Engine::Vector2 InGameUIManager::ReticleScreenPosition() {
    // The soldier fires straight out to one side, so the mark sits on the
    // line of fire, on the side the left button fires to (the cursor's side;
    // the facing side while no mouse is seen), as far out as the cursor.
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    PlayerController* soldier = PlayerController::Instance();
    Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    // Without a soldier or a camera there is no line of fire to work out, so the mark simply
    // follows the mouse.
    if (!soldier || !camera) return mouse;
    const Engine::Vector3 body = soldier->GetTransform().Position();
    const Engine::Transform* shoot = soldier->ShootPoint();
    // The line of fire is at the height of the shoot point, or 1.2 above the body's position if
    // the soldier has none.
    const float lineY = shoot ? shoot->Position().y : body.y + 1.2f;
    // These two values hold when no mouse is present: 4 units ahead, on the side the soldier
    // faces.
    float reach = 4;
    bool left = soldier->Flipped();
    if (Engine::Input::MousePresent()) {
        const Engine::Vector3 cursor = camera->ScreenToWorld(mouse);
        left = cursor.x < body.x;
        // Only the horizontal distance counts, so moving the cursor straight up or down leaves the
        // mark where it is.
        reach = std::fabs(cursor.x - body.x);
    }
    // Keeps the mark from sliding onto the soldier when the cursor is right above or below the
    // body.
    reach = std::max(reach, MinimumReticleReach);
    // A body at x 10 with a reach of 4 puts the mark at 6 on the left side and at 14 on the right.
    return camera->WorldToScreen({body.x + (left ? -reach : reach), lineY, body.z});
}

// ---- counters and labels ----

void InGameUIManager::SetBodycountText(int bodycount) {
    // The bare number is kept apart from the label, which also holds the localised word.
    m_BodycountValue = std::to_string(bodycount);
    Widgets::SetText(m_BodycountText, Format::Replace("{0}: {1}", {I18N::LanguageManager::Data().game.bodycount, m_BodycountValue}));
    Play(m_BodycountText, "Shake");
}

void InGameUIManager::SetScoreText(int score) {
    m_ScoreValue = std::to_string(score);
    Widgets::SetText(m_ScoreText, Format::Replace("{0}: {1}", {I18N::LanguageManager::Data().game.score, m_ScoreValue}));
    Play(m_ScoreText, "Shake");
}

void InGameUIManager::SetGrenadeText(int number) {
    // Both labels are written because the grenade setting decides which of the two controls is on
    // screen, and it can change during the battle.
    Widgets::SetText(m_GrenadesText, std::to_string(number));
    Widgets::SetText(m_GrenadeJoystickText, std::to_string(number));
}

void InGameUIManager::SetHealItemText(int number) { Widgets::SetText(m_HealText, std::to_string(number)); }

// Difficulty::None and values outside the list throw instead of giving a text, so callers must
// pass a real difficulty.
std::string InGameUIManager::GetDifficultyText(Difficulty difficulty) {
    const auto& t = I18N::LanguageManager::Data().difficulty;
    switch (difficulty) {
        case Difficulty::Easy: return t.easy;
        case Difficulty::Normal: return t.normal;
        case Difficulty::Hard: return t.hard;
        case Difficulty::Extreme: return t.extreme;
        case Difficulty::Nightmare: return t.nightmare;
        case Difficulty::None: break;
    }
    throw std::runtime_error("Invalid Difficulty: " + std::string(Engine::EnumName(difficulty)));
}

void InGameUIManager::SetDifficultyText(Difficulty difficulty) {
    // Indexed by the numeric value of Difficulty, so the order here must follow the enumeration,
    // and a new level needs both a colour here and a case in GetDifficultyText.
    static const char* colours[] = {"00D3FF", "43FF6F", "EA431C", "FF0005", "B5001C"};
    // Fetched before the colour on purpose: a difficulty without a text throws here and never
    // reaches the array index.
    const std::string name = GetDifficultyText(difficulty);
    const std::string colour = colours[static_cast<int>(difficulty)];
    Widgets::SetText(m_DifficultyText, Format::Replace("{0}: <Color=#{1}>{2}</Color>",
                                                       {I18N::LanguageManager::Data().difficulty.difficulty, colour, name}));
}

std::string InGameUIManager::GetPerkText(PerkType perk) { return I18N::LanguageManager::GetPerkName(perk); }

// Builds two lines, the perk's name above its level. A tier of 0 or less drops the part after the
// bar, so level 12 with tier 2 ends in the coloured tier word and 2, while tier 0 ends after 12.
std::string InGameUIManager::PerkLevelText(const std::string& perkName, int level, int tier) {
    const std::string lv = I18N::LanguageManager::Data().game.perkLevel;
    if (tier <= 0) return Format::Replace("{0}\n{1}{2}", {perkName, lv, std::to_string(level)});
    return Format::Replace("{0}\n{1}{2} | <color=#56FFCF>{3} {4}</color>",
                           {perkName, lv, std::to_string(level), I18N::LanguageManager::Data().Tier.Tier, std::to_string(tier)});
}

void InGameUIManager::SetPerkTextAndLevel(const PerkData& perk) {
    Widgets::SetText(m_PerkText, PerkLevelText(GetPerkText(perk.perkType), perk.level, perk.tier));
}

void InGameUIManager::ShowSwitchWeaponButton(const std::string& weaponName) {
    // The weapon's name is escaped because the label reads rich text; angle brackets in a name
    // would otherwise act as formatting.
    Widgets::SetTextFitted(m_SwitchWeaponButtonText,
                           Format::Replace("{0} ({1})", {I18N::LanguageManager::Data().game.switchWeapon, Engine::UI::EscapeRichText(weaponName)}),
                           kPromptTextSize, kPromptTextSmallest);
    SetActive(m_SwitchWeaponButton, true);
}
void InGameUIManager::HideSwitchWeaponButton() { SetActive(m_SwitchWeaponButton, false); }

void InGameUIManager::ShowInteractButton(const std::string& action) {
    // Fitted on each call, because the action's text differs from one object to the next and may
    // be much longer than the last.
    Widgets::SetTextFitted(m_InteractButtonText, action, kPromptTextSize, kPromptTextSmallest);
    SetActive(m_InteractButton, true);
}
void InGameUIManager::HideInteractButton() { SetActive(m_InteractButton, false); }
// Its text is the same for the whole battle and was set in CoStart, so only the visibility changes
// here.
void InGameUIManager::ShowUnhideButton() { SetActive(m_UnhideButton, true); }
void InGameUIManager::HideUnhideButton() { SetActive(m_UnhideButton, false); }

void InGameUIManager::SetPerkAbilityButton(PerkType perk) {
    auto* image = m_UsePerkAbilityButton ? m_UsePerkAbilityButton->GetComponent<Engine::UI::Image>() : nullptr;
    // The sprite path is built from the enumerator's name, so renaming a perk means renaming its
    // sprite too.
    const std::string sprite = "Icon/PerkInGame/" + std::string(Engine::EnumName(perk));
    // Support and FieldMedic show a count on the button and Technician does not. Any other perk
    // leaves the icon and the count as they are; ShowPerkAbilityButton decides whether the button
    // is visible.
    if (perk == PerkType::Support || perk == PerkType::FieldMedic) {
        if (image) image->SetSprite(sprite);
        SetActive(m_UsePerkAbilityCountText, true);
    } else if (perk == PerkType::Technician) {
        if (image) image->SetSprite(sprite);
        SetActive(m_UsePerkAbilityCountText, false);
    }
}

void InGameUIManager::SetPerkAbilityButtonCount(int count) { Widgets::SetText(m_UsePerkAbilityCountText, std::to_string(count)); }

// Starts the cooldown shown on the perk button; Update runs it down. A new call during a cooldown
// starts over with the new time.
void InGameUIManager::DisplayPerkAbilityCooltime(float time) {
    // A time of 0 or less shows nothing.
    if (!(time > 0)) return;
    m_PerkCooltimeSpeed = 1.0f / time;
    // Left and total start out equal, so the fill begins at 1 and falls to 0 over the given time.
    m_PerkCooltimeLeft = m_PerkCooltimeTotal = time;
}

void InGameUIManager::ShowPerkAbilityButton(bool show) { SetActive(m_UsePerkAbilityButton, show); }

// ---- flashes and overlays ----

void InGameUIManager::Flash(Engine::GameObject* overlay, Engine::RoutineHandle& handle) {
    // A flash requested during the last one starts afresh. If the older routine ran on, a second
    // hit after 0.3 seconds would be hidden 0.1 seconds later instead of 0.4.
    if (handle) StopRoutine(handle);
    handle = StartRoutine(CoFlash(overlay));
}

Engine::Routine InGameUIManager::CoFlash(Engine::GameObject* overlay) {
    SetActive(overlay, true);
    if (overlay && overlay->GetComponent<Engine::UI::UIAnimator>()) {
        auto* a = overlay->GetComponent<Engine::UI::UIAnimator>();
        // The overlay appears with no blend, then fades towards its hidden state over 0.4 seconds.
        a->CrossFade("Show", 0);
        a->CrossFade("Hide", 0.4f);
    }
    // Equal to the fade above: a shorter wait would cut the fade off, a longer one would keep a
    // faded overlay active.
    co_await Engine::WaitForSeconds(0.4f);
    SetActive(overlay, false);
}

void InGameUIManager::ShowDamageImpact() { Flash(m_DamageImpact, m_CoShowDamageImpact); }
void InGameUIManager::ShowHealImpact() {
    ++m_HealImpacts;
    Flash(m_HealImpact, m_CoShowHealImpact);
}
void InGameUIManager::ShowArmorRepairImpact() { Flash(m_ArmorRepairImpact, m_CoShowArmorRepairImpact); }

// Runs no timer, unlike the other impacts: the overlay stays until HideRealityBackupDeviceImpact
// is called.
void InGameUIManager::ShowRealityBackupDeviceImpact() {
    SetActive(m_RealityBackupDeviceImpact, true);
    Play(m_RealityBackupDeviceImpact, "Show");
}
void InGameUIManager::HideRealityBackupDeviceImpact() { SetActive(m_RealityBackupDeviceImpact, false); }

void InGameUIManager::BlackscreenFadeOut() {
    if (!m_Blackscreen) return;
    if (auto* a = m_Blackscreen->GetComponent<Engine::UI::UIAnimator>()) a->CrossFade("FadeOut", 0.5f);
    // The object is removed after the same 0.5 seconds as the fade. Change both together, or the
    // screen disappears before it has faded.
    Engine::Runtime::Get().Destroy(m_Blackscreen, 0.5f);
    // Cleared right away though the object lives on for the fade, so a second call returns early
    // and no pointer to a destroyed object remains.
    m_Blackscreen = nullptr;
}

void InGameUIManager::ShowRespawnIndicator(float respawnTime) {
    // Times of 0 or less show nothing.
    if (!(respawnTime > 0)) return;
    // Emptied before it is shown, so the full bar of the previous respawn does not flash up.
    Widgets::SetValue(m_RespawnSlider, 0);
    SetActive(m_RespawnIndicator, true);
    // A new indicator replaces the older one's countdown.
    if (m_CoRespawnIndicator) StopRoutine(m_CoRespawnIndicator);
    m_CoRespawnIndicator = StartRoutine(CoRespawnIndicator(respawnTime));
}

Engine::Routine InGameUIManager::CoRespawnIndicator(float time) {
    // Measured as elapsed game time and not by adding up frames, so uneven frames do not make the
    // countdown drift.
    const float start = Engine::Time::GameTime();
    while (Engine::Time::GameTime() - start < time) {
        // With a respawn time of 5 seconds the slider stands at 0.4 after 2 seconds.
        Widgets::SetValue(m_RespawnSlider, (Engine::Time::GameTime() - start) / time);
        co_await Engine::NextFrame{};
    }
    SetActive(m_RespawnIndicator, false);
    // A finished routine clears its own handle, so the next indicator does not try to stop it.
    m_CoRespawnIndicator = {};
}

void InGameUIManager::ShowETAText(const std::string& text) {
    // A new line cancels the pending hide of the old one.
    if (m_CoHideETATextAfterTime) StopRoutine(m_CoHideETATextAfterTime), m_CoHideETATextAfterTime = {};
    // A line shown through this overload has no time limit and stays until it is replaced or
    // HideETAText is called.
    Widgets::SetText(m_ETAText, text);
    SetActive(m_ETAText, true);
}

void InGameUIManager::ShowETAText(const std::string& text, float time) {
    // The untimed overload goes first: it stops the older line's pending hide, and only then is
    // the new one started. The other way round it would cancel the hide that belongs to this line.
    ShowETAText(text);
    m_CoHideETATextAfterTime = StartRoutine(CoHideETATextAfterTime(time));
}

Engine::Routine InGameUIManager::CoHideETATextAfterTime(float time) {
    co_await Engine::WaitForSeconds(time);
    SetActive(m_ETAText, false);
    m_CoHideETATextAfterTime = {};
}

void InGameUIManager::HideETAText() {
    // The pending hide is stopped too, so it does not outlive the line it was started for.
    if (m_CoHideETATextAfterTime) StopRoutine(m_CoHideETATextAfterTime), m_CoHideETATextAfterTime = {};
    SetActive(m_ETAText, false);
}

// ---- messages ----

std::string InGameUIManager::GetScoreText(std::uint8_t type) {
    const auto& g = I18N::LanguageManager::Data().game;
    // The cases are the numeric values of GotScoreType, which ShowGotScore casts to a byte. A new
    // type needs a case here, or it is logged and shown as "Unknown".
    switch (type) {
        case 0: return g.killed;
        case 1: return g.multiKill;
        case 2: return g.destruction;
        case 3: return g.brutal;
        case 4: return g.carnage;
        case 10: return g.captured;
        case 100: return g.killedMGGunner;
        case 101: return g.killedATGunner;
        case 102: return g.killedFlameThrower;
        case 103: return g.killedGrenadier;
        case 104: return g.killedGiant;
        case 150: return g.killedTechnical;
        case 151: return g.killedHMGV;
        case 152: return g.killedIFV;
        case 153: return g.killedMBT;
        case 200: return g.FoundWeapon;
        case 201: return g.FoundDrug;
        case 203: return g.FoundSample;
        case 204: return g.FoundDocument;
        default: break;
    }
    Engine::Log::Error(Engine::Str("Unknown Score Type: ", static_cast<int>(type)));
    return "Unknown";
}

// Finds the weapon's catalogue entry, then looks for the language field whose name equals the
// entry's NameKey.
std::string InGameUIManager::WeaponDisplayName(const WeaponBase& weapon) {
    if (const CatalogueEntry* entry = EquipmentCatalogue::Find(weapon.EquipmentType())) {
        const std::string* found = nullptr;
        I18N::LanguageSchemeEquipment::Visit(I18N::LanguageManager::Data().equipment,
                                             [&](const char* name, const std::string& field) {
                                                 // Visit goes on through the remaining fields after a
                                                 // hit, so the test on found keeps the first match.
                                                 if (!found && entry->NameKey == name) found = &field;
                                             });
        // An empty translation counts as none, and the weapon's own name is used instead.
        if (found && !found->empty()) return *found;
    }
    return weapon.WeaponName();
}

void InGameUIManager::ShowGotScore(GotScoreType type, int score) {
    // Records only the scores given on this device; those arriving by remote call enter at
    // ShowGotScoreText and are not listed here.
    m_GotScores.push_back({type, score});
    ShowGotScoreText(static_cast<std::uint8_t>(type), score);
}

void InGameUIManager::ShowGotScoreText(std::uint8_t serializedScoreType, int score) {
    // Only the host passes the score on. A receiving device runs this same method, fails the host
    // test and just queues it, so nothing is sent back.
    if (Net::IsHost() && Net::IsMultiplayer())
        Net::Call(*this, "ShowGotScoreText", Net::Target::Others, {serializedScoreType, score});
    m_QueuedScoreInfoList.push_back({serializedScoreType, score});
    // One routine empties the queue. While it runs, a new score only joins the queue, so pop-ups
    // appear one after another and do not overwrite each other.
    if (!m_CoDisplayQueuedScores) m_CoDisplayQueuedScores = StartRoutine(CoDisplayQueuedScores());
}

Engine::Routine InGameUIManager::CoDisplayQueuedScores() {
    SetActive(m_GotScoreText, true);
    while (true) {
        while (!m_QueuedScoreInfoList.empty()) {
            // Copied before pop_front, which would leave a reference to the front element
            // dangling.
            const QueuedScoreInfo info = m_QueuedScoreInfoList.front();
            m_QueuedScoreInfoList.pop_front();
            Widgets::SetText(m_GotScoreText, Format::Replace("{0}: +{1}", {GetScoreText(info.ScoreType), std::to_string(info.Score)}));
            Play(m_GotScoreText, "Show");
            const float remaining = static_cast<float>(m_QueuedScoreInfoList.size());
            // The more scores are waiting, the faster they pass: 0.5 seconds with up to two left,
            // 0.4 with three to five, and so on down to 0.1 from twelve upwards.
            co_await Engine::WaitForSeconds(std::max(0.1f, 0.5f - 0.1f * std::floor(remaining / 3)));
        }
        // The last score stays on screen a little longer before the text is hidden.
        co_await Engine::WaitForSeconds(1.4f);
        // A score queued during the linger is shown now, not left behind.
        if (m_QueuedScoreInfoList.empty()) break;
    }
    // No wait lies between the empty check and this line, so a score queued later finds the handle
    // clear and starts a new routine.
    m_CoDisplayQueuedScores = {};
    SetActive(m_GotScoreText, false);
}

void InGameUIManager::ShowNotifier(const std::string& hexColor, const std::string& text, float seconds,
                                   bool ignoreTimeScale) {
    m_NotifierColor = hexColor;
    ++m_NotifierCount;
    SetActive(m_Notifier, true);
    if (auto* image = m_Notifier ? m_Notifier->GetComponent<Engine::UI::Image>() : nullptr) {
        // The second argument is the colour used if the text cannot be read as one. The opacity is
        // then fixed at 0.85 whatever the colour string says.
        Engine::Color c = ColorUtil::HexToColor(hexColor, Engine::Color{0, 0.43f, 1, 1});
        c.a = 0.85f;
        image->SetColor(c);
    }
    // Cleared at once, because typing begins only after the opening animation and the old message
    // would show until then.
    Widgets::SetText(m_NotifierText, "");
    // The newest message wins: an older one is cut off wherever it is, even halfway through its
    // typing.
    if (m_CoShowNotifier) StopRoutine(m_CoShowNotifier);
    m_CoShowNotifier = StartRoutine(CoShowNotifier(text, seconds, ignoreTimeScale));
}

// The text is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Engine::Routine InGameUIManager::CoShowNotifier(std::string text, float time, bool noTimeScale) {
    Play(m_Notifier, "Show");
    co_await Wait(0.33f, noTimeScale);
    std::string shown;
    // Adds one character every 0.05 seconds. A message of 20 characters with a time of 2 takes
    // 0.33 + 1 + 2 + 0.33 seconds, so 3.66 in all.
    for (std::size_t i = 0; i < text.size();) {
        const int len = Utf8::ScanSequence(text, i);
        const std::size_t n = static_cast<std::size_t>(len < 0 ? -len : len);
        // Whole sequences are appended, so a letter of several bytes never shows up half written.
        shown += text.substr(i, n);
        i += n;
        Widgets::SetText(m_NotifierText, shown);
        // Each letter types with a click (the clicks overlap).
        if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->ClickSound());
        co_await Wait(0.05f, noTimeScale);
    }
    // The requested time starts after the last character, so long messages stay readable as long
    // as short ones.
    co_await Wait(time, noTimeScale);
    Play(m_Notifier, "Hide");
    co_await Wait(0.33f, noTimeScale);
    SetActive(m_Notifier, false);
    m_CoShowNotifier = {};
}

void InGameUIManager::HideNotifier() {
    // Closes at once, without the closing animation that CoShowNotifier plays.
    if (m_CoShowNotifier) StopRoutine(m_CoShowNotifier), m_CoShowNotifier = {};
    SetActive(m_Notifier, false);
}

std::string InGameUIManager::GetObjectiveText(const std::vector<int>& raw) {
    const auto& d = I18N::LanguageManager::Data();
    const auto& g = d.game;
    // The first value is the kind of objective and the second, for some kinds, a number. An empty
    // list has no kind to read.
    if (raw.empty()) {
        Engine::Log::Error("Invalid Objective Text Type: (none)");
        return "Unknown";
    }
    const int type = raw[0];
    // These four kinds print a number. The same list stands in SetObjectiveTextLocal and the two
    // must stay equal.
    const bool counted = type == 0 || type == 13 || type == 17 || type == 19;
    // A counted line without its number is refused, not read past the end.
    if (counted && raw.size() < 2) {
        Engine::Log::Error(Engine::Str("Invalid Objective Text Type: ", type));
        return "Unknown";
    }
    // The values {0, 12} give the enemies-left word followed by ": 12". For uncounted kinds a
    // second value is ignored.
    const std::string n = counted ? std::to_string(raw[1]) : std::string();
    switch (type) {
        case 0: return Format::Replace("{0}: {1}", {g.enemyLeft, n});
        case 1: return g.killTheTarget;
        case 2: return g.TotallyRandomMessMissionText;
        case 3: return d.tutorial.clearTutorial;
        case 4: return g.pilotRescueMissionText1;
        case 5: return g.pilotRescueMissionText2;
        case 6: return g.pilotRescueMissionText3;
        case 7: return g.readyForExtraction;
        case 8: return g.escape;
        case 9: return g.SiegeObjectiveText;
        case 10: return g.SiegeZObjectiveText;
        case 11: return g.trainAssaultMissionText1;
        case 12: return g.trainAssaultMissionText2;
        // The language's own sentence is the template here, so each language can place the number
        // where its grammar needs it.
        case 13: return Format::Replace(g.holdWave, {n});
        case 14: return d.ShootingRange.TestYourEquipment;
        case 15: return g.BaseInfiltrationObjectiveText1;
        case 16: return g.BaseInfiltrationObjectiveText2;
        case 17: return Format::Replace(g.captureAllBase, {n});
        // Endless waves: the wave reached.
        case 19: return Format::Replace("{0} {1}", {g.wave, n});
        default: break;
    }
    Engine::Log::Error(Engine::Str("Invalid Objective Text Type: ", type));
    return "Unknown";
}

void InGameUIManager::SetObjectiveText(const std::vector<int>& rawData) {
    // The host sends the raw numbers and not the finished line, so each device builds the text in
    // its own language.
    if (Net::IsHost() && Net::IsMultiplayer()) Net::Call(*this, "SetObjectiveTextLocal", Net::Target::Others, {rawData});
    SetObjectiveTextLocal(rawData);
}

// Runs both for the local call and for the host's remote call. It checks the values first, so that
// the "Unknown" of GetObjectiveText does not replace a valid objective.
void InGameUIManager::SetObjectiveTextLocal(std::vector<int> rawData) {
    // A line of an unknown kind, or a counted one without its number, keeps
    // the objective as it is.
    const int type = rawData.empty() ? -1 : rawData[0];
    const bool counted = type == 0 || type == 13 || type == 17 || type == 19;
    // Accepts just the kinds GetObjectiveText has a case for, which run from 0 to 19 without 18.
    // {13, 5} passes while {13} alone is refused. A new kind has to be added in both methods.
    if (type < 0 || type > 19 || type == 18 || (counted && rawData.size() < 2)) {
        Engine::Log::Warning(Engine::Str("SetObjectiveTextLocal: refused an objective of kind ", type, " with ",
                                         rawData.size(), " values."));
        return;
    }
    // GetObjectiveText reads two values at the most, so cutting the surplus loses nothing.
    if (rawData.size() > 4) rawData.resize(4);
    Widgets::SetText(m_ObjectiveText, GetObjectiveText(rawData));
}

std::string InGameUIManager::GetQuickMessageText(int type) {
    const auto& q = I18N::LanguageManager::Data().Multiplayer.QuickMessage;
    // Codes 0 to 2 are commands and 50 to 52 responses. The texts of 100 and 101 are templates in
    // which DisplayQuickMessage puts the player's name.
    switch (type) {
        case 0: return q.FollowMe;
        case 1: return q.HoldHere;
        case 2: return q.NeedHelp;
        case 50: return q.Affirmative;
        case 51: return q.Negative;
        case 52: return q.Thanks;
        case 100: return q.PlayerDead;
        case 101: return q.PlayerRespawn;
        default: break;
    }
    Engine::Log::Error(Engine::Str("Invalid Quick Message Type: ", type));
    return "Unknown Message";
}

Engine::Color InGameUIManager::GetQuickMessageColor(int type) {
    // Coloured by the same groups as the texts: commands, responses and player notices. An unknown
    // code is logged and takes the colour of the responses.
    switch (type) {
        case 0: case 1: case 2: return ColorUtil::HexToColor("#FF1F00");
        case 50: case 51: case 52: return ColorUtil::HexToColor("#297FE1");
        case 100: case 101: return ColorUtil::HexToColor("FF7B00");
        default: break;
    }
    Engine::Log::Error(Engine::Str("Invalid Quick Message Type: ", type));
    return ColorUtil::HexToColor("#297FE1");
}

void InGameUIManager::DisplayQuickMessage(const std::string& sender, QuickMessageType type) {
    // Kept as a record of the messages given by type; the overload taking a number shows a message
    // without recording it.
    m_QuickMessages.emplace_back(sender, type);
    DisplayQuickMessage(sender, static_cast<int>(type));
}

void InGameUIManager::DisplayQuickMessage(const std::string& rawSender, int type) {
    // This full, escaped name is used for the death and respawn notices; the other branch shortens
    // the raw name first.
    const std::string sender = Engine::UI::EscapeRichText(rawSender);
    std::string text;
    AudioManager* audio = AudioManager::Instance();
    // Notices about a player put the name inside the sentence; all other messages put it in front,
    // as in a chat line.
    if (type == 100 || type == 101) {
        if (audio) AudioManager::PlaySound(type == 100 ? audio->WarningSound() : audio->RadioTransmissionSound());
        text = Format::Replace(GetQuickMessageText(type), {sender});
    } else {
        std::string name = rawSender;
        // Names of 12 characters or more keep 11 and get dots: "Konstantinopel" becomes
        // "Konstantino...". The cut is made on the raw name and escaping follows, so an escape is
        // never cut in two.
        if (CharacterCount(name) >= 12) name = FirstCharacters(name, 11) + "...";
        if (audio) AudioManager::PlaySound(audio->RadioTransmissionSound());
        text = Format::Replace("<color=#FFF100>{0}</color>: {1}", {Engine::UI::EscapeRichText(name), GetQuickMessageText(type)});
    }
    if (auto* image = m_QuickMessageDisplay ? m_QuickMessageDisplay->GetComponent<Engine::UI::Image>() : nullptr)
        image->SetColor(GetQuickMessageColor(type));
    Widgets::SetText(m_QuickMessageText, text);
    // The newest message replaces the one on screen and gets its full time; the older routine
    // would otherwise hide it early.
    if (m_CoHideQuickMessage) StopRoutine(m_CoHideQuickMessage);
    m_CoHideQuickMessage = StartRoutine(CoHideQuickMessage());
}

Engine::Routine InGameUIManager::CoHideQuickMessage() {
    SetActive(m_QuickMessageDisplay, true);
    Play(m_QuickMessageDisplay, "Show");
    // The box has no closing animation here; it is switched off after this time.
    co_await Engine::WaitForSeconds(2.4f);
    SetActive(m_QuickMessageDisplay, false);
    m_CoHideQuickMessage = {};
}

bool InGameUIManager::IsChatContainerVisible() const { return Visible(m_ChatContainer); }
bool InGameUIManager::IsQuickMessageContainerVisible() const { return Visible(m_QuickMessageContainer); }

// Chat and quick messages exclude each other: each one's Show method closes the other. Opening the
// chat hides the notice of new messages but leaves m_UnreadMessageCount as it is.
void InGameUIManager::ShowChatContainer() {
    HideQuickMessageContainer();
    HideNewMessageNotifier();
    SetActive(m_ChatContainer, true);
    Widgets::SetText(m_ChatMessageInputField, "");
    ScrollChatToBottom();
}

void InGameUIManager::ScrollChatToBottom() {
    // The newest line in view; older ones are a scroll up.
    auto* scroll = m_ChatScrollRect ? m_ChatScrollRect->GetComponent<Engine::UI::ScrollView>() : nullptr;
    if (!scroll) return;
    // The layout is rebuilt before scrolling, so that a line added just now counts towards the
    // content's height.
    scroll->RebuildLayout();
    scroll->SetNormalizedPosition({0, 0});
}
void InGameUIManager::HideChatContainer() { SetActive(m_ChatContainer, false); }
void InGameUIManager::ShowQuickMessageContainer() {
    HideChatContainer();
    SetActive(m_QuickMessageContainer, true);
}
void InGameUIManager::HideQuickMessageContainer() { SetActive(m_QuickMessageContainer, false); }

void InGameUIManager::ShowNewMessageNotifier(int unread) {
    // The number goes to the notifier's first child; a notifier without one is shown without a
    // number.
    if (m_NewMessageNotifier)
        if (Engine::Transform* t = m_NewMessageNotifier->GetTransform().GetChild(0))
            Widgets::SetText(&t->GetGameObject(), std::to_string(unread));
    SetActive(m_NewMessageNotifier, true);
}
void InGameUIManager::HideNewMessageNotifier() { SetActive(m_NewMessageNotifier, false); }

void InGameUIManager::SetUnreadMessageCount(int count) {
    m_UnreadMessageCount = count;
    // A count of 0 or less hides the notice.
    if (count > 0) ShowNewMessageNotifier(count);
    else HideNewMessageNotifier();
}

std::size_t InGameUIManager::ChatEntryCount() const {
    return m_ChatMessageContainer ? m_ChatMessageContainer->GetTransform().ChildCount() : 0;
}

namespace {
// Appends a line that is already rich text, so callers must escape whatever players typed before
// passing it in.
void AddChatLine(Engine::GameObject* container, const std::string& rich) {
    if (!container) return;
    // The list keeps its last lines only.
    while (container->GetTransform().ChildCount() >= InGameUIManager::MaxChatLines)
    {
        // The first child is the oldest line, because new lines are added at the end.
        Engine::GameObject* oldest = &container->GetTransform().GetChild(0)->GetGameObject();
        // Detached before it is destroyed, so the child count drops at once and the loop ends
        // however late the destruction takes effect.
        oldest->GetTransform().SetParent(nullptr);
        Engine::Runtime::Get().Destroy(oldest);
    }
    Engine::GameObject* line = Engine::CreateObject("ChatLine", &container->GetTransform());
    auto* rect = line->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({420, 22});
    auto* text = line->AddComponent<Engine::UI::Text>();
    text->SetFontSize(17);
    text->SetText(rich);
}
}  // namespace

void InGameUIManager::CreateChatMessage(const std::string& sender, const std::string& message) {
    // The log keeps the plain text without colours or escaping, next to the formatted line in the
    // list.
    m_ChatLog.push_back(sender + ": " + message);
    // One line is added per call, so dropping one is enough to stay within the limit.
    if (m_ChatLog.size() > MaxChatLines) m_ChatLog.erase(m_ChatLog.begin());
    // Name and message are both escaped, so tags typed by a player appear as written and do not
    // change the look of the list.
    AddChatLine(m_ChatMessageContainer, Format::Replace("<color=#FFF100>{0}</color>: {1}",
                                                        {Engine::UI::EscapeRichText(sender), Engine::UI::EscapeRichText(message)}));
    // Each new message brings the view back to the bottom, even if the player had scrolled up.
    ScrollChatToBottom();
}

void InGameUIManager::CreateSystemChatMessage(const std::string& message) {
    // System lines have no sender and share the log and its limit with the players' messages.
    m_ChatLog.push_back(message);
    if (m_ChatLog.size() > MaxChatLines) m_ChatLog.erase(m_ChatLog.begin());
    AddChatLine(m_ChatMessageContainer, Format::Replace("<i><color=#FF0056>{0}</color></i>", {Engine::UI::EscapeRichText(message)}));
    ScrollChatToBottom();
}

// Pairs each touch button with its label in the current language. The two fire buttons carry an
// arrow on their outer side that points where they fire. Buttons the scene lacks stay in the list
// as null, so users must check.
std::vector<std::pair<Engine::GameObject*, std::string>> InGameUIManager::TouchControlLabels() const {
    const auto& game = I18N::LanguageManager::Data().game;
    return {{m_LeapingButton, game.buttonLeap},
            {m_CrouchButton, game.buttonCrouch},
            {m_SprintButton, game.buttonSprint},
            {m_FireLeftButton, "\u25C0 " + game.buttonFire},
            {m_FireRightButton, game.buttonFire + " \u25B6"},
            {m_FireButton, game.buttonFire},
            {m_ReloadButton, game.buttonReload},
            {m_GrenadeButton, game.buttonGrenade},
            {m_HealButton, game.buttonHeal},
            {m_SwapWeaponButton, game.buttonSwap},
            {m_FireGadgetWeaponButton, game.buttonGadget},
            {m_OpenChatButton, game.buttonChat},
            {m_OpenQuickMessageButton, game.buttonRadio}};
}

void InGameUIManager::LabelTouchControls() {
    // The scene's size is the largest; a long word of some language steps
    // the font down until it fits its button.
    constexpr float kSmallest = 9;
    for (const auto& [button, text] : TouchControlLabels()) {
        // The text sits in a child object named "Label"; a button without such a child is passed
        // over.
        Engine::GameObject* label = button ? button->Find("Label") : nullptr;
        const auto* shown = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
        // An untranslated label keeps the text from the scene.
        if (!shown || text.empty()) continue;
        // The label's present size is the upper limit. CoStart runs this once; after a second run
        // an already reduced label could not grow back.
        Widgets::SetTextFitted(label, text, shown->FontSize(), kSmallest);
    }
}

// Called for multiplayer battles only, since these panels cannot be opened otherwise.
void InGameUIManager::UpdateMultiplayerControlTexts() {
    const auto& m = I18N::LanguageManager::Data().Multiplayer;
    Widgets::SetPlaceholder(m_ChatMessageInputField, m.Chat.ChatMessage);
    // A long word ("Отправить") steps down to fit the small send button.
    Widgets::SetTextFitted(Widgets::ButtonLabel(m_SendChatMessageButton), m.Chat.Send, kSendLabelSize, 9);
    Widgets::SetText(m_QuickMessageCommandText, m.QuickMessage.Command);
    Widgets::SetText(m_QuickMessageResponseText, m.QuickMessage.Response);
    // The buttons take their texts from the same function as the message shown later, so both
    // always read alike.
    for (QuickMessageType type : QuickMessageButtonTypes())
        Widgets::SetText(Widgets::ButtonLabel(QuickMessageButton(type)), GetQuickMessageText(static_cast<int>(type)));
}

const std::vector<QuickMessageType>& InGameUIManager::QuickMessageButtonTypes() {
    using Q = QuickMessageType;
    // Commands first, then responses. The player notices are left out because they have no button
    // of their own.
    static const std::vector<Q> types{Q::FollowMe, Q::HoldHere, Q::NeedHelp, Q::Affirmative, Q::Negative, Q::Thanks};
    return types;
}

Engine::GameObject* InGameUIManager::QuickMessageButton(QuickMessageType type) const {
    if (!m_QuickMessageContainer) return nullptr;
    // The panel's buttons are named after their message.
    return m_QuickMessageContainer->Find(std::string(Engine::EnumName(type)));
}

// Adds an empty icon of 34 by 34 to the ability list and leaves the sprite to the caller, who must
// expect null when the scene has no list.
Engine::GameObject* InGameUIManager::CreateAbilityIcon() {
    if (!m_AbilityList) return nullptr;
    Engine::GameObject* icon = Engine::CreateObject("AbilityIcon", &m_AbilityList->GetTransform());
    auto* rect = icon->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({34, 34});
    auto* image = icon->AddComponent<Engine::UI::Image>();
    // The icon only displays something, so it must not catch touches meant for what lies beneath
    // it.
    image->SetRaycastTarget(false);
    return icon;
}

void InGameUIManager::HideMultiplayerControls() {
    // Hiding the two opening buttons is enough, since CoStart has closed the panels themselves
    // just before.
    SetActive(m_OpenChatButton, false);
    SetActive(m_OpenQuickMessageButton, false);
}

}  // namespace Tarvex
