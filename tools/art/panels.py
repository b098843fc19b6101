#!/usr/bin/env python3
"""Draws the shared widgets and the three panels of the game movie:
assets/HRX_Android/parts/panels.json and its graphics.

Buttons: the main menu's four and LANGUAGE_BTN, TEXT_BTN (a labelled button), ARROW_BTN,
CLOSE_BTN, OK_BTN, PLAIN_BTN with MUTE_ICON, HP_ZONE; panels: the inventory,
pick-up and dialogue panels, and the inventory icon's button; what shows the
player what can be tapped: REVEAL_BTN, HOTSPOT_MARK and the main menu's
HOTSPOT_ICON (its setting on or off); the signs over the hero: HERO_HM (a
tap heard that nothing answers) and HERO_BUSY (he is walking: taps wait);
LINK_PANEL, the address of a link no browser could open.

Run from anywhere: python3 tools/art/panels.py
"""

import os

from common import (ASSETS, OUTLINE, P, Library, arrow_symbol, button_body, check_symbol, circle, cross_symbol,
                    ellipse, group, hero_portrait, key, layer, line, panel_body, path, poly, rect, round_button, text_key)

MOVIE = os.path.join(ASSETS, "HRX_Android")

MENU_W, MENU_H = 340, 76
TEXT_W, TEXT_H = 260, 70
LANGUAGE_W, LANGUAGE_H = 200, 64


def globe(cx, cy, r):
    """A globe in outline: the sign of a language setting."""
    body = circle(cx, cy, r, "#8fc6e8", sw=2.5)
    body += ellipse(cx, cy, r * 0.45, r, "none", sw=2)
    body += line(cx, cy - r, cx, cy + r, sw=2) + line(cx - r, cy, cx + r, cy, sw=2)
    body += path(f"M{cx - r * 0.85} {cy - r * 0.5} Q{cx} {cy - r * 0.3} {cx + r * 0.85} {cy - r * 0.5}", "none", sw=2)
    body += path(f"M{cx - r * 0.85} {cy + r * 0.5} Q{cx} {cy + r * 0.3} {cx + r * 0.85} {cy + r * 0.5}", "none", sw=2)
    return body


def labelled_button(lib, cls, graphic, w, h, size):
    lib.clip(cls, layers=[
        layer("face", key(1, graphic=graphic)),
        layer("label", text_key(1, "label", -w / 2, -size * 0.62, w, size * 1.4, size=size, align="center", bold=True)),
    ])


def buttons(lib):
    lib.graphic("menu_button", MENU_W, MENU_H, button_body(MENU_W, MENU_H), origin=(MENU_W / 2, MENU_H / 2))
    for cls in ("NEW_GAME_BTN", "LOAD_GAME_BTN", "HTP_BTN", "MORE_BTN"):
        labelled_button(lib, cls, "menu_button", MENU_W, MENU_H, 30)
    lib.graphic("text_button", TEXT_W, TEXT_H, button_body(TEXT_W, TEXT_H), origin=(TEXT_W / 2, TEXT_H / 2))
    labelled_button(lib, "TEXT_BTN", "text_button", TEXT_W, TEXT_H, 28)
    # The main menu's language button: a globe, then the current table's own
    # name, so that a player finds it whichever language is on.
    lib.graphic("language_button", LANGUAGE_W, LANGUAGE_H, button_body(LANGUAGE_W, LANGUAGE_H) + globe(34, 30, 16),
                origin=(LANGUAGE_W / 2, LANGUAGE_H / 2))
    globe_w = 56
    lib.clip("LANGUAGE_BTN", layers=[
        layer("face", key(1, graphic="language_button")),
        layer("label", text_key(1, "label", -LANGUAGE_W / 2 + globe_w, -26 * 0.62, LANGUAGE_W - globe_w - 10, 26 * 1.4,
                                size=26, align="center", bold=True)),
    ])

    lib.graphic("arrow_button", 88, 91, round_button(88, P["go"], P["go_dark"], arrow_symbol(88)), origin=(44, 44))
    lib.clip("ARROW_BTN", layers=[layer("face", key(1, graphic="arrow_button"))])
    lib.graphic("close_button", 64, 67, round_button(64, P["stop"], P["stop_dark"], cross_symbol(64)), origin=(32, 32))
    lib.clip("CLOSE_BTN", layers=[layer("face", key(1, graphic="close_button"))])
    lib.graphic("ok_button", 84, 87, round_button(84, P["go"], P["go_dark"], check_symbol(84)), origin=(42, 42))
    lib.clip("OK_BTN", layers=[layer("face", key(1, graphic="ok_button"))])
    lib.graphic("plain_button", 80, 83, round_button(80, P["button"], P["button_edge"], ""), origin=(40, 40))
    lib.clip("PLAIN_BTN", layers=[layer("face", key(1, graphic="plain_button"))])

    speaker = poly([(10, 22), (20, 22), (32, 10), (32, 46), (20, 34), (10, 34)], P["text"], sw=2.5)
    waves = (path("M38 18 Q46 28 38 38", "none", P["text"], 4) + path("M44 12 Q56 28 44 44", "none", P["text"], 4))
    cross = line(38, 18, 52, 38, P["stop"], 5) + line(52, 18, 38, 38, P["stop"], 5)
    lib.graphic("sound_on", 56, 56, speaker + waves, origin=(28, 28))
    lib.graphic("sound_off", 56, 56, speaker + cross, origin=(28, 28))
    lib.clip("MUTE_ICON", frames=2, labels={"on": 1, "off": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("icon", key(1, graphic="sound_on"), key(2, graphic="sound_off"))])

    # A hit zone: invisible in play (the code sets it to opacity 0 or hides it);
    # violet so that a forgotten one shows.
    lib.graphic("zone", 100, 100, rect(0, 0, 100, 100, "#b04fd0", stroke=None, opacity=0.45))
    lib.clip("HP_ZONE", layers=[layer("zone", key(1, graphic="zone"))])


