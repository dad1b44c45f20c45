"""Draws a battle scene's setting from its data (assets/Scenery/NAME.json).

A setting holds the sky (a gradient, sun or moon, stars, clouds), two or
three background layers drawn with parallax, the ground's material (a top
edge, strata and scattered detail), the props that stand on the ground
behind the fight and those that frame the view in front of it, the light
that tints ground and props, and its weather as particles. Everything here
is scenery: no collider, no unit, nothing the fight reads.

    import scenery
    s = scenery.load("GreenHills")
    objects = scenery.objects(s, profile, camera_bounds)
"""
import json
import math
import os
import random
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# The battle camera: half the view's height, its aspect, and where its
# centre stands over a soldier on ground at 0 (the soldier's follow point
# 1.6 above the feet, the view raised a further FRAMING_HEIGHT).
ORTHOGRAPHIC_SIZE = 6.2
ASPECT = 16 / 9
FOLLOW_HEIGHT = 1.6
FRAMING_HEIGHT = 1.6
HALF_WIDTH = ORTHOGRAPHIC_SIZE * ASPECT
REST_Y = FOLLOW_HEIGHT + FRAMING_HEIGHT

# Sorting layers, back to front: the fight itself draws on 1 to 3.
SKY, SUN, FAR, MID, NEAR, HAZE, BACK_PROPS, GROUND, FRONT = -12, -11, -10, -9, -8, -7, -2, 0, 5

MATERIALS = ("grass", "sand", "snow", "mud", "asphalt")
WEATHER = ("none", "rain", "snow", "dust", "fog")


def load(name):
    path = os.path.join(ROOT, "assets", "Scenery", name + ".json")
    with open(path) as f:
        s = json.load(f)
    if s.get("name") != name:
        raise ValueError("%s: name is %r" % (path, s.get("name")))
    if s["ground"]["material"] not in MATERIALS:
        raise ValueError("%s: unknown material %r" % (path, s["ground"]["material"]))
    if s.get("weather", {}).get("kind", "none") not in WEATHER:
        raise ValueError("%s: unknown weather %r" % (path, s["weather"]["kind"]))
    return s


def names():
    folder = os.path.join(ROOT, "assets", "Scenery")
    return sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))


# ---------------------------------------------------------------- colours

def rgba(color):
    c = color.lstrip("#")
    v = [int(c[i:i + 2], 16) / 255 for i in range(0, len(c), 2)]
    return v + [1.0] * (4 - len(v))


def hexa(v):
    v = [max(0, min(255, round(x * 255))) for x in v]
    return "#" + "".join("%02X" % x for x in v[:3]) + ("" if v[3] == 255 else "%02X" % v[3])


def lit(color, light):
    """A colour under the setting's light (multiplied)."""
    a, b = rgba(color), rgba(light)
    return hexa([a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3]])


def mix(color, other, t):
    a, b = rgba(color), rgba(other)
    return hexa([x + (y - x) * t for x, y in zip(a, b)])


def alpha(color, a):
    v = rgba(color)
    v[3] = a
    return hexa(v)


# ---------------------------------------------------------------- shapes

def r3(v):
    return round(v, 3)


def shape(name, pos, fields, layer, order):
    f = dict(fields)
    f.update({"m_SortingLayer": layer, "m_SortingOrder": order})
    return {"name": name, "position": [r3(pos[0]), r3(pos[1]), 0],
            "components": [{"type": "ShapeRenderer", "fields": f}]}


