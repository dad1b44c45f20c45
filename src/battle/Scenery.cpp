/*
 * Runs the moving parts of a battle scene: doors that swap an open and a closed child, teleports
 * for the local soldier and for the host's units, passing scenery and a blinking light. Both
 * teleports mark the arrival side so that a traveller is not sent straight back: a flag on the
 * soldier's door, a shared table of locked bodies for units. The scenery generator waits for the
 * pool manager, then takes pieces from the pool, gives each its end point and switches it on. From
 * there a piece moves itself and hands itself back to the pool.
 */
#include "battle/Scenery.h"

#include <cmath>

#include "app/DependencyController.h"
#include "battle/InGamePoolManager.h"
#include "battle/Net.h"
#include "characters/BaseCharacterController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "online/SyncTransform.h"

namespace Tarvex {

Engine::Handle<MovingScenaryGenerator> MovingScenaryGenerator::m_Instance;

ENGINE_REGISTER(SpawnPoint, Engine::Component) { c.Field("m_UnitType", &SpawnPoint::m_UnitType); }
ENGINE_REGISTER(EnemySpawnDoor, Engine::Component) { c.Field("m_RedGlow", &EnemySpawnDoor::m_RedGlow); }
ENGINE_REGISTER(TeleportDoor, Engine::Component) {
    c.Field("m_DestinationDoor", &TeleportDoor::m_DestinationDoor);
    c.Field("m_ActiveDistance", &TeleportDoor::m_ActiveDistance);
    c.Field("m_ReactiveDistance", &TeleportDoor::m_ReactiveDistance);
    c.Field("m_BlockUntilMoveAway", &TeleportDoor::m_BlockUntilMoveAway);
}
ENGINE_REGISTER(AITeleporter, Engine::Component) { c.Field("m_Destination", &AITeleporter::m_Destination); }
ENGINE_REGISTER(MovingScenaryGenerator, Engine::Component) {
    c.Field("m_ScenaryCreatePoint", &MovingScenaryGenerator::m_ScenaryCreatePoint);
    c.Field("m_ScenaryDestroyPoint", &MovingScenaryGenerator::m_ScenaryDestroyPoint);
    c.Field("m_ScenarySpawnData", &MovingScenaryGenerator::m_ScenarySpawnData);
}
ENGINE_REGISTER(TrainScenaryObject, Engine::Component) { c.Field("m_Velocity", &TrainScenaryObject::m_Velocity); }
ENGINE_REGISTER(ScenaryC4, Engine::Component) { c.Field("m_GlowObject", &ScenaryC4::m_GlowObject); }

// Either child may be absent and is then skipped; a door without an "Open" child always reads as
// shut in IsOpen.
void DoorLook::Show(Engine::GameObject& door, bool open) {
    if (Engine::GameObject* o = door.Find("Open")) o->SetActive(open);
    if (Engine::GameObject* c = door.Find("Closed")) c->SetActive(!open);
}

bool DoorLook::IsOpen(const Engine::GameObject& door) {
    const Engine::GameObject* open = door.Find("Open");
    return open && open->ActiveSelf();
}

// ---- spawn door ----

void EnemySpawnDoor::Start() { HideRedGlow(); }
void EnemySpawnDoor::PlayOpenAnimation() {
    ++m_Opened;
    DoorLook::Open(GetGameObject());
    // It shuts behind them, so the next warning opens it again.
    if (m_Closing) StopRoutine(m_Closing);
    // Opening again restarts the wait: opened at 0 s and again at 2 s, the door shuts at 4.5 s.
    m_Closing = StartRoutine(CoCloseLater());
}
Engine::Routine EnemySpawnDoor::CoCloseLater() {
    co_await Engine::WaitForSeconds(OpenSeconds);
    // The routine is about to end, so its handle is dropped and a later opening has nothing old to
    // stop.
    m_Closing = {};
    DoorLook::Show(GetGameObject(), false);
}
bool EnemySpawnDoor::ShowsOpen() const {
    return DoorLook::IsOpen(const_cast<EnemySpawnDoor*>(this)->GetGameObject());
}
void EnemySpawnDoor::ShowRedGlow() {
    if (m_RedGlow) m_RedGlow->SetActive(true);
}
void EnemySpawnDoor::HideRedGlow() {
    if (m_RedGlow) m_RedGlow->SetActive(false);
}

// ---- teleport door ----

void TeleportDoor::Update() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier || soldier->Dead()) return;
    const Engine::Vector3 a = soldier->GetTransform().Position(), b = GetTransform().Position();
    const float d = std::hypot(a.x - b.x, a.y - b.y);
    // Between the two distances nothing changes. With 1 and 3, a soldier who has just arrived must
    // get 3 away before this door works again.
    if (d <= m_ActiveDistance && !m_BlockUntilMoveAway) {
        // A door without a destination leads nowhere.
        if (m_DestinationDoor) m_DestinationDoor->TeleportPlayer();
    } else if (d >= m_ReactiveDistance) {
        m_BlockUntilMoveAway = false;
    }
}

// Runs on the door of arrival, called by the door being left. m_DestinationDoor here is therefore
// this door's own partner, which is the door just left when the two point at each other.
void TeleportDoor::TeleportPlayer() {
    PlayerController* soldier = PlayerController::Instance();
    if (!soldier) return;
    soldier->SetInvulerable(1);
    PlayOpenAnimation();
    if (m_DestinationDoor) m_DestinationDoor->PlayOpenAnimation();
    // Set before the soldier lands at distance 0, or this door's next Update would carry them off
    // again.
    m_BlockUntilMoveAway = true;
    soldier->Teleport(GetTransform().Position());
}

