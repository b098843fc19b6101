#!/usr/bin/env python3
"""Draws scene 2, the castle courtyard, and its wall cabinet colour lock:
assets/HRX_Android/parts/scene02.json and its graphics in graphics/scene02/.

The courtyard: a ledge along the upper left with a crate on it, a broken
ladder up to the ledge, a locked crate, a flower pot whose flowers show the
lock's colour code row by row, the wall cabinet with its colour lock, the
dog's bowl, and the guard and his dog in front of the archway out.

Run from anywhere: python3 tools/art/scene02.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, TURNED, P, Library, SceneFrame, caption, circle, close_button,
                    dazed, dim_graphic, ellipse, group, guard_knocked_out, guard_walk, inst, key, layer, line, mark_graphics,
                    moving, ok_button, path, poly, rect, star, stones, text_key)
from items import key_in_scene

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene02"
F = 20  # the scene's frame on GameTimeline

WALL, WALL_DARK = P["castle_stone"], P["castle_dark"]
STONE_LINE = "#7c848a"
GROUND, GROUND_DARK = "#8d9a6a", "#75835a"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
GATE_DARK = "#2b2a33"
BRASS = P["gold"]
SOIL = "#5b3b22"

# The lock's colours; the flowers wear the same ones.
COLOURS = {"grey": "#a7abb2", "yellow": "#f4d22c", "red": "#dc3b2b", "blue": "#2f6fd6"}
# The lock's rows of buttons, top to bottom, with the colour each must show;
# the flowers stand in the same rows.
CODE_ROWS = [
    [("s2p_11", "yellow"), ("s2p_12", "red"), ("s2p_13", "yellow")],
    [("s2p_21", "yellow"), ("s2p_22", "red"), ("s2p_23", "blue"), ("s2p_24", "red")],
    [("s2p_31", "blue")],
]

GROUND_Y = 570            # where feet and crates stand
LEDGE_Y = 250             # the ledge's walking surface
LEDGE_END = 560
LADDER_X = 130            # the ladder's middle, where the hero climbs
HERO_START = 215
HERO_ON_LEDGE = 200
HERO_AT_CRATE = 418
CRATE1_X = 305
POT_X = 420
KEY1_X = 500
UPPER_CRATE_X = 486
GUARD_START, GUARD_SPOT = 790, 584   # his spot just under the ledge's end
GUARD_HEAD_Y = GROUND_Y - 160
DOG_START, DOG_AT_BOWL = 884, 772
BOWL_X = 706
CABINET = (600, 222, 124, 148)   # x, y, width, height on the wall
EXIT = (850, 318, 96, 252)
EXIT_WALK_X = 898


# The courtyard ----------------------------------------------------------------

def courtyard(lib):
    w, h = STAGE_W, STAGE_H
    body = rect(0, 0, w, h, P["sky"], stroke=None)
    for x in range(0, w, 80):
        body += rect(x, 26, 48, 40, WALL, sw=3)
    body += rect(0, 60, w, 420, WALL, stroke=None) + stones(0, 60, w, 470, STONE_LINE) + line(0, 60, w, 60)
    # The ledge: a stone walkway on corbels along the upper left.
    body += rect(-4, LEDGE_Y, LEDGE_END + 4, 30, WALL_DARK)
    for cx in range(30, LEDGE_END - 30, 105):
        body += poly([(cx, LEDGE_Y + 30), (cx + 40, LEDGE_Y + 30), (cx + 20, LEDGE_Y + 64)], WALL_DARK, sw=3)
    # The archway out, dark beyond its raised portcullis.
    ex, ey, ew, eh = EXIT
    body += path(f"M{ex - 12} {ey + eh} L{ex - 12} {ey + 34} Q{ex + ew / 2} {ey - 56} {ex + ew + 12} {ey + 34} "
                 f"L{ex + ew + 12} {ey + eh} Z", WALL_DARK)
    body += path(f"M{ex} {ey + eh} L{ex} {ey + 40} Q{ex + ew / 2} {ey - 30} {ex + ew} {ey + 40} L{ex + ew} {ey + eh} Z",
                 GATE_DARK)
    for gx in range(ex + 14, ex + ew - 4, 18):
        body += line(gx, ey + 4, gx, ey + 30, "#77778a", 4)
    # The ground, with a band of grass along the foot of the wall.
    body += rect(-4, 470, w + 8, h - 466, GROUND)
    for i, x in enumerate(range(30, w, 76)):
        body += ellipse(x, 520 + (i % 3) * 38, 24, 6, GROUND_DARK, stroke=None)
    for x in range(0, w, 24):
        body += poly([(x, 472), (x + 6, 458), (x + 12, 472)], P["grass_dark"], stroke=None)
    lib.graphic("s2_courtyard", w, h, body)


def ladder(lib):
    w, h = 68, GROUND_Y - LEDGE_Y + 14

    def rail(x, y0, y1):
        return rect(x, y0, 12, y1 - y0, WOOD, rx=4, sw=3)

    def rung(y):
        return rect(10, y, w - 20, 10, WOOD, rx=3, sw=3)

    mended = rail(4, 4, h - 4) + rail(w - 16, 4, h - 4)
    for y in range(26, h - 12, 38):
        mended += rung(y) + circle(16, y + 5, 2.5, OUTLINE, stroke=None) + circle(w - 16, y + 5, 2.5, OUTLINE,
                                                                                  stroke=None)
    lib.graphic("s2_ladder_mended", w, h, mended, origin=(w / 2, h))
    # Broken: the left rail snapped in the middle, rungs gone, one hanging loose.
    broken = rail(w - 16, 4, h - 4) + rail(4, 4, 130) + rail(4, 196, h - 4)
    broken += poly([(4, 130), (16, 130), (12, 146)], WOOD, sw=3) + poly([(4, 196), (16, 196), (8, 180)], WOOD, sw=3)
    for y in (26, 64, 102, 254, 292):
        broken += rung(y)
    broken += group(rect(-26, -5, 52, 10, WOOD, rx=3, sw=3), w - 30, 170, rotate=58)
    lib.graphic("s2_ladder_broken", w, h, broken, origin=(w / 2, h))


def crate(lib):
    w, h = 86, 74
    box = rect(3, 3, w - 6, h - 6, WOOD, rx=4)
    box += line(8, 8, w - 8, h - 8, WOOD_DARK, 5) + line(w - 8, 8, 8, h - 8, WOOD_DARK, 5)
    box += rect(3, 3, w - 6, h - 6, "none", rx=4)
    lock = path(f"M{w / 2 - 8} 32 L{w / 2 - 8} 24 Q{w / 2} 12 {w / 2 + 8} 24 L{w / 2 + 8} 32", "none", sw=4)
    lock += rect(w / 2 - 14, 30, 28, 24, BRASS, rx=3, sw=3) + circle(w / 2, 41, 3.5, OUTLINE, stroke=None)
    lib.graphic("s2_crate_locked", w, h, box + lock, origin=(w / 2, h))
    # Open: the lid leans against the back, the box is empty.
    lh = h + 26
    opened = poly([(10, 30), (22, 4), (w - 4, 4), (w - 14, 30)], WOOD, sw=3)
    opened += rect(3, 29, w - 6, lh - 32, WOOD, rx=4) + rect(12, 29, w - 24, 14, WOOD_DARK, rx=2, sw=2.5)
    lib.graphic("s2_crate_open", w, lh, opened, origin=(w / 2, lh))


def blossom(colour, r, fill=None, sw=2.5):
    """A flower head of the lock's colour, r across its petals. Each colour
    has its own shape, so the flowers and the buttons match without the
    colour: round petals on yellow, a star on red, a tulip's cup on blue."""
    fill = fill or COLOURS[colour]
    if colour == "red":
        return star(0, 0, r, r * 0.5, fill, sw=sw)
    if colour == "blue":
        k = r * 0.8
        return path(f"M{-k} {-k * 0.7} L{-k * 0.45} {-k * 0.25} L0 {-k} L{k * 0.45} {-k * 0.25} L{k} {-k * 0.7} "
                    f"Q{k * 1.05} {k * 0.75} 0 {k * 0.85} Q{-k * 1.05} {k * 0.75} {-k} {-k * 0.7} Z", fill, sw=sw)
    p = r * 0.52
    return "".join(circle(dx, dy, r * 0.48, fill, sw=sw) for dx, dy in ((0, -p), (p, 0), (0, p), (-p, 0)))


