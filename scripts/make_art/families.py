"""Catalogue entries of the symbol families: card faces and backs, table backgrounds,
denomination chips, win banners, daily-mission icons and particles."""
import math
import backs
import cards
import fx
import tables
from kit import sym, centred, inst, pic, sprite


def card_symbols():
    out = {}
    for name, file_name, _ in cards.faces() + backs.backs():
        out[name] = centred(cards.W, cards.H, file_name)
    return out


def background_symbols():
    # registration at the design area's top-left: the felt beyond it lies at negative coordinates
    return {name: sym(tables.FW, tables.FH, (tables.EX, tables.EY), file_name)
            for name, file_name, _ in tables.backgrounds()}


def chip_symbols():
    return {name: centred(68, 68, file_name) for name, file_name, _ in fx.chips()}


def banner_symbols():
    out = {}
    for name, file_name, _ in fx.banners():
        pic_name = "Hand_pic_" + name[5:]
        out[name] = centred(fx.BANNER_W, fx.BANNER_H, children=[inst("Hand_pic", pic_name)], cls=name)
        out[pic_name] = centred(fx.BANNER_W, fx.BANNER_H, file_name)
    return out


MISSIONS = ["pair_ace", "pair_king", "3ofkind_king", "straight", "double_pair"]


def mission_symbols():
    return {"SPRITE_DM_mini_" + m: centred(36, 36, "mission_%s.svg" % m) for m in MISSIONS}


def animated(size, art, frames, fps=30):
    """A self-playing clip whose frames show one picture under a changing transform
    (each frame: scaleX, scaleY, rotation, alpha)."""
    w, h = size
    layers = []
    for sx, sy, rot, alpha in frames:
        layers.append({"children": [sprite("f", 0, 0, [pic("p", art, -w / 2, -h / 2, w, h)],
                                           scaleX=round(sx, 3), scaleY=round(sy, 3), rotation=round(rot, 1),
                                           alpha=round(alpha, 3))]})
    return centred(w, h, frames=layers, playing=True, fps=fps)


def particle_symbols():
    out = {
        "Glow_coin_particles": centred(40, 40, "p_coin.svg"),
        "SPRITE_particle_ministar": centred(24, 24, "p_ministar.svg"),
        "Glow_hat_particles": centred(40, 40, "p_clover.svg"),
        "Glow_pig_particle": centred(40, 40, "p_pigcoin.svg"),
        "Topping_bar_sprite_yellow": centred(24, 10, "p_yellowbar.svg"),
        "GlowBall_circle_explode": centred(40, 40, "p_glowball.svg"),
        "globall_sprite": centred(40, 40, "p_globall.svg"),
        "FlameBall": centred(40, 40, "p_flame.svg"),
    }
    n = 16
    out["Glow_sparkle_powder_particle"] = animated((24, 24), "p_sparkle.svg", [
        (0.6 + 0.4 * abs(math.cos(math.pi * i / n)), 0.6 + 0.4 * abs(math.cos(math.pi * i / n)), 0,
         0.5 + 0.5 * abs(math.cos(math.pi * i / n))) for i in range(n)])
    out["Star"] = animated((32, 32), "p_star.svg", [
        (0.8 + 0.2 * math.cos(2 * math.pi * i / 20), 0.8 + 0.2 * math.cos(2 * math.pi * i / 20), 18 * i, 1)
        for i in range(20)])
    out["Glow_powder_ball_particle"] = animated((40, 40), "p_powderball.svg", [
        (0.7 + 0.3 * math.sin(math.pi * i / n), 0.7 + 0.3 * math.sin(math.pi * i / n), 0,
         0.6 + 0.4 * math.sin(math.pi * i / n)) for i in range(n)])
    flip = [(max(0.08, abs(math.cos(math.pi * i / 24))), 1, 0, 1) for i in range(48)]
    out["Glow_coin_confetti"] = animated((28, 28), "p_confetti_coin.svg", flip)
    flutter = [(1, max(0.1, abs(math.cos(math.pi * i / 24))), 15 * math.sin(math.pi * i / 12), 1) for i in range(48)]
    for name, inner in (("Topping_particle", "Topping_particle_confetti"), ("Particle_confetti", "Particle_confetti_colour")):
        # the code tints the inner part "confetti" and starts its animation at a random frame
        out[name] = centred(12, 18, children=[inst("confetti", inner)])
        out[inner] = animated((12, 18), "p_confetti.svg", flutter)
    return out


def family_art():
    """(file name, svg text) of every family picture."""
    out = []
    for _, file_name, svg in cards.faces() + backs.backs() + tables.backgrounds() + fx.chips() + fx.banners():
        out.append((file_name, svg))
    out += [(n, f()) for n, f in fx.PARTICLES.items()]
    return out


ROLES = {
    "Glow_sparkle_powder_particle": "self-playing, 16 frames",
    "Star": "self-playing, 20 frames",
    "Glow_powder_ball_particle": "self-playing, 16 frames",
    "Glow_coin_confetti": "self-playing coin flip, 48 frames",
    "Topping_particle": "child `confetti`: the part the code tints and starts at a random frame",
    "Topping_particle_confetti": "that part: self-playing flutter, 48 frames, white",
    "Particle_confetti": "child `confetti`, as `Topping_particle`",
    "Particle_confetti_colour": "that part: self-playing flutter, 48 frames, white",
}
