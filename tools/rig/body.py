"""Body part drawings for the shared rig.

Every drawing is made as the part looks in the setup pose (standing, arms hanging, facing +x),
relative to its bone's origin, with x forward and y up; the generator turns it into the
bone's own space. A look is a dict of colours and style words (see kinds.py).
"""
from shapes import OUTLINE, arc, capsule, circle, ellipse, line, poly, rect, shade, star

FAR = 0.78  # far limbs are darker, so the two sides read apart


def _lw(p):
    return p.line


def shadow(p):
    return [ellipse((0.02 * p.size, 0.0), (0.36 * p.size * p.width, 0.07 * p.size), fill="#00000040")]


def _side_shade(colour, far):
    return shade(colour, FAR if far else 1.0)


def _limb(p, length, top, bottom, colour, far):
    """A limb's segment hanging down its bone; its widths are fractions of the body's width."""
    w = p.width * p.size
    return capsule((0, 0), (0, -length), top * w, bottom * w, _side_shade(colour, far), OUTLINE, _lw(p))


def upper_arm(p, look, far=False):
    shapes = [_limb(p, p.upperArm, 0.066, 0.052, look.get("sleeve", look["cloth"]), far)]
    if look.get("pauldron"):
        w = p.width * p.size
        shapes.append(poly(arc((0, -0.01 * w), 0.085 * w, 200, 340, 6) + arc((0, 0.0), 0.06 * w, 20, 160, 4),
                           _side_shade(look["pauldron"], far), OUTLINE, _lw(p)))
    return shapes


def forearm(p, look, far=False):
    shapes = [_limb(p, p.foreArm, 0.05, 0.042, look.get("forearm", look["skin"]), far)]
    if look.get("bracer"):
        w = p.width * p.size
        shapes.append(rect((0, -p.foreArm * 0.62), (0.1 * w, p.foreArm * 0.45), 0.02 * w,
                           _side_shade(look["bracer"], far), OUTLINE, _lw(p)))
    return shapes


def hand(p, look, far=False):
    w = p.width * p.size
    glove = look.get("glove", look["skin"])
    return [circle((0.0, -0.035 * w), 0.05 * w, _side_shade(glove, far), OUTLINE, _lw(p))]


def thigh(p, look, far=False):
    return [_limb(p, p.thigh, 0.085, 0.062, look["trousers"], far)]


def shin(p, look, far=False):
    s = p.size
    boot = _side_shade(look["boots"], far)
    sole = -p.shin - 0.06 * s
    w = s * (1 + 0.25 * (p.width - 1))  # big folk get broad, not long, feet
    shapes = [capsule((0, 0), (0, -p.shin * 0.55), 0.06 * w, 0.055 * w,
                      _side_shade(look.get("shin", look["trousers"]), far), OUTLINE, _lw(p)),
              poly([(-0.06 * w, -p.shin * 0.45), (0.06 * w, -p.shin * 0.45), (0.065 * w, sole + 0.07 * s),
                    (0.17 * w, sole + 0.045 * s), (0.17 * w, sole), (-0.07 * w, sole), (-0.07 * w, sole + 0.06 * s)],
                   boot, OUTLINE, _lw(p))]
    if look.get("bareFeet"):
        shapes[1] = poly([(-0.055 * w, -p.shin * 0.5), (0.05 * w, -p.shin * 0.5), (0.06 * w, sole + 0.05 * s),
                          (0.16 * w, sole + 0.03 * s), (0.16 * w, sole), (-0.06 * w, sole)], boot, OUTLINE, _lw(p))
    return shapes


