#!/usr/bin/env python3
"""Writes the templates of the computer-run machines (ground vehicles, the
gunship, emplaced guns and the barricade) into assets/templates/battle.

Each kind gets its own figures here; the modes scale health, armour and
speeds by phase and difficulty on top of them."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "templates", "battle")

ENEMY, ALLY = 1, 0
# Clear ground a vehicle leaves between itself and a friendly vehicle ahead.
VEHICLE_GAP = 1.2
# A dropped machine lands on ground, platforms and cover alike.
LANDING_MASK = (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 21)
EQUIP = {"SentryGun": 1700, "SAMTurret": 1701, "HMGV": 1703, "IFV": 1704, "LightGunship": 1705, "MBT": 1706,
         "Technical": 1707}


def sprite(name, sprite_name, position=(0, 0), order=0, scale=None, children=None):
    o = {"name": name, "position": [position[0], position[1], 0],
         "components": [{"type": "SpriteRenderer",
                         "fields": {"m_Sprite": sprite_name, "m_SortingLayer": 2, "m_SortingOrder": order}}]}
    if scale:
        o["scale"] = [scale, scale, 1]
    if children:
        o["children"] = children
    return o


def node(name, position=(0, 0), children=None, components=None):
    o = {"name": name, "position": [position[0], position[1], 0]}
    if children:
        o["children"] = children
    if components:
        o["components"] = components
    return o


def team_art(team, part):
    return ("Machine/Enemy/" if team == ENEMY else "Machine/Ally/") + part


def base_components(team, size, offset, health, armor, absorption, mass, gravity=1.0, health_type=2):
    return [
        {"type": "NetworkView"},
        {"type": "Rigidbody2D", "fields": {"m_FreezeRotation": True, "m_Mass": mass, "m_GravityScale": gravity}},
        {"type": "BoxCollider2D", "fields": {"m_Size": list(size), "m_Offset": list(offset), "m_Friction": 0}},
        {"type": "Health", "fields": {"m_MaxValue": health, "m_Value": health, "m_Armor": {"$ref": ""},
                                      "m_BloodType": 1, "m_HealthType": health_type}},
        {"type": "Armor", "fields": {"m_MaxValue": armor, "m_Value": armor, "m_AbsorptionRate": absorption}},
        {"type": "SyncTransform"},
    ]


# The overhead display is a component of the unit itself (its remote calls go
# through the unit's view); the anchor above the unit holds its canvas.
CHARACTER_UI = {"type": "CharacterUI", "fields": {"m_Canvas": {"$ref": "CharacterUI/Canvas"}}}


def character_ui(height):
    return {"name": "CharacterUI", "position": [0, height, 0], "children": [{"name": "Canvas"}]}


def parachute(height):
    return {"name": "Parachute", "position": [0, height, 0],
            "components": [{"type": "ParachuteAnimator", "fields": {"m_Canopy": {"$ref": "Canopy"}}}],
            "children": [sprite("Canopy", "Machine/Parachute", order=-140, scale=1.5)]}


def gun(position, gun_sprite, muzzle, order, extra=None, scale=None):
    children = [sprite("GunSprite", gun_sprite, order=order, scale=scale),
                node("WeaponPosition"), node("ShootPoint", muzzle)]
    return node("Gun", position, children + (extra or []))


# name, team, hull, gun art, wheels [(sprite, x, y)], gun pivot, muzzle, figures
GROUND = {
    # Light and quick: a pickup with a gunner on a heavy machine gun.
    "Technical": dict(hull="TechnicalHull", gun="Machine/HeavyMachineGun", gun_order=-88, gun_pos=(-0.92, 1.5),
                      muzzle=(1.45, 0), wheels=[("Machine/Tyre", -1.38, 0.36), ("Machine/Tyre", 1.22, 0.36)],
                      size=(4.0, 1.4), offset=(0, 0.75), health=650, armor=0, absorption=0, mass=1500,
                      move=0.26, attack=8.5, off=(-2.5, 0), predelay=0.6, min_engage=3, back=0.25,
                      wheel=(1.6, 9), gun_speed=2.5, aerial=True, gunner=True, ui=2.6, chute=1.5),
    # Armoured car: a roof gun behind a shield.
    "HMGV": dict(hull="HMGVHull", gun="Machine/HeavyMachineGun", gun_order=-88, gun_pos=(-0.55, 1.85),
                 muzzle=(1.45, 0), wheels=[("Machine/BigTyre", -1.3, 0.42), ("Machine/BigTyre", 1.35, 0.42)],
                 size=(4.1, 1.7), offset=(0, 0.9), health=1100, armor=300, absorption=0.5, mass=3000,
                 move=0.2, attack=9.5, off=(-2.5, 0), predelay=0.5, min_engage=4, back=0.2,
                 wheel=(1.2, 8), gun_speed=1.8, aerial=True, gunner=False, ui=2.6, chute=1.9),
    # Infantry fighting vehicle: tracks and a quick-firing grenade cannon.
    "IFV": dict(hull="IFVHull", gun="IFVGun", gun_order=-92, gun_pos=(0.85, 1.6), muzzle=(1.9, 0),
                wheels=[("Machine/RoadWheel", -1.6 + i * 0.8, 0.34) for i in range(5)],
                size=(4.4, 1.6), offset=(0, 0.8), health=1800, armor=600, absorption=0.6, mass=6000,
                move=0.16, attack=10, off=(-2.5, 0), predelay=0.8, min_engage=5, back=0.18,
                wheel=(1.0, 7), gun_speed=1.2, aerial=True, gunner=False, ui=2.4, chute=1.7),
    # Main battle tank: slow, very tough, one heavy shell at a time, blind to aircraft.
    "MBT": dict(hull="MBTHull", gun="MBTGun", gun_order=-92, gun_pos=(0.95, 1.35), muzzle=(2.95, 0),
                wheels=[("Machine/RoadWheel", -1.85 + i * 0.74, 0.36) for i in range(6)],
                size=(5.0, 1.6), offset=(0, 0.8), health=3600, armor=1500, absorption=0.7, mass=12000,
                move=0.12, attack=10.5, off=(-3.0, 0), predelay=1.2, min_engage=6, back=0.12,
                wheel=(0.8, 6), gun_speed=0.7, aerial=False, gunner=False, ui=2.3, chute=1.6),
}


def ground_vehicle(kind, team):
    f = GROUND[kind]
    name = ("Enemy" if team == ENEMY else "Ally") + kind
    gun_art = f["gun"] if f["gun"].startswith("Machine/") else team_art(team, f["gun"])
    extra = []
    if f["gunner"]:
        extra = [sprite("ArmR", team_art(team, "GunnerArm"), (0.05, -0.03), order=-86),
                 sprite("ArmL", team_art(team, "GunnerArm"), (0.42, -0.06), order=-87)]
    wheels = [sprite("Wheel%d" % i, w[0], (w[1], w[2]), order=-84) for i, w in enumerate(f["wheels"])]
    mesh_children = [sprite("Hull", team_art(team, f["hull"]), order=-90)]
    if f["gunner"]:
        mesh_children.append(sprite("Gunner", team_art(team, "GunnerBody"), (-1.45, 0.82), order=-91))
    mesh_children += [node("Wheels", children=wheels),
                      gun(f["gun_pos"], gun_art, f["muzzle"], f["gun_order"], extra)]
    comps = base_components(team, f["size"], f["offset"], f["health"], f["armor"], f["absorption"], f["mass"])
    comps.append({"type": "CharacterMovementController",
                  "fields": {"m_GroundCheck": {"$ref": "GroundCheck"}, "m_MovementSmoothing": 0.25,
                             "m_WhatIsGround": LANDING_MASK}})
    fields = {
        "m_UnitTeam": team, "m_MeshRoot": {"$ref": "Mesh"}, "m_Gun": {"$ref": "Mesh/Gun"},
        "m_WeaponPosition": {"$ref": "Mesh/Gun/WeaponPosition"}, "m_ShootPoint": {"$ref": "Mesh/Gun/ShootPoint"},
        "m_ParachuteAnimator": {"$ref": "Parachute"}, "m_VehicleWeapon": EQUIP[kind],
        "m_Wheels": [{"$ref": "Mesh/Wheels/Wheel%d" % i} for i in range(len(wheels))],
        "m_MoveSpeed": f["move"], "m_AttackDistance": f["attack"],
        "m_MinRandomAttackDistanceOffset": f["off"][0], "m_MaxRandomAttackDistanceOffset": f["off"][1],
        # A column of one side queues a body length and a gap apart instead of heaping up.
        "m_VehicleSpacing": round(f["size"][0] + VEHICLE_GAP, 2),
        "m_PredelayTimeToAttack": f["predelay"], "m_MinimumEngagingDistance": f["min_engage"],
        "m_EngagingBackwardSpeed": f["back"], "m_KeepDistanceFromTargetInEngaging": True,
        "m_WheelRotateSpeed": f["wheel"][0] * 10, "m_MaxWheelRotateSpeed": f["wheel"][1],
        "m_InvertWheelRotation": True, "m_GunRotatingSpeed": f["gun_speed"], "m_CanAttackAerial": f["aerial"],
    }
    comps.append({"type": "VehicleCharacterController", "fields": fields})
    if f["gunner"]:
        comps.append({"type": "TechnicalIKSolver",
                      "fields": {"m_LeftArmCopyTransform": {"$ref": "Mesh/Gun/ArmL"},
                                 "m_RightArmCopyTransform": {"$ref": "Mesh/Gun/ArmR"}}})
        for arm in extra:
            arm["components"].append({"type": "CopyTransform"})
    return name, {"name": name, "layer": "Enemy" if team == ENEMY else "Ally", "tag": "Shootable",
                  "components": comps + [CHARACTER_UI],
                  "children": [node("GroundCheck", (0, 0.05)), node("Mesh", children=mesh_children),
                               parachute(f["chute"]), character_ui(f["ui"])]}


def gunship():
    name = "AllyLightGunship"
    team = ALLY
    body = node("Body", children=[
        sprite("Hull", team_art(team, "GunshipBody"), order=-90),
        sprite("Rotor", "Machine/Rotor", (-0.3, 0.9), order=-89, children=[]),
        gun((1.55, -0.45), "Machine/HeavyMachineGun", (1.2, 0), -88, scale=None)])
    body["children"][1]["components"].append({"type": "RotorBlade"})
    body["scale"] = [0.8, 0.8, 1]
    comps = base_components(team, (3.4, 1.0), (0.3, 0), 2500, 600, 0.6, 2000, gravity=0)
    comps.append({"type": "AerialVehicleCharacterController", "fields": {
        "m_UnitTeam": team, "m_MeshRoot": {"$ref": "Body"}, "m_RotateRoot": {"$ref": "Body"},
        "m_Gun": {"$ref": "Body/Gun"}, "m_WeaponPosition": {"$ref": "Body/Gun/WeaponPosition"},
        "m_ShootPoint": {"$ref": "Body/Gun/ShootPoint"}, "m_VehicleWeapon": EQUIP["LightGunship"],
        "m_MoveSpeed": 0.25, "m_FloatSpeed": 0.07, "m_AttackDistance": 10, "m_PredelayTimeToAttack": 0.5,
        "m_GunRotatingSpeed": 3, "m_MaxRotateAngle": 5, "m_MaxBackRotateAngle": -12,
        "m_HoverHorizontalThreshold": 5.5, "m_HoverVerticalThreshold": 3.2, "m_ReturnYPosition": 20,
        "m_AimHeight": 0.9}})
    return name, {"name": name, "layer": "Ally", "tag": "Shootable", "components": comps + [CHARACTER_UI],
                  "children": [body, character_ui(1.6)]}


def emplaced(name, team, base_art, gun_art, gun_pos, muzzle, weapon, health, armor, attack, predelay, aerial,
             gun_speed, size, offset):
    comps = base_components(team, size, offset, health, armor, 0.5 if armor else 0, 800)
    comps.append({"type": "StationaryVehicleCharacterController", "fields": {
        "m_UnitTeam": team, "m_MeshRoot": {"$ref": "Mesh"}, "m_Gun": {"$ref": "Mesh/Gun"},
        "m_WeaponPosition": {"$ref": "Mesh/Gun/WeaponPosition"}, "m_ShootPoint": {"$ref": "Mesh/Gun/ShootPoint"},
        "m_ParachuteAnimator": {"$ref": "Parachute"}, "m_GroundCheck": {"$ref": "GroundCheck"},
        "m_WhatIsGround": LANDING_MASK,
        "m_VehicleWeapon": EQUIP[weapon], "m_AttackDistance": attack, "m_PredelayTimeToAttack": predelay,
        "m_CanAttackAerial": aerial, "m_GunRotatingSpeed": gun_speed, "m_AimHeight": 1.2}})
    mesh = node("Mesh", children=[sprite("Base", team_art(team, base_art), order=-90),
                                  gun(gun_pos, team_art(team, gun_art), muzzle, -88)])
    return name, {"name": name, "layer": "Enemy" if team == ENEMY else "Ally", "tag": "Shootable",
                  "components": comps + [CHARACTER_UI],
                  "children": [node("GroundCheck", (0, 0.05)), mesh, parachute(1.2), character_ui(1.8)]}


def barricade(name, team):
    comps = base_components(team, (1.7, 1.5), (0, 0.75), 4000, 0, 0, 5000, health_type=1)
    comps[1]["fields"]["m_BodyType"] = 2
    comps.append({"type": "ObstacleCharacterController", "fields": {"m_UnitTeam": team}})
    return name, {"name": name, "layer": "Enemy" if team == ENEMY else "Ally", "tag": "Shootable",
                  "components": comps,
                  "children": [node("Mesh", children=[sprite("Wall", team_art(team, "Barricade"), order=-80)])]}


def main():
    out = {}
    for kind in GROUND:
        for team in (ENEMY, ALLY):
            if kind == "Technical" and team == ALLY:
                continue
            n, t = ground_vehicle(kind, team)
            out[n] = t
    n, t = gunship()
    out[n] = t
    # The rocket sentry: an anti-air and anti-armour launcher dropped onto prepared spots.
    n, t = emplaced("AllySAMTurret", ALLY, "SAMBase", "SAMLauncher", (0, 0.95), (2.1, 0), "SAMTurret", 7500, 0,
                    20, 0.5, True, 1.5, (1.9, 1.0), (0, 0.5))
    out[n] = t
    # The Technician's sentry: the battle sets its health, damage and reach when it is deployed.
    n, t = emplaced("AllySentryGun", ALLY, "SentryBase", "SentryGun", (0, 0.75), (1.45, 0.06), "SentryGun", 1000, 0,
                    15, 0.5, True, 3, (1.2, 0.9), (0, 0.45))
    out[n] = t
    n, t = barricade("AllyBarricade", ALLY)
    out[n] = t
    n, t = barricade("EnemyBarricade", ENEMY)
    out[n] = t
    for n, t in out.items():
        with open(os.path.join(OUT, n + ".json"), "w") as f:
            json.dump(t, f, indent=1)
            f.write("\n")
    print("wrote", len(out), "templates")


if __name__ == "__main__":
    main()
