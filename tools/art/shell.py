#!/usr/bin/env python3
"""Draws the game shell's art: GameTimeline's 32 frames (main menu, the eight
intro pages with their captions, how-to-play, the passage into play, the
credits), the five scene screens and the last message, writes
assets/HRX_Android/parts/shell.json and library.json (which includes every
parts/*.json), and the ending movie assets/end_movie/.

Runs panels.py, items.py and sounds.py too, so one command makes all the
shell's art:  python3 tools/art/shell.py
"""

import glob
import json
import os

import items
import panels
import sounds
from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, castle, circle, ellipse, group, guard, hero,
                    hills, key, layer, line, linear_gradient, panel_body, path, poly, princess, rect, sky, star,
                    text_key, tree, wizard)

MOVIE = os.path.join(ASSETS, "HRX_Android")
END_MOVIE = os.path.join(ASSETS, "end_movie")

HERO_BOX = (160, 230, 80, 215)  # width, height, feet at (x, y) inside the box


def character_graphic(lib, name, body, scale=1.0):
    w, h, fx, fy = HERO_BOX
    return lib.graphic(name, w, h, group(body, fx, fy, scale), origin=(fx, fy))


def walker_class(lib, cls, a="hero_walk_a", b="hero_walk_b", step=4):
    lib.clip(cls, frames=step * 2, layers=[layer("body", key(1, graphic=a), key(step + 1, graphic=b))])


def day_backdrop(extra, gid="day"):
    defs, body = sky(gid, P["sky_top"], P["sky"])
    return defs, body + circle(820, 90, 46, P["gold"]) + extra


# GameTimeline's pictures --------------------------------------------------

def menu_picture():
    defs, b = day_backdrop("")
    b += hills(P["grass"], 470, 50) + castle(770, 500, 0.75) + tree(120, 520, 0.9) + tree(230, 540, 0.7)
    b += hills(P["grass_dark"], 560, 30)
    b += group(hero("cheer"), 150, 620, 1.2)
    b += rect(70, 24, 820, 100, P["parchment"], rx=24) + rect(84, 36, 792, 76, "none", rx=18, stroke=P["parchment_edge"], sw=3)
    return defs, b


MENU_X, MENU_TOP, MENU_PITCH = 480, 200, 90   # the column of the menu's buttons, all four shown
MENU_BUTTONS = [("new_game_btn", "NEW_GAME_BTN"), ("load_game_btn", "LOAD_GAME_BTN"), ("htp_btn", "HTP_BTN"),
                ("more_btn", "MORE_BTN")]


def menu_panel(lib):
    """The panel behind the menu's column, frame n sized for n buttons and
    centred on the column's middle, where the shown buttons close up."""
    w, margin = 360, 56
    frames = []
    for n in range(1, len(MENU_BUTTONS) + 1):
        h = (n - 1) * MENU_PITCH + 2 * margin
        frames.append(key(n, graphic=lib.graphic(f"menu_panel_{n}", w, h, rect(2, 2, w - 4, h - 4, P["parchment"], rx=24,
                                                                              opacity=0.85), origin=(w / 2, h / 2))))
    lib.clip("MENU_PANEL", frames=len(frames), actions={n: "stop" for n in range(1, len(frames) + 1)},
             layers=[layer("panel", *frames)])


