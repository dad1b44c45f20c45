/*
 * Polls the battle's controls once per frame and keeps the outcome as flags, which the getters
 * hand out. Update sends each frame down one of three paths: the paused step that releases the
 * flags, the keyboard and mouse reader, or the reader of the HUD's touch widgets. The crouch
 * button and the release of the grenade stick write their flags from events instead, outside that
 * polling. Nothing is polled until CoStart has waited for the settings and the HUD and has set
 * m_Ready.
 */
#include "battle/InGameInputManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/DependencyController.h"
#include "app/settings/GameSettingManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "characters/PlayerController.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/input/HoldButton.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Tarvex {

Engine::Handle<InGameInputManager> InGameInputManager::m_Instance;

namespace {
// "S,Down,Left Ctrl" gives three names. Empty pieces are dropped, but blanks are kept, because key
// names contain them; a blank after a comma would become part of the next name.
std::vector<std::string> Keys(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string key;
    while (std::getline(in, key, ','))
        if (!key.empty()) out.push_back(key);
    return out;
}

Engine::UI::HoldButton* Hold(Engine::GameObject* o) { return o ? o->GetComponent<Engine::UI::HoldButton>() : nullptr; }
// A press seen in this frame counts as held even when the finger came up
// again within it (a tap shorter than a frame).
bool Held(Engine::GameObject* o) {
    auto* b = Hold(o);
    return b && o->ActiveInHierarchy() && (b->Held() || b->Pressed());
}
// True only for the frame of the press, and false for a missing object, one without a HoldButton
// or one hidden in the hierarchy. The null check on b comes first, so o is not touched when it is
// null.
bool Pressed(Engine::GameObject* o) {
    auto* b = Hold(o);
    return b && o->ActiveInHierarchy() && b->Pressed();
}
Engine::UI::Joystick* Stick(Engine::GameObject* o) { return o ? o->GetComponent<Engine::UI::Joystick>() : nullptr; }
}  // namespace

// Looks at the keys only and leaves Enable to the caller. A key that went down in this frame
// counts as held, so a tap shorter than a frame is not lost.
bool InputGroup::Held() const {
    for (const std::string& k : Keys(KeyCode))
        if (Engine::Input::GetKey(k) || Engine::Input::GetKeyDown(k)) return true;
    return false;
}

bool InputGroup::Pressed() const {
    for (const std::string& k : Keys(KeyCode))
        if (Engine::Input::GetKeyDown(k)) return true;
    return false;
}

void to_json(Engine::Json& j, const InputGroup& g) { j = Engine::Json{{"KeyCode", g.KeyCode}, {"Enable", g.Enable}}; }
// A plain string replaces the keys and leaves Enable alone. In the object form a member that is
// absent keeps its present value, so the defaults given in the class survive partial scene data.
void from_json(const Engine::Json& j, InputGroup& g) {
    if (j.is_string()) {
        g.KeyCode = j.get<std::string>();
        return;
    }
    g.KeyCode = j.value("KeyCode", g.KeyCode);
    g.Enable = j.value("Enable", g.Enable);
}

ENGINE_REGISTER(InGameInputManager, Engine::Component) {
    using M = InGameInputManager;
    // The table pairs each scene data name with a pointer to member, so one loop registers all the
    // groups. A new InputGroup needs a row here to be settable from the scene.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, InputGroup M::*>>{
             {"m_MovementInput", &M::m_MovementInput}, {"m_FireInput", &M::m_FireInput},
             {"m_FireLeftInput", &M::m_FireLeftInput}, {"m_FireRightInput", &M::m_FireRightInput},
             {"m_SprintInput", &M::m_SprintInput}, {"m_CrouchInput", &M::m_CrouchInput},
             {"m_ReloadInput", &M::m_ReloadInput}, {"m_SwitchWeaponInput", &M::m_SwitchWeaponInput},
             {"m_GrenadeInput", &M::m_GrenadeInput}, {"m_HealInput", &M::m_HealInput},
             {"m_SwapWeaponInput", &M::m_SwapWeaponInput},
             {"m_FireGadgetWeaponLeftInput", &M::m_FireGadgetWeaponLeftInput},
             {"m_FireGadgetWeaponRightInput", &M::m_FireGadgetWeaponRightInput},
             {"m_UsePerkAbilityInput", &M::m_UsePerkAbilityInput}, {"m_InteractInput", &M::m_InteractInput},
             {"m_UnhideInput", &M::m_UnhideInput}, {"m_ChatInput", &M::m_ChatInput}, {"m_LeapInput", &M::m_LeapInput}})
        c.Field(name, field);
}