def clean(points):
    """The outline without repeated points or points on a straight run
    (the triangulation wants neither)."""
    pts = []
    for x, y in points:
        p = [r3(x), r3(y)]
        if not pts or abs(p[0] - pts[-1][0]) > 1e-3 or abs(p[1] - pts[-1][1]) > 1e-3:
            pts.append(p)
    while len(pts) > 1 and abs(pts[0][0] - pts[-1][0]) <= 1e-3 and abs(pts[0][1] - pts[-1][1]) <= 1e-3:
        pts.pop()
    changed = True
    while changed and len(pts) > 3:
        changed = False
        for i in range(len(pts)):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            if abs((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) < 1e-6:
                del pts[i]
                changed = True
                break
    return pts


def poly(name, points, color, layer, order, pos=(0, 0)):
    return shape(name, pos, {"m_Shape": "Polygon", "m_Points": clean(points), "m_Color": color}, layer, order)


def rect(name, pos, size, color, layer, order):
    return shape(name, pos, {"m_Shape": "Rect", "m_Size": [r3(size[0]), r3(size[1])], "m_Color": color}, layer, order)


def circle(name, pos, radius, color, layer, order):
    return shape(name, pos, {"m_Shape": "Circle", "m_Radius": r3(radius), "m_Color": color}, layer, order)


def sprite(name, pos, sprite_name, layer, order, color="#FFFFFF", scale=1.0, flip=False):
    o = {"name": name, "position": [r3(pos[0]), r3(pos[1]), 0],
         "components": [{"type": "SpriteRenderer", "fields": {"m_Sprite": sprite_name, "m_Color": color,
                                                               "m_SortingLayer": layer, "m_SortingOrder": order,
                                                               "m_FlipX": flip}}]}
    if scale != 1.0:
        o["scale"] = [r3(scale), r3(scale), 1]
    return o


def parallax(name, factor, children, rest_y=REST_Y):
    """A layer that follows the camera by `factor`; its children are placed
    as they look with the camera at (0, rest_y)."""
    return {"name": name, "position": [0, r3(-factor[1] * rest_y), 0],
            "components": [{"type": "ParallaxLayer", "fields": {"m_Factor": [factor[0], factor[1]]}}],
            "children": children}


def span(factor, bounds, margin=3.0):
    """The local x range a layer following by `factor` shows while the
    camera keeps within `bounds`."""
    left, right = bounds[0] + HALF_WIDTH, bounds[1] - HALF_WIDTH
    if right < left:
        left = right = 0.5 * (bounds[0] + bounds[1])
    return (1 - factor) * left - HALF_WIDTH - margin, (1 - factor) * right + HALF_WIDTH + margin


def ellipse(cx, cy, rx, ry, steps=10):
    return [[cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps)]
            for i in range(steps)]


# ---------------------------------------------------------------- sky

def sky(s):
    sk = s["sky"]
    # The gradient: opaque bands from the top of the view to the horizon
    # colour (the camera's background) two thirds of the way down, flat
    # like the rest of the art and cheap to fill.
    bands = 9
    top_y = REST_Y + ORTHOGRAPHIC_SIZE + 0.6
    band_h = (2 * ORTHOGRAPHIC_SIZE + 1.2) * 0.67 / bands
    children = [rect("Band%d" % i, (0, top_y - band_h * (i + 0.5)), (2 * HALF_WIDTH + 4, band_h + 0.02),
                     mix(sk["top"], sk["horizon"], (i + 0.5) / bands), SKY, 0) for i in range(bands)]
    children[0]["name"] = "Gradient"
    rng = random.Random(s.get("seed", 1))
    for i in range(sk.get("stars", 0)):
        x = rng.uniform(-HALF_WIDTH, HALF_WIDTH)
        y = REST_Y + rng.uniform(0.5, ORTHOGRAPHIC_SIZE - 0.2)
        children.append(circle("Star%d" % i, (x, y), rng.uniform(0.03, 0.07), alpha("#FFFFFF", rng.uniform(0.5, 0.95)),
                               SKY, 1))
    body = sk.get("sun") or sk.get("moon")
    if body:
        x, y = body["position"][0] * HALF_WIDTH, REST_Y + body["position"][1] * ORTHOGRAPHIC_SIZE
        r = body.get("radius", 0.9)
        glow = body.get("glow", body["color"])
        children.append(sprite("Halo", (x, y), "Scenery/Glow", SUN, 0, alpha(glow, 0.55), scale=r * 5))
        children.append(circle("Disc", (x, y), r, body["color"], SUN, 1))
        if "moon" in sk:
            # A crescent: the night sky's colour over most of the disc.
            children.append(circle("Shadow", (x + r * 0.45, y + r * 0.25), r * 0.85, sk["top"], SUN, 2))
    layers = [parallax("Sky", (1, 1), children)]
    clouds = sk.get("clouds")
    if clouds:
        puffs = []
        lo, hi = span(0.9, s["_bounds"])
        for i in range(clouds.get("count", 5)):
            cx = lo + (hi - lo) * (i + rng.uniform(0.2, 0.8)) / clouds.get("count", 5)
            cy = REST_Y + rng.uniform(2.2, 4.6)
            w = rng.uniform(1.6, 3.0)
            pts = []
            # A flat-bottomed cloud: three bumps over a straight base.
            for k in range(25):
                t = k / 24
                bump = abs(math.sin(math.pi * t * 3)) * 0.35 + math.sin(math.pi * t) * 0.55
                pts.append([cx - w + 2 * w * t, cy + bump * w * 0.45])
            puffs.append(poly("Cloud%d" % i, pts, clouds["color"], SUN, 3))
        layers.append(parallax("Clouds", (0.9, 0.9), puffs))
    return layers


