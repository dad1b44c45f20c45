// The scripted player against a horde of biters (enemies that hurt only
// from arm's length). It walks backwards away from the nearest biter while it
// fires at it (a biter walks slower than a soldier), as long as there is room
// behind: it does not back into a wall, a door they come out of, or the
// biters coming the other way. It keeps firing to one side until that side
// is clear (held from both sides, through the thinner one first), tops its
// magazine up while nobody is close, goes to meet a straggler when nobody
// is behind it, and takes the supplies near it when it can get there first.
// It holds a post inside an end door, draws its other gun when the magazine
// runs dry with a biter near (if that gun is about as strong), and takes a
// lying gun that deals clearly more harm per second. A pellet gun waits
// until its shells stay on a body, and a grenade waits for a crowd or a
// giant (or for its last stand: low, with nothing left to heal).
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InGameUnitManager.h"
#include "battle/ScriptedPlayer.h"
#include "characters/BaseCharacterController.h"
#include "characters/Health.h"
#include "characters/HumanoidAIController.h"
#include "characters/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/WeaponBase.h"

namespace Tarvex {

namespace {

// Reach at or under which an enemy counts as a biter.
constexpr float kBiterReach = 3.0f;
// Enemies this far across are the ones that shape the fight.
constexpr float kHordeWatch = 16.0f;
// How far a biter may come before the soldier gives way (beyond its reach).
constexpr float kBiteMargin = 2.2f;
// A door biters come out of is kept this far off: the next one may step out beside the soldier.
constexpr float kDoorBerth = 3.0f;
// It turns to the other side once a biter there is this much nearer.
constexpr float kSwitchMargin = 1.5f;
// Biters this near count toward a side's weight.
constexpr float kCloseBy = 5.0f;
// A biter nearer than this stands round the muzzle: rounds pass it by.
constexpr float kPointBlank = 1.1f;
// A lying gun is taken for one whose harm per second it outdoes this many times.
constexpr float kBetterGun = 1.2f;
// The share of a round's bodies that have another close behind them in a horde.
constexpr float kBehindShare = 0.5f;
// How far off it fights biters.
constexpr float kFightDistance = 5.0f;
// A pellet gun fires from where its spread opens to no more than half a
// body's height, at least from this near, and gives way this far inside that.
constexpr float kHalfBody = 0.9f;
constexpr float kPelletMin = 3.5f;
constexpr float kPelletGive = 1.5f;
// A grenade is thrown at biters only where this many stand within a blast's
// width: fewer are shot down as fast, and the soldier carries only two.
constexpr int kBiterCrowd = 4;
// ... or two, low on health with nothing left to heal: a grenade kept is no use to the fallen.
constexpr int kLastStandCrowd = 2;
constexpr float kBlastWidth = 3.0f;
// ... or one biter with more health than this left (a giant).
constexpr float kGiantHealth = 1000.0f;
// A gun of shorter reach is left lying.
constexpr float kSureMin = 4.5f;
// A magazine with less than this share left is topped up while nobody is close.
constexpr float kTopUpShare = 0.75f;
// A move key is held at least this long, and not pressed again sooner after it is let go.
constexpr float kKeyHold = 0.3f;
// An end door stands at most this far from its wall; the post is this far in from it,
// and at least this far from the next door in.
constexpr float kEndDoor = 6.0f;
constexpr float kPostInset = 11.0f;
constexpr float kPostLead = 15.0f;
// Off its post by more than this, it walks back while the way is clear.
constexpr float kPostSlack = 1.0f;
// It gives way at most this far behind its post.
constexpr float kPostBack = 2.0f;
// A biter this near while the magazine is empty: it draws the other gun if that one is loaded.
constexpr float kDrawNear = 3.5f;
// ... as long as that one does at least this share of the harm per second.
constexpr float kAsStrong = 0.8f;

}  // namespace

float ScriptedPlayer::RoomToWall(Engine::Vector3 me, float side) const {
    // Walls and solid cover at chest height; banks and mounds lie lower and
    // are walked over.
    const Engine::Vector2 from{me.x, me.y + 1.6f};
    const std::uint32_t mask = Engine::Layers::GetMask({"Ground", "Obstacle"});
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(from, {side, 0}, 60.0f, mask))
        if (hit.collider && !hit.collider->IsTrigger()) return hit.distance;
    return 60.0f;
}

