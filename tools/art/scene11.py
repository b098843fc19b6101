#!/usr/bin/env python3
"""Draws scene 11, the wizard's laboratory, with its potion mixer, the book
of potions and the circuit board behind the exit: assets/HRX_Android/parts/scene11.json
and its graphics in graphics/scene11/.

The laboratory in cross-section. On the left the main room: the ladder up to
a long high shelf (the blue-glass lamp, three flasks, a row of books, the
candle stand, a heap of bones), the book stand under the lamp, and on the
floor the potion mixer: six glass containers in three pairs, each pair
pouring into a bowl, the three bowls into the output; a blinker on its crest
and a reset button on its foot. The watchdog sits before the door in the
wall. Behind it the back room: the loose page on the floor, the cabinet with
its circuit board and the white flask, and high above the exit in the
ceiling.

The hero's moves are drawn to the frames the code relies on: he rests on 1
(the floor), 41 (on top of the ladder) and 125 (the back room); the door
opens as he reaches it on 113 and 133 and shuts behind him on 125 and 147;
the purple potion lifts him from 161 into the exit, where he is on 201. The
bone flies from the ladder's top and lands before the dog on its frame 30;
the dog takes it on 10, is asleep on 47 and barks on 48.

The book's left page tells the green and the orange potion by the colours
of the three bowls; its right page, the purple potion's, is torn out until
the loose page is put back. The 25 circuit tiles join into one circuit from
the power crystal to the exit's rune when each lies at its right angle:
tiles 1, 2, 3, 5, 12, 14 and 15 are straight wires (right both ways round),
the others corners, branches and ends (right only one way).

Run from anywhere: python3 tools/art/scene11.py
"""

import os

from common import (ASSETS, OUTLINE, P, STAGE_H, STAGE_W, Library, circle, ellipse, group, inst, key, layer, line,
                    path, poly, rect, star, stones, text_key)
from items import book, bone, flask, potion

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene11"
F = 29      # the scene's frame on GameTimeline
ZONE = 100  # HP_ZONE is a 100 by 100 square from its top left

# The wizard's quarters: purples and golds; warm accents on what can be taken or used.
WALL, WALL_LINE, WALL_DARK = P["quarters_purple"], "#4f2f68", "#442858"
BACK_WALL, BACK_LINE = "#4a2c62", "#3e2454"
GOLD, GOLD_DARK = P["quarters_gold"], "#9a7424"
FLOOR_C, FLOOR_LINE = "#6a4a5e", "#56394c"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
GLASS, GLASS_SHINE = "#e6eef6", "#ffffff"
IRON, IRON_DARK = P["iron"], "#4f555b"
FUR, FUR_DARK, FUR_LIGHT = "#8a5a36", "#5e3b22", "#a87450"
LAMP_BLUE, LAMP_GLOW = "#3a78d8", "#9fd0ff"

# The colours of the mixer's labels.
COLOURS = {"red": "#d9412b", "blue": "#3a78d8", "yellow": "#f2c23a", "white": "#f4f4f4", "purple": "#8e44ad",
           "orange": "#f08a24", "pink": "#f29ac0", "green": "#4caf50", "skyblue": "#8fd3f4"}
LIQUIDS = ["empty", "red", "blue", "yellow", "white"]
MIXES = LIQUIDS + ["purple", "orange", "pink", "green", "skyblue"]
POTIONS = ["none", "green", "orange", "purple"]

# Where things stand on the stage.
FLOOR = 590
SHELF_Y, SHELF_X0, SHELF_X1 = 228, 130, 660
LADDER_X = 72
HERO_START = 150
HERO_UP = (104, SHELF_Y + 8)
LAMP_X, FLASKS_X, BOOKS_X, CANDLES_X, BONES_X = 214, 300, 418, 504, 598
BOOK_STAND_X = 232
JARS_X = [298, 360, 426, 488, 554, 616]
JAR_BOTTOM, JAR_W, JAR_H = 432, 58, 82
BOWLS_X = [329, 457, 585]
BOWL_Y = 492
POTION_X, POTION_Y = 457, 582
BLINKER = (457, 322)
RESET = (300, 548)
MIXER = (262, 652, 300)     # x0, x1, top
DOG_X, DOG_SCALE = 716, 0.85
BONE_LANDS = 660
PARTITION = (722, 756)
DOOR_X = 739
BACK_HERO_X = 804
PAPER_X = 872
CABINET_X, CABINET_TOP, CABINET_BOTTOM = 906, 356, 560
CIRCUIT_AT = (906, 408)
WHITE_FLASK_AT = (906, 540)
EXIT = (884, 236)
HERO_OUT = (884, 380)

# The circuit's wires: what each tile joins when it lies right (N, E, S, W).
CIRCUIT = ["EW", "EW", "EW", "ESW", "EW",
           "ES", "W", "ES", "NSW", "S",
           "EN", "EW", "NW", "NS", "NS",
           "S", "ES", "SW", "ENS", "NSW",
           "EN", "NW", "EN", "ENW", "NW"]
TILE = 96
GRID_X, GRID_Y = 240, 70    # the top left of the tiles on the stage


# The room -----------------------------------------------------------------------

