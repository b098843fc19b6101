#!/usr/bin/env python3
"""Draws scene 7, inside the tower, and its three close-ups (the wall clock,
the notice, the exit door's six-dial lock): assets/HRX_Android/parts/scene07.json,
its graphics in graphics/scene07/ and the clock's chime in sounds/S7_CHIME.wav.

The tower room in cross-section: on the left the guard's room with his post,
his tea table and stool; the iron-bar gate in the wall between; on the right
the hero's side with the gate's switch, the wall clock and the notice above,
the window with its loose bar, the open crate, the ladder up to the landing
of the exit door, the big mirror under the landing and the tied thief in
front of a pile of crates, his way up to the door.

The animations are drawn to the frames the code relies on: the hero rests on
25, 37, 50 and 63 (walking from 12, climbing from 51), the guard walks from 2
and sits at his tea on 15, the thief is freed on 2, hops up the crates to
the door, picks its lock from 11 to 43, hops down and walks off to 90, and
the chime strikes from frame 2 to 69.

The notice tells the guard's tea time (half past three: the hour hand on its
third place, the minute hand on its sixth); the slip of paper hidden behind
the mirror tells the door's code, 9 1 4 7 1 2 (a dial's frame n shows n,
frame 10 shows 0).

Run from anywhere: python3 tools/art/scene07.py
"""

import math
import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, SceneFrame, caption, circle, close_button,
                    dim_graphic, ellipse, exclaim_mark, group, guard, hero, inst, key, layer, line, mark_graphics,
                    ok_button, path, poly, rect, stones, text_key)
from sounds import note_freq, tone, write

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene07"
F = 25      # the scene's frame on GameTimeline

WALL, WALL_DARK, WALL_DEEP = "#4b5a96", "#3a4578", "#2c3562"
STONE_LINE = "#3f4c85"
GUARD_WALL, GUARD_LINE = "#5a4f92", "#4a4080"
FLOOR_C, FLOOR_DARK = "#5f5884", "#4b4569"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4f555b"
ROPE, ROPE_DARK = "#c9a15b", "#8a6a34"
BRASS = "#d9a83a"
GLASS, GLASS_SHINE = "#bfe3f5", "#f4fbff"
THIEF, THIEF_DARK = "#4e5a5e", "#353e42"

# Where things stand on the stage.
FLOOR = 590
PARTITION = (342, 430)        # the wall between the guard's room and the hero's side
GATE_X, GATE_Y, GATE_SCALE = 350, 296, 1.2
POST_X = 285                  # the guard on duty
TEA_X = 215                   # the guard on his stool
TABLE_X = 160
HERO_START = 465
SWITCH_X, SWITCH_Y = 455, 380
CLOCK_X, CLOCK_Y = 505, 62    # the clock's top middle
FACE_Y = 62 + 62              # its face's middle, on the stage
NOTICE = (612, 150, 84, 106)
WINDOW_X, WINDOW_Y, WINDOW_SCALE = 528, 360, 1.3
HERO_AT_WINDOW = 570
CRATE1_X = 664
HERO_AT_CRATE = 628
LADDER_X = 740
LANDING = (700, 876, 330)     # x0, x1, its walking surface
HERO_AT_MIRROR = 736
HERO_BY_THIEF = 668           # stepped back from the broken glass, clear of the ladder
HERO_UP = 758
MIRROR_X, MIRROR_W, MIRROR_TOP = 822, 100, 362
DOOR_X, DOOR_W, DOOR_H = 820, 80, 160
PILE_X = 917                  # the crates the thief hops up
THIEF_X = 902
THIEF_AT_DOOR = 864
THIEF_GONE = STAGE_W + 80     # he slips off to the right, his job done
GUARD_CRATES = [(48, FLOOR), (48, FLOOR - 74), (48, FLOOR - 148)]


# The room -----------------------------------------------------------------------

def room(lib):
    w, h = STAGE_W, STAGE_H
    p0, p1 = PARTITION
    b = rect(0, 0, w, h, WALL, stroke=None) + stones(p1, 0, w, FLOOR, STONE_LINE)
    # The guard's room, a shade warmer, with his lamp.
    b += rect(0, 0, p0, FLOOR, GUARD_WALL, stroke=None) + stones(0, 0, p0, FLOOR, GUARD_LINE)
    b += rect(250, 150, 16, 40, IRON_DARK, rx=4, sw=3) + circle(258, 140, 14, "#ffe7a0", sw=3)
    b += circle(258, 140, 60, "#ffe7a0", stroke=None, opacity=0.12)
    # The tea table with its pot and the stool.
    tx = TABLE_X
    b += rect(tx - 40, 500, 80, 12, WOOD, rx=3, sw=3) + rect(tx - 6, 512, 12, 78, WOOD_DARK, sw=3)
    b += rect(tx - 30, 584, 60, 8, WOOD_DARK, rx=3, sw=3)
    b += path(f"M{tx - 24} 500 Q{tx - 28} 470 {tx - 10} 466 L{tx + 6} 466 Q{tx + 22} 470 {tx + 18} 500 Z", "#e8e2f4")
    b += path(f"M{tx + 18} 482 Q{tx + 34} 478 {tx + 34} 466", "none", sw=4)
    b += path(f"M{tx - 24} 486 Q{tx - 36} 484 {tx - 34} 472", "none", sw=4)
    b += rect(tx - 14, 458, 20, 8, "#e8e2f4", rx=3, sw=3)
    b += rect(TEA_X - 24, 530, 48, 10, WOOD, rx=3, sw=3)
    for sx in (-18, 16):
        b += line(TEA_X + sx, 540, TEA_X + sx * 1.2, FLOOR - 2, WOOD_DARK, 6)
    # The wall between, with the gate's opening.
    b += rect(p0, -4, p1 - p0, GATE_Y + 4, WALL_DARK)
    b += stones(p0, 0, p1, GATE_Y, WALL_DEEP, w=46)
    for x in (p0, p1 - 8):
        b += rect(x, GATE_Y - 6, 8, FLOOR - GATE_Y + 6, WALL_DEEP, sw=3)
    b += rect(p0 - 6, GATE_Y - 14, p1 - p0 + 12, 16, WALL_DEEP, sw=3)
    # The landing of the exit door, on its corbels.
    x0, x1, y = LANDING
    b += rect(x0, y, x1 - x0, 24, WALL_DARK)
    for cx in (x0 + 30, x1 - 40):
        b += poly([(cx, y + 24), (cx + 26, y + 24), (cx + 13, y + 46)], WALL_DARK, sw=3)
    # A narrow slit window high up lets the night in.
    b += path("M660 96 L660 60 Q676 38 692 60 L692 96 Z", P["night"])
    # The floor.
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_C)
    for i, x in enumerate(range(30, w, 90)):
        b += ellipse(x, FLOOR + 18 + (i % 2) * 16, 26, 5, FLOOR_DARK, stroke=None)
    lib.graphic("s7_room", w, h, b)


