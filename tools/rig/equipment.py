"""Weapons, headgear, shields, quivers and bags, one drawing per upgrade level.

Hand-held things are drawn for the near hand in the setup pose: the fist's centre is at
(0, -0.035 * size) and a grip runs along +x (a blade held up in a fist points at +x when the
forearm hangs down). Headgear is drawn around the head's centre above the neck. Back gear is
drawn around the torso bone's origin (the hip).
"""
import math

from shapes import OUTLINE, arc, circle, ellipse, line, poly, rect, shade, star

STEEL = "#c5ced8"
IRON = "#8e98a3"
BRONZE = "#c48a45"
GOLD = "#f0c13c"
WOOD = "#8a5a33"
DARKWOOD = "#5e3b22"
LEATHER = "#7b4f2c"
ICE = "#bfe8ff"


def _g(p):
    return (0.0, -0.035 * p.size)


def _s(p):
    return p.size


# Blades ----------------------------------------------------------------------------------------

SWORDS = [  # (blade length, blade, edge, guard, grip, pommel, glow)
    (0.62, BRONZE, shade(BRONZE, 1.3), DARKWOOD, LEATHER, BRONZE, None),
    (0.68, IRON, shade(IRON, 1.35), IRON, LEATHER, IRON, None),
    (0.74, STEEL, "#ffffff", STEEL, "#3c2a1c", STEEL, None),
    (0.78, STEEL, "#ffffff", GOLD, "#3c2a1c", GOLD, None),
    (0.84, "#e8f4ff", "#ffffff", GOLD, "#2a1d14", GOLD, "#8fd8ff"),
]


def sword(p, level=0, scale=1.0):
    s = _s(p) * scale
    gx, gy = _g(p)
    length, blade, edge, guard, grip, pommel, glow = SWORDS[min(level, len(SWORDS) - 1)]
    lw = p.line * scale
    b0 = 0.07 * s
    shapes = []
    if glow:
        shapes.append(poly([(gx + b0, gy - 0.07 * s), (gx + length * s, gy - 0.02 * s), (gx + (length + 0.1) * s, gy),
                            (gx + length * s, gy + 0.06 * s), (gx + b0, gy + 0.07 * s)], glow + "66"))
    shapes += [
        rect((gx - 0.03 * s, gy), (0.13 * s, 0.05 * s), 0.02 * s, grip, OUTLINE, lw),
        circle((gx - 0.1 * s, gy), 0.035 * s, pommel, OUTLINE, lw),
        poly([(gx + b0, gy - 0.038 * s), (gx + (length - 0.06) * s, gy - 0.032 * s), (gx + length * s, gy),
              (gx + (length - 0.06) * s, gy + 0.032 * s), (gx + b0, gy + 0.038 * s)], blade, OUTLINE, lw),
        line([(gx + b0 + 0.02 * s, gy + 0.008 * s), (gx + (length - 0.08) * s, gy + 0.006 * s)], edge, 0.014 * s),
        rect((gx + 0.055 * s, gy), (0.045 * s, 0.2 * s), 0.015 * s, guard, OUTLINE, lw),
    ]
    if level >= 3:
        shapes.append(circle((gx + 0.055 * s, gy), 0.025 * s, "#d23a3a" if level == 3 else "#4ad1ff", OUTLINE,
                             lw * 0.6))
    return shapes


def shortsword(p, colour=IRON, scale=0.8):
    s = _s(p) * scale
    gx, gy = _g(p)
    lw = p.line * scale
    return [rect((gx - 0.02 * s, gy), (0.12 * s, 0.05 * s), 0.02 * s, LEATHER, OUTLINE, lw),
            poly([(gx + 0.06 * s, gy - 0.045 * s), (gx + 0.5 * s, gy - 0.035 * s), (gx + 0.6 * s, gy),
                  (gx + 0.5 * s, gy + 0.035 * s), (gx + 0.06 * s, gy + 0.045 * s)], colour, OUTLINE, lw),
            rect((gx + 0.05 * s, gy), (0.04 * s, 0.17 * s), 0.01 * s, BRONZE, OUTLINE, lw)]


