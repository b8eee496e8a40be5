"""The statue each side defends: a stone warrior on a stepped plinth between two fire bowls.

The friendly monument is cool grey stone with blue cloth and an ice-blue fire; the enemy's is
warm sandstone with red cloth and an orange fire. Both carry their side's emblem (a star of
the north, a burning sun) on the shield and on the banner that hangs from the plinth.

Its own small rig (it never walks): the plinth with the banner and the fire bowls' flames;
the figure with head, spear arm (with its pennant) and shield, so it can shake when struck
and break apart. Drawings are in the space of their bone, which is never turned in the
setup pose; `POSITIONS` gives every bone's place on the statue (feet of the plinth at 0).
"""
import math

from motion import Motion
from shapes import OUTLINE, circle, ellipse, line, poly, rect, shade, star
from skeleton import SkeletonBuilder

LW = 0.03
GOLD = "#e8bb3a"

LOOKS = {
    "friendly": {"stone": "#aebbc9", "cloth": "#2f62b6", "trim": "#8fd6e8", "emblem": "#eef6fb",
                 "fire": "#6fcfff", "core": "#e8fbff", "emblemShape": "star"},
    "enemy": {"stone": "#c7a983", "cloth": "#b8332a", "trim": "#f2a23a", "emblem": "#ffd98a",
              "fire": "#ff8a2a", "core": "#ffe7a0", "emblemShape": "sun"},
}

# The figure's crest stays under the health bar, which the statue's collider puts 3.65 up.
PLINTH_TOP = 1.05
BONES = [
    {"name": "root"},
    {"name": "plinth", "parent": "root"},
    {"name": "banner", "parent": "plinth", "y": 0.8},
    {"name": "flame1", "parent": "plinth", "x": -1.12, "y": 0.64},
    {"name": "flame2", "parent": "plinth", "x": 1.12, "y": 0.64},
    {"name": "figure", "parent": "plinth", "y": PLINTH_TOP},
    {"name": "head", "parent": "figure", "x": 0.02, "y": 1.95},
    {"name": "arm", "parent": "figure", "x": -0.2, "y": 1.84},
    {"name": "flag", "parent": "arm", "x": -0.32, "y": 1.08},
    {"name": "shield", "parent": "figure", "x": 0.34, "y": 1.38},
]


def _positions():
    out = {}
    for b in BONES:
        px, py = out[b["parent"]] if "parent" in b else (0.0, 0.0)
        out[b["name"]] = (px + b.get("x", 0.0), py + b.get("y", 0.0))
    return out


POSITIONS = _positions()


def look(skin):
    lk = dict(LOOKS[skin])
    s = lk["stone"]
    lk.update(light=shade(s, 1.2), dark=shade(s, 0.8), deep=shade(s, 0.62), clothDark=shade(lk["cloth"], 0.7))
    return lk


def emblem(lk, centre, size):
    """The side's sign: an eight-pointed star (friendly) or a sun with flame rays (enemy)."""
    cx, cy = centre
    if lk["emblemShape"] == "star":
        return [poly(star(centre, size, size * 0.32, 8), lk["emblem"], OUTLINE, LW * 0.6),
                circle(centre, size * 0.22, lk["trim"], OUTLINE, LW * 0.5)]
    rays = []
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        c, s = math.cos(a), math.sin(a)
        rays.append(poly([(cx + c * size * 0.45 - s * size * 0.16, cy + s * size * 0.45 + c * size * 0.16),
                          (cx + c * size, cy + s * size),
                          (cx + c * size * 0.45 + s * size * 0.16, cy + s * size * 0.45 - c * size * 0.16)],
                         lk["emblem"], OUTLINE, LW * 0.5))
    return rays + [circle(centre, size * 0.5, lk["emblem"], OUTLINE, LW * 0.6),
                   circle(centre, size * 0.26, lk["trim"])]


# ---- the plinth ------------------------------------------------------------------------------

