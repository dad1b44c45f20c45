/*
 * Runs a scripted training course as one chain of steps, with m_Step naming the step in progress.
 * A step shows its panel and, where needed, a control hidden at the start, then waits for a
 * trigger, a soldier event, an enemy's death, a polled action or the closing of an information
 * panel. Whatever ends the step hides the panel and moves on, mostly through a delayed Invoke of
 * the next method by name. Polled actions go through OnUpdate, which turns a state of the soldier
 * or the input into a one-shot event. Setting changes only swap the texts and panel variants, and
 * a death only brings the soldier back, so neither moves the chain.
 */
#include "modes/arena/Tutorial.h"

#include <memory>

#include "app/ApplicationEventManager.h"
#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/PrefsData.h"
#include "app/audio/AudioManager.h"
#include "profile/CloudDataManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/settings/GameSettingManager.h"
#include "app/ui/ColliderTrigger.h"
#include "app/ui/Widgets.h"
#include "app/view/EscapeManager.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/ItemBase.h"
#include "battle/Net.h"
#include "battle/Scenery.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "profile/PlayerDataManager.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

// The strings registered here are what the rest of the code calls by: Invoke and Net::Call name
// these methods as text. Renaming a method in only one place still compiles, but the delayed step
// is then no longer found under its name.
ENGINE_REGISTER(Tutorial, GameModeBase) {
    using T = Tutorial;
#define TARVEX_TUTORIAL_REGISTER(name) c.Field(#name, &T::name);
    TARVEX_TUTORIAL_OBJECTS(TARVEX_TUTORIAL_REGISTER)
#undef TARVEX_TUTORIAL_REGISTER
    c.Field("m_MovementTrigger", &T::m_MovementTrigger);
    c.Field("m_EnemySpawnTrigger", &T::m_EnemySpawnTrigger);
    c.Remote("ShowSpawnDoorGlow", &T::ShowSpawnDoorGlow, Engine::CallPolicy::HostOnly);
    c.Method("SpawnEnemies", &T::SpawnEnemies);
    c.Method("ShowPickupWeaponTutorial", &T::ShowPickupWeaponTutorial);
    c.Method("ShowSwapWeaponTutorial", &T::ShowSwapWeaponTutorial);
    c.Method("ShowSprintTutorial", &T::ShowSprintTutorial);
    c.Method("ShowCrouchTutorial", &T::ShowCrouchTutorial);
    c.Method("ShowCrouchDetailTutorial", &T::ShowCrouchDetailTutorial);
    c.Method("ShowLeapingTutorial", &T::ShowLeapingTutorial);
    c.Method("ShowReloadTutorial", &T::ShowReloadTutorial);
    c.Method("ShowGrenadeTutorial", &T::ShowGrenadeTutorial);
    c.Method("ShowMedikitTutorial", &T::ShowMedikitTutorial);
    // The registered name differs from the C++ one: the last step's Invoke("GameClear", 2) ends up
    // in CallGameClear, which forwards to the base class.
    c.Method("GameClear", &T::CallGameClear);
}

namespace {

constexpr float kPanelLock = 2;  // seconds before an information panel can be closed

}  // namespace

void Tutorial::Awake() {
    GameModeBase::Awake();
    // While an information panel is open the back key closes it (the chat
    // stage comes just before the battle's own handling).
    m_EscapeBattleId = View::EscapeManager::AddPanel(View::EscapeStage::BattleChat, *this, [this] {
        InGameManager* manager = InGameManager::Instance();
        // Returning false leaves the back key to the handlers that follow, which is what happens
        // with no panel armed or while the game is paused.
        if (!m_ShouldHandleEscape || (manager && manager->Paused())) return false;
        HandleEscape();
        return true;
    });
}

// Both rewards stay 0 until HideMedikitInstruction sets m_ShouldReward on a first completion, two
// seconds before the game is cleared.
int Tutorial::ClearCashReward() const { return m_ShouldReward ? GameSettings::TutorialRewardCash : 0; }
int Tutorial::ClearEXPReward() const { return m_ShouldReward ? GameSettings::TutorialRewardExp : 0; }

void Tutorial::ShowPanel(Engine::GameObject* panel, bool show) {
    if (panel) panel->SetActive(show);
}

void Tutorial::ShowControl(Engine::GameObject* control, bool show) {
    if (control) control->SetActive(show);
}

