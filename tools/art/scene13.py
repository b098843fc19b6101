#!/usr/bin/env python3
"""Draws scene 13, the wizard's hall and the spell-card battle:
assets/HRX_Android/parts/scene13.json and its graphics in graphics/scene13/.

The hero and the princess stand on the left, she behind him by the doorway
so that the wizard's bolt strikes him alone; the wizard on the right, the
six spell cards in a band along the bottom and the two life meters at the
top (the hero's hearts on the left, the wizard's orbs on the right).

The wizard's timeline, to the frames the code relies on: he stands on 1;
casts from 2 to 59, his spell bubble showing the spell from 10 with a bar
under it running out by 59; is hit from 60 to 74; laughs from 75 to 90,
a bolt flying at the hero; collapses from 91 to 125. The hero walks to the
doorway on the left from 2 to 45, the princess into it ahead of him, to 55.

Each card carries its word, and in its corner the small picture of the
spell it beats, struck through (water on fire, fire on wood, wood on water, shield on sword,
hammer on shield, sword on hammer), so that the card answering the spell in
the bubble is found by its picture within the few seconds given.

Run from anywhere: python3 tools/art/scene13.py
"""

import os

from common import (ASSETS, OUTLINE, STAGE_H, STAGE_W, P, Library, SceneFrame, circle, ellipse, group, inst, key,
                    layer, line, path, poly, rect, star, text_key, wizard)

MOVIE = os.path.join(ASSETS, "HRX_Android")
FOLDER = "scene13"
F = 31  # the scene's frame on GameTimeline

PURPLE, PURPLE_DARK, PURPLE_DEEP = "#5d3a78", "#472b5e", "#2f1c40"
GOLD, GOLD_DARK = P["quarters_gold"], "#a97f22"
FLOOR_Y = 440
HERO_X, PRINCESS_X, WIZARD_X = 215, 95, 760
DOOR_X = 70
SPELL_AT = (-170, -230)  # the spell bubble, from the wizard's feet
CARD_W, CARD_H = 124, 164
CARD_Y = 462
CARD_XS = [92 + i * (CARD_W + 20) for i in range(6)]  # clear of the reveal button bottom left

# The six pictures, each drawn around (0, 0) within about 90 across.
SPELLS = ["fire", "water", "wood", "sword", "shield", "hammer"]
CARDS = [("s13_water_card", "S13_WATER_CARD", "water", "Water"),
         ("s13_fire_card", "S13_FIRE_CARD", "fire", "Fire"),
         ("s13_wood_card", "S13_WOOD_CARD", "wood", "Wood"),
         ("s13_shield_card", "S13_SHIELD_CARD", "shield", "Shield"),
         ("s13_hammer_card", "S13_HAMMER_CARD", "hammer", "Hammer"),
         ("s13_sword_card", "S13_SWORD_CARD", "sword", "Sword")]
BEATS = {"water": "fire", "fire": "wood", "wood": "water", "shield": "sword", "hammer": "shield", "sword": "hammer"}


def fire():
    b = path("M0 44 C-38 44 -44 10 -26 -12 C-22 2 -14 6 -10 0 C-16 -22 -4 -40 8 -48 C6 -30 30 -20 32 4 "
             "C34 26 22 44 0 44 Z", "#e8452c")
    b += path("M0 40 C-18 40 -22 22 -12 8 C-8 16 -2 16 0 10 C2 -2 10 -10 14 -14 C14 0 24 10 22 22 "
              "C20 34 12 40 0 40 Z", "#f6a623", sw=2.5)
    b += path("M0 38 C-8 38 -10 28 -4 22 C0 26 4 24 6 18 C10 24 10 36 0 38 Z", "#ffe27a", sw=2)
    return b


def water():
    b = path("M0 -46 C14 -22 34 0 34 18 C34 38 18 48 0 48 C-18 48 -34 38 -34 18 C-34 0 -14 -22 0 -46 Z",
             P["water"])
    b += path("M-18 14 C-18 26 -10 34 0 36", "none", "#dff3ff", 5)
    b += path("M-46 40 Q-36 32 -26 40", "none", "#2f7fb8", 4) + path("M26 40 Q36 32 46 40", "none", "#2f7fb8", 4)
    return b


def wood():
    b = rect(-44, -6, 88, 36, P["wood"], rx=8)
    b += ellipse(44, 12, 12, 18, "#d9a868") + ellipse(44, 12, 5, 8, "none", P["wood_dark"], 2.5)
    b += line(-34, 6, 20, 6, P["wood_dark"], 3) + line(-30, 18, 26, 18, P["wood_dark"], 3)
    b += path("M-20 -6 C-26 -30 -8 -44 8 -46 C6 -30 -2 -16 -20 -6 Z", P["grass"], sw=3)
    b += path("M-16 -10 C-10 -26 0 -34 4 -40", "none", P["grass_dark"], 2.5)
    return b


