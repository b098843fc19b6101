#!/usr/bin/env python3
"""Draws scene 12, the princess's tower room, and its close-ups (the two
paintings, the two ray guns, the exit's disc lock, the wizard's picture):
assets/HRX_Android/parts/scene12.json and its graphics in graphics/scene12/.

The room in cross-section, four levels: on the left floor 2 at the top (the
crate stack in front of painting 1, mirrors 7 to 9, door 1) and floor 1
below it (doors 3 and 2, mirrors 5 and 6, the ladder's top); on the right
the mezzanine (mirror 1, door 4, the hanging lamp over the guard's head);
the ground floor across the whole room (the exit, the green gun, painting
2, mirror 2, the ladder's foot, the guard, mirrors 3 and 4, the red gun).
The princess's cage hangs from the beams in the open middle, in front of the
wizard's picture.

The hero's moves are drawn to the frames the code relies on: he rests on
1, 19, 51 and 89; walks out from 90 to the exit at 115; climbs up from 116 to
floor 1 at 140. The lamp falls from 2 onto the guard at 10, the cage from 2
to the floor, where it opens at 25, and the princess walks out to 26; from
"follow" (27 to 50) she goes after the hero through the exit.

Clues: with the mirrors right (frames 1, 4, 2, 3, 4, 2, 1, 3, 2) the rays run
from the guns through them into the cage; a mirror's frame k turns its
bright face 90 degrees on from frame k - 1. The wizard's picture shows, on
the banner in his hands, the three symbols of the exit's lock in order:
crown, star, moon (a disc turned by 135, 0 and -45 degrees shows them at
its window).

Run from anywhere: python3 tools/art/scene12.py
"""

import math
import os

from common import (ASSETS, OUTLINE, P, STAGE_H, STAGE_W, Library, SceneFrame, caption, circle, close_button, dazed,
                    dim_graphic, ellipse, group, guard, inst, key, layer, line, mark_graphics, ok_button, path, poly,
                    princess, rect, star, stones, text_key, wizard)
from items import PICTURES

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene12"
F = 30  # the scene's frame on GameTimeline

PURPLE, PURPLE_DARK, PURPLE_DEEP = "#5d3a78", "#472b5e", "#331e45"
PLUM, PLUM_LINE = "#6e4a8c", "#5a3b73"
GOLD, GOLD_DARK = P["quarters_gold"], "#a97f22"
FLOOR_C, FLOOR_EDGE = "#7a5a3a", "#5a3f26"
GLASS, GLASS_SHINE = "#cfe9f7", "#ffffff"
GREEN, GREEN_GLOW = "#3ecf6a", "#b8f5c8"
RED, RED_GLOW = "#e0344a", "#ffc0c8"

# The levels: where feet stand.
FL2, FL1, FLM, GROUND = 178, 348, 418, 604
SLAB = 18
LEFT_END = 450       # floors 2 and 1 run from the left wall to here
MEZ_START = 620      # the mezzanine runs from here to the right wall
HERO_SCALE = 0.68

HERO_F2, HERO_F1, HERO_MEZ, HERO_G = 125, 230, 840, 470
DOOR1, DOOR3, DOOR2, DOOR4 = (45, FL2), (45, FL1), (140, FL1), (915, FLM)
EXIT_X = 62
LADDER_X = 425
CAGE_X, CAGE_TOP = 535, 70
CAGE_W, CAGE_H = 104, 124
PIC_X, PIC_Y = 535, 152          # the wizard's picture, behind the hanging cage
PAINTING1 = (215, FL2 - 78)
PAINTING2 = (245, GROUND - 112)
CRATE_W, CRATE_H = 66, 56
STACK_X, CRATE1_ASIDE = 215, 277
GUARD_X = 598
LAMP_X, LAMP_Y = 598, 352        # where the lamp hangs, by the mezzanine's edge
LAMP_HITS = GROUND - 132 - 84 - LAMP_Y   # the lamp's foot on the guard's helmet
LAMP_LANDS = GROUND - 88 - LAMP_Y        # broken on the floor beside him
GREEN_GUN_X, RED_GUN_X = 160, 888
PRINCESS_END = 714

MIRRORS = {  # mirror: (x, floor)
    "s12m1": (690, FLM), "s12m2": (340, GROUND), "s12m3": (742, GROUND), "s12m4": (812, GROUND),
    "s12m5": (305, FL1), "s12m6": (362, FL1), "s12m7": (330, FL2), "s12m8": (382, FL2), "s12m9": (432, FL2),
}
GLASS_UP = 42   # the glass's middle above the mirror's foot


def glass_of(mirror):
    x, floor = MIRRORS[mirror]
    return x, floor - GLASS_UP


def frames_of(first, last):
    return range(first, last + 1)


def lerp(a, b, t):
    return round(a + (b - a) * t, 1)


# The room ---------------------------------------------------------------------------

def slab(x0, x1, y):
    b = rect(x0, y, x1 - x0, SLAB, FLOOR_C, sw=3)
    for x in range(x0 + 40, x1, 60):
        b += line(x, y + 3, x, y + SLAB - 3, FLOOR_EDGE, 2)
    return b


def room(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, PLUM, stroke=None) + stones(0, 0, w, GROUND, PLUM_LINE, w=72, h=36)
    # The open middle is darker: the tower's shaft up to its beams.
    b += rect(LEFT_END, 0, MEZ_START - LEFT_END, GROUND, PURPLE, stroke=None, opacity=0.8)
    for y in (22, 46):
        b += rect(LEFT_END - 10, y, MEZ_START - LEFT_END + 20, 14, "#4a2f1c", rx=3, sw=3)
    # Gold trim along the walls, a tall window with the night in it.
    b += rect(0, 0, w, 12, GOLD, stroke=None)
    b += path("M700 300 L700 200 Q745 150 790 200 L790 300 Z", P["night"])
    b += line(745, 170, 745, 300, PURPLE_DEEP, 5) + line(700, 250, 790, 250, PURPLE_DEEP, 5)
    for x, y in ((722, 222), (770, 212), (752, 282)):
        b += star(x, y, 6, 2.5, GOLD, sw=1)
    # The levels, each with a rail along its open edge.
    b += slab(0, LEFT_END, FL2) + slab(0, LEFT_END, FL1) + slab(MEZ_START, w, FLM)
    for x0, x1, y in ((0, LEFT_END, FL2), (0, LEFT_END, FL1)):
        b += line(x1 - 4, y, x1 - 4, y - 40, GOLD_DARK, 5) + line(x1 - 40, y - 40, x1 - 4, y - 40, GOLD_DARK, 5)
    b += line(MEZ_START + 4, FLM, MEZ_START + 4, FLM - 40, GOLD_DARK, 5)
    b += line(MEZ_START + 4, FLM - 40, MEZ_START + 40, FLM - 40, GOLD_DARK, 5)
    # The mezzanine's props and the lamp's hook under the beam.
    b += rect(LEFT_END, 60, 10, GROUND - 60, "#4a2f1c", sw=3) + rect(MEZ_START - 10, 60, 10, GROUND - 60, "#4a2f1c", sw=3)
    b += line(LAMP_X, 60, LAMP_X, LAMP_Y - 120, OUTLINE, 4)
    b += path(f"M{LAMP_X - 8} {LAMP_Y - 120} Q{LAMP_X} {LAMP_Y - 108} {LAMP_X + 8} {LAMP_Y - 120}", "none", OUTLINE, 4)
    # The ground floor.
    b += rect(-4, GROUND, w + 8, h - GROUND + 4, FLOOR_C)
    for i, x in enumerate(range(40, w, 96)):
        b += line(x, GROUND + 6 + (i % 2) * 10, x + 40, GROUND + 6 + (i % 2) * 10, FLOOR_EDGE, 3)
    lib.graphic("s12_room", w, h, b)