# ---------------------------------------------------------------- background layers

def silhouette(kind, rng, lo, hi, base, height):
    """The top outline of a background layer from left to right."""
    pts = []
    if kind in ("ridge", "mountains"):
        # Peaks and saddles in turn: sharp and far apart for mountains,
        # close and gentle for a ridge.
        x, i = lo, 0
        step = (2.5, 5.0) if kind == "mountains" else (1.2, 2.6)
        while x < hi:
            high = i % 2 == 0
            if kind == "mountains":
                y = rng.uniform(0.6, 1.0) if high else rng.uniform(0.1, 0.4)
            else:
                y = rng.uniform(0.55, 1.0) if high else rng.uniform(0.35, 0.6)
            pts.append([x, base + height * y])
            x += rng.uniform(*step)
            i += 1
    elif kind in ("hills", "dunes"):
        n = max(8, int((hi - lo) / 0.8))
        phase, phase2 = rng.uniform(0, 6), rng.uniform(0, 6)
        wl = rng.uniform(9, 14)
        for i in range(n + 1):
            x = lo + (hi - lo) * i / n
            a = math.sin(x / wl * 2 * math.pi + phase)
            if kind == "dunes":
                a = a + 0.35 * math.sin(2 * (x / wl * 2 * math.pi + phase))
            pts.append([x, base + height * (0.55 + 0.3 * a + 0.15 * math.sin(x / 5.3 + phase2))])
    pts.append([hi, pts[-1][1]])
    return pts


def blocks(rng, lo, hi, base, height, ruined, widths=(1.2, 3.2)):
    """A row of buildings as one outline: flat roofs, or broken tops."""
    pts = [[lo, base]]
    x = lo
    tops = []
    while x < hi:
        w = rng.uniform(*widths)
        h = base + height * rng.uniform(0.35, 1.0)
        if ruined:
            pts += [[x, h], [x + w * 0.3, h - rng.uniform(0.2, 0.9)], [x + w * 0.55, h - rng.uniform(0.0, 0.5)],
                    [x + w * 0.75, h - rng.uniform(0.6, 1.6)], [x + w, h - rng.uniform(0.2, 1.2)]]
        else:
            pts += [[x, h], [x + w, h]]
        tops.append((x, w, h))
        x += w + (rng.uniform(0.0, 0.6) if ruined else 0)
        if ruined:
            pts.append([x, base + rng.uniform(0.1, 0.6)])
    pts.append([x, base])
    return pts, tops


