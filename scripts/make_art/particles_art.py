"""The particle effects' own pieces beyond the shared particle family: the sparkle ball that
crosses the card row (a gold glow with a white four-point flare that pulses)."""
import math

from fx import single
from kit import centred, pic, sprite
from svg import circle, path, star_d


def _sparkle_ball(d):
    return "".join([
        circle(32, 32, 32, fill=d.radial([(0, "#FFFFFF"), (0.2, "#FFF3A6", 0.95), (0.55, "#F2C640", 0.55),
                                          (1, "#F2C640", 0)])),
        path(star_d(32, 32, 30, 3.5, 4), fill="#FFFFFF", opacity=0.9),
        circle(32, 32, 6, fill="#FFFFFF"),
    ])


PICTURES = {
    "p_sparkleball.svg": lambda: single(64, 64, _sparkle_ball),
}


def particle_symbols():
    n = 12
    frames = []
    for i in range(n):
        k = 0.85 + 0.15 * math.cos(2 * math.pi * i / n)
        frames.append({"children": [sprite("f", 0, 0, [pic("p", "p_sparkleball.svg", -32, -32, 64, 64)],
                                           scaleX=round(k, 3), scaleY=round(k, 3), rotation=round(7.5 * i, 1))]})
    return {"Sparkleball_From_To": centred(64, 64, frames=frames, playing=True, fps=30)}


ROLES = {
    "Sparkleball_From_To": "the sparkle ball's own picture: self-playing pulse, 12 frames",
}
