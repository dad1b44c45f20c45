#pragma once
#include "battle/ScriptedCourse.h"

namespace Tarvex {

class ArmoredStrike;

// The ticket battle for the scripted player: it takes the points in order,
// walking behind our armour and infantry while they push, and holds each
// one within its capture distance until it falls, fighting from there;
// between fights it walks over the boxes that fell for it. With the whole
// row ours the bleeding decides the rest, and it fights what comes. Set
// to lose, it takes no point and holds where it stands.
class ArmoredStrikeCourse : public IScriptedCourse {
public:
    explicit ArmoredStrikeCourse(const ArmoredStrike& mode) : m_Mode(mode) {}
    CourseStep NextStep(const PlayerController& soldier, float clock) override;

    // What it did (tests and logs).
    int PointsReached() const { return m_PointsReached; }
    int BoxesTaken() const { return m_BoxesTaken; }
    // The point it holds or heads for (-1: none).
    int Target() const { return m_LastTarget; }

    // Fires at enemies this close.
    float m_FireDistance = 13;
    // Stands this far inside a point's capture distance.
    float m_HoldMargin = 0.8f;
    // Walks over boxes this close when nobody is in range.
    float m_BoxReach = 9;
    // Keeps this far from enemy armour ahead while it is not at a point.
    float m_ArmourDistance = 11;
    // Seconds it waits behind enemy armour before it pushes on regardless;
    // it goes sooner once the armour is worn below this share of its health.
    float m_MaxHold = 45;
    float m_WornShare = 0.4f;
    // How far behind our lead it walks, and for how long at most a point.
    float m_LeadMargin = -2.0f;
    float m_MaxWait = 40;
    // Holds what it has once we hold this many points more than the enemy.
    int m_HoldLead = 4;

private:
    const ArmoredStrike& m_Mode;
    int m_PointsReached = 0;
    int m_BoxesTaken = 0;
    int m_LastTarget = -1;
    int m_BoxTarget = 0;
    float m_BoxX = 0;
    float m_NextLeap = 0;
    float m_NextGrenade = 0;
    float m_BlockedSince = -1;
    int m_WaitTarget = -1;
    float m_WaitingSince = 0;
};

}  // namespace Tarvex
