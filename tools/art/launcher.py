#!/usr/bin/env python3
"""Draws the free edition's launcher movie: assets/launcher/library.json and
its SVG graphics.

The launcher frames the game (shrunk to 810 by 540 at x 75) with the mask
screen: a border of 75 on each side and a band of 100 at the bottom, which
holds the walkthrough, store and free-games buttons and, in its middle, the
320 by 50 banner ads. The stand-in ad networks draw their placeholders from
this library too, so that a player sees where each real ad would appear.

Run from anywhere: python3 tools/art/launcher.py
"""

import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MOVIE = os.path.join(ROOT, "assets", "launcher")

STAGE_W, STAGE_H = 960, 640
GAME_X, GAME_W, GAME_H = 75, 810, 540
BAND_TOP = GAME_H
OUTLINE = "#14182b"
OUTLINE_W = 3.5
TEXT_DARK = "#1a1a1a"

FRAME_FILL = "#262c4d"
FRAME_TRIM = "#d9a441"
BUTTON_FILL = "#f4e3b5"
STORE_FILL = "#9fdc8f"

BANNER_W, BANNER_H = 320, 50
BUTTON_W, BUTTON_H = 210, 64
STORE_W = 78
BUTTON_Y = BAND_TOP + (STAGE_H - BAND_TOP - BUTTON_H) // 2
CLOSE = 50


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    extra = f' fill-opacity="{opacity}"' if opacity is not None else ""
    line = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{line}{extra}/>\n'


