#!/usr/bin/env python3
"""Draws scene 3, the dark room, and its exit door lock:
assets/HRX_Android/parts/scene03.json and its graphics in graphics/scene03/.

The castle seen in section. Below, the hall: the ladder up, a tapestry
over a niche with a key and an unlit torch, a lit wall torch, an archway
with a raised iron gate, and the guard at his post by an unlit torch.
Above, from left to right: the gallery with the sword and axe, the locked
crate with the oil can on it and the gate's switch; the dark room with its
torch, its broken switch and a key behind a shut gate; the store room with
two crates stacked on an open one and the exit door.

Classes other scenes reuse are drawn here too: the doors (S03_DOOR1), the
wall switch (S3_SWITCH) and the torch (TORCH). CRATE and LADDER come from
scene 2's file.

Run from anywhere: python3 tools/art/scene03.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, TURNED, P, Library, SceneFrame, caption, circle, close_button,
                    dim_graphic, ellipse, group, guard_walk, inst, key, layer, line, mark_graphics, moving, ok_button,
                    path, poly, rect, stones)
from items import PICTURES as ITEM_PICTURES, in_scene, key_in_scene

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene03"
F = 21  # the scene's frame on GameTimeline

STONE, STONE_DARK = P["castle_stone"], P["castle_dark"]
STONE_LINE = "#7c848a"
PIER = "#7d858b"
FLOOR, FLOOR_DARK = "#7a6a58", "#64574a"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4d545b"
BRASS = P["gold"]
FLAME_CORE = "#ffe066"
NICHE = "#3b3540"
CLOTH, CLOTH_DARK = "#3f7a4a", "#2c5a36"   # the tapestry: the castle's green
NIGHT = "#0b0b14"

# Levels: where feet stand.
HALL_Y = 600
UPPER_Y = 300
CEILING_Y = 30
HALL_TOP = 330           # under the rooms' stone floor

# Upper level, left to right.
GALLERY_END = 340
PIER1 = (340, 390)       # between the gallery and the dark room
PIER2 = (600, 640)       # between the dark room and the store room
DARK_ROOM = (390, 600)

LADDER_X = 70
HERO_START = 150
HERO_ON_GALLERY = 110
SWORDAXE = (178, 160)    # centre of the wall plaque
CRATE_X = 250
SWITCH1 = (306, 206)
DOOR1_X = (PIER1[0] + PIER1[1]) / 2
TORCH4 = (410, 150)
SWITCH2 = (490, 206)
ALCOVE = (528, 600)      # the second gate's alcove, x from and to
KEY2_AT = (534, 190)
ALCOVE_TOP, ALCOVE_H = 162, 100
DOOR2_X = (PIER2[0] + PIER2[1]) / 2
CRATES_ASIDE_X = 670
HERO_IN_STORE = 734
STACK_X = 810
DOOR3_X = 914

# The hall.
TAPESTRY = (250, 360)    # centre of its rod
TORCH2 = (426, 440)      # low enough that its flame stays under the rooms' floor
GATE1_X = 520            # the archway's middle
GUARD_POST = 800
TORCH3 = (892, 440)
CRATE_LANDS = 300
GUARD_AT_CRATE = 372

CRATE_H = 74             # scene 2's crate, closed; the open one's box is as tall less its lip
OPEN_BOX_H = 71

# The lock's colours and the pattern of each bolt, rows top to bottom.
COLOURS = {"grey": "#a7abb2", "red": "#dc3b2b", "green": "#3fae4a"}
BUTTONS = [["s3p11", "s3p21", "s3p31"], ["s3p12", "s3p22", "s3p32"], ["s3p13", "s3p23", "s3p33"]]
PATTERNS = [
    [["green", "green", "red"], ["red", "red", "red"], ["red", "red", "green"]],
    [["red", "green", "red"], ["green", "red", "green"], ["red", "red", "red"]],
    [["green", "red", "red"], ["red", "green", "red"], ["red", "red", "green"]],
]


# The castle in section ---------------------------------------------------------

def pier(x0, x1, y0, y1):
    return rect(x0, y0, x1 - x0, y1 - y0, PIER) + stones(x0 + 2, y0 + 20, x1 - 2, y1, STONE_LINE, w=24, h=40)


def castle(lib):
    w, h = STAGE_W, STAGE_H
    body = rect(0, 0, w, h, STONE_DARK, stroke=None)
    body += rect(0, CEILING_Y, w, HALL_Y - CEILING_Y, STONE, stroke=None)
    body += stones(0, CEILING_Y + 10, w, HALL_Y, STONE_LINE)
    # The hall's slit window and its wall banner, for the guard's side.
    body += rect(700, 400, 18, 70, "#1d2346", rx=9) + rect(704, 404, 10, 62, "#5aa8e0", rx=5, stroke=None)
    body += poly([(600, 372), (652, 372), (652, 470), (626, 452), (600, 470)], P["enemy_dark"])
    body += circle(626, 412, 12, BRASS, sw=2.5)
    # The niche behind the tapestry, with a shelf for the key.
    tx, ty = TAPESTRY
    body += path(f"M{tx - 56} 560 L{tx - 56} {ty + 48} Q{tx} {ty + 4} {tx + 56} {ty + 48} L{tx + 56} 560 Z", NICHE)
    body += rect(tx - 62, 530, 124, 12, STONE_DARK, sw=3)
    # The archway across the hall where the first gate hangs.
    gx = GATE1_X
    body += path(f"M{gx - 62} {HALL_Y} L{gx - 62} {HALL_TOP} L{gx + 62} {HALL_TOP} L{gx + 62} {HALL_Y} "
                 f"L{gx + 42} {HALL_Y} L{gx + 42} 400 Q{gx} 360 {gx - 42} 400 L{gx - 42} {HALL_Y} Z", PIER)
    body += rect(gx - 46, HALL_TOP, 92, 8, OUTLINE, stroke=None)
    # The rooms' stone floor, and the gallery's wooden one on brackets.
    body += rect(GALLERY_END, UPPER_Y, w - GALLERY_END + 4, HALL_TOP - UPPER_Y, STONE_DARK)
    body += rect(-4, UPPER_Y, GALLERY_END + 4, 16, WOOD)
    for bx in range(30, GALLERY_END - 20, 90):
        body += poly([(bx, UPPER_Y + 16), (bx + 26, UPPER_Y + 16), (bx + 4, UPPER_Y + 52)], WOOD_DARK, sw=3)
    for x in range(36, GALLERY_END, 56):
        body += line(x, UPPER_Y + 2, x, UPPER_Y + 14, WOOD_DARK, 2)
    # The walls between the rooms above, and the ceiling.
    body += pier(PIER1[0], PIER1[1], CEILING_Y, UPPER_Y)
    body += pier(PIER2[0], PIER2[1], CEILING_Y, UPPER_Y)
    body += rect(-4, -4, w + 8, CEILING_Y + 4, STONE_DARK)
    # The dark room's alcove, where the second key hangs behind its gate.
    ax0, ax1 = ALCOVE
    body += rect(ax0, ALCOVE_TOP, ax1 - ax0, ALCOVE_H, NICHE)
    body += rect(ax0 - 6, ALCOVE_TOP - 8, ax1 - ax0 + 12, 12, STONE_DARK, sw=3)
    body += rect(ax0 - 6, ALCOVE_TOP + ALCOVE_H - 4, ax1 - ax0 + 12, 12, STONE_DARK, sw=3)
    body += circle(KEY2_AT[0] + 16, KEY2_AT[1] + 4, 4, IRON, sw=2)
    # The hall floor.
    body += rect(-4, HALL_Y, w + 8, h - HALL_Y + 4, FLOOR)
    for x in range(40, w, 120):
        body += line(x, HALL_Y + 4, x - 30, h, FLOOR_DARK, 3)
    lib.graphic("s3_castle", w, h, body)


# Props -----------------------------------------------------------------------

def torch_pictures(lib):
    w, h = 56, 120
    bracket = rect(w / 2 - 14, 82, 28, 10, IRON_DARK, rx=3, sw=3) + rect(w / 2 - 5, 88, 10, 28, IRON_DARK, sw=3)
    # The torch in its bracket is its item picture, lit or not.
    unlit, lit = (group(ITEM_PICTURES[item](), w / 2 - 60, -4) for item in ("s3unlittorch", "s3littorch"))
    lib.graphic("s3_torch_unlit", w, h, bracket + unlit, origin=(w / 2, 100))
    glow = circle(w / 2, 34, 27, FLAME_CORE, stroke=None, opacity=0.35)
    lib.graphic("s3_torch_lit", w, h, glow + bracket + lit, origin=(w / 2, 100))
    lib.graphic("s3_torch_bracket", w, h, bracket, origin=(w / 2, 100))
    lib.graphic("s3_torch_light", 240, 240, circle(120, 120, 100, FLAME_CORE, stroke=None, opacity=0.16),
                origin=(120, 150))


def switch_pictures(lib):
    w, h = 60, 96
    box = rect(8, 40, w - 16, 50, IRON_DARK, rx=6) + circle(w / 2, 64, 7, OUTLINE, stroke=None)

    def handle(angle):
        arm = line(0, 0, 0, -40, OUTLINE, 11) + line(0, 0, 0, -40, WOOD, 5) + circle(0, -42, 8, P["stop"], sw=3)
        return group(arm, w / 2, 64, rotate=angle)

    lib.graphic("s3_switch_open", w, h, box + handle(-35), origin=(w / 2, 64))
    lib.graphic("s3_switch_closed", w, h, box + handle(35), origin=(w / 2, 64))
    stub = group(line(0, 0, 0, -12, OUTLINE, 11) + line(0, 0, 0, -12, WOOD, 5) + path("M-5 -12 L0 -16 L5 -12",
                                                                                          "none", sw=2.5), w / 2, 64)
    lib.graphic("s3_switch_broken", w, h, box + stub, origin=(w / 2, 64))


def door_pictures(lib):
    w, h = 72, 150
    arch = f"M4 {h} L4 34 Q{w / 2} -2 {w - 4} 34 L{w - 4} {h} Z"
    leaf = path(arch, WOOD)
    for x in (22, 36, 50):
        leaf += line(x, 14 if x == 36 else 20, x, h - 4, WOOD_DARK, 3)
    leaf += rect(4, 46, w - 8, 10, IRON_DARK, sw=2.5) + rect(4, h - 40, w - 8, 10, IRON_DARK, sw=2.5)
    leaf += circle(w - 18, 92, 6, BRASS, sw=2.5)
    lib.graphic("s3_door_shut", w, h, leaf, origin=(w / 2, h))
    plate = rect(w - 30, 78, 18, 30, BRASS, rx=3, sw=2.5) + circle(w - 21, 88, 3, OUTLINE, stroke=None)
    plate += rect(w - 22.5, 88, 3, 10, OUTLINE, stroke=None)
    lib.graphic("s3_door_locked", w, h, leaf + plate, origin=(w / 2, h))
    opened = path(arch, "#1f1a22") + poly([(4, h), (4, 34), (-8, 26), (-8, h + 4)], WOOD, sw=3)
    lib.graphic("s3_door_open", w + 20, h + 8, group(opened, 20, 0), origin=(w / 2 + 20, h))


def exit_door_pictures(lib):
    w, h = 70, 170
    frame = rect(0, 0, w, h, STONE_DARK, rx=6)
    leaf = rect(8, 8, w - 16, h - 8, "#5b3b22")
    for y in (30, h - 40):
        leaf += rect(8, y, w - 16, 12, IRON_DARK, sw=2.5)
        for x in (18, w - 18):
            leaf += circle(x, y + 6, 3, IRON, sw=1.5)
    plate = rect(w / 2 - 22, 64, 44, 60, IRON, rx=5, sw=3)
    for r in range(3):
        for c in range(3):
            plate += circle(w / 2 - 12 + c * 12, 76 + r * 12, 4, COLOURS["grey"], sw=1.5)
    hole = rect(w / 2 - 6, 108, 12, 12, OUTLINE, stroke=None)
    lib.graphic("s3_exit_closed", w, h, frame + leaf + plate + hole, origin=(w / 2, h))
    square_key = rect(w / 2 - 5, 110, 10, 8, BRASS, sw=2) + rect(w / 2 - 12, 114, 24, 16, BRASS, rx=4, sw=2.5)
    lib.graphic("s3_exit_key_in", w, h, frame + leaf + plate + square_key, origin=(w / 2, h))
    beyond = rect(8, 8, w - 16, h - 8, "#8fd0f0", stroke=None) + rect(8, h - 40, w - 16, 32, P["grass"], stroke=None)
    opened = frame + beyond + poly([(8, 8), (28, 20), (28, h + 6), (8, h)], "#5b3b22", sw=3)
    lib.graphic("s3_exit_open", w, h + 6, opened, origin=(w / 2, h))


GATE_STEPS = 9  # the pictures of a gate from raised to down


def gate_heights(full, raised):
    return [round(raised + (full - raised) * i / GATE_STEPS) for i in range(GATE_STEPS + 1)]


def gate_pictures(lib):
    """A portcullis: the part of its bars that hangs below its slot, one
    picture for each step of its travel."""
    def bars(w, h):
        b = ""
        for x in range(6, w, 16):
            b += rect(x, -4, 7, h - 6, IRON_DARK, sw=2) + poly([(x - 1, h - 12), (x + 8, h - 12), (x + 3.5, h)],
                                                                IRON_DARK, sw=2)
        for y in range(h - 40, 0, -48):
            b += rect(0, y, w, 7, IRON_DARK, sw=2)
        return b

    for i, h in enumerate(gate_heights(HALL_Y - HALL_TOP, 60)):
        lib.graphic(f"s3_gate_hall_{i}", 96, h, bars(96, h), origin=(48, 0))
    for i, h in enumerate(gate_heights(ALCOVE_H + 4, 20)):
        lib.graphic(f"s3_gate_alcove_{i}", ALCOVE[1] - ALCOVE[0], h, bars(ALCOVE[1] - ALCOVE[0], h))


def tapestry_pictures(lib):
    w, h = 140, 210
    rod = rect(-4, 0, w + 8, 10, WOOD_DARK, rx=4, sw=3)
    cloth = path(f"M6 8 L{w - 6} 8 L{w - 6} {h - 20} L{w - 24} {h - 4} L{w / 2} {h - 20} L24 {h - 4} L6 {h - 20} Z", CLOTH)
    cloth += rect(16, 18, w - 32, h - 52, "none", sw=2.5)
    crest = path(f"M{w / 2 - 30} 50 L{w / 2 + 30} 50 L{w / 2 + 30} 92 Q{w / 2} 138 {w / 2 - 30} 92 Z", BRASS)
    crest += path(f"M{w / 2} 58 L{w / 2} 120 M{w / 2 - 22} 78 L{w / 2 + 22} 78", "none", P["enemy_dark"], 6)
    lib.graphic("s3_tapestry", w + 8, h, group(rod + cloth + crest, 4, 0), origin=(w / 2 + 4, 0))
    # Pulled aside: the cloth bunched at the left end of its rod.
    bunch = path(f"M6 8 L40 8 Q48 80 44 {h - 20} L30 {h - 6} L16 {h - 20} Q2 100 6 8 Z", CLOTH)
    for x in (16, 26, 34):
        bunch += path(f"M{x} 14 Q{x + 4} 100 {x} {h - 24}", "none", CLOTH_DARK, 3)
    tie = rect(2, 96, 46, 10, BRASS, rx=4, sw=2.5)
    lib.graphic("s3_tapestry_aside", w + 8, h, group(rod + bunch + tie, 4, 0), origin=(w / 2 + 4, 0))


def swordaxe_pictures(lib):
    w, h = 120, 132
    plaque = path(f"M10 20 L{w - 10} 20 L{w - 10} 84 Q{w / 2} 128 10 84 Z", WOOD_DARK)

    def sword():
        s = poly([(-5, -56), (5, -56), (5, 34), (0, 44), (-5, 34)], "#dfe3ea", sw=3)
        s += rect(-20, -62, 40, 9, BRASS, rx=3, sw=2.5) + rect(-4, -84, 8, 22, WOOD_DARK, sw=2.5)
        return s + circle(0, -88, 6, BRASS, sw=2.5)

    # The axe is its item picture, its handle's middle on the plaque's, leaning the other way from the sword.
    axe = group(group(ITEM_PICTURES["s3axe"](), -57, -63), w / 2, 66, rotate=-6, flip=True)
    both = plaque + group(sword(), w / 2, 66, rotate=40) + axe
    lib.graphic("s3_swordaxe_both", w, h, both, origin=(w / 2, 66))
    lib.graphic("s3_swordaxe_sword", w, h, plaque + group(sword(), w / 2, 66, rotate=40) +
                circle(w / 2 - 30, 46, 4, OUTLINE, stroke=None), origin=(w / 2, 66))


def oilcan_picture(lib):
    lib.graphic("s3_oilcan", *in_scene("s3oilcan", 0.7, (20, 34, 92, 74), foot=(48, 106)))


def key_pictures(lib):
    key_in_scene(lib, "s3_key1", "s3key1", on_its_foot=True)
    key_in_scene(lib, "s3_key2", "s3key2", on_its_foot=False)


DARK_FADE = 30  # the darkness fades out over the piers beside the room


def darkness_picture(lib):
    x0, x1 = DARK_ROOM
    w, h = x1 - x0 + 2 * DARK_FADE, UPPER_Y - CEILING_Y
    edge = DARK_FADE / w * 100
    stops = [(0, 0), (edge, 0.7), (edge + 6, 0.9), (100 - edge - 6, 0.9), (100 - edge, 0.7), (100, 0)]
    defs = ('<linearGradient id="s3dark" x1="0%" y1="0%" x2="100%" y2="0%">' +
            "".join(f'<stop offset="{o:.1f}%" stop-color="{NIGHT}" stop-opacity="{a}"/>' for o, a in stops) +
            "</linearGradient>")
    lib.graphic("s3_darkness", w, h, rect(0, 0, w, h, "url(#s3dark)", stroke=None), origin=(DARK_FADE, 0), defs=defs)


def characters(lib):
    guard_walk(lib, "s3", h=230)
    mark_graphics(lib, exclaim="s3_exclaim", question="s3_question")


# The exit door lock ------------------------------------------------------------

LOCK = (160, 56, 640, 528)   # x, y, width, height of the door plate close-up
BUTTON = 90
GRID_X, GRID_Y, PITCH = LOCK[0] + 130, LOCK[1] + 124, 106
BOLT_X = LOCK[0] + 440       # left end of the bolts' housings
CAPTION_Y = LOCK[1] + 392


def lock_buttons():
    for r, row in enumerate(BUTTONS):
        for c, name in enumerate(row):
            yield name, GRID_X + c * PITCH, GRID_Y + r * PITCH


def colour_mark(colour, r):
    """The shape each colour of the lock wears, so that no one needs the colour
    itself: a diamond on red, a ring on green, nothing on grey; r is its size."""
    if colour == "red":
        return poly([(0, -r), (r, 0), (0, r), (-r, 0)], P["white"], sw=max(1.5, r / 6))
    if colour == "green":
        return circle(0, 0, r * 0.8, "none", OUTLINE, r * 0.7) + circle(0, 0, r * 0.8, "none", P["white"], r * 0.4)
    return ""


def lock_art(lib):
    x0, y0, w, h = LOCK
    dim_graphic(lib, "s3p_dim")
    plate = rect(3, 3, w - 6, h - 6, "#4a3322", rx=18, sw=4) + rect(20, 20, w - 40, h - 40, IRON, rx=12, sw=3)
    for x, y in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        plate += circle(x, y, 8, IRON_DARK, sw=2.5)
    for _, bx, by in lock_buttons():
        plate += circle(bx - x0, by - y0, BUTTON / 2 + 6, IRON_DARK, sw=2.5)
    # Each bolt's housing, with its pattern engraved beside it.
    for i, pattern in enumerate(PATTERNS):
        by = GRID_Y + i * PITCH - y0
        plate += rect(BOLT_X - x0 - 8, by - 46, 196, 92, "#6c737a", rx=10, sw=3)
        for r, row in enumerate(pattern):
            for c, colour in enumerate(row):
                px, py = BOLT_X - x0 + 14 + c * 24, by - 24 + r * 24
                plate += circle(px, py, 10, COLOURS[colour], sw=2) + group(colour_mark(colour, 6), px, py)
        plate += rect(BOLT_X - x0 + 88, by - 20, 92, 40, "#2e2a30", rx=6, sw=3)
    lib.graphic("s3p_plate", w, h, plate)
    r = BUTTON / 2
    for colour, fill in COLOURS.items():
        face = rect(3, 3, BUTTON - 6, BUTTON - 6, fill, rx=18, sw=4)
        face += ellipse(r - 14, r - 18, 16, 9, P["white"], stroke=None, opacity=0.45)
        face += group(colour_mark(colour, 20), r, r)
        lib.graphic(f"s3p_btn_{colour}", BUTTON, BUTTON, face, origin=(r, r))
    bolt = rect(0, 0, 70, 26, "#d7dbe0", rx=5, sw=3) + rect(-8, -6, 14, 38, IRON_DARK, rx=4, sw=3)
    lib.graphic("s3p_bolt_shut", 80, 40, group(bolt, 8, 7), origin=(8, 20))
    opened = rect(0, 0, 30, 26, "#d7dbe0", rx=5, sw=3) + rect(-8, -6, 14, 38, IRON_DARK, rx=4, sw=3)
    opened += circle(52, 13, 11, P["go"], sw=3) + path("M46 13 L50 18 L58 8", "none", P["white"], 3.5)
    lib.graphic("s3p_bolt_open", 80, 40, group(opened, 8, 7), origin=(8, 20))


def lock_classes(lib):
    lib.clip("S3_PUZZLE_PART", frames=3, labels={c: i + 1 for i, c in enumerate(COLOURS)},
             actions={i + 1: "stop" for i in range(3)},
             layers=[layer("face", *[key(i + 1, graphic=f"s3p_btn_{c}") for i, c in enumerate(COLOURS)])])
    lib.clip("S3_PUZZLE_LOCK", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("bolt", key(1, graphic="s3p_bolt_shut"), key(2, graphic="s3p_bolt_open"))])
    x0, y0, w, h = LOCK
    layers = [layer("dim", key(1, graphic="s3p_dim")), layer("plate", key(1, graphic="s3p_plate", x=x0, y=y0))]
    layers += [layer(name, inst(1, name, "S3_PUZZLE_PART", x=bx, y=by)) for name, bx, by in lock_buttons()]
    for i in range(3):
        name = f"s3p_lock{i + 1}"
        layers.append(layer(name, inst(1, name, "S3_PUZZLE_LOCK", x=BOLT_X + 88, y=GRID_Y + i * PITCH)))
    layers.append(close_button(x0 + w - 26, y0 + 26))
    layers.append(ok_button(x0 + w / 2, y0 + h - 40))
    layers.append(caption(x0 + 40, CAPTION_Y, w - 80, hint=("s3p_hint", "Show each bolt its pattern."),
                          solved=("s3p_open", "All three bolts are open!")))
    lib.clip("S3_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


# Classes ---------------------------------------------------------------------

def shared_props(lib):
    """Props more than one scene places."""
    lib.clip("TORCH", frames=3, labels={"unlit": 1, "lit": 2, "removed": 3}, actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("light", key(1), key(2, graphic="s3_torch_light"), key(3)),
                     layer("torch", key(1, graphic="s3_torch_unlit"), key(2, graphic="s3_torch_lit"),
                           key(3, graphic="s3_torch_bracket"))])
    lib.clip("S3_SWITCH", frames=3, labels={"open": 1, "closed": 2, "broken": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("switch", key(1, graphic="s3_switch_open"), key(2, graphic="s3_switch_closed"),
                           key(3, graphic="s3_switch_broken"))])
    lib.clip("S03_DOOR1", frames=3, labels={"unlocked": 1, "locked": 2, "open": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("door", key(1, graphic="s3_door_shut"), key(2, graphic="s3_door_locked"),
                           key(3, graphic="s3_door_open"))])


def props(lib):
    lib.clip("S3_DOOR2", frames=3, labels={"closed": 1, "key_in": 2, "open": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("door", key(1, graphic="s3_exit_closed"), key(2, graphic="s3_exit_key_in"),
                           key(3, graphic="s3_exit_open"))])
    lib.clip("S3_TAPESTRY", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("cloth", key(1, graphic="s3_tapestry"), key(2, graphic="s3_tapestry_aside"))])
    lib.clip("S3_SWORDAXE", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("arms", key(1, graphic="s3_swordaxe_both"), key(2, graphic="s3_swordaxe_sword"))])
    lib.clip("OIL_CAN", layers=[layer("can", key(1, graphic="s3_oilcan"))])
    lib.clip("S3_KEY1", layers=[layer("picture", key(1, graphic="s3_key1"))])
    lib.clip("S3_KEY2", layers=[layer("picture", key(1, graphic="s3_key2"))])
    lib.clip("S3_DARKNESS", layers=[layer("dark", key(1, graphic="s3_darkness"))])
    # The gates: played from frame 2 each runs to its other end and rests there.
    steps = range(GATE_STEPS + 1)
    lib.clip("S3_IRON_GATE_OPEN", frames=GATE_STEPS + 1, labels={"open": 1}, actions={1: "stop", GATE_STEPS + 1: "stop"},
             layers=[layer("gate", *[key(i + 1, graphic=f"s3_gate_hall_{i}") for i in steps])])
    lib.clip("S3_IRON_GATE_CLOSED", frames=GATE_STEPS + 1, labels={"closed": 1},
             actions={1: "stop", GATE_STEPS + 1: "stop"},
             layers=[layer("gate", *[key(i + 1, graphic=f"s3_gate_alcove_{GATE_STEPS - i}") for i in steps])])
    lib.clip("GUARD_SCENE_03", frames=7, labels={"stand": 1, "walk": 2, "question": 6, "exclaim": 7},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 6: "stop", 7: "stop"},
             layers=[layer("pose", key(1, graphic="s3_guard_stand"), key(2, graphic="s3_guard_walk1"),
                           key(4, graphic="s3_guard_walk2"), key(6, graphic="s3_guard_stand")),
                     layer("mark", key(1), key(6, graphic="s3_question", x=0, y=-186),
                           key(7, graphic="s3_exclaim", x=0, y=-186))])


def animations(lib):
    up = UPPER_Y - HALL_Y
    x = lambda stage_x: stage_x - HERO_START  # noqa: E731
    hero_keys = moving("hero", "HERO", [
        (1, 0, 0), (2, 0, 0), (6, x(LADDER_X), 0), (34, x(LADDER_X), up + 8),          # up the ladder
        (41, x(HERO_ON_GALLERY), up),                                                    # on the gallery
        (42, x(HERO_ON_GALLERY), up), (52, x(TORCH4[0] + 14), up), (57, x(TORCH4[0] + 14), up),  # to the torch
        (58, x(TORCH4[0] + 14), up), (68, x(KEY2_AT[0] + 30), up), (76, x(KEY2_AT[0] + 30), up),  # the key
        (77, x(KEY2_AT[0] + 30), up), (90, x(HERO_IN_STORE), up),                        # into the store room
        (91, x(HERO_IN_STORE), up), (110, x(DOOR3_X), up - 6, {"scale": [0.92, 1]}),
        (115, x(DOOR3_X), up - 10, {"scale": [0.86, 1], "alpha": 0.0})])                                          # out of the exit
    lib.clip("SCENE03_HERO_ANIM", frames=115,
             labels={"no_action": 1, "action1": 2, "action2": 41, "action3": 42, "action4": 57, "action5": 58,
                     "action7": 77, "action8": 90, "action9": 91},
             actions={1: "stop"}, layers=[layer("hero", *hero_keys)])
    lib.clip("SCENE03_GUARD_ANIM", frames=25, labels={"no_action": 1, "action1": 2, "end": 25},
             actions={1: "stop"},
             layers=[layer("guard", *moving("s3_guard", "GUARD_SCENE_03", [
                 (1, 0, 0), (2, 0, 0, TURNED), (24, GUARD_AT_CRATE - GUARD_POST, 0, TURNED),
                 (25, GUARD_AT_CRATE - GUARD_POST, 0)]))])
    fall_x, fall_y = CRATE_LANDS - CRATE_X, HALL_Y - UPPER_Y
    lib.clip("SCENE03_CRATE_ANIM", frames=13, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("crate",
                           inst(1, "s3_crate1", "CRATE"), inst(2, "s3_crate1", "CRATE", tween=True),
                           inst(5, "s3_crate1", "CRATE", x=fall_x * 0.6, y=-6, rotation=-8, tween=True),
                           inst(9, "s3_crate1", "CRATE", x=fall_x, y=fall_y * 0.4, rotation=18, tween=True),
                           inst(12, "s3_crate1", "CRATE", x=fall_x, y=fall_y, rotation=4),
                           inst(13, "s3_crate1", "CRATE", x=fall_x, y=fall_y))])


def scene(lib):
    frame = SceneFrame(F)
    placed, zone, zone_around = frame.placed, frame.zone, frame.zone_around

    tx, ty = TAPESTRY
    stack_low = UPPER_Y - OPEN_BOX_H
    layers = [
        layer("castle", key(F, graphic="s3_castle"), key(F + 1)),
        # The hall.
        placed("s3_tapestry", "S3_TAPESTRY", tx, ty),
        placed("s3_torch1", "TORCH", tx + 34, 536),
        placed("s3_key1", "S3_KEY1", tx - 12, 531),
        placed("s3_torch2", "TORCH", *TORCH2),
        placed("s3_torch3", "TORCH", *TORCH3),
        # The gallery.
        placed("s3_swordaxe", "S3_SWORDAXE", *SWORDAXE),
        placed("s3_switch1", "S3_SWITCH", *SWITCH1),
        # The dark room, under its darkness.
        placed("s3_key2", "S3_KEY2", *KEY2_AT),
        placed("s3_irongate2", "S3_IRON_GATE_CLOSED", ALCOVE[0], ALCOVE_TOP),
        placed("s3_torch4", "TORCH", *TORCH4),
        placed("s3_switch2", "S3_SWITCH", *SWITCH2),
        placed("s3_darkness", "S3_DARKNESS", DARK_ROOM[0], CEILING_Y),
        placed("s3_door1", "S03_DOOR1", DOOR1_X, UPPER_Y),
        # The store room.
        placed("s3_door2", "S03_DOOR1", DOOR2_X, UPPER_Y),
        placed("s3_door3", "S3_DOOR2", DOOR3_X, UPPER_Y),
        placed("s3_crate5", "CRATE", CRATES_ASIDE_X, UPPER_Y),
        placed("s3_crate6", "CRATE", CRATES_ASIDE_X, UPPER_Y - CRATE_H),
        placed("s3_crate4", "CRATE", STACK_X, UPPER_Y),
        placed("s3_crate3", "CRATE", STACK_X, stack_low),
        placed("s3_crate2", "CRATE", STACK_X, stack_low - CRATE_H),
        # The ladder, the crate that falls into the hall, the people.
        placed("s3_ladder", "LADDER", LADDER_X, HALL_Y + 2),
        placed("s3_crate_anim", "SCENE03_CRATE_ANIM", CRATE_X, UPPER_Y),
        placed("s3_oilcan", "OIL_CAN", CRATE_X, UPPER_Y - CRATE_H),
        placed("s3_guard_anim", "SCENE03_GUARD_ANIM", GUARD_POST, HALL_Y),
        placed("s3_irongate1", "S3_IRON_GATE_OPEN", GATE1_X, HALL_TOP),
        placed("s3_hero_anim", "SCENE03_HERO_ANIM", HERO_START, HALL_Y),
        # Hit zones, where the drawing is smaller than a finger.
        zone("ha_s3_ladder", LADDER_X - 46, UPPER_Y - 20, 92, HALL_Y - UPPER_Y + 20),
        zone_around("ha_s3_key1", tx - 12, 514, 80, 64),
        zone_around("ha_s3_key2", KEY2_AT[0] + 33, KEY2_AT[1] + 18, 80, 70),
        zone_around("ha_s3_switch1", SWITCH1[0], SWITCH1[1] - 10, 70, 100),
        zone_around("ha_s3_switch2", SWITCH2[0], SWITCH2[1] - 10, 70, 100),
        zone_around("ha_s3_torch1", tx + 34, 494, 64, 110),
        zone_around("ha_s3_torch2", TORCH2[0], TORCH2[1] - 40, 70, 120),
        zone_around("ha_s3_torch3", TORCH3[0], TORCH3[1] - 40, 70, 120),
        zone_around("ha_s3_torch4", TORCH4[0], TORCH4[1] - 40, 70, 120),
        zone_around("ha_s3_axe", SWORDAXE[0], SWORDAXE[1], 120, 130),
        # The oil can on the crate and the crate itself, each its own zone.
        zone("ha_s3_oilcan", CRATE_X - 50, UPPER_Y - CRATE_H - 62, 100, 62),
        zone("ha_s3_crate1", CRATE_X - 50, UPPER_Y - CRATE_H, 100, CRATE_H + 2),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (castle, torch_pictures, switch_pictures, door_pictures, exit_door_pictures, gate_pictures,
                 tapestry_pictures, swordaxe_pictures, oilcan_picture, key_pictures, darkness_picture, characters,
                 lock_art):
        draw(lib)
    for build in (shared_props, props, animations, lock_classes, scene):
        build(lib)
    lib.write("parts/scene03.json")


if __name__ == "__main__":
    main()
