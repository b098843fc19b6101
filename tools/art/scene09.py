#!/usr/bin/env python3
"""Draws scene 9, the machine room, and its three close-ups (the crate
stacking puzzle, the crane's control panel, the notice):
assets/HRX_Android/parts/scene09.json and its graphics in graphics/scene09/.

The tower's store room in cross-section. On the left the notice on the wall
and two wooden pallets, the crates stacked on the left one; above the right
pallet a shelf high up with the candle stand and a small key. The cupboard
with its padlock has a wand lying on top. Beside the exit door, which has
no handle, the stone hides the door's switch until the apprentice's magic
shows it. Past the door the machine room: the furnace and its pipe up to
the big machine on the wall (two of its four gears missing, bare axles
where the cupboard's gears go), the crane's control box, the coal bin, and the
pit at the far right where the crane's hook hangs and the apprentice is
trapped out of sight.

The animations end on the frames the code relies on: the hero climbs the
crates to his rest on 30, jumps down and unlocks the cupboard to 50, walks
into the machine room for the coal to 85 and out through the door to 120;
the crane lowers its hook into the pit, lifts the apprentice out (he stands
on the floor on its frame 40) and stops on 55; the apprentice's magic flies
to the wall, which shows on his frame 40, and he walks aside to 90.

The notice gives the crane's code: up, left, down, down, left, up, down,
right, right, left.

KEY1 comes from scene 2's file; HERO, HP_ZONE, CLOSE_BTN and OK_BTN from the
shell's.

Run from anywhere: python3 tools/art/scene09.py
"""

import math
import os

from common import (ASSETS, OUTLINE, P, STAGE_H, STAGE_W, Library, circle, ellipse, group, hero, inst, key, layer,
                    line, path, poly, rect, star, stones, text_key)
from items import in_scene, lumps

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene09"
F = 27      # the scene's frame on GameTimeline
ZONE = 100  # HP_ZONE is a 100 by 100 square from its top left
CALL_W = 124  # the apprentice's speech bubble

WALL, WALL_LINE = "#4b5a96", "#3f4c85"
ROOM2, ROOM2_LINE = "#574a8e", "#483d7a"   # the machine room, a shade more violet
DEEP = "#262c54"
FLOOR_C, FLOOR_DARK = "#5f5884", "#4b4569"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4f555b"
BRASS = "#d9a83a"
FIRE, FIRE_HOT = "#f07a2a", "#ffd36a"
ROBE, ROBE_DARK = "#3f9a7a", "#2c6e57"    # the apprentice's green robe
ARROW_C = "#2f6fd0"

# Where things stand on the stage.
FLOOR = 590
PALLET_TOP = 578
LEFT_X, RIGHT_X = 108, 258              # the two pallets the crates stand on
CRATES = [(112, 62), (96, 56), (80, 50), (64, 44)]  # width and height, largest first
STACK_TOP = PALLET_TOP - sum(h for _, h in CRATES)
SHELF = (116, 402, 236)                 # x0, x1, its top
CANDLE_X, KEY_X = 170, 354              # the stand left of where the hero stands on the crates
NOTICE = (22, 126, 84, 106)
CUPBOARD_X, CUPBOARD_W, CUPBOARD_H = 420, 110, 180
WALL_BOX = (490, 318, 64, 110)          # the stone over the door's switch
HERO_START = 512
DOOR_X, DOOR_W, DOOR_H = 606, 100, 200
PARTITION = 664                         # where the machine room begins
FURNACE_X, FURNACE_W, FURNACE_H = 716, 104, 150
COAL_X = 822
CONTROL = (770, 334, 62, 84)            # the crane's control box
MACHINE = (676, 92, 212, 230)
PIT_X0 = 918                            # the pit runs to the stage's edge
CRANE_X, CRANE_DROP_X = 940, 895        # the hook over the pit, and where it sets the apprentice down
BEAM_Y = 150
HOOK_REST = 340
APPRENTICE_END = 706
HERO_ON_CRATES = (RIGHT_X, STACK_TOP)
HERO_AT_CUPBOARD = 500
HERO_AT_COAL = 810


def arrow(direction, size, fill=ARROW_C, sw=3):
    """A fat arrow pointing `direction`, centred on the origin."""
    s = size / 2
    right = [(-s, -s * 0.34), (s * 0.1, -s * 0.34), (s * 0.1, -s * 0.8), (s, 0), (s * 0.1, s * 0.8),
             (s * 0.1, s * 0.34), (-s, s * 0.34)]
    turn = {"right": 0, "down": 90, "left": 180, "up": -90}[direction]
    a = math.radians(turn)
    pts = [(round(x * math.cos(a) - y * math.sin(a), 1), round(x * math.sin(a) + y * math.cos(a), 1)) for x, y in right]
    return poly(pts, fill, sw=sw)


CODE = ["up", "left", "down", "down", "left", "up", "down", "right", "right", "left"]


# The room -------------------------------------------------------------------------

def room(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, WALL, stroke=None) + stones(0, 0, PARTITION, FLOOR, WALL_LINE)
    b += rect(PARTITION, 0, w - PARTITION, FLOOR, ROOM2, stroke=None)
    b += stones(PARTITION, 0, w, FLOOR, ROOM2_LINE, w=56, h=30)
    # The partition's pillar, with the door's lintel under it.
    b += rect(PARTITION - 10, -4, 20, FLOOR + 4, DEEP, sw=3)
    # The shelf high up, on two brackets.
    x0, x1, y = SHELF
    b += rect(x0, y, x1 - x0, 14, WOOD, rx=3)
    for bx in (x0 + 24, x1 - 40):
        b += poly([(bx, y + 14), (bx + 16, y + 14), (bx + 16, y + 50)], WOOD_DARK, sw=3)
    # The furnace's pipe up to the machine, and the crane's beam under the ceiling.
    mx, my, mw, mh = MACHINE
    b += rect(FURNACE_X - 14, my + mh - 4, 28, FLOOR - FURNACE_H - my - mh + 10, IRON_DARK, sw=3)
    b += rect(mx + mw - 20, BEAM_Y - 10, w - mx - mw + 30, 20, IRON_DARK, rx=3)
    for x in range(mx + mw, w, 24):
        b += line(x, BEAM_Y - 8, x + 12, BEAM_Y + 8, IRON, 2)
    # The floor, the two pallets and the pit.
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_C)
    for i, x in enumerate(range(30, w - 60, 90)):
        b += ellipse(x, FLOOR + 18 + (i % 2) * 16, 26, 5, FLOOR_DARK, stroke=None)
    for px in (LEFT_X, RIGHT_X):
        b += rect(px - 62, PALLET_TOP, 124, FLOOR - PALLET_TOP, WOOD_DARK, rx=2, sw=3)
        for sx in (-44, 0, 44):
            b += rect(px + sx - 8, PALLET_TOP + 3, 16, FLOOR - PALLET_TOP - 3, WOOD, sw=2)
    b += rect(PIT_X0, FLOOR - 6, w - PIT_X0 + 4, h - FLOOR + 10, "#0d0f22", sw=3)
    b += rect(PIT_X0 - 8, FLOOR - 10, 14, 14, IRON_DARK, rx=2, sw=3)
    lib.graphic("s9_room", w, h, b)