# The characters --------------------------------------------------------------------

def guard_at_tea():
    """Sat on his stool facing the table, the cup at his mouth."""
    b = ""
    for side in (-1, 1):
        b += line(side * 12, -62, -24 + side * 6, -56, OUTLINE, 16) + line(side * 12, -62, -24 + side * 6, -56,
                                                                           "#55504a", 9)
        b += line(-24 + side * 6, -56, -26 + side * 6, -10, OUTLINE, 16)
        b += line(-24 + side * 6, -56, -26 + side * 6, -10, "#55504a", 9)
        b += ellipse(-30 + side * 6, -6, 13, 7, "#3b342c")
    b += path("M-30 -118 L30 -118 L34 -62 L-34 -62 Z", P["enemy"])
    b += rect(-34, -80, 68, 9, "#3b342c", rx=3, sw=3)
    b += line(-20, -108, -40, -128, OUTLINE, 15) + line(-20, -108, -40, -128, P["enemy_dark"], 8)
    b += path("M-54 -140 L-36 -140 L-38 -124 L-52 -124 Z", "#e8e2f4", sw=3)
    b += circle(-44, -124, 7, P["skin"], sw=3)
    b += circle(-2, -144, 24, P["skin"])
    b += path("M-30 -150 Q-2 -188 26 -150 Z", IRON)
    b += circle(-12, -144, 3, OUTLINE, stroke=None)
    b += path("M-60 -156 Q-64 -166 -58 -174 M-50 -160 Q-54 -170 -48 -178", "none", "#e8e2f4", 3)
    return b


def alarm_mark(lib):
    mark_graphics(lib, exclaim="s7_alarm")


def guard_art(lib):
    w, h = 150, 230
    feet = (75, h - 4)
    lib.figure("s7_guard_stand", w, h, guard(facing=1), feet)
    lib.figure("s7_guard_walk1", w, h, guard(facing=-1, step=8), feet)
    lib.figure("s7_guard_walk2", w, h, guard(facing=-1, step=-8), feet)
    lib.figure("s7_guard_tea", w, h, guard_at_tea(), feet)
    # The poses other rooms of the tower give him: alert at a noise, afraid, and raising the alarm.
    lib.figure("guard_awake", w, h, guard_awake(), feet)
    lib.figure("guard_frightened", w, h, guard_frightened(), feet)
    # Facing the player, so that he sees the hero on either side of him.
    lib.figure("guard_exclaim", w, h, guard() + group(exclaim_mark(), 34, -190), feet)


def guard_awake():
    """Leaning forward, a hand shading his eyes, peering at something below."""
    b = group(guard(facing=1, spear=False), 0, 0, rotate=10)
    b += line(16, -104, 30, -150, OUTLINE, 15) + line(16, -104, 30, -150, P["enemy_dark"], 8)
    b += circle(30, -150, 7, P["skin"], sw=3)
    b += line(-40, 0, -30, -170, WOOD_DARK, 6) + poly([(-38, -170), (-22, -170), (-30, -196)], IRON, sw=3)
    return b


def guard_frightened():
    """Both arms flung up, the spear dropped, jumping off the ground."""
    b = ""
    for side in (-1, 1):
        b += line(side * 12, -70, side * 26, -24, OUTLINE, 16) + line(side * 12, -70, side * 26, -24, "#55504a", 9)
        b += ellipse(side * 30, -20, 13, 7, "#3b342c")
    b += path("M-32 -120 L32 -120 L36 -64 L-36 -64 Z", P["enemy"])
    b += rect(-36, -82, 72, 9, "#3b342c", rx=3, sw=3)
    for side in (-1, 1):
        b += line(side * 26, -112, side * 50, -170, OUTLINE, 15) + line(side * 26, -112, side * 50, -170,
                                                                        P["enemy_dark"], 8)
        b += circle(side * 50, -170, 7, P["skin"], sw=3)
    b += circle(0, -146, 24, P["skin"])
    b += path("M-28 -152 Q0 -190 28 -152 Z", IRON)
    b += circle(-8, -148, 4, OUTLINE, stroke=None) + circle(9, -148, 4, OUTLINE, stroke=None)
    b += ellipse(0, -131, 6, 8, OUTLINE, stroke=None)
    return b


