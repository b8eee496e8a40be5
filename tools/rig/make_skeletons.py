#!/usr/bin/env python3
"""Writes content/skeletons/units/*.json, one file per skeleton kind, from the shared rig.

    python3 tools/rig/make_skeletons.py            # rebuild every file
    python3 tools/rig/make_skeletons.py --check    # exit 1 if a file is not what the tool makes
    python3 tools/rig/make_skeletons.py Vorlash    # rebuild only the named kinds

The output is deterministic: sorted keys, fixed precision, the same bytes on every run.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tool folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kinds  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "skeletons", "units")


def render(builder):
    return json.dumps(builder.to_json(), sort_keys=True, indent=1, ensure_ascii=True) + "\n"


def main(argv):
    check = "--check" in argv
    wanted = [a for a in argv if not a.startswith("--")]
    builders = kinds.all_kinds()
    unknown = [w for w in wanted if w not in builders]
    if unknown:
        print("unknown kind(s): %s (known: %s)" % (", ".join(unknown), ", ".join(sorted(builders))))
        return 2
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name in sorted(builders):
        if wanted and name not in wanted:
            continue
        text = render(builders[name]())
        path = os.path.join(OUT, name + ".json")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            print("wrote", os.path.relpath(path, ROOT))
    if stale:
        print("out of date: %s (run tools/rig/make_skeletons.py)" % ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
