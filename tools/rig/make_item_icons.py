#!/usr/bin/env python3
"""Writes the items' pictures: each item's `image` in content/ShopData.json, the picture its
shop card, the battle's item bar and its reward flight show. They are drawn in the HUD's flat
style and palette (src/battle_ui/HudStyle.h), each filling the square from (-1, -1) to (1, 1)
so that pictures of one size line up in their frames.

    python3 tools/rig/make_item_icons.py            # rewrite what is out of date
    python3 tools/rig/make_item_icons.py --check    # exit 1 if the file is not what the tool makes

Every other field of the shop's table stays as it was written; the output is deterministic.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import jsontext  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHOP_TABLE = os.path.join(ROOT, "content", "ShopData.json")

# The HUD's palette.
CLEAR = "#00000000"
WHITE = "#ffffff"
PANEL_SOLID = "#1b2430"
GOLD, GOLD_DARK, GOLD_LIGHT = "#f2c14e", "#b7862c", "#ffe29a"
FRIENDLY = "#3f86d4"
DANGER, GOOD = "#e0533d", "#62c370"
STEEL, STEEL_DARK = "#d3dbe4", "#7d8a99"
WOOD, WOOD_DARK = "#9a6434", "#5e3b1d"
MAGIC, HEAL, FIRE = "#b48cff", "#7be08a", "#ff8a3d"
STONE = "#c3cbd5"
LID = "#b47a44"
SHAFT = "#d9b27c"


class Place:
    """Where a part goes: scaled, then turned (degrees, anticlockwise), then moved."""

    def __init__(self, offset=(0.0, 0.0), degrees=0.0, scale=1.0):
        self.offset, self.degrees, self.scale = offset, degrees, scale

    def __call__(self, p):
        a = math.radians(self.degrees)
        x, y = p[0] * self.scale, p[1] * self.scale
        return (self.offset[0] + x * math.cos(a) - y * math.sin(a), self.offset[1] + x * math.sin(a) + y * math.cos(a))

    def inside(self, part):
        return Place(self(part.offset), self.degrees + part.degrees, self.scale * part.scale)


class Drawing:
    """One picture; parts are drawn at the current place."""

    def __init__(self):
        # An invisible frame: every picture spans the same square, whatever its parts.
        self.shapes = [{"type": "rect", "center": [0, 0], "size": [2, 2], "fill": CLEAR}]
        self.place = Place()

    def at(self, place=None):
        self.place = place or Place()
        return self

    def _add(self, shape, fill, outline):
        if fill is not None:
            shape["fill"] = fill
        if outline:
            shape["stroke"], shape["strokeWidth"] = outline[0], outline[1] * self.place.scale
        self.shapes.append(shape)
        return self

    def polygon(self, points, fill, outline=None):
        return self._add({"type": "polygon", "points": [list(self.place(p)) for p in points]}, fill, outline)

    def line(self, points, colour, width):
        return self._add({"type": "polyline", "points": [list(self.place(p)) for p in points]}, None, (colour, width))

    def circle(self, center, radius, fill, outline=None):
        shape = {"type": "circle", "center": list(self.place(center)), "radius": radius * self.place.scale}
        return self._add(shape, None if fill == CLEAR else fill, outline)

    def box(self, center, size, fill, outline=None):
        (cx, cy), (hx, hy) = center, (size[0] / 2, size[1] / 2)
        return self.polygon([(cx - hx, cy - hy), (cx + hx, cy - hy), (cx + hx, cy + hy), (cx - hx, cy + hy)], fill, outline)


def star(center, outer, inner, tips):
    points = []
    for i in range(2 * tips):
        a = math.radians(90 + 180.0 * i / tips)
        r = outer if i % 2 == 0 else inner
        points.append((center[0] + math.cos(a) * r, center[1] + math.sin(a) * r))
    return points


# ---- parts, drawn upright in the unit square ----

def coin(d):
    d.circle((0, 0), 0.92, GOLD_DARK).circle((0, 0), 0.76, GOLD).circle((0, 0), 0.54, CLEAR, (GOLD_DARK, 0.08))
    d.box((0, 0), (0.16, 0.56), GOLD_DARK)
    d._add({"type": "ellipse", "center": list(d.place((-0.34, 0.36))),
            "radii": [0.2 * d.place.scale, 0.11 * d.place.scale]}, "#ffffff8c", None)


def sword(d):
    d.polygon([(-0.11, -0.28), (0.11, -0.28), (0.11, 0.66), (0, 0.92), (-0.11, 0.66)], STEEL, (STEEL_DARK, 0.04))
    d.line([(0, -0.2), (0, 0.6)], STEEL_DARK, 0.04)
    d.box((0, -0.33), (0.66, 0.13), GOLD, (GOLD_DARK, 0.03)).box((0, -0.58), (0.12, 0.38), WOOD_DARK)
    d.circle((0, -0.8), 0.1, GOLD)


def pick(d, where):
    d.at(where).line([(-0.7, -0.75), (0.42, 0.47)], WOOD, 0.16)
    d.at(where.inside(Place((0.42, 0.47), -43, 0.82)))
    d.polygon([(-0.95, -0.2), (-0.6, 0.08), (-0.2, 0.2), (0.2, 0.2), (0.6, 0.08), (0.95, -0.2), (0.55, -0.02),
               (0.2, 0.04), (-0.2, 0.04), (-0.55, -0.02)], STEEL, (STEEL_DARK, 0.05))
    d.at(where).circle((0.42, 0.47), 0.1, STEEL_DARK)


def arrow(d):
    d.line([(-0.6, 0), (0.72, 0)], SHAFT, 0.08)
    d.polygon([(0.96, 0), (0.7, 0.15), (0.7, -0.15)], STEEL, (STEEL_DARK, 0.03))
    d.polygon([(-0.42, 0), (-0.62, 0.16), (-0.76, 0.16), (-0.58, 0), (-0.76, -0.16), (-0.62, -0.16)], DANGER)


def spear_and_shield(d, face, rim):
    d.at(Place((0.2, 0.04), -35, 1)).line([(0, -0.95), (0, 0.55)], WOOD, 0.1)
    d.polygon([(0, 0.98), (0.15, 0.7), (0.07, 0.52), (-0.07, 0.52), (-0.15, 0.7)], STEEL, (STEEL_DARK, 0.04))
    d.at().circle((-0.22, -0.2), 0.58, face, (rim, 0.1)).circle((-0.22, -0.2), 0.37, CLEAR, ("#ffffff59", 0.05))
    d.circle((-0.22, -0.2), 0.13, rim)


def tower(d):
    d.box((0, -0.27), (1.2, 1.2), STONE, (STEEL_DARK, 0.06))
    for x in (-0.46, 0.0, 0.46):
        d.box((x, 0.47), (0.28, 0.3), STONE, (STEEL_DARK, 0.06))
    d.box((0, -0.66), (0.42, 0.42), PANEL_SOLID).circle((0, -0.45), 0.21, PANEL_SOLID)
    d.box((-0.34, 0.05), (0.1, 0.26), PANEL_SOLID).box((0.34, 0.05), (0.1, 0.26), PANEL_SOLID)
    d.line([(0, 0.62), (0, 0.98)], STEEL_DARK, 0.05).polygon([(0, 0.98), (0.34, 0.88), (0, 0.78)], FRIENDLY)


def flame(d):
    d.polygon([(0, 0.98), (0.3, 0.5), (0.58, 0.66), (0.55, 0.1), (0.74, -0.3), (0.38, -0.86), (-0.38, -0.86),
               (-0.74, -0.3), (-0.56, 0.14), (-0.62, 0.56), (-0.3, 0.42)], FIRE)
    d.polygon([(0, 0.45), (0.3, -0.05), (0.34, -0.5), (0, -0.8), (-0.34, -0.5), (-0.3, -0.05)], GOLD_LIGHT)


def badge(d, at, colour):
    d.circle(at, 0.3, colour, (PANEL_SOLID, 0.06))
    d.line([(at[0] - 0.15, at[1]), (at[0] + 0.15, at[1])], WHITE, 0.09)
    d.line([(at[0], at[1] - 0.15), (at[0], at[1] + 0.15)], WHITE, 0.09)


# ---- the items ----

def gold_rush(d):
    pick(d, Place((-0.12, 0.12), 0, 0.8))
    d.at(Place((0.42, -0.42), 0, 0.5))
    coin(d)
    d.at().polygon(star((0.62, 0.55), 0.2, 0.06, 4), GOLD_LIGHT)


def rage(d):
    flame(d)
    d.at(Place((0, -0.02), -45, 0.88))
    sword(d)


def arrow_rain(d):
    for at in ((-0.42, 0.3), (0.12, 0.5), (0.3, -0.22)):
        d.at(Place(at, -60, 0.6))
        arrow(d)


def madness(d):
    d.circle((0, 0), 0.95, "#b48cff59")
    spear_and_shield(d, "#6b4fb3", MAGIC)


def healer(d):
    d.circle((0, 0), 0.86, "#2f6b3a", (HEAL, 0.08)).box((0, 0), (0.34, 1.1), HEAL).box((0, 0), (1.1, 0.34), HEAL)


def turret(d):
    d.at(Place((-0.1, -0.06), 0, 0.86))
    tower(d)
    d.at()
    badge(d, (0.62, 0.62), GOOD)


def elite(d):
    d.polygon(star((0, 0.06), 0.95, 0.42, 5), GOLD, (GOLD_DARK, 0.07)).polygon(star((0, 0.06), 0.45, 0.2, 5), GOLD_LIGHT)


def thor(d):
    d.at(Place((-0.18, 0), 30, 0.9))
    d.box((0, -0.3), (0.16, 1.1), WOOD, (WOOD_DARK, 0.04)).box((0, 0.48), (0.95, 0.48), STEEL, (STEEL_DARK, 0.05))
    d.at().polygon([(0.6, 0.95), (0.22, 0.1), (0.46, 0.1), (0.2, -0.85), (0.86, 0.22), (0.58, 0.22), (0.9, 0.95)],
                   GOLD_LIGHT, (GOLD_DARK, 0.04))


def loot_box(d):
    d.box((0, -0.32), (1.6, 0.92), WOOD, (WOOD_DARK, 0.06)).box((0, 0.36), (1.6, 0.46), LID, (WOOD_DARK, 0.06))
    d.box((-0.5, 0), (0.16, 1.6), GOLD).box((0.5, 0), (0.16, 1.6), GOLD)
    d.box((0, 0.1), (0.26, 0.32), GOLD_LIGHT, (GOLD_DARK, 0.04))


ITEMS = {
    "MINER_GOLD_RUSH": gold_rush,
    "VORLASH_RAGE": rage,
    "OSSILAR_RAIN": arrow_rain,
    "QUENRIK_MADNESS": madness,
    "SPAWN_ILVANE": healer,
    "STATUE_TURRET": turret,
    "GOLDEN_QUENRIK": lambda d: spear_and_shield(d, GOLD, GOLD_LIGHT),
    "THE_ELITE": elite,
    "SPAWN_THOR": thor,
    "BASIC_LOOT_BOX": loot_box,
}


def picture(item):
    d = Drawing()
    ITEMS[item](d)
    return d.shapes


def with_image(entry):
    """The entry with its picture, placed after its texts as the format lists the fields."""
    out = {}
    for key, value in entry.items():
        if key == "image":
            continue
        out[key] = value
        if key == "description":
            out["image"] = picture(entry["item"])
    return out


def outputs():
    text = open(SHOP_TABLE, encoding="utf-8").read()
    items = [with_image(entry) for entry in json.loads(text)["items"]]
    yield SHOP_TABLE, jsontext.replace_members(text, {"items": items}, before="gemOffers")


def main(argv):
    files = ((os.path.relpath(path, ROOT), path, text) for path, text in outputs())
    return jsontext.write_changed(files, "--check" in argv, ROOT, "tools/rig/make_item_icons.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