def mixer_body():
    x0, x1, top = MIXER
    cx = (x0 + x1) / 2
    b = path(f"M{x0} {FLOOR} L{x0} {top + 40} Q{x0} {top} {x0 + 40} {top} L{x1 - 40} {top} Q{x1} {top} {x1} {top + 40} "
             f"L{x1} {FLOOR} Z", "#3a2450", sw=4)
    b += rect(x0 + 10, top + 14, x1 - x0 - 20, 12, GOLD, rx=5, sw=3)
    # The shelf the containers stand on, and each pair's pipe to its bowl.
    b += rect(x0 + 8, JAR_BOTTOM, x1 - x0 - 16, 12, GOLD, rx=4, sw=3)
    for i, bx in enumerate(BOWLS_X):
        a, c = JARS_X[2 * i], JARS_X[2 * i + 1]
        d = f"M{a} {JAR_BOTTOM + 12} L{a} {JAR_BOTTOM + 26} L{c} {JAR_BOTTOM + 26} L{c} {JAR_BOTTOM + 12}"
        b += path(d, "none", OUTLINE, 12) + path(d, "none", GOLD_DARK, 6)
        b += line(bx, JAR_BOTTOM + 26, bx, BOWL_Y - 16, OUTLINE, 12) + line(bx, JAR_BOTTOM + 26, bx, BOWL_Y - 16,
                                                                               GOLD_DARK, 6)
    # The bowls' pipes join over the output's funnel.
    d = f"M{BOWLS_X[0]} {BOWL_Y + 20} L{BOWLS_X[0]} {BOWL_Y + 34} L{BOWLS_X[2]} {BOWL_Y + 34} L{BOWLS_X[2]} {BOWL_Y + 20}"
    b += path(d, "none", OUTLINE, 12) + path(d, "none", GOLD_DARK, 6)
    b += poly([(cx - 30, BOWL_Y + 30), (cx + 30, BOWL_Y + 30), (cx + 10, BOWL_Y + 50), (cx - 10, BOWL_Y + 50)], GOLD,
              sw=3)
    # The output's niche.
    b += rect(cx - 46, BOWL_Y + 50, 92, FLOOR - BOWL_Y - 50, "#241634", rx=10, sw=3)
    # A caption under the reset button.
    rx, ry = RESET
    b += rect(rx - 40, ry + 30, 80, 8, GOLD_DARK, rx=3, stroke=None)
    return b


def shelf():
    y = SHELF_Y
    b = rect(SHELF_X0, y, SHELF_X1 - SHELF_X0, 18, WOOD, sw=3.5)
    for x in (SHELF_X0 + 40, SHELF_X1 - 60, (SHELF_X0 + SHELF_X1) / 2):
        b += poly([(x, y + 18), (x + 24, y + 18), (x + 4, y + 52)], WOOD_DARK, sw=3)
    b += line(SHELF_X0 + 4, y + 4, SHELF_X1 - 4, y + 4, GOLD, 3)
    return b


def room(lib):
    w, h = STAGE_W, STAGE_H
    p0, p1 = PARTITION
    b = rect(0, 0, w, h, WALL, stroke=None) + stones(0, 0, p0, FLOOR, WALL_LINE, w=70, h=36)
    # The back room, a shade darker, and its ceiling with the exit's opening.
    b += rect(p1, 0, w - p1, FLOOR, BACK_WALL, stroke=None) + stones(p1, 0, w, FLOOR, BACK_LINE, w=70, h=36)
    b += rect(p1, 0, w - p1, 24, "#3a2250", stroke=None)
    # The wall between, with the door's arch.
    door_top = FLOOR - 176
    b += rect(p0, -4, p1 - p0, door_top + 4, WALL_DARK)
    b += stones(p0, 0, p1, door_top, "#372048", w=34, h=36)
    for x in (p0 - 6, p1 - 2):
        b += rect(x, door_top - 4, 8, FLOOR - door_top + 4, "#372048", sw=3)
    # Gold stars painted on the main room's wall: the wizard's taste.
    for sx, sy, r in ((420, 80, 12), (560, 120, 9), (300, 140, 8), (640, 60, 10), (180, 90, 9)):
        b += star(sx, sy, r, r * 0.45, GOLD, sw=2)
    b += shelf()
    # The floor, and a rug before the mixer.
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_C)
    for i, x in enumerate(range(30, w, 96)):
        b += ellipse(x, FLOOR + 18 + (i % 2) * 16, 28, 5, FLOOR_LINE, stroke=None)
    b += mixer_body()
    lib.graphic("s11_room", w, h, b)


# The hero --------------------------------------------------------------------------

def hero_frames():
    def at(frame, x, y=FLOOR, tween=True):
        k = inst(frame, "hero", "HERO", x=x, y=y)
        if tween:
            k["tween"] = True
        return k

    ux, uy = HERO_UP
    door_in, door_out = DOOR_X - 44, DOOR_X + 44
    ox, oy = HERO_OUT
    return [
        at(1, HERO_START, tween=False),
        # action1: to the ladder, and up it.
        at(2, HERO_START), at(15, LADDER_X), at(16, LADDER_X), at(40, ux - 10, uy), at(41, ux, uy, tween=False),
        # action3: down again and back.
        at(42, ux - 10, uy), at(70, LADDER_X), at(71, LADDER_X), at(90, HERO_START, tween=False),
        # action4: past the mixer to the door; it opens on 113 and he goes through.
        at(91, HERO_START), at(112, door_in), at(113, door_in), at(124, BACK_HERO_X),
        at(125, BACK_HERO_X, tween=False),
        # action6: back through the door, open on 133, shut behind him on 147.
        at(126, BACK_HERO_X), at(133, door_out), at(146, door_in - 10), at(160, HERO_START, tween=False),
        # action7: the purple potion lifts him up into the exit.
        at(161, BACK_HERO_X), at(188, ox, oy + 60), at(201, ox, oy, tween=False),
    ]