def flower(cx, cy, colour):
    return group(blossom(colour, 21), cx, cy) + circle(cx, cy, 6, "#fff4c4", sw=2)


def flower_rows(cx, top):
    """The flowers in the lock's rows: 3 on top, 4 in the middle, 1 below."""
    heads = []
    for r, row in enumerate(CODE_ROWS):
        for i, (_, colour) in enumerate(row):
            heads.append((cx + (i - (len(row) - 1) / 2) * 42, top + 48 * r, colour))
    body = ""
    for x, y, _ in heads:
        body += path(f"M{x} {y} Q{x} {y + 50} {cx + (x - cx) * 0.3} {top + 136}", "none", P["grass_dark"], 5)
    return body + "".join(flower(x, y, colour) for x, y, colour in heads)


def flower_pot(lib):
    w, h = 180, 236
    cx = w / 2
    pot = poly([(36, 156), (w - 36, 156), (w - 50, h - 4), (50, h - 4)], "#c66b3d")
    pot += rect(26, 144, w - 52, 22, "#d98652", rx=5)
    body = flower_rows(cx, 24) + pot
    lib.graphic("s2_flower_pot", w, h, body, origin=(cx, h))
    # Tipped to one side, the soil where the key lay spilled out; drawn wider
    # so that the leaning flowers stay inside the picture.
    m = 60
    tipped = ellipse(m + cx + 54, h - 6, 34, 8, SOIL, stroke=None) + group(group(body, -cx, -h), m + cx, h, rotate=-11)
    lib.graphic("s2_flower_pot_tipped", w + m, h, tipped, origin=(m + cx, h))


