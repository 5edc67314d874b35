"""The jackpot, piggy and clover information screen and the piggy-full flash, laid out for the
1136 x 640 design: a dark gold-framed box with a red marquee for the progressive jackpot over a
green clover card and a pink piggy-bank card; the flash is a glowing pink medallion with the
piggy bank that gives way to the words PIGGY BANK FULL!. The code writes the amounts, the clover
texts and the price, and shows the full band."""
import math

from glyphs import text_path, measure
from svg import Doc, rect, circle, ellipse, path, group, star_d, transform_d
from cards import PIP
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, backdrop, gauge, GOLD_TEXT, WHITE
import icons

W, H = 1136, 640
BOX_W, BOX_H = 760, 458
CARD_W, CARD_H = 340, 280
CARD_TOP = -62                       # the two cards' top edge in the box
CARD_CY = CARD_TOP + CARD_H / 2
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
SOFT = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}


# ---- pictures ----

def gold_words(doc, text, x, y, size, max_w, stroke="#3A2205", sw=2):
    fit = min(1.0, max_w / measure(text, "sans", size))
    return path(text_path(text, x, y, size * fit, "sans"), fill=doc.linear(GOLD_GRAD), stroke=stroke, width=sw)


def marquee():
    """The jackpot's plate: red felt under a gold frame lined with lamps."""
    w, h = 700, 128
    doc = Doc(w, h)
    doc.add(rect(3, 6, w - 6, h - 6, 20, fill="#000000", opacity=0.45))
    doc.add(rect(2, 2, w - 4, h - 6, 20, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=2))
    doc.add(rect(12, 12, w - 24, h - 26, 12, fill=doc.linear([(0, "#C8283A"), (0.55, "#7A0A18"), (1, "#3E0308")])))
    doc.add(rect(14, 14, w - 28, (h - 30) * 0.45, 10, fill=doc.linear([(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0)])))
    lamp = doc.radial([(0, "#FFFFFF"), (0.45, "#FFF3A6"), (1, "#F2A21A")])
    n = 22
    for i in range(n):
        x = 24 + (w - 48) * i / (n - 1)
        doc.add(circle(x, 7, 3.2, fill=lamp))
        doc.add(circle(x, h - 11, 3.2, fill=lamp))
    for j in range(3):
        y = 30 + (h - 64) * j / 2
        doc.add(circle(7, y, 3.2, fill=lamp))
        doc.add(circle(w - 7, y, 3.2, fill=lamp))
    doc.add(path(star_d(70, 64, 22, 8), fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=1.5))
    doc.add(path(star_d(w - 70, 64, 22, 8), fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=1.5))
    return doc.text()


def info_card(top, bottom, suit_colour="#FFFFFF"):
    """A card of the box: a glossy body in the card's colours under a gold frame, faint suits."""
    w, h = CARD_W, CARD_H
    doc = Doc(w, h)
    doc.add(rect(3, 6, w - 6, h - 6, 18, fill="#000000", opacity=0.45))
    doc.add(rect(2, 2, w - 4, h - 6, 18, fill=doc.linear([(0, top), (1, bottom)]), stroke=doc.linear(GOLD_GRAD),
                 width=4))
    doc.add(rect(4, 4, w - 8, (h - 8) * 0.45, 16,
                 fill=doc.radial([(0, "#FFFFFF", 0.3), (1, "#FFFFFF", 0)], 0.5, 0.1, 0.6)))
    suits = ["spades", "hearts", "clubs", "diamonds"]
    d = "".join(transform_d(PIP[suits[(i + j) % 4]], 24 + 46 * i, 26 + 46 * j, 0.16, 0)
                for i in range(int(w / 46) + 1) for j in range(int(h / 46) + 1))
    doc.add(path(d, fill=suit_colour, opacity=0.05))
    doc.add(rect(10.5, 10.5, w - 21, h - 23, 12, stroke="#FFF3A6", width=1, stroke_opacity=0.45))
    return doc.text()


def full_band():
    """A red ribbon across the piggy card: PIGGY BANK FULL!"""
    w, h = 300, 44
    doc = Doc(w, h)
    doc.add(path("M0 6 L18 6 L10 22 L18 38 L0 38 Z", fill="#7A0A12"))
    doc.add(path("M%d 6 L%d 6 L%d 22 L%d 38 L%d 38 Z" % (w, w - 18, w - 10, w - 18, w), fill="#7A0A12"))
    doc.add(rect(14, 2, w - 28, h - 4, 4, fill=doc.linear([(0, "#FF6A5A"), (0.5, "#D9302C"), (1, "#8E1116")]),
                 stroke=doc.linear(GOLD_GRAD), width=2))
    doc.add(gold_words(doc, "PIGGY BANK FULL!", w / 2, 31, 24, w - 50, sw=1.5))
    return doc.text()


