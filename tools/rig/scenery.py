"""The battlefield's three scenery layers for a field of a given length.

- background (hung on the camera, never scrolls): the sky, the sun, clouds, far mountains;
- middleground (drifts: it travels the difference of its width and the field's while the
  camera crosses the field): rolling hills and woods;
- foreground (the field itself): the meadow, the road the armies walk, its stones and grass.

Every layer is a battle object (content/formats/units.md) whose children carry one picture
each. Pictures stay narrow (the camera's pieces a little wider than the view, the others cut
into CHUNKs): the renderer caches a picture as one texture of at most 2048 pixels, and a wider
one would be stretched soft. All scenery sorts behind the
units (negative sorting orders). The foreground's pictures lie exactly inside [0, length],
because the foreground sets the length of the field.

Each scenery file is loaded whole by every battle that names it: the drawings use few shapes
with few points.
"""
import math
import random

from shapes import alpha, shade

SCREEN = 160 / 9           # the view's width at 16:9 (the battle camera's half-height is 5)
WIDEST_VIEW = 70 / 3       # the view's width at 21:9, the widest screen a battle is drawn for
DRIFT = 0.42               # the middle layer scrolls at this fraction of the field's speed
CHUNK = 12.0
HORIZON = -1.25            # where the meadow meets the hills
ROAD_TOP, ROAD_BOTTOM = -2.08, -4.93
SCREEN_BOTTOM = -5.0

ORDER = {"background": -30, "middleground": -20, "foreground": -10}

DAY = {
    "sky": [(5.2, "#4a82c4"), (3.2, "#74a6d8"), (1.4, "#a7cae6"), (0.0, "#d3e4ec"), (-1.3, "#efe8d4")],
    "sun": "#fff4d2", "sunAt": (-0.6, 2.2), "cloud": "#fbfcff", "cloudShade": "#dce5f1",
    "farMountain": "#aab8d1", "nearMountain": "#8b9dbb", "snow": "#f1f4f9",
    "backHill": "#8aac80", "treeline": "#6f9872", "frontHill": "#6c9661", "wood": "#4d7c54",
    "leaf": "#5e8f4f", "leafDark": "#3f6b45", "trunk": "#5b4634",
    "meadow": "#8db45c", "meadowDark": "#79a24f", "verge": "#5f8c42", "flower": "#f4e7a6",
    "road": "#c9a876", "roadLight": "#d7bb8c", "roadDark": "#aa8b5d", "rut": "#b99769",
    "pebble": "#968b7c", "pebbleLight": "#c2b7a5",
}

# The same land at other seasons and hours: each level picks one.
AUTUMN = dict(DAY, **{
    "sky": [(5.2, "#5487c0"), (3.2, "#82acd6"), (1.4, "#b9d0df"), (0.0, "#e6e0cb"), (-1.3, "#f3dcae")],
    "sun": "#fff0c4", "farMountain": "#b1b3c7", "nearMountain": "#8f94ad",
    "backHill": "#a5a66b", "treeline": "#8c8a50", "frontHill": "#8e9a56", "wood": "#79703a",
    "leaf": "#d09532", "leafDark": "#93602a",
    "meadow": "#b0ad5c", "meadowDark": "#9d994e", "verge": "#7c7d3b", "flower": "#f6d27a",
})
DUSK = dict(DAY, **{
    "sky": [(5.2, "#2d3669"), (3.2, "#5b4b87"), (1.4, "#a3668b"), (0.0, "#e08c6f"), (-1.3, "#f6bb7c")],
    "sun": "#ffd9a0", "sunAt": (1.8, 1.2), "cloud": "#f3cbc6", "cloudShade": "#bb8ca2",
    "farMountain": "#7c709c", "nearMountain": "#5e5780", "snow": "#ecdbe6",
    "backHill": "#60706b", "treeline": "#4e5e5b", "frontHill": "#4f6551", "wood": "#38513f",
    "leaf": "#4d6b46", "leafDark": "#304b36", "trunk": "#3f3129",
    "meadow": "#708b4b", "meadowDark": "#607b41", "verge": "#4b6635", "flower": "#f2cba2",
    "road": "#b18f6b", "roadLight": "#c19f79", "roadDark": "#907253", "rut": "#a08161",
    "pebble": "#7e7169", "pebbleLight": "#a99b8d",
})
WINTER = dict(DAY, **{
    "sky": [(5.2, "#7d9dbf"), (3.2, "#a2bbd3"), (1.4, "#c8d6e2"), (0.0, "#e2e8ee"), (-1.3, "#eef0f1")],
    "sun": "#fffbea", "cloud": "#ffffff", "cloudShade": "#dde3ea",
    "farMountain": "#b6c2d4", "nearMountain": "#98a7bd", "snow": "#ffffff",
    "backHill": "#cbd8e4", "treeline": "#7b988d", "frontHill": "#d9e3ec", "wood": "#5e7e71",
    "leaf": "#5c7e6b", "leafDark": "#3e5e51", "trunk": "#5a493b",
    "meadow": "#eef3f7", "meadowDark": "#dde6ee", "verge": "#c6d2dd", "flower": "#ffffff",
    "road": "#b8a68f", "roadLight": "#cabaa5", "roadDark": "#988771", "rut": "#a7957d",
    "pebble": "#8b8179", "pebbleLight": "#b6ada3",
})