def intro_pictures():
    pages = []
    # 1: the green kingdom and its hero
    defs, b = day_backdrop(hills(P["grass"], 380, 40) + castle(780, 400, 0.5) + tree(90, 420, 0.8) + tree(560, 400, 0.6))
    b += hills(P["grass_dark"], 450, 25) + group(hero("stand"), 330, 460, 1.25)
    pages.append((defs, b))
    # 2: a stormy night, the wizard carries the princess away
    d, b = sky("storm", P["night_top"], P["night"])
    b += path("M640 20 L610 120 L650 120 L600 250 L700 100 L660 100 L700 20 Z", P["gold"])
    b += ellipse(760, 230, 120, 40, "#3a3f66") + group(wizard(), 720, 230, 0.9) + group(princess("cheer", afraid=True), 820, 222, 0.7)
    b += hills("#2d3a2a", 420, 40) + castle(170, 430, 0.5, "#4c5258", "#363b40")
    pages.append((d, b))
    # 3: the tower, the princess at its highest window
    d, b = sky("tower", P["night_top"], P["night"])
    for x, y in ((80, 60), (200, 130), (320, 40), (880, 90), (760, 160)):
        b += star(x, y, 8, 3, P["gold"], sw=1.5)
    b += rect(420, 60, 140, 380, P["tower_violet"]) + poly([(400, 60), (490, -30), (580, 60)], P["tower_blue"])
    # She looks out of the lit window, the sill hiding her from the waist down.
    b += rect(446, 92, 88, 130, "#ffe9a8", rx=40) + group(princess("stand", afraid=True), 490, 272, 0.8)
    b += rect(422, 220, 136, 70, P["tower_violet"], stroke=None) + rect(436, 214, 108, 14, P["castle_stone"], rx=4)
    b += rect(0, 330, 960, 140, P["castle_dark"])
    for x in range(0, 960, 60):
        b += rect(x, 305, 36, 30, P["castle_dark"], sw=3)
    pages.append((d, b))
    # 4: a sad kingdom, guards everywhere
    d, b = sky("rain", "#7d8790", "#a9b2b8")
    for x in range(20, 960, 70):
        b += line(x, 30, x - 20, 90, "#5d7a9a", 3) + line(x + 30, 150, x + 10, 210, "#5d7a9a", 3)
    b += hills("#7c9a6a", 400, 30)
    for x in (120, 300):
        b += rect(x, 300, 130, 110, "#d8c8a8") + poly([(x - 15, 300), (x + 65, 240), (x + 145, 300)], "#a5563a")
        b += rect(x + 50, 350, 30, 60, P["wood_dark"])
    b += group(guard(arms="hold"), 620, 450, 1.1) + group(guard(arms="hold"), 800, 450, 1.1)
    pages.append((d, b))
    # 5: Davrel steps forward
    d, b = sky("dawn", "#f7b267", "#fde4b8")
    for i in range(12):
        b += poly([(480, 300), (480 + 900 * __import__("math").cos(i * 0.52), 300 + 900 * __import__("math").sin(i * 0.52)),
                   (480 + 900 * __import__("math").cos(i * 0.52 + 0.2), 300 + 900 * __import__("math").sin(i * 0.52 + 0.2))],
                  "#fff1c9", stroke=None, opacity=0.6)
    b += hills(P["grass"], 420, 30) + group(hero("cheer"), 480, 460, 1.6)
    pages.append((d, b))
    # 6: into the forest with his bag
    d, b = day_backdrop(hills(P["grass"], 360, 30), "forest")
    b += path("M380 640 Q470 460 520 360 L580 360 Q600 460 700 640 Z", "#d9c08a")
    for x, y, s in ((60, 420, 1.0), (190, 380, 0.8), (760, 390, 0.9), (890, 430, 1.1), (300, 340, 0.6), (660, 340, 0.6)):
        b += tree(x, y, s)
    # The bag hangs at his hip from a strap over his shoulder.
    b += group(hero("walk_a"), 520, 470, 1.1) + line(490, 356, 560, 392, P["wood_dark"], 6)
    b += group(panels.bag(), 532, 376, 0.7)
    pages.append((d, b))
    # 7: the castle of guards, locks and tricks
    d, b = day_backdrop("", "castle")
    # The guards keep watch on the wall walk, behind the battlements.
    b += hills(P["grass"], 460, 20) + group(guard(arms="hold"), 410, 282, 0.5)
    b += group(guard(facing=-1, arms="hold"), 550, 282, 0.5) + castle(480, 470, 1.0)
    b += rect(456, 360, 48, 40, P["gold"], rx=6) + path("M466 360 Q480 330 494 360", "none", OUTLINE, 6)
    pages.append((d, b))
    # 8: the road to the adventure
    d, b = sky("road", "#f7b267", P["sky"])
    b += hills(P["grass"], 380, 30) + castle(800, 360, 0.45)
    b += path("M40 640 Q200 470 420 440 Q640 410 760 360 L800 366 Q660 440 470 480 Q280 520 200 640 Z", "#d9c08a")
    b += tree(120, 380, 0.7) + tree(600, 360, 0.5)
    pages.append((d, b))
    return pages


def how_to_play_picture():
    d, b = sky("htp", P["sky_top"], P["sky"])
    b += hills(P["grass"], 560, 30)
    b += rect(60, 30, 840, 580, P["parchment"], rx=26) + rect(74, 44, 812, 552, "none", rx=20, stroke=P["parchment_edge"], sw=3)
    b += group(hero("stand"), 800, 470, 0.9)
    return d, b


