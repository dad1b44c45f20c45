/*
 * Tracks whether enemies threaten or have passed a defended point, flies in a machine gunner for
 * it, and shows the result on the mode's monitor. On the host, Update derives a status from enemy
 * positions; the stream methods carry it to guests, and the Stronghold half turns it into colours,
 * texts and an animation. A breach travels as an event from the base to HandleBaseBreach, which
 * has the alarm sounded on all peers. InitBaseMonitor has to run before breaches or HQ damage can
 * be noticed, since it attaches those listeners.
 */
#include "modes/warfare/StrongholdBase.h"

#include <cmath>
#include <limits>

#include "app/i18n/LanguageManager.h"
#include "app/InvalidEnum.h"
#include "app/audio/AudioManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidStationaryCharacterController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "modes/warfare/Stronghold.h"
#include "modes/warfare/StrongholdShops.h"

namespace Tarvex {

// One handle shared by all bases. It is filled on first use and looked up again whenever it yields
// null.
Engine::Handle<Stronghold> StrongholdBase::m_Stronghold;

ENGINE_REGISTER(StrongholdBase, Engine::Component) {
    c.Field("m_EngagingDistance", &StrongholdBase::m_EngagingDistance);
    c.Field("m_ReinforcementHelo", &StrongholdBase::m_ReinforcementHelo);
    c.Field("m_MGGunnerSpawnPoint", &StrongholdBase::m_MGGunnerSpawnPoint);
    // Without the host's word a guest would bring gunners down without end.
    c.Remote("SpawnReinforcementHelo", &StrongholdBase::SpawnReinforcementHelo, Engine::CallPolicy::HostOnly);
}

// The cast gives null both for another mode and for no mode at all, so either case ends in
// std::bad_cast. CoReinforcementHelo catches that, because the mode can go away during the flight.
Stronghold& StrongholdBase::Stronghold() {
    if (Tarvex::Stronghold* s = m_Stronghold.Get()) return *s;
    auto* s = dynamic_cast<Tarvex::Stronghold*>(GameModeBase::Instance());
    if (!s) throw std::bad_cast();
    m_Stronghold = Engine::Handle<Tarvex::Stronghold>(s);
    return *s;
}

void StrongholdBase::Start() {
    if (m_ReinforcementHelo) m_ReinforcementHelo->SetActive(false);
}

// Breached is final until Reset(): the guard ends the watch, so OnBreach fires once per breach.
// Guests leave at once and take their status from OnStreamRead.
void StrongholdBase::Update() {
    if (!Net::IsHost() || m_Status == StrongholdBaseStatus::Breached || m_Locked) return;
    InGameUnitManager* units = InGameUnitManager::Instance();
    if (!units || units->SpawnedEnemies().empty()) return;
    const Engine::Vector3 here = GetTransform().Position();
    // Starts at the largest float, so a list holding only null entries counts as nobody near.
    float nearest = std::numeric_limits<float>::max();
    for (BaseCharacterController* enemy : units->SpawnedEnemies()) {
        if (!enemy) continue;
        const Engine::Vector3 at = enemy->GetTransform().Position();
        // Only x decides a breach, whatever the distance: with the base at x = 40, an enemy at x =
        // 39.9 has passed it. The status is set before the event so that listeners already read
        // Breached.
        if (at.x < here.x) {
            m_Status = StrongholdBaseStatus::Breached;
            m_OnBreach.Invoke(*this);
            return;
        }
        nearest = std::min(nearest, Engine::Vector3::Distance(here, at));
    }
    // The limit itself counts as near. With the default of 20, an enemy at 20 gives Engaging, and
    // one at 25 lets the base fall back to Idle.
    if (nearest <= m_EngagingDistance) m_Status = StrongholdBaseStatus::Engaging;
    else if (m_Status == StrongholdBaseStatus::Engaging) m_Status = StrongholdBaseStatus::Idle;
}

// The flag covers the flight as well as the living gunner, so a check made while the helicopter is
// on its way asks for nothing.
void StrongholdBase::CheckRedeployment() {
    if (!m_MachineGunnerDeployed) SpawnReinforcementHelo();
}

void StrongholdBase::SpawnReinforcementHelo() {
    // One flight at a time: a second call while one is out changes nothing.
    if (m_HeloRunning) return;
    // Set only after the running check. A request refused during a flight thus leaves the flag as
    // it was, and a later check can ask again.
    m_MachineGunnerDeployed = true;
    // Guests run this same method through the remote call; the host test keeps them from sending
    // it on. The host is not among the Others and starts its own flight below.
    if (Net::IsHost())
        Net::Call(*this, "SpawnReinforcementHelo", Net::Target::Others);
    StartRoutine(CoReinforcementHelo());
}

void StrongholdBase::PlayHelo(const char* state) {
    if (!m_ReinforcementHelo) return;
    if (auto* animator = m_ReinforcementHelo->GetComponent<Engine::Anim::Animator>()) animator->CrossFade(state, 0.01f);
}

// Each peer plays the flight on its own clock: 5 s of delay, 0.1 s, then 2 s of landing, so the
// gunner appears after about 7.1 s. Another 7 s of take-off end it at about 14.1 s. Only the host
// spawns the gunner.
Engine::Routine StrongholdBase::CoReinforcementHelo() {
    m_HeloRunning = true;
    co_await Engine::WaitForSeconds(5);
    if (m_ReinforcementHelo) m_ReinforcementHelo->SetActive(true);
    PlayHelo("Landing");
    co_await Engine::WaitForSeconds(0.1f);
    if (m_ReinforcementHelo && m_MGGunnerSpawnPoint)
        m_ReinforcementHelo->GetTransform().SetPosition(m_MGGunnerSpawnPoint->Position());
    co_await Engine::WaitForSeconds(2);
    if (Net::IsHost()) {
        // Without a spawn point the gunner appears at the base itself.
        const Engine::Vector3 at = m_MGGunnerSpawnPoint ? m_MGGunnerSpawnPoint->Position() : GetTransform().Position();
        HumanoidStationaryCharacterController* gunner = nullptr;
        // A mode that is gone by now leaves gunner null and so takes the same path as a failed
        // spawn, while the take-off below still plays and m_HeloRunning is still cleared.
        try {
            gunner = Stronghold().SpawnAllyStationaryMGUnit(at);
        } catch (const std::bad_cast&) {
        }
        if (gunner) {
            m_MachineGunner = Engine::Handle<HumanoidStationaryCharacterController>(gunner);
            // The gunner's death is what frees the base for another flight; a gunner without
            // Health would keep it marked as deployed.
            if (Health* h = gunner->Health())
                h->OnDead().AddListener(*this, [this](Health&, int, Weapon::DamageType, float) { HandleMGGunnerDead(); });
        } else {
            // Nothing came: the next wave's check sends another flight.
            m_MachineGunnerDeployed = false;
        }
    }
    PlayHelo("TakeOff");
    co_await Engine::WaitForSeconds(7);
    if (m_ReinforcementHelo) m_ReinforcementHelo->SetActive(false);
    m_HeloRunning = false;
}

void StrongholdBase::HandleMGGunnerDead() {
    m_MachineGunnerDeployed = false;
    m_MachineGunner = {};
}

void StrongholdBase::OnStreamWrite(Engine::NetworkStreamWriter& stream) { stream.Write(m_Status); }

// Reads into a local first, so a failed read or an unknown value leaves the last good status in
// place.
void StrongholdBase::OnStreamRead(Engine::NetworkStreamReader& stream) {
    StrongholdBaseStatus status = StrongholdBaseStatus::Idle;
    if (!stream.Read(status)) {
        Engine::Log::Error("StrongholdBase: rejected a state update that is not a status.");
        return;
    }
    // A number can arrive that matches no enumerator, and the colour and text lookups have no case
    // for it.
    if (!Engine::IsDefinedEnum(status)) {
        Engine::Log::Warning(Engine::Str("StrongholdBase: dropped an unknown status ", static_cast<int>(status), "."));
        return;
    }
    m_Status = status;
}

// ---- the mode's side: the monitor, the HQ and the breaches ----

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

// A base not yet bought is greyed out on the monitor.
const Engine::Color kLockedBaseColor{0.54f, 0.58f, 0.62f, 1.0f};

// Missing widgets and widgets without a Graphic are skipped, which lets callers pass optional
// scene references unchecked.
void Paint(Engine::GameObject* widget, Engine::Color color) {
    if (!widget) return;
    if (auto* g = widget->GetComponent<Engine::UI::Graphic>()) g->SetColor(color);
}

}  // namespace

