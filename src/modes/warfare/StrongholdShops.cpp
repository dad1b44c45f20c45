/*
 * Runs the stronghold shops over the network: a buyer's device sends a request, and the host
 * decides it and sends the outcome to the devices. A unit shop goes through a cycle: the host
 * pays, builds the defence and closes the shop, and the death of that defence opens it again. A
 * base-unlock shop is bought once, opens its base, moves the front's spawn and target points and
 * is then destroyed. The buyer's own resource check only decides what the soldier is told, since
 * the host repeats it against its own numbers. At the end, the scene markers create the shops and
 * hand them their price and points.
 */
#include "modes/warfare/StrongholdShops.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/TextFormat.h"
#include "app/audio/AudioManager.h"
#include "app/i18n/LanguageManager.h"
#include "app/ui/Widgets.h"
#include "battle/InGameManager.h"
#include "battle/InGameUnitManager.h"
#include "battle/Net.h"
#include "characters/AutoHeal.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/ObstacleCharacterController.h"
#include "characters/PlayerController.h"
#include "characters/StationaryVehicleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/text/WorldText.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "modes/warfare/Stronghold.h"

namespace Tarvex {

// One cache for each of the two shop families, shared by all shops of that family. Mode() fills it
// at the first use and again whenever the handle no longer resolves.
Engine::Handle<Stronghold> StrongholdUnitShopBase::m_Stronghold;
Engine::Handle<Stronghold> StrongholdBaseUnlockShop::m_Stronghold;

// The cost fields are not public, so the registrations below cannot name them directly. This
// struct is a friend of both classes and hands out the member pointers instead.
struct StrongholdShopFields {
    static constexpr int StrongholdUnitShopBase::*UnitCost() { return &StrongholdUnitShopBase::m_Cost; }
    static constexpr int StrongholdBaseUnlockShop::*UnlockCost() { return &StrongholdBaseUnlockShop::m_Cost; }
};

// The purchase is open to every device (the host checks the buyer); the
// answers are the host's. The unit shops inherit them.
ENGINE_REGISTER(StrongholdUnitShopBase, Interactable) {
    using S = StrongholdUnitShopBase;
    c.Field("m_Cost", StrongholdShopFields::UnitCost());
    // The quoted names are what Net::Call uses to find the method, so a renamed string must change
    // here and at every call that sends it.
    c.Remote("HandlePurchaseFromMaster", &S::HandlePurchaseFromMaster, Engine::CallPolicy::Open);
    c.Remote("DisableShop", &S::DisableShop, Engine::CallPolicy::HostOnly);
    c.Remote("EnableShop", &S::EnableShop, Engine::CallPolicy::HostOnly);
    c.Remote("RefusePurchase", &S::RefusePurchase, Engine::CallPolicy::HostOnly);
    c.Remote("SyncCost", &S::SyncCost, Engine::CallPolicy::HostOnly);
    c.Remote("SyncRepairIndicator", &S::SyncRepairIndicator, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(StrongholdBarricadeShop, StrongholdUnitShopBase) {
    c.Remote("SyncBarricadeTurned", &StrongholdBarricadeShop::SyncBarricadeTurned, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(StrongholdSentryShop, StrongholdUnitShopBase) {}
ENGINE_REGISTER(StrongholdRocketSentryShop, StrongholdUnitShopBase) {
    c.Field("m_TurretPosition", &StrongholdRocketSentryShop::m_TurretPosition);
}
ENGINE_REGISTER(StrongholdBaseUnlockShop, Interactable) {
    using S = StrongholdBaseUnlockShop;
    c.Field("m_Cost", StrongholdShopFields::UnlockCost());
    c.Remote("HandlePurchaseUnlockFromMaster", &S::HandlePurchaseUnlockFromMaster, Engine::CallPolicy::Open);
    c.Remote("SyncBaseUnlock", &S::SyncBaseUnlock, Engine::CallPolicy::HostOnly);
    c.Remote("RefusePurchase", &S::RefusePurchase, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(StrongholdBarricadeShopCreator, Engine::Component) {
    c.Field("Cost", &StrongholdBarricadeShopCreator::Cost);
}
ENGINE_REGISTER(StrongholdSentryShopCreator, Engine::Component) { c.Field("Cost", &StrongholdSentryShopCreator::Cost); }
ENGINE_REGISTER(StrongholdRocketSentryShopCreator, Engine::Component) {
    c.Field("Cost", &StrongholdRocketSentryShopCreator::Cost);
    c.Field("TurretPosition", &StrongholdRocketSentryShopCreator::TurretPosition);
}
ENGINE_REGISTER(StrongholdBaseUnlockShopCreator, Engine::Component) {
    using S = StrongholdBaseUnlockShopCreator;
    c.Field("Cost", &S::Cost);
    c.Field("NextEnemySpawnPoint", &S::NextEnemySpawnPoint);
    c.Field("NextAllyDefaultTarget", &S::NextAllyDefaultTarget);
    c.Field("BaseIndicator", &S::BaseIndicator);
}

namespace {

const I18N::LanguageSchemeGame& GameTexts() { return I18N::LanguageManager::Data().game; }

// Writes to the object's own WorldText, or else goes down into a child named "Text" and tries
// again there. An object with neither is left as it is, and null is accepted, so callers need not
// check their indicator first.
void SetLabel(Engine::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* world = o->GetComponent<Engine::UI::WorldText>()) world->SetText(text);
    else if (Engine::GameObject* label = o->Find("Text")) SetLabel(label, text);
}

// Looks the mode up only when the cached handle is empty or its object is gone, so a new battle
// does not keep the old mode. The result is null while no stronghold runs, and callers have to
// test for it.
Stronghold* Mode(Engine::Handle<Stronghold>& cache) {
    if (Stronghold* s = cache.Get()) return s;
    Stronghold* s = Stronghold::Current();
    cache = Engine::Handle<Stronghold>(s);
    return s;
}

// The buyer of the purchase call now running: its actor and its living
// soldier within reach of the shop; null when it has none there.
PlayerController* BuyerAt(Engine::Vector3 shop, float reach, int& actor) {
    // A sender of 0 means that the call did not come from another device, so the buyer is the
    // local player. The actor is set before any early return, because a refusal needs it even when
    // no soldier is found.
    actor = Net::RemoteSender() ? Net::RemoteSender() : Net::LocalActor();
    InGameManager* manager = InGameManager::Instance();
    PlayerController* soldier = manager ? manager->GetPlayerByActor(actor) : nullptr;
    if (!soldier && actor == Net::LocalActor()) soldier = PlayerController::Instance();
    if (!soldier || soldier->Dead()) return nullptr;
    const Engine::Vector3 at = soldier->GetTransform().Position();
    // Only x and y count, not depth. With a reach of 4, a soldier 3 across and 2 up is about 3.6
    // away and may buy; at 3 across and 3 up it is about 4.2 away and may not.
    if (std::hypot(at.x - shop.x, at.y - shop.y) > reach) return nullptr;
    return soldier;
}

void ErrorSound() {
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->ErrorSound());
}

}  // namespace

// ---- unit shops ----

Stronghold* StrongholdUnitShopBase::Stronghold() { return Mode(m_Stronghold); }

// The indicators are found by child name and may be missing, so later uses test them for null. The
// label is written here with the cost known so far; SyncCost rewrites it if another price arrives.
void StrongholdUnitShopBase::Start() {
    m_Collider = GetGameObject().GetComponent<Engine::Collider2D>();
    m_BuyIndicator = GetGameObject().Find("BuyIndicator");
    m_RepairIndicator = GetGameObject().Find("RepairIndicator");
    if (m_RepairIndicator) m_RepairIndicator->SetActive(false);
    SetLabel(m_BuyIndicator, InteractMessage());
}

// A request sent at second 10 is given up once the clock passes 12. The test of Open() keeps a
// successful purchase from timing out: after DisableShop the shop is closed, yet m_Purchased stays
// true until EnableShop.
void StrongholdUnitShopBase::Update() {
    // No answer within the wait: the buyer may press again.
    if (m_Purchased && m_PurchaseSentAt >= 0 && Engine::Time::GameTime() - m_PurchaseSentAt > AnswerTimeout && Open())
        ClearPurchase();
}

// The death listener captures this shop, and the defence can outlive it, so the listener has to go
// first. Only the host fills m_Character; elsewhere there is nothing to remove.
void StrongholdUnitShopBase::OnDestroy() {
    if (BaseCharacterController* unit = m_Character.Get())
        if (Health* h = unit->Health()) h->OnDead().RemoveListener(m_DeathListener);
}

// With a cost of 100 the second line reads "(100 ", then the translated word for resources and the
// closing bracket.
std::string StrongholdUnitShopBase::InteractMessage() const {
    return TextFormat::Format("{0}\n({1} {2})", {ConstructText(), m_Cost, GameTexts().Resources});
}

// Reads this device's view of the resources, which may lag behind the host's. Passing here is no
// promise of a sale.
bool StrongholdUnitShopBase::CanInteract() const {
    Tarvex::Stronghold* mode = Stronghold();
    return mode && mode->Resources() >= m_Cost;
}

// The flag goes up before the request leaves, so a second press while waiting sends nothing. It
// comes down through ClearPurchase on a refusal or timeout, or through EnableShop when the defence
// has fallen.
void StrongholdUnitShopBase::OnInteract() {
    if (m_Purchased || !Open()) return;
    m_Purchased = true;
    m_PurchaseSentAt = static_cast<float>(Engine::Time::GameTime());
    Net::Call(*this, "HandlePurchaseFromMaster", Net::Target::Host);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PurchasedSound());
}

void StrongholdUnitShopBase::OnInteractFailure() {
    ErrorSound();
    if (Tarvex::Stronghold* mode = Stronghold()) mode->ShowErrorMessage(GameTexts().NotEnoughResources, 3);
}

void StrongholdUnitShopBase::ClearPurchase() {
    m_Purchased = false;
    m_PurchaseSentAt = -1;
    ErrorSound();
    if (Tarvex::Stronghold* mode = Stronghold()) mode->ShowErrorMessage(GameTexts().NotEnoughResources, 3);
}

// Runs on the host, whatever device sent it. BuyerAt comes before the checks so that the actor is
// known for the answer. The checks stop at the first that fails, and the missing mode comes first
// because the last check reads its resources.
void StrongholdUnitShopBase::HandlePurchaseFromMaster() {
    if (!Net::IsHost()) return;
    Tarvex::Stronghold* mode = Stronghold();
    int actor = 0;
    PlayerController* buyer = BuyerAt(GetTransform().Position(), PurchaseReach, actor);
    const char* why = !mode ? "no stronghold"
                      : !buyer ? "no living soldier of the buyer at the shop"
                      : !Open() ? "the shop's defence still stands"
                      : mode->Resources() < m_Cost ? "too few resources" : nullptr;
    if (why) {
        Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": refused a purchase from player ", actor, ": ", why, "."));
        Net::Call(*this, "RefusePurchase", Net::Target::All, {actor});
        return;
    }
    // The price is taken before building and given back if nothing could be built. With 120
    // resources and a cost of 100 the total falls to 20, and a failed build brings it back to 120.
    mode->SetResources(mode->Resources() - m_Cost);
    BaseCharacterController* unit = CreateConcreteCharacter(GetTransform().Position());
    if (!unit) {
        // Nothing was built: the price goes back and the shop stays open.
        Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": the defence could not be built; refunded."));
        mode->SetResources(mode->Resources() + m_Cost);
        Net::Call(*this, "RefusePurchase", Net::Target::All, {actor});
        return;
    }
    // From here Open() is false on the host, so another player's request that arrives later is
    // refused while this defence stands.
    m_Character = Engine::Handle<BaseCharacterController>(unit);
    Engine::Log::Info(Engine::Str("Stronghold: ", GetGameObject().Name(), " built its defence for ", m_Cost,
                                  " (player ", actor, ")"));
    // The listener ids are kept because HandleUnitDead and OnDestroy need them to unsubscribe.
    if (Health* h = unit->Health())
        m_DeathListener = h->OnDead().AddListener(*this, [this](Health& dead, int, Weapon::DamageType, float) {
            HandleUnitDead(dead);
        });
    // A defence without AutoHeal is fine: the handle stays empty and the repair indicator is
    // simply never switched on.
    if (AutoHeal* heal = unit->GetGameObject().GetComponent<AutoHeal>()) {
        m_AutoHeal = Engine::Handle<AutoHeal>(heal);
        m_HealStartedListener = heal->OnHealStarted().AddListener(*this, [this](AutoHeal&) { HandleHealStarted(); });
        m_HealFinishedListener = heal->OnHealFinished().AddListener(*this, [this](AutoHeal&) { HandleHealFinished(); });
    }
    Net::Call(*this, "DisableShop", Net::Target::All);
}

