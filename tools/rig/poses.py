"""The library of poses and the motions every two-legged kind shares.

Poses are rotation offsets from the setup pose in degrees (counter-clockwise; for a figure
facing +x a positive limb angle swings the limb forward), "bone.t" translations in world
units (scaled by the kind's size) and "bone.s" scales. Arm poses come from the kind: `grip`
says how the kind holds its weapon while it stands and runs.

To change a pose, edit its numbers here (or the kind's own poses in kinds.py) and rebuild.
"""
import math

from motion import Motion, merge, mirror_legs_arms


def t(p, x, y):
    """A translation scaled to the kind's size."""
    return (x * p.size, y * p.size)


# Legs and body -------------------------------------------------------------------------------

def stance(p):
    """Feet a little apart; each shin stays upright so both soles lie flat on the ground."""
    return {"thigh_front": 10, "shin_front": -10, "thigh_back": -6, "shin_back": 6, "hip.t": t(p, 0, -0.005)}


def knee(p, thigh, extent):
    """The knee angle that keeps the foot `extent` below the hip for a thigh angle."""
    c = max(-1.0, min(1.0, (extent - p.thigh * math.cos(math.radians(thigh))) / p.shin))
    return -math.degrees(math.acos(c)) - thigh


def crouch(p, depth=1.0, lean=-8):
    """Knees bent with both feet still on the ground; depth 1 lowers the hip by a tenth of the leg."""
    drop = 0.1 * depth * (p.thigh + p.shin)
    extent = p.thigh + p.shin - drop
    front, back = 24 * depth ** 0.5, 2 * depth ** 0.5
    return {"thigh_front": front, "shin_front": knee(p, front, extent), "thigh_back": back,
            "shin_back": knee(p, back, extent), "torso": lean * depth, "hip.t": (0.0, -drop)}


FREE_ARMS = {"minerarm3": 6, "minerarm4": 14, "minerarm1": -5, "minerarm2": 12, "hand_front": 0, "hand_back": 0}


def lying_back(p, height=0.17):
    """On the ground face up, head behind."""
    return {"hip": 90, "hip.t": t(p, -0.3, height - p.hip / p.size), "torso": 4, "head": 12,
            "thigh_front": 14, "shin_front": -24, "thigh_back": 4, "shin_back": -8,
            "minerarm3": 150, "minerarm4": 10, "minerarm1": 120, "minerarm2": 20, "cape": 70}


def lying_front(p, height=0.18):
    """On the ground face down, head ahead."""
    return {"hip": -88, "hip.t": t(p, 0.3, height - p.hip / p.size), "torso": -2, "head": -6,
            "thigh_front": -6, "shin_front": -12, "thigh_back": -14, "shin_back": -30,
            "minerarm3": 160, "minerarm4": 12, "minerarm1": 140, "minerarm2": 30, "cape": -70}


# Shared motions ------------------------------------------------------------------------------

def stand(p, grip, duration=2.0, depth=1.0):
    """Breathing on the spot: chest and arms rise a little and settle, seamless."""
    base = merge(stance(p), grip)
    breathe = merge(base, {"torso": 1.5 * depth, "head": -2.5 * depth, "hip.t": t(p, 0, 0.008 * depth),
                           "minerarm3": 2.5, "minerarm1": -2.5, "minerarm4": 3, "minerarm2": 3, "cape": -3})
    return (Motion(duration).key(0, base).key(duration * 0.45, breathe).key(duration, base))


def run(p, grip, near_free=False, far_free=True, duration=0.8, lean=-12, stride=1.0, bob=1.0):
    """A run cycle: contact, passing, contact with the other foot, passing; arms counter-swing."""
    def arms(sw):
        pose = dict(grip)
        if near_free:
            pose = merge(pose, {"minerarm3": -38 * sw, "minerarm4": 55 + 20 * sw})
        else:
            pose = merge(pose, {"minerarm3": -6 * sw, "minerarm4": 4 * sw})
        if far_free:
            pose = merge(pose, {"minerarm1": 40 * sw, "minerarm2": 55 - 15 * sw})
        else:
            pose = merge(pose, {"minerarm1": 6 * sw})
        return pose

    contact = {"thigh_front": 36 * stride, "shin_front": -10, "thigh_back": -32 * stride, "shin_back": -42 * stride,
               "hip.t": t(p, 0, -0.035 * bob), "torso": lean, "head": -lean * 0.6, "cape": 18}
    passing = {"thigh_front": -2, "shin_front": -12, "thigh_back": 22 * stride, "shin_back": -92 * stride,
               "hip.t": t(p, 0, 0.035 * bob), "torso": lean + 2, "head": -lean * 0.6 - 2, "cape": 28}
    k0 = merge(contact, arms(1))
    k1 = merge(passing, arms(0))
    k2 = merge(mirror_legs_arms(contact), arms(-1))
    k3 = merge(mirror_legs_arms(passing), arms(0))
    d = duration
    return (Motion(d).key(0, k0).key(d * 0.25, k1).key(d * 0.5, k2).key(d * 0.75, k3).key(d, k0))