// Run it once: a second run would attach the listeners again and overwrite the two kept handles
// that HandleHQDestroyed needs to remove them.
void Stronghold::InitBaseMonitor() {
    BaseCharacterController* hq = m_HQ.Get();
    Health* health = hq ? hq->Health() : nullptr;
    if (Net::IsHost() && health) {
        m_HQHitListener = health->OnHit().AddListener(*this, [this](Health&, const Weapon::DamageInfo&) { HandleHQHit(); });
        m_HQDeadListener =
            health->OnDead().AddListener(*this, [this](Health&, int, Weapon::DamageType, float) { HandleHQDestroyed(); });
    }
    StrongholdBase* hqBase = hq ? hq->GetGameObject().GetComponent<StrongholdBase>() : nullptr;
    for (StrongholdBaseGroup& group : m_BaseGroups) {
        // The null test matters when there is no HQ: hqBase is then null too, and a group without
        // a base would pass for the HQ and be unlocked.
        if (group.Base && group.Base == hqBase) {
            group.Unlocked = true;
            continue;
        }
        if (group.BaseShop)
            if (Engine::GameObject* indicator = group.BaseShop->BaseIndicator()) indicator->SetActive(false);
        // Guests need no listener, as their bases never raise the event; SyncBaseBreach reaches
        // them instead.
        if (Net::IsHost() && group.Base)
            group.Base->OnBreach().AddListener(*this, [this](StrongholdBase& b) { HandleBaseBreach(b); });
        if (group.BaseText) UI::Widgets::SetText(group.BaseText, GameTexts().BaseLocked);
        Paint(group.BaseIcon, kLockedBaseColor);
        Paint(group.BaseText, kLockedBaseColor);
    }
}

