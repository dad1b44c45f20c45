#!/usr/bin/env python3
"""Writes the building raid scenes under assets/scenes: "Siege" and its
zombie twin "SiegeZ".

The street lies at the left: the van drives in ("Approach", assets/
Animations/SiegeVan.json), police gunners at the van, the enemy's at the
building's entrance. The building's pieces lie apart to the right, each
between its own walls: four floors (entry at the left end, stairs up at
the right end, one to three room doors, spawn points behind desks and
cabinets, loot spots), three rooms (a door back, one to four enemies,
loot) and the rooftop under the open sky (skyline, the boss's point, a
few enemies, no way up). A door moves the players into a piece and the
view keeps within that piece's bounds.

    python3 tools/scenes/siege_scene.py            # both
    python3 tools/scenes/siege_scene.py SiegeZ
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "screens"))
import arena_scene as A  # noqa: E402
import scenery  # noqa: E402
from mode_scenes import with_combat_pools, ref  # noqa: E402
import ui as U  # noqa: E402

STREET = (-44.0, 44.0)
ENTRANCE_X = 34.0
VAN_X = -14.0
FLOOR_W, ROOM_W, ROOF_W = 48.0, 26.0, 52.0
FLOOR_X = [120.0, 190.0, 260.0, 330.0]
ROOM_X = [420.0, 468.0, 516.0]
ROOF_X = 580.0
WORLD = (STREET[0], ROOF_X + ROOF_W + 4)

STATIONARY, DEFAULT = 10000, 2
WALL, WALL_DARK, TRIM = "#6A6660", "#55514C", "#8C877E"


def marker(name, x, y=0.1):
    return {"name": name, "position": [x, y, 0]}


def world_text(name, x, y, text="", color="#FFFFFF", size=22):
    return {"name": name, "position": [x, y, 0], "components": [
        {"type": "WorldText", "fields": {"m_Text": text, "m_FontSize": size, "m_Color": color, "m_Bold": True,
                                         "m_OutlineColor": "#000000D0", "m_SortingOrder": 30}}]}


def spawn(name, x, kind=DEFAULT):
    return {"name": name, "position": [x, 0.1, 0], "components": [{"type": "SpawnPoint", "fields": {"m_UnitType": kind}}]}


def loot_spot(name, x, loot):
    return {"name": name, "position": [x, 0.05, 0], "components": [{"type": "LootSpot", "fields": {"m_LootName": loot}}]}


def transition(name, x, kind, art):
    """A door, stair or entrance the players use with the interact key."""
    return {"name": name, "layer": "Interactable", "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [1.6, 2.6], "m_Offset": [0, 1.3]}},
        {"type": "MapTransition", "fields": {"m_TransitionType": kind}}], "children": art}


def door_art(color="#5A3E2A"):
    return [A.shape("Frame", (0, 1.25), (1.5, 2.6), "#2E2A26", -1, 2),
            A.shape("Leaf", (0, 1.2), (1.2, 2.4), color, -1, 3),
            A.shape("Panel", (0, 1.7), (0.8, 0.7), "#00000022", -1, 4),
            scenery.circle("Knob", (0.4, 1.15), 0.07, "#D8C070", -1, 5)]


def stairs_art():
    """Steps climbing to the right with a rail; a red lamp and tape while the
    floor is not secured ("Locked"), a green lamp once it is ("Open")."""
    steps = []
    for k in range(6):
        h = 0.42 * (k + 1)
        steps.append(A.shape("Step%d" % k, (-0.9 + k * 0.42, h / 2), (0.44, h), "#4A4640", -1, 2 + k))
        steps.append(A.shape("Nose%d" % k, (-0.9 + k * 0.42, h - 0.03), (0.46, 0.06), "#6E685E", -1, 8))
    return steps + [
        A.polygon("Rail", (0, 0), [[-1.2, 1.2], [1.4, 3.6], [1.4, 3.72], [-1.2, 1.32]], "#9A9488", -1, 10),
        A.shape("Landing", (1.3, 2.6), (0.6, 0.12), "#3A3632", -1, 9),
        {"name": "Locked", "children": [A.shape("Lamp", (0, 3.2), (0.4, 0.2), "#D23A2E", -1, 12),
                                         A.polygon("Tape", (0, 0), [[-1.0, 1.0], [1.0, 1.6], [1.0, 1.72], [-1.0, 1.12]],
                                                   "#E8C33C", -1, 13)]},
        {"name": "Open", "active": False, "children": [A.shape("Lamp", (0, 3.2), (0.4, 0.2), "#3CC85A", -1, 12)]}]


def entrance_art():
    return [A.shape("Frame", (0, 1.5), (2.4, 3.1), "#2A2A2E", -1, 2),
            A.shape("GlassL", (-0.55, 1.4), (1.0, 2.6), "#8AB0C8", -1, 3),
            A.shape("GlassR", (0.55, 1.4), (1.0, 2.6), "#7EA4BC", -1, 3),
            A.shape("Sign", (0, 3.4), (2.6, 0.5), "#1E2E46", -1, 3)]


def desk(name, x, kind="desk"):
    """Cover inside: a desk, a filing cabinet or a sofa; stops shots from the
    far side, walked through like the field's cover."""
    if kind == "cabinet":
        parts = [A.shape("Body", (0, 0.7), (0.9, 1.4), "#7C8288", 2, A.COVER_ORDER),
                 A.shape("Drawer0", (0, 1.1), (0.7, 0.05), "#4C5258", 2, A.COVER_ORDER + 1),
                 A.shape("Drawer1", (0, 0.6), (0.7, 0.05), "#4C5258", 2, A.COVER_ORDER + 1)]
        size = (0.9, 1.4)
    elif kind == "sofa":
        parts = [A.shape("Seat", (0, 0.35), (2.0, 0.5), "#6A3A3A", 2, A.COVER_ORDER),
                 A.shape("Back", (0, 0.85), (2.0, 0.6), "#5A3030", 2, A.COVER_ORDER + 1)]
        size = (2.0, 1.15)
    else:
        parts = [A.shape("Top", (0, 1.05), (2.0, 0.12), "#8A6A48", 2, A.COVER_ORDER + 1),
                 A.shape("Front", (0, 0.55), (1.9, 0.9), "#6E5236", 2, A.COVER_ORDER),
                 A.shape("Screen", (0.4, 1.4), (0.6, 0.45), "#2A3440", 2, A.COVER_ORDER + 2),
                 A.shape("Glow", (0.4, 1.4), (0.5, 0.35), "#6AA8D0", 2, A.COVER_ORDER + 3)]
        size = (2.0, 1.3)
    return {"name": name, "layer": "Obstacle", "position": [x, 0, 0],
            "components": [{"type": "BoxCollider2D", "fields": {"m_Size": list(size), "m_Offset": [0, size[1] / 2],
                                                                "m_IsTrigger": True}}],
            "children": parts}