// Puts the scene into its opening state. The texts and controls come first, then the listeners,
// and UpdateTutorialBasedOnInput runs once by hand because the settings event reports later
// changes only.
void Tutorial::OnStart() {
    EnterStep("movement");
    InGameUIManager* ui = InGameUIManager::Instance();
    if (ui) {
        ui->SetObjectiveTextLocal({3});
        ui->HideNotifier();
        ui->BlackscreenFadeOut();
    }
    UpdateTexts();
    // These controls start hidden and the later steps reveal them one by one. The leap button is
    // not in the list because UpdateTutorialBasedOnInput handles it through m_LeapingAvailable.
    if (ui)
        for (Engine::GameObject* control :
             {ui->SprintButton(), ui->CrouchButton(), ui->HealButton(), ui->SwapWeaponButton(), ui->GrenadeButton(),
              ui->GrenadeJoystick(), ui->ReloadButton(), ui->FireLeftButton(), ui->FireRightButton(), ui->FireButton(),
              ui->FireJoystick(), ui->FireGadgetWeaponButton()})
            ShowControl(control, false);
    ShowPanel(m_MovementTutorial, true);
    if (m_MovementTrigger) m_MovementTrigger->OnTriggered().AddListener(*this, [this] { HandleMovementTrigger(); });
    if (m_EnemySpawnTrigger) m_EnemySpawnTrigger->OnTriggered().AddListener(*this, [this] { HandleEnemySpawnTrigger(); });
    if (InGameManager* manager = InGameManager::Instance()) {
        // Pausing toggles the canvas object alone. The panels keep their own active flags, so
        // resuming needs no knowledge of the current step.
        manager->OnGamePause().AddListener(*this, [this] { HideTutorialCanvas(); });
        manager->OnGameResume().AddListener(*this, [this] { ShowTutorialCanvas(); });
    }
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->OnGameSettingUpdatedEvent().AddListener(*this, [this] { UpdateTutorialBasedOnInput(); });
    UpdateTutorialBasedOnInput();
    ListenToSoldierDeath();
}

// The input manager's answer counts once it is ready; until then the saved keyboard option stands
// in. The result can therefore change shortly after the start, which is why OnUpdate keeps
// comparing it with m_TextsForKeys. With neither manager present the answer is touch.
bool Tutorial::KeysAndMouse() {
    if (const InGameInputManager* input = InGameInputManager::Instance(); input && input->Ready())
        return input->EmulatePCInput();
    const GameSettingManager* settings = GameSettingManager::Instance();
    return settings && settings->m_KeyboardControl == KeyboardControl::On;
}

void Tutorial::UpdateTexts() {
    const auto& t = I18N::LanguageManager::Data().tutorial;
    using UI::Widgets;
    // With keys and mouse the prompts name the keys, not the touch controls.
    const bool keys = KeysAndMouse();
    // Recorded as 1 or 0 so that callers can compare it with KeysAndMouse(). The initial -1
    // matches neither, so the first comparison would always ask for a refresh.
    m_TextsForKeys = keys ? 1 : 0;
    // Hands back a pointer to one of the two language strings, so the table below copies no text.
    // Entries that skip pick read the same for keys and touch.
    auto pick = [keys](const std::string& touch, const std::string& key) { return keys ? &key : &touch; };
    const std::pair<Engine::GameObject*, const std::string*> texts[] = {
        {m_MovementTutorialButtonText, pick(t.moveCharacter, t.moveCharacterKeys)},
        {m_MovementTutorialJoystickText, pick(t.moveCharacter, t.moveCharacterKeys)},
        {m_MovementTipText, pick(t.movementTip, t.movementTipKeys)},
        {m_EnemySpawnTutorialText, &t.enemySpawn},
        {m_FireTwoButtonsTutorialText, pick(t.fireWeapon, t.fireWeaponKeys)},
        {m_FireSingleButtonTutorialText, pick(t.fireWeapon, t.fireWeaponKeys)},
        {m_FireJoystickTutorialText, pick(t.fireWeapon, t.fireWeaponKeys)},
        {m_FireControlTipText, pick(t.fireControlTip, t.fireControlTipKeys)},
        {m_PickupWeaponTutorialText, pick(t.switchInfo, t.switchInfoKeys)},
        {m_PickupWeaponInstructionText, pick(t.tryPickupWeapon, t.tryPickupWeaponKeys)},
        {m_SwapWeaponTutorialText, pick(t.swapWeapon, t.swapWeaponKeys)},
        {m_SprintTutorialText, pick(t.sprint, t.sprintKeys)},
        {m_CrouchButtonTutorialText, pick(t.toggleCrouch, t.toggleCrouchKeys)},
        {m_CrouchJoystickTutorialText, pick(t.joystickCrouch, t.toggleCrouchKeys)},
        {m_CrouchDetailTutorialText, &t.dodgeWithCrouch},
        {m_CrouchTipText, &t.crouchTip},
        {m_LeapingTutorialText, &t.evasiveJumpInfo},
        {m_LeapingInstructionButtonText, pick(t.doEvasiveJumpButton, t.doEvasiveJumpKeys)},
        {m_LeapingInstructionJoystickText, pick(t.doEvasiveJumpJoystick, t.doEvasiveJumpKeys)},
        {m_ReloadTutorialText, pick(t.reload, t.reloadKeys)},
        {m_GrenadeTutorialText, &t.grenadeInfo},
        {m_GrenadeInstructionText, &t.killAndPickupGrenade},
        {m_GrenadeThrowTutorialText, pick(t.throwGrenade, t.throwGrenadeKeys)},
        {m_MedikitTutorialText, &t.medikitInfo},
        {m_MedikitInstructionText, pick(t.useMedikit, t.useMedikitKeys)},
    };
    for (const auto& [widget, text] : texts) Widgets::SetText(widget, *text);
    for (Engine::GameObject* button :
         {m_EnemySpawnTutorialCloseButton, m_PickupWeaponTutorialCloseButton, m_CrouchDetailTutorialCloseButton,
          m_LeapingTutorialCloseButton, m_GrenadeTutorialCloseButton, m_MedikitTutorialCloseButton})
        Widgets::SetText(Widgets::ButtonLabel(button), t.close);
}

