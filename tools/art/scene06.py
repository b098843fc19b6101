#!/usr/bin/env python3
"""Draws scene 6, outside the wizard's tower, and the closet's pointer lock:
assets/HRX_Android/parts/scene06.json and its graphics in graphics/scene06/.

Dusk below the tower. On the left three crates, a tree with a bird holding
a key, a stone by its roots and a worm on the path; the hero's archer friend
stands beside him. In the middle a horse sleeps by the tower door with its
guard. The tower has vines up its left side, a window with the second guard
high up, and beside it a small wall closet under a bell. The door bears the
lock's secret: a yellow pentagon, a red square and a blue triangle, whose
corners the lock's three pointers must count.

CRATE comes from scene 2's file; HERO, CLOSE_BTN and OK_BTN from the shell's.

Run from anywhere: python3 tools/art/scene06.py
"""

import math
import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, TURNED, P, Library, SceneFrame, alarm_card, caption, circle,
                    close_button, dim_graphic, ellipse, group, guard, hills, inst, key, layer, line, linear_gradient,
                    moving, ok_button, path, poly, rect, star, stones)
from items import in_scene

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene06"
F = 24  # the scene's frame on GameTimeline

# The tower's blues and violets; warm accents on what can be taken or used.
SKY_TOP, SKY_LOW = "#23205a", "#9b86d6"
HILL_FAR, HILL_NEAR = "#5a4f9c", "#3f4a8c"
GROUND, GROUND_DARK = "#4b5d86", "#3a4a70"
GRASS = "#3f7d78"
STONE, STONE_LIGHT, STONE_LINE = P["tower_blue"], "#6677c0", "#37478a"
VIOLET, VIOLET_DARK = P["tower_violet"], "#4a3880"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
LEAF, LEAF_DARK = "#3f8f6a", "#2d6a52"
BRASS = P["gold"]
IRON, IRON_DARK = P["iron"], "#4d545b"
NIGHT = "#151436"
CANDLE = "#ffd36a"
HORSE, HORSE_DARK, MANE = "#c9a27a", "#9a7650", "#5a3a22"
ARCHER, ARCHER_DARK = "#4c9a52", "#2f6b36"
POINTER_COLOURS = {"red": "#dc3b2b", "blue": "#3a6fe0", "yellow": "#f2c23a"}

GROUND_Y = 585
TOWER_X = (600, 930)
WINDOW = (720, 175)         # centre of the opening
WINDOW_W, WINDOW_H = 100, 130
CLOSET = (862, 262)         # centre of the closet
BELL_AT = (862, 150)
DOOR_X = 858
DOOR_W, DOOR_H = 124, 200
VINES = (602, 256)
ROPE_TOP = (670, 262)       # where the arrow sticks under the window
HORSE_AT = (620, GROUND_Y)
HORSEGUARD_AT = (800, GROUND_Y)
# The archer waits up on the hill behind the path, smaller for the distance, so that
# the hero walks past in front of him and never through him.
ARCHER_AT, ARCHER_SCALE = (432, GROUND_Y - 90), 0.74
BOW_AT = (ARCHER_AT[0] + round(100 * ARCHER_SCALE), ARCHER_AT[1] - round(150 * ARCHER_SCALE))
# Arrow slits down the tower's inside stair, where the window guard is seen
# going down after the bell: the hero's time to climb.
SLITS_X, SLITS_Y = 764, (280, 328, 376)
SLIT_W, SLIT_H = 20, 38
HERO_START = 375
HERO_AT_KEY = 334
HERO_AT_TOWER = 726
TREE_X = 230
BIRD_AT = (296, 226)
KEY_LANDS = (292, 580)
STONE_AT = (205, GROUND_Y + 4)
WORM_AT = (322, GROUND_Y + 3)
CRATES = {"s6_crate1": (48, GROUND_Y), "s6_crate3": (134, GROUND_Y), "s6_crate2": (91, GROUND_Y - 74)}
CLIMB = 200                 # how far up the rope the hero hangs at the end

# The lock: dials left to right with the side counts the door shows.
DIALS = [("red", 4), ("blue", 3), ("yellow", 5)]
LOCK = (120, 60, 720, 520)  # x, y, width, height of the close-up
DIAL_Y, DIAL_R, DIAL_PITCH = LOCK[1] + 200, 92, 230
BUTTON_Y, BUTTON = LOCK[1] + 380, 86


def dial_x(i):
    return LOCK[0] + LOCK[2] / 2 + (i - 1) * DIAL_PITCH


# Digits drawn as strokes: the rasteriser drops SVG text ---------------------