# The characters ----------------------------------------------------------------------

def guard_art(lib):
    w, hgt = 160, 240
    feet = (80, hgt - 6)
    lib.graphic("s12_guard_stand", w, hgt, group(guard(), *feet, flip=True), origin=feet)
    mark_graphics(lib, exclaim="s12_alarm")
    # Knocked out flat on his back, his head towards the room, stars over it.
    lying = group(guard(), 0, 0, rotate=90) + dazed(132, -60, 170, -52)
    lib.graphic("s12_guard_out", 270, 130, group(lying, 50, 80), origin=(50, 80))


# The things of the room ----------------------------------------------------------------

def door_art(lib):
    w, hgt = 78, 124
    frame = path(f"M2 {hgt} L2 34 Q{w / 2} -4 {w - 2} 34 L{w - 2} {hgt} Z", GOLD_DARK)
    dark = path(f"M9 {hgt} L9 36 Q{w / 2} 4 {w - 9} 36 L{w - 9} {hgt} Z", PURPLE_DEEP, sw=3)
    lib.graphic("s12_door_frame", w, hgt, frame + dark, origin=(w / 2, hgt))
    for name, width in (("s12_door_shut", 1), ("s12_door_half", 0.55), ("s12_door_wide", 0.18)):
        leaf_w = (w - 18) * width
        leaf = path(f"M9 {hgt} L9 36 Q{9 + leaf_w / 2} {4 + (1 - width) * 20} {9 + leaf_w} 36 L{9 + leaf_w} {hgt} Z",
                    "#8a5a9e")
        if width > 0.5:
            leaf += line(w / 2, 40, w / 2, hgt - 4, PURPLE_DARK, 3) + circle(w - 20, 84, 5, GOLD, sw=2.5)
        lib.graphic(name, w, hgt, leaf, origin=(w / 2, hgt))


def exit_art(lib):
    w, hgt = 110, 164
    arch = path(f"M2 {hgt} L2 50 Q{w / 2} -6 {w - 2} 50 L{w - 2} {hgt} Z", GOLD)
    for y in (40, 80, 120):
        arch += star(w / 2, y - 20, 7, 3, GOLD_DARK, sw=1.5) if y == 40 else ""
    inner = path(f"M12 {hgt} L12 54 Q{w / 2} 8 {w - 12} 54 L{w - 12} {hgt} Z", "#2a1838", sw=3)
    shut = path(f"M12 {hgt} L12 54 Q{w / 2} 8 {w - 12} 54 L{w - 12} {hgt} Z", "#6a2f86", sw=3)
    shut += line(w / 2, 30, w / 2, hgt, OUTLINE, 3)
    for cx in (w / 2 - 20, w / 2 + 20):
        shut += circle(cx, 96, 12, GOLD, sw=2.5) + circle(cx, 96, 4, OUTLINE, stroke=None)
    # The lock's three discs on the door.
    shut += rect(w / 2 - 34, 118, 68, 22, GOLD_DARK, rx=6, sw=2.5)
    for i in range(3):
        shut += circle(w / 2 - 22 + 22 * i, 129, 7, "#f3e6c4", sw=2)
    lib.graphic("s12_exit_closed", w, hgt, arch + shut, origin=(w / 2, hgt))
    glow = path(f"M12 {hgt} L12 54 Q{w / 2} 8 {w - 12} 54 L{w - 12} {hgt} Z", "#f6d67a", sw=3, opacity=0.35)
    leaf = path(f"M12 {hgt} L12 54 L26 60 L26 {hgt - 6} Z", "#6a2f86", sw=3)
    lib.graphic("s12_exit_open", w, hgt, arch + inner + glow + leaf, origin=(w / 2, hgt))


def crate_art(lib):
    w, hgt = CRATE_W, CRATE_H
    box = rect(2, 10, w - 4, hgt - 12, P["wood"], rx=3)
    box += line(4, 10 + (hgt - 12) / 2, w - 4, 10 + (hgt - 12) / 2, P["wood_dark"], 3)
    box += line(6, 14, w - 6, hgt - 6, P["wood_dark"], 3)
    lid = rect(0, 4, w, 10, P["wood_dark"], rx=3, sw=3)
    lock = rect(w / 2 - 8, 18, 16, 14, GOLD, rx=3, sw=2.5) + path(f"M{w / 2 - 5} 18 Q{w / 2} 8 {w / 2 + 5} 18", "none",
                                                                     OUTLINE, 3)
    lib.graphic("s12_crate_locked", w, hgt, box + lid + lock, origin=(w / 2, hgt))
    open_lid = path(f"M0 12 L{w} 12 L{w - 8} -6 L8 -6 Z", P["wood_dark"], sw=3)
    hollow = rect(6, 10, w - 12, 10, "#3a2614", rx=2, sw=2.5)
    lib.graphic("s12_crate_open", w, hgt + 8, group(box + hollow + open_lid, 0, 8), origin=(w / 2, hgt + 8))