class Dice:
    """A seeded source of numbers; only random() is used, whose sequence Python keeps stable."""

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def between(self, lo, hi):
        return lo + (hi - lo) * self.rng.random()

    def chance(self, p):
        return self.rng.random() < p


def _r(v):
    v = round(v, 2)
    return 0.0 if v == 0 else v


def _poly(points, fill):
    return {"type": "polygon", "points": [[_r(x), _r(y)] for x, y in points], "fill": fill}


def _rect(x0, y0, x1, y1, fill):
    # Edges on the grid of the other shapes' points (a field's ends stay exact), so the centre
    # may take a third decimal.
    x0, y0, x1, y1 = _r(x0), _r(y0), _r(x1), _r(y1)
    return {"type": "rect", "center": [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)],
            "size": [_r(x1 - x0), _r(y1 - y0)], "fill": fill}


def _ellipse(cx, cy, rx, ry, fill):
    return {"type": "ellipse", "center": [_r(cx), _r(cy)], "radii": [_r(rx), _r(ry)], "fill": fill}


def _circle(cx, cy, radius, fill):
    return {"type": "circle", "center": [_r(cx), _r(cy)], "radius": _r(radius), "fill": fill}


def _piece(name, layer, z, shapes):
    return {"name": name, "z": z, "sprite": {"sortingOrder": ORDER[layer], "shapes": shapes}}


def _spans(x0, x1, width=CHUNK):
    """[x0, x1] cut into equal spans no wider than `width`."""
    count = max(1, int(math.ceil((x1 - x0) / width - 1e-9)))
    step = (x1 - x0) / count
    return [(x0 + i * step, x0 + (i + 1) * step) for i in range(count)]


def _reach(a, b, total, depth):
    """The span a picture of a chunk covers: neighbouring chunks overlap so no seam shows, and a
    shape drawn under others of its chunk (`depth` above 0) reaches less far, so its edge
    never shows through theirs. The ends of the whole layer stay where they are."""
    ext = 0.07 - 0.01 * depth  # at least 2 pixels of overlap at the deepest
    return (a - ext if a > 0 else a, b + ext if b < total else b)


def _scattered(dice, x0, x1, first, gap):
    """Places along [x0, x1): the first a random `first` in from x0, each next a random `gap` on."""
    x = x0 + dice.between(*first)
    while x < x1:
        yield x
        x += dice.between(*gap)


def _wave(x, base, parts):
    return base + sum(a * math.sin(x * f + p) for a, f, p in parts)


def _edge(x0, x1, top, step):
    n = max(2, int(math.ceil((x1 - x0) / step)))
    return [(x0 + (x1 - x0) * i / n, top(x0 + (x1 - x0) * i / n)) for i in range(n + 1)]


