#include "battle/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InGameManager.h"
#include "battle/InGameUIManager.h"
#include "battle/InGameUnitManager.h"
#include "characters/Armor.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/PlayerController.h"
#include "characters/UnitInterfaces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/GuidedMissile.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

std::optional<PerkType> ScriptedPlayer::PerkFor(GameMode mode) {
    switch (mode) {
        case GameMode::ZombieInvasion:
        case GameMode::ZombieGunGame: return PerkType::Shotgunner;
        case GameMode::Termination: return PerkType::FieldMedic;
        default: return std::nullopt;
    }
}

ENGINE_REGISTER(ScriptedPlayer, Engine::Component) {
    c.Field("m_KeepDistance", &ScriptedPlayer::m_KeepDistance);
    c.Field("m_FireDistance", &ScriptedPlayer::m_FireDistance);
    c.Field("m_GrenadeInterval", &ScriptedPlayer::m_GrenadeInterval);
    c.Field("m_Enabled", &ScriptedPlayer::m_Enabled);
    c.Field("m_Leaps", &ScriptedPlayer::m_Leaps);
    c.Field("m_TakeCover", &ScriptedPlayer::m_TakeCover);
    c.Field("m_CoverSearch", &ScriptedPlayer::m_CoverSearch);
    c.Field("m_CrouchToFire", &ScriptedPlayer::m_CrouchToFire);
    c.Field("m_Bursts", &ScriptedPlayer::m_Bursts);
}

void ScriptedPlayer::Key(const std::string& key, bool down) {
    if (down == (m_Held.count(key) > 0)) return;
    if (down) {
        Engine::Input::InjectKeyDown(key);
        m_Held.insert(key);
    } else {
        Engine::Input::InjectKeyUp(key);
        m_Held.erase(key);
    }
}

void ScriptedPlayer::Tap(const std::string& key) {
    Engine::Input::InjectKeyDown(key);
    Engine::Input::InjectKeyUp(key);
}

void ScriptedPlayer::ReleaseAll() {
    for (const std::string& k : std::set<std::string>(m_Held)) Key(k, false);
    if (m_MouseDown) Engine::Input::InjectMouseButtonUp(0, Engine::Input::MousePosition());
    m_MouseDown = false;
}

void ScriptedPlayer::OnDisable() { ReleaseAll(); }

BaseCharacterController* ScriptedPlayer::NearestEnemy(Engine::Vector3 from) const {
    BaseCharacterController* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        // One on about its own level first: its shots go level, and one up
        // on a ledge or a roof comes down in time.
        const Engine::Vector3 at = u->GetTransform().Position();
        float d = std::fabs(at.x - from.x) + (std::fabs(at.y - from.y) > 1.2f ? 30.0f : 0.0f);
        // One its rounds did not touch for a while comes after the others.
        for (const auto& [unit, until] : m_Unhittable)
            if (unit.Get() == u && m_Clock < until) d += 60.0f;
        if (d < bestD) bestD = d, best = u;
    }
    return best;
}

float ScriptedPlayer::IncomingMissile(Engine::Vector3 me) const {
    // The nearest falling missile whose blast would reach the soldier.
    float best = 0, bestD = std::numeric_limits<float>::max();
    for (Weapon::GuidedMissile* missile : Engine::Runtime::Get().FindObjectsOfType<Weapon::GuidedMissile>()) {
        if (!missile->GetGameObject().ActiveInHierarchy()) continue;
        const float dx = missile->Destination().x - me.x;
        if (std::fabs(dx) < m_MissileDanger && std::fabs(dx) < bestD) {
            bestD = std::fabs(dx);
            best = dx == 0 ? 1.0f : dx;
        }
    }
    return best;
}