def layer_shapes(s, spec, index, rng):
    kind, color = spec["kind"], spec["color"]
    factor = spec["factor"]
    lo, hi = span(factor, s["_bounds"])
    base, height = spec.get("base", 0.0), spec.get("height", 3.0)
    layer = [FAR, MID, NEAR][min(index, 2)]
    # Down to just under the lowest ground, however high the camera climbs
    # (the layer rises by its factor of the climb): no more, since the
    # ground covers the rest and every hidden pixel is drawn for nothing.
    low, rise = s["_ground"]
    deep = min(base - 0.5, low - 0.6 - factor * (rise + 1.0))
    out = []
    if kind in ("ridge", "mountains", "hills", "dunes"):
        top = silhouette(kind, rng, lo, hi, base, height)
        out.append(poly("Land", top + [[hi, deep], [lo, deep]], color, layer, 0))
        if spec.get("caps"):
            # Snow on the peaks: the top band of each peak.
            for i, (x, y) in enumerate(top[1:-1], 1):
                if y > base + height * 0.7:
                    out.append(poly("Cap%d" % i, [[x, y], [x + 0.9, y - 0.7], [x - 0.9, y - 0.7]], spec["caps"], layer, 1))
    elif kind in ("trees", "pines", "palms"):
        top = silhouette("hills", rng, lo, hi, base, height * 0.35)
        out.append(poly("Land", top + [[hi, deep], [lo, deep]], color, layer, 0))
        x = lo
        i = 0
        while x < hi:
            y = base + height * 0.2
            h = height * rng.uniform(0.6, 1.0)
            if kind == "pines":
                w = h * 0.32
                out.append(poly("Tree%d" % i, [[x - w, y], [x - w * 0.45, y + h * 0.45], [x - w * 0.7, y + h * 0.45],
                                               [x, y + h], [x + w * 0.7, y + h * 0.45], [x + w * 0.45, y + h * 0.45],
                                               [x + w, y]], color, layer, 1))
            elif kind == "palms":
                # A leaning trunk and a crown of drooping fronds (a star).
                lean = rng.uniform(-0.35, 0.35)
                tx, ty = x + lean, y + h
                out.append(poly("Trunk%d" % i, [[x - 0.1, y], [x + 0.1, y], [tx + 0.06, ty], [tx - 0.06, ty]], color, layer, 1))
                star = []
                for k in range(12):
                    a = math.pi * 2 * k / 12
                    r = 1.0 if k % 2 == 0 else 0.18
                    droop = -0.35 * abs(math.cos(a)) if k % 2 == 0 else 0
                    star.append([tx + r * math.cos(a) * 1.1, ty + r * math.sin(a) * 0.45 + droop])
                out.append(poly("Crown%d" % i, star, color, layer, 1))
            else:
                r = h * 0.3
                out.append(poly("Tree%d" % i, [[x - 0.1, y], [x - 0.1, y + h - r * 1.6]] +
                                ellipse(x, y + h - r, r * 1.1, r, 10)[6:] + ellipse(x, y + h - r, r * 1.1, r, 10)[:6] +
                                [[x + 0.1, y + h - r * 1.6], [x + 0.1, y]], color, layer, 1))
            x += rng.uniform(0.7, 1.8) * (1.6 if kind == "palms" else 1)
            i += 1
    elif kind in ("skyline", "ruins", "industry", "walls"):
        ruined = kind == "ruins"
        pts, tops = blocks(rng, lo, hi, base, height, ruined, (2.5, 5.0) if kind == "walls" else (1.2, 3.2))
        if kind == "walls":
            # A fortress wall: battlements along one height, towers between.
            pts = [[lo, base]]
            x = lo
            while x < hi:
                tower = rng.random() < 0.3
                h = base + height * (1.0 if tower else 0.62)
                w = 1.6 if tower else rng.uniform(2.5, 4.0)
                pts += [[x, h]]
                k = x
                while k + 0.5 < x + w:
                    pts += [[k + 0.25, h], [k + 0.25, h + 0.3], [k + 0.5, h + 0.3], [k + 0.5, h]]
                    k += 0.5
                pts += [[x + w, h]]
                x += w
            pts.append([x, base])
        out.append(poly("Buildings", pts + [[pts[-1][0], deep], [lo, deep]], color, layer, 0))
        if kind == "industry":
            for i in range(int((hi - lo) / 9)):
                cx = lo + 4 + i * 9 + rng.uniform(-2, 2)
                out.append(rect("Chimney%d" % i, (cx, base + height * 0.9), (0.45, height * 1.8), color, layer, 1))
                out.append(rect("Band%d" % i, (cx, base + height * 1.65), (0.5, 0.14), spec.get("lights", color), layer, 2))
                tx = cx + 3.2
                out.append(poly("Tank%d" % i, ellipse(tx, base + height * 0.55, 1.3, height * 0.5, 12), color, layer, 1))
                out.append(poly("Crane%d" % i, [[cx - 2, base], [cx - 1.8, base + height * 1.5], [cx + 1.5, base + height * 1.5],
                                                [cx + 1.5, base + height * 1.42], [cx - 1.6, base + height * 1.42], [cx - 1.75, base]],
                                color, layer, 1))
        lights = spec.get("lights")
        if lights and kind in ("skyline", "ruins", "industry"):
            n = 0
            for (x, w, h) in tops:
                if rng.random() < 0.45 and h - base > 1.0:
                    out.append(rect("Window%d" % n, (x + w * rng.uniform(0.25, 0.75), base + (h - base) * rng.uniform(0.3, 0.7)),
                                    (0.22, 0.3), lights, layer, 2))
                    n += 1
    return out


