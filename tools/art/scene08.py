#!/usr/bin/env python3
"""Draws scene 8, the maze of look-alike rooms: assets/HRX_Android/parts/scene08.json
and its graphics in graphics/scene08/.

One scene frame shows every room. The background's frame 1 is a maze room:
a stone wall with three arched doors (left, middle, right), a lever to the
right of each door on a plate of one, two or three studs, and the picture
frames hung above the doors in three groups: s8_f2, s8_f4, s8_f8 over the
left door, s8_f1, s8_f6, s8_f9, s8_f10 over the middle one, s8_f3, s8_f5,
s8_f7 over the right one. A room shows the pictures of one group, over the
door that leads on, and as many of them as the studs under the switch to
open there. Frame 2 is the exit room: the exit door under its sign, the
door back into the maze on the left, and ten numbered lamps, one a room.
The switches are scene 3's S3_SWITCH (tilted right when "closed").

The hero stands in front of the middle door. His three walks end at a door
on their scripted frames: 2 to 9 to the left door, 10 to 18 to the middle
door, 19 to 30 to the right door. The travel overlay MAZE_TRAVEL waits on
frame 1, plays frames 2 to 21 over everything (dark at once, footprints
crossing, then the new room fading in) and leaves on 22.

Run from anywhere: python3 tools/art/scene08.py
"""

import os

from common import (ASSETS, OUTLINE, P, STAGE_H, STAGE_W, Library, SceneFrame, circle, ellipse, group, inst, key,
                    layer, line, path, poly, rect, stones, text_key)

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene08"
F = 26  # the scene's frame on GameTimeline

WALL, WALL_DARK, WALL_DEEP = "#4a5a9c", "#3a477f", "#262e5c"
STONE_LINE = "#3c4a88"
EXIT_WALL, EXIT_LINE = "#6a5aa8", "#5a4a96"
FLOOR_C, FLOOR_DARK = "#544e80", "#433e68"
WOOD, WOOD_DARK = P["wood"], P["wood_dark"]
IRON, IRON_DARK = P["iron"], "#4f555b"
FRAME_C, FRAME_SHADE = "#b9c2dc", "#8a94b8"
LAMP_OFF, LAMP_ON = "#3a3f52", "#7be07b"

# Where things stand on the stage.
WALL_FOOT = 520                  # where the back wall meets the floor
HERO_AT = (480, 612)             # the hero's feet at rest
DOOR_XS = {"l": 160, "m": 480, "r": 800}
DOOR_W, DOOR_H = 140, 250
SWITCH_DX, SWITCH_Y = 112, 392   # a switch to the right of its door
PICTURE_W, PICTURE_H = 64, 56
# The picture frames hung above the doors of their groups.
PICTURES = {
    2: (DOOR_XS["l"] - 76, 206), 4: (DOOR_XS["l"], 176), 8: (DOOR_XS["l"] + 76, 206),
    1: (DOOR_XS["m"] - 114, 206), 6: (DOOR_XS["m"] - 38, 176), 9: (DOOR_XS["m"] + 38, 176),
    10: (DOOR_XS["m"] + 114, 206),
    3: (DOOR_XS["r"] - 76, 206), 5: (DOOR_XS["r"], 176), 7: (DOOR_XS["r"] + 76, 206),
}
EXIT_DOOR = (560, 240, 260)      # middle x, width, height
BACK_DOOR_X = 150
LAMP_Y, LAMP_X0, LAMP_STEP = 96, 232, 62


def floor():
    b = rect(-4, WALL_FOOT, STAGE_W + 8, STAGE_H - WALL_FOOT + 4, FLOOR_C)
    for i, x in enumerate(range(40, STAGE_W, 110)):
        b += ellipse(x, WALL_FOOT + 34 + (i % 2) * 44, 30, 6, FLOOR_DARK, stroke=None)
    return b


def studs(n):
    """The plate under a switch: one, two or three studs."""
    b = rect(-34, 0, 68, 30, WALL_DEEP, rx=8, sw=3)
    for i in range(n):
        b += circle((i - (n - 1) / 2) * 19, 15, 6.5, FRAME_C, sw=2.5)
    return b


# The rooms ----------------------------------------------------------------------------

def maze_room():
    b = rect(0, 0, STAGE_W, STAGE_H, WALL, stroke=None) + stones(0, 0, STAGE_W, WALL_FOOT, STONE_LINE, w=72, h=38)
    b += rect(-4, -4, STAGE_W + 8, 40, WALL_DARK)
    # Pale wall crystals between the doors give the room its light.
    for x in (DOOR_XS["l"] + 160, DOOR_XS["m"] + 160):
        b += circle(x, 300, 46, "#cfe0ff", stroke=None, opacity=0.14)
        b += poly([(x - 9, 300), (x, 276), (x + 9, 300), (x, 314)], "#cfe0ff", sw=3)
    for n, door in zip((1, 2, 3), "lmr"):
        b += group(studs(n), DOOR_XS[door] + SWITCH_DX, SWITCH_Y + 46)
    return b + floor()


