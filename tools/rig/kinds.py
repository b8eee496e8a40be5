"""Every skeleton kind: proportions, looks per skin, gear per upgrade level and own motions.

all_kinds() maps a file name (content/skeletons/units/<name>.json) to a function building it.
"""
import math
from dataclasses import replace

import body
import equipment as eq
from styles import styled
import humanoid
import poses
from humanoid import Kind, swing
from motion import Motion, merge
from rig import HUMAN, Pose, bones
from shapes import OUTLINE, line, poly, shade, star

SKIN = "#f0c39b"

FRIENDLY = {"cloth": "#3d7bd6", "trim": "#2fc0b0", "trousers": "#2b4a73", "boots": "#4a3322", "plume": "#3ad0e8",
            "hood": "#2f7f9a", "hat": "#2d5fb8", "sleeve": "#3470c4", "skin": SKIN, "hair": "#5a3a22",
            "belt": "#5a3a22", "banner": "#3d7bd6"}
ENEMY = {"cloth": "#cc4630", "trim": "#f39a2c", "trousers": "#6b2b22", "boots": "#3e2a1e", "plume": "#ff8f2a",
         "hood": "#a8402a", "hat": "#b83a26", "sleeve": "#b83e2a", "skin": SKIN, "hair": "#3a2618",
         "belt": "#4a2a1a", "banner": "#cc4630"}


def team_looks(**extra):
    """The two team skins, with the same extra look entries for both (or per team as pairs)."""
    f, e = dict(FRIENDLY), dict(ENEMY)
    for key, value in extra.items():
        if isinstance(value, tuple):
            f[key], e[key] = value
        else:
            f[key] = e[key] = value
    return {"friendly": f, "enemy": e}


# Sword infantry ------------------------------------------------------------------------------------

SWORD_GRIP = {"minerarm3": 28, "minerarm4": 52, "hand_front": 0, "minerarm1": -6, "minerarm2": 18}


def sword_attacks(p, prefix):
    ready = SWORD_GRIP
    overhead = swing(p, ready,
                     wind={"minerarm3": 165, "minerarm4": 35, "hand_front": 10, "torso": 10, "head": 4,
                           "minerarm1": -30, "minerarm2": 30},
                     strike={"minerarm3": 75, "minerarm4": -5, "hand_front": -25, "torso": -16, "head": -6,
                             "minerarm1": 30, "minerarm2": 20},
                     follow={"minerarm3": 18, "minerarm4": -10, "hand_front": -30, "torso": -22, "head": -6,
                             "minerarm1": 40, "minerarm2": 20},
                     hit=0.38, duration=0.9)
    sweep = swing(p, ready,
                  wind={"minerarm3": 95, "minerarm4": 85, "hand_front": 20, "torso": 8, "minerarm1": -20},
                  strike={"minerarm3": 80, "minerarm4": -8, "hand_front": -85, "torso": -12, "minerarm1": 20},
                  follow={"minerarm3": 60, "minerarm4": -20, "hand_front": -110, "torso": -16, "minerarm1": 30},
                  hit=0.34, duration=0.85, swoosh="swooshLow")
    jump = Motion(1.1)
    stand = poses.stance(p)
    rest = merge(stand, ready)
    gather = merge(poses.crouch(p, 1.0), {"minerarm3": 150, "minerarm4": 40, "minerarm1": -40, "torso": -4})
    air = {"hip.t": poses.t(p, 0.1, 0.45), "torso": 6, "head": 6, "thigh_front": 60, "shin_front": -80,
           "thigh_back": 10, "shin_back": -70, "minerarm3": 175, "minerarm4": 30, "hand_front": 10,
           "minerarm1": -20, "minerarm2": 40, "cape": 40}
    land = merge(poses.crouch(p, 1.3), {"hip.t": poses.t(p, 0.2, 0.0), "minerarm3": 70, "minerarm4": -10,
                                        "hand_front": -40, "torso": -28, "minerarm1": 30, "cape": 30})
    jump.key(0, rest, "inout").key(0.22, gather, "out").key(0.5, air, "in").key(0.62, land, "out")
    jump.key(0.8, merge(land, {"hip.t": poses.t(p, 0.2, 0.02)}), "inout").key(1.1, rest)
    jump.event(0.62, "Hit").attach(0.55, "Swoosh", "swoosh").attach(0.72, "Swoosh", None)
    block = poses.overlay(0.6, (0, {"minerarm3": 120, "minerarm4": 60, "hand_front": 30, "minerarm1": 20,
                                    "minerarm2": 40}),
                          (0.3, {"minerarm3": 124, "minerarm4": 58, "hand_front": 32, "minerarm1": 22,
                                 "minerarm2": 40}),
                          (0.6, {"minerarm3": 120, "minerarm4": 60, "hand_front": 30, "minerarm1": 20,
                                 "minerarm2": 40}))
    neutral = poses.overlay(0.25, (0, {"minerarm3": 120, "minerarm4": 60, "hand_front": 30, "minerarm1": 20,
                                       "minerarm2": 40}),
                            (0.25, dict(SWORD_GRIP)))
    return {prefix + "-Attack1": overhead, prefix + "-Attack2": sweep, prefix + "-JumpAttack": jump,
            prefix + "-Block": block, prefix + "-Block-Neutral": neutral}


SWORD_RAISE = {"minerarm3": 170, "minerarm4": 5, "hand_front": -95}
SWORD_SALUTE = {"minerarm3": 70, "minerarm4": 95, "hand_front": 0}


def vorlash():
    p = HUMAN
    kind = Kind(file="Vorlash", prefix="Vorlash", p=p, looks=team_looks(),
                helm=styled({"helm%d" % i: (lambda lk, i=i: eq.round_helm(p, i, lk)) for i in range(4)}),
                weapon=styled({"sword%d" % i: (lambda lk, i=i: eq.sword(p, i)) for i in range(5)}),
                grip=SWORD_GRIP, salute=SWORD_SALUTE, raise_near=SWORD_RAISE,
                fidget={"minerarm3": 40, "minerarm4": 70, "hand_front": -40},
                cheers=["Cheering", "Berserker-Control-Unit1"])
    kind.motions = sword_attacks(p, "Vorlash")
    return humanoid.build(kind)




# Archer ---------------------------------------------------------------------------------------------

