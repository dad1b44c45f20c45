#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameMode.h"
#include "app/PerkType.h"
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tarvex {

class BaseCharacterController;
class HumanoidAIController;
class PlayerController;
class WeaponBase;

// A scripted player for tests and unattended runs: it plays the local
// soldier through the device input only (keys and mouse injected into the
// engine's input, as a person would), never by calling the soldier or its
// weapons. It walks toward the nearest enemy, keeps a fighting distance,
// fires at it from outside the reach of enemies its gun outreaches (where
// they stop to fire or bite), leaves a target its rounds do not touch for
// another, reloads, leaps away when hurt, crouches while reloading,
// sprints out of a falling missile's blast, throws grenades at groups,
// waits where it began while no enemy is left,
// heals, picks up weapons and boxes in reach, uses what it can interact
// with and closes panels that open. Against a horde of biters it gives way
// while it fires (ScriptedPlayerBiters.cpp). With cover on, it fights from behind
// the nearest obstacle that stands between it and the enemy and ducks
// there while it reloads or is under fire.
//
// Where the active mode has a course of its own (the training course, the
// range), it follows that course's steps instead, and it presses the
// interact key only at the object the course names.
//
// Its goal: to win, or to lose (it fights until its first kill, then stands
// in the open without healing or cover until it dies).
class ScriptedPlayer : public Engine::Component {
    ENGINE_COMPONENT(ScriptedPlayer)
public:
    enum class Goal { Win, Lose };

    void Update() override;
    void OnDisable() override;

    // Scene data.
    float m_KeepDistance = 7;   // preferred distance to the target
    float m_FireDistance = 13;  // fires from this close
    float m_GrenadeInterval = 9;
    float m_MissileDanger = 11;  // runs from a missile falling this close
    bool m_Enabled = true;
    // Leaps away from fire when hit (side leaps toward its cover when it has one).
    bool m_Leaps = true;
    // Fights from behind cover: an obstacle at most this far that stands
    // between the soldier and the enemy.
    bool m_TakeCover = false;
    float m_CoverSearch = 12;
    Goal m_Goal = Goal::Win;
    // Walks over pickups and supply boxes this close when the fight allows.
    float m_PickupSearch = 14;
    // In its fighting band it holds still and crouches to fire (a lower
    // body under the enemies' line of fire).
    bool m_CrouchToFire = true;
    // Fires short bursts instead of holding the trigger.
    bool m_Bursts = false;

    // What it did (tests and logs).
    int Shots() const { return m_Shots; }
    int Grenades() const { return m_GrenadesThrown; }
    int PanelsClosed() const { return m_PanelsClosed; }
    // How far an enemy soldier fires from at the soldier standing at `at`:
    // its attack distance, or farther while one of its side stands just in
    // front of it (it fires over the other's shoulder).
    static float ReachOf(const HumanoidAIController& enemy, Engine::Vector3 at);
    // The perk it takes on the loadout screen before a battle of `mode` when
    // it would not keep the profile's: against zombies alone (ZombieInvasion,
    // ZombieGunGame) the Shotgunner, for its extra health and the shotguns
    // its class adds to the weapon boxes; for the long boss hunt
    // (Termination) the FieldMedic, for its extra kits and stronger healing.
    // None elsewhere.
    static std::optional<PerkType> PerkFor(GameMode mode);
    // Plays with the arena reading of Onslaught and GunGame in any battle.
    bool m_ArenaTactics = false;

private:
    void Key(const std::string& key, bool down);
    void Tap(const std::string& key);
    void ReleaseAll();
    BaseCharacterController* NearestEnemy(Engine::Vector3 from) const;
    // Signed distance to the nearest dangerous missile's target, 0 if none.
    float IncomingMissile(Engine::Vector3 me) const;
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const;
    // Where to stand behind the nearest cover from an enemy at enemyX:
    // false when no obstacle in reach stands between them.
    bool CoverSpot(Engine::Vector3 me, float enemyX, float& spot) const;
    // A side leap: the move key tapped twice on two frames.
    void Leap(bool right);
    // A key held for one frame, at most every few tenths of a second.
    void Press(const std::string& key);
    // Holds exactly these keys (and the one pressed for this frame).
    void HoldOnly(const std::set<std::string>& keys);
    // A click on a widget through the pointer, after a short reaction time
    // once it can be clicked; true on the frame it clicks.
    bool Click(Engine::GameObject* button);
    // The mode's own course, when it has one; false leaves the frame to the
    // fighting.
    bool PlayCourse(PlayerController& soldier);
    // The goal is to lose and the first kill is made.
    bool DoneFighting() const;
    // Aims at a point and fires short bursts at it.
    void FireAt(Engine::Vector3 at, bool fire);
    // Judgement in a fight. Reload now: an empty magazine, or a low one
    // while nobody is close or from behind cover.
    bool ReloadsNow(const WeaponBase& weapon, float enemyDistance, bool sheltered) const;
    // Living enemies within `radius` across of a point (and whether one is a machine).
    // `toughest`, when given: the most health left among them.
    int EnemiesNear(Engine::Vector3 at, float radius, bool& machine, float* toughest = nullptr) const;
    // Which way out of the reach of enemies its gun outreaches (-1, +1), 0
    // when it stands in none or is held from both sides.
    float ThreatPush(Engine::Vector3 at, float fireDistance, float margin) const;
    // A grenade goes at a group or a machine, not at a lone soldier.
    bool GrenadeWorthIt(Engine::Vector3 target) const;
    // Against biters a grenade waits for a crowd (ScriptedPlayerBiters.cpp).
    bool GrenadeAtBiters(Engine::Vector3 target, bool lastStand) const;
    // Whether to use a kit now: below half its health, or where the health
    // left is not much more than the heaviest hit of the last while (after
    // a rocket that took 60 the next may take 90).
    bool HealsNow(float health, float maxHealth) const;
    // Remembers a hit's harm (the heaviest of the last while).
    void NoteHit(float harm);
    float m_HeavyHit = 0;
    float m_HeavyHitAt = -100;
    // Hurt with nothing left to heal: it backs off while it fights.
    bool FallsBack(float health, float maxHealth, bool hasHealItems, float enemyDistance) const;
    // The nearest pickup or supply box within `reach` across, at about the
    // soldier's level: false when there is none.
    bool PickupInReach(Engine::Vector3 me, float reach, float& x) const;
    // The weapon lying in the soldier's reach that it may take (none that
    // it threw away itself).
    const WeaponBase* LyingWeaponInReach(const PlayerController& soldier) const;
    // The nearest gun on the ground within `reach` across and `rise` up or
    // down of `me` that `wanted` accepts (none that it threw away itself).
    const WeaponBase* NearestLyingWeapon(Engine::Vector3 me, float reach, float rise,
                                         const std::function<bool(const WeaponBase&)>& wanted) const;
    // Takes a lying weapon for one that has no rounds left, or one worth
    // clearly more in a gunfight (and not of a shorter reach than riflemen fire from).
    bool TakesLyingWeapon(const PlayerController& soldier) const;
    // What a gun is worth in a gunfight with soldiers (harm per second that
    // meets a body, its reloads weighed as time under fire).
    static float GunfightWorth(const WeaponBase& weapon);
    // How long an empty gun takes to be full again, from its own figures.
    static float RefillTime(const WeaponBase& weapon);
    // Harm per second over a magazine and its refill (weighed `reloadWeight`
    // times) for the share of rounds that meet a body `distance` off, each
    // round worth `bodies` bodies.
    static float HarmPerSecond(const WeaponBase& weapon, float distance, float bodies, float reloadWeight);
    // Draws the holstered weapon: the long gun instead of a handgun, a
    // loaded weapon instead of an empty one.
    bool SwapsToHolstered(const PlayerController& soldier) const;
    // On a mode's course: draws the holstered gun again when it is worth
    // clearly more in a gunfight than the one in hand and has rounds (a dry
    // gun put away for the sidearm is refilled in the holster by the next
    // supplies) - a loaded one at once, a dry one when the gun in hand needs
    // its own reload or nobody is near.
    bool SwapsBackToStronger(const PlayerController& soldier) const;
    // Notes a target its rounds leave untouched (see NearestEnemy).
    void WatchTarget(BaseCharacterController& enemy, bool firing, float dt);
    // The field and the two guns (ScriptedPlayerField.cpp), read so in the
    // arena modes of doors and waves (Onslaught, GunGame). The nearest
    // living enemy's distance across on about its level.
    float NearestEnemyDistance(Engine::Vector3 me) const;
    bool ReadsTheArena() const;
    // Whether to press the swap key now: the loaded holstered gun for a dry
    // one in a fight, the dry holstered one drawn to reload while nobody is
    // near, else as SwapsToHolstered.
    bool SwapsNow(const PlayerController& soldier);
    // A swap for a magazine was just pressed: no reload key meanwhile.
    bool JustSwapped() const;
    // The move with the spawn doors kept at a distance (and out of the dead
    // ends behind the end doors): away when it stands at one, no step into one.
    float KeepsOffDoors(Engine::Vector3 me, float move) const;
    // A pickup worth a few steps in a fight (a medikit while hurt, armour
    // while its own is worn, a grenade) that lies clear of the enemies:
    // false when there is none.
    bool GrabsInFight(const PlayerController& soldier, float enemyX, float fireDistance, float& x) const;
    // A reload that keeps the trigger from firing: a magazine's, or a gun fed
    // shell by shell with none in it yet (the next shot ends that reload).
    bool ReloadHoldsFire(const WeaponBase& weapon) const;
    static constexpr float kGrabReach = 7.0f;
    static constexpr float kDoorReach = 3.0f, kLitDoorReach = 4.5f;
    float m_SwappedForClipAt = -10;
    // Against biters (enemies that hurt only from arm's length): the
    // frame's moves, when every enemy near is one (false leaves the frame
    // to the ordinary fighting).
    struct BiterMoves {
        float move = 0;     // -1, 0, +1
        bool fire = false;
        float aimSide = 0;  // which side it fires to
        Engine::Vector3 target{};  // the nearest biter on that side
        int leap = 0;       // a side leap this frame toward -1 or +1
        bool reload = false;  // tops the magazine up now
        bool swap = false;    // draws the other gun now
    };
    bool FightsBiters(const PlayerController& soldier, bool hurt, BiterMoves& out);
    // Open ground from the soldier to the next wall or solid cover that way.
    float RoomToWall(Engine::Vector3 me, float side) const;
    // Against biters: takes a lying weapon that deals more harm per second,
    // reloads counted, or any in place of one with no rounds left.
    bool BiterTakesWeapon(const PlayerController& soldier) const;
    // Whether a gun would be taken for the one in hand against biters, and
    // where the nearest such gun lies on the soldier's level within reach.
    static bool BiterBetterGun(const WeaponBase& current, const WeaponBase& next);
    bool BetterGunLying(const PlayerController& soldier, float reach, float& x) const;
    // Keeps its move keys from reading as a side leap.
    void SteadyBiterMove(BiterMoves& out);
    // Where to hold against biters: inside the end door with the longest way
    // from the next door in, so that the end door's biters come out in front
    // and the rest come from the other side one after another (none in a
    // scene without such a door).
    std::optional<float> BiterPost(Engine::Vector3 me, const std::vector<float>& doors, float& endSide) const;
    // Against a boss (ScriptedPlayerBoss.cpp): the toughest enemy alive, if
    // one is a boss; how often a gun staggers a unit of that resistance; and
    // which of two guns it fights the boss with (none without a boss).
    const BaseCharacterController* Boss() const;
    static float StaggersPerSecond(const WeaponBase& weapon, int resistance);
    std::optional<bool> BossWeaponChoice(const WeaponBase& current, const WeaponBase& next) const;
    // A grenade thrown at this point would land on the boss.
    bool GrenadeAtBoss(Engine::Vector3 target) const;
    // A better gun to walk to in a boss fight (its x), false when none.
    bool BossWeaponToFetch(const PlayerController& soldier, float fireDistance, float& x) const;
    // In the mutation mode (ScriptedPlayerRounds.cpp): whether a rule of the
    // wave's draw holds (the rule's key; false in other modes), and the
    // draw as the slot machine shows it, for the debug line.
    bool RuleHolds(std::string_view key) const;
    std::string RoundReading() const;
    // Seconds between grenades (sooner while they are not used up).
    float GrenadeInterval() const;
    // The frame's move as the mutation mode's field and rules allow: held
    // to the ground between the doors the enemies come out of, and still
    // while the soldier runs ten times its pace (unchanged in other modes).
    float RoundMove(Engine::Vector3 me, float move) const;
    // No leaps and no sprints while the soldier runs ten times its pace:
    // either throws it the length of the field.
    bool HoldsItsFeet() const;
    // A debug line (with --verbose) on how the fight stands.
    void Report(PlayerController& soldier, const BaseCharacterController* enemy) const;

    std::set<std::string> m_Held;
    // Where it began the fight (it waits there between waves).
    std::optional<float> m_Home;
    // Against biters: the side it fires to (-1, +1; 0 none yet).
    int m_BiterSide = 0;
    // Its last move against biters, since when, and when each move key (left, right) was let go.
    float m_BiterMove = 0;
    float m_BiterMoveSince = 0;
    float m_BiterKeyUp[2] = {-1, -1};
    // Its post against biters, once looked for, and the side of its end door.
    std::optional<float> m_BiterPost;
    float m_BiterPostEnd = 0;
    bool m_BiterPostLooked = false;
    // The target it fires at, its health when it was last hurt, and how long
    // it has been fired at since; targets left for a while, with until when.
    Engine::Handle<BaseCharacterController> m_Target;
    float m_TargetHealth = 0;
    float m_FiredAtTarget = 0;
    std::vector<std::pair<Engine::Handle<BaseCharacterController>, float>> m_Unhittable;
    // Weapons it left lying for another: not taken back.
    std::vector<Engine::Handle<WeaponBase>> m_Dropped;
    bool m_MouseDown = false;
    float m_NextGrenade = 3;
    float m_NextLeap = 0;
    float m_UnderFireUntil = 0;
    std::string m_LeapKey;
    float m_LastHealth = -1;
    float m_LastArmour = 0;
    float m_FireTimer = 0;
    // The trigger held without a round leaving (seconds), the magazine's
    // count last frame and which cursor place it uses.
    float m_DryPull = 0;
    int m_LastClip = -1;
    int m_CursorSpot = 0;
    // Where it ran from last frame, and until when a wall keeps it from running.
    float m_LastSprintX = 0;
    float m_CorneredUntil = 0;
    float m_Clock = 0;
    // Runs while the battle is paused too (presses and clicks on screens).
    float m_RealClock = 0;
    float m_NextReport = 0;
    int m_Shots = 0;
    int m_GrenadesThrown = 0;
    std::string m_PressedKey;
    float m_NextPress = 0;
    float m_ClickableSince = -1;
    int m_PanelsClosed = 0;
};

}  // namespace Tarvex
