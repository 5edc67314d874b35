"""Text as vector outlines: reads the glyphs of a TrueType font (DejaVu) and turns a line
of text into one SVG path, so pictures need no <text> (the game's SVG rasteriser has none)."""
import struct

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
FONTS = {
    "sans": "DejaVuSans-Bold.ttf",
    "cond": "DejaVuSansCondensed-Bold.ttf",
    "serif": "DejaVuSerif-Bold.ttf",
    "serifcond": "DejaVuSerifCondensed-Bold.ttf",
}


def num(v):
    """Shortest text of a number rounded to one decimal."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        count = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18: head + 20])[0]
        self.long_loca = struct.unpack(">h", data[head + 50: head + 52])[0] == 1
        self.num_glyphs = struct.unpack(">H", data[self.tables["maxp"][0] + 4:][:2])[0]
        hhea = self.tables["hhea"][0]
        self.num_hmetrics = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        self.cmap = self._read_cmap()
        self.cache = {}

    def _read_cmap(self):
        data, base = self.data, self.tables["cmap"][0]
        n = struct.unpack(">H", data[base + 2: base + 4])[0]
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i: base + 12 + 8 * i])
            sub = base + off
            if pid == 3 and eid == 1 and struct.unpack(">H", data[sub: sub + 2])[0] == 4:
                return self._cmap4(sub)
        raise ValueError("no unicode cmap")

    def _cmap4(self, sub):
        data = self.data
        segs = struct.unpack(">H", data[sub + 6: sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segs, data[sub + 14: sub + 14 + 2 * segs])
        p = sub + 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, data[p: p + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, data[p + 2 * segs: p + 4 * segs])
        ro_pos = p + 4 * segs
        ros = struct.unpack(">%dH" % segs, data[ro_pos: ro_pos + 2 * segs])
        table = {}
        for s in range(segs):
            for c in range(starts[s], ends[s] + 1):
                if c == 0xFFFF:
                    continue
                if ros[s] == 0:
                    g = (c + deltas[s]) & 0xFFFF
                else:
                    at = ro_pos + 2 * s + ros[s] + 2 * (c - starts[s])
                    g = struct.unpack(">H", data[at: at + 2])[0]
                    if g:
                        g = (g + deltas[s]) & 0xFFFF
                if g:
                    table[c] = g
        return table

    def advance(self, gid):
        hmtx = self.tables["hmtx"][0]
        i = min(gid, self.num_hmetrics - 1)
        return struct.unpack(">H", self.data[hmtx + 4 * i: hmtx + 4 * i + 2])[0]

    def _loca(self, gid):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * gid: loca + 4 * gid + 8])
        else:
            a, b = struct.unpack(">HH", self.data[loca + 2 * gid: loca + 2 * gid + 4])
            a, b = 2 * a, 2 * b
        return a, b

    def contours(self, gid):
        """Contours of a glyph as lists of (x, y, on_curve) in font units."""
        if gid in self.cache:
            return self.cache[gid]
        data = self.data
        a, b = self._loca(gid)
        result = []
        if b > a:
            g = self.tables["glyf"][0] + a
            n = struct.unpack(">h", data[g: g + 2])[0]
            result = self._simple(g, n) if n >= 0 else self._composite(g)
        self.cache[gid] = result
        return result

    def _simple(self, g, n):
        data = self.data
        ends = struct.unpack(">%dH" % n, data[g + 10: g + 10 + 2 * n])
        p = g + 10 + 2 * n
        ilen = struct.unpack(">H", data[p: p + 2])[0]
        p += 2 + ilen
        total = ends[-1] + 1 if n else 0
        flags = []
        while len(flags) < total:
            f = data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * data[p])
                p += 1
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            v, vals = 0, []
            for f in flags[:total]:
                if f & short_bit:
                    d = data[p]
                    p += 1
                    v += d if f & same_bit else -d
                elif not f & same_bit:
                    v += struct.unpack(">h", data[p: p + 2])[0]
                    p += 2
                vals.append(v)
            coords.append(vals)
        pts = [(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(total)]
        out, start = [], 0
        for e in ends:
            out.append(pts[start: e + 1])
            start = e + 1
        return out

    def _composite(self, g):
        data, p, out = self.data, g + 10, []
        while True:
            flags, gid = struct.unpack(">HH", data[p: p + 4])
            p += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", data[p: p + 4])
                p += 4
            else:
                dx, dy = struct.unpack(">bb", data[p: p + 2])
                p += 2
            sx, sy = 1.0, 1.0
            if flags & 8:
                sx = sy = struct.unpack(">h", data[p: p + 2])[0] / 16384.0
                p += 2
            elif flags & 0x40:
                sx, sy = [v / 16384.0 for v in struct.unpack(">hh", data[p: p + 4])]
                p += 4
            elif flags & 0x80:
                sx, _, _, sy = [v / 16384.0 for v in struct.unpack(">hhhh", data[p: p + 8])]
                p += 8
            for c in self.contours(gid):
                out.append([(x * sx + dx, y * sy + dy, on) for x, y, on in c])
            if not flags & 0x20:
                return out


_fonts = {}


def font(name):
    if name not in _fonts:
        _fonts[name] = Font(FONT_DIR + FONTS[name])
    return _fonts[name]


def measure(text, face="sans", size=20, spacing=0.0):
    f = font(face)
    adv = sum(f.advance(f.cmap.get(ord(ch), 0)) for ch in text)
    return adv * size / f.units + spacing * max(0, len(text) - 1)


def text_path(text, x, y, size, face="sans", anchor="middle", spacing=0.0, squeeze=1.0):
    """One path for a line of text with its baseline at y. anchor: start, middle or end.
    squeeze narrows the letters horizontally (1 keeps them)."""
    f = font(face)
    k = size / f.units
    width = measure(text, face, size, spacing) * squeeze
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for ch in text:
        gid = f.cmap.get(ord(ch), 0)
        for contour in f.contours(gid):
            parts.append(_contour_path(contour, pen, y, k * squeeze, k))
        pen += f.advance(gid) * k * squeeze + spacing * squeeze
    return "".join(parts)


def _contour_path(pts, ox, oy, kx, ky):
    from svg import relative
    P = [(ox + px * kx, oy - py * ky, on) for px, py, on in pts]
    if not P:
        return ""
    n = len(P)
    s = next((i for i in range(n) if P[i][2]), None)
    if s is None:  # all off-curve: start between the first two
        start = ((P[0][0] + P[1][0]) / 2, (P[0][1] + P[1][1]) / 2)
        seq = P
    else:
        start = P[s][:2]
        seq = P[s + 1:] + P[:s]
    cmds = [("M", [start])]
    ctrl = None
    for x, y, on in seq + [(start[0], start[1], True)]:
        if on:
            cmds.append(("Q", [ctrl, (x, y)]) if ctrl else ("L", [(x, y)]))
            ctrl = None
        else:
            if ctrl:
                cmds.append(("Q", [ctrl, ((ctrl[0] + x) / 2, (ctrl[1] + y) / 2)]))
            ctrl = (x, y)
    cmds.append(("Z", []))
    return relative(cmds)
