"""The wall at each end of the field: a castle gate the armies march through.

The road between the two sides of the gate stays open: a stone tower with a fire basket
stands at the back of the road with a palisade running from it into the castle, and a low
gate post with a parapet of stakes stands at the front. Each part is its own child object at
the depth of the road where it stands (its z equals its height on the field, as for units),
so a unit walking through the gate passes in front of the tower and behind the post.

One template serves both sides (the level mirrors the enemy's), so the wall is in the
neutral colours of stone and wood. The tower is a skeleton for the fire's flicker; the
rest are still pictures. Drawings face the field (+x); the far end of the road is about 1
further into the field than the near end, as the armies' ranks are.
"""
import math

from motion import Motion
from shapes import OUTLINE, line, poly, rect, shade
from skeleton import SkeletonBuilder

LW = 0.028
STONE, STONE_DARK = "#a69f94", "#7f786e"
WOOD, WOOD_DARK, WOOD_LIGHT = "#8d6541", "#684a2f", "#a98157"
FIRE, FIRE_CORE = "#ffa23a", "#ffe9a8"

BACK_Y, FRONT_Y = 1.42, -1.42        # the back and front edges of the road, from the wall's place
BACK_X, FRONT_X = 0.95, -0.05        # the gate's two sides, following the ranks' slant
BACK_SCALE, FRONT_SCALE = 0.8, 1.12  # nearer is larger, as units are
TOWER_TOP = 2.55


def _stakes(x0, x1, height, phase, beam_at):
    """Sharpened logs side by side from x0 to x1 with a binding beam."""
    shapes = []
    n = max(1, int(round((x1 - x0) / 0.19)))
    w = (x1 - x0) / n
    for i in range(n):
        x = x0 + i * w
        h = height * (0.92 + 0.08 * math.sin(phase + i * 2.3))
        fill = WOOD if i % 3 else WOOD_LIGHT
        shapes.append(poly([(x, 0.0), (x + w, 0.0), (x + w, h), (x + w / 2, h + w * 0.9), (x, h)], fill, OUTLINE, LW))
        shapes.append(line([(x + w * 0.7, 0.06), (x + w * 0.7, h - 0.04)], shade(fill, 0.82), 0.02))
    shapes.append(rect(((x0 + x1) / 2, beam_at), (x1 - x0 + 0.1, 0.09), 0.02, WOOD_DARK, OUTLINE, LW))
    return shapes


def tower(_look):
    """The stone tower at the back of the road, drawn at its own scale (the child's)."""
    body = [(-0.6, 0.0), (0.6, 0.0), (0.54, TOWER_TOP - 0.3), (-0.54, TOWER_TOP - 0.3)]
    shapes = [poly(body, STONE, OUTLINE, LW),
              poly([(0.2, 0.0), (0.6, 0.0), (0.54, TOWER_TOP - 0.3), (0.2, TOWER_TOP - 0.3)], STONE_DARK)]
    # Courses of stone.
    for k, y in enumerate((0.45, 0.9, 1.35, 1.8)):
        shapes.append(line([(-0.58, y), (0.57, y)], STONE_DARK, 0.018))
        for x in ((-0.3, 0.1, 0.45) if k % 2 else (-0.1, 0.3)):
            shapes.append(line([(x, y), (x, y + 0.45)], STONE_DARK, 0.016))
    # The parapet with its merlons, and the arrow slit.
    shapes.append(rect((0.0, TOWER_TOP - 0.24), (1.34, 0.16), 0.02, shade(STONE, 1.08), OUTLINE, LW))
    for x in (-0.55, -0.18, 0.19, 0.56):
        shapes.append(rect((x, TOWER_TOP - 0.02), (0.2, 0.3), 0.02, STONE, OUTLINE, LW))
    shapes.append(rect((-0.05, 1.45), (0.1, 0.42), 0.04, "#2b2622", OUTLINE, LW * 0.7))
    # The iron fire basket on a pole over the parapet.
    shapes += [rect((0.0, TOWER_TOP + 0.3), (0.06, 0.5), 0.0, "#3d3a3a", OUTLINE, LW * 0.7),
               poly([(-0.16, TOWER_TOP + 0.62), (0.16, TOWER_TOP + 0.62), (0.1, TOWER_TOP + 0.48),
                     (-0.1, TOWER_TOP + 0.48)], "#3d3a3a", OUTLINE, LW)]
    return shapes