def interior(width, tint, windows=True, infested=False):
    """A room's back wall, floor, ceiling and skirting, in front of the sky;
    infested: boarded windows, smears of blood and every other light out."""
    w = width
    parts = [A.shape("BackWall", (w / 2, 5.0), (w, 12.0), tint, scenery.HAZE + 1, 0),
             A.shape("Skirting", (w / 2, 0.15), (w, 0.3), WALL_DARK, scenery.HAZE + 1, 2),
             A.shape("Ceiling", (w / 2, 6.6), (w, 1.2), "#3A3632", scenery.HAZE + 1, 3),
             A.shape("CeilingEdge", (w / 2, 6.0), (w, 0.12), TRIM, scenery.HAZE + 1, 4),
             # The floor covers the street's ground (its paint and debris) below the piece.
             A.shape("Slab", (w / 2, -0.77), (w, 1.66), "#3C3A36", 0, 40),
             A.shape("FloorTop", (w / 2, 0.0), (w, 0.1), "#6A645A", 0, 41),
             A.shape("WallL", (0.3, 3.0), (0.6, 6.0), WALL_DARK, 0, 2),
             A.shape("WallR", (w - 0.3, 3.0), (0.6, 6.0), WALL_DARK, 0, 2)]
    k, x = 0, 5.0
    while windows and x < w - 4:
        parts += [A.shape("Window%d" % k, (x, 3.4), (2.0, 1.8), "#2A3550", scenery.HAZE + 1, 1),
                  A.shape("WindowLit%d" % k, (x - 0.4, 3.7), (0.8, 0.7), "#D8B86A40", scenery.HAZE + 1, 2),
                  A.shape("Sill%d" % k, (x, 2.45), (2.2, 0.1), TRIM, scenery.HAZE + 1, 2)]
        for n, lx in enumerate((x - 1.5, x + 1.5)):
            lamp = "#3A3632" if infested and (k + n) % 2 else "#F0E6C0"
            parts.append(A.shape("Light%d_%d" % (k, int(lx)), (lx, 5.9), (0.8, 0.1), lamp, scenery.HAZE + 1, 5))
        if infested:
            for b, (y0, y1) in enumerate(((2.7, 4.1), (4.1, 2.7))):
                parts.append(A.polygon("Board%d_%d" % (k, b), (x, 0), [[-1.1, y0 - 0.1], [1.1, y1 - 0.1], [1.1, y1 + 0.1],
                                                                     [-1.1, y0 + 0.1]], "#6A4A2E", scenery.HAZE + 1, 3))
        x += 8.0
        k += 1
    if infested:
        for j, sx in enumerate([w * f for f in (0.18, 0.47, 0.78)]):
            for b, (dx, dy, r) in enumerate(((0, 1.9, 0.32), (0.35, 2.1, 0.2), (-0.3, 1.75, 0.18), (0.1, 2.35, 0.12))):
                parts.append(scenery.circle("Smear%d_%d" % (j, b), (sx + dx, dy), r, "#5A1A16A0", scenery.HAZE + 1, 6))
            for b, (dx, h) in enumerate(((-0.15, 0.7), (0.12, 0.45))):
                parts.append(A.shape("Drip%d_%d" % (j, b), (sx + dx, 1.75 - h / 2), (0.07, h), "#5A1A16A0",
                                     scenery.HAZE + 1, 6))
    return parts


