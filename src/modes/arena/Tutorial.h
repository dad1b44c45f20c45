#pragma once
#include <functional>
#include <string>

#include "battle/GameModeBase.h"
#include "modes/arena/TutorialCourse.h"
#include "engine/core/Event.h"

namespace Tarvex {

class Health;
class ItemBase;
namespace UI {
class ColliderTrigger;
}

// The tutorial's scene objects: the panels, their control-dependent
// variants, their texts and the close buttons of the information panels.
#define TARVEX_TUTORIAL_OBJECTS(X)                                                                        \
    X(m_TutorialCanvas)                                                                                   \
    X(m_MovementTutorial) X(m_MovementButtonTutorial) X(m_MovementJoystickTutorial)                       \
    X(m_MovementTutorialButtonText) X(m_MovementTutorialJoystickText) X(m_MovementTipText)               \
    X(m_EnemySpawnTutorial) X(m_EnemySpawnTutorialText) X(m_EnemySpawnTutorialCloseButton)                \
    X(m_FireTutorial) X(m_FireTwoButtonsTutorial) X(m_FireSingleButtonTutorial) X(m_FireJoystickTutorial) \
    X(m_FireTwoButtonsTutorialText) X(m_FireSingleButtonTutorialText) X(m_FireJoystickTutorialText)       \
    X(m_FireControlTipText)                                                                               \
    X(m_PickupWeaponTutorial) X(m_PickupWeaponTutorialText) X(m_PickupWeaponTutorialCloseButton)          \
    X(m_PickupWeaponInstruction) X(m_PickupWeaponInstructionText)                                         \
    X(m_SwapWeaponTutorial) X(m_SwapWeaponTutorialText)                                                   \
    X(m_SprintTutorial) X(m_SprintTutorialText)                                                           \
    X(m_CrouchTutorial) X(m_CrouchButtonTutorial) X(m_CrouchJoystickTutorial)                             \
    X(m_CrouchButtonTutorialText) X(m_CrouchJoystickTutorialText) X(m_CrouchTipText)                      \
    X(m_CrouchDetailTutorial) X(m_CrouchDetailTutorialText) X(m_CrouchDetailTutorialCloseButton)          \
    X(m_LeapingTutorial) X(m_LeapingTutorialText) X(m_LeapingTutorialCloseButton)                         \
    X(m_LeapingInstruction) X(m_LeapingInstructionButton) X(m_LeapingInstructionJoystick)                 \
    X(m_LeapingInstructionButtonText) X(m_LeapingInstructionJoystickText)                                 \
    X(m_ReloadTutorial) X(m_ReloadTutorialText)                                                           \
    X(m_GrenadeTutorial) X(m_GrenadeTutorialText) X(m_GrenadeTutorialCloseButton)                         \
    X(m_GrenadeInstruction) X(m_GrenadeInstructionText)                                                   \
    X(m_GrenadeThrowTutorial) X(m_GrenadeThrowTutorialText)                                               \
    X(m_MedikitTutorial) X(m_MedikitTutorialText) X(m_MedikitTutorialCloseButton)                         \
    X(m_MedikitInstruction) X(m_MedikitInstructionText)

// The training course: a fixed chain of steps (move, fire, two practice
// enemies, pick up, swap, sprint, crouch, leap, reload, a grenade taken
// from a carrier and thrown, a medikit). Each step shows a panel and
// reveals the control it needs; it ends on the player's action, on walking
// into a trigger, or when its information panel is closed. The first
// completion pays a one-time reward. A soldier who dies on the course comes
// back at the start after a short wait and the chain goes on.
class Tutorial : public GameModeBase {
    ENGINE_COMPONENT(Tutorial)
public:
    IScriptedCourse* ScriptedCourse() override { return &m_Course; }
    const TutorialCourse& Course() const { return m_Course; }
    static constexpr float RespawnWait = 3;

    void Awake() override;

    Tarvex::GameMode GameMode() const override { return Tarvex::GameMode::Tutorial; }
    int ClearCashReward() const override;
    int ClearEXPReward() const override;
    float KillCashReward() const override { return 0; }
    float KillEXPReward() const override { return 0; }
    int Kills() const override { return 0; }
    int ExtraCashReward() const override { return 0; }
    int ExtraEXPReward() const override { return 0; }
    Equipment GetPrimaryWeapon() override { return Equipment::Weapon_VZ61; }
    Equipment GetSecondaryWeapon() override { return Equipment::Weapon_Glock17; }

    // Remote call "ShowSpawnDoorGlow": the door of a spawn point glows, then opens.
    void ShowSpawnDoorGlow(int spawnIndex, float delay);