def sword():
    b = poly([(0, -50), (9, -38), (9, 18), (-9, 18), (-9, -38)], "#d7dde3")
    b += line(0, -40, 0, 14, "#9aa3ab", 3)
    b += rect(-28, 18, 56, 10, GOLD, rx=4, sw=3)
    b += rect(-6, 28, 12, 18, P["wood_dark"], rx=3, sw=3) + circle(0, 50, 7, GOLD, sw=3)
    return b


def shield():
    b = path("M0 -46 L38 -34 Q40 14 0 48 Q-40 14 -38 -34 Z", "#3f6fb8")
    b += path("M0 -36 L28 -27 Q30 10 0 36 Q-30 10 -28 -27 Z", "none", GOLD, 5)
    b += star(0, -2, 16, 7, GOLD, sw=2.5)
    return b


def hammer():
    b = rect(-7, -16, 14, 66, P["wood"], rx=4)
    b += rect(-40, -44, 80, 34, P["iron"], rx=6)
    b += line(-40, -36, 40, -36, "#c3c9ce", 3) + rect(-46, -40, 8, 26, "#6b7176", rx=2, sw=2.5)
    return b


PICTURES = {"fire": fire, "water": water, "wood": wood, "sword": sword, "shield": shield, "hammer": hammer}


def hall(lib):
    w, h = STAGE_W, STAGE_H
    b = rect(0, 0, w, h, PURPLE, stroke=None)
    for i, x in enumerate(range(0, w, 80)):
        for j, y in enumerate(range(20, FLOOR_Y, 44)):
            b += rect(x + (40 if j % 2 else 0) - 40, y, 80, 44, "none", stroke=PURPLE_DARK, sw=2)
    b += rect(0, 0, w, 16, GOLD, stroke=None)
    # Pillars with gold bands and the wizard's banner between them.
    for x in (380, 560):
        b += rect(x, 90, 46, FLOOR_Y - 90, PURPLE_DARK, sw=3)
        b += rect(x - 6, 90, 58, 16, GOLD, sw=3) + rect(x - 6, FLOOR_Y - 20, 58, 20, GOLD, sw=3)
    b += path("M430 100 L556 100 L556 300 L493 270 L430 300 Z", "#7e2f5a")
    b += star(493, 190, 34, 14, GOLD, sw=3)
    # Tall windows with the night sky.
    for x in (250, 660):
        b += path(f"M{x} 300 L{x} 170 Q{x + 40} 120 {x + 80} 170 L{x + 80} 300 Z", P["night"])
        b += line(x + 40, 140, x + 40, 300, PURPLE_DEEP, 5) + line(x, 235, x + 80, 235, PURPLE_DEEP, 5)
        b += star(x + 20, 190, 6, 2.5, GOLD, sw=1) + star(x + 60, 270, 5, 2, GOLD, sw=1)
    # The doorway out, on the left.
    b += path(f"M{DOOR_X - 56} {FLOOR_Y} L{DOOR_X - 56} 250 Q{DOOR_X} 180 {DOOR_X + 56} 250 L{DOOR_X + 56} "
              f"{FLOOR_Y} Z", "#1a1024")
    b += path(f"M{DOOR_X - 56} {FLOOR_Y} L{DOOR_X - 56} 250 Q{DOOR_X} 180 {DOOR_X + 56} 250 L{DOOR_X + 56} "
              f"{FLOOR_Y}", "none", GOLD, 8)
    # The floor, and the dark band the cards lie on.
    b += rect(-4, FLOOR_Y, w + 8, h - FLOOR_Y + 4, "#3d2752")
    for x in range(0, w, 96):
        b += line(x, FLOOR_Y, x - 40, CARD_Y - 10, PURPLE_DEEP, 2)
    b += rect(-4, CARD_Y - 10, w + 8, h - CARD_Y + 14, PURPLE_DEEP)
    b += line(0, CARD_Y - 10, w, CARD_Y - 10, GOLD_DARK, 4)
    lib.graphic("s13_hall", w, h, b)


def bubble(lib):
    b = circle(70, 70, 64, "#f6ecd2", stroke=GOLD_DARK, sw=5)
    b += path("M108 122 L132 150 L92 130 Z", "#f6ecd2", stroke=GOLD_DARK, sw=4)
    lib.graphic("s13_spell_bubble", 140, 156, b, origin=(70, 70))
    for name, draw in PICTURES.items():
        lib.graphic(f"s13_spell_{name}", 120, 120, group(draw(), 60, 60), origin=(60, 60))
    lib.labelled("S13_WIZARD_SPELL", [(name, f"s13_spell_{name}") for name in SPELLS])
    # The time left to answer, running out under the bubble.
    lib.graphic("s13_time_bar", 140, 16, rect(2, 2, 136, 12, P["warm"], rx=6, sw=2.5), origin=(0, 8))