bool ScriptedPlayer::FightsBiters(const PlayerController& soldier, bool hurt, BiterMoves& out) {
    const Engine::Vector3 me = soldier.GetTransform().Position();
    // The nearest biter and how many stand near on each side (index 0 left, 1 right).
    float nearest[2] = {1e9f, 1e9f};
    Engine::Vector3 at[2] = {me, me};
    int close[2] = {0, 0};
    bool any = false;
    for (BaseCharacterController* u : Engine::Runtime::Get().FindObjectsOfType<BaseCharacterController>()) {
        if (u->UnitTeam() != UnitTeam::Enemy) continue;
        const Health* h = u->GetGameObject().GetComponent<Health>();
        if (!h || h->Dead()) continue;
        const Engine::Vector3 p = u->GetTransform().Position();
        const float dx = p.x - me.x;
        if (std::fabs(p.y - me.y) > 3.0f) continue;
        const auto* ai = dynamic_cast<const HumanoidAIController*>(u);
        // A gunman or a machine near: the ordinary fighting holds.
        if (!ai || ai->ActualAttackDistance() > kBiterReach) {
            if (std::fabs(dx) <= kHordeWatch) return false;
            continue;
        }
        any = true;
        const int s = dx < 0 ? 0 : 1;
        if (std::fabs(dx) < nearest[s]) nearest[s] = std::fabs(dx), at[s] = p;
        if (std::fabs(dx) < kCloseBy) ++close[s];
    }
    if (!any) return false;

    const WeaponBase* weapon = soldier.CurrentWeapon();
    const bool reloading = weapon && weapon->Reloading();
    const float reach = weapon ? weapon->GetRange() : m_FireDistance;
    float fireDistance = std::min(m_FireDistance, reach - 0.3f);
    // A gun of many pellets fires from where its spread still puts them on
    // a body (farther off most fly past: a wasted shell costs a slow reload),
    // and gives way a little inside that.
    const bool pellets = weapon && weapon->Pellets() > 1;
    if (pellets) fireDistance = std::min(fireDistance, std::max(kPelletMin, kHalfBody / std::max(weapon->GetAccuracy(), 0.01f)));
    // It starts to give way at about two thirds of its reach, earlier while it reloads.
    float giveWay = reloading ? fireDistance : std::clamp(fireDistance - 3.0f, 4.5f, 7.5f);
    if (pellets && !reloading) giveWay = std::min(giveWay, fireDistance - kPelletGive);
    const int front = nearest[0] <= nearest[1] ? 0 : 1;
    const int back = 1 - front;
    const float frontSide = front == 0 ? -1.0f : 1.0f;  // where the nearest biter is
    const float n = nearest[front];
    // Room to back away: up to the wall behind, or to where the biters behind would reach it.
    float room = std::min(RoomToWall(me, -frontSide) - 0.6f, nearest[back] - kBiterReach - kBiteMargin);
    // The doors they come out of count as biters about to appear.
    float door[2] = {1e9f, 1e9f};
    std::vector<float> doors;
    if (const InGameUnitManager* units = InGameUnitManager::Instance())
        for (const Engine::Transform* point : units->SpawnPoints()) {
            if (!point || std::fabs(point->Position().y - me.y) > 3.0f) continue;
            const float dx = point->Position().x - me.x;
            float& d = door[dx < 0 ? 0 : 1];
            d = std::min(d, std::fabs(dx));
            doors.push_back(point->Position().x);
        }
    room = std::min(room, door[back] - kDoorBerth);
    if (!m_BiterPostLooked) {
        m_BiterPostLooked = true;
        m_BiterPost = BiterPost(me, doors, m_BiterPostEnd);
    }
    // Between waves it waits at its post too; it gives way no farther than
    // a little behind it, off the end door's biters.
    if (m_BiterPost) {
        m_Home = *m_BiterPost;
        // How far inward of its post it stands (the end door is outward).
        const float depth = (*m_BiterPost - me.x) * m_BiterPostEnd;
        if (-frontSide == m_BiterPostEnd) room = std::min(room, kPostBack + depth);
    }

    // It keeps firing to one side until that side is clear or the other
    // comes clearly nearer: rounds split between two sides kill nobody.
    int side = m_BiterSide;
    const auto index = [](int s) { return s < 0 ? 0 : 1; };
    const bool squeezed = nearest[back] < giveWay && !(room > 0.8f && nearest[back] > n + 1.0f);
    const auto hittable = [&](int s) { return nearest[index(s)] >= kPointBlank && nearest[index(s)] <= fireDistance; };
    // A new side when the old one is clear, when its nearest stands round
    // the muzzle while the other side can be hit, or when the other side's
    // nearest has come clearly nearer and close.
    const bool keep = side != 0 && hittable(side) &&
                      !(nearest[index(-side)] + kSwitchMargin < nearest[index(side)] && nearest[index(-side)] < giveWay);
    if (!keep) {
        side = front == 0 ? -1 : 1;
        // Held from both sides: it breaks out through the thinner side,
        // the one with fewer biters close.
        if (squeezed && close[0] != close[1]) side = close[0] < close[1] ? -1 : 1;
        if (!hittable(side) && hittable(-side)) side = -side;
    }
    m_BiterSide = side;
    out = {};
    out.aimSide = static_cast<float>(side);
    out.target = at[index(side)];
    out.fire = nearest[index(side)] <= fireDistance;
    if (n < giveWay && room > 0.8f && nearest[back] > n + 1.0f) {
        out.move = -frontSide;
        // One within reach and the way behind clear: a side leap away.
        if (hurt && m_Leaps && n < kBiterReach + 0.5f && room > 5.0f && m_Clock >= m_NextLeap) {
            out.leap = out.move > 0 ? 1 : -1;
            m_NextLeap = m_Clock + 2.5f;
        }
    } else if (n >= giveWay) {
        const int nearDoor = door[0] <= door[1] ? 0 : 1;
        if (door[nearDoor] < kDoorBerth + 0.5f && nearest[1 - nearDoor] > giveWay) {
            // It steps off a door it stands by, the way with more room.
            out.move = nearDoor == 0 ? 1.0f : -1.0f;
        } else if (m_BiterPost && std::fabs(*m_BiterPost - me.x) > kPostSlack &&
                   nearest[*m_BiterPost < me.x ? 0 : 1] > giveWay + 3.0f) {
            // Back to its post while the way there is clear.
            out.move = *m_BiterPost < me.x ? -1.0f : 1.0f;
        } else if (n > fireDistance - 1.0f && nearest[back] > fireDistance + 3.0f &&
                   (!m_BiterPost || std::fabs(me.x + frontSide - *m_BiterPost) < 6.0f)) {
            // The nearest out of reach and nobody behind: it goes to meet
            // it (one that lingers far off would hold the battle up), not
            // far from its post.
            out.move = frontSide;
        }
        // A magazine under three quarters is topped up while nobody is
        // close: the next biters are met with a full one.
        if (weapon && !reloading && weapon->CurrentAmmo() > 0 &&
            static_cast<float>(weapon->CurrentAmmoInClip()) < kTopUpShare * static_cast<float>(weapon->GetClipSize()) &&
            nearest[0] > giveWay + 1.5f && nearest[1] > giveWay + 1.5f)
            out.reload = true;
    }
    // Supplies near (boxes, medikits, ammunition): taken when it gets there
    // and back before the biters on that side come within reach.
    // So is a gun on the ground it would take for the one in hand, before
    // the supplies, and worth a closer call: it only has to be reached
    // before a biter is within reach of it.
    const auto fetch = [&](float x, bool gun) {
        const float dp = std::fabs(x - me.x);
        const int ps = x < me.x ? 0 : 1;
        const bool safe = gun ? nearest[ps] - dp > kBiterReach && nearest[1 - ps] > kBiterReach
                              : nearest[ps] - 1.8f * dp > kBiterReach + 1.5f && nearest[1 - ps] > kBiterReach + 1.0f;
        if (dp <= 0.2f || !safe) return false;
        out.move = ps == 0 ? -1.0f : 1.0f;
        return true;
    };
    float pickup = 0;
    if (!(BetterGunLying(soldier, m_PickupSearch, pickup) && fetch(pickup, true)) && PickupInReach(me, m_PickupSearch, pickup))
        fetch(pickup, false);
    // An empty magazine with a biter near: the other gun, when it is loaded
    // and about as strong, fires sooner than a reload ends (a weaker one
    // drawn would leave the stronger one empty in the holster).
    if (const WeaponBase* alt = soldier.AltWeapon(); weapon && alt && !reloading && weapon->CurrentAmmoInClip() == 0 &&
                                                     alt->CurrentAmmoInClip() > 0 && std::min(nearest[0], nearest[1]) < kDrawNear) {
        const auto power = [](const WeaponBase& w) { return w.m_Damage * static_cast<float>(std::max(w.Pellets(), 1)) / std::max(w.m_FireRate, 0.01f); };
        out.swap = power(*alt) >= kAsStrong * power(*weapon);
    }
    SteadyBiterMove(out);
    return true;
}

