"""Interface pictures made from their file names, so the hand-written catalogue can ask for
any size: btn_<colour>_<w>x<h> (glossy rounded button), btnround_<colour>_<d>,
panel_<w>x<h> (dark translucent modal box with gold frame), plate_<w>x<h> (small dark box),
pill_<w>x<h>, band_<w>x<h> (the bar's band), track_<w>x<h> and fill_<colour>_<w>x<h>
(gauges), beam_<w>x<h>, hilite_<w>x<h> (winning row), column_<w>x<h> (selected coins),
dim_<w>x<h> (black backdrop)."""
import re
from svg import Doc, rect, circle, ellipse, glossy_colours

GOLD_STOPS = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]


def button(colour, w, h):
    top, mid, bottom, rim = glossy_colours(colour)
    doc = Doc(w, h)
    r = min(h * 0.32, 16)
    body = doc.linear([(0, top), (0.5, mid), (1, bottom)])
    gloss = doc.linear([(0, "#FFFFFF", 0.7), (1, "#FFFFFF", 0.05)])
    doc.add(rect(1, 3, w - 2, h - 4, r, fill="#000000", opacity=0.35))
    doc.add(rect(1, 1, w - 2, h - 4, r, fill=rim))
    doc.add(rect(2.5, 2.5, w - 5, h - 7, r - 1.5, fill=body))
    doc.add(rect(5, 4, w - 10, (h - 7) * 0.45, max(2, r - 4), fill=gloss))
    doc.add(rect(2.5, 2.5, w - 5, h - 7, r - 1.5, stroke="#FFFFFF", width=1, stroke_opacity=0.35))
    return doc.text()


def round_button(colour, d):
    top, mid, bottom, rim = glossy_colours(colour)
    doc = Doc(d, d)
    c = d / 2
    body = doc.linear([(0, top), (0.5, mid), (1, bottom)])
    gloss = doc.linear([(0, "#FFFFFF", 0.75), (1, "#FFFFFF", 0.05)])
    doc.add(circle(c, c + 1.5, c - 1, fill="#000000", opacity=0.35))
    doc.add(circle(c, c, c - 1.5, fill=rim))
    doc.add(circle(c, c, c - 3, fill=body))
    doc.add(ellipse(c, c * 0.62, c * 0.62, c * 0.4, fill=gloss))
    return doc.text()


def panel(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#23232C", 0.94), (1, "#0A0A10", 0.94)])
    frame = doc.linear(GOLD_STOPS)
    sheen = doc.linear([(0, "#FFFFFF", 0.12), (1, "#FFFFFF", 0)])
    doc.add(rect(2, 2, w - 4, h - 4, 18, fill=fill, stroke=frame, width=3))
    doc.add(rect(4, 4, w - 8, min(60, h / 3), 16, fill=sheen))
    doc.add(rect(8.5, 8.5, w - 17, h - 17, 12, stroke="#F2C640", width=1, stroke_opacity=0.45))
    return doc.text()


def plate(w, h, r=8, alpha=0.62):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#000000", alpha * 0.8), (1, "#000000", alpha)])
    doc.add(rect(1, 1, w - 2, h - 2, r, fill=fill, stroke="#F2C640", width=1.5, stroke_opacity=0.8))
    return doc.text()


def band(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#1C3A26"), (0.12, "#10261A"), (1, "#030806")])
    trim = doc.linear([(0, "#A8741A"), (0.5, "#FFF3A6"), (1, "#A8741A")], 0, 0, 1, 0)
    doc.add(rect(0, 0, w, h, fill=fill))
    doc.add(rect(0, 0, w, 3, fill=trim))
    doc.add(rect(0, 4, w, 1, fill="#FFFFFF", opacity=0.12))
    return doc.text()


def track(w, h):
    """A gauge's trough: a pill along its longer side (round ends of the shorter side's width)."""
    doc = Doc(w, h)
    fill = doc.linear([(0, "#000000", 0.85), (1, "#2A2A2A", 0.85)])
    doc.add(rect(0.75, 0.75, w - 1.5, h - 1.5, (min(w, h) - 1.5) / 2, fill=fill, stroke="#F2C640", width=1.2))
    return doc.text()


def bar_fill(colour, w, h):
    top, mid, bottom, _ = glossy_colours(colour)
    doc = Doc(w, h)
    body = doc.linear([(0, top), (0.5, mid), (1, bottom)])
    doc.add(rect(0, 0, w, h, h / 2, fill=body))
    doc.add(rect(h / 3, 1, w - h / 1.5, h * 0.35, h * 0.17, fill="#FFFFFF", opacity=0.4))
    return doc.text()


def beam(w, h):
    doc = Doc(w, h)
    g = doc.radial([(0, "#FFFFFF", 0.95), (0.3, "#FFF3A6", 0.7), (1, "#F2C640", 0)])
    doc.add(ellipse(w / 2, h / 2, w / 2, h / 2, fill=g))
    return doc.text()


def hilite(w, h):
    doc = Doc(w, h)
    g = doc.linear([(0, "#FFFFFF"), (0.5, "#FFF3A6"), (1, "#F2C640")])
    doc.add(rect(0, 0, w, h, fill=g))
    return doc.text()


def column(w, h):
    doc = Doc(w, h)
    g = doc.linear([(0, "#E0242C", 0.75), (1, "#7A0A12", 0.75)])
    doc.add(rect(0, 0, w, h, fill=g))
    return doc.text()


def dim(w, h):
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill="#000000"))
    return doc.text()


PATTERNS = [
    (r"btn_(\w+?)_(\d+)x(\d+)", lambda m: button(m[1], int(m[2]), int(m[3]))),
    (r"btnround_(\w+?)_(\d+)", lambda m: round_button(m[1], int(m[2]))),
    (r"panel_(\d+)x(\d+)", lambda m: panel(int(m[1]), int(m[2]))),
    (r"plate_(\d+)x(\d+)", lambda m: plate(int(m[1]), int(m[2]))),
    (r"pill_(\d+)x(\d+)", lambda m: plate(int(m[1]), int(m[2]), int(m[2]) / 2 - 1, 0.55)),
    (r"band_(\d+)x(\d+)", lambda m: band(int(m[1]), int(m[2]))),
    (r"track_(\d+)x(\d+)", lambda m: track(int(m[1]), int(m[2]))),
    (r"fill_(\w+?)_(\d+)x(\d+)", lambda m: bar_fill(m[1], int(m[2]), int(m[3]))),
    (r"beam_(\d+)x(\d+)", lambda m: beam(int(m[1]), int(m[2]))),
    (r"hilite_(\d+)x(\d+)", lambda m: hilite(int(m[1]), int(m[2]))),
    (r"column_(\d+)x(\d+)", lambda m: column(int(m[1]), int(m[2]))),
    (r"dim_(\d+)x(\d+)", lambda m: dim(int(m[1]), int(m[2]))),
]


def make(file_name):
    """The SVG text for a parametric picture name, or None when the name is not one."""
    stem = file_name[:-4] if file_name.endswith(".svg") else file_name
    for pattern, build in PATTERNS:
        m = re.fullmatch(pattern, stem)
        if m:
            return build(m)
    return None