def plinth(lk):
    s, li, d, dp = lk["stone"], lk["light"], lk["dark"], lk["deep"]
    shapes = [rect((0, 0.12), (2.5, 0.21), 0.03, d, OUTLINE, LW),
              rect((0, 0.52), (2.0, 0.64), 0.02, s, OUTLINE, LW),
              rect((0, 0.52), (1.72, 0.46), 0.02, shade(s, 0.92), d, LW * 0.7),
              rect((0, 0.9), (2.2, 0.14), 0.03, li, OUTLINE, LW),
              rect((0, 1.01), (1.76, 0.1), 0.02, s, OUTLINE, LW)]
    # Joints of the stone blocks.
    for x in (-0.62, 0.62):
        shapes.append(line([(x, 0.29), (x, 0.75)], d, 0.018))
    shapes.append(line([(-1.18, 0.12), (1.18, 0.12)], dp, 0.015))
    # The carved band of laurel on the cornice.
    for i in range(9):
        x = -0.8 + i * 0.2
        shapes.append(ellipse((x, 0.9), (0.06, 0.03), shade(li, 0.9)))
    return shapes


def brazier(lk, x):
    s, d, dp = lk["stone"], lk["dark"], lk["deep"]
    return [rect((x, 0.36), (0.16, 0.3), 0.02, d, OUTLINE, LW),
            poly([(x - 0.2, 0.64), (x + 0.2, 0.64), (x + 0.12, 0.5), (x - 0.12, 0.5)], s, OUTLINE, LW),
            rect((x, 0.645), (0.44, 0.05), 0.02, dp, OUTLINE, LW * 0.8)]


def flame(lk):
    return [poly([(-0.15, 0.0), (-0.17, 0.12), (-0.08, 0.3), (-0.07, 0.2), (0.0, 0.46), (0.05, 0.26),
                  (0.1, 0.34), (0.17, 0.1), (0.14, 0.0)], lk["fire"], OUTLINE, LW * 0.7),
            poly([(-0.08, 0.0), (-0.08, 0.1), (-0.02, 0.24), (0.04, 0.14), (0.08, 0.05), (0.06, 0.0)], lk["core"])]


def banner(lk):
    cloth, dark, trim = lk["cloth"], lk["clothDark"], lk["trim"]
    return [rect((0, 0.0), (0.9, 0.06), 0.02, GOLD, OUTLINE, LW),
            poly([(-0.34, 0.0), (0.34, 0.0), (0.34, -0.56), (0.0, -0.42), (-0.34, -0.56)], cloth, OUTLINE, LW),
            poly([(0.19, 0.0), (0.34, 0.0), (0.34, -0.56), (0.19, -0.49)], dark),
            line([(-0.27, -0.06), (-0.27, -0.45), (0.0, -0.34), (0.27, -0.45), (0.27, -0.06)], trim, 0.025)] + \
        emblem(lk, (0.0, -0.21), 0.14)


def turret(lk):
    """The bolt thrower the turret power mounts on the plinth's front corner: a post, a stock
    aimed at the enemy, a bow with its string drawn and a bolt with an iron head."""
    wood, dark, metal = "#8a6238", "#5c3f22", "#4d5560"
    top = PLINTH_TOP
    return [poly([(0.78, top), (1.12, top), (1.02, top + 0.1), (0.88, top + 0.1)], dark, OUTLINE, LW),
            rect((0.95, top + 0.3), (0.12, 0.42), 0.02, wood, OUTLINE, LW),
            poly([(0.5, top + 0.5), (1.34, top + 0.6), (1.34, top + 0.7), (0.5, top + 0.62)], wood, OUTLINE, LW),
            line([(1.16, top + 1.02), (1.3, top + 0.66), (1.16, top + 0.26)], dark, 0.06),
            line([(1.16, top + 1.02), (0.72, top + 0.62), (1.16, top + 0.26)], "#e8e2d0", 0.015),
            line([(0.7, top + 0.66), (1.42, top + 0.7)], GOLD, 0.025),
            poly([(1.42, top + 0.74), (1.56, top + 0.7), (1.42, top + 0.66)], metal, OUTLINE, LW * 0.8),
            circle((0.95, top + 0.56), 0.04, metal, OUTLINE, LW * 0.6)]


# ---- the figure ------------------------------------------------------------------------------

