#!/usr/bin/env python3
"""Draws a picture for every item id and the three item clips that show them
(INVENTORY_ITEMS, PICKUP_LIST, INV_ICON): one frame per item id, labelled
with the id, and "empty". Writes assets/HRX_Android/parts/items.json.

The pictures are simple and distinct; redraw any of them by changing its
entry in PICTURES.

Run from anywhere: python3 tools/art/items.py
"""

import json
import math
import os

from common import (ASSETS, OUTLINE, P, Library, circle, ellipse, group, key, layer, line, path, poly, rect, star)

MOVIE = os.path.join(ASSETS, "HRX_Android")
SIZE = 120
SILVER = "#dfe3ea"

# The item ids and "empty", in the order of the item descriptions.
with open(os.path.join(ASSETS, "text", "en.json"), encoding="utf-8") as texts:
    ITEM_IDS = list(json.load(texts)["inventory_item_info"])


def pips(n, color=P["white"]):
    return "".join(circle(84 + i * 12, 96, 5, color, sw=2) for i in range(n))


def key_pic(color, bow="round", n=0):
    b = rect(52, 54, 52, 12, color, rx=4) + rect(84, 66, 8, 16, color, sw=3) + rect(96, 66, 8, 12, color, sw=3)
    if bow == "round":
        b += circle(38, 60, 22, color) + circle(38, 60, 9, P["parchment"], sw=3)
    else:
        b += rect(16, 38, 44, 44, color, rx=4) + rect(30, 52, 16, 16, P["parchment"], sw=3)
    return b + pips(n)


def keyring():
    # Three keys hang from the ring by their bows, fanned out below it.
    b = ""
    for turn, c in ((125, P["gold"]), (90, P["iron"]), (55, "#c57b3a")):
        at = math.radians(turn)
        b += group(group(key_pic(c), -38, -60), 60 + 18 * math.cos(at), 34 + 18 * math.sin(at), 0.55, rotate=turn)
    return b + circle(60, 34, 18, "none", sw=5)


def axe(head=P["iron"]):
    return (line(30, 104, 84, 22, OUTLINE, 14) + line(30, 104, 84, 22, P["wood"], 8) +
            path("M70 14 Q100 10 108 40 Q86 44 76 34 Z", head))


def bucket(water):
    b = path("M28 40 L92 40 L84 102 L36 102 Z", P["wood"])
    b += line(30, 60, 90, 60, OUTLINE, 3) + line(33, 84, 87, 84, OUTLINE, 3)
    b += path("M28 40 Q60 0 92 40", "none", OUTLINE, 4)
    if water:
        b += ellipse(60, 42, 30, 7, P["water"], sw=3)
    return b


def lumps(color="#2f2a2a"):
    return (poly([(22, 90), (34, 64), (56, 70), (60, 96)], color) + poly([(56, 96), (64, 58), (90, 62), (98, 94)], color)
            + poly([(40, 66), (54, 40), (74, 48), (66, 70)], color))


def branch():
    b = line(18, 100, 100, 24, OUTLINE, 12) + line(18, 100, 100, 24, P["wood"], 6)
    b += line(60, 62, 84, 72, OUTLINE, 7) + line(60, 62, 84, 72, P["wood"], 3)
    return b + ellipse(98, 26, 12, 7, P["grass"]) + ellipse(86, 74, 10, 6, P["grass"])


def hammer(extra):
    b = line(34, 104, 72, 40, OUTLINE, 13) + line(34, 104, 72, 40, P["wood"], 7)
    b += poly([(52, 22), (96, 48), (86, 64), (42, 38)], P["iron"])
    if extra == "nails":
        for x in (84, 96):
            b += line(x, 76, x, 108, OUTLINE, 4) + line(x - 6, 76, x + 6, 76, OUTLINE, 4)
    elif extra == "chisel":
        b += poly([(80, 70), (92, 70), (92, 100), (86, 110), (80, 100)], "#c8cdd2")
    return b


def meat():
    return (ellipse(54, 56, 34, 26, "#b5482f") + line(80, 74, 100, 98, OUTLINE, 12) + line(80, 74, 100, 98, "#f3ead8", 6)
            + circle(102, 100, 8, "#f3ead8", sw=3))


