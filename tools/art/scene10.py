#!/usr/bin/env python3
"""Draws scene 10, the astronomy room, with the telescope's control panel and
the colour chart as close-ups: assets/HRX_Android/parts/scene10.json and its
graphics in graphics/scene10/. (The planet discs, the view through the
telescope and the brick wall are drawn by scene10_closeups.py.)

The room in cross-section, two levels joined by a ladder through a hatch.
Upstairs on the gallery: the exit door in the left wall with the guard on
duty beside it, looking along the gallery to the ladder; the colour chart on
the wall, the telescope's control lectern, the telescope (its tube lying
level at first, over the small key on its hook), the cheese on a stool. On
the floor below: three windows (the middle one a locked niche), the mouse
trap, and the ladder; to the right, where the gallery ends, the crate.

The animations end on the frames the code relies on: the hero climbs to his
rest upstairs on 29, climbs down to 60, walks out of the door to 100, and to
the crate and back from 101 to 116 (setting it off on 108); the crate tips
over with a crash and lies still on 25; the guard walks to the gallery's
edge to look down at it and stands alert on 35, is frightened by the rat on
46 and has jumped down and run off by 106; the rat runs to the guard and
sits on 40; the telescope turns up to the skylight from "action1" and rests
on "end".

The chart gives each colour pair of the control panel its number: purple
29, orange 23, blue 37, yellow 36, pink 18, green 14 (a counter's frame n
shows n, frame 10 shows 0). Each colour also wears its shape on both, a
star, triangle, circle, square, diamond and cross in that order. The plaque
over the door shows the brick wall behind it, the bricks to push marked.

Run from anywhere: python3 tools/art/scene10.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, SceneFrame, caption, circle, close_button, dim_graphic,
                    ellipse, group, hero, inst, key, layer, line, ok_button, path, poly, rect, star, stones, text_key)

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene10"
F = 28  # the scene's frame on GameTimeline

WALL, WALL_DARK, WALL_DEEP = "#4a55a0", "#38428a", "#262d66"
STONE_LINE = "#3d4790"
GALLERY, GALLERY_DARK = "#6d55a8", "#4f3c84"
FLOOR_C, FLOOR_DARK = "#5c5588", "#48426c"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4f555b"
BRASS, BRASS_DARK = "#e0ae3c", "#a87a22"
NIGHT, NIGHT_TOP = P["night"], P["night_top"]
CHEESE, CHEESE_DARK = "#f6cf4a", "#d9a92a"
BRICK, BRICK_PUSHED = "#d8b784", "#7a5a30"  # as the wall behind the door draws them
RAT, RAT_DARK = "#8d8a94", "#66636e"

# Where things stand on the stage.
FLOOR = 590
UP = 300                     # the gallery's walking surface
GALLERY_END = 770            # right of it the room is open to the roof
HATCH = (505, 575)           # the ladder's opening in the gallery floor
LADDER_X = 540
HERO_START = 610
HERO_UP = 465                # where he rests upstairs
DOOR_X = 70
GUARD_POST = 160
GUARD_EDGE = 712             # where he looks down at the crate, clear of the cheese
CHART = (236, 40, 104, 120)  # x, y, w, h
LECTERN_X = 256
TEL_PIVOT = (412, 206)
KEY1 = (352, 228)            # the small key on its hook, under the level tube
CHEESE_X = 612
CRATE_X = 800
HERO_AT_CRATE = 745
WINDOW_XS = (110, 250, 390)  # window 1, the niche, window 3
WINDOW_Y = 372
TRAP_X = 200
PLAQUE = (8, 12, 124, 90)

COUNTER_COLOURS = [  # class, face, rim, the chart's number
    ("S10_PURPLE", "#a070d8", "#6a3fa0", "29"),
    ("S10_ORANGE", "#f39a3c", "#b8661c", "23"),
    ("S10_BLUE", "#5aa8e8", "#2f6fb0", "37"),
    ("S10_YELLOW", "#f4d54a", "#b89a1c", "36"),
    ("S10_PINK", "#f08cc0", "#b8548a", "18"),
    ("S10_GREEN", "#6cc56a", "#3a8a3a", "14"),
]
COLOUR_NAMES = ["Purple", "Orange", "Blue", "Yellow", "Pink", "Green"]
COLOUR_SHAPES = ["star", "triangle", "circle", "square", "diamond", "cross"]  # so no pair needs its colour to be found


def colour_badge(i, cx, cy, r=17):
    """The shape of colour pair i, in its colour on a parchment disc: the same on
    the chart and on the control panel."""
    face, k = COUNTER_COLOURS[i][1], r * 0.62
    shape = COLOUR_SHAPES[i]
    if shape == "star":
        mark = star(cx, cy, k * 1.15, k * 0.5, face, sw=2.5)
    elif shape == "triangle":
        mark = poly([(cx, cy - k), (cx + k, cy + k * 0.8), (cx - k, cy + k * 0.8)], face, sw=2.5)
    elif shape == "circle":
        mark = circle(cx, cy, k * 0.85, face, sw=2.5)
    elif shape == "square":
        mark = rect(cx - k * 0.8, cy - k * 0.8, k * 1.6, k * 1.6, face, sw=2.5)
    elif shape == "diamond":
        mark = poly([(cx, cy - k), (cx + k, cy), (cx, cy + k), (cx - k, cy)], face, sw=2.5)
    else:
        t = k * 0.38
        mark = poly([(cx - t, cy - k), (cx + t, cy - k), (cx + t, cy - t), (cx + k, cy - t), (cx + k, cy + t),
                     (cx + t, cy + t), (cx + t, cy + k), (cx - t, cy + k), (cx - t, cy + t), (cx - k, cy + t),
                     (cx - k, cy - t), (cx - t, cy - t)], face, sw=2.5)
    return circle(cx, cy, r, P["parchment"], sw=3) + mark

# The brick wall behind the door, as its close-up lays it out: rows of bricks
# (x, y, w, h in a 6 by 3 grid), numbered 1 to 7; the ones to push.
BRICKS = [(0, 0, 2, 1), (2, 0, 2, 1), (4, 0, 2, 1), (1, 1, 2, 1), (3, 1, 2, 1), (0, 2, 2, 1), (2, 2, 2, 1)]
PUSHED = (1, 2, 5)


def lerp(a, b, t):
    return round(a + (b - a) * t, 1)


# The room -----------------------------------------------------------------------

def room(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, WALL, stroke=None) + stones(0, 0, w, FLOOR, STONE_LINE)
    # The skylight the telescope looks through, and a tall window over the crate.
    b += circle(470, 58, 44, NIGHT, sw=5) + circle(470, 58, 44, "none", stroke=WALL_DEEP, sw=8)
    for sx, sy in ((455, 44), (486, 70), (478, 36)):
        b += star(sx, sy, 5, 2, "#fff6c0", stroke=None)
    b += path("M780 300 L780 120 Q830 60 880 120 L880 300 Z", NIGHT, sw=5)
    b += line(830, 80, 830, 300, WALL_DEEP, 6) + line(780, 200, 880, 200, WALL_DEEP, 6)
    b += star(806, 150, 6, 2.5, "#fff6c0", stroke=None) + star(856, 240, 5, 2, "#fff6c0", stroke=None)
    # The gallery on its beams, with the ladder's hatch.
    h0, h1 = HATCH
    b += rect(-4, UP, h0 + 4, 30, GALLERY) + rect(h1, UP, GALLERY_END - h1, 30, GALLERY)
    b += rect(h0, UP + 20, h1 - h0, 10, WALL_DEEP, stroke=None)
    for bx in (60, 300, 640, 730):
        b += rect(bx, UP + 30, 22, 22, GALLERY_DARK, sw=3)
    b += line(0, UP + 6, h0, UP + 6, GALLERY_DARK, 3) + line(h1, UP + 6, GALLERY_END, UP + 6, GALLERY_DARK, 3)
    # Under the gallery the wall is in shade.
    b += rect(0, UP + 30, GALLERY_END, FLOOR - UP - 30, WALL_DARK, stroke=None, opacity=0.55)
    # The floor.
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_C)
    for i, x in enumerate(range(30, w, 90)):
        b += ellipse(x, FLOOR + 18 + (i % 2) * 16, 26, 5, FLOOR_DARK, stroke=None)
    # The small key's hook, behind the telescope.
    kx, ky = KEY1
    b += rect(kx - 26, ky - 44, 10, 8, IRON_DARK, rx=2, sw=2)
    # A stool for the cheese.
    b += rect(CHEESE_X - 30, UP - 44, 60, 10, WOOD, rx=3, sw=3)
    for sx in (-22, 18):
        b += line(CHEESE_X + sx, UP - 34, CHEESE_X + sx * 1.2, UP - 2, WOOD_DARK, 6)
    lib.graphic("s10_room", w, h, b)


def plaque_art(lib):
    """A stone plaque over the door: the wall of bricks, the right ones pushed in."""
    x, y, w, h = PLAQUE
    b = rect(2, 2, w - 4, h - 4, "#55588a", rx=8, sw=3)
    unit_w, unit_h = (w - 20) / 6, (h - 20) / 3
    for n, (bx, by, bw, bh) in enumerate(BRICKS, start=1):
        fill = BRICK_PUSHED if n in PUSHED else BRICK
        b += rect(round(10 + bx * unit_w, 1), round(10 + by * unit_h, 1), round(bw * unit_w - 2, 1),
                  round(bh * unit_h - 2, 1), fill, rx=2, sw=2)
    lib.graphic("s10_plaque", w, h, b)


# The characters --------------------------------------------------------------------

def rat_art(lib):
    for name, step in (("s10_rat_a", 1), ("s10_rat_b", -1)):
        b = path("M-34 -8 Q-60 -10 -70 -28", "none", "#d8a0a8", 4)
        b += ellipse(0, -16, 30, 16, RAT)
        b += ellipse(28, -20, 14, 11, RAT) + circle(24, -34, 7, "#d8a0a8", sw=2.5)
        b += circle(34, -22, 2.5, OUTLINE, stroke=None) + circle(42, -18, 3, "#d8a0a8", sw=1.5)
        for lx in (-16, 14):
            b += line(lx, -4, lx + step * 6, 0, OUTLINE, 4)
        lib.graphic(name, 120, 50, group(b, 76, 46), origin=(76, 46))


def hero_art(lib):
    """The hero pushing the crate over."""
    w, h, fx, fy = 160, 230, 80, 215
    lib.graphic("s10_hero_push", w, h, group(group(hero("walk_a"), 0, 0, rotate=12), fx, fy), origin=(fx, fy))


# The things of the room --------------------------------------------------------------

def door_art(lib):
    w, h = 112, 190
    arch = f"M4 {h} L4 50 Q{w / 2} -4 {w - 4} 50 L{w - 4} {h} Z"
    inner = f"M14 {h} L14 56 Q{w / 2} 12 {w - 14} 56 L{w - 14} {h} Z"
    leaf = path(arch, "#7a5a9e")
    for x in (30, 56, 82):
        leaf += line(x, 14 if x == 56 else 22, x, h - 4, "#5a3f7e", 3)
    leaf += rect(4, 64, w - 8, 12, IRON_DARK, sw=2.5) + rect(4, h - 50, w - 8, 12, IRON_DARK, sw=2.5)
    lock = rect(w - 34, 100, 22, 30, BRASS, rx=4, sw=3) + circle(w - 23, 112, 4, OUTLINE, stroke=None)
    lock += rect(w - 25, 112, 4, 10, OUTLINE, stroke=None)
    lib.graphic("s10_door_locked", w, h, leaf + lock, origin=(w / 2, h))
    swung = poly([(4, 50), (-22, 40), (-22, h + 8), (4, h)], "#7a5a9e", sw=3)
    bricks = path(arch, "#3a2a2a")
    for row, y in enumerate(range(56, h, 22)):
        for i, x in enumerate(range(8 - 14 * (row % 2), w - 8, 28)):
            x0, x1 = max(x, 8), min(x + 26, w - 8)
            if x1 - x0 > 6:
                bricks += rect(x0, y, x1 - x0, 19, BRICK, rx=2, sw=2)
    lib.graphic("s10_door_blocked", w, h, bricks + swung, origin=(w / 2, h))
    opened = path(arch, "#141832") + path(inner, "#f4e3a6", stroke=None, opacity=0.3) + swung
    lib.graphic("s10_door_open", w, h, opened, origin=(w / 2, h))


def window_art(lib):
    w, h = 96, 124
    arch = f"M4 {h - 4} L4 40 Q{w / 2} -2 {w - 4} 40 L{w - 4} {h - 4} Z"
    recess = path(arch, WALL_DEEP, sw=4)
    sill = rect(-4, h - 12, w + 8, 12, GALLERY, rx=3, sw=3)

    def shutters(colour, dark):
        s = path(f"M10 {h - 12} L10 42 Q{w / 2} 8 {w / 2} 10 L{w / 2} {h - 12} Z", colour, sw=3)
        s += path(f"M{w / 2} {h - 12} L{w / 2} 10 Q{w / 2} 8 {w - 10} 42 L{w - 10} {h - 12} Z", colour, sw=3)
        for y in (50, 76):
            s += line(14, y, w - 14, y, dark, 3)
        return s

    lib.graphic("s10_window_closed", w, h, recess + shutters(WOOD, WOOD_DARK) + sill)
    sky = path(f"M12 {h - 12} L12 42 Q{w / 2} 8 {w - 12} 42 L{w - 12} {h - 12} Z", NIGHT, sw=3)
    sky += star(30, 58, 6, 2.5, "#fff6c0", stroke=None) + star(64, 84, 5, 2, "#fff6c0", stroke=None)
    sky += circle(62, 46, 10, "#f3efe2", sw=2)
    open_sh = poly([(10, 40), (-14, 34), (-14, h - 16), (10, h - 12)], WOOD, sw=3)
    open_sh += poly([(w - 10, 40), (w + 14, 34), (w + 14, h - 16), (w - 10, h - 12)], WOOD, sw=3)
    lib.graphic("s10_window_open", w + 30, h, group(recess + sky + sill, 15) + group(open_sh, 15), origin=(15, 0))
    padlock = path(f"M{w / 2 - 10} 70 L{w / 2 - 10} 60 Q{w / 2} 48 {w / 2 + 10} 60 L{w / 2 + 10} 70", "none", sw=5)
    padlock += rect(w / 2 - 16, 68, 32, 28, BRASS, rx=4, sw=3) + circle(w / 2, 80, 4, OUTLINE, stroke=None)
    bar = rect(6, 62, w - 12, 10, IRON_DARK, rx=3, sw=3)
    lib.graphic("s10_window_locked", w, h, recess + shutters(GALLERY, GALLERY_DARK) + bar + padlock + sill)
    # The niche opened: a stone panel of four by four round slots.
    niche = path(f"M12 {h - 12} L12 42 Q{w / 2} 8 {w - 12} 42 L{w - 12} {h - 12} Z", "#8d86b8", sw=3)
    for r in range(4):
        for c in range(4):
            niche += circle(26 + c * 15, 50 + r * 15, 5.5, WALL_DEEP, sw=1.5)
    lib.graphic("s10_window_puzzle", w + 30, h, group(recess + niche + sill, 15) +
                group(poly([(10, 40), (-14, 34), (-14, h - 16), (10, h - 12)], GALLERY, sw=3) +
                      poly([(w - 10, 40), (w + 14, 34), (w + 14, h - 16), (w - 10, h - 12)], GALLERY, sw=3), 15),
                origin=(15, 0))


def cheese_art(lib):
    b = poly([(4, 38), (70, 38), (70, 20), (10, 8)], CHEESE)
    b += path("M4 38 L10 8 L70 20", "none", CHEESE_DARK, 3)
    for cx, cy, r in ((26, 28, 5), (48, 30, 4), (60, 24, 3)):
        b += circle(cx, cy, r, CHEESE_DARK, sw=2)
    lib.graphic("s10_cheese", 76, 42, b, origin=(38, 42))
    plate = ellipse(38, 36, 34, 6, "#e8e2f4", sw=3) + circle(20, 32, 2.5, CHEESE_DARK, stroke=None)
    lib.graphic("s10_cheese_gone", 76, 42, plate, origin=(38, 42))


def trap_art(lib):
    w, h = 96, 44
    b = rect(2, 14, w - 4, h - 16, WOOD, rx=4)
    b += line(14, 20, 14, 38, WOOD_DARK, 3) + line(w - 14, 20, w - 14, 38, WOOD_DARK, 3)
    b += path(f"M20 16 Q{w / 2} -8 {w - 20} 16", "none", IRON, 5)
    b += rect(w / 2 - 8, 18, 16, 10, CHEESE_DARK, rx=2, sw=2)
    lib.graphic("s10_trap", w, h, b, origin=(w / 2, h))


def chart_art(lib):
    _, _, w, h = CHART
    b = rect(2, 6, w - 4, h - 8, P["parchment"], rx=4, sw=3) + circle(w / 2, 8, 5, P["stop"], sw=2.5)
    for i, (_, face, rim, _) in enumerate(COUNTER_COLOURS):
        y = 20 + i * 16
        b += rect(12, y, 20, 12, face, rx=2, sw=2)
        b += rect(40, y + 3, 24, 6, P["text_soft"], rx=2, stroke=None)
        b += rect(70, y + 3, 20, 6, P["text_soft"], rx=2, stroke=None)
    lib.graphic("s10_chart", w, h, b)


def lectern_art(lib):
    w, h = 96, 84
    b = rect(36, 36, 24, h - 40, WOOD_DARK, sw=3) + rect(18, h - 8, 60, 8, WOOD_DARK, rx=3, sw=3)
    b += poly([(4, 36), (92, 36), (84, 6), (12, 6)], "#3b3f66", sw=3)
    for i, (_, face, _, _) in enumerate(COUNTER_COLOURS):
        b += circle(22 + i * 10.5, 22, 4.5, face, sw=1.5)
    lib.graphic("s10_lectern", w, h, b, origin=(w / 2, h))


def telescope_art(lib):
    # The stand: a tripod round the pivot.
    px, py = 60, 30
    stand = line(px, py, px - 40, py + 102, WOOD_DARK, 8) + line(px, py, px + 40, py + 102, WOOD_DARK, 8)
    stand += line(px, py, px, py + 102, WOOD_DARK, 8) + circle(px, py, 12, BRASS, sw=3)
    lib.graphic("s10_tel_stand", 120, 140, stand, origin=(px, py))
    # The tube, pointing right from the pivot; the stand turns it.
    tube = rect(-24, -18, 34, 36, BRASS_DARK, rx=6)
    tube += poly([(8, -20), (104, -27), (104, 27), (8, 20)], BRASS)
    tube += rect(100, -31, 16, 62, BRASS_DARK, rx=5) + rect(-38, -10, 16, 20, OUTLINE, rx=4, stroke=None)
    tube += line(30, -14, 88, -19, "#fbe7b0", 4)
    lib.graphic("s10_tel_tube", 170, 76, group(tube, 44, 38), origin=(44, 38))


def crate_crash_art(lib):
    b = ""
    for i, (x, y, r) in enumerate(((-70, -40, 26), (60, -70, 22), (10, -110, 18), (-40, -100, 16))):
        b += star(x, y, r, r * 0.45, "#fff2b0", points=6, sw=3)
    lib.graphic("s10_crash", 200, 160, group(b, 100, 150), origin=(100, 150))


# The close-ups -------------------------------------------------------------------------

PANEL = (120, 60, 720, 520)  # the control panel's plate
PAIR_XS = (270, 480, 690)
PAIR_YS = (230, 385)


def panel_art(lib):
    dim_graphic(lib, "s10_room_dim", "#0d0f22")
    x0, y0, w, h = PANEL
    plate = rect(3, 3, w - 6, h - 6, "#3b3f66", rx=26, sw=4)
    for bx, by in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        plate += circle(bx, by, 9, IRON, sw=3)
    for i, (_, face, rim, _) in enumerate(COUNTER_COLOURS):
        cx = PAIR_XS[i % 3] - x0
        cy = PAIR_YS[i // 3] - y0
        plate += rect(cx - 96, cy - 70, 192, 140, rim, rx=18, sw=4)
        plate += colour_badge(i, cx, cy - 72)
    lib.graphic("s10cu_panel", w, h, plate)
    for cls, face, rim, _ in COUNTER_COLOURS:
        drum = rect(-38, -52, 76, 104, "#fbf6e8", rx=12, sw=4) + rect(-38, -52, 76, 14, face, rx=8, sw=3)
        drum += rect(-38, 38, 76, 14, face, rx=8, sw=3)
        lib.graphic(f"s10cu_{cls.lower()}", 84, 112, group(drum, 42, 56), origin=(42, 56))
    lib.graphic("s10cu_glow", w - 60, 80, rect(2, 2, w - 64, 76, P["go"], rx=16, sw=4, opacity=0.35))
    # The chart close-up: a sheet of parchment.
    sheet = rect(3, 3, 554, 514, P["parchment"], rx=10, sw=4) + circle(280, 22, 9, P["stop"], sw=3)
    for i, (_, face, rim, _) in enumerate(COUNTER_COLOURS):
        y = 120 + i * 62
        sheet += rect(60, y, 150, 46, face, rx=8, sw=3) + colour_badge(i, 34, y + 23)
    lib.graphic("s10cu_sheet", 560, 520, sheet)


def counters(lib):
    for cls, _, _, _ in COUNTER_COLOURS:
        lib.clip(cls, frames=10, actions={n: "stop" for n in range(1, 11)},
                 layers=[layer("drum", key(1, graphic=f"s10cu_{cls.lower()}")),
                         layer("digit", *[text_key(n, f"n{n}", -36, -34, 72, 68, size=52, align="center",
                                                   bold=True, value=str(n % 10)) for n in range(1, 11)])])


def control_cu(lib):
    x0, y0, w, h = PANEL
    layers = [layer("dim", key(1, graphic="s10_room_dim")),
              layer("plate", key(1, graphic="s10cu_panel", x=x0, y=y0)),
              layer("title", text_key(1, "s10p_title", x0 + 60, y0 + 40, w - 120, 44, size=30, align="center",
                                      color=P["parchment"], bold=True, value="The telescope's controls"))]
    for i, (cls, _, _, _) in enumerate(COUNTER_COLOURS):
        cx, cy = PAIR_XS[i % 3], PAIR_YS[i // 3]
        for j, dx in enumerate((-45, 45)):
            name = f"s10_count{2 * i + j + 1}"
            layers.append(layer(name, inst(1, name, cls, x=cx + dx, y=cy)))
    layers.append(close_button(x0 + w - 34, y0 + 34))
    layers.append(layer("glow", key(1), key(2, graphic="s10cu_glow", x=x0 + 30, y=y0 + h - 96)))
    layers.append(caption(x0 + 60, y0 + h - 78, w - 240, ("s10p_solved", "The telescope is ready to turn.")))
    layers.append(ok_button(x0 + w - 140, y0 + h - 60))
    lib.clip("S10_TELESCOPE_CONTROL_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def chart_cu(lib):
    x0, y0 = 200, 60
    layers = [layer("dim", key(1, graphic="s10_room_dim")),
              layer("sheet", key(1, graphic="s10cu_sheet", x=x0, y=y0)),
              layer("title", text_key(1, "s10_chart_title", x0 + 16, y0 + 44, 528, 48, size=34, align="center",
                                      bold=True, value="THE COLOUR CHART"))]
    for i, (_, _, _, number) in enumerate(COUNTER_COLOURS):
        y = y0 + 120 + i * 62
        layers.append(layer(f"colour {i + 1}", text_key(1, f"s10_chart_colour{i + 1}", x0 + 60, y + 6, 150, 36,
                                                        size=26, align="center", bold=True,
                                                        value=COLOUR_NAMES[i])))
        layers.append(layer(f"number {i + 1}", text_key(1, f"s10_chart_number{i + 1}", x0 + 270, y, 200, 46,
                                                        size=40, align="center", bold=True, value=number)))
    # On the sheet's corner, clear of a title that runs longer in other languages.
    layers.append(close_button(x0 + 548, y0 + 12))
    lib.clip("S10_CHART_CU", actions={1: "stop"}, layers=layers)


# Classes -------------------------------------------------------------------------------

def frames_of(first, last):
    return range(first, last + 1)


def hero_anim(lib):
    """The HERO clip where the code sets his pose, moved along his ways."""
    def at(frame, x, y, tween=True, **extra):
        k = inst(frame, "hero", "HERO", x=x, y=y, **extra)
        if tween:
            k["tween"] = True
        return k

    keys = [at(1, HERO_START, FLOOR, False),
            # up: to the ladder, climbing from 6, on the gallery by 29
            at(2, HERO_START, FLOOR), at(5, LADDER_X, FLOOR), at(6, LADDER_X, FLOOR), at(26, LADDER_X, UP),
            at(29, HERO_UP, UP, False),
            # down: back to the hatch, climbing down from 34, on the floor by 60
            at(30, HERO_UP, UP), at(33, LADDER_X, UP), at(34, LADDER_X, UP), at(56, LADDER_X, FLOOR),
            at(60, HERO_START, FLOOR, False),
            # out of the open door, fading into the passage by 100
            at(61, HERO_UP, UP), at(92, DOOR_X + 6, UP), at(99, DOOR_X, UP - 4, alpha=0), at(100, DOOR_X, UP - 4,
                                                                                                False, alpha=0)]
    # to the crate, a push on 108, and back
    keys += [at(101, HERO_START, FLOOR), at(107, HERO_AT_CRATE, FLOOR, False)]
    push = [key(1), key(108, graphic="s10_hero_push", x=HERO_AT_CRATE, y=FLOOR), key(109)]
    keys += [at(108, HERO_AT_CRATE, FLOOR, False, alpha=0), at(109, HERO_AT_CRATE, FLOOR),
             at(115, HERO_START, FLOOR), at(116, HERO_START, FLOOR, False)]
    lib.clip("S10_HERO_ANIM", frames=116,
             labels={"no_action": 1, "action1": 2, "action2": 29, "action3": 30, "action4": 61, "action5": 101},
             actions={1: "stop"}, layers=[layer("hero", *keys), layer("push", *push)])


def guard_anim(lib):
    def at(frame, x, y=UP, tween=True, face=1):
        k = inst(frame, "red_guard", "RED_GUARD", x=x, y=y, scale=[face, 1])
        if tween:
            k["tween"] = True
        return k

    # On duty facing the ladder; the walk clip faces left, so it is turned to walk right.
    keys = [at(1, GUARD_POST, tween=False), at(2, GUARD_POST, face=-1), at(34, GUARD_EDGE - 5, tween=False, face=-1),
            at(35, GUARD_EDGE, tween=False),
            # the rat behind him: he turns round on 40, and on 46 jumps down and runs off
            at(40, GUARD_EDGE, tween=False, face=-1), at(46, GUARD_EDGE, tween=False),
            at(47, GUARD_EDGE + 20, UP - 40), at(54, GUARD_EDGE + 110, FLOOR), at(105, 1080, FLOOR, False),
            key(106)]
    lib.clip("S10_RED_GUARD_ANIM", frames=106, labels={"no_action": 1, "action1": 2, "action3": 36, "end": 106},
             actions={1: "stop", 106: "stop"}, layers=[layer("guard", *keys)])


def rat_anim(lib):
    keys = [key(1, graphic="s10_rat_a", x=HERO_UP + 30, y=UP)]
    for f in frames_of(2, 40):
        x = lerp(HERO_UP + 30, GUARD_EDGE - 70, (f - 2) / 38)
        keys.append(key(f, graphic="s10_rat_a" if f % 4 < 2 or f == 40 else "s10_rat_b", x=x, y=UP))
    lib.clip("S10_RAT_ANIM", frames=40, labels={"no_action": 1, "action1": 2}, actions={1: "stop", 40: "stop"},
             layers=[layer("rat", *keys)])


def crate_anim(lib):
    def at(frame, x, y, rotation, tween=True):
        k = inst(frame, "s10_crate", "CRATE", x=x, y=y, rotation=rotation)
        if tween:
            k["tween"] = True
        return k

    # Rocked, then over on its side with a crash.
    keys = [at(1, CRATE_X, FLOOR, 0, False), at(2, CRATE_X, FLOOR, 0), at(4, CRATE_X + 4, FLOOR, 8),
            at(6, CRATE_X, FLOOR, -4), at(8, CRATE_X + 6, FLOOR, 12), at(12, CRATE_X + 6, FLOOR - 43, 90, False)]
    crash = [key(1), key(12, graphic="s10_crash", x=CRATE_X + 50, y=FLOOR - 30),
             text_key(14, "s10_crash_text", CRATE_X - 45, FLOOR - 200, 220, 40, size=30, align="center",
                      color="#fff2b0", bold=True, value="CRASH!"), key(24)]
    lib.clip("S10_CRATE_ANIM", frames=25, labels={"no_action": 1, "action1": 2}, actions={1: "stop", 25: "stop"},
             layers=[layer("crate", *keys), layer("crash", *crash)])


def props(lib):
    lib.clip("S10_MAIN_DOOR", frames=3, labels={"locked": 1, "blocked": 2, "open": 3},
             actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[layer("door", key(1, graphic="s10_door_locked"), key(2, graphic="s10_door_blocked"),
                           key(3, graphic="s10_door_open"))])
    lib.clip("S10_WINDOW", frames=4, labels={"closed": 1, "open": 2, "locked": 3, "puzzle": 4},
             actions={n: "stop" for n in range(1, 5)},
             layers=[layer("window", key(1, graphic="s10_window_closed"), key(2, graphic="s10_window_open"),
                           key(3, graphic="s10_window_locked"), key(4, graphic="s10_window_puzzle"))])
    lib.clip("S10_CHEESE", frames=2, labels={"cheese": 1, "no_cheese": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("cheese", key(1, graphic="s10_cheese"), key(2, graphic="s10_cheese_gone"))])
    lib.clip("S10_MOUSE_TRAP", layers=[layer("trap", key(1, graphic="s10_trap"))])
    lib.clip("S10_CHART", layers=[layer("chart", key(1, graphic="s10_chart"))])
    lib.clip("S10_TELESCOPE_CONTROL", layers=[layer("lectern", key(1, graphic="s10_lectern"))])
    # Level over the key at rest; turned up to the skylight by its end.
    tube = [key(1, graphic="s10_tel_tube", rotation=180), key(2, graphic="s10_tel_tube", rotation=180, tween=True),
            key(12, graphic="s10_tel_tube", rotation=300), key(13, graphic="s10_tel_tube", rotation=300)]
    lib.clip("S10_TELESCOPE", frames=13, labels={"no_action": 1, "action1": 2, "end": 13},
             actions={1: "stop", 13: "stop"},
             layers=[layer("stand", key(1, graphic="s10_tel_stand")), layer("tube", *tube)])


def scene(lib):
    frame = SceneFrame(F)
    placed = frame.placed

    cx, cy, _, _ = CHART
    px, py, _, _ = PLAQUE
    windows = [placed(f"s10_window{i + 1}", "S10_WINDOW", x - 48, WINDOW_Y) for i, x in enumerate(WINDOW_XS)]
    layers = [frame.drawn("s10_room"), frame.drawn("s10_plaque", x=px, y=py)]
    layers += windows
    layers += [
        placed("s10_main_door", "S10_MAIN_DOOR", DOOR_X, UP),
        placed("s10_chart", "S10_CHART", cx, cy),
        placed("s10_telescope_control", "S10_TELESCOPE_CONTROL", LECTERN_X, UP),
        placed("s10_key1", "KEY1", *KEY1, scale=0.92),
        placed("s10_telescope", "S10_TELESCOPE", *TEL_PIVOT),
        placed("s10_cheese", "S10_CHEESE", CHEESE_X, UP - 44),
        frame.zone("ha_s10_cheese", CHEESE_X - 40, UP - 104, 80, 62),
        placed("s10_ladder", "LADDER", LADDER_X, FLOOR + 2, scale=[1, round((FLOOR - UP + 40) / 334, 3)]),
        placed("s10_mouse_trap", "S10_MOUSE_TRAP", TRAP_X, FLOOR),
        frame.zone("ha_s10_mouse_trap", TRAP_X - 60, FLOOR - 70, 120, 76),
        placed("s10_crate_anim", "S10_CRATE_ANIM"),
        placed("s10_red_guard_anim", "S10_RED_GUARD_ANIM"),
        placed("s10_rat_anim", "S10_RAT_ANIM"),
        placed("s10_hero_anim", "S10_HERO_ANIM"),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room, plaque_art, rat_art, hero_art, door_art, window_art, cheese_art, trap_art, chart_art,
                 lectern_art, telescope_art, crate_crash_art, panel_art):
        draw(lib)
    for build in (hero_anim, guard_anim, rat_anim, crate_anim, props, counters, control_cu, chart_cu, scene):
        build(lib)
    lib.write("parts/scene10.json")


if __name__ == "__main__":
    main()
