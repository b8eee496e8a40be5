"""Animations built from key poses.

A pose maps a bone name to a rotation offset from the setup pose (degrees, counter-clockwise),
"bone.t" to a translation offset (x, y) and "bone.s" to a scale factor (x, y). A key pose is
complete: a property some key of the animation sets and this key leaves out is back at the
setup pose in this key.

The runtime interpolates keys linearly, so eased segments are baked into a few extra keys.
"""
import math

EASES = {
    "linear": lambda u: u,
    "inout": lambda u: 0.5 - 0.5 * math.cos(math.pi * u),
    "in": lambda u: u * u,
    "out": lambda u: 1 - (1 - u) * (1 - u),
}

NEUTRAL = {"r": 0.0, "t": (0.0, 0.0), "s": (1.0, 1.0)}


def merge(*poses):
    """Adds rotations and translations and multiplies scales of several poses."""
    out = {}
    for pose in poses:
        for prop, value in pose.items():
            kind = _kind(prop)
            if prop not in out:
                out[prop] = value
            elif kind == "r":
                out[prop] = out[prop] + value
            elif kind == "t":
                out[prop] = (out[prop][0] + value[0], out[prop][1] + value[1])
            else:
                out[prop] = (out[prop][0] * value[0], out[prop][1] * value[1])
    return out


def mirror_legs_arms(pose):
    """The same pose with far and near limbs swapped (the other half of a stride)."""
    swap = {"minerarm1": "minerarm3", "minerarm2": "minerarm4", "hand_back": "hand_front",
            "thigh_back": "thigh_front", "shin_back": "shin_front"}
    swap.update({v: k for k, v in swap.items()})
    out = {}
    for prop, value in pose.items():
        bone, _, suffix = prop.partition(".")
        bone = swap.get(bone, bone)
        out[bone + ("." + suffix if suffix else "")] = value
    return out


def lerp_pose(a, b, u):
    out = {}
    for prop in set(a) | set(b):
        kind = _kind(prop)
        va, vb = a.get(prop, NEUTRAL[kind]), b.get(prop, NEUTRAL[kind])
        out[prop] = _lerp(kind, va, vb, u)
    return out


def _kind(prop):
    return prop.split(".")[1] if "." in prop else "r"


def _lerp(kind, a, b, u):
    if kind == "r":
        return a + (b - a) * u
    return (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)


def _r(value, digits):
    value = round(value, digits)
    return 0.0 if value == 0 else value


class Motion:
    def __init__(self, duration=None):
        self.duration = duration
        self.keys = []          # (time, pose, ease into the next key)
        self.attachments = {}   # slot -> [(time, name)]
        self.colors = {}        # slot -> [(time, colour, curve)]
        self.events = []        # (time, name, payload)

    def key(self, time, pose, ease="inout"):
        self.keys.append((time, dict(pose), ease))
        return self

    def attach(self, time, slot, name):
        self.attachments.setdefault(slot, []).append((time, name))
        return self

    def color(self, time, slot, colour, curve="linear"):
        self.colors.setdefault(slot, []).append((time, colour, curve))
        return self

    def event(self, time, name, **payload):
        self.events.append((time, name, payload))
        return self

    def pose_at(self, time):
        """The (eased) pose at a time, for choreography checks."""
        keys = sorted(self.keys, key=lambda k: k[0])
        if time <= keys[0][0]:
            return keys[0][1]
        for (t0, p0, ease), (t1, p1, _) in zip(keys, keys[1:]):
            if t0 <= time <= t1:
                if ease == "step":
                    return p0
                u = 0 if t1 == t0 else (time - t0) / (t1 - t0)
                return lerp_pose(p0, p1, EASES[ease](u))
        return keys[-1][1]

    def to_json(self):
        anim = {}
        keys = sorted(self.keys, key=lambda k: k[0])
        props = sorted({prop for _, pose, _ in keys for prop in pose})
        bones = {}
        for prop in props:
            bone = prop.split(".")[0]
            kind = _kind(prop)
            field = {"r": "rotate", "t": "translate", "s": "scale"}[kind]
            samples = self._bake(keys, prop, kind)
            bones.setdefault(bone, {})[field] = [self._bone_key(kind, t, v, c) for t, v, c in samples]
        if bones:
            anim["bones"] = bones
        slots = {}
        for slot, entries in sorted(self.attachments.items()):
            slots.setdefault(slot, {})["attachment"] = [
                {"time": _r(t, 4), "name": n} for t, n in sorted(entries, key=lambda e: e[0])]
        for slot, entries in sorted(self.colors.items()):
            slots.setdefault(slot, {})["color"] = [
                dict({"time": _r(t, 4), "color": c}, **({"curve": "stepped"} if cv == "stepped" else {}))
                for t, c, cv in sorted(entries, key=lambda e: e[0])]
        if slots:
            anim["slots"] = slots
        if self.events:
            anim["events"] = [dict({"time": _r(t, 4), "name": n}, **p)
                              for t, n, p in sorted(self.events, key=lambda e: (e[0], e[1]))]
        if self.duration is not None:
            anim["duration"] = _r(self.duration, 4)
        return anim

    @staticmethod
    def _bake(keys, prop, kind):
        samples = []
        if kind == "r":
            keys = _unwrapped(keys, prop)
        for i, (t0, pose, ease) in enumerate(keys):
            v0 = pose.get(prop, NEUTRAL[kind])
            if i + 1 == len(keys):
                samples.append((t0, v0, "linear"))
                break
            t1, next_pose, _ = keys[i + 1]
            v1 = next_pose.get(prop, NEUTRAL[kind])
            if ease == "step":
                samples.append((t0, v0, "stepped"))
                continue
            samples.append((t0, v0, "linear"))
            if ease != "linear" and v0 != v1:
                inner = max(1, min(5, int(round((t1 - t0) / 0.06))))
                for j in range(1, inner + 1):
                    u = j / (inner + 1)
                    samples.append((t0 + (t1 - t0) * u, _lerp(kind, v0, v1, EASES[ease](u)), "linear"))
        # Drop keys that sit between two equal neighbours; a constant timeline keeps one key.
        digits = 2 if kind == "r" else 4
        rounded = [(t, _round_value(kind, v, digits), c) for t, v, c in samples]
        kept = []
        for i, entry in enumerate(rounded):
            if 0 < i < len(rounded) - 1 and rounded[i - 1][1] == entry[1] == rounded[i + 1][1] \
                    and rounded[i - 1][2] == "linear" and entry[2] == "linear":
                continue
            kept.append(entry)
        if all(v == kept[0][1] for _, v, _ in kept):
            kept = [(0.0, kept[0][1], "linear")]
        return kept

    @staticmethod
    def _bone_key(kind, t, v, curve):
        key = {"time": _r(t, 4)}
        if kind == "r":
            key["angle"] = v
        else:
            key["x"], key["y"] = v
        if curve == "stepped":
            key["curve"] = "stepped"
        return key


def _unwrapped(keys, prop):
    """Keys whose angles for `prop` take the short way round from the previous key."""
    out, previous = [], None
    for time, pose, ease in keys:
        if prop in pose and previous is not None:
            value = pose[prop]
            while value - previous > 180:
                value -= 360
            while value - previous < -180:
                value += 360
            pose = dict(pose, **{prop: value})
        previous = pose.get(prop, 0.0)
        out.append((time, pose, ease))
    return out


def _round_value(kind, v, digits):
    if kind == "r":
        return _r(v, digits)
    return (_r(v[0], digits), _r(v[1], digits))