def figure(lk):
    s, li, d, dp = lk["stone"], lk["light"], lk["dark"], lk["deep"]
    cloak = poly([(-0.06, 1.94), (-0.34, 1.86), (-0.52, 1.2), (-0.66, 0.12), (-0.2, 0.06), (-0.1, 0.9)], dp,
                 OUTLINE, LW)
    legs = [poly([(-0.2, 1.0), (0.0, 1.0), (-0.12, 0.14), (-0.3, 0.14)], d, OUTLINE, LW),
            rect((-0.23, 0.07), (0.3, 0.14), 0.04, dp, OUTLINE, LW),
            poly([(0.0, 1.0), (0.22, 1.0), (0.27, 0.14), (0.07, 0.14)], s, OUTLINE, LW),
            poly([(0.08, 0.62), (0.26, 0.62), (0.27, 0.2), (0.09, 0.2)], li, OUTLINE, LW * 0.8),
            rect((0.2, 0.07), (0.34, 0.14), 0.04, d, OUTLINE, LW)]
    skirt = [poly([(-0.3, 1.14), (0.32, 1.14), (0.4, 0.72), (-0.36, 0.72)], d, OUTLINE, LW)] + \
        [line([(x, 1.12), (x * 1.18, 0.74)], dp, 0.02) for x in (-0.18, -0.04, 0.1, 0.24)]
    torso = [poly([(-0.27, 1.12), (0.27, 1.12), (0.36, 1.5), (0.34, 1.82), (0.16, 1.94), (-0.18, 1.94), (-0.34, 1.84),
                   (-0.32, 1.4)], s, OUTLINE, LW),
             poly([(0.02, 1.86), (0.3, 1.78), (0.33, 1.5), (0.22, 1.3), (0.06, 1.4)], li),
             line([(-0.2, 1.5), (0.05, 1.42), (0.3, 1.52)], d, 0.02),
             rect((0.0, 1.14), (0.62, 0.1), 0.02, dp, OUTLINE, LW),
             rect((0.12, 1.14), (0.1, 0.1), 0.01, GOLD, OUTLINE, LW * 0.6),
             ellipse((-0.24, 1.84), (0.16, 0.11), li, OUTLINE, LW)]
    return [cloak] + legs + skirt + torso


def head(lk):
    s, li, d, dp = lk["stone"], lk["light"], lk["dark"], lk["deep"]
    return [rect((0.0, 0.04), (0.16, 0.12), 0.03, d, OUTLINE, LW),
            # The crest of horsehair, painted in the side's colour.
            poly([(0.12, 0.36), (0.02, 0.48), (-0.16, 0.48), (-0.32, 0.36), (-0.4, 0.12), (-0.3, 0.14),
                  (-0.22, 0.32), (-0.08, 0.39)], lk["cloth"], OUTLINE, LW),
            circle((0.02, 0.22), 0.2, s, OUTLINE, LW),
            poly([(0.04, 0.24), (0.22, 0.24), (0.22, 0.04), (0.12, 0.0), (0.06, 0.12)], li, OUTLINE, LW),
            line([(0.12, 0.2), (0.21, 0.2)], dp, 0.03),
            poly([(-0.18, 0.22), (0.22, 0.26), (0.22, 0.31), (-0.18, 0.3)], d, OUTLINE, LW * 0.8),
            line([(-0.08, 0.2), (-0.02, 0.06)], d, 0.02)]


def arm(lk):
    """The near arm, bent, its hand round the planted spear behind the figure."""
    s, li, d = lk["stone"], lk["light"], lk["dark"]
    return [rect((-0.32, -0.34), (0.06, 3.0), 0.02, d, OUTLINE, LW),
            poly([(-0.32, 1.5), (-0.4, 1.28), (-0.32, 1.14), (-0.24, 1.28)], li, OUTLINE, LW),
            rect((-0.32, 1.14), (0.14, 0.05), 0.01, GOLD, OUTLINE, LW * 0.6),
            poly([(-0.1, 0.06), (0.06, -0.06), (-0.18, -0.32), (-0.32, -0.2)], s, OUTLINE, LW),
            poly([(-0.18, -0.32), (-0.32, -0.2), (-0.4, 0.02), (-0.24, 0.06)], li, OUTLINE, LW),
            circle((-0.32, 0.04), 0.08, s, OUTLINE, LW)]


def pennant(lk):
    cloth, dark, trim = lk["cloth"], lk["clothDark"], lk["trim"]
    return [poly([(0.0, 0.0), (-0.62, -0.06), (-0.46, -0.16), (-0.64, -0.28), (0.0, -0.34)], cloth, OUTLINE, LW),
            poly([(0.0, -0.22), (-0.56, -0.23), (-0.64, -0.28), (0.0, -0.34)], dark),
            line([(-0.05, -0.05), (-0.05, -0.29)], trim, 0.03)]


