/*
 * Builds up, on the host, the time a soldier stays in front of a watcher and within its range, and
 * turns the watcher to Detected once that time reaches a limit set by difficulty, perk and
 * gadgets. A heard gunshot or explosion gets there at once. The state change goes out as an event;
 * a camera answers it with a delayed alarm that asks the running stealth mode to turn loud. The
 * icon flag and kind are the only state streamed, and RefreshIcon draws from them on every device.
 * The markers at the end place cameras and collect patrol routes.
 */
#include "battle/StealthDetector.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/GlobalData.h"
#include "app/SpriteManager.h"
#include "battle/GameModeBase.h"
#include "battle/InGameEnvironmentManager.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "battle/StealthMode.h"
#include "profile/PerkData.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataManager.h"
#include "app/GameSettings.h"

namespace Tarvex {

ENGINE_REGISTER(StealthDetector, Engine::Component) {
    c.Field("m_DetectDistance", &StealthDetector::m_DetectDistance);
    c.Field("m_DetectTime", &StealthDetector::m_DetectTime);
    c.Field("m_FacingLeft", &StealthDetector::m_FacingLeft);
    c.Field("m_StealthStatusIcon", &StealthDetector::m_StealthStatusIcon);
    c.Field("m_CanBeNoticedByBothDirection", &StealthDetector::m_CanBeNoticedByBothDirection);
}
ENGINE_REGISTER(StealthCCTV, Engine::Component) {
    c.Field("m_Sprite", &StealthCCTV::m_Sprite);
    c.Field("m_ActiveLight", &StealthCCTV::m_ActiveLight);
    // The HostOnly policy matches the bodies of these methods, where the host alone sends the call
    // on.
    c.Remote("EnableActiveLight", &StealthCCTV::EnableActiveLight, Engine::CallPolicy::HostOnly);
    c.Remote("DisableActiveLight", &StealthCCTV::DisableActiveLight, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(StealthCCTVCreator, Engine::Component) { c.Field("FacingLeft", &StealthCCTVCreator::FacingLeft); }
ENGINE_REGISTER(StealthEnemySpawnPoint, Engine::Component) {
    c.Field("m_LookingLeft", &StealthEnemySpawnPoint::m_LookingLeft);
    c.Field("m_Weapon", &StealthEnemySpawnPoint::m_Weapon);
}

// ---- detector ----

void StealthDetector::Start() { StartRoutine(CoStart()); }

Engine::Routine StealthDetector::CoStart() {
    HideStealthStatusIcon();
    RefreshIcon();
    // The listeners and the perk flags wait for the environment manager, so until then
    // GetDetectTime works without the perk and gadget bonuses.
    co_await DependencyController::WaitUntilDependencyLoaded("InGameEnvironmentManager");
    // m_Started keeps a second Start from adding another pair of listeners.
    if (Net::IsHost() && !m_Started)
        if (InGameEnvironmentManager* env = InGameEnvironmentManager::Instance()) {
            m_GunShotListener = env->OnGunShotResonated().AddListener(*this, [this](Engine::GameObject&) { Hear(true); });
            m_ExplosionListener =
                env->OnExplosionSoundResonated().AddListener(*this, [this](Engine::GameObject&) { Hear(false); });
        }
    m_Started = true;
    const PerkData* perk = GlobalData::ActivePerk;
    m_IsInfiltrator = perk && perk->perkType == PerkType::Infiltrator;
    if (perk)
        for (const PerkEquipment& e : PlayerDataManager::SavedData().perkEquipment)
            if (e.PerkType == perk->perkType) {
                // The loop does not stop at a match, so if two entries share the perk type, the
                // later one sets both flags.
                m_HasLessVisibility1 = e.CharacterGadget1 == Equipment::CharacterGadget_LessVisibility1;
                m_HasLessVisibility2 = e.CharacterGadget2 == Equipment::CharacterGadget_LessVisibility2;
            }
}

// Each kind of sound is heard once: its listener is removed and its id zeroed, while the other
// kind stays subscribed. A disabled watcher returns before that, so it keeps its listeners and can
// still react after it is enabled again.
void StealthDetector::Hear(bool gunshot) {
    if (!Component::Enabled()) return;
    InGameEnvironmentManager* env = InGameEnvironmentManager::Instance();
    if (gunshot && m_GunShotListener) {
        if (env) env->OnGunShotResonated().RemoveListener(m_GunShotListener);
        m_GunShotListener = 0;
    } else if (!gunshot && m_ExplosionListener) {
        if (env) env->OnExplosionSoundResonated().RemoveListener(m_ExplosionListener);
        m_ExplosionListener = 0;
    }
    Detect();
}

// Difficulty shortens the time and the bonuses then scale the result: the default 1.5 s is 1.05 s
// on Nightmare and 1.35 s on Hard before any bonus.
float StealthDetector::GetDetectTime() const {
    float t = m_DetectTime;
    switch (GlobalData::Difficulty) {
        case Difficulty::Nightmare: t *= 0.7f; break;
        case Difficulty::Extreme: t *= 0.8f; break;
        case Difficulty::Hard: t *= 0.9f; break;
        default: break;
    }
    // The bonuses compound. If two of the rates were 0.1, a time of 1.0 would become 1.1 and then
    // 1.21, not 1.2.
    if (m_IsInfiltrator) t += t * GameSettings::PerkInfiltratorLessDetectionBonusValue;
    if (m_HasLessVisibility1) t += t * GameSettings::CharacterGadgetLessVisibilityBonusValue;
    if (m_HasLessVisibility2) t += t * GameSettings::CharacterGadgetLessVisibilityBonusValue;
    return t;
}

// Listeners of the detected event run before the state changes, so they still read the old state
// from AIState. A repeated call raises that event again, but the state event only on a real
// change.
void StealthDetector::Detect() {
    m_OnTargetDetected.Invoke(*this);
    const Tarvex::AIState old = m_AIState;
    m_AIState = Tarvex::AIState::Detected;
    OnAIStateChange(old, m_AIState);
}

// Raises no detected event itself; after a change to Detected, the host's Update raises it.
void StealthDetector::SetAIState(Tarvex::AIState newState) {
    const Tarvex::AIState old = m_AIState;
    m_AIState = newState;
    OnAIStateChange(old, newState);
}

// Callers store the new state first, so a listener that asks AIState gets the value it was handed.
void StealthDetector::OnAIStateChange(Tarvex::AIState oldState, Tarvex::AIState newState) {
    if (oldState != newState) m_OnAIStateChanged.Invoke(GetGameObject(), newState);
}

// Only records what to show; RefreshIcon applies it to the scene object.
void StealthDetector::ShowStealthStatusIcon(StealthDetectorIconType type) {
    m_SynchronizedStealthDetectorIconType = type;
    m_SynchronizedStatusIconVisible = true;
}

void StealthDetector::HideStealthStatusIcon() { m_SynchronizedStatusIconVisible = false; }

void StealthDetector::Update() {
    if (Net::IsHost() && InGameManager::Instance() && PlayerController::Instance()) {
        const float dt = Engine::Time::DeltaTime();
        // Detected holds until SetAIState changes it. The event is raised again every frame
        // meanwhile, so its listeners must cope with repeats.
        if (m_AIState == Tarvex::AIState::Detected) {
            ShowStealthStatusIcon(StealthDetectorIconType::Found);
            RefreshIcon();
            m_OnTargetDetected.Invoke(*this);
            return;
        }
        const Engine::Vector3 me = GetTransform().Position();
        m_IsTargetVisible = false;
        for (PlayerController* soldier : InGameManager::Instance()->Players()) {
            const Engine::Vector3 p = soldier->GetTransform().Position();
            // A soldier at exactly the same x counts as being on the right, so only a watcher
            // facing right notices it.
            const bool faced = m_FacingLeft ? p.x < me.x : !(p.x < me.x);
            const float dx = p.x - me.x, dy = p.y - me.y;
            // Depth is ignored and the limit is inclusive: with a distance of 15, a soldier 9
            // across and 12 up is exactly 15 away and is seen.
            if (faced && std::sqrt(dx * dx + dy * dy) <= m_DetectDistance) {
                m_IsTargetVisible = true;
                // One soldier in view is enough, so several at once do not fill the time any
                // faster.
                break;
            }
        }
        if (m_IsTargetVisible) {
            m_OnTargetVisible.Invoke(*this);
            m_TargetVisibleTime += dt;
            if (m_TargetVisibleTime >= GetDetectTime()) Detect();
        } else {
            // Seen time drains as fast as it builds, so a short step out of view does not reset
            // it. OnTargetLost is raised on each frame of the drain that leaves some time over,
            // not just on the first.
            m_TargetVisibleTime -= dt;
            if (m_TargetVisibleTime > 0) m_OnTargetLost.Invoke(*this);
            else m_TargetVisibleTime = 0;
        }
        // Detect, or a listener of the events above, may have changed the state in this same
        // frame. The check keeps Look from being set then; Found follows at the next Update.
        if (m_AIState != Tarvex::AIState::Detected) {
            if (m_TargetVisibleTime > 0) ShowStealthStatusIcon(StealthDetectorIconType::Look);
            else HideStealthStatusIcon();
        }
    }
    RefreshIcon();
}

void StealthDetector::RefreshIcon() {
    if (!m_StealthStatusIcon) return;
    m_StealthStatusIcon->SetActive(m_SynchronizedStatusIconVisible);
    if (!m_SynchronizedStatusIconVisible) return;
    if (auto* renderer = m_StealthStatusIcon->GetComponent<Engine::Gfx::SpriteRenderer>()) {
        SpriteManager* sprites = SpriteManager::Instance();
        // The inner choices yield a temporary string, which this const reference keeps alive to
        // the end of the block.
        const std::string& name = m_SynchronizedStealthDetectorIconType == StealthDetectorIconType::Found
                                      ? (sprites ? sprites->m_StealthStatusIconFound : std::string{})
                                      : (sprites ? sprites->m_StealthStatusIconLook : std::string{});
        // Without a sprite manager, or with no name set in it, the built-in path for the same kind
        // is used.
        renderer->SetSprite(!name.empty() ? name
                                          : (m_SynchronizedStealthDetectorIconType == StealthDetectorIconType::Found
                                                 ? "Icon/Stealth/Found"
                                                 : "Icon/Stealth/Look"));
    }
}

void StealthDetector::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    // OnStreamRead takes the values in this order: the flag, then the kind as one byte.
    stream.Write(m_SynchronizedStatusIconVisible);
    stream.Write(static_cast<std::uint8_t>(m_SynchronizedStealthDetectorIconType));
}

void StealthDetector::OnStreamRead(Engine::NetworkStreamReader& stream) {
    bool visible = false;
    std::uint8_t type = 0;
    // Both values are read into locals first, so a short or unknown update leaves the last good
    // icon whole.
    if (!stream.Read(visible) || !stream.Read(type) ||
        !Engine::IsDefinedEnum(static_cast<StealthDetectorIconType>(type))) {
        Engine::Log::Error("StealthDetector: rejected an icon update with an unknown kind.");
        return;
    }
    m_SynchronizedStatusIconVisible = visible;
    m_SynchronizedStealthDetectorIconType = static_cast<StealthDetectorIconType>(type);
}

// ---- camera ----

StealthDetector* StealthCCTV::Detector() {
    // Found at first use, so callers such as the creator do not depend on Start having run. A
    // failed search is repeated at the next call.
    if (!m_StealthDetector) m_StealthDetector = GetGameObject().GetComponent<StealthDetector>();
    return m_StealthDetector;
}

void StealthCCTV::Start() {
    StealthDetector* detector = Detector();
    if (!detector) return;
    if (Net::IsHost())
        detector->OnAIStateChanged().AddListener(*this, [this](Engine::GameObject&, Tarvex::AIState state) {
            if (state == Tarvex::AIState::Detected) TriggerAlarm();
        });
    // The side is read once here. A later SetFacingLeft changes which side is watched but does not
    // turn the sprite.
    if (detector->FacingLeft() && m_Sprite) m_Sprite->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void StealthCCTV::TriggerAlarm() {
    if (m_AlarmStarted) return;
    // Never cleared here, so a camera raises one alarm even if its state leaves Detected and comes
    // back.
    m_AlarmStarted = true;
    m_CoTriggerAlarm = StartRoutine(CoTriggerAlarm());
}

Engine::Routine StealthCCTV::CoTriggerAlarm() {
    co_await Engine::WaitForSeconds(5);
    // Looked up after the wait, so the mode asked is the one running when the alarm falls due.
    IStealthMode* stealth = IStealthMode::Active();
    if (!stealth) {
        Engine::Log::Error("StealthCCTV: an alarm outside a stealth mission does nothing.");
        co_return;
    }
    stealth->SwitchStealthToLoud();
}

void StealthCCTV::EnableActiveLight() {
    // On a device that receives this call the host test fails, so the call is not sent on again.
    if (Net::IsHost()) Net::Call(*this, "EnableActiveLight", Net::Target::Others);
    if (m_ActiveLight) m_ActiveLight->SetActive(true);
}

void StealthCCTV::DisableActiveLight() {
    if (Net::IsHost()) Net::Call(*this, "DisableActiveLight", Net::Target::Others);
    if (m_ActiveLight) m_ActiveLight->SetActive(false);
}

// ---- markers ----

void StealthCCTVCreator::Start() {
    if (!Net::IsHost()) Engine::Destroy(&GetGameObject());
}

// Uses the marker up even when the spawn fails, so call it once per marker. The result is null
// when the object or its camera component is missing.
StealthCCTV* StealthCCTVCreator::Create() {
    Engine::GameObject* go = Net::Instantiate("StealthCCTV", GetTransform().Position(), Engine::Quaternion::Identity());
    StealthCCTV* camera = go ? go->GetComponent<StealthCCTV>() : nullptr;
    if (camera && camera->Detector()) camera->Detector()->SetFacingLeft(FacingLeft);
    Engine::Destroy(&GetGameObject());
    return camera;
}

const std::vector<Engine::Transform*>& StealthEnemySpawnPoint::PatrolPoints() {
    // The flag, not an empty list, marks the search as done, so a point without a route is not
    // searched again.
    if (!m_PatrolPointsFound) {
        m_PatrolPointsFound = true;
        if (Engine::GameObject* route = GetGameObject().Find("PatrolPoints"))
            for (Engine::Transform* t : route->GetTransform().Children()) m_PatrolPoints.push_back(t);
    }
    return m_PatrolPoints;
}

}  // namespace Tarvex