// Matches the panel variants to the current control settings. It runs at the start, on each
// settings event and when the leap step opens, and it can be repeated freely because it derives
// everything from the settings and m_LeapingAvailable.
void Tutorial::UpdateTutorialBasedOnInput() {
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) return;
    if (m_TextsForKeys != (KeysAndMouse() ? 1 : 0)) UpdateTexts();
    const bool joystick = settings->m_MovementControl == MovementControl::Joystick;
    ShowPanel(m_MovementJoystickTutorial, joystick);
    ShowPanel(m_MovementButtonTutorial, !joystick);
    ShowPanel(m_LeapingInstructionJoystick, joystick);
    ShowPanel(m_LeapingInstructionButton, !joystick);
    // Under joystick movement the leap button follows m_LeapingAvailable, so it stays hidden until
    // the leap step. With button movement this call leaves it as it is.
    if (joystick)
        if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->LeapingButton(), m_LeapingAvailable);
    // Exactly one fire variant ends up active: with OneButton the single-button panel is on and
    // the other two are off. These are children of the lesson in meaning only; whether the fire
    // step itself is showing is decided by m_FireTutorial.
    switch (settings->m_FireControl) {
        case FireControl::TwoButtons:
        case FireControl::OneButton:
        case FireControl::Joystick:
            ShowPanel(m_FireTwoButtonsTutorial, settings->m_FireControl == FireControl::TwoButtons);
            ShowPanel(m_FireSingleButtonTutorial, settings->m_FireControl == FireControl::OneButton);
            ShowPanel(m_FireJoystickTutorial, settings->m_FireControl == FireControl::Joystick);
            break;
    }
    // The joystick variant needs both settings. Joystick movement with joystick crouch off still
    // gets the button variant, and ShowCrouchTutorial tests the same pair before it reveals the
    // crouch button.
    const bool joystickCrouch = joystick && settings->m_JoystickCrouchControl == JoystickCrouchControl::On;
    ShowPanel(m_CrouchJoystickTutorial, joystickCrouch);
    ShowPanel(m_CrouchButtonTutorial, !joystickCrouch);
}

void Tutorial::ShowTutorialCanvas() { ShowPanel(m_TutorialCanvas, true); }
void Tutorial::HideTutorialCanvas() { ShowPanel(m_TutorialCanvas, false); }

// The callback is moved out and the state cleared before the call. The closure from
// ShowInformationPanel sets m_EscapeCallback to null itself, so running it straight from that
// field would destroy the function while it executes.
void Tutorial::HandleEscape() {
    std::function<void()> callback = std::move(m_EscapeCallback);
    m_EscapeCallback = nullptr;
    m_ShouldHandleEscape = false;
    if (callback) callback();
}

