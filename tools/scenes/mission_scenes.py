#!/usr/bin/env python3
"""Writes the mission battle scenes under assets/scenes: the train assault
and the pilot rescue, each with its zombie twin.

They share the arena scenes' frame (arena_scene.scene: managers, pools,
HUD, mode view, camera, kill volume, setting) and add each mission's own
objects: the route, its triggers with their labels, the aircraft with
their animation states (assets/Animations) and the markers the mode
places things at. Every route is walkable ground: followers and the pilot
never need to leap.

    python3 tools/scenes/mission_scenes.py            # all four
    python3 tools/scenes/mission_scenes.py TrainAssault
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import arena_scene as A  # noqa: E402
import scenery  # noqa: E402
from mode_scenes import with_combat_pools, ref  # noqa: E402
import ui as U  # noqa: E402

GOLD = "#E5B84A"


def marker(name, x, y=0.1):
    return {"name": name, "position": [x, y, 0]}


def label(text, y, color="#FFFFFF", size=22):
    return {"name": "Label", "position": [0, y, 0], "components": [
        {"type": "WorldText", "fields": {"m_Text": text, "m_FontSize": size, "m_Color": color, "m_Bold": True,
                                         "m_OutlineColor": "#000000D0", "m_SortingOrder": 30}}]}


def trigger(name, x, width=1.2, height=6, y=0.0, flag=True, text=None, active=True):
    """A trigger area a player walks into; with a flag post and a label it
    shows where it is."""
    children = []
    if flag:
        children += [A.shape("Marker", (0, 0.05), (width, 0.1), GOLD, 0, 4),
                     A.shape("Post", (0, 0.8), (0.08, 1.5), GOLD, 0, 4),
                     A.polygon("Flag", (0, 1.5), [[0, 0], [0.6, -0.18], [0, -0.36]], GOLD, 0, 4)]
    if text is not None:
        children.append(label(text, 2.3, GOLD))
    o = {"name": name, "layer": "Trigger", "position": [x, y, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [width, height], "m_Offset": [0, height / 2]}},
        {"type": "ColliderTrigger"}], "children": children}
    if not active:
        o["active"] = False
    return o


def aircraft(name, x, y, sprite, controller, door=(0.6, -0.9), lift=3.2, scale=1.0, extra=()):
    """An animated aircraft: the root stays where it rests, its "Sprite"
    moves by the controller's states; "Sprite/PlayerPosition" is its door."""
    body = {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {
        "m_Sprite": sprite, "m_SortingLayer": 1, "m_SortingOrder": 20}}], "scale": [scale, scale, 1]}
    return {"name": name, "position": [x, y, 0],
            "components": [{"type": "Animator", "fields": {"m_Controller": controller, "m_Root": ref(name)}}],
            "children": [{"name": "Sprite", "position": [0, lift, 0], "children": [body, marker("PlayerPosition", *door)]
                          + list(extra)}]}


# ------------------------------------------------------------------ train

TRAIN_LEFT, TRAIN_RIGHT = -24, 240
WAGON, GAP = 18.0, 1.0
ENGINE_X = 212.0  # the engine's rear end


