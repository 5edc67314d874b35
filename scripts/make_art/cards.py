"""Card faces (two styles, four suits, ranks 1-14, wild deuces and sevens), the fifteen
card backs and the double-up back, all from one template each. Card art is 112 x 156
units with its registration at the centre; the table shows it scaled 1.35."""
from glyphs import num, text_path, measure
from svg import Doc, rect, circle, ellipse, path, group, at, circle_c, star_d, transform_d

W, H = 112, 156
CX, CY = W / 2, H / 2
SUITS = ["spades", "hearts", "diamonds", "clubs"]  # suit digit 0..3, as the scripted runs and tests write them (s h d c)
RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}

# Suit symbols in a 100-unit box centred at 0.
PIP = {
    "hearts": "M0 45C-20 27-50 6-50-17C-50-38-35-50-20-50C-9-50-3-43 0-34C3-43 9-50 20-50"
              "C35-50 50-38 50-17C50 6 20 27 0 45Z",
    "diamonds": "M0-52C9-34 22-15 38 0C22 15 9 34 0 52C-9 34-22 15-38 0C-22-15-9-34 0-52Z",
    "spades": "M0-50C10-31 50-14 50 10C50 26 38 36 24 36C15 36 8 32 4 26C5 37 10 45 19 50"
              "L-19 50C-10 45-5 37-4 26C-8 32-15 36-24 36C-38 36-50 26-50 10C-50-14-10-31 0-50Z",
    "clubs": circle_c(0, -25, 23) + circle_c(-25, 8, 23) + circle_c(25, 8, 23) +
             "M0-14L14 16L-14 16ZM-4 10L4 10C5 35 10 45 19 50L-19 50C-10 45-5 35-4 10Z",
}
V1_COLOUR = {"hearts": "#C8102E", "diamonds": "#C8102E", "clubs": "#161616", "spades": "#161616"}
V2_COLOUR = {"hearts": "#D2142C", "diamonds": "#1E63C8", "clubs": "#168A3A", "spades": "#161616"}
GOLD = "#E0B341"


def pip(suit, x, y, size, colour, flip=False):
    return path(transform_d(PIP[suit], x, y, size / 100.0, 180 if flip else 0), fill=colour)


def rank_label(rank):
    return RANK_TEXT.get(rank, str(rank))


def fitted_text(text, x, y, size, face, max_w, **paint):
    sq = min(1.0, max_w / max(1.0, measure(text, face, size)))
    return path(text_path(text, x, y, size, face, squeeze=sq), **paint)


def card_base(doc, style, wild):
    if style == "v1":
        fill = doc.linear([(0, "#FFFFFF"), (1, "#F1EFE6")])
        edge = "#8E8E86"
    else:
        fill = doc.linear([(0, "#FFFDF6"), (1, "#F3EAD6")])
        edge = "#9C8F70"
    out = [rect(0.5, 0.5, W - 1, H - 1, 8, fill=fill, stroke=edge, width=1)]
    if wild:
        out.append(rect(2, 2, W - 4, H - 4, 7, stroke=GOLD, width=3))
    return out


def corners(style, rank, suit, colour):
    """Rank index and small suit at the top-left, repeated upside down at the bottom-right."""
    if rank == 14:
        face = "cond" if style == "v1" else "serifcond"
        letters = "".join(path(text_path(ch, 11, 17 + 11 * i, 12, face), fill=colour)
                          for i, ch in enumerate("JOKER"))
        top = letters + path(star_d(11, 70, 6, 2.6), fill=GOLD)
    else:
        face, size = ("cond", 26) if style == "v1" else ("serif", 24)
        top = fitted_text(rank_label(rank), 12.5, 28, size, face, 20, fill=colour)
        top += pip(suit, 12.5, 40, 13, colour)
    return [top, group(top, "rotate(180 %s %s)" % (num(CX), num(CY)))]