def _arm_world(p, pose):
    """World (x, y, degrees) of the bones for a pose's rotations, torso upright, at the origin."""
    offsets = {k: v for k, v in pose.items() if "." not in k}
    return Pose(bones(p)).world(offsets)


def _fist(p, world, bone):
    """Where a fist drawn on a hand bone is, in world units."""
    x, y, r = world[bone]
    turn = math.radians(r + 90)  # the hand points down (-90) in the setup pose
    d = 0.035 * p.size
    return (x + d * math.sin(turn), y - d * math.cos(turn))


def _aligned(p, pose):
    """The draw hand turned so the nocked arrow points from it at the bow hand."""
    world = _arm_world(p, pose)
    fx, fy = _fist(p, world, "hand_back")
    bx, by = _fist(p, world, "hand_front")
    aim = math.degrees(math.atan2(by - fy, bx - fx))
    turn = pose.get("minerarm1", 0) + pose.get("minerarm2", 0)
    return dict(pose, hand_back=aim - turn)


def _pull(p, pose):
    """The draw fist in the bow hand's setup frame: where the string is pulled to."""
    world = _arm_world(p, pose)
    fx, fy = _fist(p, world, "hand_back")
    hx, hy, hr = world["hand_front"]
    turn = math.radians(-(hr + 90))
    dx, dy = fx - hx, fy - hy
    return (dx * math.cos(turn) - dy * math.sin(turn), dx * math.sin(turn) + dy * math.cos(turn))


def archer_arms(p):
    """Hold, draw stages and full draw, from wrist targets around the shoulder pivot."""
    s = p.size

    def arms(bow, draw, bow_angle):
        pose = dict(poses.reach(p, (bow[0] * s, bow[1] * s)), **poses.reach(p, (draw[0] * s, draw[1] * s), -1, False))
        pose["hand_front"] = bow_angle - pose["minerarm3"] - pose["minerarm4"]
        return _aligned(p, pose)

    return {
        "hold": arms((0.36, -0.34), (0.2, -0.3), 60),
        "raise": arms((0.5, -0.1), (0.34, -0.06), 82),
        "half": arms((0.54, 0.0), (0.18, 0.03), 90),
        "full": arms((0.55, 0.02), (-0.02, 0.07), 90),
        "loose": arms((0.54, 0.05), (-0.1, 0.1), 92),
        "quiver": arms((0.45, -0.2), (-0.18, 0.2), 70),
    }


def archer_motions(p, a):
    hold = a["hold"]
    m = Motion(1.0)
    m.key(0, hold).key(0.12, a["raise"]).key(0.26, a["half"]).key(0.46, a["full"], "linear")
    m.key(0.575, a["full"], "out").key(0.6, a["loose"], "out").key(0.72, merge(a["loose"], {"minerarm1": -6}))
    m.key(0.86, a["quiver"]).key(1.0, hold)
    m.attach(0, "bowstring", "string0").attach(0.1, "bowstring", "string1").attach(0.22, "bowstring", "string2")
    m.attach(0.36, "bowstring", "string3").attach(0.6, "bowstring", "string0")
    m.color(0, "Arrow1", "#ffffffff", "stepped").color(0.6, "Arrow1", "#ffffff00", "stepped")
    m.color(0.9, "Arrow1", "#ffffffff")
    m.event(0.6, "Hit")
    keep = Motion(1.6).key(0, hold).key(0.8, merge(hold, {"minerarm3": 3, "minerarm1": 2})).key(1.6, hold)
    keep.attach(0, "bowstring", "string0").color(0, "Arrow1", "#ffffffff")
    aim = poses.stand(p, a["full"])
    aim.attach(0, "bowstring", "string3")
    return {"Archer-Attack1": m, "Archer-Hold": keep, "Ossilar-Hold": aim}


def archer_gear(p, a, castle=False):
    prefix = "CastleArcher/" if castle else ""
    strings = {"string0": None, "string1": _pull(p, a["raise"]), "string2": _pull(p, a["half"]),
               "string3": _pull(p, a["full"])}
    world = _arm_world(p, a["full"])
    length = math.dist(_fist(p, world, "hand_back"), _fist(p, world, "hand_front")) / p.size + 0.14
    gear = {
        "bowstring": {n: (lambda lk, v=v: eq.bowstring(p, v)) for n, v in strings.items()},
        "Quiver1": {prefix + "quiver%d" % i: (lambda lk, i=i: eq.quiver(p, i, lk)) for i in range(4)},
        "Arrow1": {"arrow": lambda lk: eq.arrow(p, 0, length),
                   "arrowFire": lambda lk: eq.arrow(p, 0, length, flame=True)},
    }
    if castle:
        gear["Quiver1"].update({"quiver%d" % i: (lambda lk, i=i: eq.quiver(p, i, lk)) for i in range(4)})
    return gear


def ossilar(file="Ossilar", looks=None, elite=False):
    p = HUMAN
    a = archer_arms(p)
    looks = looks or team_looks(fletch=("#bfe9ff", "#ffd2a0"))
    weapon = {"bow%d" % i: (lambda lk, i=i: eq.bow(p, i)) for i in range(4)}
    weapon.update({"CastleArcher/bow%d" % i: (lambda lk, i=i: eq.bow(p, i, wood="#6a4a2a")) for i in range(4)})
    helm = {"hood": lambda lk: eq.hood(p, lk)}
    if elite:
        helm = {"hood": lambda lk: eq.hood(p, lk) + eq.hood_band(p)}
    gear = archer_gear(p, a, castle=True)
    if file == "Ossilar":
        weapon = styled(weapon)
        gear["Quiver1"] = styled(gear["Quiver1"])
    kind = Kind(file=file, prefix="Ossilar", p=p, looks=looks, helm=helm, weapon=weapon, gear=gear,
                setup={"bowstring": "string0", "Arrow1": "arrow", "Quiver1": "quiver0"},
                grip=a["hold"], far_free=False, salute=a["raise"], raise_near={"minerarm3": 165, "minerarm4": 10,
                                                                             "hand_front": -80},
                fidget={"minerarm1": 30, "minerarm2": 60}, cheers=["Cheering", "Archer-Control-Unit1"],
                names={"run": "Archer-Run"}, body_look={"torso": "vest", "bracer": "#6a4a2a"},
                arrow_in_front=True)
    if elite:
        kind.gear["cape"] = {"cape": lambda lk: _cape(p, lk)}
        kind.setup["cape"] = "cape"
    kind.motions = archer_motions(p, a)
    kind.motions["Archer-Walk"] = poses.walk(p, a["hold"], far_free=False)
    b = humanoid.build(kind)
    b.attachment("head", "CastleArcher/head", lambda lk: body.face(p, dict(lk, beard="#6a4a2a", hair="#6a4a2a")))
    return b