def mirror_art(lib):
    """A round mirror on a swivel stand: the bright face and the gold back of
    one disc, its face turned to up-right, down-right, down-left and up-left
    on frames 1 to 4."""
    w, hgt = 72, 96
    foot = (w / 2, hgt - 2)
    stand = line(w / 2, hgt - 4, w / 2, hgt - GLASS_UP - 2, OUTLINE, 9) + line(w / 2, hgt - 4, w / 2, hgt - GLASS_UP - 2,
                                                                              GOLD_DARK, 5)
    stand += ellipse(w / 2, hgt - 6, 22, 6, GOLD_DARK, sw=3)
    for frame, angle in ((1, -45), (2, 45), (3, 135), (4, -135)):
        # The disc seen edge-on: a slab across the face's direction, the face a bright band.
        disc = rect(-31, -8, 62, 18, PURPLE_DEEP, rx=6, sw=3) + rect(-29, -8, 58, 10, GLASS, rx=4, sw=2.5)
        disc += line(-20, -4, -6, -4, GLASS_SHINE, 3)
        disc += poly([(-8, -12), (8, -12), (0, -26)], "#fff1b0", sw=2.5)
        body = stand + group(disc, w / 2, hgt - GLASS_UP, rotate=angle + 90)
        lib.graphic(f"s12_mirror_{frame}", w, hgt, body, origin=foot)


def gun_art(lib, colour, glow, name, facing):
    w, hgt = 120, 104
    feet = (w / 2, hgt - 2)
    legs = line(w / 2, 60, w / 2 - 30, hgt - 4, OUTLINE, 6) + line(w / 2, 60, w / 2 + 30, hgt - 4, OUTLINE, 6)
    legs += line(w / 2, 60, w / 2, hgt - 4, OUTLINE, 6)
    barrel = rect(-40, -18, 80, 36, "#8c7a9e", rx=12) + rect(30, -12, 28, 24, GOLD, rx=6, sw=3)
    barrel += circle(58, 0, 10, colour, sw=3) + rect(-46, -12, 10, 24, GOLD_DARK, rx=3, sw=3)
    socket = circle(-8, 0, 13, "#2a1838", sw=3)
    body = legs + group(barrel + socket, w / 2, 52, rotate=-28 * facing, flip=facing < 0)
    lib.graphic(f"{name}_empty", w, hgt, body, origin=feet)
    gem = circle(-8, 0, 11, colour, sw=2.5) + circle(-11, -3, 3, glow, stroke=None)
    full = legs + group(barrel + socket + gem, w / 2, 52, rotate=-28 * facing, flip=facing < 0)
    lib.graphic(f"{name}_full", w, hgt, full, origin=feet)


RAY_PATHS = {
    "green": [(GREEN_GUN_X + 46, GROUND - 72), glass_of("s12m2"), glass_of("s12m5"), glass_of("s12m7"),
              (CAGE_X - CAGE_W / 2 + 10, CAGE_TOP + 64)],
    "red": [(RED_GUN_X - 46, GROUND - 72), glass_of("s12m4"), glass_of("s12m3"), glass_of("s12m1"),
            glass_of("s12m6"), glass_of("s12m8"), glass_of("s12m9"), (CAGE_X + CAGE_W / 2 - 10, CAGE_TOP + 70)],
}


def ray_art(lib):
    for colour, (core, glow) in (("green", (GREEN, GREEN_GLOW)), ("red", (RED, RED_GLOW))):
        points = RAY_PATHS[colour]
        for n in range(1, len(points)):
            d = "M" + " L".join(f"{x} {y}" for x, y in points[:n + 1])
            beam = path(d, "none", core, 12, opacity=None) + path(d, "none", glow, 4)
            end = points[n]
            if n == len(points) - 1:
                beam += circle(end[0], end[1], 16, glow, stroke=core, sw=4)
            lib.graphic(f"s12_{colour}_ray_{n}", STAGE_W, STAGE_H, beam)


def lamp_art(lib):
    w, hgt = 70, 90
    lamp = line(w / 2, 0, w / 2, 18, OUTLINE, 4)
    lamp += path(f"M12 30 L{w - 12} 30 L{w - 4} 74 L4 74 Z", GOLD)
    lamp += rect(18, 36, w - 36, 32, "#fff1b0", rx=4, sw=3)
    lamp += rect(8, 18, w - 16, 14, GOLD_DARK, rx=4, sw=3) + rect(w / 2 - 16, 74, 32, 10, GOLD_DARK, rx=3, sw=3)
    lib.graphic("s12_lamp_whole", w, hgt, lamp, origin=(w / 2, 0))
    glow = circle(w / 2, 52, 60, "#fff1b0", stroke=None, opacity=0.18)
    lib.graphic("s12_lamp_glow", 140, 140, group(glow, 35, 18), origin=(70, 0))
    broken = path(f"M6 {hgt - 4} L20 {hgt - 30} L34 {hgt - 22} L44 {hgt - 40} L{w - 4} {hgt - 4} Z", GOLD)
    broken += path(f"M16 {hgt - 8} L26 {hgt - 22} L38 {hgt - 14} Z", "#fff1b0", sw=2.5)
    lib.graphic("s12_lamp_broken", w, hgt, broken, origin=(w / 2, 0))
    rope = line(0, -120, 0, 0, "#c9a15b", 4)
    lib.graphic("s12_lamp_rope", 12, 124, group(rope, 6, 122), origin=(6, 122))


