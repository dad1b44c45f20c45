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

sys.path.insert(0, os.path.dirname(__file__))
import scenery  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

EFFECTS = ["AmmoLinker", "Backblast", "BloodSplatter", "BulletTracer", "CombatPools", "DustPuff", "Explosion",
           "FlameExplosion", "FlameStream", "FlashbangExplosion", "GrenadeCase", "GroundedFire", "HealExplosion",
           "MuzzleFlashLarge", "MuzzleFlashMedium", "MuzzleFlashShotgun", "MuzzleFlashSmall", "PistolCase",
           "RifleCase", "Scorch", "ShotgunCase", "SparkPuff"]
GRENADES = ["ThrowingExplosiveGrenade", "ThrowingStunGrenade", "ThrowingFlameGrenade", "ThrowingHealingGrenade",
            "Claymore"]
FIELD = ["ItemBox", "MasterControlledItemBox", "AmmoBox", "FullMedikit", "Medikit", "Grenade", "Cash", "Armor"]
GORE = ["LooseHead", "LooseArm", "LooseLeg", "GoreArm", "GoreHead", "GoreLeg", "AmputatedBloodSplatter",
        "ExplodedGoreBloodSplatter"]


MODE_VIEW_ID = 900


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


def ground(profile, setting, depth=-8.0):
    """The ground: one chain along `profile` (x, y pairs), drawn in the
    setting's material."""
    return {"name": "Ground", "layer": "Ground",
            "components": [{"type": "EdgeCollider2D", "fields": {"m_Points": [list(p) for p in profile]}}],
            "children": scenery.ground(setting, profile, depth)["children"]}


def platform(name, x, y, width):
    """A ledge to stand on: a solid slab drawn with its posts. Units walking
    below catch on a slab lower than 2.4 above their ground."""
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


def scene(mode_type, mode_fields, units, ground_profile, platforms, covers, doors, world, setting,
          extra_points=(), extra_objects=(), camera_bounds=None, player_spawns=((0, 0.1), (-1.5, 0.1)),
          unit_manager_fields=None):
    """`setting`: the name of the scene's setting (assets/Scenery).
    `camera_bounds` (left, right): the view keeps within them, so the
    ground's ends never show; usually `world`. `player_spawns`: where the
    two players start (x, y); `unit_manager_fields`: more scene data for the
    unit registry (its target points)."""
    left, right = world
    look = scenery.load(setting)
    camera = {"m_OrthographicSize": scenery.ORTHOGRAPHIC_SIZE, "m_FramingHeight": scenery.FRAMING_HEIGHT}
    if camera_bounds:
        camera["m_HorizontalBounds"] = list(camera_bounds)
    keep_clear = [d[1] for d in doors] + [c["position"][0] for c in covers] + [p[1] for p in platforms]
    spawn_refs = [{"$ref": "SpawnPoints/" + d[0]} for d in doors]
    objects = [
        {"name": "Managers", "components": [
            {"type": "PrefabManager"},
            {"type": "InGamePoolManager", "fields": {"m_PoolGroups": pools(units)}},
            {"type": "InGameManager"}, {"type": "InGameInputManager"}, {"type": "InGameLayoutManager"},
            {"type": "ViewManager"},
            {"type": "InGameUnitManager", "fields": dict({"m_SpawnPoints": spawn_refs,
                                                           "m_EnemyDefaultTargetPoint": {"$ref": "SpawnPoints/Player0"}},
                                                          **(unit_manager_fields or {}))}]},
        {"name": "HUD", "template": "battle/HUD"},
        # The mode's remote calls need one view id on every device: a room id,
        # below every device's own range.
        {"name": "Mode", "components": [{"type": "NetworkView", "fields": {"m_ViewId": MODE_VIEW_ID}},
                                        {"type": mode_type, "fields": dict(
            {"m_PlayerSpawnPoints": [{"$ref": "SpawnPoints/Player0"}, {"$ref": "SpawnPoints/Player1"}]},
            **mode_fields)}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3, -10], "components": [
            {"type": "Camera", "fields": {"m_OrthographicSize": scenery.ORTHOGRAPHIC_SIZE,
                                          "m_BackgroundColor": look["sky"]["horizon"]}},
            {"type": "PlayerCameraController", "fields": camera}]},
        scenery.objects(look, ground_profile, camera_bounds or world, keep_clear),
        ground(ground_profile, look),
        {"name": "Platforms", "children": [platform(*p) for p in platforms]},
        {"name": "Cover", "children": covers},
        # The world's ends: walls no unit walks through, and the pit below it.
        {"name": "Bounds", "children": [
            edge("WallLeft", [[left, -6], [left, 40]], "Ground"), edge("WallRight", [[right, -6], [right, 40]], "Ground"),
            {"name": "KillVolume", "layer": "Trigger", "position": [0, -14, 0], "components": [
                {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [right - left + 60, 6]}},
                {"type": "KillVolume"}]}]},
        {"name": "SpawnPoints", "children": [
            {"name": "Player%d" % i, "position": [x, y, 0]} for i, (x, y) in enumerate(player_spawns)] +
            [door_point(*d) for d in doors] + list(extra_points)},
    ] + list(extra_objects)
    return {"objects": objects}


