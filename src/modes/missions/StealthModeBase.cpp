/*
 * Runs the stealth phase of a mission and its one-way change to the loud phase. The host listens
 * to the detectors of guards and cameras, turns their events into the visibility text, and streams
 * the latest status to the guests, who show it from there. Cutting the cameras is asked of the
 * host, which checks the request and passes it on, while each device runs its own countdown.
 * Hiding is local to a player: Hide parks the soldier elsewhere and Unhide undoes it step by step.
 * SwitchStealthToLoud ends all of this, and m_StealthStatus is what the other methods check.
 */
#include "modes/missions/StealthModeBase.h"

#include <algorithm>
#include <cmath>

#include "app/ColorUtil.h"
#include "app/GameSettings.h"
#include "app/GlobalData.h"
#include "app/InvalidEnum.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameInputManager.h"
#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Interactables.h"
#include "battle/Net.h"
#include "battle/PlayerCameraController.h"
#include "battle/SpawnRecords.h"
#include "battle/StealthDetector.h"
#include "characters/Armor.h"
#include "characters/CosmeticController.h"
#include "characters/Health.h"
#include "characters/HumanoidStealthCharacter.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Outline.h"
#include "weapons/HitVFX.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(StealthModeBase, MissionModeBase) {
    using S = StealthModeBase;
    c.Field("m_VisibilityText", &S::m_VisibilityText);
    c.Field("m_DisabledCameraTimeText", &S::m_DisabledCameraTimeText);
    c.Field("m_HidingDestination", &S::m_HidingDestination);
    c.Field("m_HiddenColor", &S::m_HiddenColor);
    c.Field("m_VisibleColor", &S::m_VisibleColor);
    c.Field("m_DetectedColor", &S::m_DetectedColor);
    // The names given here are the strings that Net::Call uses further down, so a rename has to be
    // made in both places.
    c.Remote("SwitchStealthToLoud", &S::SwitchStealthToLoud, Engine::CallPolicy::HostOnly);
    // Any device asks; the host checks the sender and answers everyone.
    c.Remote("SyncDisableCCTVInteraction", &S::SyncDisableCCTVInteraction, Engine::CallPolicy::Open);
}