def rusty_blade(p):
    s = _s(p)
    gx, gy = _g(p)
    return [rect((gx - 0.02 * s, gy), (0.1 * s, 0.045 * s), 0.015 * s, "#5a4636", OUTLINE, p.line),
            poly([(gx + 0.05 * s, gy - 0.04 * s), (gx + 0.32 * s, gy - 0.05 * s), (gx + 0.42 * s, gy + 0.02 * s),
                  (gx + 0.3 * s, gy + 0.045 * s), (gx + 0.22 * s, gy + 0.02 * s), (gx + 0.05 * s, gy + 0.04 * s)],
                 "#9a7b62", OUTLINE, p.line)]


# Poles ---------------------------------------------------------------------------------------------

SPEARS = [  # (shaft, head, length of head, ribbon)
    (WOOD, BRONZE, 0.2, False),
    (WOOD, IRON, 0.24, False),
    (DARKWOOD, STEEL, 0.28, True),
    (DARKWOOD, STEEL, 0.32, True),
]


def spear(p, level, look):
    s = _s(p)
    gx, gy = _g(p)
    shaft, head, head_len, ribbon = SPEARS[min(level, len(SPEARS) - 1)]
    tip = 1.0 * s
    butt = -0.62 * s
    shapes = [rect((gx + (tip + butt) / 2 - head_len * s / 2, gy), (tip - butt - head_len * s, 0.045 * s), 0.02 * s,
                   shaft, OUTLINE, p.line),
              rect((gx + butt, gy), (0.06 * s, 0.06 * s), 0.015 * s, IRON, OUTLINE, p.line),
              poly([(gx + tip - head_len * s, gy - 0.055 * s), (gx + tip - head_len * 0.35 * s, gy - 0.05 * s),
                    (gx + tip, gy), (gx + tip - head_len * 0.35 * s, gy + 0.05 * s),
                    (gx + tip - head_len * s, gy + 0.055 * s)], head, OUTLINE, p.line),
              line([(gx + tip - head_len * 0.9 * s, gy), (gx + tip - 0.03 * s, gy)], shade(head, 1.3), 0.012 * s)]
    if ribbon:
        r = look["trim"]
        base = gx + tip - head_len * s - 0.02 * s
        shapes.append(poly([(base, gy + 0.02 * s), (base - 0.05 * s, gy + 0.16 * s), (base - 0.12 * s, gy + 0.14 * s),
                            (base - 0.04 * s, gy - 0.01 * s)], r, OUTLINE, p.line * 0.7))
    if level >= 3:
        shapes.append(rect((gx + tip - head_len * s - 0.01 * s, gy), (0.04 * s, 0.08 * s), 0.01 * s, GOLD, OUTLINE,
                           p.line * 0.7))
    return shapes


STAFFS = [  # (wood, gem, gem radius, prongs)
    (WOOD, "#ff7a2a", 0.045, 0),
    (DARKWOOD, "#ff5a1a", 0.055, 2),
    (DARKWOOD, "#ff3a3a", 0.065, 3),
    ("#3a2a40", "#ffd23a", 0.075, 3),
]


def staff(p, level, gem=None, length=1.25):
    s = _s(p)
    gx, gy = _g(p)
    wood, gem_colour, radius, prongs = STAFFS[min(level, len(STAFFS) - 1)]
    gem_colour = gem or gem_colour
    top = 0.8 * s * length / 1.25
    butt = -0.55 * s * length / 1.25
    shapes = [poly([(gx + butt, gy - 0.022 * s), (gx + top, gy - 0.03 * s), (gx + top, gy + 0.03 * s),
                    (gx + butt, gy + 0.022 * s)], wood, OUTLINE, p.line),
              line([(gx + top - 0.35 * s, gy - 0.03 * s), (gx + top - 0.3 * s, gy + 0.03 * s)], shade(wood, 0.6),
                   0.016 * s)]
    cx = gx + top + radius * s
    for i in range(prongs):
        side = (-1, 1, 0)[i]
        shapes.append(line([(gx + top - 0.02 * s, gy + side * 0.03 * s), (cx + 0.02 * s, gy + side * 0.075 * s),
                            (cx + radius * s * 1.2, gy + side * 0.04 * s)], GOLD if level >= 3 else IRON, 0.02 * s))
    shapes.append(circle((cx, gy), radius * s, gem_colour, OUTLINE, p.line))
    shapes.append(circle((cx + radius * 0.3 * s, gy + radius * 0.35 * s), radius * 0.35 * s, "#ffffffaa"))
    return shapes