// The refusal goes to all devices and each compares the actor with its own, so only the buyer
// reacts. If the timeout has already cleared the purchase, a late refusal stays silent.
void StrongholdUnitShopBase::RefusePurchase(int actor) {
    if (actor != Net::LocalActor()) return;
    if (m_Purchased) ClearPurchase();
}

// Besides switching off the collider, the shop is taken from the local soldier's interactables,
// since the soldier may be standing at it at this moment and would otherwise still have it on
// offer.
void StrongholdUnitShopBase::DisableShop() {
    m_Enabled = false;
    m_Locked = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_BuyIndicator) m_BuyIndicator->SetActive(false);
    if (PlayerController* soldier = PlayerController::Instance()) soldier->RemoveInteractable(this);
}

// Undoes DisableShop and also clears the purchase, which on the buyer's device has stayed set for
// as long as the defence stood. Without that, OnInteract would turn the same buyer away from then
// on.
void StrongholdUnitShopBase::EnableShop() {
    m_Purchased = false;
    m_PurchaseSentAt = -1;
    m_Enabled = true;
    m_Locked = false;
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_BuyIndicator) m_BuyIndicator->SetActive(true);
}

// A negative price is ignored and the old one kept. If the call arrives before Start, there is no
// indicator to write to yet, but the cost is stored and Start puts it on the label.
void StrongholdUnitShopBase::SyncCost(int cost) {
    if (cost < 0) return;
    m_Cost = cost;
    SetLabel(m_BuyIndicator, InteractMessage());
}