namespace {

void SetShown(Engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

// ---- watchers ----

void StealthModeBase::AddStealthEnemy(StealthDetector* detector) {
    // A detector can be offered twice, by the search at the start and by a spawn. A second entry
    // would attach a second set of listeners and show the text twice for each event.
    if (!detector || std::find(m_StealthEnemies.begin(), m_StealthEnemies.end(), detector) != m_StealthEnemies.end())
        return;
    m_StealthEnemies.push_back(detector);
    AttachStealthEventListeners(*detector);
}

void StealthModeBase::RemoveStealthEnemy(StealthDetector* detector) {
    if (!detector) return;
    DetachStealthEventListeners(*detector);
    m_StealthEnemies.erase(std::remove(m_StealthEnemies.begin(), m_StealthEnemies.end(), detector), m_StealthEnemies.end());
}

void StealthModeBase::AttachStealthEventListeners(StealthDetector& detector) {
    // The three listener ids are kept with the detector's address, because removing a listener
    // later needs its id.
    Listening l{&detector, 0, 0, 0};
    l.visible = detector.OnTargetVisible().AddListener(*this, [this](IDetectable&) { ShowVisibilityText(DetectedStatus::Visible); });
    l.lost = detector.OnTargetLost().AddListener(*this, [this](IDetectable&) { ShowVisibilityText(DetectedStatus::Hidden); });
    l.detected =
        detector.OnTargetDetected().AddListener(*this, [this](IDetectable&) { ShowVisibilityText(DetectedStatus::Detected); });
    m_Listening.push_back(l);
}

void StealthModeBase::DetachStealthEventListeners(StealthDetector& detector) {
    // The iterator moves on by itself only when nothing is erased; after an erase it takes the
    // returned position, which is already the next entry.
    for (auto it = m_Listening.begin(); it != m_Listening.end();) {
        if (it->detector != &detector) {
            ++it;
            continue;
        }
        detector.OnTargetVisible().RemoveListener(it->visible);
        detector.OnTargetLost().RemoveListener(it->lost);
        detector.OnTargetDetected().RemoveListener(it->detected);
        it = m_Listening.erase(it);
    }
}

// ---- start and frame ----

void StealthModeBase::OnStart() {
    // The countdown text stays hidden until the cameras are cut.
    SetShown(m_DisabledCameraTimeText, false);
    auto* alarm = GetGameObject().AddComponent<Engine::Audio::AudioSource>();
    if (alarm) {
        // Without an audio manager the source is kept but has no clip, which is why the alarm
        // checks for a clip before it plays.
        if (AudioManager* audio = AudioManager::Instance()) alarm->SetClip(audio->AlarmSound());
        alarm->SetLoop(true);
        m_AlarmAudioSource = alarm;
    }
    m_VisibilityTextOutline = m_VisibilityText ? m_VisibilityText->GetComponent<Engine::UI::Outline>() : nullptr;
    HideVisibilityText();
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // Only the host watches detectors and creates cameras, so m_CCTVs and m_StealthEnemies are not
    // filled here on a guest.
    if (Net::IsHost()) {
        for (StealthDetector* d : runtime.FindObjectsOfType<StealthDetector>()) AddStealthEnemy(d);
        m_CCTVs.clear();
        for (StealthCCTVCreator* marker : runtime.FindObjectsOfType<StealthCCTVCreator>()) {
            StealthCCTV* camera = marker->Create();
            // A marker that yields no camera still leaves a null entry, so loops over m_CCTVs have
            // to skip nulls.
            m_CCTVs.push_back(camera);
            if (camera) AddStealthEnemy(camera->Detector());
        }
    }
    m_DisableCCTVsInteraction = runtime.FindObjectOfType<DisableCCTVsInteraction>();
    if (m_DisableCCTVsInteraction)
        m_DisableCCTVsInteraction->OnInteracted().AddListener(*this, [this](Interactable&) {
            // This test only saves needless calls. The host repeats both checks itself, since the
            // state may have changed by the time the request arrives.
            if (m_StealthStatus == Tarvex::StealthStatus::Stealth && !m_DisableCCTVTriggerHandled)
                Net::Call(*this, "SyncDisableCCTVInteraction", Net::Target::Host);
        });
    m_Hidables = runtime.FindObjectsOfType<Hidable>();
    ApplyOpeningAmmoBonus();
}

void StealthModeBase::OnUpdate() {
    InGameInputManager* input = InGameInputManager::Instance();
    // The input counts only while a spot is occupied, so a stray press does nothing.
    if (input && m_CurrentHidable && input->Unhide()) Unhide();
}

// ---- visibility text ----

bool StealthModeBase::VisibilityTextShown() const { return m_VisibilityText && m_VisibilityText->ActiveSelf(); }

void StealthModeBase::ShowVisibilityText(Tarvex::DetectedStatus status) {
    // The synced pair is set before any widget is touched, so the guests get the status even if
    // the host has no text widget.
    m_SyncDetectedStatus = status;
    m_SyncDisplayVisibilityText = true;
    const auto& game = I18N::LanguageManager::Data().game;
    std::string text;
    Engine::Color outline{0, 0, 0, 0};
    switch (status) {
        case DetectedStatus::Hidden: text = game.Hidden, outline = m_HiddenColor; break;
        case DetectedStatus::Visible: text = game.Visible, outline = m_VisibleColor; break;
        case DetectedStatus::Detected: text = game.Detected, outline = m_DetectedColor; break;
        // An undefined status is logged and leaves the text empty and the outline transparent.
        default: Engine::Log::Error(Engine::Str("Invalid Detecte Status: ", Engine::EnumName(status))); break;
    }
    if (m_VisibilityText) {
        UI::Widgets::SetText(m_VisibilityText, text);
        m_VisibilityText->SetActive(true);
    }
    if (m_VisibilityTextOutline) m_VisibilityTextOutline->SetEffectColor(outline);
    // The running hide timer is replaced, so the newest status gets its full five seconds: Visible
    // at second 0 and Detected at second 3 keep the text up until second 8, not 5.
    if (m_CoShowVisibilityText) StopRoutine(m_CoShowVisibilityText);
    m_CoShowVisibilityText = StartRoutine(CoHideVisibilityText());
}

// Hides the widget only. The synced status stays as it was, so the stream goes on carrying the
// last one.
Engine::Routine StealthModeBase::CoHideVisibilityText() {
    co_await Engine::WaitForSeconds(5);
    SetShown(m_VisibilityText, false);
}

void StealthModeBase::HideVisibilityText() {
    // The pending timer is stopped as well; left running, it could cut short a text shown soon
    // after.
    if (m_CoShowVisibilityText) StopRoutine(m_CoShowVisibilityText);
    m_CoShowVisibilityText = {};
    SetShown(m_VisibilityText, false);
}

void StealthModeBase::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // OnStreamRead takes the values in this same order and with these same widths, so both methods
    // have to change together.
    stream.Write(m_SyncDisplayVisibilityText);
    stream.Write(static_cast<std::int32_t>(m_SyncDetectedStatus));
}

void StealthModeBase::OnStreamRead(Engine::NetworkStreamReader& stream) {
    bool display = false;
    std::int32_t raw = 0;
    // A short or broken message is dropped whole, before any field changes.
    if (!stream.Read(display) || !stream.Read(raw)) return;
    // The host writes the text; what reaches it is nobody's word.
    if (Net::IsHost()) return;
    ApplyStreamedVisibility(display, raw);
}

bool StealthModeBase::ApplyStreamedVisibility(bool display, std::int32_t raw) {
    const auto status = static_cast<Tarvex::DetectedStatus>(raw);
    // The range is tested on the raw number because the cast may narrow it: with an eight-bit
    // enum, 256 would turn into 0 and could pass as a defined status.
    if (raw < 0 || raw > 255 || !Engine::IsDefinedEnum(status)) {
        Engine::Log::Warning(Engine::Str("StealthModeBase: dropped a visibility update with status ", raw, "."));
        return false;
    }
    m_SyncDisplayVisibilityText = display;
    m_SyncDetectedStatus = status;
    // The stream may repeat an unchanged status. Showing it each time would restart the
    // five-second timer over and over, and the text would not go away.
    if (status == m_PreviousDetectedStatus) return true;
    m_PreviousDetectedStatus = status;
    // A guest drops the text at once on Hidden, whereas the host shows the word for it after a
    // lost target.
    if (status == DetectedStatus::Hidden) HideVisibilityText();
    else ShowVisibilityText(status);
    return true;
}

// ---- cameras ----

int StealthModeBase::GetCCTVDisableTime(Difficulty d) {
    // Times are in seconds and shrink by one minute per step of difficulty, from ten minutes to
    // six. A value outside the enum throws.
    switch (d) {
        case Difficulty::Easy: return 600;
        case Difficulty::Normal: return 540;
        case Difficulty::Hard: return 480;
        case Difficulty::Extreme: return 420;
        case Difficulty::Nightmare: return 360;
        default: throw InvalidEnum("Difficulty", d);
    }
}

int StealthModeBase::GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(Difficulty d) {
    // The chance climbs from 0 on Easy to 75 on Nightmare; a value outside the enum throws.
    switch (d) {
        case Difficulty::Easy: return 0;
        case Difficulty::Normal: return 15;
        case Difficulty::Hard: return 30;
        case Difficulty::Extreme: return 50;
        case Difficulty::Nightmare: return 75;
        default: throw InvalidEnum("Difficulty", d);
    }
}

int StealthModeBase::GetStealthSpecialUnitSpawnChanceWithDifficultyFactor() const {
    return GetStealthSpecialUnitSpawnChanceWithDifficultyFactor(GlobalData::Difficulty);
}

void StealthModeBase::SyncDisableCCTVInteraction() {
    // The flag is set on each device once its shutdown has run, so a second request, or two
    // players pressing together, starts no second countdown.
    if (m_DisableCCTVTriggerHandled) return;
    if (Net::IsHost()) {
        // The host's own switch or a guest's word: once, while unnoticed,
        // for a living soldier at the switch.
        if (m_StealthStatus != Tarvex::StealthStatus::Stealth) return;
        // The position is looked up from the sender of the call, not taken from the message, so a
        // guest cannot state its own place.
        const PlayerController* soldier = SenderSoldier();
        const bool near = soldier && !soldier->Dead() && m_DisableCCTVsInteraction &&
                          [&] {
                              const Engine::Vector3 a = soldier->GetTransform().Position();
                              const Engine::Vector3 b = m_DisableCCTVsInteraction->GetTransform().Position();
                              // Distance is measured in the plane and height is ignored: offsets
                              // of 3 and 4 count as 5 from the switch.
                              return std::hypot(a.x - b.x, a.y - b.y) <= SwitchReach;
                          }();
        if (!near) {
            Engine::Log::Warning(Engine::Str("StealthModeBase: refused the camera switch for player ", Net::RemoteSender(),
                                             ": no living soldier at the switch."));
            return;
        }
        // The guests get the same call and take the branch below, which accepts it only as a
        // remote call from the host. The host then goes on to its own shutdown.
        if (Net::IsMultiplayer()) Net::Call(*this, "SyncDisableCCTVInteraction", Net::Target::Others);
    } else if (Net::RemoteSender() == 0 || !Net::CallFromHost()) {
        return;
    }
    RunCameraShutdown();
}

void StealthModeBase::RunCameraShutdown() {
    // Only the host holds the camera list; the rest of this method is the feedback that each
    // device gives its own player.
    if (Net::IsHost()) DisableCCTVs();
    m_DisableCCTVTriggerHandled = true;
    if (m_DisableCCTVsInteraction) m_DisableCCTVsInteraction->GetGameObject().SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->SystemShutdownSound());
    const int t = GetCCTVDisableTime(GlobalData::Difficulty);
    // The notice gives whole minutes: 540 seconds on Normal become 9.
    if (InGameUIManager* ui = InGameUIManager::Instance())
        ui->ShowNotifier("000000", TextFormat::Format(I18N::LanguageManager::Data().game.CamDisabled, {t / 60}, "game.CamDisabled"), 2,
                         false);
    StartRoutine(CoDisableCCTVCountdown(t));
}