# Pip positions (dx, dy) from the card centre for the number cards.
def pip_layout(rank):
    c, r1, r2 = 22, 50, 16.5
    cols = {
        2: [(0, -r1), (0, r1)],
        3: [(0, -r1), (0, 0), (0, r1)],
        4: [(-c, -r1), (c, -r1), (-c, r1), (c, r1)],
        6: [(-c, -r1), (c, -r1), (-c, 0), (c, 0), (-c, r1), (c, r1)],
        9: [(-c, -r1), (c, -r1), (-c, -r2), (c, -r2), (-c, r2), (c, r2), (-c, r1), (c, r1)],
    }
    if rank in cols:
        return cols[rank] + ([(0, 0)] if rank == 9 else [])
    return {5: cols[4] + [(0, 0)], 7: cols[6] + [(0, -25)], 8: cols[6] + [(0, -25), (0, 25)],
            10: cols[9] + [(0, -33), (0, 33)]}[rank]


def court_figure(rank, suit, colour):
    """Upper half of a double-headed court figure in a frame centred at 0,0."""
    robe = "#1F3C88" if colour == "#161616" else colour
    parts = [
        path("M-25 0L-25-13C-25-25-16-29-8-31L8-31C16-29 25-25 25-13L25 0Z", fill=robe),
        path("M-5-31L5-31L7 0L-7 0Z", fill=GOLD),
        path("M-25-8L25-8", stroke=GOLD, width=2),
        ellipse(0, -31, 12, 4, fill="#FFFFFF", stroke=GOLD, width=1),
    ]
    skin = "#F6D3AA"
    if rank == 12:  # queen: long hair behind the face
        parts.append(path("M-11-40C-13-28-12-24-16-20L16-20C12-24 13-28 11-40Z", fill="#7A4A1C"))
    parts.append(circle(0, -42, 9, fill=skin, stroke="#8A6A3A", width=0.8))
    parts.append(path("M-3-40L-3-41M3-40L3-41", stroke="#3A2A1A", width=1.6))
    parts.append(path("M-3-37Q0-35 3-37", stroke="#A0302A", width=1))
    if rank == 13:  # king: beard and a tall crown
        parts.append(path("M-8-40C-8-30-3-28 0-28C3-28 8-30 8-40C5-36-5-36-8-40Z", fill="#8A5A2A"))
        parts.append(path("M-10-49L-11-61L-5-55L0-63L5-55L11-61L10-49Z", fill=GOLD, stroke="#8A6414", width=0.8))
        parts.append(circle(0, -54, 1.8, fill=colour))
    elif rank == 12:  # queen: small tiara
        parts.append(path("M-9-49L-6-56L-3-52L0-58L3-52L6-56L9-49Z", fill=GOLD, stroke="#8A6414", width=0.8))
        parts.append(circle(0, -53, 1.6, fill="#2E86DE"))
    else:  # jack: cap with a feather
        parts.append(path("M-11-47C-10-56 10-56 11-47Z", fill=robe, stroke=GOLD, width=1))
        parts.append(path("M6-52C14-62 22-60 24-64C20-54 14-52 8-50Z", fill=GOLD))
    parts.append(circle(15, -17, 6, fill="#FFFFFF", stroke=GOLD, width=1))
    parts.append(pip(suit, 15, -17, 8, colour))
    return "".join(parts)


def jester(suit):
    hat = {"hearts": ("#C8102E", "#F2C640"), "diamonds": ("#F28C1E", "#6A2C91"),
           "clubs": ("#168A3A", "#F2C640"), "spades": ("#6A2C91", "#168A3A")}[suit]
    return "".join([
        path(star_d(0, 4, 44, 20, 8, -90), fill=GOLD, opacity=0.35),
        path("M-22 8C-30-4-34-18-40-24C-28-22-18-14-12-2Z", fill=hat[0]),
        path("M22 8C30-4 34-18 40-24C28-22 18-14 12-2Z", fill=hat[0]),
        path("M-14 6C-12-14-6-30 0-38C6-30 12-14 14 6Z", fill=hat[1]),
        circle(-40, -24, 4, fill=GOLD), circle(40, -24, 4, fill=GOLD), circle(0, -38, 4, fill=GOLD),
        path("M-22 8C-10 2 10 2 22 8L20 14C8 10-8 10-20 14Z", fill="#FFFFFF", stroke=GOLD, width=1),
        circle(0, 24, 12, fill="#F6D3AA", stroke="#8A6A3A", width=0.8),
        path("M-5 21L-5 20M5 21L5 20", stroke="#222222", width=2),
        path("M-6 27Q0 33 6 27", stroke="#A0302A", width=1.5),
        path("M-20 40L-14 34L-7 40L0 34L7 40L14 34L20 40L14 46L0 42L-14 46Z", fill=hat[1], stroke=GOLD, width=1),
    ])


