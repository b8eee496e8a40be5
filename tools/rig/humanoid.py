"""Builds a two-legged kind on the shared rig: body slots, gear, skins and the shared motions.

A kind (kinds.py) says what differs: proportions, looks per skin, gear per upgrade level,
how it holds its weapon, its attacks and any motions of its own.
"""
from dataclasses import dataclass, field

import body
import poses
from motion import Motion, merge
from rig import bones
from shapes import alpha, arc, poly
from skeleton import SkeletonBuilder

# Back to front. Optional slots appear only in kinds that use them.
SLOT_ORDER = [
    ("shadow", "root"), ("cape", "cape"), ("Quiver1", "torso"), ("bag", "torso"),
    ("arm_back_upper", "minerarm1"), ("arm_back_lower", "minerarm2"), ("hand_back", "hand_back"),
    ("leg_back_upper", "thigh_back"), ("leg_back_lower", "shin_back"),
    ("leg_front_upper", "thigh_front"), ("leg_front_lower", "shin_front"),
    ("torso", "torso"), ("head", "head"), ("helm", "head"), ("Arrow1", "hand_back"),
    ("arm_front_upper", "minerarm3"), ("arm_front_lower", "minerarm4"), ("weapon", "hand_front"),
    ("hand_front", "hand_front"), ("bowstring", "hand_front"), ("glow", "hand_front"),
    ("Swoosh", "hip"), ("fx", "head"), ("root", "root"),
]
OPTIONAL = {"cape", "Quiver1", "bag", "Arrow1", "bowstring", "glow", "fx"}

HEADSHOTS = ["Death-Headshot", "Death-Headshot-Forward", "Death-Headshot-Spear", "Death-Headshot-Quenrik-Spear",
             "Death-Headshot-Forward-Spear"]


@dataclass
class Kind:
    file: str
    prefix: str
    p: object
    looks: dict                       # skin name -> look; the first is also the default skin
    helm: dict = field(default_factory=dict)      # attachment name -> draw(look)
    weapon: dict = field(default_factory=dict)
    gear: dict = field(default_factory=dict)      # slot -> {attachment name -> draw(look)}
    setup: dict = field(default_factory=dict)     # slot -> setup attachment
    grip: dict = field(default_factory=dict)      # arm pose while standing and running
    near_free: bool = False
    far_free: bool = True
    salute: dict = field(default_factory=dict)
    raise_near: dict = field(default_factory=dict)
    raise_far: dict = None
    fidget: dict = field(default_factory=dict)
    motions: dict = field(default_factory=dict)   # name -> Motion, added last (may replace shared ones)
    cheers: list = field(default_factory=lambda: ["Cheering"])
    names: dict = field(default_factory=dict)     # shared motion -> name, e.g. "run": "Archer-Run"
    body_look: dict = field(default_factory=dict)  # style words for the body drawings
    skip: tuple = ()                  # shared motions this kind does not have
    arrow_in_front: bool = False      # draw the "Arrow1" slot over the near arm (archers)

    def name(self, key):
        defaults = {"stand": "%s-Stand1", "idle": "%s-Idle1", "run": "%s-Run", "death": "%s-Death1",
                    "death2": "%s-Death2", "fall": "%s-Fall"}
        return self.names.get(key, defaults[key] % self.prefix)


def swoosh_shapes(p, a0, a1, radius, thickness, centre):
    """A fading crescent where the weapon just passed, in hip space."""
    s = p.size
    outer = arc(centre, radius * s, a0, a1, 14)
    inner = arc(centre, (radius - thickness) * s, a1, a0, 14)
    return [poly(outer + inner, alpha("#ffffff", 0.55))]


