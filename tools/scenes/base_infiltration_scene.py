#!/usr/bin/env python3
"""Writes assets/scenes/BaseInfiltration.json: the guarded base of the
stealth mission.

The base lies in three pieces along the x axis, each its own view (the
mode keeps the camera within the piece its soldier stands in):

  outside  -44 .. 124  the approach with the car and the exit, the fence
                        and its open gate, the yard with its patrol, the
                        yard camera and the guards at the headquarters'
                        doorway (facing the approach), the service hut
                        whose door leads into the building, the motor pool
  hallway  200 .. 300  the long corridor under its camera, its patrol,
                        lockers and two documents
  command  356 .. 404  the camera switch and the third document

The four doors: the service hut into the hallway and back, the hallway's
office door into the command room and back. Lockers stand where a soldier
waits for a patrol to pass; the hiding place they park the soldier in is
a walled cell far west of everything (no watcher reaches it). Loud-phase
spawn points sit at both ends of every piece.

    python3 tools/scenes/base_infiltration_scene.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import arena_scene as A  # noqa: E402
import scenery  # noqa: E402
from mode_scenes import with_combat_pools, ref  # noqa: E402
from mission_scenes import marker, label, trigger  # noqa: E402
import ui as U  # noqa: E402

SETTING = "DesertBaseDusk"
WORLD = (-160.0, 410.0)
OUTSIDE, HALLWAY, COMMAND = (-44.0, 124.0), (200.0, 300.0), (356.0, 404.0)
HIDING_CELL = (-156.0, -144.0)

WALL = "#6B6259"
WALL_DARK = "#4A433C"
INSIDE = "#8A8478"
INSIDE_DARK = "#6E685E"
FLOOR = "#3E3A36"
TRIM = "#C9A24A"

# Where things stand (x).
SPAWNS = (-24.0, -26.0)
EXIT_X = -36.0
GATE_X = 30.0
HQ_X = 80.0
HUT_DOOR_X = 44.0
HALL_IN_X, HALL_OUT_DOOR_X, OFFICE_DOOR_X = 205.0, 203.0, 213.0
COMMAND_IN_X, COMMAND_DOOR_X = 362.0, 359.0
SWITCH_X = 374.0
DOCUMENTS = [("Hallway0", 256.0), ("Hallway1", 290.0), ("Command", 392.0)]
LOCKERS = [("Yard0", 2.0), ("Yard1", 32.0), ("Hall0", 222.0), ("Hall1", 264.0)]
YARD_PATROL = (35.0, [20.0, 50.0])
HALL_PATROL = (261.0, [240.0, 282.0])
ENTRANCE_GUARDS = [(70.0, 20), (75.0, 55)]  # MP5, AKS-74U
CAMERAS = [("Yard", 60.0, 4.2), ("Hallway", 232.0, 3.6)]
LOUD_SPAWNS = [-42.0, -12.0, 100.0, 122.0, 202.0, 298.0, 358.0, 402.0]


def sprite(name, x, y, sprite_name, order, layer=0, color="#FFFFFF", scale=1.0, flip=False):
    return scenery.sprite(name, (x, y), sprite_name, layer, order, color, scale, flip)


def wall_edge(name, x, top=12.0):
    return A.edge(name, [[x, -1.0], [x, top]], "Ground")


def room(name, left, right, height=5.4):
    """An interior seen in section: back wall, skirting, lamps on the
    ceiling, the slab above and the floor's edge; solid to both sides."""
    w = right - left
    cx = (left + right) / 2
    parts = [A.shape("BackWall", (cx, height / 2), (w, height), INSIDE, -1, -20),
             A.shape("Dado", (cx, 0.55), (w, 1.1), INSIDE_DARK, -1, -19),
             A.shape("Skirting", (cx, 0.06), (w, 0.12), "#2E2A26", -1, -18),
             A.shape("Ceiling", (cx, height + 0.35), (w + 0.4, 0.7), WALL_DARK, 0, 30),
             A.shape("Slab", (cx, height + 4.0), (w + 0.4, 6.6), "#3A3530", 0, 29),
             # A concrete floor over the ground outside, down past the view's foot.
             A.shape("Floor", (cx, -4.0), (w, 8.0), FLOOR, 0, 36),
             A.shape("FloorEdge", (cx, 0.0), (w, 0.26), "#5A5650", 0, 37)]
    x = left + 4
    k = 0
    while x < right - 2:
        parts += [A.shape("Lamp%d" % k, (x, height - 0.05), (1.4, 0.14), "#FFF2C8", -1, -17),
                  A.polygon("LampGlow%d" % k, (x, height - 0.1), [[-0.7, 0], [0.7, 0], [1.8, -2.2], [-1.8, -2.2]],
                            "#FFF2C818", -1, -17)]
        x += 9
        k += 1
    return {"name": name, "children": parts}


