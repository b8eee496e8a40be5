"""Vector shapes in the skeleton format, colour helpers, and a few composite outlines.

Every shape is a plain dict ready for JSON. Points are (x, y) tuples in attachment units.
"""
import math

OUTLINE = "#1d1b24"


def _paint(shape, fill, stroke, width):
    if fill is not None:
        shape["fill"] = fill
    if stroke is not None:
        shape["stroke"] = stroke
        shape["strokeWidth"] = width
    return shape


def poly(points, fill=None, stroke=None, width=0.02):
    return _paint({"type": "polygon", "points": [list(p) for p in points]}, fill, stroke, width)


def line(points, stroke, width=0.02):
    return {"type": "polyline", "points": [list(p) for p in points], "stroke": stroke, "strokeWidth": width}


def circle(center, radius, fill=None, stroke=None, width=0.02):
    return _paint({"type": "circle", "center": list(center), "radius": radius}, fill, stroke, width)


def ellipse(center, radii, fill=None, stroke=None, width=0.02):
    return _paint({"type": "ellipse", "center": list(center), "radii": list(radii)}, fill, stroke, width)


def rect(center, size, corner=0.0, fill=None, stroke=None, width=0.02):
    shape = {"type": "rect", "center": list(center), "size": list(size)}
    if corner > 0:
        shape["cornerRadius"] = corner
    return _paint(shape, fill, stroke, width)


# Colours -------------------------------------------------------------------------------------

def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)], (h[6:8] if len(h) == 8 else "")


def _hex(rgb, alpha=""):
    return "#" + "".join("%02x" % max(0, min(255, int(round(c)))) for c in rgb) + alpha


def shade(colour, k):
    """k < 1 darkens towards black, k > 1 lightens towards white."""
    rgb, a = _rgb(colour)
    if k <= 1:
        return _hex([c * k for c in rgb], a)
    t = min(1.0, k - 1)
    return _hex([c + (255 - c) * t for c in rgb], a)


def alpha(colour, a):
    rgb, _ = _rgb(colour)
    return _hex(rgb, "%02x" % int(round(a * 255)))


# Geometry helpers ----------------------------------------------------------------------------

def arc(center, radius, a0, a1, steps=8, radii=None):
    """Points on an arc from a0 to a1 degrees (counter-clockwise when a1 > a0)."""
    rx, ry = radii if radii else (radius, radius)
    cx, cy = center
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def capsule(p0, p1, r0, r1, fill=None, stroke=OUTLINE, width=0.02, steps=6):
    """A tapered limb: round ends of radius r0 at p0 and r1 at p1."""
    (x0, y0), (x1, y1) = p0, p1
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    pts = arc(p1, r1, ang - 90, ang + 90, steps) + arc(p0, r0, ang + 90, ang + 270, steps)
    return poly(pts, fill, stroke, width)


def star(center, outer, inner, points=5, rotation=90):
    cx, cy = center
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