# The characters ---------------------------------------------------------------------

def apprentice_figure(pose):
    """The wizard's apprentice: a young man in a green robe and a soft cap."""
    b = ""
    step = {"stand": 0, "magic_a": 0, "magic_b": 0, "walk_a": 12, "walk_b": -12, "hang": 0}[pose]
    lift = -8 if pose == "hang" else 0
    for side in (-1, 1):
        b += line(side * 10, -50, side * 12 + side * step, -8 + lift, OUTLINE, 15)
        b += line(side * 10, -50, side * 12 + side * step, -8 + lift, ROBE_DARK, 8)
        b += ellipse(side * 16 + side * step, -5 + lift, 12, 7, WOOD_DARK)
    b += path("M-30 -104 Q0 -114 30 -104 L36 -40 Q0 -32 -36 -40 Z", ROBE)
    b += rect(-32, -70, 64, 8, BRASS, rx=3, sw=3)
    arms = {"stand": [(-34, -44), (34, -44)], "walk_a": [(-24, -46), (40, -52)], "walk_b": [(-40, -52), (24, -46)],
            "magic_a": [(-34, -44), (40, -150)], "magic_b": [(-34, -44), (46, -144)],
            "hang": [(-8, -178), (8, -178)]}[pose]
    for (hx, hy), side in zip(arms, (-1, 1)):
        b += line(side * 26, -96, hx, hy, OUTLINE, 14) + line(side * 26, -96, hx, hy, ROBE, 7)
        b += circle(hx, hy, 6, P["skin"], sw=3)
    if pose.startswith("magic"):
        tip = (52, -176) if pose == "magic_a" else (60, -168)
        hx, hy = arms[1]
        b += line(hx, hy, *tip, OUTLINE, 8) + line(hx, hy, *tip, "#3b2a4a", 4)
        b += star(tip[0], tip[1], 16 if pose == "magic_a" else 22, 7, P["gold"], sw=3)
    b += circle(0, -128, 22, P["skin"])
    b += path("M-24 -132 Q-22 -160 2 -158 Q26 -156 24 -132 Q4 -144 -24 -132 Z", ROBE_DARK)
    b += circle(-7, -128, 3, OUTLINE, stroke=None) + circle(8, -128, 3, OUTLINE, stroke=None)
    mouth = "M-7 -117 Q1 -111 9 -117" if pose != "hang" else "M-6 -114 Q1 -119 8 -114"
    b += path(mouth, "none", sw=2.5)
    return b


def apprentice_art(lib):
    w, h, fx, fy = 150, 240, 75, 232
    for pose in ("stand", "walk_a", "walk_b", "magic_a", "magic_b", "hang"):
        lib.graphic(f"s9_apprentice_{pose}", w, h, group(apprentice_figure(pose), fx, fy), origin=(fx, fy))
    sparkle = star(0, 0, 22, 9, P["gold"], sw=3) + star(-26, 14, 10, 4, FIRE_HOT, sw=2) + star(18, 20, 8, 3,
                                                                                                FIRE_HOT, sw=2)
    lib.graphic("s9_sparkle", 70, 60, group(sparkle, 35, 24), origin=(35, 24))
    burst = ""
    for i in range(8):
        a = math.radians(i * 45)
        burst += line(round(30 * math.cos(a), 1), round(30 * math.sin(a), 1), round(52 * math.cos(a), 1),
                      round(52 * math.sin(a), 1), P["gold"], 6)
    lib.graphic("s9_burst", 120, 120, group(burst + star(0, 0, 20, 8, FIRE_HOT, sw=3), 60, 60), origin=(60, 60))


def hero_art(lib):
    """The hero's own moves between the HERO poses: a jump and a reach."""
    w, h, fx, fy = 160, 230, 80, 215
    lib.graphic("s9_hero_jump", w, h, group(hero("cheer"), fx, fy), origin=(fx, fy))
    reach = group(hero("walk_b"), 0, 0, rotate=16)
    lib.graphic("s9_hero_reach", w, h, group(reach, fx, fy), origin=(fx, fy))
    lib.graphic("s9_hero_reach_left", w, h, group(reach, fx, fy, flip=True), origin=(fx, fy))


# The things of the room ------------------------------------------------------------------

def crate_body(w, h, fill, plank):
    b = rect(2, 2, w - 4, h - 4, fill, rx=4)
    b += rect(8, 8, w - 16, h - 16, "none", rx=2, stroke=plank, sw=3)
    b += line(10, h - 10, w - 10, 10, plank, 4)
    return b


CRATE_COLOURS = [("#a0682e", "#6e4420"), ("#c98a3c", "#8a5a2b"), ("#d8a93a", "#9a7326"), ("#e0804a", "#a3502a")]


def crate_art(lib):
    # The scene's stack, bottom to top, its origin at its foot.
    w, h = CRATES[0][0] + 4, sum(c[1] for c in CRATES) + 4
    b, y = "", h - 2
    for (cw, ch), (fill, plank) in zip(CRATES, CRATE_COLOURS):
        y -= ch
        b += group(crate_body(cw, ch, fill, plank), (w - cw) / 2, y)
    lib.graphic("s9_crate_stack", w, h, b, origin=(w / 2, h - 2))