def torch(lit):
    b = poly([(50, 52), (70, 52), (64, 108), (56, 108)], P["wood"]) + rect(44, 44, 32, 12, P["iron"], rx=3, sw=3)
    if lit:
        b += path("M60 6 Q84 30 72 44 L48 44 Q36 30 60 6 Z", P["warm"]) + path("M60 22 Q70 34 64 42 L56 42 Q50 34 60 22 Z",
                                                                               P["gold"], sw=2)
    return b


def lever():
    return rect(24, 86, 72, 18, P["iron"], rx=6) + line(60, 90, 86, 22, OUTLINE, 10) + line(60, 90, 86, 22, P["iron"], 5) + circle(88, 20, 11, P["stop"])


def oilcan():
    return (path("M24 60 L72 60 L72 104 L24 104 Z", "#d0a030") + path("M72 70 L106 40 L108 46 L76 84 Z", "#d0a030")
            + path("M36 60 Q48 36 60 60", "none", OUTLINE, 5))


def rope(color="#c9a15b"):
    return "".join(ellipse(60, 60, 40 - i * 9, 30 - i * 7, "none" if i else color, OUTLINE, 5 if i else 4) for i in range(4))


def spear():
    return line(14, 108, 92, 30, OUTLINE, 10) + line(14, 108, 92, 30, P["wood"], 5) + poly([(86, 22), (110, 8), (100, 34)], P["iron"])


def bow():
    return (path("M34 10 Q100 60 34 110", "none", OUTLINE, 9) + path("M34 10 Q100 60 34 110", "none", P["wood"], 4)
            + line(34, 10, 34, 110, OUTLINE, 2) + line(20, 60, 104, 60, OUTLINE, 4) + poly([(104, 52), (116, 60), (104, 68)], P["iron"], sw=2))


def stone():
    return path("M22 80 Q20 44 56 36 Q96 32 100 70 Q100 98 60 100 Q26 100 22 80 Z", "#a4a19a") + path("M44 58 L58 66", "none", OUTLINE, 3)


def iron_bar(n=0):
    return poly([(16, 84), (96, 28), (106, 40), (26, 98)], P["iron"]) + line(28, 84, 94, 38, "#c8cdd2", 3) + pips(n, P["iron"])


def worm():
    return path("M16 80 Q30 50 46 78 Q60 104 74 76 Q88 48 104 70", "none", OUTLINE, 16) + path(
        "M16 80 Q30 50 46 78 Q60 104 74 76 Q88 48 104 70", "none", "#e58fa0", 10) + circle(104, 70, 3, OUTLINE, stroke=None)


def crab():
    b = ellipse(60, 70, 34, 22, P["stop"])
    for s in (-1, 1):
        b += line(60 + s * 26, 60, 60 + s * 42, 30, OUTLINE, 5) + circle(60 + s * 44, 26, 10, P["stop"])
        for k in range(3):
            b += line(60 + s * 20, 80, 60 + s * (36 + k * 4), 96 + k * 4, OUTLINE, 4)
    return b + circle(50, 56, 4, OUTLINE, stroke=None) + circle(70, 56, 4, OUTLINE, stroke=None)


def vine():
    b = path("M20 104 Q50 70 36 44 Q24 20 60 14 Q96 10 100 40", "none", OUTLINE, 9) + path(
        "M20 104 Q50 70 36 44 Q24 20 60 14 Q96 10 100 40", "none", P["grass_dark"], 4)
    for x, y in ((40, 74), (30, 40), (70, 14), (98, 44)):
        b += ellipse(x, y, 10, 6, P["grass"], sw=2.5)
    return b


def dagger():
    return (poly([(60, 8), (70, 24), (66, 76), (54, 76), (50, 24)], "#d8dde2") + rect(38, 74, 44, 10, P["gold"], rx=4)
            + rect(54, 84, 12, 26, P["wood_dark"], rx=4))


def lockpick():
    return line(20, 96, 84, 32, OUTLINE, 8) + line(20, 96, 84, 32, "#c8cdd2", 3) + path("M84 32 L96 30 L94 20", "none", OUTLINE, 4) + circle(22, 96, 10, P["gold"])