# Cover that stands in the fight's own plane: drawn in front of the
# soldiers, so a crouched soldier disappears behind it, and a trigger that
# stops the enemies' shots but no walker and no falling box.
COVER_ORDER = 40


def walk_through_cover(name, x, y, kind):
    if kind == "sandbags":
        # Two piles and one on top: 1.3 high, the height of a crouched soldier.
        parts = [sprite_part("PileL", (-0.52, 0.0), "Prop/Sandbag", 0), sprite_part("PileR", (0.52, 0.0), "Prop/Sandbag", 0),
                 sprite_part("PileTop", (0.0, 0.63), "Prop/Sandbag", 1)]
        size = (2.2, 1.3)
    elif kind == "barrier":
        # A concrete barrier seen end on, its road stripe and a scuffed foot.
        profile = [[-0.62, 0], [0.62, 0], [0.62, 0.16], [0.26, 0.42], [0.2, 1.28], [-0.2, 1.28], [-0.26, 0.42],
                   [-0.62, 0.16]]
        parts = [polygon("Concrete", (0, 0), profile, "#9A9C98", 2, COVER_ORDER),
                 polygon("Shade", (0, 0), [[0.05, 0.02], [0.6, 0.02], [0.6, 0.15], [0.24, 0.41], [0.18, 1.26], [0.05, 1.26]],
                         "#7F817D", 2, COVER_ORDER + 1),
                 shape("Stripe", (0, 1.0), (0.4, 0.12), "#E2B33C", 2, COVER_ORDER + 2),
                 shape("Foot", (0, 0.05), (1.24, 0.1), "#6C6E6A", 2, COVER_ORDER + 2)]
        size = (1.2, 1.3)
    else:
        # Two crates side by side and a third on top, to stand behind.
        parts = [sprite_part("CrateL", (-0.45, 0.0), "Prop/Crate", 0), sprite_part("CrateR", (0.45, 0.0), "Prop/Crate", 0),
                 sprite_part("CrateTop", (0.2, 0.86), "Prop/Crate", 1)]
        size = (1.8, 1.7)
    return {"name": name, "layer": "Obstacle", "position": [x, y, 0],
            "components": [{"type": "BoxCollider2D", "fields": {"m_Size": list(size), "m_Offset": [0, size[1] / 2],
                                                                "m_IsTrigger": True}}],
            "children": parts}


def sprite_part(name, pos, sprite, order):
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [
        {"type": "SpriteRenderer", "fields": {"m_Sprite": sprite, "m_SortingLayer": 2,
                                              "m_SortingOrder": COVER_ORDER + order}}]}