def wagon(i, x0, night):
    """A flat wagon under the deck: its body, sill, bogies and coupler."""
    body = "#4E5660" if not night else "#343A44"
    rust = "#7A4A32" if not night else "#4E3428"
    parts = [A.shape("Body", (x0 + WAGON / 2, -0.65), (WAGON, 1.3), rust if i % 3 == 1 else body, 0, 1),
             A.shape("Deck", (x0 + WAGON / 2, -0.08), (WAGON + 0.1, 0.16), "#2E3238", 0, 3),
             A.shape("Sill", (x0 + WAGON / 2, -1.22), (WAGON - 0.4, 0.16), "#2A2E34", 0, 2)]
    for k in range(1, 6):
        parts.append(A.shape("Rib%d" % k, (x0 + k * WAGON / 6, -0.65), (0.12, 1.1), "#00000030", 0, 2))
    for b, bx in enumerate((x0 + 3.0, x0 + WAGON - 3.0)):
        parts += [A.shape("Bogie%d" % b, (bx, -1.45), (2.8, 0.3), "#24272C", 0, 2)]
        for w, dx in enumerate((-0.8, 0.8)):
            parts.append(scenery.circle("Wheel%d%d" % (b, w), (bx + dx, -1.62), 0.36, "#1C1E22", 0, 3))
            parts.append(scenery.circle("Hub%d%d" % (b, w), (bx + dx, -1.62), 0.12, "#8A9098", 0, 4))
    parts.append(A.shape("Coupler", (x0 + WAGON + GAP / 2, -0.9), (GAP + 0.4, 0.18), "#1C1E22", 0, 2))
    return {"name": "Wagon%d" % i, "children": parts}


def engine(night):
    """The locomotive at the head: boiler and cab stand behind the fight,
    the deck runs over its frame."""
    x0, x1 = ENGINE_X, TRAIN_RIGHT - 2
    paint = "#6E2A24" if not night else "#3E1E1C"
    trim = "#C9A24A" if not night else "#7A6A3A"
    parts = [A.shape("Frame", ((x0 + x1) / 2, -0.65), (x1 - x0, 1.3), "#2E3238", 0, 1),
             A.shape("Boiler", (x0 + 9, 1.2), (18, 2.4), paint, -1, -3),
             A.shape("BoilerBand", (x0 + 9, 1.9), (18, 0.14), trim, -1, -2),
             A.shape("Stack", (x0 + 15, 2.9), (1.0, 1.2), "#24272C", -1, -3),
             A.shape("Dome", (x0 + 7, 2.6), (1.6, 0.6), paint, -1, -3),
             A.shape("Cab", (x1 - 3.5, 1.9), (7, 3.8), paint, -1, -3),
             A.shape("CabRoof", (x1 - 3.5, 3.9), (7.6, 0.3), "#24272C", -1, -2),
             A.shape("CabWindow", (x1 - 3.5, 2.6), (2.2, 1.1), "#F2D58A" if night else "#9CC2DA", -1, -2),
             A.shape("Headlamp", (x1 + 0.4, 1.0), (0.5, 0.5), "#FFE9A8", -1, -2),
             A.polygon("Plough", (x1, -1.9), [[0, 0], [1.6, 0], [0, 1.4]], "#2A2E34", 0, 2)]
    for k in range(6):
        bx = x0 + 2.5 + k * 3.6
        parts.append(scenery.circle("DriveWheel%d" % k, (bx, -1.45), 0.55, "#1C1E22", 0, 3))
        parts.append(scenery.circle("DriveHub%d" % k, (bx, -1.45), 0.16, trim, 0, 4))
    parts.append(A.shape("Rod", (x0 + 11.5, -1.45), (18.5, 0.12), "#8A9098", 0, 5))
    return {"name": "Engine", "children": parts}


