/*
 * Splits a unit's abilities into separate abstract interfaces, so a class implements just those it
 * supports. UnitSpawnList reaches them by dynamic_cast from a BaseCharacterController, so a null
 * result means the unit lacks that ability.
 */
#pragma once
#include "engine/core/Event.h"

namespace Tarvex {

// A forward declaration is enough, because the event type needs no more than a reference.
class BaseCharacterController;

using CharacterEvent = Engine::Event<BaseCharacterController&>;

// What weapons, grenades, shops and modes use of a unit without knowing its class.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual float MoveSpeed() const = 0;
    virtual void SetMoveSpeed(float speed) = 0;
};

class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual float AttackDistance() const = 0;
    virtual void SetAttackDistance(float distance) = 0;
    virtual float PredelayTimeToAttack() const = 0;
    virtual void SetPredelayTimeToAttack(float seconds) = 0;
};

class IStunnable {
public:
    virtual ~IStunnable() = default;
    virtual bool Stunned() const = 0;
    virtual void SetStunned(bool stunned) = 0;
    virtual void Stun(float time) = 0;
};

class IAirDroppable {
public:
    virtual ~IAirDroppable() = default;
    // Hands out the event itself, not a copy, so listeners added through it stay on the unit.
    virtual CharacterEvent& OnGrounded() = 0;
};

class IStumbler {
public:
    virtual ~IStumbler() = default;
    virtual bool Stumbled() const = 0;
    virtual void SetStumbled(bool stumbled) = 0;
    virtual int StumbleResistance() const = 0;
    virtual void SetStumbleResistance(int resistance) = 0;
    virtual void Stumble() = 0;
};

class IScalable {
public:
    virtual ~IScalable() = default;
    virtual void Scale(float size) = 0;
};

}  // namespace Tarvex