def glass_shard():
    shard = poly([(38, 20), (84, 34), (100, 98), (60, 104), (22, 62)], "#cfeaf7")
    return shard + line(46, 38, 66, 86, P["white"], 4) + line(74, 46, 84, 70, P["white"], 3)


def candle(color="#f3ead8"):
    return (rect(44, 46, 32, 62, color, rx=4) + path("M60 12 Q74 30 60 42 Q46 30 60 12 Z", P["warm"])
            + ellipse(60, 108, 34, 8, P["iron"], sw=3))


def wand():
    return line(20, 100, 88, 32, OUTLINE, 10) + line(20, 100, 88, 32, "#3b2a4a", 5) + star(92, 28, 18, 8, P["gold"], sw=3)


def gears():
    def gear(cx, cy, r, c):
        teeth = [(round(cx + (r + (7 if i % 2 else 0)) * math.cos(math.pi * i / 8), 1),
                  round(cy + (r + (7 if i % 2 else 0)) * math.sin(math.pi * i / 8), 1)) for i in range(16)]
        return poly(teeth, c) + circle(cx, cy, r / 3, P["parchment"], sw=3)
    return gear(44, 70, 26, P["iron"]) + gear(84, 40, 18, "#c57b3a")


def cheese():
    return poly([(16, 90), (104, 90), (104, 60), (30, 40)], P["gold"]) + circle(60, 72, 7, "#d4a020", sw=2) + circle(86, 76, 5, "#d4a020", sw=2)


def discs():
    return "".join(circle(60, 60, r, c) for r, c in ((46, P["tower_blue"]), (32, P["tower_violet"]), (18, P["gold"])))


def rat():
    return (ellipse(56, 74, 34, 20, "#8d8d95") + circle(88, 64, 14, "#8d8d95") + circle(92, 50, 7, "#e5a0b0", sw=2.5)
            + path("M22 76 Q4 60 14 40", "none", OUTLINE, 4) + circle(94, 62, 3, OUTLINE, stroke=None))


def flask(color):
    return (path("M50 14 L70 14 L70 44 L96 100 Q96 108 88 108 L32 108 Q24 108 24 100 L50 44 Z", "#eef6fa")
            + path("M40 74 L80 74 L92 100 Q92 104 88 104 L32 104 Q28 104 28 100 Z", color, sw=2.5) + rect(46, 8, 28, 10, P["wood"], rx=3, sw=3))


def potion(color):
    return (circle(60, 74, 34, color) + rect(50, 18, 20, 26, "#eef6fa") + rect(46, 10, 28, 12, P["wood"], rx=3, sw=3)
            + ellipse(48, 62, 8, 12, P["white"], stroke=None, opacity=0.6))


def book():
    return poly([(20, 30), (60, 40), (100, 30), (100, 96), (60, 106), (20, 96)], "#7a3b2a") + line(60, 40, 60, 106, OUTLINE, 4) + poly(
        [(28, 36), (56, 44), (56, 98), (28, 90)], P["parchment"], sw=2)


def bone():
    return (line(30, 90, 90, 30, OUTLINE, 20) + line(30, 90, 90, 30, "#f3ead8", 13) + circle(24, 86, 11, "#f3ead8")
            + circle(34, 98, 11, "#f3ead8") + circle(86, 22, 11, "#f3ead8") + circle(98, 34, 11, "#f3ead8"))


def paper():
    return path("M26 20 L88 20 L96 30 L96 104 L26 104 Z", P["parchment"]) + "".join(line(38, y, 84, y, P["text_soft"], 3) for y in (42, 58, 74, 90))


def cutters():
    """Short iron jaws over a pivot, and two thick red grips spread apart."""
    grips = "".join(line(x1, 60, x2, 106, OUTLINE, 17) + line(x1, 60, x2, 106, P["stop"], 10)
                    for x1, x2 in ((54, 30), (66, 90)))
    jaws = path("M48 62 Q42 34 60 12 Q78 34 72 62 Z", P["iron"]) + line(60, 18, 60, 56, OUTLINE, 3)
    return grips + jaws + circle(60, 60, 8, P["gold"], sw=2.5)


