#!/usr/bin/env python3
"""Draws the tower's fittings that several scenes share and no one scene
owns: the brass candle stand high up in the machine room and in the
laboratory (S9_CANDLE_STAND). Writes assets/HRX_Android/parts/tower_props.json
and graphics/tower_props/.

The stand holds two candles on "candles_2" and one on "candles_1", once a
candle has been taken. It is drawn around the middle of its foot.

Run from anywhere: python3 tools/art/tower_props.py
"""

import os

from common import ASSETS, OUTLINE, P, Library, circle, ellipse, key, layer, line, path, rect

MOVIE = os.path.join(ASSETS, "HRX_Android")
BRASS, BRASS_DARK = "#d9a83a", "#9a7024"
WAX = "#f3ead8"
STAND_W, STAND_H = 96, 110


def stand(candles):
    cx, foot = STAND_W / 2, STAND_H - 4
    b = ellipse(cx, foot - 4, 30, 7, BRASS_DARK, sw=3)
    b += line(cx, foot - 8, cx, 62, OUTLINE, 10) + line(cx, foot - 8, cx, 62, BRASS, 5)
    b += path(f"M{cx - 36} 60 Q{cx} 84 {cx + 36} 60", "none", OUTLINE, 10)
    b += path(f"M{cx - 36} 60 Q{cx} 84 {cx + 36} 60", "none", BRASS, 5)
    for side in (-1, 1):
        b += rect(cx + side * 36 - 12, 54, 24, 10, BRASS, rx=3, sw=3)
    for side in (-1, 1)[2 - candles:]:
        x = cx + side * 36
        b += rect(x - 8, 22, 16, 34, WAX, rx=3, sw=3)
        b += path(f"M{x} 0 Q{x + 10} 12 {x} 22 Q{x - 10} 12 {x} 0 Z", P["warm"], sw=2.5)
        b += circle(x, 12, 16, "#ffe7a0", stroke=None, opacity=0.35)
    return b


def candle_stand(lib):
    origin = (STAND_W / 2, STAND_H - 4)
    lib.graphic("candle_stand_2", STAND_W, STAND_H, stand(2), origin=origin)
    lib.graphic("candle_stand_1", STAND_W, STAND_H, stand(1), origin=origin)
    lib.clip("S9_CANDLE_STAND", frames=2, labels={"candles_2": 1, "candles_1": 2}, actions={1: "stop", 2: "stop"},
             layers=[layer("stand", key(1, graphic="candle_stand_2"), key(2, graphic="candle_stand_1"))])


def main():
    lib = Library(MOVIE, "tower_props")
    candle_stand(lib)
    lib.write("parts/tower_props.json")


if __name__ == "__main__":
    main()
