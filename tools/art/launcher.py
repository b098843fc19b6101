#!/usr/bin/env python3
"""Draws the free edition's launcher movie: assets/launcher/library.json and
its SVG graphics, in the game's look (common.py).

The launcher frames the game (shrunk to 810 by 540 at x 75) with the mask
screen: a border of 75 on each side and a band of 100 at the bottom, which
holds the walkthrough, store and free-games buttons and, in its middle, the
320 by 50 banner ads. The stand-in ad networks draw their placeholders from
this library too, so that a player sees where each real ad would appear.

Run from anywhere: python3 tools/art/launcher.py
"""

import os

from common import (ASSETS, OUTLINE_W, STAGE_H, STAGE_W, P, Library, button_body, circle, cross_symbol, group, key,
                    layer, panel_body, path, rect, round_button, text_key)

MOVIE = os.path.join(ASSETS, "launcher")

GAME_X, GAME_W, GAME_H = 75, 810, 540
BAND_TOP = GAME_H

BANNER_W, BANNER_H = 320, 50
BUTTON_W, BUTTON_H = 164, 64
CAPTION_INSET = 8        # a caption's field stays inside its button's round ends
EDGE = 10                # from the stage's sides to the outer buttons
STORE_X = EDGE + BUTTON_W + 6
STORE_W = (STAGE_W - BANNER_W) // 2 - 4 - STORE_X   # up to the banner: the caption under its bag
BUTTON_Y = BAND_TOP + (STAGE_H - BAND_TOP - BUTTON_H) // 2
CLOSE = 70              # the game's own close button, 56 across, with room for its shadow


def text(name, value, x, y, w, h, size=24, align="center", bold=False, frame=1):
    return text_key(frame, name, x, y, w, h, size=size, align=align, bold=bold, value=value)


def single(*keys):
    """One layer for each key, bottom to top."""
    return [layer("", k) for k in keys]


# The frame ----------------------------------------------------------------