def thief_figure(pose):
    """The thief: a charcoal tunic and a knitted cap, a rope satchel."""
    b = ""
    if pose == "tied":
        # Sat on the floor, legs out, arms bound to his sides.
        for side in (-1, 1):
            b += line(side * 10, -40, side * 34, -10, OUTLINE, 16) + line(side * 10, -40, side * 34, -10, THIEF_DARK, 9)
            b += ellipse(side * 40, -8, 12, 7, WOOD_DARK)
        top = -40
    else:
        spread = {"stand": 12, "jump": 20, "walk_a": 18, "walk_b": 6, "pick": 12}[pose]
        lift = -18 if pose == "jump" else 0
        for side in (-1, 1):
            fx = side * spread if pose != "walk_b" else -side * spread
            b += line(side * 10, -58, fx, -10 + lift, OUTLINE, 16) + line(side * 10, -58, fx, -10 + lift, THIEF_DARK, 9)
            b += ellipse(fx + side * 4, -6 + lift, 12, 7, WOOD_DARK)
        top = -58
    body_top = top - 50
    b += path(f"M-28 {body_top} L28 {body_top} L32 {top + 4} L-32 {top + 4} Z", THIEF)
    b += rect(-30, top - 14, 60, 8, WOOD_DARK, rx=3, sw=3)
    arms = {"tied": [(-30, top - 24), (30, top - 24)], "stand": [(-34, top + 6), (34, top + 6)],
            "jump": [(-40, body_top - 26), (40, body_top - 26)], "walk_a": [(-22, top + 8), (40, top)],
            "walk_b": [(-40, top), (22, top + 8)], "pick": [(-44, body_top + 10), (30, top + 4)]}[pose]
    for (hx, hy), side in zip(arms, (-1, 1)):
        b += line(side * 24, body_top + 8, hx, hy, OUTLINE, 14) + line(side * 24, body_top + 8, hx, hy, THIEF, 7)
        b += circle(hx, hy, 6, P["skin"], sw=3)
    if pose == "pick":
        b += line(-44, body_top + 10, -60, body_top + 2, "#c8cdd2", 4)
    head = body_top - 24
    b += circle(0, head, 21, P["skin"])
    b += path(f"M-22 {head - 4} Q-22 {head - 34} 0 {head - 34} Q22 {head - 34} 22 {head - 4} Z", "#6a3f58")
    b += rect(-23, head - 8, 46, 8, "#4d2c40", rx=3, sw=2.5)
    if pose == "tied":
        b += path(f"M-8 {head + 8} Q0 {head + 4} 8 {head + 8}", "none", sw=2.5)
        for yy in (top - 36, top - 22, top - 8):
            b += line(-34, yy, 34, yy + 2, OUTLINE, 7) + line(-34, yy, 34, yy + 2, ROPE, 3.5)
        b += line(20, top - 6, 34, top + 18, OUTLINE, 6) + line(20, top - 6, 34, top + 18, ROPE, 3)
    else:
        b += path(f"M-8 {head + 7} Q0 {head + 13} 8 {head + 7}", "none", sw=2.5)
    b += circle(-7, head, 3, OUTLINE, stroke=None) + circle(7, head, 3, OUTLINE, stroke=None)
    return b


def thief_art(lib):
    w, h = 130, 220
    feet = (65, h - 6)
    for name, pose in (("tied", "tied"), ("stand", "stand"), ("jump", "jump"), ("walk_a", "walk_a"),
                       ("walk_b", "walk_b"), ("pick", "pick")):
        lib.graphic(f"s7_thief_{name}", w, h, group(thief_figure(pose), *feet), origin=feet)
    # Picking: the arm's tool moves a little, frame by frame.
    lib.graphic("s7_thief_pick2", w, h, group(group(thief_figure("pick"), 0, -4), *feet), origin=feet)


def hero_art(lib):
    """The hero's own moves between the HERO poses: reaching into the crate and
    swinging the iron bar."""
    w, h, fx, fy = 160, 230, 80, 215

    def bar(x0, y0, x1, y1):
        return line(x0, y0, x1, y1, OUTLINE, 11) + line(x0, y0, x1, y1, IRON, 6)

    reach = group(hero("walk_b"), 0, 0, rotate=14)
    lib.graphic("s7_hero_reach", w, h, group(reach, fx, fy), origin=(fx, fy))
    up = hero("cheer") + bar(52, -130, 40, -196)
    lib.graphic("s7_hero_swing_up", w, h, group(up, fx, fy), origin=(fx, fy))
    down = hero("walk_a") + bar(42, -48, 78, -110)
    lib.graphic("s7_hero_swing_down", w, h, group(down, fx, fy), origin=(fx, fy))


# The things of the room --------------------------------------------------------------

def clock_face(r, ticks=True):
    b = circle(0, 0, r, "#f3efe2", sw=4)
    if ticks:
        for i in range(12):
            a = math.radians(i * 30)
            r0 = r - (10 if i % 3 == 0 else 6)
            b += line(round(r0 * math.sin(a), 1), round(-r0 * math.cos(a), 1), round((r - 2) * math.sin(a), 1),
                      round(-(r - 2) * math.cos(a), 1), OUTLINE, 3 if i % 3 == 0 else 2)
    return b


def clock_art(lib):
    w, h = 110, 232
    cx = w / 2
    case = path(f"M8 {h - 4} L8 70 Q8 8 {cx} 6 Q{w - 8} 8 {w - 8} 70 L{w - 8} {h - 4} Z", P["tower_violet"])
    case += rect(22, 124, w - 44, h - 140, "#3b2f63", rx=8, sw=3)
    case += line(cx, 124, cx, 196, BRASS, 3) + circle(cx, 200, 13, BRASS, sw=3)
    case += group(clock_face(40), cx, 62)
    case += rect(2, h - 14, w - 4, 12, "#4e3f86", rx=4, sw=3)
    lib.graphic("s7_clock_case", w, h, case, origin=(cx, 0))