// Locks a button for the given time. A missing button or one without a Selectable ends the routine
// at once, and the handle is checked again after the wait because the button may be gone by then.
Engine::Routine Tutorial::CoSetInteractableAfterTime(Engine::GameObject* button, float seconds) {
    auto* selectable = button ? button->GetComponent<Engine::UI::Selectable>() : nullptr;
    if (!selectable) co_return;
    Engine::Handle<Engine::UI::Selectable> handle(selectable);
    selectable->SetInteractable(false);
    co_await Wait(seconds);
    if (auto* s = handle.Get()) s->SetInteractable(true);
}

Engine::Routine Tutorial::CoSetEscapeCallbackAfterTime(int token, float seconds) {
    co_await Wait(seconds);
    // Arms the back key only for the panel that started this wait. A different token means a newer
    // panel has opened, and an empty callback means this one was already closed by its button.
    if (token == m_PanelToken && m_EscapeCallback) m_ShouldHandleEscape = true;
}

// Opens a panel that two routes can close, the button and the back key, both locked for kPanelLock
// seconds. The close function runs once whichever route comes first; without a close button only
// the back key remains.
void Tutorial::ShowInformationPanel(Engine::GameObject* panel, Engine::GameObject* closeButton, std::function<void()> close) {
    const int token = ++m_PanelToken;
    // The button listener and m_EscapeCallback hold separate copies of the closure below, so the
    // flag lives behind a shared pointer. A plain captured bool would be copied too, and each
    // route could then close the panel once.
    auto closed = std::make_shared<bool>(false);
    auto once = [this, close, closed, token] {
        if (*closed) return;
        *closed = true;
        // A click on an older panel must not disarm a newer one. If panel 1 is closed after panel
        // 2 has opened, the token is 2 and the escape state is left alone.
        if (token == m_PanelToken) {
            m_EscapeCallback = nullptr;
            m_ShouldHandleEscape = false;
        }
        close();
    };
    if (closeButton) UI::Widgets::OnClick(closeButton, *this, once);
    ShowPanel(panel, true);
    StartRoutine(CoSetInteractableAfterTime(closeButton, kPanelLock));
    m_EscapeCallback = once;
    // Disarms the key again in case a previous panel had armed it; otherwise this panel could be
    // closed before its lock has passed.
    m_ShouldHandleEscape = false;
    StartRoutine(CoSetEscapeCallbackAfterTime(token, kPanelLock));
}

void Tutorial::OnUpdate() {
    // The input manager settles keys or touch a few frames in; the texts follow.
    if (m_TextsForKeys != (KeysAndMouse() ? 1 : 0)) UpdateTexts();
    // Without a soldier nothing is polled, the input actions included, and armed flags simply wait
    // for a later update.
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    InGameInputManager* input = InGameInputManager::Instance();
    // The flag is cleared before the event fires, so an action held over many frames counts once
    // per arming. The source is read as a state, not as a change: a soldier already sprinting when
    // the flag is set completes the step on the next update.
    auto detect = [](bool& on, bool source, Engine::Event<>& event) {
        if (on && source) {
            on = false;
            event.Invoke();
        }
    };
    detect(m_DetectPlayerSprint, soldier->Sprint(), m_OnPlayerSprint);
    detect(m_DetectPlayerCrouch, soldier->Crouch(), m_OnPlayerCrouch);
    detect(m_DetectPlayerLeaping, soldier->Leaping(), m_OnPlayerLeaping);
    if (input) {
        detect(m_DetectPlayerReload, input->Reload(), m_OnPlayerReload);
        detect(m_DetectPlayerThrowGrenade, input->Grenade(), m_OnPlayerThrowGrenade);
        detect(m_DetectPlayerUseMedikit, input->Heal(), m_OnPlayerUseMedikit);
    }
}

// 1. Movement: walk into the first trigger.
void Tutorial::HandleMovementTrigger() {
    // The step name acts as a latch. Walking through the trigger again later does nothing, so the
    // chain cannot be started twice.
    if (m_Step != "movement") return;
    ShowPanel(m_MovementTutorial, false);
    ShowFireTutorial();
}

// 2. Fire: the fire controls appear; walk into the second trigger.
void Tutorial::ShowFireTutorial() {
    EnterStep("fire");
    ShowPanel(m_FireTutorial, true);
    InGameUIManager* ui = InGameUIManager::Instance();
    GameSettingManager* settings = GameSettingManager::Instance();
    if (ui && settings) {
        // Reveals just the control of the scheme in use. OneButton, for example, shows FireButton
        // and leaves the left and right buttons hidden.
        switch (settings->m_FireControl) {
            case FireControl::TwoButtons:
                ShowControl(ui->FireLeftButton(), true);
                ShowControl(ui->FireRightButton(), true);
                break;
            case FireControl::OneButton: ShowControl(ui->FireButton(), true); break;
            case FireControl::Joystick: ShowControl(ui->FireJoystick(), true); break;
        }
    }
}