Engine::Routine StealthModeBase::CoDisableCCTVCountdown(int seconds) {
    SetShown(m_DisabledCameraTimeText, true);
    const auto& game = I18N::LanguageManager::Data().game;
    // One pass per second, checking the status each time, so the alarm ends the countdown within
    // about a second. On Nightmare it runs from 360 down to 1.
    for (int i = seconds; i > 0 && m_StealthStatus == Tarvex::StealthStatus::Stealth; --i) {
        m_CameraCountdown = i;
        if (m_DisabledCameraTimeText)
            UI::Widgets::SetText(m_DisabledCameraTimeText, TextFormat::Format(game.CamDisabledTime, {i}, "game.CamDisabledTime"));
        co_await Engine::WaitForSeconds(1);
    }
    m_CameraCountdown = 0;
    SetShown(m_DisabledCameraTimeText, false);
    // The status is tested again because the loop also ends when the alarm goes off, and in that
    // case the cameras are not switched back on.
    if (Net::IsHost() && m_StealthStatus == Tarvex::StealthStatus::Stealth) EnableCCTVs();
}

void StealthModeBase::EnableCCTVs() {
    for (StealthCCTV* camera : m_CCTVs) {
        if (!camera) continue;
        // The detector and the light are switched together, so the light keeps telling players
        // whether the camera is watching.
        if (StealthDetector* d = camera->Detector()) d->SetEnabled(true);
        camera->EnableActiveLight();
    }
}

