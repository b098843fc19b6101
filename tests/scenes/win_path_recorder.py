"""What the scenes' record_win_path.py scripts share: a game driven through
the automation driver's script protocol, and the pass over a win_path.in that
writes win_path.txt, each "@" line replaced by the taps its solver returns
for the game as it then stands."""

import json
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Game:
    def __init__(self, hrx, store):
        self.run = subprocess.Popen([os.path.abspath(hrx), "--headless", "--store-dir", store, "--script", "-"],
                                    cwd=ROOT, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, command):
        self.run.stdin.write(command + "\n")
        self.run.stdin.flush()
        answer = json.loads(self.run.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{command}: {answer.get('error')}")
        return answer

    def get(self, path, what):
        return self.send("get " + path)[what]

    def play_file(self, path, screenshots=False):
        with open(path) as f:
            for line in f:
                line = line.strip()
                if line and not line.startswith("#") and (screenshots or not line.startswith("screenshot")):
                    self.send(line)


def record(game, scene_dir, solvers, screenshots):
    """Plays scene_dir/win_path.in and writes scene_dir/win_path.txt.

    solvers maps an "@word" to a function of the line's other words that
    returns the commands solving that step now."""
    out = []
    with open(os.path.join(scene_dir, "win_path.in")) as f:
        for line in f:
            line = line.rstrip("\n")
            words = line.split()
            if words and words[0].startswith("@"):
                commands = solvers[words[0]](*words[1:])
            elif not words or words[0].startswith("#"):
                out.append(line)
                commands = []
            else:
                commands = [line]
            for command in commands:
                out.append(command)
                if screenshots or not command.startswith("screenshot"):
                    game.send(command)
    return out


def write(scene_dir, lines):
    with open(os.path.join(scene_dir, "win_path.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