def hand_graphics(lib, prefix, length, width, colour):
    """A hand pointing up from its pivot at the origin."""
    w = width + 16
    hgt = length + 28
    body = path(f"M{w / 2 - width / 2} {hgt - 20} L{w / 2} 4 L{w / 2 + width / 2} {hgt - 20} Z", colour, sw=3)
    body += circle(w / 2, hgt - 20, width / 2 + 4, colour, sw=3)
    lib.graphic(prefix, w, hgt, body, origin=(w / 2, hgt - 20))


def notice_art(lib):
    x, y, w, h = NOTICE
    b = rect(3, 6, w - 6, h - 9, P["parchment"], rx=3, sw=3)
    b += circle(w / 2, 10, 5, P["stop"], sw=2.5)
    for yy in (28, 38):
        b += line(14, yy, w - 14, yy, P["text_soft"], 3)
    b += group(clock_face(15, ticks=False) + line(0, 0, 8, 0, OUTLINE, 3) + line(0, 0, 0, 12, OUTLINE, 2.5), 28, 70)
    b += path("M54 60 L76 60 L74 80 Q65 86 56 80 Z", "#ffffff", sw=3) + path("M76 64 Q84 66 76 74", "none", sw=3)
    b += line(14, h - 12, w - 14, h - 12, P["text_soft"], 3)
    lib.graphic("s7_notice", w, h, b)


def window_frame(lib):
    w, h = round(60 * WINDOW_SCALE) + 24, round(84 * WINDOW_SCALE) + 24
    b = path(f"M0 {h} L0 28 Q{w / 2} -6 {w} 28 L{w} {h} Z", WALL_DEEP, sw=3)
    lib.graphic("s7_window_recess", w, h, b)


def mirror_art(lib):
    w, h = MIRROR_W, FLOOR - MIRROR_TOP
    legs = line(14, h - 40, 6, h - 2, WOOD_DARK, 8) + line(w - 14, h - 40, w - 6, h - 2, WOOD_DARK, 8)
    frame = rect(6, 4, w - 12, h - 44, BRASS, rx=40, sw=4)
    glass = rect(16, 14, w - 32, h - 64, GLASS, rx=32, sw=3)
    shine = line(30, 40, 52, 18, GLASS_SHINE, 6) + line(30, 70, 66, 32, GLASS_SHINE, 4)
    shine += line(w - 36, h - 110, w - 26, h - 124, GLASS_SHINE, 4)
    lib.graphic("s7_mirror_whole", w, h, legs + frame + glass + shine, origin=(w / 2, h))
    # Broken: the glass fallen out of the middle; the wall behind shows, and the slip hidden there.
    hole = path(f"M22 60 L48 40 L62 72 L{w - 22} 60 L{w - 20} 150 L60 130 L40 168 L22 140 Z", WALL_DEEP, sw=3)
    cracks = path(f"M48 40 L40 20 M62 72 L80 24 M{w - 20} 150 L{w - 28} 180 M40 168 L30 {h - 60}", "none", OUTLINE,
                  2.5)
    slip = group(rect(0, 0, 96, 66, P["parchment"], rx=3, sw=3) +
                 path("M40 28 L40 12 Q48 4 56 12 L56 28 Z", WOOD, sw=2.5) + circle(52, 20, 2, OUTLINE, stroke=None),
                 2, 70, rotate=-3)
    lib.graphic("s7_mirror_broken", w, h, legs + frame + glass + hole + slip + cracks +
                line(w - 36, h - 110, w - 26, h - 124, GLASS_SHINE, 4), origin=(w / 2, h))
    shards = poly([(0, 0), (16, -6), (12, 8)], GLASS, sw=2) + poly([(28, 2), (40, -4), (36, 6)], GLASS, sw=2)
    shards += poly([(-30, 4), (-18, -2), (-20, 8)], GLASS, sw=2)
    lib.graphic("s7_mirror_shards", 90, 20, group(shards, 45, 10), origin=(45, 10))


def door_art(lib):
    w, h = DOOR_W, DOOR_H
    arch = f"M4 {h} L4 40 Q{w / 2} -2 {w - 4} 40 L{w - 4} {h} Z"
    leaf = path(arch, "#7a5a9e")
    for x in (22, 40, 58):
        leaf += line(x, 16 if x == 40 else 22, x, h - 4, "#5a3f7e", 3)
    leaf += rect(4, 52, w - 8, 10, IRON_DARK, sw=2.5) + rect(4, h - 44, w - 8, 10, IRON_DARK, sw=2.5)
    padlock = path(f"M{w - 30} 92 L{w - 30} 80 Q{w - 20} 66 {w - 10} 80 L{w - 10} 92", "none", sw=5)
    padlock += rect(w - 36, 90, 32, 30, BRASS, rx=4, sw=3) + circle(w - 20, 103, 4, OUTLINE, stroke=None)
    lib.graphic("s7_door_locked", w, h, leaf + padlock, origin=(w / 2, h))
    plate = rect(10, 82, w - 20, 30, "#3b3f4a", rx=5, sw=3)
    for i in range(6):
        plate += rect(15 + i * 9.2, 88, 7, 18, "#d9d2bd", rx=2, sw=1.5)
    lib.graphic("s7_door_puzzle", w, h, leaf + plate, origin=(w / 2, h))
    opened = path(arch, "#141832") + path(f"M10 {h} L10 46 Q{w / 2} 14 {w - 10} 46 L{w - 10} {h} Z", "#f4e3a6",
                                           stroke=None, opacity=0.35)
    opened += poly([(4, 40), (-18, 30), (-18, h + 8), (4, h)], "#7a5a9e", sw=3)
    lib.graphic("s7_door_open", w, h, opened, origin=(w / 2, h))


