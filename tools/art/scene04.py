#!/usr/bin/env python3
"""Draws scene 4, the dungeon entrance, and its blade lever panel:
assets/HRX_Android/parts/scene04.json and its graphics in graphics/scene04/.

Two levels, seen from the side. Below, the entrance hall: the hero by the
stair, the crate over a coiled rope, the gate switch, the iron gate, and
beyond it the foot of the lift shaft and the bell on its bracket. Above, the
gallery: the second guard under a loose block, the key before the door to the
blade passage, the lever panel, the twelve blades, and beyond them the end of
the bell rope, three crates in front of the exit and the lift switch by the
shaft, where the lift waits with its guard.

The blades sweep one by one in the order their levers must be pulled: the
clue the scene's hint points at.

Run from anywhere: python3 tools/art/scene04.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, SceneFrame, circle, close_button, dazed, dim_graphic,
                    ellipse, group, guard, guard_walk, inst, key, layer, line, mark_graphics, moving, ok_button, path,
                    poly, rect, stones, text_key)
from items import in_scene, key_in_scene

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene04"
F = 22  # the scene's frame on GameTimeline

STONE, STONE_DARK, STONE_LINE = "#8f979c", "#6a7277", "#767e83"
COURSE = (58, 32)  # this tower's stones, a little smaller than the courtyard's
HALL, HALL_LINE = "#7a8388", "#687075"
FLOOR_FILL, MOSS = "#5f675c", P["grass_dark"]
SHAFT, SHAFT_RAIL = "#26262e", "#4a4a55"
DARK = "#1c1a20"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#5b6167"
ROPE, ROPE_DARK = "#d6b46a", "#9c7d3a"
BLADE, BLADE_EDGE = "#d9dee3", "#f7f9fb"

FLOOR = 600           # the entrance hall's floor
GALLERY = 300         # the gallery's floor
SLAB_BOTTOM = 330     # the gallery's underside, the hall's ceiling
CEILING = 48

HERO_START = 80
CRATE_X, CRATE_PUSHED = 190, 290
ROPE_X = 200
STAIR_FOOT, STAIR_TOP = (360, FLOOR), (50, GALLERY)
SWITCH1 = (690, 490)  # the pivot of its handle
SWITCH2 = (926, 244)  # across the shaft from the gallery: out of reach by hand
GATE_X = 760
GATE_W, GATE_H = 60, 245  # the shared gate's opening, drawn from its top left
SHAFT_L, SHAFT_R = 785, 890
LIFT_X = (SHAFT_L + SHAFT_R) / 2
LIFT_GUARD_X = 812
GUARD_SEES_X = 612    # where the lift's guard looks up at the hero beyond the blades
BELL = (926, 338)
HERO_AT_BELL = 900
GUARD2_X = 108
BLOCK = (108, 96)
HERO_AT_KEY = 212
SPEAR_X = 172
KEY_X = 262
DOOR_X = 262
HERO_BEFORE_BLADES = 322
LEVERS_PANEL = (344, 86)
BLADE_X0, BLADE_STEP = 372, 17
BLADE_GROUP, BLADE_GAP = 4, 6  # the blades hang in threes of four, so that they can be counted
BLADE_PIVOT, BLADE_LEN = CEILING + 8, 176
HERO_BEYOND = 612     # clear of the bell rope's handle, so that the handle can be tapped
PULL_X = 573          # the hanging end of the bell rope, between the last two blades
ROPE_RUN = 132        # the height the bell rope runs across at, under the inventory icon
CRATES = (664, 716, 766)
CRATE_SCALE = [0.66, 0.76]  # three abreast before the exit, each still a finger tall
EXIT = (662, 150, 92, GALLERY - 150)
EXIT_WALK = 706

# The order the blades sweep in: the order the levers must be pulled.
SEQUENCE = (8, 6, 2, 4, 1, 10, 5, 11, 7, 9, 3, 12)
SWING = 10  # frames per blade


def blade_x(n):
    """The pivot of blade n (from 1), left to right."""
    return BLADE_X0 + (n - 1) * BLADE_STEP + (n - 1) // BLADE_GROUP * BLADE_GAP


# The rooms ----------------------------------------------------------------------

def stair():
    (fx, fy), (tx, ty) = STAIR_FOOT, STAIR_TOP
    steps = 12
    body = poly([(fx + 30, fy), (tx, ty), (tx - 40, ty), (tx - 40, ty + 30), (fx - 10, fy)], STONE_DARK)
    for i in range(steps):
        x0 = fx - (fx - tx) * i / steps
        y0 = fy - (fy - ty) * i / steps
        x1 = fx - (fx - tx) * (i + 1) / steps
        y1 = fy - (fy - ty) * (i + 1) / steps
        body += poly([(x0 + 30, y0), (x0 + 30, y1), (x1 + 30, y1), (x1, y1), (x0, y0)], STONE, sw=2.5)
    return body


def entrance(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, DARK, stroke=None)
    # The gallery's back wall and the hall's, darker below.
    b += rect(0, CEILING, w, GALLERY - CEILING, STONE, stroke=None) + stones(0, CEILING, w, GALLERY, STONE_LINE, *COURSE)
    b += rect(0, SLAB_BOTTOM, w, FLOOR - SLAB_BOTTOM, HALL, stroke=None) + stones(0, SLAB_BOTTOM, w, FLOOR, HALL_LINE, *COURSE)
    # The vault above, with the beam the blades hang from.
    b += rect(-4, -4, w + 8, CEILING + 4, STONE_DARK)
    b += rect(BLADE_X0 - 22, CEILING - 2, blade_x(12) - BLADE_X0 + 44, 16, WOOD_DARK, rx=3, sw=3)
    # A brass plate on the beam between each four blades.
    for n in (BLADE_GROUP, 2 * BLADE_GROUP):
        mid = (blade_x(n) + blade_x(n + 1)) / 2
        b += rect(mid - 5, CEILING - 6, 10, 24, P["gold"], rx=3, sw=2.5)
    # The exit: an archway out of the gallery, dark beyond.
    ex, ey, ew, eh = EXIT
    b += path(f"M{ex - 10} {ey + eh} L{ex - 10} {ey + 30} Q{ex + ew / 2} {ey - 40} {ex + ew + 10} {ey + 30} "
              f"L{ex + ew + 10} {ey + eh} Z", STONE_DARK)
    b += path(f"M{ex} {ey + eh} L{ex} {ey + 34} Q{ex + ew / 2} {ey - 22} {ex + ew} {ey + 34} L{ex + ew} {ey + eh} Z",
              DARK)
    b += path(f"M{ex + 20} {ey + eh} L{ex + 34} {ey + 60} L{ex + ew - 30} {ey + 60} L{ex + ew - 16} {ey + eh} Z",
              "#2c2a33", stroke=None)
    # The lift shaft, through both levels, with its guide rails.
    b += rect(SHAFT_L, CEILING - 4, SHAFT_R - SHAFT_L, FLOOR - CEILING + 4, SHAFT)
    for x in (SHAFT_L + 8, SHAFT_R - 14):
        b += rect(x, CEILING, 6, FLOOR - CEILING, SHAFT_RAIL, stroke=None)
    b += rect(SHAFT_L - 10, CEILING - 6, SHAFT_R - SHAFT_L + 20, 20, IRON_DARK, rx=3)
    b += circle(LIFT_X, CEILING + 16, 16, IRON, sw=3) + circle(LIFT_X, CEILING + 16, 5, OUTLINE, stroke=None)
    # The wall right of the shaft and the bell's bracket.
    b += rect(SHAFT_R, CEILING, w - SHAFT_R + 4, SLAB_BOTTOM - CEILING, STONE_DARK)
    bx, by = BELL
    b += rect(bx - 4, by - 18, 38, 12, WOOD_DARK, rx=3, sw=3) + line(bx + 26, by - 8, bx + 34, by + 16, WOOD_DARK, 6)
    b += rect(bx - 3, by - 10, 6, 12, IRON_DARK, sw=2)
    # The pulleys a rope could run over from the bell to the far end of the blades.
    for px in (bx + 8, PULL_X):
        b += circle(px, ROPE_RUN, 10, IRON, sw=3) + circle(px, ROPE_RUN, 3, OUTLINE, stroke=None)
    # The gallery's floor and its edge; the hall's floor.
    b += rect(-4, GALLERY, SHAFT_L + 4, SLAB_BOTTOM - GALLERY, STONE_DARK)
    for x in range(20, SHAFT_L, 60):
        b += line(x, GALLERY + 4, x, SLAB_BOTTOM - 4, STONE_LINE, 2)
    b += rect(-4, FLOOR, w + 8, h - FLOOR + 4, FLOOR_FILL)
    for i, x in enumerate(range(30, w, 90)):
        b += ellipse(x, 616 + (i % 2) * 12, 22, 4, "#535a50", stroke=None)
    # The cross wall of the gallery that holds the door.
    b += rect(DOOR_X - 48, CEILING - 4, 96, GALLERY - CEILING + 4, STONE_DARK, sw=3)
    b += stones(DOOR_X - 46, CEILING, DOOR_X + 46, GALLERY, STONE_LINE, w=46, h=30)
    b += stair()
    # A torch on each level, for light.
    for tx, ty in ((520, 150), (470, 420)):
        b += rect(tx - 5, ty, 10, 34, WOOD_DARK, rx=3, sw=2.5)
        b += path(f"M{tx - 12} {ty} Q{tx} {ty - 40} {tx + 12} {ty} Z", P["warm"], sw=2.5)
        b += path(f"M{tx - 5} {ty} Q{tx} {ty - 18} {tx + 5} {ty} Z", P["gold"], stroke=None)
    lib.graphic("s4_entrance", w, h, b)


# Things to take and use -----------------------------------------------------------

def rope_art(lib):
    # Its item picture, a coil seen from above, lying on the floor.
    lib.graphic("s4_rope", *in_scene("s4rope", 0.9, (16, 11, 88, 32), foot=(60, 43), flatten=0.45))


def rope_end_art(lib):
    # The coil's end, sticking out from under the crate: something lies there.
    d = "M2 22 Q18 8 34 16 Q48 24 60 10"
    body = path(d, "none", OUTLINE, 13) + path(d, "none", ROPE, 7)
    body += path("M60 10 L70 2 M60 10 L72 12 M60 10 L66 22", "none", ROPE_DARK, 3.5)
    lib.graphic("s4_rope_end", 76, 30, body, origin=(0, 28))


def key_art(lib):
    key_in_scene(lib, "s4_key1", "s4key1", on_its_foot=True)


def spear_art(lib):
    # Its item picture stood nearly upright, its butt on the gallery.
    lib.graphic("s4_spear", *in_scene("s4spear", 1.3, (46, -15, 36, 148), foot=(53, 128), turn=-38))


def guard_poses(lib):
    w, h = 130, 250
    guard_walk(lib, "s4", w, h)
    # Looking up at the gallery: leaning back.
    lib.figure("s4_guard_lookup", w, h, group(guard(), 0, 0, rotate=-10), (56, h - 4))
    mark_graphics(lib, exclaim="s4_mark_alarm", question="s4_mark_puzzled")
    knocked = group(guard(), 30, 60, rotate=90) + dazed(140, 20, 176, 30)
    lib.graphic("s4_guard_knocked", 230, 100, knocked, origin=(110, 96))


def block_art(lib):
    w, h = 66, 46
    # A stone of the wall, lighter than its neighbours and chipped at a
    # corner, its thick lower face showing: it has slid half out of the wall.
    block = poly([(4, 10), (60, 6), (64, 16), (62, 42), (6, 44)], STONE_DARK, sw=3)
    block += poly([(2, 2), (52, 2), (62, 10), (60, 32), (2, 34)], "#b4bbbf", sw=3)
    block += line(30, 3, 30, 18, STONE_LINE, 2.5) + line(3, 18, 60, 18, STONE_LINE, 2.5)
    block += path("M44 3 L38 12 L46 20 L41 33", "none", OUTLINE, 2.5)
    lib.graphic("s4_block", w, h, block, origin=(w / 2, h / 2))
    # The hole it leaves, and while it sits loose: the dark gap along the
    # edges it has come away from, its shadow on the wall, cracks running
    # out into the wall and grit trickling from under it.
    lib.graphic("s4_block_hole", w, h, rect(3, 3, w - 6, h - 6, DARK, rx=4), origin=(w / 2, h / 2))
    cw, ch = w + 60, h + 76
    ox, oy = 30, 20  # the block's top left in this graphic
    cracks = path(f"M{ox - 6} {oy - 6} L{ox + w + 2} {oy - 6} L{ox + w - 4} {oy + 2} L{ox + 2} {oy + 2} "
                  f"L{ox + 2} {oy + h - 4} L{ox - 6} {oy + h + 2} Z", DARK, stroke=None)
    cracks += rect(ox + 6, oy + h - 2, w - 4, 10, OUTLINE, rx=4, stroke=None, opacity=0.35)
    cracks += path(f"M{ox - 4} {oy - 4} L{ox - 16} {oy - 14} L{ox - 26} {oy - 10} M{ox - 14} {oy - 12} L{ox - 18} {oy - 20} "
                   f"M{ox + w - 6} {oy - 4} L{ox + w + 8} {oy - 16} L{ox + w + 24} {oy - 12} "
                   f"M{ox - 4} {oy + h - 2} L{ox - 18} {oy + h + 12} L{ox - 26} {oy + h + 10} "
                   f"M{ox + w} {oy + h - 6} L{ox + w + 16} {oy + h + 4} L{ox + w + 18} {oy + h + 16}",
                   "none", OUTLINE, 3.5)
    for gx, gy, r in ((ox + 14, oy + h + 16, 3.5), (ox + 26, oy + h + 28, 3), (ox + 10, oy + h + 40, 2.5),
                      (ox + 34, oy + h + 50, 3)):
        cracks += circle(gx, gy, r, STONE_DARK, sw=1.5)
    lib.graphic("s4_block_cracks", cw, ch, cracks, origin=(ox + w / 2, oy + h / 2))


def lift_art(lib):
    w = SHAFT_R - SHAFT_L - 6
    chains = FLOOR - CEILING - 16  # from the platform at the foot of the shaft up to the wheel
    h = chains + 30
    body = ""
    for x in (14, w - 14):
        body += line(x, 0, x, chains, "#3b3b44", 5)
        for y in range(10, chains, 22):
            body += ellipse(x, y, 4, 8, "none", IRON, 2.5)
    body += rect(6, chains - 70, w - 12, 8, IRON_DARK, rx=2, sw=2.5)
    body += line(12, chains - 66, 12, chains, IRON_DARK, 4) + line(w - 12, chains - 66, w - 12, chains, IRON_DARK, 4)
    body += rect(0, chains, w, 22, WOOD, rx=3) + line(0, chains + 11, w, chains + 11, WOOD_DARK, 2)
    lib.graphic("s4_lift", w, h, body, origin=(w / 2, chains))
    # Moving: the chain links shift half a link.
    moving = body.replace('ry="8"', 'ry="6"')
    lib.graphic("s4_lift_moving", w, h, moving, origin=(w / 2, chains))


def bellrope_art(lib):
    bx, by = BELL
    top = ROPE_RUN
    d_rest = f"M{bx} {by + 6} L{bx + 18} {top + 10} L{bx + 8} {top - 8} L{PULL_X} {top - 8} L{PULL_X - 10} {top + 4}"
    for name, end in (("s4_bellrope_rest", 236), ("s4_bellrope_pulled", 266)):
        d = d_rest + f" L{PULL_X - 10} {end}"
        body = path(d, "none", OUTLINE, 8) + path(d, "none", ROPE, 4)
        body += rect(PULL_X - 20, end, 20, 28, ROPE_DARK, rx=6, sw=3)
        lib.graphic(name, STAGE_W, STAGE_H, body)


def lever_panel_art(lib):
    w, h = 84, 64
    body = rect(3, 3, w - 6, h - 6, "#b9b2a2", rx=8)
    for i in range(12):
        x = 12 + i * 5.4
        body += line(x, 40, x, 16, OUTLINE, 4) + circle(x, 15, 2.6, P["warm"], sw=1.5)
    body += rect(8, 40, w - 16, 10, IRON_DARK, rx=2, sw=2)
    lib.graphic("s4_lever_panel", w, h, body, origin=(w / 2, h / 2))


def blade_art(lib):
    w, h = 60, BLADE_LEN + 20
    rod = line(w / 2, 6, w / 2, h - 30, OUTLINE, 7) + line(w / 2, 6, w / 2, h - 30, IRON_DARK, 3)
    crescent = path(f"M{w / 2 - 26} {h - 40} Q{w / 2} {h + 6} {w / 2 + 26} {h - 40} Q{w / 2} {h - 18} {w / 2 - 26} {h - 40} Z",
                    BLADE)
    crescent += path(f"M{w / 2 - 22} {h - 34} Q{w / 2} {h - 2} {w / 2 + 22} {h - 34}", "none", BLADE_EDGE, 2)
    pivot = circle(w / 2, 6, 5, IRON, sw=2.5)
    lib.graphic("s4_blade", w, h, rod + crescent + pivot, origin=(w / 2, 6))


# The lever panel's close-up ------------------------------------------------------

PANEL = (110, 90, 740, 470)
LEVER_W, LEVER_H = 56, 150
LEVER_STEP, LEVER_GAP = 56, 12
LEVERS_Y = PANEL[1] + 220
NUMBERS_Y = PANEL[1] + 312  # the lever's number, under the rail


def lever_x(i):
    """Lever i's middle: three groups of four, as the blades hang."""
    group_ = (i - 1) // BLADE_GROUP
    return PANEL[0] + PANEL[2] / 2 + (i - 6.5) * LEVER_STEP + (group_ - 1) * LEVER_GAP