def exit_room():
    b = rect(0, 0, STAGE_W, STAGE_H, EXIT_WALL, stroke=None) + stones(0, 0, STAGE_W, WALL_FOOT, EXIT_LINE, w=72, h=38)
    b += rect(-4, -4, STAGE_W + 8, 40, WALL_DARK)
    # The lamps' board, one socket a room.
    x0 = LAMP_X0 - 40
    b += rect(x0, LAMP_Y - 40, LAMP_STEP * 9 + 80, 108, WALL_DEEP, rx=14)
    # The exit's light above its door.
    cx, w, h = EXIT_DOOR
    b += rect(cx - w / 2 - 24, WALL_FOOT - h - 30, w + 48, h + 30, WALL_DARK, rx=30)
    b += rect(cx - 80, WALL_FOOT - h - 84, 160, 44, P["parchment"], rx=8, sw=3)
    return b + floor()


def room_art(lib):
    lib.graphic("s8_maze_room", STAGE_W, STAGE_H, maze_room())
    lib.graphic("s8_exit_room", STAGE_W, STAGE_H, exit_room())


# The doors ---------------------------------------------------------------------------------

def arch(w, h, inset=0):
    r = w / 2 - inset
    return f"M{inset} {h} L{inset} {r + inset} A{r} {r} 0 0 1 {w - inset} {r + inset} L{w - inset} {h} Z"


def maze_door(w=DOOR_W, h=DOOR_H):
    """An arched wooden door ajar, the dark passage behind its edge."""
    b = path(arch(w, h), "#141832")
    leaf = path(arch(w, h, 8), WOOD)
    for x in range(28, w - 20, 24):
        leaf += line(x, 24 if abs(x - w / 2) < 30 else 40, x, h - 4, WOOD_DARK, 3)
    leaf += rect(8, 86, w - 16, 12, IRON_DARK, sw=2.5) + rect(8, h - 60, w - 16, 12, IRON_DARK, sw=2.5)
    leaf += circle(w - 30, h / 2 + 14, 11, "none", IRON_DARK, 5)
    return b + leaf + path(f"M{w - 8} {h} L{w - 8} {w / 2} L{w - 2} {w / 2 + 6} L{w - 2} {h} Z",
                                         "#0a0c1e", stroke=None)


def exit_door():
    """A tall double door of wood and iron."""
    _, w, h = EXIT_DOOR
    b = path(arch(w, h, 8), WOOD)
    for x in range(30, w - 20, 26):
        b += line(x, 30 if abs(x - w / 2) < 50 else 56, x, h - 4, WOOD_DARK, 3)
    b += line(w / 2, 8, w / 2, h, OUTLINE, 5)
    for y in (96, h - 70):
        b += rect(8, y, w - 16, 14, IRON_DARK, sw=2.5)
    for x in (w / 2 - 22, w / 2 + 22):
        b += circle(x, h / 2 + 30, 12, "none", IRON_DARK, 5)
    return b


def back_door(w=124, h=210):
    b = path(arch(w, h), "#141832")
    b += path(arch(w, h, 8), WOOD)
    for x in range(26, w - 16, 24):
        b += line(x, 30, x, h - 4, WOOD_DARK, 3)
    b += rect(8, 80, w - 16, 11, IRON_DARK, sw=2.5)
    # A sign on the door: the way back.
    b += rect(18, 112, w - 36, 46, P["parchment"], rx=8, sw=3)
    b += poly([(32, 135), (56, 117), (56, 128), (w - 30, 128), (w - 30, 142), (56, 142), (56, 153)], P["tower_blue"],
              sw=2.5)
    return b


def door_art(lib):
    lib.graphic("s8_maze_door", DOOR_W, DOOR_H, maze_door(), origin=(DOOR_W / 2, DOOR_H))
    _, w, h = EXIT_DOOR
    lib.graphic("s8_exit_door", w, h, exit_door(), origin=(w / 2, h))
    lib.graphic("s8_back_door", 124, 210, back_door(), origin=(62, 210))


# The pictures ---------------------------------------------------------------------------------

