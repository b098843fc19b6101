"""Shared look of the game's art: palette, outline, SVG helpers, the hero
Davrel and the other characters, buttons and panels, a small builder for
movie libraries, and the pieces every scene places: guards and their marks,
a scene frame's children and hit zones, a close-up's dim, close and OK
buttons and caption. Standard library only; scene generators import it.

    from common import Library, SceneFrame, guard_walk, close_button, PALETTE
"""

import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
MOVIE = os.path.join(ASSETS, "HRX_Android")

STAGE_W, STAGE_H = 960, 640
OUTLINE = "#2a2230"
OUTLINE_W = 3.5

PALETTE = {
    # panels and texts: dark text on light panels
    "parchment": "#f6ecd2",
    "parchment_shade": "#e8d7ac",
    "parchment_edge": "#b38a4a",
    "text": "#2b2118",
    "text_soft": "#5a4630",
    # the hero
    "tunic": "#2f6fd0",
    "tunic_dark": "#1f4f9a",
    "skin": "#f2c9a0",
    "hair": "#6b3e1f",
    "boots": "#5a3a22",
    "belt": "#8a5a2b",
    # other characters
    "enemy": "#d9412b",
    "enemy_dark": "#9e2a1b",
    "princess": "#e36fa8",
    "princess_dark": "#b84d84",
    "gold": "#f2c23a",
    "wizard": "#6a3fa0",
    "wizard_dark": "#452872",
    # areas
    "castle_stone": "#9aa1a6",
    "castle_dark": "#6c7479",
    "grass": "#6fb24a",
    "grass_dark": "#4d8a34",
    "tower_blue": "#4a5fa8",
    "tower_violet": "#6d55a8",
    "quarters_purple": "#5d3a78",
    "quarters_gold": "#d8a93a",
    "sky": "#8fd0f0",
    "sky_top": "#5aa8e0",
    "night": "#1d2346",
    "night_top": "#0f1330",
    # buttons
    "button": "#fbe7b0",
    "button_edge": "#a9792f",
    "go": "#4caf50",
    "go_dark": "#2e7d32",
    "stop": "#e0533d",
    "stop_dark": "#a3301f",
    "warm": "#f0a02a",
    "white": "#ffffff",
    "wood": "#a0682e",
    "wood_dark": "#6e4420",
    "iron": "#8c939a",
    "water": "#4aa3df",
}
P = PALETTE


# SVG pieces ---------------------------------------------------------------

