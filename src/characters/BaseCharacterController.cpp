/*
 * Carries a unit through its lives. Start sets it up once; later enablings, as when a pool hands
 * the body out again, go through Reinitialize, which restores colliders and health and listens for
 * death anew. Only the controlling device listens for death, and HandleDead then strips the unit
 * down and drops its weapon. Derived units add their part through hooks called at fixed points of
 * these sequences, so the order of the steps matters to them as well.
 */
#include "characters/BaseCharacterController.h"

#include <algorithm>

#include "app/GameSettings.h"
#include "battle/CharacterUI.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/Armor.h"
#include "characters/Health.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tarvex {

ENGINE_REGISTER(BaseCharacterController, Engine::Component) {
    c.Field("m_ControlByMaster", &BaseCharacterController::m_ControlByMaster);
    c.Field("m_Active", &BaseCharacterController::m_Active);
    c.Field("m_UnitTeam", &BaseCharacterController::m_UnitTeam);
    c.Field("m_ShootPoint", &BaseCharacterController::m_ShootPoint);
    c.Field("m_WeaponHolder", &BaseCharacterController::m_WeaponHolder);
    c.Field("m_DeadCollider", &BaseCharacterController::m_DeadCollider);
    // Items are dropped by host-run units; only the host tells the others.
    c.Remote("SpawnItem", &BaseCharacterController::SpawnItem, Engine::CallPolicy::HostOnly);
}

void BaseCharacterController::Awake() {}

void BaseCharacterController::Start() { ForceInitialize(); }

void BaseCharacterController::OnEnable() {
    // The first enabling comes before ForceInitialize has set this flag, so it is left to Start;
    // each later one begins a new life.
    if (!m_Recycled) return;
    Reinitialize();
    OnAfterReinitialize();
}

bool BaseCharacterController::HasControl() const {
    return m_ControlByMaster ? Net::IsHost() : Net::IsMine(GetGameObject());
}

// Height and width only: z is left out, so units on different depth layers still measure as close.
float BaseCharacterController::GetDistance(Engine::Vector3 destPosition) const {
    const Engine::Vector3 p = GetTransform().Position();
    return Engine::Vector2::Distance({p.x, p.y}, {destPosition.x, destPosition.y});
}

// The look-up is repeated while the handle is empty, so a unit without the component gets null and
// pays for a search on each call. The other cached getters work the same way.
Engine::Audio::AudioSource* BaseCharacterController::AudioSource() {
    if (!m_AudioSource) m_AudioSource = GetGameObject().GetComponent<Engine::Audio::AudioSource>();
    return m_AudioSource.Get();
}

Engine::Rigidbody2D* BaseCharacterController::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    return m_Rigidbody.Get();
}

Tarvex::Health* BaseCharacterController::Health() {
    if (!m_Health) m_Health = GetGameObject().GetComponent<Tarvex::Health>();
    return m_Health.Get();
}

Tarvex::Armor* BaseCharacterController::Armor() {
    if (!m_Armor) m_Armor = GetGameObject().GetComponent<Tarvex::Armor>();
    return m_Armor.Get();
}

Tarvex::CharacterUI* BaseCharacterController::CharacterUI() {
    if (!m_CharacterUI) m_CharacterUI = GetGameObject().GetComponentInChildren<Tarvex::CharacterUI>(true);
    return m_CharacterUI.Get();
}

const std::vector<Engine::Collider2D*>& BaseCharacterController::Colliders() {
    // A flag rather than a test for an empty list, so a unit without colliders is searched only
    // once. The list is not rebuilt afterwards: a collider added to the body later is not switched
    // with the others.
    if (!m_CollidersCached) {
        m_Colliders = GetColliders();
        m_CollidersCached = true;
    }
    return m_Colliders;
}

// Gathers the body's own colliders. Those of the held weapon and its sub weapon are left out,
// because the list outlives the weapon and switching the body must not switch a weapon that has
// since been dropped.
std::vector<Engine::Collider2D*> BaseCharacterController::GetColliders() {
    std::vector<Engine::Collider2D*> out;
    const Engine::GameObject* weapon = CurrentWeapon() ? &CurrentWeapon()->GetGameObject() : nullptr;
    const Engine::GameObject* sub =
        CurrentWeapon() && CurrentWeapon()->SubWeapon() ? &CurrentWeapon()->SubWeapon()->GetGameObject() : nullptr;
    for (Engine::Collider2D* c : GetGameObject().GetComponentsInChildren<Engine::Collider2D>(true)) {
        if (c == m_DeadCollider.Get()) continue;
        const Engine::Transform& t = c->GetTransform();
        if (weapon && (&c->GetGameObject() == weapon || t.IsChildOf(weapon->GetTransform()))) continue;
        if (sub && (&c->GetGameObject() == sub || t.IsChildOf(sub->GetTransform()))) continue;
        out.push_back(c);
    }
    return out;
}

