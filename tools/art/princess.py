#!/usr/bin/env python3
"""Draws PRINCESS, the pose clip of the princess inside the scenes' princess
clips: assets/HRX_Android/parts/princess.json. Its labels are the poses the
frame scripts set: "stand", "walk" (two steps, looping) and "love" (her hands
held together at her heart, glad to be free).

Run from anywhere: python3 tools/art/princess.py
"""

import os

from common import ASSETS, OUTLINE, P, Library, circle, group, key, layer, line, path, princess

MOVIE = os.path.join(ASSETS, "HRX_Android")
BOX_W, BOX_H, FEET_X, FEET_Y = 140, 220, 70, 206


def stepping(lead):
    """The dress swings towards the leading foot; a shoe shows under its hem."""
    body = group(princess("stand"), 0, 0, rotate=lead * 3)
    body += path(f"M{lead * 18 - 10} -2 Q{lead * 18} -10 {lead * 18 + 10} -2 Z", P["princess_dark"], sw=2.5)
    return body


def in_love():
    body = princess("stand")
    # Both hands brought to her heart, and a small heart above her crown.
    for side in (-1, 1):
        body += line(side * 20, -94, side * 6, -84, OUTLINE, 13) + line(side * 20, -94, side * 6, -84, P["princess"], 7)
    body += circle(0, -84, 7, P["skin"], sw=3)
    body += path("M0 -178 C-14 -192 -24 -176 0 -162 C24 -176 14 -192 0 -178 Z", P["stop"], sw=2.5)
    return body


def main():
    lib = Library(MOVIE, "princess")
    for name, body in (("princess_pose_stand", princess("stand")), ("princess_pose_step_a", stepping(1)),
                       ("princess_pose_step_b", stepping(-1)), ("princess_pose_love", in_love())):
        lib.graphic(name, BOX_W, BOX_H, group(body, FEET_X, FEET_Y), origin=(FEET_X, FEET_Y))
    lib.clip("PRINCESS", frames=6, labels={"stand": 1, "walk": 2, "love": 6},
             actions={1: "stop", 5: {"goto_and_play": "walk"}, 6: "stop"},
             layers=[layer("pose", key(1, graphic="princess_pose_stand"), key(2, graphic="princess_pose_step_a"),
                           key(4, graphic="princess_pose_step_b"), key(6, graphic="princess_pose_love"))])
    lib.write("parts/princess.json")


if __name__ == "__main__":
    main()