def draw_frame(lib):
    body = ""
    # Three pieces around the game; the middle stays open so taps reach it.
    for x, y, w, h in [(0, 0, GAME_X, GAME_H), (GAME_X + GAME_W, 0, GAME_X, GAME_H),
                       (0, BAND_TOP, STAGE_W, STAGE_H - BAND_TOP)]:
        body += rect(x, y, w, h, P["night"], stroke=None)
    # A gold trim along the game's edge.
    body += path(f"M{GAME_X - 4} 0 L{GAME_X - 4} {GAME_H + 4} L{GAME_X + GAME_W + 4} {GAME_H + 4} "
                 f"L{GAME_X + GAME_W + 4} 0", "none", P["quarters_gold"], 6)
    inset = OUTLINE_W / 2
    body += path(f"M{inset} 0 L{inset} {STAGE_H - inset} L{STAGE_W - inset} {STAGE_H - inset} L{STAGE_W - inset} 0",
                 "none")
    # Studs down the side borders.
    for side_x in (GAME_X / 2, GAME_X + GAME_W + GAME_X / 2):
        for i in range(5):
            body += circle(side_x, 60 + i * 105, 9, P["quarters_gold"], sw=2.5)
    # A crest balancing the store button on the other side of the banner.
    cx, cy = STAGE_W - (STORE_X + STORE_W // 2), BAND_TOP + 50
    body += path(f"M{cx - 26} {cy - 28} L{cx + 26} {cy - 28} L{cx + 26} {cy + 2} Q{cx + 26} {cy + 22} {cx} {cy + 32} "
                 f"Q{cx - 26} {cy + 22} {cx - 26} {cy + 2} Z", P["quarters_gold"], sw=3)
    body += circle(cx, cy, 10, P["night"], sw=2.5)
    lib.graphic("mask_frame", STAGE_W, STAGE_H, body)


def draw_buttons(lib):
    lib.graphic("wt_btn_bg", BUTTON_W, BUTTON_H, button_body(BUTTON_W, BUTTON_H))
    body = button_body(STORE_W, BUTTON_H, "#b5e3b0", P["go_dark"])
    # A small shopping bag over the caption.
    cx = STORE_W / 2
    body += path(f"M{cx - 8} 11 L{cx + 8} 11 L{cx + 10} 26 L{cx - 10} 26 Z", P["white"], sw=2.5)
    body += path(f"M{cx - 4.5} 11 Q{cx} 2 {cx + 4.5} 11", "none", sw=2.5)
    lib.graphic("store_btn_bg", STORE_W, BUTTON_H, body)


def draw_backdrop(lib):
    body = rect(0, 0, STAGE_W, STAGE_H, P["night"], stroke=None)
    body += rect(GAME_X, 0, GAME_W, GAME_H, P["parchment"], stroke=None)
    lib.graphic("launcher_backdrop", STAGE_W, STAGE_H, body)
    lib.graphic("message_panel", 600, 160, panel_body(600, 160))
    lib.graphic("link_note_panel", 840, 180, panel_body(840, 180))


# The placeholder ads --------------------------------------------------------

def striped_banner(fill, stripe):
    body = rect(1.5, 1.5, BANNER_W - 3, BANNER_H - 3, fill, rx=6, sw=3)
    for i in range(0, BANNER_W, 40):
        body += f'<path d="M{i} {BANNER_H - 3} L{i + 16} 3" stroke="{stripe}" stroke-width="6" stroke-opacity="0.35"/>\n'
    return body


def draw_ads(lib):
    # Drawn a little inside its square, so that its shadow and outline are not cut off.
    inner = CLOSE - 6
    cross = group(cross_symbol(inner), inner * 0.1, inner * 0.1, 0.8)
    lib.graphic("ad_close", CLOSE, CLOSE, group(round_button(inner, P["stop"], P["stop_dark"], cross), 3, 1))
    lib.graphic("ad_banner_bg", BANNER_W, BANNER_H, striped_banner("#ffe98a", P["warm"]))
    lib.graphic("ad_zone_banner_bg", BANNER_W, BANNER_H, striped_banner("#b8ecf2", P["water"]))
    body = rect(0, 0, STAGE_W, STAGE_H, "#d9ccf2", stroke=None)
    body += rect(60, 60, STAGE_W - 120, STAGE_H - 120, "#f3eefc", rx=30, sw=4)
    lib.graphic("ad_fullscreen_bg", STAGE_W, STAGE_H, body)
    lib.graphic("ad_dim", STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, "#000000", stroke=None, opacity=0.55))
    lib.graphic("ad_alert_box", 520, 240, panel_body(520, 240, P["white"], P["iron"]))
    lib.graphic("ad_popup_box", 560, 240, panel_body(560, 240, "#ffd6e4", P["princess_dark"]))
    lib.graphic("ad_offers_box", 640, 300, panel_body(640, 300, "#d8f3cf", P["go_dark"]))


def boxed_ad(box, box_w, box_h, title, lines):
    bx, by = (STAGE_W - box_w) // 2, (STAGE_H - box_h) // 2
    keys = [key(1, graphic="ad_dim"), key(1, graphic=box, x=bx, y=by),
            text("title", title, bx + 20, by + 40, box_w - 40, 44, size=32, bold=True)]
    for i, value in enumerate(lines):
        keys.append(text(f"line{i + 1}", value, bx + 20, by + 110 + i * 40, box_w - 40, 34))
    keys.append(key(1, instance="close_btn", **{"class": "AD_CLOSE_BTN"}, x=bx + box_w - CLOSE - 18, y=by + 18))
    return {"frames": 1, "layers": single(*keys)}