void StealthModeBase::DisableCCTVs() {
    for (StealthCCTV* camera : m_CCTVs) {
        if (!camera) continue;
        if (StealthDetector* d = camera->Detector()) d->SetEnabled(false);
        camera->DisableActiveLight();
    }
}

// ---- hiding ----

void StealthModeBase::Hide(Hidable& spot) {
    // One spot at a time: a second call while hidden would lose the spot that Unhide has to return
    // to.
    if (m_StealthStatus == Tarvex::StealthStatus::Loud || m_CurrentHidable) return;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HideSound());
    m_CurrentHidable = &spot;
    spot.ShowExitIndicator();
    PlayerController* soldier = PlayerController::Instance();
    if (PlayerCameraController* camera = PlayerCameraController::Instance()) {
        // A spot may name its own viewpoint; without one the camera looks at the spot itself,
        // since the soldier is about to be moved away from it.
        if (spot.m_CameraPosition) camera->SetTarget(spot.m_CameraPosition);
        else camera->SetTarget(&spot.GetTransform());
    }
    // Hidden soldiers are parked at one common point, and AtHidingDestination relies on this to
    // recognise them.
    if (soldier && m_HidingDestination) soldier->Teleport(m_HidingDestination->Position());
    if (InGameInputManager* input = InGameInputManager::Instance()) {
        // The order matters: everything is disabled first and the unhide input enabled last. The
        // other way round, the player would have no way out.
        input->DisableAllInputs();
        input->ForceReset();
        input->UnhideInput().Enable = true;
    }
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->ShowUnhideButton();
}