def hero_clip(lib):
    keys = hero_frames()
    # He fades as he passes up through the exit.
    for k in keys:
        if k["frame"] >= 188:
            k["alpha"] = 1 if k["frame"] < 201 else 0.35
    lib.clip("S11_HERO_ANIM", frames=201,
             labels={"no_action": 1, "action1": 2, "action2": 41, "action3": 42, "action4": 91, "action5": 125,
                     "action6": 126, "action7": 161},
             layers=[layer("hero", *keys)])


# The dog and the bone ------------------------------------------------------------------

def dog_figure(pose):
    """The watchdog, facing left into the room: brown, with the red collar
    of the wizard's guards. Drawn around the middle of its feet."""
    b = ""
    collar = P["enemy"]
    if pose == "lie":
        b += ellipse(10, -22, 58, 22, FUR)
        b += path("M66 -24 Q92 -30 94 -10", "none", OUTLINE, 10) + path("M66 -24 Q92 -30 94 -10", "none", FUR, 5)
        b += ellipse(-56, -18, 26, 18, FUR) + ellipse(-78, -10, 14, 9, FUR_LIGHT)
        b += path("M-66 -22 Q-60 -18 -54 -22", "none", sw=3)  # the eye shut
        b += poly([(-46, -32), (-30, -40), (-34, -18)], FUR_DARK, sw=2.5)
        b += rect(-38, -28, 10, 22, collar, rx=3, sw=2)
        for x in (-30, 30):
            b += ellipse(x - 14, -4, 18, 6, FUR_DARK)
        return b
    step = {"walk1": 10, "walk2": -10}.get(pose, 0)
    sitting = pose in ("sit", "bark")
    if sitting:
        b += ellipse(24, -40, 38, 34, FUR)
        b += ellipse(40, -8, 28, 10, FUR_DARK)
        b += line(-8, -46, -12, -4, OUTLINE, 13) + line(-8, -46, -12, -4, FUR, 7)
        b += line(8, -46, 6, -4, OUTLINE, 13) + line(8, -46, 6, -4, FUR, 7)
        b += path("M60 -20 Q86 -14 88 -36", "none", OUTLINE, 10) + path("M60 -20 Q86 -14 88 -36", "none", FUR, 5)
        hx, hy = -8, -92
    else:
        for x, d in ((-30, step), (-14, -step), (30, -step), (46, step)):
            b += line(x, -40, x + d, -6, OUTLINE, 13) + line(x, -40, x + d, -6, FUR, 7)
            b += ellipse(x + d - 4, -4, 9, 5, FUR_DARK)
        b += ellipse(8, -48, 52, 22, FUR)
        b += path("M56 -54 Q82 -70 78 -90", "none", OUTLINE, 10) + path("M56 -54 Q82 -70 78 -90", "none", FUR, 5)
        hx, hy = (-50, -40) if pose == "eat" else (-46, -74)
    b += ellipse(hx, hy, 24, 21, FUR) + ellipse(hx - 20, hy + 6, 14, 10, FUR_LIGHT)
    b += circle(hx - 31, hy + 3, 5, OUTLINE, stroke=None)
    b += circle(hx - 6, hy - 6, 3.5, OUTLINE, stroke=None)
    b += poly([(hx + 6, hy - 16), (hx + 20, hy - 36), (hx + 22, hy - 6)], FUR_DARK, sw=2.5)
    b += rect(hx + 8, hy + 10, 24, 9, collar, rx=3, sw=2)
    if pose == "bark":
        b += poly([(hx - 30, hy + 10), (hx - 8, hy + 12), (hx - 24, hy + 26)], "#c0392b", sw=2.5)
    if pose == "eat":
        b += group(bone(), hx - 34, hy + 4, 0.4)
    return b


def dog_art(lib):
    w, h = 220, 150
    feet = (110, 140)
    for pose in ("sit", "walk1", "walk2", "eat", "lie", "bark"):
        lib.graphic(f"s11_dog_{pose}", w, h, group(dog_figure(pose), *feet), origin=feet)
    mark = rect(-9, -34, 18, 44, P["gold"], rx=6, sw=3) + circle(0, 26, 9, P["gold"], sw=3)
    lib.graphic("s11_alarm", 44, 84, group(mark, 22, 38), origin=(22, 84))
    z = ""
    for i, (x, y, s) in enumerate(((0, 0, 22), (22, -26, 28), (48, -58, 34))):
        z += text_z(x, y, s)
    lib.graphic("s11_sleep", 100, 100, group(z, 12, 90), origin=(12, 90))
    lib.graphic("s11_bone", 60, 60, group(bone(), 0, 0, 0.5), origin=(30, 30))


def text_z(x, y, s):
    """A drawn letter Z of size s, its bottom left at (x, y)."""
    d = f"M{x} {y - s} L{x + s * 0.8} {y - s} L{x} {y} L{x + s * 0.8} {y}"
    return path(d, "none", OUTLINE, 8) + path(d, "none", P["white"], 4)


def dog_clip(lib):
    # Drawn around the spot where it sits, at the scale it is placed with.
    def pose(frame, name, x):
        return key(frame, graphic=f"s11_dog_{name}", x=round(x, 1), y=0)

    at_bone = (BONE_LANDS + 20 - DOG_X) / DOG_SCALE
    walk = [pose(f, "walk1" if f % 2 == 0 else "walk2", at_bone * (f - 1) / 8) for f in range(2, 10)]
    poses = [pose(1, "sit", 0)] + walk + [pose(10, "eat", at_bone), pose(30, "lie", -30), pose(48, "bark", 0)]
    marks = [key(1), key(36, graphic="s11_sleep", x=-96, y=-60), key(48, graphic="s11_alarm", x=-20, y=-150)]
    lib.clip("S11_DOG", frames=48, labels={"no_action": 1, "action1": 2, "end": 47, "exclaim": 48},
             layers=[layer("dog", *poses), layer("mark", *marks)])


