"""Denomination chips, win banners, particles and the full-screen loading and branding
pictures."""
from glyphs import num, text_path, measure
from svg import Doc, rect, circle, ellipse, path, star_d, transform_d
from cards import GOLD
import icons

DENOMINATIONS = [1, 5, 25, 100, 500, 2500, 10000, 50000, 100000, 500000, 1000000, 2500000, 5000000,
                 10000000, 50000000, 100000000]
# chip body and stripe colours per denomination
CHIP_COLOURS = ["#F4F4F4/#2F6FD6", "#D9302C/#FFFFFF", "#1E8A46/#FFFFFF", "#2F6FD6/#FFFFFF",
                "#F28C1E/#FFFFFF", "#0F6B3A/#F2C640", "#1A1A1A/#F2C640", "#7D3CB5/#FFFFFF",
                "#F2C640/#1A1A1A", "#8A4A1A/#FFE27A", "#E04A9A/#FFFFFF", "#138A8A/#FFFFFF",
                "#1C2F7A/#F2C640", "#B9821A/#FFF3A6", "#8A9098/#FFFFFF", "#141414/#E0242C"]


def chip_label(cents):
    """Cash is counted in hundredths of a dollar: 1 -> 1¢, 100 -> $1, 250000 -> $2.5K."""
    if cents < 100:
        return "%d\u00a2" % cents
    dollars = cents / 100
    for unit, div in (("M", 1e6), ("K", 1e3)):
        if dollars >= div:
            v = dollars / div
            return "$" + ("%g" % v) + unit
    return "$%g" % dollars


def chip_svg(i):
    body, stripe = CHIP_COLOURS[i].split("/")
    label = chip_label(DENOMINATIONS[i])
    doc = Doc(68, 68)
    c = 34
    shade = doc.radial([(0, "#FFFFFF", 0.35), (0.7, "#FFFFFF", 0), (1, "#000000", 0.3)], 0.4, 0.35, 0.7)
    doc.add(circle(c, c + 1.5, 32, fill="#000000", opacity=0.4))
    doc.add(circle(c, c, 32, fill=body, stroke="#000000", width=1, stroke_opacity=0.5))
    doc.add(path("".join(transform_d("M-5-32L5-32L4-24L-4-24Z", c, c, 1, 45 * k) for k in range(8)), fill=stripe))
    doc.add(circle(c, c, 22, fill=body, stroke=stripe, width=2.5))
    doc.add(circle(c, c, 18.5, stroke=stripe, width=1, stroke_opacity=0.6, extra=' stroke-dasharray="3 3"'))
    ink = "#1A1A1A" if body in ("#F4F4F4", "#F2C640") else "#FFFFFF"
    size = 17 if len(label) <= 3 else (14 if len(label) <= 4 else 12)
    sq = min(1.0, 34 / measure(label, "cond", size))
    doc.add(path(text_path(label, c, c + size * 0.36, size, "cond", squeeze=sq), fill=ink))
    doc.add(circle(c, c, 32, fill=shade))
    return doc.text()


def chips():
    return [("mise_%d" % v, "chip_%d.svg" % v, chip_svg(i)) for i, v in enumerate(DENOMINATIONS)]


BANNERS = [
    ("ANIM_event_pair", "HIGH PAIR!", "#1E63C8"),
    ("ANIM_event_two_pair", "TWO PAIR!", "#1E63C8"),
    ("ANIM_event_threekind", "THREE OF A KIND!", "#168A3A"),
    ("ANIM_event_straight", "STRAIGHT!", "#168A3A"),
    ("ANIM_event_flush", "FLUSH!", "#7D3CB5"),
    ("ANIM_event_full", "FULL HOUSE!", "#7D3CB5"),
    ("ANIM_event_fourkind", "FOUR OF A KIND!", "#C8102E"),
    ("ANIM_event_straight_flush", "STRAIGHT FLUSH!", "#C8102E"),
    ("ANIM_royal_flush", "ROYAL FLUSH!", "#5A189A"),
] + [("ANIM_event_x%d" % n, "DOUBLE UP x%d" % n, "#E0621E") for n in range(2, 8)]
BANNER_W, BANNER_H = 620, 150