def orb_glow(p, colour, radius=0.16, length=1.25):
    s = _s(p)
    gx, gy = _g(p)
    cx = gx + 0.8 * s * length / 1.25 + 0.06 * s
    return [circle((cx, gy), radius * s, colour + "40"), circle((cx, gy), radius * 0.6 * s, colour + "66")]


PICKAXES = [  # (handle, head, length)
    (WOOD, IRON, 0.55),
    (WOOD, STEEL, 0.58),
    (DARKWOOD, STEEL, 0.62),
    (DARKWOOD, GOLD, 0.66),
]


def pickaxe(p, level):
    s = _s(p)
    gx, gy = _g(p)
    handle, head, length = PICKAXES[min(level, len(PICKAXES) - 1)]
    end = gx + length * s
    return [rect((gx + (length * s - 0.12 * s) / 2, gy), (length * s + 0.12 * s, 0.045 * s), 0.02 * s, handle,
                 OUTLINE, p.line),
            poly([(end - 0.05 * s, gy + 0.05 * s), (end - 0.12 * s, gy + 0.26 * s), (end - 0.08 * s, gy + 0.27 * s),
                  (end + 0.04 * s, gy + 0.06 * s), (end + 0.05 * s, gy - 0.06 * s), (end - 0.05 * s, gy - 0.32 * s),
                  (end - 0.1 * s, gy - 0.3 * s), (end - 0.05 * s, gy - 0.06 * s)], head, OUTLINE, p.line),
            rect((end, gy), (0.09 * s, 0.09 * s), 0.015 * s, shade(head, 0.75), OUTLINE, p.line * 0.7)]


def club(p, colour=WOOD, spikes=False, length=0.95):
    s = _s(p)
    gx, gy = _g(p)
    shapes = [poly([(gx - 0.12 * s, gy - 0.045 * s), (gx + length * 0.45 * s, gy - 0.07 * s),
                    (gx + length * s, gy - 0.14 * s), (gx + (length + 0.1) * s, gy - 0.05 * s),
                    (gx + (length + 0.1) * s, gy + 0.07 * s), (gx + length * s, gy + 0.15 * s),
                    (gx + length * 0.45 * s, gy + 0.07 * s), (gx - 0.12 * s, gy + 0.045 * s)], colour, OUTLINE, p.line),
              line([(gx + length * 0.55 * s, gy - 0.03 * s), (gx + length * 0.8 * s, gy - 0.05 * s)],
                   shade(colour, 0.7), 0.02 * s),
              rect((gx, gy), (0.16 * s, 0.1 * s), 0.02 * s, LEATHER, OUTLINE, p.line * 0.8)]
    if spikes:
        for i, (x, y) in enumerate([(0.62, 0.1), (0.78, 0.14), (0.92, 0.16), (0.7, -0.11), (0.88, -0.15)]):
            sy = 1 if y > 0 else -1
            bx, by = gx + x * length * s, gy + y * s
            shapes.append(poly([(bx - 0.03 * s, by), (bx, by + sy * 0.08 * s), (bx + 0.03 * s, by)], IRON, OUTLINE,
                               p.line * 0.6))
    return shapes


def hammer(p, head=STEEL, trim=GOLD):
    s = _s(p)
    gx, gy = _g(p)
    return [rect((gx + 0.2 * s, gy), (0.72 * s, 0.05 * s), 0.02 * s, DARKWOOD, OUTLINE, p.line),
            rect((gx + 0.58 * s, gy), (0.2 * s, 0.34 * s), 0.03 * s, head, OUTLINE, p.line),
            rect((gx + 0.58 * s, gy), (0.22 * s, 0.06 * s), 0.01 * s, trim, OUTLINE, p.line * 0.7),
            line([(gx + 0.51 * s, gy - 0.13 * s), (gx + 0.51 * s, gy + 0.13 * s)], shade(head, 1.3), 0.015 * s),
            circle((gx - 0.17 * s, gy), 0.035 * s, trim, OUTLINE, p.line * 0.7)]