def _cape(p, lk):
    return body.cape(p, lk["cape"], eq.GOLD)


# Spear infantry ---------------------------------------------------------------------------------------

SPEAR_GRIP = dict(poses.held(12, 74, 96), minerarm1=36, minerarm2=50, hand_back=4)
SHIELD_UP = {"minerarm1": 72, "minerarm2": 38, "hand_back": -10}
SHIELD_HIGH = {"minerarm1": 165, "minerarm2": 15, "hand_back": -180}


def spear_motions(p, prefix):
    stand = poses.stance(p)
    thrust = swing(p, SPEAR_GRIP,
                   wind=dict(poses.held(-10, 92, 2), minerarm1=40, minerarm2=45, torso=6),
                   strike=dict(poses.held(78, 6, -4), minerarm1=30, minerarm2=40, torso=-12),
                   follow=dict(poses.held(80, 2, -6), minerarm1=30, minerarm2=40, torso=-14),
                   hit=0.4, duration=0.9, swoosh=None, lunge=0.1)
    overhand = swing(p, SPEAR_GRIP,
                     wind=dict(poses.held(160, 30, 12), minerarm1=50, minerarm2=40, torso=8),
                     strike=dict(poses.held(110, -8, -22), minerarm1=40, minerarm2=40, torso=-14),
                     follow=dict(poses.held(96, -10, -28), minerarm1=40, minerarm2=40, torso=-16),
                     hit=0.42, duration=0.95, swoosh=None, lunge=0.1)
    guarded = swing(p, merge(SPEAR_GRIP, {}),
                    wind=dict(poses.held(0, 80, 6), **SHIELD_UP, torso=4),
                    strike=dict(poses.held(55, 25, -2), **SHIELD_UP, torso=-8),
                    follow=dict(poses.held(55, 22, -4), **SHIELD_UP, torso=-8),
                    hit=0.36, duration=0.8, swoosh=None, lunge=0.06)
    block_arms = dict(poses.held(30, 55, 60), **SHIELD_UP)
    block = poses.overlay(0.8, (0, block_arms), (0.4, merge(block_arms, {"minerarm1": 3})), (0.8, block_arms))
    high_arms = dict(poses.held(30, 55, 60), **SHIELD_HIGH)
    block2 = poses.overlay(0.8, (0, high_arms), (0.4, merge(high_arms, {"minerarm1": -3})), (0.8, high_arms))
    arm_keys = ("minerarm1", "minerarm2", "hand_back", "minerarm3", "minerarm4", "hand_front")
    neutral = poses.overlay(0.3, (0, block_arms), (0.3, {k: SPEAR_GRIP[k] for k in arm_keys}))
    throw = Motion(1.0)
    rest = merge(stand, SPEAR_GRIP)
    wind = merge(stand, poses.held(150, 30, 14), {"minerarm1": 70, "minerarm2": 10, "torso": 14, "head": 4,
                                                   "hip.t": poses.t(p, -0.05, 0), "thigh_front": 20})
    loose = merge(stand, poses.held(105, -10, 2), {"minerarm1": 10, "minerarm2": 30, "torso": -16,
                                                    "hip.t": poses.t(p, 0.08, -0.05), "thigh_front": 30,
                                                    "shin_front": -20, "thigh_back": -24})
    after = merge(stand, poses.held(50, 10, -20), {"minerarm1": -10, "minerarm2": 30, "torso": -20,
                                                   "hip.t": poses.t(p, 0.1, -0.06), "thigh_front": 30,
                                                   "shin_front": -22, "thigh_back": -26})
    throw.key(0, rest).key(0.28, wind, "in").key(0.4, loose, "out").key(0.55, after).key(1.0, rest)
    throw.event(0.4, "Hit")
    return {prefix + "-Attack1": thrust, prefix + "-Attack2": overhand, prefix + "-Block-Attack2": guarded,
            prefix + "-Block": block, prefix + "-Block2": block2, prefix + "-Block-Neutral": neutral,
            prefix + "-Throw": throw,
            prefix + "-Run-Block": poses.run(p, merge(SPEAR_GRIP, block_arms), far_free=False),
            prefix + "-Stand-Block": poses.stand(p, block_arms, duration=1.6)}


def quenrik(file="Quenrik", looks=None, helm_draw=None, spear_levels=4, extra_skins=("Quenrik",), cape=False,
            metal=None):
    p = HUMAN
    looks = dict(looks or team_looks())
    for name in extra_skins:
        looks[name] = dict(looks["friendly"])
    helm = helm_draw or {"helm%d" % i: (lambda lk, i=i: eq.crested_helm(p, i, lk)) for i in range(4)}
    weapon = {"spear%d" % i: (lambda lk, i=i: eq.spear(p, i, lk)) for i in range(spear_levels)}
    weapon["sword"] = lambda lk: eq.shortsword(p)
    gear = {"Arrow1": {"shield%d" % i: (lambda lk, i=i: eq.shield(p, i, lk)) for i in range(4)}}
    if file == "Quenrik":
        helm, weapon, gear["Arrow1"] = styled(helm), styled(weapon), styled(gear["Arrow1"])
    setup = {"Arrow1": "shield0"}
    if cape:
        gear["cape"] = {"cape": lambda lk: _cape(p, lk)}
        setup["cape"] = "cape"
    kind = Kind(file=file, prefix="Quenrik", p=p, looks=looks, helm=helm, weapon=weapon, gear=gear, setup=setup,
                grip=SPEAR_GRIP, far_free=False, salute=dict(poses.held(60, 80, 100), **SHIELD_UP),
                raise_near=poses.held(165, 10, 100), raise_far=SHIELD_UP,
                fidget={"minerarm3": 4, "minerarm4": 10}, cheers=["Cheering", "Valkyrie-Control-Unit1"],
                body_look={"torso": "armour", "pauldron": "#b08a4a", "bracer": "#8a6a3a",
                           "plate": metal or "#c9a45a"})
    kind.motions = spear_motions(p, "Quenrik")
    if file == "Quenrik":
        kind.motions["Quenrik-Lifted"] = quenrik_lifted(p)
    return humanoid.build(kind)


