#!/usr/bin/env python3
"""Draws scene 1, outside the castle: assets/HRX_Android/parts/scene01.json
and its SVG graphics under graphics/scene01/.

The hero stands on the near bank of the moat. On the left the woodcutter
sleeps by his fire with his axe and bucket, his donkey grazes before the
trees; on the right the castle with its raised drawbridge, the bell on its
post by the moat, and the guard who looks down from the wall when it rings.

Every animation is drawn to the frames the code relies on: the donkey's walk
ends on frame 15, the woodcutter's nap on 2 to 15 and his walk on 16 to 44,
the hero's walk into the castle on 3 to 60, the bell's ring runs on round to
"normal", the guard's "caught", "not_caught" and "open_gate".

Run from anywhere: python3 tools/art/scene01.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (ASSETS, HOOD, HOOD_DARK, HOOD_OUTER, OUTLINE, P, SceneFrame, alarm_card, cape, circle,  # noqa: E402
                    disguise, ellipse, group, guard, hero, key, layer, line, linear_gradient, path, poly, rect, svg_graphic, text_key)
from items import in_scene  # noqa: E402

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene01"
SCENE_FRAME = 19

# Where things stand on the stage.
HORIZON = 440
MOAT_TOP, MOAT_BOTTOM, MOAT_LEFT = 452, 548, 575
GATE_X, GATE_TOP = 770, 300          # the gate arch, centred on GATE_X, its sill at MOAT_TOP
BRIDGE_W, BRIDGE_H = 132, 150
BRIDGE_DOWN = -0.68                  # lowered: reaches the near bank
HERO_X, HERO_Y = 530, 612
POST_X = 655                         # the bell post on the near bank
BELL_X, BELL_Y = 705, 206            # where the bell hangs from its arm
WALL_TOP = 150                       # the curtain wall's walk; its merlons stand above it
GUARD_X, GUARD_Y = 735, 224          # the guard's feet on the wall walk, hidden by the wall; clear of the bag
WINCH_X = 74                         # the winch at the guard's right, in his clip
DONKEY_X, DONKEY_Y = 330, 482
DONKEY_END_X = 4                     # half out of the picture, its rump left to tap
SLEEPER_X, SLEEPER_Y = 250, 604
WOODCUTTER_END = (-6, 606)           # after the donkey, half out of the picture
AXE_X, AXE_Y = 120, 612
BUCKET_X, BUCKET_Y = 372, 616
FIRE_X, FIRE_Y = 440, 616

WOOD = "#a0682e"
WOOD_DARK = "#6e4420"
STONE = P["castle_stone"]
STONE_DARK = P["castle_dark"]
GATE_DARK = "#2b2a33"
WATER = "#3f8fd0"
WATER_LIGHT = "#7cc2ee"
FLAME = "#f7a428"
FLAME_CORE = "#ffe066"
DONKEY = "#8c8378"
DONKEY_DARK = "#5e574f"
CUTTER_SHIRT = "#7a8f3a"
CUTTER_SHIRT_DARK = "#566627"
CUTTER_TROUSERS = "#6a4b2c"
BEARD = "#c8c0b4"

graphics = {}


def graphic(name, width, height, body, origin=None, defs=""):
    graphics[name] = svg_graphic(MOVIE, FOLDER, name, width, height, body, origin, defs)


def feet_graphic(name, body, w=220, h=240, fx=110, fy=225):
    """A figure drawn around its feet at (0, 0)."""
    graphic(name, w, h, group(body, fx, fy), origin=(fx, fy))


# The backdrop -------------------------------------------------------------

def draw_background():
    defs = linear_gradient("s1sky", P["sky_top"], P["sky"])
    b = rect(0, 0, 960, 640, "url(#s1sky)", stroke=None)
    b += circle(120, 80, 40, P["gold"], sw=3)
    for cx, cy, w in ((330, 90, 70), (500, 60, 54)):
        b += ellipse(cx, cy, w, 22, "#ffffff", stroke=None, opacity=0.85)
        b += ellipse(cx + w * 0.4, cy - 12, w * 0.5, 20, "#ffffff", stroke=None, opacity=0.85)
    # Far hills and the meadow.
    b += path("M0 420 Q120 360 260 400 Q380 430 520 392 L520 460 L0 460 Z", "#93c77a", stroke=None)
    b += rect(0, HORIZON, 960, 200, P["grass"], stroke=None)
    b += path(f"M0 {HORIZON} L960 {HORIZON}", "none", P["grass_dark"], 3)
    graphic("s1_background", 960, 640, b, defs=defs)


def draw_castle():
    """The castle and the near bank, drawn over the guard: he shows only
    above the wall and between its merlons, standing on the wall walk."""
    b = ""
    # The castle: a curtain wall with two towers and the gate in the middle.
    wall_top = WALL_TOP
    b += rect(MOAT_LEFT + 20, wall_top, 960 - MOAT_LEFT, MOAT_TOP - wall_top + 4, STONE)
    for x in range(MOAT_LEFT + 24, 960, 44):
        b += rect(x, wall_top - 26, 28, 28, STONE, sw=3)
    for row, y in enumerate(range(wall_top + 30, MOAT_TOP, 34)):
        for x in range(MOAT_LEFT + 30 + (row % 2) * 30, 960, 60):
            b += line(x, y, x + 34, y, STONE_DARK, 2)
    for tx in (MOAT_LEFT + 40, 935):
        b += rect(tx - 40, 60, 80, MOAT_TOP - 56, STONE)
        b += poly([(tx - 50, 62), (tx, -10), (tx + 50, 62)], P["stop_dark"])
        b += rect(tx - 9, 110, 18, 36, OUTLINE, rx=9, stroke=None)
    # The gate arch, dark inside, with a portcullis glint.
    gl, gr = GATE_X - 60, GATE_X + 60
    b += path(f"M{gl - 12} {MOAT_TOP} L{gl - 12} {GATE_TOP + 40} Q{GATE_X} {GATE_TOP - 46} {gr + 12} {GATE_TOP + 40} "
              f"L{gr + 12} {MOAT_TOP} Z", STONE_DARK)
    b += path(f"M{gl} {MOAT_TOP} L{gl} {GATE_TOP + 44} Q{GATE_X} {GATE_TOP - 30} {gr} {GATE_TOP + 44} L{gr} {MOAT_TOP} Z",
              GATE_DARK)
    # Chains from the wall to where the raised bridge's top hangs.
    for cx in (gl - 4, gr + 4):
        b += line(cx, GATE_TOP - 20, cx, GATE_TOP + 10, P["iron"], 4)
    # The near bank, a path from the left to the moat.
    b += rect(0, MOAT_BOTTOM - 4, 960, 640 - MOAT_BOTTOM + 4, "#7cc058", stroke=None)
    b += path(f"M0 {MOAT_BOTTOM - 4} L960 {MOAT_BOTTOM - 4}", "none", P["grass_dark"], 3)
    b += path(f"M{HERO_X - 90} 640 Q{HERO_X + 60} 590 {GATE_X - 70} {MOAT_BOTTOM + 8} L{GATE_X + 70} {MOAT_BOTTOM + 8} "
              f"Q{HERO_X + 160} 610 {HERO_X + 90} 640 Z", "#d8c08a", stroke=None)
    for x, y in ((40, 500), (300, 470), (560, 620), (880, 600), (430, 520)):
        b += path(f"M{x} {y} l6 -14 l4 14 l6 -12 l3 12", "none", P["grass_dark"], 3)
    # The woodcutter's chopping stump, where his axe is stuck.
    b += ellipse(AXE_X, AXE_Y - 6, 34, 10, WOOD_DARK, sw=3) + rect(AXE_X - 30, AXE_Y - 34, 60, 30, WOOD, rx=6)
    b += ellipse(AXE_X, AXE_Y - 34, 30, 8, "#d9b07a", sw=3)
    b += path(f"M{AXE_X - 14} {AXE_Y - 35} q14 -5 28 0", "none", WOOD, 2)
    graphic("s1_castle", 960, 640, b)


def draw_trees():
    b = ""
    for x, y, s, leaves in ((60, 470, 1.25, P["grass_dark"]), (185, 455, 1.05, "#3f7a2c"), (-5, 430, 1.0, "#3f7a2c")):
        t = rect(-14, -110, 28, 110, WOOD, rx=4)
        t += line(0, -80, 34, -118, WOOD_DARK, 9) + line(0, -80, 34, -118, WOOD, 4)
        t += circle(0, -150, 62, leaves) + circle(-44, -118, 40, leaves) + circle(44, -120, 42, leaves)
        t += circle(-16, -170, 14, "#5aa83e", stroke=None, opacity=0.7)
        b += group(t, x + 20, y, s)
    graphic("s1_trees", 330, 480, b)


def draw_water():
    w, h = 960 - MOAT_LEFT, MOAT_BOTTOM - MOAT_TOP
    b = rect(0, 0, w + 4, h, WATER, sw=3)
    for i, y in enumerate(range(18, h - 8, 24)):
        for x in range(20 + (i % 2) * 40, w - 20, 80):
            b += path(f"M{x} {y} q10 -7 20 0 q10 7 20 0", "none", WATER_LIGHT, 3)
    graphic("s1_water", w + 4, h, b)


# The castle's moving parts ------------------------------------------------

def draw_bridge():
    b = rect(2, 2, BRIDGE_W - 4, BRIDGE_H - 4, WOOD, rx=4)
    for x in range(24, BRIDGE_W - 10, 22):
        b += line(x, 6, x, BRIDGE_H - 6, WOOD_DARK, 3)
    for y in (24, BRIDGE_H - 28):
        b += rect(6, y, BRIDGE_W - 12, 10, P["iron"], rx=3, sw=2.5)
    graphic("s1_bridge", BRIDGE_W, BRIDGE_H, b, origin=(BRIDGE_W / 2, BRIDGE_H))


def draw_bell():
    b = path("M-26 40 Q-26 4 0 2 Q26 4 26 40 L34 52 L-34 52 Z", P["gold"])
    b += rect(-6, -8, 12, 12, P["iron"], rx=3, sw=2.5)
    b += circle(0, 58, 8, "#c89a22", sw=3)
    b += path("M-14 22 Q-12 12 -4 10", "none", "#fff3b0", 4)
    graphic("s1_bell", 80, 80, group(b, 40, 10), origin=(40, 2))
    rings = ""
    for r in (44, 64):
        rings += path(f"M{-r} {30 - r * 0.3} Q{-r - 10} 30 {-r} {30 + r * 0.3}", "none", P["warm"], 5)
        rings += path(f"M{r} {30 - r * 0.3} Q{r + 10} 30 {r} {30 + r * 0.3}", "none", P["warm"], 5)
    graphic("s1_bell_rings", 180, 80, group(rings, 90, 10), origin=(90, 10))
    # The branch the hero reaches up with, from his hands to the bell.
    twig = line(0, 0, 140, -310, WOOD_DARK, 10) + line(0, 0, 140, -310, WOOD, 5)
    twig += line(104, -230, 132, -238, WOOD_DARK, 5) + ellipse(138, -242, 10, 6, P["grass"], sw=2.5)
    graphic("s1_bell_branch", 180, 340, group(twig, 15, 325), origin=(15, 325))


def draw_post():
    b = rect(POST_X - 9, BELL_Y - 22, 18, 640 - BELL_Y + 22 - (640 - 590), WOOD, rx=3)
    b += rect(POST_X - 9, BELL_Y - 26, BELL_X - POST_X + 24, 14, WOOD, rx=3)
    b += line(POST_X + 6, BELL_Y + 20, POST_X + 34, BELL_Y - 12, WOOD_DARK, 6)
    b += ellipse(POST_X, 590, 26, 7, P["grass_dark"], sw=2.5)
    graphic("s1_post", 960, 640, b)


def guard_pose(arm="down"):
    """The guard of the wall, looking down to the bank, his spear on that side: he
    points at the hero with his left arm and turns the winch with his right."""
    b = guard(facing=-1)
    if arm == "point":
        b += line(-28, -100, -78, -112, OUTLINE, 15) + line(-28, -100, -78, -112, P["enemy"], 8)
        b += circle(-82, -113, 7, P["skin"], sw=3)
    if arm == "crank":
        b += line(28, -100, WINCH_X - 8, -118, OUTLINE, 15) + line(28, -100, WINCH_X - 8, -118, P["enemy"], 8)
        b += circle(WINCH_X - 6, -118, 7, P["skin"], sw=3)
    if arm == "nod":
        b += path("M-10 -118 Q1 -110 12 -118", "none", sw=3)
    return b


def draw_guard():
    feet_graphic("s1_guard_look", guard_pose())
    feet_graphic("s1_guard_point", guard_pose("point"))
    feet_graphic("s1_guard_crank", guard_pose("crank"))
    graphic("s1_exclaim", 40, 60, group(alarm_card(), 20, 54), origin=(20, 54))
    ok = rect(-18, -48, 36, 50, "#ffffff", rx=10, sw=3)
    ok += path("M-9 -24 L-2 -15 L10 -34", "none", P["go_dark"], 6)
    graphic("s1_nod", 40, 60, group(ok, 20, 54), origin=(20, 54))
    wheel = circle(0, 0, 30, WOOD_DARK, sw=3) + circle(0, 0, 22, "none", WOOD, 5)
    for a in range(0, 180, 45):
        wheel += group(line(-26, 0, 26, 0, WOOD, 5), rotate=a)
    wheel += circle(0, 0, 7, P["iron"], sw=2.5)
    graphic("s1_winch", 70, 70, group(wheel, 35, 35), origin=(35, 35))


# The woodcutter's camp ----------------------------------------------------

def woodcutter(pose):
    """The woodcutter: a green shirt, brown trousers, a grey beard and a cap."""
    if pose == "sleep":
        # On a straw mat, which makes the sleeper big enough for a finger.
        b = ellipse(4, -12, 104, 20, "#e2c36a", sw=3)
        b += path("M-80 -12 L-60 -12 M-30 -6 L-6 -6 M30 -8 L56 -8", "none", "#b8953e", 3)
        b += ellipse(0, -16, 64, 18, CUTTER_SHIRT)
        b += rect(10, -28, 66, 22, CUTTER_TROUSERS, rx=10)
        b += ellipse(82, -14, 12, 9, P["boots"])
        b += circle(-70, -26, 22, P["skin"])
        b += path("M-86 -14 Q-70 6 -52 -16 Q-70 -6 -86 -14 Z", BEARD, sw=3)
        b += path("M-90 -38 Q-72 -56 -52 -40 Z", "#a8402f", sw=3)
        b += path("M-78 -28 q4 3 8 0 M-66 -28 q4 3 8 0", "none", sw=2.5)
        return b
    stride = {"stand": (0, 0), "walk_a": (-14, 12), "walk_b": (12, -10)}[pose]
    b = ""
    for side, s in ((-1, stride[0]), (1, stride[1])):
        b += line(side * 12, -60, side * 14 + s, -10, OUTLINE, 17) + line(side * 12, -60, side * 14 + s, -10,
                                                                         CUTTER_TROUSERS, 10)
        b += ellipse(side * 16 + s, -6, 13, 7, P["boots"])
    b += path("M-34 -112 Q0 -122 34 -112 L38 -56 Q0 -48 -38 -56 Z", CUTTER_SHIRT)
    b += line(-20, -112, -12, -56, CUTTER_SHIRT_DARK, 4) + line(20, -112, 12, -56, CUTTER_SHIRT_DARK, 4)
    for side in (-1, 1):
        b += line(side * 32, -104, side * 40, -62, OUTLINE, 15) + line(side * 32, -104, side * 40, -62, CUTTER_SHIRT, 8)
        b += circle(side * 40, -60, 7, P["skin"], sw=3)
    b += circle(0, -138, 24, P["skin"])
    b += path("M-20 -132 Q0 -90 20 -132 Q0 -118 -20 -132 Z", BEARD, sw=3)
    b += path("M-26 -148 Q0 -180 26 -148 Z", "#a8402f", sw=3)
    b += circle(-8, -140, 3, OUTLINE, stroke=None) + circle(8, -140, 3, OUTLINE, stroke=None)
    return b


def donkey(step):
    """The donkey, facing left; `step` moves its legs."""
    legs = {"stand": (0, 0), "walk_a": (-10, 10), "walk_b": (10, -10)}[step]
    b = ""
    for x, s in ((-38, legs[0]), (-22, legs[1]), (30, legs[1]), (46, legs[0])):
        b += line(x, -46, x + s, -4, OUTLINE, 14) + line(x, -46, x + s, -4, DONKEY, 8)
        b += rect(x + s - 7, -8, 14, 9, DONKEY_DARK, rx=3, sw=2.5)
    b += ellipse(4, -62, 60, 30, DONKEY)
    b += ellipse(4, -48, 36, 12, "#b8afa4", stroke=None)
    b += path("M58 -72 Q80 -66 76 -40", "none", sw=5)
    b += path("M-44 -74 L-66 -112 L-50 -118 L-30 -82 Z", DONKEY)
    b += ellipse(-76, -112, 28, 18, DONKEY)
    b += ellipse(-98, -104, 11, 10, "#b8afa4", sw=3)
    b += path("M-70 -128 L-66 -162 L-56 -128 Z", DONKEY, sw=3) + path("M-58 -128 L-48 -158 L-46 -126 Z", DONKEY, sw=3)
    b += circle(-78, -118, 3.2, OUTLINE, stroke=None)
    b += path("M-48 -120 Q-38 -100 -30 -84", "none", DONKEY_DARK, 6)
    return b


# The hood on its way up behind his head: how far below its place it still
# hangs, and where his hands hold its rim.
HOOD_PULL = [(30, ((-40, -106), (40, -106))), (14, ((-42, -132), (42, -132))), (0, ((-38, -156), (38, -156)))]


def hood_pulling(below, hands):
    """The hero pulling the hood up from his shoulders over his head."""
    back = group(path(HOOD_OUTER, HOOD) + path("M-30 -110 Q0 -96 30 -110", "none", HOOD_DARK, 3), 0, below)
    return back + hero("stand", hands) + cape()


def draw_characters():
    for pose in ("sleep", "stand", "walk_a", "walk_b"):
        feet_graphic(f"s1_woodcutter_{pose}", woodcutter(pose))
    for step in ("stand", "walk_a", "walk_b"):
        feet_graphic(f"s1_donkey_{step}", donkey(step), w=240, h=190, fx=120, fy=180)
    feet_graphic("s1_disguise", disguise())
    for i, (below, hands) in enumerate(HOOD_PULL):
        feet_graphic(f"s1_hood_pull{i + 1}", hood_pulling(below, hands))
    feet_graphic("s1_hood_on", hero("stand") + disguise())


def draw_camp():
    # The axe and the bucket are their item pictures; the axe stands more upright, its handle's end on the stump.
    graphic("s1_axe", *in_scene("axe", 0.8, (26, 0, 86, 118), foot=(38, 108), turn=-10))
    graphic("s1_bucket", *in_scene("empty_bucket", 0.8, (24, 16, 72, 90), foot=(60, 104)))
    logs = line(-36, -6, 36, -18, WOOD_DARK, 14) + line(-36, -18, 36, -6, WOOD_DARK, 14)
    logs += line(-36, -6, 36, -18, WOOD, 8) + line(-36, -18, 36, -6, WOOD, 8)
    stones = "".join(ellipse(x, -4, 10, 7, P["iron"], sw=2.5) for x in (-42, -22, 22, 42))
    flames = path("M-30 -16 Q-36 -60 -10 -88 Q-12 -60 0 -54 Q4 -90 20 -110 Q22 -70 32 -58 Q40 -36 30 -16 Z", FLAME)
    flames += path("M-14 -18 Q-16 -44 0 -62 Q2 -40 14 -34 Q18 -26 14 -18 Z", FLAME_CORE, sw=2.5)
    graphic("s1_fire_burning", 110, 130, group(stones + logs + flames, 55, 120), origin=(55, 120))
    out = line(-36, -6, 36, -18, OUTLINE, 14) + line(-36, -18, 36, -6, OUTLINE, 14)
    out += line(-36, -6, 36, -18, "#3a3634", 8) + line(-36, -18, 36, -6, "#3a3634", 8)
    out += "".join(ellipse(x, -20, 8, 6, "#1e1c1c", sw=2) for x in (-14, 2, 16))
    smoke = path("M0 -30 Q-14 -50 2 -64 Q18 -78 4 -96", "none", "#d8dde2", 7)
    graphic("s1_fire_out", 110, 130, group(stones + out + smoke, 55, 120), origin=(55, 120))


# Classes ------------------------------------------------------------------

def still(graphic_name, **extra):
    return {"frames": 1, "layers": [layer("art", key(1, graphic=graphic_name, **extra))]}


def poses(frames, labels, actions, keys):
    return {"frames": frames, "labels": labels, "actions": {str(k): v for k, v in actions.items()},
            "layers": [layer("pose", *keys)]}


def tweened_keys(points, place, extra):
    """Keys along (frame, x, y[, scale[, alpha]]) points, tweened between them."""
    keys = []
    for i, p in enumerate(points):
        k = key(p[0], **place, x=p[1], y=p[2], **extra)
        if len(p) > 3:
            k["scale"] = p[3]
        if len(p) > 4:
            k["alpha"] = p[4]
        if i + 1 < len(points) and points[i + 1][0] > p[0] + 1:
            k["tween"] = True
        keys.append(k)
    return keys


def path_keys(instance, cls, points, **extra):
    """Keys of one persisting child along the points."""
    return tweened_keys(points, {"instance": instance, "class": cls}, extra)


def graphic_path(graphic_name, points):
    return tweened_keys(points, {"graphic": graphic_name}, {})


def hero_walk():
    """The hero's way in: to the foot of the lowered bridge, over it, into the gate."""
    foot_x, foot_y = GATE_X - HERO_X, MOAT_BOTTOM + 36 - HERO_Y
    gate_y = MOAT_TOP + 6 - HERO_Y
    return [(1, 0, 0), (2, 0, 0), (3, 0, 0), (20, foot_x, foot_y, 0.95), (48, foot_x, gate_y, 0.78),
            (60, foot_x, gate_y - 8, 0.72, 0.55)]