def _band(x0, x1, top, bottom, step, fill):
    """A band with a wavy top edge `top(x)` down to a flat bottom."""
    return _poly(_edge(x0, x1, top, step) + [(x1, bottom), (x0, bottom)], fill)


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


# ---- background ------------------------------------------------------------------------------

def _sky(p, half, bands=24):
    """Flat bands stepping through the colour stops: a gradient the renderer can cache."""
    stops = p["sky"]
    top, bottom = stops[0][0], stops[-1][0]
    shapes = []
    for i in range(bands):
        y0 = top + (bottom - top) * i / bands
        y1 = top + (bottom - top) * (i + 1) / bands
        mid = (y0 + y1) / 2
        for (ya, ca), (yb, cb) in zip(stops, stops[1:]):
            if ya >= mid >= yb:
                colour = _mix(ca, cb, (ya - mid) / (ya - yb))
                break
        # Each band reaches a little under the next so no seam shows between them.
        shapes.append(_rect(-half, y1 - 0.03, half, y0 + (0.3 if i == 0 else 0), colour))
    shapes.append(_rect(-half, -3.0, half, bottom + 0.01, stops[-1][1]))
    return shapes


def _sun(p, x, y):
    return [_circle(x, y, 1.1, alpha(p["sun"], 0.14)), _circle(x, y, 0.72, alpha(p["sun"], 0.25)),
            _circle(x, y, 0.46, p["sun"])]


def _cloud(p, x, y, w, dice):
    """A flat-bottomed cloud: a shaded lower row of puffs under a white upper row."""
    puffs = int(3 + w * 1.1)
    low, high = [], []
    for i in range(puffs):
        t = (i + 0.5) / puffs
        cx = x - w * 0.5 + w * t
        r = (0.18 + 0.3 * math.sin(math.pi * t)) * dice.between(0.85, 1.15) * min(1.0, 0.5 + w * 0.22)
        low.append(_circle(cx, y + r * 0.5, r, p["cloudShade"]))
        high.append(_circle(cx - 0.04, y + r * 0.62 + 0.04, r * 0.94, p["cloud"]))
    return low + high


def _at_height(points, y):
    """The first point along a polyline (going down from its start) at height y."""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        if (ay - y) * (by - y) <= 0 and ay != by:
            t = (ay - y) / (ay - by)
            return ax + (bx - ax) * t, y
    return points[-1]


def _mountains(x0, x1, base, low, high, colour, p, dice, snowline):
    """A ridge of peaks, each with its face turned from the sun (at the upper right) in shade
    and snow above `snowline`."""
    peaks = []
    x = x0 - dice.between(0.5, 1.5)
    while x < x1 + 1.5:
        peaks.append((x, dice.between(low, high)))
        x += dice.between(1.8, 3.4)
    valleys = []
    for (px, py), (qx, qy) in zip(peaks, peaks[1:]):
        valleys.append((px + (qx - px) * dice.between(0.35, 0.65), min(py, qy) - dice.between(0.6, 1.3)))
    outline = []
    for i, peak in enumerate(peaks):
        outline.append(peak)
        if i < len(valleys):
            outline.append(valleys[i])
    shapes = [_poly(outline + [(outline[-1][0], base), (outline[0][0], base)], colour)]
    dark = shade(colour, 0.9)
    for i in range(1, len(peaks) - 1):
        (px, py), left, right = peaks[i], valleys[i - 1], valleys[i]
        # The shaded face: from the peak down its left slope, back up along the crease.
        crease = (px + (right[0] - px) * 0.18, min(left[1], right[1]) - 0.6)
        shapes.append(_poly([(px, py), left, crease], dark))
        if py > snowline:
            depth = min(0.42, 0.25 + (py - snowline) * 0.3)
            lx, _ = _at_height([(px, py), left], py - depth)
            rx, _ = _at_height([(px, py), right], py - depth)
            cap = [(px, py), (rx, py - depth), (rx - (rx - px) * 0.35, py - depth * 0.72),
                   (px + (rx - px) * 0.15, py - depth * 1.05), (px - (px - lx) * 0.2, py - depth * 0.7),
                   (lx + (px - lx) * 0.25, py - depth * 0.95), (lx, py - depth)]
            shapes.append(_poly(cap, p["snow"]))
            shapes.append(_poly([(px, py), (lx, py - depth), (lx + (px - lx) * 0.25, py - depth * 0.95),
                                 (px - (px - lx) * 0.2, py - depth * 0.7), (px + (rx - px) * 0.06, py - depth * 0.6)],
                                shade(p["snow"], 0.9)))
    return shapes