def notice_art(lib):
    x, y, w, h = NOTICE
    b = rect(3, 6, w - 6, h - 9, P["parchment"], rx=3, sw=3)
    b += circle(w / 2, 10, 5, P["stop"], sw=2.5)
    b += line(14, 26, w - 14, 26, P["text_soft"], 3)
    for i, d in enumerate(CODE):
        ax, ay = 16 + (i % 5) * 13, 48 + (i // 5) * 22
        b += group(arrow(d, 12, sw=1.5), ax, ay)
    b += path(f"M{w / 2} 82 L{w / 2} 90 Q{w / 2} 96 {w / 2 + 6} 96", "none", OUTLINE, 3)
    lib.graphic("s9_notice", w, h, b)


def cupboard_art(lib):
    w, h = CUPBOARD_W, CUPBOARD_H
    body = rect(2, 10, w - 4, h - 20, "#6a4fa0")
    body += rect(-4, 2, w + 8, 14, "#4e3a80", rx=3)
    body += rect(8, h - 12, 14, 12, "#4e3a80", sw=3) + rect(w - 22, h - 12, 14, 12, "#4e3a80", sw=3)
    lib.graphic("s9_cupboard", w + 8, h, group(body, 4, 0), origin=(w / 2 + 4, h))
    doors = ""
    for dx in (10, w / 2 + 1):
        doors += rect(dx, 24, w / 2 - 11, h - 44, "#7b60b4", rx=3, sw=3)
        doors += rect(dx + 8, 34, w / 2 - 27, h - 64, "none", rx=2, stroke="#5a4690", sw=2.5)
    shackle = path(f"M{w / 2 - 9} 96 L{w / 2 - 9} 86 Q{w / 2} 74 {w / 2 + 9} 86 L{w / 2 + 9} 96", "none", sw=5)
    padlock = shackle + rect(w / 2 - 14, 94, 28, 26, BRASS, rx=4, sw=3) + circle(w / 2, 105, 3.5, OUTLINE,
                                                                                  stroke=None)
    lib.graphic("s9_cupboard_locked", w, h, doors + padlock, origin=(w / 2, h))
    inside = rect(10, 24, w - 20, h - 44, "#2d2350", rx=3, sw=3)
    inside += rect(14, 86, w - 28, 8, "#5a4690", sw=2.5) + rect(14, 128, w - 28, 8, "#5a4690", sw=2.5)
    leaves = poly([(10, 24), (-14, 32), (-14, h - 28), (10, h - 20)], "#7b60b4", sw=3)
    leaves += poly([(w - 10, 24), (w + 14, 32), (w + 14, h - 28), (w - 10, h - 20)], "#7b60b4", sw=3)
    lib.graphic("s9_cupboard_open", w + 32, h, group(inside + leaves, 16, 0), origin=(w / 2 + 16, h))
    lib.graphic("s9_wand", *in_scene("s9wand", 0.62, (10, 8, 104, 102), foot=(60, 100), turn=38))


def door_art(lib):
    w, h = DOOR_W, DOOR_H
    frame = rect(0, 0, w, h + 4, DEEP, rx=6)
    leaf = rect(8, 8, w - 16, h - 8, "#7a5a9e", rx=4, sw=3)
    for x in (28, 50, 72):
        leaf += line(x, 12, x, h - 4, "#5a3f7e", 3)
    leaf += rect(8, 40, w - 16, 12, IRON_DARK, sw=2.5) + rect(8, h - 50, w - 16, 12, IRON_DARK, sw=2.5)
    lib.graphic("s9_door_locked", w, h + 4, frame + leaf, origin=(w / 2, h))
    opened = rect(8, 8, w - 16, h - 8, "#141832", rx=4, sw=3)
    opened += rect(14, 14, w - 28, h - 20, "#f4e3a6", rx=3, stroke=None, opacity=0.3)
    for i in range(4):
        opened += rect(14, h - 20 - i * 22, w - 28, 6, "#3a3f66", stroke=None)
    opened += poly([(8, 8), (-10, 18), (-10, h + 2), (8, h)], "#7a5a9e", sw=3)
    lib.graphic("s9_door_open", w + 20, h + 4, group(frame + opened, 18, 0), origin=(w / 2 + 18, h))


def wall_art(lib):
    x, y, w, h = WALL_BOX
    b = rect(2, 2, w - 4, h - 4, "#8f9ad8", rx=6)
    b += rect(10, 10, w - 20, h - 20, "#6a78c0", rx=4, sw=3)
    lib.graphic("s9_wall", w, h, b)
    plate = rect(-16, -28, 32, 56, IRON, rx=5, sw=3)
    up = plate + line(0, 0, 0, -24, OUTLINE, 9) + line(0, 0, 0, -24, P["warm"], 5) + circle(0, -26, 7, P["warm"], sw=3)
    up += circle(0, 20, 4, P["stop"], sw=2)
    down = plate + line(0, 0, 0, 24, OUTLINE, 9) + line(0, 0, 0, 24, P["warm"], 5) + circle(0, 26, 7, P["warm"], sw=3)
    down += circle(0, -20, 4, P["go"], sw=2)
    lib.graphic("s9_switch_closed", 44, 76, group(up, 22, 38), origin=(22, 38))
    lib.graphic("s9_switch_open", 44, 76, group(down, 22, 38), origin=(22, 38))


def furnace_art(lib):
    w, h = FURNACE_W, FURNACE_H
    body = rect(4, 20, w - 8, h - 20, IRON_DARK)
    body += rect(0, 8, w, 18, IRON, rx=4)
    body += rect(w / 2 - 14, 0, 28, 12, IRON, sw=3)
    body += rect(18, h - 26, w - 36, 14, "#3b3f4a", rx=3, sw=3)

    def grate(glow):
        g = rect(18, 46, w - 36, 62, glow, rx=8, sw=3)
        for gx in range(28, w - 20, 14):
            g += line(gx, 48, gx, 106, OUTLINE, 3)
        return g

    lib.graphic("s9_furnace_cold", w, h, body + grate("#1b1d2a"), origin=(w / 2, h))
    for i, lean in enumerate((-6, 6)):
        flames = path(f"M26 104 Q{34 + lean} 66 42 84 Q{50 + lean} 50 56 82 Q{66 + lean} 58 72 104 Z", FIRE, sw=2.5)
        flames += path(f"M40 104 Q{48 + lean} 80 54 92 Q{60 + lean} 78 64 104 Z", FIRE_HOT, stroke=None)
        halo = rect(-8, 30, w + 16, 96, FIRE_HOT, rx=40, stroke=None, opacity=0.18)
        lib.graphic(f"s9_furnace_burn{i + 1}", w + 16, h, group(halo + body + grate("#5a1f10") + flames, 8, 0),
                    origin=(w / 2 + 8, h))


def coal_art(lib):
    """The coal heaped in its bin: the lumps the pick-up panel shows."""
    w, h = 96, 92
    b = group(lumps("#3a3030"), -4, -20, 0.85)
    b += poly([(8, h - 2), (4, 58), (w - 4, 58), (w - 8, h - 2)], WOOD, sw=3)
    b += line(6, 74, w - 6, 74, WOOD_DARK, 3)
    lib.graphic("s9_coal", w, h, b, origin=(w / 2, h))


def gear(r, teeth, fill):
    pts = []
    for i in range(teeth * 2):
        rr = r + (8 if i % 2 == 0 else 0)
        a = math.pi * i / teeth
        pts.append((round(rr * math.cos(a), 1), round(rr * math.sin(a), 1)))
    return poly(pts, fill, sw=3) + circle(0, 0, r * 0.35, P["parchment"], sw=3)


def machine_art(lib):
    x, y, w, h = MACHINE
    b = rect(4, 4, w - 8, h - 8, "#3a4578", rx=14)
    b += rect(16, 16, w - 32, h - 32, "#2c3562", rx=8, sw=3)
    for bx, by in ((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)):
        b += circle(bx, by, 6, IRON, sw=2.5)
    b += rect(w / 2 - 30, h - 30, 60, 22, IRON_DARK, rx=4, sw=3)   # where the furnace's pipe comes in
    lib.graphic("s9_machine_body", w, h, b)
    lib.graphic("s9_gear_big", 120, 120, group(gear(48, 10, BRASS), 60, 60), origin=(60, 60))
    lib.graphic("s9_gear_small", 80, 80, group(gear(28, 8, "#c57b3a"), 40, 40), origin=(40, 40))
    lib.graphic("s9_gear_iron", 80, 80, group(gear(28, 8, IRON), 40, 40), origin=(40, 40))
    # Where a missing gear goes: its empty place round a bare axle.
    socket = circle(40, 40, 34, "#222a50", stroke="#6a74a8", sw=3)
    socket += circle(40, 40, 11, IRON_DARK, sw=3) + circle(40, 40, 4, IRON, sw=2)
    lib.graphic("s9_axle", 80, 80, socket, origin=(40, 40))
    lib.graphic("s9_light_off", 30, 30, circle(15, 15, 11, P["stop"], sw=3), origin=(15, 15))
    lib.graphic("s9_light_on", 30, 30, circle(15, 15, 11, P["go"], sw=3), origin=(15, 15))


def control_art(lib):
    x, y, w, h = CONTROL
    b = rect(2, 2, w - 4, h - 4, "#8f9ad8", rx=8)
    b += rect(8, 8, w - 16, 30, "#1d2346", rx=4, sw=2.5)
    for i in range(4):
        b += rect(12 + i * 10, 18, 7, 10, P["go"], rx=2, stroke=None)
    for (ax, ay), d in zip(((20, 50), (20, 72), (10, 61), (30, 61)), ("up", "down", "left", "right")):
        b += group(arrow(d, 12, fill=P["warm"], sw=1.5), ax, ay)
    b += line(w - 14, h - 12, w - 14, 48, OUTLINE, 7) + circle(w - 14, 46, 7, P["stop"], sw=2.5)
    lib.graphic("s9_control", w, h, b)


def crane_art(lib):
    lib.graphic("s9_rope", 8, 100, rect(1, 0, 6, 100, "#c9a15b", stroke=OUTLINE, sw=1.5), origin=(4, 0))
    trolley = rect(-26, -12, 52, 24, IRON, rx=4, sw=3) + circle(-14, -12, 7, IRON_DARK, sw=2.5)
    trolley += circle(14, -12, 7, IRON_DARK, sw=2.5) + circle(0, 10, 9, BRASS, sw=3)
    lib.graphic("s9_trolley", 60, 40, group(trolley, 30, 20), origin=(30, 20))
    hook = rect(-12, 0, 24, 16, IRON_DARK, rx=3, sw=3)
    hook += path("M0 16 L0 30 Q0 50 -14 46 Q-22 40 -16 32", "none", OUTLINE, 8)
    hook += path("M0 16 L0 30 Q0 50 -14 46 Q-22 40 -16 32", "none", IRON, 4)
    lib.graphic("s9_hook", 40, 56, group(hook, 22, 2), origin=(22, 2))
    # A call from the pit until the crane lifts him out.
    # Wide enough for the call in every language the game ships; it grows
    # to the left, away from the stage's edge, its tail still over the pit.
    tail = CALL_W - 84
    bubble = rect(2, 2, CALL_W - 4, 40, P["parchment"], rx=14, sw=3)
    bubble += poly([(50 + tail, 41), (66 + tail, 41), (70 + tail, 58)], P["parchment"], sw=3)
    bubble += rect(46 + tail, 36, 22, 8, P["parchment"], stroke=None)
    lib.graphic("s9_call", CALL_W, 60, bubble)


# The close-ups -------------------------------------------------------------------------

def dim(lib):
    lib.graphic("s9cu_dim", STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, "#0d0f22", stroke=None, opacity=0.6))