def train_ground(look, night):
    """The train's deck is the ground everyone walks; beneath it the
    wagons, the rails and the bed they run on."""
    deck = [[TRAIN_LEFT, 0.0], [TRAIN_RIGHT, 0.0]]
    bed = scenery.ground(look, [[TRAIN_LEFT - 30, -2.05], [TRAIN_RIGHT + 30, -2.05]], depth=-9.0)
    children = [bed, A.shape("Sleepers", ((TRAIN_LEFT + TRAIN_RIGHT) / 2, -2.05), (TRAIN_RIGHT - TRAIN_LEFT + 60, 0.14),
                             "#3A2E24", 0, 5),
                A.shape("Rail", ((TRAIN_LEFT + TRAIN_RIGHT) / 2, -1.96), (TRAIN_RIGHT - TRAIN_LEFT + 60, 0.1),
                        "#9AA0A8", 0, 6)]
    x, i = TRAIN_LEFT + 2, 0
    while x + WAGON <= ENGINE_X:
        children.append(wagon(i, x, night))
        x += WAGON + GAP
        i += 1
    # The tender closes the run of wagons up to the engine.
    if ENGINE_X - x > 1:
        w = ENGINE_X - x
        coal = "#3A3430" if not night else "#26221F"
        children.append({"name": "Tender", "children": [
            A.shape("Body", (x + w / 2, -0.65), (w, 1.3), coal, 0, 1),
            A.shape("Deck", (x + w / 2, -0.08), (w + 0.1, 0.16), "#2E3238", 0, 3),
            scenery.circle("Wheel0", (x + w * 0.3, -1.62), 0.36, "#1C1E22", 0, 3),
            scenery.circle("Wheel1", (x + w * 0.7, -1.62), 0.36, "#1C1E22", 0, 3)]})
    children.append(engine(night))
    return {"name": "Ground", "layer": "Ground",
            "components": [{"type": "EdgeCollider2D", "fields": {"m_Points": deck}}], "children": children}


def passing_scenery():
    """Houses, poles and trees rushing by behind the train: they come in
    just past the right of the view and go just past its left (the points
    ride with the camera), wherever along the train the fight is."""
    return {"name": "PassingScenery", "components": [{"type": "MovingScenaryGenerator", "fields": {
        "m_ScenaryCreatePoint": ref("Main Camera/ScenaryCreate"), "m_ScenaryDestroyPoint": ref("Main Camera/ScenaryDestroy"),
        "m_ScenarySpawnData": [{"name": "TrainPole", "duration": 1.6}, {"name": "TrainTree", "duration": 2.7},
                               {"name": "TrainHouse", "duration": 7.5}]}}]}


def camera_points():
    # The camera stands at the follow point plus its framing (3.2 above the deck).
    y = -0.6 - scenery.REST_Y
    return [marker("ScenaryCreate", scenery.HALF_WIDTH + 6, y), marker("ScenaryDestroy", -scenery.HALF_WIDTH - 6, y)]


# Where the infested train's fire cache stands: a few steps on from the drop.
FIRE_CACHE_X = 9.0


def fire_cache(x):
    """The infested train's armoury: an open crate with two flamethrowers
    on it, one for each soldier of a room. Bullets stop in the first body
    of a horde; a flame goes through the front rank into the ones behind."""
    crate = [A.sprite_part("Crate", (0.0, 0.0), "Prop/Crate", 0),
             A.shape("Lid", (0.75, 0.05), (1.0, 0.1), "#5A4128", 0, 4)]
    weapons = [{"name": "Flamethrower%d" % k, "template": "weapons/WeaponXM3Flamethrower",
                "position": [x - 0.9 + 1.9 * k, 0.3, 0]} for k in range(2)]
    return {"name": "FireCache", "children": [{"name": "Box", "position": [x, 0.0, 0], "children": crate}] + weapons}


