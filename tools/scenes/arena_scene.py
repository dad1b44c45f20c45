#!/usr/bin/env python3
"""Writes the arena battle scenes under assets/scenes.

Every arena scene has chained ground with cover and platforms at several
heights, two player spawn points, enemy spawn points (each in a door) in
the order the spawn sweep walks them, the pools its mode uses, the HUD, a
kill volume below the world and open sky above the player's paths.

    python3 tools/scenes/arena_scene.py            # all scenes
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

EFFECTS = ["AmmoLinker", "Backblast", "BloodSplatter", "BulletTracer", "CombatPools", "DustPuff", "Explosion",
           "FlameExplosion", "FlameStream", "FlashbangExplosion", "GrenadeCase", "GroundedFire", "HealExplosion",
           "MuzzleFlashLarge", "MuzzleFlashMedium", "MuzzleFlashShotgun", "MuzzleFlashSmall", "PistolCase",
           "RifleCase", "ShotgunCase", "SparkPuff"]
GRENADES = ["ThrowingExplosiveGrenade", "ThrowingStunGrenade", "ThrowingFlameGrenade", "ThrowingHealingGrenade",
            "Claymore"]
FIELD = ["ItemBox", "MasterControlledItemBox", "AmmoBox", "FullMedikit", "Medikit", "Grenade", "Cash", "Armor"]
GORE = ["LooseHead", "LooseArm", "LooseLeg", "GoreArm", "GoreHead", "GoreLeg", "AmputatedBloodSplatter",
        "ExplodedGoreBloodSplatter"]


def pool(name, prefab, size=4, extend=4):
    return {"name": name, "targetPrefab": prefab, "defaultSize": size, "extendSize": extend}


def pools(units):
    out = [pool("Player", "battle/Player", 1, 1)]
    out += [pool(name, prefab, size, extend) for name, prefab, size, extend in units]
    out += [pool(g, g, 2, 2) for g in GRENADES]
    out += [pool(f, "battle/field/" + f, 4, 4) for f in FIELD]
    out += [pool(e, "effects/" + e) for e in EFFECTS]
    out += [pool(g, "battle/" + g, 2, 2) for g in GORE]
    return out


def shape(name, pos, size, color, layer=0, order=0, active=True):
    o = {"name": name, "position": [pos[0], pos[1], 0],
         "components": [{"type": "ShapeRenderer", "fields": {"m_Shape": "Rect", "m_Size": list(size), "m_Color": color,
                                                              "m_SortingLayer": layer, "m_SortingOrder": order}}]}
    if not active:
        o["active"] = False
    return o


def polygon(name, pos, points, color, layer=0, order=0):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [{"type": "ShapeRenderer", "fields": {"m_Shape": "Polygon", "m_Points": points,
                                                                 "m_Color": color, "m_SortingLayer": layer,
                                                                 "m_SortingOrder": order}}]}


def edge(name, points, layer="Ground"):
    return {"name": name, "layer": layer,
            "components": [{"type": "EdgeCollider2D", "fields": {"m_Points": points}}]}


def ground(profile, depth=-8.0):
    """The ground: one chain along `profile` (x, y pairs), drawn as grass over earth."""
    earth = [[x, y] for x, y in profile] + [[profile[-1][0], depth], [profile[0][0], depth]]
    return {"name": "Ground", "layer": "Ground",
            "components": [{"type": "EdgeCollider2D", "fields": {"m_Points": [list(p) for p in profile]}}],
            "children": [polygon("Earth", (0, 0), earth, "#6B4A2E", 0, 0),
                         {"name": "Grass", "components": [{"type": "ShapeRenderer", "fields": {
                             "m_Shape": "Line", "m_Points": [[x, y - 0.12] for x, y in profile], "m_Thickness": 0.3,
                             "m_Color": "#5E9E3A", "m_SortingLayer": 0, "m_SortingOrder": 1}}]}]}


def platform(name, x, y, width):
    """A ledge to stand on: a solid slab drawn with its posts."""
    return {"name": name, "layer": "Ground", "position": [x, y, 0],
            "components": [{"type": "EdgeCollider2D",
                            "fields": {"m_Points": [[-width / 2, 0], [width / 2, 0]]}}],
            "children": [shape("Slab", (0, -0.15), (width, 0.3), "#7A7F87", 0, 2),
                         shape("Edge", (0, -0.02), (width, 0.06), "#A4AAB3", 0, 3),
                         shape("PostL", (-width / 2 + 0.25, -y / 2 - 0.15), (0.22, y - 0.3), "#4E5359", -1, 0),
                         shape("PostR", (width / 2 - 0.25, -y / 2 - 0.15), (0.22, y - 0.3), "#4E5359", -1, 0)]}


def cover(name, x, y, sprite, size, offset):
    return {"name": name, "layer": "Obstacle", "position": [x, y, 0],
            "components": [{"type": "SpriteRenderer", "fields": {"m_Sprite": sprite, "m_SortingLayer": 1}},
                           {"type": "BoxCollider2D", "fields": {"m_Size": list(size), "m_Offset": list(offset)}}]}


def sandbags(name, x, y):
    return cover(name, x, y, "Prop/Sandbag", (1.6, 0.7), (0, 0.35))


def crate(name, x, y):
    return cover(name, x, y, "Prop/Crate", (1, 1), (0, 0.5))


def door_point(name, x, y, facing):
    """An enemy spawn point in a door set into a bunker wall."""
    return {"name": name, "position": [x, y, 0], "children": [
        shape("Wall", (0, 1.6), (2.6, 3.2), "#3F4349", -1, -2),
        shape("Lintel", (0, 2.45), (1.9, 0.3), "#2A2D31", -1, -1),
        shape("Lamp", (0, 2.85), (0.35, 0.18), "#B23A2E", -1, -1),
        {"name": "Door", "template": "battle/field/SpawnDoor", "position": [0, 0, 0],
         "rotation": [0, 0 if facing > 0 else 180, 0]}]}


def hills():
    def hill(name, x, y, w, h, color, order):
        pts = []
        for i in range(25):
            t = i / 24.0
            import math
            pts.append([round(-w / 2 + w * t, 3), round(-h + h * 2 * math.sin(math.pi * t) ** 0.8, 3)])
        return polygon(name, (x, y), pts, color, -3, order)
    return {"name": "Scenery", "children": [
        hill("FarHill0", -34, 3.0, 40, 3.5, "#A9CBE0", 0), hill("FarHill1", 4, 4.0, 46, 4.0, "#A9CBE0", 0),
        hill("FarHill2", 40, 2.5, 40, 3.0, "#A9CBE0", 0), hill("NearHill0", -20, 1.5, 30, 2.2, "#8DB7A0", 1),
        hill("NearHill1", 16, 1.8, 34, 2.6, "#8DB7A0", 1)]}


def scene(mode_type, mode_fields, units, ground_profile, platforms, covers, doors, world):
    left, right = world
    spawn_refs = [{"$ref": "SpawnPoints/" + d[0]} for d in doors]
    objects = [
        {"name": "Managers", "components": [
            {"type": "PrefabManager"},
            {"type": "InGamePoolManager", "fields": {"m_PoolGroups": pools(units)}},
            {"type": "InGameManager"}, {"type": "InGameInputManager"}, {"type": "InGameLayoutManager"},
            {"type": "ViewManager"},
            {"type": "InGameUnitManager", "fields": {"m_SpawnPoints": spawn_refs,
                                                      "m_EnemyDefaultTargetPoint": {"$ref": "SpawnPoints/Player0"}}}]},
        {"name": "HUD", "template": "battle/HUD"},
        {"name": "Mode", "components": [{"type": mode_type, "fields": dict(
            {"m_PlayerSpawnPoints": [{"$ref": "SpawnPoints/Player0"}, {"$ref": "SpawnPoints/Player1"}]},
            **mode_fields)}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -10], "components": [
            {"type": "Camera", "fields": {"m_OrthographicSize": 6.2, "m_BackgroundColor": "#8EC5E8"}},
            {"type": "PlayerCameraController", "fields": {"m_OrthographicSize": 6.2}}]},
        hills(),
        ground(ground_profile),
        {"name": "Platforms", "children": [platform(*p) for p in platforms]},
        {"name": "Cover", "children": covers},
        # The world's ends: walls no unit walks through, and the pit below it.
        {"name": "Bounds", "children": [
            edge("WallLeft", [[left, -6], [left, 40]], "Ground"), edge("WallRight", [[right, -6], [right, 40]], "Ground"),
            {"name": "KillVolume", "layer": "Trigger", "position": [0, -14, 0], "components": [
                {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [right - left + 60, 6]}},
                {"type": "KillVolume"}]}]},
        {"name": "SpawnPoints", "children": [
            {"name": "Player0", "position": [0, 0.1, 0]}, {"name": "Player1", "position": [-1.5, 0.1, 0]}] +
            [door_point(*d) for d in doors]},
    ]
    return {"objects": objects}


def bodycount():
    # Rolling ground from wall to wall; a raised bank at each end for the doors.
    profile = [[-40, 1.2], [-34, 1.2], [-31, 0.0], [-12, 0.0], [-9, 0.4], [-6, 0.4], [-4.5, 0.0], [5, 0.0],
               [7, -0.4], [11, -0.4], [13, 0.0], [31, 0.0], [34, 1.2], [40, 1.2]]
    platforms = [("LedgeLeftLow", -20, 1.6, 4), ("LedgeLeftHigh", -15, 3.1, 3.5), ("Catwalk", 1, 2.6, 5),
                 ("LedgeRightLow", 19, 1.6, 4), ("LedgeRightHigh", 24, 3.1, 3.5)]
    # Cover stands on the ledges and against the banks, off the walkway, so
    # nobody has to climb it: fight from behind it or from the dips.
    covers = [sandbags("SandbagsLedgeLeft", -20.6, 1.6), sandbags("SandbagsLedgeRight", 18.4, 1.6),
              sandbags("SandbagsCatwalk", -0.6, 2.6), sandbags("SandbagsCatwalk2", 2.6, 2.6),
              crate("CrateHighLeft", -15.8, 3.1), crate("CrateHighRight", 24.8, 3.1),
              crate("CrateBankLeft", -38.6, 1.2), crate("CrateBankLeft2", -38.6, 2.2),
              crate("CrateBankRight", 38.6, 1.2), crate("CrateBankRight2", 38.6, 2.2)]
    # The sweep alternates front and back, so respawns come from both sides.
    doors = [("Enemy0", 36.5, 1.2, -1), ("Enemy1", -36.5, 1.2, 1), ("Enemy2", 10.2, -0.4, -1),
             ("Enemy3", -10.5, 0.2, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5)]
    return scene("Bodycount", {}, units, profile, platforms, covers, doors, (-40, 40))


SCENES = {"Bodycount": bodycount}


def main(names):
    for name in names or SCENES:
        path = os.path.join(ROOT, "assets", "scenes", name + ".json")
        tmp = path + ".tmp"
        with open(tmp, "w") as f:
            json.dump(SCENES[name](), f, indent=1)
            f.write("\n")
        os.replace(tmp, path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