def scene_classes():
    walk = hero_walk()
    # While he pulls the hood up (frame 2) the pulling figure stands in for him.
    hidden_walk = [walk[0], (2, 0, 0, 1, 0), (3, 0, 0, 1, 1)] + walk[3:]
    hero_anim = {
        "frames": 60, "labels": {"no_action": 1, "action1": 2, "action2": 3},
        "actions": {"1": "stop", "2": "stop"},
        "layers": [layer("hero", *path_keys("hero", "HERO", hidden_walk)),
                   layer("disguise", key(1), key(2, instance="hood_pull", **{"class": "S1_HOOD_PULL"}),
                         *graphic_path("s1_disguise", walk[2:]))],
    }
    pull_frames = 4 * len(HOOD_PULL) + 1
    hood_pull = {"frames": pull_frames, "actions": {str(pull_frames): "stop"},
                 "layers": [layer("pose", *[key(1 + 4 * i, graphic=f"s1_hood_pull{i + 1}") for i in range(len(HOOD_PULL))],
                                  key(pull_frames, graphic="s1_hood_on"))]}
    donkey_anim = {
        "frames": 15, "labels": {"no_action": 1, "action1": 2, "end": 15},
        "actions": {"1": "stop"},
        "layers": [layer("donkey", *path_keys("donkey", "DONKEY", [(1, 0, 0), (2, 0, 0),
                                                                   (15, DONKEY_END_X - DONKEY_X, 6)]))],
    }
    end_x, end_y = WOODCUTTER_END[0] - SLEEPER_X, WOODCUTTER_END[1] - SLEEPER_Y
    woodcutter_anim = {
        "frames": 44, "labels": {"no_action": 1, "action1": 2, "action2": 16, "end": 44},
        "actions": {"1": "stop"},
        "layers": [layer("woodcutter", *path_keys("woodcutter", "WOODCUTTER", [
            (1, 0, 0), (2, 0, 0), (15, 0, 0), (16, 0, 0), (29, 0, 0), (44, end_x, end_y)]))],
    }
    donkey_cls = poses(5, {"stand": 1, "walk": 2}, {1: "stop", 5: {"goto_and_play": "walk"}},
                       [key(1, graphic="s1_donkey_stand"), key(2, graphic="s1_donkey_walk_a"),
                        key(4, graphic="s1_donkey_walk_b")])
    woodcutter_cls = poses(6, {"sleep": 1, "stand": 2, "walk": 3},
                           {1: "stop", 2: "stop", 6: {"goto_and_play": "walk"}},
                           [key(1, graphic="s1_woodcutter_sleep"), key(2, graphic="s1_woodcutter_stand"),
                            key(3, graphic="s1_woodcutter_walk_a"), key(5, graphic="s1_woodcutter_walk_b")])
    woodcutter_cls["layers"].append(layer("snore", text_key(1, "snore", -56, -92, 80, 40, size=28, bold=True,
                                                            color="#3b4f8f", value="z Z z"), key(2)))

    fire = {"frames": 2, "labels": {"burning": 1, "not_burning": 2}, "actions": {"1": "stop", "2": "stop"},
            "layers": [layer("fire", key(1, graphic="s1_fire_burning"), key(2, graphic="s1_fire_out"))]}

    # The bell: "normal" at rest. Played from frame 2 it swings and goes back
    # to "normal", where it stops; "ring" is the same swing after the branch
    # knocks it, so that a bell rung any other way shows no branch.
    swing = [(0, 0), (4, 0), (7, 26), (10, -24), (13, 20), (16, -16), (19, 10), (22, -6), (25, 0)]
    ring = 28  # the first frame of "ring"; frames 2 to 27 swing without the branch
    bell_keys = [key(1, graphic="s1_bell")]
    for start in (2, ring):
        for i, (f, r) in enumerate(swing):
            k = key(start + f, graphic="s1_bell", rotation=r)
            if i < len(swing) - 1:
                k["tween"] = True
            bell_keys.append(k)
    bell = {"frames": ring + 26, "labels": {"normal": 1, "swing": 2, "ring": ring},
            "actions": {"1": "stop", "27": {"goto_and_stop": "normal"}},
            "layers": [layer("bell", *bell_keys),
                       layer("rings", key(1), key(8, graphic="s1_bell_rings"), key(22),
                             key(ring + 6, graphic="s1_bell_rings"), key(ring + 20)),
                       layer("branch", key(1),
                             key(ring, graphic="s1_bell_branch", x=-150, y=400, rotation=-6, tween=True),
                             key(ring + 4, graphic="s1_bell_branch", x=-141, y=372), key(ring + 11))]}

    # The guard: out of sight at rest; "caught": he looks down, knows the
    # hero and raises the alarm; "not_caught": he looks, nods the stranger in
    # and goes on to "open_gate", turning the winch that lowers the bridge.
    guard_layers = [
        layer("guard", key(1), key(2, graphic="s1_guard_look"), key(6, graphic="s1_guard_point"),
              key(17, graphic="s1_guard_look"), key(29, graphic="s1_guard_crank")),
        layer("winch", key(1), key(2, graphic="s1_winch", x=WINCH_X, y=-112),
              key(29, graphic="s1_winch", x=WINCH_X, y=-112, rotation=0, tween=True),
              key(48, graphic="s1_winch", x=WINCH_X, y=-112, rotation=720)),
        layer("mark", key(1), key(6, graphic="s1_exclaim", x=0, y=-164), key(17),
              key(21, graphic="s1_nod", x=0, y=-164), key(29)),
    ]
    guard_cls = {"frames": 48, "labels": {"rest": 1, "caught": 2, "not_caught": 17, "open_gate": 29},
                 "actions": {"1": "stop", "16": "stop", "48": "stop"}, "layers": guard_layers}

    bridge = {"frames": 14, "labels": {"closed": 1, "opened": 2}, "actions": {"1": "stop", "14": "stop"},
              "layers": [layer("bridge", key(1, graphic="s1_bridge"),
                               key(2, graphic="s1_bridge", tween=True),
                               key(14, graphic="s1_bridge", scale=[1, BRIDGE_DOWN]))]}

    return {
        "S1_HERO_ANIM": hero_anim,
        "S1_HOOD_PULL": hood_pull,
        "S1_DONKEY_ANIM": donkey_anim,
        "S1_WOODCUTTER_ANIM": woodcutter_anim,
        "DONKEY": donkey_cls,
        "WOODCUTTER": woodcutter_cls,
        "FIRE_WOODCUTTER": fire,
        "AXE": still("s1_axe"),
        "BUCKET": still("s1_bucket"),
        "TREES": still("s1_trees"),
        "WATER": still("s1_water"),
        "BELL": bell,
        "GUARD_DRAWBRIDGE": guard_cls,
        "CASTLE_DRAWBRIDGE": bridge,
    }


