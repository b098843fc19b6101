#!/usr/bin/env python3
"""Records scene 12's win path: plays win_path.in in the game, from a save
naming scene 12, and writes win_path.txt with the taps that solve each puzzle
step as the game then shows it (the mirrors of a level, a painting's swaps,
a close-up's turns), and the screenshots it names.

The recorded taps are those of the whole game's draws with the default seed,
so adding a scene whose puzzles draw at start-up changes them: record again.

    python3 tests/scenes/scene12/record_win_path.py build/app/hrx [--no-screenshots]
"""

import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from win_path_recorder import Game, record, write  # noqa: E402

MIRRORS = {"s12m1": ("floor_mez", 1), "s12m2": ("floor_0", 4), "s12m3": ("floor_0", 2), "s12m4": ("floor_0", 3),
           "s12m5": ("floor_1", 4), "s12m6": ("floor_1", 2), "s12m7": ("floor_2", 1), "s12m8": ("floor_2", 3),
           "s12m9": ("floor_2", 2)}


def aim_mirrors(game, level):
    return [f"tap {m}" for m, (at, right) in MIRRORS.items() if at == level
            for _ in range((right - game.get(m, "frame")) % 4)]


def mend_painting(game, clip):
    shows = [0] + [game.get(f"{clip}.s12pp{i}", "frame") for i in range(1, 26)]
    taps = []
    for i in range(1, 26):
        if shows[i] != i:
            j = shows.index(i, i + 1)
            taps += [f"tap {clip}.s12pp{i}", f"tap {clip}.s12pp{j}"]
            shows[i], shows[j] = shows[j], shows[i]
    return taps or [f"tap {clip}.s12pp1"]  # a whole picture: its first tap solves it


def turn(game, clip, step, pieces):
    whole = 360 // step
    taps = []
    for piece in pieces:
        name, opens = piece.split(":")
        taps += [f"tap {clip}.{name}"] * (((int(opens) - int(game.get(f"{clip}.{name}", "rotation"))) // step) % whole)
    return taps or [f"tap {clip}.{pieces[0].split(':')[0]}"] * whole  # a solved start: one piece round


def main():
    hrx, shots = sys.argv[1], "--no-screenshots" not in sys.argv
    with tempfile.TemporaryDirectory() as store:
        with open(os.path.join(store, "HRX.store.json"), "w") as f:
            json.dump({"save_game_state": "saved", "save_scene_name": "scene_12"}, f)
        game = Game(hrx, store)
        game.play_file(os.path.join(HERE, "from_save.txt"), screenshots=True)
        out = record(game, HERE, {"@mirrors": lambda level: aim_mirrors(game, level),
                                  "@painting": lambda clip: mend_painting(game, clip),
                                  "@turn": lambda clip, step, *pieces: turn(game, clip, int(step), pieces)}, shots)
        if not game.send("field win_panel")["value"]["on_stage"]:
            raise SystemExit("the win path does not end in the win panel")
    write(HERE, out)


if __name__ == "__main__":
    main()