def chime_art(lib):
    """Sound rings round the clock's face and notes rising, four strokes."""
    for i, r in enumerate((58, 76, 94)):
        arcs = ""
        for side in (-1, 1):
            a0, a1 = math.radians(-40), math.radians(40)
            x0, y0 = side * r * math.cos(a0), r * math.sin(a0)
            x1, y1 = side * r * math.cos(a1), r * math.sin(a1)
            sweep = 1 if side > 0 else 0
            d = f"M{x0:.1f} {y0:.1f} A{r} {r} 0 0 {sweep} {x1:.1f} {y1:.1f}"
            arcs += path(d, "none", OUTLINE, 9) + path(d, "none", "#ffe7a0", 4.5)
        lib.graphic(f"s7_chime_ring{i}", 220, 220, group(arcs, 110, 110), origin=(110, 110))
    note = ellipse(-6, 12, 9, 7, P["gold"], sw=3) + line(2, 10, 2, -16, OUTLINE, 4) + path(
        "M2 -16 Q14 -12 14 -2", "none", OUTLINE, 4)
    lib.graphic("s7_chime_note", 40, 50, group(note, 20, 28), origin=(20, 28))


# The clock close-up -----------------------------------------------------------------

CU_TOP, CU_W, CU_H = 22, 440, 596  # the case, whole on the stage
CU_FACE = (480, 236)
CU_R = 160
CU_KNOBS_Y = 524


def clock_cu_art(lib):
    dim_graphic(lib, "s7cu_dim", "#0d0f22")
    cx, cy = CU_FACE
    w, h = CU_W, CU_H
    case = path(f"M10 {h - 4} L10 190 Q10 6 {w / 2} 4 Q{w - 10} 6 {w - 10} 190 L{w - 10} {h - 4} Z",
                P["tower_violet"], sw=4)
    # The knobs' panel holds their names too.
    case += rect(30, CU_KNOBS_Y - CU_TOP - 50, w - 60, 124, "#3b2f63", rx=14, sw=3)
    case += group(clock_face(CU_R), w / 2, cy - CU_TOP)
    lib.graphic("s7cu_case", w, h, case, origin=(w / 2, 0))
    hand_graphics(lib, "s7cu_hour", 70, 20, "#2f2850")
    hand_graphics(lib, "s7cu_minute", 104, 13, "#2f6fd0")
    lib.graphic("s7cu_pin", 30, 30, circle(15, 15, 10, BRASS, sw=3), origin=(15, 15))

    def knob(fill):
        b = circle(44, 44, 38, fill, sw=4) + circle(44, 44, 24, BRASS, sw=3)
        for i in range(8):
            a = math.radians(i * 45)
            b += line(44 + 24 * math.cos(a), 44 + 24 * math.sin(a), 44 + 36 * math.cos(a), 44 + 36 * math.sin(a),
                      OUTLINE, 3)
        return b

    lib.graphic("s7cu_knob_hour", 88, 88, knob("#2f2850"), origin=(44, 44))
    lib.graphic("s7cu_knob_minute", 88, 88, knob(P["tower_blue"]), origin=(44, 44))


# The notice close-up ----------------------------------------------------------------

def notice_cu_art(lib):
    w, h = 560, 520
    b = rect(4, 10, w - 8, h - 14, P["parchment"], rx=8, sw=4)
    b += circle(w / 2, 26, 12, P["stop"], sw=3)
    b += group(clock_face(70) + line(0, 0, 0, 58, "#2f6fd0", 6) + line(0, 0, 40, 8, OUTLINE, 9), 150, 380)
    cup = path("M-50 -30 L50 -30 L44 30 Q0 54 -44 30 Z", "#ffffff", sw=4) + path("M50 -18 Q78 -10 48 14", "none", sw=5)
    cup += ellipse(0, 44, 70, 12, "#e8e2f4", sw=3)
    cup += path("M-16 -44 Q-24 -58 -14 -72 M8 -44 Q0 -58 10 -72", "none", P["text_soft"], 4)
    b += group(cup, 400, 380)
    lib.graphic("s7ncu_paper", w, h, b)


# The six-dial lock -------------------------------------------------------------------

LOCK_BOX = (120, 80, 720, 460)
DIAL_Y = 300
DIAL_XS = [215 + i * 106 for i in range(6)]


def lock_art(lib):
    dim_graphic(lib, "s7p_dim", "#0d0f22")
    x0, y0, w, h = LOCK_BOX
    plate = rect(3, 3, w - 6, h - 6, "#5a4f92", rx=24, sw=4)
    plate += rect(28, 150, w - 56, 140, "#2c3562", rx=16, sw=3)
    plate += rect(w - 190, 326, 166, 28, "#2c3562", rx=6, sw=3) + rect(w - 30, 318, 16, 44, IRON_DARK, rx=3, sw=3)
    for bx, by in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        plate += circle(bx, by, 9, IRON, sw=3)
    lib.graphic("s7p_plate", w, h, plate)
    drum = rect(-42, -60, 84, 120, "#f3efe2", rx=12, sw=4) + line(-38, -34, 38, -34, "#d2cab0", 3)
    drum += line(-38, 34, 38, 34, "#d2cab0", 3)
    drum += poly([(-8, 50), (8, 50), (0, 58)], P["tower_blue"], sw=2)
    lib.graphic("s7p_drum", 90, 130, group(drum, 45, 65), origin=(45, 65))
    bolt = rect(0, 0, 70, 26, IRON, rx=6, sw=3)
    lib.graphic("s7p_bolt", 70, 26, bolt, origin=(0, 13))
    lib.graphic("s7p_glow", w - 56, 140, rect(2, 2, w - 60, 136, P["go"], rx=16, sw=4, opacity=0.35))


