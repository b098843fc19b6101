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

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
BEATEN_BY = {"fire": "s13_water_card", "water": "s13_wood_card", "wood": "s13_fire_card",
             "sword": "s13_shield_card", "shield": "s13_hammer_card", "hammer": "s13_sword_card"}


class Game:
    def __init__(self, hrx, store):
        self.run = subprocess.Popen([hrx, "--headless", "--store-dir", store, "--script", "-"], cwd=ROOT,
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, command):
        self.run.stdin.write(command + "\n")
        self.run.stdin.flush()
        answer = json.loads(self.run.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{command}: {answer.get('error')}")
        return answer


def main():
    hrx, shots = sys.argv[1], "--no-screenshots" not in sys.argv
    with tempfile.TemporaryDirectory() as store:
        game = Game(os.path.abspath(hrx), store)
        for n in range(1, 13):
            if n > 1:
                game.send("tap win_panel.next_scene_btn")
            with open(os.path.join(HERE, "..", f"scene{n:02d}", "win_path.txt")) as f:
                for line in f:
                    line = line.strip()
                    if line and not line.startswith("#") and not line.startswith("screenshot"):
                        game.send(line)
        game.send("tap win_panel.next_scene_btn")
        out = []
        with open(os.path.join(HERE, "win_path.in")) as f:
            for line in f:
                line = line.rstrip("\n")
                words = line.split()
                if line == "@answer":
                    commands = ["tap " + BEATEN_BY[game.send("get s13_wizard.s13_wizard_spell")["label"]]]
                else:
                    commands = [] if not words or words[0].startswith("#") else [line]
                    if not commands:
                        out.append(line)
                for command in commands:
                    out.append(command)
                    if shots or not command.startswith("screenshot"):
                        game.send(command)
        if game.send("get GameTimeline")["label"] != "main_screen":
            raise SystemExit("the win path does not end at the main menu")
    with open(os.path.join(HERE, "win_path.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