def gem(color):
    return poly([(36, 40), (84, 40), (104, 62), (60, 106), (16, 62)], color) + path("M16 62 L104 62 M36 40 L60 106 L84 40", "none", OUTLINE, 2.5)


def cards():
    return "".join(group(rect(0, 0, 44, 64, c, rx=6) + star(22, 32, 12, 5, P["gold"], sw=2), 22 + i * 22, 26 + i * 6, 1, rotate=-14 + i * 14)
                   for i, c in enumerate((P["tower_violet"], P["tower_blue"], P["stop"])))


def nothing():
    return circle(60, 60, 40, "none", P["parchment_edge"], 4) + line(36, 84, 84, 36, P["parchment_edge"], 4)


PICTURES = {
    "empty": nothing,
    "axe": lambda: axe(),
    "empty_bucket": lambda: bucket(False),
    "filled_bucket": lambda: bucket(True),
    "charcoal": lambda: lumps(),
    "branch": branch,
    "key1": lambda: key_pic(P["gold"], n=1),
    "key2": lambda: key_pic(SILVER, n=2),
    "hammer_and_nails": lambda: hammer("nails"),
    "meat": meat,
    "s3key1": lambda: key_pic(P["iron"], n=1),
    "s3key2": lambda: key_pic(P["iron"], n=2),
    "s3unlittorch": lambda: torch(False),
    "s3littorch": lambda: torch(True),
    "s3axe": lambda: axe("#c57b3a"),
    "s3lever": lever,
    "s3oilcan": oilcan,
    "s3squarekey": lambda: key_pic(P["iron"], bow="square"),
    "s4key1": lambda: key_pic("#c57b3a", n=1),
    "s4rope": lambda: rope(),
    "s4hammerchisel": lambda: hammer("chisel"),
    "s4spear": spear,
    "s5bowarrow": bow,
    "s5key2": lambda: key_pic("#7fb0c8", n=2),
    "s5key1": lambda: key_pic("#7fb0c8", n=1),
    "s5littorch": lambda: torch(True) + pips(1, P["warm"]),
    "s5stone": stone,
    "s5ironbar": lambda: iron_bar(),
    "s5keyring": keyring,
    "s5hammerchisel": lambda: hammer("chisel") + pips(1, P["iron"]),
    "s5rope": lambda: rope("#a8844a"),
    "s6key": lambda: key_pic(P["grass"], n=0),
    "s6worm": worm,
    "s6crab": crab,
    "s6vine": vine,
    "s6dagger": dagger,
    "s7ironbar": lambda: iron_bar(1),
    "s7lockpick": lockpick,
    "s7glass": glass_shard,
    "s9candle": lambda: candle(),
    "s9coal": lambda: lumps("#3a3030") + pips(1, "#3a3030"),
    "s9key": lambda: key_pic(P["gold"], n=1),  # KEY1, as it lies on the shelf
    "s9wand": wand,
    "s9gears": gears,
    "s10key": lambda: key_pic(SILVER, n=2),  # the cabinet's KEY2
    "s10cheese": cheese,
    "s10discs": discs,
    "s10rat": rat,
    "s10key1": lambda: key_pic(P["gold"], n=1),  # the telescope's KEY1
    "s11redflask": lambda: flask("#d9412b"),
    "s11blueflask": lambda: flask("#3a78d8"),
    "s11yellowflask": lambda: flask("#f2c23a"),
    "s11whiteflask": lambda: flask("#f4f4f4"),
    "s11candle": lambda: candle("#c9b0e0"),
    "s11book": book,
    "s11bone": bone,
    "s11greenpotion": lambda: potion("#4caf50"),
    "s11orangepotion": lambda: potion("#f08a24"),
    "s11purplepotion": lambda: potion("#8e44ad"),
    "s11paper": paper,
    "s12cutters": cutters,
    "s12greengem": lambda: gem("#3ecf6a"),
    "s12redgem": lambda: gem("#e0344a"),
    "s12spellcards": cards,
    "s12key": lambda: key_pic(P["quarters_gold"], bow="square", n=1),
}