# The chime's sound ---------------------------------------------------------------------

def chime_sound():
    # Four strokes of a bell, a stroke a second and a bit, fading out.
    out = []
    for freq in (note_freq("E5"), note_freq("C5"), note_freq("D5"), note_freq("G4")):
        strike = [a + b for a, b in zip(tone(freq, 1.3, 0.32, attack=0.004, release=1.1),
                                        tone(freq * 2.76, 1.3, 0.08, attack=0.004, release=0.9))]
        out += strike
    write("S7_CHIME", out)
    return "sounds/S7_CHIME.wav"


# Classes ---------------------------------------------------------------------------------

def frames_of(first, last):
    return range(first, last + 1)


def lerp(a, b, t):
    return round(a + (b - a) * t, 1)


def characters(lib):
    lib.clip("RED_GUARD", frames=9, labels={"stand": 1, "walk": 2, "tea": 6, "awake": 7, "frightened": 8,
                                            "exclaim": 9},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 6: "stop", 7: "stop", 8: "stop", 9: "stop"},
             layers=[layer("pose", key(1, graphic="s7_guard_stand"), key(2, graphic="s7_guard_walk1"),
                           key(4, graphic="s7_guard_walk2"), key(6, graphic="s7_guard_tea"),
                           key(7, graphic="guard_awake"), key(8, graphic="guard_frightened"),
                           key(9, graphic="guard_exclaim"))])
    lib.clip("THIEF", frames=11, labels={"tied": 1, "stand": 2, "jump": 3, "pick_lock": 4, "walk": 8},
             actions={1: "stop", 2: "stop", 3: "stop", 7: {"goto_and_play": "pick_lock"},
                      11: {"goto_and_play": "walk"}},
             layers=[layer("pose", key(1, graphic="s7_thief_tied"), key(2, graphic="s7_thief_stand"),
                           key(3, graphic="s7_thief_jump"), key(4, graphic="s7_thief_pick"),
                           key(6, graphic="s7_thief_pick2"), key(8, graphic="s7_thief_walk_a"),
                           key(10, graphic="s7_thief_walk_b"))])

    # The hero: the HERO clip where the code sets his pose, his own moves between.
    def hero_at(frame, x, y=FLOOR, tween=False):
        k = inst(frame, "hero", "HERO", x=x, y=y)
        if tween:
            k["tween"] = True
        return k

    keys = [hero_at(1, HERO_START), hero_at(12, HERO_START, tween=True), hero_at(24, HERO_AT_WINDOW),
            hero_at(25, HERO_AT_WINDOW)]
    for f in frames_of(26, 31):
        x = lerp(HERO_AT_WINDOW, HERO_AT_CRATE, (f - 25) / 6)
        keys.append(key(f, graphic="hero_walk_a" if f % 4 < 2 else "hero_walk_b", x=x, y=FLOOR))
    keys.append(key(32, graphic="s7_hero_reach", x=HERO_AT_CRATE, y=FLOOR))
    keys.append(key(37, graphic="hero_stand", x=HERO_AT_CRATE, y=FLOOR))
    for f in frames_of(38, 44):
        x = lerp(HERO_AT_CRATE, HERO_AT_MIRROR, (f - 37) / 7)
        keys.append(key(f, graphic="hero_walk_a" if f % 4 < 2 else "hero_walk_b", x=x, y=FLOOR))
    keys.append(key(45, graphic="s7_hero_swing_up", x=HERO_AT_MIRROR, y=FLOOR))
    keys.append(key(48, graphic="s7_hero_swing_down", x=HERO_AT_MIRROR, y=FLOOR))
    _, _, landing = LANDING
    keys += [hero_at(49, HERO_AT_MIRROR, tween=True), hero_at(50, HERO_BY_THIEF), hero_at(51, HERO_BY_THIEF, tween=True),
             hero_at(53, LADDER_X, tween=True), hero_at(61, LADDER_X, landing + 20,
                                                                                      tween=True),
             hero_at(63, HERO_UP, landing)]
    lib.clip("S7_HERO_ANIM", frames=63,
             labels={"no_action": 1, "action1": 2, "action5": 25, "action6": 26, "action9": 37, "action10": 38,
                     "action12": 50, "action13": 51, "end": 63},
             layers=[layer("hero", *keys)])

    g = [inst(1, "s7_red_guard", "RED_GUARD", x=POST_X, y=FLOOR),
         inst(2, "s7_red_guard", "RED_GUARD", x=POST_X, y=FLOOR, tween=True),
         inst(14, "s7_red_guard", "RED_GUARD", x=TEA_X + 4, y=FLOOR),
         inst(15, "s7_red_guard", "RED_GUARD", x=TEA_X, y=FLOOR),
         inst(16, "s7_red_guard", "RED_GUARD", x=POST_X, y=FLOOR),
         inst(17, "s7_red_guard", "RED_GUARD", x=TEA_X, y=FLOOR)]
    mark = [key(1), key(16, graphic="s7_alarm", x=POST_X, y=FLOOR - 184),
            key(17, graphic="s7_alarm", x=TEA_X - 4, y=FLOOR - 194)]
    lib.clip("S7_RED_GUARD_ANIM", frames=17, labels={"no_action": 1, "action1": 2, "action2": 15, "exclaim": 16},
             actions={1: "stop", 16: "stop", 17: "stop"},
             layers=[layer("guard", *g), layer("alarm", *mark)])

    def thief_at(frame, x, y, tween=True):
        k = inst(frame, "s7_thief", "THIEF", x=x, y=y)
        if tween:
            k["tween"] = True
        return k

    _, x1, up = LANDING
    steps = [FLOOR - 74, FLOOR - 148, FLOOR - 222]
    t = [thief_at(1, THIEF_X, FLOOR, False), thief_at(2, THIEF_X, FLOOR, False), thief_at(3, THIEF_X, FLOOR),
         thief_at(5, PILE_X, steps[0]), thief_at(7, PILE_X, steps[1]), thief_at(9, PILE_X, steps[2]),
         thief_at(10, THIEF_AT_DOOR, up, False), thief_at(44, THIEF_AT_DOOR, up),
         thief_at(46, PILE_X, steps[2]), thief_at(48, PILE_X, steps[1]), thief_at(50, PILE_X, steps[0]),
         thief_at(53, THIEF_X - 10, FLOOR), thief_at(54, THIEF_X - 10, FLOOR), thief_at(90, THIEF_GONE, FLOOR, False)]
    lib.clip("S7_THIEF_ANIM", frames=90, labels={"no_action": 1, "action1": 2, "action2": 3},
             actions={1: "stop", 2: "stop"}, layers=[layer("thief", *t)])


