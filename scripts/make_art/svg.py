"""Small SVG writer: documents, gradients and shapes in the subset that every SVG
rasteriser we meet draws (paths, rects, circles, ellipses, linear and radial gradients,
fill and stroke opacity; no text, filters, clip paths, patterns or <use>)."""
from glyphs import num


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body, self.ids = [], [], 0

    def _id(self):
        self.ids += 1
        return "g%d" % self.ids

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Gradient over the shape's box; stops are (offset, colour[, opacity])."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, _pc(x1), _pc(y1), _pc(x2), _pc(y2), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id()
        focus = "" if fx is None else ' fx="%s" fy="%s"' % (_pc(fx), _pc(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, _pc(cx), _pc(cy), _pc(r), focus, _stops(stops)))
        return "url(#%s)" % gid

    def add(self, element):
        self.body.append(element)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" '
                'viewBox="0 0 %s %s">' % (num(self.w), num(self.h), num(self.w), num(self.h)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def _pc(v):
    """Gradient geometry as percentages of the shape's box (plain numbers would be read
    as user units by some rasterisers)."""
    return _n2(v * 100) + "%"


def _n2(v):
    s = ("%.3f" % v).rstrip("0").rstrip(".")
    return s or "0"


def _stops(stops):
    out = []
    for s in stops:
        op = ' stop-opacity="%s"' % _n2(s[2]) if len(s) > 2 and s[2] != 1 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (_n2(s[0]), s[1], op))
    return "".join(out)


def paint(fill=None, stroke=None, width=None, opacity=None, stroke_opacity=None, extra=""):
    a = ' fill="%s"' % (fill or "none")
    if opacity is not None and opacity != 1:
        a += ' fill-opacity="%s"' % _n2(opacity)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, num(width or 1))
        if stroke_opacity is not None and stroke_opacity != 1:
            a += ' stroke-opacity="%s"' % _n2(stroke_opacity)
    return a + extra


def rect(x, y, w, h, r=0, **p):
    rr = ' rx="%s"' % num(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (num(x), num(y), num(w), num(h), rr, paint(**p))


def circle(cx, cy, r, **p):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r), paint(**p))


def ellipse(cx, cy, rx, ry, **p):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry), paint(**p))


def path(d, transform=None, **p):
    t = ' transform="%s"' % transform if transform else ""
    return '<path d="%s"%s%s/>' % (d, t, paint(**p))


def group(inner, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(inner) if isinstance(inner, list) else inner)


def at(x, y, s=1.0, rot=0):
    t = "translate(%s %s)" % (num(x), num(y))
    if rot:
        t += " rotate(%s)" % num(rot)
    if s != 1:
        t += " scale(%s)" % _n2(s)
    return t


def circle_d(cx, cy, r):
    """A circle as path data (for joining many into one path)."""
    return "M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0Z" % (
        num(cx - r), num(cy), num(r), num(r), num(2 * r), num(r), num(r), num(-2 * r))


def circle_c(cx, cy, r):
    """A circle as four absolute cubic curves (path data that transform_d can move)."""
    k = 0.5523 * r
    p = lambda x, y: "%s %s" % (num(cx + x), num(cy + y))
    return ("M" + p(-r, 0) + "C" + " ".join([p(-r, -k), p(-k, -r), p(0, -r)]) + "C" + " ".join([p(k, -r), p(r, -k), p(r, 0)]) +
            "C" + " ".join([p(r, k), p(k, r), p(0, r)]) + "C" + " ".join([p(-k, r), p(-r, k), p(-r, 0)]) + "Z")


def star_d(cx, cy, r_out, r_in, points=5, rot=-90):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in pts) + "Z"


def clip_line(x1, y1, x2, y2, bx, by, bw, bh):
    """Liang-Barsky: the part of a segment inside a box, or None."""
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - bx), (dx, bx + bw - x1), (-dy, y1 - by), (dy, by + bh - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy)


def lines_d(segments):
    return "".join("M%s %sL%s %s" % (num(a), num(b), num(c), num(d)) for a, b, c, d in segments)


def glossy_colours(name):
    """Top, middle, bottom and rim colours of the glossy button palettes."""
    return {
        "green": ("#7BE06A", "#2FA53A", "#136B22", "#0B3F14"),
        "gold": ("#FFF3A6", "#F2C640", "#B9821A", "#6E4A0C"),
        "red": ("#FF8A7A", "#D9302C", "#8E1116", "#4E070A"),
        "blue": ("#8CD0FF", "#2F86D9", "#15488E", "#0A2650"),
        "purple": ("#D9A6FF", "#8E45C9", "#4F1A82", "#2A0B47"),
        "grey": ("#E6E6E6", "#9A9A9A", "#555555", "#2A2A2A"),
        "orange": ("#FFD08A", "#F28C1E", "#A8500A", "#5A2A04"),
        "pink": ("#FFD0E0", "#F06A9A", "#A8245A", "#5A0A2A"),
    }[name]


def transform_d(d, x, y, s=1.0, rot=0.0):
    """Applies translate(x y) rotate(rot) scale(s) to path data made of absolute M, L, C, Q
    and Z commands, so several copies can share one path element; writes relative commands."""
    import math
    import re
    c, sn = math.cos(math.radians(rot)) * s, math.sin(math.radians(rot)) * s
    cmds = []
    for cmd, args in re.findall(r"([MLCQZ])([^MLCQZ]*)", d):
        vals = [float(v) for v in re.findall(r"-?\d*\.?\d+", args)]
        pts = [(x + c * vals[i] - sn * vals[i + 1], y + sn * vals[i] + c * vals[i + 1]) for i in range(0, len(vals), 2)]
        cmds.append((cmd, pts))
    return relative(cmds)


def relative(cmds):
    """Path data from (command, absolute points) pairs, written as relative commands; the
    offsets are taken between rounded positions so that no error builds up."""
    out, cur, start = [], (0.0, 0.0), (0.0, 0.0)
    r = lambda v: round(v * 10) / 10.0
    for cmd, pts in cmds:
        if cmd == "Z":
            out.append("z")
            cur = start
            continue
        pts = [(r(px), r(py)) for px, py in pts]
        step = {"M": 1, "L": 1, "C": 3, "Q": 2}[cmd]
        text = []
        for i in range(0, len(pts), step):
            group_pts = pts[i:i + step]
            text.append(" ".join("%s %s" % (num(px - cur[0]), num(py - cur[1])) for px, py in group_pts))
            cur = group_pts[-1]
        if cmd == "M":
            start = cur
        out.append(cmd.lower() + " ".join(text))
    d = "".join(out).replace(" -", "-")
    return d[0].upper() + d[1:] if d.startswith("m") else d