void StrongholdUnitShopBase::SyncRepairIndicator(bool shown) {
    if (m_RepairIndicator) m_RepairIndicator->SetActive(shown);
}

// Only the host subscribes to the healing events, so it passes each change on for the other
// devices to show.
void StrongholdUnitShopBase::HandleHealStarted() { Net::Call(*this, "SyncRepairIndicator", Net::Target::All, {true}); }
void StrongholdUnitShopBase::HandleHealFinished() { Net::Call(*this, "SyncRepairIndicator", Net::Target::All, {false}); }

// Host side of the defence's end. The listeners are dropped first, and m_Character is emptied
// before EnableShop is sent, because Open() needs both an empty handle and an enabled shop.
void StrongholdUnitShopBase::HandleUnitDead(Health& health) {
    health.OnDead().RemoveListener(m_DeathListener);
    m_DeathListener = 0;
    if (AutoHeal* heal = m_AutoHeal.Get()) {
        heal->OnHealStarted().RemoveListener(m_HealStartedListener);
        heal->OnHealFinished().RemoveListener(m_HealFinishedListener);
    }
    m_AutoHeal = {};
    // A rocket sentry can be destroyed before it has landed, in which case its landing listener is
    // still attached.
    if (auto* rocket = dynamic_cast<StrongholdRocketSentryShop*>(this)) rocket->DropGroundedListener();
    // The healing listeners are gone by now, so no finish event would hide the indicator if the
    // defence died in the middle of a repair.
    Net::Call(*this, "SyncRepairIndicator", Net::Target::All, {false});
    m_Character = {};
    Net::Call(*this, "EnableShop", Net::Target::All);
}