def ad_classes():
    return {
        "AD_CLOSE_BTN": {"frames": 1, "layers": single(key(1, graphic="ad_close"))},
        "AD_BANNER": {"frames": 1, "layers": single(
            key(1, graphic="ad_banner_bg"),
            text("caption", "AD  banner network", 0, 10, BANNER_W, 30, size=22, bold=True))},
        "AD_ZONE_BANNER": {"frames": 1, "layers": single(
            key(1, graphic="ad_zone_banner_bg"),
            text("caption", "AD  zone network", 0, 10, BANNER_W - CLOSE, 30, size=22, bold=True),
            # Taller than the banner: it stands up over the banner's top, the stage's foot below.
            key(1, instance="close_btn", **{"class": "AD_CLOSE_BTN"}, x=BANNER_W - CLOSE, y=BANNER_H - CLOSE))},
        "AD_FULLSCREEN": {"frames": 1, "layers": single(
            key(1, graphic="ad_fullscreen_bg"),
            text("title", "Full-screen ad", 100, 220, STAGE_W - 200, 60, size=48, bold=True),
            text("line1", "The zone network's full-screen ad appears here.", 100, 320, STAGE_W - 200, 36),
            text("line2", "Tap the cross to close it.", 100, 370, STAGE_W - 200, 36),
            key(1, instance="close_btn", **{"class": "AD_CLOSE_BTN"}, x=STAGE_W - 130, y=80))},
        "AD_ALERT": boxed_ad("ad_alert_box", 520, 240, "Alert ad", ["The zone network's alert", "appears here."]),
        "AD_POPUP": boxed_ad("ad_popup_box", 560, 240, "Pop-up ad", ["The pop-up network's ad", "appears here."]),
        "AD_OFFERS": boxed_ad("ad_offers_box", 640, 300, "Free games",
                              ["The pop-up network's offers", "of free games appear here."]),
    }


# The launcher's own classes -------------------------------------------------

def launcher_classes():
    caption = dict(x=CAPTION_INSET, y=16, w=BUTTON_W - 2 * CAPTION_INSET, h=30, size=22, bold=True)
    return {
        "LauncherTimeline": {"frames": 1, "layers": single(
            key(1, graphic="launcher_backdrop"),
            text("loading_text", "Loading the game...", GAME_X, 250, GAME_W, 40, size=28))},
        "EMPTY_CLIP": {"frames": 1},
        "MASK_SCREEN": {"frames": 1, "layers": single(
            key(1, graphic="mask_frame"),
            key(1, instance="wt_btn", **{"class": "WT_BTN"}, x=EDGE, y=BUTTON_Y),
            key(1, instance="store_btn", **{"class": "QUORVEL_BTN_GP"}, x=STORE_X, y=BUTTON_Y),
            key(1, instance="free_game_btn", **{"class": "WT_BTN"}, x=STAGE_W - EDGE - BUTTON_W, y=BUTTON_Y))},
        # One class for both link buttons: a frame per caption.
        "WT_BTN": {"frames": 2, "labels": {"walkthrough": 1, "free_games": 2}, "actions": {"1": "stop", "2": "stop"},
                   "layers": [
                       layer("button", key(1, graphic="wt_btn_bg")),
                       layer("caption", text("walkthrough_caption", "Walkthrough", **caption),
                             text("free_games_caption", "Free games", **caption, frame=2))]},
        "QUORVEL_BTN_GP": {"frames": 1, "layers": single(
            key(1, graphic="store_btn_bg"),
            text("caption", "Store", CAPTION_INSET, 28, STORE_W - 2 * CAPTION_INSET, 28, size=22, bold=True))},
        # Where no browser opens a link button's page: its address, to type.
        "LINK_NOTE": {"frames": 1, "layers": single(
            key(1, graphic="ad_dim"),
            key(1, graphic="link_note_panel", x=60, y=200),
            text("message", "No web browser could be opened. The page is at:", 90, 230, 780, 36, size=24),
            text("address", "", 90, 290, 780, 60, size=22, bold=True),
            key(1, instance="close_btn", **{"class": "AD_CLOSE_BTN"}, x=840, y=180))},
        "LOAD_ERROR_SCREEN": {"frames": 1, "layers": single(
            key(1, graphic="message_panel", x=180, y=190),
            text("message", "The game could not be loaded.", 200, 225, 560, 40, size=28, bold=True),
            text("hint", "Please install the game again.", 200, 275, 560, 36))},
    }


def main():
    lib = Library(MOVIE)
    draw_frame(lib)
    draw_buttons(lib)
    draw_backdrop(lib)
    draw_ads(lib)
    lib.classes.update(launcher_classes())
    lib.classes.update(ad_classes())
    lib.write("library.json", {"format": "hrx-movie/1", "stage": [STAGE_W, STAGE_H], "frame_rate": 12,
                               "root": "LauncherTimeline"})


if __name__ == "__main__":
    main()
