"""The shared rig: one bone hierarchy for every two-legged kind, sized by proportions.

Bone names are part of the game's contract: the archer's aim turns "bone3" (the shoulder
pivot, rotation 0 in the setup pose), arrows and thrown spears leave from "minerarm4", the ice
giant's smoke wave starts at "minerarm4" and "minerarm2", and blocking while running keeps
the run's timelines of every bone whose name contains "arm". So the four arm bones are
minerarm1 (far upper arm), minerarm2 (far forearm), minerarm3 (near upper arm) and minerarm4
(near forearm), and no other bone has "arm" in its name.

The figure faces +x; y is up; the feet stand on y = 0 at the root.
"""
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Proportions:
    hip: float = 0.92        # hip height
    thigh: float = 0.44
    shin: float = 0.42
    torso: float = 0.54      # hip to neck
    shoulder: float = 0.07   # shoulder pivot below the neck
    upperArm: float = 0.30
    foreArm: float = 0.27
    headRadius: float = 0.17
    hipSpread: float = 0.03  # the legs' offset from the hip centre, far leg back
    width: float = 1.12      # girth factor for the drawings
    line: float = 0.022      # outline width
    size: float = 1.0        # overall scale against a plain soldier

    def scaled(self, k, width=None, line=None):
        return Proportions(self.hip * k, self.thigh * k, self.shin * k, self.torso * k, self.shoulder * k,
                           self.upperArm * k, self.foreArm * k, self.headRadius * k, self.hipSpread * k,
                           self.width if width is None else width, self.line * k if line is None else line,
                           self.size * k)


HUMAN = Proportions()


def bones(p):
    """The bone list in parent-first order, as dicts in the skeleton format."""
    t = p.torso
    return [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": p.hip},
        {"name": "torso", "parent": "hip", "rotation": 90, "length": t},
        {"name": "head", "parent": "torso", "x": t, "length": p.headRadius * 2},
        {"name": "cape", "parent": "torso", "x": t - 0.03 * p.size, "y": 0.07 * p.size * p.width, "rotation": 180,
         "length": t * 0.9},
        {"name": "bone3", "parent": "torso", "x": t - p.shoulder},
        {"name": "minerarm1", "parent": "bone3", "rotation": 180, "length": p.upperArm},
        {"name": "minerarm2", "parent": "minerarm1", "x": p.upperArm, "length": p.foreArm},
        {"name": "hand_back", "parent": "minerarm2", "x": p.foreArm, "length": 0.08},
        {"name": "minerarm3", "parent": "bone3", "rotation": 180, "length": p.upperArm},
        {"name": "minerarm4", "parent": "minerarm3", "x": p.upperArm, "length": p.foreArm},
        {"name": "hand_front", "parent": "minerarm4", "x": p.foreArm, "length": 0.08},
        {"name": "thigh_back", "parent": "hip", "x": -p.hipSpread, "rotation": -90, "length": p.thigh},
        {"name": "shin_back", "parent": "thigh_back", "x": p.thigh, "length": p.shin},
        {"name": "thigh_front", "parent": "hip", "x": p.hipSpread, "rotation": -90, "length": p.thigh},
        {"name": "shin_front", "parent": "thigh_front", "x": p.thigh, "length": p.shin},
    ]


BODY_BONES = ["hip", "torso", "head", "cape", "minerarm1", "minerarm2", "hand_back", "minerarm3",
              "minerarm4", "hand_front", "thigh_back", "shin_back", "thigh_front", "shin_front"]
ARM_BONES = ["minerarm1", "minerarm2", "hand_back", "minerarm3", "minerarm4", "hand_front"]


class Pose:
    """Forward kinematics of a bone list, for placing drawings and checking choreography."""

    def __init__(self, bone_list):
        self.bones = {b["name"]: b for b in bone_list}
        self.order = [b["name"] for b in bone_list]

    def world(self, offsets=None, translate=None):
        """World (x, y, degrees) of every bone for rotation offsets and hip-style translations."""
        offsets = offsets or {}
        translate = translate or {}
        out = {}
        for name in self.order:
            b = self.bones[name]
            dx, dy = translate.get(name, (0.0, 0.0))
            lx, ly = b.get("x", 0.0) + dx, b.get("y", 0.0) + dy
            rot = b.get("rotation", 0.0) + offsets.get(name, 0.0)
            if "parent" in b:
                px, py, pr = out[b["parent"]]
                c, s = math.cos(math.radians(pr)), math.sin(math.radians(pr))
                out[name] = (px + lx * c - ly * s, py + lx * s + ly * c, pr + rot)
            else:
                out[name] = (lx, ly, rot)
        return out

    def setup_rotation(self, name):
        return self.world()[name][2]

    def point(self, world, bone, local):
        x, y, r = world[bone]
        c, s = math.cos(math.radians(r)), math.sin(math.radians(r))
        return (x + local[0] * c - local[1] * s, y + local[0] * s + local[1] * c)