def close_up_art(lib):
    x0, y0, w, h = PANEL
    dim_graphic(lib, "s4p_dim")
    body = rect(3, 3, w - 6, h - 6, STONE_DARK, rx=18, sw=4) + rect(20, 20, w - 40, h - 40, STONE, rx=10, sw=3)
    body += stones(24, 24, w - 24, h - 24, STONE_LINE, *COURSE)
    # The blades over their levers, the same row as in the passage.
    body += rect(34, 40, w - 68, 12, WOOD_DARK, rx=3, sw=3)
    for i in range(1, 13):
        bx = lever_x(i) - x0
        body += line(bx, 48, bx, 104, OUTLINE, 5) + path(f"M{bx - 14} 100 Q{bx} 126 {bx + 14} 100 Q{bx} 112 {bx - 14} 100 Z",
                                                       BLADE, sw=2.5)
    body += rect(30, LEVERS_Y - y0 + 70, w - 60, 24, IRON_DARK, rx=4, sw=3)
    body += rect(60, h - 120, w - 120, 54, P["parchment"], rx=12, sw=3)
    lib.graphic("s4p_panel", w, h, body)
    lib.graphic("s4p_glow", w - 40, h - 40, rect(2, 2, w - 44, h - 44, P["go"], rx=12, sw=4, opacity=0.3))

    def lever(up):
        end_y = 10 if up else LEVER_H - 30
        b = rect(8, LEVER_H - 58, LEVER_W - 16, 56, "#c8bfa8", rx=6, sw=3)
        b += rect(LEVER_W / 2 - 6, LEVER_H - 66, 12, 30, IRON_DARK, rx=3, sw=2.5)
        b += line(LEVER_W / 2, LEVER_H - 50, LEVER_W / 2, end_y + 10 if up else end_y, OUTLINE, 12)
        b += line(LEVER_W / 2, LEVER_H - 50, LEVER_W / 2, end_y + 10 if up else end_y, IRON, 6)
        b += circle(LEVER_W / 2, end_y + 10 if up else end_y, 13, P["warm"] if up else P["go"], sw=3)
        return b

    lib.graphic("s4p_lever_up", LEVER_W, LEVER_H, lever(True), origin=(LEVER_W / 2, LEVER_H / 2))
    lib.graphic("s4p_lever_pulled", LEVER_W, LEVER_H, lever(False), origin=(LEVER_W / 2, LEVER_H / 2))