void InGameInputManager::Awake() {
    // The keyboard mode is a stored control option, read at start-up.
    m_InputGroups = {&m_MovementInput, &m_FireInput,      &m_SprintInput,     &m_CrouchInput,
                     &m_ReloadInput,   &m_SwitchWeaponInput, &m_GrenadeInput, &m_HealInput,
                     &m_SwapWeaponInput, &m_UsePerkAbilityInput, &m_InteractInput, &m_UnhideInput};
    m_Instance = this;
    DependencyController::SetLoaded("InGameInputManager", DependencyType::Local);
}

void InGameInputManager::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void InGameInputManager::Start() { StartRoutine(CoStart()); }

// Runs once. Update returns early until the last line sets m_Ready, so no reader meets a HUD or
// settings that are still loading.
Engine::Routine InGameInputManager::CoStart() {
    static const std::vector<std::string> kNeeds{"GameSettingManager", "InGameUIManager"};
    co_await DependencyController::WaitUntilDependenciesLoaded(kNeeds);
    // The option is copied here once; after that the mode changes only through SetEmulatePCInput.
    if (GameSettingManager* settings = GameSettingManager::Instance())
        m_EmulatePCInput = settings->m_KeyboardControl == KeyboardControl::On;
    if (InGameUIManager* ui = InGameUIManager::Instance()) {
        // The touch crouch is a toggle driven by clicks, which is why TouchMode writes m_Crouch
        // only for the stick's crouch option. In keyboard mode an enabled crouch group overwrites
        // the toggled value in the next Update.
        if (Engine::GameObject* crouch = ui->CrouchButton())
            if (auto* button = crouch->GetComponent<Engine::UI::Button>())
                button->OnClick.AddListener(*this, [this] { ToggleCrouch(); });
        if (auto* stick = Stick(ui->GrenadeJoystick()))
            stick->OnRelease.AddListener(*this, [this](Engine::Vector2 d) { HandleGrenadeJoystickRelease(d); });
    }
    m_Ready = true;
}

// Seconds allowed between two presses of the same direction. Without a settings manager the Fast
// window applies, and a value outside the three cases throws.
float InGameInputManager::LeapDetectTime() {
    const GameSettingManager* s = GameSettingManager::Instance();
    const EvasiveJumpDetectSpeed speed = s ? s->m_EvasiveJumpDetectSpeed : EvasiveJumpDetectSpeed::Fast;
    switch (speed) {
        case EvasiveJumpDetectSpeed::Fast: return 0.175f;
        case EvasiveJumpDetectSpeed::Normal: return 0.25f;
        case EvasiveJumpDetectSpeed::Slow: return 0.35f;
    }
    throw std::runtime_error("Invalid EvasiveJumpDetectSpeed: " + std::string(Engine::EnumName(speed)));
}

// Clears the flags at once, for readers later in the same frame. A control that is still held and
// enabled raises its flag again in the next Update.
void InGameInputManager::ForceReset() {
    m_Reload = m_Grenade = false;
    m_HorizontalMovement = 0;
    m_FireLeft = m_FireRight = m_Sprint = m_Crouch = m_Interact = m_Unhide = false;
    m_LeapRight = m_SwitchWeapon = m_Heal = m_SwapWeapon = m_LeapLeft = false;
}

void InGameInputManager::EnableAllInputs() {
    for (InputGroup* g : m_InputGroups) g->Enable = true;
}

// Disabling stops the reading but does not itself clear a flag. In touch mode a skipped flag keeps
// its last value, so a button held at this moment stays held for the readers until something such
// as ForceReset clears it.
void InGameInputManager::DisableAllInputs() {
    for (InputGroup* g : m_InputGroups) g->Enable = false;
}

// Raises the grenade flag from the stick's event and leaves it up until the end of the frame, so
// that one release gives one throw.
void InGameInputManager::HandleGrenadeJoystickRelease(Engine::Vector2 direction) {
    m_Grenade = true;
    m_ThrowingGrenadeDirection = direction;
    StartRoutine(CoResetGrenade());
}