def piece_bounds(x0, w):
    return [x0, x0 + w]


# One floor plan per floor piece: doors (x), spawn points (x, kind), cover
# (x, kind), loot (x, template); the stairs stand at the right end.
FLOOR_PLANS = [
    {"name": "Offices", "tint": "#7A746A", "doors": [14.0, 27.0],
     "spawns": [(12, DEFAULT), (20, STATIONARY), (25, DEFAULT), (33, DEFAULT), (38, STATIONARY), (42, DEFAULT)],
     "cover": [(10.5, "desk"), (19, "desk"), (31.5, "cabinet"), (37, "desk")],
     "loot": [(22.5, "LootWeapon"), (35, "LootAmmoBox"), (8, "LootMedkit")]},
    {"name": "Lobby", "tint": "#6E7468", "doors": [20.0],
     "spawns": [(14, DEFAULT), (24, DEFAULT), (30, STATIONARY), (40, DEFAULT)],
     "cover": [(12.5, "sofa"), (28.5, "desk"), (38.5, "cabinet")],
     "loot": [(26, "LootDrug"), (34, "LootArmorHelmet")]},
    {"name": "Records", "tint": "#746A70", "doors": [12.0, 24.0, 34.0],
     "spawns": [(10, DEFAULT), (17, STATIONARY), (22, DEFAULT), (29, DEFAULT), (31, STATIONARY), (38, DEFAULT),
                (41, DEFAULT), (44, STATIONARY)],
     "cover": [(16, "cabinet"), (19.5, "cabinet"), (30, "desk"), (43, "cabinet")],
     "loot": [(27, "LootWeapon"), (40, "LootDrug"), (8, "LootArmorVest")]},
    {"name": "Workshop", "tint": "#6A6C74", "doors": [18.0, 30.0],
     "spawns": [(15, DEFAULT), (23, STATIONARY), (27, DEFAULT), (36, DEFAULT), (41, DEFAULT)],
     "cover": [(13.5, "desk"), (22, "desk"), (35, "sofa")],
     "loot": [(25, "LootAmmoBox"), (38, "LootWeapon")]},
]
ROOM_PLANS = [
    {"name": "Storeroom", "tint": "#5E5A52", "spawns": [(15, DEFAULT), (21, STATIONARY)],
     "cover": [(19.5, "cabinet")], "loot": [(11, "LootDrug"), (23.5, "LootMedkit")]},
    {"name": "Manager", "tint": "#6A5A50", "spawns": [(18, DEFAULT)],
     "cover": [(16.5, "desk")], "loot": [(22, "LootWeapon")]},
    {"name": "Server", "tint": "#4E5660", "spawns": [(12, DEFAULT), (16, DEFAULT), (20, STATIONARY), (23, DEFAULT)],
     "cover": [(14.5, "cabinet"), (19, "cabinet")], "loot": [(9, "LootArmorVest"), (22, "LootDrug")]},
]
ZOMBIE_LOOT = {"LootWeapon": "LootBloodSample", "LootDrug": "LootBloodSample"}


