#!/usr/bin/env python3
"""Writes the battlefield's art: the statue and the wall (skeletons and their templates' looks)
and the sceneries the levels name (content/Scenery/).

    python3 tools/rig/make_battlefield.py            # rewrite what is out of date
    python3 tools/rig/make_battlefield.py --check    # exit 1 if a file is not what the tool makes

A template keeps every field but the ones this tool draws (a statue's `skeleton` and
`children`, the wall's `children`) as it was written; a scenery file is all drawn. The output
is deterministic, so a rebuild without changes changes no byte.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import json  # noqa: E402

import gate  # noqa: E402
import jsontext  # noqa: E402
import monument  # noqa: E402
import scenery  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# Scenery -> the length of the field its foreground sets, and its season. A level names the one
# made for the length its balance needs ("scenery": "Scenery/Meadow"): 56 for Test/Standard,
# 26 for Test/Parade, the battle's default 48 for the rest.
SCENERIES = {"Meadow": (48, scenery.DAY), "MeadowLong": (56, scenery.DAY), "MeadowShort": (26, scenery.DAY),
             "MeadowAutumn": (48, scenery.AUTUMN), "MeadowDusk": (48, scenery.DUSK),
             "MeadowWinter": (48, scenery.WINTER)}


def scenery_file(name):
    path = os.path.join(CONTENT, "Scenery", name + ".json")
    length, season = SCENERIES[name]
    note = {"comment": "Drawn by tools/rig/make_battlefield.py for a field %d long: change the drawing there." % length}
    return path, jsontext.replace_members("{}", dict(note, **scenery.layers(length, season)))


def skeleton_file(name, doc):
    path = os.path.join(CONTENT, "skeletons", name + ".json")
    return path, json.dumps(doc, sort_keys=True, indent=1, ensure_ascii=True) + "\n"


def template_file(name, values, before=None, drop=()):
    path = os.path.join(CONTENT, "Units", name + ".json")
    return path, jsontext.replace_members(open(path, encoding="utf-8").read(), values, before, drop)


def sprite_child(name, shapes, z=None):
    child = {"name": name, "active": False}
    if z is not None:
        child["z"] = z
    child["sprite"] = {"sortingLayer": "Stage", "shapes": shapes}
    return child


def statue_templates():
    look = {"skeleton": "skeletons/Statue", "sortingLayer": "Stage", "animation": "Statue-Stand"}
    crowns = [sprite_child("Crown%d" % level, monument.in_statue_space(monument.crown(level), "head"))
              for level in range(1, 4)]
    # The statue's root stands at depth 0 and its picture at the depth of its height; a sash
    # sits just in front of that picture (the crowns are placed so by the statue itself).
    sashes = [sprite_child(name, monument.in_statue_space(monument.sash(colour), "figure"), z=-3.6)
              for name, colour in (("SashGolden", monument.GOLD), ("SashFrost", "#8fd3f4"),
                                   ("SashJade", "#5fd6a0"))]
    yield template_file("Statue", {"skeleton": dict(look, skin="friendly"), "children": crowns + sashes}, "crowns")
    yield template_file("EnemyStatue", {"skeleton": dict(look, skin="enemy")})


def outputs():
    yield skeleton_file("Statue", monument.build().to_json())
    yield from statue_templates()
    yield skeleton_file("Wall", gate.skeleton_json())
    # The wall's look is its children at their depths; the root keeps no picture of its own.
    yield template_file("Wall", {"children": gate.template_children()}, drop=("skeleton",))
    for name in sorted(SCENERIES):
        yield scenery_file(name)


def main(argv):
    files = ((os.path.relpath(path, ROOT), path, text) for path, text in outputs())
    return jsontext.write_changed(files, "--check" in argv, ROOT, "tools/rig/make_battlefield.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