def pointing_hand():
    """A fist with its finger raised to a spot, drawn in a 56 px square."""
    b = rect(15, 30, 28, 22, P["button"], rx=8, sw=2.5)
    b += line(22, 38, 22, 46, OUTLINE, 2) + line(29, 38, 29, 46, OUTLINE, 2) + line(36, 38, 36, 46, OUTLINE, 2)
    b += rect(22, 12, 9, 26, P["button"], rx=4.5, sw=2.5)
    return b


def marked_spot(cx, cy, r):
    """The marker's look, small: a warm ring round a gold dot."""
    return (circle(cx, cy, r, P["warm"], stroke=None, opacity=0.35) + circle(cx, cy, r * 0.7, "none", stroke=P["warm"], sw=3)
            + circle(cx, cy, r * 0.25, P["gold"], sw=1.5))


def hotspot_art(lib):
    # A soft warm ring over a tappable spot: light enough to see the thing
    # below through it, outlined so that it shows on light art too.
    glow = circle(36, 36, 30, P["warm"], stroke=None, opacity=0.28)
    glow += circle(36, 36, 22, "none", stroke=P["parchment"], sw=5)
    glow += circle(36, 36, 22, "none", stroke=P["warm"], sw=2.5)
    glow += circle(36, 36, 6, P["gold"], sw=2)
    lib.graphic("hotspot_mark", 72, 72, glow, origin=(36, 36))
    lib.clip("HOTSPOT_MARK", layers=[layer("glow", key(1, graphic="hotspot_mark"))])
    lib.clip("HOTSPOT_LAYER", layers=[])  # holds the marks, made by the code

    ring = marked_spot(38, 14, 13)
    lib.graphic("reveal_button", 64, 67, round_button(64, P["button"], P["button_edge"], group(ring + pointing_hand(),
                                                                                                4, 6, 1.0)),
                origin=(32, 32))
    lib.clip("REVEAL_BTN", layers=[layer("face", key(1, graphic="reveal_button"))])

    slash = line(8, 48, 48, 8, P["stop"], 5)
    lib.graphic("hotspots_on", 56, 56, ring + pointing_hand(), origin=(28, 28))
    lib.graphic("hotspots_off", 56, 56, ring + pointing_hand() + slash, origin=(28, 28))
    lib.clip("HOTSPOT_ICON", frames=2, labels={"on": 1, "off": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("icon", key(1, graphic="hotspots_on"), key(2, graphic="hotspots_off"))])


def bag():
    b = path("M18 34 Q14 90 26 92 L74 92 Q86 90 82 34 Z", P["wood"])
    b += path("M30 34 Q30 12 50 12 Q70 12 70 34", "none", OUTLINE, 6)
    b += rect(16, 30, 68, 14, P["wood_dark"], rx=6, sw=3)
    b += rect(44, 36, 12, 12, P["gold"], rx=3, sw=2.5)
    return b


def inventory_icon_button(lib):
    lib.graphic("bag_button", 104, 104, circle(52, 52, 48, P["parchment"]) + group(bag(), 2, 2, 1.0),
                origin=(52, 52))
    lib.clip("INV_ICON_BTN", layers=[
        layer("bag", key(1, graphic="bag_button")),
        layer("icon", key(1, instance="inv_icon", **{"class": "INV_ICON"}, x=10, y=12, scale=0.42)),
    ])


def inventory_panel(lib):
    w, h = 600, 470
    body = panel_body(w, h)
    body += circle(300, 170, 84, P["parchment_shade"], stroke=P["parchment_edge"], sw=3)
    lib.graphic("inventory_panel_bg", w, h, body)
    lib.clip("INVENTORY_PANEL", layers=[
        layer("panel", key(1, graphic="inventory_panel_bg", x=180, y=80)),
        layer("title", text_key(1, "inventory_title", 220, 100, 520, 44, size=32, align="center", bold=True)),
        layer("items", key(1, instance="inventory_items", **{"class": "INVENTORY_ITEMS"}, x=480, y=250)),
        layer("left", key(1, instance="inventory_left_btn", **{"class": "ARROW_BTN"}, x=290, y=250, scale=[-1, 1])),
        layer("right", key(1, instance="inventory_right_btn", **{"class": "ARROW_BTN"}, x=670, y=250)),
        layer("info", text_key(1, "item_info", 220, 352, 520, 84, size=23, align="center")),
        layer("use", key(1, instance="use_btn", **{"class": "TEXT_BTN"}, x=480, y=480)),
        layer("close", key(1, instance="inventory_close_btn", **{"class": "CLOSE_BTN"}, x=752, y=110)),
    ])