std::optional<float> ScriptedPlayer::BiterPost(Engine::Vector3 me, const std::vector<float>& doors, float& endSide) const {
    if (doors.size() < 3) return std::nullopt;
    std::vector<float> xs = doors;
    std::sort(xs.begin(), xs.end());
    std::optional<float> post;
    float bestLead = kPostLead;
    for (const float side : {-1.0f, 1.0f}) {
        const float end = side < 0 ? xs.front() : xs.back();
        const float next = side < 0 ? xs[1] : xs[xs.size() - 2];
        const float wall = me.x + side * RoomToWall(me, side);
        if (std::fabs(wall - end) > kEndDoor) continue;
        const float at = end - side * kPostInset;
        const float lead = (at - next) * side;
        if (lead >= bestLead) bestLead = lead, post = at, endSide = side;
    }
    return post;
}

bool ScriptedPlayer::GrenadeAtBiters(Engine::Vector3 target, bool lastStand) const {
    bool machine = false;
    float toughest = 0;
    const int near = EnemiesNear(target, kBlastWidth, machine, &toughest);
    // A giant within the blast is worth a grenade on its own: it takes as
    // long to shoot down as a crowd.
    if (toughest > kGiantHealth) return true;
    // A grenade that is not used up goes at any biter.
    const int crowd = RuleHolds("RuleBomberman") ? 1 : lastStand ? kLastStandCrowd : kBiterCrowd;
    return near >= crowd;
}