SEGMENTS = {  # a b c d e f g, seven-segment style
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
    "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digits(text, cx, cy, h, colour, sw):
    w = h * 0.5
    gap = w * 0.45
    total = len(text) * w + (len(text) - 1) * gap
    body = ""
    for i, ch in enumerate(text):
        x0 = cx - total / 2 + i * (w + gap) - (w / 2 if ch == "1" else 0)
        y0, ym, y1 = cy - h / 2, cy, cy + h / 2
        seg = {"a": (x0, y0, x0 + w, y0), "b": (x0 + w, y0, x0 + w, ym), "c": (x0 + w, ym, x0 + w, y1),
               "d": (x0, y1, x0 + w, y1), "e": (x0, ym, x0, y1), "f": (x0, y0, x0, ym), "g": (x0, ym, x0 + w, ym)}
        d = " ".join(f"M{seg[s][0]:.1f} {seg[s][1]:.1f} L{seg[s][2]:.1f} {seg[s][3]:.1f}" for s in SEGMENTS[ch])
        body += f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{sw}" stroke-linecap="round"/>'
    return body


def polygon_corners(cx, cy, r, sides):
    if sides == 4:  # a square, upright, its sides level
        a = r * 0.78
        return [(cx - a, cy - a), (cx + a, cy - a), (cx + a, cy + a), (cx - a, cy + a)]
    start = -math.pi / 2
    return [(cx + r * math.cos(start + 2 * math.pi * k / sides), cy + r * math.sin(start + 2 * math.pi * k / sides))
            for k in range(sides)]


def polygon(cx, cy, r, sides, fill, dots=True, sw=3, stroke=OUTLINE):
    """A regular polygon standing on a side, with a bright dot in each corner to count; the dots sit
    inside, so that the corners stay sharp."""
    pts = polygon_corners(cx, cy, r, sides)
    b = poly([(round(x, 1), round(y, 1)) for x, y in pts], fill, stroke=stroke, sw=sw)
    b = b.replace('stroke-linejoin="round"', 'stroke-linejoin="miter"')
    if dots:
        inner = polygon_corners(cx, cy, r * (0.62 if sides == 3 else 0.7), sides)
        b += "".join(circle(round(x, 1), round(y, 1), max(2.5, r * 0.14), P["white"], sw=1.5) for x, y in inner)
    return b


# The backdrop ------------------------------------------------------------------

def backdrop(lib):
    w, h = STAGE_W, STAGE_H
    defs = linear_gradient("s6sky", SKY_TOP, SKY_LOW)
    body = rect(0, 0, w, h, "url(#s6sky)", stroke=None)
    for sx, sy, r in ((80, 60, 5), (190, 110, 4), (330, 48, 6), (460, 96, 4), (540, 34, 5), (950, 260, 4)):
        body += star(sx, sy, r * 1.6, r * 0.7, "#fff6c8", sw=1.5)
    body += circle(420, 150, 34, "#f4ecff", sw=3) + circle(436, 140, 30, SKY_LOW, stroke=None, opacity=0.55)
    body += hills(HILL_FAR, 430, amplitude=50)
    body += hills(HILL_NEAR, 500, amplitude=28)
    # The tower: stone, battlements, a violet banner, the door's arch.
    x0, x1 = TOWER_X
    body += rect(x0, 40, x1 - x0, GROUND_Y - 40, STONE)
    body += stones(x0 + 2, 70, x1 - 2, GROUND_Y, STONE_LINE, w=54, h=30)
    for bx in range(x0 - 6, x1, 48):
        body += rect(bx, 8, 30, 36, STONE_LIGHT, sw=3)
    body += rect(x0 - 10, 40, x1 - x0 + 20, 22, STONE_LIGHT, sw=3)
    body += poly([(x0 + 100, 300), (x0 + 128, 300), (x0 + 128, 390), (x0 + 114, 374), (x0 + 100, 390)], VIOLET)
    body += circle(x0 + 114, 328, 8, BRASS, sw=2.5)
    dx = DOOR_X
    body += path(f"M{dx - DOOR_W / 2 - 12} {GROUND_Y} L{dx - DOOR_W / 2 - 12} {GROUND_Y - DOOR_H + 40} "
                 f"Q{dx} {GROUND_Y - DOOR_H - 36} {dx + DOOR_W / 2 + 12} {GROUND_Y - DOOR_H + 40} "
                 f"L{dx + DOOR_W / 2 + 12} {GROUND_Y} Z", STONE_LIGHT)
    # The window's deep frame and sill.
    wx, wy = WINDOW
    body += path(f"M{wx - WINDOW_W / 2 - 14} {wy + WINDOW_H / 2 + 8} L{wx - WINDOW_W / 2 - 14} {wy - WINDOW_H / 2 + 20} "
                 f"Q{wx} {wy - WINDOW_H / 2 - 40} {wx + WINDOW_W / 2 + 14} {wy - WINDOW_H / 2 + 20} "
                 f"L{wx + WINDOW_W / 2 + 14} {wy + WINDOW_H / 2 + 8} Z", STONE_LIGHT)
    body += rect(wx - WINDOW_W / 2 - 22, wy + WINDOW_H / 2 + 2, WINDOW_W + 44, 14, STONE_LIGHT, rx=3, sw=3)
    # The arrow slits of the stair inside.
    for y in SLITS_Y:
        body += path(f"M{SLITS_X - SLIT_W / 2 - 5} {y + SLIT_H / 2 + 5} L{SLITS_X - SLIT_W / 2 - 5} {y - SLIT_H / 2 + 4} "
                     f"Q{SLITS_X} {y - SLIT_H / 2 - 12} {SLITS_X + SLIT_W / 2 + 5} {y - SLIT_H / 2 + 4} "
                     f"L{SLITS_X + SLIT_W / 2 + 5} {y + SLIT_H / 2 + 5} Z", STONE_LIGHT, sw=2.5)
        body += rect(SLITS_X - SLIT_W / 2, y - SLIT_H / 2, SLIT_W, SLIT_H, NIGHT, rx=SLIT_W / 2, sw=2.5)
    # The bell's bracket beside it.
    bx, by = BELL_AT
    body += rect(bx - 8, by - 30, 30, 14, IRON_DARK, rx=3, sw=3) + line(bx, by - 16, bx, by, IRON_DARK, 5)
    body += line(bx + 22, by - 16, x1 - 4, by - 30, IRON_DARK, 5)
    # The ground, the path and a few tufts.
    body += rect(-4, GROUND_Y - 6, w + 8, h - GROUND_Y + 10, GROUND)
    body += path(f"M0 {GROUND_Y + 10} Q300 {GROUND_Y + 30} 560 {GROUND_Y + 16} T{w} {GROUND_Y + 22}", "none",
                 GROUND_DARK, 6)
    # The knoll behind the path where the archer waits.
    kx, ky = ARCHER_AT
    body += path(f"M{kx - 110} {GROUND_Y - 4} Q{kx} {2 * ky + 8 - GROUND_Y} {kx + 110} {GROUND_Y - 4} Z", GROUND)
    body += ellipse(kx + 6, ky + 2, 44, 6, GROUND_DARK, stroke=None, opacity=0.6)
    for tx in (20, 170, 260, 420, 530, 700, 940):
        body += path(f"M{tx} {GROUND_Y - 4} l6 -16 l4 14 l6 -12 l4 14", "none", GRASS, 4)
    # The tree the bird sits in.
    t = TREE_X
    body += path(f"M{t - 18} {GROUND_Y} Q{t - 10} 420 {t - 14} 300 L{t + 14} 300 Q{t + 10} 420 {t + 22} {GROUND_Y} Z", WOOD)
    body += path(f"M{t + 8} 330 Q{t + 40} 300 {BIRD_AT[0] + 30} {BIRD_AT[1] + 10}", "none", OUTLINE, 14)
    body += path(f"M{t + 8} 330 Q{t + 40} 300 {BIRD_AT[0] + 30} {BIRD_AT[1] + 10}", "none", WOOD, 7)
    for cx, cy, r in ((t - 40, 250, 58), (t + 20, 200, 62), (t - 70, 180, 44), (t + 10, 130, 50)):
        body += circle(cx, cy, r, LEAF)
    for cx, cy, r in ((t - 56, 262, 18), (t + 30, 226, 20), (t - 10, 150, 16)):
        body += circle(cx, cy, r, LEAF_DARK, stroke=None)
    lib.graphic("s6_backdrop", w, h, body, defs=defs)


# Characters --------------------------------------------------------------------

def feet(lib, name, body, w=160, h=240, fx=80):
    lib.figure(name, w, h, body, (fx, h - 8))


def mark(kind):
    if kind == "!":
        return alarm_card()
    q = "M-10 -34 Q-10 -48 2 -48 Q14 -48 12 -36 Q10 -28 2 -24 L2 -18"
    return rect(-18, -54, 36, 58, P["white"], rx=10, sw=3) + path(q, "none", OUTLINE, 6) + circle(2, -8, 4, OUTLINE,
                                                                                                  stroke=None)


def guard_dozing():
    g = guard()
    # Eyes shut under the helmet: he dozes over his spear.
    g += rect(-14, -138, 12, 8, P["skin"], stroke=None) + rect(3, -138, 12, 8, P["skin"], stroke=None)
    g += path("M-13 -134 Q-8 -130 -3 -134 M4 -134 Q9 -130 14 -134", "none", sw=2.5)
    return g


def guard_running(step):
    legs = [(-26, 0, -12, -58), (24, -6, 12, -58)] if step else [(-6, -6, -12, -58), (8, 0, 12, -58)]
    b = ""
    for fx, fy, hx, hy in legs:
        b += line(hx, hy, fx, fy - 8, OUTLINE, 16) + line(hx, hy, fx, fy - 8, "#55504a", 9)
        b += ellipse(fx + 4, fy - 5, 13, 7, "#3b342c")
    b += path("M-32 -108 L32 -108 L36 -52 L-36 -52 Z", P["enemy"])
    b += rect(-36, -70, 72, 9, "#3b342c", rx=3, sw=3)
    b += circle(4, -134, 24, P["skin"]) + path("M-24 -140 Q4 -178 32 -140 Z", P["iron"])
    b += circle(12, -134, 3, OUTLINE, stroke=None) + circle(22, -134, 3, OUTLINE, stroke=None)
    b += ellipse(16, -120, 6, 5, OUTLINE, stroke=None)
    return group(b, rotate=8)


def archer(pose):
    """The hero's friend: a green hood and a longbow."""
    b = ""
    for side in (-1, 1):
        b += line(side * 12, -58, side * 14, -10, OUTLINE, 16) + line(side * 12, -58, side * 14, -10, "#6b4a2e", 9)
        b += ellipse(side * 18, -6, 13, 7, WOOD_DARK)
    b += path("M-30 -106 L30 -106 L36 -50 L-36 -50 Z", ARCHER)
    b += rect(-34, -70, 68, 9, WOOD_DARK, rx=3, sw=3)
    b += rect(-44, -118, 16, 56, WOOD, rx=6, sw=3)  # quiver
    for fx in (-40, -34):
        b += line(fx, -118, fx - 4, -134, OUTLINE, 3) + poly([(fx - 8, -134), (fx, -134), (fx - 4, -142)], P["white"],
                                                              sw=1.5)
    b += circle(0, -132, 24, P["skin"])
    b += path("M-28 -126 Q-30 -170 0 -166 Q30 -170 28 -126 Q14 -150 0 -150 Q-14 -150 -28 -126 Z", ARCHER_DARK)
    b += circle(-7, -132, 3, OUTLINE, stroke=None) + circle(9, -132, 3, OUTLINE, stroke=None)
    b += path("M-7 -120 Q1 -114 9 -120", "none", sw=2.5)
    # The bow: held low at rest, raised and drawn towards the tower window.
    angle = {"rest": 20, "raise": -20, "draw": -40, "shot": -40}[pose]
    bow = path("M0 -70 Q34 0 0 70", "none", OUTLINE, 9) + path("M0 -70 Q34 0 0 70", "none", WOOD, 5)
    pull = {"rest": 0, "raise": -6, "draw": -30, "shot": 0}[pose]
    bow += path(f"M0 -70 L{pull} 0 L0 70", "none", "#e8e2d0", 2)
    if pose == "draw":
        bow += line(pull, 0, 60, 0, OUTLINE, 4) + poly([(58, -6), (72, 0), (58, 6)], IRON, sw=2)
    b += line(10, -96, 44, -80, OUTLINE, 14) + line(10, -96, 44, -80, ARCHER, 7) + circle(44, -80, 7, P["skin"], sw=3)
    b += group(bow, 50, -82, rotate=angle)
    return b


def characters(lib):
    feet(lib, "s6_guard_doze", guard_dozing())
    feet(lib, "s6_guard_alarm", guard() + group(mark("!"), 0, -196), h=280)
    feet(lib, "s6_guard_run_a", guard_running(True))
    feet(lib, "s6_guard_run_b", guard_running(False))
    # The dropped dagger is its item picture lying on its side, over its shadow.
    w, h, dropped, (ox, oy) = in_scene("s6dagger", 0.76, (8, 36, 106, 48), foot=(60, 84), turn=90)
    shadow = ellipse(w / 2, oy - 8, w / 2, 10, "#26305a", stroke=None, opacity=0.45)
    lib.graphic("s6_dagger", w, h, shadow + dropped, origin=(ox, oy))
    for pose in ("rest", "raise", "draw", "shot"):
        feet(lib, f"s6_archer_{pose}", archer(pose), w=220, fx=90)


def window_guard():
    """The window guard's head and shoulders over the sill."""
    b = path("M-40 60 L-36 18 Q0 6 36 18 L40 60 Z", P["enemy"])
    b += circle(0, -8, 24, P["skin"]) + path("M-28 -14 Q0 -52 28 -14 Z", P["iron"])
    b += circle(-8, -8, 3, OUTLINE, stroke=None) + circle(9, -8, 3, OUTLINE, stroke=None)
    b += path("M-9 6 L10 6", "none", sw=3)
    b += line(44, 60, 44, -40, P["wood_dark"], 6) + poly([(36, -40), (52, -40), (44, -64)], P["iron"], sw=3)
    return b


def window_pictures(lib):
    w, h = WINDOW_W + 40, WINDOW_H + 130
    ox, oy = w / 2, 110 + WINDOW_H / 2  # the opening's centre

    def opening(inside):
        top = 110
        o = path(f"M{ox - WINDOW_W / 2} {top + WINDOW_H} L{ox - WINDOW_W / 2} {top + 24} "
                 f"Q{ox} {top - 24} {ox + WINDOW_W / 2} {top + 24} L{ox + WINDOW_W / 2} {top + WINDOW_H} Z", NIGHT)
        return o + inside + rect(ox - WINDOW_W / 2 - 6, top + WINDOW_H - 4, WINDOW_W + 12, 12, STONE_LIGHT, rx=3, sw=3)

    guard_in = group(window_guard(), ox - 8, oy + 4)
    lib.graphic("s6_window_guard", w, h, opening(guard_in), origin=(ox, oy))
    lib.graphic("s6_window_exclaim", w, h, opening(guard_in) + group(mark("!"), ox - 8, oy - 52), origin=(ox, oy))
    candle = rect(ox + 20, oy + 30, 12, 26, "#f3ead8", rx=2, sw=2) + path(
        f"M{ox + 26} {oy + 12} Q{ox + 34} {oy + 24} {ox + 26} {oy + 30} Q{ox + 18} {oy + 24} {ox + 26} {oy + 12} Z",
        CANDLE, sw=2)
    lib.graphic("s6_window_empty", w, h, opening(circle(ox + 26, oy + 26, 26, CANDLE, stroke=None, opacity=0.2) + candle),
                origin=(ox, oy))


def descent_art(lib):
    """The window guard's helmet and spear point, as seen passing an arrow slit."""
    b = line(10, -20, 10, 22, P["wood_dark"], 3) + poly([(6, -20), (14, -20), (10, -30)], P["iron"], sw=1.5)
    b += rect(-8, 6, 16, 16, P["enemy"], rx=3, sw=2)
    b += path("M-9 8 Q-9 -10 0 -10 Q9 -10 9 8 Z", P["iron"], sw=2)
    lib.graphic("s6_guard_in_slit", 40, 60, group(b, 18, 32, scale=0.85), origin=(18, 32))


def descent_class(lib):
    # From the bell's second tick to its third (48 frames at 12 a second) the
    # guard goes down the stair, past each slit in turn; then he is gone.
    wx, wy = WINDOW
    keys = []
    per = 16
    for i, y in enumerate(SLITS_Y):
        top, bottom = y - SLIT_H / 2 + 12 - wy, y + SLIT_H / 2 - 18 - wy
        keys.append(key(1 + i * per, graphic="s6_guard_in_slit", x=SLITS_X - wx, y=top, tween=True))
        keys.append(key(i * per + per - 2, graphic="s6_guard_in_slit", x=SLITS_X - wx, y=bottom))
        keys.append(key(i * per + per))
    lib.clip("S6_GUARD_DESCENDS", frames=per * len(SLITS_Y) + 1, actions={per * len(SLITS_Y) + 1: "stop"},
             layers=[layer("guard", *keys)])


def door_pictures(lib):
    w, h = DOOR_W, DOOR_H
    arch = f"M0 {h} L0 44 Q{w / 2} -10 {w} 44 L{w} {h} Z"
    leaf = path(arch, VIOLET_DARK)
    for x in (w / 4, w / 2, 3 * w / 4):
        leaf += line(x, 18 if x == w / 2 else 26, x, h - 4, "#362866", 3)
    leaf += rect(0, 124, w, 10, IRON_DARK, sw=2.5) + rect(0, h - 30, w, 10, IRON_DARK, sw=2.5)
    # The design: three shapes as large as the leaf allows, their corners
    # picked out in white.
    design = rect(6, 44, w - 12, 72, "#2b2150", rx=8, sw=3)
    design += polygon(26, 82, 20, 5, POINTER_COLOURS["yellow"], sw=3)
    design += polygon(w / 2, 80, 20, 4, POINTER_COLOURS["red"], sw=3)
    design += polygon(w - 26, 84, 22, 3, POINTER_COLOURS["blue"], sw=3)
    lock = rect(w - 26, 146, 16, 24, BRASS, rx=3, sw=2.5) + circle(w - 20, 156, 3, OUTLINE, stroke=None)
    lib.graphic("s6_door_locked", w, h, leaf + design + lock, origin=(w / 2, h))
    opened = path(arch, NIGHT) + poly([(0, h), (0, 44), (-16, 36), (-16, h + 4)], VIOLET_DARK, sw=3)
    for kind, name in (("!", "s6_door_guard_exclaim"), ("?", "s6_door_guard_question")):
        body = opened + group(guard(), w / 2 + 8, h - 2, scale=0.9) + group(mark(kind), w / 2 + 8, 0)
        lib.graphic(name, w + 40, h + 70, group(body, 24, 64), origin=(w / 2 + 24, h + 64))


def horse_head(x, y, angle, awake):
    """A horse's head about its jaw at (x, y), the muzzle pointing right."""
    h = path("M-10 -14 Q8 -30 34 -22 L58 -12 Q70 -6 66 6 Q60 14 44 12 L8 12 Q-14 10 -10 -14 Z", HORSE)
    h += path("M50 -10 Q68 -6 66 6 Q60 14 46 12 Z", HORSE_DARK, sw=2.5) + circle(58, 0, 2.5, OUTLINE, stroke=None)
    h += poly([(-2, -18), (4, -38), (12, -20)], HORSE, sw=3)
    if awake:
        h += circle(18, -12, 6, P["white"], sw=2) + circle(20, -12, 2.5, OUTLINE, stroke=None)
    else:
        h += path("M12 -12 Q18 -7 24 -12", "none", sw=2.5)
    return group(h, x, y, rotate=angle)


def horse(pose):
    """The horse: asleep lying down, startled with its head up, or galloping."""
    b = ""
    if pose in ("sleep", "surprised"):
        b += path("M-84 -40 Q-118 -40 -122 -6", "none", OUTLINE, 13) + path("M-84 -40 Q-118 -40 -122 -6", "none",
                                                                             MANE, 7)
        b += ellipse(0, -36, 88, 34, HORSE)
        b += path("M-70 -8 Q-40 2 -10 -4", "none", OUTLINE, 16) + path("M-70 -8 Q-40 2 -10 -4", "none", HORSE_DARK, 9)
        b += path("M30 -8 Q70 2 100 -2", "none", OUTLINE, 16) + path("M30 -8 Q70 2 100 -2", "none", HORSE_DARK, 9)
        b += ellipse(104, -4, 9, 7, MANE, sw=2.5)
        if pose == "sleep":
            neck = "M56 -56 Q92 -60 104 -30"
            b += path(neck, "none", OUTLINE, 34) + path(neck, "none", HORSE, 26)
            b += path("M50 -70 Q88 -76 104 -48", "none", MANE, 8)
            b += horse_head(104, -22, 18, False)
            for i, (zx, zy) in enumerate(((112, -78), (126, -104), (112, -134))):
                size = 9 + 3 * i
                b += path(f"M{zx} {zy} l{size} 0 l{-size} {size} l{size} 0", "none", P["white"], 3)
        else:
            neck = "M54 -54 Q80 -90 88 -118"
            b += path(neck, "none", OUTLINE, 34) + path(neck, "none", HORSE, 26)
            b += path("M46 -66 Q70 -100 78 -128", "none", MANE, 8)
            b += horse_head(86, -124, -10, True)
            b += group(mark("!"), 60, -170, scale=0.8)
    else:
        step = pose == "run_a"
        b += path("M-84 -104 Q-120 -110 -128 -72", "none", OUTLINE, 13) + path("M-84 -104 Q-120 -110 -128 -72",
                                                                                 "none", MANE, 7)
        legs = [(-56, -70, -84, -8), (-40, -70, -20, -4), (46, -70, 76, -6), (60, -70, 40, -4)] if step else \
            [(-56, -70, -50, -4), (-40, -70, -34, -4), (46, -70, 40, -4), (60, -70, 70, -4)]
        for x0, y0, x1, y1 in legs:
            b += line(x0, y0, x1, y1, OUTLINE, 16) + line(x0, y0, x1, y1, HORSE_DARK, 9)
        b += ellipse(0, -96, 86, 32, HORSE)
        neck = "M60 -110 Q84 -134 96 -150"
        b += path(neck, "none", OUTLINE, 34) + path(neck, "none", HORSE, 26)
        b += path("M52 -124 Q76 -150 86 -164", "none", MANE, 8)
        b += horse_head(96, -150, 20, True)
    return group(b, scale=0.88)


def horse_pictures(lib):
    for pose in ("sleep", "surprised", "run_a", "run_b"):
        lib.graphic(f"s6_horse_{pose}", 380, 240, group(horse(pose), 150, 228), origin=(150, 228))


def bird(with_worm):
    b = ellipse(0, 0, 30, 22, "#5a7fd6") + ellipse(-6, 4, 16, 11, "#3f5fb0", sw=2.5)
    b += circle(22, -18, 15, "#5a7fd6") + circle(26, -22, 3, OUTLINE, stroke=None)
    b += poly([(-26, -6), (-48, -14), (-44, 6)], "#3f5fb0", sw=3)
    b += line(-6, 20, -8, 34, OUTLINE, 3) + line(6, 20, 8, 34, OUTLINE, 3)
    if with_worm:
        b += poly([(34, -20), (50, -14), (34, -10)], P["warm"], sw=2.5)
        b += path("M48 -14 Q58 -4 52 6 Q46 14 54 20", "none", OUTLINE, 9) + path("M48 -14 Q58 -4 52 6 Q46 14 54 20",
                                                                                    "none", "#e48a9a", 5)
    else:
        b += poly([(34, -22), (52, -16), (34, -12)], P["warm"], sw=2.5)
    return b


def small_things(lib):
    lib.graphic("s6_bird_key", 130, 100, group(bird(False), 54, 60), origin=(54, 60))
    lib.graphic("s6_bird_worm", 130, 100, group(bird(True), 54, 60), origin=(54, 60))
    # The key, the worm and the crab are their item pictures.
    lib.graphic("s6_key", *in_scene("s6key", 0.62, (14, 36, 92, 48), foot=(60, 60)))
    lib.graphic("s6_worm", *in_scene("s6worm", 0.6, (6, 54, 108, 48), foot=(60, 86)))
    stone = path("M-46 0 Q-50 -34 -12 -42 Q30 -46 46 -14 Q50 0 46 0 Z", "#8f93b8")
    stone += path("M-26 -28 Q-10 -36 8 -32", "none", "#b9bcd8", 4)
    lib.graphic("s6_stone", 104, 56, group(stone, 52, 52), origin=(52, 52))
    turned = path("M-46 -2 Q-40 -30 -4 -30 Q36 -30 48 -2 Z", "#7c80a8") + path("M-30 -10 L30 -10", "none",
                                                                                  "#5f6390", 3)
    lib.graphic("s6_stone_turned", 104, 56, group(turned, 52 + 40, 52, scale=0.9), origin=(52, 52))
    lib.graphic("s6_crab", *in_scene("s6crab", 0.75, (2, 12, 116, 94), foot=(60, 96)))
    vines = ""
    for x, sway in ((10, 8), (30, -6), (46, 6)):
        d = f"M{x} {GROUND_Y - VINES[1]} Q{x + sway} 220 {x - sway} 120 Q{x + sway} 60 {x} 0"
        vines += path(d, "none", OUTLINE, 9) + path(d, "none", LEAF_DARK, 5)
    for i, y in enumerate(range(16, GROUND_Y - VINES[1], 30)):
        lx = 8 + (i * 17) % 40
        vines += ellipse(lx, y, 10, 6, LEAF, sw=2)
    lib.graphic("s6_vines", 60, GROUND_Y - VINES[1] + 6, vines)


def bell_pictures(lib):
    b = path("M-26 40 Q-26 4 0 2 Q26 4 26 40 L34 52 L-34 52 Z", "#b8b2e6")
    b += rect(-6, -8, 12, 12, IRON, rx=3, sw=2.5) + circle(0, 58, 8, "#8d86c8", sw=3)
    b += path("M-14 22 Q-12 12 -4 10", "none", P["white"], 4)
    lib.graphic("s6_bell", 80, 80, group(b, 40, 10), origin=(40, 2))
    rings = ""
    for r in (44, 64):
        rings += path(f"M{-r} {30 - r * 0.3} Q{-r - 10} 30 {-r} {30 + r * 0.3}", "none", P["warm"], 5)
        rings += path(f"M{r} {30 - r * 0.3} Q{r + 10} 30 {r} {30 + r * 0.3}", "none", P["warm"], 5)
    lib.graphic("s6_bell_rings", 180, 80, group(rings, 90, 10), origin=(90, 10))


def closet_pictures(lib):
    w, h = 84, 96
    frame = rect(0, 0, w, h, STONE_LIGHT, rx=6)
    inside = rect(8, 8, w - 16, h - 16, "#241d44", rx=3, sw=3)
    leaf = rect(8, 8, w - 16, h - 16, WOOD, rx=3, sw=3) + line(w / 2, 12, w / 2, h - 12, WOOD_DARK, 3)
    keyhole = rect(w / 2 + 6, h / 2 - 14, 18, 28, BRASS, rx=4, sw=2.5) + circle(w / 2 + 15, h / 2 - 4, 3.5, OUTLINE,
                                                                                   stroke=None)
    keyhole += rect(w / 2 + 13.5, h / 2 - 2, 3, 9, OUTLINE, stroke=None)
    lib.graphic("s6_closet_locked", w, h, frame + leaf + keyhole, origin=(w / 2, h / 2))
    swung = poly([(8, 8), (-14, 0), (-14, h), (8, h - 8)], WOOD, sw=3)
    lock_face = rect(16, 20, w - 32, h - 40, IRON, rx=6, sw=2.5)
    for i, (colour, sides) in enumerate(DIALS):
        lock_face += polygon(28 + i * 14, h / 2, 7, sides, POINTER_COLOURS[colour], dots=False, sw=1.5)
    lib.graphic("s6_closet_open", w + 20, h, group(frame + inside + lock_face + swung, 18, 0), origin=(w / 2 + 18, h / 2))
    plate_aside = rect(w - 24, 14, 10, h - 28, IRON, rx=3, sw=2)
    lib.graphic("s6_closet_solved", w + 20, h, group(frame + inside + plate_aside + swung, 18, 0),
                origin=(w / 2 + 18, h / 2))
    base = rect(-14, 18, 28, 18, IRON_DARK, rx=4, sw=2.5)

    def lever(angle):
        arm = line(0, 0, 0, -30, OUTLINE, 10) + line(0, 0, 0, -30, WOOD, 5) + circle(0, -32, 8, P["warm"], sw=3)
        return base + group(arm, 0, 24, rotate=angle)

    lib.graphic("s6_switch_up", 60, 80, group(lever(-30), 30, 48), origin=(30, 48))
    lib.graphic("s6_switch_down", 60, 80, group(lever(150), 30, 48), origin=(30, 48))


def arrow_pictures(lib):
    arrow = line(-40, 0, 24, 0, OUTLINE, 6) + line(-40, 0, 24, 0, WOOD, 3)
    arrow += poly([(22, -7), (38, 0), (22, 7)], IRON, sw=2.5)
    arrow += poly([(-40, 0), (-52, -9), (-46, 0), (-52, 9)], P["white"], sw=2)
    trail = path("M-44 2 Q-70 14 -96 8", "none", OUTLINE, 7) + path("M-44 2 Q-70 14 -96 8", "none", "#8fb060", 4)
    lib.graphic("s6_arrow_flying", 150, 40, group(arrow + trail, 106, 20), origin=(106, 20))
    # Stuck in the wall under the window, the vine rope hanging to the ground.
    drop = GROUND_Y - ROPE_TOP[1]
    rope = ""
    for y in range(10, drop - 10, 22):
        rope += ellipse(0, y, 6, 12, "#c2d46a", sw=2.5)
    stuck = line(-34, -2, 0, 0, OUTLINE, 7) + line(-34, -2, 0, 0, WOOD, 3)
    stuck += poly([(-34, -2), (-46, -12), (-40, -2), (-46, 10)], P["white"], sw=2)
    lib.graphic("s6_arrow_rope", 60, drop + 10, group(rope + stuck, 44, 4), origin=(44, 4))


# Classes -----------------------------------------------------------------------

def props(lib):
    lib.clip("S6_WINDOW", frames=3, labels={"guard": 1, "exclaim": 2, "no_guard": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("picture", key(1, graphic="s6_window_guard"), key(2, graphic="s6_window_exclaim"),
                           key(3, graphic="s6_window_empty")),
                     layer("stair", key(1), inst(3, "s6_guard_descends", "S6_GUARD_DESCENDS"))])
    descent_class(lib)
    lib.labelled("S6_DOOR", [("locked", "s6_door_locked"), ("guard_exclaim", "s6_door_guard_exclaim"),
                              ("guard_question", "s6_door_guard_question")])
    lib.labelled("S6_BIRD", [("with_key", "s6_bird_key"), ("with_worm", "s6_bird_worm")])
    lib.labelled("S6_STONE", [("not_turned", "s6_stone"), ("turned", "s6_stone_turned")])
    lib.still("S6_WORM", "s6_worm")
    lib.still("S6_CRAB", "s6_crab")
    lib.still("S6_VINES", "s6_vines")
    lib.labelled("S6_SWITCH", [("open", "s6_switch_up"), ("closed", "s6_switch_down")])
    lib.clip("S6_PUZZLE_DOOR", frames=3, labels={"locked": 1, "open": 2, "solved": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("closet", key(1, graphic="s6_closet_locked"), key(2, graphic="s6_closet_open"),
                           key(3, graphic="s6_closet_solved")),
                     layer("switch", key(1), inst(3, "s6_switch1", "S6_SWITCH", x=0, y=-8))])
    # The bell swings out and back and comes to rest on "normal".
    swing = [(1, 0), (2, 0), (5, 24), (9, -20), (13, 16), (17, -10), (21, 6), (24, 0)]
    bell_keys = []
    for f, r in swing:
        k = key(f, graphic="s6_bell", rotation=r)
        if 1 < f < 24:
            k["tween"] = True
        bell_keys.append(k)
    lib.clip("S6_BELL", frames=24, labels={"normal": 1, "ring": 2}, actions={1: "stop", 24: {"goto_and_stop": 1}},
             layers=[layer("bell", *bell_keys), layer("rings", key(1), key(4, graphic="s6_bell_rings"), key(20))])


def animations(lib):
    x = lambda stage_x: stage_x - HERO_START  # noqa: E731
    rope_x = ROPE_TOP[0]
    hero_keys = moving("hero", "HERO", [
        (1, 0, 0), (2, 0, 0, TURNED), (14, x(HERO_AT_KEY), 0, TURNED), (15, x(HERO_AT_KEY), 0),   # over to the key
        (16, x(HERO_AT_KEY), 0), (39, x(HERO_AT_TOWER), 0), (40, x(HERO_AT_TOWER), 0),     # to the tower
        (41, x(HERO_AT_TOWER), 0, TURNED), (50, x(rope_x), 0, TURNED),                      # to the rope
        (51, x(rope_x), 0), (66, x(rope_x), -CLIMB), (67, x(rope_x), -CLIMB)])             # up it
    lib.clip("S6_HERO_ANIM", frames=67,
             labels={"no_action": 1, "action1": 2, "action2": 15, "action3": 16, "action4": 40, "action5": 41,
                     "end": 67},
             layers=[layer("hero", *hero_keys)])
    # The horse wakes, rears its head and gallops off to the right.
    run = [key(9, instance="s6_horse", **{"class": "S6_HORSE"}, tween=True),
           key(27, instance="s6_horse", **{"class": "S6_HORSE"}, x=STAGE_W + 200 - HORSE_AT[0])]
    lib.clip("S6_HORSE_ANIM", frames=28, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("horse", inst(1, "s6_horse", "S6_HORSE"), *run,
                           inst(28, "s6_horse", "S6_HORSE", x=STAGE_W + 200 - HORSE_AT[0]))])
    lib.clip("S6_HORSE", frames=6, labels={"sleep": 1, "surprised": 2, "run": 3},
             actions={1: "stop", 2: "stop", 6: {"goto_and_play": "run"}},
             layers=[layer("pose", key(1, graphic="s6_horse_sleep"), key(2, graphic="s6_horse_surprised"),
                           key(3, graphic="s6_horse_run_a"), key(5, graphic="s6_horse_run_b"))])
    # The horse guard startles, drops his dagger and runs after the horse;
    # frame 24 is his place once the dagger has been taken.
    off = STAGE_W + 120 - HORSEGUARD_AT[0]
    guard_keys = [key(1, graphic="s6_guard_doze"), key(2, graphic="s6_guard_alarm"),
                  key(3, graphic="s6_guard_alarm", x=0, tween=True), key(6, graphic="s6_guard_alarm", x=14)]
    for i, f in enumerate(range(7, 22, 2)):
        k = key(f, graphic="s6_guard_run_a" if i % 2 == 0 else "s6_guard_run_b", x=14 + (off - 14) * (f - 7) / 15)
        guard_keys.append(k)
    guard_keys.append(key(23))
    lib.clip("S6_HORSEGUARD_ANIM", frames=24, labels={"no_action": 1, "exclaim": 2, "action1": 3, "end": 23},
             actions={1: "stop", 2: "stop", 24: "stop"},
             layers=[layer("dagger", key(1), key(6, graphic="s6_dagger", x=-10), key(24)),
                     layer("guard", *guard_keys)])
    lib.clip("S6_ARCHER", frames=5, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("archer", key(1, graphic="s6_archer_rest"), key(2, graphic="s6_archer_raise"),
                           key(3, graphic="s6_archer_draw"), key(5, graphic="s6_archer_shot"))])
    # The arrow flies from the bow to the wall under the window and rests at "end".
    ax, ay = BOW_AT
    tx, ty = ROPE_TOP
    flight = [key(1)]
    for i, f in enumerate(range(2, 9)):
        t = (f - 2) / 6
        fx = ax + (tx - ax) * t
        fy = ay + (ty - ay) * t - 120 * math.sin(math.pi * t)
        flight.append(key(f, graphic="s6_arrow_flying", x=round(fx - ax), y=round(fy - ay),
                          rotation=round(math.degrees(math.atan2((ty - ay) - 120 * math.pi * math.cos(math.pi * t),
                                                                 tx - ax)))))
    flight.append(key(9, graphic="s6_arrow_rope", x=tx - ax, y=ty - ay))
    lib.clip("S6_ARROW_ANIM", frames=9, labels={"no_action": 1, "action1": 2, "end": 9},
             actions={1: "stop", 9: "stop"}, layers=[layer("arrow", *flight)])
    # The key drops from the bird's beak to the path and rests at "end".
    bx, by = BIRD_AT[0] + 44, BIRD_AT[1] - 20
    lx, ly = KEY_LANDS
    fall = [key(1, graphic="s6_key")]
    for f in range(2, 9):
        t = (f - 2) / 6
        fall.append(key(f, graphic="s6_key", x=round((lx - bx) * t), y=round((ly - by) * t * t), rotation=60 * t * 6))
    fall.append(key(9, graphic="s6_key", x=lx - bx, y=ly - by, rotation=10))
    lib.clip("S6_KEY1_ANIM", frames=9, labels={"no_action": 1, "action1": 2, "end": 9},
             actions={1: "stop", 9: "stop"}, layers=[layer("key", *fall)])