def solid(name, left, right, top=12.0):
    """Masonry between two pieces: what the view shows past a room's end."""
    return {"name": name, "children": [
        A.shape("Block", ((left + right) / 2, (top - 8) / 2), (right - left, top + 8), WALL, 0, 38),
        A.shape("Seam", ((left + right) / 2, 5.75), (right - left, 0.16), WALL_DARK, 0, 39)]}


def door(name, x, destination, kind, sign=None):
    """A door the soldier uses with the interact key."""
    children = [sprite("Sprite", 0, 0, "Prop/Door", 1, color="#D8CFC0"),
                A.shape("Frame", (0, 1.1), (1.5, 2.3), "#2E2A26", -1, 0)]
    if sign:
        children.append(label(sign, 2.8, TRIM, 16))
    return {"name": name, "layer": "Interactable", "position": [x, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [1.4, 2.2], "m_Offset": [0, 1.1]}},
        {"type": "Transition", "fields": {"m_Destination": ref(destination), "m_TransitionType": kind}}],
        "children": children}


def fence():
    """The chain-link fence along the yard's front, barbed wire on top, and
    the gate standing open at its post."""
    parts = []
    x, k = GATE_X + 1.6, 0
    while x + 3 <= OUTSIDE[1]:
        parts.append(sprite("Panel%d" % k, x, 0, "Base/Fence", -8, layer=-1))
        x += 3.0
        k += 1
    parts += [sprite("GateLeaf", GATE_X - 1.5, 0, "Base/Gate", -6, layer=-1),
              A.shape("GatePostL", (GATE_X - 1.6, 1.5), (0.3, 3.0), "#4A4E52", 0, 6),
              A.shape("GatePostR", (GATE_X + 1.6, 1.5), (0.3, 3.0), "#4A4E52", -1, -6),
              A.shape("Barrier", (GATE_X, 1.15), (0.16, 0.16), "#D04030", 0, 7),
              A.shape("BarrierArm", (GATE_X, 2.9), (0.12, 3.4), "#E8E0D0", -1, -5),
              A.shape("Booth", (GATE_X + 4.2, 1.2), (2.2, 2.4), "#7A6E60", -1, -7),
              A.shape("BoothWindow", (GATE_X + 4.2, 1.6), (1.4, 0.7), "#9CC2DA", -1, -6),
              A.shape("BoothRoof", (GATE_X + 4.2, 2.5), (2.6, 0.22), WALL_DARK, -1, -6),
              label("CHECKPOINT", 3.6, "#E8E0D0", 14) | {"position": [GATE_X + 4.2, 3.4, 0]}]
    return {"name": "Fence", "children": parts}