bool ScriptedPlayer::BiterTakesWeapon(const PlayerController& soldier) const {
    const WeaponBase* current = soldier.CurrentWeapon();
    if (!current) return true;
    const WeaponBase* next = LyingWeaponInReach(soldier);
    return next && BiterBetterGun(*current, *next);
}

bool ScriptedPlayer::BiterBetterGun(const WeaponBase& current, const WeaponBase& next) {
    if (next.IsAmmoOut()) return false;
    if (current.IsAmmoOut()) return true;
    // Harm per second that meets a body a few steps off, counting the
    // bodies a round goes on through when the horde stands close (every
    // second one has another behind it).
    const auto sustained = [](const WeaponBase& w) {
        float bodies = 1, harm = 1;
        for (int i = 0; i < w.Penetration(); ++i) {
            harm *= 1 - w.PenetrationDamageFallOff();
            bodies += kBehindShare * harm;
        }
        return HarmPerSecond(w, kFightDistance, bodies, 1);
    };
    return next.GetRange() >= kSureMin && sustained(next) > kBetterGun * sustained(current);
}

bool ScriptedPlayer::BetterGunLying(const PlayerController& soldier, float reach, float& x) const {
    // The nearest gun on the ground it would take for the one in hand, on its own level.
    const WeaponBase* current = soldier.CurrentWeapon();
    if (!current) return false;
    const WeaponBase* gun = NearestLyingWeapon(soldier.GetTransform().Position(), reach, 1.0f,
                                               [current](const WeaponBase& w) { return BiterBetterGun(*current, w); });
    if (gun) x = gun->GetTransform().Position().x;
    return gun != nullptr;
}

void ScriptedPlayer::SteadyBiterMove(BiterMoves& out) {
    // Two presses of a move key in quick succession are a side leap: a key
    // let go is not pressed again at once, and one pressed is held a moment.
    const auto key = [](float move) { return move < 0 ? 0 : 1; };
    if (out.leap == 0) {
        if (m_BiterMove != 0 && out.move == 0 && m_Clock - m_BiterMoveSince < kKeyHold) out.move = m_BiterMove;
        if (out.move != 0 && out.move != m_BiterMove && m_Clock - m_BiterKeyUp[key(out.move)] < kKeyHold)
            out.move = m_BiterMove == -out.move ? 0.0f : m_BiterMove;
    }
    if (out.move != m_BiterMove) {
        if (m_BiterMove != 0) m_BiterKeyUp[key(m_BiterMove)] = m_Clock;
        m_BiterMoveSince = m_Clock;
        m_BiterMove = out.move;
    }
}

}  // namespace Tarvex