def props(lib):
    lib.clip("S7_DOOR", frames=3, labels={"locked": 1, "puzzle": 2, "open": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("door", key(1, graphic="s7_door_locked"), key(2, graphic="s7_door_puzzle"),
                           key(3, graphic="s7_door_open"))])
    lib.clip("S7_MIRROR", frames=2, labels={"normal": 1, "broken": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("mirror", key(1, graphic="s7_mirror_whole"), key(2, graphic="s7_mirror_broken")),
                     layer("shards", key(1), key(2, graphic="s7_mirror_shards", x=-6, y=-4)),
                     layer("code", key(1), text_key(2, "s7_code", -MIRROR_W / 2 + 2, -FLOOR + MIRROR_TOP + 102, 96,
                                                    30, size=22, align="center", bold=True, value="914712"))])
    lib.clip("S7_NOTICE", layers=[layer("paper", key(1, graphic="s7_notice"))])
    for cls, g in (("HOUR_HAND", "s7cu_hour"), ("MINUTE_HAND", "s7cu_minute")):
        lib.clip(cls, frames=12, actions={n: "stop" for n in range(1, 13)},
                 layers=[layer("hand", *[key(n, graphic=g, rotation=(n * 30) % 360) for n in range(1, 13)])])
    lib.clip("S7_CLOCK_HANDS", layers=[
        layer("hour", inst(1, "hour_hand", "HOUR_HAND", scale=0.19)),
        layer("minute", inst(1, "minute_hand", "MINUTE_HAND", scale=0.19)),
        layer("pin", key(1, graphic="s7cu_pin", scale=0.3))])
    lib.clip("S7_CLOCK", layers=[layer("case", key(1, graphic="s7_clock_case")),
                                 layer("hands", inst(1, "s7_clock_hands", "S7_CLOCK_HANDS", x=0, y=62))])
    # The chime: four strokes, each a ring spreading out and a note rising.
    rings, notes = [key(1)], [key(1)]
    for s in range(4):
        f0 = 2 + s * 17
        for i in range(3):
            rings.append(key(f0 + i * 4, graphic=f"s7_chime_ring{i}"))
        rings.append(key(f0 + 14))
        side = -1 if s % 2 else 1
        notes.append(key(f0, graphic="s7_chime_note", x=side * 60, y=-10, tween=True))
        notes.append(key(f0 + 12, graphic="s7_chime_note", x=side * 90, y=-80, alpha=0.2))
        notes.append(key(f0 + 13))
    lib.clip("S7_DINGDONG", frames=69, layers=[layer("rings", *rings), layer("notes", *notes)])


def knob_class(lib, cls, graphic, caption):
    lib.clip(cls, layers=[layer("knob", key(1, graphic=graphic)),
                          layer("caption", text_key(1, "caption", -60, 42, 120, 30, size=22, align="center",
                                                    color=P["parchment"], bold=True, value=caption))])


def clock_cu(lib):
    knob_class(lib, "HOUR_HAND_KNOB", "s7cu_knob_hour", "Hour")
    knob_class(lib, "MINUTE_HAND_KNOB", "s7cu_knob_minute", "Minute")
    cx, cy = CU_FACE
    layers = [layer("dim", key(1, graphic="s7cu_dim")),
              layer("case", key(1, graphic="s7cu_case", x=cx, y=CU_TOP)),
              layer("hour", inst(1, "hour_hand", "HOUR_HAND", x=cx, y=cy)),
              layer("minute", inst(1, "minute_hand", "MINUTE_HAND", x=cx, y=cy)),
              layer("pin", key(1, graphic="s7cu_pin", x=cx, y=cy)),
              layer("hour knob", inst(1, "hour_hand_knob", "HOUR_HAND_KNOB", x=cx - 110, y=CU_KNOBS_Y)),
              layer("minute knob", inst(1, "minute_hand_knob", "MINUTE_HAND_KNOB", x=cx + 110, y=CU_KNOBS_Y)),
              close_button(cx + CU_W / 2 + 6, CU_TOP + 40)]
    for n in range(1, 13):
        a = math.radians(n * 30)
        r = CU_R - 36
        x, y = cx + r * math.sin(a), cy - r * math.cos(a)
        layers.append(layer(f"numeral {n}", text_key(1, f"numeral{n}", round(x - 30, 1), round(y - 18, 1), 60, 36,
                                                     size=28, align="center", bold=True, value=str(n))))
    lib.clip("S7_CLOCK_CU", actions={1: "stop"}, layers=layers)