// Waits for the end of the frame, so whatever reads the flag during the frame still sees it, then
// puts the direction back to its default of {1, 1}.
Engine::Routine InGameInputManager::CoResetGrenade() {
    co_await Engine::WaitForEndOfFrame{};
    m_Grenade = false;
    m_ThrowingGrenadeDirection = {1, 1};
}

void InGameInputManager::Update() {
    if (!m_Ready) return;
    // Cleared before the pause check, so a paused frame cannot report the aim of an earlier throw.
    m_GrenadeAimed = false;
    // A time scale of 0 counts as a pause only while a battle manager is registered.
    if (InGameManager::Instance() && Engine::Time::TimeScale() == 0) {
        PausedStep();
        return;
    }
    if (m_EmulatePCInput) KeyboardMode();
    else TouchMode();
}

void InGameInputManager::PausedStep() {
    // Scaled time stands still during a pause, hence the unscaled delta. A positive value falls by
    // 1 per real second, so 1.0 is down to 0.75 after a quarter of a second, and it stops at 0.
    m_HorizontalMovement = std::max(m_HorizontalMovement - Engine::Time::UnscaledDeltaTime(), 0.0f);
    m_FireLeft = m_FireRight = m_Sprint = m_Crouch = m_Reload = m_Grenade = m_SwitchWeapon = m_Heal = false;
    m_SwapWeapon = m_LeapLeft = m_LeapRight = m_LeapFacingDirection = false;
    m_FireGadgetWeaponLeft = m_FireGadgetWeaponRight = m_UsePerkAbility = m_Interact = m_Unhide = m_Chat = false;
}

// Finds a double press. pressCheck marks a press that was already counted, so holding does not
// count again. In the Fast setting, a press at 10.00 s only stores its time; after a release, a
// press at 10.15 s comes 0.15 s later, within 0.175 s, and sets leap for that one call. The next
// call clears it, whether the control is still down or not.
void InGameInputManager::DetectLeap(bool down, bool& leap, bool& pressCheck, float& lastTime) {
    if (!down) {
        leap = false;
        pressCheck = false;
        return;
    }
    if (pressCheck) {
        leap = false;
        return;
    }
    pressCheck = true;
    const float now = Engine::Time::GameTime();
    // A lastTime of 0 means that no press has been seen yet, so the first one cannot leap.
    leap = lastTime > 0 && now - lastTime <= LeapDetectTime();
    lastTime = now;
}

// Without a soldier the answer is false, which the callers take as facing right.
bool InGameInputManager::FacingLeft() const {
    PlayerController* soldier = PlayerController::Instance();
    return soldier && soldier->Flipped();
}

bool InGameInputManager::CursorLeft() const {
    PlayerController* soldier = PlayerController::Instance();
    Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    if (!soldier || !camera) return FacingLeft();
    const Engine::Vector3 cursor = camera->ScreenToWorld(Engine::Input::MousePosition());
    // Compares world positions, since the cursor is given in screen coordinates. A cursor exactly
    // at the soldier's x counts as right.
    return cursor.x < soldier->GetTransform().Position().x;
}

bool InGameInputManager::PointerOverHud() const {
    return Engine::UI::EventSystem::IsPointerOverWidget(Engine::Input::MousePointerId);
}