# Caster and healer ----------------------------------------------------------------------------------

STAFF_GRIP = dict(poses.held(14, 70, 94), minerarm1=-4, minerarm2=16)


def staff_motions(p, prefix, spells=True):
    stand = poses.stance(p)
    rest = merge(stand, STAFF_GRIP)
    bonk = swing(p, STAFF_GRIP, wind=dict(poses.held(165, 25, 150), torso=8),
                 strike=dict(poses.held(80, 0, 0), torso=-14), follow=dict(poses.held(60, -5, -12), torso=-18),
                 hit=0.4, duration=0.9)
    out = {prefix + "-Attack1": bonk}
    if spells:
        fire = Motion(1.2)
        lift = merge(stand, poses.held(150, 30, 120), {"minerarm1": 120, "minerarm2": 30, "torso": 10, "head": 10,
                                                        "hip.t": poses.t(p, -0.04, 0.02)})
        cast = merge(stand, poses.held(92, 0, 4), {"minerarm1": 80, "minerarm2": 10, "torso": -16, "head": -4,
                                                   "hip.t": poses.t(p, 0.1, -0.06), "thigh_front": 30,
                                                   "shin_front": -22, "thigh_back": -22, "shin_back": -12})
        fire.key(0, rest).key(0.4, lift, "in").key(0.55, cast, "out").key(0.8, merge(cast, {"torso": -4}))
        fire.key(1.2, rest)
        fire.event(0.55, "Hit").color(0, "glow", "#ffffff00").color(0.35, "glow", "#ffffffff")
        fire.color(0.7, "glow", "#ffffffff").color(1.0, "glow", "#ffffff00")
        summon = Motion(1.4)
        up = merge(stand, poses.held(172, 5, 92), {"minerarm1": 165, "minerarm2": 10, "torso": 8, "head": 18,
                                                    "hip.t": poses.t(p, 0, 0.03)})
        summon.key(0, rest).key(0.5, merge(poses.crouch(p, 0.5), poses.held(60, 60, 110),
                                          {"minerarm1": 40, "minerarm2": 50}))
        summon.key(0.7, up, "out").key(1.0, merge(up, {"head": 10})).key(1.4, rest)
        summon.event(0.7, "Hit").color(0, "glow", "#ffffff00").color(0.6, "glow", "#ffffffff")
        summon.color(1.1, "glow", "#ffffff00")
        out[prefix + "-Firewave"] = fire
        out[prefix + "-Summon"] = summon
    return out


def zendrith():
    p = HUMAN
    looks = team_looks(cloth=("#3a5fc8", "#c0392b"), trim=("#38d0c0", "#f5a623"), hat=("#2a4aa8", "#9e2f22"))
    kind = Kind(file="Zendrith", prefix="Zendrith", p=p, looks=looks,
                helm=styled({"hat%d" % i: (lambda lk, i=i: eq.pointed_hat(p, i, lk)) for i in range(4)}),
                weapon=styled({"staff%d" % i: (lambda lk, i=i: eq.staff(p, i)) for i in range(4)}),
                gear={"glow": {"flare": lambda lk: eq.orb_glow(p, "#ff9a3a", 0.2)}},
                setup={"glow": "flare"}, grip=STAFF_GRIP, salute=poses.held(60, 90, 100),
                raise_near=poses.held(168, 5, 92), fidget={"minerarm1": 40, "minerarm2": 80},
                cheers=["Cheering", "Druid-Control-Unit1"],
                body_look={"torso": "robe", "beard": "#d8d8d8", "hair": "#d8d8d8"})
    kind.motions = staff_motions(p, "Zendrith")
    kind.motions["Zendrith-Stand"] = poses.stand(p, STAFF_GRIP, duration=2.8, depth=1.4)
    b = humanoid.build(kind)
    # The flare glows only while a spell is cast.
    b.slots = [(n, bone, a, "#ffffff00" if n == "glow" else c) for n, bone, a, c in b.slots]
    return b


def ilvane():
    p = HUMAN
    looks = team_looks(cloth=("#e8f0f4", "#f4ece0"), trim=("#3ab8c8", "#e8782a"), hood=("#bfe4ec", "#f0c8a0"),
                       sleeve=("#dfe9ee", "#efe3d3"), trousers=("#8ab0c0", "#c09070"))
    orb = "#9af0d0"
    kind = Kind(file="Ilvane", prefix="Ilvane", p=p, looks=looks,
                helm={"circlet": lambda lk: eq.circlet(p, lk)},
                weapon={"staff": lambda lk: eq.staff(p, 0, gem=orb)},
                gear={"glow": {"halo": lambda lk: eq.orb_glow(p, orb, 0.18)}},
                setup={"glow": "halo"}, grip=STAFF_GRIP, salute=poses.held(60, 90, 100),
                raise_near=poses.held(168, 5, 92), fidget={"minerarm1": 30, "minerarm2": 70},
                body_look={"torso": "robe", "hair": "#e0b050"})
    heal = Motion(1.2)
    stand = poses.stance(p)
    rest = merge(stand, STAFF_GRIP)
    lift = merge(stand, poses.held(120, 20, 100), {"minerarm1": 60, "minerarm2": 60, "head": 10, "torso": 4})
    heal.key(0, rest).key(0.5, lift, "out").key(0.8, lift).key(1.2, rest)
    heal.event(0.5, "Hit").color(0, "glow", "#ffffff99").color(0.45, "glow", "#ffffffff")
    heal.color(0.9, "glow", "#ffffffff").color(1.2, "glow", "#ffffff99")
    kind.motions = {"Ilvane-Heal": heal}
    b = humanoid.build(kind)
    b.slots = [(n, bone, a, "#ffffff99" if n == "glow" else c) for n, bone, a, c in b.slots]
    return b


# Miner ------------------------------------------------------------------------------------------------

PICK_GRIP = dict(poses.held(18, 118, 150), minerarm1=-4, minerarm2=16)