# The Bodycount field: flat ground round the start with cover every few
# steps, a terrace on each flank (the east one climbs twice) and the banks
# at both ends for the end doors. Everything is ground: each rise is a slope
# every unit walks up, nothing hangs over a path, the sky is open throughout.
BODYCOUNT_GROUND = [[-40, 1.2], [-34, 1.2], [-31, 0.0], [-25, 0.0], [-22.5, 1.2], [-17.5, 1.2], [-15, 0.0],
                    [14, 0.0], [17, 1.2], [19.5, 1.2], [22, 2.4], [25, 2.4], [29, 0.0], [32, 0.0], [34.5, 1.2],
                    [40, 1.2]]
# Cover both ways of the start and along the field, never more than about
# ten units apart, so wherever the fighting is, some is on screen.
BODYCOUNT_COVER = [("CoverBankWest", -38.4, 1.2, "crates"), ("CoverWestField", -28.0, 0.0, "barrier"),
                   ("CoverWestTerrace", -18.5, 1.2, "sandbags"), ("CoverWest", -8.0, 0.0, "crates"),
                   ("CoverStartWest", -3.5, 0.0, "sandbags"), ("CoverStartEast", 3.5, 0.0, "barrier"),
                   ("CoverEast", 7.6, 0.0, "sandbags"), ("CoverEastField", 12.6, 0.0, "barrier"),
                   ("CoverEastTerrace", 18.3, 1.2, "barrier"), ("CoverEastHigh", 23.5, 2.4, "sandbags"),
                   ("CoverEastFar", 30.5, 0.0, "crates"), ("CoverBankEast", 38.4, 1.2, "crates")]


def perimeter(left, right, left_y, right_y, depth=-8.0):
    """The world's ends drawn as they stop everyone: a concrete wall on the
    earth at each end, the earth going on beyond it."""
    def end(name, x, y, side):
        far = x + side * 24
        return {"name": name, "children": [
            polygon("Earth", (0, 0), [[x, y], [far, y], [far, depth], [x, depth]], "#5E4129", 0, 0),
            shape("Wall", (x + side * 0.7, y + 2.6), (1.4, 5.2), "#585D64", 0, 3),
            shape("Cap", (x + side * 0.7, y + 5.1), (1.6, 0.3), "#42464C", 0, 4),
            shape("Seam", (x + side * 0.7, y + 2.6), (1.4, 0.08), "#464B51", 0, 4)]}
    return {"name": "Perimeter", "children": [end("West", left, left_y, -1), end("East", right, right_y, 1)]}


def bodycount():
    covers = [walk_through_cover(*c) for c in BODYCOUNT_COVER]
    # The sweep alternates front and back, so respawns come from both sides.
    doors = [("Enemy0", 36.5, 1.2, -1), ("Enemy1", -36.5, 1.2, 1), ("Enemy2", 10.2, 0.0, -1),
             ("Enemy3", -10.5, 0.0, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5)]
    return scene("Bodycount", {}, units, BODYCOUNT_GROUND, [], covers, doors, (-40, 40), "GreenHills",
                 extra_objects=[perimeter(-40, 40, 1.2, 1.2)], camera_bounds=(-40, 40))


def end_cover(left, right, left_y, right_y):
    """Crates stacked against both end walls, behind the end doors."""
    return [crate("CrateWallLeft", left + 0.8, left_y), crate("CrateWallLeft2", left + 0.8, left_y + 1.0),
            crate("CrateWallRight", right - 0.8, right_y), crate("CrateWallRight2", right - 0.8, right_y + 1.0)]


# The other arena scenes raise their heights in the ground itself: banks
# and mounds that soldiers, zombies and bosses all walk over, so no unit is
# ever left where the players cannot reach it, and the sky stays open over
# every path for the supply drops.