# Bows and arrows ---------------------------------------------------------------------------------

BOWS = [(WOOD, LEATHER, None), (DARKWOOD, LEATHER, None), (DARKWOOD, "#3b2a1c", IRON), ("#4a2a2a", GOLD, GOLD)]
BOW_HALF = 0.48  # half the bow's length; the string leaves from its tips


def bow(p, level=0, wood=None):
    """A longbow held in the fist; its limbs run along the grip, its belly bends away at -y."""
    s = _s(p)
    gx, gy = _g(p)
    colour, grip, tips = BOWS[min(level, len(BOWS) - 1)]
    colour = wood or colour
    h = BOW_HALF * s
    outer = [(gx + x * h, gy - 0.16 * s * (1 - x * x) + 0.02 * s) for x in [i / 8 - 1 for i in range(17)]]
    inner = [(gx + x * h * 0.98, gy - 0.16 * s * (1 - x * x) + 0.06 * s) for x in [1 - i / 8 for i in range(17)]]
    shapes = [poly(outer + inner, colour, OUTLINE, p.line),
              rect((gx, gy - 0.1 * s), (0.11 * s, 0.09 * s), 0.02 * s, grip, OUTLINE, p.line * 0.7)]
    if tips:
        for sx in (-1, 1):
            shapes.append(circle((gx + sx * h, gy + 0.04 * s), 0.025 * s, tips, OUTLINE, p.line * 0.6))
    return shapes


def bowstring(p, pull):
    """The string from tip to tip, pulled back to `pull` (a point in the bow hand's setup frame)."""
    s = _s(p)
    gx, gy = _g(p)
    h = BOW_HALF * s
    top, bottom = (gx + h, gy + 0.04 * s), (gx - h, gy + 0.04 * s)
    pts = [top, pull, bottom] if pull else [top, bottom]
    return [line(pts, "#f2ead8", 0.014 * s)]


def arrow(p, direction_deg, length=0.74, head=IRON, fletch="#e8e2d0", flame=False):
    """An arrow from the draw fist forward along direction_deg (setup frame of the far hand)."""
    s = _s(p)
    gx, gy = _g(p)
    c, sn = math.cos(math.radians(direction_deg)), math.sin(math.radians(direction_deg))

    def at(u, v):
        return (gx + (u * c - v * sn) * s, gy + (u * sn + v * c) * s)

    shapes = [line([at(-0.06, 0), at(length - 0.06, 0)], OUTLINE, 0.04 * s),
              line([at(-0.06, 0), at(length - 0.06, 0)], "#c89a5a", 0.022 * s),
              poly([at(length - 0.1, -0.045), at(length + 0.03, 0), at(length - 0.1, 0.045)], head, OUTLINE,
                   p.line * 0.6),
              poly([at(-0.02, 0), at(-0.14, 0.05), at(-0.18, 0.05), at(-0.08, 0)], fletch, OUTLINE, p.line * 0.5),
              poly([at(-0.02, 0), at(-0.14, -0.05), at(-0.18, -0.05), at(-0.08, 0)], fletch, OUTLINE, p.line * 0.5)]
    if flame:
        shapes.append(circle(at(length - 0.02, 0), 0.05 * s, "#ff9a2a99"))
    return shapes


QUIVERS = [(LEATHER, BRONZE, 3), ("#6a3f22", IRON, 4), ("#4e2e1a", STEEL, 5), ("#3a2418", GOLD, 6)]


