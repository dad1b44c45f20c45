/*
 * Opens item boxes when a soldier comes near, drops what RollDrop names, and runs pickups the host
 * controls. ItemBox works on a single device through the local pool. MasterControlledItemBox and
 * MasterControlledItemBase check distances on the host alone, against the registered players, and
 * create or remove objects through Net so that all devices follow. In both boxes m_ItemGenerated
 * limits a life to one opening.
 */
#include "battle/ItemBox.h"

#include <cmath>

#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

ENGINE_REGISTER(ItemBox, Engine::Component) {
    c.Field("m_ItemDropInfoList", &ItemBox::m_ItemDropInfoList);
    c.Field("m_DestroyDistance", &ItemBox::m_DestroyDistance);
    c.Field("m_OpeningSound", &ItemBox::m_OpeningSound);
}
// Lists the same fields as ItemBox because it derives from Component directly and inherits no
// registration from it.
ENGINE_REGISTER(MasterControlledItemBox, Engine::Component) {
    c.Field("m_ItemDropInfoList", &MasterControlledItemBox::m_ItemDropInfoList);
    c.Field("m_DestroyDistance", &MasterControlledItemBox::m_DestroyDistance);
    c.Field("m_OpeningSound", &MasterControlledItemBox::m_OpeningSound);
}
ENGINE_REGISTER(MasterControlledItemBase, Engine::Component) {
    c.Field("m_PickupDistance", &MasterControlledItemBase::m_PickupDistance);
    c.Field("m_AutoDestroy", &MasterControlledItemBase::m_AutoDestroy);
    c.Field("m_DestroyTime", &MasterControlledItemBase::m_DestroyTime);
}
ENGINE_REGISTER(SupportAmmoBox, MasterControlledItemBase) {
    // The name must match the one SupportAmmoBox::OnPooledObjectBeforeActive passes to Invoke.
    c.Method("EnableToPickup", &SupportAmmoBox::EnableToPickup);
}

namespace {

float Distance2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

void PlayNamed(const std::string& name) {
    // An empty or unknown clip name is passed over in silence, so a box needs no opening sound.
    if (!name.empty() && Engine::Audio::ClipLibrary::Has(name))
        AudioManager::PlaySoundOneShot(Engine::Audio::ClipLibrary::Get(name));
}

void PopUp(Engine::GameObject& item) {
    // A small upward push; an item without a rigidbody just stays where it appeared.
    if (auto* body = item.GetComponent<Engine::Rigidbody2D>()) body->AddForce({0, 1}, Engine::ForceMode2D::Impulse);
}

}  // namespace

// ---- local box ----

void ItemBox::Update() {
    if (m_ItemGenerated) return;
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    if (Distance2D(soldier->GetTransform().Position(), GetTransform().Position()) <= m_DestroyDistance) GenerateItem();
}

namespace {

// A weapon a box drops lies as long as any pickup of the field.
void ExpireLyingWeapon(Engine::GameObject& item) {
    // Leaves alone a weapon that already has an owner or a removal under way. Other kinds of item
    // are not touched.
    if (WeaponBase* weapon = item.GetComponent<WeaponBase>(); weapon && !weapon->Owner() && !weapon->DestroyQueued())
        weapon->QueueDestroy(GameSettings::DroppedWeaponLifetime);
}

}  // namespace

void ItemBox::GenerateItem() {
    if (m_ItemGenerated) return;
    // Set before the drop and its event, so a listener that calls back in can't open the box a
    // second time.
    m_ItemGenerated = true;
    PlayNamed(m_OpeningSound);
    InGamePoolManager* pool = InGamePoolManager::Instance();
    const std::string name = RollDrop(m_ItemDropInfoList);
    if (pool && !name.empty())
        if (Engine::GameObject* item = pool->Get(name, GetTransform().Position(), GetTransform().Rotation())) {
            PopUp(*item);
            m_OnItemDropped.Invoke(*item);
            // Comes after the event, so a weapon that a listener has given an owner is not set to
            // expire.
            ExpireLyingWeapon(*item);
        }
    // The box goes last, because the drop takes its position and rotation, and it goes even when
    // the roll gave nothing.
    if (pool) pool->Return(&GetGameObject());
    else GetGameObject().SetActive(false);
}

// ---- host-controlled box ----