void InGameInputManager::KeyboardMode() {
    using Engine::Input;
    InGameUIManager* ui = InGameUIManager::Instance();
    const bool chatOpen = ui && ui->IsChatContainerVisible();
    // Movement, fire, sprint and crouch are let go before the open chat ends the step, so the
    // soldier does not walk on or keep firing while the player types. m_Chat is held false
    // meanwhile, so a typed T does not ask for the chat again.
    if (m_ChatInput.Enable) {
        m_HorizontalMovement = 0;
        m_FireLeft = m_FireRight = m_Sprint = m_Crouch = m_FireGadgetWeaponLeft = m_FireGadgetWeaponRight = false;
        if (chatOpen) {
            m_Chat = false;
            return;
        }
        m_Chat = m_ChatInput.Pressed();
    } else if (chatOpen) {
        return;
    }
    if (m_MovementInput.Enable) m_HorizontalMovement = Input::GetAxis("Horizontal");
    if (m_FireInput.Enable) {
        // The left button fires to the cursor's side unless it went down on the HUD.
        // A click pressed and released within one frame fires in that frame.
        if (Input::GetMouseButtonDown(0)) m_MouseFireHeld = !PointerOverHud();
        // Copied before the next line clears the state on release; that order is what lets a very
        // short click fire once. A press that began on the HUD stays ignored when the cursor is
        // dragged off it, until the button goes down anew.
        const bool mouseFire = m_MouseFireHeld;
        if (!Input::GetMouseButton(0)) m_MouseFireHeld = false;
        const bool mouseGadget = Input::GetMouseButton(1);
        const bool cursorLeft = (mouseFire || mouseGadget) && CursorLeft();
        m_FireLeft = m_FireLeftInput.Held() || (mouseFire && cursorLeft);
        m_FireRight = m_FireRightInput.Held() || (mouseFire && !cursorLeft);
        const bool gadgetKey = m_FireGadgetWeaponLeftInput.Held() || m_FireGadgetWeaponRightInput.Held();
        const bool facingLeft = FacingLeft();
        // The right mouse button fires to the cursor's side, the gadget keys to the side the
        // soldier faces, and the mouse wins when both are down. Facing left with C held and the
        // cursor on the right, the right mouse button sets only the right flag. Both gadget key
        // groups act alike, as the facing decides the side.
        m_FireGadgetWeaponLeft = (mouseGadget && cursorLeft) || (gadgetKey && !mouseGadget && facingLeft);
        m_FireGadgetWeaponRight = (mouseGadget && !cursorLeft) || (gadgetKey && !mouseGadget && !facingLeft);
    }
    if (m_SprintInput.Enable) m_Sprint = m_SprintInput.Held();
    if (m_CrouchInput.Enable) m_Crouch = m_CrouchInput.Held();
    if (m_ReloadInput.Enable) m_Reload = m_ReloadInput.Pressed();
    if (m_GrenadeInput.Enable) {
        m_Grenade = m_GrenadeInput.Pressed();
        PlayerController* soldier = PlayerController::Instance();
        Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
        if (m_Grenade && soldier && camera && Input::MousePresent()) {
            // Toward the cursor, stronger with the distance, at most 1 long.
            const Engine::Vector3 from = soldier->GetTransform().Position() + Engine::Vector3{0, 1.2f, 0};
            const Engine::Vector3 to = camera->ScreenToWorld(Input::MousePosition());
            Engine::Vector2 d{to.x - from.x, to.y - from.y};
            const float length = std::hypot(d.x, d.y);
            // A cursor practically on the starting point gives no direction to normalize. The
            // throw still happens, but with the earlier direction and with m_GrenadeAimed left
            // false.
            if (length > 1e-3f) {
                // The unit direction is scaled by the distance over 12. At 6 units the length is
                // 0.5, at 1 unit the 0.083 is raised to 0.25, and at 20 units it is capped at 1.
                d = d / length * std::clamp(length / m_MouseThrowDistance, 0.25f, 1.0f);
                m_ThrowingGrenadeDirection = d;
                m_GrenadeAimed = true;
            }
        }
    }
    if (m_SwitchWeaponInput.Enable) m_SwitchWeapon = m_SwitchWeaponInput.Pressed();
    if (m_HealInput.Enable) m_Heal = m_HealInput.Pressed();
    if (m_SwapWeaponInput.Enable) m_SwapWeapon = m_SwapWeaponInput.Pressed() || Input::MouseWheel() != 0;
    if (m_UsePerkAbilityInput.Enable) m_UsePerkAbility = m_UsePerkAbilityInput.Pressed();
    if (m_InteractInput.Enable) m_Interact = m_InteractInput.Pressed();
    if (m_UnhideInput.Enable) m_Unhide = m_UnhideInput.Pressed();
    if (m_MovementInput.Enable) {
        // Each side has its own press mark and time, so a quick left and then right is not taken
        // for a double press.
        DetectLeap(Input::GetKeyDown("Left") || Input::GetKeyDown("A"), m_LeapLeft, m_MoveLeftPressCheck, m_LeapLeftTime);
        // A held key is a press checked once: the next press is a new one.
        if (!Input::GetKey("Left") && !Input::GetKey("A")) m_MoveLeftPressCheck = false;
        DetectLeap(Input::GetKeyDown("Right") || Input::GetKeyDown("D"), m_LeapRight, m_MoveRightPressCheck,
                   m_LeapRightTime);
        if (!Input::GetKey("Right") && !Input::GetKey("D")) m_MoveRightPressCheck = false;
        m_LeapFacingDirection = m_LeapInput.Pressed();
    }
}