void TeleportDoor::PlayOpenAnimation() { DoorLook::Open(GetGameObject()); }

// ---- AI teleporter ----

std::map<const AITeleporter*, std::vector<const Engine::Rigidbody2D*>>& AITeleporter::LockTable() {
    static std::map<const AITeleporter*, std::vector<const Engine::Rigidbody2D*>> table;
    return table;
}

void AITeleporter::Start() { LockTable()[this]; }
void AITeleporter::OnDestroy() { LockTable().erase(this); }

bool AITeleporter::IsLocked(const Engine::Rigidbody2D* body) const {
    auto it = LockTable().find(this);
    if (it == LockTable().end()) return false;
    for (const auto* b : it->second)
        if (b == body) return true;
    return false;
}

void AITeleporter::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!Net::IsHost() || !other || !m_Destination) return;
    Engine::Rigidbody2D* body = other->AttachedRigidbody();
    // A locked body has just been brought here; it must leave the zone before this teleporter
    // takes it.
    if (!body || IsLocked(body)) return;
    // Only the units the host runs travel: not the soldiers, their
    // grenades, dropped weapons or pickups.
    auto* unit = body->GetGameObject().GetComponent<BaseCharacterController>();
    if (!unit || !unit->ControlByMaster()) return;
    const Engine::Vector3 to = m_Destination->GetTransform().Position();
    if (auto* sync = body->GetGameObject().GetComponent<SyncTransform>()) sync->Teleport(to);
    // The body is out of the simulation while its transform jumps, and rejoins it at the
    // destination.
    body->SetSimulated(false);
    body->GetGameObject().GetTransform().SetPosition(to);
    body->SetSimulated(true);
    // The lock goes on the destination, whose own trigger would otherwise pass the unit on at
    // once. Its OnTriggerExit2D lifts the lock when the unit walks out.
    LockTable()[m_Destination].push_back(body);
}

void AITeleporter::OnTriggerExit2D(Engine::Collider2D* other) {
    if (!other || !other->AttachedRigidbody()) return;
    // Looked up with find, because operator[] would create an entry again for a teleporter that
    // OnDestroy has already removed.
    auto it = LockTable().find(this);
    if (it != LockTable().end()) std::erase(it->second, other->AttachedRigidbody());
}

// ---- moving scenery ----

void MovingScenaryGenerator::Awake() {
    m_Instance = this;
    m_ScenarySpawnTime.assign(m_ScenarySpawnData.size(), 0);
}

void MovingScenaryGenerator::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void MovingScenaryGenerator::Start() { StartRoutine(CoStart()); }

Engine::Routine MovingScenaryGenerator::CoStart() {
    co_await DependencyController::WaitUntilDependencyLoaded("InGamePoolManager");
    // Keeps the existing timers and adds zeros for entries that joined the data since Awake.
    // Update uses one index for both lists, so the data must not grow after this point.
    m_ScenarySpawnTime.resize(m_ScenarySpawnData.size(), 0);
    m_Work = true;
}

void MovingScenaryGenerator::Update() {
    if (!m_Work) return;
    InGamePoolManager* pool = InGamePoolManager::Instance();
    if (!pool) return;
    for (std::size_t i = 0; i < m_ScenarySpawnData.size(); ++i) {
        // A timer starts at 0, so each kind comes on the first working frame. The frame that uses
        // up the timer still skips: with duration 1 and frames of 0.25 s it reads 0.75, 0.5, 0.25,
        // 0, and the next piece comes on the fifth frame.
        if (m_ScenarySpawnTime[i] > 0) {
            m_ScenarySpawnTime[i] -= Engine::Time::DeltaTime();
            continue;
        }
        const Engine::Vector3 at = m_ScenaryCreatePoint ? m_ScenaryCreatePoint->Position() : GetTransform().Position();
        if (Engine::GameObject* go = pool->Get(m_ScenarySpawnData[i].name, at, Engine::Quaternion::Identity()))
            if (auto* piece = go->GetComponent<TrainScenaryObject>()) {
                // The end point is set before the piece starts, as its Update measures against it.
                piece->SetScenaryDestroyPoint(m_ScenaryDestroyPoint);
                piece->SetWork(true);
            }
        // Restarts even when the pool gave nothing, so a failed take is tried again after a full
        // duration and not on every frame.
        m_ScenarySpawnTime[i] = m_ScenarySpawnData[i].duration;
    }
}

void TrainScenaryObject::Update() {
    if (!m_Work) return;
    Engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + m_Velocity * Engine::Time::DeltaTime());
    // The end lies to the left, which suits a negative x velocity: at -10 a piece going from 30 to
    // -20 takes about 5 s. Without an end point it keeps moving.
    if (m_ScenaryDestroyPoint && t.Position().x < m_ScenaryDestroyPoint->Position().x) {
        // The piece goes back for reuse instead of being destroyed; with no pool manager it simply
        // stops where it is.
        if (InGamePoolManager* pool = InGamePoolManager::Instance()) pool->Return(&GetGameObject());
        else m_Work = false;
    }
}

// ---- blinking charge ----

void ScenaryC4::Start() { StartRoutine(CoBlink()); }

Engine::Routine ScenaryC4::CoBlink() {
    // Has no end of its own and blinks for as long as the routine runs. The glow object is checked
    // at each switch, so a charge without one just waits.
    for (;;) {
        if (m_GlowObject) m_GlowObject->SetActive(true);
        co_await Engine::WaitForSeconds(0.1f);
        if (m_GlowObject) m_GlowObject->SetActive(false);
        co_await Engine::WaitForSeconds(0.9f);
    }
}

}  // namespace Tarvex