void BaseCharacterController::SetSpriteRenderers(bool enabled) {
    for (auto* r : GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true)) {
        const Engine::GameObject& o = r->GetGameObject();
        if (o.GetComponentInParent<WeaponBase>()) continue;
        if (enabled && o.Name() == "HeldWeapon") continue;  // shown again with the next weapon
        r->SetEnabled(enabled);
    }
}

// The dead collider is the counterpart of the body's: exactly one of the two sets is meant to be
// on, so both methods switch them in opposite directions.
void BaseCharacterController::EnableColliders() {
    for (Engine::Collider2D* c : Colliders()) c->SetEnabled(true);
    if (auto* dead = m_DeadCollider.Get()) dead->SetEnabled(false);
}

void BaseCharacterController::DisableColliders() {
    for (Engine::Collider2D* c : Colliders()) c->SetEnabled(false);
    if (auto* dead = m_DeadCollider.Get()) dead->SetEnabled(true);
}

void BaseCharacterController::SubscribeDeath() {
    if (Tarvex::Health* health = Health()) {
        // One subscription per life, also for a unit that went back to its
        // pool alive (the death handling did not drop the last one).
        if (m_DeathListener) health->OnDead().RemoveListener(m_DeathListener);
        m_DeathListener = health->OnDead().AddListener(*this, [this](Tarvex::Health& h, int attacker, Weapon::DamageType type, float d) {
            HandleDead(h, attacker, type, d);
        });
    } else {
        Engine::Log::Error(Engine::Str("Unit ", GetGameObject().Name(), " has no Health."));
    }
}

void BaseCharacterController::ForceInitialize() {
    if (m_Initialized) return;
    // Set before the work, so a call made from within OnStart returns at once.
    m_Initialized = true;
    if (HasControl()) {
        if (auto* dead = m_DeadCollider.Get()) dead->SetEnabled(false);
        SubscribeDeath();
    }
    // From here on, enabling the object counts as the start of another life.
    m_Recycled = true;
    OnStart();
}

void BaseCharacterController::Reinitialize() {
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->Show();
    EnableColliders();
    if (Tarvex::Health* health = Health()) health->Initialize(health->Value());
    if (HasControl()) {
        SubscribeDeath();
    } else if (auto* dead = m_DeadCollider.Get()) {
        // EnableColliders has already switched this collider off; the branch leaves it off on
        // devices without control.
        dead->SetEnabled(false);
    }
    OnReinitialize();
}

// Runs on the controlling device when Health reports the death. OnBeforeDead still finds the
// weapon in hand and the colliders on; by OnDead the body is switched over and the weapon has been
// dropped.
void BaseCharacterController::HandleDead(Tarvex::Health& health, int /*attackerViewID*/, Weapon::DamageType damageType,
                                         float damageGiverDistance) {
    OnBeforeDead();
    // Clears the listeners of other objects too, so whoever wants to hear of the next death must
    // subscribe again for the next life.
    health.OnDead().RemoveAllListeners();
    // The id went with the listeners; zero keeps SubscribeDeath from removing a listener by a
    // stale id.
    m_DeathListener = 0;
    if (Tarvex::CharacterUI* ui = CharacterUI()) ui->Hide();
    DisableColliders();
    if (WeaponBase* weapon = CurrentWeapon()) {
        // Must come before the drop: DropCurrentWeapon sets the usual lifetime only if no removal
        // is queued, so this delay of 10 stands.
        if (weapon->m_DestroyOnThrow) weapon->QueueDestroy(10);
        DropCurrentWeapon();
    }
    OnDead(damageType, damageGiverDistance);
}

// Takes the weapon into the hand without dropping the one held before; a caller that still holds
// one has to deal with it first.
void BaseCharacterController::PickupWeapon(WeaponBase* weapon) {
    if (!weapon) return;
    m_CurrentWeapon = weapon;
    // A weapon picked up from the ground may still have its removal queued by the drop, and would
    // otherwise vanish from the hand.
    weapon->CancelDestroy();
    weapon->SetRenderForegroundOrder();
    InGameManager* manager = InGameManager::Instance();
    if (manager) {
        // The mask depends on the unit that holds the weapon, so it is set anew at each pickup;
        // healing weapons get a different one from the rest.
        weapon->SetShootingMask(weapon->WeaponType() == WeaponType::HealingWeapon ? manager->GetHealingMask(this)
                                                                                   : manager->GetShootingMask(this));
    }
    weapon->SetOwner(&GetGameObject());
    weapon->DisablePhysics();
    Engine::Transform& t = weapon->GetTransform();
    t.SetParent(m_WeaponHolder ? m_WeaponHolder : &GetTransform(), false);
    weapon->SetShootPoint(m_ShootPoint);
    // Done after the parent is set, since these are relative to it: the weapon sits exactly on the
    // holder, whatever pose it had on the ground.
    t.SetLocalPosition({});
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale({1, 1, 1});
    OnWeaponPickUp(weapon);
    m_OnWeaponPickup.Invoke(*weapon);
}