def onslaught():
    # Every phase waits for its wipe: gentle slopes everywhere, doors on
    # the ground, nothing to be stuck under or behind.
    profile = [[-36, 1.6], [-31, 1.6], [-27, 0.2], [-22, 0.2], [-19, 1.2], [-15, 1.2], [-12, 0.0], [8, 0.0],
               [11, 0.6], [15, 0.6], [17, 0.0], [21, 0.0], [24, 1.2], [28, 1.2], [31, 1.6], [36, 1.6]]
    doors = [("Enemy0", 33.5, 1.6, -1), ("Enemy1", -33.5, 1.6, 1), ("Enemy2", 7.0, 0.0, -1),
             ("Enemy3", -10.5, 0.0, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5)]
    return scene("Onslaught", {}, units, profile, [], end_cover(-36, 36, 1.6, 1.6), doors, (-36, 36), "DesertOutpost",
                 camera_bounds=(-36, 36))


def zombie_lanes(mode_type, setting, door_x):
    """Long flat lanes to kite a horde along, between low mounds."""
    profile = [[-42, 1.4], [-37, 1.4], [-33, 0.0], [-24, 0.0], [-21, 1.0], [-16, 1.0], [-13, 0.0], [14, 0.0],
               [17, 0.8], [22, 0.8], [25, 0.0], [33, 0.0], [37, 1.4], [42, 1.4]]
    doors = [("Enemy0", door_x[0], 1.4, -1), ("Enemy1", door_x[1], 1.4, 1), ("Enemy2", door_x[2], 0.0, -1),
             ("Enemy3", door_x[3], 0.0, 1)]
    units = [("EnemyZombie", "battle/EnemyZombie", 16, 8)]
    return scene(mode_type, {}, units, profile, [], end_cover(-42, 42, 1.4, 1.4), doors, (-42, 42), setting,
                 camera_bounds=(-42, 42))


def zombie_invasion():
    return zombie_lanes("ZombieInvasion", "RuinedTownNight", (39.5, -39.5, 10.5, -28.0))


def zombie_gun_game():
    return zombie_lanes("ZombieGunGame", "SnowVillageDusk", (39.5, -39.5, 29.0, -10.5))


def gun_game():
    # Each phase hands everyone another class of weapon: a long open lane
    # on the left for rifles, a mound right of the start whose crest hides a
    # door for pistols and shotguns at close range, and a high bank on the
    # right to shoot down from.
    profile = [[-44, 0.8], [-39, 0.8], [-36, 0.0], [4, 0.0], [7, 1.2], [13, 1.2], [16, 0.0], [20, 0.0],
               [24, 1.6], [34, 1.6], [37, 0.6], [44, 0.6]]
    doors = [("Enemy0", 40.5, 0.6, -1), ("Enemy1", -41.0, 0.8, 1), ("Enemy2", 10.5, 1.2, -1),
             ("Enemy3", -10.5, 0.0, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5)]
    return scene("GunGame", {}, units, profile, [], end_cover(-44, 44, 0.8, 0.6), doors, (-44, 44), "IndustrialYard",
                 camera_bounds=(-44, 44))