def quiver(p, level, look):
    s = _s(p) * p.width
    case, band, arrows = QUIVERS[min(level, len(QUIVERS) - 1)]
    x0, y0, x1, y1 = -0.17 * s, 0.08 * s, -0.3 * s, 0.58 * s
    shapes = []
    for i in range(arrows):
        f = i / max(1, arrows - 1)
        fx, fy = x1 + 0.06 * s * (f - 0.5), y1 + 0.08 * s
        shapes.append(line([(x1 + 0.03 * s * (f - 0.5), y1 - 0.05 * s), (fx, fy)], "#8a6a3a", 0.016 * s))
        shapes.append(poly([(fx, fy), (fx - 0.03 * s, fy + 0.07 * s), (fx + 0.03 * s, fy + 0.07 * s)],
                           look.get("fletch", "#e8e2d0"), OUTLINE, p.line * 0.5))
    shapes.append(poly([(x0 + 0.04 * s, y0), (x0 - 0.05 * s, y0 - 0.02 * s), (x1 - 0.06 * s, y1),
                        (x1 + 0.05 * s, y1 + 0.02 * s)], case, OUTLINE, p.line))
    for f in (0.25, 0.8):
        ax, ay = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        shapes.append(line([(ax - 0.05 * s, ay - 0.01 * s), (ax + 0.055 * s, ay + 0.012 * s)], band, 0.025 * s))
    return shapes


# Shields -------------------------------------------------------------------------------------------

SHIELDS = [  # (rim, boss, size)
    (BRONZE, BRONZE, 1.0),
    (IRON, IRON, 1.05),
    (STEEL, STEEL, 1.1),
    (GOLD, GOLD, 1.15),
]


def shield(p, level, look, emblem=True):
    """A big oval shield held out on the far arm, its face turned to the viewer."""
    s = _s(p)
    gx, gy = _g(p)
    rim, boss, k = SHIELDS[min(level, len(SHIELDS) - 1)]
    cx, cy = gx + 0.06 * s, gy
    rx, ry = 0.34 * s * k, 0.24 * s * k  # long along the grip: upright once the arm is raised
    face = look["cloth"]
    shapes = [ellipse((cx, cy), (rx, ry), rim, OUTLINE, p.line),
              ellipse((cx, cy), (rx * 0.86, ry * 0.88), face, OUTLINE, p.line * 0.6)]
    if emblem:
        trim = look["trim"]
        shapes.append(poly([(cx, cy + ry * 0.55), (cx + rx * 0.7, cy), (cx, cy - ry * 0.55), (cx - rx * 0.7, cy)],
                           trim, OUTLINE, p.line * 0.6))
    shapes.append(circle((cx, cy), 0.07 * s * k, boss, OUTLINE, p.line))
    if level >= 2:
        for a in range(0, 360, 45):
            shapes.append(circle((cx + rx * 0.93 * math.cos(math.radians(a)), cy + ry * 0.94 * math.sin(math.radians(a))),
                                 0.014 * s, shade(rim, 1.3)))
    return shapes


# Back gear -----------------------------------------------------------------------------------------

def gold_bag(p, level):
    s = _s(p)
    size = 1.0 + 0.14 * level
    cx, cy = -0.24 * s, 0.32 * s
    rx, ry = 0.15 * s * size, 0.19 * s * size
    cloth = ["#b89a6a", "#a8865a", "#8a6a44", "#6a4a8a"][min(level, 3)]
    shapes = [ellipse((cx, cy), (rx, ry), cloth, OUTLINE, p.line),
              poly([(cx - 0.05 * s, cy + ry * 0.85), (cx + 0.06 * s, cy + ry * 0.85), (cx + 0.09 * s, cy + ry + 0.07 * s),
                    (cx - 0.08 * s, cy + ry + 0.07 * s)], shade(cloth, 0.85), OUTLINE, p.line),
              circle((cx - 0.01 * s, cy + ry + 0.07 * s), 0.04 * s, GOLD, OUTLINE, p.line * 0.7),
              circle((cx + 0.05 * s, cy + ry + 0.05 * s), 0.035 * s, GOLD, OUTLINE, p.line * 0.7),
              line([(cx + rx * 0.6, cy + ry * 0.6), (0.12 * s, 0.5 * s)], LEATHER, 0.03 * s)]
    if level >= 2:
        shapes.append(ellipse((cx, cy - 0.02 * s), (rx * 0.35, ry * 0.3), GOLD, OUTLINE, p.line * 0.6))
    return shapes