def keys(lib):
    key_in_scene(lib, "s2_key1", "key1", on_its_foot=True)
    key_in_scene(lib, "s2_key2", "key2", on_its_foot=False)


def cabinet(lib):
    _, _, w, h = CABINET
    frame = rect(3, 3, w - 6, h - 6, WOOD_DARK, rx=6)
    closed = frame + rect(12, 12, w - 24, h - 24, WOOD, rx=4, sw=3)
    # The lock plate: eight grey buttons in the rows of the code.
    closed += rect(22, 24, w - 44, 84, "#e4ddc8", rx=6, sw=3)
    for r, row in enumerate(CODE_ROWS):
        for i in range(len(row)):
            closed += circle(w / 2 + (i - (len(row) - 1) / 2) * 18, 42 + r * 24, 7, COLOURS["grey"], sw=2)
    closed += circle(w - 24, h - 26, 6, BRASS, sw=2.5)
    lib.graphic("s2_cabinet_closed", w, h, closed)
    # Open: the door swung out to the left, a shelf inside.
    d = 24
    inside = frame + rect(12, 12, w - 24, h - 24, "#3a2d22", rx=4, sw=3) + rect(12, 104, w - 24, 10, WOOD, sw=2.5)
    opened = group(inside, d, 0) + poly([(d + 8, 6), (2, 22), (2, h - 22), (d + 8, h - 6)], WOOD, sw=3)
    lib.graphic("s2_cabinet_open", w + d, h, opened)


def bowl(lib):
    w, h = 96, 42
    dish = path(f"M4 14 L{w - 4} 14 Q{w - 12} {h - 3} {w / 2} {h - 3} Q12 {h - 3} 4 14 Z", "#3f6fb0")
    lib.graphic("s2_bowl_empty", w, h, dish, origin=(w / 2, h))
    meat = ellipse(w / 2 - 4, 14, 28, 12, "#c9443b") + rect(w / 2 + 18, 7, 24, 9, "#f3eadb", rx=4, sw=2.5)
    lib.graphic("s2_bowl_meat", w, h, meat + dish, origin=(w / 2, h))


# The guard and his dog --------------------------------------------------------

def guards(lib):
    guard_walk(lib, "s2")
    mark_graphics(lib, exclaim="s2_alarm")
    # Knocked out: flat on the ground under the broken crate, stars round his head.
    w2, h2 = 290, 116
    # His head lies about where he stood.
    out = group(guard_knocked_out(), 105, h2 - 6)
    for (x, y, rot) in ((218, 104, -18), (34, 106, 30)):
        out += group(rect(-24, -6, 48, 12, WOOD, rx=3, sw=3), x, y, rotate=rot)
    out += dazed(156, 34, 194, 42)
    lib.graphic("s2_guard_dead", w2, h2, out, origin=(125, h2 - 6))