// Matches by address and returns the stored entry itself, so changes made through the reference
// last. A base outside the list throws.
StrongholdBaseGroup& Stronghold::GetStrongholdBaseGroup(const StrongholdBase& base) {
    for (StrongholdBaseGroup& group : m_BaseGroups)
        if (group.Base == &base) return group;
    throw std::invalid_argument("Invalid Stronghold Base");
}

// Changes the monitor entry only. The base keeps its own lock, which StrongholdBase::Unlock()
// clears and Update checks.
void Stronghold::UnlockBase(StrongholdBase& base) {
    StrongholdBaseGroup& group = GetStrongholdBaseGroup(base);
    group.Unlocked = true;
    if (group.BaseText) UI::Widgets::SetText(group.BaseText, GameTexts().StatusIdle);
    Paint(group.BaseIcon, m_BaseIdleColor);
    Paint(group.BaseText, m_BaseIdleColor);
}

void Stronghold::UpdateAllBaseUI() {
    // Entry 0 is the HQ, shown by its health instead. The loop ends at the first entry without a
    // base, so the list must be filled without gaps.
    for (std::size_t i = 1; i < m_BaseGroups.size(); ++i) {
        if (!m_BaseGroups[i].Base) break;
        UpdateBaseUI(*m_BaseGroups[i].Base);
    }
}

void Stronghold::UpdateBaseUI(StrongholdBase& base) {
    StrongholdBaseGroup& group = GetStrongholdBaseGroup(base);
    // Keeps the locked text and grey from InitBaseMonitor until UnlockBase.
    if (!group.Unlocked) return;
    const Engine::Color color = GetBaseStatusColor(base.Status());
    Paint(group.BaseIcon, color);
    Paint(group.BaseText, color);
    const std::string text = GetBaseStatusText(base.Status());
    if (group.BaseText && UI::Widgets::GetText(group.BaseText) != text) UI::Widgets::SetText(group.BaseText, text);
    if (group.BaseAnimator)
        if (auto* animator = group.BaseAnimator->GetComponent<Engine::Anim::Animator>())
            animator->SetBool("Glittering", base.Status() == StrongholdBaseStatus::Engaging);
}