def bone_clip(lib):
    # The bone flies from the top of the ladder in an arc and lands before the dog.
    x0, y0 = HERO_UP[0] + 30, HERO_UP[1] - 110
    x1, y1 = BONE_LANDS, FLOOR - 14
    keys = [key(1, graphic="s11_bone", x=x0, y=y0)]
    steps = 6
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t - 180 * 4 * t * (1 - t)
        k = key(2 + round(28 * t), graphic="s11_bone", x=round(x, 1), y=round(y, 1), rotation=round(360 * t * 2) % 360)
        if i < steps:
            k["tween"] = True
        keys.append(k)
    lib.clip("S11_BONE_ANIM", frames=30, labels={"no_action": 1, "action1": 2}, layers=[layer("bone", *keys)])


# The things of the rooms ------------------------------------------------------------------

def small_flask(colour, x):
    return group(flask(colour), x, 2, 0.46)


def shelf_things(lib):
    # The three flasks: red, blue and yellow, taken from the left.
    colours = [COLOURS["red"], COLOURS["blue"], COLOURS["yellow"]]
    for n, name in enumerate(("red", "blue", "yellow", "none")):
        body = "".join(small_flask(c, x) for c, x in zip(colours[n:], (-4 + 44 * i for i in range(n, 3))))
        lib.graphic(f"s11_flasks_{name}", 140, 56, body, origin=(70, 54))
    books = ""
    for i, (c, hgt) in enumerate((("#7a3b2a", 62), ("#2f6fd0", 56), (GOLD, 66), ("#4caf50", 52), ("#8e44ad", 60))):
        x = 8 + i * 16
        books += rect(x, 70 - hgt, 15, hgt, c, rx=2, sw=3) + line(x + 3, 70 - hgt + 10, x + 12, 70 - hgt + 10,
                                                                   GOLD if c != GOLD else OUTLINE, 2)
    books += group(rect(0, 0, 15, 58, "#5a3f8a", rx=2, sw=3), 92, 14, rotate=-18)
    lib.graphic("s11_books", 110, 72, books, origin=(55, 70))
    heap = ""
    for dx, dy, r in ((-30, -8, -20), (0, -10, 30), (26, -6, -40), (-12, -24, 60), (14, -26, -10)):
        heap += group(bone(), dx - 15, dy - 15, 0.28, rotate=r)
    heap += circle(-4, -46, 14, "#f3ead8") + circle(-9, -48, 3.5, OUTLINE, stroke=None) + circle(1, -48, 3.5, OUTLINE,
                                                                                                     stroke=None)
    lib.graphic("s11_bones", 110, 76, group(heap, 55, 72), origin=(55, 72))


def lamp_art(lib):
    w, h = 90, 120
    cx, base = w / 2, h - 4
    body = ellipse(cx, base - 4, 26, 6, GOLD_DARK, sw=3) + rect(cx - 6, base - 44, 12, 40, GOLD, sw=3)
    body += path(f"M{cx - 26} {base - 44} L{cx + 26} {base - 44} L{cx + 18} {base - 52} L{cx - 18} {base - 52} Z", GOLD,
                 sw=3)
    glass = path(f"M{cx - 22} {base - 52} Q{cx - 34} {base - 90} {cx} {base - 106} Q{cx + 34} {base - 90} {cx + 22} "
                 f"{base - 52} Z", LAMP_BLUE, sw=3.5)
    glass += path(f"M{cx - 14} {base - 64} Q{cx - 20} {base - 86} {cx - 4} {base - 96}", "none", "#9fc3f2", 4)
    lib.graphic("s11_lamp", w, h, body + glass, origin=(cx, base))
    flame = path(f"M{cx} {base - 96} Q{cx + 12} {base - 78} {cx} {base - 62} Q{cx - 12} {base - 78} {cx} {base - 96} Z",
                 "#dff1ff", sw=2.5)
    glow = circle(cx, base - 78, 150, LAMP_GLOW, stroke=None, opacity=0.16) + circle(cx, base - 78, 70, LAMP_GLOW,
                                                                                     stroke=None, opacity=0.3)
    lib.graphic("s11_lamp_light", 320, 320, group(glow + flame, 160 - cx, 160 - (base - 78)), origin=(160, 160))


def book_stand_art(lib):
    w, h = 96, 140
    cx = w / 2
    stand = line(cx, h - 8, cx, 50, OUTLINE, 12) + line(cx, h - 8, cx, 50, WOOD, 6)
    stand += ellipse(cx, h - 8, 32, 7, WOOD_DARK, sw=3)
    stand += poly([(4, 62), (w - 6, 30), (w - 2, 44), (8, 76)], WOOD, sw=3)
    stand += line(6, 74, 14, 84, OUTLINE, 5)
    lib.graphic("s11_stand_empty", w, h, stand, origin=(cx, h - 4))
    opened = group(book(), 2, -8, 0.75, rotate=-9)
    lib.graphic("s11_stand_book", w, h, stand + opened, origin=(cx, h - 4))