void Tutorial::HandleEnemySpawnTrigger() {
    // Reaching this trigger while the step is still "movement" is ignored, as is any entry after
    // the enemy card has been opened.
    if (m_Step != "fire") return;
    ShowPanel(m_FireTutorial, false);
    // 3. Enemy information.
    EnterStep("enemy information");
    ShowInformationPanel(m_EnemySpawnTutorial, m_EnemySpawnTutorialCloseButton, [this] { HideEnemySpawnTutorial(); });
}

void Tutorial::HideEnemySpawnTutorial() {
    ShowPanel(m_EnemySpawnTutorial, false);
    Invoke("SpawnEnemies", 0.5f);
}

// 4. Two practice enemies.
void Tutorial::SpawnEnemies() {
    EnterStep("two enemies");
    // Both routines run side by side, one for spawn index 0 and one for 1. HandleEnemyDead waits
    // for two deaths, so the two numbers must change together.
    StartRoutine(CoSpawnEnemy(0));
    StartRoutine(CoSpawnEnemy(1));
}

void Tutorial::ShowSpawnDoorGlow(int spawnIndex, float delay) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    const int points = units ? static_cast<int>(units->m_SpawnPoints.size()) : 0;
    // Arguments arrive through a remote call, so out-of-range values are dropped. With two spawn
    // points index 2 is refused, and a delay of 10 passes while 10.5 does not. The finite test is
    // needed for NaN, which would pass both comparisons.
    if (spawnIndex < 0 || spawnIndex >= points || !std::isfinite(delay) || delay < 0 || delay > 10) return;
    StartRoutine(CoShowSpawnDoorGlow(spawnIndex, delay));
}

// Changes the first "Grenade" entry in the unit's drop list and stops there. A unit without the AI
// controller is skipped silently, while a list without such an entry is logged and left unchanged.
void Tutorial::SetGrenadeDropChance(Engine::GameObject& unit, float chance) {
    auto* ai = unit.GetComponent<HumanoidAIController>();
    if (!ai) return;
    for (ItemDropInfo& drop : ai->ItemDropInfoList())
        if (drop.itemName == "Grenade") {
            drop.chance = chance;
            return;
        }
    Engine::Log::Warning(Engine::Str(unit.Name(), ": its drop list has no \"Grenade\" entry; left as it is."));
}

// Spawns a unit and tunes it as a practice enemy or a grenade carrier. Null means no unit
// appeared, and both callers depend on that to keep the chain moving.
Engine::GameObject* Tutorial::SpawnPracticeEnemy(int index, bool carrier) {
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || units->m_SpawnPoints.empty()) return nullptr;
    Engine::GameObject* unit = units->SpawnEnemy(units->GetSpawnPointByIndex(index));
    if (!unit) return nullptr;
    if (Health* health = unit->GetComponent<Health>()) {
        health->Initialize(80);
        // The listener's id is known only after AddListener returns, yet the callback needs it to
        // remove itself. The shared int is captured first and filled in afterwards. Removing the
        // listener makes each unit report its death once.
        auto id = std::make_shared<int>(0);
        *id = health->OnDead().AddListener(*this, [this, id, carrier](Health& h, int, Weapon::DamageType, float) {
            h.OnDead().RemoveListener(*id);
            carrier ? HandleGrenadeCarrierDead() : HandleEnemyDead();
        });
    }
    if (!carrier)
        if (auto* vfx = unit->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(Engine::Color{0, 0, 0, 1});
    auto* controller = unit->GetComponent<BaseCharacterController>();
    // The interfaces are optional: a controller that lacks one, or no controller at all, gives
    // null from dynamic_cast and that part of the tuning is skipped.
    if (auto* movable = dynamic_cast<IMovable*>(controller)) movable->SetMoveSpeed(0.2f);
    if (auto* attacker = dynamic_cast<IAttackable*>(controller)) {
        attacker->SetAttackDistance(GameSettings::AIAttackDistance * 0.75f);
        attacker->SetPredelayTimeToAttack(carrier ? 1000 : GameSettings::AIPredelayTimeToAttack * 1.5f);
    }
    // The carrier gets the value 100 so that its death can supply the grenade lesson, and the two
    // practice enemies get 0 so that none turns up early.
    SetGrenadeDropChance(*unit, carrier ? 100 : 0);
    if (auto* ai = unit->GetComponent<HumanoidAIController>()) {
        if (WeaponBase* weapon = ai->GenerateWeapon(Equipment::Weapon_Glock17)) {
            // Only the two practice enemies have their damage set to 5; the carrier's weapon keeps
            // its own value and relies on the long attack delay set above.
            if (!carrier) weapon->SetDamage(5);
            weapon->SetDestroyOnThrow(false);
        }
        // The pick-up lesson waits for the player, however long the card is
        // read: the practice enemies' pistols lie until they are taken.
        ai->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { weapon.CancelDestroy(); });
    }
    return unit;
}

