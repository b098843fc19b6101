#!/usr/bin/env python3
"""Draws the castle's fittings that several scenes share and no one scene
owns: the iron gate that slides up and down (IRON_BAR_DOOR_UP_AND_DOWN).
Writes assets/HRX_Android/parts/castle_props.json and graphics/castle_props/.

The gate rests on "open" and "closed"; played from "close_action" or
"open_action" it stops on the section it was moving to.

Run from anywhere: python3 tools/art/castle_props.py
"""

import os

from common import ASSETS, P, Library, key, layer, poly, rect

MOVIE = os.path.join(ASSETS, "HRX_Android")
IRON_DARK = "#4f555b"

GATE_W, GATE_H = 60, 245   # the gate's opening; its top left is the clip's origin
GATE_STEPS = 6             # frames of a move


def gate_bars(length):
    """The gate down to `length` from the top of its opening, spikes at its foot."""
    length = max(length, 26)
    body = ""
    for x in range(8, GATE_W, 14):
        body += rect(x - 3, 0, 7, length - 10, IRON_DARK, sw=2.5)
        body += poly([(x - 5, length - 12), (x + 5, length - 12), (x, length)], IRON_DARK, sw=2.5)
    for y in range(22, length - 16, 48):
        body += rect(2, y, GATE_W - 4, 8, P["iron"], rx=2, sw=2.5)
    return body


def gate(lib):
    up = 34  # what shows of the raised gate under its lintel
    lengths = [round(up + (GATE_H - up) * i / GATE_STEPS) for i in range(GATE_STEPS + 1)]
    for i, length in enumerate(lengths):
        lib.graphic(f"gate_{i}", GATE_W, GATE_H, gate_bars(length))
    # open 1; close_action 2..7 lowering; closed 8; open_action 9..14 rising; 15 rests on "open".
    down = [key(1, graphic="gate_0")] + [key(1 + i, graphic=f"gate_{i}") for i in range(1, GATE_STEPS + 1)]
    down.append(key(8, graphic=f"gate_{GATE_STEPS}"))
    rising = [key(9 + i, graphic=f"gate_{GATE_STEPS - 1 - i}") for i in range(GATE_STEPS)]
    lib.clip("IRON_BAR_DOOR_UP_AND_DOWN", frames=15,
             labels={"open": 1, "close_action": 2, "closed": 8, "open_action": 9},
             actions={1: "stop", 8: "stop", 15: {"goto_and_stop": "open"}},
             layers=[layer("bars", *down, *rising)])


def main():
    lib = Library(MOVIE, "castle_props")
    gate(lib)
    lib.write("parts/castle_props.json")


if __name__ == "__main__":
    main()