def facade():
    """The headquarters behind the yard: its guarded doorway (the entrance
    guards stand before it, facing the approach), windows and sign; beyond
    it the motor pool with a parked truck and fuel drums. Backdrop only:
    the soldier goes in by the service hut."""
    x0 = HQ_X
    parts = [A.shape("Face", (x0, 4.4), (22, 8.8), WALL, -1, -11),
             A.shape("Band", (x0, 8.9), (22.6, 0.5), WALL_DARK, -1, -10),
             A.shape("Doorway", (x0 - 4.0, 1.5), (3.0, 3.0), "#2A2622", -1, -9),
             A.shape("Canopy", (x0 - 4.0, 3.2), (4.4, 0.3), WALL_DARK, -1, -8),
             A.shape("DoorLight", (x0 - 4.0, 3.0), (0.6, 0.18), "#FFE9A8", -1, -7),
             label("HQ", 6.6, TRIM, 24) | {"position": [x0 + 4.0, 6.6, 0]}]
    for k, wx in enumerate([-8.5, 1.0, 5.5, 8.5]):
        parts.append(A.shape("Window%d" % k, (x0 + wx, 5.6 if k else 5.9), (1.6, 1.3), "#F2D58A", -1, -9))
    truck = 108.0
    parts += [A.shape("TruckBed", (truck, 1.4), (6.0, 1.8), "#5E6B4A", -1, -6),
              A.shape("TruckCab", (truck + 4.0, 1.3), (2.2, 2.0), "#4E5A3E", -1, -6),
              A.shape("TruckGlass", (truck + 4.4, 1.8), (1.0, 0.7), "#9CC2DA", -1, -5),
              scenery.circle("TruckWheel0", (truck - 1.8, 0.45), 0.5, "#1C1E22", -1, -4),
              scenery.circle("TruckWheel1", (truck + 3.8, 0.45), 0.5, "#1C1E22", -1, -4)]
    for k, dx in enumerate([0, 0.9, 1.8]):
        parts.append(A.shape("Drum%d" % k, (117.0 + dx, 0.5), (0.8, 1.0), "#A04A2A" if k % 2 else "#5E7A3A", -1, -5))
    return {"name": "HQ", "children": parts}


def hut():
    """The service hut in the yard: its door leads down into the building."""
    parts = [A.shape("Body", (HUT_DOOR_X, 1.35), (4.4, 2.7), "#7A6E60", -1, -7),
             A.polygon("Roof", (HUT_DOOR_X, 2.7), [[-2.6, 0], [2.6, 0], [0, 1.0]], WALL_DARK, -1, -6),
             A.shape("Vent", (HUT_DOOR_X + 1.4, 2.0), (0.8, 0.4), "#4A433C", -1, -6)]
    return {"name": "ServiceHut", "children": parts}


def car():
    parts = [A.shape("Body", (EXIT_X - 1.5, 0.9), (4.6, 1.1), "#5E6B4A", 0, 4),
             A.shape("Cab", (EXIT_X - 2.3, 1.75), (2.2, 0.8), "#4E5A3E", 0, 4),
             A.shape("Glass", (EXIT_X - 1.7, 1.75), (0.9, 0.55), "#9CC2DA", 0, 5),
             scenery.circle("WheelF", (EXIT_X - 0.1, 0.38), 0.42, "#1C1E22", 0, 6),
             scenery.circle("WheelR", (EXIT_X - 3.0, 0.38), 0.42, "#1C1E22", 0, 6)]
    return {"name": "Car", "children": parts}


def furniture():
    """Desks, shelves and the console of the command room; notice boards
    along the hallway."""
    parts = []
    for k, x in enumerate([244.0, 274.0]):
        parts += [A.shape("Board%d" % k, (x, 2.6), (2.4, 1.4), "#B89A6A", -1, -15),
                  A.shape("Paper%d" % k, (x - 0.4, 2.7), (0.7, 0.9), "#F2EEE4", -1, -14)]
    for k, x in enumerate(x for _, x in DOCUMENTS):
        parts += [A.shape("Desk%d" % k, (x, 0.75), (2.4, 0.14), "#6E4E34", -1, -12),
                  A.shape("DeskLegL%d" % k, (x - 1.0, 0.35), (0.12, 0.7), "#4E3624", -1, -12),
                  A.shape("DeskLegR%d" % k, (x + 1.0, 0.35), (0.12, 0.7), "#4E3624", -1, -12)]
    parts += [A.shape("Console", (SWITCH_X, 0.7), (3.0, 1.4), "#3A4048", -1, -12),
              A.shape("Screens", (SWITCH_X, 2.4), (3.6, 1.6), "#1E2630", -1, -13)]
    for k in range(4):
        parts.append(A.shape("Screen%d" % k, (SWITCH_X - 1.35 + k * 0.9, 2.4), (0.75, 1.2), "#5AC8A0" if k % 2 else "#7AB8E8",
                             -1, -12))
    parts += [A.shape("Map", (384.0, 3.0), (4.0, 2.2), "#8CA06A", -1, -14),
              A.shape("MapFrame", (384.0, 3.0), (4.2, 2.4), "#3A3530", -1, -15),
              A.shape("Shelf", (400.0, 1.4), (2.0, 2.8), "#6E4E34", -1, -13)]
    return {"name": "Furniture", "children": parts}


