"""The statue: a tall carved warrior on a stepped plinth, its banner in team colour.

It has its own small rig (the statue never walks): the plinth, the figure, its head and the
raised spear arm, so it can shake when struck and break apart.
"""
from motion import Motion
from shapes import OUTLINE, circle, ellipse, line, poly, rect, shade, star
from skeleton import SkeletonBuilder

STONE = {"friendly": "#aebbc8", "enemy": "#cdb494"}
BANNER = {"friendly": ("#3d7bd6", "#2fc0b0"), "enemy": ("#cc4630", "#f39a2c")}
GOLD = "#f0c13c"
LW = 0.03

BONES = [
    {"name": "root"},
    {"name": "plinth", "parent": "root"},
    {"name": "figure", "parent": "plinth", "y": 0.62},
    {"name": "head", "parent": "figure", "y": 1.82},
    {"name": "arm", "parent": "figure", "x": 0.22, "y": 1.6},
    {"name": "banner", "parent": "plinth", "x": 0.0, "y": 0.58},
]


def look(skin):
    stone = STONE[skin]
    cloth, trim = BANNER[skin]
    return {"stone": stone, "dark": shade(stone, 0.72), "light": shade(stone, 1.18), "cloth": cloth, "trim": trim}


def plinth(lk):
    s, d, li = lk["stone"], lk["dark"], lk["light"]
    return [rect((0, 0.1), (2.1, 0.22), 0.03, d, OUTLINE, LW),
            rect((0, 0.33), (1.8, 0.26), 0.03, s, OUTLINE, LW),
            rect((0, 0.55), (1.5, 0.2), 0.03, li, OUTLINE, LW),
            line([(-0.85, 0.21), (0.85, 0.21)], shade(s, 0.85), 0.02)]


def figure(lk):
    s, d, li = lk["stone"], lk["dark"], lk["light"]
    legs = [poly([(-0.32, 0.0), (-0.1, 0.0), (-0.08, 0.75), (-0.3, 0.75)], d, OUTLINE, LW),
            poly([(0.08, 0.0), (0.3, 0.0), (0.3, 0.75), (0.08, 0.75)], s, OUTLINE, LW)]
    body = [poly([(-0.42, 0.7), (0.42, 0.7), (0.46, 1.2), (0.4, 1.72), (0.14, 1.8), (-0.14, 1.8), (-0.4, 1.72),
                  (-0.46, 1.2)], s, OUTLINE, LW),
            poly([(-0.46, 0.7), (0.46, 0.7), (0.5, 1.0), (0.0, 0.92), (-0.5, 1.0)], li, OUTLINE, LW),
            line([(0.0, 1.75), (0.0, 1.2), (0.26, 1.0)], d, 0.025),
            line([(-0.3, 1.45), (0.3, 1.45)], d, 0.02)]
    shield = [ellipse((-0.48, 1.2), (0.3, 0.44), d, OUTLINE, LW), ellipse((-0.48, 1.2), (0.2, 0.32), s, OUTLINE, LW),
              circle((-0.48, 1.2), 0.07, li, OUTLINE, LW)]
    return legs + body + shield


def head(lk):
    s, d, li = lk["stone"], lk["dark"], lk["light"]
    return [rect((0, 0.06), (0.16, 0.14), 0.03, d, OUTLINE, LW),
            circle((0.02, 0.3), 0.22, s, OUTLINE, LW),
            poly([(-0.22, 0.34), (0.0, 0.62), (0.24, 0.36), (0.26, 0.3), (-0.24, 0.3)], li, OUTLINE, LW),
            poly([(-0.05, 0.58), (-0.3, 0.82), (-0.02, 0.72), (0.16, 0.9), (0.1, 0.56)], d, OUTLINE, LW),
            line([(0.1, 0.3), (0.2, 0.28)], d, 0.02), line([(0.12, 0.16), (0.2, 0.16)], d, 0.015)]


def arm(lk):
    s, d, li = lk["stone"], lk["dark"], lk["light"]
    return [poly([(-0.09, 0.0), (0.11, 0.02), (0.2, 0.62), (0.02, 0.64)], s, OUTLINE, LW),
            circle((0.12, 0.66), 0.1, li, OUTLINE, LW),
            rect((0.12, 0.6), (0.07, 1.9), 0.02, d, OUTLINE, LW),
            poly([(0.06, 1.5), (0.12, 1.82), (0.18, 1.5), (0.12, 1.44)], li, OUTLINE, LW)]