# Headgear ------------------------------------------------------------------------------------------

def _head(p):
    return (0.015 * p.size, p.headRadius * 1.05)


def round_helm(p, level, look):
    """Sword infantry: a round helmet; higher levels add cheek guards, a crest and gold."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius * 1.12
    metal = [LEATHER, IRON, STEEL, STEEL][min(level, 3)]
    shapes = [poly(arc((cx, cy + 0.01 * s), r, -8, 188, 12), metal, OUTLINE, p.line),
              rect((cx, cy + 0.005 * s), (2 * r + 0.02 * s, 0.05 * s), 0.02 * s, shade(metal, 0.8), OUTLINE,
                   p.line * 0.8)]
    if level >= 1:
        shapes.append(rect((cx + r * 0.72, cy - 0.04 * s), (0.035 * s, 0.12 * s), 0.01 * s, shade(metal, 0.85),
                           OUTLINE, p.line * 0.7))
    if level >= 2:
        shapes.append(poly([(cx - r * 0.6, cy), (cx - r * 0.2, cy), (cx - r * 0.3, cy - 0.14 * s),
                            (cx - r * 0.75, cy - 0.1 * s)], shade(metal, 0.9), OUTLINE, p.line * 0.8))
    if level >= 3:
        shapes.append(line([(cx - r * 0.9, cy + 0.01 * s), (cx + r * 0.95, cy + 0.01 * s)], GOLD, 0.025 * s))
        shapes.append(poly([(cx - r * 0.3, cy + r * 0.95), (cx, cy + r + 0.12 * s), (cx + r * 0.3, cy + r * 0.95)],
                           look["trim"], OUTLINE, p.line * 0.8))
    shapes.append(line(arc((cx, cy + 0.01 * s), r * 0.8, 40, 120, 5), shade(metal, 1.35), 0.018 * s))
    return shapes


def hood(p, look, colour=None):
    """Archer: a pointed hood over the head, open at the face."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius
    c = colour or look["hood"]
    return [poly([(cx + r * 0.75, cy + r * 0.75), (cx + r * 0.1, cy + r * 1.18), (cx - r * 0.9, cy + r * 0.9),
                  (cx - r * 1.45, cy + r * 0.2), (cx - r * 1.15, cy - r * 0.6), (cx - r * 0.55, cy - r * 1.1),
                  (cx - r * 0.15, cy - r * 0.95), (cx - r * 0.3, cy - r * 0.2), (cx + r * 0.1, cy + r * 0.6)],
                 c, OUTLINE, p.line),
            line([(cx + r * 0.72, cy + r * 0.72), (cx + r * 0.05, cy + r * 0.5), (cx - r * 0.25, cy - r * 0.3)],
                 shade(c, 0.7), 0.02 * s),
            poly([(cx - r * 0.55, cy - r * 1.1), (cx + r * 0.15, cy - r * 1.25), (cx + r * 0.2, cy - r * 1.05),
                  (cx - r * 0.15, cy - r * 0.95)], shade(c, 0.8), OUTLINE, p.line * 0.8)]


def hood_band(p):
    """A gold band round the hood's brow, for the elite archer."""
    cx, cy = _head(p)
    r = p.headRadius
    return [line([(cx + r * 0.7, cy + r * 0.78), (cx - r * 0.2, cy + r * 1.0), (cx - r * 1.0, cy + r * 0.75)], GOLD,
                 0.035 * p.size)]