def floor_piece(i, plan, zombies):
    x0 = FLOOR_X[i]
    name = "Floor%d" % i
    path = "Building/" + name
    loot = [(x, ZOMBIE_LOOT.get(t, t) if zombies else t) for x, t in plan["loot"]]
    tint = scenery.mix(plan["tint"], "#3A2A24", 0.35) if zombies else plan["tint"]
    children = interior(FLOOR_W, tint, infested=zombies)
    children += [marker("Entry", 2.5), world_text("Name", 4.0, 5.2, plan["name"].upper(), "#E8E2D0", 16)]
    children += [desk("Cover%d" % k, x, kind) for k, (x, kind) in enumerate(plan["cover"])]
    children += [spawn("Spawn%d" % k, x, kind) for k, (x, kind) in enumerate(plan["spawns"])]
    children += [loot_spot("Loot%d" % k, x, t) for k, (x, t) in enumerate(loot)]
    children += [transition("Door%d" % k, x, 110, door_art()) for k, x in enumerate(plan["doors"])]
    children.append(transition("Stairs", FLOOR_W - 3.0, 120, stairs_art()))
    fields = {"Name": plan["name"], "EntryPoint": ref(path + "/Entry"),
              "EnemySpawnPoints": [ref(path + "/Spawn%d" % k) for k in range(len(plan["spawns"]))],
              "LootSpots": [ref(path + "/Loot%d" % k) for k in range(len(loot))],
              "Bounds": piece_bounds(x0, FLOOR_W), "NextTransition": ref(path + "/Stairs"),
              "RoomTransitions": [ref(path + "/Door%d" % k) for k in range(len(plan["doors"]))]}
    return {"name": name, "position": [x0, 0, 0], "components": [{"type": "MapFloor", "fields": fields}],
            "children": children}


def room_piece(i, plan, zombies):
    x0 = ROOM_X[i]
    name = "Room%d" % i
    path = "Building/" + name
    loot = [(x, ZOMBIE_LOOT.get(t, t) if zombies else t) for x, t in plan["loot"]]
    tint = scenery.mix(plan["tint"], "#3A2A24", 0.35) if zombies else plan["tint"]
    children = interior(ROOM_W, tint, windows=False, infested=zombies)
    children += [world_text("Name", 6.0, 5.2, plan["name"].upper(), "#E8E2D0", 16)]
    children += [desk("Cover%d" % k, x, kind) for k, (x, kind) in enumerate(plan["cover"])]
    children += [spawn("Spawn%d" % k, x, kind) for k, (x, kind) in enumerate(plan["spawns"])]
    children += [loot_spot("Loot%d" % k, x, t) for k, (x, t) in enumerate(loot)]
    children.append(transition("Door", 3.0, 110, door_art("#4A3626")))
    fields = {"Name": plan["name"], "EntryPoint": ref(path + "/Door"),
              "EnemySpawnPoints": [ref(path + "/Spawn%d" % k) for k in range(len(plan["spawns"]))],
              "LootSpots": [ref(path + "/Loot%d" % k) for k in range(len(loot))],
              "Bounds": piece_bounds(x0, ROOM_W), "FloorTransition": ref(path + "/Door")}
    return {"name": name, "position": [x0, 0, 0], "components": [{"type": "MapRoom", "fields": fields}],
            "children": children}