def pick_up_panel(lib):
    w, h = 400, 330
    body = panel_body(w, h)
    for i in range(8):
        import math
        a = math.pi * i / 4
        body += line(200 + 70 * math.cos(a), 185 + 70 * math.sin(a), 200 + 110 * math.cos(a),
                     185 + 110 * math.sin(a), P["gold"], 6)
    lib.graphic("pickup_panel_bg", w, h, body)
    lib.clip("PICKUP_PANEL", layers=[
        layer("panel", key(1, graphic="pickup_panel_bg", x=280, y=150)),
        layer("title", text_key(1, "pickup_title", 310, 172, 300, 44, size=30, align="center", bold=True)),
        layer("item", key(1, instance="pickup_list", **{"class": "PICKUP_LIST"}, x=480, y=335)),
        layer("close", key(1, instance="close_btn", **{"class": "CLOSE_BTN"}, x=650, y=178)),
    ])


def dialogue_panel(lib):
    w, h = 800, 190
    lib.graphic("dialogue_panel_bg", w, h, panel_body(w, h))
    # The portrait shows Davrel as the scene shows him: "own", or "hooded" in his disguise.
    lib.labelled("HERO_PORTRAIT", [("own", lib.graphic("portrait_own", 112, 112, hero_portrait())),
                                   ("hooded", lib.graphic("portrait_hooded", 112, 112, hero_portrait(hooded=True)))])
    lib.clip("DIALOGUE_PANEL", layers=[
        layer("panel", key(1, graphic="dialogue_panel_bg", x=80, y=430)),
        layer("portrait", key(1, instance="portrait", **{"class": "HERO_PORTRAIT"}, x=104, y=469)),
        layer("text", text_key(1, "dialogue", 240, 456, 560, 140, size=25)),
        layer("close", key(1, instance="close_btn", **{"class": "CLOSE_BTN"}, x=850, y=450)),
    ])


def link_panel(lib):
    # Where no browser opens a link: what happened, and the address to type.
    w, h = 840, 200
    lib.graphic("link_panel_bg", w, h, panel_body(w, h))
    # Over the whole stage, so that the menu waits until the panel is closed.
    lib.graphic("link_panel_dim", 960, 640, rect(0, 0, 960, 640, OUTLINE, stroke=None, opacity=0.35))
    lib.clip("LINK_PANEL", layers=[
        layer("dim", key(1, graphic="link_panel_dim")),
        layer("panel", key(1, graphic="link_panel_bg", x=60, y=220)),
        layer("note", text_key(1, "link_note", 90, 248, 740, 70, size=24, align="center")),
        layer("address", text_key(1, "link_address", 90, 330, 780, 70, size=22, align="center", bold=True)),
        layer("close", key(1, instance="close_btn", **{"class": "CLOSE_BTN"}, x=880, y=240)),
    ])


def hero_signs(lib):
    # Both sit on their bottom middle, just over the hero's head: a speech
    # bubble asking "?" and a round badge with an hourglass.
    bubble = path("M6 10 Q6 2 14 2 L58 2 Q66 2 66 10 L66 40 Q66 48 58 48 L42 48 L32 62 L30 48 L14 48 Q6 48 6 40 Z",
                  P["white"])
    mark = path("M28 18 Q28 10 36 10 Q45 10 45 18 Q45 24 38 27 Q36 28 36 32 L36 34", "none", OUTLINE, 6)
    mark += circle(36, 41, 3.5, OUTLINE, stroke=None)
    lib.graphic("hero_hm", 72, 66, bubble + mark, origin=(32, 64))
    badge = circle(30, 30, 26, P["white"], P["warm"], 5) + circle(30, 30, 29, "none", OUTLINE, 2.5)
    glass = path("M19 14 L41 14 L41 17 Q41 24 33 30 Q41 36 41 43 L41 46 L19 46 L19 43 Q19 36 27 30 Q19 24 19 17 Z",
                 P["sky"], OUTLINE, 3)
    sand = path("M24 43 Q30 36 36 43 Z", P["gold"], None) + path("M25 20 L35 20 Q33 24 30 26 Q27 24 25 20 Z",
                                                                  P["gold"], None)
    lib.graphic("hero_busy", 60, 62, badge + glass + sand, origin=(30, 61))
    lib.clip("HERO_HM", layers=[layer("sign", key(1, graphic="hero_hm"))])
    lib.clip("HERO_BUSY", layers=[layer("sign", key(1, graphic="hero_busy"))])


def main():
    lib = Library(MOVIE)
    buttons(lib)
    inventory_icon_button(lib)
    hotspot_art(lib)
    hero_signs(lib)
    link_panel(lib)
    inventory_panel(lib)
    pick_up_panel(lib)
    dialogue_panel(lib)
    lib.write("parts/panels.json")


if __name__ == "__main__":
    main()