def background(s):
    rng = random.Random(s.get("seed", 1) * 7919)
    out = []
    for i, spec in enumerate(s["layers"]):
        shapes = layer_shapes(s, spec, i, rng)
        haze = spec.get("haze")
        if haze:
            # Fog or dust between this layer and the next: a band that thins upwards.
            lo, hi = span(spec["factor"], s["_bounds"])
            y = spec.get("base", 0.0)
            shapes.append(rect("Haze", ((lo + hi) / 2, y + 0.6), (hi - lo, 3.0), haze, [FAR, MID, NEAR][min(i, 2)], 5))
            shapes.append(rect("HazeHigh", ((lo + hi) / 2, y + 2.6), (hi - lo, 1.0), alpha(haze, rgba(haze)[3] * 0.5),
                               [FAR, MID, NEAR][min(i, 2)], 5))
        f = spec["factor"]
        out.append(parallax("Layer%d" % i, (f, f), shapes))
    return out


# ---------------------------------------------------------------- ground

def resample(profile, step):
    """Points along the ground every `step` units, corners kept."""
    out = []
    for (x0, y0), (x1, y1) in zip(profile, profile[1:]):
        n = max(1, int(math.ceil((x1 - x0) / step)))
        for i in range(n):
            t = i / n
            out.append([x0 + (x1 - x0) * t, y0 + (y1 - y0) * t])
    out.append(list(profile[-1]))
    return out