# The pointer lock --------------------------------------------------------------

def lock_art(lib):
    x0, y0, w, h = LOCK
    dim_graphic(lib, "s6p_dim", "#0c0a20", 0.62)
    plate = rect(3, 3, w - 6, h - 6, WOOD_DARK, rx=20, sw=4) + rect(20, 20, w - 40, h - 40, "#5b63a6", rx=14, sw=3)
    for px, py in ((40, 40), (w - 40, 40), (40, h - 40), (w - 40, h - 40)):
        plate += circle(px, py, 8, "#3a3f78", sw=2.5)
    for i, (colour, _) in enumerate(DIALS):
        cx, cy = dial_x(i) - x0, DIAL_Y - y0
        plate += circle(cx, cy, DIAL_R + 10, POINTER_COLOURS[colour], sw=4)
        plate += circle(cx, cy, DIAL_R - 2, "#f3eefc", sw=3)
        for n in range(1, 11):
            a = math.radians((n - 1) * 36)
            mx, my = cx + (DIAL_R - 11) * math.sin(a), cy - (DIAL_R - 11) * math.cos(a)
            nx, ny = cx + (DIAL_R - 34) * math.sin(a), cy - (DIAL_R - 34) * math.cos(a)
            plate += circle(round(mx, 1), round(my, 1), 4, OUTLINE, stroke=None)
            plate += digits(str(n), round(nx, 1), round(ny, 1), 22, OUTLINE, 4)
        plate += circle(dial_x(i) - x0, BUTTON_Y - y0, BUTTON / 2 + 8, "#3a3f78", sw=2.5)
    lib.graphic("s6p_plate", w, h, plate)
    # Each pointer turns on a hub of its shape, and its button bears the same
    # shape: which button moves which pointer does not hang on colour alone.
    for colour, sides in DIALS:
        fill = POINTER_COLOURS[colour]
        needle = poly([(-9, 8), (-9, -30), (-16, -30), (0, -(DIAL_R - 46)), (16, -30), (9, -30), (9, 8)], fill, sw=3)
        needle += polygon(0, 0, 22, sides, fill, dots=False, sw=3)
        needle += circle(0, 0, 4, OUTLINE, stroke=None)
        lib.graphic(f"s6p_pointer_{colour}", 60, DIAL_R + 20, group(needle, 30, DIAL_R - 12), origin=(30, DIAL_R - 12))
        r = BUTTON / 2
        face = circle(r, r + 4, r - 4, OUTLINE, stroke=None) + circle(r, r, r - 4, fill, sw=4)
        face += polygon(r, r + 3, 19, sides, P["white"], dots=False, sw=3)
        face += path(f"M{r - 27} {r - 12} A 30 30 0 0 1 {r + 22} {r - 20}", "none", P["white"], 5)
        face += poly([(r + 14, r - 28), (r + 30, r - 22), (r + 18, r - 10)], P["white"], sw=2)
        lib.graphic(f"s6p_btn_{colour}", BUTTON, BUTTON + 4, face, origin=(r, r))


