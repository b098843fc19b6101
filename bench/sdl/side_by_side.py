#!/usr/bin/env python3
"""The game beside the floors in one run, whole processes in alternation.

Each round, on each of the game's two ways of showing its picture (the
window's own surface, and a renderer's texture as on a phone: --texture),
plays the scenes' win paths (bench_sdl_play play), then the changed-pixels
floor on the same path (bench_sdl_changed: a small rectangle moving, only
its pixels put on the screen); then the floor that redraws the whole window
every frame (bench_sdl_floor every); then the main menu and a scene at rest
(bench_sdl_play rest) against the floor that presents once. The floors run
for as long as the play took, or --floor-seconds. CPU (user + system) and
peak memory are the kernel's figures for each whole process; the parts'
figures come from the game's own report; at rest, "after start-up" is
in-process CPU from the screen's first picture on (the floor's from its one
present on). Start-up is timed from the moment this script starts each
process (passed to it in HRX_BENCH_LAUNCHED_NS). The game keeps its decoded
pictures in a cache folder made fresh for the run (XDG_CACHE_HOME), or the
one given with --cache; a start before the rounds fills it, so every
measured run is a second start (a --cache folder already filled is used as
it is).
Ratios are taken pair by pair within a round; printed are the medians over
the rounds.

Usage (on a display; xvfb-run gives one):
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \\
      python3 bench/sdl/side_by_side.py BUILD_DIR [ROUNDS] [REST_SECONDS] [--rest|--play]
      [--floor-seconds S] [--paths surface,texture] [--cache DIR]
--rest runs only the screens at rest, --play only the win paths.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PATH_FLAGS = {"surface": [], "texture": ["--texture"]}


def run(argv):
    """Runs one program; returns its output, CPU seconds, wall seconds, peak MiB."""
    env = dict(os.environ, HRX_BENCH_LAUNCHED_NS=str(time.monotonic_ns()))
    began = time.monotonic()
    child = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - began
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed:\n{out}")
    return out, usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024


def startup_ms(out):
    return float(re.search(r"startup ([\d.]+) ms", out).group(1))


def svgs_rasterised(out):
    return int(re.search(r"SVGs rasterised (\d+)", out).group(1))


def floor_cpu_per_s(out):
    """In-process CPU ms per second after the first frame."""
    m = re.search(r"frames in ([\d.]+) s; CPU ([\d.]+) ms", out)
    return float(m.group(2)) / float(m.group(1))


def rest_cpu_per_s(out):
    """In-process CPU ms per second from the screen's first picture on."""
    return float(re.search(r"at rest after its first picture: .*\(([\d.]+) ms/s\)", out).group(1))


def parts(out):
    """part -> (play s, CPU ms/s, median, p99, max, entry max or None)."""
    table = {}
    for line in out.splitlines():
        f = line.split()
        if len(f) >= 11 and all(re.fullmatch(r"[\d.]+", x) for x in f[1:6]):
            entry = None if f[8] == "-" else float(f[8])
            table[f[0]] = tuple(float(x) for x in f[1:6]) + (entry,)
    return table


class Figures:
    """Figures of one round at a time; ratios pair by pair within a round."""

    def __init__(self):
        self.values = {}
        self.ratios = {}
        self.round = {}

    def note(self, key, value):
        self.values.setdefault(key, []).append(value)
        self.round[key] = value

    def ratio(self, name, game_key, floor_key):
        base = self.round[floor_key]
        self.ratios.setdefault(name, []).append(self.round[game_key] / base if base else float("inf"))

    def median(self, key):
        return statistics.median(self.values[key])

    def median_ratio(self, name):
        return statistics.median(self.ratios[name])


def measure(fig, key, argv):
    """Runs a program; notes its whole-process CPU per second, peak and start-up."""
    out, cpu, wall, peak = run(argv)
    fig.note(f"{key} cpu/s", cpu / wall)
    fig.note(f"{key} peak", peak)
    fig.note(f"{key} startup", startup_ms(out))
    return out, wall


