"""Small pictures drawn once: button icons, money and progress symbols, the offline icon.
Each is 64 x 64 units; the catalogue sizes them."""
import math
from glyphs import text_path
from svg import Doc, rect, circle, ellipse, path, at, star_d, transform_d
from cards import PIP, GOLD
from tables import TROPHY

WHITE = "#FFFFFF"


def doc64(*elements, defs=None):
    doc = Doc(64, 64)
    for e in elements:
        doc.add(e(doc) if callable(e) else e)
    return doc.text()


def coin(doc, cx=32, cy=32, r=28, mark="$"):
    face = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#A8741A")])
    inner = doc.linear([(0, "#C98E1E"), (1, "#FFE27A")])
    return (circle(cx, cy, r, fill=face, stroke="#6E4A0C", width=2) +
            circle(cx, cy, r * 0.74, fill=inner, stroke="#FFF3A6", width=1.2, stroke_opacity=0.7) +
            path(text_path(mark, cx, cy + r * 0.36, r * 1.0, "sans"), fill="#7A4E0A"))


def gear():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(transform_d("M-6-30L6-30L7-20L-7-20Z", 32, 32, 1, a))
    body = "".join(teeth)
    return path(body, fill=WHITE) + circle(32, 32, 21, fill=WHITE) + circle(32, 32, 9, fill="#3A3A3A")


def home():
    return path("M32 10L56 31L50 31L50 54L38 54L38 40L26 40L26 54L14 54L14 31L8 31Z", fill=WHITE)


def chart():
    return (rect(10, 36, 10, 18, 2, fill=WHITE) + rect(27, 24, 10, 30, 2, fill=WHITE) +
            rect(44, 12, 10, 42, 2, fill=WHITE) + rect(8, 55, 48, 3, 1, fill=WHITE))


def plus():
    return rect(27, 12, 10, 40, 3, fill=WHITE) + rect(12, 27, 40, 10, 3, fill=WHITE)


def minus():
    return rect(12, 27, 40, 10, 3, fill=WHITE)


def close_x():
    return path(transform_d("M-5-22L5-22L5 22L-5 22Z", 32, 32, 1, 45) + transform_d("M-5-22L5-22L5 22L-5 22Z", 32, 32, 1, -45),
                fill=WHITE)


def joker_chip(doc):
    face = doc.linear([(0, "#C77DFF"), (1, "#5A189A")])
    return (circle(32, 32, 28, fill=face, stroke=GOLD, width=3) +
            path(star_d(32, 33, 20, 8), fill=GOLD) +
            path(text_path("J", 32, 42, 24, "serif"), fill="#FFFFFF", stroke="#3A0A5A", width=1.5))


def pig(doc):
    body = doc.linear([(0, "#FFC2D6"), (1, "#E06A93")])
    return (ellipse(30, 36, 22, 17, fill=body, stroke="#9E3A5E", width=1.5) +
            path("M18 24L16 12L27 20Z", fill="#E06A93") +
            ellipse(51, 38, 7, 6, fill="#F79AB8", stroke="#9E3A5E", width=1.2) +
            circle(49.5, 37.5, 1.2, fill="#9E3A5E") + circle(53, 37.5, 1.2, fill="#9E3A5E") +
            circle(40, 30, 2, fill="#3A1020") + rect(20, 49, 5, 8, 2, fill="#E06A93") +
            rect(34, 49, 5, 8, 2, fill="#E06A93") + rect(24, 19, 12, 3, 1.5, fill="#9E3A5E"))


def clover(doc, colour="#37B34A"):
    leaf = "".join(transform_d(PIP["hearts"], 32 + 11 * math.sin(math.radians(45 + 90 * k)),
                               30 - 11 * math.cos(math.radians(45 + 90 * k)), 0.24, 45 + 90 * k) for k in range(4))
    fill = doc.linear([(0, "#8CE07A"), (1, colour)])
    return path(leaf, fill=fill, stroke="#1D5A1A", width=1) + path("M32 32q4 14 14 24", stroke="#1D5A1A", width=3)


def star(doc):
    fill = doc.linear([(0, "#FFF3A6"), (1, "#E0A21A")])
    return path(star_d(32, 34, 29, 12), fill=fill, stroke="#8A5A0A", width=2)


def trophy(doc):
    fill = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#A8741A")])
    return path(TROPHY, at(32, 36, 0.28), fill=fill, stroke="#6E4A0C", width=4)


def clock(doc):
    return (circle(32, 32, 27, fill="#FFFFFF", stroke=GOLD, width=4) +
            path("M32 14L32 32L44 38", stroke="#222222", width=4, extra=' stroke-linecap="round"') +
            circle(32, 32, 3, fill="#222222"))


def nowifi(doc):
    fill = doc.linear([(0, "#FF6A5A"), (1, "#A8101A")])
    arcs = "M14 30a26 26 0 0 1 36 0M20 37a17 17 0 0 1 24 0M26 44a8 8 0 0 1 12 0"
    return (circle(32, 32, 30, fill=fill, stroke="#FFFFFF", width=2.5) +
            path(arcs, stroke="#FFFFFF", width=4.5, extra=' stroke-linecap="round"') + circle(32, 50, 3.5, fill=WHITE) +
            path("M14 14L50 50", stroke="#FFFFFF", width=5, extra=' stroke-linecap="round"'))


def cart(doc):
    return (path("M8 14L16 14L22 40L50 40L55 20L19 20", stroke=WHITE, width=5,
                 extra=' stroke-linejoin="round" stroke-linecap="round"') +
            circle(25, 50, 5, fill=WHITE) + circle(47, 50, 5, fill=WHITE))


def gift(doc):
    box = doc.linear([(0, "#FF6A5A"), (1, "#A8101A")])
    return (rect(10, 28, 44, 28, 3, fill=box) + rect(7, 20, 50, 10, 3, fill="#D9302C") +
            rect(28, 20, 8, 36, fill=GOLD) + path("M32 20C22 6 12 14 20 20ZM32 20C42 6 52 14 44 20Z", fill=GOLD))


def check():
    return path("M12 33L26 47L52 17", stroke=WHITE, width=8, extra=' stroke-linecap="round" stroke-linejoin="round"')


ICONS = {
    "icon_gear.svg": lambda: doc64(gear()),
    "icon_home.svg": lambda: doc64(home()),
    "icon_chart.svg": lambda: doc64(chart()),
    "icon_plus.svg": lambda: doc64(plus()),
    "icon_minus.svg": lambda: doc64(minus()),
    "icon_close.svg": lambda: doc64(close_x()),
    "icon_check.svg": lambda: doc64(check()),
    "icon_coin.svg": lambda: doc64(lambda d: coin(d)),
    "icon_joker.svg": lambda: doc64(joker_chip),
    "icon_pig.svg": lambda: doc64(pig),
    "icon_clover.svg": lambda: doc64(clover),
    "icon_star.svg": lambda: doc64(star),
    "icon_trophy.svg": lambda: doc64(trophy),
    "icon_clock.svg": lambda: doc64(clock),
    "icon_nowifi.svg": lambda: doc64(nowifi),
    "icon_cart.svg": lambda: doc64(cart),
    "icon_gift.svg": lambda: doc64(gift),
}