def shield(lk):
    s, li, d = lk["stone"], lk["light"], lk["dark"]
    outer = [(-0.3, 0.52), (0.3, 0.52), (0.32, 0.0), (0.16, -0.4), (0.0, -0.56), (-0.16, -0.4), (-0.32, 0.0)]
    inner = [(x * 0.8, y * 0.8 + 0.01) for x, y in outer]
    return [poly(outer, li, OUTLINE, LW), poly(inner, lk["cloth"], OUTLINE, LW * 0.8),
            poly([(0.0, 0.43), (0.24, 0.43), (0.25, 0.0), (0.13, -0.31), (0.0, -0.44)], lk["clothDark"])] + \
        emblem(lk, (0.0, 0.04), 0.2) + [line([(-0.3, 0.52), (0.3, 0.52)], d, 0.02)]


def cracks(lk):
    dp = shade(lk["deep"], 0.7)
    return [line([(0.1, 1.9), (0.0, 1.6), (0.14, 1.38), (0.02, 1.1)], dp, 0.03),
            line([(0.0, 1.6), (-0.2, 1.5)], dp, 0.02),
            line([(-0.12, 0.95), (-0.2, 0.6), (-0.14, 0.3)], dp, 0.025),
            line([(0.2, 0.8), (0.16, 0.45)], dp, 0.02)]


# ---- crowns and sashes (also the MainStatue's child pictures) --------------------------------

def crown(level):
    """The income crown of `level` (1-3) round the helmet, in head space: taller and richer."""
    n = level + 2
    w, base, h = 0.23 + 0.02 * level, 0.34, 0.12 + 0.03 * level
    points = [(-w, base)]
    for i in range(n):
        x0 = -w + 2 * w * i / n
        points += [(x0 + w / n, base + h), (x0 + 2 * w / n, base + 0.03)]
    points[-1] = (w, base)
    shapes = [poly(points + [(w, base - 0.07), (-w, base - 0.07)], GOLD, "#6b4b0c", 0.025)]
    gems = ["#d6303a", "#2f8fe0", "#3ab86a"][:level]
    for i, colour in enumerate(gems):
        shapes.append(circle((-0.1 + 0.1 * i, base - 0.035), 0.028, colour))
    return shapes


def sash(colour):
    """A sash from under the near shoulder to the shield's edge, in figure space."""
    return [poly([(-0.3, 1.64), (-0.22, 1.76), (0.06, 1.44), (0.06, 1.26)], colour, OUTLINE, 0.02),
            line([(-0.25, 1.68), (0.05, 1.35)], shade(colour, 0.8), 0.015)]


def in_statue_space(shapes, bone):
    """Shapes drawn in a bone's space moved to the statue's own space (setup pose)."""
    dx, dy = POSITIONS[bone]
    out = []
    for s in shapes:
        s = dict(s)
        if "points" in s:
            s["points"] = [[x + dx, y + dy] for x, y in s["points"]]
        if "center" in s:
            s["center"] = [s["center"][0] + dx, s["center"][1] + dy]
        out.append(s)
    return out


# ---- motions ---------------------------------------------------------------------------------

STAND = 3.0


def _idle(t):
    """Banner and pennant in the wind, the fires flickering: every part a whole number of
    cycles in STAND seconds, so the loop is seamless."""
    w = 2 * math.pi / STAND
    f = lambda k, phase: math.sin(k * w * t + phase)
    return {"banner": 1.6 * f(1, 0.0), "flag": 4.0 * f(2, 0.5) + 2.0 * f(3, 1.0),
            "flag.s": (1.0 + 0.05 * f(4, 0.3), 1.0),
            "flame1.s": (1.0 + 0.05 * f(5, 0.0), 1.0 + 0.14 * f(7, 0.0)),
            "flame2.s": (1.0 + 0.05 * f(6, 1.7), 1.0 + 0.14 * f(8, 2.1))}


def stand():
    m = Motion(STAND)
    steps = 24
    for i in range(steps + 1):
        m.key(STAND * i / steps, _idle(STAND * i / steps), "linear")
    return m


def hit():
    rest = _idle(0)
    m = Motion(0.4).key(0, rest)
    m.key(0.05, dict(rest, **{"figure": -1.2, "figure.t": (0.03, 0.0), "flame1.s": (1.2, 1.4), "flame2.s": (1.2, 1.4)}),
          "out")
    m.key(0.16, dict(rest, **{"figure": 0.8, "figure.t": (-0.015, 0.0)})).key(0.4, rest)
    return m


