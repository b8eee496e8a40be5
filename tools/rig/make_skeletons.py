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

import jsontext  # noqa: E402
import kinds  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "skeletons", "units")


def render(builder):
    return json.dumps(builder.to_json(), sort_keys=True, indent=1, ensure_ascii=True) + "\n"


def main(argv):
    wanted = [a for a in argv if not a.startswith("--")]
    builders = kinds.all_kinds()
    unknown = [w for w in wanted if w not in builders]
    if unknown:
        print("unknown kind(s): %s (known: %s)" % (", ".join(unknown), ", ".join(sorted(builders))))
        return 2
    os.makedirs(OUT, exist_ok=True)
    files = ((name, os.path.join(OUT, name + ".json"), render(builders[name]()))
             for name in sorted(builders) if not wanted or name in wanted)
    return jsontext.write_changed(files, "--check" in argv, ROOT, "tools/rig/make_skeletons.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
