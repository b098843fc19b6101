#!/usr/bin/env python3
"""Records scene 13's win path: plays the whole game from a new game along
every scene's win path before it, each from the win panel of the one before
(as the whole-game runs chain them), then win_path.in, and writes
win_path.txt with, for each "@answer" line, the tap on the card that beats
the spell the wizard then shows, and the screenshots it names.

The recorded taps are those of the whole game's draws with the default seed
1, so a scene before it that draws more or less changes them: record again.

    python3 tests/scenes/scene13/record_win_path.py build/app/hrx [--no-screenshots]
"""

import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from win_path_recorder import Game, record, write  # noqa: E402

BEATEN_BY = {"fire": "s13_water_card", "water": "s13_wood_card", "wood": "s13_fire_card",
             "sword": "s13_shield_card", "shield": "s13_hammer_card", "hammer": "s13_sword_card"}


def main():
    hrx, shots = sys.argv[1], "--no-screenshots" not in sys.argv
    with tempfile.TemporaryDirectory() as store:
        game = Game(hrx, store)
        for n in range(1, 13):
            if n > 1:
                game.send("tap win_panel.next_scene_btn")
            game.play_file(os.path.join(HERE, "..", f"scene{n:02d}", "win_path.txt"))
        game.send("tap win_panel.next_scene_btn")
        out = record(game, HERE, {"@answer": lambda: [
            "tap " + BEATEN_BY[game.get("s13_wizard.s13_wizard_spell", "label")]]}, shots)
        if game.get("GameTimeline", "label") != "main_screen":
            raise SystemExit("the win path does not end at the main menu")
    write(HERE, out)


if __name__ == "__main__":
    main()