def walk(p, grip, near_free=False, far_free=True, duration=1.1):
    return run(p, grip, near_free, far_free, duration, lean=-4, stride=0.55, bob=0.4)


def death_back(p, grip, duration=1.3, knock=1.0, snap=1.0):
    """Struck from the front: reels, falls on the back, bounces once and lies still."""
    base = merge(stance(p), grip)
    reel = merge(stance(p), {"torso": 16 * snap, "head": 24 * snap, "hip.t": t(p, -0.06 * knock, 0.0),
                             "minerarm3": 55, "minerarm4": 25, "minerarm1": 70, "minerarm2": 30,
                             "thigh_front": 24, "shin_front": -20, "cape": 20})
    tumble = {"hip": 48, "hip.t": t(p, -0.2 * knock, -0.28), "torso": 10, "head": 20, "thigh_front": 40,
              "shin_front": -60, "thigh_back": 18, "shin_back": -50, "minerarm3": 110, "minerarm4": 30,
              "minerarm1": 120, "minerarm2": 30, "cape": 50}
    down = lying_back(p)
    down["hip.t"] = (down["hip.t"][0] * knock - 0.1 * p.size * knock, down["hip.t"][1])
    bounce = merge(down, {"hip.t": t(p, 0.0, 0.05), "head": 10, "thigh_front": 16, "shin_front": -30,
                          "minerarm3": -20, "minerarm1": -15})
    d = duration
    return (Motion(d).key(0, base, "out").key(d * 0.12, reel, "inout").key(d * 0.38, tumble, "in")
            .key(d * 0.58, down, "out").key(d * 0.68, bounce, "in").key(d * 0.8, down, "inout").key(d, down))


def death_forward(p, grip, duration=1.3, slide=1.0):
    """Struck from behind: pitches forward onto the face."""
    base = merge(stance(p), grip)
    lurch = merge(stance(p), {"torso": -24, "head": -20, "hip.t": t(p, 0.06, -0.02), "minerarm3": -30,
                              "minerarm1": -40, "minerarm4": 30, "thigh_back": -30, "shin_back": -30, "cape": -10})
    knees = {"hip": -20, "hip.t": t(p, 0.12 * slide, -0.42), "torso": -40, "head": -10, "thigh_front": 70,
             "shin_front": -120, "thigh_back": 50, "shin_back": -110, "minerarm3": 60, "minerarm4": 20,
             "minerarm1": 50, "minerarm2": 20, "cape": -30}
    down = lying_front(p)
    down["hip.t"] = (down["hip.t"][0] * slide, down["hip.t"][1])
    bounce = merge(down, {"hip.t": t(p, 0.02, 0.04), "head": 8, "thigh_back": 10})
    d = duration
    return (Motion(d).key(0, base, "out").key(d * 0.14, lurch, "inout").key(d * 0.42, knees, "in")
            .key(d * 0.62, down, "out").key(d * 0.72, bounce, "in").key(d * 0.84, down).key(d, down))


def death_spear(p, grip, lifted=False):
    """A thrown spear to the head: hurled back a long way, maybe off the feet first."""
    m = death_back(p, grip, duration=1.2, knock=2.4, snap=1.6)
    if lifted:
        keys = m.keys
        time, pose, ease = keys[2]
        keys[2] = (time, merge(pose, {"hip.t": t(p, -0.2, 0.35), "hip": 10}), "out")
    return m