def brk():
    """Cracks run through the carving, it bursts (ExplosionParticleEffect), head, spear arm
    and shield fall and the fires go out (SwitchGiantWithSkeletonUnit as the pieces land)."""
    rest = _idle(0)
    m = Motion(2.4).key(0, rest)
    m.key(0.3, dict(rest, **{"figure": -1.5, "figure.t": (0.03, 0.0)}))
    m.key(0.5, dict(rest, **{"figure": 1.5, "figure.t": (-0.03, 0.0)}))
    m.key(0.7, dict(rest, **{"figure": -2.5, "head.t": (0.0, 0.08)}), "in")
    # Where the pieces come to rest (offsets in the figure's space): the helmet rolled onto its
    # side on the plinth, the spear flat on the ground in front, the shield leant on the base.
    fallen = {"figure": -4, "head": 80, "head.t": (0.6, -1.78), "arm": -90, "arm.t": (0.7, -3.11),
              "shield": -18, "shield.t": (0.66, -1.98), "banner": 10, "banner.t": (0.04, -0.3),
              "flag": 40, "flame1.s": (0.2, 0.1), "flame2.s": (0.2, 0.1)}
    m.key(1.3, fallen, "in")
    m.key(1.45, dict(fallen, **{"head": 92, "head.t": (0.68, -1.74), "shield": -22}), "out")
    m.key(2.4, dict(fallen, **{"head": 90, "head.t": (0.7, -1.78)}))
    m.attach(0.3, "cracks", "cracks")
    m.color(0.7, "flame1", "#ffffffff").color(1.3, "flame1", "#ffffff00")
    m.color(0.7, "flame2", "#ffffffff").color(1.3, "flame2", "#ffffff00")
    m.event(0.7, "ExplosionParticleEffect").event(1.3, "SwitchGiantWithSkeletonUnit")
    return m


def build():
    b = SkeletonBuilder(BONES)
    for name, bone, setup in [("shadow", "root", "shadow"), ("plinth", "plinth", "plinth"),
                              ("banner", "banner", "banner"), ("brazier", "plinth", "braziers"),
                              ("flame1", "flame1", "flame"), ("flame2", "flame2", "flame"),
                              ("turret", "plinth", None), ("figure", "figure", "figure"), ("cracks", "figure", None),
                              ("sash", "figure", None), ("arm", "arm", "arm"), ("flag", "flag", "pennant"),
                              ("head", "head", "head"), ("crown", "head", None), ("shield", "shield", "shield"),
                              ("root", "root", None)]:
        b.slot(name, bone, setup)
    b.attachment("shadow", "shadow", lambda lk: [ellipse((0, 0.0), (1.45, 0.14), "#00000040")])
    b.attachment("plinth", "plinth", plinth)
    b.attachment("banner", "banner", banner)
    b.attachment("brazier", "braziers", lambda lk: brazier(lk, -1.12) + brazier(lk, 1.12))
    b.attachment("flame1", "flame", flame)
    b.attachment("flame2", "flame", flame)
    b.attachment("turret", "turret", turret)
    b.attachment("arm", "arm", arm)
    b.attachment("flag", "pennant", pennant)
    b.attachment("figure", "figure", figure)
    b.attachment("cracks", "cracks", cracks)
    b.attachment("sash", "sash", lambda lk: sash(GOLD))
    b.attachment("head", "head", head)
    for level in range(1, 4):
        b.attachment("crown", "crown%d" % level, lambda lk, level=level: crown(level))
    b.attachment("shield", "shield", shield)
    top = POSITIONS["head"][1] + 0.75
    b.attachment("root", "Starwdropshadow",
                 lambda lk: [poly(star((0.02, top - 0.025), 0.18, 0.075), "#00000055"),
                             poly(star((0.0, top), 0.18, 0.075), "#ffd94a", OUTLINE, LW)])
    b.attachment("root", "StarEnemy", lambda lk: [poly(star((0.0, top), 0.18, 0.075), "#e0403a", OUTLINE, LW)])
    b.skin("friendly", look("friendly")).skin("enemy", look("enemy"))
    b.event("ExplosionParticleEffect").event("SwitchGiantWithSkeletonUnit")
    b.animation("Statue-Stand", stand())
    b.animation("Statue-Hit", hit())
    b.animation("Statue-Break", brk())
    return b