def height_at(profile, x):
    for (x0, y0), (x1, y1) in zip(profile, profile[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else y0
    return profile[0][1] if x < profile[0][0] else profile[-1][1]


def flat_at(profile, x, width):
    return abs(height_at(profile, x - width) - height_at(profile, x + width)) < 0.01 and \
        abs(height_at(profile, x) - height_at(profile, x - width)) < 0.01


def top_edge(material, profile, color, rng):
    """The ground's top edge as one band along the surface: blades of grass,
    drifts of snow, rippled sand, tufted mud or a kerb."""
    pts = resample(profile, 0.25)
    upper = []
    for i, (x, y) in enumerate(pts):
        if material == "grass":
            lift = 0.16 + rng.uniform(0, 0.1) if i % 2 else 0.02
        elif material == "snow":
            lift = 0.12 + 0.08 * abs(math.sin(x * 1.3)) + rng.uniform(0, 0.03)
        elif material == "sand":
            lift = 0.06 + 0.04 * math.sin(x * 2.1)
        elif material == "mud":
            lift = 0.03 + (rng.uniform(0.05, 0.12) if i % 3 == 0 else 0)
        else:
            lift = 0.05
        upper.append([x, y + lift])
    thickness = {"grass": 0.42, "snow": 0.5, "sand": 0.3, "mud": 0.3, "asphalt": 0.36}[material]
    lower = [[x, y - thickness + (0.05 * math.sin(x * 3.1) if material != "asphalt" else 0)] for x, y in reversed(pts)]
    return poly("TopEdge", upper + lower, color, GROUND, 3)


def ground(s, profile, depth=-8.0):
    """The ground's look over the collider's chain `profile`: earth, strata
    following the surface, a top edge with its light line, and detail."""
    g = s["ground"]
    light = s.get("light", "#FFFFFF")
    rng = random.Random(s.get("seed", 1) * 104729)
    material = g["material"]
    # Earth, then each stratum, as bands between one boundary and the next:
    # every pixel of the ground is drawn once.
    lines = [[list(p) for p in resample(profile, 1.0)]]
    colours = [lit(g["earth"], light)]
    for d, color in g.get("strata", []):
        wave = rng.uniform(0, 6)
        lines.append([[x, y - d + 0.18 * math.sin(x * 0.45 + wave) + 0.08 * math.sin(x * 1.7 + wave)]
                      for x, y in resample(profile, 1.0)])
        colours.append(lit(color, light))
    lines.append([[x, depth] for x, _ in resample(profile, 1.0)])
    children = []
    for i, colour in enumerate(colours):
        upper, lower = lines[i], lines[i + 1]
        # A thin stratum may dip under the next where the ground slopes: keep the band's lower edge below its upper.
        lower = [[x, min(y, u[1] - 0.02)] for (x, y), u in zip(lower, upper)]
        children.append(poly("Earth" if i == 0 else "Stratum%d" % (i - 1), upper + list(reversed(lower)), colour, GROUND, i))
    children.append(top_edge(material, profile, lit(g["top"], light), rng))
    children.append(shape("TopLight", (0, 0), {"m_Shape": "Line", "m_Points": [[r3(x), r3(y - 0.05)] for x, y in
                                                                                  resample(profile, 2.0)],
                                              "m_Thickness": 0.05, "m_Color": lit(g["topLight"], light)}, GROUND, 4))
    detail = g.get("detail", {})
    left, right = profile[0][0], profile[-1][0]
    n = 0
    for kind, spec in sorted(detail.items()):
        count = int((right - left) / spec.get("every", 3.0))
        for _ in range(count):
            x = rng.uniform(left + 0.5, right - 0.5)
            y = height_at(profile, x)
            color = lit(spec["color"], light)
            if kind == "stones":
                dy = rng.uniform(0.7, -depth - 1.0)
                rx, ry = rng.uniform(0.12, 0.32), rng.uniform(0.08, 0.2)
                children.append(poly("Stone%d" % n, ellipse(x, y - dy, rx, ry, 7), color, GROUND, 6))
                children.append(poly("StoneLight%d" % n, ellipse(x - rx * 0.2, y - dy + ry * 0.35, rx * 0.5, ry * 0.35, 6),
                                     lit(spec.get("light", "#FFFFFF40"), light), GROUND, 7))
            elif kind == "tufts":
                w = rng.uniform(0.25, 0.45)
                children.append(poly("Tuft%d" % n, [[x - w, y], [x - w * 0.5, y + w * 0.9], [x - w * 0.2, y + 0.04],
                                                    [x, y + w * 1.2], [x + w * 0.2, y + 0.04], [x + w * 0.55, y + w * 0.8],
                                                    [x + w, y]], color, GROUND, 5))
            elif kind == "puddles":
                if not flat_at(profile, x, 0.8):
                    continue
                w = rng.uniform(0.5, 0.8)
                children.append(poly("Puddle%d" % n, ellipse(x, y - 0.06, w, 0.07, 10), color, GROUND, 5))
                children.append(rect("PuddleGlint%d" % n, (x - w * 0.3, y - 0.04), (w * 0.5, 0.025),
                                     lit(spec.get("light", "#FFFFFF80"), light), GROUND, 6))
            elif kind == "debris":
                w, h = rng.uniform(0.12, 0.35), rng.uniform(0.05, 0.14)
                a = rng.uniform(-0.5, 0.5)
                pts = [[x + dx * math.cos(a) - dy * math.sin(a), y + 0.02 + dx * math.sin(a) + dy * math.cos(a)]
                       for dx, dy in [(-w, 0), (w, 0), (w, h), (-w, h)]]
                children.append(poly("Debris%d" % n, pts, color, GROUND, 5))
            elif kind == "lines":
                # Road paint along a flat stretch.
                if not flat_at(profile, x, 1.0):
                    continue
                children.append(rect("Paint%d" % n, (x, y - 0.2), (1.2, 0.07), color, GROUND, 5))
            n += 1
    return {"name": "GroundLook", "children": children}


# ---------------------------------------------------------------- props

def props(s, profile, bounds, keep_clear=()):
    """Props standing on the ground behind the fight, and those framing the
    view in front of it. `keep_clear`: x positions (doors, cover) a prop
    behind the fight stays away from, so none is taken for cover."""
    light = s.get("light", "#FFFFFF")
    rng = random.Random(s.get("seed", 1) * 15485863)
    p = s.get("props", {})
    left, right = profile[0][0], profile[-1][0]
    back = []
    spec = p.get("back", [])
    if spec:
        x = left + rng.uniform(1, 3)
        i = 0
        while x < right - 1:
            if all(abs(x - k) > 1.4 for k in keep_clear):
                name, scale = spec[rng.randrange(len(spec))]
                back.append(sprite("Back%d" % i, (x, height_at(profile, x) - 0.05), name, BACK_PROPS, i % 3,
                                   lit(mix("#FFFFFF", s["sky"]["horizon"], 0.25), light), scale * rng.uniform(0.85, 1.1),
                                   rng.random() < 0.5))
                i += 1
            x += rng.uniform(*p.get("backEvery", (5, 9)))
    front = []
    spec = p.get("front", [])
    factor = -0.35
    if spec:
        lo, hi = span(factor, bounds)
        x = lo + rng.uniform(0, 4)
        i = 0
        # Under the fight: their feet below the view, their tops no higher
        # than the soldiers' feet, dark against the ground.
        bottom = REST_Y - ORTHOGRAPHIC_SIZE - 0.3
        while x < hi:
            name, scale = spec[rng.randrange(len(spec))]
            front.append(sprite("Front%d" % i, (x, bottom + rng.uniform(-0.6, 0.0)), name, FRONT, i,
                                lit(p.get("frontShade", "#505860"), light), scale * rng.uniform(0.9, 1.15), rng.random() < 0.5))
            x += rng.uniform(*p.get("frontEvery", (7, 13)))
            i += 1
    out = [{"name": "BackProps", "children": back}]
    if front:
        out.append(parallax("FrontProps", (factor, 1), front))
    return out


# ---------------------------------------------------------------- weather

def weather(s):
    w = s.get("weather", {"kind": "none"})
    kind = w.get("kind", "none")
    if kind == "none":
        return []
    view = [2 * HALF_WIDTH + 4, 2 * ORTHOGRAPHIC_SIZE + 2]
    common = {"m_OwnRandom": True, "m_WorldSpace": False, "m_Looping": True, "m_Duration": 5, "m_PlayOnAwake": True,
              "m_Spin": [0, 0]}
    if kind == "rain":
        f = {"m_Sprite": "Scenery/RainDrop", "m_RandomRotation": False, "m_EmitBox": view, "m_EmissionRate": w.get("rate", 160),
             "m_MaxParticles": 320, "m_Lifetime": [0.5, 0.9], "m_Speed": [13, 17], "m_Size": [0.45, 0.7], "m_EndSize": 1,
             "m_Direction": 258, "m_Spread": 4, "m_StartColor": w.get("color", "#C8D8F0B0"),
             "m_EndColor": alpha(w.get("color", "#C8D8F0"), 0.25), "m_SortingLayer": FRONT, "m_SortingOrder": 50}
    elif kind == "snow":
        f = {"m_EmitBox": view, "m_EmissionRate": w.get("rate", 45), "m_MaxParticles": 300, "m_Lifetime": [4, 6.5],
             "m_Speed": [0.6, 1.3], "m_Size": [0.07, 0.16], "m_EndSize": 0.8, "m_Direction": 262, "m_Spread": 40,
             "m_StartColor": w.get("color", "#FFFFFFE0"), "m_EndColor": alpha(w.get("color", "#FFFFFF"), 0.0),
             "m_SortingLayer": FRONT, "m_SortingOrder": 50}
    elif kind == "dust":
        f = {"m_EmitBox": [view[0], view[1] * 0.5], "m_EmissionRate": w.get("rate", 30), "m_MaxParticles": 200,
             "m_Lifetime": [3, 5], "m_Speed": [1.2, 2.4], "m_Size": [0.08, 0.22], "m_EndSize": 1.6, "m_Direction": 175,
             "m_Spread": 20, "m_StartColor": w.get("color", "#E8CFA0A0"), "m_EndColor": alpha(w.get("color", "#E8CFA0"), 0.0),
             "m_SortingLayer": FRONT, "m_SortingOrder": 50}
    else:
        # Fog drifts behind the fight, so no soldier is lost in it.
        f = {"m_EmitBox": [view[0], view[1] * 0.4], "m_EmissionRate": w.get("rate", 6), "m_MaxParticles": 60,
             "m_Lifetime": [6, 9], "m_Speed": [0.2, 0.5], "m_Size": [3.0, 5.0], "m_EndSize": 1.4, "m_Direction": 180,
             "m_Spread": 30, "m_StartColor": w.get("color", "#D0D8DC40"), "m_EndColor": alpha(w.get("color", "#D0D8DC"), 0.0),
             "m_SortingLayer": HAZE, "m_SortingOrder": 0}
    f.update(common)
    y = REST_Y + (0 if kind in ("rain", "snow") else -ORTHOGRAPHIC_SIZE * 0.45)
    return [parallax("Weather", (1, 1), [{"name": kind.capitalize(), "position": [0, r3(y), 0],
                                          "components": [{"type": "ParticleSystem", "fields": f}]}])]


# ---------------------------------------------------------------- all of it

def objects(s, profile, bounds, keep_clear=()):
    """Every scenery object of a scene on `profile` whose camera keeps
    within `bounds` but the ground's own look (`ground`, drawn by the
    ground's object), under one root "Setting"."""
    ys = [y for _, y in profile]
    s = dict(s, _bounds=bounds, _ground=(min(ys), max(ys) - min(ys)))
    children = sky(s) + background(s) + props(s, profile, bounds, keep_clear) + weather(s)
    return {"name": "Setting", "children": children}


_NUMBERS = re.compile(r"\[\s*(-?[0-9][0-9.eE+-]*(?:,\s*-?[0-9][0-9.eE+-]*)*)\s*\]")
_POINTS = re.compile(r"\[\s*(\[[^\[\]]*\](?:,\s*\[[^\[\]]*\])*)\s*\]")


def dump(o, path):
    """Writes a scene as indented JSON with every list of numbers, and
    every list of points, on one line (atomically, through a temporary file)."""
    text = json.dumps(o, indent=1, ensure_ascii=False)
    text = _NUMBERS.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    text = _POINTS.sub(lambda m: "[" + re.sub(r"\],\s*\[", "], [", m.group(1)) + "]", text)
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text + "\n")
    os.replace(tmp, path)