def skyline(zombies):
    """The city round the rooftop: towers of lit windows against the sky,
    the nearer ones darker, standing still behind the roof's edge."""
    far, near = ("#4A3B5E", "#2E2640") if not zombies else ("#26240E", "#1A1808")
    lit = "#F2C66A" if not zombies else "#8A7A30"
    parts = []
    towers = [(-8 + 4.3 * i, 2.6 + (i * 7) % 4 * 0.8, 4.0 + (i * 5) % 7 * 0.9, 0) for i in range(16)]
    towers += [(-5 + 7.5 * i, 3.0 + (i * 3) % 3, 2.2 + (i * 4) % 3 * 0.7, 1) for i in range(9)]
    for k, (x, w, h, depth) in enumerate(towers):
        color, layer = (far, scenery.FAR) if depth == 0 else (near, scenery.MID)
        parts.append(A.shape("Tower%d" % k, (x, h / 2 - 1.0), (w, h), color, layer, 0))
        if depth == 1:
            continue
        for row in range(int((h - 0.6) // 0.8)):
            for col in range(int((w - 0.4) // 0.6)):
                if (k * 5 + row * 3 + col * 7) % 3 == 0:
                    parts.append(A.shape("T%dW%d_%d" % (k, row, col), (x - w / 2 + 0.5 + col * 0.6, -0.4 + row * 0.8),
                                         (0.28, 0.4), lit, layer, 1))
    return {"name": "Skyline", "children": parts}


def rooftop_piece(zombies):
    """Open sky over the roof: a parapet, vents, a water tank and the
    helipad where the boss waits; no way further up."""
    path = "Building/Rooftop"
    # The boss waits on the helipad in sight of the hatch; its guards stand further on.
    spawns = [(27, DEFAULT), (33, STATIONARY), (44, DEFAULT)]
    children = [A.shape("Roof", (ROOF_W / 2, -0.77), (ROOF_W, 1.66), "#4A4640", 0, 40),
                A.shape("ParapetL", (0.4, 0.6), (0.8, 1.2), "#6A6660", 0, 2),
                A.shape("ParapetR", (ROOF_W - 0.4, 0.6), (0.8, 1.2), "#6A6660", 0, 2),
                A.shape("Hatch", (3.0, 0.5), (2.0, 1.0), "#5A5650", -1, 2),
                A.polygon("Tank", (38.0, 1.2), [[-1.5, 0], [1.5, 0], [1.5, 2.2], [1.0, 2.7], [-1.0, 2.7], [-1.5, 2.2]],
                          "#7A5A40", -1, 2),
                A.shape("TankBand0", (38.0, 1.8), (3.0, 0.1), "#5A4030", -1, 3),
                A.shape("TankBand1", (38.0, 2.9), (3.0, 0.1), "#5A4030", -1, 3),
                A.shape("TankLegL", (36.8, 0.6), (0.16, 1.2), "#3A3632", -1, 1),
                A.shape("TankLegR", (39.2, 0.6), (0.16, 1.2), "#3A3632", -1, 1),
                A.shape("TankBrace", (38.0, 0.7), (2.4, 0.08), "#3A3632", -1, 1),
                A.shape("Vent0", (10.0, 0.5), (1.2, 1.0), "#8A8E90", -1, 2),
                A.shape("Pad", (19.0, 0.03), (8.0, 0.06), "#E8C33C", 0, 3),
                world_text("PadH", 19.0, 0.6, "H", "#E8C33C", 28),
                marker("Entry", 3.0), marker("Boss", 19.0)]
    children += [A.walk_through_cover("Cover%d" % k, x, 0.0, kind) for k, (x, kind) in
                 enumerate([(8.0, "sandbags"), (31.5, "crates"), (42.5, "sandbags")])]
    children.append(skyline(zombies))
    children += [spawn("Spawn%d" % k, x, kind) for k, (x, kind) in enumerate(spawns)]
    children += [loot_spot("Loot0", 5.5, "LootAmmoBox"), loot_spot("Loot1", 12.0, "LootMedkit")]
    fields = {"Name": "Rooftop", "EntryPoint": ref(path + "/Entry"),
              "EnemySpawnPoints": [ref(path + "/Spawn%d" % k) for k in range(len(spawns))],
              "LootSpots": [ref(path + "/Loot%d" % k) for k in range(2)], "Bounds": piece_bounds(ROOF_X, ROOF_W)}
    return {"name": "Rooftop", "position": [ROOF_X, 0, 0], "components": [{"type": "MapFloor", "fields": fields}],
            "children": children}


def building_front(zombies):
    """The building's street front behind the entrance: a tall facade of lit
    windows, its sign and canopy."""
    x0, x1 = 24.0, 46.0
    body = "#5A5466" if not zombies else "#3A3628"
    parts = [A.shape("Facade", ((x0 + x1) / 2, 9.0), (x1 - x0, 18.0), body, scenery.BACK_PROPS, 0),
             A.shape("Canopy", (ENTRANCE_X, 3.6), (5.0, 0.3), "#2A2630", scenery.BACK_PROPS, 3)]
    for row in range(5):
        for col in range(5):
            lit = (row * 7 + col * 3) % 4 == 0
            color = ("#F2C66A" if not zombies else "#8A7A30") if lit else "#2A3046"
            parts.append(A.shape("W%d_%d" % (row, col), (x0 + 2.5 + col * 4.2, 5.5 + row * 2.6), (2.2, 1.5), color,
                                 scenery.BACK_PROPS, 1))
    return {"name": "BuildingFront", "children": parts}


def van():
    """The team's van: its root rests at the kerb, "Sprite" drives in by
    the controller; "Sprite/CamTrack" is what the view follows meanwhile,
    "Sprite/PlayerPosition" its side door."""
    body = {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {
        "m_Sprite": "Mission/SiegeVan", "m_SortingLayer": 1, "m_SortingOrder": 20}}], "scale": [1.6, 1.6, 1]}
    return {"name": "Van", "position": [VAN_X, 0, 0],
            "components": [{"type": "Animator", "fields": {"m_Controller": "SiegeVan", "m_Root": ref("Van")}}],
            "children": [{"name": "Sprite", "children": [body, marker("CamTrack", 0.0, 0.0),
                                                         marker("PlayerPosition", 0.3, 0.1)]}]}


def panel():
    """The mission panel at the right, under the score."""
    def line(name, y, size, color, h):
        return {"name": name, "components": [
            {"type": "RectTransform", "fields": {"m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1], "m_Pivot": [1, 1],
                                                 "m_AnchoredPosition": [-24, -y], "m_SizeDelta": [380, h]}},
            U.text("", size, color, "UpperRight", bold=size > 17), U.outline("#000000C0")]}
    return {"name": "MissionPanel", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 11}}], "children": [
        line("Objectives", 96, 18, "#E5B84A", 24), line("RemainFloor", 120, 16, "#FFFFFF", 24),
        line("Confiscated", 150, 18, "#E5B84A", 24), line("Collected", 174, 16, "#FFFFFF", 44),
        line("Reinforcements", 224, 18, "#E5B84A", 24), line("ReinforcementsTime", 248, 16, "#BFE4A8", 66)]}


