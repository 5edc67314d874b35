"""Builders for catalogue entries (see assets/README.md for the format) and the shared
look: glossy buttons, text in the house style, dark modal boxes, gauges."""

GOLD_TEXT = "#FEF17A"
WHITE = "#FFFFFF"
DARK_GLOW = {"color": "#000000", "blur": 3, "strength": 3}


def sym(w, h, reg=(0, 0), art=None, children=None, cls=None, **extra):
    s = {}
    if cls:
        s["class"] = cls
    s.update({"width": w, "height": h, "reg": [reg[0], reg[1]]})
    if art:
        s["art"] = art
    if children:
        s["children"] = children
    s.update(extra)
    return s


def centred(w, h, art=None, children=None, **extra):
    return sym(w, h, (w / 2, h / 2), art, children, **extra)


def _clean(d):
    return {k: (round(v, 2) if isinstance(v, float) else v) for k, v in d.items() if v is not None}


def txt(name, x, y, w, size, text="", color=WHITE, align="center", cy=None, glow=DARK_GLOW, h=None, **extra):
    """A text field; with cy the single line is centred on that height instead of starting at y."""
    if cy is not None:
        y = cy - 0.56 * size
    d = {"name": name, "type": "text", "x": x, "y": y, "width": w, "height": h or round(size * 1.25, 1),
         "text": text, "size": size, "color": color, "align": align, "bold": True}
    if glow:
        d["glow"] = glow
    d.update(extra)
    return _clean(d)


def label(x, cy, w, size, text, color=WHITE, align="center", glow=DARK_GLOW, name="label"):
    """Fixed words of the art, not written by the code."""
    return txt(name, x, 0, w, size, text, color, align, cy=cy, glow=glow, mouseEnabled=False)


def pic(name, art, x, y, w, h, **extra):
    d = {"name": name, "type": "picture", "art": art, "x": x, "y": y, "width": w, "height": h}
    d.update(extra)
    return _clean(d)


def box(name, x, y, w, h, fill="#000000", alpha=0.0, radius=None, line=None, **extra):
    """A rectangle; alpha is its fill's (0 makes an invisible area that still takes taps)."""
    d = {"name": name, "type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill, "alpha": alpha}
    if radius:
        d["radius"] = radius
    if line:
        d["line"] = line
    d.update(extra)
    return _clean(d)


def inst(name, symbol, x=0, y=0, **extra):
    d = {"name": name, "symbol": symbol, "x": x, "y": y}
    d.update(extra)
    return _clean(d)


def sprite(name, x=0, y=0, children=None, **extra):
    d = {"name": name, "type": "sprite", "x": x, "y": y}
    if children:
        d["children"] = children
    d.update(extra)
    return _clean(d)


def button(colour, w, h, text=None, text_name="label", size=None, icon=None, icon_size=None,
           text_color=WHITE, cls=None):
    """A glossy rounded button centred on its origin. text_name names the label when the code
    writes it; otherwise the label is fixed art."""
    size = size or round(h * 0.42)
    kids = []
    if icon:
        s = icon_size or h * 0.62
        kids.append(pic("icon", icon, -s / 2, -s / 2 - 1.5, s, s, mouseEnabled=False))
    if text is not None:
        glow = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.7}
        kids.append(txt(text_name, -w / 2 + 4, 0, w - 8, size, text, text_color, cy=-1.5, glow=glow,
                        mouseEnabled=False))
    return centred(w, h, "btn_%s_%dx%d.svg" % (colour, w, h), kids, cls=cls)


def round_button(colour, d, icon=None, text=None, size=None):
    kids = []
    if icon:
        s = d * 0.5
        kids.append(pic("icon", icon, -s / 2, -s / 2, s, s, mouseEnabled=False))
    if text is not None:
        kids.append(txt("label", -d / 2, 0, d, size or round(d * 0.4), text, cy=0, mouseEnabled=False))
    return centred(d, d, "btnround_%s_%d.svg" % (colour, d), kids)


def modal_box(w, h, title=None, title_size=30):
    """Children of a dark translucent box centred on 0,0, with an optional gold title."""
    kids = [pic("bg_box", "panel_%dx%d.svg" % (w, h), -w / 2, -h / 2, w, h, mouseEnabled=False)]
    if title:
        kids.append(label(-w / 2 + 20, -h / 2 + 34, w - 40, title_size, title, GOLD_TEXT, name="title"))
    return kids


def backdrop(name="bg_black_transparent", alpha=1.0):
    """A black sheet over the whole design stage; the screens set its opacity themselves."""
    return box(name, 0, 0, 1136, 640, "#000000", alpha)


def gauge(w, h, fill_colour, bar_name="BAR_LVL_PIGGY_BANK", mask_name="Gauge_piggy_Mask", level=0.5,
          mask_h=None, x0=0):
    """Track, mask and bar of a fill gauge, left end at x0 and centred on y 0. The bar's origin is
    its right end: the code moves it to mask x + level x mask width, so the bar shows full when it
    stands at the mask's right edge and empty at its left edge."""
    inner_w, inner_h = w - 4, h - 4
    mh = mask_h or inner_h
    return [
        pic("track", "track_%dx%d.svg" % (w, h), x0, -h / 2, w, h, mouseEnabled=False),
        box(mask_name, x0 + 2, -mh / 2, inner_w, mh),
        sprite(bar_name, x0 + 2 + level * inner_w, 0, [
            pic("fill", "fill_%s_%dx%d.svg" % (fill_colour, inner_w, inner_h), -inner_w, -inner_h / 2, inner_w, inner_h)
        ], mouseEnabled=False),
    ]
