#!/usr/bin/env python3
"""Draws three close-ups of scene 10, the astronomy room: the planet discs in
the window niche with the secret cabinet behind them, the view through the
telescope with its two slider knobs, and the brick wall behind the exit
door: assets/HRX_Android/parts/scene10_closeups.json, its graphics in
graphics/scene10_closeups/.

Every close-up lies over a dim backdrop that covers the whole stage, so a
release anywhere is a release over the close-up and a drag always ends.

The discs puzzle (S10_DISCS_PUZZLE): six discs, each a body of the sky (a
sun, a crescent moon, a ringed planet, a red planet, a blue planet and a
comet), lie in a tray beside a four-by-four grid of round slots numbered by
row and column. Frame 2 is the opened cabinet: its two doors (origins on
their hinges, so narrowing them opens them) over the door key.

The telescope view (S10_TELESCOPE_CU): a vertical knob on its track picks
the row of the sky (marks 150 to 470), a horizontal one the column (marks
270 to 770); the view shows one of 16 pictures, "v11" to "v44", each saying
its row and column. The body a disc shows stands in the picture of the slot
it belongs in: the moon in row 1 column 2, the red planet in 2-2, the ringed
planet in 2-3, the sun in 3-4, the blue planet in 4-1, the comet in 4-3.

The brick wall (S10_MAIN_DOOR_PUZZLE): seven bricks, each pushed in or
pulled back by a tap; the room's wall shows which (bricks 1, 2 and 5).

Run from anywhere: python3 tools/art/scene10_closeups.py
"""

import math
import os
import random

from common import (ASSETS, OUTLINE, P, Library, circle, close_button, dim_graphic, group, inst, key, layer, line,
                    path, rect, star, text_key)

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene10_closeups"

NIGHT, NIGHT_DEEP = "#1d2346", "#10142e"
WALL, WALL_DARK = "#4a5fa8", "#34457e"
VIOLET, VIOLET_DARK = "#6d55a8", "#4d3b7c"
BRASS, BRASS_DARK = "#e0ad3c", "#9c7420"
WOOD, WOOD_DARK = "#8a5a2b", "#5e3a18"
BRICK, BRICK_LIGHT, BRICK_DEEP = "#d8b784", "#f0d6a8", "#a8865a"
STONE_DARK, MORTAR = "#55588a", "#2f3258"

DIM = "s10closeups_dim"


def caption(frame, name, x, y, w, text, size=26, color=None, h=None, align="center"):
    return text_key(frame, name, x, y, w, h or size + 14, size=size, align=align, bold=True,
                    color=color or P["parchment"], value=text)


def backdrop(lib):
    dim_graphic(lib, DIM, "#0b0d20", 0.7)


# The bodies of the sky, drawn around (0, 0) within a radius of about 30 ---------------

def sun():
    b = ""
    for i in range(12):
        a = math.radians(i * 30)
        b += line(round(20 * math.cos(a), 1), round(20 * math.sin(a), 1), round(31 * math.cos(a), 1),
                  round(31 * math.sin(a), 1), "#f7c531", 6)
    return b + circle(0, 0, 19, "#ffd447", sw=3) + circle(-6, -6, 6, "#fff1a6", stroke=None)


def moon():
    return path("M8 -27 A28 28 0 1 0 8 27 A21 21 0 1 1 8 -27 Z", "#f3f0d8", sw=3)


def ringed_planet():
    back = path("M-32 4 Q0 -12 32 4", "none", "#c49a5a", 5)
    body = circle(0, 0, 18, "#e0b870", sw=3) + path("M-16 -6 Q0 -2 16 -6", "none", "#b8884a", 3)
    front = path("M-32 4 Q0 22 32 4", "none", "#f2d49a", 6) + path("M-32 4 Q0 22 32 4", "none", OUTLINE, 1.5)
    return back + body + front


def red_planet():
    b = circle(0, 0, 24, "#d9583a", sw=3)
    b += circle(-8, -6, 5, "#b03d24", stroke=None) + circle(9, 7, 7, "#b03d24", stroke=None)
    return b + circle(4, -12, 3, "#f08a66", stroke=None)