const std::string& StrongholdBarricadeShop::ConstructText() const { return GameTexts().ConstructBarricade; }
const std::string& StrongholdSentryShop::ConstructText() const { return GameTexts().ConstructSentryGun; }
const std::string& StrongholdRocketSentryShop::ConstructText() const { return GameTexts().DeployRocketSentryGun; }

// The barricade is named by its network view id, because a pointer from the host means nothing on
// another device.
BaseCharacterController* StrongholdBarricadeShop::CreateConcreteCharacter(Engine::Vector3 position) {
    Tarvex::Stronghold* mode = Stronghold();
    BaseCharacterController* unit = mode ? mode->CreateBarricade(position) : nullptr;
    // Every device turns it, not the host alone.
    if (unit) Net::Call(*this, "SyncBarricadeTurned", Net::Target::Others, {Net::ViewId(unit->GetGameObject())});
    return unit;
}

// Turns only the "Mesh" child by half a turn about the y axis; the barricade's root keeps its
// rotation. The id must lead to an object with an ObstacleCharacterController, otherwise nothing
// is turned and a warning is logged.
void StrongholdBarricadeShop::SyncBarricadeTurned(int barricadeViewID) {
    Engine::GameObject* o = Net::FindObject(barricadeViewID);
    if (!o || !o->GetComponent<ObstacleCharacterController>()) {
        Engine::Log::Warning(Engine::Str("StrongholdBarricadeShop: no barricade with view ", barricadeViewID, "."));
        return;
    }
    if (Engine::GameObject* mesh = o->Find("Mesh")) mesh->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
}

