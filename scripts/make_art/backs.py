"""The fifteen card backs and the double-up back: one template (white rim, coloured panel,
a pattern, a gold inner frame and a medallion), varied by colours, pattern and emblem."""
import math
from glyphs import num, text_path
from svg import Doc, rect, ellipse, path, at, star_d, clip_line, lines_d
from cards import W, H, CX, CY, PIP, GOLD

BOX = (8, 8, W - 16, H - 16)  # the patterned area


def _clip(segs):
    out = []
    for s in segs:
        c = clip_line(*s, *BOX)
        if c:
            out.append(c)
    return lines_d(out)


def diagonal(step, both=True):
    segs = []
    for k in range(-H, W + H, step):
        segs.append((k, 0, k + H, H))
        if both:
            segs.append((k, H, k + H, 0))
    return _clip(segs)


def grid(step):
    segs = [(x, 0, x, H) for x in range(int(BOX[0]) + step // 2, W, step)]
    segs += [(0, y, W, y) for y in range(int(BOX[1]) + step // 2, H, step)]
    return _clip(segs)


def zigzag(step, amp):
    d = []
    for y in range(int(BOX[1]) + amp, H - 8, step):
        pts = [(x, y + (amp if (x // 8) % 2 else -amp) * 0.6) for x in range(8, W - 7, 8)]
        d.append("M" + "L".join("%s %s" % (num(x), num(py)) for x, py in pts))
    return "".join(d)


def waves(step):
    d = []
    for y in range(14, H - 10, step):
        d.append("M8 %s" % y + "".join("q6 -5 12 0t12 0" for _ in range(4)) + "q6 -5 8 -2")
    return "".join(d)


def dots(step):
    """Zero-length strokes drawn with round caps: one dot each."""
    return "".join("M%d %dh.1" % (x, y) for x in range(12, W - 8, step) for y in range(12, H - 8, step))


def scattered_stars(step):
    """Small four-pointed stars in offset rows."""
    return "".join("M%s %sl1 2.5 2.5 1-2.5 1-1 2.5-1-2.5-2.5-1 2.5-1z" % (num(x + (step / 2 if (y // step) % 2 else 0)), num(y - 3.5))
                   for y in range(14, H - 10, step) for x in range(12, W - 12, step))


def rings():
    return "".join("M%s %sa4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0-9 0" % (num(x - 4.5), y) for x in range(14, 100, 12)
                   for y in range(14, 146, 12))


def frames():
    return "".join("M%s %sh%sv%sh%sZ" % (num(8 + i), num(8 + i), num(W - 16 - 2 * i), num(H - 16 - 2 * i),
                                         num(-(W - 16 - 2 * i))) for i in range(0, 40, 5))


def rays(n):
    segs = []
    for i in range(n):
        a = 2 * math.pi * i / n
        segs.append((CX, CY, CX + 200 * math.cos(a), CY + 200 * math.sin(a)))
    return _clip(segs)


def checker(step):
    d = []
    for i, x in enumerate(range(8, W - 8, step)):
        for j, y in enumerate(range(8, H - 8, step)):
            if (i + j) % 2 == 0:
                d.append("M%d %dh%dv%dh%dZ" % (x, y, min(step, W - 8 - x), min(step, H - 8 - y),
                                               -min(step, W - 8 - x)))
    return "".join(d)


def scales(step):
    d = []
    for row, y in enumerate(range(12, H - 8, step // 2)):
        off = step / 2 if row % 2 else 0
        x = 8 + off - step
        while x < W - 8:
            if x >= 8 and x + step <= W - 8:
                d.append("M%s %sa%s %s 0 0 0 %s 0" % (num(x), num(y), num(step / 2), num(step / 2), num(step)))
            x += step
    return "".join(d)


def clip_polygon(pts):
    """Sutherland-Hodgman against the patterned area."""
    x0, y0, w, h = BOX
    for inside, cut in (
            (lambda p: p[0] >= x0, lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))),
            (lambda p: p[0] <= x0 + w, lambda a, b: (x0 + w, a[1] + (b[1] - a[1]) * (x0 + w - a[0]) / (b[0] - a[0]))),
            (lambda p: p[1] >= y0, lambda a, b: (a[0] + (b[0] - a[0]) * (y0 - a[1]) / (b[1] - a[1]), y0)),
            (lambda p: p[1] <= y0 + h, lambda a, b: (a[0] + (b[0] - a[0]) * (y0 + h - a[1]) / (b[1] - a[1]), y0 + h))):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        pts = out
    return pts


def sunburst(n):
    d = []
    for i in range(0, n, 2):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        pts = clip_polygon([(CX, CY), (CX + 200 * math.cos(a0), CY + 200 * math.sin(a0)),
                            (CX + 200 * math.cos(a1), CY + 200 * math.sin(a1))])
        d.append("M" + "L".join("%s %s" % (num(px), num(py)) for px, py in pts) + "Z")
    return "".join(d)


# id: (panel top, panel bottom, pattern colour, pattern, stroke width or None for fill, emblem)
BACKS = {
    1: ("#C8102E", "#7A0A1C", "#FFFFFF", lambda: diagonal(10), 1.2, "spades"),
    2: ("#2A6FD6", "#0E2F6E", "#FFFFFF", lambda: diagonal(10), 1.2, "diamonds"),
    3: ("#1E8A46", "#0B4420", "#CFF5D8", lambda: grid(7), 0.8, "clubs"),
    4: ("#222222", "#050505", GOLD, lambda: diagonal(12, False), 3.0, "star"),
    5: ("#7D3CB5", "#3A1260", "#E9D3FF", lambda: dots(10), -4.4, "hearts"),
    6: ("#8E1B2E", "#4A0812", "#F2C640", frames, 1.0, "crown"),
    7: ("#1C2F7A", "#0A1238", "#9EC2FF", lambda: rays(36), 1.0, "star"),
    8: ("#138A8A", "#064545", "#D2FFFB", lambda: zigzag(10, 4), 1.6, "diamonds"),
    9: ("#B3541E", "#5E2608", "#FFD9A8", lambda: checker(10), None, "spades"),
    10: ("#C2307A", "#6A0E3C", "#FFD3EA", rings, 1.0, "hearts"),
    11: ("#141414", "#000000", GOLD, lambda: diagonal(7), 0.7, "crown"),
    12: ("#0F7A4E", "#053A24", "#BFF2DA", lambda: waves(9), 1.4, "clubs"),
    13: ("#1F4FB8", "#0B2260", "#FFE27A", lambda: scattered_stars(14), None, "star"),
    14: ("#B0101E", "#3A0408", "#FF6A5A", lambda: sunburst(24), None, "spades"),
    15: ("#8A9098", "#3C4148", "#FFFFFF", lambda: scales(14), 1.1, "diamonds"),
}


def emblem(kind, colour):
    if kind in PIP:
        return path(PIP[kind], at(CX, CY, 0.3), fill=colour)
    if kind == "star":
        return path(star_d(CX, CY, 16, 7), fill=colour)
    return path("M-14 8L-16-8L-7 0L0-12L7 0L16-8L14 8Z", at(CX, CY), fill=colour)


def back_svg(top, bottom, ink, pattern, stroke_w, kind, opacity=0.45, centre=None):
    doc = Doc(W, H)
    rim = doc.linear([(0, "#FFFFFF"), (1, "#ECEBE4")])
    panel = doc.linear([(0, top), (1, bottom)])
    medal = doc.radial([(0, top), (1, bottom)])
    doc.add(rect(0.5, 0.5, W - 1, H - 1, 8, fill=rim, stroke="#8E8E86", width=1))
    doc.add(rect(5, 5, W - 10, H - 10, 5, fill=panel))
    if stroke_w and stroke_w < 0:  # dots: round caps on zero-length strokes
        doc.add(path(pattern, stroke=ink, width=-stroke_w, stroke_opacity=opacity, extra=' stroke-linecap="round"'))
    elif stroke_w:
        doc.add(path(pattern, stroke=ink, width=stroke_w, stroke_opacity=opacity))
    else:
        doc.add(path(pattern, fill=ink, opacity=opacity * 0.8))
    doc.add(rect(8.5, 8.5, W - 17, H - 17, 4, stroke=GOLD, width=1.5))
    doc.add(ellipse(CX, CY, 25, 31, fill=medal, stroke=GOLD, width=2.5))
    doc.add(ellipse(CX, CY, 20.5, 26.5, stroke="#FFFFFF", width=0.8, stroke_opacity=0.6))
    doc.add(centre or emblem(kind, GOLD))
    return doc.text()


def backs():
    out = []
    for i, (top, bottom, ink, pattern, sw, kind) in BACKS.items():
        out.append(("SPRITE_Backcard_v%d" % i, "back_v%02d.svg" % i, back_svg(top, bottom, ink, pattern(), sw, kind)))
    q = path(text_path("?", CX, CY + 13, 40, "serif"), fill=GOLD, stroke="#5A0A10", width=1)
    out.append(("Cardv1_back_double", "back_double.svg",
                back_svg("#D4A017", "#7A4A06", "#FFF3A6", diagonal(9), 1.0, "star", 0.55, q)))
    return out