def banner_svg(label, colour):
    doc = Doc(BANNER_W, BANNER_H)
    w, h, cy = BANNER_W, BANNER_H, BANNER_H / 2
    dark = "#000000"
    ribbon = doc.linear([(0, colour), (0.55, colour), (1, dark)])
    tail = doc.linear([(0, colour), (1, dark)])
    gold = doc.linear([(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")])
    glow = doc.radial([(0, "#FFF3A6", 0.6), (1, "#FFF3A6", 0)])
    doc.add(ellipse(w / 2, cy, w / 2, h / 2, fill=glow))
    for side in (1, -1):
        x = lambda v: num(w / 2 + side * (w / 2 - v))
        doc.add(path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (x(70), num(cy - 26), x(6), num(cy - 18), x(28), num(cy + 14),
                                                         x(6), num(cy + 46), x(70), num(cy + 40)),
                     fill=tail, stroke=GOLD, width=2.5))
    doc.add(rect(44, cy - 44, w - 88, 84, 14, fill=ribbon, stroke=gold, width=5))
    doc.add(rect(54, cy - 36, w - 108, 22, 10, fill="#FFFFFF", opacity=0.2))
    size = 56
    fit = min(1.0, (w - 130) / measure(label, "sans", size, 1))
    doc.add(path(text_path(label, w / 2, cy + 18 * fit, size * fit, "sans", spacing=1), fill=gold,
                 stroke="#2A1803", width=2.5))
    for x, y, r in ((60, 18, 13), (w - 54, 22, 10), (100, h - 14, 8), (w - 110, h - 10, 11), (w / 2, 10, 8)):
        doc.add(path(star_d(x, y, r, r * 0.38, 4), fill="#FFFFFF"))
    return doc.text()


def banners():
    return [(n, "banner_%s.svg" % n[5:].lower(), banner_svg(label, colour)) for n, label, colour in BANNERS]


def single(w, h, *els):
    doc = Doc(w, h)
    for e in els:
        doc.add(e(doc) if callable(e) else e)
    return doc.text()


def glow_ball(colour, core="#FFFFFF"):
    return lambda d: circle(20, 20, 20, fill=d.radial([(0, core), (0.25, colour, 0.9), (1, colour, 0)]))


PARTICLES = {
    "p_coin.svg": lambda: single(40, 40, glow_ball("#F2C640"), lambda d: icons.coin(d, 20, 20, 11)),
    "p_ministar.svg": lambda: single(24, 24, path(star_d(12, 12, 12, 3, 4), fill="#FFFFFF"),
                                     circle(12, 12, 3, fill="#FFF3A6")),
    "p_clover.svg": lambda: single(40, 40, glow_ball("#8CE07A"),
                                   lambda d: icons.clover(d).replace("<path", '<path transform="translate(6 6) scale(0.44)"', 2)),
    "p_pigcoin.svg": lambda: single(40, 40, glow_ball("#F79AB8"), lambda d: icons.coin(d, 20, 20, 11, "P")),
    "p_yellowbar.svg": lambda: single(24, 10, rect(0, 0, 24, 10, 5, fill="#FFE27A"), rect(3, 1.5, 18, 3, 1.5, fill="#FFFFFF", opacity=0.7)),
    "p_glowball.svg": lambda: single(40, 40, glow_ball("#FFE27A")),
    "p_powderball.svg": lambda: single(40, 40, glow_ball("#9EC2FF")),
    "p_flame.svg": lambda: single(40, 40, glow_ball("#FF8A2A", "#FFF3A6")),
    "p_sparkle.svg": lambda: single(24, 24, path(star_d(12, 12, 12, 2.5, 4), fill="#FFF3A6"), circle(12, 12, 2.5, fill="#FFFFFF")),
    "p_star.svg": lambda: single(32, 32, lambda d: path(star_d(16, 17, 15, 6.5), fill=d.linear([(0, "#FFF6B0"), (1, "#E0A21A")]),
                                                        stroke="#FFFFFF", width=1)),
    "p_confetti.svg": lambda: single(12, 18, rect(0, 0, 12, 18, 2, fill="#FFFFFF")),
    "p_confetti_coin.svg": lambda: single(28, 28, lambda d: icons.coin(d, 14, 14, 13)),
    "p_globall.svg": lambda: single(40, 40, glow_ball("#B8FF8A")),
}