# Classes ----------------------------------------------------------------------------

def props(lib):
    lib.still("ROPE", "s4_rope")
    lib.still("S4_SPEAR", "s4_spear")
    lib.still("S4_ROPE_END", "s4_rope_end")
    lib.still("S4_KEY1", "s4_key1")
    lib.still("S4_PUZZLE_LEVERS", "s4_lever_panel")
    # The rope tied to the bell: hangs still on frame 1; pulled, it jerks down
    # and comes back up, and rests.
    lib.clip("S4_BELL_ROPE", frames=8, actions={1: "stop", 8: "stop"},
             layers=[layer("rope", key(1, graphic="s4_bellrope_rest"), key(3, graphic="s4_bellrope_pulled"),
                           key(6, graphic="s4_bellrope_rest"))])


def guard_class(lib):
    pose = layer("pose", key(1, graphic="s4_guard_stand"), key(2, graphic="s4_guard_walk1"),
                 key(4, graphic="s4_guard_walk2"), key(6, graphic="s4_guard_stand"), key(7, graphic="s4_guard_lookup"))
    marks = layer("mark", key(1), key(6, graphic="s4_mark_puzzled", x=-4, y=-182),
                  key(7, graphic="s4_mark_alarm", x=-20, y=-186))
    lib.clip("GUARD_SCENE_04", frames=7, labels={"stand": 1, "walk": 2, "question": 6, "exclaim": 7},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 6: "stop", 7: "stop"}, layers=[pose, marks])