def dog_figure(step=0, head_down=False, mouth_open=False):
    w, h = 124, 84
    fur, dark = "#8a5a36", "#5e3b22"
    body = ""
    for x, d in ((36, step), (48, -step), (86, -step), (98, step)):
        body += line(x, 50, x + d, h - 6, OUTLINE, 11) + line(x, 50, x + d, h - 6, fur, 6)
    body += path("M102 42 Q122 26 116 12", "none", OUTLINE, 9) + path("M102 42 Q122 26 116 12", "none", fur, 4)
    body += ellipse(68, 44, 42, 18, fur)
    hy = 48 if head_down else 26
    body += ellipse(26, hy, 19, 16, fur) + ellipse(10, hy + 4, 11, 8, "#a87450")
    body += circle(3, hy + 1, 4, OUTLINE, stroke=None) + circle(24, hy - 5, 2.8, OUTLINE, stroke=None)
    body += poly([(32, hy - 12), (44, hy - 28), (46, hy - 6)], dark, sw=2.5)
    # A red collar round his neck: he belongs to the guard. With the head
    # down to the bowl the neck runs forward, and the collar crosses it.
    if head_down:
        body += group(rect(-4, -11, 8, 22, P["enemy"], rx=3, sw=2), 44, hy - 8, rotate=28)
    else:
        body += rect(34, hy + 8, 20, 7, P["enemy"], rx=3, sw=2)
    if mouth_open:
        body += poly([(0, hy + 8), (18, hy + 10), (4, hy + 20)], "#c0392b", sw=2.5)
    return w, h, body


def dogs(lib):
    poses = {"stand": {}, "walk1": {"step": 9}, "walk2": {"step": -9}, "eat1": {"head_down": True},
             "eat2": {"head_down": True, "mouth_open": True}, "woof": {"mouth_open": True}}
    for name, how in poses.items():
        w, h, body = dog_figure(**how)
        lib.graphic(f"s2_dog_{name}", w, h, body, origin=(62, h - 4))
    bubble = poly([(60, 38), (82, 38), (90, 58)], P["white"], sw=3) + rect(3, 3, 90, 42, P["white"], rx=18, sw=3)
    lib.graphic("s2_bark", 96, 60, bubble, origin=(48, 60))


# The colour lock ---------------------------------------------------------------

LOCK = (196, 60, 568, 520)   # the cabinet door close-up
BUTTON = 88
PLATE_H = 328
CAPTION_Y = 50 + PLATE_H + 10   # below the plate, in the door's coordinates
OK_Y = CAPTION_Y + 84


def lock_buttons():
    x0, y0, w, _ = LOCK
    for r, row in enumerate(CODE_ROWS):
        for i, (name, _) in enumerate(row):
            yield name, x0 + w / 2 + (i - (len(row) - 1) / 2) * 112, y0 + 112 + r * 102


def lock_art(lib):
    x0, y0, w, h = LOCK
    dim_graphic(lib, "s2p_dim")
    door = rect(3, 3, w - 6, h - 6, WOOD_DARK, rx=18, sw=4) + rect(22, 22, w - 44, h - 44, WOOD, rx=10, sw=3)
    door += rect(44, 50, w - 88, PLATE_H, "#e8e1cc", rx=14)
    for _, bx, by in lock_buttons():
        door += circle(bx - x0, by - y0, BUTTON / 2 + 6, "#c8bfa8", sw=2.5)
    door += circle(w / 2, OK_Y, 15, BRASS, sw=3) + rect(w / 2 - 4, OK_Y - 2, 8, 20, OUTLINE, stroke=None)
    lib.graphic("s2p_door", w, h, door)
    r = BUTTON / 2
    for colour, fill in COLOURS.items():
        face = circle(r, r, r - 3, fill, sw=4) + ellipse(r - 13, r - 15, 13, 8, P["white"], stroke=None, opacity=0.5)
        if colour != "grey":
            face += group(blossom(colour, 24, P["white"], sw=3), r, r)
        lib.graphic(f"s2p_btn_{colour}", BUTTON, BUTTON, face, origin=(r, r))
    lib.graphic("s2p_glow", w - 88, PLATE_H, rect(2, 2, w - 92, PLATE_H - 4, P["go"], rx=14, sw=4, opacity=0.35))