PUZZLE_BOX = (80, 50, 800, 540)
PLATFORM_XS = [240, 480, 720]
PLATFORM_Y = 480   # the platforms' top
PLACE_H = 58
CU_CRATE_W = [200, 160, 120, 80]
CU_CRATE_H = 54


def crate_puzzle_art(lib):
    x0, y0, w, h = PUZZLE_BOX
    b = rect(3, 3, w - 6, h - 6, "#5a4f92", rx=24, sw=4)
    b += rect(24, 90, w - 48, h - 200, "#2c3562", rx=16, sw=3)
    for px in PLATFORM_XS:
        cx = px - x0
        b += rect(cx - 110, PLATFORM_Y - y0, 220, 20, WOOD_DARK, rx=4, sw=3)
        b += rect(cx - 90, PLATFORM_Y - y0 + 20, 20, 24, WOOD_DARK, sw=3) + rect(cx + 70, PLATFORM_Y - y0 + 20, 20,
                                                                                  24, WOOD_DARK, sw=3)
    lib.graphic("s9p_board", w, h, b)
    for rank, (cw, (fill, plank)) in enumerate(zip(CU_CRATE_W, CRATE_COLOURS), start=1):
        lib.graphic(f"s9p_crate{rank}", cw, CU_CRATE_H, crate_body(cw, CU_CRATE_H, fill, plank),
                    origin=(cw / 2, CU_CRATE_H))