// Without the HUD or the settings the frame is skipped and the flags keep their values.
void InGameInputManager::TouchMode() {
    InGameUIManager* ui = InGameUIManager::Instance();
    const GameSettingManager* s = GameSettingManager::Instance();
    if (!ui || !s) return;
    if (m_MovementInput.Enable) {
        if (s->m_MovementControl == MovementControl::Button) {
            // Left wins when both buttons are held.
            m_HorizontalMovement = Held(ui->MoveLeftButton()) ? -1.0f : Held(ui->MoveRightButton()) ? 1.0f : 0.0f;
            // The held state goes in here, not the moment of the press, so it is the press mark in
            // DetectLeap that makes one long hold count as one press.
            DetectLeap(Held(ui->MoveLeftButton()), m_LeapLeft, m_MoveLeftPressCheck, m_LeapLeftTime);
            DetectLeap(Held(ui->MoveRightButton()), m_LeapRight, m_MoveRightPressCheck, m_LeapRightTime);
        } else {
            Engine::UI::Joystick* stick = Stick(ui->MovementJoystick());
            const Engine::Vector2 v = stick && ui->MovementJoystick()->ActiveInHierarchy() ? stick->Value() : Engine::Vector2{};
            if (s->m_JoystickCrouchControl == JoystickCrouchControl::On) m_Crouch = v.y <= m_CrouchThreshold;
            float h = v.x;
            // Pulling a stick down rarely keeps it straight, so a small slant does not move a
            // crouching soldier. With the crouch option on, (0.15, -0.6) crouches on the spot,
            // while (0.3, -0.6) crouches and moves at 0.3.
            if (m_Crouch && std::fabs(h) <= m_CrouchingIgnoreMovementThreshold) h = 0;
            m_HorizontalMovement = h;
            m_LeapFacingDirection = Pressed(ui->LeapingButton());
        }
    }
    if (m_FireInput.Enable) {
        switch (s->m_FireControl) {
            case FireControl::TwoButtons:
                m_FireLeft = Held(ui->FireLeftButton());
                m_FireRight = Held(ui->FireRightButton());
                break;
            case FireControl::OneButton: {
                const bool held = Held(ui->FireButton());
                // A single button carries no side, so the shot goes where the soldier faces.
                m_FireLeft = held && FacingLeft();
                m_FireRight = held && !FacingLeft();
                break;
            }
            case FireControl::Joystick: {
                Engine::UI::Joystick* stick = Stick(ui->FireJoystick());
                const float h = stick && ui->FireJoystick()->ActiveInHierarchy() ? stick->Horizontal() : 0.0f;
                // The stick must be pushed well over before it fires: -0.85 fires left, 0.5 fires
                // nothing. A missing or hidden stick reads as 0.
                m_FireLeft = h < -m_FireJoystickThreshold;
                m_FireRight = !m_FireLeft && h > m_FireJoystickThreshold;
                break;
            }
        }
        const bool gadget = Held(ui->FireGadgetWeaponButton());
        m_FireGadgetWeaponLeft = gadget && FacingLeft();
        m_FireGadgetWeaponRight = gadget && !FacingLeft();
    }
    if (m_SprintInput.Enable) m_Sprint = Held(ui->SprintButton());
    if (m_ReloadInput.Enable) m_Reload = Held(ui->ReloadButton());
    // With the stick as grenade control this line must not write the flag, because it could wipe
    // the throw that HandleGrenadeJoystickRelease raised in the same frame.
    if (m_GrenadeInput.Enable && s->m_GrenadeControl == GrenadeControl::Button) m_Grenade = Pressed(ui->GrenadeButton());
    if (m_SwitchWeaponInput.Enable) m_SwitchWeapon = Pressed(ui->SwitchWeaponButton());
    if (m_HealInput.Enable) m_Heal = Pressed(ui->HealButton());
    if (m_SwapWeaponInput.Enable) m_SwapWeapon = Pressed(ui->SwapWeaponButton());
    if (m_UsePerkAbilityInput.Enable) m_UsePerkAbility = Pressed(ui->UsePerkAbilityButton());
    if (m_InteractInput.Enable) m_Interact = Pressed(ui->InteractButton());
    if (m_UnhideInput.Enable) m_Unhide = Pressed(ui->UnhideButton());
    if (m_ChatInput.Enable) m_Chat = Pressed(ui->OpenChatButton());
}

}  // namespace Tarvex