def torso(p, look):
    """The body from below the hip to the neck; style picks tunic, robe or armour."""
    s, w = p.size, p.width * p.size
    t = p.torso
    cloth, trim = look["cloth"], look.get("trim", shade(look["cloth"], 0.7))
    style = look.get("torso", "tunic")
    skirt = -0.2 * s if style != "robe" else -0.5 * s
    body = [(-0.15 * w, t - 0.03 * s), (-0.175 * w, t * 0.55), (-0.16 * w, 0.05 * s), (-0.2 * w, skirt),
            (0.21 * w, skirt), (0.16 * w, 0.04 * s), (0.2 * w, t * 0.5), (0.17 * w, t - 0.06 * s),
            (0.07 * w, t + 0.01 * s), (-0.09 * w, t + 0.01 * s)]
    if style in ("bare", "ribs"):
        return _bare_torso(p, look, body, skirt, style)
    shapes = [poly(body, cloth, OUTLINE, _lw(p))]
    if style == "robe":
        shapes.append(poly([(0.04 * w, t), (0.1 * w, t * 0.4), (0.08 * w, skirt), (0.15 * w, skirt),
                            (0.17 * w, t * 0.45), (0.12 * w, t - 0.04 * s)], trim, None))
        shapes.append(line([(-0.2 * w, skirt + 0.04 * s), (0.21 * w, skirt + 0.04 * s)], trim, 0.035 * s))
    if style == "armour":
        plate = look.get("plate", "#9aa6b2")
        shapes.append(poly([(-0.14 * w, t - 0.05 * s), (-0.16 * w, t * 0.45), (-0.12 * w, 0.12 * s),
                            (0.15 * w, 0.12 * s), (0.19 * w, t * 0.5), (0.15 * w, t - 0.07 * s),
                            (0.05 * w, t - 0.01 * s)], plate, OUTLINE, _lw(p)))
        shapes.append(line([(0.0, t * 0.8), (0.1 * w, t * 0.45), (0.0, 0.16 * s)], shade(plate, 0.7), 0.02 * s))
    if style == "vest":
        shapes.append(poly([(0.06 * w, t), (0.16 * w, t * 0.5), (0.14 * w, 0.06 * s), (0.19 * w, 0.05 * s),
                            (0.2 * w, t * 0.5), (0.16 * w, t - 0.05 * s)], trim, None))
    # Belt with a buckle.
    belt = look.get("belt", "#5a3a22")
    shapes.append(rect((0.02 * w, 0.05 * s), (0.38 * w, 0.07 * s), 0.015 * s, belt, OUTLINE, _lw(p) * 0.8))
    shapes.append(rect((0.14 * w, 0.05 * s), (0.07 * s, 0.06 * s), 0.01 * s, look.get("buckle", "#d9b54a"),
                       OUTLINE, _lw(p) * 0.6))
    if style != "robe":
        shapes.append(line([(-0.19 * w, skirt + 0.03 * s), (0.2 * w, skirt + 0.03 * s)], trim, 0.03 * s))
    if look.get("sash"):
        shapes.append(poly([(-0.15 * w, t - 0.05 * s), (-0.1 * w, t - 0.02 * s), (0.19 * w, 0.12 * s),
                            (0.15 * w, 0.06 * s)], look["sash"], OUTLINE, _lw(p) * 0.7))
    return shapes


def _bare_torso(p, look, outline, skirt, style):
    """A giant's bare chest or a minion's ribcage, with a loincloth in team colour."""
    s, w = p.size, p.width * p.size
    t = p.torso
    skin = look["skin"]
    shapes = []
    if style == "bare":
        shapes.append(poly(outline, skin, OUTLINE, _lw(p)))
        shapes.append(line([(0.06 * w, t * 0.72), (0.15 * w, t * 0.62), (0.1 * w, t * 0.55)], shade(skin, 0.7),
                           0.02 * s))
        shapes.append(line(arc((0.1 * w, t * 0.28), 0.12 * w, -60, 60, 6), shade(skin, 0.75), 0.018 * s))
        shapes.append(circle((0.13 * w, t * 0.25), 0.012 * s, shade(skin, 0.6)))
    else:
        shapes.append(rect((0.0, t * 0.35), (0.05 * w, t * 0.75), 0.02 * s, skin, OUTLINE, _lw(p)))
        shapes.append(poly([(-0.12 * w, t - 0.06 * s), (0.16 * w, t - 0.1 * s), (0.17 * w, t * 0.5),
                            (0.08 * w, t * 0.35), (-0.13 * w, t * 0.4)], skin, OUTLINE, _lw(p)))
        for k in range(3):
            y = t * (0.75 - k * 0.12)
            shapes.append(line([(-0.1 * w, y), (0.14 * w, y - 0.03 * s)], shade(skin, 0.55), 0.016 * s))
        shapes.append(ellipse((0.0, 0.08 * s), (0.14 * w, 0.07 * s), skin, OUTLINE, _lw(p)))
    cloth = look["cloth"]
    shapes.append(poly([(-0.19 * w, 0.1 * s), (0.2 * w, 0.1 * s), (0.22 * w, skirt * 0.9), (0.05 * w, skirt * 1.15),
                        (-0.05 * w, skirt * 0.8), (-0.2 * w, skirt)], cloth, OUTLINE, _lw(p)))
    shapes.append(rect((0.0, 0.08 * s), (0.42 * w, 0.07 * s), 0.015 * s, look.get("belt", "#5a3a22"), OUTLINE,
                       _lw(p) * 0.8))
    if look.get("pauldron") and style == "bare":
        shapes.append(poly([(-0.06 * w, t + 0.02 * s), (0.14 * w, t), (0.2 * w, t - 0.12 * s), (0.0, t - 0.16 * s),
                            (-0.16 * w, t - 0.1 * s)], look["pauldron"], OUTLINE, _lw(p)))
    return shapes


