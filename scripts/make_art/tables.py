"""Table backgrounds: a felt of one colour with soft mottling, a fine weave, a printed gold
table line and a vignette; the clover, tournament and main-menu backgrounds add their own
motifs. The design area is 1136 x 640; the felt goes on EX beyond it left and right and EY
above and below, so that any screen from 4:3 to 20:9 shows felt to its edges. The pictures
are FW x FH, and the design area's top-left lies at (EX, EY) in them."""
import math
import random
from glyphs import num
from svg import Doc, rect, ellipse, path, at, star_d, transform_d
from cards import PIP, GOLD

BW, BH = 1136, 640
EX, EY = 144, 108          # 1424 / 640 is past 20:9, 1136 / 856 past 4:3
FW, FH = BW + 2 * EX, BH + 2 * EY

# name: (centre colour, edge colour, weave colour, motif)
STYLES = {
    "BG_style_1": ("#1E8342", "#062F15", "#000000", "suits"),
    "BG_style_2": ("#215DA6", "#07193A", "#000000", "suits"),
    "BG_style_3": ("#961C28", "#30050A", "#000000", "suits"),
    "BG_style_4": ("#672D8E", "#1C082D", "#000000", "suits"),
    "BG_style_5": ("#137C82", "#042A2E", "#000000", "suits"),
    "BG_style_6": ("#37393E", "#08090B", "#000000", "suits"),
    "BG_style_Clover": ("#348F2A", "#0A300C", "#000000", "clover"),
    "BG_style_tournament": ("#3337A0", "#100833", "#000000", "trophy"),
    "BG_style_MMenu": ("#86101E", "#1E0306", "#000000", "damask"),
}

def clover(x, y, s, opacity, colour="#D8FF9A"):
    """A four-leaf clover: four heart leaves around a point, and a stem."""
    import math
    leaves = path("".join(transform_d(PIP["hearts"], x + 12 * s * math.sin(math.radians(45 + 90 * k)),
                                      y - 12 * s * math.cos(math.radians(45 + 90 * k)), s * 0.26, 45 + 90 * k)
                          for k in range(4)), fill=colour, opacity=opacity)
    stem = path("M0 0q6 20 22 34", at(x, y, s), stroke=colour, width=4 * s, stroke_opacity=opacity)
    return leaves + stem


TROPHY = ("M-60-90H60C60-40 50 0 14 16V50H40V70H-40V50H-14V16C-50 0-60-40-60-90Z"
          "M-60-80C-100-80-100-20-44-10L-46-20C-84-30-84-70-58-70ZM60-80C100-80 100-20 44-10L46-20"
          "C84-30 84-70 58-70ZM-54 70H54V86H-54Z")


def weave(colour):
    """Fine diagonal threads across the felt."""
    d = []
    for k in range(-FH - EX, BW + EX, 14):
        d.append("M%d %dl%d %d" % (k, -EY, FH, FH))
    return path("".join(d), stroke=colour, width=1, stroke_opacity=0.05)


def mottle(doc, rnd):
    """Soft lighter and darker patches, as on worn felt."""
    shades = {c: doc.radial([(0, c, 0.07), (1, c, 0)]) for c in ("#FFFFFF", "#000000")}
    out = []
    for _ in range(9):
        x, y = rnd.uniform(-EX, BW + EX), rnd.uniform(-EY, BH + EY)
        rx, ry = rnd.uniform(120, 300), rnd.uniform(80, 200)
        out.append(ellipse(x, y, rx, ry, fill=shades["#FFFFFF" if rnd.random() < 0.5 else "#000000"]))
    return out


def background_svg(name):
    centre, edge, ink, motif = STYLES[name]
    rnd = random.Random(name)
    doc = Doc(FW, FH)
    doc.add('<g transform="translate(%d %d)">' % (EX, EY))  # design coordinates from here on
    felt = doc.radial([(0, centre), (0.55, centre), (1, edge)], 0.5, 0.55, 0.75)
    doc.add(rect(-EX, -EY, FW, FH, fill=felt))
    for m in mottle(doc, rnd):
        doc.add(m)
    if motif in ("suits", "trophy"):  # the other two carry their own texture
        doc.add(weave(ink))
    if motif == "suits":
        d = "".join(transform_d(PIP[s], x, y, 0.5, r) for (x, y, r), s in
                    zip([(80, 300, -15), (1056, 300, 15), (110, 480, 10), (1026, 480, -10)],
                        ["spades", "hearts", "clubs", "diamonds"]))
        doc.add(path(d, fill="#FFFFFF", opacity=0.05))
        doc.add(ellipse(568, 372, 540, 205, stroke=GOLD, width=3, stroke_opacity=0.28))
        doc.add(ellipse(568, 372, 526, 193, stroke=GOLD, width=1.2, stroke_opacity=0.22))
    elif motif == "clover":
        for (x, y, s, c) in [(80, 250, 1.6, "#D8FF9A"), (1060, 250, 1.6, "#D8FF9A"), (130, 500, 1.1, GOLD),
                             (1010, 500, 1.1, GOLD)]:
            doc.add(clover(x, y, s, 0.16, c))
        doc.add(ellipse(568, 372, 540, 205, stroke=GOLD, width=3, stroke_opacity=0.35))
    elif motif == "trophy":
        doc.add(path(TROPHY, at(568, 360, 1.6), fill="#FFD45A", opacity=0.06))
        for x, y, r in [(120, 120, 14), (1010, 150, 18), (200, 500, 10), (960, 480, 12), (60, 330, 8),
                        (1080, 330, 9), (400, 560, 7), (740, 580, 8)]:
            doc.add(path(star_d(x, y, r, r * 0.42), fill="#FFFFFF", opacity=0.12))
        doc.add(ellipse(568, 372, 540, 205, stroke="#B9C4FF", width=3, stroke_opacity=0.25))
    elif motif == "damask":
        d = []
        for j, y in enumerate(range(-100, BH + EY + 100, 100)):
            for x in range(-250 if j % 2 else -200, BW + EX + 100, 100):
                d.append("M%d %dl14 -22 14 22 -14 22z" % (x - 14, y))
        doc.add(path("".join(d), fill=GOLD, opacity=0.06))
        rays = "".join("M568 320L%s %sL%s %sZ" % (num(568 + 1000 * math.cos(a)), num(320 + 1000 * math.sin(a)),
                                                  num(568 + 1000 * math.cos(a + 0.09)), num(320 + 1000 * math.sin(a + 0.09)))
                       for a in [i * math.pi / 12 for i in range(24)])
        doc.add(path(rays, fill="#FFD27A", opacity=0.05))
    vignette = doc.radial([(0, "#000000", 0), (0.62, "#000000", 0), (1, "#000000", 0.55)], 0.5, 0.5, 0.72)
    doc.add(rect(-EX, -EY, FW, FH, fill=vignette))
    # the edge line follows the picture's own edge, seen only where a screen shows all of it
    doc.add(rect(6 - EX, 6 - EY, FW - 12, FH - 12, 18, stroke=GOLD, width=2, stroke_opacity=0.35))
    doc.add("</g>")
    return doc.text()


def backgrounds():
    return [(n, n.lower() + ".svg", background_svg(n)) for n in STYLES]