def write_graphic(graphics, name, width, height, body, origin=None):
    path = os.path.join(MOVIE, "graphics", name + ".svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg(width, height, body))
    entry = {"file": f"graphics/{name}.svg", "size": [width, height]}
    if origin:
        entry["origin"] = origin
    graphics[name] = entry


def text_key(name, value, x, y, w, h, size=24, color=TEXT_DARK, align="center", bold=False):
    key = {"frame": 1, "text": name, "value": value, "x": x, "y": y, "width": w, "height": h,
           "size": size, "color": color, "align": align}
    if bold:
        key["bold"] = True
    return key


def one_layer(*keys):
    return [{"keys": [k]} for k in keys]


# The frame ----------------------------------------------------------------

def draw_frame(g):
    inset = OUTLINE_W / 2
    body = ""
    # Three pieces around the game; the middle stays open so taps reach it.
    for x, y, w, h in [(0, 0, GAME_X, GAME_H), (GAME_X + GAME_W, 0, GAME_X, GAME_H),
                       (0, BAND_TOP, STAGE_W, STAGE_H - BAND_TOP)]:
        body += rect(x, y, w, h, FRAME_FILL, stroke=None)
    # A gold trim along the game's edge.
    body += (f'<path d="M {GAME_X - 4} 0 L {GAME_X - 4} {GAME_H + 4} L {GAME_X + GAME_W + 4} {GAME_H + 4} '
             f'L {GAME_X + GAME_W + 4} 0" fill="none" stroke="{FRAME_TRIM}" stroke-width="6"/>\n')
    body += (f'<path d="M {inset} 0 L {inset} {STAGE_H - inset} L {STAGE_W - inset} {STAGE_H - inset} '
             f'L {STAGE_W - inset} 0" fill="none" stroke="{OUTLINE}" stroke-width="{OUTLINE_W}"/>\n')
    # Studs down the side borders.
    for side_x in (GAME_X / 2, GAME_X + GAME_W + GAME_X / 2):
        for i in range(5):
            cy = 60 + i * 105
            body += (f'<circle cx="{side_x}" cy="{cy}" r="9" fill="{FRAME_TRIM}" stroke="{OUTLINE}" '
                     f'stroke-width="2.5"/>\n')
    # A crest balancing the store button on the other side of the banner.
    cx, cy = 691, BAND_TOP + 50
    body += (f'<path d="M {cx - 26} {cy - 28} L {cx + 26} {cy - 28} L {cx + 26} {cy + 2} '
             f'Q {cx + 26} {cy + 22} {cx} {cy + 32} Q {cx - 26} {cy + 22} {cx - 26} {cy + 2} Z" '
             f'fill="{FRAME_TRIM}" stroke="{OUTLINE}" stroke-width="3"/>\n')
    body += f'<circle cx="{cx}" cy="{cy}" r="10" fill="{FRAME_FILL}" stroke="{OUTLINE}" stroke-width="2.5"/>\n'
    write_graphic(g, "mask_frame", STAGE_W, STAGE_H, body)


def draw_buttons(g):
    write_graphic(g, "wt_btn_bg", BUTTON_W, BUTTON_H,
                  rect(2, 2, BUTTON_W - 4, BUTTON_H - 4, BUTTON_FILL, rx=14))
    body = rect(2, 2, STORE_W - 4, BUTTON_H - 4, STORE_FILL, rx=14)
    # A small shopping bag above the caption.
    body += (f'<path d="M 28 18 L 50 18 L 53 33 L 25 33 Z" fill="#ffffff" stroke="{OUTLINE}" '
             f'stroke-width="2.5"/>\n<path d="M 33 18 Q 39 7 45 18" fill="none" stroke="{OUTLINE}" '
             f'stroke-width="2.5"/>\n')
    write_graphic(g, "store_btn_bg", STORE_W, BUTTON_H, body)


def draw_backdrop(g):
    body = rect(0, 0, STAGE_W, STAGE_H, "#3a4170", stroke=None)
    body += rect(GAME_X, 0, GAME_W, GAME_H, "#e9e4d4", stroke=None)
    write_graphic(g, "launcher_backdrop", STAGE_W, STAGE_H, body)
    write_graphic(g, "message_panel", 600, 160, rect(2, 2, 596, 156, "#fbf6e6", rx=18))


# The placeholder ads --------------------------------------------------------

def draw_close(g):
    body = (f'<circle cx="{CLOSE / 2}" cy="{CLOSE / 2}" r="{CLOSE / 2 - 3}" fill="#ffffff" '
            f'stroke="{OUTLINE}" stroke-width="3"/>\n')
    body += (f'<path d="M 16 16 L 34 34 M 34 16 L 16 34" stroke="{OUTLINE}" stroke-width="5" '
             f'stroke-linecap="round"/>\n')
    write_graphic(g, "ad_close", CLOSE, CLOSE, body)


def striped_banner(fill, stripe):
    body = rect(1.5, 1.5, BANNER_W - 3, BANNER_H - 3, fill, rx=6, sw=3)
    for i in range(0, BANNER_W, 40):
        body += (f'<path d="M {i} {BANNER_H - 3} L {i + 16} 3" stroke="{stripe}" stroke-width="6" '
                 f'stroke-opacity="0.35"/>\n')
    return body


def draw_ads(g):
    write_graphic(g, "ad_banner_bg", BANNER_W, BANNER_H, striped_banner("#ffe98a", "#e0a020"))
    write_graphic(g, "ad_zone_banner_bg", BANNER_W, BANNER_H, striped_banner("#b8ecf2", "#3aa0b0"))
    body = rect(0, 0, STAGE_W, STAGE_H, "#d9ccf2", stroke=None)
    body += rect(60, 60, STAGE_W - 120, STAGE_H - 120, "#f3eefc", rx=30, sw=4)
    write_graphic(g, "ad_fullscreen_bg", STAGE_W, STAGE_H, body)
    write_graphic(g, "ad_dim", STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, "#000000", stroke=None, opacity=0.55))
    write_graphic(g, "ad_alert_box", 520, 240, rect(2, 2, 516, 236, "#ffffff", rx=20, sw=4))
    write_graphic(g, "ad_popup_box", 560, 240, rect(2, 2, 556, 236, "#ffd6e4", rx=20, sw=4))
    write_graphic(g, "ad_offers_box", 640, 300, rect(2, 2, 636, 296, "#d8f3cf", rx=20, sw=4))


def boxed_ad(box, box_w, box_h, title, lines):
    bx, by = (STAGE_W - box_w) // 2, (STAGE_H - box_h) // 2
    keys = [{"frame": 1, "graphic": "ad_dim"}, {"frame": 1, "graphic": box, "x": bx, "y": by},
            text_key("title", title, bx + 20, by + 40, box_w - 40, 44, size=32, bold=True)]
    for i, line in enumerate(lines):
        keys.append(text_key(f"line{i + 1}", line, bx + 20, by + 110 + i * 40, box_w - 40, 34, size=24))
    keys.append({"frame": 1, "instance": "close_btn", "class": "AD_CLOSE_BTN",
                 "x": bx + box_w - CLOSE - 14, "y": by + 14})
    return {"frames": 1, "layers": one_layer(*keys)}