def back_room_art(lib):
    # The loose page on the floor.
    page = group(path("M0 0 L64 -6 L70 30 L4 38 Z", P["parchment"], sw=3) +
                 "".join(line(10, 8 + i * 8, 58, 3 + i * 8, P["text_soft"], 2.5) for i in range(3)), 6, 12)
    lib.graphic("s11_paper", 84, 56, page, origin=(42, 50))
    # The cabinet: closed with a violet seal of magic, open with its doors swung wide.
    w, hgt = 110, CABINET_BOTTOM - CABINET_TOP + 30
    shell = rect(8, 4, w - 16, hgt - 34, WOOD, rx=6, sw=4)
    legs = rect(14, hgt - 32, 12, 30, WOOD_DARK, sw=3) + rect(w - 26, hgt - 32, 12, 30, WOOD_DARK, sw=3)
    inside = rect(16, 12, w - 32, hgt - 50, "#2b1a36", rx=4, sw=3) + line(16, 110, w - 16, 110, WOOD_DARK, 5)
    closed = shell + legs
    for x in (16, w / 2 + 2):
        closed += rect(x, 12, w / 2 - 18, hgt - 50, WOOD_DARK, rx=4, sw=3)
    closed += circle(w / 2, 90, 22, "#8e44ad", sw=3) + star(w / 2, 90, 13, 6, GOLD, sw=2)
    lib.graphic("s11_cabinet_closed", w, hgt, closed, origin=(w / 2, hgt - 2))
    opened = shell + legs + inside
    opened += poly([(8, 10), (-24, 0), (-24, hgt - 44), (8, hgt - 40)], WOOD_DARK, sw=3)
    opened += poly([(w - 8, 10), (w + 24, 0), (w + 24, hgt - 44), (w - 8, hgt - 40)], WOOD_DARK, sw=3)
    lib.graphic("s11_cabinet_open", w + 56, hgt, group(opened, 28, 0), origin=(w / 2 + 28, hgt - 2))
    # The small circuit board on the cabinet's upper shelf.
    board = rect(3, 3, 66, 54, "#3d2850", rx=6, sw=3)
    board += path("M12 16 L30 16 L30 40 L54 40 M42 16 L42 28 L60 28", "none", GOLD, 4)
    board += circle(12, 16, 5, P["gold"], sw=2) + circle(60, 28, 5, "#8e44ad", sw=2)
    lib.graphic("s11_circuit_board", 72, 60, board, origin=(36, 30))
    lib.graphic("s11_white_flask", 60, 70, group(flask(COLOURS["white"]), -6, -4, 0.6), origin=(30, 66))
    # The exit: a round hatch in the ceiling, shut with a rune, or open on the night sky.
    ew = eh = 140
    c = ew / 2
    rim = circle(c, c, 60, GOLD_DARK, sw=4)
    closed_hatch = rim + circle(c, c, 48, IRON_DARK, sw=3) + star(c, c, 22, 9, "#8e44ad", sw=2.5)
    for a in range(0, 360, 90):
        closed_hatch += group(rect(-5, -58, 10, 14, IRON, rx=2, sw=2), c, c, rotate=a)
    lib.graphic("s11_exit_closed", ew, eh, closed_hatch, origin=(c, c))
    sky = rim + circle(c, c, 48, P["night"], sw=3)
    for sx, sy in ((c - 18, c - 14), (c + 14, c + 8), (c + 4, c - 26), (c - 10, c + 22)):
        sky += star(sx, sy, 6, 2.5, P["gold"], sw=1)
    sky += path(f"M{c + 44} {c - 20} L{c + 68} {c - 44} L{c + 68} {c + 30} L{c + 44} {c + 20} Z", IRON_DARK, sw=3)
    lib.graphic("s11_exit_open", ew, eh, sky, origin=(c, c))


# The potion mixer --------------------------------------------------------------------------

def jar(colour):
    w, h = JAR_W, JAR_H
    b = path(f"M14 6 L{w - 14} 6 L{w - 14} 18 Q{w - 2} 24 {w - 2} 36 L{w - 2} {h - 8} Q{w - 2} {h - 2} {w - 8} {h - 2} "
             f"L8 {h - 2} Q2 {h - 2} 2 {h - 8} L2 36 Q2 24 14 18 Z", GLASS, sw=3.5)
    if colour:
        b += path(f"M6 44 L{w - 6} 44 L{w - 6} {h - 8} Q{w - 6} {h - 6} {w - 10} {h - 6} L10 {h - 6} Q6 {h - 6} 6 {h - 8} Z",
                  colour, sw=2.5)
    b += line(12, 34, 12, h - 16, GLASS_SHINE, 4)
    return b


def bowl(colour):
    w, h = 108, 46
    b = path(f"M4 8 L{w - 4} 8 Q{w - 10} {h - 2} {w / 2} {h - 2} Q10 {h - 2} 4 8 Z", GOLD, sw=3.5)
    if colour:
        b += ellipse(w / 2, 10, w / 2 - 8, 6, colour, sw=2.5)
    else:
        b += ellipse(w / 2, 10, w / 2 - 8, 6, "#3a2450", sw=2.5)
    return b