Engine::Routine Tutorial::CoSpawnEnemy(int index) {
    // The glow's delay and the wait below are both 3 seconds, which lines the unit's arrival up
    // with the door. Change one and the other has to follow.
    Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{index}, 3.0f});
    co_await Wait(3);
    // A failed spawn is counted as a kill. Otherwise the count would stop at 1 and the pick-up
    // step would never be scheduled.
    if (!SpawnPracticeEnemy(index, false)) HandleEnemyDead();  // nothing to wait for
}

void Tutorial::HandleEnemyDead() {
    ++m_EnemyKilled;
    // The first death makes the count 1 and does nothing more; the second makes it 2 and schedules
    // the next step. A third practice enemy would schedule it again.
    if (m_EnemyKilled > 1) Invoke("ShowPickupWeaponTutorial", 2);
}

// 5-6. Pick up a weapon.
void Tutorial::ShowPickupWeaponTutorial() {
    EnterStep("pick-up information");
    ShowInformationPanel(m_PickupWeaponTutorial, m_PickupWeaponTutorialCloseButton, [this] { HidePickupWeaponTutorial(); });
}

void Tutorial::HidePickupWeaponTutorial() {
    EnterStep("pick-up");
    ShowPanel(m_PickupWeaponTutorial, false);
    ShowPanel(m_PickupWeaponInstruction, true);
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    // One m_StepListener field serves all the action steps because they run one at a time. The
    // callback reads the id from the field when it fires, so the listener must be removed before a
    // later step overwrites it.
    m_StepListener = soldier->OnWeaponPickup().AddListener(*this, [this](WeaponBase&) {
        if (PlayerController* s = PlayerController::Instance()) s->OnWeaponPickup().RemoveListener(m_StepListener);
        ShowPanel(m_PickupWeaponInstruction, false);
        AudioManager::PlayClickSound();
        Invoke("ShowSwapWeaponTutorial", 2);
    });
}

// 7. Swap.
void Tutorial::ShowSwapWeaponTutorial() {
    EnterStep("swap");
    PlayerController* soldier = PlayerController::Instance();
    if (soldier)
        m_StepListener = soldier->OnSwapWeapon().AddListener(*this, [this](WeaponBase&) {
            if (PlayerController* s = PlayerController::Instance()) s->OnSwapWeapon().RemoveListener(m_StepListener);
            ShowPanel(m_SwapWeaponTutorial, false);
            Invoke("ShowSprintTutorial", 2);
        });
    ShowPanel(m_SwapWeaponTutorial, true);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->SwapWeaponButton(), true);
}

// 8. Sprint.
void Tutorial::ShowSprintTutorial() {
    EnterStep("sprint");
    // The pattern of the polled steps: subscribe to the private event, arm its flag, show the
    // panel and the control. OnUpdate sees the action, clears the flag and fires the event, and
    // the callback unsubscribes before it schedules the next step.
    m_StepListener = m_OnPlayerSprint.AddListener(*this, [this] {
        m_OnPlayerSprint.RemoveListener(m_StepListener);
        ShowPanel(m_SprintTutorial, false);
        Invoke("ShowCrouchTutorial", 2);
    });
    m_DetectPlayerSprint = true;
    ShowPanel(m_SprintTutorial, true);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->SprintButton(), true);
}

// 9. Crouch.
void Tutorial::ShowCrouchTutorial() {
    EnterStep("crouch");
    m_StepListener = m_OnPlayerCrouch.AddListener(*this, [this] {
        m_OnPlayerCrouch.RemoveListener(m_StepListener);
        ShowPanel(m_CrouchTutorial, false);
        Invoke("ShowCrouchDetailTutorial", 2);
    });
    m_DetectPlayerCrouch = true;
    ShowPanel(m_CrouchTutorial, true);
    GameSettingManager* settings = GameSettingManager::Instance();
    const bool joystickCrouch = settings && settings->m_MovementControl == MovementControl::Joystick &&
                                settings->m_JoystickCrouchControl == JoystickCrouchControl::On;
    // With joystick crouch the stick does the work, so the crouch button stays hidden; without a
    // settings manager the button is shown.
    if (!joystickCrouch)
        if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->CrouchButton(), true);
}