def ad_classes():
    return {
        "AD_CLOSE_BTN": {"frames": 1, "layers": one_layer({"frame": 1, "graphic": "ad_close"})},
        "AD_BANNER": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "ad_banner_bg"},
            text_key("caption", "AD  banner network", 0, 10, BANNER_W, 30, size=22, bold=True))},
        "AD_ZONE_BANNER": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "ad_zone_banner_bg"},
            text_key("caption", "AD  zone network", 0, 10, BANNER_W - CLOSE, 30, size=22, bold=True),
            {"frame": 1, "instance": "close_btn", "class": "AD_CLOSE_BTN", "x": BANNER_W - CLOSE, "y": 0})},
        "AD_FULLSCREEN": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "ad_fullscreen_bg"},
            text_key("title", "Full-screen ad", 100, 220, STAGE_W - 200, 60, size=48, bold=True),
            text_key("line1", "The zone network's full-screen ad appears here.", 100, 320, STAGE_W - 200, 36),
            text_key("line2", "Tap the cross to close it.", 100, 370, STAGE_W - 200, 36),
            {"frame": 1, "instance": "close_btn", "class": "AD_CLOSE_BTN", "x": STAGE_W - 130, "y": 80,
             "scale": 1.2})},
        "AD_ALERT": boxed_ad("ad_alert_box", 520, 240, "Alert ad",
                             ["The zone network's alert", "appears here."]),
        "AD_POPUP": boxed_ad("ad_popup_box", 560, 240, "Pop-up ad",
                             ["The pop-up network's ad", "appears here."]),
        "AD_OFFERS": boxed_ad("ad_offers_box", 640, 300, "Free games",
                              ["The pop-up network's offers", "of free games appear here."]),
    }


# The launcher's own classes -------------------------------------------------

def launcher_classes():
    wt_caption = dict(x=0, y=17, w=BUTTON_W, h=30, size=24, bold=True)
    return {
        "LauncherTimeline": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "launcher_backdrop"},
            text_key("loading_text", "Loading the game...", GAME_X, 250, GAME_W, 40, size=28))},
        "EMPTY_CLIP": {"frames": 1},
        "MASK_SCREEN": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "mask_frame"},
            {"frame": 1, "instance": "wt_btn", "class": "WT_BTN", "x": 12, "y": BUTTON_Y},
            {"frame": 1, "instance": "store_btn", "class": "QUORVEL_BTN_GP", "x": 230, "y": BUTTON_Y},
            {"frame": 1, "instance": "free_game_btn", "class": "WT_BTN", "x": STAGE_W - 12 - BUTTON_W,
             "y": BUTTON_Y})},
        # One class for both link buttons: a frame per caption.
        "WT_BTN": {"frames": 2, "labels": {"walkthrough": 1, "free_games": 2}, "actions": {"1": "stop", "2": "stop"},
                   "layers": [
                       {"keys": [{"frame": 1, "graphic": "wt_btn_bg"}]},
                       {"keys": [
                           text_key("walkthrough_caption", "Walkthrough", **wt_caption),
                           dict(text_key("free_games_caption", "Free games", **wt_caption), frame=2)]}]},
        "QUORVEL_BTN_GP": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "store_btn_bg"},
            text_key("caption", "Store", 0, 36, STORE_W, 24, size=22, bold=True))},
        "LOAD_ERROR_SCREEN": {"frames": 1, "layers": one_layer(
            {"frame": 1, "graphic": "message_panel", "x": 180, "y": 190},
            text_key("message", "The game could not be loaded.", 200, 225, 560, 40, size=28, bold=True),
            text_key("hint", "Please install the game again.", 200, 275, 560, 36, size=24))},
    }


def main():
    os.makedirs(os.path.join(MOVIE, "graphics"), exist_ok=True)
    graphics = {}
    draw_frame(graphics)
    draw_buttons(graphics)
    draw_backdrop(graphics)
    draw_close(graphics)
    draw_ads(graphics)
    classes = launcher_classes()
    classes.update(ad_classes())
    library = {"format": "hrx-movie/1", "stage": [STAGE_W, STAGE_H], "frame_rate": 12,
               "root": "LauncherTimeline", "graphics": graphics, "classes": classes}
    text = json.dumps(library, indent=1)
    # Number pairs on one line, as an artist would write them.
    text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text)
    with open(os.path.join(MOVIE, "library.json"), "w", encoding="utf-8") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    main()