def fall(p, grip, duration=2.4):
    """Knocked down by a blow or a fire wave: flies back, lies dazed, gets up."""
    base = merge(stance(p), grip)
    m = Motion(duration)
    d = duration
    reel = merge(stance(p), {"torso": 18, "head": 26, "hip.t": t(p, -0.06, 0.02), "minerarm3": 60,
                             "minerarm1": 70, "minerarm4": 20, "minerarm2": 20, "cape": 20})
    air = {"hip": 50, "hip.t": t(p, -0.25, -0.2), "torso": 8, "head": 20, "thigh_front": 50, "shin_front": -70,
           "thigh_back": 30, "shin_back": -60, "minerarm3": 120, "minerarm1": 130, "minerarm4": 20, "cape": 50}
    down = lying_back(p)
    daze = merge(down, {"head": -14, "minerarm3": -30, "thigh_front": 26, "shin_front": -50})
    sit = {"hip": 45, "hip.t": t(p, -0.5, 0.28 - p.hip / p.size), "torso": -30, "head": -10, "thigh_front": 60,
           "shin_front": -110, "thigh_back": 50, "shin_back": -120, "minerarm3": 40, "minerarm4": 40,
           "minerarm1": -30, "minerarm2": 30, "cape": 30}
    kneel = {"hip": 5, "hip.t": t(p, -0.48, -0.36), "torso": -30, "head": 12, "thigh_front": 80,
             "shin_front": -100, "thigh_back": -10, "shin_back": -110, "minerarm3": 20, "minerarm4": 40,
             "minerarm1": 10, "minerarm2": 30, "cape": 10}
    rise = merge(base, {"hip.t": t(p, -0.46, -0.04), "torso": -6})
    settle = merge(base, {"hip.t": t(p, -0.45, 0)})
    m.key(0, base, "out").key(d * 0.06, reel, "out").key(d * 0.2, air, "in").key(d * 0.3, down, "out")
    m.key(d * 0.4, daze, "inout").key(d * 0.55, down, "inout").key(d * 0.68, sit, "inout")
    m.key(d * 0.8, kneel, "inout").key(d * 0.92, rise, "inout").key(d, settle)
    return m


def cheer(p, near_raise, far_raise=None, duration=1.0):
    """Jumps for joy with the weapon up; seamless loop."""
    far_raise = far_raise if far_raise is not None else {"minerarm1": 160, "minerarm2": 20}
    low = merge(crouch(p, 0.6), near_raise, far_raise, {"head": 6})
    high = merge({"hip.t": t(p, 0, 0.14), "torso": 6, "head": 16, "thigh_front": 8, "shin_front": -16,
                  "thigh_back": -12, "shin_back": -24, "cape": 30}, near_raise, far_raise,
                 {"minerarm3": 12, "minerarm1": 10})
    d = duration
    return Motion(d).key(0, low, "out").key(d * 0.4, high, "in").key(d * 0.75, low, "inout").key(d, low)


def control(p, grip, salute):
    """Taken under the player's control: a quick salute, then back to the stand."""
    base = merge(stance(p), grip)
    up = merge(stance(p), salute, {"head": 10, "torso": 4, "hip.t": t(p, 0, 0.02)})
    return (Motion(1.1).key(0, base, "out").key(0.3, up, "inout").key(0.7, merge(up, {"head": 2}), "inout")
            .key(1.1, base))


def idle(p, grip, fidget):
    """A look behind and a fidget while nothing happens; ends where the stand begins."""
    base = merge(stance(p), grip)
    look = merge(base, {"head": 14, "torso": 3})
    back = merge(base, {"head": -8, "torso": -2}, fidget)
    return (Motion(3.0).key(0, base).key(0.6, look).key(1.2, look).key(1.8, back).key(2.4, back).key(3.0, base))


def overlay(duration, *poses_at):
    """An arms-only motion for track 1 from (time, pose) pairs."""
    m = Motion(duration)
    for time, pose in poses_at:
        m.key(time, pose)
    return m


def held(upper, fore, angle, near=True):
    """Arm angles plus the wrist turn that points the held thing at `angle` (degrees, world,
    with the torso upright): the near arm by default, the far arm with near=False."""
    arm = ("minerarm3", "minerarm4", "hand_front") if near else ("minerarm1", "minerarm2", "hand_back")
    return {arm[0]: upper, arm[1]: fore, arm[2]: angle - upper - fore}


def reach(p, target, bend=1, near=True):
    """Arm angles that put the wrist at `target` (x, y from the shoulder pivot, world units,
    torso upright); bend +1 flexes the elbow the natural way."""
    l1, l2 = p.upperArm, p.foreArm
    x, y = target
    d = max(1e-6, min(math.hypot(x, y), (l1 + l2) * 0.999))
    base = math.degrees(math.atan2(y, x))
    inner = math.degrees(math.acos(max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))))
    upper_world = base - bend * inner
    ex, ey = l1 * math.cos(math.radians(upper_world)), l1 * math.sin(math.radians(upper_world))
    fore_world = math.degrees(math.atan2(y - ey, x - ex))
    upper = (upper_world + 90 + 180) % 360 - 180
    fore = (fore_world - upper_world) % 360
    if bend < 0:
        fore -= 360
    arm = ("minerarm3", "minerarm4") if near else ("minerarm1", "minerarm2")
    return {arm[0]: upper, arm[1]: fore}