def lift_classes(lib):
    lib.clip("LIFT", frames=5, actions={1: "stop", 5: {"goto_and_play": 2}},
             layers=[layer("car", key(1, graphic="s4_lift"), key(2, graphic="s4_lift_moving"),
                           key(4, graphic="s4_lift"))])
    up, down = GALLERY, FLOOR
    lift = moving("s4_lift", "LIFT", [(1, LIFT_X, up), (2, LIFT_X, up), (25, LIFT_X, down), (55, LIFT_X, down),
                                        (56, LIFT_X, down), (80, LIFT_X, up)])
    # The guard rides down, waits at the gate (30), walks out through an open
    # one to look up at the hero (55); sent back up, the lift leaves him there.
    rider = moving("s4_guard", "GUARD_SCENE_04", [
        (1, LIFT_GUARD_X, up), (2, LIFT_GUARD_X, up), (25, LIFT_GUARD_X, down), (31, LIFT_GUARD_X, down),
        (55, GUARD_SEES_X, down), (56, LIFT_GUARD_X, down), (80, LIFT_GUARD_X, down)])
    lib.clip("S4_LIFT_ANIM", frames=80, labels={"no_action": 1, "action1": 2, "action3": 31, "action5": 56},
             actions={1: "stop"}, layers=[layer("lift", *lift), layer("guard", *rider)])