void StealthModeBase::Unhide() {
    // Safe to call twice, since only an occupied spot is left. Both the input in OnUpdate and the
    // alarm end up here.
    if (!m_CurrentHidable) return;
    Hidable* spot = m_CurrentHidable;
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->HideSound());
    PlayerController* soldier = PlayerController::Instance();
    // The soldier returns to the spot, not to where the player stood when hiding.
    if (soldier) soldier->Teleport(spot->GetTransform().Position());
    // The camera goes back to the follow point on the soldier; if that child is not found, the
    // target stays unchanged.
    if (PlayerCameraController* camera = PlayerCameraController::Instance(); camera && soldier)
        if (Engine::GameObject* follow = soldier->GetGameObject().Find("CameraFollowTarget"))
            camera->SetTarget(&follow->GetTransform());
    spot->ShowHideIndicator();
    m_CurrentHidable = nullptr;
    if (InGameInputManager* input = InGameInputManager::Instance()) {
        // Enabling all inputs may include the unhide input, so that one is switched off
        // afterwards.
        input->EnableAllInputs();
        input->ForceReset();
        input->UnhideInput().Enable = false;
    }
    if (InGameUIManager* ui = InGameUIManager::Instance()) ui->HideUnhideButton();
}

bool StealthModeBase::AtHidingDestination(Engine::Vector3 p) const {
    if (!m_HidingDestination) return false;
    const Engine::Vector3 d = m_HidingDestination->Position();
    // A circle in the plane with some slack: offsets of 2 and 3 are about 3.6 away and count as
    // hidden, while exactly 4 does not.
    return std::hypot(p.x - d.x, p.y - d.y) < 4;
}

Engine::Vector3 StealthModeBase::GetPlayerRespawnPoint(int playerID) {
    // A partner parked in its hiding place is no place to come back: the
    // player's own spawn point then.
    if (const InGameManager* manager = InGameManager::Instance())
        for (const PlayerController* p : manager->Players())
            if (p && p != PlayerController::Instance() && !p->Dead() && AtHidingDestination(p->GetTransform().Position()))
                return GetPlayerSpawnPoint(playerID);
    // Reached when no living partner is hidden. The loop leaves out the local player and the dead,
    // and a single hidden partner is enough to use the spawn point instead.
    return GameModeBase::GetPlayerRespawnPoint(playerID);
}

// ---- the alarm ----

void StealthModeBase::SwitchStealthToLoud() {
    // The change happens once and there is no way back here; later calls, from whatever source,
    // end at this line.
    if (m_StealthStatus == Tarvex::StealthStatus::Loud) return;
    if (Net::IsHost()) {
        // On the host, a sender of 0 is treated as a local call. A remote call that is not the
        // host's own goes no further.
        if (Net::RemoteSender() != 0 && !Net::CallFromHost()) return;
        if (Net::IsMultiplayer()) Net::Call(*this, "SwitchStealthToLoud", Net::Target::Others);
    }
    // The status changes before the watchers are alerted, so a call back into this method from one
    // of their handlers returns at the top.
    m_StealthStatus = Tarvex::StealthStatus::Loud;
    ++m_LoudCount;
    if (m_AlarmAudioSource && m_AlarmAudioSource->Clip()) m_AlarmAudioSource->Play();
    // The switch disappears, as its request is refused from now on anyway.
    if (m_DisableCCTVsInteraction) m_DisableCCTVsInteraction->GetGameObject().SetActive(false);
    if (Net::IsHost()) {
        // The loop runs over a copy, because a handler set off by Detect could add or remove a
        // watcher and invalidate the iterators.
        const std::vector<StealthDetector*> watchers = m_StealthEnemies;
        for (StealthDetector* d : watchers)
            if (d) d->Detect();
    }
    // The local player is brought out before the spots are deactivated, since Unhide still needs
    // the spot for its position and indicator.
    if (m_CurrentHidable) Unhide();
    for (Hidable* spot : m_Hidables)
        if (spot) spot->GetGameObject().SetActive(false);
    m_Hidables.clear();
    // Called last, so a derived mode finds the status, the watchers and the spots already in their
    // loud state.
    OnLoud();
}

