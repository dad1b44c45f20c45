#include "characters/PlayerController.h"

#include <algorithm>

#include "app/DependencyController.h"
#include "battle/Net.h"
#include "battle/InGameManager.h"
#include "characters/Health.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "battle/Interactable.h"
#include "online/SyncTransform.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

Engine::Handle<PlayerController> PlayerController::m_Instance;
std::vector<PlayerController*> PlayerController::m_All;

ENGINE_REGISTER(PlayerController, BaseCharacterController) {
    c.Field("m_MoveSpeed", &PlayerController::m_MoveSpeed);
    c.Field("m_MaxGrenades", &PlayerController::m_MaxGrenades);
    c.Field("m_MaxHealItems", &PlayerController::m_MaxHealItems);
    c.Remote("ProcessKill", &PlayerController::ProcessKill, Engine::CallPolicy::HostOnly);
    c.Remote("ProcessSentryGunKill", &PlayerController::ProcessSentryGunKill, Engine::CallPolicy::HostOnly);
    c.Remote("GiveAmmo", &PlayerController::GiveAmmo, Engine::CallPolicy::HostOnly);
}

void PlayerController::OnEnable() {
    if (std::find(m_All.begin(), m_All.end(), this) == m_All.end()) m_All.push_back(this);
    BaseCharacterController::OnEnable();
}

void PlayerController::OnDisable() { std::erase(m_All, this); }

void PlayerController::OnDestroy() {
    std::erase(m_All, this);
    if (m_Instance.Get() == this) m_Instance.Reset();
}

bool PlayerController::Dead() const {
    auto* health = GetGameObject().GetComponent<Tarvex::Health>();
    return health && health->Dead();
}

void PlayerController::ProcessKill(int weaponViewID, std::uint8_t weaponType, const std::vector<int>& killedViewIDs) {
    InGameManager* manager = InGameManager::Instance();
    if (!manager || Dead() || killedViewIDs.empty()) return;
    const int kills = static_cast<int>(killedViewIDs.size());
    Engine::GameObject* weapon = Net::FindObject(weaponViewID);
    if (WeaponBase* w = weapon ? weapon->GetComponent<WeaponBase>() : nullptr; w && w->IsPerkWeapon())
        manager->SetPerkBonusEXP(manager->PerkBonusEXP() + kills);
    const auto type = weaponType == 255 ? WeaponType::Uncategorized : static_cast<WeaponType>(weaponType);
    manager->IncreaseKillCount(type, kills);
}

void PlayerController::ProcessSentryGunKill(int kills) {
    if (InGameManager* manager = InGameManager::Instance()) manager->IncreaseSentryGunKillCount(kills);
}

void PlayerController::OnStart() {
    // Every soldier of the room is registered with the battle controller.
    if (auto* manager = Engine::Runtime::Get().FindObjectOfType<InGameManager>())
        manager->AddPlayer(Net::OwnerActor(GetGameObject()), *this);
    if (!Net::IsMine(GetGameObject())) return;
    m_Instance = this;
    if (!m_Registered) {
        m_Registered = true;
        DependencyController::SetLoaded("PlayerController", DependencyType::Local);
    }
}

void PlayerController::GiveAmmo(int deployerViewID, std::uint8_t ammoGiveType) {
    const auto type = static_cast<AmmoGiveType>(ammoGiveType);
    if (!Engine::IsDefinedEnum(type)) return;
    if (WeaponBase* w = CurrentWeapon()) w->GiveAmmo(deployerViewID, type);
    if (WeaponBase* w = AltWeapon()) w->GiveAmmo(deployerViewID, type);
}

void PlayerController::SetInvulerable(float time) {
    m_InvulnerableUntil = Engine::Time::GameTime() + time;
}

bool PlayerController::Invulnerable() const { return Engine::Time::GameTime() < m_InvulnerableUntil; }

void PlayerController::Teleport(Engine::Vector3 destination) {
    if (auto* sync = GetGameObject().GetComponent<SyncTransform>()) sync->Teleport(destination);
    GetTransform().SetPosition(destination);
}

void PlayerController::AddInteractable(Interactable* interactable) {
    if (!interactable) return;
    for (auto& h : m_Interactables)
        if (h.Get() == interactable) return;
    m_Interactables.emplace_back(interactable);
}

void PlayerController::RemoveInteractable(Interactable* interactable) {
    std::erase_if(m_Interactables, [interactable](const Engine::Handle<Interactable>& h) {
        return !h.Get() || h.Get() == interactable;
    });
}

Interactable* PlayerController::NearestInteractable() const {
    Interactable* best = nullptr;
    float bestDistance = 0;
    const Engine::Vector3 p = GetTransform().Position();
    for (const auto& h : m_Interactables) {
        Interactable* i = h.Get();
        if (!i) continue;
        const Engine::Vector3 q = i->GetTransform().Position();
        const float d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
        if (!best || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

}  // namespace Tarvex