def pig_medal(doc, cx, cy, r):
    """A gold ring around a pink disc with the piggy bank and a coin over its slot."""
    out = circle(cx, cy + 2, r, fill="#000000", opacity=0.4)
    out += circle(cx, cy, r, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=2)
    out += circle(cx, cy, r * 0.84, fill=doc.radial([(0, "#FFD0E0"), (0.6, "#F06A9A"), (1, "#7A1036")], 0.5, 0.35, 0.7))
    s = r * 1.35 / 64
    out += group(icons.pig(doc), "translate(%.2f %.2f) scale(%.3f)" % (cx - 30 * s, cy - 30 * s, s))
    out += icons.coin(doc, cx - r * 0.05, cy - r * 0.62, r * 0.26)
    return out


def flash_plate():
    doc = Doc(220, 220)
    doc.add(circle(110, 110, 110, fill=doc.radial([(0, "#FFE0EA", 0.9), (0.55, "#F06A9A", 0.45), (1, "#F06A9A", 0)])))
    doc.add(circle(110, 110, 74, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=2))
    doc.add(circle(110, 110, 64, fill=doc.radial([(0, "#5A1030"), (1, "#2A0614")])))
    for i in range(16):
        a = math.radians(i * 22.5)
        doc.add(circle(110 + 69 * math.sin(a), 110 - 69 * math.cos(a), 2.6, fill="#FFFFFF", opacity=0.85))
    return doc.text()


def flash_pig():
    doc = Doc(140, 140)
    doc.add(pig_medal(doc, 70, 70, 58))
    return doc.text()


def flash_words():
    doc = Doc(300, 96)
    doc.add(rect(6, 10, 288, 80, 24, fill="#000000", opacity=0.55))
    doc.add(rect(4, 6, 292, 80, 24, fill=doc.linear([(0, "#FF8AB0"), (0.5, "#D9306A"), (1, "#6E0A2E")]),
                 stroke=doc.linear(GOLD_GRAD), width=3))
    doc.add(gold_words(doc, "PIGGY BANK", 150, 42, 30, 260))
    doc.add(gold_words(doc, "FULL!", 150, 76, 32, 260))
    return doc.text()


PICTURES = {
    "info_jackpot_marquee.svg": marquee,
    "info_card_clover.svg": lambda: info_card("#2FA53A", "#0A3A10"),
    "info_card_piggy.svg": lambda: info_card("#E0508A", "#4A0620"),
    "info_band_piggy_full.svg": full_band,
    "piggy_flash_plate.svg": flash_plate,
    "piggy_flash_pig.svg": flash_pig,
    "piggy_flash_words.svg": flash_words,
}


# ---- symbols ----

def outlined_count(name, holder, x, cy, w, size, text, colour):
    """A hidden count field and the holder of its outlined picture, which lies 10 units out."""
    field = txt(name, x, 0, w, size, text, colour, cy=cy, glow=None, visible=False, mouseEnabled=False)
    return [field, sprite(holder, x - 10, field["y"] - 10, mouseEnabled=False)]


def card_head(cx, icon, title, colour):
    left = cx - CARD_W / 2
    return [pic("icon_" + title.split()[-1].lower(), icon, left + 14, CARD_TOP + 14, 56, 56, mouseEnabled=False),
            label(left + 78, CARD_TOP + 42, CARD_W - 92, 26, title, colour, "left", name="title_" + title.split()[-1].lower())]


def clover_card(cx):
    left = cx - CARD_W / 2
    kids = [pic("card_clover", "info_card_clover.svg", left, CARD_TOP, CARD_W, CARD_H, mouseEnabled=False)]
    kids += card_head(cx, "icon_clover.svg", "LUCKY CLOVER", GOLD_TEXT)
    kids += [
        txt("sup_info_part_1_txt", left + 14, 0, CARD_W - 28, 17, "Collect Clovers to", WHITE, cy=CARD_TOP + 102,
            mouseEnabled=False),
        txt("sup_info_part_2_txt", left + 14, 0, CARD_W - 28, 24, "UNLOCK CLOVER GAME", GOLD_TEXT, cy=CARD_TOP + 132,
            mouseEnabled=False),
    ]
    for g in gauge(280, 30, "green", "BAR_LVL_CLOVER", "Gauge_clover_Mask", 0.5, x0=cx - 140):
        g = dict(g)
        g["y"] = g.get("y", 0) + CARD_TOP + 180
        kids.append(g)
    kids += outlined_count("Clover_amount_txt", "clover_txt_container", cx - 70, CARD_TOP + 180, 140, 18, "0/250",
                           WHITE)
    kids += [
        txt("subtitle_clover_card_txt", left + 14, 0, CARD_W - 28, 16, "Clovers at Every Win Hands", "#D8FF9A",
            cy=CARD_TOP + 228, glow=SOFT, mouseEnabled=False),
        box("BTN_transparent_clover", left, CARD_TOP, CARD_W, CARD_H),
    ]
    return kids