# Classes ------------------------------------------------------------------------

def poses(lib):
    lib.clip("GUARD_SCENE_02", frames=7, labels={"stand": 1, "walk": 2, "exclaim": 6, "dead": 7},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 6: "stop", 7: "stop"},
             layers=[layer("pose", key(1, graphic="s2_guard_stand"), key(2, graphic="s2_guard_walk1"),
                           key(4, graphic="s2_guard_walk2"), key(6, graphic="s2_guard_stand"),
                           key(7, graphic="s2_guard_dead")),
                     layer("alarm", key(1), key(6, graphic="s2_alarm", x=0, y=-182), key(7))])
    lib.clip("DOG", frames=10, labels={"stand": 1, "walk": 2, "eat": 6, "woof": 10},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 9: {"goto_and_play": "eat"}, 10: "stop"},
             layers=[layer("pose", key(1, graphic="s2_dog_stand"), key(2, graphic="s2_dog_walk1"),
                           key(4, graphic="s2_dog_walk2"), key(6, graphic="s2_dog_eat1"),
                           key(8, graphic="s2_dog_eat2"), key(10, graphic="s2_dog_woof")),
                     layer("bark", key(1), key(10, graphic="s2_bark", x=-40, y=-70)),
                     layer("bark text", key(1), text_key(10, "bark", -86, -112, 92, 34, size=22, align="center",
                                                         bold=True, value="Woof!"))])


def two_frames(lib, cls, first, second, dx=0):
    lib.clip(cls, frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("picture", key(1, graphic=first), key(2, graphic=second, x=dx))])


def props(lib):
    two_frames(lib, "CRATE", "s2_crate_locked", "s2_crate_open")
    two_frames(lib, "LADDER", "s2_ladder_broken", "s2_ladder_mended")
    two_frames(lib, "FLOWER_POT", "s2_flower_pot", "s2_flower_pot_tipped")
    two_frames(lib, "WALL_CLOSET", "s2_cabinet_closed", "s2_cabinet_open", dx=-24)
    two_frames(lib, "DOW_BOWL", "s2_bowl_empty", "s2_bowl_meat")
    lib.clip("KEY1", layers=[layer("picture", key(1, graphic="s2_key1"))])
    lib.clip("KEY2", layers=[layer("picture", key(1, graphic="s2_key2"))])


def animations(lib):
    up = LEDGE_Y - GROUND_Y
    ladder_x, ledge_x, crate_x = LADDER_X - HERO_START, HERO_ON_LEDGE - HERO_START, HERO_AT_CRATE - HERO_START
    hero_keys = moving("hero", "HERO", [
        (1, 0, 0), (2, 0, 0), (7, ladder_x, 0), (36, ladder_x, up), (41, ledge_x, up),          # climbs
        (42, ledge_x, up), (52, crate_x, up),                                                   # to the crate
        (53, crate_x, up), (59, ladder_x, up), (76, ladder_x, 0), (77, ladder_x, 0),            # back down
        (86, EXIT_WALK_X - HERO_START - 30, 0), (91, EXIT_WALK_X - HERO_START, -8)])            # out
    hero_keys[-1]["alpha"] = 0.35
    hero_keys[-2]["tween"] = True
    lib.clip("SCENE02_HERO_ANIM", frames=91,
             labels={"no_action": 1, "action1": 2, "action2": 41, "action3": 42, "action5": 53},
             actions={1: "stop"}, layers=[layer("hero", *hero_keys)])
    lib.clip("SCENE02_DOG_ANIM", frames=40, labels={"no_action": 1, "action1": 2, "action3": 25},
             actions={1: "stop"},
             layers=[layer("dog", *moving("dog", "DOG", [
                 (1, 0, 0), (2, 0, 0), (24, DOG_AT_BOWL - DOG_START, 0),
                 (25, DOG_AT_BOWL - DOG_START, 0, TURNED), (40, 1060 - DOG_START, 0, TURNED)]))])
    lib.clip("SCENE02_GUARD_ANIM", frames=30, labels={"no_action": 1, "action1": 2, "action2": 30},
             actions={1: "stop"},
             layers=[layer("guard", *moving("guard_scene_02", "GUARD_SCENE_02", [
                 (1, 0, 0), (2, 0, 0), (29, GUARD_SPOT - GUARD_START, 0), (30, GUARD_SPOT - GUARD_START, 0)]))])
    fall_x, fall_y = GUARD_SPOT - UPPER_CRATE_X, GUARD_HEAD_Y - LEDGE_Y
    lib.clip("SCENE02_CRATE_ANIM", frames=10, labels={"no_action": 1, "action1": 2}, actions={1: "stop"},
             layers=[layer("crate",
                           inst(1, "crate2", "CRATE"), inst(2, "crate2", "CRATE", tween=True),
                           inst(5, "crate2", "CRATE", x=fall_x, tween=True),
                           inst(7, "crate2", "CRATE", x=fall_x, y=fall_y * 0.35, rotation=10, tween=True),
                           inst(10, "crate2", "CRATE", x=fall_x, y=fall_y, rotation=4))])