def blue_planet():
    b = circle(0, 0, 24, "#3f8fe0", sw=3)
    b += path("M-18 -8 Q-8 -16 0 -8 Q4 0 -6 6 Q-14 8 -18 -8 Z", "#57b86a", stroke=None)
    b += path("M6 8 Q16 4 18 12 Q12 20 4 16 Z", "#57b86a", stroke=None)
    return b + path("M-20 -12 Q0 -22 20 -12", "none", "#dff1ff", 3)


def comet():
    tail = path("M6 -6 L34 -30 L30 -20 L36 -14 L12 6 Z", "#bfe8ff", sw=2.5, opacity=0.85)
    return tail + circle(0, 0, 13, "#e9f8ff", sw=3) + circle(-3, -3, 4, "#ffffff", stroke=None)


# Disc k shows BODIES[k - 1]; its slot in the grid and so its place in the sky.
BODIES = [("sun", sun, (3, 4)), ("moon", moon, (1, 2)), ("ringed", ringed_planet, (2, 3)),
          ("red", red_planet, (2, 2)), ("blue", blue_planet, (4, 1)), ("comet", comet, (4, 3))]


# The discs puzzle ---------------------------------------------------------------------------

SLOT_R = 40
DISC_R = 40


def slot_centre(row, col):
    return 140 + 100 * (col - 1), 175 + 95 * (row - 1)


DISC_STARTS = [(600, 150), (700, 150), (600, 250), (700, 250), (600, 350), (700, 350)]
NICHE = (50, 36, 740, 570)            # x, y, w, h of the niche's back panel
CABINET = (290, 130, 380, 340)        # the cabinet behind the discs
CLOSE_AT = (868, 72)
RESET_AT = (650, 510)


def discs_art(lib):
    x, y, w, h = NICHE
    b = rect(4, 4, w - 8, h - 8, VIOLET, rx=26, sw=4)
    b += rect(40, 60, 440, 480, NIGHT, rx=18, sw=3)
    b += rect(480, 54, 240, 360, WOOD, rx=16, sw=3) + rect(496, 70, 208, 328, WOOD_DARK, rx=10, sw=2)
    rng = random.Random(10)
    for _ in range(40):
        b += circle(round(rng.uniform(52, 468), 1), round(rng.uniform(72, 528), 1), round(rng.uniform(1, 2.2), 1),
                    "#e8ecff", stroke=None, opacity=0.6)
    lib.graphic("s10dp_niche", w, h, b)
    socket = circle(SLOT_R + 4, SLOT_R + 4, SLOT_R, "#0c0f24", sw=4) + circle(SLOT_R + 4, SLOT_R + 4, SLOT_R - 10,
                                                                             "none", "#3a4680", 2)
    lib.graphic("s10dp_slot", 2 * SLOT_R + 8, 2 * SLOT_R + 8, socket, origin=(SLOT_R + 4, SLOT_R + 4))
    for i, (name, draw, _) in enumerate(BODIES):
        d = 2 * DISC_R + 8
        face = circle(d / 2, d / 2, DISC_R, "#2b3266", sw=4) + circle(d / 2, d / 2, DISC_R - 5, "none", BRASS, 4)
        face += group(draw(), d / 2, d / 2, 0.95)
        lib.graphic(f"s10dp_disc{i + 1}", d, d, face, origin=(d / 2, d / 2))
    cx, cy, cw, ch = CABINET
    inside = rect(2, 2, cw - 4, ch - 4, "#3b2a1a", rx=10, sw=4) + rect(20, 20, cw - 40, ch - 40, "#24170c", rx=6,
                                                                          stroke=None)
    inside += rect(40, ch - 90, cw - 80, 14, WOOD, rx=4, sw=2)
    lib.graphic("s10dp_cabinet", cw, ch, inside)
    lib.graphic("s10dp_wall", cw + 120, ch + 110, rect(2, 2, cw + 116, ch + 106, VIOLET, rx=24, sw=4))
    half = cw / 2
    for side, flip in (("left", False), ("right", True)):
        door = rect(0, 0, half, ch, WOOD, rx=6, sw=4) + rect(16, 18, half - 32, ch - 36, "#9b6a36", rx=6, sw=2.5)
        door += circle(half - 20, ch / 2, 9, BRASS, sw=3)
        body = group(door, half, 0, flip=True) if flip else door
        lib.graphic(f"s10dp_door_{side}", half, ch, body, origin=(half, 0) if flip else (0, 0))