PANEL_BOX = (80, 40, 800, 560)
DISPLAY_Y = 176                       # the display places' middle
DISPLAY_XS = [156 + i * 72 for i in range(10)]
PAD = (290, 410)                      # the middle of the arrow buttons' cross
PAD_STEP = 90
LEVER = (690, 470)                    # the lever's pivot
RESET = (480, 500)


def control_puzzle_art(lib):
    x0, y0, w, h = PANEL_BOX
    b = rect(3, 3, w - 6, h - 6, "#5a4f92", rx=24, sw=4)
    b += rect(30, 88, w - 60, 100, "#1d2346", rx=12, sw=3)
    b += circle(PAD[0] - x0, PAD[1] - y0, 150, "#483d7a", sw=3)
    b += rect(LEVER[0] - x0 - 60, LEVER[1] - y0 - 14, 120, 70, IRON_DARK, rx=10, sw=3)
    for bx, by in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
        b += circle(bx, by, 9, IRON, sw=3)
    lib.graphic("s9p2_plate", w, h, b)
    lib.graphic("s9p2_glow", w - 60, 100, rect(2, 2, w - 64, 96, P["go"], rx=12, sw=4, opacity=0.35))
    place = rect(2, 2, 60, 60, "#e8e2f4", rx=8, sw=3)
    lib.graphic("s9p2_place", 64, 64, place, origin=(32, 32))
    for d in ("left", "right", "up", "down"):
        lib.graphic(f"s9p2_arrow_{d}", 64, 64, group(arrow(d, 44), 32, 32), origin=(32, 32))
        face = circle(40, 43, 36, "#a3501f") + circle(40, 40, 36, P["warm"]) + group(arrow(d, 46, fill=P["white"]),
                                                                                      40, 40)
        lib.graphic(f"s9p2_btn_{d}", 80, 83, face, origin=(40, 40))
    stick = rect(-9, -150, 18, 150, IRON, rx=6, sw=3) + circle(0, -156, 24, P["stop"], sw=4)
    stick += circle(0, 0, 16, IRON_DARK, sw=3)
    lib.graphic("s9p2_lever", 64, 200, group(stick, 32, 182), origin=(32, 182))
    turn = path("M-18 8 A20 20 0 1 0 -14 -14", "none", P["white"], 7) + poly([(-26, -20), (-6, -22), (-16, -4)],
                                                                               P["white"], sw=2)
    face = circle(40, 43, 36, "#2e4f8a") + circle(40, 40, 36, "#4a78c8") + group(turn, 40, 40)
    lib.graphic("s9p2_reset", 80, 83, face, origin=(40, 40))


NOTICE_CU_BOX = (170, 50, 620, 540)


