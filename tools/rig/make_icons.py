#!/usr/bin/env python3
"""Writes the skin cards' pictures: each skin's `icon` in content/Skins/, drawn from the same
gear drawings the unit skeletons wear, so a card shows what the battle shows: the family's top
upgrade piece in the skin's set (the statue's: its set's sash). The items' pictures are
make_item_icons.py's.

    python3 tools/rig/make_icons.py            # rewrite what is out of date
    python3 tools/rig/make_icons.py --check    # exit 1 if a file is not what the tool makes

Every other field of the skins stays as it was written; the output is deterministic.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import equipment as eq  # noqa: E402
import jsontext  # noqa: E402
import monument  # noqa: E402
from kinds import team_looks  # noqa: E402
from rig import HUMAN  # noqa: E402
from styles import STYLES, restyle  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
P = HUMAN
LOOK = team_looks()["friendly"]


# Family word of a skin name -> its top upgrade piece.
FAMILY_PIECES = {
    "miner": lambda: eq.pickaxe(P, 3),
    "vorlash": lambda: eq.sword(P, 4),
    "archer": lambda: eq.bow(P, 3),
    "quenrik": lambda: eq.shield(P, 3, LOOK),
    "zendrith": lambda: eq.staff(P, 3),
    "castle": lambda: eq.bow(P, 3, wood="#6a4a2a"),
    "giant": lambda: eq.club(P, length=0.8),
    "statue": lambda: monument.sash(monument.GOLD),
}


def skin_icon(name):
    family = next(f for f in sorted(FAMILY_PIECES, key=len, reverse=True) if name.startswith(f))
    style = name[len(family):]
    shapes = FAMILY_PIECES[family]()
    return restyle(shapes, style) if style in STYLES else shapes


def skin_files():
    folder = os.path.join(CONTENT, "Skins")
    for file in sorted(os.listdir(folder)):
        path = os.path.join(folder, file)
        text = open(path, encoding="utf-8").read()
        yield path, jsontext.replace_members(text, {"icon": skin_icon(file[:-len(".json")])})


def outputs():
    yield from skin_files()


def main(argv):
    files = ((os.path.relpath(path, ROOT), path, text) for path, text in outputs())
    return jsontext.write_changed(files, "--check" in argv, ROOT, "tools/rig/make_icons.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