def wizard_poses(lib):
    def fig(name, body, w=260, h=300, feet=(130, 290)):
        lib.figure(name, w, h, body, feet)

    fig("s13_wizard_stand", wizard())
    casting = wizard()
    casting += circle(56, -156, 22, "#9be7ff", opacity=0.5, stroke=None) + star(56, -156, 14, 6, "#ffffff", sw=1.5)
    for x1, y1, x2, y2 in ((-22, -96, -60, -150), (22, -96, 48, -140)):
        casting += line(x1, y1, x2, y2, OUTLINE, 15) + line(x1, y1, x2, y2, P["wizard"], 8)
    casting += circle(-60, -150, 8, "#cfe3c0", sw=3) + circle(-70, -168, 10, "#9be7ff", sw=2)
    fig("s13_wizard_cast", casting)
    hit = group(wizard(), 0, 0, rotate=12)
    hit += star(-20, -130, 44, 18, "#fff07a", sw=3) + star(-20, -130, 22, 9, "#ffffff", sw=2)
    fig("s13_wizard_hit", hit)
    laugh = wizard()
    laugh += ellipse(0, -114, 9, 7, OUTLINE, stroke=None)
    laugh += path("M-12 -136 Q-6 -142 -2 -136 M2 -136 Q6 -142 12 -136", "none", sw=3)
    fig("s13_wizard_laugh", laugh)
    fallen = group(wizard(), 0, 0, rotate=80)
    fig("s13_wizard_fallen", fallen, w=320, h=220, feet=(40, 160))
    bolt = poly([(0, 0), (-120, -30), (-150, 0), (-300, -40), (-330, -10), (-520, -50), (-330, 14), (-300, -16),
                 (-150, 26), (-120, -6)], "#c38bff", sw=3)
    lib.graphic("s13_bolt", 540, 100, group(bolt, 530, 60), origin=(530, 60))


def wizard_clip(lib):
    """WIZARD: 1 stand; 2-59 cast (the spell from 10); 60-74 hit; 75-90 laugh; 91-125 collapse."""
    pose = layer("pose", key(1, graphic="s13_wizard_stand"), key(2, graphic="s13_wizard_cast"),
                 key(60, graphic="s13_wizard_hit"), key(75, graphic="s13_wizard_laugh"),
                 key(91, graphic="s13_wizard_hit", tween=True),
                 key(110, graphic="s13_wizard_hit", alpha=0.6),
                 key(111, graphic="s13_wizard_fallen", x=-150, y=-30), key(125, graphic="s13_wizard_fallen", x=-150, y=-30))
    sx, sy = SPELL_AT
    bubble_layer = layer("bubble", key(1), key(10, graphic="s13_spell_bubble", x=sx, y=sy), key(60))
    spell = dict(instance="s13_wizard_spell", **{"class": "S13_WIZARD_SPELL"}, x=sx, y=sy)
    spell_layer = layer("spell", key(1, alpha=0, **spell), key(10, alpha=1, **spell), key(60, alpha=0, **spell))
    bar = dict(graphic="s13_time_bar", x=sx - 70, y=sy + 88)
    time_layer = layer("time", key(1), key(10, scale=[1, 1], tween=True, **bar), key(59, scale=[0.04, 1], **bar),
                       key(60))
    # The bolt ends on the hero's chest.
    bolt_layer = layer("bolt", key(1), key(76, graphic="s13_bolt", x=-70, y=-78, scale=[0.28, 1], tween=True),
                       key(82, graphic="s13_bolt", x=-70, y=-78, scale=[0.92, 1]), key(86))
    lib.clip("WIZARD", frames=125,
             labels={"no_action": 1, "cast_spell": 2, "hit": 60, "haha": 75, "defeat": 91},
             layers=[pose, bolt_layer, bubble_layer, time_layer, spell_layer])


def card_art(lib):
    for name, cls, picture, word in CARDS:
        b = rect(3, 3, CARD_W - 6, CARD_H - 6, "#f6ecd2", rx=14, stroke=GOLD_DARK, sw=5)
        b += rect(12, 12, CARD_W - 24, CARD_W - 24, "#ffffff", rx=10, stroke=GOLD, sw=3)
        b += group(PICTURES[picture](), CARD_W / 2, 12 + (CARD_W - 24) / 2, scale=0.92)
        # The spell it beats, struck through as on a sign that forbids it.
        bx, by, r = CARD_W - 22, 22, 21
        b += circle(bx, by, r, "#ffffff", stroke=P["stop"], sw=4)
        b += group(PICTURES[BEATS[picture]](), bx, by, scale=0.32)
        b += line(bx - r * 0.7, by - r * 0.7, bx + r * 0.7, by + r * 0.7, P["stop"], 4)
        lib.graphic(f"{name}_face", CARD_W, CARD_H, b)
        lib.clip(cls, layers=[layer("face", key(1, graphic=f"{name}_face")),
                              layer("word", text_key(1, f"{name}_word", 4, CARD_H - 46, CARD_W - 8, 36, size=24,
                                                     align="center", bold=True, value=word))])