def notice_cu_art(lib):
    x0, y0, w, h = NOTICE_CU_BOX
    b = rect(4, 10, w - 8, h - 14, P["parchment"], rx=8, sw=4)
    b += circle(w / 2, 26, 12, P["stop"], sw=3)
    for i, d in enumerate(CODE):
        cx, cy = 90 + (i % 5) * 110, 250 + (i // 5) * 140
        b += rect(cx - 44, cy - 44, 88, 88, "#e8e2f4", rx=10, sw=3) + group(arrow(d, 64), cx, cy)
    lib.graphic("s9ncu_paper", w, h, b)


# Classes ---------------------------------------------------------------------------------

def lerp(a, b, t):
    return round(a + (b - a) * t, 1)


def frames_of(first, last):
    return range(first, last + 1)


def walk_keys(first, last, x0, x1, y=FLOOR, left=False):
    """The hero's own walking frames from x0 to x1, his two steps in turn."""
    keys = []
    for f in frames_of(first, last):
        x = lerp(x0, x1, (f - first + 1) / (last - first + 1))
        pose = "hero_walk_a" if f % 4 < 2 else "hero_walk_b"
        keys.append(key(f, graphic=pose, x=x, y=y, **({"scale": [-1, 1]} if left else {})))
    return keys


def hero_anim(lib):
    def hero_at(frame, x, y=FLOOR, tween=False, **extra):
        k = inst(frame, "hero", "HERO", x=x, y=y, **extra)
        if tween:
            k["tween"] = True
        return k

    top_x, top_y = HERO_ON_CRATES
    climb_x = RIGHT_X + CRATES[0][0] / 2 + 20
    keys = [hero_at(1, HERO_START)]
    # 2-29: to the crates and up them; 30 on top.
    keys += walk_keys(2, 11, HERO_START, climb_x, left=True)
    for f in frames_of(12, 27):
        t = (f - 11) / 16
        keys.append(key(f, graphic="hero_climb_a" if f % 4 < 2 else "hero_climb_b", x=lerp(climb_x, climb_x - 14, t),
                        y=lerp(FLOOR, top_y + 8, t)))
    keys += [key(28, graphic="hero_walk_a", x=top_x + 22, y=top_y), key(29, graphic="hero_walk_b", x=top_x + 10,
                                                                          y=top_y)]
    keys.append(hero_at(30, top_x, top_y))
    # 31-49: the jump down, to the cupboard and the key in its lock; 50 with the gears.
    keys += [key(31, graphic="s9_hero_jump", x=top_x + 14, y=top_y - 16, tween=True),
             key(33, graphic="s9_hero_jump", x=top_x + 50, y=top_y + 20, tween=True),
             key(35, graphic="s9_hero_jump", x=climb_x + 16, y=FLOOR)]
    keys += walk_keys(36, 43, climb_x + 16, HERO_AT_CUPBOARD)
    keys.append(key(44, graphic="s9_hero_reach_left", x=HERO_AT_CUPBOARD, y=FLOOR))
    keys.append(key(47, graphic="hero_stand", x=HERO_AT_CUPBOARD, y=FLOOR))
    keys.append(hero_at(50, HERO_AT_CUPBOARD))
    # 51-84: into the machine room, bent to the coal; 85 with it.
    keys.append(hero_at(51, HERO_AT_CUPBOARD, tween=True))
    keys.append(hero_at(72, HERO_AT_COAL - 10))
    keys.append(key(73, graphic="s9_hero_reach", x=HERO_AT_COAL - 10, y=FLOOR))
    keys.append(key(80, graphic="hero_stand", x=HERO_AT_COAL, y=FLOOR))
    # 85-120: one HERO from the coal to the open door and into it.
    keys += [hero_at(85, HERO_AT_COAL), hero_at(86, HERO_AT_COAL, tween=True, scale=[-1, 1]),
             hero_at(104, DOOR_X, tween=True, scale=[-1, 1]), hero_at(120, DOOR_X, FLOOR - 6, scale=[0.86, 0.86],
                                                                      alpha=0.7)]
    lib.clip("S9_HERO_ANIM", frames=120,
             labels={"no_action": 1, "action1": 2, "action2": 30, "action3": 31, "action4": 50, "action5": 51,
                     "action6": 85, "action7": 86},
             layers=[layer("hero", *keys)])


def apprentice_anim(lib):
    lib.clip("S9_APPRENTICE", frames=9, labels={"stand": 1, "magic": 2, "walk": 6},
             actions={1: "stop", 5: {"goto_and_play": "magic"}, 9: {"goto_and_play": "walk"}},
             layers=[layer("pose", key(1, graphic="s9_apprentice_stand"), key(2, graphic="s9_apprentice_magic_a"),
                           key(4, graphic="s9_apprentice_magic_b"), key(6, graphic="s9_apprentice_walk_a"),
                           key(8, graphic="s9_apprentice_walk_b"))])
    who = [inst(1, "s9_apprentice", "S9_APPRENTICE", x=CRANE_DROP_X, y=FLOOR),
           inst(40, "s9_apprentice", "S9_APPRENTICE", x=CRANE_DROP_X, y=FLOOR, scale=[-1, 1], tween=True),
           inst(90, "s9_apprentice", "S9_APPRENTICE", x=APPRENTICE_END, y=FLOOR, scale=[-1, 1])]
    wx, wy, ww, wh = WALL_BOX
    magic = [key(1), key(10, graphic="s9_sparkle", x=CRANE_DROP_X + 40, y=FLOOR - 190, tween=True),
             key(36, graphic="s9_sparkle", x=wx + ww / 2, y=wy + wh / 2), key(37, graphic="s9_burst", x=wx + ww / 2,
                                                                               y=wy + wh / 2),
             key(44)]
    lib.clip("S9_APPRENTICE_ANIM", frames=90, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("apprentice", *who), layer("magic", *magic)])


def crane_anim(lib):
    def rope(frame, x, length, tween=True):
        k = key(frame, graphic="s9_rope", x=x, y=BEAM_Y + 8, scale=[1, round(length / 100, 3)])
        if tween:
            k["tween"] = True
        return k

    def at(frame, graphic, x, y, tween=True):
        k = key(frame, graphic=graphic, x=x, y=y)
        if tween:
            k["tween"] = True
        return k

    rest = HOOK_REST - BEAM_Y - 8
    deep = STAGE_H + 30 - BEAM_Y - 8
    lifted = FLOOR - 178 - BEAM_Y - 8     # his hands on the hook, his feet off the floor
    set_down = FLOOR - 170 - BEAM_Y - 8
    path_ = [(1, CRANE_X, rest, False), (2, CRANE_X, rest, True), (16, CRANE_X, deep, True),
             (30, CRANE_X, lifted - 60, True), (35, CRANE_DROP_X, lifted - 60, True),
             (39, CRANE_DROP_X, set_down, True), (42, CRANE_DROP_X, set_down, True),
             (50, CRANE_DROP_X, rest, True), (55, CRANE_X, rest, False)]
    ropes = [rope(f, x, length, tw) for f, x, length, tw in path_]
    hooks = [at(f, "s9_hook", x, BEAM_Y + 8 + length, tw) for f, x, length, tw in path_]
    trolleys = [at(f, "s9_trolley", x, BEAM_Y, tw) for f, x, length, tw in path_]
    held = {f: (x, BEAM_Y + 8 + length + 180) for f, x, length, _ in path_}
    hanging = [key(1), at(17, "s9_apprentice_hang", CRANE_X, STAGE_H + 160)]
    for f in (30, 35, 39):
        x, y = held[f]
        hanging.append(at(f, "s9_apprentice_hang", x, y, tween=f != 39))
    hanging.append(key(40))
    call_x, call_y = PIT_X0 - 44 - (CALL_W - 84), FLOOR - 92
    calls = [layer("call", key(1, graphic="s9_call", x=call_x, y=call_y), key(2)),
             layer("help", text_key(1, "s9_help", call_x + 2, call_y + 8, CALL_W - 4, 30, size=22, align="center", bold=True,
                                    value="Help!"), key(2))]
    lib.clip("S9_CRANE_ANIM", frames=55, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("rope", *ropes), layer("apprentice", *hanging), layer("hook", *hooks),
                     layer("trolley", *trolleys)] + calls)