    bool ShouldHandleEscape() const { return m_ShouldHandleEscape; }
    void HandleEscape();
    void ShowTutorialCanvas();
    void HideTutorialCanvas();
    void UpdateTutorialBasedOnInput();

    // The chain's steps, by name (delayed calls name them).
    void HandleMovementTrigger();
    void ShowFireTutorial();
    void HandleEnemySpawnTrigger();
    void HideEnemySpawnTutorial();
    void SpawnEnemies();
    void ShowPickupWeaponTutorial();
    void HidePickupWeaponTutorial();
    void ShowSwapWeaponTutorial();
    void ShowSprintTutorial();
    void ShowCrouchTutorial();
    void ShowCrouchDetailTutorial();
    void HideCrouchDetailTutorial();
    void ShowLeapingTutorial();
    void HideLeapingTutorial();
    void ShowReloadTutorial();
    void ShowGrenadeTutorial();
    void HideGrenadeTutorial();
    void ShowMedikitTutorial();
    void HideMedikitTutorial();
    void HideMedikitInstruction();
    void CallGameClear() { GameModeBase::GameClear(); }

    // What a test or the pause screen may ask.
    int Respawns() const { return m_Respawns; }
    // The name of the step running now ("movement", "fire", ... "done").
    const std::string& Step() const { return m_Step; }
    // Keys and mouse (the keyboard control option) rather than touch controls.
    static bool KeysAndMouse();

#define TARVEX_TUTORIAL_FIELD(name) Engine::GameObject* name = nullptr;
    TARVEX_TUTORIAL_OBJECTS(TARVEX_TUTORIAL_FIELD)
#undef TARVEX_TUTORIAL_FIELD
    UI::ColliderTrigger* m_MovementTrigger = nullptr;
    UI::ColliderTrigger* m_EnemySpawnTrigger = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPrimaryWeaponCreated(WeaponBase*) override {}
    void OnSecondaryWeaponCreated(WeaponBase*) override {}

private:
    TutorialCourse m_Course{*this};
    void UpdateTexts();
    void ShowPanel(Engine::GameObject* panel, bool show);
    void ShowControl(Engine::GameObject* control, bool show);
    // An information panel: its button (after 2 s) or the back key (armed
    // after 2 s) closes it, whichever comes first, once.
    void ShowInformationPanel(Engine::GameObject* panel, Engine::GameObject* closeButton, std::function<void()> close);
    Engine::Routine CoSetInteractableAfterTime(Engine::GameObject* button, float seconds);
    Engine::Routine CoSetEscapeCallbackAfterTime(int token, float seconds);
    Engine::Routine CoSpawnEnemy(int index);
    Engine::Routine CoSpawnGrenadeCarrierUntilPlayerPickupGrenade();
    Engine::Routine CoRespawn();
    // The practice enemy's set-up; the carrier's differs in a few values.
    Engine::GameObject* SpawnPracticeEnemy(int index, bool carrier);
    static void SetGrenadeDropChance(Engine::GameObject& unit, float chance);
    void ListenToSoldierDeath();
    void HandleEnemyDead();
    void HandleGrenadeCarrierDead();
    void CheckGrenadePickup(ItemBase& item);
    void EnterStep(const char* name) { m_Step = name; }

    bool m_ShouldReward = false;
    bool m_LeapingAvailable = false;
    bool m_DetectPlayerSprint = false, m_DetectPlayerCrouch = false, m_DetectPlayerLeaping = false;
    bool m_DetectPlayerReload = false, m_DetectPlayerThrowGrenade = false, m_DetectPlayerUseMedikit = false;
    Engine::Event<> m_OnPlayerSprint, m_OnPlayerCrouch, m_OnPlayerLeaping, m_OnPlayerReload, m_OnPlayerThrowGrenade,
        m_OnPlayerUseMedikit;
    bool m_PlayerPickupGrenade = false;
    bool m_ShouldHandleEscape = false;
    std::function<void()> m_EscapeCallback;
    // Which information panel the back key is armed for; a closed panel's
    // pending arming is dropped.
    int m_PanelToken = 0;
    int m_EnemyKilled = 0;
    bool m_EnemySpawned = false;
    int m_Respawns = 0;
    std::string m_Step = "movement";
    int m_StepListener = 0;
    int m_ItemListener = 0;
    int m_SoldierDeathListener = 0;
    Engine::Handle<Health> m_SoldierHealth;
    int m_EscapeBattleId = 0;
    // Whether the texts shown name keys (1) or touch controls (0); -1 before the first.
    int m_TextsForKeys = -1;
};

}  // namespace Tarvex