def piggy_card(cx):
    left = cx - CARD_W / 2
    kids = [pic("card_piggy", "info_card_piggy.svg", left, CARD_TOP, CARD_W, CARD_H, mouseEnabled=False)]
    kids += card_head(cx, "icon_pig.svg", "PIGGY BANK", GOLD_TEXT)
    kids += [pic("plate_amount", "pill_240x54.svg", cx - 120, CARD_TOP + 84, 240, 54, mouseEnabled=False),
             pic("coin_amount", "icon_coin.svg", cx - 112, CARD_TOP + 91, 40, 40, mouseEnabled=False)]
    kids += outlined_count("Piggy_amount_txt", "piggy_txt_container", cx - 70, CARD_TOP + 111, 176, 30, "0",
                           GOLD_TEXT)
    kids += [
        txt("subtitle_piggy_card_txt", left + 14, 0, CARD_W - 28, 16, "Coins drop in at every hand!", "#FFE0EA",
            cy=CARD_TOP + 164, glow=SOFT, mouseEnabled=False),
        sprite("Band_piggy_full", cx, CARD_TOP + 164, [
            pic("band", "info_band_piggy_full.svg", -150, -22, 300, 44, mouseEnabled=False)], visible=False,
            mouseEnabled=False),
        inst("btn_piggy_bank_buy", "INFO_btn_piggy_buy", cx, CARD_TOP + 224, mouseEnabled=False),
        box("BTN_transparent_piggy", left, CARD_TOP, CARD_W, CARD_H),
    ]
    return kids


def content_box():
    top = -BOX_H / 2
    kids = [
        pic("bg_box", "panel_%dx%d.svg" % (BOX_W, BOX_H), -BOX_W / 2, top, BOX_W, BOX_H, mouseEnabled=False),
        pic("marquee", "info_jackpot_marquee.svg", -350, top + 18, 700, 128, mouseEnabled=False),
        label(-250, top + 44, 500, 22, "PROGRESSIVE JACKPOT", "#FFE0A0", name="jackpot_title"),
        txt("Jackpot_amount_txt", -250, 0, 500, 46, "55,200", GOLD_TEXT, cy=top + 84, mouseEnabled=False),
        label(-250, top + 120, 500, 14, "Royal Flush with 3 coins or more wins it all!", WHITE, name="jackpot_rule"),
    ]
    kids += clover_card(-BOX_W / 4 + 2)
    kids += piggy_card(BOX_W / 4 - 2)
    return centred(BOX_W, BOX_H, children=kids, cls="UI_Box_piggy_clover_jackpot_458")


def info_screen():
    return sym(W, H, (0, 0), cls="POPUP_info_jackpot_piggy_clover", children=[
        backdrop(),
        inst("UI_box", "UI_Box_piggy_clover_jackpot_458", W / 2, H / 2),
        inst("Btn_Settings_Close", "BTN_close", W / 2 + BOX_W / 2, H / 2 - BOX_H / 2),
    ])


def flash():
    # every part grows from its own centre; the whole stays within the pay table's height
    return sym(300, 220, (150, 110), cls="POPUP_info_flash_piggy", children=[
        sprite("UI_box", 0, 0, [
            pic("plate", "piggy_flash_plate.svg", -90, -90, 180, 180, mouseEnabled=False)], mouseEnabled=False),
        sprite("piggybank_txt_img", 0, 0, [
            pic("pig", "piggy_flash_pig.svg", -60, -60, 120, 120, mouseEnabled=False)], mouseEnabled=False),
        sprite("piggybank_full_txt_img", 0, 0, [
            pic("words", "piggy_flash_words.svg", -92, -29, 184, 59, mouseEnabled=False)], mouseEnabled=False),
    ])


def info_symbols():
    out = {}
    out["POPUP_info_jackpot_piggy_clover"] = info_screen()
    out["UI_Box_piggy_clover_jackpot_458"] = content_box()
    out["INFO_btn_piggy_buy"] = button("gold", 170, 52, "buy", text_name="price_piggy_bank_txt", size=24,
                                       text_color="#4A2A04")
    out["POPUP_info_flash_piggy"] = flash()
    return out


ROLES = {
    "POPUP_info_jackpot_piggy_clover": 'information screen "popup_info_jackpot_piggy_clover": '
                                       '`bg_black_transparent`, `UI_box`, `Btn_Settings_Close`',
    "UI_Box_piggy_clover_jackpot_458": "its content box: `Jackpot_amount_txt`; `BAR_LVL_CLOVER` masked by "
                                       "`Gauge_clover_Mask`, `Clover_amount_txt`, `clover_txt_container`, "
                                       "`sup_info_part_1_txt`, `sup_info_part_2_txt`, `subtitle_clover_card_txt`, "
                                       "`BTN_transparent_clover`; `Piggy_amount_txt`, `piggy_txt_container`, "
                                       "`subtitle_piggy_card_txt`, `Band_piggy_full`, `btn_piggy_bank_buy`, "
                                       "`BTN_transparent_piggy`",
    "INFO_btn_piggy_buy": "the piggy card's `btn_piggy_bank_buy`: `price_piggy_bank_txt`",
    "POPUP_info_flash_piggy": 'piggy-full flash "popup_info_flash_piggy": `UI_box`, `piggybank_txt_img`, '
                              "`piggybank_full_txt_img`; origin at its centre",
}