def mixer_art(lib):
    for name in LIQUIDS:
        lib.graphic(f"s11_jar_{name}", JAR_W, JAR_H, jar(COLOURS.get(name)), origin=(JAR_W / 2, JAR_H))
    for name in MIXES:
        lib.graphic(f"s11_bowl_{name}", 108, 46, bowl(COLOURS.get(name)), origin=(54, 23))
    for name in POTIONS[1:]:
        lib.graphic(f"s11_potion_{name}", 64, 72, group(potion(COLOURS[name]), -1, -6, 0.55), origin=(32, 70))
    off = circle(24, 24, 18, "#5a4a3a", sw=3.5) + ellipse(18, 18, 6, 4, P["white"], stroke=None, opacity=0.4)
    lib.graphic("s11_blinker_off", 48, 48, off, origin=(24, 24))
    on = circle(24, 24, 22, "#ffe27a", stroke=None, opacity=0.45) + circle(24, 24, 18, P["go"], sw=3.5)
    on += ellipse(18, 18, 6, 4, P["white"], stroke=None, opacity=0.6)
    lib.graphic("s11_blinker_on", 48, 48, on, origin=(24, 24))
    arrow = path("M-12 -4 A13 13 0 1 1 -4 11", "none", P["white"], 5) + poly([(-18, -6), (-6, -6), (-12, -16)],
                                                                              P["white"], sw=2)
    up = circle(0, 3, 28, P["stop_dark"]) + circle(0, 0, 28, P["stop"]) + group(arrow, 2, 0)
    lib.graphic("s11_reset_up", 64, 64, group(up, 32, 32), origin=(32, 32))
    down = circle(0, 3, 28, P["stop_dark"]) + group(arrow, 2, 3)
    lib.graphic("s11_reset_down", 64, 64, group(down, 32, 32), origin=(32, 32))


def mixer_classes(lib):
    lib.clip("S11_LIQUID", frames=len(LIQUIDS), labels={n: i + 1 for i, n in enumerate(LIQUIDS)},
             actions={i + 1: "stop" for i in range(len(LIQUIDS))},
             layers=[layer("jar", *[key(i + 1, graphic=f"s11_jar_{n}") for i, n in enumerate(LIQUIDS)])])
    lib.clip("S11_MIX", frames=len(MIXES), labels={n: i + 1 for i, n in enumerate(MIXES)},
             actions={i + 1: "stop" for i in range(len(MIXES))},
             layers=[layer("bowl", *[key(i + 1, graphic=f"s11_bowl_{n}") for i, n in enumerate(MIXES)])])
    lib.clip("S11_POTION", frames=len(POTIONS), labels={n: i + 1 for i, n in enumerate(POTIONS)},
             actions={i + 1: "stop" for i in range(len(POTIONS))},
             layers=[layer("potion", key(1), *[key(i + 2, graphic=f"s11_potion_{n}") for i, n in
                                               enumerate(POTIONS[1:])])])
    # The blinker flashes while a potion waits; the button dips and comes back up.
    lib.clip("S11_BLINKER", frames=9, labels={"normal": 1, "blink": 2}, actions={1: "stop", 9: {"goto_and_play": "blink"}},
             layers=[layer("light", key(1, graphic="s11_blinker_off"), key(2, graphic="s11_blinker_on"),
                           key(6, graphic="s11_blinker_off"))])
    lib.clip("S11_RESET_BTN", frames=5, labels={"no_action": 1, "action1": 2}, actions={1: "stop", 5: "stop"},
             layers=[layer("button", key(1, graphic="s11_reset_up"), key(2, graphic="s11_reset_down"),
                           key(5, graphic="s11_reset_up"))])


# The book of potions -------------------------------------------------------------------------

BOOK = (90, 60, 780, 500)   # x, y, w, h of the open book
RECIPES = {"green": ["blue", "red", "yellow"], "orange": ["green", "purple", "orange"],
           "purple": ["pink", "skyblue", "green"]}
NAMES = {"skyblue": "sky blue"}


def recipe(name, x, y):
    """One recipe: the potion's name, its three bowls with their colours, the potion."""
    b = ""
    for i, colour in enumerate(RECIPES[name]):
        b += group(bowl(COLOURS[colour]), x + 6 + i * 88, y + 58, 0.7)
    b += path(f"M{x + 270} {y + 74} L{x + 286} {y + 74}", "none", OUTLINE, 4)
    b += poly([(x + 286, y + 66), (x + 298, y + 74), (x + 286, y + 82)], OUTLINE, sw=2)
    b += group(potion(COLOURS[name]), x + 290, y + 36, 0.45)
    return b


def recipe_texts(prefix, name, x, y, frame):
    texts = [text_key(frame, f"{prefix}_title", x, y, 330, 34, size=28, bold=True, value=f"{name.capitalize()} potion")]
    for i, colour in enumerate(RECIPES[name]):
        texts.append(text_key(frame, f"{prefix}_bowl{i + 1}", x - 6 + i * 88, y + 96, 100, 28, size=22, align="center",
                              value=NAMES.get(colour, colour)))
    return texts


def book_art(lib):
    x0, y0, w, h = BOOK
    lib.graphic("s11cu_dim", STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, "#140a1e", stroke=None, opacity=0.6))
    cover = rect(0, 8, w, h - 8, "#7a3b2a", rx=18, sw=4)
    left = path(f"M{w / 2} 24 Q{w / 4} 8 20 22 L20 {h - 24} Q{w / 4} {h - 38} {w / 2} {h - 20} Z", P["parchment"], sw=3)
    right = path(f"M{w / 2} 24 Q{w * 3 / 4} 8 {w - 20} 22 L{w - 20} {h - 24} Q{w * 3 / 4} {h - 38} {w / 2} {h - 20} Z",
                 P["parchment"], sw=3)
    spine = line(w / 2, 24, w / 2, h - 20, OUTLINE, 4)
    lx, ly = 46, 120
    pages = left + recipe("green", lx, ly) + recipe("orange", lx, ly + 170)
    whole = cover + pages + right + recipe("purple", w / 2 + 30, ly) + spine
    lib.graphic("s11cu_book_whole", w, h, whole)
    # Torn: only a ragged strip of the right page is left by the spine.
    stub = path(f"M{w / 2} 24 Q{w / 2 + 30} 18 {w / 2 + 40} 20 L{w / 2 + 26} 90 L{w / 2 + 44} 160 L{w / 2 + 22} 240 "
                f"L{w / 2 + 40} 330 L{w / 2 + 24} 410 L{w / 2 + 36} {h - 24} L{w / 2} {h - 20} Z", P["parchment"], sw=3)
    lib.graphic("s11cu_book_torn", w, h, cover + pages + stub + spine)