bool ScriptedPlayer::CoverSpot(Engine::Vector3 me, float enemyX, float& spot) const {
    // Unmoving obstacles that stop shots (soldiers may walk through those
    // that are only screens); the soldier stands just off the side away
    // from the enemy, and the enemy must still be beyond it.
    const int obstacle = Engine::Layers::NameToLayer("Obstacle");
    const float side = enemyX > me.x ? 1.0f : -1.0f;
    bool found = false;
    float best = std::numeric_limits<float>::max();
    for (Engine::BoxCollider2D* box : Engine::Runtime::Get().FindObjectsOfType<Engine::BoxCollider2D>()) {
        const Engine::GameObject& go = box->GetGameObject();
        if (go.Layer() != obstacle || !box->Enabled() || go.GetComponent<Health>()) continue;
        const Engine::Rigidbody2D* body = box->AttachedRigidbody();
        if (body && body->BodyType() == Engine::RigidbodyType2D::Dynamic) continue;
        const Engine::Vector3 scale = go.GetTransform().LossyScale();
        const float centre = go.GetTransform().Position().x + box->Offset().x * scale.x;
        const float half = 0.5f * box->Size().x * std::fabs(scale.x);
        const float nearEdge = centre - side * half, farEdge = centre + side * half;
        if ((enemyX - farEdge) * side < 1.0f) continue;  // the enemy is at it or past it
        const float x = nearEdge - side * 0.45f;
        if (std::fabs(x - me.x) > m_CoverSearch || std::fabs(x - me.x) >= best) continue;
        best = std::fabs(x - me.x);
        spot = x;
        found = true;
    }
    return found;
}

void ScriptedPlayer::Leap(bool right) {
    Key("A", false);
    Key("D", false);
    m_LeapKey = right ? "D" : "A";
    Tap(m_LeapKey);
}

Engine::Vector2 ScriptedPlayer::ScreenOf(Engine::Vector3 world) const {
    Engine::Gfx::Camera* camera = Engine::Gfx::Camera::Current();
    return camera ? camera->WorldToScreen(world) : Engine::Vector2{640, 360};
}