def notice_cu(lib):
    x0, y0 = 200, 70
    layers = [layer("dim", key(1, graphic="s7cu_dim")),
              layer("paper", key(1, graphic="s7ncu_paper", x=x0, y=y0)),
              layer("title", text_key(1, "s7_notice_title", x0 + 40, y0 + 50, 480, 48, size=36, align="center",
                                      bold=True, value="NOTICE TO THE GUARD")),
              layer("text", text_key(1, "s7_notice_text", x0 + 40, y0 + 110, 480, 120, size=28, align="center",
                                     value="Your tea break begins\nwhen the clock strikes\nhalf past three.")),
              layer("time", text_key(1, "s7_notice_time", x0 + 60, y0 + 460, 180, 36, size=26, align="center",
                                     bold=True, value="3:30")),
              close_button(x0 + 530, y0 + 30)]
    lib.clip("S7_NOTICE_CU", actions={1: "stop"}, layers=layers)


def lock_cu(lib):
    lib.clip("S7_PUZZLE_DIAL", frames=10, actions={n: "stop" for n in range(1, 11)},
             layers=[layer("drum", key(1, graphic="s7p_drum")),
                     layer("number", *[text_key(n, f"n{n}", -40, -30, 80, 60, size=48, align="center", bold=True,
                                                value=str(n % 10)) for n in range(1, 11)])])
    x0, y0, w, h = LOCK_BOX
    layers = [layer("dim", key(1, graphic="s7p_dim")),
              layer("plate", key(1, graphic="s7p_plate", x=x0, y=y0)),
              layer("glow", key(1), key(2, graphic="s7p_glow", x=x0 + 28, y=y0 + 150)),
              layer("bolt", key(1, graphic="s7p_bolt", x=x0 + w - 100, y=y0 + 340),
                    key(2, graphic="s7p_bolt", x=x0 + w - 170, y=y0 + 340)),
              layer("title", text_key(1, "s7p_title", x0 + 60, y0 + 50, w - 120, 44, size=30, align="center",
                                      color=P["parchment"], bold=True, value="The door's combination lock"))]
    for i, x in enumerate(DIAL_XS):
        name = f"s7_dial{i + 1}"
        layers.append(layer(name, inst(1, name, "S7_PUZZLE_DIAL", x=x, y=DIAL_Y)))
    layers.append(close_button(x0 + w - 34, y0 + 34))
    layers.append(ok_button(480, y0 + h - 70))
    layers.append(caption(x0 + 60, y0 + h - 140, w - 120, solved=("s7p_open", "Click! The lock is open.")))
    lib.clip("S7_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def scene(lib):
    frame = SceneFrame(F)
    placed, zone = frame.placed, frame.zone

    nx, ny, _, _ = NOTICE
    _, _, up = LANDING
    crates = [(f"s7_crate{i + 2}", x, y) for i, (x, y) in
              enumerate([(PILE_X, FLOOR), (PILE_X, FLOOR - 74), (PILE_X, FLOOR - 148)] + GUARD_CRATES)]
    layers = [layer("room", key(F, graphic="s7_room"), key(F + 1)),
              frame.drawn("s7_window_recess", x=WINDOW_X - 12, y=WINDOW_Y - 16)]
    layers += [placed(name, "CRATE", x, y) for name, x, y in crates]
    layers += [
        placed("s7_crate1", "CRATE", CRATE1_X, FLOOR),
        placed("s7_window", "S5_BROKEN_IRONBAR", WINDOW_X, WINDOW_Y, scale=WINDOW_SCALE),
        placed("s7_notice", "S7_NOTICE", nx, ny),
        placed("s7_dingdong", "S7_DINGDONG", CLOCK_X, FACE_Y),
        placed("s7_clock", "S7_CLOCK", CLOCK_X, CLOCK_Y),
        placed("s7_iron_bar_door", "IRON_BAR_DOOR_UP_AND_DOWN", GATE_X, GATE_Y, scale=GATE_SCALE),
        placed("s7_switch1", "S3_SWITCH", SWITCH_X, SWITCH_Y),
        placed("s7_mirror", "S7_MIRROR", MIRROR_X, FLOOR),
        placed("s7_door", "S7_DOOR", DOOR_X, up),
        placed("s7_ladder", "LADDER", LADDER_X, FLOOR + 2, scale=[1, round((FLOOR - up + 30) / 334, 3)]),
        placed("s7_thief_anim", "S7_THIEF_ANIM"),
        placed("s7_red_guard_anim", "S7_RED_GUARD_ANIM"),
        placed("s7_hero_anim", "S7_HERO_ANIM"),
        zone("ha_s7_switch1", SWITCH_X - 34, SWITCH_Y - 70, 68, 104),
        # The whole ladder, gaps between its rungs too; under the people, who keep their own taps.
        zone("ha_s7_ladder", LADDER_X - 38, up - 28, 76, FLOOR - up + 28),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room, alarm_mark, guard_art, thief_art, hero_art, clock_art, notice_art, window_frame, mirror_art,
                 door_art, chime_art, clock_cu_art, notice_cu_art, lock_art):
        draw(lib)
    lib.sounds["S7_CHIME"] = chime_sound()
    for build in (characters, props, clock_cu, notice_cu, lock_cu, scene):
        build(lib)
    lib.write("parts/scene07.json")


if __name__ == "__main__":
    main()