def svg(width, height, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{d}{body}</svg>\n')


def _stroke(stroke, sw):
    return f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{_stroke(stroke, sw)}{op}/>\n'


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{_stroke(stroke, sw)}{op}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{_stroke(stroke, sw)}{op}/>\n'


def path(d, fill, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{fill}"{_stroke(stroke, sw)}{op}/>\n'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=OUTLINE_W):
    return f'<path d="M{x1} {y1} L{x2} {y2}" fill="none"{_stroke(stroke, sw)}/>\n'


def stones(x0, y0, x1, y1, colour, w=64, h=34):
    """The joints of a wall's courses of stones, every other course half a stone on."""
    body = ""
    for row, y in enumerate(range(y0, y1, h)):
        body += line(x0, y, x1, y, colour, 2)
        for x in range(x0 - (w // 2) * (row % 2) + w, x1, w):
            body += line(x, y, x, min(y + h, y1), colour, 2)
    return body


def poly(points, fill, stroke=OUTLINE, sw=OUTLINE_W, opacity=None):
    d = "M" + " L".join(f"{x} {y}" for x, y in points) + " Z"
    return path(d, fill, stroke, sw, opacity)


def group(body, dx=0, dy=0, scale=1, rotate=0, flip=False):
    sx = -scale if flip else scale
    return (f'<g transform="translate({dx} {dy}) rotate({rotate}) scale({sx} {scale})">\n{body}</g>\n')


def linear_gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def star(cx, cy, r_out, r_in, fill, points=5, stroke=OUTLINE, sw=OUTLINE_W):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points - math.pi / 2
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return poly(pts, fill, stroke, sw)


# Characters: drawn around the feet at (0, 0), about 170 px tall ------------

def hero(pose="stand", hands=None, afraid=False):
    """Davrel, always in his blue tunic. Poses: stand, walk_a, walk_b, cheer, climb, hang;
    hands ((x, y), (x, y)) puts his left and right hands elsewhere, his arms from the shoulders;
    afraid turns his smile down."""
    legs = {
        "stand": [(-14, 0, -12, -58), (14, 0, 12, -58)],
        "walk_a": [(-26, 0, -10, -58), (22, -4, 10, -58)],
        "walk_b": [(-6, -4, -10, -58), (8, 0, 10, -58)],
        "cheer": [(-18, 0, -12, -58), (18, 0, 12, -58)],
        "climb": [(-16, -14, -12, -58), (14, 0, 12, -58)],
        "hang": [(-10, 4, -12, -58), (12, -6, 12, -58)],
    }[pose]
    arms = {
        "stand": [(-30, -80, -34, -40), (30, -80, 34, -40)],
        "walk_a": [(-30, -80, -20, -44), (30, -80, 42, -48)],
        "walk_b": [(-30, -80, -42, -48), (30, -80, 20, -44)],
        "cheer": [(-30, -84, -52, -130), (30, -84, 52, -130)],
        "climb": [(-30, -84, -36, -128), (30, -84, 36, -112)],
        "hang": [(-28, -96, -6, -176), (28, -96, 6, -162)],  # both hands on a rope above the head
    }[pose]
    if hands:
        arms = [(-30, -84, *hands[0]), (30, -84, *hands[1])]
    b = ""
    for fx, fy, hx, hy in legs:
        b += line(hx, hy, fx, fy - 10, OUTLINE, 16) + line(hx, hy, fx, fy - 10, P["tunic_dark"], 9)
        b += ellipse(fx + (4 if fx >= 0 else -4), fy - 6, 12, 7, P["boots"])
    for sx, sy, hx, hy in arms:
        b += line(sx, sy, hx, hy, OUTLINE, 15) + line(sx, sy, hx, hy, P["tunic"], 8)
        b += circle(hx, hy, 7, P["skin"], sw=3)
    # tunic
    b += path("M-30 -104 Q0 -114 30 -104 L38 -52 Q0 -44 -38 -52 Z", P["tunic"])
    b += rect(-34, -70, 68, 9, P["belt"], rx=3, sw=3)
    b += rect(-5, -71, 10, 11, P["gold"], rx=2, sw=2)
    # head
    b += circle(0, -132, 25, P["skin"])
    b += path("M-26 -134 Q-24 -162 2 -160 Q26 -160 26 -136 Q14 -150 -2 -146 Q-14 -146 -26 -134 Z", P["hair"])
    b += circle(-8, -132, 3.2, OUTLINE, stroke=None) + circle(9, -132, 3.2, OUTLINE, stroke=None)
    b += path("M-8 -116 Q1 -123 10 -116" if afraid else "M-8 -120 Q1 -113 10 -120", "none", sw=2.5)
    return b


# The charcoal disguise of scene 1: a sooty sackcloth hood and cape.
HOOD, HOOD_DARK = "#6a625a", "#4a443f"
HOOD_OUTER = "M-36 -100 C-48 -140 -30 -174 0 -174 C30 -174 48 -140 36 -100 Q0 -90 -36 -100 Z"
SOOT = "#2e2c2c"


def cape():
    """The sackcloth cape over the hero's shoulders, the hood's lower half."""
    b = path("M-36 -104 Q0 -114 36 -104 L46 -74 Q24 -62 0 -84 Q-24 -62 -46 -74 Z", HOOD)
    return b + path("M-30 -86 Q-20 -80 -12 -88 M16 -92 Q26 -82 34 -88", "none", HOOD_DARK, 3)


def disguise(with_cape=True):
    """The disguise over the hero (his head at (0, -132)): the hood pulled up
    round his own face, the cape, and smudges of soot on his brow and cheeks."""
    b = cape() if with_cape else ""
    # The hood, its opening round the face (even-odd: the face shows through).
    face_hole = "M-21 -129 A21 23 0 1 0 21 -129 A21 23 0 1 0 -21 -129 Z"
    b += (f'<path d="{HOOD_OUTER} {face_hole}" '
          f'fill="{HOOD}" fill-rule="evenodd" stroke="{OUTLINE}" stroke-width="{OUTLINE_W}" stroke-linejoin="round"/>\n')
    b += path("M-12 -166 Q-4 -158 -10 -152 M24 -160 Q29 -148 25 -138", "none", HOOD_DARK, 3)
    for cx, cy, rx, ry, turn in ((-15, -125, 5, 3, -35), (15, -126, 4.5, 2.6, 30), (-4, -141, 8, 2.2, -8),
                                 (9, -140, 4, 1.8, 12)):
        b += group(ellipse(0, 0, rx, ry, SOOT, stroke=None, opacity=0.5), cx, cy, rotate=turn)
    return b


def hero_portrait(hooded=False):
    """Davrel's head and shoulders in a round frame, 112 across; hooded, in
    the charcoal disguise."""
    shoulders = "M14 96 Q20 72 56 70 Q92 72 98 96 Q80 108 56 108 Q32 108 14 96 Z"
    b = circle(56, 56, 52, P["sky"], stroke=P["parchment_edge"])
    b += path(shoulders, HOOD if hooded else P["tunic"])
    b += circle(56, 46, 24, P["skin"])
    b += path("M31 44 Q32 16 57 18 Q82 18 81 44 Q70 30 55 32 Q42 32 31 44 Z", P["hair"])
    b += circle(48, 47, 3.2, OUTLINE, stroke=None) + circle(65, 47, 3.2, OUTLINE, stroke=None)
    b += path("M47 58 Q56 65 66 58", "none", sw=2.5)
    if hooded:
        b += group(disguise(with_cape=False), 56, 178)
    return b


def princess(pose="stand", afraid=False):
    """The princess: a pink dress and a golden crown."""
    arms_up = pose == "cheer"
    b = ""
    b += path("M-44 0 Q-30 -60 -20 -100 L20 -100 Q30 -60 44 0 Z", P["princess"])
    b += path("M-38 -14 Q0 -4 38 -14", "none", P["princess_dark"], 4)
    for side in (-1, 1):
        hx, hy = (side * 46, -140) if arms_up else (side * 32, -52)
        b += line(side * 20, -94, hx, hy, OUTLINE, 13) + line(side * 20, -94, hx, hy, P["princess"], 7)
        b += circle(hx, hy, 6, P["skin"], sw=3)
    b += path("M-26 -150 Q-34 -90 -22 -84 L22 -84 Q34 -90 26 -150 Z", P["gold"])
    b += circle(0, -128, 22, P["skin"])
    b += circle(-7, -128, 3, OUTLINE, stroke=None) + circle(8, -128, 3, OUTLINE, stroke=None)
    b += path("M-7 -113 Q1 -120 9 -113" if afraid else "M-7 -117 Q1 -111 9 -117", "none", sw=2.5)
    b += poly([(-16, -148), (-16, -166), (-8, -156), (0, -170), (8, -156), (16, -166), (16, -148)], P["gold"], sw=3)
    return b


def wizard():
    """The evil wizard: a violet robe and a pointed hat."""
    b = path("M-40 0 Q-30 -70 -22 -104 L22 -104 Q30 -70 40 0 Z", P["wizard"])
    b += path("M-22 -104 L22 -104 L0 -74 Z", P["wizard_dark"], sw=3)
    b += circle(0, -126, 22, "#cfe3c0")
    b += path("M-20 -116 Q0 -60 20 -116 Q0 -100 -20 -116 Z", "#e9e9e9", sw=3)
    b += path("M-9 -132 L-3 -128 M3 -128 L9 -132", "none", sw=3)
    b += path("M-34 -140 L0 -214 L34 -140 Z", P["wizard_dark"])
    b += star(4, -170, 9, 4, P["gold"], sw=2)
    b += line(40, -40, 56, -150, P["wood_dark"], 7) + circle(56, -156, 10, "#9be7ff")
    return b


def guard(facing=0, step=0, arms="down", spear=True, belt=""):
    """A guard: every enemy wears red, so danger reads at a glance. Facing -1 or
    1 turns his eyes and feet to a side (the spear goes to that side), step
    spreads his legs for walking, arms "up" raises them (climbing), "hold"
    hangs them at his sides, the hand on the spear's side holding it; belt is
    drawn over his belt (a key ring)."""
    look = facing * 4
    b = ""
    for side in (-1, 1):
        foot = side * step
        b += line(side * 12, -58, side * 14 + foot, -10, OUTLINE, 16)
        b += line(side * 12, -58, side * 14 + foot, -10, "#55504a", 9)
        b += ellipse(side * 18 + foot + facing * 3, -6, 13, 7, "#3b342c")
    if arms == "up":
        for side in (-1, 1):
            b += line(side * 28, -100, side * 22, -150, OUTLINE, 15) + line(side * 28, -100, side * 22, -150,
                                                                            P["enemy_dark"], 8)
            b += circle(side * 22, -152, 7, P["skin"], sw=3)
    spear_x = -40 if facing < 0 else 40
    b += path("M-32 -108 L32 -108 L36 -52 L-36 -52 Z", P["enemy"])
    b += rect(-36, -70, 72, 9, "#3b342c", rx=3, sw=3)
    if arms == "hold":
        for side in (-1, 1):
            hx, hy = (spear_x, -80) if side * spear_x > 0 else (side * 42, -52)
            b += line(side * 24, -100, hx, hy, OUTLINE, 15) + line(side * 24, -100, hx, hy, P["enemy_dark"], 8)
    b += belt
    b += circle(0, -134, 24, P["skin"])
    b += path("M-28 -140 Q0 -178 28 -140 Z", P["iron"])
    b += circle(-8 + look, -134, 3, OUTLINE, stroke=None) + circle(9 + look, -134, 3, OUTLINE, stroke=None)
    b += path(f"M{-9 + look} -120 L{10 + look} -120", "none", sw=3)
    if spear:
        x = spear_x
        b += line(x, 0, x, -170, P["wood_dark"], 6) + poly([(x - 8, -170), (x + 8, -170), (x, -196)], P["iron"], sw=3)
    if arms == "hold":
        b += circle(spear_x, -80, 7, P["skin"], sw=3) + circle(-spear_x * 42 / 40, -52, 7, P["skin"], sw=3)
    return b


def guard_knocked_out():
    """A guard knocked out, lying on his back along the ground at y 0, his
    head to the right at x 66, eyes shut, his helmet fallen before him:
    about 210 across and 56 high."""
    b = line(-96, -4, 96, -4, P["wood_dark"], 6) + poly([(96, -11), (96, 3), (118, -4)], P["iron"], sw=3)
    for knee, foot in (((-46, -38), (-80, -10)), ((-54, -26), (-88, -8))):
        d = f"M-14 -18 L{knee[0]} {knee[1]} L{foot[0]} {foot[1]}"
        b += path(d, "none", OUTLINE, 16) + path(d, "none", "#55504a", 9)
        b += ellipse(foot[0] - 8, foot[1] - 2, 8, 12, "#3b342c")
    b += path("M-24 -44 L40 -46 Q50 -24 40 -2 L-24 -2 Q-32 -22 -24 -44 Z", P["enemy"])
    b += rect(-20, -46, 9, 45, "#3b342c", rx=3, sw=3)
    b += path("M34 -34 L4 -26 L-12 -30", "none", OUTLINE, 15) + path("M34 -34 L4 -26 L-12 -30", "none",
                                                                      P["enemy_dark"], 8)
    b += circle(-14, -31, 7, P["skin"], sw=3)
    b += circle(66, -25, 23, P["skin"])
    b += path("M56 -31 q4 4 8 0 M70 -31 q4 4 8 0", "none", sw=2.5)
    b += path("M61 -16 L73 -16", "none", sw=2.5)
    b += path("M-2 4 Q24 -34 50 4 Z", P["iron"])
    return b


def guard_walk(lib, prefix, w=130, h=220, feet_x=56):
    """A guard standing and his two walking steps, leaning forward and back:
    <prefix>_guard_stand, _guard_walk1 and _guard_walk2, his feet 4 above the bottom."""
    feet = (feet_x, h - 4)
    lib.figure(f"{prefix}_guard_stand", w, h, guard(), feet)
    lib.figure(f"{prefix}_guard_walk1", w, h, group(guard(), 0, -4, rotate=-4), feet)
    lib.figure(f"{prefix}_guard_walk2", w, h, group(guard(), 0, 0, rotate=4), feet)


def exclaim_mark():
    """A gold "!" over a head that has seen the hero, its dot at (0, 24)."""
    return rect(-8, -30, 16, 40, P["gold"], rx=6, sw=3) + circle(0, 24, 8, P["gold"], sw=3)


def question_mark():
    """A white "?" over a puzzled head, its dot at (4, 26)."""
    hook = "M-16 -14 Q-16 -34 2 -34 Q20 -34 18 -16 Q16 -4 4 2 L4 10"
    return path(hook, "none", OUTLINE, 14) + path(hook, "none", P["white"], 7) + circle(4, 26, 7, P["white"], sw=3)


def alarm_card():
    """A "!" on a yellow card, standing on (0, 4): the alarm of a figure drawn with its mark."""
    card = rect(-16, -50, 32, 54, "#ffe14d", rx=10, sw=3)
    return card + rect(-5, -42, 10, 26, OUTLINE, rx=4, stroke=None) + circle(0, -8, 5, OUTLINE, stroke=None)


def mark_graphics(lib, exclaim=None, question=None):
    """The marks shown over a guard's head, standing on their bottom middle."""
    if exclaim:
        lib.graphic(exclaim, 40, 80, group(exclaim_mark(), 20, 34), origin=(20, 80))
    if question:
        lib.graphic(question, 48, 80, group(question_mark(), 24, 44), origin=(24, 80))


def dazed(x1, y1, x2, y2):
    """Two gold stars round a knocked-out head."""
    return star(x1, y1, 11, 5, P["gold"], sw=2) + star(x2, y2, 9, 4, P["gold"], sw=2)


# Scenery ----------------------------------------------------------------

def castle(x, y, scale=1.0, stone=None, dark=None):
    """A castle standing on (x, y), about 360 by 300 at scale 1."""
    stone = stone or P["castle_stone"]
    dark = dark or P["castle_dark"]
    b = ""
    b += rect(-150, -190, 300, 190, stone)
    for i in range(-150, 150, 40):
        b += rect(i, -214, 24, 26, stone, sw=3)
    for tx in (-180, 180):
        b += rect(tx - 36, -280, 72, 280, stone)
        b += poly([(tx - 46, -280), (tx, -340), (tx + 46, -280)], P["stop_dark"])
        b += rect(tx - 10, -240, 20, 34, OUTLINE, rx=10, stroke=None)
    b += path("M-40 0 L-40 -80 Q0 -124 40 -80 L40 0 Z", dark)
    for yy in (-66, -40, -14):
        b += line(-40, yy, 40, yy, OUTLINE, 2)
    return group(b, x, y, scale)


def tree(x, y, scale=1.0, leaves=None):
    leaves = leaves or P["grass_dark"]
    b = rect(-12, -90, 24, 90, P["wood"], rx=4)
    b += circle(0, -120, 52, leaves) + circle(-36, -96, 34, leaves) + circle(36, -96, 34, leaves)
    return group(b, x, y, scale)


def hills(color, y, amplitude=40, width=STAGE_W, height=STAGE_H):
    d = f"M0 {y}"
    steps = 6
    for i in range(steps):
        x1 = width * (i + 0.5) / steps
        x2 = width * (i + 1) / steps
        d += f" Q{x1:.0f} {y - amplitude if i % 2 == 0 else y + amplitude / 2} {x2:.0f} {y}"
    d += f" L{width} {height} L0 {height} Z"
    return path(d, color)


def sky(gid, top, bottom, width=STAGE_W, height=STAGE_H):
    return linear_gradient(gid, top, bottom), rect(0, 0, width, height, f"url(#{gid})", stroke=None)


# Buttons and panels -----------------------------------------------------

def panel_body(w, h, fill=None, edge=None, rx=22):
    """A light panel with a darker rim, the look of every message box."""
    fill = fill or P["parchment"]
    edge = edge or P["parchment_edge"]
    b = rect(3, 3, w - 6, h - 6, edge, rx=rx, sw=OUTLINE_W)
    b += rect(12, 12, w - 24, h - 24, fill, rx=max(rx - 8, 4), stroke=None)
    return b


def button_body(w, h, fill=None, edge=None):
    fill = fill or P["button"]
    edge = edge or P["button_edge"]
    b = rect(3, 7, w - 6, h - 10, edge, rx=h / 2 - 4, sw=OUTLINE_W)
    b += rect(3, 3, w - 6, h - 12, fill, rx=h / 2 - 6, sw=OUTLINE_W)
    return b


def round_button(d, fill, dark, symbol):
    r = d / 2
    b = circle(r, r + 3, r - 4, dark) + circle(r, r, r - 4, fill) + symbol
    return b


def arrow_symbol(d):
    r = d / 2
    return poly([(r - 14, r - 18), (r + 18, r), (r - 14, r + 18)], P["white"], sw=3)


def cross_symbol(d):
    r = d / 2
    return line(r - 12, r - 12, r + 12, r + 12, P["white"], 7) + line(r + 12, r - 12, r - 12, r + 12, P["white"], 7)


def check_symbol(d):
    r = d / 2
    return path(f"M{r - 16} {r} L{r - 4} {r + 13} L{r + 17} {r - 13}", "none", P["white"], 8)


# The library builder ------------------------------------------------------

def svg_graphic(movie_dir, folder, name, width, height, body, origin=None, defs=""):
    """Writes an SVG graphic under graphics/<folder> and returns its library entry."""
    os.makedirs(os.path.join(movie_dir, "graphics", folder), exist_ok=True)
    relative = "/".join(part for part in ("graphics", folder, name + ".svg") if part)
    with open(os.path.join(movie_dir, relative), "w", encoding="utf-8") as f:
        f.write(svg(width, height, body, defs))
    entry = {"file": relative, "size": [width, height]}
    if origin:
        entry["origin"] = list(origin)
    return entry


class Library:
    """Collects graphics, sounds and classes for one file of a movie library;
    its graphics go under graphics/<folder>."""

    def __init__(self, movie_dir, folder=""):
        self.movie_dir = movie_dir
        self.folder = folder
        self.graphics = {}
        self.sounds = {}
        self.classes = {}
        self.extend = {}

    def graphic(self, name, width, height, body, origin=None, defs=""):
        self.graphics[name] = svg_graphic(self.movie_dir, self.folder, name, width, height, body, origin, defs)
        return name

    def clip(self, name, frames=1, labels=None, actions=None, layers=None):
        c = {"frames": frames}
        if labels:
            c["labels"] = labels
        if actions:
            c["actions"] = {str(k): v for k, v in actions.items()}
        c["layers"] = layers or []
        self.classes[name] = c
        return c

    def figure(self, name, width, height, body, feet):
        """A figure drawn around its feet at (0, 0), standing on feet in the picture."""
        return self.graphic(name, width, height, group(body, *feet), origin=feet)

    def still(self, name, graphic, **fields):
        """A class of one picture."""
        return self.clip(name, layers=[layer("picture", key(1, graphic=graphic, **fields))])

    def labelled(self, name, pictures, **fields):
        """A class of one picture for each of its (label, graphic) pairs, resting on each."""
        n = len(pictures)
        return self.clip(name, frames=n, labels={label: i + 1 for i, (label, _) in enumerate(pictures)},
                         actions={i + 1: "stop" for i in range(n)},
                         layers=[layer("picture", *[key(i + 1, graphic=g, **fields)
                                                    for i, (_, g) in enumerate(pictures)])])

    def document(self, top=None):
        doc = dict(top or {})
        for key, value in (("graphics", self.graphics), ("sounds", self.sounds),
                           ("classes", self.classes), ("extend", self.extend)):
            if value:
                doc[key] = value
        return doc

    def write(self, relative_file, top=None):
        path_ = os.path.join(self.movie_dir, relative_file)
        os.makedirs(os.path.dirname(path_), exist_ok=True)
        with open(path_, "w", encoding="utf-8") as f:
            json.dump(self.document(top), f, indent=1, ensure_ascii=False)
            f.write("\n")


def layer(name, *keys):
    return {"name": name, "keys": list(keys)}


def key(frame, **fields):
    k = {"frame": frame}
    k.update(fields)
    return k


def text_key(frame, name, x, y, width, height, size=24, color=None, align="left", bold=False, **extra):
    k = {"frame": frame, "text": name, "value": "", "x": x, "y": y, "width": width, "height": height,
         "size": size, "color": color or P["text"], "align": align}
    if bold:
        k["bold"] = True
    k.update(extra)
    return k


# Placing children on frames -------------------------------------------------

ZONE = 100  # HP_ZONE's drawing: a 100 by 100 square from its top left
TURNED = {"scale": [-1, 1]}  # a point's fields for a figure facing the other way


def inst(frame, name, cls, **fields):
    """A key placing the child name, an instance of cls."""
    return key(frame, instance=name, **{"class": cls}, **fields)


def moving(name, cls, points, **fields):
    """Keys of one child along (frame, x, y[, more fields]) points, each with
    fields, tweened to the next point where that is later and different."""
    keys = []
    for i, p in enumerate(points):
        k = inst(p[0], name, cls, x=p[1], y=p[2], **fields)
        if len(p) > 3:
            k.update(p[3])
        nxt = points[i + 1] if i + 1 < len(points) else None
        if nxt and nxt[0] > p[0] + 1 and tuple(nxt[1:]) != tuple(p[1:]):
            k["tween"] = True
        keys.append(k)
    return keys


class SceneFrame:
    """Layers shown on a scene's own frame of GameTimeline alone."""

    def __init__(self, frame):
        self.frame = frame

    def placed(self, name, cls, x=0, y=0, **fields):
        return layer(name, inst(self.frame, name, cls, x=x, y=y, **fields), key(self.frame + 1))

    def drawn(self, graphic, **fields):
        return layer(graphic, key(self.frame, graphic=graphic, **fields), key(self.frame + 1))

    def zone(self, name, x, y, w, h):
        """A hit zone from its top left, where the drawing is smaller than a finger."""
        return self.placed(name, "HP_ZONE", x, y, scale=[round(w / ZONE, 3), round(h / ZONE, 3)])

    def zone_around(self, name, cx, cy, w, h):
        return self.zone(name, cx - w / 2, cy - h / 2, w, h)


# Close-ups: a frame 1 to play on, a frame 2 once solved ------------------------

def dim_graphic(lib, name, colour="#101018", opacity=0.6):
    """The stage darkened behind a close-up."""
    return lib.graphic(name, STAGE_W, STAGE_H, rect(0, 0, STAGE_W, STAGE_H, colour, stroke=None, opacity=opacity))


def close_button(x, y, gone_when_solved=False):
    """The close-up's close button centred on (x, y); gone once solved where
    the close-up is left through its OK button alone."""
    keys = [inst(1, "close_btn", "CLOSE_BTN", x=x, y=y)]
    if gone_when_solved:
        keys.append(key(2))
    return layer("close", *keys)


def ok_button(x, y):
    """The OK button centred on (x, y), shown once solved."""
    return layer("ok", key(1), inst(2, "solved_puzzle_btn", "OK_BTN", x=x, y=y))


def caption(x, y, width, solved, hint=None, size=26, height=36):
    """A bold light line over a close-up's dark plate: the hint (name, text)
    while it is played, if any, and the solved (name, text) once solved."""
    place = dict(x=x, y=y, width=width, height=height, size=size, align="center", color=P["parchment"], bold=True)
    first = text_key(1, hint[0], value=hint[1], **place) if hint else key(1)
    return layer("caption", first, text_key(2, solved[0], value=solved[1], **place))