// 10. Crouch detail.
void Tutorial::ShowCrouchDetailTutorial() {
    EnterStep("crouch information");
    ShowInformationPanel(m_CrouchDetailTutorial, m_CrouchDetailTutorialCloseButton, [this] { HideCrouchDetailTutorial(); });
}

void Tutorial::HideCrouchDetailTutorial() {
    ShowPanel(m_CrouchDetailTutorial, false);
    Invoke("ShowLeapingTutorial", 2);
}

// 11-12. Leap.
void Tutorial::ShowLeapingTutorial() {
    EnterStep("leap information");
    ShowInformationPanel(m_LeapingTutorial, m_LeapingTutorialCloseButton, [this] { HideLeapingTutorial(); });
}

void Tutorial::HideLeapingTutorial() {
    ShowPanel(m_LeapingTutorial, false);
    EnterStep("leap");
    // Must be set before the call below, which reads it to reveal the leap button under joystick
    // movement. It stays true afterwards, so later setting changes keep the button available.
    m_LeapingAvailable = true;
    UpdateTutorialBasedOnInput();
    m_StepListener = m_OnPlayerLeaping.AddListener(*this, [this] {
        m_OnPlayerLeaping.RemoveListener(m_StepListener);
        ShowPanel(m_LeapingInstruction, false);
        Invoke("ShowReloadTutorial", 2);
    });
    m_DetectPlayerLeaping = true;
    ShowPanel(m_LeapingInstruction, true);
}

// 13. Reload.
void Tutorial::ShowReloadTutorial() {
    EnterStep("reload");
    // Setting the flag before the listener exists loses no action, because the flag is read only
    // in OnUpdate and not inside this method.
    m_DetectPlayerReload = true;
    ShowPanel(m_ReloadTutorial, true);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->ReloadButton(), true);
    m_StepListener = m_OnPlayerReload.AddListener(*this, [this] {
        m_OnPlayerReload.RemoveListener(m_StepListener);
        ShowPanel(m_ReloadTutorial, false);
        Invoke("ShowGrenadeTutorial", 2);
    });
}

// 14-16. Grenade: take one from a carrier, then throw it.
void Tutorial::ShowGrenadeTutorial() {
    EnterStep("grenade information");
    ShowInformationPanel(m_GrenadeTutorial, m_GrenadeTutorialCloseButton, [this] { HideGrenadeTutorial(); });
}

void Tutorial::HideGrenadeTutorial() {
    ShowPanel(m_GrenadeTutorial, false);
    EnterStep("grenade pick-up");
    ShowPanel(m_GrenadeInstruction, true);
    // The routine first glows the door and waits 3 seconds, so the pick-up listener added below is
    // in place before a carrier can drop anything.
    StartRoutine(CoSpawnGrenadeCarrierUntilPlayerPickupGrenade());
    // Kept in its own field, apart from m_StepListener, because CheckGrenadePickup removes this
    // listener and then registers the throw listener in the same call.
    if (PlayerController* soldier = PlayerController::Instance())
        m_ItemListener = soldier->OnItemPickup().AddListener(*this, [this](ItemBase& item) { CheckGrenadePickup(item); });
}

// Sends carriers one at a time until the soldier has a grenade. The glow starts at 0 s, the
// carrier comes at 3 s, and the earliest check is at 6 s, delayed further while the carrier lives.
// If it dies at 4 s and the grenade is taken by 5 s, no second carrier comes.
Engine::Routine Tutorial::CoSpawnGrenadeCarrierUntilPlayerPickupGrenade() {
    for (;;) {
        Net::Call(*this, "ShowSpawnDoorGlow", Net::Target::All, {std::int32_t{0}, 3.0f});
        co_await Wait(3);
        // The flag is raised only for a real unit. After a failed spawn it stays false, so the
        // loop passes the wait below and tries again instead of waiting for a death that cannot
        // happen.
        if (SpawnPracticeEnemy(0, true)) m_EnemySpawned = true;
        co_await Wait(3);
        while (m_EnemySpawned) co_await Engine::NextFrame{};
        if (m_PlayerPickupGrenade) co_return;
    }
}

void Tutorial::HandleGrenadeCarrierDead() { m_EnemySpawned = false; }