def miner_motions(p):
    stand = poses.stance(p)
    rest = merge(stand, PICK_GRIP)
    mine = Motion(0.9)
    wind = merge(stand, poses.held(172, 18, 160), {"minerarm1": 150, "minerarm2": 30, "torso": 10, "head": 8,
                                                    "hip.t": poses.t(p, -0.02, 0.01)})
    strike = merge(poses.crouch(p, 0.8), poses.held(62, 4, -40), {"minerarm1": 56, "minerarm2": 10, "torso": -30,
                                                                  "head": -12})
    mine.key(0, rest).key(0.3, wind, "in").key(0.45, strike, "out").key(0.6, merge(strike, {"torso": -24}))
    mine.key(0.9, rest)
    mine.event(0.45, "Mine")
    attack = swing(p, PICK_GRIP, wind=dict(poses.held(170, 20, 150), minerarm1=150, minerarm2=30, torso=10),
                   strike=dict(poses.held(80, 0, -10), minerarm1=70, minerarm2=10, torso=-16),
                   follow=dict(poses.held(60, -4, -24), minerarm1=50, minerarm2=10, torso=-18), hit=0.42,
                   duration=0.9)
    return {"Miner-Mine1": mine, "Miner-Attack1": attack}


def miner():
    p = HUMAN
    looks = team_looks(hat=("#3a7ac8", "#c8502e"), cloth=("#6a8fb8", "#b87a5a"), trim=("#2f6fb0", "#b0402a"))
    kind = Kind(file="Miner", prefix="Miner", p=p, looks=looks,
                helm={"cap": lambda lk: eq.cap(p, lk)},
                weapon=styled({"pickaxe%d" % i: (lambda lk, i=i: eq.pickaxe(p, i)) for i in range(4)}),
                gear={"bag": styled({"bag%d" % i: (lambda lk, i=i: eq.gold_bag(p, i)) for i in range(4)})},
                setup={"bag": "bag0"}, grip=PICK_GRIP, salute=poses.held(60, 100, 150),
                raise_near=poses.held(168, 5, 170), fidget={"minerarm1": 40, "minerarm2": 90},
                cheers=["Cheering", "Peasant-Control-Unit1"],
                body_look={"torso": "vest", "beard": "#7a4a2a"})
    kind.motions = miner_motions(p)
    return humanoid.build(kind)


# Minion ---------------------------------------------------------------------------------------------

def minion():
    p = HUMAN.scaled(0.8, width=0.85, line=0.02)
    bone = "#ece6d2"
    looks = team_looks(skin=bone, sleeve=bone, trousers=bone, boots=shade(bone, 0.85), hair=None,
                       eye=("#3ad0ff", "#ff5a2a"))
    kind = Kind(file="Minion", prefix="Minion", p=p, looks=looks,
                helm={"horns": lambda lk: _horns(p, lk)},
                weapon={"blade": lambda lk: eq.rusty_blade(p)}, grip=SWORD_GRIP, salute=SWORD_SALUTE,
                raise_near=SWORD_RAISE, fidget={"minerarm1": 40, "minerarm2": 80},
                body_look={"torso": "ribs", "skull": True, "bareFeet": True})
    attacks = sword_attacks(p, "Minion")
    kind.motions = {k: v for k, v in attacks.items() if k.endswith("Attack1") or k.endswith("Attack2")}
    return humanoid.build(kind)


def _horns(p, lk):
    s = p.size
    cx, cy = 0.015 * s, p.headRadius * 1.05
    r = p.headRadius
    return [poly([(cx - r * 0.3, cy + r * 0.8), (cx - r * 0.9, cy + r * 1.7), (cx - r * 0.5, cy + r * 1.0),
                  (cx - r * 0.1, cy + r * 0.7)], "#3a302a", OUTLINE, p.line),
            poly([(cx + r * 0.4, cy + r * 0.8), (cx + r * 0.5, cy + r * 1.6), (cx + r * 0.7, cy + r * 0.8)],
                 "#3a302a", OUTLINE, p.line)]


# Generals ---------------------------------------------------------------------------------------------

def vorlash_general():
    p = HUMAN.scaled(1.08, width=1.1)
    looks = team_looks(cloth=("#2a5cb8", "#b8321e"), trim=(eq.GOLD, eq.GOLD), cape=("#1e3f8a", "#8a2416"),
                       sleeve=("#2a5cb8", "#b8321e"))
    kind = Kind(file="VorlashGeneral", prefix="Vorlash", p=p, looks=looks,
                helm={"helm": lambda lk: eq.general_helm(p, lk)},
                weapon={"sword": lambda lk: eq.sword(p, 4, 1.1)},
                gear={"cape": {"cape": lambda lk: _cape(p, lk)}}, setup={"cape": "cape"},
                grip=SWORD_GRIP, salute=SWORD_SALUTE, raise_near=SWORD_RAISE,
                fidget={"minerarm3": 40, "minerarm4": 70, "hand_front": -40},
                cheers=["Cheering", "Berserker-Control-Unit1"],
                body_look={"torso": "armour", "plate": "#c8d0da", "pauldron": eq.GOLD, "bracer": eq.GOLD,
                           "sash": None})
    kind.motions = sword_attacks(p, "Vorlash")
    return humanoid.build(kind)


def thor():
    p = HUMAN.scaled(1.1, width=1.2)
    looks = team_looks(cloth=("#3068c0", "#c0402a"), trim=(eq.GOLD, eq.GOLD), cape=("#b02a2a", "#7a1a12"),
                       hair="#e0a040", beard=("#e0a040", "#c07830"))
    kind = Kind(file="Thor", prefix="Thor", p=p, looks=looks,
                helm={"helm": lambda lk: eq.winged_helm(p, lk)},
                weapon={"hammer": lambda lk: eq.hammer(p)},
                gear={"cape": {"cape": lambda lk: _cape(p, lk)}}, setup={"cape": "cape"},
                grip=SWORD_GRIP, salute=SWORD_SALUTE, raise_near=SWORD_RAISE,
                fidget={"minerarm3": 40, "minerarm4": 70, "hand_front": -40},
                body_look={"torso": "armour", "plate": "#9aa6b2", "pauldron": "#9aa6b2", "bracer": eq.GOLD})
    kind.motions = sword_attacks(p, "Thor")
    return humanoid.build(kind)