def book_class(lib):
    x0, y0, w, h = BOOK
    lx, ly = x0 + 46, y0 + 120
    rx = x0 + w / 2 + 30
    head = text_key(1, "s11cu_rule", x0 + 20, y0 + 40, w / 2 - 24, 64, size=22, align="center",
                    value="Two colours into each bowl,\nthree bowls make a potion.")
    both = [head] + recipe_texts("green", "green", lx, ly, 1) + recipe_texts("orange", "orange", lx, ly + 170, 1)
    layers = [layer("dim", key(1, graphic="s11cu_dim")),
              layer("book", key(1, graphic="s11cu_book_torn", x=x0, y=y0), key(2, graphic="s11cu_book_whole", x=x0,
                                                                                 y=y0))]
    for k in both:
        layers.append(layer(k["text"], k))
    note = text_key(2, "purple_note", rx, ly + 150, 320, 64, size=22,
                    value="Drink it where you\nwish to rise.")
    for k in recipe_texts("purple", "purple", rx, ly, 2) + [note]:
        layers.append(layer(k["text"], key(1), k))
    layers.append(layer("close", inst(1, "close_btn", "CLOSE_BTN", x=x0 + w - 20, y=y0 + 30)))
    lib.clip("S11_BOOK_CU", frames=2, labels={"torn": 1, "not_torn": 2}, actions={1: "stop", 2: "stop"}, layers=layers)


# The circuit puzzle ---------------------------------------------------------------------------

SIDES = {"N": (0, -1), "E": (1, 0), "S": (0, 1), "W": (-1, 0)}


def tile_picture(joins):
    c = TILE / 2
    b = rect(3, 3, TILE - 6, TILE - 6, "#3d2850", rx=10, sw=3)
    for side in joins:
        dx, dy = SIDES[side]
        b += line(c, c, c + dx * c, c + dy * c, OUTLINE, 16) + line(c, c, c + dx * c, c + dy * c, GOLD, 9)
    b += circle(c, c, 10, GOLD, sw=3)
    if len(joins) == 1:
        b += circle(c, c, 18, "#8e44ad", sw=3) + star(c, c, 10, 4.5, "#f4e3ff", sw=1.5)
    return b


def circuit_art(lib):
    for n, joins in enumerate(CIRCUIT, start=1):
        lib.graphic(f"s11p_tile{n}", TILE, TILE, tile_picture(joins), origin=(TILE / 2, TILE / 2))
    side = 5 * TILE
    bw, bh = side + 120, side + 130
    board = rect(3, 3, bw - 6, bh - 6, "#2a1838", rx=24, sw=4) + rect(14, 14, bw - 28, bh - 28, "none", rx=16,
                                                                            stroke=GOLD, sw=3)
    wire_y = 60 + TILE / 2
    board += line(24, wire_y, 60, wire_y, OUTLINE, 16) + line(24, wire_y, 60, wire_y, GOLD, 9)
    board += line(60 + side, wire_y, bw - 24, wire_y, OUTLINE, 16) + line(60 + side, wire_y, bw - 24, wire_y, GOLD, 9)
    board += poly([(10, wire_y), (26, wire_y - 26), (42, wire_y), (26, wire_y + 26)], "#8fd3f4", sw=3)
    board += circle(bw - 24, wire_y, 20, "#8e44ad", sw=3) + star(bw - 24, wire_y, 12, 5, GOLD, sw=2)
    lib.graphic("s11p_board", bw, bh, board)
    lib.graphic("s11p_glow", side, side, rect(2, 2, side - 4, side - 4, P["go"], rx=12, sw=4, opacity=0.18))


def circuit_classes(lib):
    for n in range(1, 26):
        lib.clip(f"S11P{n}", layers=[layer("wire", key(1, graphic=f"s11p_tile{n}"))])
    side = 5 * TILE
    bx, by = GRID_X - 60, GRID_Y - 60
    layers = [layer("dim", key(1, graphic="s11cu_dim")), layer("board", key(1, graphic="s11p_board", x=bx, y=by))]
    for n in range(1, 26):
        r, c = divmod(n - 1, 5)
        layers.append(layer(f"s11p{n}", inst(1, f"s11p{n}", f"S11P{n}", x=GRID_X + TILE / 2 + c * TILE,
                                             y=GRID_Y + TILE / 2 + r * TILE)))
    layers.append(layer("glow", key(1), key(2, graphic="s11p_glow", x=GRID_X, y=GRID_Y)))
    layers.append(layer("close", inst(1, "close_btn", "CLOSE_BTN", x=bx + side + 120 - 24, y=by + 24)))
    layers.append(layer("caption", key(1), text_key(2, "s11p_done", GRID_X, GRID_Y + side + 14, side, 34, size=26,
                                                     align="center", color=P["parchment"], bold=True,
                                                     value="The circuit is complete!")))
    layers.append(layer("ok", key(1), inst(2, "solved_puzzle_btn", "OK_BTN", x=GRID_X + side + 20,
                                           y=GRID_Y + side + 30)))
    lib.clip("S11_CIRCUIT_PUZZLE", frames=2, layers=layers)


# The scene ---------------------------------------------------------------------------------------