def fire(_look):
    return [poly([(-0.13, 0.0), (-0.15, 0.1), (-0.07, 0.26), (-0.05, 0.18), (0.0, 0.4), (0.05, 0.22), (0.09, 0.3),
                  (0.15, 0.09), (0.12, 0.0)], FIRE, OUTLINE, LW * 0.8),
            poly([(-0.07, 0.0), (-0.07, 0.09), (-0.02, 0.2), (0.04, 0.12), (0.07, 0.04), (0.05, 0.0)], FIRE_CORE)]


def back_palisade():
    return _stakes(-4.2, 0.35, 1.35, 0.4, 0.95)


def front_post():
    """A squat stone post with a torch bracket at the front end of the gate."""
    return [rect((0.0, 0.42), (0.46, 0.84), 0.03, STONE, OUTLINE, LW),
            rect((0.12, 0.42), (0.22, 0.84), 0.0, STONE_DARK),
            rect((0.0, 0.42), (0.46, 0.84), 0.03, None, OUTLINE, LW),
            rect((0.0, 0.9), (0.58, 0.14), 0.03, shade(STONE, 1.08), OUTLINE, LW),
            line([(-0.21, 0.3), (0.21, 0.3)], STONE_DARK, 0.018),
            line([(-0.21, 0.6), (0.21, 0.6)], STONE_DARK, 0.018)]


def front_palisade():
    return _stakes(-4.2, -0.28, 0.72, 1.9, 0.42)


WALL_BONES = [{"name": "root"}, {"name": "fire", "parent": "root", "y": TOWER_TOP + 0.62}]


def flicker():
    """The fire basket's flame, restless but seamless: whole cycles in the loop's 1.2 s."""
    m = Motion(1.2)
    w = 2 * math.pi / 1.2
    for i in range(25):
        t = 1.2 * i / 24
        m.key(t, {"fire.s": (1.0 + 0.06 * math.sin(3 * w * t),
                             1.0 + 0.1 * math.sin(2 * w * t + 0.7) + 0.07 * math.sin(5 * w * t))}, "linear")
    return m


def build():
    """The tower's skeleton: the tower and the fire that flickers over it."""
    b = SkeletonBuilder(WALL_BONES)
    b.slot("tower", "root", "tower").slot("fire", "fire", "fire")
    b.attachment("tower", "tower", tower)
    b.attachment("fire", "fire", fire)
    b.skin("stone", {})  # the builder draws with a look; the wall has one, for both sides
    b.animation("Wall-Stand", flicker())
    return b


def skeleton_json():
    doc = build().to_json()
    doc["skins"] = {"default": doc["skins"]["default"]}  # one look needs no skin beside the default
    return doc


def _child(name, x, y, scale, **look):
    child = {"name": name, "position": [x, y], "z": y}
    if scale != 1:
        child["scale"] = [scale, scale]
    child.update(look)
    return child


def template_children():
    """The wall template's children, back to front; the inactive "Canvas" is the wall's own."""
    picture = lambda shapes: {"sortingLayer": "Stage", "shapes": shapes}
    return [
        _child("BackPalisade", BACK_X, BACK_Y + 0.04, BACK_SCALE, sprite=picture(back_palisade())),
        _child("Tower", BACK_X, BACK_Y, BACK_SCALE,
               skeleton={"skeleton": "skeletons/Wall", "sortingLayer": "Stage", "animation": "Wall-Stand"}),
        _child("FrontPalisade", FRONT_X, FRONT_Y + 0.02, FRONT_SCALE, sprite=picture(front_palisade())),
        _child("FrontPost", FRONT_X, FRONT_Y, FRONT_SCALE, sprite=picture(front_post())),
        {"name": "Canvas", "active": False},
    ]
