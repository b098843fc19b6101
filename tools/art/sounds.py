#!/usr/bin/env python3
"""Makes the game movie's sounds with the wave module: GAMELOOP (a short
music loop), SELECT (a click), TADA (a found item), HIGHLIGHT (a message),
BELL (a struck bronze bell), WOOD_DOOR (a creak and a thud), IRON_GATE (a
chain's rattle and a clank), WIN_CHIME and LOSE_STING (the win and lose
panels). Mono, 22050 Hz, 16 bit. Writes assets/HRX_Android/sounds/.

Run from anywhere: python3 tools/art/sounds.py
"""

import math
import os
import random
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


def at(samples, seconds, into):
    """Mixes samples into `into` starting `seconds` in, growing it as needed."""
    start = int(RATE * seconds)
    if len(into) < start + len(samples):
        into.extend([0.0] * (start + len(samples) - len(into)))
    for i, v in enumerate(samples):
        into[start + i] += v
    return into


def peak(samples, level):
    """Scaled so that the loudest sample stands at `level`."""
    top = max(abs(v) for v in samples)
    return [v * level / top for v in samples]


def faded(samples, seconds=0.03):
    """The last `seconds` fade to silence, so no sound ends on a click."""
    n = min(len(samples), int(RATE * seconds))
    out = list(samples)
    for i in range(n):
        out[len(out) - n + i] *= (n - i) / n
    return out


def partials(seconds, parts, attack=0.002):
    """Sines of (frequency, amplitude, decay time) each fading exponentially:
    a struck body whose higher partials die first. The last quarter fades out
    whatever still rings, so that the cut makes no click."""
    out = []
    release = seconds / 4
    for i in range(int(RATE * seconds)):
        t = i / RATE
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        out.append(env * sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in parts))
    return out


def noise_burst(seconds, decay, rng, smooth=0.0):
    """Decaying noise; `smooth` (0..1) takes its top off, as wood or cloth would."""
    out, last = [], 0.0
    for i in range(int(RATE * seconds)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-i / RATE / decay))
    return out


def resonator(excitation, freq, decay):
    """The excitation rung through a two-pole resonance at freq."""
    r = math.exp(-1 / (RATE * decay))
    c = 2 * r * math.cos(2 * math.pi * freq / RATE)
    y1 = y2 = 0.0
    out = []
    for x in excitation:
        y = c * y1 - r * r * y2 + x
        out.append(y)
        y1, y2 = y, y1
    return out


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


def bell_stroke(fund):
    # A bronze bell's partials stand off the harmonic row (hum, prime, minor
    # third, fifth, nominal and above); each pair beats slowly, as a real
    # bell's do, and the high ones die first.
    rows = ((0.5, 0.30, 2.2), (1.0, 0.55, 1.6), (1.19, 0.40, 1.2), (1.51, 0.22, 0.9), (2.0, 0.45, 1.0),
            (2.61, 0.18, 0.55), (2.74, 0.16, 0.5), (3.01, 0.10, 0.35), (4.17, 0.07, 0.25), (5.43, 0.05, 0.15),
            (6.79, 0.03, 0.1))
    parts = []
    for ratio, amp, decay in rows:
        parts.append((fund * ratio, amp, decay))
        parts.append((fund * ratio * 1.0018, amp * 0.5, decay * 0.9))
    clang = resonator(noise_burst(0.01, 0.003, random.Random(7)), fund * 5.3, 0.02)
    return at(peak(clang, 0.25), 0, partials(2.4, parts))


def bell():
    # Two strokes of the clapper, the second softer.
    out = at(bell_stroke(note_freq("G4")), 0, [])
    out = at([v * 0.7 for v in bell_stroke(note_freq("G4"))], 0.9, out)
    return faded(peak(out, 0.65), 0.3)


