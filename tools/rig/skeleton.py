"""Assembles one skeleton file: rig, slots, skins with their attachments, events, animations.

Attachments are given as functions of a look (a dict of colours). The builder draws each one
with every skin's look: the default skin gets the first look's drawing, and a skin gets its
own copy only where its drawing differs (team colours), which is what a skin is for.
"""
import math

from rig import Pose


def _clean(value):
    if isinstance(value, float):
        value = round(value, 4)
        return 0.0 if value == 0 else value
    if isinstance(value, list):
        return [_clean(v) for v in value]
    if isinstance(value, tuple):
        return [_clean(v) for v in value]
    if isinstance(value, dict):
        return {k: _clean(v) for k, v in value.items()}
    return value


class SkeletonBuilder:
    def __init__(self, bone_list):
        self.bone_list = bone_list
        self.pose = Pose(bone_list)
        self.setup = self.pose.world()
        self.slots = []            # (name, bone, setup attachment or None, colour or None)
        self.attachments = {}      # slot -> {name: (draw function, offset)}
        self.looks = {}            # skin name -> look, in order; the first is the default look
        self.events = {}
        self.animations = {}

    def slot(self, name, bone, attachment=None, color=None):
        self.slots.append((name, bone, attachment, color))
        return self

    def attachment(self, slot, name, draw, offset=(0.0, 0.0)):
        """draw(look) -> shapes, drawn in setup-pose orientation relative to the bone origin."""
        self.attachments.setdefault(slot, {})[name] = (draw, offset)
        return self

    def skin(self, name, look):
        self.looks[name] = look
        return self

    def event(self, name, **defaults):
        self.events[name] = defaults
        return self

    def animation(self, name, motion):
        self.animations[name] = motion
        return self

    def has_attachment(self, slot, name):
        return name in self.attachments.get(slot, {})

    def _attachment_json(self, slot_bone, draw, offset, look):
        rotation = self.setup[slot_bone][2]
        record = {"shapes": draw(look)}
        # The drawing is upright in the setup pose; undo the bone's setup rotation.
        angle = -rotation % 360
        if angle > 180:
            angle -= 360
        if abs(angle) > 1e-9:
            record["rotation"] = angle
        if offset != (0.0, 0.0):
            # The offset is in setup (world) axes too: turn it into bone axes.
            c, s = math.cos(math.radians(-rotation)), math.sin(math.radians(-rotation))
            record["x"], record["y"] = offset[0] * c - offset[1] * s, offset[0] * s + offset[1] * c
        return record

    def to_json(self):
        bone_of = {name: bone for name, bone, _, _ in self.slots}
        names = list(self.looks)
        skins = {"default": {}}
        for slot, entries in self.attachments.items():
            bone = bone_of[slot]
            for att, (draw, offset) in entries.items():
                drawn = {skin: self._attachment_json(bone, draw, offset, self.looks[skin]) for skin in names}
                skins["default"].setdefault(slot, {})[att] = drawn[names[0]]
                if any(d != drawn[names[0]] for d in drawn.values()):
                    for skin in names:
                        skins.setdefault(skin, {}).setdefault(slot, {})[att] = drawn[skin]
        for skin in names:
            skins.setdefault(skin, {})
        slots = []
        for name, bone, att, color in self.slots:
            entry = {"name": name, "bone": bone}
            if att:
                entry["attachment"] = att
            if color:
                entry["color"] = color
            slots.append(entry)
        doc = {
            "bones": self.bone_list,
            "slots": slots,
            "skins": skins,
            "events": self.events,
            "animations": {name: m.to_json() for name, m in self.animations.items()},
        }
        return _clean(doc)
