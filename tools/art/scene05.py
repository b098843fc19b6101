#!/usr/bin/env python3
"""Draws scene 5, inside the dungeon, and the nine-lock close-up of the
archer's cell door: assets/HRX_Android/parts/scene05.json and its graphics
in graphics/scene05/.

The dungeon in cross-section: bottom left the hero's cell, its window with
the broken bar giving on the shaft where a rope hangs from the ceiling beam;
on the cell's roof the second guard's post and his iron ladder down into the
shaft; the ledge over the shaft's gate with the lit torch, and the bat
hanging from the beam; crates to climb down from the ledge into the guard
room, where the first guard stands under the stone on its corbel, with the
gate's switch, the pot, the cupboard and the ladder up to the cells; up
there the archer's cell with its nine-lock door, the noose, the crate and
the loose floor stone.

Every animation is drawn to the frames the code relies on (see the labels
and keys below): the hero's stops on 20, 48, 69, 109 and 118, the second
guard's on 20, 108, 120 and 135, the bat's 9 and 20, the stone's 11 and 20,
the archer's 8 and the loose stone's 15.

Run from anywhere: python3 tools/art/scene05.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, SceneFrame, caption, circle, close_button, dazed,
                    dim_graphic, ellipse, group, guard, guard_walk, hero, inst, key, layer, line, mark_graphics, moving,
                    ok_button, path, poly, rect, star, stones, text_key)
from items import PICTURES as ITEM_PICTURES, in_scene, key_in_scene

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene05"
F = 23     # the scene's frame on GameTimeline

WALL, WALL_DARK, WALL_DEEP = "#7d8588", "#5d6468", "#3c4246"
STONE_LINE = "#6a7175"
FLOOR_C, FLOOR_DARK = "#6f6a5e", "#57524a"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4f555b"
ROPE, ROPE_DARK = "#c9a15b", "#8a6a34"
GREEN, GREEN_DARK = "#4d8a34", "#2f5e20"   # the archer

# Where things stand on the stage.
FLOOR = 590
UP = 300                      # the cells' floor, over the guard room
CELL_WALL = 128               # the hero's cell: x 0 to its right wall
ROOF = 250                    # the cell's roof, the second guard's walk
POST_X = 60
G2_LADDER = 176
ROPE_X = 214
BEAM_Y = 30
LEDGE_X0, LEDGE_X1, LEDGE_Y = 228, 420, 320
GATE_X, GATE_Y = 240, 345
TORCH_X, TORCH_Y = 318, 300
BAT_X, BAT_Y = 372, BEAM_Y + 8
CRATES = [(452, FLOOR), (452, FLOOR - 74), (538, FLOOR)]
HERO_START = 62
HERO_DOWN = 598                 # among the guards
SWITCH_X, SWITCH_Y = 540, 420
GUARD1_X = 690
STONE_X, STONE_Y = 624, 240     # on its corbel under the cells' floor
STONE_END = (770, 582)
UP_X0 = 640                     # the cells' floor from here to the right
POT_X = 356
KEY2_X = 400
CUPBOARD = (808, 440, 88, 118)
HERO_AT_CUPBOARD = 770
LADDER_X = 932
CELL2_X0, DOOR_X, DOOR_W = 656, 842, 58   # the archer's cell and its door
ARCHER_X = 700
NOOSE_X = 742
LOOSE_X = 742
CRATE2 = (795, 124)             # on a high shelf at the back
HERO_IN_CELL = 796
G2_GATE_X = 202                 # where the second guard meets the gate
G2_END_X = 440                 # through the gate, out in the room in plain sight


# The dungeon --------------------------------------------------------------------

def crate_body(w=86, h=74):
    box = rect(3, 3, w - 6, h - 6, WOOD, rx=4)
    box += line(8, 8, w - 8, h - 8, WOOD_DARK, 5) + line(w - 8, 8, 8, h - 8, WOOD_DARK, 5)
    return box + rect(3, 3, w - 6, h - 6, "none", rx=4)


def dungeon(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, WALL, stroke=None) + stones(0, 0, w, FLOOR, STONE_LINE)
    # The ceiling beam the rope and the bat hang from.
    b += rect(150, BEAM_Y - 14, 520, 18, WOOD_DARK, sw=3)
    # The hero's cell: dark inside, its roof the guard's walk.
    b += rect(-4, ROOF + 20, CELL_WALL + 4, FLOOR - ROOF - 20, WALL_DEEP, stroke=None)
    b += stones(0, ROOF + 20, CELL_WALL, FLOOR, "#323739")
    b += rect(CELL_WALL, ROOF + 10, 26, FLOOR - ROOF - 10, WALL_DARK)
    b += rect(-4, ROOF, 196, 22, WALL_DARK)
    b += ellipse(60, FLOOR - 10, 40, 8, "#8f7d4a", stroke=None)  # straw
    # The second guard's iron ladder from his walk down into the shaft.
    for x in (G2_LADDER - 16, G2_LADDER + 16):
        b += line(x, ROOF, x, FLOOR, OUTLINE, 8) + line(x, ROOF, x, FLOOR, IRON_DARK, 4)
    for y in range(ROOF + 30, FLOOR, 36):
        b += line(G2_LADDER - 16, y, G2_LADDER + 16, y, IRON_DARK, 4)
    # The ledge over the shaft's gate, with the gate's lintel under it.
    b += rect(LEDGE_X0, LEDGE_Y, LEDGE_X1 - LEDGE_X0, 26, WALL_DARK)
    b += rect(GATE_X - 10, GATE_Y - 2, 80, 14, IRON_DARK, sw=3)
    for cx in range(LEDGE_X0 + 100, LEDGE_X1, 90):
        b += poly([(cx, LEDGE_Y + 26), (cx + 30, LEDGE_Y + 26), (cx + 15, LEDGE_Y + 50)], WALL_DARK, sw=3)
    # A high window lets a little moonlight in.
    b += path("M378 150 L378 116 Q398 92 418 116 L418 150 Z", "#1d2346")
    for x in (391, 405):
        b += line(x, 104, x, 150, IRON_DARK, 4)
    # The cells' floor over the guard room, on its corbel, the stone's perch.
    b += rect(UP_X0, UP, w - UP_X0 + 4, 26, WALL_DARK)
    b += poly([(UP_X0 - 34, STONE_Y), (UP_X0 + 2, STONE_Y), (UP_X0 + 2, STONE_Y + 24)], WALL_DARK, sw=3)
    # The archer's cell: its walls and its dark inside.
    b += rect(CELL2_X0, 20, DOOR_X - CELL2_X0, UP - 20, WALL_DEEP, stroke=None)
    b += stones(CELL2_X0, 20, DOOR_X, UP, "#323739")
    b += rect(UP_X0, 10, CELL2_X0 - UP_X0, UP - 8, WALL_DARK)
    b += rect(UP_X0 - 4, 4, w - UP_X0 + 8, 18, WALL_DARK)
    b += rect(CRATE2[0] - 42, CRATE2[1], 84, 10, WOOD_DARK, sw=3)
    for x in (CRATE2[0] - 30, CRATE2[0] + 30):
        b += poly([(x - 6, CRATE2[1] + 10), (x + 6, CRATE2[1] + 10), (x, CRATE2[1] + 28)], WOOD_DARK, sw=2.5)
    # The crates the hero climbs down by.
    for x, y in CRATES:
        b += group(crate_body(), x - 43, y - 74)
    # The floor.
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_C)
    for i, x in enumerate(range(30, w, 90)):
        b += ellipse(x, FLOOR + 18 + (i % 2) * 16, 26, 5, FLOOR_DARK, stroke=None)
    lib.graphic("s5_dungeon", w, h, b)


def window_bars(lib):
    w, h = 60, 84
    opening = rect(8, 6, w - 16, h - 12, "#1d2346", rx=6)
    bars = "".join(line(x, 8, x, h - 8, OUTLINE, 7) + line(x, 8, x, h - 8, IRON, 3) for x in (22, 38))
    # The loose bar is its item picture, askew between the others.
    broken = group(group(ITEM_PICTURES["s5ironbar"](), -61, -62), 30, 42, 0.62, rotate=-40)
    lib.graphic("s5_window_barred", w, h, opening + bars + broken)
    lib.graphic("s5_window_open", w, h, opening + line(14, 8, 14, h - 8, IRON, 3) + line(46, 8, 46, h - 8, IRON, 3))


def rope_art(lib):
    length = FLOOR - 16 - BEAM_Y
    knot = circle(0, 6, 8, ROPE_DARK, sw=3)

    def rope_to(top):
        d = line(0, top, 0, length, OUTLINE, 9) + line(0, top, 0, length, ROPE, 5)
        for y in range(int(top) + 12, length, 26):
            d += line(-3, y, 3, y + 6, ROPE_DARK, 2)
        return d

    lib.graphic("s5_rope", 40, length + 10, group(rope_to(0) + knot, 20, 0), origin=(20, 0))
    # Burning: the flame climbs from the foot of the rope to the beam.
    for i in range(1, 7):
        top = length - length * (i / 7)
        rest = line(0, 0, 0, top, OUTLINE, 9) + line(0, 0, 0, top, ROPE, 5)
        burn = path(f"M0 {top + 4} Q16 {top - 24} 0 {top - 56} Q-16 {top - 24} 0 {top + 4} Z", "#f7a428")
        burn += path(f"M0 {top} Q8 {top - 16} 0 {top - 32} Q-8 {top - 16} 0 {top} Z", "#ffe066", sw=2)
        lib.graphic(f"s5_rope_burn{i}", 40, length + 10, group(rest + knot + burn, 20, 0), origin=(20, 0))
    stub = line(0, 0, 0, 26, OUTLINE, 9) + line(0, 0, 0, 26, "#3a3330", 5) + knot
    lib.graphic("s5_rope_burnt", 40, length + 10, group(stub, 20, 0), origin=(20, 0))


def bat_art(lib):
    def bat(wings_up, hanging):
        body = ellipse(0, 0, 14, 18, "#3b2f45") + circle(-6, -4, 3, P["gold"], stroke=None) + circle(6, -4, 3, P["gold"],
                                                                                                       stroke=None)
        body += poly([(-10, -14), (-6, -28), (-2, -16)], "#3b2f45", sw=2.5) + poly([(2, -16), (6, -28), (10, -14)],
                                                                                   "#3b2f45", sw=2.5)
        if hanging:
            wings = path("M-12 -6 Q-24 10 -10 18 Z M12 -6 Q24 10 10 18 Z", "#2b2233", sw=3)
            return group(wings + body, 0, 0, rotate=180)
        y = -30 if wings_up else 20
        wings = path(f"M-10 -4 Q-34 {y} -52 {y / 2} Q-40 4 -12 8 Z", "#2b2233", sw=3)
        wings += path(f"M10 -4 Q34 {y} 52 {y / 2} Q40 4 12 8 Z", "#2b2233", sw=3)
        return wings + body

    lib.graphic("s5_bat_hang", 60, 60, group(bat(False, True), 30, 26), origin=(30, 4))
    lib.graphic("s5_bat_fly1", 120, 80, group(bat(True, False), 60, 40), origin=(60, 40))
    lib.graphic("s5_bat_fly2", 120, 80, group(bat(False, False), 60, 40), origin=(60, 40))


def stone_art(lib):
    body = path("M4 26 Q2 8 22 4 Q44 0 46 22 Q48 40 26 42 Q6 42 4 26 Z", "#a4a19a") + path("M16 18 L26 24", "none", sw=3)
    lib.graphic("s5_stone", 50, 46, body, origin=(25, 42))


def alarm(lib):
    mark_graphics(lib, exclaim="s5_alarm", question="s5_question")
    # Through the gate he watches the room: an open eye beside his head.
    eye = ellipse(0, 0, 24, 14, P["white"], sw=3) + circle(0, 0, 8, OUTLINE, stroke=None)
    eye += circle(3, -3, 2.5, P["white"], stroke=None)
    eye += path("M-20 -16 L-24 -24 M0 -19 L0 -28 M20 -16 L24 -24", "none", OUTLINE, 3)
    lib.graphic("s5_watching", 56, 48, group(eye, 28, 32), origin=(28, 46))


# The guards: the red of every enemy, a key ring on the first guard's belt.

def key_ring():
    return group(group(ITEM_PICTURES["s5keyring"](), -60, -34), -22, -62, 0.45)


# The knocked-out guard lies with his feet here, from where he stands, turned
# a quarter: his key ring, a picture of its own, lies with him.
LYING_FEET, LYING_TURN = (-76, -40), 90


def guards(lib):
    w, h = 130, 220
    feet = (56, h - 4)
    lib.figure("s5_guard1_stand", w, h, guard(), feet)
    lib.figure("s5_guard1_keys", w, h, key_ring(), feet)
    # Coming to: still swaying, stars round his head.
    lib.figure("s5_guard1_groggy", w, h, guard() + dazed(-22, -172, 20, -180), feet)
    # Knocked out: flat on his back, head away from the hero, his spear
    # dropped beside him and stars round his head.
    w2, h2 = 230, 110
    ox, oy = 120, h2 - 4
    out = line(10, h2 - 10, w2 - 20, h2 - 6, WOOD_DARK, 6)
    out += group(guard(spear=False), ox + LYING_FEET[0], oy + LYING_FEET[1], rotate=LYING_TURN)
    out += dazed(186, 22, 156, 12)
    lib.graphic("s5_guard1_dead", w2, h2, out, origin=(ox, oy))
    guard_walk(lib, "s5", w, h)
    lib.figure("s5_guard_climb1", w, h, guard(arms="up", spear=False), feet)
    lib.figure("s5_guard_climb2", w, h, group(guard(arms="up", spear=False), 0, 0, flip=True), feet)


# The archer: a green hood and tunic, his bow taken from him.

def archer_figure(sitting):
    b = ""
    if sitting:
        b += rect(-40, -34, 80, 34, WOOD, rx=4, sw=3)  # his bench
        for side in (-1, 1):
            b += line(side * 12, -40, side * 30, -36, OUTLINE, 15) + line(side * 12, -40, side * 30, -36, GREEN_DARK, 8)
            b += line(side * 30, -36, side * 30, -4, OUTLINE, 15) + line(side * 30, -36, side * 30, -4, GREEN_DARK, 8)
            b += ellipse(side * 34, -6, 12, 7, WOOD_DARK)
        top = -40
    else:
        for side in (-1, 1):
            b += line(side * 12, -58, side * 14, -10, OUTLINE, 16) + line(side * 12, -58, side * 14, -10, GREEN_DARK, 9)
            b += ellipse(side * 18, -6, 12, 7, WOOD_DARK)
        top = -58
    body_top = top - 50
    b += path(f"M-28 {body_top} L28 {body_top} L34 {top + 4} L-34 {top + 4} Z", GREEN)
    b += rect(-32, top - 14, 64, 8, WOOD_DARK, rx=3, sw=3)
    for side in (-1, 1):
        hand_y = top - 10 if sitting else top + 10
        b += line(side * 26, body_top + 8, side * 18 if sitting else side * 34, hand_y, OUTLINE, 14)
        b += line(side * 26, body_top + 8, side * 18 if sitting else side * 34, hand_y, GREEN, 7)
        b += circle(side * 18 if sitting else side * 34, hand_y, 6, P["skin"], sw=3)
    head = body_top - 26
    b += path(f"M-30 {head + 18} Q-30 {head - 34} 0 {head - 36} Q30 {head - 34} 30 {head + 18} Z", GREEN_DARK)
    b += circle(0, head, 21, P["skin"])
    if sitting:
        b += path(f"M-12 {head - 2} L-4 {head}", "none", sw=3) + path(f"M4 {head} L12 {head - 2}", "none", sw=3)
        b += path(f"M-7 {head + 12} Q0 {head + 7} 7 {head + 12}", "none", sw=2.5)
    else:
        b += circle(-7, head - 2, 3, OUTLINE, stroke=None) + circle(7, head - 2, 3, OUTLINE, stroke=None)
        b += path(f"M-8 {head + 8} Q0 {head + 15} 8 {head + 8}", "none", sw=2.5)
    return b


def archer(lib):
    w, h = 120, 200
    feet = (60, h - 4)
    lib.graphic("s5_archer_sad", w, h, group(archer_figure(True), *feet), origin=feet)
    bow = path("M40 -150 Q70 -100 40 -50", "none", OUTLINE, 8) + path("M40 -150 Q70 -100 40 -50", "none", WOOD, 4)
    bow += line(40, -150, 40, -50, OUTLINE, 2)
    lib.graphic("s5_archer_stand", w, h, group(archer_figure(False) + bow, *feet), origin=feet)


# The things of the guard room ----------------------------------------------------

def pot(lib):
    w, h = 80, 86
    whole = path("M22 14 L58 14 L56 26 Q76 44 66 70 Q60 84 40 84 Q20 84 14 70 Q4 44 24 26 Z", "#c66b3d")
    whole += rect(18, 6, 44, 12, "#d98652", rx=4, sw=3) + path("M16 50 Q40 58 64 50", "none", "#9a4f2a", 4)
    lib.graphic("s5_pot", w, h, whole, origin=(w / 2, h - 2))
    shards = poly([(6, 84), (18, 58), (32, 66), (30, 84)], "#c66b3d") + poly([(40, 84), (46, 62), (62, 56), (72, 84)],
                                                                              "#c66b3d")
    shards += poly([(26, 52), (36, 44), (44, 56)], "#d98652", sw=2.5) + ellipse(40, 82, 30, 5, "#57524a", stroke=None)
    lib.graphic("s5_pot_broken", w, h, shards, origin=(w / 2, h - 2))


def cupboard(lib):
    _, _, w, h = CUPBOARD
    frame = rect(3, 3, w - 6, h - 6, WOOD_DARK, rx=5)
    closed = frame + rect(10, 10, w - 20, h - 20, WOOD, rx=3, sw=3) + line(w / 2, 10, w / 2, h - 10, WOOD_DARK, 3)
    closed += rect(w / 2 + 6, h / 2 - 12, 12, 22, P["gold"], rx=3, sw=2.5) + circle(w / 2 + 12, h / 2 - 4, 2.5, OUTLINE,
                                                                                  stroke=None)
    lib.graphic("s5_cupboard_closed", w, h, closed)
    d = 22
    inside = frame + rect(10, 10, w - 20, h - 20, "#3a2d22", rx=3, sw=3) + rect(10, h / 2 + 20, w - 20, 8, WOOD, sw=2.5)
    opened = group(inside, d, 0) + poly([(d + 6, 4), (0, 18), (0, h - 18), (d + 6, h - 4)], WOOD, sw=3)
    opened += poly([(d + w - 6, 4), (2 * d + w, 18), (2 * d + w, h - 18), (d + w - 6, h - 4)], WOOD, sw=3)
    lib.graphic("s5_cupboard_open", w + 2 * d, h, opened)
    lib.graphic("s5_bowarrow", *in_scene("s5bowarrow", 0.6, (14, 4, 106, 112)))


def jail_door(lib):
    w, h = DOOR_W, UP - 122
    frame = rect(2, 2, w - 4, h - 2, IRON_DARK, rx=4)
    bars = "".join(line(x, 6, x, h - 4, OUTLINE, 7) + line(x, 6, x, h - 4, IRON, 3) for x in range(12, w - 6, 12))
    plate = rect(6, h / 2 - 30, w - 12, 62, "#b9a77a", rx=4, sw=3)
    for i in range(9):
        plate += circle(14 + (i % 3) * 15, h / 2 - 18 + (i // 3) * 19, 4, OUTLINE, stroke=None)
    locked = frame + rect(8, 6, w - 16, h - 10, "none", sw=3) + bars + plate
    lib.graphic("s5_door_locked", w, h, locked, origin=(0, h))
    ring = circle(w / 2 + 2, h / 2 + 34, 14, "none", P["gold"], 5) + rect(w / 2 - 2, h / 2 + 14, 7, 14, P["gold"], sw=2)
    lib.graphic("s5_door_key_in", w, h, locked + ring, origin=(0, h))
    # Open: swung back against the cell's wall, its barred face edge on.
    opened = rect(2, 2, 16, h - 2, IRON_DARK, rx=3) + line(10, 6, 10, h - 4, IRON, 3)
    lib.graphic("s5_door_open", w, h, opened, origin=(0, h))


def key_art(lib):
    key_in_scene(lib, "s5_key2", "s5key2", on_its_foot=True)


def noose(lib):
    hook = rect(-8, -4, 16, 10, IRON_DARK, sw=2.5)
    # A climbing rope coiled over the hook, its end hanging free.
    coiled = ""
    for i, y in enumerate((40, 52, 64, 76)):
        coiled += ellipse(0, y, 15 - i % 2, 34, "none", OUTLINE, 8) + ellipse(0, y, 15 - i % 2, 34, "none", ROPE, 4)
    coiled += path("M8 100 Q14 116 6 134", "none", OUTLINE, 8) + path("M8 100 Q14 116 6 134", "none", ROPE, 4)
    coiled += rect(-12, 2, 24, 10, ROPE_DARK, rx=4, sw=2.5)
    lib.graphic("s5_noose", 40, 150, group(coiled + hook, 20, 6), origin=(20, 6))
    lib.graphic("s5_noose_empty", 40, 150, group(hook + rect(-8, -4, 16, 10, IRON_DARK, sw=2.5), 20, 6), origin=(20, 6))
    down = UP - 36
    tied = line(0, 0, LOOSE_X - NOOSE_X, down, OUTLINE, 8) + line(0, 0, LOOSE_X - NOOSE_X, down, ROPE, 4)
    lib.graphic("s5_noose_tied", 80, down + 12, group(tied + hook, 20, 6), origin=(20, 6))


LOOSE_W, LOOSE_H = 84, 30


def loose_stone(lib):
    w, h = LOOSE_W, LOOSE_H
    # A slab of the floor lighter than its neighbours, a dark gap round it,
    # cracked and lifted at one end: it can be prised up.
    closed = rect(0, 0, w, h, "#141416", rx=3, stroke=None)
    closed += poly([(4, 4), (w - 4, 1), (w - 3, h - 6), (5, h - 4)], "#b3ab98", sw=3)
    closed += path("M18 6 L30 14 L24 22 M40 4 L46 12 L54 14", "none", OUTLINE, 2.5)
    closed += ellipse(w - 16, h / 2, 8, 6, "none", OUTLINE, 6) + ellipse(w - 16, h / 2, 8, 6, "none", P["gold"], 3)
    lib.graphic("s5_loose_closed", w, h, closed, origin=(w / 2, 2))
    hole = rect(3, 2, w - 6, h - 4, "#141416", rx=3)
    lib.graphic("s5_loose_open", w + 40, h, group(hole, 0, 0) + group(closed, w + 4, 6, rotate=12), origin=(w / 2, 2))


EXIT_AREA = (110, 96)  # over the loose stone and the feet beside it


def exit_area(lib):
    w, h = EXIT_AREA
    lib.graphic("s5_exit_area", w, h, rect(0, 0, w, h, P["white"], stroke=None))


# The nine-lock close-up ----------------------------------------------------------

LOCK_BOX = (150, 20, 660, 600)   # the door, on the stage
PLATE = (40, 36, 580, 356)       # the lock plate, in the door's coordinates
KEY_PANEL_Y = 404                # the key ring's panel below it, likewise
LOCK_COLS = [330, 480, 630]
LOCK_ROWS = [112, 207, 302]
MESSAGE_Y = 364                  # the message line, on the stage
KEY_AT = (480, 494)
SHAPES = {  # lock shape n: the outline of keyhole n, about 40 across
    1: lambda: circle(0, -8, 14, OUTLINE, stroke=None) + poly([(-7, -2), (7, -2), (10, 22), (-10, 22)], OUTLINE, stroke=None),
    2: lambda: rect(-16, -16, 32, 32, OUTLINE, stroke=None),
    3: lambda: poly([(0, -20), (20, 16), (-20, 16)], OUTLINE, stroke=None),
    4: lambda: star(0, 0, 22, 10, OUTLINE, stroke=None),
    5: lambda: poly([(0, -22), (20, 0), (0, 22), (-20, 0)], OUTLINE, stroke=None),
    6: lambda: path("M0 18 Q-26 -2 -12 -16 Q0 -22 0 -10 Q0 -22 12 -16 Q26 -2 0 18 Z", OUTLINE, stroke=None),
    7: lambda: rect(-22, -8, 44, 16, OUTLINE, stroke=None) + rect(-8, -22, 16, 44, OUTLINE, stroke=None),
    8: lambda: poly([(-10, -20), (10, -20), (20, 0), (10, 20), (-10, 20), (-20, 0)], OUTLINE, stroke=None),
    9: lambda: path("M-18 -4 Q-18 -20 0 -20 Q18 -20 18 -4 L8 20 L-8 20 Z", OUTLINE, stroke=None),
}
SHAPE_COLOURS = {1: "#f2c23a", 2: "#7fb0c8", 3: "#e0533d", 4: "#6fb24a", 5: "#e36fa8", 6: "#f0a02a",
                 7: "#8c939a", 8: "#6a3fa0", 9: "#4aa3df"}


def lock_plate(n):
    plate = rect(-50, -50, 100, 100, "#d9c48f", rx=14, sw=4) + circle(-36, -36, 4, IRON_DARK, stroke=None)
    plate += circle(36, -36, 4, IRON_DARK, stroke=None) + circle(-36, 36, 4, IRON_DARK, stroke=None)
    plate += circle(36, 36, 4, IRON_DARK, stroke=None)
    plate += rect(-34, -34, 68, 68, SHAPE_COLOURS[n], rx=10, sw=3, opacity=0.55)
    return plate + SHAPES[n]()


def key_of(n):
    bow = group(SHAPES[n](), 0, 0, scale=1.1).replace(OUTLINE, SHAPE_COLOURS[n])
    b = circle(-60, 0, 32, "#d9c48f", sw=4) + group(bow, -60, 0)
    b += rect(-28, -8, 110, 16, P["gold"], rx=4, sw=3) + rect(60, 6, 10, 20, P["gold"], sw=2.5)
    b += rect(74, 6, 10, 14, P["gold"], sw=2.5)
    return b


def lock_art(lib):
    x0, y0, w, h = LOCK_BOX
    dim_graphic(lib, "s5p_dim")
    door = rect(3, 3, w - 6, h - 6, IRON_DARK, rx=18, sw=4)
    for x in range(40, w - 20, 60):
        door += line(x, 12, x, h - 12, OUTLINE, 14) + line(x, 12, x, h - 12, IRON, 7)
    px, py, pw, ph = PLATE
    door += rect(px, py, pw, ph, "#a89466", rx=16, sw=4)
    door += rect(px, KEY_PANEL_Y, pw, h - KEY_PANEL_Y - 24, "#3c4246", rx=12, sw=3)
    lib.graphic("s5p_door", w, h, door)
    for n in range(1, 10):
        lib.graphic(f"s5p_lock{n}", 90, 90, group(lock_plate(n), 45, 45, scale=0.86), origin=(45, 45))
        lib.graphic(f"s5p_key{n}", 200, 80, group(key_of(n), 100, 40), origin=(100, 40))
    opened = rect(-50, -50, 100, 100, "#d9c48f", rx=14, sw=4) + rect(-34, -34, 68, 68, "#3c4246", rx=10, sw=3)
    opened += path("M-16 0 L-4 14 L18 -14", "none", P["go"], 8)
    lib.graphic("s5p_lock_open", 90, 90, group(opened, 45, 45, scale=0.86), origin=(45, 45))
    lib.graphic("s5p_glow", pw, ph, rect(2, 2, pw - 4, ph - 4, P["go"], rx=14, sw=4, opacity=0.35))


# Classes -------------------------------------------------------------------------

def poses(lib):
    # The guard's body, sent to his pose by the guard: standing; knocked out;
    # from "coming_to" he gets up off the floor and sways a while, groggy,
    # before he stands steady again.
    sway = [(2, 0, 44, "s5_guard1_groggy"), (4, 0, 0, "s5_guard1_groggy")]
    for f in range(6, 30, 4):
        sway.append((f, 0, 7 if (f // 4) % 2 else -7, "s5_guard1_groggy"))
    sway.append((30, 0, 0, "s5_guard1_groggy"))
    body = [key(1, graphic="s5_guard1_stand")]
    for i, (f, x, r, g) in enumerate(sway):
        k = key(f, graphic=g, x=x, rotation=r)
        if i + 1 < len(sway):
            k["tween"] = True
        body.append(k)
    body += [key(33, graphic="s5_guard1_stand"), key(34, graphic="s5_guard1_dead")]
    lib.clip("S5_GUARD1_BODY", frames=34, labels={"stand": 1, "coming_to": 2, "dead": 34},
             actions={1: "stop", 33: "stop", 34: "stop"}, layers=[layer("pose", *body)])
    lib.still("S5_GUARD1_KEYS", "s5_guard1_keys")
    lx, ly = LYING_FEET
    lib.clip("S5_GUARD1", frames=3, labels={"stand": 1, "exclaim": 2, "dead": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("pose", inst(1, "s5_guard1_body", "S5_GUARD1_BODY")),
                     # One ring through every pose, so that once taken it stays gone.
                     layer("keys", inst(1, "s5_guard1_keys", "S5_GUARD1_KEYS"),
                           inst(3, "s5_guard1_keys", "S5_GUARD1_KEYS", x=lx, y=ly, rotation=LYING_TURN)),
                     layer("alarm", key(1), key(2, graphic="s5_alarm", x=0, y=-200), key(3))])
    lib.clip("GUARD_SCENE_05", frames=12, labels={"stand": 1, "walk": 2, "climb": 6, "question": 10, "exclaim": 11},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 9: {"goto_and_play": "climb"}, 10: "stop", 11: "stop"},
             layers=[layer("pose", key(1, graphic="s5_guard_stand"), key(2, graphic="s5_guard_walk1"),
                           key(4, graphic="s5_guard_walk2"), key(6, graphic="s5_guard_climb1"),
                           key(8, graphic="s5_guard_climb2"), key(10, graphic="s5_guard_stand")),
                     layer("mark", key(1), key(10, graphic="s5_question", x=0, y=-196),
                           key(11, graphic="s5_alarm", x=0, y=-200), key(12))])
    lib.clip("S5_BAT", frames=4, labels={"hang": 1, "fly": 2}, actions={1: "stop", 4: {"goto_and_play": "fly"}},
             layers=[layer("bat", key(1, graphic="s5_bat_hang"), key(2, graphic="s5_bat_fly1"),
                           key(3, graphic="s5_bat_fly2"))])
    lib.clip("S5_ARCHER", frames=2, labels={"sad": 1, "stand": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("pose", key(1, graphic="s5_archer_sad"), key(2, graphic="s5_archer_stand"))])


def props(lib):
    lib.labelled("S5_BROKEN_IRONBAR", [("in_place", "s5_window_barred"), ("taken", "s5_window_open")])
    lib.labelled("S5_POT", [("not_broken", "s5_pot"), ("broken", "s5_pot_broken")])
    lib.clip("S5_CUPBOARD", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("picture", key(1, graphic="s5_cupboard_closed"), key(2, graphic="s5_cupboard_open", x=-22))])
    lib.still("S5_BOWARROW", "s5_bowarrow")
    lib.still("S5_KEY2", "s5_key2")
    lib.labelled("S5_JAIL_DOOR", [("locked", "s5_door_locked"), ("closed", "s5_door_key_in"), ("open", "s5_door_open")])
    lib.labelled("S5_NOOSE", [("noose", "s5_noose"), ("empty", "s5_noose_empty"), ("no_noose", "s5_noose_tied")])
    lib.clip("S5_EXIT", layers=[layer("area", key(1, graphic="s5_exit_area"))])


def graphic_path(graphic, points):
    keys = []
    for i, p in enumerate(points):
        k = key(p[0], graphic=graphic, x=p[1], y=p[2])
        if len(p) > 3:
            k["rotation"] = p[3]
        nxt = points[i + 1] if i + 1 < len(points) else None
        if nxt and nxt[0] > p[0] + 1:
            k["tween"] = True
        keys.append(k)
    return keys


def animations(lib):
    ledge = LEDGE_Y
    (ax, _), (_, ay), (cx, _) = CRATES[0], CRATES[1], CRATES[2]
    hero_keys = moving("hero", "HERO", [
        (1, HERO_START, FLOOR), (2, HERO_START, FLOOR),
        (6, CELL_WALL - 10, 506), (9, ROPE_X - 30, 500), (11, ROPE_X, 480), (18, ROPE_X, ledge + 10),   # out and up
        (20, ROPE_X + 50, ledge),                                                                         # action2
        (21, ROPE_X + 50, ledge), (25, LEDGE_X1 - 10, ledge), (28, ax, ay - 74), (32, cx, FLOOR - 74),
        (36, HERO_DOWN, FLOOR), (48, HERO_DOWN, FLOOR),                                                   # action4
        (49, HERO_DOWN, FLOOR), (69, HERO_AT_CUPBOARD, FLOOR),                                            # action6
        (70, HERO_AT_CUPBOARD, FLOOR), (92, LADDER_X, FLOOR), (93, LADDER_X, FLOOR), (107, LADDER_X, UP + 8),
        (109, LADDER_X, UP),                                                                              # action9
        (110, LADDER_X, UP), (118, HERO_IN_CELL, UP)])                                                    # end
    lib.clip("SCENE05_HERO_ANIM", frames=118,
             labels={"no_action": 1, "action1": 2, "action2": 20, "action3": 21, "action4": 48, "action5": 49,
                     "action6": 69, "action7": 70, "action9": 109, "action10": 110, "end": 118},
             actions={1: "stop"}, layers=[layer("hero", *hero_keys)])

    g2 = moving("s5_guard", "GUARD_SCENE_05", [
        (1, POST_X, ROOF), (2, POST_X, ROOF), (20, G2_LADDER, ROOF),                                 # walks
        (21, G2_LADDER, ROOF + 20), (104, G2_LADDER, FLOOR), (108, G2_GATE_X, FLOOR),               # climbs down
        (109, G2_GATE_X, FLOOR), (115, G2_END_X, FLOOR), (120, G2_END_X, FLOOR),                     # through
        (121, G2_GATE_X, FLOOR), (123, ROPE_X, FLOOR - 40), (133, ROPE_X, LEDGE_Y + 20),            # up the rope
        (135, ROPE_X + 50, LEDGE_Y)])
    lib.clip("S5_GUARD2_ANIM", frames=135,
             labels={"no_action": 1, "action1": 2, "action4": 108, "action5": 109, "end": 120, "action7": 121},
             actions={1: "stop"},
             layers=[layer("watching", key(1), key(115, graphic="s5_watching", x=G2_END_X - 70, y=FLOOR - 150), key(121)),
                     layer("guard", *g2)])

    lib.clip("S5_BAT_ANIM", frames=20, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("bat", *moving("s5_bat", "S5_BAT", [
                 (1, BAT_X, BAT_Y), (2, BAT_X, BAT_Y + 20), (9, STONE_X - 10, STONE_Y - 20), (20, 1010, -60)]))])

    ex, ey = STONE_END
    lib.clip("S5_STONE_ANIM", frames=20, labels={"no_action": 1, "action1": 2, "end": 20}, actions={1: "stop"},
             layers=[layer("stone", *graphic_path("s5_stone", [
                 (1, STONE_X, STONE_Y), (2, STONE_X, STONE_Y, -10), (4, STONE_X + 8, STONE_Y + 30, 20),
                 (11, GUARD1_X - 4, FLOOR - 170, 120), (14, GUARD1_X + 40, FLOOR - 120, 200),
                 (17, ex - 10, ey - 8, 300), (20, ex, ey, 360)]))])

    lib.clip("S5_ROPE_ANIM", frames=14, labels={"no_action": 1, "action1": 2}, actions={1: "stop", 14: "stop"},
             layers=[layer("rope", key(1, graphic="s5_rope"),
                           *[key(2 * i, graphic=f"s5_rope_burn{i}") for i in range(1, 7)],
                           key(14, graphic="s5_rope_burnt"))])

    lib.clip("S5_ARCHER_ANIM", frames=8, labels={"no_action": 1, "action1": 2, "end": 8}, actions={1: "stop"},
             layers=[layer("archer", *moving("s5_archer", "S5_ARCHER", [
                 (1, 0, 0), (2, 0, 0), (8, 8, 0)]))])

    # The way out: the hero, then the archer, down the rope into the hole.
    hero_shape = "s5_exit_hero"
    lib.graphic(hero_shape, 160, 230, group(hero("climb"), 80, 215), origin=(80, 215))
    archer_shape = "s5_archer_stand"
    hole = "s5_loose_open"
    hero_from, archer_from = HERO_IN_CELL - LOOSE_X, ARCHER_X + 8 - LOOSE_X
    down = 24  # as deep as the floor is thick: the floor's lip hides them going down
    lib.clip("S5_LOOSE_STONE", frames=15, labels={"closed": 1, "open": 2, "exit": 3}, actions={1: "stop", 2: "stop"},
             layers=[layer("stone", key(1, graphic="s5_loose_closed"), key(2, graphic=hole)),
                     layer("hero", key(1), key(3, graphic=hero_shape, x=hero_from, y=0, tween=True),
                           key(5, graphic=hero_shape, x=0, y=0, tween=True),
                           key(8, graphic=hero_shape, x=0, y=down, alpha=0), key(9)),
                     layer("archer", key(1), key(3, graphic=archer_shape, x=archer_from, y=0, tween=True),
                           key(9, graphic=archer_shape, x=0, y=0, tween=True),
                           key(14, graphic=archer_shape, x=0, y=down, alpha=0), key(15)),
                     layer("lip", key(1), key(3, graphic="s5_hole_lip", x=0, y=0))])
    lib.graphic("s5_hole_lip", 120, 26, rect(0, 4, 120, 20, WALL_DARK, stroke=None), origin=(60, 0))


def lock_classes(lib):
    lib.clip("S5_PUZZLE_KEYHOLES", frames=10, actions={i: "stop" for i in range(1, 11)},
             layers=[layer("lock", *[key(n, graphic=f"s5p_lock{n}") for n in range(1, 10)],
                           key(10, graphic="s5p_lock_open"))])
    lib.clip("S5_PUZZLE_KEY", frames=10, actions={i: "stop" for i in range(1, 11)},
             layers=[layer("key", *[key(n, graphic=f"s5p_key{n}") for n in range(1, 10)], key(10))])
    x0, y0, w, h = LOCK_BOX
    layers = [layer("dim", key(1, graphic="s5p_dim")),
              layer("door", key(1, graphic="s5p_door", x=x0, y=y0)),
              layer("glow", key(1), key(2, graphic="s5p_glow", x=x0 + PLATE[0], y=y0 + PLATE[1]))]
    for i in range(9):
        name = f"s5_keyhole{i + 1}"
        layers.append(layer(name, inst(1, name, "S5_PUZZLE_KEYHOLES", x=LOCK_COLS[i % 3], y=LOCK_ROWS[i // 3])))
    layers.append(layer("key", inst(1, "s5_puzzle_key", "S5_PUZZLE_KEY", x=KEY_AT[0], y=KEY_AT[1]), key(2)))
    layers.append(layer("message", text_key(1, "s5_puzzle_message", x0 + 50, MESSAGE_Y, w - 100, 36, size=21,
                                            align="center", color=P["text"], bold=True)))
    layers.append(close_button(x0 + w - 30, y0 + 30))
    layers.append(ok_button(*KEY_AT))
    layers.append(caption(x0 + 60, KEY_AT[1] + 50, w - 120, solved=("s5p_open", "Click! The cell door is open."), size=24))
    lib.clip("S5_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def scene(lib):
    frame = SceneFrame(F)
    placed, zone = frame.placed, frame.zone

    cx, cy, cw, ch = CUPBOARD
    lx, ly = STONE_END
    layers = [
        layer("dungeon", key(F, graphic="s5_dungeon"), key(F + 1)),
        placed("s5_ironbar", "S5_BROKEN_IRONBAR", CELL_WALL - 16, 420),
        placed("s5_irongate1", "IRON_BAR_DOOR_UP_AND_DOWN", GATE_X, GATE_Y),
        placed("s5_switch1", "S3_SWITCH", SWITCH_X, SWITCH_Y),
        placed("s5_torch1", "TORCH", TORCH_X, TORCH_Y - 60),
        placed("s5_rope_anim", "S5_ROPE_ANIM", ROPE_X, BEAM_Y),
        placed("s5_ladder", "LADDER", LADDER_X, FLOOR + 2, scale=[1, round((FLOOR - UP + 8) / 334, 3)]),
        placed("s5_pot", "S5_POT", POT_X, FLOOR + 2),
        placed("s5_cupboard", "S5_CUPBOARD", cx, cy),
        placed("s5_bowarrow", "S5_BOWARROW", cx + 4, cy + 20),
        placed("s5_key2", "S5_KEY2", KEY2_X, FLOOR + 8),
        placed("s5_crate", "CRATE", CRATE2[0], CRATE2[1], scale=0.76),
        placed("s5_noose", "S5_NOOSE", NOOSE_X, 26),
        placed("s5_loose_stone", "S5_LOOSE_STONE", LOOSE_X, UP),
        placed("s5_jail_door", "S5_JAIL_DOOR", DOOR_X, UP),
        placed("s5_archer_anim", "S5_ARCHER_ANIM", ARCHER_X, UP),
        placed("s5_guard1", "S5_GUARD1", GUARD1_X, FLOOR),
        placed("s5_stone_anim", "S5_STONE_ANIM"),
        placed("s5_bat_anim", "S5_BAT_ANIM"),
        placed("s5_guard2_anim", "S5_GUARD2_ANIM"),
        placed("s5_hero_anim", "SCENE05_HERO_ANIM"),
        placed("s5_exit", "S5_EXIT", LOOSE_X - EXIT_AREA[0] / 2, UP + LOOSE_H + 10 - EXIT_AREA[1]),
        zone("ha_s5_rope", ROPE_X - 34, 200, 68, FLOOR - 220),
        zone("ha_s5_noose", NOOSE_X - 30, 20, 60, 150),
        zone("ha_s5_key2", KEY2_X - 40, FLOOR - 36, 80, 56),
        zone("ha_s5_switch1", SWITCH_X - 34, SWITCH_Y - 48, 68, 96),
        zone("ha_s5_torch1", TORCH_X - 34, TORCH_Y - 200, 68, 150),
        zone("ha_s5_bat", BAT_X - 34, BAT_Y - 8, 68, 80),
        zone("ha_s5_pot", POT_X - 44, FLOOR - 92, 88, 96),
        zone("ha_s5_stone", lx - 36, ly - 52, 72, 64),
        zone("ha_s5_cupboard", cx - 26, cy - 6, cw + 52, ch + 12),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (dungeon, window_bars, rope_art, bat_art, stone_art, alarm, guards, archer, pot, cupboard, jail_door,
                 key_art, noose, loose_stone, exit_area, lock_art):
        draw(lib)
    for build in (poses, props, animations, lock_classes, scene):
        build(lib)
    lib.write("parts/scene05.json")


if __name__ == "__main__":
    main()
