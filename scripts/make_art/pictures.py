"""One-off pictures of the play and start screens: the lock marker, the jackpot label and
title, the clover hat, the coin band, the message band, the loading screen's title and card
fan, the branding logo and the daily-mission icons."""
from glyphs import num, text_path, measure
from svg import Doc, rect, circle, ellipse, path, group, star_d, transform_d
from cards import PIP, GOLD, V1_COLOUR
import icons

GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]


def doc_of(w, h, *els):
    doc = Doc(w, h)
    for e in els:
        doc.add(e(doc) if callable(e) else e)
    return doc.text()


def gold_text(text, x, y, size, face="sans", stroke="#3A2205", sw=2, max_w=None, spacing=0):
    def build(doc):
        fit = min(1.0, max_w / measure(text, face, size, spacing)) if max_w else 1.0
        return path(text_path(text, x, y, size * fit, face, spacing=spacing), fill=doc.linear(GOLD_GRAD),
                    stroke=stroke, width=sw)
    return build


def held_badge():
    return doc_of(120, 34,
                  lambda d: rect(2, 2, 116, 30, 15, fill=d.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#B9821A")]),
                                 stroke="#6E4A0C", width=2),
                  rect(8, 5, 104, 9, 4.5, fill="#FFFFFF", opacity=0.45),
                  path(text_path("HELD", 60, 26, 21, "sans", spacing=2), fill="#7A0010"))


def jackpot_label():
    return doc_of(180, 28,
                  lambda d: rect(1, 1, 178, 26, 6, fill=d.linear([(0, "#E0242C"), (1, "#6A0810")]), stroke=GOLD, width=2),
                  gold_text("JACKPOT", 90, 22, 20, sw=1, spacing=2))


def jackpot_title():
    def rays(doc):
        g = doc.radial([(0, "#FFF3A6", 0.8), (1, "#FFF3A6", 0)])
        return ellipse(230, 60, 230, 60, fill=g)
    return doc_of(460, 120, rays, gold_text("JACKPOT!", 230, 84, 76, sw=3, max_w=420),
                  path(star_d(30, 30, 16, 6, 4), fill="#FFFFFF"), path(star_d(430, 36, 12, 4.5, 4), fill="#FFFFFF"))


def clover_hat():
    def hat(doc):
        felt = doc.linear([(0, "#3FB34A"), (1, "#145A1E")], 0, 0, 1, 0)
        brim = doc.linear([(0, "#2E8B3A"), (1, "#0E4A18")])
        return (ellipse(60, 70, 56, 12, fill=brim, stroke="#0A3010", width=1.5) +
                path("M28 68L34 14C34 8 86 8 86 14L92 68Z", fill=felt, stroke="#0A3010", width=1.5) +
                rect(31, 46, 58, 12, fill="#1A1A1A") +
                rect(52, 44, 16, 16, 2, fill="none", stroke=GOLD, width=3.5) +
                ellipse(60, 14, 26, 5, fill="#2E8B3A", stroke="#0A3010", width=1))
    return doc_of(120, 84, hat, lambda d: icons.clover(d).replace("<path", '<path transform="translate(70 12) scale(0.5)"', 2))


def coin_band():
    def band(doc):
        fill = doc.linear([(0, "#2A1A05", 0.95), (1, "#0A0602", 0.95)])
        return path("M2 0H378V46Q378 62 362 62H18Q2 62 2 46Z", fill=fill, stroke=doc.linear(GOLD_GRAD), width=3)
    return doc_of(380, 64, band, lambda d: icons.coin(d, 34, 30, 20), lambda d: icons.coin(d, 346, 30, 20))


def message_band():
    return doc_of(640, 50, lambda d: path("M0 0H640V34Q640 48 626 48H14Q0 48 0 34Z",
                                          fill=d.linear([(0, "#101018", 0.92), (1, "#000000", 0.92)]),
                                          stroke=GOLD, width=2))


def splash_title():
    return doc_of(700, 170,
                  lambda d: ellipse(350, 90, 350, 80, fill=d.radial([(0, "#FFE27A", 0.45), (1, "#FFE27A", 0)])),
                  gold_text("VIDEO POKER", 350, 108, 96, sw=4, max_w=660),
                  path(text_path("C A S I N O   D E L U X E", 350, 152, 24, "sans"), fill="#FFFFFF"),
                  path(star_d(34, 40, 18, 6, 4), fill="#FFFFFF"), path(star_d(668, 52, 14, 5, 4), fill="#FFFFFF"))


def splash_cards():
    doc = Doc(400, 230)
    face = doc.linear([(0, "#FFFFFF"), (1, "#EEEAE0")])
    red = V1_COLOUR["hearts"]
    for i, rank in enumerate(["10", "J", "Q", "K", "A"]):
        a = -30 + 15 * i
        card = (rect(-45, -65, 90, 130, 8, fill=face, stroke="#8E8E86", width=1.2) +
                path(text_path(rank, -30, -38, 22, "cond"), fill=red) +
                path(transform_d(PIP["hearts"], -30, -24, 0.12), fill=red) +
                path(transform_d(PIP["hearts"], 0, 10, 0.42), fill=red))
        doc.add(group(card, "translate(200 230) rotate(%s) translate(0 -120)" % num(a)))
    return doc.text()


def branding_logo():
    return doc_of(400, 300,
                  lambda d: circle(200, 110, 96, fill=d.radial([(0, "#3A2A0A"), (1, "#0A0702")]),
                                   stroke=d.linear(GOLD_GRAD), width=5),
                  lambda d: path(transform_d(PIP["spades"], 200, 106, 1.1), fill=d.linear(GOLD_GRAD)),
                  gold_text("GOLDEN FELT", 200, 256, 46, sw=2, max_w=380),
                  path(text_path("G A M E S", 200, 292, 22, "sans"), fill="#FFFFFF"))


def mission_icon(ranks):
    """A gold badge with a small fan of cards."""
    def build(doc):
        out = [circle(32, 32, 30, fill=doc.linear([(0, "#2A6FD6"), (1, "#0E2F6E")]), stroke=GOLD, width=3)]
        n = len(ranks)
        for i, r in enumerate(ranks):
            k = i - (n - 1) / 2
            a, dx = k * (12 if n > 3 else 16), k * (6 if n > 3 else 9)
            colour = V1_COLOUR["hearts"] if i % 2 == 0 else "#161616"
            card = (rect(-11, -16, 22, 32, 3, fill="#FFFFFF", stroke="#555555", width=1) +
                    path(text_path(r, 0, 7, 17, "cond"), fill=colour))
            out.append(group(card, "translate(%s 44) rotate(%s) translate(0 -12)" % (num(32 + dx), num(a))))
        return "".join(out)
    return doc_of(64, 64, build)


PICTURES = {
    "held_badge.svg": held_badge,
    "jackpot_label.svg": jackpot_label,
    "jackpot_title.svg": jackpot_title,
    "clover_hat.svg": clover_hat,
    "coin_band.svg": coin_band,
    "message_band.svg": message_band,
    "splash_title.svg": splash_title,
    "splash_cards.svg": splash_cards,
    "branding_logo.svg": branding_logo,
    "mission_pair_ace.svg": lambda: mission_icon(["A", "A"]),
    "mission_pair_king.svg": lambda: mission_icon(["K", "K"]),
    "mission_3ofkind_king.svg": lambda: mission_icon(["K", "K", "K"]),
    "mission_straight.svg": lambda: mission_icon(["5", "6", "7", "8", "9"]),
    "mission_double_pair.svg": lambda: mission_icon(["Q", "Q", "4", "4"]),
}