def stealth_hud():
    """The visibility text and the cameras' countdown under the objective."""
    def line(name, y, size, color, active=True):
        o = {"name": name, "components": [
            {"type": "RectTransform", "fields": {"m_AnchorMin": [0.5, 1], "m_AnchorMax": [0.5, 1], "m_Pivot": [0.5, 1],
                                                 "m_AnchoredPosition": [0, y], "m_SizeDelta": [420, 34]}},
            U.text("", size, color, "MiddleCenter", bold=True), U.outline("#000000C0", (2, -2))]}
        if not active:
            o["active"] = False
        return o
    return {"name": "StealthCanvas", "components": [{"type": "Canvas", "fields": {"m_SortOrder": 11}}],
            "children": [line("Visibility", -64, 26, "#FFFFFF"), line("CameraTime", -98, 19, "#BFE4A8")]}


def guard_point(name, x, weapon, looking_left=True, route=None):
    fields = {"m_LookingLeft": looking_left, "m_Weapon": weapon}
    o = {"name": name, "position": [x, 0.1, 0], "components": [{"type": "StealthEnemySpawnPoint", "fields": fields}]}
    if route:
        # The route's points sit under the spawn point: their places are relative to it.
        o["children"] = [{"name": "PatrolPoints", "children": [marker("P%d" % k, px - x, 0) for k, px in enumerate(route)]}]
    return o