def crested_helm(p, level, look):
    """Spear infantry: a dome with neck and cheek guards, open at the face, and a crest in team
    colour running from brow to nape; taller and richer by level."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius * 1.12
    metal = [BRONZE, BRONZE, STEEL, GOLD][min(level, 3)]
    crest = look["plume"]
    crest_h = [0.09, 0.12, 0.15, 0.18][min(level, 3)] * s
    dome = arc((cx, cy + 0.12 * r), r, 0, 185, 12)
    nape = [(cx - r * 0.98, cy + 0.1 * r), (cx - r * 1.05, cy - r * 0.7), (cx - r * 0.55, cy - r * 0.55),
            (cx - r * 0.45, cy + 0.1 * r)]
    cheek = [(cx + r * 0.05, cy + 0.12 * r), (cx - r * 0.02, cy - r * 0.5), (cx + r * 0.3, cy - r * 0.45),
             (cx + r * 0.4, cy + 0.12 * r)]
    shapes = [poly(arc((cx - r * 0.2, cy + r * 0.8), r * 0.95, 5, 175, 10) +
                   [(cx - r * 1.25, cy + r * 0.55), (cx - r * 0.2, cy + r * 0.8 + crest_h)],
                   crest, OUTLINE, p.line),
              poly(nape, shade(metal, 0.85), OUTLINE, p.line),
              poly(cheek, shade(metal, 0.92), OUTLINE, p.line),
              poly(dome, metal, OUTLINE, p.line),
              rect((cx + r * 0.82, cy - r * 0.08), (0.035 * s, r * 0.55), 0.01 * s, shade(metal, 0.8), OUTLINE,
                   p.line * 0.6),
              line(arc((cx, cy + 0.12 * r), r * 0.78, 60, 140, 5), shade(metal, 1.35), 0.018 * s)]
    top = arc((cx - r * 0.2, cy + r * 0.8), r * 0.95, 5, 175, 10)
    for x, y in top[2:-2:2]:
        shapes.append(line([(x, y - 0.01 * s), (x, y + crest_h * 0.5)], shade(crest, 0.72), 0.012 * s))
    if level >= 3:
        shapes.append(line([(cx - r * 0.95, cy - r * 0.05), (cx + r * 0.9, cy + r * 0.25)], shade(GOLD, 1.2),
                           0.02 * s))
    return shapes


def pointed_hat(p, level, look):
    """Caster: a tall pointed hat with a brim, taller and richer by level."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius
    h = [0.36, 0.42, 0.48, 0.54][min(level, 3)] * s
    cloth = look["hat"]
    band = [look["trim"], look["trim"], GOLD, GOLD][min(level, 3)]
    shapes = [poly([(cx - r * 0.95, cy + r * 0.45), (cx - r * 0.55, cy + r * 0.45 + h * 0.55),
                    (cx - r * 1.3, cy + r * 0.45 + h), (cx - r * 0.05, cy + r * 0.45 + h * 0.5),
                    (cx + r * 0.85, cy + r * 0.45)], cloth, OUTLINE, p.line),
              ellipse((cx, cy + r * 0.45), (r * 1.55, r * 0.2), shade(cloth, 0.85), OUTLINE, p.line),
              poly([(cx - r * 0.92, cy + r * 0.5), (cx + r * 0.83, cy + r * 0.5), (cx + r * 0.7, cy + r * 0.72),
                    (cx - r * 0.85, cy + r * 0.72)], band, OUTLINE, p.line * 0.7)]
    if level >= 1:
        shapes.append(circle((cx - r * 1.3, cy + r * 0.45 + h), 0.035 * s, band, OUTLINE, p.line * 0.6))
    if level >= 2:
        shapes.append(poly(star((cx - r * 0.2, cy + r * 0.45 + h * 0.32), 0.05 * s, 0.022 * s), GOLD, OUTLINE,
                           p.line * 0.5))
    return shapes