def scene_layers():
    frame = SceneFrame(SCENE_FRAME)
    placed, zone = frame.placed, frame.zone
    return [
        frame.drawn("s1_background"),
        placed("guard_drawbridge", "GUARD_DRAWBRIDGE", GUARD_X, GUARD_Y),
        frame.drawn("s1_castle"),
        placed("trees", "TREES", 0, 0),
        placed("water", "WATER", MOAT_LEFT, MOAT_TOP),
        placed("castle_drawbridge", "CASTLE_DRAWBRIDGE", GATE_X, MOAT_TOP),
        frame.drawn("s1_post"),
        placed("bell", "BELL", BELL_X, BELL_Y),
        placed("s1_donkey_anim", "S1_DONKEY_ANIM", DONKEY_X, DONKEY_Y),
        placed("s1_woodcutter_anim", "S1_WOODCUTTER_ANIM", SLEEPER_X, SLEEPER_Y),
        placed("axe", "AXE", AXE_X, AXE_Y - 34),
        placed("bucket", "BUCKET", BUCKET_X, BUCKET_Y),
        placed("fire_woodcutter", "FIRE_WOODCUTTER", FIRE_X, FIRE_Y),
        placed("s1_hero_anim", "S1_HERO_ANIM", HERO_X, HERO_Y),
        zone("ha_bell", BELL_X - 55, BELL_Y - 30, 110, 120),
        zone("ha_trees", 0, 120, 250, 350),  # the leaves and the trunks
        zone("ha_s1_gateway", GATE_X - 72, GATE_TOP, 144, MOAT_TOP - GATE_TOP),  # the way in once the bridge is down
        zone("ha_axe", AXE_X - 45, AXE_Y - 120, 95, 125),
        zone("ha_bucket", BUCKET_X - 38, BUCKET_Y - 96, 76, 100),
        zone("ha_fire_woodcutter", FIRE_X - 48, FIRE_Y - 110, 96, 114),
    ]


def main():
    draw_background()
    draw_castle()
    draw_trees()
    draw_water()
    draw_bridge()
    draw_bell()
    draw_post()
    draw_guard()
    draw_characters()
    draw_camp()
    part = {"graphics": graphics, "classes": scene_classes(),
            "extend": {"GameTimeline": {"layers": scene_layers()}}}
    out = os.path.join(MOVIE, "parts", "scene01.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(part, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