def quenrik_gold():
    gold = team_looks(cloth=("#e8b83a", "#e0a030"), trim=("#3ad0e8", "#ff6a2a"), plume=("#3ad0e8", "#ff6a2a"),
                      trousers=("#8a6a2a", "#8a5a2a"), sleeve=("#d8a830", "#d09020"), cape=("#f0d060", "#f0b040"))
    return quenrik("QuenrikGold", looks=gold, extra_skins=(), cape=True, metal=eq.GOLD)


def quenrik_elite():
    looks = team_looks(cloth=("#28489a", "#9a2818"), trim=(eq.GOLD, eq.GOLD), cape=("#1a2f6a", "#6a1a10"))
    return quenrik("QuenrikElite", looks=looks, extra_skins=(), cape=True, metal="#d8dee6")


def quenrik_dravos():
    looks = team_looks(cloth=("#3a3a58", "#5a2a2a"), trim=("#3ad0e8", "#ff8a2a"), plume=("#3ad0e8", "#ff8a2a"),
                       cape=("#22223a", "#3a1616"), hair="#1a1a1a", beard="#1a1a1a")
    return quenrik("QuenrikDravos", looks=looks, extra_skins=(), cape=True, metal="#6a6f7a")


def ossilar_elite():
    looks = team_looks(cloth=("#2a5a9a", "#9a3020"), trim=(eq.GOLD, eq.GOLD), hood=("#1a4a6a", "#7a2a1a"),
                       cape=("#1a3a5a", "#5a1a10"), fletch=("#bfe9ff", "#ffd2a0"))
    return ossilar("OssilarElite", looks=looks, elite=True)


# Giants -------------------------------------------------------------------------------------------------

def giant_proportions(size, width):
    p = HUMAN.scaled(size, width=width, line=0.032 * size / 2)
    return replace(p, headRadius=0.16 * size, torso=0.6 * size, hip=0.9 * size, thigh=0.43 * size,
                   shin=0.41 * size)


CLUB_GRIP = dict(poses.held(22, 112, 150), minerarm1=-6, minerarm2=20)


def step(m, *times, volume=0.6):
    for time in times:
        m.event(time, "Sound", string="Step", float=volume)
    return m


def giant_motions(p, prefix="Giant", grip=CLUB_GRIP, fists=False):
    stand = poses.stance(p)
    rest = merge(stand, grip)
    out = {}
    out[prefix + "-Stand"] = poses.stand(p, grip, duration=2.6, depth=1.6)
    run = poses.run(p, grip, near_free=fists, far_free=True, duration=1.1, lean=-10, stride=0.8, bob=1.2)
    out[prefix + "-Run"] = step(run, 0.0, 0.55)
    out[prefix + "-Idle1"] = poses.idle(p, grip, {"minerarm1": 40, "minerarm2": 90})
    if fists:
        smash = Motion(1.5)
        both_up = {"minerarm3": 170, "minerarm4": 20, "minerarm1": 165, "minerarm2": 25, "torso": 12, "head": 10}
        both_down = {"minerarm3": 50, "minerarm4": 10, "minerarm1": 45, "minerarm2": 10, "torso": -62, "head": 16}
        smash.key(0, rest).key(0.55, merge(stand, both_up, {"hip.t": poses.t(p, -0.04, 0.03)}), "in")
        smash.key(0.72, merge(poses.crouch(p, 3.6, 0), both_down, {"hip.t": poses.t(p, 0.1, 0)}), "out")
        smash.key(1.0, merge(poses.crouch(p, 3.3, 0), both_down)).key(1.5, rest)
        smash.event(0.72, "Hit")
        swipe = Motion(1.3)
        swipe.key(0, rest).key(0.45, merge(stand, {"minerarm3": -60, "minerarm4": 60, "torso": 14,
                                                    "minerarm1": 40, "minerarm2": 40}), "in")
        swipe.key(0.62, merge(poses.crouch(p, 5.0, 0), {"minerarm3": 50, "minerarm4": 0, "torso": -70, "head": 14,
                                                        "minerarm1": -20, "minerarm2": 30}), "out")
        swipe.key(0.9, merge(poses.crouch(p, 4.4, 0), {"minerarm3": 90, "minerarm4": -10, "torso": -60,
                                                       "head": 10, "minerarm1": -30, "minerarm2": 30})).key(1.3, rest)
        swipe.event(0.62, "Hit")
        out[prefix + "-Attack"] = smash
        out[prefix + "-Attack2"] = swipe
    else:
        out[prefix + "-Attack"] = swing(p, grip, wind=dict(poses.held(175, 15, 140), minerarm1=150, minerarm2=30,
                                                           torso=12, head=8),
                                        strike=dict(poses.held(24, -4, -15), minerarm1=60, minerarm2=20,
                                                    torso=-30, head=-10),
                                        follow=dict(poses.held(20, -6, -22), minerarm1=50, minerarm2=20,
                                                    torso=-32, head=-10),
                                        hit=0.75, duration=1.5, swoosh=None, lunge=0.12, step=0.8)
        out[prefix + "-Attack2"] = swing(p, grip, wind=dict(poses.held(60, 95, 175), minerarm1=30, minerarm2=40,
                                                            torso=16),
                                         strike=dict(poses.held(30, -6, 2), minerarm1=-20, minerarm2=30,
                                                     torso=-32),
                                         follow=dict(poses.held(20, -10, -30), minerarm1=-30, minerarm2=30,
                                                     torso=-34),
                                         hit=0.62, duration=1.3, swoosh=None, lunge=0.14, step=0.8)
    stomp = Motion(1.2)
    lift = merge(stand, grip, {"thigh_front": 70, "shin_front": -80, "torso": 6, "hip.t": poses.t(p, 0, 0.02),
                               "minerarm1": 40})
    down = merge(stand, grip, {"thigh_front": 12, "shin_front": -10, "thigh_back": -20, "torso": -14,
                               "hip.t": poses.t(p, 0.08, -0.06), "minerarm1": -20})
    stomp.key(0, rest).key(0.4, lift, "out").key(0.55, down, "in").key(0.8, down).key(1.2, rest)
    stomp.event(0.55, "Hit")
    out[prefix + "-Stomp"] = stomp
    dazed = Motion(1.6)
    sway = merge(stand, grip, {"torso": -10, "head": -18, "minerarm1": 10, "hip.t": poses.t(p, -0.02, -0.03)})
    dazed.key(0, sway).key(0.8, merge(sway, {"torso": -4, "head": -6, "hip.t": poses.t(p, 0.03, 0)})).key(1.6, sway)
    dazed.attach(0, "fx", "dizzy")
    out[prefix + "-Stunned"] = dazed
    return out