def cage_art(lib):
    w, hgt = CAGE_W, CAGE_H
    bars = ""
    for x in range(14, w - 6, 15):
        bars += line(x, 22, x, hgt - 8, OUTLINE, 6) + line(x, 22, x, hgt - 8, GOLD, 3)
    top = path(f"M4 26 Q{w / 2} -12 {w - 4} 26 Z", GOLD) + circle(w / 2, 4, 6, "none", OUTLINE, 4)
    base = rect(2, hgt - 12, w - 4, 12, GOLD_DARK, rx=4, sw=3)
    inside = group(princess("stand", afraid=True), w / 2, hgt - 12, 0.55)
    lib.graphic("s12_cage_shut", w, hgt, inside + bars + top + base, origin=(w / 2, 0))
    # Open: the bars of its front door swung out to the right, the inside empty.
    open_bars = ""
    for x in range(14, w - 6, 15):
        if 30 < x < w - 30:
            continue
        open_bars += line(x, 22, x, hgt - 8, OUTLINE, 6) + line(x, 22, x, hgt - 8, GOLD, 3)
    door = rect(w - 4, 34, 34, hgt - 46, "none", stroke=GOLD_DARK, sw=4)
    for x in (w + 6, w + 18):
        door += line(x, 36, x, hgt - 14, OUTLINE, 5) + line(x, 36, x, hgt - 14, GOLD, 2.5)
    open_bars += group(door, 0, 0)
    lib.graphic("s12_cage_open", w + 36, hgt, open_bars + top + base, origin=(w / 2, 0))
    lib.graphic("s12_chain", 16, CAGE_TOP + 4, "".join(
        ellipse(8, 6 + 14 * i, 5, 8, "none", OUTLINE, 3) for i in range(CAGE_TOP // 14)), origin=(8, CAGE_TOP + 4))
    lib.graphic("s12_chain_end", 16, 40, "".join(ellipse(8, 6 + 14 * i, 5, 8, "none", OUTLINE, 3) for i in range(2)),
                origin=(8, 0))


def wizard_picture(big):
    """The wizard's portrait with the banner of the exit's three symbols."""
    w, hgt = (440, 400) if big else (96, 88)
    s = w / 440
    b = rect(0, 0, w, hgt, GOLD, rx=10 * s, sw=max(2.5, 4 * s))
    b += rect(18 * s, 18 * s, w - 36 * s, hgt - 36 * s, "#2f5d7a", rx=4 * s, sw=max(2, 3 * s))
    b += group(wizard(), w / 2, hgt - 40 * s, 1.35 * s)
    # The banner across his robe, the symbols on it.
    by = hgt - 120 * s
    b += path(f"M{60 * s} {by} L{w - 60 * s} {by} L{w - 40 * s} {by + 40 * s} L{w - 60 * s} {by + 80 * s} "
              f"L{60 * s} {by + 80 * s} L{40 * s} {by + 40 * s} Z", "#f6ecd2", sw=max(2, 3.5 * s))
    for i, sym in enumerate(LOCK_WORD):
        b += group(symbol(sym), w / 2 + (i - 1) * 110 * s, by + 40 * s, 1.1 * s)
    return w, hgt, b


def painting_frame_art(lib):
    for n in (1, 2):
        pic = group(PAINTINGS[n](), 7, 7, 96 / PICTURE)
        body = rect(1, 1, 108, 108, GOLD, rx=6) + rect(6, 6, 98, 98, "#ffffff", sw=2.5) + pic
        body += rect(6, 6, 98, 98, "none", sw=2.5)
        lib.graphic(f"s12_painting{n}", 110, 110, body, origin=(55, 55))


# The paintings' pictures ------------------------------------------------------------------

PICTURE = 420   # the puzzle's picture, 5 by 5 pieces of 84
PIECE = PICTURE // 5


def green_picture():
    s = PICTURE
    b = rect(0, 0, s, s, "#9ad7f2", stroke=None)
    b += circle(330, 80, 44, "#ffd34d", sw=3)
    for i in range(10):
        a = math.radians(i * 36)
        b += line(330 + 56 * math.cos(a), 80 + 56 * math.sin(a), 330 + 74 * math.cos(a), 80 + 74 * math.sin(a),
                  "#f2a900", 5)
    b += path("M0 250 Q110 150 220 240 Q320 170 420 230 L420 420 L0 420 Z", "#6fb24a")
    b += path("M0 320 Q140 270 260 330 Q350 300 420 320 L420 420 L0 420 Z", "#4d8a34")
    b += path("M160 420 Q200 330 250 300 Q270 290 290 300 Q240 340 230 420 Z", "#4aa3df")
    b += rect(60, 150, 70, 110, "#d8c8a8") + poly([(50, 150), (95, 100), (140, 150)], "#a5563a")
    b += rect(82, 210, 26, 50, P["wood_dark"])
    b += rect(300, 220, 16, 70, P["wood"]) + circle(308, 200, 40, "#2f7a34") + circle(282, 226, 26, "#2f7a34")
    for x, y, c in ((40, 360, "#f2c23a"), (110, 380, "#e36fa8"), (350, 370, "#ffffff"), (380, 350, "#f2c23a")):
        b += circle(x, y, 9, c, sw=2.5)
    b += path("M180 70 Q195 58 210 70 Q225 58 240 70", "none", OUTLINE, 3)
    return b


def red_picture():
    s = PICTURE
    b = rect(0, 0, s, s, "#f7b267", stroke=None)
    b += rect(0, 0, s, 120, "#f08a5d", stroke=None)
    b += circle(120, 170, 60, "#e0344a", sw=3)
    b += path("M0 260 L90 150 L170 240 L260 110 L350 230 L420 170 L420 420 L0 420 Z", "#7a3f6e")
    b += path("M230 150 L260 110 L290 150 L270 140 L260 156 L248 140 Z", "#ffffff", sw=2.5)
    b += path("M0 330 Q120 290 220 330 Q330 370 420 320 L420 420 L0 420 Z", "#a5563a")
    b += rect(300, 250, 40, 90, "#d8c8a8") + poly([(290, 250), (320, 220), (350, 250)], "#5d3a78")
    for a in (0, 90, 180, 270):
        b += group(rect(-4, -60, 8, 60, P["wood"], sw=2), 320, 250, rotate=a + 20)
    b += rect(40, 350, 130, 16, "#e8c090", rx=6, sw=2.5) + circle(60, 380, 8, "#f2c23a", sw=2)
    for x, y in ((50, 50), (170, 30), (380, 60)):
        b += path(f"M{x} {y} q8 -8 16 0 q8 -8 16 0", "none", OUTLINE, 3)
    return b


PAINTINGS = {1: green_picture, 2: red_picture}


def painting_pieces(lib):
    for n, draw in PAINTINGS.items():
        picture = draw()
        for i in range(25):
            row, col = divmod(i, 5)
            body = group(picture, -col * PIECE, -row * PIECE) + rect(0, 0, PIECE, PIECE, "none", sw=2)
            lib.graphic(f"s12p{n}_piece{i + 1}", PIECE, PIECE, body)
        lib.graphic(f"s12p{n}_whole", PICTURE, PICTURE, picture + rect(0, 0, PICTURE, PICTURE, "none", sw=3))


# Symbols of the exit's lock -----------------------------------------------------------------

SYMBOLS = ["star", "moon", "sun", "eye", "key", "crown", "heart", "flame"]
LOCK_WORD = ["crown", "star", "moon"]  # discs 1 to 3 at 135, 0 and -45 degrees


def symbol(name):
    """A symbol about 44 across, centred on the origin."""
    if name == "star":
        return star(0, 0, 22, 9, GOLD, sw=3)
    if name == "moon":
        # A crescent: the outer circle's left, then the inner circle's, back to the horns.
        return path("M13.4 -17.5 A22 22 0 1 0 13.4 17.5 A18 18 0 1 1 13.4 -17.5 Z", "#f3e6c4", sw=3)
    if name == "sun":
        rays = "".join(line(round(14 * math.cos(math.radians(a)), 1), round(14 * math.sin(math.radians(a)), 1),
                            round(22 * math.cos(math.radians(a)), 1), round(22 * math.sin(math.radians(a)), 1),
                            "#f08a24", 4) for a in range(0, 360, 45))
        return rays + circle(0, 0, 12, "#ffd34d", sw=3)
    if name == "eye":
        return path("M-22 0 Q0 -20 22 0 Q0 20 -22 0 Z", "#ffffff", sw=3) + circle(0, 0, 7, "#3a78d8", sw=2.5)
    if name == "key":
        return circle(-10, 0, 9, "none", OUTLINE, 5) + line(-1, 0, 22, 0, OUTLINE, 5) + line(16, 0, 16, 9, OUTLINE, 5)
    if name == "crown":
        return poly([(-20, 14), (-20, -12), (-10, 0), (0, -18), (10, 0), (20, -12), (20, 14)], GOLD, sw=3)
    if name == "heart":
        return path("M0 18 C-26 0 -18 -22 0 -10 C18 -22 26 0 0 18 Z", "#e0344a", sw=3)
    return path("M0 -22 Q18 0 10 16 Q0 24 -10 16 Q-18 0 0 -22 Z", "#f08a24", sw=3) + path(
        "M0 -4 Q7 6 3 14 Q0 17 -3 14 Q-7 6 0 -4 Z", "#ffd34d", sw=2)


def lock_art(lib):
    r = 112
    disc = circle(0, 0, r, "#f3e6c4", sw=4) + circle(0, 0, r - 58, "#e2cf9e", sw=3)
    for p, sym in enumerate(SYMBOLS):
        a = math.radians(p * 45)
        x, y = round((r - 30) * math.sin(a), 1), round(-(r - 30) * math.cos(a), 1)
        disc += group(symbol(sym), x, y, 0.9, rotate=p * 45)
        disc += line(round(r * math.sin(a + math.pi / 8), 1), round(-r * math.cos(a + math.pi / 8), 1),
                     round((r - 56) * math.sin(a + math.pi / 8), 1), round(-(r - 56) * math.cos(a + math.pi / 8), 1),
                     "#c9b27a", 2)
    disc += circle(0, 0, 16, GOLD_DARK, sw=3)
    lib.graphic("s12_disc", 2 * r + 8, 2 * r + 8, group(disc, r + 4, r + 4), origin=(r + 4, r + 4))
    # The window over the disc's top: the symbol under it is the one that counts.
    window = path("M8 4 L72 4 L40 30 Z", P["stop"], sw=3)
    lib.graphic("s12_disc_pointer", 80, 36, window, origin=(40, 36 + r + 6))


# The close-ups' pictures ---------------------------------------------------------------------

def dim(lib):
    dim_graphic(lib, "s12cu_dim", "#120a1a", 0.62)


def plate(lib, name, w, hgt, fill="#6e4a8c"):
    body = rect(3, 3, w - 6, hgt - 6, fill, rx=24, sw=4) + rect(14, 14, w - 28, hgt - 28, "none", rx=16,
                                                               stroke=GOLD, sw=3)
    for bx, by in ((30, 30), (w - 30, 30), (30, hgt - 30), (w - 30, hgt - 30)):
        body += circle(bx, by, 8, GOLD, sw=3)
    lib.graphic(name, w, hgt, body)


def green_tile_art(lib):
    """Square tiles whose green quarters meet in the middle when all stand at 0."""
    s = 124
    corners = {1: (s / 2, s / 2), 2: (-s / 2, s / 2), 3: (s / 2, -s / 2), 4: (-s / 2, -s / 2)}
    for n, (cx, cy) in corners.items():
        base = rect(-s / 2 + 2, -s / 2 + 2, s - 4, s - 4, "#efe3c2", rx=8, sw=3.5)
        base += circle(-cx * 0.55, -cy * 0.55, 9, "#c9b27a", sw=2)
        sx = 1 if cx > 0 else 0
        sy = 1 if cy > 0 else 0
        quarter = path(f"M{cx} {cy} L{cx - (58 if cx > 0 else -58)} {cy} "
                       f"A58 58 0 0 {1 if sx == sy else 0} {cx} {cy - (58 if cy > 0 else -58)} Z", GREEN, sw=3)
        body = base + quarter
        lib.graphic(f"s12_ggp{n}", s + 4, s + 4, group(body, s / 2 + 2, s / 2 + 2), origin=(s / 2 + 2, s / 2 + 2))
        glow = rect(-s / 2 + 2, -s / 2 + 2, s - 4, s - 4, GREEN_GLOW, rx=8, stroke=GREEN, sw=5, opacity=0.45)
        lib.graphic(f"s12_ggp{n}_glow", s + 4, s + 4, group(glow, s / 2 + 2, s / 2 + 2), origin=(s / 2 + 2, s / 2 + 2))


HEX_R = 54
HEX_D = HEX_R * math.sqrt(3)    # from a hex's middle to its neighbour's


def hexagon(r, fill, sw=3.5, **extra):
    pts = [(round(r * math.cos(math.radians(30 + 60 * i)), 1), round(r * math.sin(math.radians(30 + 60 * i)), 1))
           for i in range(6)]
    return poly(pts, fill, sw=sw, **extra)


def red_tile_art(lib):
    """A six-sided tile with a red arrow across it, pointing right at 0."""
    tile = hexagon(HEX_R - 2, "#efe3c2")
    tile += rect(-HEX_D / 2 + 4, -9, HEX_D - 30, 18, RED, rx=4, sw=3)
    tile += poly([(HEX_D / 2 - 30, -20), (HEX_D / 2 - 4, 0), (HEX_D / 2 - 30, 20)], RED, sw=3)
    tile += circle(-HEX_D / 2 + 14, 0, 6, "#7a1f2c", stroke=None)
    size = 2 * HEX_R + 6
    lib.graphic("s12_rgp", size, size, group(tile, size / 2, size / 2), origin=(size / 2, size / 2))
    lib.graphic("s12_rg_heart", size, size, group(hexagon(HEX_R - 2, "#7a1f2c") + group(PICTURES["s12redgem"](), -30,
                                                                                         -30, 0.5), size / 2, size / 2),
                origin=(size / 2, size / 2))
    lib.graphic("s12_gg_heart", 60, 60, group(PICTURES["s12greengem"](), 0, 0, 0.5), origin=(30, 30))


def gem_art(lib):
    for colour in ("green", "red"):
        body = circle(60, 60, 56, "#fff6c9", stroke=None, opacity=0.5) + PICTURES[f"s12{colour}gem"]()
        lib.graphic(f"s12_{colour}_gem", 120, 120, body, origin=(60, 60))


def slider_art(lib):
    for n, colour in ((1, "#2f7a34"), (2, "#9e2a1b")):
        w, hgt = 170, 110
        body = rect(2, 2, w - 4, hgt - 4, colour, rx=10, sw=4) + rect(14, 14, w - 28, hgt - 28, "none", rx=6,
                                                                      stroke=GOLD, sw=3)
        body += star(w / 2, hgt / 2, 20, 8, GOLD, sw=2.5) + circle(24, hgt / 2, 7, GOLD, sw=2.5)
        lib.graphic(f"s12_slider{n}", w, hgt, body, origin=(w / 2, hgt / 2))
    lib.graphic("s12_niche", 180, 120, rect(2, 2, 176, 116, "#1e1228", rx=12, sw=4), origin=(90, 60))


def wizard_pic_art(lib):
    w, hgt, b = wizard_picture(big=False)
    lib.graphic("s12_wizard_pic", w, hgt, b, origin=(w / 2, hgt / 2))
    w, hgt, b = wizard_picture(big=True)
    lib.graphic("s12_wizard_pic_big", w, hgt, b)


# Classes ----------------------------------------------------------------------------------------

def hero_moves():
    """The hero's keys: (frame, x, y, alpha) points of the HERO child, one span
    from frame 1 to 140, tweened where he moves."""
    hidden = 0
    pts = [
        (1, HERO_F2, FL2),
        # through door 1, out of door 3 onto floor 1
        (2, HERO_F2, FL2), (7, DOOR1[0], FL2), (8, DOOR1[0], FL2, hidden), (12, DOOR3[0], FL1, hidden),
        (13, DOOR3[0], FL1), (19, HERO_F1, FL1),
        # back up through door 3 and door 1
        (20, HERO_F1, FL1), (25, DOOR3[0], FL1), (26, DOOR3[0], FL1, hidden), (30, DOOR1[0], FL2, hidden),
        (31, DOOR1[0], FL2), (37, HERO_F2, FL2),
        # door 2 to the mezzanine, out of door 4
        (38, HERO_F1, FL1), (44, DOOR2[0], FL1), (45, DOOR2[0], FL1, hidden), (48, DOOR4[0], FLM, hidden),
        (49, DOOR4[0], FLM), (51, HERO_MEZ, FLM),
        # door 4 back to floor 1, out of door 2
        (52, HERO_MEZ, FLM), (57, DOOR4[0], FLM), (58, DOOR4[0], FLM, hidden), (59, DOOR2[0], FL1),
        (62, HERO_F1, FL1),
        # down the ladder
        (63, HERO_F1, FL1), (70, LADDER_X, FL1), (78, LADDER_X, GROUND), (89, HERO_G, GROUND),
        # out through the exit
        (90, HERO_G, GROUND), (112, EXIT_X, GROUND), (115, EXIT_X, GROUND, 0.35),
        # up the ladder
        (116, HERO_G, GROUND), (125, LADDER_X, GROUND), (133, LADDER_X, FL1), (140, HERO_F1, FL1),
    ]
    rests = {1, 19, 37, 51, 62, 89, 115, 140}
    keys = []
    for i, p in enumerate(pts):
        frame, x, y = p[:3]
        k = inst(frame, "hero", "HERO", x=x, y=y, scale=HERO_SCALE)
        nxt = pts[i + 1] if i + 1 < len(pts) else None
        if len(p) > 3:
            k["alpha"] = p[3]
        if nxt and frame not in rests and (nxt[1], nxt[2]) != (x, y):
            k["tween"] = True
        if nxt and frame not in rests and len(p) == 3 and len(nxt) > 3 and nxt[3] != 0:
            k["tween"] = True
        keys.append(k)
    return keys


def characters(lib):
    lib.clip("S12_HERO_ANIM", frames=140,
             labels={"floor_2": 1, "enter_door1": 2, "floor_1": 19, "enter_door3": 20, "enter_door2": 38,
                     "floor_mez": 51, "enter_door_mez": 52, "climb_down": 63, "floor_0": 89, "exit": 90,
                     "climb_up": 116},
             layers=[layer("hero", *hero_moves())])
    lib.clip("S12_GUARD_ANIM", frames=3, labels={"no_action": 1, "exclaim": 2, "dead": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("guard", key(1, graphic="s12_guard_stand", scale=HERO_SCALE),
                           key(3, graphic="s12_guard_out", x=-28, y=-20, scale=0.56)),
                     # beside his helmet: over it the hanging light would hide it
                     layer("alarm", key(1), key(2, graphic="s12_alarm", x=52, y=-84), key(3))])
    walk = [inst(1, "princess", "PRINCESS", scale=HERO_SCALE), inst(4, "princess", "PRINCESS", scale=HERO_SCALE,
                                                                     tween=True),
            inst(25, "princess", "PRINCESS", x=PRINCESS_END - CAGE_X, scale=HERO_SCALE),
            inst(26, "princess", "PRINCESS", x=PRINCESS_END - CAGE_X, scale=HERO_SCALE),
            # "follow": as the hero walks out she goes after him through the exit, from 27 to 50
            inst(27, "princess", "PRINCESS", x=PRINCESS_END - CAGE_X, scale=HERO_SCALE, tween=True),
            inst(48, "princess", "PRINCESS", x=EXIT_X + 30 - CAGE_X, scale=HERO_SCALE, tween=True),
            inst(50, "princess", "PRINCESS", x=EXIT_X + 30 - CAGE_X, scale=HERO_SCALE, alpha=0.35)]
    lib.clip("S12_PRINCESS_ANIM", frames=50, labels={"no_action": 1, "action1": 2, "follow": 27},
             layers=[layer("princess", *walk)])


def props(lib):
    lib.clip("S12_DOOR", frames=12, labels={"closed": 1, "open": 2}, actions={1: "stop", 12: {"goto_and_stop": 1}},
             layers=[layer("frame", key(1, graphic="s12_door_frame")),
                     layer("leaf", key(1, graphic="s12_door_shut"), key(2, graphic="s12_door_half"),
                           key(4, graphic="s12_door_wide"), key(9, graphic="s12_door_half"),
                           key(11, graphic="s12_door_shut"))])
    lib.clip("S12_EXIT", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("door", key(1, graphic="s12_exit_closed"), key(2, graphic="s12_exit_open"))])
    lib.clip("S12_CRATE", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("crate", key(1, graphic="s12_crate_locked"), key(2, graphic="s12_crate_open"))])
    lib.clip("S12_CRATE_ANIM", frames=2, labels={"stack": 1, "no_stack": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("bottom", inst(1, "s12_crate2", "S12_CRATE"), inst(2, "s12_crate2", "S12_CRATE")),
                     layer("top", inst(1, "s12_crate1", "S12_CRATE", y=-CRATE_H),
                           inst(2, "s12_crate1", "S12_CRATE", x=CRATE1_ASIDE - STACK_X))])
    lib.clip("S12_MIRROR", frames=4, actions={n: "stop" for n in range(1, 5)},
             layers=[layer("mirror", *[key(n, graphic=f"s12_mirror_{n}") for n in range(1, 5)])])
    for cls, name in (("S12_GREEN_GUN", "s12_green_gun"), ("S12_RED_GUN", "s12_red_gun")):
        lib.clip(cls, frames=2, labels={"no_gem": 1, "gem": 2}, actions={1: "stop", 2: "stop"},
                 layers=[layer("gun", key(1, graphic=f"{name}_empty"), key(2, graphic=f"{name}_full"))])
    for cls, colour in (("S12_GREEN_RAY", "green"), ("S12_RED_RAY", "red")):
        n = len(RAY_PATHS[colour]) - 1
        lib.clip(cls, frames=n + 4, actions={n + 4: {"goto_and_play": n + 1}},
                 layers=[layer("beam", *[key(i, graphic=f"s12_{colour}_ray_{i}") for i in range(1, n + 1)],
                               key(n + 2, graphic=f"s12_{colour}_ray_{n}", alpha=0.75),
                               key(n + 3, graphic=f"s12_{colour}_ray_{n}"))])
    lib.clip("S12_LIGHT", frames=2, labels={"broken": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("lamp", key(1, graphic="s12_lamp_whole"), key(2, graphic="s12_lamp_broken"))])
    lib.clip("S12_LIGHT_ANIM", frames=11, labels={"no_action": 1, "action1": 2},
             layers=[layer("glow", key(1, graphic="s12_lamp_glow"), key(2)),
                     layer("rope", key(1, graphic="s12_lamp_rope"), key(2)),
                     layer("lamp", inst(1, "s12_light", "S12_LIGHT"), inst(2, "s12_light", "S12_LIGHT", tween=True),
                           inst(10, "s12_light", "S12_LIGHT", y=LAMP_HITS),
                           inst(11, "s12_light", "S12_LIGHT", x=-34, y=LAMP_LANDS))])
    lib.clip("S12_CAGE", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("cage", key(1, graphic="s12_cage_shut"), key(2, graphic="s12_cage_open"))])
    fall = GROUND - CAGE_TOP - CAGE_H
    lib.clip("S12_CAGE_ANIM", frames=25, labels={"no_action": 1, "action1": 2, "end": 25},
             layers=[layer("chain", key(1, graphic="s12_chain", y=0), key(2, graphic="s12_chain_end", y=-CAGE_TOP)),
                     layer("cage", inst(1, "s12_cage", "S12_CAGE"), inst(2, "s12_cage", "S12_CAGE", tween=True),
                           inst(9, "s12_cage", "S12_CAGE", y=fall), inst(10, "s12_cage", "S12_CAGE", y=fall - 10,
                                                                         tween=True),
                           inst(12, "s12_cage", "S12_CAGE", y=fall))])
    lib.clip("S12_WIZARD_PIC", layers=[layer("picture", key(1, graphic="s12_wizard_pic"))])
    for n in (1, 2):
        lib.clip(f"S12_PAINTING{n}", layers=[layer("picture", key(1, graphic=f"s12_painting{n}"))])


