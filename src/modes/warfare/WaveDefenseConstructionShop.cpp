/*
 * Runs the sites where players build, upgrade and repair barricades and sentry guns. A purchase
 * starts in Interact on the buyer's device and ends in ConstructFromMaster on the host, which
 * charges it and then spawns or upgrades. Other devices learn of the construction as a view id by
 * remote call, while level, price and repair state follow in the stream, so the two can arrive at
 * different moments. On the host an empty site costs 50, and a standing one costs 50 more than 50
 * times its level. Scene markers create the sites and then remove themselves.
 */
#include "modes/warfare/WaveDefenseConstructionShop.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/TextFormat.h"
#include "app/i18n/LanguageManager.h"
#include "battle/InGameManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/net/Network.h"
#include "modes/warfare/WaveDefenseModeBase.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(WaveDefenseConstructionShop, WaveDefenseShopBase) {
    using S = WaveDefenseConstructionShop;
    // Open, because the buyer's device calls it; the other three change what a device believes
    // about the construction, so they are taken from the host alone.
    c.Remote("ConstructFromMaster", &S::ConstructFromMaster, Engine::CallPolicy::Open);
    c.Remote("SyncConstructed", &S::SyncConstructed, Engine::CallPolicy::HostOnly);
    c.Remote("SyncDestroyed", &S::SyncDestroyed, Engine::CallPolicy::HostOnly);
    c.Remote("SyncMeshTurned", &S::SyncMeshTurned, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(WaveDefenseBarricadeShop, WaveDefenseConstructionShop) {}
ENGINE_REGISTER(WaveDefenseSentryGunShop, WaveDefenseConstructionShop) {}
ENGINE_REGISTER(WaveDefenseBarricadeShopCreator, Engine::Component) {
    c.Field("LeftDirection", &WaveDefenseBarricadeShopCreator::LeftDirection);
}
ENGINE_REGISTER(WaveDefenseSentryShopCreator, Engine::Component) {}

namespace {

const I18N::LanguageSchemeWaveDefenseShop& Texts() { return I18N::LanguageManager::Data().waveDefenseShop; }

// The highest level a stream may name.
constexpr int MaxStreamedLevel = 1000;

}  // namespace

// ---- life ----

void WaveDefenseConstructionShop::Start() {
    m_Cost = m_InitialCost;
    if (Engine::Transform* t = GetTransform().Find("ShopSprite"))
        m_ShopSpriteRenderer = t->GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
    if (Engine::Transform* t = GetTransform().Find("RepairIconSprite")) m_RepairIcon = &t->GetGameObject();
    m_LevelText = GetGameObject().GetComponentInChildren<Engine::UI::WorldText>(true);
    if (m_LevelText) m_LevelText->GetGameObject().SetActive(false);
    if (m_RepairIcon) m_RepairIcon->SetActive(false);
}

// Hides the level label but never shows it: Update switches it on once the construction handle is
// set.
void WaveDefenseConstructionShop::ShowBuilt(bool built) {
    if (m_ShopSpriteRenderer) m_ShopSpriteRenderer->GetGameObject().SetActive(!built);
    if (!built && m_LevelText) m_LevelText->GetGameObject().SetActive(false);
}

void WaveDefenseConstructionShop::Update() {
    const bool standing = m_Construction.Get() != nullptr;
    if (m_LevelText) {
        if (standing) {
            // The label is compared first so that the text is set only when the level, name or
            // language has changed.
            const std::string label = Engine::Str(I18N::LanguageManager::Data().game.perkLevel, m_Level, ". ", NameText());
            if (m_LevelText->GetText() != label) m_LevelText->SetText(label);
        }
        if (m_LevelText->GetGameObject().ActiveSelf() != standing) m_LevelText->GetGameObject().SetActive(standing);
    }
    if (!Net::IsHost()) {
        // Other devices only mirror the streamed flag; on the host Repair switches the icon
        // itself.
        if (m_RepairIcon && m_RepairIcon->ActiveSelf() != m_IsReparing) m_RepairIcon->SetActive(m_IsReparing);
        return;
    }
    Repair();
}

// Runs on the host each frame. The first living player found within range does the repairing, and
// further players there do not speed it up.
void WaveDefenseConstructionShop::Repair() {
    BaseCharacterController* construction = m_Construction.Get();
    InGameManager* manager = InGameManager::Instance();
    Tarvex::Health* health = construction ? construction->Health() : nullptr;
    if (!construction || !PlayerController::Instance() || !health || health->Dead() || health->FullHealth() || !manager)
        return;
    const Engine::Vector3 me = GetTransform().Position();
    const PlayerController* repairer = nullptr;
    for (const PlayerController* soldier : manager->Players()) {
        // Only a living soldier at the site repairs it.
        if (!soldier || soldier->Dead()) continue;
        const Engine::Vector3 p = soldier->GetTransform().Position();
        if (std::hypot(p.x - me.x, p.y - me.y) <= m_RepairDistance) {
            repairer = soldier;
            break;
        }
    }
    if (!repairer) {
        m_IsReparing = false;
        if (m_RepairIcon) m_RepairIcon->SetActive(false);
        // Leaving the site drops the partial step, so a returning soldier starts a full half
        // second again.
        m_RepairTimeCounter = 0;
        return;
    }
    m_IsReparing = true;
    if (m_RepairIcon) m_RepairIcon->SetActive(true);
    m_RepairTimeCounter += Engine::Time::DeltaTime();
    if (m_RepairTimeCounter >= m_RepairTime) {
        // Repair grows with the level: a barricade at level 3 gets 60 * 3 = 180 health per half
        // second, a sentry gun 20 * 3 = 60.
        health->Heal(Net::ViewId(repairer->GetGameObject()), m_RepairAmount * static_cast<float>(m_Level), 255);
        m_RepairTimeCounter = 0;
    }
    if (health->FullHealth()) {
        m_IsReparing = false;
        if (m_RepairIcon) m_RepairIcon->SetActive(false);
    }
}

// ---- buying ----

bool WaveDefenseConstructionShop::CanInteract(std::string& reason) {
    reason.clear();
    // A destroyed construction puts the level back to 1, so the level it had reached does not
    // block buying it again.
    if (m_Level < WaveDefenseModeBase::MaxConstructionLevel()) return true;
    reason = Texts().maxLevelReached;
    return false;
}

std::string WaveDefenseConstructionShop::GetShopText() {
    if (!m_Construction.Get()) return TextFormat::Format("{0} ({1} DP)", {BuildText(), m_Cost});
    if (m_Level >= WaveDefenseModeBase::MaxConstructionLevel()) return Texts().maxLevel;
    return TextFormat::Format("{0} ({1} DP)", {Texts().upgrade, m_Cost});
}

void WaveDefenseConstructionShop::Interact() {
    WaveDefenseModeBase* mode = Mode();
    if (!mode) return;
    // The payment is noted as pending before the request leaves, and the price seen here travels
    // with it, since the host's price may have moved on by then.
    mode->AddPendingPayment(m_Cost);
    if (Net::IsHost()) {
        ConstructFromMaster(m_Cost);
        return;
    }
    Net::Call(*this, "ConstructFromMaster", Net::Target::Host, {std::int32_t{m_Cost}});
}

// paid is the price the buyer saw and m_Cost is the host's own; ChargeAtHost gets both, and when
// it returns false nothing at the site changes.
void WaveDefenseConstructionShop::ConstructFromMaster(int paid) {
    WaveDefenseModeBase* mode = Mode();
    if (!Net::IsHost() || !mode) return;
    BaseCharacterController* standing = m_Construction.Get();
    const bool possible = !standing || m_Level < WaveDefenseModeBase::MaxConstructionLevel();
    if (!mode->ChargeAtHost(WaveDefenseModeBase::RequestActor(), paid, m_Cost, possible, 0)) return;
    Engine::Network::OwnAct act;
    if (!standing) {
        standing = Spawn(*mode, GetTransform().Position());
        if (!standing) {
            Engine::Log::Error("WaveDefenseConstructionShop: the construction could not be made.");
            return;
        }
        // The handle must be set before the upgrades below, because Upgrade finds the construction
        // through it.
        m_Construction = Engine::Handle<BaseCharacterController>(standing);
        if (Tarvex::Health* h = standing->Health()) {
            m_ListenedHealth = Engine::Handle<Tarvex::Health>(h);
            m_DeathListener = h->OnDead().AddListener(
                *this, [this](Tarvex::Health&, int, Weapon::DamageType, float) { HandleDestroyed(); });
        }
        ShowBuilt(true);
        m_Cost += m_InitialCost;
        // A rebuilt construction comes back at the level it had.
        const int previous = m_PreviousLevel;
        // Replays the upgrades on the fresh construction. With a previous level of 3 the loop runs
        // twice, giving level 3 and a price of 100 + 50 + 50 = 200, the same as if it had never
        // fallen. With 0 or 1 it does not run.
        m_Level = 1;
        for (int i = 1; i < previous; ++i) {
            Upgrade(*mode);
            m_Cost += m_InitialCost;
        }
        // Goes out before OnBuilt, since SyncMeshTurned on the other device looks for the
        // construction that this call sets.
        Net::Call(*this, "SyncConstructed", Net::Target::Others, {std::int32_t{Net::ViewId(standing->GetGameObject())}});
        OnBuilt(*standing);
        return;
    }
    Upgrade(*mode);
    m_Cost += m_InitialCost;
    // The same view id is sent again after an upgrade; the new level and price travel in the
    // stream.
    Net::Call(*this, "SyncConstructed", Net::Target::Others, {std::int32_t{Net::ViewId(standing->GetGameObject())}});
}

// Called by the death listener, which only the host adds. The old level must be saved before it is
// reset: a fall from level 4 leaves m_PreviousLevel 4, level 1 and a price of 50.
void WaveDefenseConstructionShop::HandleDestroyed() {
    if (Tarvex::Health* h = m_ListenedHealth.Get()) h->OnDead().RemoveListener(m_DeathListener);
    m_ListenedHealth = {};
    m_Construction = {};
    ShowBuilt(false);
    m_PreviousLevel = m_Level;
    m_Level = 1;
    m_Cost = m_InitialCost;
    m_IsReparing = false;
    if (m_RepairIcon) m_RepairIcon->SetActive(false);
    Net::Call(*this, "SyncDestroyed", Net::Target::Others);
}

void WaveDefenseConstructionShop::SyncConstructed(int viewID) {
    Engine::GameObject* object = Net::FindObject(viewID);
    BaseCharacterController* found = object ? Find(*object) : nullptr;
    // Only a construction of this site's kind, on our side.
    if (!found || found->UnitTeam() != UnitTeam::Ally) {
        Engine::Log::Warning(Engine::Str("WaveDefenseConstructionShop: refused construction ", viewID, "."));
        return;
    }
    m_Construction = Engine::Handle<BaseCharacterController>(found);
    ShowBuilt(true);
}

void WaveDefenseConstructionShop::SyncDestroyed() {
    m_Construction = {};
    ShowBuilt(false);
}

void WaveDefenseConstructionShop::SyncMeshTurned(bool turned) {
    BaseCharacterController* c = m_Construction.Get();
    Engine::Transform* mesh = c ? c->GetTransform().Find("Mesh") : nullptr;
    if (mesh) mesh->SetLocalRotation(turned ? Engine::Quaternion::Euler(0, 180, 0) : Engine::Quaternion::Identity());
}

// The host writes nothing while all four values equal the last ones sent; the -1 defaults in
// Streamed make the first write go through. The order of the writes must match the reads in
// OnStreamRead.
void WaveDefenseConstructionShop::OnStreamWrite(Engine::NetworkStreamWriter& stream) {
    if (Net::IsHost()) {
        if (m_Streamed.repairing == m_IsReparing && m_Streamed.level == m_Level && m_Streamed.previous == m_PreviousLevel &&
            m_Streamed.cost == m_Cost)
            return;
        m_Streamed = {m_IsReparing, m_Level, m_PreviousLevel, m_Cost};
    }
    stream.Write(m_IsReparing);
    stream.Write(static_cast<std::int32_t>(m_Level));
    stream.Write(static_cast<std::int32_t>(m_PreviousLevel));
    stream.Write(static_cast<std::int32_t>(m_Cost));
}

void WaveDefenseConstructionShop::OnStreamRead(Engine::NetworkStreamReader& stream) {
    bool repairing = false;
    std::int32_t level = 0, previous = 0, cost = 0;
    // All values are read into locals and checked before any is stored, so a short or out of range
    // update leaves the site as it was. The price limit is 50 * 1001 = 50050, the price at level
    // 1000.
    if (!stream.Read(repairing) || !stream.Read(level) || !stream.Read(previous) || !stream.Read(cost) || level < 1 ||
        level > MaxStreamedLevel || previous < 0 || previous > MaxStreamedLevel || cost < 0 ||
        cost > m_InitialCost * (MaxStreamedLevel + 1)) {
        Engine::Log::Warning("WaveDefenseConstructionShop: dropped a site update out of range.");
        return;
    }
    m_IsReparing = repairing;
    m_Level = level;
    m_PreviousLevel = previous;
    m_Cost = cost;
}

// ---- the two kinds ----

BaseCharacterController* WaveDefenseBarricadeShop::Spawn(WaveDefenseModeBase& mode, Engine::Vector3 at) {
    return mode.SpawnAllyBarricade(at);
}

void WaveDefenseBarricadeShop::OnBuilt(BaseCharacterController& barricade) {
    // The barricade faces the way its site says, on every device: left is
    // the side view turned about the vertical axis.
    const bool turned = m_LeftDirection;
    if (Engine::Transform* mesh = barricade.GetTransform().Find("Mesh"))
        mesh->SetLocalRotation(turned ? Engine::Quaternion::Euler(0, 180, 0) : Engine::Quaternion::Identity());
    Net::Call(*this, "SyncMeshTurned", Net::Target::Others, {turned});
}

void WaveDefenseBarricadeShop::Upgrade(WaveDefenseModeBase& mode) {
    ++m_Level;
    if (Tarvex::Health* h = m_Construction.Get() ? m_Construction->Health() : nullptr) {
        // The maximum rises before the heal so that the added health has room. At 1000 of 1600 an
        // upgrade of 800 gives 1800 of 2400, so earlier damage stays.
        h->SetMaxValue(h->MaxValue() + mode.BarricadeUpgradeHealth());
        h->Heal(0, mode.BarricadeUpgradeHealth(), 255);
    }
}

std::string WaveDefenseBarricadeShop::BuildText() const { return Texts().buildBarricade; }
std::string WaveDefenseBarricadeShop::NameText() const { return Texts().barricade; }

BaseCharacterController* WaveDefenseBarricadeShop::Find(Engine::GameObject& object) const {
    auto* c = object.GetComponentInChildren<BaseCharacterController>(true);
    // A barricade is known by elimination: any character that is neither a stationary vehicle nor
    // a player passes.
    return c && !dynamic_cast<StationaryVehicleCharacterController*>(c) && !dynamic_cast<PlayerController*>(c) ? c
                                                                                                             : nullptr;
}

BaseCharacterController* WaveDefenseSentryGunShop::Spawn(WaveDefenseModeBase& mode, Engine::Vector3 at) {
    return mode.SpawnAllySentryGun(at);
}

void WaveDefenseSentryGunShop::Upgrade(WaveDefenseModeBase& mode) {
    ++m_Level;
    BaseCharacterController* c = m_Construction.Get();
    if (!c) return;
    // The increase builds on the current damage, so replaying upgrades on a fresh gun gives the
    // same result as buying them one by one: from 20, two steps of 10 make 40.
    if (WeaponBase* w = c->CurrentWeapon()) w->SetDamage(w->Damage() + mode.SentryGunUpgradeDamage());
    if (Tarvex::Health* h = c->Health()) {
        h->SetMaxValue(h->MaxValue() + mode.SentryGunUpgradeHealth());
        h->Heal(0, mode.SentryGunUpgradeHealth(), 255);
    }
}

std::string WaveDefenseSentryGunShop::BuildText() const { return Texts().buildSentryGun; }
std::string WaveDefenseSentryGunShop::NameText() const { return Texts().sentryGun; }

BaseCharacterController* WaveDefenseSentryGunShop::Find(Engine::GameObject& object) const {
    return object.GetComponentInChildren<StationaryVehicleCharacterController>(true);
}

// ---- markers ----

void WaveDefenseBarricadeShopCreator::Start() { StartRoutine(CoCreate()); }

Engine::Routine WaveDefenseBarricadeShopCreator::CoCreate() {
    // Only the host waits and builds; on other devices the marker is destroyed at once.
    if (Net::IsHost()) {
        co_await DependencyController::WaitUntilDependencyLoaded("InGamePoolManager");
        Engine::GameObject* go = Net::Instantiate("ShopBarricade", GetTransform().Position(), Engine::Quaternion::Identity());
        // The direction is set on the host's copy only, which is why OnBuilt sends the turn to the
        // other devices.
        if (auto* shop = go ? go->GetComponent<WaveDefenseBarricadeShop>() : nullptr) shop->SetLeftDirection(LeftDirection);
        else Engine::Log::Error("WaveDefenseBarricadeShopCreator: the site could not be made.");
    }
    Engine::Destroy(&GetGameObject());
}

void WaveDefenseSentryShopCreator::Start() { StartRoutine(CoCreate()); }

Engine::Routine WaveDefenseSentryShopCreator::CoCreate() {
    if (Net::IsHost()) {
        co_await DependencyController::WaitUntilDependencyLoaded("InGamePoolManager");
        if (!Net::Instantiate("ShopSentry", GetTransform().Position(), Engine::Quaternion::Identity()))
            Engine::Log::Error("WaveDefenseSentryShopCreator: the site could not be made.");
    }
    Engine::Destroy(&GetGameObject());
}

}  // namespace Tarvex
