#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Tarvex {

// One switchable input: its keys in the keyboard mode (names separated by
// commas, any of them counts) and whether it is read at all.
struct InputGroup {
    std::string KeyCode;
    bool Enable = true;
    bool Held() const;
    bool Pressed() const;
};
// Scene data: {"KeyCode": "Z", "Enable": true}, or only the keys.
void to_json(Engine::Json& j, const InputGroup& g);
void from_json(const Engine::Json& j, InputGroup& g);

// Turns the battle controls into per-frame flags that the local soldier
// reads in its control loop: the HUD's touch controls by the control
// options, or (the keyboard control option) keys and mouse. One per battle
// scene.
class InGameInputManager : public Engine::Component {
    ENGINE_COMPONENT(InGameInputManager)
public:
    static constexpr float m_CrouchThreshold = -0.4f;
    static constexpr float m_CrouchingIgnoreMovementThreshold = 0.2f;
    static constexpr float m_FireJoystickThreshold = 0.8f;
    // A mouse throw reaches full strength at this distance from the soldier.
    static constexpr float m_MouseThrowDistance = 12.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static InGameInputManager* Instance() { return m_Instance.Get(); }

    float HorizontalMovement() const { return m_HorizontalMovement; }
    bool FireLeft() const { return m_FireLeft; }
    bool FireRight() const { return m_FireRight; }
    bool Sprint() const { return m_Sprint; }
    bool Crouch() const { return m_Crouch; }
    bool Reload() const { return m_Reload; }
    bool SwitchWeapon() const { return m_SwitchWeapon; }
    bool Grenade() const { return m_Grenade; }
    Engine::Vector2 ThrowingGrenadeDirection() const { return m_ThrowingGrenadeDirection; }
    bool Heal() const { return m_Heal; }
    bool SwapWeapon() const { return m_SwapWeapon; }
    bool LeapLeft() const { return m_LeapLeft; }
    bool LeapRight() const { return m_LeapRight; }
    bool LeapFacingDirection() const { return m_LeapFacingDirection; }
    bool FireGadgetWeaponLeft() const { return m_FireGadgetWeaponLeft; }
    bool FireGadgetWeaponRight() const { return m_FireGadgetWeaponRight; }
    bool UsePerkAbility() const { return m_UsePerkAbility; }
    bool Interact() const { return m_Interact; }
    bool Unhide() const { return m_Unhide; }
    bool Chat() const { return m_Chat; }
    InputGroup& UnhideInput() { return m_UnhideInput; }
    bool EmulatePCInput() const { return m_EmulatePCInput; }
    void SetEmulatePCInput(bool on) { m_EmulatePCInput = on; }
    bool Ready() const { return m_Ready; }
    // A mouse throw was aimed this frame (the direction points at the cursor).
    bool GrenadeAimed() const { return m_GrenadeAimed; }

    void ToggleCrouch() { m_Crouch = !m_Crouch; }
    void ResetCrouch() { m_Crouch = false; }
    void ForceReset();
    void EnableAllInputs();
    void DisableAllInputs();
    void HandleGrenadeJoystickRelease(Engine::Vector2 direction);
    // The double-tap window of the leap setting.
    static float LeapDetectTime();

    // Scene data: the keys.
    InputGroup m_MovementInput{"Q"};
    InputGroup m_FireInput{"Q"};
    InputGroup m_FireLeftInput{"Z"};
    InputGroup m_FireRightInput{"X"};
    InputGroup m_SprintInput{"Left Shift"};
    InputGroup m_CrouchInput{"S,Down,Left Ctrl"};
    InputGroup m_ReloadInput{"R"};
    InputGroup m_SwitchWeaponInput{"F"};
    InputGroup m_GrenadeInput{"G"};
    InputGroup m_HealInput{"H"};
    InputGroup m_SwapWeaponInput{"Q,Tab"};
    InputGroup m_FireGadgetWeaponLeftInput{"C"};
    InputGroup m_FireGadgetWeaponRightInput{"C"};
    InputGroup m_UsePerkAbilityInput{"V"};
    InputGroup m_InteractInput{"E"};
    InputGroup m_UnhideInput{"E"};
    InputGroup m_ChatInput{"T,Return"};
    InputGroup m_LeapInput{"Space"};

private:
    Engine::Routine CoStart();
    Engine::Routine CoResetGrenade();
    void PausedStep();
    void KeyboardMode();
    void TouchMode();
    void DetectLeap(bool down, bool& leap, bool& pressCheck, float& lastTime);
    bool FacingLeft() const;
    // The cursor's side of the local soldier (true: left); no soldier: facing.
    bool CursorLeft() const;
    bool PointerOverHud() const;

    std::vector<InputGroup*> m_InputGroups;
    bool m_EmulatePCInput = false;
    bool m_Ready = false;
    float m_HorizontalMovement = 0;
    bool m_FireLeft = false, m_FireRight = false;
    bool m_Sprint = false, m_Crouch = false, m_Reload = false, m_Grenade = false;
    Engine::Vector2 m_ThrowingGrenadeDirection{1, 1};
    bool m_SwitchWeapon = false, m_Heal = false, m_SwapWeapon = false;
    bool m_LeapLeft = false, m_LeapRight = false, m_LeapFacingDirection = false;
    bool m_FireGadgetWeaponLeft = false, m_FireGadgetWeaponRight = false;
    bool m_UsePerkAbility = false, m_Interact = false, m_Unhide = false, m_Chat = false;
    bool m_GrenadeAimed = false;
    float m_LeapLeftTime = 0, m_LeapRightTime = 0;
    bool m_MoveLeftPressCheck = false, m_MoveRightPressCheck = false;
    bool m_MouseFireHeld = false;

    static Engine::Handle<InGameInputManager> m_Instance;
};

}  // namespace Tarvex