def train_assault(zombies):
    night = zombies
    setting = "RailPrairieNight" if night else "RailPrairie"
    look = scenery.load(setting)
    mini_triggers = [70.0, 140.0]
    mini_spawns = [92.0, 163.0]
    bomb_x, hold_x, escape_x = 224.0, 209.8, 229.0
    # Spawn points every twelve units along the deck.
    doors = []
    spawn_points = [marker("Enemy%d" % k, float(x)) for k, x in enumerate(range(TRAIN_LEFT + 6, TRAIN_RIGHT - 4, 12))]
    covers = [A.walk_through_cover("Cover%d" % k, x, 0.0, kind) for k, (x, kind) in enumerate(
        [(14, "crates"), (38, "sandbags"), (61, "barrier"), (86, "crates"), (108, "sandbags"), (131, "barrier"),
         (155, "crates"), (178, "sandbags"), (196, "barrier"), (208.4, "sandbags")])]
    fields = {
        "m_PlayerStartingPosition": ref("Markers/Start"),
        "m_SpawnHelicopter": ref("SpawnHelicopter"),
        "m_MiniBossTriggers": [ref("Triggers/MiniBoss%d" % k) for k in range(len(mini_triggers))],
        "m_MiniBossSpawnPoints": [ref("Markers/MiniBoss%d" % k) for k in range(len(mini_spawns))],
        "m_BombPlantTrigger": ref("Triggers/PlantBomb"),
        "m_C4SpawnPoint": ref("Markers/C4"),
        "m_EscapeHelicopter": ref("EscapeHelicopter"),
        "m_EscapeTrigger": ref("Triggers/Escape"),
        "m_EscapePlayerPosition": ref("Markers/Boarding"),
        "m_HoldPoint": ref("Markers/Hold"),
        "m_DetonateSound": "DetonationSound",
    }
    enemy = ("EnemyZombie", "battle/EnemyZombie", 20, 8) if zombies else ("Enemy", "battle/Enemy", 16, 8)
    units = [enemy] + [(n, "battle/field/" + n, 8, 4) for n in ("TrainHouse", "TrainPole", "TrainTree")]
    if zombies:
        units.append(("FlameHit", "battle/FlameHit", 8, 4))
    s = A.scene("TrainAssaultZ" if zombies else "TrainAssault", fields, units, [[TRAIN_LEFT, 0.0], [TRAIN_RIGHT, 0.0]],
                [], covers, doors, (TRAIN_LEFT, TRAIN_RIGHT), setting, camera_bounds=(TRAIN_LEFT, TRAIN_RIGHT))
    s = with_combat_pools(s)
    for o in s["objects"]:
        if o["name"] == "Ground":
            o.clear()
            o.update(train_ground(look, night))
        if o["name"] == "Managers":
            for c in o["components"]:
                if c["type"] == "InGameUnitManager":
                    c["fields"]["m_SpawnPoints"] = [ref("SpawnPoints/" + p["name"]) for p in spawn_points]
        if o["name"] == "SpawnPoints":
            o["children"] = [marker("Player0", 4.0), marker("Player1", 2.5)] + spawn_points
        if o["name"] == "Main Camera":
            o["children"] = o.get("children", []) + camera_points()
    mini = [trigger("MiniBoss%d" % k, x, width=2, flag=False) for k, x in enumerate(mini_triggers)]
    s["objects"] += [
        passing_scenery(),
        {"name": "Markers", "children": [marker("Start", TRAIN_LEFT + 3), marker("C4", bomb_x + 0.8, 0.0),
                                         marker("Hold", hold_x), marker("Boarding", escape_x + 0.5)] +
         [marker("MiniBoss%d" % k, x) for k, x in enumerate(mini_spawns)]},
        {"name": "Triggers", "children": mini + [
            trigger("PlantBomb", bomb_x, width=1.6, text=""),
            trigger("Escape", escape_x, width=3.0, text="")]},
        aircraft("SpawnHelicopter", 6.0, 0.0, "Vehicle/Ally/Helicopter", "DropHelicopter"),
        aircraft("EscapeHelicopter", escape_x, 0.0, "Vehicle/Ally/Helicopter", "MissionAircraft", lift=3.0),
    ]
    if zombies:
        s["objects"].append(fire_cache(FIRE_CACHE_X))
    return s


# ------------------------------------------------------------ pilot rescue

RESCUE_LEFT, RESCUE_RIGHT = -50.0, 265.0
LANDING_X = 200.0   # where the extraction aircraft lands
CRASH_X = 160.0     # the pilot and the wreck


def bunker(name, x, y):
    """A gunner's bunker: a sandbagged nest on its mound, the gunner on top."""
    return {"name": name, "position": [x, y, 0], "children": [
        A.shape("Wall", (0, -0.55), (3.2, 1.1), "#5E5A4E", 0, 2),
        A.shape("Slit", (0, -0.25), (2.2, 0.18), "#1E1E1C", 0, 3),
        A.sprite_part("BagL", (-1.0, 0.0), "Prop/Sandbag", 0), A.sprite_part("BagR", (1.0, 0.0), "Prop/Sandbag", 0)]}