def build(kind):
    p = kind.p
    b = SkeletonBuilder(bones(p))
    used = set(kind.gear)
    order = list(SLOT_ORDER)
    if kind.arrow_in_front:
        # A nocked arrow lies along the bow arm and must show over it.
        order.remove(("Arrow1", "hand_back"))
        order.insert(order.index(("hand_front", "hand_front")) + 1, ("Arrow1", "hand_back"))
    for slot, bone in order:
        if slot in OPTIONAL and slot not in used:
            continue
        b.slot(slot, bone, kind.setup.get(slot, _default_setup(slot, kind)))

    def look(draw):
        return lambda lk: draw(dict(kind.body_look, **lk))

    b.attachment("shadow", "shadow", lambda lk: body.shadow(p))
    b.attachment("arm_back_upper", "upperarm", look(lambda lk: body.upper_arm(p, lk, far=True)))
    b.attachment("arm_back_lower", "forearm", look(lambda lk: body.forearm(p, lk, far=True)))
    b.attachment("hand_back", "hand", look(lambda lk: body.hand(p, lk, far=True)))
    b.attachment("leg_back_upper", "thigh", look(lambda lk: body.thigh(p, lk, far=True)))
    b.attachment("leg_back_lower", "shin", look(lambda lk: body.shin(p, lk, far=True)))
    b.attachment("leg_front_upper", "thigh", look(lambda lk: body.thigh(p, lk)))
    b.attachment("leg_front_lower", "shin", look(lambda lk: body.shin(p, lk)))
    b.attachment("torso", "tunic", look(lambda lk: body.torso(p, lk)))
    b.attachment("head", "face", look(lambda lk: body.face(p, lk)))
    b.attachment("arm_front_upper", "upperarm", look(lambda lk: body.upper_arm(p, lk)))
    b.attachment("arm_front_lower", "forearm", look(lambda lk: body.forearm(p, lk)))
    b.attachment("hand_front", "hand", look(lambda lk: body.hand(p, lk)))
    for name, draw in kind.helm.items():
        b.attachment("helm", name, look(draw))
    for name, draw in kind.weapon.items():
        b.attachment("weapon", name, look(draw))
    for slot, entries in kind.gear.items():
        for name, draw in entries.items():
            b.attachment(slot, name, look(draw))
    shoulder = (0.0, p.hip + p.torso - p.shoulder - p.hip)
    b.attachment("Swoosh", "swoosh", lambda lk: swoosh_shapes(p, -40, 110, 0.95, 0.32, shoulder))
    b.attachment("Swoosh", "swooshLow", lambda lk: swoosh_shapes(p, -35, 40, 1.0, 0.26, (0.0, 0.3 * p.size)))
    height = p.hip + p.torso + p.headRadius * 2.3 + 0.08 * p.size
    friendly_star, enemy_star = body.selection_stars(p, height)
    b.attachment("root", "Starwdropshadow", lambda lk: friendly_star)
    b.attachment("root", "StarEnemy", lambda lk: enemy_star)
    for skin, lk in kind.looks.items():
        b.skin(skin, lk)
    b.event("Hit").event("Mine").event("Sound", string="", float=0.0)
    add_shared_motions(b, kind)
    for name, motion in kind.motions.items():
        b.animation(name, motion)
    return b


def _default_setup(slot, kind):
    return {"shadow": "shadow", "arm_back_upper": "upperarm", "arm_back_lower": "forearm", "hand_back": "hand",
            "leg_back_upper": "thigh", "leg_back_lower": "shin", "leg_front_upper": "thigh",
            "leg_front_lower": "shin", "torso": "tunic", "head": "face", "arm_front_upper": "upperarm",
            "arm_front_lower": "forearm", "hand_front": "hand",
            "helm": next(iter(kind.helm), None), "weapon": next(iter(kind.weapon), None)}.get(slot)


def add_shared_motions(b, kind):
    p, grip = kind.p, kind.grip
    shared = {
        "stand": lambda: poses.stand(p, grip),
        "idle": lambda: poses.idle(p, grip, kind.fidget),
        "run": lambda: poses.run(p, grip, kind.near_free, kind.far_free),
        "death": lambda: poses.death_back(p, grip),
        "death2": lambda: poses.death_forward(p, grip),
        "fall": lambda: poses.fall(p, grip),
    }
    for key, make in shared.items():
        if key not in kind.skip:
            b.animation(kind.name(key), make())
    if "headshots" not in kind.skip:
        b.animation("Death-Headshot", poses.death_back(p, grip, duration=0.9, knock=1.2, snap=2.0))
        b.animation("Death-Headshot-Forward", poses.death_forward(p, grip, duration=0.95, slide=1.3))
        b.animation("Death-Headshot-Spear", poses.death_spear(p, grip))
        b.animation("Death-Headshot-Quenrik-Spear", poses.death_spear(p, grip, lifted=True))
        b.animation("Death-Headshot-Forward-Spear", poses.death_forward(p, grip, duration=1.0, slide=2.2))
    if "control" not in kind.skip:
        b.animation("Control-Unit1", poses.control(p, grip, kind.salute or grip))
    for name in kind.cheers:
        b.animation(name, poses.cheer(p, kind.raise_near, kind.raise_far))


def swing(p, ready, wind, strike, follow, hit, duration, step=1.0, swoosh="swoosh", lunge=0.06):
    """A weapon blow: ready, wind-up, strike (its "Hit"), follow-through, back to ready."""
    stand = poses.stance(p)
    windup = merge(stand, wind, {"hip.t": poses.t(p, -0.03, 0.0), "thigh_front": 6 * step})
    blow = merge(stand, strike, {"hip.t": poses.t(p, lunge, -0.05), "thigh_front": 26 * step,
                                 "shin_front": -22 * step, "thigh_back": -20 * step, "shin_back": -12})
    through = merge(stand, follow, {"hip.t": poses.t(p, lunge * 1.2, -0.06), "thigh_front": 28 * step,
                                    "shin_front": -24 * step, "thigh_back": -22 * step, "shin_back": -14})
    rest = merge(stand, ready)
    d = duration
    m = Motion(d)
    m.key(0, rest, "inout").key(hit * 0.62, windup, "in").key(hit, blow, "out")
    m.key(hit + (d - hit) * 0.28, through, "inout").key(d, rest)
    m.event(hit, "Hit")
    if swoosh:
        m.attach(hit - 0.07, "Swoosh", swoosh).attach(hit + 0.1, "Swoosh", None)
    return m
