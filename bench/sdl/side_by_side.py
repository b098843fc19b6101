#!/usr/bin/env python3
"""The game beside the floor in one run, whole processes in alternation.

Each round plays the scenes' win paths (bench_sdl_play play), then the
floor redrawing every frame for as long as the play took; then the main
menu and a scene at rest (bench_sdl_play rest) against the floor that
presents once. CPU (user + system) and peak memory are the kernel's
figures for each whole process; the parts' figures come from the game's
own report; at rest, "after start-up" is in-process CPU from the screen's
first picture on (the floor's from its one present on). Prints the
medians over the rounds and their ratios.

Usage (on a display; xvfb-run gives one):
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
      python3 bench/sdl/side_by_side.py BUILD_DIR [ROUNDS] [REST_SECONDS] [--rest]
--rest runs only the screens at rest.
"""

import os
import re
import statistics
import subprocess
import sys
import time


def run(argv):
    """Runs one program; returns its output, CPU seconds, wall seconds, peak MiB."""
    began = time.monotonic()
    child = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - began
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed:\n{out}")
    return out, usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss / 1024


def startup_ms(out):
    return float(re.search(r"startup ([\d.]+) ms", out).group(1))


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


def play_round(play, floor, note, part_rows):
    """The win paths, then the floor redrawing every frame for as long."""
    out, cpu, wall, peak = run(play + ["play"])
    note("play cpu/s", cpu / wall)
    note("play peak", peak)
    note("play startup", startup_ms(out))
    for name, row in parts(out).items():
        part_rows.setdefault(name, []).append(row)
    fout, fcpu, fwall, fpeak = run(floor + [f"{wall:.1f}", "every"])
    note("floor cpu/s", fcpu / fwall)
    note("floor in-process cpu ms/s", floor_cpu_per_s(fout))
    note("floor peak", fpeak)
    note("floor startup", startup_ms(fout))


def rest_round(play, floor, note, rest_s):
    """The main menu and scene 1 at rest, each against the floor presenting once."""
    for where in ("menu", "scene"):
        out, cpu, wall, _ = run(play + ["rest", where, rest_s])
        note(f"rest {where} cpu/s", cpu / wall)
        note(f"rest {where} after start-up cpu ms/s", rest_cpu_per_s(out))
        fout, fcpu, fwall, _ = run(floor + [rest_s, "once"])
        note(f"floor once {where} cpu/s", fcpu / fwall)
        note(f"floor once {where} in-process cpu ms/s", floor_cpu_per_s(fout))


def main():
    args = [a for a in sys.argv[1:] if a != "--rest"]
    rest_only = len(args) < len(sys.argv) - 1
    build = args[0] if len(args) > 0 else "build"
    rounds = int(args[1]) if len(args) > 1 else 3
    rest_s = args[2] if len(args) > 2 else "10"
    play = [f"{build}/bench/sdl/bench_sdl_play"]
    floor = [f"{build}/bench/sdl/bench_sdl_floor"]
    figures = {}

    def note(key, value):
        figures.setdefault(key, []).append(value)

    part_rows = {}
    for _ in range(rounds):
        if not rest_only:
            play_round(play, floor, note, part_rows)
        rest_round(play, floor, note, rest_s)

    med = {k: statistics.median(v) for k, v in figures.items()}
    print(f"{rounds} rounds, medians; whole processes unless said otherwise\n")
    print(f"{'':34}{'game':>10}{'floor':>10}{'ratio':>8}")
    rows = []
    if not rest_only:
        rows.append(("win paths, CPU ms per second", med["play cpu/s"] * 1e3, med["floor cpu/s"] * 1e3))
    for where, label in (("menu", "main menu"), ("scene", "scene 1")):
        rows.append((f"{label} at rest, CPU ms/s", med[f"rest {where} cpu/s"] * 1e3,
                     med[f"floor once {where} cpu/s"] * 1e3))
        rows.append(("  the same after start-up", med[f"rest {where} after start-up cpu ms/s"],
                     med[f"floor once {where} in-process cpu ms/s"]))
    if not rest_only:
        rows.append(("start-up to the first frame, ms", med["play startup"], med["floor startup"]))
        rows.append(("peak memory, MiB", med["play peak"], med["floor peak"]))
    for label, game, base in rows:
        print(f"{label:34}{game:10.1f}{base:10.1f}{game / base if base else float('inf'):8.2f}")
    if rest_only:
        return
    floor_part = med["floor in-process cpu ms/s"]
    print(f"\nparts of the win paths (in-process; floor after start-up: {floor_part:.1f} CPU ms/s)")
    print(f"{'part':10}{'play s':>8}{'CPU ms/s':>10}{'ratio':>7}{'median':>8}{'p99':>8}{'max':>8}{'entry max':>10}")
    for name, rs in part_rows.items():
        col = [statistics.median(r[i] for r in rs) for i in range(5)]
        entries = [r[5] for r in rs if r[5] is not None]
        entry = f"{max(entries):.0f} ms" if entries else "-"
        if col[0] < 1:
            continue
        print(f"{name:10}{col[0]:8.1f}{col[1]:10.1f}{col[1] / floor_part:7.2f}{col[2]:8.2f}{col[3]:8.2f}"
              f"{col[4]:8.2f}{entry:>10}")
    print("\n(entry max: the longest frame work in a scene's first 3 s, worst of the rounds)")


if __name__ == "__main__":
    main()