def hero_class(lib):
    fx, fy = STAIR_FOOT
    tx, ty = STAIR_TOP
    points = [
        (1, HERO_START, FLOOR), (2, HERO_START, FLOOR), (16, HERO_AT_BELL, FLOOR),           # to the bell
        (17, HERO_AT_BELL, FLOOR), (32, HERO_START, FLOOR),                                 # back
        (33, HERO_START, FLOOR), (37, fx, fy), (43, tx, ty), (46, HERO_AT_KEY, GALLERY),    # up past the guard
        (65, HERO_AT_KEY, GALLERY),
        (66, HERO_AT_KEY, GALLERY), (70, HERO_AT_KEY, GALLERY), (75, HERO_BEFORE_BLADES, GALLERY),  # the door
        (76, HERO_BEFORE_BLADES, GALLERY), (85, HERO_BEYOND, GALLERY),                      # past the blades
        (86, HERO_BEYOND, GALLERY), (100, EXIT_WALK, GALLERY), (105, EXIT_WALK, GALLERY - 6, {"alpha": 0.2}),
    ]
    lib.clip("SCENE04_HERO_ANIM", frames=105,
             labels={"no_action": 1, "action1": 2, "action2": 16, "action4": 32, "action5": 33, "action7": 65,
                     "action8": 66, "action10": 75, "action11": 76, "action12": 85, "action13": 86},
             actions={1: "stop"}, layers=[layer("hero", *moving("hero", "HERO", points))])