def background(p=DAY, seed=3):
    dice = Dice(seed)
    half = SCREEN / 2 + 3  # a little beyond the view on both sides, the widest view's too
    far = _mountains(-half, half, -1.6, 0.9, 2.9, p["farMountain"], p, dice, 1.7)
    near = _mountains(-half, half, -1.6, -0.1, 1.1, p["nearMountain"], p, dice, 0.8)
    clouds = []
    for cx, cy, w in ((-6.0, 3.2, 2.6), (-1.6, 2.4, 1.5), (2.6, 3.9, 2.2), (7.2, 2.7, 1.6)):
        clouds += _cloud(p, cx, cy, w, dice)
    return {"name": "Background", "children": [
        _piece("Sky", "background", 40, _sky(p, half)),
        _piece("Sun", "background", 39, _sun(p, *p["sunAt"])),
        _piece("Clouds", "background", 38, clouds),
        _piece("FarMountains", "background", 37, far),
        _piece("NearMountains", "background", 36, near),
    ]}


# ---- middleground ----------------------------------------------------------------------------

def middle_width(length):
    """The middle layer's width that makes it scroll at DRIFT of the field's speed on a 16:9
    screen, but never narrower than the widest view: the layer ends flush with the field's ends
    only at the camera's ends, and in between a narrower layer would leave the view's far side
    bare (a short field on a wide screen)."""
    return max(SCREEN + DRIFT * (length - SCREEN), WIDEST_VIEW)


def _treeline(x0, x1, line, p, dice):
    """Far woods as one silhouette: conifer spikes and round crowns along the hill line."""
    points = [(x0, line(x0) - 0.3)]
    x = x0
    while x < x1:
        w = dice.between(0.14, 0.26)
        y = line(x) - 0.08
        if dice.chance(0.65):
            points += [(x, y + 0.05), (x + w, y + dice.between(0.35, 0.6)), (x + 2 * w, y + 0.05)]
        else:
            h = dice.between(0.25, 0.4)
            points += [(x, y + h * 0.6), (x + w * 0.5, y + h), (x + w * 1.5, y + h), (x + 2 * w, y + h * 0.6)]
        x += 2 * w * dice.between(0.7, 1.0)
    points += [(x1, line(x1) - 0.3)]
    return _poly(points, p["treeline"])


def _conifer(x, y, h, fill, dark, trunk):
    w = h * 0.34
    right = [(x + w * 0.45, y + h * 0.66), (x + w * 0.25, y + h * 0.64), (x + w * 0.75, y + h * 0.36),
             (x + w * 0.45, y + h * 0.34), (x + w, y + h * 0.1)]
    left = [(2 * x - px, py) for px, py in reversed(right)]
    return [_rect(x - h * 0.04, y - 0.05, x + h * 0.04, y + h * 0.14, trunk),
            _poly([(x, y + h)] + right + left, dark),
            _poly([(x, y + h)] + right + [(x, y + h * 0.1)], fill)]


def _broadleaf(x, y, h, fill, dark, trunk):
    r = h * 0.3
    return [_rect(x - h * 0.045, y - 0.05, x + h * 0.045, y + h * 0.45, trunk),
            _circle(x - r * 0.55, y + h * 0.5, r * 0.75, dark), _circle(x + r * 0.55, y + h * 0.5, r * 0.8, dark),
            _circle(x, y + h * 0.68, r, dark), _circle(x + r * 0.3, y + h * 0.72, r * 0.68, fill)]