BaseCharacterController* StrongholdSentryShop::CreateConcreteCharacter(Engine::Vector3 position) {
    Tarvex::Stronghold* mode = Stronghold();
    return mode ? mode->CreateSentryGun(position) : nullptr;
}

// Ignores the position it is given and aims at the turret marker, or at the shop itself if no
// marker is set. For a target at height 2 the turret is created at height 22 and dropped from
// there.
BaseCharacterController* StrongholdRocketSentryShop::CreateConcreteCharacter(Engine::Vector3) {
    Tarvex::Stronghold* mode = Stronghold();
    if (!mode) return nullptr;
    const Engine::Vector3 target = m_TurretPosition ? m_TurretPosition->Position() : GetTransform().Position();
    StationaryVehicleCharacterController* turret = mode->CreateRocketSentryGun(target + Engine::Vector3{0, 20, 0});
    if (!turret) return nullptr;
    // Clears what is left of an earlier drop, so that m_GroundedListener and m_Falling always
    // describe the same turret.
    DropGroundedListener();
    m_Falling = Engine::Handle<BaseCharacterController>(turret);
    m_GroundedListener = turret->OnGrounded().AddListener(*this, [this](BaseCharacterController& sentry) {
        HandleSentryGrounded(sentry);
    });
    turret->SetAirDrop();
    turret->SetAirDropTargetPosition(target);
    return turret;
}

// May be called at any time and more than once. The listener is removed only while the turret
// still exists, but the id and handle are reset in either case.
void StrongholdRocketSentryShop::DropGroundedListener() {
    if (auto* turret = dynamic_cast<StationaryVehicleCharacterController*>(m_Falling.Get()))
        turret->OnGrounded().RemoveListener(m_GroundedListener);
    m_GroundedListener = 0;
    m_Falling = {};
}

// Ends the drop by placing the turret exactly on its target, wherever the physics let it touch
// down. The listener goes first, so one drop is handled once.
void StrongholdRocketSentryShop::HandleSentryGrounded(BaseCharacterController& sentry) {
    DropGroundedListener();
    const Engine::Vector3 target = m_TurretPosition ? m_TurretPosition->Position() : GetTransform().Position();
    Engine::Rigidbody2D* body = sentry.Rigidbody();
    // Simulation is off while the turret is moved, so the physics does not act on it halfway. It
    // comes back on afterwards, but gravity stays at 0 and the turret does not sink from its
    // target.
    if (body) {
        body->SetSimulated(false);
        body->SetGravityScale(0);
    }
    sentry.GetTransform().SetPosition(target);
    if (body) body->SetSimulated(true);
}

// ---- base-unlock shops ----

Stronghold* StrongholdBaseUnlockShop::Stronghold() { return Mode(m_Stronghold); }

void StrongholdBaseUnlockShop::Start() { WriteLabel(); }

// Rewrites the sign at once, unlike SetCost of the unit shops, which only stores the number.
void StrongholdBaseUnlockShop::SetCost(int cost) {
    m_Cost = cost;
    WriteLabel();
}

// The inner format puts the cost into the translated phrase, and the outer one sets that under the
// line saying that the base is locked. Only the first text found below the shop is written.
void StrongholdBaseUnlockShop::WriteLabel() {
    const auto& t = GameTexts();
    const std::string label =
        TextFormat::Format("{0}\n{1}", {t.BaseLocked, TextFormat::Format(t.ResourcesToUnlock, {m_Cost}, "game.ResourcesToUnlock")});
    for (Engine::UI::WorldText* text : GetGameObject().GetComponentsInChildren<Engine::UI::WorldText>(true)) {
        text->SetText(label);
        break;
    }
}