def skull(p, look):
    s = p.size
    r = p.headRadius
    cy = r * 1.05
    bone = look["skin"]
    return [rect((0.0, 0.02 * s), (0.06 * s, 0.1 * s), 0.02 * s, shade(bone, 0.9), OUTLINE, _lw(p)),
            circle((0.0, cy + 0.02 * s), r, bone, OUTLINE, _lw(p)),
            poly([(0.02 * s, cy - 0.05 * s), (r + 0.02 * s, cy - 0.06 * s), (r - 0.01 * s, cy - r * 0.95),
                  (0.04 * s, cy - r * 0.9)], bone, OUTLINE, _lw(p)),
            ellipse((0.09 * s, cy + 0.02 * s), (0.045 * s, 0.05 * s), "#1d1b24"),
            circle((0.1 * s, cy + 0.02 * s), 0.02 * s, look.get("eye", "#3ad0ff")),
            line([(0.08 * s, cy - r * 0.6), (r, cy - r * 0.62)], shade(bone, 0.5), 0.012 * s),
            line([(0.12 * s, cy - r * 0.45), (0.12 * s, cy - r * 0.8)], shade(bone, 0.5), 0.01 * s)]


def face(p, look):
    """Neck and head; the head's centre sits above the neck."""
    if look.get("skull"):
        return skull(p, look)
    s = p.size
    r = p.headRadius
    cy = r * 1.05
    skin = look["skin"]
    shapes = [rect((0.0, 0.02 * s), (0.1 * s * p.width, 0.1 * s), 0.02 * s, shade(skin, 0.9), OUTLINE, _lw(p)),
              circle((0.015 * s, cy), r, skin, OUTLINE, _lw(p))]
    hair = look.get("hair")
    if hair:
        shapes.append(poly(arc((0.015 * s, cy), r, 95, 215, 8) + [(-0.02 * s, cy + 0.02 * s)], hair, OUTLINE,
                           _lw(p) * 0.8))
    # Ear, eye and brow, nose, mouth.
    shapes.append(ellipse((-0.01 * s, cy - 0.005 * s), (0.03 * s, 0.04 * s), shade(skin, 0.88), OUTLINE,
                          _lw(p) * 0.7))
    shapes.append(ellipse((0.1 * s, cy + 0.025 * s), (0.018 * s, 0.026 * s), look.get("eye", "#1d1b24")))
    shapes.append(line([(0.07 * s, cy + 0.07 * s), (0.13 * s, cy + 0.065 * s)], shade(hair or skin, 0.6),
                       0.018 * s))
    shapes.append(poly([(0.17 * s, cy + 0.01 * s), (0.215 * s, cy - 0.035 * s), (0.17 * s, cy - 0.045 * s)],
                       shade(skin, 0.92), OUTLINE, _lw(p) * 0.7))
    shapes.append(line([(0.12 * s, cy - 0.09 * s), (0.165 * s, cy - 0.085 * s)], shade(skin, 0.55), 0.014 * s))
    beard = look.get("beard")
    if beard:
        shapes.append(poly([(0.03 * s, cy - 0.04 * s), (0.19 * s, cy - 0.07 * s), (0.17 * s, cy - r - 0.06 * s),
                            (0.08 * s, cy - r - 0.1 * s), (0.0, cy - r + 0.02 * s)], beard, OUTLINE, _lw(p) * 0.8))
    return shapes


def cape(p, colour, lining=None):
    s, w = p.size, p.width * p.size
    length = p.torso * 1.25
    shapes = [poly([(0.02 * s, 0.02 * s), (-0.1 * w, 0.03 * s), (-0.16 * w, -length * 0.5),
                    (-0.24 * w, -length), (-0.08 * w, -length * 1.03), (0.06 * w, -length * 0.98)],
                   colour, OUTLINE, _lw(p))]
    if lining:
        shapes.append(line([(-0.22 * w, -length * 0.97), (-0.06 * w, -length * 1.0), (0.05 * w, -length * 0.95)],
                           lining, 0.035 * s))
    return shapes


def selection_stars(p, height):
    """The selection marker over the head: a star with a drop shadow (friendly) or a red one."""
    s = p.size
    c = (0.0, height + 0.28 * s)
    friendly = [poly(star((c[0] + 0.02 * s, c[1] - 0.025 * s), 0.13 * s, 0.055 * s), "#00000055"),
                poly(star(c, 0.13 * s, 0.055 * s), "#ffd94a", OUTLINE, 0.02 * s)]
    enemy = [poly(star(c, 0.13 * s, 0.055 * s), "#e0403a", OUTLINE, 0.02 * s)]
    return friendly, enemy