def _trees(x0, x1, line, sizes, spacing, p, dice, lo, hi):
    shapes = []
    for x in _scattered(dice, x0, x1 - 0.2, (0.2, spacing), (spacing * 0.5, spacing * 1.5)):
        if lo <= x <= hi:
            h = dice.between(*sizes)
            draw = _conifer if dice.chance(0.55) else _broadleaf
            shapes += draw(x, line(x) - 0.1, h, p["leaf"], p["leafDark"], p["trunk"])
    return shapes


def middleground(length, p=DAY, seed=5):
    dice = Dice(seed)
    width = middle_width(length)
    back_line = lambda x: _wave(x, -0.3, [(0.24, 0.31, 1.3), (0.15, 0.53, 0.2), (0.06, 1.3, 2.0)])
    front_line = lambda x: _wave(x, -0.85, [(0.18, 0.42, 0.7), (0.1, 0.77, 2.6), (0.04, 1.9, 0.4)])
    wood_line = lambda x: _wave(x, -0.62, [(0.1, 0.5, 1.0), (0.05, 1.7, 0.3)])
    children = []
    for i, (a, b) in enumerate(_spans(0, width)):
        under, over = _reach(a, b, width, 1), _reach(a, b, width, 0)
        children.append(_piece("BackHills%d" % i, "middleground", 30 - i * 0.01,
                               [_band(*under, back_line, -2.0, 0.5, p["backHill"]), _treeline(*over, back_line, p, dice)]))
        wood = _band(*under, lambda x: wood_line(x) + 0.12 * abs(math.sin(x * 3.1)), -2.0, 0.15, p["wood"])
        children.append(_piece("FrontHills%d" % i, "middleground", 29 - i * 0.01,
                               [wood, _band(*over, front_line, -2.0, 0.5, p["frontHill"])]))
        children.append(_piece("Trees%d" % i, "middleground", 28 - i * 0.01,
                               _trees(a, b, front_line, (0.75, 1.2), 1.7, p, dice, 0.4, width - 0.4)))
    return {"name": "Middleground", "children": children}


# ---- foreground ------------------------------------------------------------------------------

def _road_top(x):
    return _wave(x, ROAD_TOP, [(0.03, 0.9, 0.2), (0.02, 2.3, 1.1)])


def _road_bottom(x):
    return _wave(x, ROAD_BOTTOM, [(0.025, 0.7, 2.2), (0.015, 2.9, 0.6)])


def _ground(a, b, length, p):
    """Meadow, road and verge, back to front; each later shape covers the earlier ones' edges."""
    meadow_top = lambda x: _wave(x, HORIZON, [(0.06, 0.35, 0.4), (0.03, 1.1, 1.7)])
    dark_top = lambda x: _wave(x, -1.75, [(0.07, 0.6, 0.9), (0.03, 1.7, 0.1)])

    def road(depth, lift, drop, colour):
        x0, x1 = _reach(a, b, length, depth)
        top, bottom = _edge(x0, x1, _road_top, 1.0), _edge(x0, x1, _road_bottom, 1.0)
        return _poly([(x, y + lift) for x, y in top] + [(x, y + drop) for x, y in reversed(bottom)], colour)

    verge = _reach(a, b, length, 0)
    return [
        _band(*_reach(a, b, length, 4), meadow_top, ROAD_TOP - 0.1, 0.8, p["meadow"]),
        _band(*_reach(a, b, length, 3), dark_top, ROAD_TOP - 0.1, 0.8, p["meadowDark"]),
        road(2, 0.06, -0.06, p["roadDark"]),
        road(1, -0.05, 0.07, p["road"]),
        _rect(verge[0], SCREEN_BOTTOM - 0.1, verge[1], ROAD_BOTTOM - 0.07, p["verge"]),
    ]


def _grass(a, b, y, height, fill, dice):
    """Tufts of blades along an edge, joined by a thin strip: one polygon."""
    points = [(a, y - 0.05)]
    x = a + dice.between(0.1, 0.6)
    while x < b - 0.4:
        blades = 2 + int(dice.between(0, 3))
        points.append((x, y))
        for k in range(blades):
            points += [(x + 0.05 + 0.07 * k + dice.between(-0.02, 0.02), y + height * dice.between(0.5, 1.0)),
                       (x + 0.08 + 0.07 * k, y)]
        x += 0.1 + 0.07 * blades + dice.between(0.6, 1.8)
    points += [(b, y - 0.05)]
    return _poly(points, fill)