def discs_classes(lib):
    lib.clip("S10_RECEIVER", layers=[layer("socket", key(1, graphic="s10dp_slot"))])
    for i in range(1, 7):
        lib.clip(f"S10_P{i}", layers=[layer("disc", key(1, graphic=f"s10dp_disc{i}"))])
    lib.clip("S10_DP_DOOR_LEFT", layers=[layer("door", key(1, graphic="s10dp_door_left"))])
    lib.clip("S10_DP_DOOR_RIGHT", layers=[layer("door", key(1, graphic="s10dp_door_right"))])
    nx, ny, nw, nh = NICHE
    cx, cy, cw, ch = CABINET
    layers = [layer("dim", key(1, graphic=DIM)),
              layer("niche", key(1, graphic="s10dp_niche", x=nx, y=ny), key(2)),
              layer("title", caption(1, "s10dp_title", nx + 40, ny + 12, 440, "Sky map of the niche", size=26),
                    key(2))]
    for n in range(1, 5):
        sx, sy = slot_centre(1, n)
        layers.append(layer(f"column {n}", caption(1, f"s10dp_col{n}", sx - 20, 100, 40, str(n), size=24), key(2)))
        sx, sy = slot_centre(n, 1)
        layers.append(layer(f"row {n}", caption(1, f"s10dp_row{n}", 58, sy - 19, 30, str(n), size=24), key(2)))
    for row in range(1, 5):
        for col in range(1, 5):
            sx, sy = slot_centre(row, col)
            name = f"s10_r{row}{col}"
            layers.append(layer(name, inst(1, name, "S10_RECEIVER", x=sx, y=sy), key(2)))
    layers.append(layer("reset", inst(1, "reset_btn", "RESET_BTN", x=RESET_AT[0], y=RESET_AT[1]), key(2)))
    layers.append(layer("reset caption", caption(1, "s10dp_reset", RESET_AT[0] + 50, RESET_AT[1] - 18, 130, "Reset",
                                                 size=24, align="left"), key(2)))
    for i, (x, y) in enumerate(DISC_STARTS):
        name = f"s10_p{i + 1}"
        layers.append(layer(name, inst(1, name, f"S10_P{i + 1}", x=x, y=y), key(2)))
    layers += [
        layer("wall", key(1), key(2, graphic="s10dp_wall", x=cx - 60, y=cy - 40)),
        layer("cabinet", key(1), key(2, graphic="s10dp_cabinet", x=cx, y=cy)),
        layer("key", key(1), inst(2, "s10_key", "KEY2", x=cx + cw / 2 - 50, y=cy + ch - 160, scale=1.6)),
        layer("door left", key(1), inst(2, "s10_dp_door_left", "S10_DP_DOOR_LEFT", x=cx, y=cy)),
        layer("door right", key(1), inst(2, "s10_dp_door_right", "S10_DP_DOOR_RIGHT", x=cx + cw, y=cy)),
        layer("open caption", key(1), caption(2, "s10dp_open", cx - 60, cy + ch + 24, cw + 120,
                                              "A secret cabinet opens.", size=28)),
        close_button(*CLOSE_AT),
    ]
    lib.clip("S10_DISCS_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


# The telescope view -------------------------------------------------------------------------

VIEW = (520, 290)
VIEW_R = 200
V_MARKS = [150, 230, 310, 390, 470]   # the vertical track, at x 160
H_MARKS = [270, 395, 520, 645, 770]   # the horizontal track, at y 535
V_X, H_Y = 160, 535


def sky_picture(row, col):
    rng = random.Random(row * 10 + col)
    d = 2 * VIEW_R
    b = circle(VIEW_R, VIEW_R, VIEW_R - 2, NIGHT, stroke=None)
    b += circle(VIEW_R, VIEW_R, VIEW_R - 60, NIGHT_DEEP, stroke=None, opacity=0.5)
    for _ in range(34):
        a, r = rng.uniform(0, 2 * math.pi), VIEW_R * math.sqrt(rng.uniform(0, 0.9))
        b += circle(round(VIEW_R + r * math.cos(a), 1), round(VIEW_R + r * math.sin(a), 1),
                    round(rng.uniform(1, 2.6), 1), "#f0f3ff", stroke=None, opacity=round(rng.uniform(0.5, 1), 2))
    for _ in range(3):
        a, r = rng.uniform(0, 2 * math.pi), VIEW_R * 0.7 * math.sqrt(rng.uniform(0.2, 1))
        b += star(round(VIEW_R + r * math.cos(a), 1), round(VIEW_R + r * math.sin(a), 1), 8, 3, "#fff6c8", sw=1.5)
    for _, draw, (r, c) in BODIES:
        if (r, c) == (row, col):
            b += group(draw(), VIEW_R, VIEW_R - 10, 2.4)
    return d, b


def telescope_art(lib):
    cx, cy = VIEW
    ring = circle(VIEW_R + 30, VIEW_R + 30, VIEW_R + 22, "#2a2f52", sw=5)
    ring += circle(VIEW_R + 30, VIEW_R + 30, VIEW_R + 4, "none", BRASS, 8)
    lib.graphic("s10tv_plate", 880, 590, rect(2, 2, 876, 586, "#23284a", rx=28, sw=4))
    lib.graphic("s10tv_ring", 2 * VIEW_R + 60, 2 * VIEW_R + 60, ring, origin=(VIEW_R + 30, VIEW_R + 30))
    for row in range(1, 5):
        for col in range(1, 5):
            d, b = sky_picture(row, col)
            lib.graphic(f"s10tv_sky{row}{col}", d, d, b, origin=(VIEW_R, VIEW_R))
    length = V_MARKS[-1] - V_MARKS[0]
    track = rect(0, 0, 36, length + 36, "#2a2f52", rx=18, sw=4) + rect(13, 18, 10, length, "#10142e", rx=5,
                                                                        stroke=None)
    for m in range(5):
        track += line(4, 18 + m * length / 4, 32, 18 + m * length / 4, BRASS, 3)
    lib.graphic("s10tv_track_v", 36, length + 36, track, origin=(18, 18))
    length = H_MARKS[-1] - H_MARKS[0]
    track = rect(0, 0, length + 36, 36, "#2a2f52", rx=18, sw=4) + rect(18, 13, length, 10, "#10142e", rx=5,
                                                                        stroke=None)
    for m in range(5):
        track += line(18 + m * length / 4, 4, 18 + m * length / 4, 32, BRASS, 3)
    lib.graphic("s10tv_track_h", length + 36, 36, track, origin=(18, 18))
    knob = circle(34, 36, 30, BRASS_DARK) + circle(34, 32, 30, BRASS) + circle(34, 32, 16, "#f5d27a", sw=3)
    lib.graphic("s10tv_knob", 68, 70, knob, origin=(34, 32))


def telescope_classes(lib):
    labels = {f"v{r}{c}": (r - 1) * 4 + c for r in range(1, 5) for c in range(1, 5)}
    pictures = [key(f, graphic=f"s10tv_sky{r}{c}") for r in range(1, 5) for c in range(1, 5)
                for f in [(r - 1) * 4 + c]]
    says = [caption((r - 1) * 4 + c, f"s10tv_at{r}{c}", -150, VIEW_R - 66, 300, f"Row {r} \u00b7 Column {c}",
                    size=24, color="#dfe4ff") for r in range(1, 5) for c in range(1, 5)]
    lib.clip("S10_TELESCOPE_CU_VIEW", frames=16, labels=labels, actions={n: "stop" for n in range(1, 17)},
             layers=[layer("sky", *pictures), layer("where", *says)])
    lib.clip("S10_KNOB", layers=[layer("knob", key(1, graphic="s10tv_knob"))])
    cx, cy = VIEW
    layers = [layer("dim", key(1, graphic=DIM)),
              layer("plate", key(1, graphic="s10tv_plate", x=40, y=30)),
              layer("ring", key(1, graphic="s10tv_ring", x=cx, y=cy)),
              layer("view", inst(1, "s10_telescope_view", "S10_TELESCOPE_CU_VIEW", x=cx, y=cy)),
              layer("track v", key(1, graphic="s10tv_track_v", x=V_X, y=V_MARKS[0])),
              layer("track h", key(1, graphic="s10tv_track_h", x=H_MARKS[0], y=H_Y)),
              layer("title v", caption(1, "s10tv_rows", V_X - 70, V_MARKS[0] - 76, 140, "Row", size=24)),
              layer("title h", caption(1, "s10tv_columns", H_MARKS[-1] + 30, H_Y - 19, 120, "Column", size=24,
                                       align="left"))]
    for n in range(4):
        my = (V_MARKS[n] + V_MARKS[n + 1]) / 2
        layers.append(layer(f"row {n + 1}", caption(1, f"s10tv_row{n + 1}", V_X - 72, my - 19, 36, str(n + 1),
                                                    size=26)))
        mx = (H_MARKS[n] + H_MARKS[n + 1]) / 2
        layers.append(layer(f"column {n + 1}", caption(1, f"s10tv_col{n + 1}", mx - 18, H_Y + 30, 36, str(n + 1),
                                                       size=26)))
    layers += [layer("knob v", inst(1, "knob_v", "S10_KNOB", x=V_X, y=V_MARKS[0])),
               layer("knob h", inst(1, "knob_h", "S10_KNOB", x=H_MARKS[0], y=H_Y)),
               close_button(*CLOSE_AT)]
    lib.clip("S10_TELESCOPE_CU", actions={1: "stop"}, layers=layers)


# The brick wall -----------------------------------------------------------------------------

BRICK_W, BRICK_H = 170, 80
WALL_BOX = (190, 110, 580, 460)
# Brick n's middle on the stage; the room's wall shows 1, 2 and 5 marked.
BRICKS = [(300, 200), (480, 200), (660, 200), (390, 290), (570, 290), (300, 380), (480, 380)]


def brick_body(pushed):
    w, h = BRICK_W, BRICK_H
    if pushed:
        b = rect(0, 0, w, h, MORTAR, rx=6, sw=3)
        b += rect(10, 10, w - 20, h - 20, BRICK_DEEP, rx=5, sw=3)
        b += path(f"M10 {h - 10} L10 10 L{w - 10} 10", "none", "#5e4526", 6)
    else:
        b = rect(2, 2, w - 4, h - 4, BRICK, rx=6, sw=4)
        b += path(f"M10 {h - 12} L10 10 L{w - 12} 10", "none", BRICK_LIGHT, 4)
    return b


def wall_art(lib):
    x0, y0, w, h = WALL_BOX
    b = rect(2, 2, w - 4, h - 4, MORTAR, rx=14, sw=4)
    for (bx, by) in [(210, 290), (750, 290), (660, 380), (300, 470), (480, 470), (660, 470)]:
        left, top = bx - BRICK_W / 2 - x0, by - BRICK_H / 2 - y0
        left, right = max(left, 12), min(left + BRICK_W, w - 12)
        b += rect(round(left, 1), round(top, 1), round(right - left, 1), BRICK_H, STONE_DARK, rx=6, sw=3)
    lib.graphic("s10mdp_wall", w, h, b)
    for label, pushed in (("not_pushed", False), ("pushed", True)):
        lib.graphic(f"s10mdp_brick_{label}", BRICK_W, BRICK_H, brick_body(pushed), origin=(BRICK_W / 2, BRICK_H / 2))


def wall_classes(lib):
    lib.clip("S10_MDP_BRICK", frames=2, labels={"not_pushed": 1, "pushed": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("brick", key(1, graphic="s10mdp_brick_not_pushed"), key(2, graphic="s10mdp_brick_pushed"))])
    x0, y0, w, h = WALL_BOX
    layers = [layer("dim", key(1, graphic=DIM)),
              layer("wall", key(1, graphic="s10mdp_wall", x=x0, y=y0)),
              layer("title", caption(1, "s10mdp_title", x0, y0 - 58, w, "Behind the door: a wall of bricks",
                                     size=28))]
    for i, (bx, by) in enumerate(BRICKS):
        name = f"s10_mdp_brick{i + 1}"
        layers.append(layer(name, inst(1, name, "S10_MDP_BRICK", x=bx, y=by)))
    layers.append(close_button(*CLOSE_AT))
    lib.clip("S10_MAIN_DOOR_PUZZLE", actions={1: "stop"}, layers=layers)


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (backdrop, discs_art, telescope_art, wall_art):
        draw(lib)
    for build in (discs_classes, telescope_classes, wall_classes):
        build(lib)
    lib.write("parts/scene10_closeups.json")


if __name__ == "__main__":
    main()