def comparisons(path):
    """(label, figure, the floor it is set against, scale to print) on one path."""
    changed = f"changed {path}"
    return [("win paths CPU ms/s, changed-pixels floor", "cpu/s", changed, 1e3),
            ("win paths CPU ms/s, redraw floor", "cpu/s", "floor", 1e3),
            ("peak memory MiB, redraw floor", "peak", "floor", 1),
            ("peak memory MiB, changed-pixels floor", "peak", changed, 1),
            ("start-up ms, redraw floor", "startup", "floor", 1),
            ("start-up ms, changed-pixels floor", "startup", changed, 1)]


def play_round(build, fig, paths, floor_seconds, part_rows):
    """On each path the win paths, then the changed-pixels floor; then the floor redrawing every frame."""
    longest = 0
    for path in paths:
        out, wall = measure(fig, f"play {path}", [f"{build}/bench/sdl/bench_sdl_play", "play"] + PATH_FLAGS[path])
        fig.note(f"play {path} svgs", svgs_rasterised(out))
        longest = max(longest, wall)
        for name, row in parts(out).items():
            part_rows.setdefault((path, name), []).append(row)
        seconds = f"{floor_seconds or wall:.1f}"
        fout, _ = measure(fig, f"changed {path}",
                          [f"{build}/bench/sdl/bench_sdl_changed", seconds] + PATH_FLAGS[path])
        fig.note(f"changed {path} in-process cpu ms/s", floor_cpu_per_s(fout))
    fout, _ = measure(fig, "floor", [f"{build}/bench/sdl/bench_sdl_floor", f"{floor_seconds or longest:.1f}", "every"])
    fig.note("floor in-process cpu ms/s", floor_cpu_per_s(fout))
    for path in paths:
        for label, key, floor, _ in comparisons(path):
            fig.ratio(f"{path}: {label}", f"play {path} {key}", f"{floor} {key}")


def rest_round(build, fig, rest_s):
    """The main menu and scene 1 at rest, each against the floor presenting once."""
    for where in ("menu", "scene"):
        out, cpu, wall, _ = run([f"{build}/bench/sdl/bench_sdl_play", "rest", where, rest_s])
        fig.note(f"rest {where} cpu/s", cpu / wall)
        fig.note(f"rest {where} after start-up cpu ms/s", rest_cpu_per_s(out))
        fout, fcpu, fwall, _ = run([f"{build}/bench/sdl/bench_sdl_floor", rest_s, "once"])
        fig.note(f"floor once {where} cpu/s", fcpu / fwall)
        fig.note(f"floor once {where} in-process cpu ms/s", floor_cpu_per_s(fout))
        fig.ratio(f"{where} at rest", f"rest {where} cpu/s", f"floor once {where} cpu/s")
        fig.ratio(f"{where} at rest after start-up", f"rest {where} after start-up cpu ms/s",
                  f"floor once {where} in-process cpu ms/s")


def print_play(fig, paths, part_rows):
    print(f"{'':44}{'game':>10}{'floor':>10}{'ratio':>8}")
    for path in paths:
        for label, key, floor, scale in comparisons(path):
            print(f"{path + ': ' + label:44}{fig.median(f'play {path} {key}') * scale:10.1f}"
                  f"{fig.median(f'{floor} {key}') * scale:10.1f}{fig.median_ratio(f'{path}: {label}'):8.2f}")
    for path in paths:
        print(f"{path}: SVGs rasterised in a run (a second start): {fig.median(f'play {path} svgs'):.0f}")
    for path in paths:
        base = fig.median(f"changed {path} in-process cpu ms/s")
        redraw = fig.median("floor in-process cpu ms/s")
        print(f"\n{path}: parts of the win paths (in-process; after start-up the changed-pixels floor takes "
              f"{base:.1f} CPU ms/s, the redraw floor {redraw:.1f})")
        print(f"{'part':10}{'play s':>8}{'CPU ms/s':>10}{'changed':>9}{'redraw':>8}{'median':>8}{'p99':>8}"
              f"{'max':>8}{'entry max':>10}")
        for (p, name), rs in part_rows.items():
            if p != path:
                continue
            col = [statistics.median(r[i] for r in rs) for i in range(5)]
            entries = [r[5] for r in rs if r[5] is not None]
            entry = f"{max(entries):.0f} ms" if entries else "-"
            if col[0] < 1:
                continue
            print(f"{name:10}{col[0]:8.1f}{col[1]:10.1f}{col[1] / base:9.2f}{col[1] / redraw:8.2f}{col[2]:8.2f}"
                  f"{col[3]:8.2f}{col[4]:8.2f}{entry:>10}")
    print("\n(ratios: medians of the rounds' own ratios; entry max: the longest frame work in a scene's first 3 s, "
          "worst of the rounds)")