def giant(file="Giant", size=2.0, width=1.7, looks=None, weapon=None, helm=None, cape=False, boss=False):
    p = giant_proportions(size, width)
    looks = looks or team_looks(skin="#caa07c", trousers="#6a4a2e", boots="#5a4030", hair="#4a2e1a",
                                cloth=("#3d7bd6", "#cc4630"))
    for lk in looks.values():
        lk["sleeve"] = lk["skin"]
    weapon = weapon or styled({"club": lambda lk: eq.club(p, length=0.8)})
    gear = {"fx": {"dizzy": lambda lk: _dizzy(p)}}
    setup = {}
    if cape:
        gear["cape"] = {"cape": lambda lk: _cape(p, lk)}
        setup["cape"] = "cape"
    kind = Kind(file=file, prefix="Giant", p=p, looks=looks, helm=helm or {"bare": lambda lk: _brow(p, lk)},
                weapon=weapon, gear=gear, setup=setup, grip=CLUB_GRIP, salute=poses.held(60, 100, 150),
                raise_near=poses.held(168, 5, 170), cheers=["Cheering", "Giant-Control-Unit1"],
                skip=("stand", "idle", "run", "fall", "death2"), names={"death": "Giant-Death1"},
                body_look={"torso": "bare", "beard": None})
    kind.motions = giant_motions(p)
    if boss:
        kind.motions.update(boss_motions(p))
    b = humanoid.build(kind)
    b.animation("Giant-Death1", step(poses.death_back(p, CLUB_GRIP, duration=1.8), 1.05, volume=1.0))
    if boss:
        b.event("EndSequenceBegin")
        b.animation("Giant-Death1", boss_defeat(p))
    return b


def _brow(p, lk):
    s = p.size
    cx, cy = 0.015 * s, p.headRadius * 1.05
    return [line([(cx + 0.05 * s, cy + 0.07 * s), (cx + 0.14 * s, cy + 0.05 * s)], "#3a2418", 0.03 * s)]


def _dizzy(p):
    s = p.size
    cy = p.headRadius * 2.6
    return [poly(star((dx * s, cy + dy * s), 0.05 * s, 0.02 * s), "#ffe04a", OUTLINE, p.line * 0.5)
            for dx, dy in ((-0.12, 0.02), (0.05, 0.06), (0.16, 0.0))]


BOSS_SIZE, BOSS_WIDTH = 2.35, 1.8
GRAB_DISTANCE = 2.9  # the finale stops the spear soldier this far in front of the boss


def boss_motions(p):
    """The finale: the dazed boss reaches for the spear soldier, lifts him, is stabbed and falls."""
    stand = poses.stance(p)
    rest = merge(stand, CLUB_GRIP)
    m = Motion(9.0)
    reach_out = merge(poses.crouch(p, 1.5, 0), {"torso": -55, "head": 20, "minerarm1": 105, "minerarm2": 0,
                                                "minerarm3": 10, "minerarm4": 20, "hip.t": poses.t(p, 0.3, 0)})
    lift = merge(stand, {"torso": -6, "head": 8, "minerarm1": 140, "minerarm2": -40, "minerarm3": 10,
                         "minerarm4": 20})
    shake = merge(lift, {"minerarm1": 6, "head": -6})
    stabbed = merge(stand, {"torso": 14, "head": 30, "minerarm1": 120, "minerarm2": -10, "minerarm3": 100,
                            "minerarm4": 60, "hip.t": poses.t(p, -0.1, 0)})
    fallen = poses.lying_back(p)
    m.key(0, merge(rest, {"torso": -10, "head": -18}), "inout").key(1.0, reach_out, "out")
    m.key(1.4, reach_out, "inout").key(2.4, lift, "inout").key(2.9, shake).key(3.4, lift).key(3.9, shake)
    m.key(4.3, lift, "in").key(4.5, stabbed, "out").key(5.4, merge(stabbed, {"head": 6}), "in")
    m.key(6.6, fallen, "out").key(6.8, merge(fallen, {"hip.t": poses.t(p, 0, 0.05)})).key(7.0, fallen)
    m.key(9.0, fallen)
    step(m, 6.6, volume=1.0)
    return {"Giant-Grabbng-Quenrik": m}


def quenrik_lifted(p):
    """The spear soldier's side of the finale: held in the boss's fist, stabs, drops and cheers.

    The boss stands GRAB_DISTANCE ahead facing back, so its far fist at boss-space x lies at
    GRAB_DISTANCE - x in the soldier's space; the soldier's chest follows that fist."""
    bp = giant_proportions(BOSS_SIZE, BOSS_WIDTH)
    grab = boss_motions(bp)["Giant-Grabbng-Quenrik"]
    boss = Pose(bones(bp))

    def held_at(time):
        pose = grab.pose_at(time)
        world = boss.world({k: v for k, v in pose.items() if "." not in k},
                           {k[:-2]: v for k, v in pose.items() if k.endswith(".t")})
        x, y = _fist(bp, world, "hand_back")
        return (GRAB_DISTANCE - x - 0.08 * p.size, y - 0.3 * p.size - p.hip)

    stand = poses.stance(p)
    rest = merge(stand, SPEAR_GRIP)
    brace = merge(poses.crouch(p, 0.8), poses.held(30, 55, 60), SHIELD_UP)
    dangle = {"thigh_front": 20, "shin_front": -40, "thigh_back": -10, "shin_back": -30, "head": 10}
    kick = {"thigh_front": -10, "shin_front": -20, "thigh_back": 25, "shin_back": -60, "head": -5}
    ready = merge(poses.held(150, 30, 10), {"minerarm1": 60, "minerarm2": 60})
    stab = merge(poses.held(80, 0, -20), {"minerarm1": 40, "minerarm2": 60, "torso": -10})
    m = Motion(9.0)
    m.key(0, rest).key(0.6, brace).key(1.0, brace, "out")
    for time, legs, arms in ((1.2, dangle, ready), (2.4, kick, ready), (2.9, dangle, ready), (3.4, kick, ready),
                             (3.9, dangle, ready), (4.3, kick, ready), (4.5, dangle, stab)):
        m.key(time, merge(legs, arms, {"hip.t": held_at(time)}))
    drop_x = held_at(4.5)[0]
    m.key(4.6, merge(dangle, stab, {"hip.t": held_at(4.5)}), "in")
    m.key(5.1, merge(poses.crouch(p, 1.6), SPEAR_GRIP, {"hip.t": (drop_x, -0.14 * p.size)}), "out")
    m.key(5.7, merge(rest, {"hip.t": (drop_x, 0.0)}))
    cheer = merge(stand, poses.held(165, 10, 100), SHIELD_UP, {"head": 14, "hip.t": (drop_x, 0.0)})
    m.key(6.3, cheer).key(7.0, merge(cheer, {"minerarm3": -10, "head": 4})).key(7.7, cheer).key(9.0, cheer)
    return m