def reinforcement_text():
    """The reinforcement countdown under the objective line."""
    return {"name": "ReinforcementCanvas", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 11}}],
            "children": [{"name": "Timer", "components": [
                {"type": "RectTransform", "fields": {"m_AnchorMin": [0.5, 1], "m_AnchorMax": [0.5, 1], "m_Pivot": [0.5, 1],
                                                     "m_AnchoredPosition": [0, -62], "m_SizeDelta": [420, 28]}},
                U.text("", 20, "#BFE4A8", "MiddleCenter", bold=True), U.outline("#000000C0")]}]}


def pilot_rescue(zombies):
    night = zombies
    setting = "CrashSiteNight" if night else "CrashSiteValley"
    # The route: the landing zone, three phase points, two gunners' mounds,
    # the crash site, the extraction point; 40 units of ground behind the
    # crash site and 60 past the landing site, for the enemies' approach.
    profile = [[RESCUE_LEFT, 0.8], [-44, 0.8], [-41, 0.0], [52, 0.0], [55, 1.4], [65, 1.4], [68, 0.0], [92, 0.0],
               [95, 1.4], [105, 1.4], [108, 0.0], [132, 0.0], [135, 0.6], [142, 0.6], [145, 0.0], [RESCUE_RIGHT - 6, 0.0],
               [RESCUE_RIGHT - 3, 0.8], [RESCUE_RIGHT, 0.8]]
    covers = [A.walk_through_cover("Cover%d" % k, x, y, kind) for k, (x, y, kind) in enumerate(
        [(12, 0.0, "crates"), (34, 0.0, "sandbags"), (48, 0.0, "barrier"), (78, 0.0, "crates"), (88, 0.0, "sandbags"),
         (118, 0.0, "barrier"), (152, 0.0, "crates"), (172, 0.0, "sandbags"), (193.5, 0.0, "sandbags"),
         (207, 0.0, "crates"), (226, 0.0, "barrier")])]
    fields = {
        "m_ReinforcementTimerText": ref("ReinforcementCanvas/Timer"),
        "m_ReinforcementHelo": ref("ReinforcementHelo"),
        "m_ScenaryFirstTakeOffHelo1": ref("SceneryHelicopter1"),
        "m_ScenaryFirstTakeOffHelo2": ref("SceneryHelicopter2"),
        "m_ScenaryFirstTakeOffHelo3": ref("SceneryHelicopter3"),
        "m_ExtractionOsprey": ref("ExtractionAircraft"),
        "m_EscapeOspreyLandingPosition": ref("Markers/Landing"),
        "m_EscapePlayerPosition": ref("Markers/Boarding"),
        "m_SpawnAllyPilotTrigger": ref("Triggers/PilotSpawn"),
        "m_AllyPilotSpawnPoint": ref("Markers/Pilot"),
        "m_PilotFollowTrigger": ref("Triggers/PilotFollow"),
        "m_NextPhaseTriggers": [ref("Triggers/Phase%d" % k) for k in range(3)],
        "m_CallExtractionHeloTrigger": ref("Triggers/CallExtraction"),
        "m_EscapeTrigger": ref("Triggers/Escape"),
    }
    gunners = {"name": "Gunners", "children": [
        {"name": "MG", "children": [marker("MG0", 60.0, 1.5)]}, {"name": "AT", "children": [marker("AT0", 100.0, 1.5)]}]}
    if zombies:
        fields["m_GiantZombieSpawnPoints"] = ref("Gunners/Giants")
        gunners = {"name": "Gunners", "children": [
            {"name": "Giants", "children": [marker("Giant0", 60.0, 1.5), marker("Giant1", 100.0, 1.5)]}]}
    else:
        fields["m_MGGunnerSpawnPoints"] = ref("Gunners/MG")
        fields["m_ATGunnerSpawnPoints"] = ref("Gunners/AT")
    if zombies:
        units = [("EnemyZombie", "battle/EnemyZombie", 24, 8)]
    else:
        units = [("Enemy", "battle/Enemy", 20, 8), ("EnemyTechnical", "battle/EnemyTechnical", 2, 2),
                 ("EnemyStationary", "battle/EnemyStationary", 2, 1)]
    units.append(("AllyFollowing", "battle/AllyFollowing", 8, 2))
    # The reinforcements' drops hold an armour box beside the ammunition and the medical one.
    units.append(("FullArmor", "battle/field/FullArmor", 2, 2))
    s = A.scene("PilotRescueZ" if zombies else "PilotRescue", fields, units, profile, [], covers, [],
                (RESCUE_LEFT, RESCUE_RIGHT), setting, camera_bounds=(RESCUE_LEFT, RESCUE_RIGHT))
    s = with_combat_pools(s)
    for o in s["objects"]:
        if o["name"] == "SpawnPoints":
            o["children"] = [marker("Player0", 1.0), marker("Player1", -0.5)]
    wreck = {"name": "Wreck", "position": [CRASH_X + 3.5, 0.0, 0], "rotation": [0, 0, -14], "children": [
        {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {
            "m_Sprite": "Vehicle/Ally/Helicopter", "m_SortingLayer": 0, "m_SortingOrder": 8, "m_Color": "#6E6A60"}}],
         "position": [0, 0.9, 0]},
        A.shape("Scorch", (0, 0.04), (6, 0.14), "#2A2622", 0, 9)]}
    s["objects"] += [
        reinforcement_text(),
        gunners,
        {"name": "Bunkers", "children": [bunker("MGBunker", 60.0, 1.4), bunker("ATBunker", 100.0, 1.4)]},
        wreck,
        {"name": "Markers", "children": [marker("Pilot", CRASH_X), marker("Landing", LANDING_X, 0.0),
                                         marker("Boarding", LANDING_X + 0.6)]},
        {"name": "Triggers", "children": [
            trigger("Phase%d" % k, x, width=2, flag=False) for k, x in enumerate([40.0, 84.0, 124.0])] + [
            trigger("PilotSpawn", CRASH_X - 18, width=2, flag=False),
            trigger("PilotFollow", CRASH_X, width=1.6, text=""),
            trigger("CallExtraction", LANDING_X - 10, width=1.6, text=""),
            trigger("Escape", LANDING_X, width=4.0, text="")]},
        aircraft("SceneryHelicopter1", 4.0, 0.0, "Vehicle/Ally/Helicopter", "ParkedHelicopter", lift=0.9),
        aircraft("SceneryHelicopter2", -4.5, 0.0, "Vehicle/Ally/Helicopter", "ParkedHelicopter", lift=0.9),
        aircraft("SceneryHelicopter3", -13.0, 0.0, "Vehicle/Ally/Helicopter", "ParkedHelicopter", lift=0.9),
        aircraft("ReinforcementHelo", 0.0, 0.0, "Vehicle/Ally/Helicopter", "MissionAircraft", lift=0.9),
        aircraft("ExtractionAircraft", LANDING_X, 0.0, "Mission/TiltRotor", "TiltRotor", lift=1.1),
    ]
    return s


SCENES = {"TrainAssault": lambda: train_assault(False), "TrainAssaultZ": lambda: train_assault(True),
          "PilotRescue": lambda: pilot_rescue(False), "PilotRescueZ": lambda: pilot_rescue(True)}
import siege_scene; SCENES.update(siege_scene.SCENES)  # noqa: E402,E702
SCENES["BaseInfiltration"] = lambda: __import__("base_infiltration_scene").base_infiltration()


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