void BaseCharacterController::DropCurrentWeapon() {
    WeaponBase* weapon = CurrentWeapon();
    if (!weapon) return;
    OnWeaponDrop(weapon);
    // A weapon left lying goes as the field's pickups go, so a battle does
    // not fill with them. Its removal is set before the listeners hear of
    // the drop, so that one of them may keep it lying (CancelDestroy) or take
    // it at once.
    if (weapon->GetGameObject().ActiveInHierarchy() && !weapon->DestroyQueued())
        weapon->QueueDestroy(GameSettings::DroppedWeaponLifetime);
    m_OnWeaponDropped.Invoke(*weapon);
    // Asked again because a listener may have switched the weapon off in the meantime.
    if (weapon->GetGameObject().ActiveInHierarchy()) weapon->DetachFromOwner();
    weapon->StopReload();
    weapon->RemoveAllListeners();
    // Cleared last, so that the hook and the drop's listeners still find the weapon through
    // CurrentWeapon.
    m_CurrentWeapon = nullptr;
}

void BaseCharacterController::FireCurrentWeapon() {
    if (WeaponBase* weapon = CurrentWeapon()) weapon->Fire();
}

void BaseCharacterController::FireCurrentGadgetWeapon() {
    if (WeaponBase* weapon = CurrentWeapon())
        if (WeaponBase* sub = weapon->SubWeapon()) sub->Fire();
}

void BaseCharacterController::SpawnItem(std::string itemName, Engine::Vector3 spawnPosition) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) {
        Engine::Log::Error("SpawnItem: no object pools in this scene.");
        return;
    }
    // Spreads items dropped at one point: a position with x = 4 gives an item between 3 and 5. The
    // impulse below then tosses it upwards.
    spawnPosition.x += Engine::Random::Range(-1.0f, 1.0f);
    Engine::GameObject* item = pools->Get(itemName, spawnPosition, Engine::Quaternion::Identity());
    if (!item) return;
    if (auto* body = item->GetComponent<Engine::Rigidbody2D>()) body->AddForce({0, 5}, Engine::ForceMode2D::Impulse);
}

void BaseCharacterController::OnPooledObjectReturn() {
    m_OnWeaponDropped.RemoveAllListeners();
    m_OnWeaponPickup.RemoveAllListeners();
    OnReturnToPool();
    // Ends a mark still running, so the next life of this body does not begin with it.
    m_BleedingEdgeUntil = -1;
}

void BaseCharacterController::MarkBleedingEdge(float seconds) {
    // A new mark can lengthen the running one but not shorten it: marked at 10 for 5 it lasts
    // until 15, and a second mark at 12 for 2 (until 14) leaves it at 15.
    m_BleedingEdgeUntil = std::max(m_BleedingEdgeUntil, static_cast<float>(Engine::Time::GameTime()) + seconds);
}

bool BaseCharacterController::BleedingEdgeHit() const {
    return m_BleedingEdgeUntil >= 0 && static_cast<float>(Engine::Time::GameTime()) <= m_BleedingEdgeUntil;
}

// The new weapon is made first, so on failure the unit keeps the old one. The result is not yet
// held: the caller has to pass it to PickupWeapon.
WeaponBase* BaseCharacterController::SpawnReplacingWeapon(Equipment equipment, const Engine::Vector3& at) {
    InGamePoolManager* pools = InGamePoolManager::Instance();
    if (!pools) return nullptr;
    const std::string pool = pools->GetWeaponPoolName(equipment);
    if (pool.empty()) return nullptr;
    Engine::GameObject* object = Net::Instantiate(pool, at, Engine::Quaternion::Identity());
    WeaponBase* weapon = object ? object->GetComponent<WeaponBase>() : nullptr;
    if (!weapon) return nullptr;
    weapon->ForceInitialize();
    if (WeaponBase* old = CurrentWeapon(); old && old != weapon) {
        // Listeners go first, so the ones from the old weapon's time in this hand hear nothing of
        // its removal.
        old->RemoveAllListeners();
        old->DetachFromOwner();
        SetCurrentWeapon(nullptr);
        Net::Destroy(&old->GetGameObject());
    }
    return weapon;
}

}  // namespace Tarvex