def cap(p, look):
    """Miner: a soft cap with a brim and a candle-less lamp plate."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius * 1.06
    c = look["hat"]
    return [poly(arc((cx - 0.01 * s, cy + 0.02 * s), r, 0, 185, 10), c, OUTLINE, p.line),
            poly([(cx + r * 0.3, cy + 0.03 * s), (cx + r * 1.35, cy - 0.0 * s), (cx + r * 1.3, cy + 0.04 * s),
                  (cx + r * 0.4, cy + 0.07 * s)], shade(c, 0.75), OUTLINE, p.line),
            circle((cx + r * 0.55, cy + r * 0.55), 0.035 * s, "#f6d46a", OUTLINE, p.line * 0.6)]


def circlet(p, look):
    """Healer: a soft veil with a gold circlet and a pale gem."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius
    veil = look["hood"]
    return [poly([(cx + r * 0.2, cy + r * 1.05), (cx - r * 0.9, cy + r * 0.85), (cx - r * 1.35, cy + r * 0.1),
                  (cx - r * 1.4, cy - r * 1.3), (cx - r * 0.7, cy - r * 1.25), (cx - r * 0.45, cy - r * 0.3),
                  (cx + r * 0.2, cy + r * 0.55)], veil, OUTLINE, p.line),
            line(arc((cx, cy), r * 1.02, 20, 165, 8), GOLD, 0.03 * s),
            circle((cx + r * 0.93, cy + r * 0.38), 0.03 * s, "#9af0d0", OUTLINE, p.line * 0.6)]


def winged_helm(p, look, metal=STEEL, wings="#f4f4f0"):
    """Thor: a round helmet with two wings."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius * 1.12
    shapes = []
    for k, dx in ((0.8, -0.05), (1.0, 0.0)):
        shapes.append(poly([(cx + dx * s - r * 0.2, cy + r * 0.55), (cx + dx * s - r * 1.3, cy + r * 1.45 * k),
                            (cx + dx * s - r * 1.0, cy + r * 1.1 * k), (cx + dx * s - r * 1.5, cy + r * 1.05 * k),
                            (cx + dx * s - r * 1.05, cy + r * 0.75 * k), (cx + dx * s - r * 1.4, cy + r * 0.6 * k),
                            (cx + dx * s - r * 0.3, cy + r * 0.3)], shade(wings, k), OUTLINE, p.line))
    shapes += [poly(arc((cx, cy + 0.01 * s), r, -8, 188, 12), metal, OUTLINE, p.line),
               rect((cx, cy + 0.005 * s), (2 * r + 0.02 * s, 0.05 * s), 0.02 * s, GOLD, OUTLINE, p.line * 0.8)]
    return shapes


def general_helm(p, look, metal=STEEL, plume=None):
    """Generals: a tall plumed helmet with a gold brow band."""
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius * 1.14
    plume = plume or look["plume"]
    return [poly([(cx - r * 0.1, cy + r * 0.9), (cx - r * 0.4, cy + r * 1.9), (cx - r * 1.2, cy + r * 2.1),
                  (cx - r * 2.0, cy + r * 1.2), (cx - r * 1.6, cy + r * 1.35), (cx - r * 0.8, cy + r * 0.8)],
                 plume, OUTLINE, p.line),
            poly(arc((cx, cy + 0.01 * s), r, -12, 192, 12), metal, OUTLINE, p.line),
            rect((cx + r * 0.76, cy - 0.05 * s), (0.04 * s, 0.14 * s), 0.01 * s, shade(metal, 0.85), OUTLINE,
                 p.line * 0.7),
            rect((cx, cy + 0.005 * s), (2 * r + 0.02 * s, 0.055 * s), 0.02 * s, GOLD, OUTLINE, p.line * 0.8),
            poly([(cx - r * 0.65, cy), (cx - r * 0.2, cy), (cx - r * 0.3, cy - 0.15 * s), (cx - r * 0.8, cy - 0.1 * s)],
                 shade(metal, 0.9), OUTLINE, p.line * 0.8)]


def crown(p, look, points=5, colour=GOLD):
    s = _s(p)
    cx, cy = _head(p)
    r = p.headRadius
    base = cy + r * 0.6
    pts = [(cx - r * 0.9, base)]
    for i in range(points):
        x0 = cx - r * 0.9 + i * 1.8 * r / points
        pts += [(x0 + 0.9 * r / points, base + 0.14 * s), (x0 + 1.8 * r / points, base + 0.02 * s)]
    pts += [(cx + r * 0.9, base - 0.06 * s), (cx - r * 0.9, base - 0.06 * s)]
    return [poly(pts, colour, OUTLINE, p.line), circle((cx, base), 0.03 * s, "#d23a3a", OUTLINE, p.line * 0.6)]