void Tutorial::CheckGrenadePickup(ItemBase& item) {
    // Other items leave the listener in place and the lesson waiting. The flag check stops a
    // second grenade from starting the throw step again.
    if (item.ItemName() != "Grenade" || m_PlayerPickupGrenade) return;
    // This also tells the carrier routine to finish, at its next check after the current carrier
    // has died.
    m_PlayerPickupGrenade = true;
    ShowPanel(m_GrenadeInstruction, false);
    if (PlayerController* soldier = PlayerController::Instance()) soldier->OnItemPickup().RemoveListener(m_ItemListener);
    EnterStep("grenade throw");
    m_DetectPlayerThrowGrenade = true;
    ShowPanel(m_GrenadeThrowTutorial, true);
    if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->GrenadeButton(), true);
    m_StepListener = m_OnPlayerThrowGrenade.AddListener(*this, [this] {
        m_OnPlayerThrowGrenade.RemoveListener(m_StepListener);
        ShowPanel(m_GrenadeThrowTutorial, false);
        Invoke("ShowMedikitTutorial", 5);
    });
}

// 17-18. Medikit.
void Tutorial::ShowMedikitTutorial() {
    EnterStep("medikit information");
    ShowInformationPanel(m_MedikitTutorial, m_MedikitTutorialCloseButton, [this] { HideMedikitTutorial(); });
}

void Tutorial::HideMedikitTutorial() {
    ShowPanel(m_MedikitTutorial, false);
    EnterStep("medikit");
    PlayerController* soldier = PlayerController::Instance();
    if (soldier) {
        // The kits are handed over before the heal button appears and before detection is armed,
        // so the soldier has something to use when asked.
        soldier->AddHealItem(Equipment::Med_FirstAidKitSmall);
        soldier->AddHealItem(Equipment::Med_FirstAidKitSmall);
    }
    if (InGameUIManager* ui = InGameUIManager::Instance()) ShowControl(ui->HealButton(), true);
    ShowPanel(m_MedikitInstruction, true);
    if (soldier)
        if (Health* health = soldier->Health(); health && health->Value() >= 100)
            health->TakeDamage(0, 0, 10, static_cast<std::uint8_t>(Weapon::DamageType::Unknown), 0,
                               static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
    m_StepListener = m_OnPlayerUseMedikit.AddListener(*this, [this] {
        m_OnPlayerUseMedikit.RemoveListener(m_StepListener);
        HideMedikitInstruction();
    });
    m_DetectPlayerUseMedikit = true;
}

// Completion: the first one pays.
void Tutorial::HideMedikitInstruction() {
    ShowPanel(m_MedikitInstruction, false);
    EnterStep("done");
    // A reference, so setting tutorialPlayed below changes the saved profile itself rather than a
    // copy.
    PlayerData& profile = PlayerDataManager::SavedData();
    if (profile.tutorialPlayed) {
        // A replay pays nothing: m_ShouldReward keeps its default of false and the stored reward
        // notice is switched off.
        PrefsData::SetShowTutorialReward(false);
    } else {
        PrefsData::SetShowTutorialReward(true);
        m_ShouldReward = true;
        // Set before both saves so that the local and the cloud profile carry it; a save made
        // earlier would let the next run count as a first completion.
        profile.tutorialPlayed = true;
        PlayerDataManager::Save();
        CloudDataManager::Save(profile);
        ApplicationEventManager::OnTutorialCompleted().Invoke();
    }
    Invoke("GameClear", 2);
}

// A death on the course: back at the start after a short wait.
void Tutorial::ListenToSoldierDeath() {
    PlayerController* soldier = PlayerController::Instance();
    Health* health = soldier ? soldier->Health() : nullptr;
    // A repeated call for the same Health adds no second listener, so one death starts one
    // respawn.
    if (!health || health == m_SoldierHealth.Get()) return;
    m_SoldierHealth = Engine::Handle<Health>(health);
    m_SoldierDeathListener = health->OnDead().AddListener(*this, [this](Health&, int, Weapon::DamageType, float) {
        if (!IsGameOver()) StartRoutine(CoRespawn());
    });
}

Engine::Routine Tutorial::CoRespawn() {
    // Soldier and game state are looked up after the wait, since the game may have ended or the
    // soldier gone in those 3 seconds.
    co_await Wait(RespawnWait);
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || IsGameOver()) co_return;
    ++m_Respawns;
    // The timer gets 0 because the wait has already been served here. m_Step, its listener and the
    // detection flags are untouched, so the soldier resumes the step in which he died.
    soldier->StartRespawnTimer(0);
}

}  // namespace Tarvex