def boss_defeat(p):
    """Beaten: staggers and stands dazed; the finale takes over from here."""
    stand = poses.stance(p)
    m = Motion(1.6)
    rest = merge(stand, CLUB_GRIP)
    hurt = merge(stand, CLUB_GRIP, {"torso": 12, "head": 24, "hip.t": poses.t(p, -0.1, 0)})
    sway = merge(stand, CLUB_GRIP, {"torso": -10, "head": -18, "minerarm1": 10, "hip.t": poses.t(p, -0.02, -0.03)})
    m.key(0, rest).key(0.3, hurt, "out").key(1.0, merge(hurt, {"torso": -6})).key(1.6, sway)
    m.event(1.6, "EndSequenceBegin")
    return m


def giant_leader():
    p_size = 2.15
    looks = team_looks(skin="#b8906c", trousers="#4a3a2e", boots="#4a3428", hair="#2a1a10", beard="#2a1a10",
                       cloth=("#2a5cb8", "#b8321e"), cape=("#1e3f8a", "#8a2416"), pauldron="#8e98a3")
    p = giant_proportions(p_size, 1.75)
    return giant("GiantLeader", size=p_size, width=1.75, looks=looks,
                 weapon={"club": lambda lk: eq.club(p, eq.DARKWOOD, spikes=True, length=0.85)}, cape=True)


def giant_boss():
    size = BOSS_SIZE
    p = giant_proportions(size, BOSS_WIDTH)
    looks = team_looks(skin="#9c8a80", trousers="#3a2e2a", boots="#3a2a22", hair="#1a1410", beard="#1a1410",
                       cloth=("#24407a", "#7a1a14"), cape=("#5a4a3a", "#5a4a3a"))
    return giant("GiantBoss", size=size, width=BOSS_WIDTH, looks=looks,
                 weapon={"club": lambda lk: eq.club(p, "#4a3a30", spikes=True, length=0.9)},
                 helm={"crown": lambda lk: eq.crown(p, lk, 4, eq.IRON)}, cape=True, boss=True)


def jotun():
    size = 2.1
    p = giant_proportions(size, 1.7)
    looks = team_looks(skin="#8cc6ee", trousers="#3a5a7a", boots="#e8f6ff", hair="#e8f6ff", beard="#e8f6ff",
                       cloth=("#2f6fd0", "#d04a30"), eye="#0a3a6a", pauldron=eq.ICE, bracer=eq.ICE,
                       sleeve="#8cc6ee")
    grip = {"minerarm3": 14, "minerarm4": 30, "minerarm1": -8, "minerarm2": 24}
    kind = Kind(file="Jotun", prefix="Jotun", p=p, looks=looks, helm={"icicles": lambda lk: _icicles(p)},
                weapon={"iceFist": lambda lk: _ice_fist(p)}, grip=grip, near_free=True,
                salute={"minerarm3": 100, "minerarm4": 80}, raise_near={"minerarm3": 170, "minerarm4": 10},
                skip=("stand", "idle", "run", "fall", "death2"), names={"death": "Jotun-Death1"},
                body_look={"torso": "bare"})
    kind.motions = giant_motions(p, "Jotun", grip, fists=True)
    for name in ("Jotun-Stomp", "Jotun-Stunned"):
        kind.motions.pop(name)
    b = humanoid.build(kind)
    b.animation("Jotun-Death1", step(poses.death_back(p, grip, duration=1.8), 1.05, volume=1.0))
    return b


def _icicles(p):
    s = p.size
    cx, cy = 0.015 * s, p.headRadius * 1.05
    r = p.headRadius
    shapes = []
    for i, (a, h) in enumerate(((-0.7, 0.12), (-0.3, 0.18), (0.1, 0.14), (0.45, 0.1))):
        x = cx + a * r
        shapes.append(poly([(x - 0.03 * s, cy + r * 0.85), (x, cy + r * 0.85 + h * s), (x + 0.03 * s, cy + r * 0.85)],
                           eq.ICE, OUTLINE, p.line * 0.6))
    return shapes


def _ice_fist(p):
    s = p.size
    gx, gy = 0.0, -0.035 * s
    return [poly([(gx - 0.05 * s, gy + 0.04 * s), (gx + 0.02 * s, gy + 0.12 * s), (gx + 0.06 * s, gy + 0.03 * s)],
                 eq.ICE, OUTLINE, p.line * 0.6),
            poly([(gx + 0.02 * s, gy - 0.02 * s), (gx + 0.12 * s, gy + 0.02 * s), (gx + 0.05 * s, gy - 0.06 * s)],
                 shade(eq.ICE, 0.9), OUTLINE, p.line * 0.6)]


def all_kinds():
    return {"Vorlash": vorlash, "Ossilar": ossilar, "Quenrik": quenrik, "Zendrith": zendrith, "Ilvane": ilvane,
            "Miner": miner, "Minion": minion, "VorlashGeneral": vorlash_general, "Thor": thor,
            "QuenrikGold": quenrik_gold, "QuenrikElite": quenrik_elite, "QuenrikDravos": quenrik_dravos,
            "OssilarElite": ossilar_elite, "Giant": giant, "GiantLeader": giant_leader, "GiantBoss": giant_boss,
            "Jotun": jotun}