def loose_block_class(lib):
    bx, by = BLOCK
    head = GALLERY - 160
    fall = [(1, bx, by), (2, bx, by), (5, bx + 2, head, {"rotation": 20}), (7, bx + 40, GALLERY - 60,
                                                                             {"rotation": 60}),
            (9, bx + 56, GALLERY - 20, {"rotation": 90})]
    block_keys = [key(p[0], graphic="s4_block", x=p[1], y=p[2], **(p[3] if len(p) > 3 else {})) for p in fall]
    for k, nxt in zip(block_keys, block_keys[1:]):
        if nxt["frame"] > k["frame"] + 1:
            k["tween"] = True
    block_keys[0]["rotation"] = block_keys[1]["rotation"] = 4
    block_keys.append(key(10, graphic="s4_block", x=bx, y=by, rotation=4))
    lib.clip("S4_LOOSE_BLOCK", frames=10, labels={"no_action": 1, "action1": 2, "end": 9, "exclaim": 10},
             actions={10: "stop"},
             layers=[layer("hole", key(1), key(2, graphic="s4_block_hole", x=bx, y=by), key(10)),
                     layer("cracks", key(1, graphic="s4_block_cracks", x=bx, y=by), key(2),
                           key(10, graphic="s4_block_cracks", x=bx, y=by)),
                     layer("guard", key(1, graphic="s4_guard_stand", x=GUARD2_X, y=GALLERY),
                           key(6, graphic="s4_guard_knocked", x=GUARD2_X, y=GALLERY),
                           key(10, graphic="s4_guard_stand", x=GUARD2_X, y=GALLERY)),
                     layer("block", *block_keys),
                     layer("mark", key(1), key(10, graphic="s4_mark_alarm", x=GUARD2_X + 54, y=GALLERY - 116))])