def picture_bodies():
    """Ten small paintings, each its own, so that a player can tell and count them."""
    sky, night, sea, hill = "#9fd3f0", "#2c3562", "#4aa3df", "#6fb24a"
    return {
        1: rect(0, 0, 44, 36, sky, stroke=None) + circle(22, 18, 9, "#f6e27a", sw=2),               # a sun
        2: rect(0, 0, 44, 36, night, stroke=None) + path("M24 8 A10 10 0 1 0 30 27 A8 8 0 1 1 24 8 Z",
                                                          "#f3efe2", sw=2),                          # a moon
        3: rect(0, 0, 44, 36, sky, stroke=None) + rect(20, 20, 5, 16, WOOD_DARK, sw=1.5)
        + circle(22, 15, 10, hill, sw=2),                                                             # a tree
        4: rect(0, 0, 44, 36, sky, stroke=None) + poly([(2, 36), (16, 10), (26, 24), (32, 16), (44, 36)], "#8c939a",
                                                        sw=2),                                        # mountains
        5: rect(0, 0, 44, 36, sea, stroke=None) + ellipse(20, 18, 12, 7, "#f0f4ff", sw=2)
        + poly([(31, 18), (40, 11), (40, 25)], "#f0f4ff", sw=2),                                     # a fish
        6: rect(0, 0, 44, 36, night, stroke=None) + poly([(22, 6), (25, 15), (34, 15), (27, 21), (30, 30), (22, 24),
                                                          (14, 30), (17, 21), (10, 15), (19, 15)], "#f3efe2",
                                                         sw=2),                                       # a star
        7: rect(0, 0, 44, 36, sea, stroke=None) + path("M8 24 L36 24 L31 31 L13 31 Z", "#e8e2f4", sw=2)
        + poly([(22, 6), (22, 22), (33, 22)], "#f0f4ff", sw=2),                                      # a boat
        8: rect(0, 0, 44, 36, "#dfe9d0", stroke=None) + line(22, 20, 22, 36, "#4d8a34", 3)
        + circle(22, 15, 8, "#c58fd6", sw=2) + circle(22, 15, 3, "#f3efe2", sw=1.5),                 # a flower
        9: rect(0, 0, 44, 36, sky, stroke=None) + path("M8 16 Q15 9 22 17 Q29 9 36 16", "none", OUTLINE, 3)
        + path("M14 26 Q19 21 24 26 Q29 21 34 26", "none", OUTLINE, 2.5),                            # birds
        10: rect(0, 0, 44, 36, sky, stroke=None) + path("M8 26 Q6 16 16 17 Q20 8 29 13 Q38 12 37 22 Q38 27 32 27 Z",
                                                         "#ffffff", sw=2),                            # a cloud
    }


def picture_art(lib):
    for n, body in picture_bodies().items():
        frame = rect(2, 2, PICTURE_W - 4, PICTURE_H - 4, FRAME_C, rx=4)
        frame += rect(8, 8, PICTURE_W - 16, PICTURE_H - 16, FRAME_SHADE, sw=2)
        inner = group(body, 10, 10)
        frame += inner + rect(10, 10, 44, 36, "none", sw=2)
        lib.graphic(f"s8_picture{n}", PICTURE_W, PICTURE_H + 14,
                    line(PICTURE_W / 2, 2, 18, 16, OUTLINE, 2) + line(PICTURE_W / 2, 2, PICTURE_W - 18, 16, OUTLINE, 2)
                    + circle(PICTURE_W / 2, 3, 3, IRON_DARK, sw=1.5) + group(frame, 0, 14),
                    origin=(PICTURE_W / 2, 0))


# The lamps and the travel overlay ------------------------------------------------------------

def lamp_art(lib):
    socket = circle(28, 28, 24, IRON_DARK, sw=3)
    lib.graphic("s8_lamp_off", 56, 56, socket + circle(28, 28, 16, LAMP_OFF, sw=3), origin=(28, 28))
    glow = circle(28, 28, 27, LAMP_ON, stroke=None, opacity=0.35)
    lib.graphic("s8_lamp_on", 56, 56, glow + socket + circle(28, 28, 16, LAMP_ON, sw=3)
                + circle(23, 23, 5, "#e8ffe8", stroke=None), origin=(28, 28))


def travel_art(lib):
    lib.graphic("s8_travel_dark", STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, "#0d0f22", stroke=None))
    # A bare footprint, toes up: the sole, the heel, five toes.
    ink = "#6d7bb8"
    foot = ellipse(0, 4, 11, 15, ink, stroke=None) + ellipse(0, 24, 9, 9, ink, stroke=None)
    for dx, dy, r in ((-9, -16, 3.6), (-3, -20, 4), (3.5, -20, 4), (9, -16, 3.6), (12.5, -10, 3)):
        foot += circle(dx, dy, r, ink, stroke=None)
    lib.graphic("s8_footprint", 40, 64, group(foot, 20, 30), origin=(20, 30))


# Classes ------------------------------------------------------------------------------------------

def frames_of(first, last):
    return range(first, last + 1)