def wood_door():
    # The hinge creaks in stick-slip pulses that speed up and slow down,
    # each ringing the door's boards; then the door meets its frame.
    rng = random.Random(11)
    creak_s = 0.6
    pulses = [0.0] * int(RATE * creak_s)
    t = 0.0
    while t < creak_s - 0.01:
        pulses[int(t * RATE)] = rng.uniform(0.6, 1.0)
        rate = 70 + 80 * math.sin(math.pi * t / creak_s) + rng.uniform(-10, 10)
        t += 1 / rate
    creak = [a + 0.6 * b for a, b in zip(resonator(pulses, 780, 0.008), resonator(pulses, 1650, 0.005))]
    swell = [math.sin(math.pi * i / len(creak)) ** 0.5 for i in range(len(creak))]
    creak = peak([c * w for c, w in zip(creak, swell)], 0.5)
    thud = partials(0.35, ((62, 0.8, 0.09), (118, 0.35, 0.05), (240, 0.12, 0.03)), attack=0.003)
    knock = resonator(noise_burst(0.05, 0.012, rng, smooth=0.85), 310, 0.02)
    hit = [a + b for a, b in zip(peak(thud, 0.8), peak(knock, 0.4) + [0.0] * len(thud))]
    out = at(hit, 0.62, creak)
    return faded(peak(out, 0.8))


def clink(rng):
    f = rng.uniform(1900, 2600)
    return partials(0.08, ((f, 0.5, 0.03), (f * 1.47, 0.3, 0.02), (f * 2.13, 0.2, 0.012)), attack=0.0005)


def iron_gate():
    # The chain runs out link by link, then the iron bars strike home.
    rng = random.Random(23)
    out = [0.0] * int(RATE * 1.4)
    t = 0.0
    for i in range(7):
        at([v * (0.12 + 0.04 * i) for v in clink(rng)], t, out)
        t += rng.uniform(0.05, 0.09)
    clank = partials(0.9, ((410, 0.5, 0.45), (1117, 0.35, 0.3), (1873, 0.25, 0.2), (2651, 0.18, 0.14),
                           (3419, 0.12, 0.09), (95, 0.5, 0.08)), attack=0.0008)
    crash = resonator(noise_burst(0.04, 0.01, rng), 2300, 0.006)
    at(peak(crash, 0.3), t + 0.02, out)
    at(peak(clank, 0.7), t + 0.02, out)
    return faded(peak(out, 0.8), 0.1)


def win_chime():
    # Four soft struck notes rising to the octave, each ringing on.
    out = []
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        f = note_freq(n)
        at(partials(1.1, ((f, 0.5, 0.45), (f * 2, 0.12, 0.2), (f * 3.0, 0.04, 0.1)), attack=0.006), 0.13 * i, out)
    return faded(peak(out, 0.55), 0.2)


def horn(freq, seconds, slide=0.0):
    # A muted low horn: odd harmonics, a soft swell, an optional slide down.
    out = []
    phase = 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        f = freq * 2 ** (-slide * t / seconds / 12)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.02) * min(1.0, (seconds - t) / 0.08)
        out.append(env * (math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.12 * math.sin(5 * phase)))
    return out


def lose_sting():
    # Three falling notes, the last sliding down a semitone as it fades.
    out = at(horn(note_freq("D3"), 0.17), 0, [])
    at(horn(note_freq("C#3"), 0.17), 0.19, out)
    last = horn(note_freq("C3"), 0.6, slide=1.0)
    at([v * (1 - i / len(last)) for i, v in enumerate(last)], 0.38, out)
    return faded(peak(out, 0.42))


# The sounds of the game movie's library, by name.
NAMES = ("GAMELOOP", "SELECT", "TADA", "HIGHLIGHT", "BELL", "WOOD_DOOR", "IRON_GATE", "WIN_CHIME", "LOSE_STING")


def main():
    write("GAMELOOP", game_loop())
    write("SELECT", tone(1200, 0.06, 0.35, attack=0.002, release=0.04, shape="triangle"))
    tada = []
    for n, d in (("C5", 0.09), ("E5", 0.09), ("G5", 0.09), ("C6", 0.35)):
        tada += tone(note_freq(n), d, 0.35, shape="triangle", release=0.06 if d < 0.2 else 0.25)
    write("TADA", tada)
    write("HIGHLIGHT", tone(note_freq("A5"), 0.1, 0.3) + tone(note_freq("E6"), 0.16, 0.25, release=0.12))
    write("BELL", bell())
    write("WOOD_DOOR", wood_door())
    write("IRON_GATE", iron_gate())
    write("WIN_CHIME", win_chime())
    write("LOSE_STING", lose_sting())


if __name__ == "__main__":
    main()