def props(lib):
    lib.clip("S11_FLASKS", frames=4, labels={"red": 1, "blue": 2, "yellow": 3, "none": 4},
             actions={n: "stop" for n in range(1, 5)},
             layers=[layer("flasks", *[key(i + 1, graphic=f"s11_flasks_{n}") for i, n in
                                       enumerate(("red", "blue", "yellow", "none"))])])
    lib.clip("S11_BOOKS", layers=[layer("books", key(1, graphic="s11_books"))])
    lib.clip("S11_BONES", layers=[layer("bones", key(1, graphic="s11_bones"))])
    lib.clip("S11_LIGHT", layers=[layer("light", key(1, graphic="s11_lamp_light"))])
    lib.clip("S11_LAMP", frames=2, labels={"off": 1, "on": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("lamp", key(1, graphic="s11_lamp")),
                     layer("light", inst(1, "s11_light", "S11_LIGHT", x=0, y=-74, alpha=0),
                           inst(2, "s11_light", "S11_LIGHT", x=0, y=-74, alpha=1))])
    lib.clip("S11_BOOK_STAND", frames=2, labels={"no_book": 1, "book": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("stand", key(1, graphic="s11_stand_empty"), key(2, graphic="s11_stand_book"))])
    lib.clip("S11_PAPER", layers=[layer("page", key(1, graphic="s11_paper"))])
    lib.clip("S11_CABINET", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("cabinet", key(1, graphic="s11_cabinet_closed"), key(2, graphic="s11_cabinet_open"))])
    lib.clip("S11_CIRCUIT_BOARD", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("board", key(1), key(2, graphic="s11_circuit_board"))])
    lib.clip("S11_WHITE_FLASK", layers=[layer("flask", key(1, graphic="s11_white_flask"))])
    lib.clip("S11_EXIT", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("exit", key(1, graphic="s11_exit_closed"), key(2, graphic="s11_exit_open"))])


def zone(name, x, y, w, h):
    return layer(name, inst(F, name, "HP_ZONE", x=x, y=y, scale=[round(w / ZONE, 3), round(h / ZONE, 3)]), key(F + 1))


def scene(lib):
    def placed(name, cls, x=0, y=0, **extra):
        return layer(name, inst(F, name, cls, x=x, y=y, **extra), key(F + 1))

    ladder_h = FLOOR - SHELF_Y + 12
    cx, cy = CIRCUIT_AT
    wx, wy = WHITE_FLASK_AT
    layers = [
        layer("room", key(F, graphic="s11_room"), key(F + 1)),
        placed("s11_exit", "S11_EXIT", *EXIT),
        placed("s11_ladder", "LADDER", LADDER_X, FLOOR + 2, scale=[1, round(ladder_h / 334, 3)]),
        placed("s11_lamp", "S11_LAMP", LAMP_X, SHELF_Y),
        placed("s11_flasks", "S11_FLASKS", FLASKS_X, SHELF_Y),
        placed("s11_books", "S11_BOOKS", BOOKS_X, SHELF_Y),
        placed("s11_candle_stand", "S9_CANDLE_STAND", CANDLES_X, SHELF_Y, scale=0.8),
        placed("s11_bones", "S11_BONES", BONES_X, SHELF_Y),
        placed("s11_book_stand", "S11_BOOK_STAND", BOOK_STAND_X, FLOOR),
    ]
    layers += [placed(f"s11_liq{i + 1}", "S11_LIQUID", x, JAR_BOTTOM) for i, x in enumerate(JARS_X)]
    layers += [placed(f"s11_mix{i + 1}", "S11_MIX", x, BOWL_Y) for i, x in enumerate(BOWLS_X)]
    layers += [
        placed("s11_potion", "S11_POTION", POTION_X, POTION_Y),
        placed("s11_blinker", "S11_BLINKER", *BLINKER),
        placed("s11_reset_btn", "S11_RESET_BTN", *RESET),
        placed("s11_cabinet", "S11_CABINET", CABINET_X, FLOOR),
        placed("s11_circuit", "S11_CIRCUIT_BOARD", cx, cy),
        placed("s11_white_flask", "S11_WHITE_FLASK", wx, wy),
        placed("s11_paper", "S11_PAPER", PAPER_X, FLOOR + 8),
        placed("s11_door", "S03_DOOR1", DOOR_X, FLOOR, scale=1.12),
        placed("s11_dog", "S11_DOG", DOG_X, FLOOR, scale=DOG_SCALE),
        placed("s11_hero_anim", "S11_HERO_ANIM"),
        placed("s11_bone_anim", "S11_BONE_ANIM"),
        zone("ha_s11_paper", PAPER_X - 40, FLOOR - 44, 80, 60),
        zone("ha_s11_candle_stand", CANDLES_X - 38, SHELF_Y - 88, 76, 88),
        zone("ha_s11_flasks", FLASKS_X - 50, SHELF_Y - 70, 100, 70),
        zone("ha_s11_white_flask", wx - 34, wy - 70, 68, 74),
        zone("ha_s11_potion", POTION_X - 42, POTION_Y - 80, 84, 84),
        zone("ha_s11_lamp", LAMP_X - 36, SHELF_Y - 112, 72, 112),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room, dog_art, shelf_things, lamp_art, book_stand_art, back_room_art, mixer_art, book_art,
                 circuit_art):
        draw(lib)
    for build in (hero_clip, dog_clip, bone_clip, props, mixer_classes, book_class, circuit_classes, scene):
        build(lib)
    lib.write("parts/scene11.json")


if __name__ == "__main__":
    main()
