"""The skin styles: each restyles a family's upgrade gear into one set of colours.

A styled attachment is named "<Style>/<name>" ("Golden/sword3") and is the plain drawing with
every colour but the outline moved to the style's hue: lightness is kept, so the upgrade levels
stay as distinct as the plain ones, and greys take a little of the hue. The style words, lower
case, are the sets the statue's sash compares (content/formats/skins.md).
"""
import colorsys

from shapes import OUTLINE, _hex, _rgb

# name -> (hue in turns, saturation scale, lightness lift)
STYLES = {
    "Golden": (0.125, 1.0, 0.08),
    "Frost": (0.55, 0.8, 0.12),
    "Jade": (0.42, 0.85, 0.0),
}


def restyle_colour(colour, style):
    if colour == OUTLINE:
        return colour
    hue, saturation, lift = STYLES[style]
    rgb, a = _rgb(colour)
    _, light, sat = colorsys.rgb_to_hls(*[c / 255 for c in rgb])
    sat = min(1.0, saturation * (0.3 + 0.7 * sat))
    light = min(0.95, light + lift * (1 - light))
    return _hex([c * 255 for c in colorsys.hls_to_rgb(hue, light, sat)], a)


def restyle(shapes, style):
    out = []
    for shape in shapes:
        shape = dict(shape)
        for key in ("fill", "stroke"):
            if key in shape:
                shape[key] = restyle_colour(shape[key], style)
        out.append(shape)
    return out


def styled(entries):
    """The entries (name -> draw(look)) and their styled copies under "<Style>/<name>"."""
    out = dict(entries)
    for style in STYLES:
        for name, draw in entries.items():
            out[style + "/" + name] = lambda lk, draw=draw, style=style: restyle(draw(lk), style)
    return out