void ScriptedPlayer::Update() {
    PlayerController* soldier = PlayerController::Instance();
    if (!m_Enabled || !soldier || !soldier->DependenciesLoaded()) {
        ReleaseAll();
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    m_Clock += dt;
    m_RealClock += Engine::Time::UnscaledDeltaTime();
    // A key pressed for one frame comes up on the next.
    if (!m_PressedKey.empty()) {
        Key(m_PressedKey, false);
        m_PressedKey.clear();
    }
    InGameUIManager* ui = InGameUIManager::Instance();
    // Panels that open are closed first.
    if (ui && ui->IsChatContainerVisible()) {
        Tap("Escape");
        return;
    }
    const Health* health = soldier->GetGameObject().GetComponent<Health>();
    if (!health || health->Dead()) {
        ReleaseAll();
        return;
    }
    if (DoneFighting()) {
        // It stands in the open, heals nothing, and waits for the end.
        ReleaseAll();
        return;
    }
    // Hurt: heal, and leap away now and then.
    const bool hurt = m_LastHealth >= 0 && health->Value() < m_LastHealth;
    // A hit's harm counts what the armour took: once that is worn through,
    // the next such hit lands on the health in full.
    const Armor* armour = soldier->Armor();
    const float armourLeft = armour ? armour->Value() : 0.0f;
    if (hurt) NoteHit(m_LastHealth - health->Value() + std::max(m_LastArmour - armourLeft, 0.0f));
    m_LastHealth = health->Value();
    m_LastArmour = armourLeft;
    // Below half its health, or where the next of the heavy hits it has been
    // taking would finish it, it uses a kit it carries, on a mode's course too.
    if (HealsNow(health->Value(), health->MaxValue()) && !soldier->HealItems().empty()) Tap("H");
    if (PlayCourse(*soldier)) return;
    const Engine::Vector3 me = soldier->GetTransform().Position();
    if (!m_Home) m_Home = me.x;
    BaseCharacterController* enemy = NearestEnemy(me);
    const WeaponBase* weapon = soldier->CurrentWeapon();

    if (hurt) m_UnderFireUntil = m_Clock + 1.0f;
    const bool reloading = weapon && ReloadHoldsFire(*weapon);
    float move = 0;
    bool fire = false, duck = false, sprint = false;
    int leapSide = 0;  // a side leap this frame: toward +1 or -1
    // A side leap takes a second tap of its key on the next frame.
    const bool leapTapped = !m_LeapKey.empty();
    if (leapTapped) {
        Tap(m_LeapKey);
        m_LeapKey.clear();
    }
    float spot = 0;
    const bool covered = enemy && m_TakeCover && m_Goal == Goal::Win && CoverSpot(me, enemy->GetTransform().Position().x, spot);
    // A horde of biters is fought its own way (ScriptedPlayerBiters.cpp).
    BiterMoves biters;
    const bool againstBiters = enemy && m_Goal == Goal::Win && !covered && FightsBiters(*soldier, hurt, biters);
    if (hurt && m_Leaps && m_Clock >= m_NextLeap && !againstBiters) {
        if (!m_TakeCover && !HoldsItsFeet()) Tap("Space");
        else if (covered && std::fabs(spot - me.x) > 1.5f) leapSide = spot > me.x ? 1 : -1;
        m_NextLeap = m_Clock + 2.5f;
    }
    if (ui && ui->Visible(ui->SwitchWeaponButton()) && (againstBiters ? BiterTakesWeapon(*soldier) : TakesLyingWeapon(*soldier))) {
        std::erase_if(m_Dropped, [](const Engine::Handle<WeaponBase>& h) { return !h.Get(); });
        if (WeaponBase* current = soldier->CurrentWeapon()) m_Dropped.emplace_back(current);
        Tap("F");
    }
    if (SwapsNow(*soldier) || (againstBiters && biters.swap)) Press("Q");

    Engine::Vector3 aim = me + Engine::Vector3{soldier->Flipped() ? -8.0f : 8.0f, 1.2f, 0};
    if (enemy) {
        const Engine::Vector3 e = enemy->GetTransform().Position();
        const float dx = e.x - me.x, d = std::fabs(dx);
        const float toward = dx > 0 ? 1.0f : -1.0f;
        // It fights from well inside its weapon's reach, where the spread
        // still puts most rounds on a body.
        const float reach = weapon ? weapon->GetRange() : m_FireDistance;
        const float fireDistance = std::min(m_FireDistance, reach - 0.3f);
        float keep = std::max(std::min(std::clamp(0.55f * reach, 3.5f, m_KeepDistance), fireDistance - 1.6f), 1.5f);
        // An enemy that hurts only from closer than its own gun reaches (a
        // biter, a short-range gun) is kept outside that reach: it backs off
        // as soon as the enemy comes that near.
        const auto* attacker = dynamic_cast<const IAttackable*>(enemy);
        const float enemyReach = attacker ? attacker->AttackDistance() : 8.0f;
        const float safe = enemyReach + 1.5f;
        float backOff = keep - 2.5f;
        if (safe < fireDistance - 0.5f) {
            keep = std::max(keep, safe + 1.0f);
            backOff = std::max(backOff, safe);
        }
        if (covered) {
            // At the cover it holds still: down while it reloads or is hit, up to fire.
            if (std::fabs(spot - me.x) > 0.2f) move = spot > me.x ? 1.0f : -1.0f;
            else duck = reloading || m_Clock < m_UnderFireUntil;
        } else if (FallsBack(health->Value(), health->MaxValue(), !soldier->HealItems().empty(), d)) move = -toward;
        else if (d > keep + 1.5f) move = toward;
        else if (d < backOff) {
            move = -toward;
            // A biter outpaces a soldier walking backwards: it runs clear
            // (when nobody waits on that side) and turns to fire again.
            bool machine = false;
            sprint = enemyReach <= 3 && m_Clock >= m_CorneredUntil &&
                     EnemiesNear(me + Engine::Vector3{-toward * 4.0f, 0, 0}, 3.5f, machine) == 0;
        }
        else duck = m_CrouchToFire && enemyReach > 3;  // in its band: holds still, low (under a gunman's line) and fires
        if (!covered) {
            // Out of the reach of every enemy its gun outreaches: away from
            // those whose reach it stands in (more room while it reloads),
            // and no step toward the target into another's reach.
            const float margin = reloading ? 2.5f : 0.8f;
            const float push = ThreatPush(me, fireDistance, margin);
            if (push != 0) {
                move = push;
                duck = false;
                bool machine = false;
                sprint = enemyReach <= 3 && m_Clock >= m_CorneredUntil &&
                         EnemiesNear(me + Engine::Vector3{push * 4.0f, 0, 0}, 3.5f, machine) == 0;
            } else if (move != 0 && ThreatPush(me + Engine::Vector3{move * 0.6f, 0, 0}, fireDistance, margin) == -move) {
                move = 0;
                duck = m_CrouchToFire && enemyReach > 3;
            }
        }
        // A pickup near and the nearest enemy out of range: it goes for the pickup.
        float pickup = 0;
        if (!(covered && duck) && d > fireDistance && PickupInReach(me, m_PickupSearch, pickup) &&
            std::fabs(pickup - me.x) < d - 2)
            move = std::fabs(pickup - me.x) > 0.2f ? (pickup > me.x ? 1.0f : -1.0f) : 0.0f;
        float grab = 0;
        if (!covered && m_Goal == Goal::Win && GrabsInFight(*soldier, e.x, fireDistance, grab)) {
            move = std::fabs(grab - me.x) > 0.2f ? (grab > me.x ? 1.0f : -1.0f) : 0.0f;
            duck = false;
        }
        if (float lying = 0; !covered && BossWeaponToFetch(*soldier, fireDistance, lying))
            move = std::fabs(lying - me.x) > 0.2f ? (lying > me.x ? 1.0f : -1.0f) : 0.0f;
        aim = e + Engine::Vector3{0, 1.1f, 0};
        fire = d <= fireDistance && !(covered && duck);
        if (againstBiters) {
            move = biters.move;
            fire = biters.fire;
            sprint = duck = false;
            if (biters.leap != 0) leapSide = biters.leap;
            aim = biters.target + Engine::Vector3{0, 1.1f, 0};
        }
        WatchTarget(*enemy, fire && !reloading, dt);
        if (d <= 11 && m_Clock >= m_NextGrenade && !soldier->Grenades().empty() &&
            (againstBiters ? GrenadeAtBiters(e, health->Value() < 0.4f * health->MaxValue() && soldier->HealItems().empty())
                           : GrenadeWorthIt(e))) {
            Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, ScreenOf(aim));
            Tap("G");
            ++m_GrenadesThrown;
            m_NextGrenade = m_Clock + GrenadeInterval();
        }
    } else {
        // Nobody left: picks up what lies near, else goes back to where it
        // began and waits there. The next ones come to it, and it does not
        // stand at the doors they come out of.
        float pickup = 0;
        if (PickupInReach(me, m_PickupSearch, pickup)) move = pickup > me.x ? 1.0f : -1.0f;
        else if (std::fabs(*m_Home - me.x) > 2.0f) move = *m_Home > me.x ? 1.0f : -1.0f;
    }
    if (m_Goal == Goal::Win && !againstBiters) move = KeepsOffDoors(me, move);
    move = RoundMove(me, move);
    if (HoldsItsFeet()) sprint = false, leapSide = 0;
    // A missile seen coming: sprint out of its blast.
    const float missile = IncomingMissile(me);
    if (missile != 0) move = missile > 0 ? -1.0f : 1.0f;
    // Running into a wall gets it nowhere (and a runner does not fire): it
    // stands and fights there for a while.
    if (sprint && m_LastSprintX == me.x) m_CorneredUntil = m_Clock + 3;
    m_LastSprintX = sprint ? me.x : std::numeric_limits<float>::quiet_NaN();
    if (m_Clock < m_CorneredUntil) sprint = false;
    Key("Left Shift", missile != 0 || sprint);
    const float nearest = enemy ? std::fabs(enemy->GetTransform().Position().x - me.x) : 1e9f;
    const bool sheltered = covered && std::fabs(spot - me.x) <= 0.2f;
    if (weapon && ((!JustSwapped() && ReloadsNow(*weapon, nearest, sheltered)) || (againstBiters && biters.reload)))
        Tap("R");
    // Behind cover while reloading.
    Key("S", duck || (!m_TakeCover && reloading && move == 0));
    if (leapSide != 0 && !leapTapped) {
        Leap(leapSide > 0);
    } else if (!leapTapped) {
        Key("D", move > 0);
        Key("A", move < 0);
    }
    // The shot goes to the side of the cursor: it points just off the
    // soldier on the target's side. A press that fires nothing (the cursor
    // lay on a HUD button) moves the cursor elsewhere on that side.
    const float side = aim.x < me.x ? -1.0f : 1.0f;
    const int clip = weapon ? weapon->CurrentAmmoInClip() : 0;
    if (!(fire && !reloading) || clip != m_LastClip) m_DryPull = 0;
    else if ((m_DryPull += dt) > 0.5f) {
        m_DryPull = 0;
        m_CursorSpot = (m_CursorSpot + 1) % 4;
    }
    m_LastClip = clip;
    static const Engine::Vector3 spots[] = {{3.0f, 1.2f, 0}, {2.0f, 3.0f, 0}, {5.0f, 2.2f, 0}, {1.2f, 0.4f, 0}};
    const Engine::Vector3 cursor = spots[m_CursorSpot];
    FireAt(me + Engine::Vector3{side * cursor.x, cursor.y, 0}, fire && !reloading);
    if (m_Clock >= m_NextReport) {
        m_NextReport = m_Clock + 5;
        Report(*soldier, enemy);
    }
}