def blades_class(lib):
    frames = 2 + SWING * len(SEQUENCE)
    layers = []
    for blade in range(1, 13):
        start = 2 + SEQUENCE.index(blade) * SWING
        x = blade_x(blade)
        swing = [(1, 0), (start, 0), (start + 2, 52), (start + 5, -48), (start + 8, 22), (start + SWING, 0)]
        keys = []
        for i, (f, r) in enumerate(swing):
            k = key(f, graphic="s4_blade", x=x, y=BLADE_PIVOT, rotation=r)
            if 0 < i < len(swing) - 1:
                k["tween"] = True
            keys.append(k)
        layers.append(layer(f"blade {blade}", *keys))
    lib.clip("S4_BLADES_ANIM", frames=frames, labels={"no_action": 1}, actions={frames: "stop"}, layers=layers)


def crate_throw_class(lib):
    s = CRATE_SCALE
    # Lifted over the hero's head and thrown down into the hall behind him.
    path_ = [(1, 0, 0), (2, 0, 0), (4, -20, -70), (7, -90, -120, {"rotation": -120}),
             (11, -150, FLOOR - GALLERY - 40, {"rotation": -330}), (12, -150, FLOOR - GALLERY, {"rotation": -360})]
    keys = []
    for i, p in enumerate(path_):
        k = inst(p[0], "s4_throwcrate", "CRATE", x=p[1], y=p[2], scale=s)
        k.update(p[3] if len(p) > 3 else {})
        if 0 < i < len(path_) - 1:
            k["tween"] = True
        keys.append(k)
    lib.clip("S4_CRATE_THROW_ANIM", frames=12, labels={"no_action": 1, "action1": 2, "end": 12},
             actions={1: "stop", 12: "stop"}, layers=[layer("crate", *keys)])


