#!/usr/bin/env python3
"""The game beside the floor in one run, whole processes in alternation.

Each round plays the scenes' win paths (bench_sdl_play play), then the
floor redrawing every frame for as long as the play took; then the main
menu and a scene at rest (bench_sdl_play rest) against the floor that
presents once. CPU (user + system) and peak memory are the kernel's
figures for each whole process; the parts' figures come from the game's
own report. Prints the medians over the rounds and their ratios.

Usage (on a display; xvfb-run gives one):
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x800x24" \
      python3 bench/sdl/side_by_side.py BUILD_DIR [ROUNDS] [REST_SECONDS]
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


def parts(out):
    """part -> (play s, CPU ms/s, median, p99, max, entry max or None)."""
    table = {}
    for line in out.splitlines():
        f = line.split()
        if len(f) >= 11 and all(re.fullmatch(r"[\d.]+", x) for x in f[1:6]):
            entry = None if f[8] == "-" else float(f[8])
            table[f[0]] = tuple(float(x) for x in f[1:6]) + (entry,)
    return table


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    rest_s = sys.argv[3] if len(sys.argv) > 3 else "10"
    play = [f"{build}/bench/sdl/bench_sdl_play"]
    floor = [f"{build}/bench/sdl/bench_sdl_floor"]
    figures = {}

    def note(key, value):
        figures.setdefault(key, []).append(value)

    part_rows = {}
    for _ in range(rounds):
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
        for where in ("menu", "scene"):
            out, cpu, wall, peak = run(play + ["rest", where, rest_s])
            note(f"rest {where} cpu/s", cpu / wall)
            note(f"rest {where} part cpu ms/s", parts(out)["menu" if where == "menu" else "scene_01"][1])
            fout, fcpu, fwall, _ = run(floor + [rest_s, "once"])
            note(f"floor once {where} cpu/s", fcpu / fwall)
            note(f"floor once {where} in-process cpu ms/s", floor_cpu_per_s(fout))

    med = {k: statistics.median(v) for k, v in figures.items()}
    floor_part = med["floor in-process cpu ms/s"]
    print(f"{rounds} rounds, medians; whole processes unless said otherwise\n")
    print(f"{'':34}{'game':>10}{'floor':>10}{'ratio':>8}")
    rows = [
        ("win paths, CPU ms per second", med["play cpu/s"] * 1e3, med["floor cpu/s"] * 1e3),
        ("main menu at rest, CPU ms/s", med["rest menu cpu/s"] * 1e3, med["floor once menu cpu/s"] * 1e3),
        ("scene 1 at rest, CPU ms/s", med["rest scene cpu/s"] * 1e3, med["floor once scene cpu/s"] * 1e3),
        ("  the same after start-up", med["rest scene part cpu ms/s"], med["floor once scene in-process cpu ms/s"]),
        ("start-up to the first frame, ms", med["play startup"], med["floor startup"]),
        ("peak memory, MiB", med["play peak"], med["floor peak"]),
    ]
    for label, game, base in rows:
        print(f"{label:34}{game:10.1f}{base:10.1f}{game / base if base else float('inf'):8.2f}")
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