void ScriptedPlayer::WatchTarget(BaseCharacterController& enemy, bool firing, float dt) {
    // A target whose health does not move while it is fired at (behind
    // something, up on a ledge out of the line of fire) is left for a while.
    const Health* h = enemy.GetGameObject().GetComponent<Health>();
    if (!h) return;
    if (m_Target.Get() != &enemy || h->Value() < m_TargetHealth) {
        m_Target = Engine::Handle<BaseCharacterController>(&enemy);
        m_TargetHealth = h->Value();
        m_FiredAtTarget = 0;
        return;
    }
    if (firing) m_FiredAtTarget += dt;
    if (m_FiredAtTarget < 2.5f) return;
    std::erase_if(m_Unhittable, [this](const auto& e) { return !e.first.Get() || e.second <= m_Clock; });
    m_Unhittable.emplace_back(Engine::Handle<BaseCharacterController>(&enemy), m_Clock + 6.0f);
    m_Target = {};
}

bool ScriptedPlayer::DoneFighting() const {
    if (m_Goal != Goal::Lose) return false;
    const InGameManager* manager = InGameManager::Instance();
    return manager && manager->Bodycount() >= 1;
}

void ScriptedPlayer::FireAt(Engine::Vector3 at, bool fire) {
    // The trigger held while the target is in reach (let go for a moment
    // every 0.6 s, as a finger does), or short bursts (0.4 s out of 0.6 s).
    m_FireTimer += Engine::Time::DeltaTime();
    if (m_FireTimer > 0.6f) m_FireTimer = 0;
    const bool pull = fire && m_FireTimer < (m_Bursts ? 0.4f : 0.55f);
    const Engine::Vector2 cursor = ScreenOf(at);
    Engine::Input::InjectPointerMove(Engine::Input::MousePointerId, cursor);
    if (pull && !m_MouseDown) {
        Engine::Input::InjectMouseButtonDown(0, cursor);
        m_MouseDown = true;
        ++m_Shots;
    } else if (!pull && m_MouseDown) {
        Engine::Input::InjectMouseButtonUp(0, cursor);
        m_MouseDown = false;
    }
}

}  // namespace Tarvex
