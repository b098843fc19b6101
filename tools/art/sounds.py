#!/usr/bin/env python3
"""Makes the game movie's sounds with the wave module: GAMELOOP (a short
music loop), SELECT (a click), TADA (a found item) and HIGHLIGHT (a message).
Mono, 22050 Hz, 16 bit. Writes assets/HRX_Android/sounds/.

Run from anywhere: python3 tools/art/sounds.py
"""

import math
import os
import struct
import wave

from common import ASSETS

RATE = 22050
FOLDER = os.path.join(ASSETS, "HRX_Android", "sounds")


def note_freq(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def tone(freq, seconds, volume=0.4, attack=0.01, release=0.08, shape="sine"):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * min(1.0, max(0.0, (seconds - t) / release))
        phase = 2 * math.pi * freq * t
        if shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.3 * math.sin(2 * phase)
        out.append(v * env * volume)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0) + (b[i] if i < len(b) else 0) for i in range(n)]


def write(name, samples):
    os.makedirs(FOLDER, exist_ok=True)
    with wave.open(os.path.join(FOLDER, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples)
        w.writeframes(frames)


def game_loop():
    # Eight bars of a light adventure tune at 120 bpm, 8 s, ending where it begins.
    beat = 0.25
    melody = ("E5 G5 A5 G5 E5 D5 C5 D5 E5 G5 A5 C6 B5 A5 G5 -- "
              "A5 G5 E5 D5 C5 D5 E5 G5 F5 E5 D5 C5 D5 E5 C5 --").split()
    bass = "C3 C3 A2 A2 F2 F2 G2 G2 C3 C3 A2 A2 F2 G2 C3 C3".split()
    lead = []
    for n in melody:
        lead += [0.0] * int(RATE * beat) if n == "--" else tone(note_freq(n), beat, 0.22, shape="triangle")
    low = []
    for n in bass:
        low += tone(note_freq(n), beat * 2, 0.25, release=0.2)
    return mix(lead, low)


def main():
    write("GAMELOOP", game_loop())
    write("SELECT", tone(1200, 0.06, 0.35, attack=0.002, release=0.04, shape="triangle"))
    tada = []
    for n, d in (("C5", 0.09), ("E5", 0.09), ("G5", 0.09), ("C6", 0.35)):
        tada += tone(note_freq(n), d, 0.35, shape="triangle", release=0.06 if d < 0.2 else 0.25)
    write("TADA", tada)
    write("HIGHLIGHT", tone(note_freq("A5"), 0.1, 0.3) + tone(note_freq("E6"), 0.16, 0.25, release=0.12))


if __name__ == "__main__":
    main()