def props(lib):
    lib.clip("S9_MAIN_DOOR", frames=2, labels={"locked": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("door", key(1, graphic="s9_door_locked"), key(2, graphic="s9_door_open"))])
    lib.clip("S9_CRATES", frames=2, labels={"left": 1, "right": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("stack", key(1, graphic="s9_crate_stack", x=LEFT_X, y=PALLET_TOP),
                           key(2, graphic="s9_crate_stack", x=RIGHT_X, y=PALLET_TOP))])
    lib.clip("S9_FURNACE", frames=5, labels={"no_burn": 1, "burn": 2}, actions={1: "stop", 5: {"goto_and_play": "burn"}},
             layers=[layer("furnace", key(1, graphic="s9_furnace_cold"), key(2, graphic="s9_furnace_burn1"),
                           key(4, graphic="s9_furnace_burn2"))])
    lib.clip("S9_CRANE_CONTROL", labels={"off": 1}, actions={1: "stop"},
             layers=[layer("box", key(1, graphic="s9_control"))])
    lib.clip("S9_SWITCH", frames=2, labels={"closed": 1, "open": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("lever", key(1, graphic="s9_switch_closed"), key(2, graphic="s9_switch_open"))])
    wx, wy, ww, wh = WALL_BOX
    lib.clip("S9_WALL", layers=[layer("stone", key(1, graphic="s9_wall")),
                                layer("switch", inst(1, "s9_switch", "S9_SWITCH", x=ww / 2, y=wh / 2))])
    lib.clip("S9_COAL", layers=[layer("heap", key(1, graphic="s9_coal"))])
    lib.clip("S9_LOCK", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("doors", key(1, graphic="s9_cupboard_locked"), key(2, graphic="s9_cupboard_open"))])
    lib.clip("S9_WAND", layers=[layer("wand", key(1, graphic="s9_wand"))])
    lib.clip("S9_CUPBOARD", layers=[layer("body", key(1, graphic="s9_cupboard")),
                                    layer("lock", inst(1, "s9_lock", "S9_LOCK")),
                                    layer("wand", inst(1, "s9_wand", "S9_WAND", x=-6, y=-CUPBOARD_H + 4))])
    mx, my, mw, mh = MACHINE
    # The two small gears are the ones found in the cupboard (the item's orange and iron gear): bare
    # axles until they are fitted and the machine runs.
    gears = [("s9_gear_big", 70, 80, 1, True), ("s9_gear_small", 140, 62, -1.25, False),
             ("s9_gear_iron", 134, 150, -1.25, False), ("s9_gear_big", 76, 166, 1, True)]
    layers = [layer("body", key(1, graphic="s9_machine_body"))]
    for i, (g, gx, gy, speed, in_place) in enumerate(gears):
        turns = [key(1, graphic=g if in_place else "s9_axle", x=gx, y=gy)]
        for f in range(2, 6):
            turns.append(key(f, graphic=g, x=gx, y=gy, rotation=round(((f - 2) * 9 * speed) % 360, 1)))
        layers.append(layer(f"gear {i + 1}", *turns))
    layers.append(layer("light", key(1, graphic="s9_light_off", x=mw - 36, y=34),
                        key(2, graphic="s9_light_on", x=mw - 36, y=34)))
    lib.clip("S9_MACHINE", frames=5, actions={1: "stop", 5: {"goto_and_play": 2}}, layers=layers)
    lib.clip("S9_NOTICE", layers=[layer("paper", key(1, graphic="s9_notice"))])


def reset_button(lib):
    lib.clip("RESET_BTN", layers=[layer("face", key(1, graphic="s9p2_reset"))])


