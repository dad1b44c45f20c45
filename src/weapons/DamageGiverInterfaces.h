/*
 * Gives the damage code one abstract way to read and set what a blast, flame or stun does,
 * whatever object carries it. View ids stand for the attacker and weapon, so the interfaces need
 * no unit or weapon types.
 */
#pragma once
#include "app/SpecialDamageType.h"

namespace Tarvex::Weapon {

// What projectiles, explosions, grenades and fires expose to the damage code.
class IGenericDamageGiver {
public:
    virtual ~IGenericDamageGiver() = default;
    virtual int AttackerViewID() const = 0;
    virtual void SetAttackerViewID(int id) = 0;
    virtual int SourceWeaponViewID() const = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float damage) = 0;
    virtual Weapon::SpecialDamageType SpecialDamageType() const = 0;
};

// The base is inherited virtually, so a class that implements several of these interfaces still
// holds a single IGenericDamageGiver and converts to it without ambiguity.
class IExplosionDamageGiver : public virtual IGenericDamageGiver {
public:
    virtual float ExplosionRadius() const = 0;
    virtual void SetExplosionRadius(float radius) = 0;
};

class IFlammableDamageGiver : public virtual IGenericDamageGiver {
public:
    virtual float BurningDamage() const = 0;
    virtual void SetBurningDamage(float damage) = 0;
};

class IStunGiver : public virtual IExplosionDamageGiver {
public:
    virtual void SetStunTime(float time) = 0;
};

class BaseExplosionBehaviour;

// An object whose explosion a behaviour component carries out.
class IExplosionBehaviour {
public:
    virtual ~IExplosionBehaviour() = default;
    virtual BaseExplosionBehaviour* ExplosionBehaviour() = 0;
};

}  // namespace Tarvex::Weapon