// ---- guards ----

HumanoidStealthCharacter* StealthModeBase::SpawnStealthEnemy(const UnitSpawnData& data) {
    // Guards are spawned by the host alone; a guest, a missing unit manager or a failed spawn
    // gives null, so callers have to check.
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!Net::IsHost() || !units) return nullptr;
    const float h = GetHPWithDifficultyFactor(data.Health);
    const float a = GetAPWithDifficultyFactor(data.Armor);
    const float v = GetSpeedWithDifficultyFactor(data.MoveSpeed);
    Engine::GameObject* go = units->SpawnEnemy("StealthEnemy", data.Position);
    auto* guard = go ? go->GetComponent<HumanoidStealthCharacter>() : nullptr;
    if (!guard) return nullptr;
    if (Tarvex::Health* health = guard->Health()) {
        health->Initialize(h);
        // A pooled guard comes back with the same detector: its watch ends
        // with each death and starts again with each spawn.
        ListenToDeath(*health, [this, guard](Tarvex::Health& dead) {
            // Listening ends with this life; otherwise a reused guard would carry two death
            // handlers and be counted twice.
            StopListening(dead);
            // Only kills made before the alarm count as stealth kills.
            if (m_StealthStatus == Tarvex::StealthStatus::Stealth) ++m_StealthKilled;
            HideVisibilityText();
            // The detector is taken off the list before the hook runs, so a derived mode no longer
            // finds the dead guard among the watchers.
            RemoveStealthEnemy(guard->StealthDetector());
            OnStealthEnemyDead(*guard);
        });
    }
    // The second value does not fall below 100: a scaled armor of 40 gives 40 and 100, while 150
    // gives 150 and 150.
    if (Tarvex::Armor* armor = guard->Armor()) armor->Initialize(a, std::max(a, 100.0f));
    if (HitVFX* vfx = go->GetComponent<HitVFX>()) vfx->SetOriginalSpriteColor(data.UnitColor);
    guard->SetMoveSpeed(v);
    guard->SetAttackDistance(GetAttackDistanceWithDifficultyFactor(GameSettings::AIAttackDistance));
    guard->SetPredelayTimeToAttack(GetPredelayTimeToAttackWithDifficultyFactor(GameSettings::AIPredelayTimeToAttack));
    // A weapon dropped by a guard is removed through the network, so it does not stay behind as a
    // pickup.
    guard->OnWeaponDropped().AddListener(*this, [](WeaponBase& weapon) { Net::Destroy(&weapon.GetGameObject()); });
    if (data.Weapon != Equipment::None)
        if (WeaponBase* weapon = guard->GenerateWeapon(data.Weapon)) weapon->ForceInitialize();
    if (CosmeticController* cosmetics = guard->CosmeticController()) {
        cosmetics->SetHeadGear(data.CosmeticHat);
        cosmetics->SetBackGear(data.CosmeticBack);
        // The radio is fixed for these guards; only the head and back gear come from the spawn
        // data.
        cosmetics->SetChestGear(Equipment::Chest_Radio);
        cosmetics->UpdateCosmetics();
    }
    // Watching starts last, once health, weapon and looks are set. RemoveStealthEnemy in the death
    // handler is its counterpart.
    if (StealthDetector* detector = guard->StealthDetector()) AddStealthEnemy(detector);
    return guard;
}

}  // namespace Tarvex