def close_ups(lib):
    # The crate stacking puzzle.
    lib.clip("S9_PUZZLE_CRATE", frames=5, actions={n: "stop" for n in range(1, 6)},
             layers=[layer("crate", *[key(r, graphic=f"s9p_crate{r}") for r in range(1, 5)], key(5))])
    x0, y0, w, h = PUZZLE_BOX
    layers = [layer("dim", key(1, graphic="s9cu_dim")), layer("board", key(1, graphic="s9p_board", x=x0, y=y0)),
              layer("title", text_key(1, "s9p_title", x0 + 60, y0 + 28, w - 120, 44, size=30, align="center",
                                      color=P["parchment"], bold=True, value="Restack the crates"))]
    for p, px in enumerate(PLATFORM_XS, start=1):
        for k in range(1, 5):
            name = f"s9p{p}{k}"
            layers.append(layer(name, inst(1, name, "S9_PUZZLE_CRATE", x=px, y=PLATFORM_Y - (k - 1) * PLACE_H)))
    for p, px in enumerate(PLATFORM_XS, start=1):
        top = PLATFORM_Y - 4 * PLACE_H - 20
        layers.append(layer(f"s9p_ha{p}", inst(1, f"s9p_ha{p}", "HP_ZONE", x=px - 115, y=top,
                                               scale=[2.3, round((PLATFORM_Y + 20 - top) / ZONE, 3)])))
    layers.append(layer("close", inst(1, "close_btn", "CLOSE_BTN", x=x0 + w - 36, y=y0 + 36)))
    layers.append(layer("caption", key(1), text_key(2, "s9p_done", x0 + 60, y0 + h - 70, w - 280, 40, size=26,
                                                     color=P["parchment"], bold=True,
                                                     value="All four crates are on the right!")))
    layers.append(layer("ok", key(1), inst(2, "solved_puzzle_btn", "OK_BTN", x=x0 + w - 100, y=y0 + h - 52)))
    lib.clip("S9_CRATE_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)

    # The crane's control panel.
    lib.clip("S9_CONTRO_BTN", frames=4, labels={"left": 1, "right": 2, "up": 3, "down": 4},
             actions={n: "stop" for n in range(1, 5)},
             layers=[layer("face", *[key(i + 1, graphic=f"s9p2_btn_{d}")
                                     for i, d in enumerate(("left", "right", "up", "down"))])])
    lib.clip("S9_PUZZLE_ARROWS", frames=5, labels={"blank": 1, "left": 2, "right": 3, "up": 4, "down": 5},
             actions={n: "stop" for n in range(1, 6)},
             layers=[layer("place", key(1, graphic="s9p2_place")),
                     layer("arrow", key(1), *[key(i + 2, graphic=f"s9p2_arrow_{d}")
                                              for i, d in enumerate(("left", "right", "up", "down"))])])
    pull = [key(1, graphic="s9p2_lever", rotation=-35)]
    for f in frames_of(2, 10):
        pull.append(key(f, graphic="s9p2_lever", rotation=round(-35 + 70 * (f - 1) / 9, 1)))
    lib.clip("S9_PUZZLE_HANDLE", frames=10, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("lever", *pull)])
    reset_button(lib)
    x0, y0, w, h = PANEL_BOX
    layers = [layer("dim", key(1, graphic="s9cu_dim")), layer("plate", key(1, graphic="s9p2_plate", x=x0, y=y0)),
              layer("glow", key(1), key(2, graphic="s9p2_glow", x=x0 + 30, y=y0 + 88)),
              layer("title", text_key(1, "s9p2_title", x0 + 60, y0 + 28, w - 120, 44, size=30, align="center",
                                      color=P["parchment"], bold=True, value="The crane's controls"))]
    for i, x in enumerate(DISPLAY_XS, start=1):
        layers.append(layer(f"s9d{i}", inst(1, f"s9d{i}", "S9_PUZZLE_ARROWS", x=x, y=DISPLAY_Y)))
        layers.append(layer(f"n{i}", text_key(1, f"s9d_number{i}", x - 30, DISPLAY_Y + 40, 60, 30, size=22,
                                              align="center", color=P["parchment"], bold=True, value=str(i))))
    px, py = PAD
    for name, dx, dy in (("s9p_up", 0, -1), ("s9p_down", 0, 1), ("s9p_left", -1, 0), ("s9p_right", 1, 0)):
        layers.append(layer(name, inst(1, name, "S9_CONTRO_BTN", x=px + dx * PAD_STEP, y=py + dy * PAD_STEP)))
    lx, ly = LEVER
    layers.append(layer("s9p_handle", inst(1, "s9p_handle", "S9_PUZZLE_HANDLE", x=lx, y=ly)))
    layers.append(layer("lever label", text_key(1, "s9p2_pull", lx - 80, ly + 62, 160, 30, size=22, align="center",
                                                 color=P["parchment"], bold=True, value="Pull")))
    rx, ry = RESET
    layers.append(layer("s9p_reset", inst(1, "s9p_reset", "RESET_BTN", x=rx, y=ry)))
    layers.append(layer("reset label", text_key(1, "s9p2_reset_label", rx - 70, ry + 42, 140, 30, size=22,
                                                 align="center", color=P["parchment"], bold=True, value="Reset")))
    layers.append(layer("close", inst(1, "close_btn", "CLOSE_BTN", x=x0 + w - 36, y=y0 + 36)))
    layers.append(layer("caption", key(1), text_key(2, "s9p2_done", x0 + 40, y0 + 222, w - 80, 36, size=26,
                                                     align="center", color=P["parchment"], bold=True,
                                                     value="The code is right! Start the crane:")))
    layers.append(layer("ok", key(1), inst(2, "solved_puzzle_btn", "OK_BTN", x=480, y=346)))
    lib.clip("S9_CONTROL_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)

    # The notice.
    x0, y0, w, h = NOTICE_CU_BOX
    layers = [layer("dim", key(1, graphic="s9cu_dim")), layer("paper", key(1, graphic="s9ncu_paper", x=x0, y=y0)),
              layer("title", text_key(1, "s9_notice_title", x0 + 40, y0 + 50, w - 80, 44, size=34, align="center",
                                      bold=True, value="TO LIFT FROM THE PIT")),
              layer("text", text_key(1, "s9_notice_text", x0 + 40, y0 + 104, w - 80, 80, size=26, align="center",
                                     value="Enter these ten moves in order,\nthen pull the lever.")),
              layer("close", inst(1, "close_btn", "CLOSE_BTN", x=x0 + w - 30, y=y0 + 34))]
    for i in range(10):
        cx, cy = x0 + 90 + (i % 5) * 110, y0 + 250 + (i // 5) * 140
        layers.append(layer(f"number {i + 1}", text_key(1, f"s9_notice_n{i + 1}", cx - 40, cy + 48, 80, 30, size=24,
                                                        align="center", bold=True, value=str(i + 1))))
    lib.clip("S9_NOTICE_CU", actions={1: "stop"}, layers=layers)


def zone(name, x, y, w, h):
    return layer(name, inst(F, name, "HP_ZONE", x=x, y=y, scale=[round(w / ZONE, 3), round(h / ZONE, 3)]), key(F + 1))


def scene(lib):
    def placed(name, cls, x=0, y=0, **extra):
        return layer(name, inst(F, name, cls, x=x, y=y, **extra), key(F + 1))

    nx, ny, _, _ = NOTICE
    wx, wy, _, _ = WALL_BOX
    cx, cy, _, _ = CONTROL
    mx, my, mw, mh = MACHINE
    _, _, shelf = SHELF
    layers = [
        layer("room", key(F, graphic="s9_room"), key(F + 1)),
        placed("s9_machine", "S9_MACHINE", mx, my),
        placed("s9_crane_anim", "S9_CRANE_ANIM"),
        placed("s9_furnace", "S9_FURNACE", FURNACE_X, FLOOR),
        placed("s9_coal", "S9_COAL", COAL_X, FLOOR),
        placed("s9_crane_control", "S9_CRANE_CONTROL", cx, cy),
        placed("s9_notice", "S9_NOTICE", nx, ny),
        placed("s9_main_door", "S9_MAIN_DOOR", DOOR_X, FLOOR),
        placed("s9_wall", "S9_WALL", wx, wy),
        placed("s9_cupboard", "S9_CUPBOARD", CUPBOARD_X, FLOOR),
        placed("s9_crates", "S9_CRATES"),
        placed("s9_apprentice_anim", "S9_APPRENTICE_ANIM"),
        placed("s9_hero_anim", "S9_HERO_ANIM"),
        placed("s9_candle_stand", "S9_CANDLE_STAND", CANDLE_X, shelf),
        placed("s9_key", "KEY1", KEY_X, shelf + 2),
        zone("ha_s9_candle_stand", CANDLE_X - 48, shelf - 108, 96, 110),
        zone("ha_s9_key", KEY_X - 40, shelf - 60, 80, 64),
        zone("ha_s9_machine", mx, my, mw, mh),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room, apprentice_art, hero_art, crate_art, notice_art, cupboard_art, door_art, wall_art, furnace_art,
                 coal_art, machine_art, control_art, crane_art, dim, crate_puzzle_art, control_puzzle_art,
                 notice_cu_art):
        draw(lib)
    for build in (hero_anim, apprentice_anim, crane_anim, props, close_ups, scene):
        build(lib)
    lib.write("parts/scene09.json")


if __name__ == "__main__":
    main()