def heart(x, y, r, fill):
    return path(f"M{x} {y + r} C{x - r * 2} {y - r * 0.2} {x - r} {y - r * 1.4} {x} {y - r * 0.5} "
                f"C{x + r} {y - r * 1.4} {x + r * 2} {y - r * 0.2} {x} {y + r} Z", fill, sw=2.5)


def meters(lib):
    """Frame n of a meter shows n lives: the hero's red hearts, the wizard's violet orbs."""
    def plate(name, w, body):
        b = rect(2, 2, w - 4, 56, "#f6ecd2", rx=14, stroke=GOLD_DARK, sw=4) + body
        return lib.graphic(name, w, 60, b)

    hearts, orbs = [], []
    for n in range(1, 9):
        body = circle(34, 30, 22, P["tunic"], sw=3) + circle(34, 22, 9, P["skin"], sw=2.5)
        body += "".join(heart(76 + i * 34, 28, 12, P["stop"] if i < n else "#d9c9a8") for i in range(8))
        hearts.append(plate(f"s13_hero_life_{n}", 360, body))
    for n in range(1, 11):
        body = "".join(circle(28 + i * 32, 30, 12, P["wizard"] if i < n else "#d9c9a8", sw=2.5) for i in range(10))
        body += star(28 + 10 * 32 + 6, 30, 20, 8, P["wizard_dark"], sw=2.5)
        orbs.append(plate(f"s13_wizard_life_{n}", 380, body))
    for cls, frames in (("S13_HERO_LIFE", hearts), ("S13_WIZARD_LIFE", orbs)):
        lib.clip(cls, frames=len(frames), actions={i + 1: "stop" for i in range(len(frames))},
                 layers=[layer("lives", *[key(i + 1, graphic=g) for i, g in enumerate(frames)])])


def walks(lib):
    hero = [inst(1, "hero", "HERO", x=HERO_X, y=FLOOR_Y, scale=0.9),
            inst(2, "hero", "HERO", x=HERO_X, y=FLOOR_Y, scale=0.9, tween=True),
            inst(40, "hero", "HERO", x=DOOR_X + 40, y=FLOOR_Y, scale=0.9, tween=True),
            inst(45, "hero", "HERO", x=DOOR_X + 40, y=FLOOR_Y, scale=0.9, alpha=0.55)]
    lib.clip("S13_HERO_ANIM", frames=45, labels={"no_action": 1, "action1": 2}, layers=[layer("hero", *hero)])
    princess = [inst(1, "princess", "PRINCESS", x=PRINCESS_X, y=FLOOR_Y, scale=0.85),
                inst(2, "princess", "PRINCESS", x=PRINCESS_X, y=FLOOR_Y, scale=0.85, tween=True),
                inst(52, "princess", "PRINCESS", x=DOOR_X - 10, y=FLOOR_Y, scale=0.85, tween=True),
                inst(55, "princess", "PRINCESS", x=DOOR_X - 10, y=FLOOR_Y, scale=0.85, alpha=0.7)]
    lib.clip("S13_PRINCESS_ANIM", frames=55, labels={"no_action": 1, "action1": 2},
             layers=[layer("princess", *princess)])


def scene(lib):
    frame = SceneFrame(F)
    placed = frame.placed
    layers = [layer("hall", key(F, graphic="s13_hall"), key(F + 1)),
              placed("s13_wizard", "WIZARD", WIZARD_X, FLOOR_Y),
              placed("s13_princess_anim", "S13_PRINCESS_ANIM"),
              placed("s13_hero_anim", "S13_HERO_ANIM"),
              placed("s13_hero_life", "S13_HERO_LIFE", 16, 26),
              placed("s13_wizard_life", "S13_WIZARD_LIFE", STAGE_W - 506, 26)]
    layers += [placed(name, cls, x, CARD_Y) for (name, cls, _, _), x in zip(CARDS, CARD_XS)]
    lib.extend["GameTimeline"] = {"layers": layers}


def main():
    lib = Library(MOVIE, FOLDER)
    for build in (hall, bubble, wizard_poses, wizard_clip, card_art, meters, walks, scene):
        build(lib)
    lib.write("parts/scene13.json")


if __name__ == "__main__":
    main()