def print_rest(fig):
    print(f"\n{'':44}{'game':>10}{'floor':>10}{'ratio':>8}")
    for where, label in (("menu", "main menu"), ("scene", "scene 1")):
        print(f"{label + ' at rest, CPU ms/s':44}{fig.median(f'rest {where} cpu/s') * 1e3:10.1f}"
              f"{fig.median(f'floor once {where} cpu/s') * 1e3:10.1f}{fig.median_ratio(f'{where} at rest'):8.2f}")
        print(f"{'  the same after start-up':44}{fig.median(f'rest {where} after start-up cpu ms/s'):10.1f}"
              f"{fig.median(f'floor once {where} in-process cpu ms/s'):10.1f}"
              f"{fig.median_ratio(f'{where} at rest after start-up'):8.2f}")


def fill_cache(build, rest_only):
    """A first start of what the rounds play; returns its start-up and SVGs rasterised."""
    play = f"{build}/bench/sdl/bench_sdl_play"
    runs = [["rest", "menu", "1"], ["rest", "scene", "1"]] if rest_only else [["play"]]
    outs = [run([play] + r)[0] for r in runs]
    return startup_ms(outs[0]), sum(svgs_rasterised(o) for o in outs)


def main():
    a = argparse.ArgumentParser(description="The game beside the floors, whole processes in alternation.")
    a.add_argument("build", nargs="?", default="build")
    a.add_argument("rounds", nargs="?", type=int, default=3)
    a.add_argument("rest_seconds", nargs="?", default="10")
    only = a.add_mutually_exclusive_group()
    only.add_argument("--rest", action="store_true", help="only the screens at rest")
    only.add_argument("--play", action="store_true", help="only the win paths")
    a.add_argument("--floor-seconds", type=float, default=0, help="how long each floor runs (default: as the play)")
    a.add_argument("--paths", default="surface,texture", help="surface, texture or both")
    a.add_argument("--cache", help="the game's cache folder (XDG_CACHE_HOME) to use and keep; default: a fresh one; "
                   "filled by a first start when empty")
    args = a.parse_args()
    paths = [p for p in args.paths.split(",") if p]
    if not paths or any(p not in PATH_FLAGS for p in paths):
        sys.exit(f"--paths takes surface and texture, not '{args.paths}'")

    cache = args.cache or tempfile.mkdtemp(prefix="hrx_side_by_side_")
    os.environ["XDG_CACHE_HOME"] = cache
    os.makedirs(cache, exist_ok=True)
    filled = args.cache and os.listdir(cache)
    first_start = None if filled else fill_cache(args.build, args.rest)
    fig = Figures()
    part_rows = {}
    for _ in range(args.rounds):
        if not args.rest:
            play_round(args.build, fig, paths, args.floor_seconds, part_rows)
        if not args.play:
            rest_round(args.build, fig, args.rest_seconds)
    print(f"{args.rounds} rounds, medians; whole processes unless said otherwise")
    if first_start:
        print(f"start before the rounds (the first with a fresh cache): start-up {first_start[0]:.1f} ms, "
              f"SVGs rasterised {first_start[1]}")
    print()
    if not args.rest:
        print_play(fig, paths, part_rows)
    if not args.play:
        print_rest(fig)
    if not args.cache:
        shutil.rmtree(cache, ignore_errors=True)


if __name__ == "__main__":
    main()