Engine::Rigidbody2D* MasterControlledItemBox::Rigidbody() {
    // The flag records that the search was made, so a box without a rigidbody, whose result is
    // null, is not searched again on each call.
    if (!m_RigidbodyLooked) {
        m_RigidbodyLooked = true;
        m_Rigidbody = GetGameObject().GetComponent<Engine::Rigidbody2D>();
    }
    return m_Rigidbody;
}

void MasterControlledItemBox::OnPooledObjectBeforeActive() {
    m_ItemGenerated = false;
    // Whoever takes the box from the pool listens anew.
    m_OnItemDropped.RemoveAllListeners();
    // Only the host lets physics move the box; elsewhere its body is taken out of the simulation.
    if (!Net::IsHost())
        if (Engine::Rigidbody2D* body = Rigidbody()) body->SetSimulated(false);
}

void MasterControlledItemBox::Update() {
    if (m_ItemGenerated || !Net::IsHost()) return;
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    for (PlayerController* soldier : manager->Players())
        if (Distance2D(soldier->GetTransform().Position(), GetTransform().Position()) <= m_DestroyDistance) {
            GenerateItem();
            // The first soldier within reach is enough, and the box has been given up by now, so
            // the loop must not go on.
            return;
        }
}

void MasterControlledItemBox::GenerateItem() {
    if (m_ItemGenerated) return;
    m_ItemGenerated = true;
    PlayNamed(m_OpeningSound);
    const std::string name = RollDrop(m_ItemDropInfoList);
    // Instantiated through Net, unlike the drop of the local box, so the other devices get the
    // item too.
    if (!name.empty())
        if (Engine::GameObject* item = Net::Instantiate(name, GetTransform().Position(), GetTransform().Rotation())) {
            PopUp(*item);
            m_OnItemDropped.Invoke(*item);
            ExpireLyingWeapon(*item);
        }
    Net::Destroy(&GetGameObject());
}

// ---- host-controlled pickup ----

void MasterControlledItemBase::OnPooledObjectBeforeActive() {
    // The timed return is the host's networked removal, so every device
    // loses the pickup at the same moment.
    if (m_AutoDestroy && Net::IsHost())
        if (InGamePoolManager* pool = InGamePoolManager::Instance())
            pool->DestroyFromNetworkAfter(&GetGameObject(), m_DestroyTime);
}

void MasterControlledItemBase::Update() {
    if (!Net::IsHost() || !PlayerController::Instance()) return;
    InGameManager* manager = InGameManager::Instance();
    if (!manager) return;
    // Walks the registry and not the plain player list because OnPickup also needs the actor
    // number.
    for (const auto& [actor, handle] : manager->PlayerRegistry()) {
        PlayerController* soldier = handle.Get();
        if (!soldier || soldier->Dead()) continue;
        if (Distance2D(soldier->GetTransform().Position(), GetTransform().Position()) > m_PickupDistance) continue;
        // A refusal moves on to the next soldier; once someone takes the item it is removed and
        // the search ends.
        if (OnPickup(actor, *soldier)) {
            Net::Destroy(&GetGameObject());
            return;
        }
    }
}

// Refuses by default, so a kind that doesn't override this is never collected and leaves only by
// its timer.
bool MasterControlledItemBase::OnPickup(int, PlayerController&) { return false; }

void SupportAmmoBox::OnPooledObjectBeforeActive() {
    // Needed for the timed removal, which the base method sets up.
    MasterControlledItemBase::OnPooledObjectBeforeActive();
    m_CanPickup = false;
    // Keeps the box closed for its first half second in each life: one that appears at 4.0 refuses
    // a soldier at 4.3 and can be taken from about 4.5. Other devices need no timer, since Update
    // stops there before OnPickup.
    if (Net::IsHost()) Invoke("EnableToPickup", 0.5f);
}

bool SupportAmmoBox::OnPickup(int, PlayerController& soldier) {
    if (!m_CanPickup) return false;
    // The host decides who takes the box, but the ammunition is handed out on the device that owns
    // the soldier. Returning true then removes the box without waiting for a reply.
    Net::Call(soldier, "GiveAmmo", Net::Target::Owner,
              {std::int32_t{m_DeployerViewID}, std::uint8_t{1}});
    return true;
}

}  // namespace Tarvex
