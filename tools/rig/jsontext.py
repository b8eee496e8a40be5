"""JSON text for hand-edited content files that a tool fills in part.

`replace_members` swaps some top-level members of an object file and keeps every other
member's text exactly as it was written, so a tool owns only its own fields. `dumps` writes
the tool's values compactly: each drawing shape and each short list on one line.
`write_changed` rewrites the files that differ from what a tool makes (a check only names them).
"""
import json
import os
import re

_decoder = json.JSONDecoder()


def _skip(text, i):
    while i < len(text) and text[i] in " \t\r\n":
        i += 1
    return i


def members(text):
    """[(key, raw text of the value)] of the top-level object, in file order."""
    i = _skip(text, 0)
    if text[i] != "{":
        raise ValueError("not a JSON object")
    out = []
    i = _skip(text, i + 1)
    while text[i] != "}":
        key, i = _decoder.raw_decode(text, i)
        i = _skip(text, i)
        if text[i] != ":":
            raise ValueError("expected ':' after %r" % key)
        start = _skip(text, i + 1)
        _, end = _decoder.raw_decode(text, start)
        out.append((key, text[start:end]))
        i = _skip(text, end)
        if text[i] == ",":
            i = _skip(text, i + 1)
    return out


def _inline(value):
    text = json.dumps(value, ensure_ascii=True, separators=(", ", ": "))
    # Points and other number pairs carry no spaces: scenery has thousands of them.
    return re.sub(r"\[(-?[0-9.e+-]+), (-?[0-9.e+-]+)\]", r"[\1,\2]", text)


def _is_flat(value):
    if isinstance(value, dict):
        return all(not isinstance(v, (dict, list)) for v in value.values())
    if isinstance(value, list):
        return all(not isinstance(v, (dict, list)) for v in value) or all(
            isinstance(v, list) and all(not isinstance(w, (dict, list)) for w in v) for v in value)
    return True


def dumps(value, indent=2, level=1):
    """Nested objects and arrays one member a line; shapes, colours and short lists inline."""
    if isinstance(value, dict) and "type" in value or _is_flat(value) and len(_inline(value)) <= 100:
        return _inline(value)
    pad, inner = " " * (indent * (level - 1)), " " * (indent * level)
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k), dumps(v, indent, level + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        items = [inner + dumps(v, indent, level + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return _inline(value)


def tidy(value, digits=4):
    """Floats rounded, so sums of offsets print as the numbers they are meant to be."""
    if isinstance(value, float):
        value = round(value, digits)
        return 0.0 if value == 0 else value
    if isinstance(value, (list, tuple)):
        return [tidy(v, digits) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v, digits) for k, v in value.items()}
    return value


def replace_members(text, values, before=None, drop=()):
    """The object text with the members in `values` set (added at the end, or before the
    member named `before`) and those named in `drop` gone, every other member as written."""
    kept = [(k, raw) for k, raw in members(text) if k not in values and k not in drop]
    fresh = [(k, dumps(tidy(v), 2, 2)) for k, v in values.items()]
    keys = [k for k, _ in kept]
    at = keys.index(before) if before in keys else len(kept)
    ordered = kept[:at] + fresh + kept[at:]
    return "{\n" + ",\n".join("  %s: %s" % (json.dumps(k), raw) for k, raw in ordered) + "\n}\n"


def write_changed(files, check, root, tool):
    """Writes each (name, path, text) whose file holds other text, or with `check` writes
    nothing and lists those names. Returns the exit status: 1 when a check found a stale file."""
    stale = []
    for name, path, text in files:
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            print("wrote", os.path.relpath(path, root))
    if stale:
        print("out of date: %s (run %s)" % (", ".join(stale), tool))
        return 1
    return 0
