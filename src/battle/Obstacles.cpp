/*
 * Runs the life of battle obstacles: the host sets their health, listens for their death and works
 * out its results, while remote calls bring the visible outcome to the other devices. ObstacleBase
 * holds the common path from Start through ForceInitialize to HandleDead and leaves OnStart,
 * OnDead and OnReinitialize to the cover and the barrel. When the pool hands an obstacle out
 * again, its health, listeners, look and collider are put back. A marker spawns obstacles through
 * the network, and a separate component heals over time under the same rule of authority.
 */
#include "battle/Obstacles.h"

#include <cmath>

#include "app/DependencyController.h"
#include "app/GameSettings.h"
#include "app/audio/AudioManager.h"
#include "battle/InGameManager.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/DamageGiver.h"
#include "characters/Health.h"
#include "characters/HitDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "profile/PlayerDataManager.h"
#include "weapons/CameraShake.h"
#include "weapons/VFXGenerator.h"

namespace Tarvex {

ENGINE_REGISTER(ObstacleBase, Engine::Component) {
    c.Field("m_DestroyOnDead", &ObstacleBase::m_DestroyOnDead);
    // Net::Call finds these methods by their strings, so a name changed here must also change in
    // SetLayer, HandleDead and Explode.
    c.Remote("SetLayer", &ObstacleBase::SetLayer, Engine::CallPolicy::HostOnly);
    c.Remote("SyncDead", &ObstacleBase::SyncDead, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(DestroyableObstacle, ObstacleBase) {
    c.Field("m_OriginalSprite", &DestroyableObstacle::m_OriginalSprite);
    c.Field("m_DestroyedSprite", &DestroyableObstacle::m_DestroyedSprite);
    c.Remote("SyncDead", &DestroyableObstacle::SyncDead, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(ExplosiveObstacle, ObstacleBase) {
    c.Field("m_SourceWeaponViewID", &ExplosiveObstacle::m_SourceWeaponViewID);
    c.Field("m_Damage", &ExplosiveObstacle::m_Damage);
    c.Field("m_ExplosionRadius", &ExplosiveObstacle::m_ExplosionRadius);
    c.Field("m_HitMask", &ExplosiveObstacle::m_HitMask);
    c.Remote("ExplodeVFX", &ExplosiveObstacle::ExplodeVFX, Engine::CallPolicy::HostOnly);
}
ENGINE_REGISTER(ObstacleCreator, Engine::Component) {
    c.Field("m_ObstacleName", &ObstacleCreator::m_ObstacleName);
    c.Field("m_OverrideHealth", &ObstacleCreator::m_OverrideHealth);
    c.Field("m_NewHealth", &ObstacleCreator::m_NewHealth);
}
ENGINE_REGISTER(HealthRegenerator, Engine::Component) {
    c.Field("m_Amount", &HealthRegenerator::m_Amount);
    c.Field("m_RegenerationTime", &HealthRegenerator::m_RegenerationTime);
}

// ---- base ----

void ObstacleBase::LookUp() {
    // The flag, not the pointers, marks the search as done, so a missing component is not searched
    // for again on each access. A component added after the first access stays unseen.
    if (m_Looked) return;
    m_Looked = true;
    m_Health = GetGameObject().GetComponent<Tarvex::Health>();
    m_SpriteRenderer = GetGameObject().GetComponent<Engine::Gfx::SpriteRenderer>();
    // The object's own renderer is preferred; otherwise the first one found among the children is
    // taken.
    if (!m_SpriteRenderer)
        for (auto* r : GetGameObject().GetComponentsInChildren<Engine::Gfx::SpriteRenderer>(true)) {
            m_SpriteRenderer = r;
            break;
        }
    m_Collider = GetGameObject().GetComponent<Engine::Collider2D>();
}

Tarvex::Health* ObstacleBase::Health() {
    LookUp();
    return m_Health;
}
Engine::Gfx::SpriteRenderer* ObstacleBase::SpriteRenderer() {
    LookUp();
    return m_SpriteRenderer;
}
Engine::Collider2D* ObstacleBase::Collider() {
    LookUp();
    return m_Collider;
}

void ObstacleBase::Start() { StartRoutine(CoStart()); }

Engine::Routine ObstacleBase::CoStart() {
    static const std::vector<std::string> managers{"InGameManager", "PlayerDataManager"};
    // ForceInitialize reads skill levels and bought abilities from these two managers, so health
    // set before they are loaded would lack the bonuses.
    co_await DependencyController::WaitUntilDependenciesLoaded(managers);
    ForceInitialize();
}

void ObstacleBase::ForceInitialize() {
    // Running twice would put the bonuses on top of already raised health. The flag is set before
    // the health check, so an obstacle without Health logs its error once.
    if (m_Initialized || !Net::IsHost()) return;
    m_Initialized = true;
    Tarvex::Health* health = Health();
    if (!health) {
        Engine::Log::Error(Engine::Str("Obstacle ", GetGameObject().Name(), " has no Health."));
        return;
    }
    // Obstacles on this layer keep the health they came with; the skill and the ability raise only
    // the others.
    if (GetGameObject().Layer() != Engine::Layers::NameToLayer("AllyObstacle")) {
        float h = health->Value();
        // The two bonuses multiply: 100 health at skill level 2 becomes 140, and an ability bonus
        // of 0.5 would then make it 210.
        h += h * PlayerDataManager::SavedData().GetSkillLevel(Skill::ReinforcedObstacle) * 0.2f;
        if (InGameManager* m = InGameManager::Instance(); m && m->HasAbility(AbilityType::TakeCover))
            h += h * GameSettings::AbilityTakeCoverBonusValue;
        health->Initialize(h);
    }
    // Recorded after the bonuses, so reuse from the pool restores the raised value without
    // computing it again.
    m_OriginalHealth = health->Value();
    ListenDeath();
    OnStart();
}

void ObstacleBase::ListenDeath() {
    Tarvex::Health* health = Health();
    // A non-zero id means already listening; a second listener would run HandleDead twice for one
    // death.
    if (!health || m_DeathListener) return;
    m_DeathListener = health->OnDead().AddListener(*this, [this](Tarvex::Health&, int attacker, Weapon::DamageType, float) {
        HandleDead(attacker);
    });
}

void ObstacleBase::HandleDead(int attackerViewID) {
    // The listener goes before OnDead runs, so nothing OnDead sets off can bring this obstacle
    // here again. ListenDeath needs the id back at 0 to register for the next use.
    if (Tarvex::Health* health = Health(); health && m_DeathListener) health->OnDead().RemoveListener(m_DeathListener);
    m_DeathListener = 0;
    OnDead(attackerViewID);
    // Either the object leaves every device through the pool, or it stays in the scene and each
    // device is told to show it dead.
    if (m_DestroyOnDead) Net::Destroy(&GetGameObject());
    else Net::Call(*this, "SyncDead", Net::Target::All);
}

void ObstacleBase::OnPooledObjectBeforeActive() {
    if (!m_Reinitialized) return;
    // Only a host that went through ForceInitialize has a recorded health to restore; the other
    // devices just reset look and collider in OnReinitialize.
    if (Net::IsHost() && m_Initialized) {
        if (Tarvex::Health* health = Health()) health->Initialize(m_OriginalHealth);
        ListenDeath();
    }
    OnReinitialize();
}

void ObstacleBase::SetLayer(int newLayer) {
    // The range is tested first, so LayerToName is not asked about an index outside the table.
    if (newLayer < 0 || newLayer >= Engine::Layers::Count || Engine::Layers::LayerToName(newLayer).empty()) {
        Engine::Log::Error(Engine::Str("Obstacle: refused the unnamed layer ", newLayer, "."));
        return;
    }
    // The device that receives this call is not the host and does not send it on, so the change
    // travels once.
    if (Net::IsHost()) Net::Call(*this, "SetLayer", Net::Target::Others, {std::int32_t{newLayer}});
    GetGameObject().SetLayer(newLayer);
}

// ---- cover ----

void DestroyableObstacle::ListenWreck() {
    Tarvex::Health* health = Health();
    // Guests do not listen for themselves; their wreck comes through the remote SyncDead.
    if (!health || m_WreckListener || !Net::IsHost()) return;
    m_WreckListener = health->OnDead().AddListener(*this, [this](Tarvex::Health& h, int, Weapon::DamageType, float) {
        h.OnDead().RemoveListener(m_WreckListener);
        m_WreckListener = 0;
        SyncDead();
    });
}

void DestroyableObstacle::OnStart() { ListenWreck(); }

void DestroyableObstacle::OnReinitialize() {
    // Undoes what SyncDead did, then listens again, because the wreck listener removed itself at
    // the last death.
    m_Wrecked = false;
    if (Engine::Collider2D* c = Collider()) c->SetEnabled(true);
    if (auto* r = SpriteRenderer(); r && !m_OriginalSprite.empty()) r->SetSprite(m_OriginalSprite);
    ListenWreck();
}

// Only sets a fixed state, so a repeat does no harm: on the host both the wreck listener and the
// call from HandleDead can lead here for one death.
void DestroyableObstacle::SyncDead() {
    m_Wrecked = true;
    if (Engine::Collider2D* c = Collider()) c->SetEnabled(false);
    if (auto* r = SpriteRenderer(); r && !m_DestroyedSprite.empty()) r->SetSprite(m_DestroyedSprite);
}

// ---- barrel ----

float ExplosiveObstacle::ExplosionRadius() const {
    // Worked out at each explosion and not stored, so an ability bought during the battle counts
    // at once and reuse from the pool does not apply the bonus twice. A radius of 4 with a bonus
    // of 0.5 gives 6.
    float r = m_ExplosionRadius;
    if (InGameManager* m = InGameManager::Instance(); m && m->HasAbility(AbilityType::BarrelsOFun))
        r += r * GameSettings::AbilityBarrelsOFunBonusValue;
    return r;
}

void ExplosiveObstacle::OnDead(int attackerViewID) {
    if (Net::IsHost()) Explode(attackerViewID);
}

// Damage, credit and events are settled here on the host; the other devices receive only the
// effect at the end.
void ExplosiveObstacle::Explode(int attackerViewID) {
    m_AttackerViewID = attackerViewID;
    const Engine::Vector3 centre = GetTransform().Position();
    const float radius = ExplosionRadius();
    // Kills count for the attacker only against the other team.
    UnitTeam victimsTeam = UnitTeam::Enemy;
    // An attacker that is gone or is not a character leaves the default, so the blast is then
    // credited as if an ally had caused it.
    if (Engine::GameObject* attacker = Net::FindObject(attackerViewID))
        if (auto* unit = attacker->GetComponent<BaseCharacterController>())
            victimsTeam = unit->UnitTeam() == UnitTeam::Ally ? UnitTeam::Enemy : UnitTeam::Ally;
    std::vector<int> killed, destroyed;
    Tarvex::Health* own = Health();
    for (Tarvex::Health* target : HitDetector::GetExplosionTargets(centre, radius, m_HitMask, false)) {
        // The barrel can lie within its own blast, so it is left out, as are targets already dead,
        // whose deaths must not be credited to this explosion.
        if (!target || target->Dead() || target == own) continue;
        const Engine::Vector3 p = target->GetTransform().Position();
        // Distance in the plane, without z: 3 across and 4 up give 5.
        const float d = std::sqrt((p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y));
        const float damage = m_Damage * DamageGiver::GetExplosiveDamageDistanceFallOff(radius, d);
        target->TakeDamage(attackerViewID, m_SourceWeaponViewID, damage,
                           static_cast<std::uint8_t>(Weapon::DamageType::Explosive), d,
                           static_cast<std::uint8_t>(Weapon::SpecialDamageType::Generic));
        // Survivors take the damage but go into neither list.
        if (!target->Dead()) continue;
        const int id = Net::ViewId(target->GetGameObject());
        // Characters count only when they belong to the team opposite the attacker's; anything
        // that is not organic counts whatever its side.
        if (target->HealthType() == HealthType::Organic) {
            auto* unit = target->GetGameObject().GetComponent<BaseCharacterController>();
            if (unit && unit->UnitTeam() == victimsTeam) killed.push_back(id);
        } else {
            destroyed.push_back(id);
        }
    }
    if (InGameManager* m = InGameManager::Instance()) {
        // One event carries all victims of the blast, so listeners can see a multiple kill as one;
        // an empty list raises none.
        if (!killed.empty()) m->OnKilledEnemy().Invoke(attackerViewID, m_SourceWeaponViewID, WeaponType::ExplosiveBarrel, killed);
        if (!destroyed.empty())
            m->OnDestructedObstacle().Invoke(attackerViewID, m_SourceWeaponViewID, WeaponType::ExplosiveBarrel, destroyed);
    }
    // Run directly for this device, because a call to the others does nothing when the host is
    // alone.
    ExplodeVFX();
    Net::Call(*this, "ExplodeVFX", Net::Target::Others);
}

void ExplosiveObstacle::ExplodeVFX() {
    // One effect per life of the barrel. OnReinitialize must clear the flag, or a barrel from the
    // pool would explode unseen and stay visible.
    if (m_Exploded) return;
    m_Exploded = true;
    const Engine::Vector3 at = GetTransform().Position();
    VFXGenerator::CreateExplosion(at);
    CameraShake::SmallExplosion({at.x, at.y});
    if (auto* r = SpriteRenderer()) r->SetEnabled(false);
    if (Engine::Collider2D* c = Collider()) c->SetEnabled(false);
}

void ExplosiveObstacle::OnReinitialize() {
    m_Exploded = false;
    if (auto* r = SpriteRenderer()) r->SetEnabled(true);
    if (Engine::Collider2D* c = Collider()) c->SetEnabled(true);
}

// ---- marker ----

void ObstacleCreator::Start() { StartRoutine(CoStart()); }

Engine::Routine ObstacleCreator::CoStart() {
    // The spawn reaches every device through the network, so only the host makes it; if each
    // device did, there would be one obstacle per player. The others just drop their marker.
    if (!Net::IsHost()) {
        Engine::Destroy(&GetGameObject());
        co_return;
    }
    if (m_ObstacleName.empty()) {
        Engine::Log::Error("Obstacle Name is required.");
        Engine::Destroy(&GetGameObject());
        co_return;
    }
    // Net::Instantiate takes the object from the installed pool, so the spawn waits for the
    // manager of that pool.
    co_await DependencyController::WaitUntilDependencyLoaded("InGamePoolManager");
    Engine::GameObject* go = Net::Instantiate(m_ObstacleName, GetTransform().Position(), Engine::Quaternion::Identity());
    if (go && m_OverrideHealth)
        if (auto* health = go->GetComponent<Tarvex::Health>()) health->Initialize(m_NewHealth);
    Engine::Destroy(&GetGameObject());
}

// ---- regeneration ----

Tarvex::Health* HealthRegenerator::Health() {
    // A missing component is searched for again at the next call, so one added later is still
    // found.
    if (!m_Health) m_Health = GetGameObject().GetComponent<Tarvex::Health>();
    return m_Health;
}

void HealthRegenerator::Update() {
    m_Time += Engine::Time::DeltaTime();
    if (m_Time < m_RegenerationTime) return;
    // The overshoot is dropped instead of carried over: with a period of 5 reached at 5.02, the
    // next one starts from 0, and a long frame heals once at most. The clock also restarts on
    // devices without authority.
    m_Time = 0;
    Tarvex::Health* health = Health();
    // Only the device with authority over the health heals it, so two
    // devices do not add their regeneration twice.
    if (!health || health->Dead()) return;
    const bool authority = health->ControlByMaster() ? Net::IsHost() : Net::IsMine(health->GetGameObject());
    if (!authority) return;
    // The object's own view id is passed, so the regeneration names no other unit as its source.
    health->Heal(Net::ViewId(health->GetGameObject()), static_cast<float>(m_Amount),
                 static_cast<std::uint8_t>(HealthHealType::Regeneration));
}

}  // namespace Tarvex