def title(name, x, y, w, text):
    """A close-up's bold light title over its dark plate."""
    return layer(name, text_key(1, name, x, y, w, 40, size=26, align="center", color=P["parchment"], bold=True,
                                value=text))


def painting_puzzles(lib):
    x0, y0 = (STAGE_W - PICTURE) // 2, 70
    for n in (1, 2):
        colour = "green" if n == 1 else "red"
        tile_cls = f"S12_PAINTING{n}_PUZZLE_TILE"
        lib.clip(tile_cls, frames=25, actions={f: "stop" for f in range(1, 26)},
                 layers=[layer("piece", *[key(f, graphic=f"s12p{n}_piece{f}") for f in range(1, 26)])])
        lib.clip(f"S12_PAINTING{n}_SLIDER", frames=10, actions={1: "stop", 10: "stop"},
                 layers=[layer("hatch", key(1, graphic=f"s12_slider{n}", tween=True),
                               key(10, graphic=f"s12_slider{n}", x=190, alpha=0))])
        gem_cls = f"S12_{colour.upper()}_GEM"
        lib.clip(gem_cls, layers=[layer("gem", key(1, graphic=f"s12_{colour}_gem"))])
        layers = [layer("dim", key(1, graphic="s12cu_dim")),
                  layer("plate", key(1, graphic="s12p_plate", x=x0 - 40, y=y0 - 40))]
        for i in range(25):
            row, col = divmod(i, 5)
            layers.append(layer(f"s12pp{i + 1}", inst(1, f"s12pp{i + 1}", tile_cls, x=x0 + col * PIECE,
                                                      y=y0 + row * PIECE), key(2)))
        layers += [layer("whole", key(1), key(2, graphic=f"s12p{n}_whole", x=x0, y=y0)),
                   layer("niche", key(1), key(2, graphic="s12_niche", x=480, y=y0 + PICTURE + 62)),
                   layer("gem", key(1), inst(2, f"s12_{colour}_gem", gem_cls, x=480, y=y0 + PICTURE + 62, scale=0.8)),
                   layer("slider", key(1), inst(2, f"s12_painting{n}_slider", f"S12_PAINTING{n}_SLIDER", x=480,
                                                y=y0 + PICTURE + 62)),
                   close_button(x0 + PICTURE + 14, y0 - 26)]
        lib.clip(f"S12_PAINTING{n}_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)
    plate(lib, "s12p_plate", PICTURE + 80, PICTURE + 190)


def gun_closeups(lib):
    px, py, pw, ph = 190, 60, 580, 520
    plate(lib, "s12g_plate", pw, ph)
    cx, cy = 480, 250
    s = 124
    for n, (dx, dy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)), start=1):
        lib.clip(f"S12_GGP{n}", frames=7, labels={"action1": 2}, actions={1: "stop", 7: "stop"},
                 layers=[layer("tile", key(1, graphic=f"s12_ggp{n}")),
                         layer("glow", key(1), key(2, graphic=f"s12_ggp{n}_glow", alpha=0.2, tween=True),
                               key(7, graphic=f"s12_ggp{n}_glow"))])
    layers = [layer("dim", key(1, graphic="s12cu_dim")), layer("plate", key(1, graphic="s12g_plate", x=px, y=py)),
              title("s12gg_title", px + 40, py + 26, pw - 80, "The green ray gun")]
    for n, (dx, dy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)), start=1):
        layers.append(layer(f"s12ggp{n}", inst(1, f"s12ggp{n}", f"S12_GGP{n}", x=cx + dx * (s / 2 + 2),
                                               y=cy + dy * (s / 2 + 2)),
                            inst(2, f"s12ggp{n}", f"S12_GGP{n}", x=cx + dx * (s / 2 + 2), y=cy + dy * (s / 2 + 2))))
    layers += [layer("heart", key(1), key(2, graphic="s12_gg_heart", x=cx, y=cy)),
               layer("switch", key(1), inst(2, "s12_gg_switch", "S3_SWITCH", x=cx, y=py + ph - 120, scale=1.2)),
               caption(px + 40, py + ph - 60, pw - 80, ("s12gg_ready", "Pull the switch to fire")),
               close_button(px + pw - 40, py + 40)]
    lib.clip("S12_GG_CU", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)

    lib.clip("S12_RGP", layers=[layer("tile", key(1, graphic="s12_rgp"))])
    centre = (540, 196)
    u = lambda deg: (math.cos(math.radians(deg)), math.sin(math.radians(deg)))  # noqa: E731
    spots = {1: (-2 * HEX_D, 0), 6: (-HEX_D, 0), 5: (HEX_D, 0)}
    for n, k in ((4, 1), (3, 2), (2, 3)):
        dx, dy = u(120)
        spots[n] = (k * HEX_D * dx, k * HEX_D * dy)
    layers = [layer("dim", key(1, graphic="s12cu_dim")), layer("plate", key(1, graphic="s12g_plate", x=px, y=py)),
              title("s12rg_title", px + 40, py + 26, pw - 80, "The red ray gun"),
              layer("heart", key(1, graphic="s12_rg_heart", x=centre[0], y=centre[1]))]
    for n in range(1, 7):
        x, y = round(centre[0] + spots[n][0], 1), round(centre[1] + spots[n][1], 1)
        layers.append(layer(f"s12rgp{n}", inst(1, f"s12rgp{n}", "S12_RGP", x=x, y=y),
                            inst(2, f"s12rgp{n}", "S12_RGP", x=x, y=y)))
    sx, sy = 680, 440
    layers += [layer("switch", key(1), inst(2, "s12_rg_switch", "S3_SWITCH", x=sx, y=sy, scale=1.2)),
               layer("slider", key(1), inst(2, "s12_rgp_slider", "S12_PAINTING2_SLIDER", x=sx, y=sy - 10)),
               caption(px + 40, py + ph - 60, pw - 80, ("s12rg_ready", "Pull the switch to fire")),
               close_button(px + pw - 40, py + 40)]
    lib.clip("S12_RG_CU", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def lock_cu(lib):
    px, py, pw, ph = 110, 90, 740, 460
    plate(lib, "s12e_plate", pw, ph)
    lib.clip("S12_EDP_DISC", layers=[layer("disc", key(1, graphic="s12_disc"))])
    layers = [layer("dim", key(1, graphic="s12cu_dim")), layer("plate", key(1, graphic="s12e_plate", x=px, y=py)),
              title("s12e_title", px + 40, py + 28, pw - 80, "The exit's lock")]
    for i in range(3):
        x = 480 + (i - 1) * 236
        layers.append(layer(f"s12_edp{i + 1}", inst(1, f"s12_edp{i + 1}", "S12_EDP_DISC", x=x, y=py + 226)))
        layers.append(layer(f"pointer{i + 1}", key(1, graphic="s12_disc_pointer", x=x, y=py + 226)))
    layers += [close_button(px + pw - 40, py + 40, gone_when_solved=True),
               caption(px + 40, py + ph - 96, pw - 80, ("s12e_open", "Click! The exit is unlocked.")),
               ok_button(480, py + ph - 36)]
    lib.clip("S12_EXIT_DOOR_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def wizard_cu(lib):
    x0, y0 = 260, 80
    lib.clip("S12_WIZARD_PIC_CU", actions={1: "stop"},
             layers=[layer("dim", key(1, graphic="s12cu_dim")),
                     layer("picture", key(1, graphic="s12_wizard_pic_big", x=x0, y=y0)),
                     title("s12w_caption", x0, y0 + 420, 440, "The wizard, with his three signs"),
                     close_button(x0 + 440, y0)])


def scene(lib):
    frame = SceneFrame(F)
    placed = frame.placed

    lx, ly = LADDER_X, GROUND + 2
    layers = [layer("room", key(F, graphic="s12_room"), key(F + 1)),
              placed("s12_wizard_pic", "S12_WIZARD_PIC", PIC_X, PIC_Y),
              placed("s12_painting1", "S12_PAINTING1", *PAINTING1),
              placed("s12_painting2", "S12_PAINTING2", *PAINTING2),
              placed("s12_green_ray", "S12_GREEN_RAY"),
              placed("s12_red_ray", "S12_RED_RAY"),
              placed("s12_door1", "S12_DOOR", *DOOR1), placed("s12_door2", "S12_DOOR", *DOOR2),
              placed("s12_door3", "S12_DOOR", *DOOR3), placed("s12_door4", "S12_DOOR", *DOOR4),
              placed("s12_exit", "S12_EXIT", EXIT_X, GROUND),
              placed("s12_ladder", "LADDER", lx, ly, scale=[0.84, round((GROUND - FL1 + 34) / 334, 3)]),
              placed("s12_crate_anim", "S12_CRATE_ANIM", STACK_X, FL2),
              placed("s12_green_gun", "S12_GREEN_GUN", GREEN_GUN_X, GROUND),
              placed("s12_red_gun", "S12_RED_GUN", RED_GUN_X, GROUND)]
    layers += [placed(m, "S12_MIRROR", x, floor) for m, (x, floor) in MIRRORS.items()]
    layers += [placed("s12_guard_anim", "S12_GUARD_ANIM", GUARD_X, GROUND),
               placed("s12_cage_anim", "S12_CAGE_ANIM", CAGE_X, CAGE_TOP),
               placed("s12_princess_anim", "S12_PRINCESS_ANIM", CAGE_X, GROUND),
               placed("s12_light_anim2", "S12_LIGHT_ANIM", 800, FLM + SLAB + 4, scale=0.7),
               placed("s12_light_anim1", "S12_LIGHT_ANIM", LAMP_X, LAMP_Y),
               placed("s12_hero_anim", "S12_HERO_ANIM"),
               frame.zone("ha_s12_light_anim", LAMP_X - 42, LAMP_Y - 30, 84, 120)]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room, guard_art, door_art, exit_art, crate_art, mirror_art, ray_art, lamp_art, cage_art,
                 painting_frame_art, painting_pieces, lock_art, dim, green_tile_art, red_tile_art, gem_art, slider_art,
                 wizard_pic_art):
        draw(lib)
    gun_art(lib, GREEN, GREEN_GLOW, "s12_green_gun", 1)
    gun_art(lib, RED, RED_GLOW, "s12_red_gun", -1)
    for build in (characters, props, painting_puzzles, gun_closeups, lock_cu, wizard_cu, scene):
        build(lib)
    lib.write("parts/scene12.json")


if __name__ == "__main__":
    main()