def play_backdrop():
    d = linear_gradient("stone", "#3a3f4a", "#20232b")
    b = rect(0, 0, STAGE_W, STAGE_H, "url(#stone)", stroke=None)
    for y in range(0, STAGE_H, 64):
        for x in range((y // 64 % 2) * 48, STAGE_W, 96):
            b += rect(x, y, 96, 64, "none", stroke="#2b2f38", sw=2)
    return d, b


def credits_picture():
    d, b = sky("credits", P["night_top"], P["night"])
    for x, y in ((90, 80), (250, 40), (400, 120), (610, 60), (820, 110), (900, 40)):
        b += star(x, y, 9, 4, P["gold"], sw=1.5)
    b += hills("#2d3a2a", 500, 30)
    return d, b


# Captions ------------------------------------------------------------------

CAPTION_X, CAPTION_Y = 40, 468
LINE_X, LINE_DX = 76, 40


def caption_lines(schedule):
    layers = []
    for i, (start, end) in enumerate(schedule, 1):
        y = CAPTION_Y + 18 + (i - 1) * 44
        common = dict(size=29)
        keys = []
        if start > 1:
            keys.append(text_key(1, f"line{i}", LINE_X + LINE_DX, y, 740, 42, alpha=0, **common))
        keys.append(text_key(start, f"line{i}", LINE_X + LINE_DX, y, 740, 42, alpha=0, tween=True, **common))
        keys.append(text_key(end, f"line{i}", LINE_X, y, 740, 42, alpha=1, **common))
        layers.append(layer(f"line{i}", *keys))
    return layers


def caption_class(lib, cls, frames, schedule, extra_layers=()):
    band = layer("band", key(1, graphic="caption_band", x=CAPTION_X, y=CAPTION_Y, alpha=0, tween=True),
                 key(min(4, frames), graphic="caption_band", x=CAPTION_X, y=CAPTION_Y, alpha=1))
    lib.clip(cls, frames=frames, layers=[*extra_layers, band, *caption_lines(schedule)])


def captions(lib):
    lib.graphic("caption_band", 780, 156, panel_body(780, 156, rx=20))
    caption_class(lib, "intro1_caption3", 50, [(1, 15), (15, 30), (30, 45)])
    caption_class(lib, "intro2_caption2", 30, [(1, 10), (10, 20), (20, 28)])
    for n in range(3, 8):
        caption_class(lib, f"intro{n}_caption1", 20, [(1, 7), (7, 13), (13, 19)])
    # Davrel walks up the path to the tower and stands there once he arrives,
    # so the page rests still while it waits for the next button.
    walker = layer("walker",
                   key(1, instance="davrel", **{"class": "WALKING_DAVREL"}, x=150, y=600, scale=1.0, tween=True),
                   key(164, instance="davrel", **{"class": "WALKING_DAVREL"}, x=760, y=372, scale=0.35),
                   key(165, graphic="hero_stand", x=760, y=372, scale=0.35))
    caption_class(lib, "intro8_path", 165, [(1, 40), (40, 80), (80, 120)], extra_layers=[walker])


def intro2_davrel(lib):
    lib.clip("intro2_davrel", frames=65, layers=[
        layer("body",
              key(1, graphic="hero_afraid", x=120, y=460, tween=True),
              key(34, graphic="hero_afraid", x=120, y=452),
              key(35, instance="runner", **{"class": "RUNNING_DAVREL"}, x=120, y=460, tween=True),
              key(60, instance="runner", **{"class": "RUNNING_DAVREL"}, x=430, y=460),
              key(61, graphic="hero_reach", x=430, y=460)),
    ])


# Screens -------------------------------------------------------------------

WARNING_TEXT = "#9a2a1a"


def dim():
    return rect(0, 0, STAGE_W, STAGE_H, "#10121c", stroke=None, opacity=0.6)


def screens(lib):
    lib.graphic("dim", STAGE_W, STAGE_H, dim())
    lib.graphic("start_panel", 700, 460, panel_body(700, 460) + group(hero("stand"), 616, 440, 0.55))
    lib.clip("SCENE_CONNECTION_SCREEN", layers=[
        layer("dim", key(1, graphic="dim")),
        layer("panel", key(1, graphic="start_panel", x=130, y=90)),
        layer("title", text_key(1, "start_scene_title", 160, 118, 640, 50, size=34, align="center", bold=True)),
        layer("message", text_key(1, "start_scene_message", 180, 196, 560, 270, size=27)),
        layer("tap", text_key(1, "tap_to_continue", 160, 494, 640, 34, size=23, align="center", color=P["text_soft"])),
        # Told only when the save made on entering the scene failed.
        layer("save_note", text_key(1, "save_note", 160, 452, 640, 34, size=23, align="center", bold=True,
                                    color=WARNING_TEXT)),
    ])

    hint_btn = panels.button_body(260, 70)
    lib.graphic("hint_panel", 720, 510, panel_body(720, 510) + group(hint_btn, 40, 400) + group(hint_btn, 420, 400))
    zone = {"class": "HP_ZONE"}
    lib.clip("HINT_SCREEN", layers=[
        layer("dim", key(1, graphic="dim")),
        layer("panel", key(1, graphic="hint_panel", x=120, y=60)),
        layer("title", text_key(1, "hint_title", 150, 88, 660, 50, size=34, align="center", bold=True)),
        layer("message", text_key(1, "hint_message", 180, 170, 600, 270, size=27)),
        layer("menu_label", text_key(1, "main_menu_label", 160, 478, 260, 40, size=27, align="center", bold=True)),
        layer("back_label", text_key(1, "back_to_game_label", 540, 478, 260, 40, size=27, align="center", bold=True)),
        layer("menu_zone", key(1, instance="ha_main_menu", **zone, x=160, y=460, scale=[2.6, 0.72])),
        layer("back_zone", key(1, instance="ha_back_to_game", **zone, x=540, y=460, scale=[2.6, 0.72])),
    ])

    lib.graphic("instructions_panel", 780, 250, panel_body(780, 250) + rect(330, 226, 120, 14, P["parchment_edge"], rx=7, stroke=None))
    rest, down = -270, 0

    def dropping(name, make):
        return layer(name, make(1, rest), make(2, rest, tween=True), make(9, down), make(10, down, tween=True), make(17, rest))

    lib.clip("INSTRUCTIONS_SCREEN", frames=17, labels={"down": 2, "up": 10}, layers=[
        dropping("panel", lambda f, y, **t: key(f, graphic="instructions_panel", x=90, y=y, **t)),
        dropping("text", lambda f, y, **t: text_key(f, "instructions", 130, y + 34, 700, 140, size=27, **t)),
        dropping("tap", lambda f, y, **t: text_key(f, "tap_to_continue", 130, y + 186, 700, 34, size=22, align="center",
                                                   color=P["text_soft"], **t)),
    ])

    # Wide enough for the longest line saying why a scene was lost.
    def result_panel(name, badge):
        body = panel_body(720, 360) + badge
        return lib.graphic(name, 720, 360, body, origin=(360, 180))

    result_panel("lose_panel_bg", circle(360, 72, 46, P["enemy"]) + rect(352, 40, 16, 44, P["white"], rx=6, sw=3)
                 + circle(360, 100, 8, P["white"], sw=3))
    result_panel("win_panel_bg", circle(360, 72, 46, P["go"]) + star(360, 72, 36, 16, P["gold"]))
    for cls, bg, title, btn, cause in (("LOSE_PANEL", "lose_panel_bg", "lose_title", "retry_btn", "lose_cause"),
                                       ("WIN_PANEL", "win_panel_bg", "win_title", "next_scene_btn", None)):
        layers = [
            layer("panel", key(1, graphic=bg)),
            layer("title", text_key(1, title, -290, -44, 580, 48, size=32, align="center", bold=True)),
            layer("button", key(1, instance=btn, **{"class": "TEXT_BTN"}, x=0, y=100)),
        ]
        if cause:
            layers.insert(2, layer("cause", text_key(1, cause, -340, 12, 680, 34, size=24, align="center")))
        lib.clip(cls, layers=layers)

    lib.graphic("last_message_bg", 800, 220, panel_body(800, 220))
    dots = []
    for page in range(3):
        body = "".join(circle(20 + i * 30, 12, 9, P["parchment_edge"] if i == page else P["white"], sw=2.5) for i in range(3))
        dots.append(lib.graphic(f"page_dots_{page + 1}", 100, 24, body))
    lib.clip("LAST_MESSAGE", frames=3, labels={"one": 1, "two": 2, "three": 3}, actions={1: "stop", 2: "stop", 3: "stop"},
             layers=[
                 layer("panel", key(1, graphic="last_message_bg", x=80, y=400)),
                 layer("dots", *(key(i + 1, graphic=dots[i], x=430, y=584) for i in range(3))),
                 layer("message", text_key(1, "message", 120, 422, 620, 160, size=28)),
                 layer("next", key(1, instance="ending_next_btn", **{"class": "ARROW_BTN"}, x=806, y=500)),
             ])


# The timeline --------------------------------------------------------------

def game_timeline(lib):
    graphics = []
    d, b = menu_picture()
    graphics.append(key(4, graphic=lib.graphic("menu_bg", STAGE_W, STAGE_H, b, defs=d)))
    for n, (d, b) in enumerate(intro_pictures(), 1):
        graphics.append(key(4 + n, graphic=lib.graphic(f"intro{n}_bg", STAGE_W, STAGE_H, b, defs=d)))
    d, b = how_to_play_picture()
    graphics.append(key(13, graphic=lib.graphic("how_to_play_bg", STAGE_W, STAGE_H, b, defs=d)))
    graphics.append(key(14))
    d, b = play_backdrop()
    graphics.append(key(18, graphic=lib.graphic("play_backdrop", STAGE_W, STAGE_H, b, defs=d)))
    d, b = credits_picture()
    graphics.append(key(32, graphic=lib.graphic("credits_bg", STAGE_W, STAGE_H, b, defs=d)))

    def on_menu(name, k):
        return layer(name, k, key(5))

    def inst(frame, name, cls, **t):
        return key(frame, instance=name, **{"class": cls}, **t)

    menu = [on_menu(n, inst(4, n, c, x=MENU_X, y=MENU_TOP + i * MENU_PITCH)) for i, (n, c) in enumerate(MENU_BUTTONS)]
    middle = MENU_TOP + (len(MENU_BUTTONS) - 1) * MENU_PITCH / 2
    captions_layer = layer("captions", *[inst(4 + n, c, c) for n, c in enumerate(
        ["intro1_caption3", "intro2_caption2", "intro3_caption1", "intro4_caption1", "intro5_caption1",
         "intro6_caption1", "intro7_caption1", "intro8_path"], 1)], key(13))
    lib.clip("GameTimeline", frames=32,
             labels={"main_screen": 4, **{f"intro{n}": 4 + n for n in range(1, 9)}, "how_to_play": 13, "gui_stuff": 18,
                     **{f"scene_{n:02d}": 18 + n for n in range(1, 14)}, "credits": 32},
             layers=[
                 layer("backdrop", *graphics),
                 on_menu("title", text_key(4, "game_title", 90, 44, 780, 64, size=50, align="center", bold=True)),
                 # Told only when the saved game could not be read.
                 # Two lines, for the languages that need them.
                 on_menu("save_note", text_key(4, "save_note", 240, 564, 480, 60, size=23, align="center", bold=True,
                                                  color=P["parchment"])),
                 on_menu("menu_panel", inst(4, "menu_panel", "MENU_PANEL", x=MENU_X, y=middle)),
                 *menu,
                 on_menu("mute_btn", inst(4, "mute_btn", "PLAIN_BTN", x=880, y=566)),
                 on_menu("mute_icon", inst(4, "mute_icon", "MUTE_ICON", x=880, y=566)),
                 on_menu("hotspots_btn", inst(4, "hotspots_btn", "PLAIN_BTN", x=784, y=566)),
                 on_menu("hotspots_icon", inst(4, "hotspots_icon", "HOTSPOT_ICON", x=784, y=566)),
                 on_menu("language_btn", inst(4, "language_btn", "LANGUAGE_BTN", x=150, y=172)),
                 captions_layer,
                 layer("intro2_davrel", inst(6, "intro2_davrel", "intro2_davrel"), key(7)),
                 layer("intro_next_btn", inst(5, "intro_next_btn", "ARROW_BTN", x=884, y=546), key(13)),
                 layer("htp_title", text_key(13, "how_to_play_title", 100, 64, 760, 56, size=40, align="center", bold=True), key(14)),
                 layer("htp_text", text_key(13, "how_to_play_text", 110, 150, 600, 400, size=27), key(14)),
                 layer("htp_next_btn", inst(13, "htp_next_btn", "ARROW_BTN", x=840, y=560), key(14)),
                 layer("inv_icon_btn", inst(18, "inv_icon_btn", "INV_ICON_BTN", x=896, y=66), key(32)),
                 layer("ending_status", text_key(32, "ending_status", 180, 220, 600, 120, size=28, align="center",
                                                 color=P["parchment"])),
                 layer("ending_back_btn", inst(32, "ending_back_btn", "TEXT_BTN", x=480, y=420)),
             ])


def characters(lib):
    character_graphic(lib, "hero_stand", hero("stand"))
    character_graphic(lib, "hero_walk_a", hero("walk_a"))
    character_graphic(lib, "hero_walk_b", hero("walk_b"))
    character_graphic(lib, "hero_cheer", hero("cheer"))
    walker_class(lib, "WALKING_DAVREL")
    # The night the princess is carried off: he runs after her, too late, and reaches after her.
    character_graphic(lib, "hero_afraid", hero("stand", afraid=True))
    character_graphic(lib, "hero_run_a", hero("walk_a", afraid=True))
    character_graphic(lib, "hero_run_b", hero("walk_b", afraid=True))
    character_graphic(lib, "hero_reach", hero("stand", ((-36, -46), (68, -118)), afraid=True))
    walker_class(lib, "RUNNING_DAVREL", "hero_run_a", "hero_run_b")


def write_library():
    parts = sorted(os.path.relpath(p, MOVIE) for p in glob.glob(os.path.join(MOVIE, "parts", "*.json")))
    doc = {"format": "hrx-movie/1", "stage": [STAGE_W, STAGE_H], "frame_rate": 12, "root": "GameTimeline",
           "include": parts,
           "sounds": {s: f"sounds/{s}.wav" for s in sounds.NAMES}}
    with open(os.path.join(MOVIE, "library.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# The ending movie ----------------------------------------------------------

def end_movie():
    lib = Library(END_MOVIE)
    d, b = sky("sunset", "#f78c6b", "#fde4b8")
    b += circle(480, 250, 80, P["gold"], stroke=None) + hills(P["grass"], 300, 30) + castle(480, 320, 0.45)
    b += hills(P["grass_dark"], 380, 20)
    lib.graphic("sunset", STAGE_W, STAGE_H, b, defs=d)
    character_graphic(lib, "davrel_a", hero("walk_a"))
    character_graphic(lib, "davrel_b", hero("walk_b"))
    character_graphic(lib, "davrel_cheer", hero("cheer"))
    character_graphic(lib, "princess_stand", princess("stand"))
    character_graphic(lib, "princess_cheer", princess("cheer"))
    heart = path("M40 70 Q0 40 8 18 Q18 0 40 16 Q62 0 72 18 Q80 40 40 70 Z", "#e8436a")
    lib.graphic("heart", 80, 76, heart, origin=(40, 40))
    walker_class(lib, "DAVREL_WALK", "davrel_a", "davrel_b", 3)
    lib.clip("HEARTS", frames=36, layers=[
        layer(f"h{i}", key(1, graphic="heart", x=dx, y=0, alpha=0, scale=0.5, tween=True),
              key(12 + i * 6, graphic="heart", x=dx, y=-90, alpha=1, scale=0.8, tween=True),
              key(36, graphic="heart", x=dx * 1.5, y=-180, alpha=0, scale=1.0))
        for i, dx in enumerate((-30, 0, 30))])
    lib.clip("EndTimeline", frames=96, actions={96: "stop"}, layers=[
        layer("sky", key(1, graphic="sunset")),
        layer("davrel", key(1, instance="davrel", **{"class": "DAVREL_WALK"}, x=-60, y=392, tween=True),
              key(60, instance="davrel", **{"class": "DAVREL_WALK"}, x=410, y=392),
              key(61, graphic="davrel_cheer", x=410, y=392)),
        layer("princess", key(1, graphic="princess_stand", x=1010, y=392, tween=True),
              key(60, graphic="princess_stand", x=550, y=392), key(61, graphic="princess_cheer", x=550, y=392)),
        layer("hearts", key(60, instance="hearts", **{"class": "HEARTS"}, x=480, y=190)),
    ])
    lib.write("library.json", {"format": "hrx-movie/1", "stage": [STAGE_W, STAGE_H], "frame_rate": 12,
                               "root": "EndTimeline"})


def main():
    panels.main()
    items.main()
    sounds.main()
    lib = Library(MOVIE)
    characters(lib)
    captions(lib)
    intro2_davrel(lib)
    screens(lib)
    menu_panel(lib)
    game_timeline(lib)
    lib.write("parts/shell.json")
    write_library()
    end_movie()


if __name__ == "__main__":
    main()