Engine::Color Stronghold::GetBaseStatusColor(StrongholdBaseStatus status) const {
    switch (status) {
        case StrongholdBaseStatus::Idle: return m_BaseIdleColor;
        case StrongholdBaseStatus::Engaging: return m_BaseEngagingColor;
        case StrongholdBaseStatus::Breached: return m_BaseBreachedColor;
    }
    // Reached only by a value outside the enumerators; white keeps the widget visible.
    Engine::Log::Error(Engine::Str("Invalid Status: ", Engine::EnumName(status)));
    return Engine::Color{1, 1, 1, 1};
}

std::string Stronghold::GetBaseStatusText(StrongholdBaseStatus status) const {
    const auto& t = GameTexts();
    switch (status) {
        case StrongholdBaseStatus::Idle: return t.StatusIdle;
        case StrongholdBaseStatus::Engaging: return t.StatusEngaging;
        case StrongholdBaseStatus::Breached: return t.StatusBreached;
    }
    Engine::Log::Error(Engine::Str("Invalid Status: ", Engine::EnumName(status)));
    return {};
}

// Rounds down: 749 of 1000 gives 74, and a barely living HQ can read 0. No HQ, no Health or a
// maximum of 0 also gives 0, which avoids the division.
int Stronghold::GetHQHealthPercentage() const {
    const BaseCharacterController* hq = m_HQ.Get();
    const Health* h = hq ? const_cast<BaseCharacterController*>(hq)->Health() : nullptr;
    if (!h || h->MaxValue() <= 0) return 0;
    return static_cast<int>(std::floor(h->Value() / h->MaxValue() * 100.0f));
}

void Stronghold::UpdateHQHealthText() {
    const int p = std::max(0, GetHQHealthPercentage());
    const std::string text = std::to_string(p) + "%";
    if (m_HQHPText && UI::Widgets::GetText(m_HQHPText) != text) UI::Widgets::SetText(m_HQHPText, text);
    // Borrows the base status colours: 75 and up is idle, 50 to 74 engaging, below 50 breached.
    const Engine::Color color = p >= 75 ? m_BaseIdleColor : (p >= 50 ? m_BaseEngagingColor : m_BaseBreachedColor);
    Paint(m_HQIcon, color);
    Paint(m_HQHPText, color);
}

// Shows at most one warning per five seconds; hits in between are dropped, not queued.
void Stronghold::HandleHQHit() {
    if (m_HQHitWarningLocked || IsGameOver()) return;
    m_HQHitWarningLocked = true;
    ShowWarningMessage(static_cast<std::uint8_t>(StrongholdWarningMessageType::HQUnderAttack), 5);
    StartRoutine(CoResetHQHitWarning());
}

Engine::Routine Stronghold::CoResetHQHitWarning() {
    co_await Engine::WaitForSeconds(5);
    m_HQHitWarningLocked = false;
}

// The clean-up comes before the game-over test, so the dead HQ leaves the ally list and loses its
// listeners even when the battle has already been decided. Only the mission failure is held back
// then.
void Stronghold::HandleHQDestroyed() {
    BaseCharacterController* hq = m_HQ.Get();
    if (InGameUnitManager* units = InGameUnitManager::Instance()) std::erase(units->SpawnedAllies(), hq);
    if (hq)
        if (Health* h = hq->Health()) {
            h->OnHit().RemoveListener(m_HQHitListener);
            h->OnDead().RemoveListener(m_HQDeadListener);
        }
    if (IsGameOver()) return;
    Net::Call(*this, "MissionFail", Net::Target::All, {static_cast<std::uint8_t>(MissionFailureType::HQDestroyed)});
}

// Runs on the host alone, where the listener was attached. The message does not depend on which
// base fell.
void Stronghold::HandleBaseBreach(StrongholdBase&) {
    Net::Call(*this, "SyncBaseBreach", Net::Target::All);
    ShowWarningMessage(static_cast<std::uint8_t>(StrongholdWarningMessageType::BaseBreached), 5);
}

void Stronghold::SyncBaseBreach() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySoundOneShot(audio->WarningSound());
}

}  // namespace Tarvex
