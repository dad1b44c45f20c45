#!/usr/bin/env python3
"""Writes the templates of projectiles, grenades, mines, strikes and combat
effects (assets/templates/*.json for the networked pools, effects/*.json for
the local ones) and the list of their pools (effects/CombatPools.json).

    python3 tools/weapons/make_combat_templates.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(ROOT, "assets", "templates")

LAYERS = ["Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "Player", "Ally", "Enemy", "Ground", "Obstacle",
          "AllyObstacle", "EnemyObstacle", "AllyProjectile", "EnemyProjectile", "Shop", "Item", "Interactable",
          "Trigger", "Vehicle", "Aircraft", "DeadBody", "Platform", "Detector", "Decal"]


def mask(*names):
    m = 0
    for n in names:
        m |= 1 << LAYERS.index(n)
    return m


# What the players' blasts hit, and what their healing reaches.
PLAYERS_TARGETS = mask("Enemy", "Obstacle", "EnemyObstacle", "Vehicle", "Aircraft")
ALLIES = mask("Player", "Ally")

EXPLOSION_SOUNDS = ["ExplosionSound1", "ExplosionSound2", "ExplosionSound3"]


def shape(name, kind, color, order, **fields):
    f = {"m_Shape": kind, "m_Color": color, "m_SortingOrder": order}
    f.update(fields)
    return {"name": name, "components": [{"type": "ShapeRenderer", "fields": f}]}


def particles(name, order=8, **fields):
    f = {"m_PlayOnAwake": True, "m_Looping": False, "m_Duration": 0.2, "m_EmissionRate": 0, "m_SortingOrder": order}
    f.update(fields)
    return {"name": name, "components": [{"type": "ParticleSystem", "fields": f}]}


def effect(name, children, extra=()):
    comps = [{"type": "CombatEffect"}] + list(extra)
    return {"name": name, "components": comps, "children": children}


def body(mass, gravity, bullet=True, drag=0.0):
    return {"type": "Rigidbody2D", "fields": {"m_Mass": mass, "m_UseAutoMass": False, "m_GravityScale": gravity,
                                              "m_IsBullet": bullet, "m_LinearDrag": drag}}


def write(rel, data):
    path = os.path.join(TEMPLATES, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w") as fh:
        json.dump(data, fh, indent=1)
        fh.write("\n")
    os.replace(path + ".tmp", path)


def networked():
    # Impulses stay under 46 per unit of mass: Box2D moves a body at most 2 units a step (50 u/s at 0.04 s).
    write("ProjectileGrenade", {"name": "ProjectileGrenade", "layer": "AllyProjectile", "components": [
        {"type": "NetworkView"}, body(1.0, 1.0), {"type": "CircleCollider2D", "fields": {"m_Radius": 0.09}},
        {"type": "ExplosiveProjectile", "fields": {"m_ExplosionRadius": 4, "m_ExplosionSounds": EXPLOSION_SOUNDS,
                                                   "m_HitMask": PLAYERS_TARGETS, "m_Range": 15,
                                                   "m_SelfDestruction": True, "m_SelfDestructionTime": 6}}],
        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Combat/Grenade40mm", "m_SortingOrder": 6}}]}]})
    write("ProjectileRocket", {"name": "ProjectileRocket", "layer": "AllyProjectile", "components": [
        {"type": "NetworkView"}, body(1.0, 0.12), {"type": "CircleCollider2D", "fields": {"m_Radius": 0.1}},
        {"type": "ExplosiveProjectile", "fields": {"m_ExplosionRadius": 6, "m_ExplosionSounds": EXPLOSION_SOUNDS,
                                                   "m_HitMask": PLAYERS_TARGETS, "m_Range": 28, "m_ExplosionScale": 1.5,
                                                   "m_SelfDestruction": True, "m_SelfDestructionTime": 5}}],
        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Combat/Rocket", "m_SortingOrder": 6}}]},
            particles("Trail", 5, m_Looping=True, m_Duration=1, m_EmissionRate=70, m_Lifetime=[0.35, 0.7],
                      m_Speed=[0.2, 0.6], m_Size=[0.12, 0.22], m_EndSize=3.0, m_StartColor=[0.85, 0.85, 0.82, 0.7],
                      m_EndColor=[0.5, 0.5, 0.5, 0], m_Spread=360, m_MaxParticles=80)]})
    write("ProjectileFlame", {"name": "ProjectileFlame", "layer": "AllyProjectile", "components": [
        {"type": "NetworkView"}, body(0.5, 0.0, bullet=False),
        {"type": "CircleCollider2D", "fields": {"m_Radius": 0.5, "m_IsTrigger": True}},
        {"type": "FlameProjectile", "fields": {"m_HasGravity": False, "m_DamageType": 2, "m_PenetrationCount": 4,
                                               "m_HitMask": PLAYERS_TARGETS, "m_Range": 7}}],
        "children": [particles("Fire", 9, m_Looping=True, m_Duration=1, m_EmissionRate=90, m_Lifetime=[0.12, 0.3],
                               m_Speed=[0.3, 1.2], m_Size=[0.25, 0.55], m_EndSize=1.8, m_EmitRadius=0.2,
                               m_StartColor=[1, 0.78, 0.25, 0.95], m_EndColor=[0.85, 0.18, 0.05, 0],
                               m_Direction=90, m_Spread=120, m_MaxParticles=60)]})
    write("ProjectileHealingGrenade", {"name": "ProjectileHealingGrenade", "layer": "EnemyProjectile", "components": [
        {"type": "NetworkView"}, body(1.0, 1.0), {"type": "CircleCollider2D", "fields": {"m_Radius": 0.09}},
        {"type": "HealingProjectile", "fields": {"m_ExplosionRadius": 5, "m_ExplosionSounds": ["GasBlastSound"],
                                                 "m_HitMask": ALLIES, "m_Range": 15, "m_SelfDestruction": True,
                                                 "m_SelfDestructionTime": 6}}],
        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Combat/HealingGrenade", "m_SortingOrder": 6}}]}]})
    write("A10Bullet", {"name": "A10Bullet", "layer": "AllyProjectile", "components": [
        {"type": "NetworkView"}, body(1.5, 0.2), {"type": "CircleCollider2D", "fields": {"m_Radius": 0.08}},
        {"type": "ExplosiveProjectile", "fields": {"m_ExplosionRadius": 10, "m_ExplosionSounds": EXPLOSION_SOUNDS,
                                                   "m_HitMask": PLAYERS_TARGETS, "m_Range": 100, "m_OwnerTeam": 0,
                                                   "m_SelfDestruction": True, "m_SelfDestructionTime": 4}}],
        "children": [shape("Tracer", "Line", [1, 0.9, 0.4, 1], 6, m_Points=[[-0.35, 0], [0.1, 0]], m_Thickness=0.07)]})

    def grenade(name, cls, sprite, fields, gravity=1.0, extra=()):
        f = {"m_HitMask": PLAYERS_TARGETS}
        f.update(fields)
        write(name, {"name": name, "layer": "AllyProjectile", "components": [
            {"type": "NetworkView"}, body(0.6, gravity, bullet=False),
            {"type": "CircleCollider2D", "fields": {"m_Radius": 0.1, "m_Bounciness": 0.35, "m_Friction": 0.6}},
            {"type": cls, "fields": f}] + list(extra),
            "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
                "m_Sprite": sprite, "m_SortingOrder": 6}}]}]})

    grenade("ThrowingExplosiveGrenade", "ThrowingExplosiveGrenade", "Grenade/Frag",
            {"m_Damage": 400, "m_ExplosionRadius": 10})
    grenade("ThrowingFlameGrenade", "ThrowingFlameGrenade", "Grenade/MolotovCocktail",
            {"m_Damage": 100, "m_ExplosionRadius": 10})
    grenade("ThrowingStunGrenade", "ThrowingStunGrenade", "Grenade/Flashbang",
            {"m_ExplosionRadius": 12.5, "m_StunTime": 5})
    grenade("ThrowingHealingGrenade", "ThrowingHealingGrenade", "Grenade/NanoHealing",
            {"m_HealAmount": 75, "m_ExplosionRadius": 10, "m_HitMask": ALLIES})

    def mine(name, cls, sprite, fields):
        f = {"m_HitMask": PLAYERS_TARGETS, "m_DetonateDistance": 1}
        f.update(fields)
        write(name, {"name": name, "layer": "AllyProjectile", "components": [
            {"type": "NetworkView"}, body(2.0, 1.0, bullet=False),
            {"type": "BoxCollider2D", "fields": {"m_Size": [0.4, 0.14], "m_Friction": 1}}, {"type": cls, "fields": f}],
            "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
                "m_Sprite": sprite, "m_SortingOrder": 3}}]}]})

    mine("Claymore", "ProximityMine", "Grenade/Claymore", {"m_Damage": 600, "m_ExplosionRadius": 5})
    mine("BouncingBetty", "BouncingBetty", "Grenade/BouncingBetty",
         {"m_Damage": 300, "m_ExplosionRadius": 7.5, "m_JumpSound": "ThrowGrenadeSound"})
    mine("BouncingBettyIncendiary", "BouncingBettyIncendiary", "Grenade/BouncingBettyIncendiary",
         {"m_Damage": 300, "m_ExplosionRadius": 7.5, "m_JumpSound": "ThrowGrenadeSound"})
    # The anti-tank mine waits for vehicles.
    mine("AntiTankMine", "ProximityMine", "Grenade/AntiTankMine",
         {"m_Damage": 3000, "m_ExplosionRadius": 10, "m_DetonateDistance": 1.5, "m_DetectTypes": [2]})

    def missile(name, behaviour, fields, near, hit_mask):
        write(name, {"name": name, "layer": "AllyProjectile", "components": [
            {"type": "NetworkView"}, body(4.0, 0.0), {"type": "CapsuleCollider2D", "fields": {"m_Size": [0.9, 0.25]}},
            {"type": behaviour, "fields": dict(fields, m_HitMask=hit_mask)},
            {"type": "GuidedMissile", "fields": {"m_MoveSpeed": 20, "m_DetonateNearByDestination": near}}],
            "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
                "m_Sprite": "Combat/Missile", "m_SortingOrder": 7}}]},
                particles("Trail", 5, m_Looping=True, m_Duration=1, m_EmissionRate=60, m_Lifetime=[0.4, 0.8],
                          m_Speed=[0.2, 0.5], m_Size=[0.2, 0.35], m_EndSize=3.0,
                          m_StartColor=[0.9, 0.88, 0.85, 0.75], m_EndColor=[0.45, 0.45, 0.45, 0], m_MaxParticles=80)]})

    # The cruise missile is the players' own strike and lands on or right
    # beside the soldier who called it (the random rules' volley falls at 0
    # and 10 units from it), so like the strafing run's shells it spares the
    # players' side; the cluster bomb's scattered bomblets, bought to fall
    # farther off, do not.
    missile("CruiseMissile", "ExplosionBehaviour", {"m_Damage": 1000, "m_ExplosionRadius": 10}, True, PLAYERS_TARGETS)
    missile("ClusterBomb", "ClusterExplosionBehaviour",
            {"m_ClusterNumbers": 10, "m_Damage": 250, "m_ExplosionRadius": 6}, True, PLAYERS_TARGETS | ALLIES)
    write("A10", {"name": "A10", "components": [
        {"type": "NetworkView"}, {"type": "CloseAirSupport", "fields": {
            "m_FireSound": "HeavyGunShotSound2", "m_ShootPoint": {"$ref": "Muzzle"}}}],
        "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Combat/A10", "m_SortingOrder": 12}}]}, {"name": "Muzzle", "position": [1.6, -0.25, 0]}]})


def local_effects():
    e = "effects/"
    # Muzzle flashes, sized by class; they face +x and are turned to the shot.
    def flash(name, core, rays, count, speed, life, sparks=0, color=(1, 0.8, 0.3)):
        kids = [particles("Core", 9, m_Bursts=[{"time": 0, "count": count}], m_Lifetime=[life * 0.6, life],
                          m_Speed=[speed * 0.4, speed], m_Size=[core * 0.6, core], m_EndSize=0.4,
                          m_StartColor=[1, 0.95, 0.7, 1], m_EndColor=[color[0], color[1] * 0.5, 0.05, 0],
                          m_Direction=0, m_Spread=rays, m_WorldSpace=True)]
        if sparks:
            kids.append(particles("Sparks", 9, m_Bursts=[{"time": 0, "count": sparks}], m_Lifetime=[0.08, 0.2],
                                  m_Speed=[speed, speed * 2.2], m_Size=[0.03, 0.06], m_EndSize=0.3,
                                  m_StartColor=[1, 0.9, 0.5, 1], m_EndColor=[1, 0.5, 0.1, 0], m_Direction=0,
                                  m_Spread=rays * 1.3))
        write(e + name, effect(name, kids))

    flash("MuzzleFlashSmall", 0.26, 50, 7, 2.0, 0.07)
    flash("MuzzleFlashMedium", 0.38, 40, 9, 3.0, 0.08, sparks=4)
    flash("MuzzleFlashLarge", 0.55, 34, 12, 4.5, 0.1, sparks=7)
    flash("MuzzleFlashShotgun", 0.5, 70, 14, 5.0, 0.09, sparks=12)
    # The backblast of a rocket: fire forward, a smoke cloud thrown backwards.
    write(e + "Backblast", effect("Backblast", [
        particles("Fire", 9, m_Bursts=[{"time": 0, "count": 10}], m_Lifetime=[0.06, 0.12], m_Speed=[1, 3],
                  m_Size=[0.25, 0.4], m_EndSize=0.5, m_StartColor=[1, 0.9, 0.6, 1], m_EndColor=[1, 0.4, 0.1, 0],
                  m_Direction=0, m_Spread=40),
        particles("Smoke", 8, m_Bursts=[{"time": 0, "count": 18}], m_Lifetime=[0.5, 1.0], m_Speed=[2, 5],
                  m_Size=[0.3, 0.5], m_EndSize=3.0, m_Drag=2.5, m_StartColor=[0.9, 0.88, 0.84, 0.75],
                  m_EndColor=[0.6, 0.6, 0.6, 0], m_Direction=180, m_Spread=40)]))
    # The shot's line: bright, short-lived.
    write(e + "BulletTracer", {"name": "BulletTracer", "components": [{"type": "ShapeRenderer", "fields": {
        "m_Shape": "Line", "m_Points": [[0, 0], [1, 0]], "m_Thickness": 0.06, "m_Color": [1, 0.86, 0.45, 0.95],
        "m_SortingOrder": 7}}]})

    # Casings tumble under physics and bounce on the ground.
    def casing(name, size, color, sprite):
        write(e + name, {"name": name, "layer": "Decal", "components": [
            {"type": "Rigidbody2D", "fields": {"m_Mass": 0.6, "m_UseAutoMass": False, "m_GravityScale": 1.6,
                                               "m_AngularDrag": 0.5}},
            {"type": "BoxCollider2D", "fields": {"m_Size": size, "m_Bounciness": 0.45, "m_Friction": 0.4}},
            {"type": "SpriteRenderer", "fields": {"m_Sprite": sprite, "m_SortingOrder": 3}}]})

    casing("PistolCase", [0.05, 0.025], [0.85, 0.65, 0.2, 1], "Combat/PistolCase")
    casing("RifleCase", [0.08, 0.025], [0.85, 0.65, 0.2, 1], "Combat/RifleCase")
    casing("ShotgunCase", [0.1, 0.045], [0.75, 0.12, 0.1, 1], "Combat/ShotgunCase")
    casing("GrenadeCase", [0.12, 0.08], [0.6, 0.6, 0.55, 1], "Combat/GrenadeCase")
    casing("AmmoLinker", [0.05, 0.02], [0.35, 0.35, 0.38, 1], "Combat/AmmoLinker")

    def burst(name, kids, lifetime_note=None):
        write(e + name, effect(name, kids))

    burst("BloodSplatter", [
        particles("Drops", 9, m_Bursts=[{"time": 0, "count": 18}], m_Lifetime=[0.35, 0.7], m_Speed=[1.5, 4.5],
                  m_Size=[0.1, 0.2], m_EndSize=0.6, m_Gravity=9, m_StartColor=[0.75, 0.03, 0.03, 1],
                  m_EndColor=[0.45, 0, 0, 0], m_Direction=90, m_Spread=200),
        particles("Mist", 8, m_Bursts=[{"time": 0, "count": 7}], m_Lifetime=[0.3, 0.6], m_Speed=[0.3, 1],
                  m_Size=[0.3, 0.5], m_EndSize=2.0, m_StartColor=[0.7, 0.05, 0.05, 0.6], m_EndColor=[0.5, 0, 0, 0])])
    burst("DustPuff", [
        particles("Dust", 8, m_Bursts=[{"time": 0, "count": 9}], m_Lifetime=[0.35, 0.6], m_Speed=[0.4, 1.4],
                  m_Size=[0.16, 0.28], m_EndSize=2.4, m_Drag=3, m_StartColor=[0.78, 0.7, 0.55, 0.85],
                  m_EndColor=[0.6, 0.55, 0.45, 0], m_Direction=90, m_Spread=160),
        particles("Chips", 9, m_Bursts=[{"time": 0, "count": 4}], m_Lifetime=[0.2, 0.4], m_Speed=[2, 4],
                  m_Size=[0.03, 0.05], m_Gravity=12, m_StartColor=[0.5, 0.45, 0.35, 1], m_EndColor=[0.4, 0.35, 0.3, 0],
                  m_Direction=90, m_Spread=140)])
    burst("SparkPuff", [
        particles("Sparks", 9, m_Bursts=[{"time": 0, "count": 14}], m_Lifetime=[0.15, 0.35], m_Speed=[2.5, 6],
                  m_Size=[0.06, 0.1], m_EndSize=0.3, m_Gravity=10, m_StartColor=[1, 0.95, 0.6, 1],
                  m_EndColor=[1, 0.5, 0.1, 0], m_Spread=360),
        particles("Flash", 9, m_Bursts=[{"time": 0, "count": 1}], m_Lifetime=[0.05, 0.07], m_Speed=[0, 0],
                  m_Size=[0.3, 0.3], m_EndSize=0.5, m_StartColor=[1, 1, 0.85, 1], m_EndColor=[1, 0.8, 0.4, 0])])

    def blast(name, hot, smoke, debris, size=1.0, extra=()):
        kids = [
            particles("Flash", 10, m_Bursts=[{"time": 0, "count": 1}], m_Lifetime=[0.08, 0.1], m_Speed=[0, 0],
                      m_Size=[2.4 * size, 2.4 * size], m_EndSize=1.6, m_StartColor=[1, 1, 0.9, 1],
                      m_EndColor=list(hot) + [0]),
            particles("Fireball", 10, m_Bursts=[{"time": 0, "count": 18}], m_Lifetime=[0.25, 0.5],
                      m_Speed=[1 * size, 4 * size], m_Size=[0.5 * size, 0.9 * size], m_EndSize=1.8, m_Drag=3,
                      m_EmitRadius=0.3 * size, m_StartColor=[1, 0.92, 0.5, 1], m_EndColor=list(hot) + [0]),
            particles("Smoke", 9, m_Bursts=[{"time": 0.05, "count": 16}], m_Lifetime=[0.9, 1.7],
                      m_Speed=[0.6 * size, 2.2 * size], m_Size=[0.5 * size, 0.8 * size], m_EndSize=3.2, m_Drag=1.5,
                      m_Gravity=-0.6, m_EmitRadius=0.4 * size, m_StartColor=list(smoke) + [0.85],
                      m_EndColor=list(smoke) + [0])]
        if debris:
            kids.append(particles("Debris", 10, m_Bursts=[{"time": 0, "count": 14}], m_Lifetime=[0.5, 1.0],
                                  m_Speed=[4 * size, 9 * size], m_Size=[0.05, 0.12], m_Gravity=14,
                                  m_StartColor=[0.25, 0.22, 0.2, 1], m_EndColor=[0.2, 0.18, 0.16, 0],
                                  m_Direction=90, m_Spread=160))
        kids.extend(extra)
        write(e + name, effect(name, kids))

    blast("Explosion", (0.9, 0.3, 0.05), (0.32, 0.3, 0.28), True)
    blast("FlameExplosion", (0.95, 0.35, 0.05), (0.25, 0.2, 0.18), True, extra=[
        particles("Flames", 10, m_Looping=True, m_Duration=12, m_EmissionRate=40, m_Lifetime=[0.3, 0.7],
                  m_Speed=[0.5, 1.5], m_Size=[0.3, 0.6], m_EndSize=1.4, m_EmitRadius=1.5, m_Gravity=-2,
                  m_StartColor=[1, 0.75, 0.2, 0.9], m_EndColor=[0.8, 0.15, 0.05, 0], m_Direction=90, m_Spread=40)])
    blast("FlashbangExplosion", (1, 1, 1), (0.85, 0.85, 0.85), False, size=1.2)
    blast("HealExplosion", (0.2, 0.95, 0.4), (0.55, 0.95, 0.65), False)
    # The burning patch of a fire grenade (host only); its flames are networked projectiles.
    write(e + "GroundedFire", {"name": "GroundedFire", "components": [
        {"type": "GroundedFire", "fields": {"m_HitMask": PLAYERS_TARGETS}}], "children": [
        particles("Fire", 9, m_Looping=True, m_Duration=8, m_EmissionRate=45, m_Lifetime=[0.3, 0.7],
                  m_Speed=[0.4, 1.3], m_Size=[0.3, 0.55], m_EndSize=1.3, m_EmitRadius=1.4, m_Gravity=-2,
                  m_StartColor=[1, 0.7, 0.2, 0.9], m_EndColor=[0.8, 0.15, 0.05, 0], m_Direction=90, m_Spread=30)]})
    # The stream of a flame thrower, made once per weapon and following its muzzle.
    write(e + "FlameStream", {"name": "FlameStream", "children": [
        particles("Stream", 9, m_PlayOnAwake=False, m_Looping=True, m_Duration=1, m_EmissionRate=120,
                  m_Lifetime=[0.2, 0.35], m_Speed=[10, 16], m_Size=[0.12, 0.25], m_EndSize=4.0, m_Drag=2,
                  m_Gravity=-1.5, m_StartColor=[1, 0.85, 0.45, 1], m_EndColor=[0.85, 0.2, 0.05, 0],
                  m_Direction=0, m_Spread=12, m_MaxParticles=120)]})


def texts():
    def text(name, size, color, bold=True, default=""):
        write("effects/" + name, {"name": name, "components": [
            {"type": "WorldText", "fields": {"m_Text": default, "m_FontSize": size, "m_Color": color, "m_Bold": bold,
                                             "m_OutlineColor": [0.1, 0.05, 0.05, 0.9], "m_SortingOrder": 20}},
            {"type": "FloatingText"}]})

    text("DamageText", 26, [1, 0.95, 0.85, 1])
    text("CriticalDamageText", 34, [1, 0.35, 0.2, 1])
    text("DodgeText", 26, [0.6, 0.85, 1, 1], default="DODGE")
    text("CashText", 28, [0.55, 1, 0.45, 1])


POOLS = [
    # name, template, start size, step
    ("ProjectileGrenade", "ProjectileGrenade", 4, 4), ("ProjectileRocket", "ProjectileRocket", 3, 3),
    ("ProjectileFlame", "ProjectileFlame", 20, 10), ("ProjectileHealingGrenade", "ProjectileHealingGrenade", 2, 2),
    ("A10Bullet", "A10Bullet", 10, 5), ("ThrowingExplosiveGrenade", "ThrowingExplosiveGrenade", 2, 2),
    ("ThrowingFlameGrenade", "ThrowingFlameGrenade", 2, 2), ("ThrowingStunGrenade", "ThrowingStunGrenade", 1, 1),
    ("ThrowingHealingGrenade", "ThrowingHealingGrenade", 1, 1), ("Claymore", "Claymore", 1, 1),
    ("BouncingBetty", "BouncingBetty", 1, 1), ("BouncingBettyIncendiary", "BouncingBettyIncendiary", 1, 1),
    ("AntiTankMine", "AntiTankMine", 1, 1), ("CruiseMissile", "CruiseMissile", 1, 1), ("ClusterBomb", "ClusterBomb", 1, 1),
    ("A10", "A10", 1, 1),
    ("MuzzleFlashSmall", "effects/MuzzleFlashSmall", 4, 4), ("MuzzleFlashMedium", "effects/MuzzleFlashMedium", 4, 4),
    ("MuzzleFlashLarge", "effects/MuzzleFlashLarge", 2, 2), ("MuzzleFlashShotgun", "effects/MuzzleFlashShotgun", 2, 2),
    ("Backblast", "effects/Backblast", 1, 1), ("BulletTracer", "effects/BulletTracer", 16, 16),
    ("PistolCase", "effects/PistolCase", 8, 8), ("RifleCase", "effects/RifleCase", 12, 12),
    ("ShotgunCase", "effects/ShotgunCase", 4, 4), ("GrenadeCase", "effects/GrenadeCase", 2, 2),
    ("AmmoLinker", "effects/AmmoLinker", 8, 8), ("BloodSplatter", "effects/BloodSplatter", 6, 6),
    ("DustPuff", "effects/DustPuff", 8, 8), ("SparkPuff", "effects/SparkPuff", 6, 6),
    ("Explosion", "effects/Explosion", 4, 4), ("FlameExplosion", "effects/FlameExplosion", 1, 1),
    ("FlashbangExplosion", "effects/FlashbangExplosion", 1, 1), ("HealExplosion", "effects/HealExplosion", 1, 1),
    ("GroundedFire", "effects/GroundedFire", 1, 1), ("DamageText", "effects/DamageText", 12, 12),
    ("CriticalDamageText", "effects/CriticalDamageText", 4, 4), ("DodgeText", "effects/DodgeText", 2, 2),
    ("CashText", "effects/CashText", 4, 4),
]


def main():
    networked()
    local_effects()
    texts()
    write("effects/CombatPools", {"pools": [
        {"name": n, "targetPrefab": t, "defaultSize": d, "extendSize": x} for n, t, d, x in POOLS]})
    print("wrote", len(POOLS), "combat templates")


if __name__ == "__main__":
    main()