def _road_marks(a, b, p, dice, lo, hi):
    """Ruts, worn light patches and stones on the road."""
    shapes = []
    for y in (-2.95, -3.98):
        x = a + dice.between(0, 1.5)
        while x < b:
            length = dice.between(1.5, 4.0)
            x0, x1 = max(x, lo), min(b, x + length, hi)
            if x1 - x0 > 0.4:
                k = dice.between(0, 6)
                top = [(x0 + (x1 - x0) * i / 4, y + 0.035 + 0.025 * math.sin(k + i)) for i in range(5)]
                bottom = [(x0 + (x1 - x0) * i / 4, y - 0.045 + 0.02 * math.sin(k + 2 * i)) for i in range(3, 0, -1)]
                shapes.append(_poly(top + bottom, p["rut"]))
            x += length + dice.between(0.4, 2.5)
    for x in _scattered(dice, a, b, (0.5, 2.0), (2.5, 5.0)):
        if lo + 0.8 < x < hi - 0.8:
            shapes.append(_ellipse(x, dice.between(-4.5, -2.6), dice.between(0.5, 1.1), dice.between(0.08, 0.15),
                                   p["roadLight"]))
    for x in _scattered(dice, a, b, (0.1, 0.8), (1.6, 3.2)):
        if lo < x < hi:
            y, r = dice.between(-4.8, -2.25), dice.between(0.035, 0.07)
            shapes.append(_ellipse(x, y, r * 1.4, r, p["pebble"]))
            shapes.append(_ellipse(x - r * 0.3, y + r * 0.3, r * 0.6, r * 0.4, p["pebbleLight"]))
    return shapes


def _bush(x, y, s, p):
    dark, fill = p["leafDark"], p["leaf"]
    return [_circle(x - 0.22 * s, y + 0.14 * s, 0.2 * s, dark), _circle(x + 0.2 * s, y + 0.13 * s, 0.19 * s, dark),
            _circle(x, y + 0.24 * s, 0.25 * s, dark), _circle(x + 0.07 * s, y + 0.3 * s, 0.15 * s, fill),
            _rect(x - 0.42 * s, y - 0.02, x + 0.4 * s, y + 0.12 * s, dark)]


def _meadow(a, b, p, dice, lo, hi):
    """Bushes and flowers between the hills and the road."""
    shapes = []
    for x in _scattered(dice, a, b, (0.5, 3.0), (3.0, 6.5)):
        if lo + 0.5 < x < hi - 0.5:
            shapes += _bush(x, dice.between(-1.95, -1.6), dice.between(0.7, 1.2), p)
    for x in _scattered(dice, a, b, (0.2, 1.0), (0.8, 2.4)):
        if lo < x < hi:
            shapes.append(_circle(x, dice.between(-2.0, -1.4), 0.035, p["flower"]))
    return shapes


def foreground(length, p=DAY, seed=7):
    dice = Dice(seed)
    lo, hi = 0.3, length - 0.3   # details keep clear of the field's ends
    children = []
    for i, (a, b) in enumerate(_spans(0, length)):
        children.append(_piece("Ground%d" % i, "foreground", 20 - i * 0.01, _ground(a, b, length, p)))
        details = _meadow(a, b, p, dice, lo, hi) + _road_marks(a, b, p, dice, lo, hi)
        x0, x1 = _reach(a, b, length, 0)
        details.append(_grass(max(x0, lo), min(x1, hi), ROAD_TOP + 0.02, 0.17, p["verge"], dice))
        children.append(_piece("Details%d" % i, "foreground", 19 - i * 0.01, details))
    return {"name": "Foreground", "children": children}


def layers(length, p=DAY):
    """The three layer fields of a scenery for a field `length` long."""
    return {"backgroundTemplate": background(p), "middlegroundTemplate": middleground(length, p),
            "foregroundTemplate": foreground(length, p)}