def close_up_class(lib):
    x0, y0, w, h = PANEL
    layers = [layer("dim", key(1, graphic="s4p_dim")),
              layer("panel", key(1, graphic="s4p_panel", x=x0, y=y0)),
              layer("glow", key(1), key(2, graphic="s4p_glow", x=x0 + 20, y=y0 + 20))]
    for i in range(1, 13):
        layers.append(layer(f"lever {i}", inst(1, f"s4_lever{i}", "S4_LEVER", x=lever_x(i), y=LEVERS_Y)))
    for i in range(1, 13):
        layers.append(layer(f"number {i}", text_key(1, f"s4p_number{i}", lever_x(i) - 26, NUMBERS_Y, 52, 32, size=26,
                                                   align="center", bold=True, value=str(i))))
    layers.append(close_button(x0 + w - 34, y0 + 34))
    message = dict(x=x0 + 70, y=y0 + h - 112, width=w - 140, height=38, size=26, align="center", bold=True)
    layers.append(layer("message", text_key(1, "s4_puzzle_order_message", **message)))
    layers.append(ok_button(x0 + w - 70, y0 + h - 88))
    lib.clip("S4_LEVER", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("lever", key(1, graphic="s4p_lever_up"), key(2, graphic="s4p_lever_pulled"))])
    lib.clip("S4_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def scene(lib):
    frame = SceneFrame(F)
    placed, zone = frame.placed, frame.zone

    bx, by = BELL
    lx, ly = LEVERS_PANEL
    sx, sy = SWITCH1
    layers = [
        layer("entrance", key(F, graphic="s4_entrance"), key(F + 1)),
        placed("s4_blades_anim", "S4_BLADES_ANIM"),
        placed("s4_puzzle_levers", "S4_PUZZLE_LEVERS", lx, ly),
        placed("s4_door1", "S03_DOOR1", DOOR_X, GALLERY),
        placed("s4_key", "S4_KEY1", KEY_X, GALLERY + 2),
        placed("s4_looseblock_anim", "S4_LOOSE_BLOCK"),
        placed("s4_switch2", "S3_SWITCH", SWITCH2[0], SWITCH2[1]),
        placed("s4_switch1", "S3_SWITCH", sx, sy),
        placed("s4_irongate1", "IRON_BAR_DOOR_UP_AND_DOWN", GATE_X - GATE_W / 2, SLAB_BOTTOM,
               scale=[1, round((FLOOR - SLAB_BOTTOM) / GATE_H, 3)]),
        placed("s4_bell", "BELL", bx, by, scale=0.8),
        placed("s4_bellrope", "S4_BELL_ROPE"),
        placed("s4_rope", "ROPE", ROPE_X, FLOOR + 2),
        placed("s4_rope_end", "S4_ROPE_END", CRATE_X + 30, FLOOR + 2),
        placed("s4_crate", "CRATE", CRATE_X, FLOOR + 4),
        placed("s4_lift_anim", "S4_LIFT_ANIM"),
    ]
    for n, x in enumerate(CRATES, start=1):
        layers.append(placed(f"s4_crate{n}_throw_anim", "S4_CRATE_THROW_ANIM", x, GALLERY + 2))
    layers += [
        placed("s4_hero_anim", "SCENE04_HERO_ANIM"),
        # The guard's spear fell against the gallery's edge, in front of the way past him.
        placed("s4_spear", "S4_SPEAR", SPEAR_X, GALLERY + 8),
        # Jammed against the lift switch's handle, it holds the lift up.
        placed("s4_spear_jammed", "S4_SPEAR", SWITCH2[0] + 10, SWITCH2[1] + 62, rotation=-12),
        zone("ha_s4_rope", ROPE_X - 44, FLOOR - 44, 88, 52),
        zone("ha_s4_key", KEY_X - 36, GALLERY - 50, 72, 56),
        zone("ha_s4_spear", SPEAR_X - 30, GALLERY - 190, 64, 190),
        zone("ha_s4_switch1", sx - 34, sy - 70, 68, 100),
        zone("ha_s4_switch2", SWITCH2[0] - 34, SWITCH2[1] - 70, 68, 100),
        zone("ha_s4_bell", bx - 40, by - 10, 80, 86),
        zone("ha_s4_bellrope", PULL_X - 36, 140, 58, 160),
        zone("ha_s4_guard2", GUARD2_X - 42, GALLERY - 176, 84, 176),
        zone("ha_s4_exit", EXIT[0] - 10, EXIT[1] - 30, EXIT[2] + 20, EXIT[3] + 30),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (entrance, rope_art, rope_end_art, key_art, spear_art, guard_poses, block_art, lift_art, bellrope_art, lever_panel_art,
                 blade_art, close_up_art):
        draw(lib)
    for build in (props, guard_class, lift_classes, hero_class, loose_block_class, blades_class, crate_throw_class,
                  close_up_class, scene):
        build(lib)
    lib.write("parts/scene04.json")


if __name__ == "__main__":
    main()