// The shop with group index 2 asks whether group 1 is unlocked. Index 0 has no predecessor and
// gives false, and 0 is also the default, so a shop without an assigned index stays locked.
bool StrongholdBaseUnlockShop::PreviousUnlocked() const {
    Tarvex::Stronghold* mode = const_cast<StrongholdBaseUnlockShop*>(this)->Stronghold();
    if (!mode || m_GroupIndex < 1) return false;
    const auto& groups = mode->BaseGroups();
    return m_GroupIndex - 1 < static_cast<int>(groups.size()) && groups[m_GroupIndex - 1].Unlocked;
}

// The lock is worked out again on each update, so the unlocking of the previous base reaches this
// shop without a message of its own. An unanswered request ends as if the host had refused the
// local player.
void StrongholdBaseUnlockShop::Update() {
    // Locked until the base before it is in play.
    const bool locked = !PreviousUnlocked();
    if (m_Locked != locked) m_Locked = locked;
    if (m_Purchased && !m_Unlocked && m_PurchaseSentAt >= 0 &&
        Engine::Time::GameTime() - m_PurchaseSentAt > StrongholdUnitShopBase::AnswerTimeout)
        RefusePurchase(Net::LocalActor());
}

std::string StrongholdBaseUnlockShop::InteractMessage() const {
    // A base whose predecessor is still locked offers no unlock yet.
    const std::string& what = PreviousUnlocked() ? GameTexts().Unlock : GameTexts().BaseLocked;
    return TextFormat::Format("{0}\n({1} {2})", {what, m_Cost, GameTexts().Resources});
}

void StrongholdBaseUnlockShop::OnLockedInteract() {
    ErrorSound();
    if (Tarvex::Stronghold* mode = Stronghold()) mode->ShowErrorMessage(GameTexts().BaseLocked, 3);
}

// Tests the price alone. The order of the bases is kept by m_Locked on this side and by
// PreviousUnlocked() in the host's check.
bool StrongholdBaseUnlockShop::CanInteract() const {
    Tarvex::Stronghold* mode = const_cast<StrongholdBaseUnlockShop*>(this)->Stronghold();
    return mode && mode->Resources() >= m_Cost;
}

void StrongholdBaseUnlockShop::OnInteract() {
    if (m_Purchased) return;
    m_Purchased = true;
    m_PurchaseSentAt = static_cast<float>(Engine::Time::GameTime());
    Net::Call(*this, "HandlePurchaseUnlockFromMaster", Net::Target::Host);
    if (AudioManager* audio = AudioManager::Instance()) AudioManager::PlaySound(audio->PurchasedSound());
}

void StrongholdBaseUnlockShop::OnInteractFailure() {
    ErrorSound();
    if (Tarvex::Stronghold* mode = Stronghold()) mode->ShowErrorMessage(GameTexts().NotEnoughResources, 3);
}

// Does nothing without a pending purchase, so the timeout and a late answer from the host cannot
// both show the message.
void StrongholdBaseUnlockShop::RefusePurchase(int actor) {
    if (actor != Net::LocalActor() || !m_Purchased) return;
    m_Purchased = false;
    m_PurchaseSentAt = -1;
    OnInteractFailure();
}

// Follows the same pattern as the unit shops, but with nothing to refund. The base counts as
// unlocked if either this shop or the base itself says so, which keeps two players from paying for
// it twice.
void StrongholdBaseUnlockShop::HandlePurchaseUnlockFromMaster() {
    if (!Net::IsHost()) return;
    Tarvex::Stronghold* mode = Stronghold();
    int actor = 0;
    PlayerController* buyer = BuyerAt(GetTransform().Position(), StrongholdUnitShopBase::PurchaseReach, actor);
    const char* why = !mode ? "no stronghold"
                      : !buyer ? "no living soldier of the buyer at the shop"
                      : m_Unlocked || (m_Base && !m_Base->Locked()) ? "the base is unlocked already"
                      : !PreviousUnlocked() ? "the base before it is still locked"
                      : mode->Resources() < m_Cost ? "too few resources" : nullptr;
    if (why) {
        Engine::Log::Warning(Engine::Str(GetGameObject().Name(), ": refused an unlock from player ", actor, ": ", why, "."));
        Net::Call(*this, "RefusePurchase", Net::Target::All, {actor});
        return;
    }
    m_Purchased = true;
    mode->SetResources(mode->Resources() - m_Cost);
    Engine::Log::Info(Engine::Str("Stronghold: base ", m_GroupIndex, " unlocked for ", m_Cost));
    // This call is addressed to the shop itself, so it has to be sent before the shop is destroyed
    // at the end.
    Net::Call(*this, "SyncBaseUnlock", Net::Target::All);
    if (m_Base) {
        m_Base->Reset();
        m_Base->CheckRedeployment();
    }
    // Either point may be unset, and then the enemies' spawn or the allies' target stays where it
    // was.
    if (m_NextEnemySpawnPoint) mode->SetEnemySpawnPoint(m_NextEnemySpawnPoint);
    if (InGameUnitManager* units = InGameUnitManager::Instance())
        if (m_NextAllyDefaultTarget) units->SetAllyDefaultTargetPoint(m_NextAllyDefaultTarget);
    Net::Destroy(&GetGameObject());
}