def banner(lk):
    cloth, trim = lk["cloth"], lk["trim"]
    return [poly([(-0.34, 0.0), (0.34, 0.0), (0.3, -0.36), (0.0, -0.46), (-0.3, -0.36)], cloth, OUTLINE, LW),
            poly(star((0.0, -0.2), 0.12, 0.05), trim, OUTLINE, LW * 0.6),
            line([(-0.36, 0.0), (0.36, 0.0)], GOLD, 0.04)]


def crowns(level):
    base = 2.4 + 0.62
    pts = [(-0.2, base)]
    for i in range(level + 2):
        x0 = -0.2 + i * 0.4 / (level + 2)
        pts += [(x0 + 0.2 / (level + 2), base + 0.16 + 0.03 * level), (x0 + 0.4 / (level + 2), base + 0.02)]
    return [poly(pts + [(0.2, base - 0.05), (-0.2, base - 0.05)], GOLD, OUTLINE, LW)]


def sash(colour):
    return [poly([(-0.42, 1.62), (-0.3, 1.74), (0.44, 0.98), (0.36, 0.86)], colour, OUTLINE, LW)]


def turret():
    return [rect((0.95, 0.9), (0.5, 0.7), 0.04, "#8a6a4a", OUTLINE, LW),
            poly([(0.65, 1.25), (1.25, 1.25), (1.15, 1.45), (0.75, 1.45)], "#6a4a2a", OUTLINE, LW),
            rect((0.95, 0.9), (0.12, 0.22), 0.03, "#2a1a10")]


def build():
    b = SkeletonBuilder(BONES)
    for name, bone, setup in [("shadow", "root", "shadow"), ("plinth", "plinth", "plinth"), ("banner", "banner", "banner"),
                              ("figure", "figure", "figure"), ("sash", "figure", None), ("arm", "arm", "arm"),
                              ("head", "head", "head"), ("crown", "head", None), ("turret", "plinth", None),
                              ("Swoosh", "root", None), ("root", "root", None)]:
        b.slot(name, bone, setup)
    b.attachment("shadow", "shadow", lambda lk: [ellipse((0, 0), (1.2, 0.12), "#00000040")])
    b.attachment("plinth", "plinth", plinth)
    b.attachment("banner", "banner", banner)
    b.attachment("figure", "figure", figure)
    b.attachment("arm", "arm", arm)
    b.attachment("head", "head", head)
    for level in range(1, 4):
        b.attachment("crown", "crown%d" % level, lambda lk, level=level: [dict(s) for s in _crown_on_head(level)])
    b.attachment("sash", "sash", lambda lk: sash(lk["trim"]))
    b.attachment("turret", "turret", lambda lk: turret())
    b.attachment("root", "Starwdropshadow",
                 lambda lk: [poly(star((0.0, 3.6), 0.18, 0.08), "#ffd94a", OUTLINE, LW)])
    b.attachment("root", "StarEnemy", lambda lk: [poly(star((0.0, 3.6), 0.18, 0.08), "#e0403a", OUTLINE, LW)])
    b.skin("friendly", look("friendly")).skin("enemy", look("enemy"))
    b.event("ExplosionParticleEffect").event("SwitchGiantWithSkeletonUnit")
    stand = Motion(3.0).key(0, {"banner": 0}).key(1.5, {"banner": 4}).key(3.0, {"banner": 0})
    b.animation("Statue-Stand", stand)
    hit = Motion(0.4).key(0, {}).key(0.05, {"figure": -1.5, "figure.t": (0.02, 0)}, "out")
    hit.key(0.15, {"figure": 1.0}).key(0.4, {})
    b.animation("Statue-Hit", hit)
    brk = Motion(2.4)
    brk.key(0, {}).key(0.3, {"figure": -2, "figure.t": (0.03, 0)}).key(0.5, {"figure": 2, "figure.t": (-0.03, 0)})
    brk.key(0.7, {"figure": -3}, "in")
    brk.key(1.3, {"figure": -12, "figure.t": (0.1, -0.4), "head": 40, "head.t": (-0.3, -1.6), "arm": 70,
                  "arm.t": (0.4, -1.2), "banner": 30}, "out")
    brk.key(2.4, {"figure": -14, "figure.t": (0.12, -0.45), "head": 60, "head.t": (-0.5, -1.75), "arm": 85,
                  "arm.t": (0.6, -1.3), "banner": 34})
    brk.event(0.7, "ExplosionParticleEffect").event(1.3, "SwitchGiantWithSkeletonUnit")
    b.animation("Statue-Break", brk)
    return b


def _crown_on_head(level):
    # The crown sits on the carved head; drawn in head space.
    shapes = crowns(level)
    for s in shapes:
        s["points"] = [[x, y - 2.4 - 0.62 + 0.5] for x, y in s["points"]]
    return shapes