def target_panel():
    """The boss's health bar under the objective and an arrow at each edge."""
    def rect(anchor, pivot, pos, size):
        return {"type": "RectTransform", "fields": {"m_AnchorMin": anchor, "m_AnchorMax": anchor, "m_Pivot": pivot,
                                                    "m_AnchoredPosition": pos, "m_SizeDelta": size}}

    def text(value, size, align):
        return [{"type": "Text", "fields": {"m_Text": value, "m_FontSize": size, "m_Color": "#FFFFFF",
                                            "m_Alignment": align, "m_Bold": True, "m_RaycastTarget": False,
                                            "m_Wrap": True}},
                {"type": "Outline", "fields": {"m_EffectColor": "#000000C0", "m_EffectDistance": [1.5, -1.5]}}]

    def arrow(name, side):
        anchor = [0, 0.5] if side < 0 else [1, 0.5]
        return {"name": name, "active": False, "components": [
            rect(anchor, anchor, [16 * -side, 40], [150, 64]),
            {"type": "Image", "fields": {"m_Color": "#8C1D18D8", "m_Rounding": 10, "m_RaycastTarget": False}}],
            "children": [{"name": "Text", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [140, 60])] +
                          text("", 20, "MiddleCenter")}]}

    return {"name": "TargetPanel", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 11}}], "children": [
        {"name": "Health", "components": [rect([0.5, 1], [0.5, 1], [0, -52], [380, 46]),
                                          {"type": "Image", "fields": {"m_Color": "#10161FB0", "m_Rounding": 8,
                                                                       "m_RaycastTarget": False}}],
         "children": [
             {"name": "Label", "components": [rect([0.5, 1], [0.5, 1], [0, -2], [360, 20])] +
              text("", 15, "MiddleCenter")},
             {"name": "Slider", "components": [
                 rect([0.5, 0], [0.5, 0], [0, 6], [360, 14]),
                 {"type": "Image", "fields": {"m_Color": "#1B2230C8", "m_Rounding": 5, "m_RaycastTarget": False}},
                 {"type": "Slider", "fields": {"m_Value": 1, "m_FillRect": {"$ref": "TargetPanel/Health/Slider/Fill"}}}],
              "children": [{"name": "Fill", "components": [
                  rect([0, 0], [0.5, 0.5], [0, 0], [0, 0]) | {"fields": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1],
                                                                         "m_Pivot": [0.5, 0.5],
                                                                         "m_AnchoredPosition": [0, 0],
                                                                         "m_SizeDelta": [0, 0]}},
                  {"type": "Image", "fields": {"m_Color": "#D9342B", "m_Rounding": 5, "m_RaycastTarget": False}}]}]}]},
        arrow("LeftArrow", -1), arrow("RightArrow", 1)]}


def termination():
    # The boss comes out at the far right, well past the 15 units at which
    # its arrow shows; ordinary enemies keep coming from doors on both sides.
    # A long field: the boss walks three quarters of a soldier's pace and
    # stops to fire only close in, so the fight is a long retreat under fire
    # from outside its reach, and the field must outlast a clip-by-clip fight
    # with the guns its escorts drop (the kit's own gun wears it down far too
    # slowly for a shorter one).
    profile = [[-120, 0.8], [-115, 0.8], [-112, 0.0], [-20, 0.0], [-17, 1.0], [-12, 1.0], [-9, 0.0], [16, 0.0],
               [19, 1.2], [25, 1.2], [28, 0.0], [102, 0.0], [105, 0.5], [120, 0.5]]
    doors = [("Enemy0", 116.5, 0.5, -1), ("Enemy1", -117.0, 0.8, 1), ("Enemy2", 10.5, 0.0, -1),
             ("Enemy3", -7.0, 0.0, 1)]
    units = [("Enemy", "battle/Enemy", 10, 5), ("EnemyTerminator", "battle/EnemyTerminator", 1, 1)]
    fields = {"m_TerminatorSpawnPoint": {"$ref": "SpawnPoints/Terminator"},
              "m_TargetHealthText": {"$ref": "TargetPanel/Health/Label"},
              "m_TargetHealthSlider": {"$ref": "TargetPanel/Health/Slider"},
              "m_TargetLeftIndicator": {"$ref": "TargetPanel/LeftArrow"},
              "m_TargetLeftText": {"$ref": "TargetPanel/LeftArrow/Text"},
              "m_TargetRightIndicator": {"$ref": "TargetPanel/RightArrow"},
              "m_TargetRightText": {"$ref": "TargetPanel/RightArrow/Text"}}
    boss_point = {"name": "Terminator", "position": [112.0, 0.6, 0]}
    return scene("Termination", fields, units, profile, [], end_cover(-120, 120, 0.8, 0.5), doors, (-120, 120),
                 "FortressCourtyard", extra_points=[boss_point], extra_objects=[target_panel()],
                 camera_bounds=(-120, 120))


SCENES = {"Bodycount": bodycount, "OnSlaught": onslaught, "ZombieInvasion": zombie_invasion, "GunGame": gun_game,
          "ZombieGunGame": zombie_gun_game, "Termination": termination}


def main(names):
    for name in names or SCENES:
        path = os.path.join(ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