def lock_classes(lib):
    lib.clip("SCENE02_PUZZLE_COLOR_BTN", frames=4, labels={c: i + 1 for i, c in enumerate(COLOURS)},
             actions={i + 1: "stop" for i in range(4)},
             layers=[layer("face", *[key(i + 1, graphic=f"s2p_btn_{c}") for i, c in enumerate(COLOURS)])])
    x0, y0, w, h = LOCK
    layers = [layer("dim", key(1, graphic="s2p_dim")),
              layer("door", key(1, graphic="s2p_door", x=x0, y=y0)),
              layer("glow", key(1), key(2, graphic="s2p_glow", x=x0 + 44, y=y0 + 50))]
    layers += [layer(name, inst(1, name, "SCENE02_PUZZLE_COLOR_BTN", x=bx, y=by)) for name, bx, by in lock_buttons()]
    layers.append(close_button(x0 + w - 30, y0 + 30))
    layers.append(ok_button(x0 + w / 2, y0 + OK_Y))
    layers.append(caption(x0 + 30, y0 + CAPTION_Y, w - 60, hint=("s2p_hint", "The flowers know the colours."),
                          solved=("s2p_open", "Click! The cabinet is open.")))
    lib.clip("SCENE02_PUZZLE", frames=2, actions={1: "stop", 2: "stop"}, layers=layers)


def scene(lib):
    frame = SceneFrame(F)
    placed, zone = frame.placed, frame.zone
    cx, cy, cw, ch = CABINET
    layers = [
        layer("courtyard", key(F, graphic="s2_courtyard"), key(F + 1)),
        placed("ladder", "LADDER", LADDER_X, GROUND_Y + 4),
        placed("wall_closet", "WALL_CLOSET", cx, cy),
        placed("key2", "KEY2", cx + 30, cy + 57),
        placed("crate1", "CRATE", CRATE1_X, GROUND_Y + 4),
        placed("flower_pot", "FLOWER_POT", POT_X, GROUND_Y + 4),
        placed("key1", "KEY1", KEY1_X, GROUND_Y + 6),
        placed("dog_bowl", "DOW_BOWL", BOWL_X, GROUND_Y + 6),
        placed("scene02_guard_anim", "SCENE02_GUARD_ANIM", GUARD_START, GROUND_Y),
        placed("scene02_dog_anim", "SCENE02_DOG_ANIM", DOG_START, GROUND_Y + 4),
        placed("scene02_crate_anim", "SCENE02_CRATE_ANIM", UPPER_CRATE_X, LEDGE_Y),
        placed("scene02_hero_anim", "SCENE02_HERO_ANIM", HERO_START, GROUND_Y),
        zone("ha_ladder", LADDER_X - 46, LEDGE_Y - 10, 92, GROUND_Y - LEDGE_Y + 14),
        zone("ha_flower_pot", POT_X - 96, GROUND_Y - 236, 226, 244),
        zone("ha_wall_closet", cx - 8, cy - 8, cw + 16, ch + 16),
        zone("ha_dog_bowl", BOWL_X - 52, GROUND_Y - 56, 104, 66),
        zone("ha_s2_exit", EXIT[0] - 12, EXIT[1] - 40, EXIT[2] + 24, EXIT[3] + 44),
    ]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (courtyard, ladder, crate, flower_pot, keys, cabinet, bowl, guards, dogs, lock_art):
        draw(lib)
    for build in (poses, props, animations, lock_classes, scene):
        build(lib)
    lib.write("parts/scene02.json")


if __name__ == "__main__":
    main()