def siege(zombies):
    setting = "InfestedCityNight" if zombies else "CityBlockDusk"
    covers = [A.walk_through_cover("Cover%d" % k, x, 0.0, kind) for k, (x, kind) in enumerate(
        [(-24.0, "barrier"), (6.0, "barrier"), (22.0, "sandbags")])]
    fields = {
        "m_Floors": [ref("Building/Floor%d" % i) for i in range(len(FLOOR_PLANS))],
        "m_Rooms": [ref("Building/Room%d" % i) for i in range(len(ROOM_PLANS))],
        "m_Rooftop": ref("Building/Rooftop"),
        "m_ObjectivesText": ref("MissionPanel/Objectives"),
        "m_RemainFloorText": ref("MissionPanel/RemainFloor"),
        "m_ConfiscatedText": ref("MissionPanel/Confiscated"),
        "m_CollectedText": ref("MissionPanel/Collected"),
        "m_ReinforcementsText": ref("MissionPanel/Reinforcements"),
        "m_ReinforcementsTimeText": ref("MissionPanel/ReinforcementsTime"),
        "m_AssaultText": ref("Street/AssaultText"),
        "m_GetInText": ref("Street/GetInText"),
        "m_BossSpawnPoint": ref("Building/Rooftop/Boss"),
        "m_ApproachingVanAnimator": ref("Van"),
        "m_AllyStationarySpawns": ref("Street/Police"),
        "m_EntryTransition": ref("Street/Entrance"),
        "m_CityAmbientSound": ref("CityAmbience"),
        "m_OutsideBounds": list(STREET),
        "m_WorldBounds": list(WORLD),
        # Decals stay inside the building only (from the entrance to the roof).
        "m_ShouldDecalStay": False,
    }
    police = {"name": "Police", "children": [marker("Police0", -30.0), marker("Police1", -26.5)]}
    street = [police, A.shape("Cruiser", (-33.0, 0.7), (4.0, 1.2), "#E8E8EC", 1, 5),
              A.shape("CruiserBar", (-33.0, 1.4), (1.2, 0.2), "#3A6AE8", 1, 6),
              transition("Entrance", ENTRANCE_X, 100, entrance_art()),
              world_text("AssaultText", VAN_X + 2, 4.4, "", "#E5B84A", 24),
              world_text("GetInText", ENTRANCE_X, 4.4, "", "#FFFFFF", 20)]
    if not zombies:
        fields["m_EnemyStationarySpawns"] = ref("Street/Gunners")
        street.append({"name": "Gunners", "children": [marker("Gunner0", 27.0), marker("Gunner1", 40.0)]})
    if zombies:
        enemies = [("EnemyZombie", "battle/EnemyZombie", 20, 8)]
    else:
        enemies = [("Enemy", "battle/Enemy", 16, 8), ("EnemyStationary", "battle/EnemyStationary", 8, 4)]
    loot = ["LootAmmoBox", "LootMedkit", "LootArmorHelmet", "LootArmorVest"] + (
        ["LootBloodSample"] if zombies else ["LootWeapon", "LootDrug"])
    units = enemies + [("AllyStationary", "battle/AllyStationary", 2, 2), ("AllyFollowing", "battle/AllyFollowing", 4, 2)]
    units += [(n, "battle/field/" + n, 4, 4) for n in loot]
    # The ground: the street, then one stretch of floor under every piece.
    profile = [[WORLD[0], 0.0], [WORLD[1], 0.0]]
    s = A.scene("SiegeZ" if zombies else "Siege", fields, units, profile, [], covers, [], WORLD, setting,
                camera_bounds=STREET, player_spawns=((VAN_X - 4, 0.1), (VAN_X - 5.5, 0.1)))
    s = with_combat_pools(s)
    walls = []
    for k, (x0, w) in enumerate([(STREET[0], STREET[1] - STREET[0])] + [(x, FLOOR_W) for x in FLOOR_X] +
                                [(x, ROOM_W) for x in ROOM_X] + [(ROOF_X, ROOF_W)]):
        walls += [A.edge("Wall%dL" % k, [[x0, -6], [x0, 40]]), A.edge("Wall%dR" % k, [[x0 + w, -6], [x0 + w, 40]])]
    for o in s["objects"]:
        if o["name"] == "Bounds":
            o["children"] += walls
        # The street's lamps and signs stand on the street only.
        if o["name"] == "Setting":
            for layer in o["children"]:
                if layer["name"] == "BackProps":
                    layer["children"] = [p for p in layer["children"] if p["position"][0] < STREET[1] - 2]
    pieces = [floor_piece(i, p, zombies) for i, p in enumerate(FLOOR_PLANS)]
    pieces += [room_piece(i, p, zombies) for i, p in enumerate(ROOM_PLANS)]
    pieces.append(rooftop_piece(zombies))
    s["objects"] += [
        panel(),
        building_front(zombies),
        {"name": "Street", "children": street},
        van(),
        {"name": "Building", "children": pieces},
        {"name": "CityAmbience", "components": [{"type": "AudioSource", "fields": {
            "m_ClipName": "CityAmbienceSound", "m_Loop": True, "m_PlayOnAwake": True, "m_Output": "SFX", "m_Volume": 0.5}}]},
    ]
    return s


SCENES = {"Siege": lambda: siege(False), "SiegeZ": lambda: siege(True)}


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