def wild_band(doc, y, x0=1):
    fill = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#B9821A")])
    return [rect(x0, y - 11, W - 2 * x0, 22, 0 if x0 < 2 else 4, fill=fill, stroke="#7A0010", width=1),
            path(text_path("WILD", CX, y + 6.5, 17, "sans", spacing=2), fill="#7A0010")]


def face_svg(style, suit_i, rank, wild):
    suit = SUITS[suit_i]
    colour = (V1_COLOUR if style == "v1" else V2_COLOUR)[suit]
    doc = Doc(W, H)
    body = card_base(doc, style, wild)
    if rank == 14:
        if style == "v2":
            ring = doc.radial([(0, colour, 0.0), (0.7, colour, 0.1), (1, colour, 0.25)])
            body.append(circle(CX, CY - 6, 44, fill=ring, stroke=GOLD, width=2))
        body.append(group(jester(suit), at(CX, CY - 6)))
        label = "JOKER"
        face = "sans" if style == "v1" else "serif"
        body.append(fitted_text(label, CX, CY + 56, 15, face, 60, fill=colour))
    elif style == "v1":
        if rank == 1:
            size = 62 if suit == "spades" else 48
            body.append(pip(suit, CX, CY, size, colour))
            if suit == "spades":
                body.append(circle(CX, CY + 2, 7, stroke=GOLD, width=1.5))
        elif rank >= 11:
            fill = doc.linear([(0, "#FFF8E1"), (1, "#F3E1AE")])
            body.append(rect(24, 14, 64, 128, 3, fill=fill, stroke="#B8912F", width=1.5))
            fig = court_figure(rank, suit, colour)
            body.append(group(fig, at(CX, CY)))
            body.append(group(fig, at(CX, CY, 1, 180)))
        else:
            for dx, dy in pip_layout(rank):
                body.append(pip(suit, CX + dx, CY + dy, 20, colour, dy > 0.5))
    else:
        big = 66 if rank != 1 else 74
        ring = doc.radial([(0, colour, 0.0), (0.8, colour, 0.07), (1, colour, 0.16)])
        body.append(circle(CX, CY - 4, 40, fill=ring))
        if rank == 1:
            body.append(circle(CX, CY - 4, 41, stroke=GOLD, width=2))
        body.append(pip(suit, CX, CY - 4, big, colour))
        if suit == "clubs":  # a solid core so the rank reads across the three leaves
            body.append(circle(CX, CY - 4, 17, fill=colour))
        ty = CY + (0 if suit != "spades" else -6) + (4 if suit == "hearts" else 0)
        body.append(fitted_text(rank_label(rank), CX, ty + 6, 26, "serif", 34, fill="#FFFFFF"))
        if rank in (11, 12, 13):
            crown = {13: "M-12 6L-14-8L-6-1L0-11L6-1L14-8L12 6Z", 12: "M-10 5L-7-4L-3 1L0-7L3 1L7-4L10 5Z",
                     11: "M-10 5C-9-6 9-6 10 5Z"}[rank]
            body.append(path(crown, at(CX, CY - 50), fill=GOLD, stroke="#8A6414", width=0.8))
    if wild:
        body.extend(wild_band(doc, CY + 23) if style == "v1" else wild_band(doc, CY + 49, 21))
    body.extend(corners(style, rank, suit, colour))
    for b in body:
        doc.add(b)
    return doc.text()


def face_name(style, suit, rank, wild=False):
    return "Card%s_%d_%02d%s" % (style, suit, rank, "_wild" if wild else "")


def faces():
    """(symbol name, file name, svg text) of every face."""
    out = []
    for style in ("v1", "v2"):
        for suit in range(4):
            for rank in range(1, 15):
                for wild in ((False, True) if rank in (2, 7) else (False,)):
                    name = face_name(style, suit, rank, wild)
                    out.append((name, "card_%s.svg" % name[4:].lower(), face_svg(style, suit, rank, wild)))
    return out