def base_infiltration():
    look = scenery.load(SETTING)
    left, right = WORLD
    fields = {
        "m_VisibilityText": ref("StealthCanvas/Visibility"),
        "m_DisabledCameraTimeText": ref("StealthCanvas/CameraTime"),
        "m_HidingDestination": ref("Markers/HidingPlace"),
        "m_LoudSpawnPoints": [ref("LoudSpawns/Loud%d" % k) for k in range(len(LOUD_SPAWNS))],
        "m_IdleGuardSpawns": [ref("Guards/Entrance%d" % k) for k in range(len(ENTRANCE_GUARDS))],
        "m_PatrollingGuardSpawns": [ref("Guards/YardPatrol"), ref("Guards/HallPatrol")],
        "m_ToBuildingTransition": ref("Doors/ToBuilding"),
        "m_ToOutsideTransition": ref("Doors/ToOutside"),
        "m_ToCommandControlTransition": ref("Doors/ToCommandControl"),
        "m_ToHallwayTransition": ref("Doors/ToHallway"),
        "m_EscapeTrigger": ref("Triggers/Escape"),
        "m_Areas": [list(OUTSIDE), list(HALLWAY), list(COMMAND)],
        "m_CheckpointSign": ref("Fence/Label"),
        "m_HeadquartersSign": ref("HQ/Label"),
        "m_CommandRoomSign": ref("Doors/ToCommandControl/Label"),
        "m_ExitSign": ref("Doors/ToOutside/Label"),
        "m_OutsideBackgroundColor": "#ECD5BF",
        "m_InsideBackgroundColor": "#4F4F4F",
    }
    units = [("StealthEnemy", "battle/StealthEnemy", 6, 4), ("Enemy", "battle/Enemy", 30, 8),
             ("StealthCCTV", "battle/field/StealthCCTV", 2, 2), ("LootDocument", "battle/field/LootDocument", 3, 2)]
    profile = [[left, 0.0], [right, 0.0]]
    # The camera's bounds in the scene are the whole base: they are also the
    # battlefield every device accepts positions within (the mode narrows
    # the view to a piece as the soldier moves between them).
    s = A.scene("BaseInfiltration", fields, units, profile, [], [], [], WORLD, SETTING, camera_bounds=WORLD,
                player_spawns=((SPAWNS[0], 0.1), (SPAWNS[1], 0.1)))
    s = with_combat_pools(s)
    for o in s["objects"]:
        if o["name"] == "Main Camera":
            o["position"] = [SPAWNS[0], 3, -10]
    guards = [guard_point("Entrance%d" % k, x, w, True) for k, (x, w) in enumerate(ENTRANCE_GUARDS)]
    guards += [guard_point("YardPatrol", YARD_PATROL[0], 20, True, YARD_PATROL[1]),
               guard_point("HallPatrol", HALL_PATROL[0], 6, True, HALL_PATROL[1])]
    lockers = [{"name": "Locker%s" % n, "template": "battle/field/HidingLocker", "position": [x, 0, 0]} for n, x in LOCKERS]
    documents = [{"name": "Spot%s" % n, "position": [x, 0.85, 0], "components": [
        {"type": "LootSpot", "fields": {"m_LootName": "LootDocument"}}]} for n, x in DOCUMENTS]
    cameras = [{"name": "Camera%s" % n, "position": [x, y, 0], "components": [
        {"type": "StealthCCTVCreator", "fields": {"FacingLeft": True}}]} for n, x, y in CAMERAS]
    camera_mounts = [A.shape("Mount%s" % n, (x + 0.1, y / 2), (0.16, y), "#4A4E52", -1, -6) for n, x, y in CAMERAS
                     if n == "Yard"]
    switch = {"name": "CameraSwitch", "layer": "Interactable", "position": [SWITCH_X, 0, 0], "components": [
        {"type": "BoxCollider2D", "fields": {"m_IsTrigger": True, "m_Size": [2.0, 2.0], "m_Offset": [0, 1.0]}},
        {"type": "DisableCCTVsInteraction"}], "children": [
        A.shape("Lever", (0.9, 1.45), (0.3, 0.5), "#D04030", 0, 8), label("", 3.5, "#FFFFFF", 14)]}
    s["objects"] += [
        stealth_hud(),
        fence(), facade(), hut(), car(),
        room("Hallway", HALLWAY[0], HALLWAY[1]), room("CommandRoom", COMMAND[0], COMMAND[1]),
        solid("YardEnd", OUTSIDE[1], HALLWAY[0]), solid("InnerWall", HALLWAY[1], COMMAND[0]),
        solid("EastWall", COMMAND[1], right), solid("HidingCell", left, HIDING_CELL[0]),
        solid("HidingCellEast", HIDING_CELL[1], OUTSIDE[0]),
        {"name": "Walls", "children": [wall_edge("YardEast", OUTSIDE[1]), wall_edge("HallwayWest", HALLWAY[0]),
                                       wall_edge("HallwayEast", HALLWAY[1]), wall_edge("CommandWest", COMMAND[0]),
                                       wall_edge("CommandEast", COMMAND[1]), wall_edge("CellWest", HIDING_CELL[0]),
                                       wall_edge("CellEast", HIDING_CELL[1]), wall_edge("ApproachWest", OUTSIDE[0])]},
        furniture(),
        {"name": "CameraMounts", "children": camera_mounts},
        {"name": "Guards", "children": guards},
        {"name": "Lockers", "children": lockers},
        {"name": "LootSpots", "children": documents},
        {"name": "Cameras", "children": cameras},
        switch,
        {"name": "Doors", "children": [
            door("ToBuilding", HUT_DOOR_X, "Markers/HallwayIn", 100),
            door("ToOutside", HALL_OUT_DOOR_X, "Markers/YardIn", 101, "EXIT"),
            door("ToCommandControl", OFFICE_DOOR_X, "Markers/CommandIn", 110, "COMMAND"),
            door("ToHallway", COMMAND_DOOR_X, "Markers/OfficeDoor", 110)]},
        {"name": "Markers", "children": [marker("HallwayIn", HALL_IN_X), marker("YardIn", HUT_DOOR_X + 0.6),
                                         marker("CommandIn", COMMAND_IN_X), marker("OfficeDoor", OFFICE_DOOR_X + 1.0),
                                         marker("HidingPlace", (HIDING_CELL[0] + HIDING_CELL[1]) / 2)]},
        {"name": "LoudSpawns", "children": [marker("Loud%d" % k, x) for k, x in enumerate(LOUD_SPAWNS)]},
        {"name": "Triggers", "children": [trigger("Escape", EXIT_X, width=3.0, text="")]},
    ]
    return s


SCENES = {"BaseInfiltration": base_infiltration}


def main(names):
    for name in names or SCENES:
        path = os.path.join(A.ROOT, "assets", "scenes", name + ".json")
        scenery.dump(SCENES[name](), path)
        print("wrote", os.path.relpath(path, A.ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
