#!/usr/bin/env python3
"""Draws HERO, the pose clip of Davrel inside every scene's hero clip:
assets/HRX_Android/parts/hero.json. Its labels are the poses the hero
clips' frame scripts set: "stand", "walk", "climb" and "hang". Standing and
walking use the shell's pictures of the hero (hero_stand, hero_walk_a,
hero_walk_b); the climb and the hang from a rope are drawn here.

Run from anywhere: python3 tools/art/hero.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import ASSETS, group, hero, key, layer, svg  # noqa: E402

MOVIE = os.path.join(ASSETS, "HRX_Android")
BOX_W, BOX_H, FEET_X, FEET_Y = 160, 230, 80, 215  # as the shell draws the hero


def graphic(graphics, name, body):
    folder = os.path.join(MOVIE, "graphics", "hero")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg(BOX_W, BOX_H, body))
    graphics[name] = {"file": f"graphics/hero/{name}.svg", "size": [BOX_W, BOX_H], "origin": [FEET_X, FEET_Y]}


def main():
    graphics = {}
    graphic(graphics, "hero_climb_a", group(hero("climb"), FEET_X, FEET_Y))
    graphic(graphics, "hero_climb_b", group(hero("climb"), FEET_X, FEET_Y, flip=True))
    graphic(graphics, "hero_hang", group(hero("hang"), FEET_X, FEET_Y))
    hero_cls = {
        "frames": 10,
        "labels": {"stand": 1, "walk": 2, "climb": 6, "hang": 10},
        "actions": {"1": "stop", "5": {"goto_and_play": "walk"}, "9": {"goto_and_play": "climb"}, "10": "stop"},
        "layers": [layer("pose", key(1, graphic="hero_stand"), key(2, graphic="hero_walk_a"),
                         key(4, graphic="hero_walk_b"), key(6, graphic="hero_climb_a"),
                         key(8, graphic="hero_climb_b"), key(10, graphic="hero_hang"))],
    }
    out = os.path.join(MOVIE, "parts", "hero.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"graphics": graphics, "classes": {"HERO": hero_cls}}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