// The flag is set first, so a repeated call has no effect. Without an assigned base nothing more
// happens; otherwise the base opens, its indicator appears and the mode is told.
void StrongholdBaseUnlockShop::SyncBaseUnlock() {
    if (m_Unlocked) return;
    m_Unlocked = true;
    if (!m_Base) return;
    m_Base->Unlock();
    if (m_BaseIndicator) m_BaseIndicator->SetActive(true);
    if (Tarvex::Stronghold* mode = Stronghold()) mode->UnlockBase(*m_Base);
}

// ---- creators ----

namespace {

// Creates the networked object at the marker and sets the price on this device's copy. It fails
// with a logged error and null both when no object comes back and when the object lacks the
// expected shop component.
template <class Shop>
Shop* Make(const Engine::Component& creator, const char* templateName, Engine::Quaternion rotation, int cost) {
    Engine::GameObject* o = Net::Instantiate(templateName, creator.GetTransform().Position(), rotation);
    Shop* shop = o ? o->GetComponent<Shop>() : nullptr;
    if (!shop) {
        Engine::Log::Error(Engine::Str("Stronghold: the shop \"", templateName, "\" could not be made."));
        return nullptr;
    }
    shop->SetCost(cost);
    return shop;
}

// Only the host generates shops, so the other devices throw their markers away.
void DropOffHost(Engine::Component& creator) {
    if (!Net::IsHost()) Engine::Destroy(&creator.GetGameObject());
}

}  // namespace

void StrongholdBarricadeShopCreator::Start() { DropOffHost(*this); }
void StrongholdSentryShopCreator::Start() { DropOffHost(*this); }
void StrongholdRocketSentryShopCreator::Start() { DropOffHost(*this); }

// Make sets the price on this copy only, so SyncCost carries it to the others. The barricade shop
// takes the marker's rotation, while the other shops stand unrotated.
StrongholdBarricadeShop* StrongholdBarricadeShopCreator::Generate() {
    auto* shop = Make<StrongholdBarricadeShop>(*this, "BarricadeShop", GetTransform().Rotation(), Cost);
    if (shop) Net::Call(*shop, "SyncCost", Net::Target::Others, {Cost});
    return shop;
}

StrongholdSentryShop* StrongholdSentryShopCreator::Generate() {
    auto* shop = Make<StrongholdSentryShop>(*this, "SentryShop", Engine::Quaternion::Identity(), Cost);
    if (shop) Net::Call(*shop, "SyncCost", Net::Target::Others, {Cost});
    return shop;
}

// The turret position is kept on the shop and read when a sentry is bought and again when it
// lands.
StrongholdRocketSentryShop* StrongholdRocketSentryShopCreator::Generate() {
    auto* shop = Make<StrongholdRocketSentryShop>(*this, "RocketSentryShop", Engine::Quaternion::Identity(), Cost);
    if (!shop) return nullptr;
    shop->SetTurretPosition(TurretPosition);
    Net::Call(*shop, "SyncCost", Net::Target::Others, {Cost});
    return shop;
}

// The points and indicator wait on the shop until the unlock. The base and the group index are not
// set here, and until the index is, PreviousUnlocked() keeps the shop locked.
StrongholdBaseUnlockShop* StrongholdBaseUnlockShopCreator::Generate() {
    auto* shop = Make<StrongholdBaseUnlockShop>(*this, "BaseUnlockShop", Engine::Quaternion::Identity(), Cost);
    if (!shop) return nullptr;
    shop->SetNextPoints(NextEnemySpawnPoint, NextAllyDefaultTarget);
    shop->SetBaseIndicator(BaseIndicator);
    return shop;
}

}  // namespace Tarvex