def hero_clip(lib):
    """The hero's rest in front of the middle door and a walk to each door."""
    def at(frame, x, y, scale=1.0, tween=True):
        k = inst(frame, "hero", "HERO", x=x, y=y, scale=scale)
        if tween:
            k["tween"] = True
        return k

    hx, hy = HERO_AT
    door_y = WALL_FOOT + 14
    keys = [at(1, hx, hy, tween=False)]
    for first, last, door in ((2, 9, "l"), (10, 18, "m"), (19, 30, "r")):
        keys += [at(first, hx, hy), at(last - 1, DOOR_XS[door], door_y + 6, 0.84), at(last, DOOR_XS[door], door_y,
                                                                                        0.8, tween=False)]
    lib.clip("S8_HERO_ANIM", frames=30,
             labels={"no_action": 1, "action_left": 2, "action_mid": 10, "action_right": 19},
             layers=[layer("hero", *keys)])


def props(lib):
    lib.clip("S8_BG_PART1", frames=2, actions={1: "stop", 2: "stop"},
             layers=[layer("room", key(1, graphic="s8_maze_room"), key(2, graphic="s8_exit_room")),
                     *[layer(f"lamp number {n}", key(1), text_key(2, f"n{n}", LAMP_X0 + (n - 1) * LAMP_STEP - 28,
                                                                 LAMP_Y + 28, 56, 30, size=24, align="center",
                                                                 bold=True, color=P["parchment"], value=str(n)))
                       for n in range(1, 11)],
                     layer("exit sign", key(1), text_key(2, "exit_sign", EXIT_DOOR[0] - 80, WALL_FOOT - EXIT_DOOR[2]
                                                         - 80, 160, 36, size=28, align="center", bold=True,
                                                         value="EXIT"))])
    for door in ("L", "M", "R"):
        lib.clip(f"S8_{door}_DOOR", layers=[layer("door", key(1, graphic="s8_maze_door"))])
    for n in range(1, 11):
        lib.clip(f"S8_F{n}", layers=[layer("picture", key(1, graphic=f"s8_picture{n}"))])
    lib.clip("S8_DOOR_INDICATOR", frames=2, labels={"off": 1, "on": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("lamp", key(1, graphic="s8_lamp_off"), key(2, graphic="s8_lamp_on"))])
    lib.clip("S8_MAIN_DOOR", layers=[layer("door", key(1, graphic="s8_exit_door"))])
    lib.clip("S8_BACK_DOOR", layers=[layer("door", key(1, graphic="s8_back_door"))])


def travel_clip(lib):
    dark = [key(1), key(2, graphic="s8_travel_dark", alpha=1), key(11, graphic="s8_travel_dark", alpha=1, tween=True),
            key(21, graphic="s8_travel_dark", alpha=0.08), key(22)]
    # A trail of footprints crosses the dark, one more each frame.
    prints = []
    for i, f in enumerate(frames_of(3, 10)):
        x, y = 200 + i * 80, 320 + (22 if i % 2 else -22)
        prints.append(layer(f"print {i + 1}", key(1), key(f, graphic="s8_footprint", x=x, y=y, rotation=90), key(14)))
    lib.clip("MAZE_TRAVEL", frames=22, layers=[layer("dark", *dark), *prints])


def scene(lib):
    placed = SceneFrame(F).placed
    cx, _, _ = EXIT_DOOR
    layers = [placed("s8_bg_part1", "S8_BG_PART1")]
    layers += [placed(f"s8_f{n}", f"S8_F{n}", x, y - PICTURE_H / 2 - 7) for n, (x, y) in sorted(PICTURES.items())]
    for door in "lmr":
        layers.append(placed(f"s8_{door}_door", f"S8_{door.upper()}_DOOR", DOOR_XS[door], WALL_FOOT))
    for door in "lmr":
        layers.append(placed(f"s8_{door}_switch", "S3_SWITCH", DOOR_XS[door] + SWITCH_DX, SWITCH_Y, scale=1.15))
    layers += [placed(f"s8_di_{n}", "S8_DOOR_INDICATOR", LAMP_X0 + (n - 1) * LAMP_STEP, LAMP_Y) for n in range(1, 11)]
    layers += [placed("s8_main_door", "S8_MAIN_DOOR", cx, WALL_FOOT),
               placed("s8_back_door", "S8_BACK_DOOR", BACK_DOOR_X, WALL_FOOT),
               placed("s8_hero_anim", "S8_HERO_ANIM")]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for draw in (room_art, door_art, picture_art, lamp_art, travel_art):
        draw(lib)
    for build in (hero_clip, props, travel_clip, scene):
        build(lib)
    lib.write("parts/scene08.json")


if __name__ == "__main__":
    main()