def in_scene(item, scale, box, foot=None, turn=0, flatten=1):
    """The picture of `item` as a scene draws it, so that what a player sees
    lying in the scene is what the pick-up panel hands over: `box` (x, y,
    width, height) of the picture turned by `turn` degrees about its middle,
    at `scale`, its origin at the picture's point `foot` (None: top left).
    A picture seen from above is `flatten`ed to lie on a floor seen from the
    side; `box` and `foot` are then of the flattened picture.
    Returns the width, height, body and origin of a graphic."""
    x0, y0, bw, bh = box
    w, h = round(bw * scale) + 2, round(bh * scale) + 2
    body = PICTURES[item]()
    if turn:
        body = group(group(body, -SIZE / 2, -SIZE / 2), SIZE / 2, SIZE / 2, rotate=turn)
    if flatten != 1:
        body = f'<g transform="scale(1 {flatten})">\n{body}</g>\n'
    origin = (round(1 + (foot[0] - x0) * scale, 1), round(1 + (foot[1] - y0) * scale, 1)) if foot else None
    return w, h, group(body, 1 - x0 * scale, 1 - y0 * scale, scale), origin


# Keys lying in a scene: their pictures at this size, cut to where a key's
# shapes lie.
KEY_SCALE = 0.66
KEY_BOX = (14, 36, 92, 68)


def key_in_scene(lib, graphic, item, on_its_foot):
    """The key `item` as `graphic` of a scene; on its foot, its origin is its
    bottom middle, else its top left."""
    foot = (KEY_BOX[0] + KEY_BOX[2] / 2, KEY_BOX[1] + KEY_BOX[3]) if on_its_foot else None
    lib.graphic(graphic, *in_scene(item, KEY_SCALE, KEY_BOX, foot))


def item_clip(lib, cls, with_slot, with_empty_picture, framed=False):
    """`framed`: each item but "empty" stands on a ringed disc of its own, so
    that the item selected reads at a glance on the bag."""
    labels = {item: i + 1 for i, item in enumerate(ITEM_IDS)}
    keys = []
    frames = []
    for i, item in enumerate(ITEM_IDS):
        if item == "empty" and not with_empty_picture:
            keys.append(key(i + 1))
        else:
            keys.append(key(i + 1, graphic="item_" + item))
        frames.append(key(i + 1) if item == "empty" else key(i + 1, graphic="item_selected_frame"))
    layers = []
    if with_slot:
        layers.append(layer("slot", key(1, graphic="item_slot")))
    if framed:
        layers.append(layer("frame", *frames))
    layers.append(layer("item", *keys))
    lib.clip(cls, frames=len(ITEM_IDS), labels=labels, actions={i + 1: "stop" for i in range(len(ITEM_IDS))},
             layers=layers)


def main():
    assert set(PICTURES) == set(ITEM_IDS)
    lib = Library(MOVIE)
    for item in ITEM_IDS:
        lib.graphic("item_" + item, SIZE, SIZE, PICTURES[item](), origin=(SIZE / 2, SIZE / 2))
    lib.graphic("item_slot", 170, 170, circle(85, 85, 80, P["white"], P["parchment_edge"], 4), origin=(85, 85))
    item_clip(lib, "INVENTORY_ITEMS", with_slot=True, with_empty_picture=True)
    item_clip(lib, "PICKUP_LIST", with_slot=True, with_empty_picture=True)
    # The selected item's disc: white, ringed in the warm accent of what can be used.
    lib.graphic("item_selected_frame", SIZE + 24, SIZE + 24,
                circle(SIZE / 2 + 12, SIZE / 2 + 12, SIZE / 2 + 6, P["white"], P["warm"], 12)
                + circle(SIZE / 2 + 12, SIZE / 2 + 12, SIZE / 2 + 12, "none", OUTLINE, 3),
                origin=(SIZE / 2 + 12, SIZE / 2 + 12))
    item_clip(lib, "INV_ICON", with_slot=False, with_empty_picture=False, framed=True)
    lib.write("parts/items.json")


if __name__ == "__main__":
    main()