def lock_classes(lib):
    for colour in POINTER_COLOURS:
        cls = f"{colour.upper()}_POINTER"
        lib.clip(cls, frames=10, actions={n: "stop" for n in range(1, 11)},
                 layers=[layer("needle", *[key(n, graphic=f"s6p_pointer_{colour}", rotation=(n - 1) * 36)
                                           for n in range(1, 11)])])
        lib.still(f"S6_{colour.upper()}_BTN", f"s6p_btn_{colour}")
    x0, y0, w, h = LOCK
    layers = [layer("dim", key(1, graphic="s6p_dim")), layer("plate", key(1, graphic="s6p_plate", x=x0, y=y0))]
    for i, (colour, _) in enumerate(DIALS):
        layers.append(layer(f"s6_{colour}_pointer", inst(1, f"s6_{colour}_pointer", f"{colour.upper()}_POINTER",
                                                         x=dial_x(i), y=DIAL_Y)))
        layers.append(layer(f"s6_{colour}_btn", inst(1, f"s6_{colour}_btn", f"S6_{colour.upper()}_BTN",
                                                     x=dial_x(i), y=BUTTON_Y)))
    # Solved, the lock is left only through its OK button.
    layers.append(close_button(x0 + w - 26, y0 + 26, gone_when_solved=True))
    layers.append(ok_button(x0 + w / 2, y0 + h - 52))
    layers.append(caption(x0 + 40, y0 + 34, w - 120, hint=("s6p_hint", "Count the corners of the shapes on the door."),
                          solved=("s6p_open", "The closet's lock is open!")))
    lib.clip("S6_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


# The scene frame ---------------------------------------------------------------

def scene(lib):
    frame = SceneFrame(F)
    placed, zone = frame.placed, frame.zone_around

    bx, by = BIRD_AT
    layers = [
        layer("s6_backdrop", key(F, graphic="s6_backdrop"), key(F + 1)),
        placed("s6_vines", "S6_VINES", *VINES),
        placed("s6_window", "S6_WINDOW", *WINDOW),
        placed("s6_bell", "S6_BELL", *BELL_AT),
        placed("s6_puzzle_door", "S6_PUZZLE_DOOR", *CLOSET),
        placed("s6_door", "S6_DOOR", DOOR_X, GROUND_Y),
        *[placed(name, "CRATE", cx, cy) for name, (cx, cy) in CRATES.items()],
        placed("s6_crab", "S6_CRAB", STONE_AT[0] - 6, STONE_AT[1] - 4),
        placed("s6_stone", "S6_STONE", *STONE_AT),
        placed("s6_worm", "S6_WORM", *WORM_AT),
        placed("s6_bird", "S6_BIRD", bx, by),
        placed("s6_key1_anim", "S6_KEY1_ANIM", bx + 44, by - 20),
        placed("s6_horse_anim", "S6_HORSE_ANIM", *HORSE_AT),
        placed("s6_horseguard_anim", "S6_HORSEGUARD_ANIM", *HORSEGUARD_AT),
        placed("s6_archer", "S6_ARCHER", *ARCHER_AT, scale=ARCHER_SCALE),
        placed("s6_arrow_anim", "S6_ARROW_ANIM", *BOW_AT),
        placed("s6_hero_anim", "S6_HERO_ANIM", HERO_START, GROUND_Y),
        # Hit zones, where the drawing is smaller than a finger.
        zone("ha_s6_worm", WORM_AT[0], WORM_AT[1] - 12, 80, 60),
        zone("ha_s6_bird", bx + 6, by - 4, 100, 80),
        zone("ha_s6_crab", STONE_AT[0] - 6, STONE_AT[1] - 22, 80, 60),
        zone("ha_s6_key1_anim", KEY_LANDS[0], KEY_LANDS[1] - 6, 80, 60),
        zone("ha_s6_arrow_anim", ROPE_TOP[0], (ROPE_TOP[1] + GROUND_Y) / 2, 70, GROUND_Y - ROPE_TOP[1] + 20),
        # The horse guard dozing, clear of the horse's head; then the dagger he drops.
        zone("ha_s6_horseguard_anim", HORSEGUARD_AT[0] + 10, GROUND_Y - 95, 80, 200),
        zone("ha_s6_dagger", HORSEGUARD_AT[0] - 9, GROUND_Y - 25, 96, 64),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (backdrop, characters, window_pictures, descent_art, door_pictures, horse_pictures, small_things, bell_pictures,
                 closet_pictures, arrow_pictures, lock_art):
        draw(lib)
    for build in (props, animations, lock_classes, scene):
        build(lib)
    lib.write("parts/scene06.json")


if __name__ == "__main__":
    main()
