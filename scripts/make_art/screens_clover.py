"""The lucky-clover game's screens, laid out for the 1136 x 640 design: the time-up screen with
its lobby and more-time buttons, the three clover notices (fixed bet, clovers needed, hand in
play) and the clover-full flash with its sparks. The words of the notices are their art; the
code writes only the extension's minutes."""
import math

from glyphs import text_path, measure
from svg import Doc, rect, circle, ellipse, path, group, star_d
from kit import sym, centred, txt, label, pic, inst, sprite, button, backdrop, modal_box, GOLD_TEXT, WHITE
from families import animated
import icons

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
GREEN_GRAD = [(0, "#4FCB52"), (0.5, "#239B35"), (1, "#0B4A14")]
SOFT = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}


# ---- pictures ----

def clover_medal(d, cx, cy, r):
    """A gold ring around a green disc with the four-leaf clover."""
    out = circle(cx, cy + 2, r, fill="#000000", opacity=0.4)
    out += circle(cx, cy, r, fill=d.linear(GOLD_GRAD), stroke="#6E4A0C", width=2)
    out += circle(cx, cy, r * 0.84, fill=d.radial([(0, "#7BE07A"), (0.6, "#239B35"), (1, "#0B4A14")], 0.5, 0.35, 0.7))
    s = r * 1.3 / 64
    out += group(icons.clover(d, "#E9FFD0"), "translate(%.2f %.2f) scale(%.3f)" % (cx - 32 * s, cy - 32 * s, s))
    return out


def notice_art(kind):
    """The emblem over a notice's message: the clover medal, with a chip, a lock or cards."""
    doc = Doc(120, 120)
    doc.add(clover_medal(doc, 60, 58, 46))
    if kind == "bet":
        coin = icons.coin(doc, 96, 92, 20, "1")
        doc.add(coin)
    elif kind == "needed":
        doc.add(rect(80, 82, 34, 28, 5, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=2))
        doc.add(path("M86 83 L86 74 A11 11 0 0 1 108 74 L108 83", stroke="#6E4A0C", width=5))
        doc.add(circle(97, 95, 4, fill="#6E4A0C"))
    else:
        for k, a in enumerate((-14, 6)):
            doc.add(group(rect(-12, -17, 24, 34, 4, fill="#FFFFFF", stroke="#555555", width=1.2) +
                          path(text_path("A", 0, 8, 18, "sans"), fill="#C8283A" if k else "#1A1A1A"),
                          "translate(%d 92) rotate(%d)" % (90 + 12 * k, a)))
    return doc.text()


def time_up_title():
    """A gold clock over the words TIME'S UP!"""
    doc = Doc(420, 110)
    glow = doc.radial([(0, "#FFF3A6", 0.6), (1, "#FFF3A6", 0)])
    doc.add(ellipse(210, 56, 210, 54, fill=glow))
    fit = min(1.0, 300 / measure("TIME'S UP!", "sans", 64))
    doc.add(path(text_path("TIME'S UP!", 258, 80, 64 * fit, "sans"), fill=doc.linear(GOLD_GRAD),
                 stroke="#3A2205", width=3))
    doc.add(circle(48, 55, 40, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=3))
    doc.add(circle(48, 55, 32, fill="#FFFFFF", stroke="#6E4A0C", width=2))
    for i in range(12):
        a = math.radians(i * 30)
        doc.add(circle(48 + 26 * math.sin(a), 55 - 26 * math.cos(a), 2, fill="#3A2205"))
    doc.add(path("M48 55 L48 33", stroke="#C8283A", width=4))
    doc.add(path("M48 55 L62 62", stroke="#1A1A1A", width=4))
    doc.add(circle(48, 55, 4, fill="#1A1A1A"))
    return doc.text()


def video_icon():
    doc = Doc(64, 64)
    doc.add(rect(6, 14, 40, 36, 7, fill="#FFFFFF"))
    doc.add(path("M46 26 L60 17 L60 47 L46 38 Z", fill="#FFFFFF"))
    doc.add(path("M20 23 L34 32 L20 41 Z", fill="#239B35"))
    return doc.text()


def flash_plate():
    """The clover-full flash: a glowing green medallion with a gold rim and a large clover."""
    doc = Doc(220, 220)
    halo = doc.radial([(0, "#D8FF9A", 0.9), (0.55, "#8CE07A", 0.45), (1, "#8CE07A", 0)])
    doc.add(circle(110, 110, 110, fill=halo))
    doc.add(clover_medal(doc, 110, 104, 70))
    return doc.text()


def flash_words():
    doc = Doc(300, 70)
    doc.add(rect(6, 8, 288, 56, 28, fill="#000000", opacity=0.55))
    doc.add(rect(4, 4, 292, 56, 28, fill=doc.linear(GREEN_GRAD), stroke=doc.linear(GOLD_GRAD), width=3))
    fit = min(1.0, 260 / measure("CLOVERS FULL!", "sans", 34))
    doc.add(path(text_path("CLOVERS FULL!", 150, 45, 34 * fit, "sans"), fill=doc.linear(GOLD_GRAD),
                 stroke="#3A2205", width=2))
    return doc.text()


def spark():
    doc = Doc(48, 48)
    doc.add(circle(24, 24, 24, fill=doc.radial([(0, "#FFFFFF"), (0.3, "#FFF3A6", 0.8), (1, "#F2C640", 0)])))
    doc.add(path(star_d(24, 24, 22, 3, 4), fill="#FFFFFF"))
    return doc.text()


PICTURES = {
    "clover_notice_bet.svg": lambda: notice_art("bet"),
    "clover_notice_needed.svg": lambda: notice_art("needed"),
    "clover_notice_drawing.svg": lambda: notice_art("drawing"),
    "clover_time_up_title.svg": time_up_title,
    "icon_video.svg": video_icon,
    "clover_flash_plate.svg": flash_plate,
    "clover_flash_words.svg": flash_words,
    "clover_spark.svg": spark,
}


# ---- symbols ----

def notice(cls, art, title, lines):
    """A modal clover notice: backdrop, box with emblem, title, message and OK, close button."""
    bw, bh = 560, 330
    kids = modal_box(bw, bh, title, 28) + [
        pic("emblem", art, -bw / 2 + 30, -bh / 2 + 70, 120, 120, mouseEnabled=False)]
    for i, line in enumerate(lines):
        kids.append(label(-bw / 2 + 160, -40 + 30 * i, bw - 190, 19, line, WHITE, "left", name="message%d" % (i + 1)))
    kids.append(inst("Btn_close_ok", "CLV_btn_ok", 0, bh / 2 - 52))
    return sym(W, H, (0, 0), cls=cls, children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, kids),
        inst("Btn_info_Close", "BTN_close", W / 2 + bw / 2, H / 2 - bh / 2),
    ])


def time_up():
    """The box keeps a band along its bottom edge for the two buttons, which the screen raises
    into it (their centres 56 above the box's bottom edge)."""
    bw, bh = 600, 420
    box = modal_box(bw, bh) + [
        pic("title", "clover_time_up_title.svg", -210, -bh / 2 + 14, 420, 110, mouseEnabled=False),
        label(-bw / 2 + 30, -64, bw - 60, 22, "Your Lucky Clover game is over.", WHITE, name="message1"),
        label(-bw / 2 + 30, -28, bw - 60, 19, "Watch a video to play on with more time,", "#D8FF9A", name="message2"),
        label(-bw / 2 + 30, 0, bw - 60, 19, "or go back to the lobby with your winnings.", "#D8FF9A", name="message3"),
        pic("hat", "clover_hat.svg", -48, 30, 96, 67, mouseEnabled=False),
    ]
    return sym(W, H, (0, 0), cls="POPUP_Time_up_clover", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, box),
        inst("Btn_go_to_lobby", "CLV_btn_go_to_lobby", W / 2 - 144, H / 2 + bh / 2 - 56),
        inst("Btn_watch_an_ad", "CLV_btn_watch_an_ad", W / 2 + 144, H / 2 + bh / 2 - 56),
    ])


def watch_button():
    w, h = 230, 72
    return centred(w, h, "btn_green_%dx%d.svg" % (w, h), [
        pic("icon", "icon_video.svg", -w / 2 + 12, -24, 48, 48, mouseEnabled=False),
        label(-w / 2 + 64, -14, w - 74, 17, "MORE TIME", WHITE, name="caption"),
        txt("min_info_txt", -w / 2 + 64, 0, w - 74, 22, " + 2min", GOLD_TEXT, cy=12, glow=SOFT, mouseEnabled=False),
    ])


def lobby_button():
    w, h = 230, 72
    return centred(w, h, "btn_blue_%dx%d.svg" % (w, h), [
        pic("icon", "icon_home.svg", -w / 2 + 14, -22, 44, 44, mouseEnabled=False),
        label(-w / 2 + 64, -1.5, w - 74, 24, "LOBBY", WHITE, name="caption"),
    ])


def flash():
    # both parts grow from their own centres; the whole stays within the pay table's height
    return sym(300, 220, (150, 100), cls="POPUP_INFO_FLASH_Clover", children=[
        sprite("UI_box", 0, -14, [
            pic("plate", "clover_flash_plate.svg", -80, -80, 160, 160, mouseEnabled=False)], mouseEnabled=False),
        sprite("clover_full_txt_img", 0, 58, [
            pic("words", "clover_flash_words.svg", -120, -28, 240, 56, mouseEnabled=False)], mouseEnabled=False),
    ])


def clover_symbols():
    out = {}
    out["POPUP_CLOVER_info_bet"] = notice("POPUP_CLOVER_info_bet", "clover_notice_bet.svg", "FIXED BET", [
        "In the Lucky Clover game every", "hand is played at the lowest bet.", "Choose your coins, then DEAL!"])
    out["POPUP_info_clover_needed"] = notice("POPUP_info_clover_needed", "clover_notice_needed.svg", "MORE CLOVERS NEEDED", [
        "Collect 250 clovers to unlock", "the Lucky Clover game.", "Winning hands earn clovers!"])
    out["POPUP_Warning_drawing_card"] = notice("POPUP_Warning_drawing_card", "clover_notice_drawing.svg", "HAND IN PLAY", [
        "Finish the hand in play before", "you open the Lucky Clover game.", ""])
    out["CLV_btn_ok"] = button("green", 180, 56, "OK", size=26)
    out["POPUP_Time_up_clover"] = time_up()
    out["CLV_btn_go_to_lobby"] = lobby_button()
    out["CLV_btn_watch_an_ad"] = watch_button()
    out["POPUP_INFO_FLASH_Clover"] = flash()
    n = 12
    out["glow_flash_blink"] = animated((48, 48), "clover_spark.svg", [
        (0.5 + 0.5 * abs(math.cos(math.pi * i / n)), 0.5 + 0.5 * abs(math.cos(math.pi * i / n)), 15 * i,
         0.3 + 0.7 * abs(math.cos(math.pi * i / n))) for i in range(n)])
    return out


ROLES = {
    "POPUP_CLOVER_info_bet": 'fixed-bet notice "popup_CLOVER_info_bet": `UI_box.Btn_close_ok`, `Btn_info_Close`',
    "POPUP_info_clover_needed": 'clovers-needed notice "popup_info_clover_needed"',
    "POPUP_Warning_drawing_card": 'hand-in-play notice "popup_Warning_drawing_card"',
    "CLV_btn_ok": "the clover notices' `Btn_close_ok`",
    "POPUP_Time_up_clover": 'clover time-up screen "popup_Time_up_clover": `UI_box`, `Btn_go_to_lobby`, '
                            '`Btn_watch_an_ad` (the code places both buttons)',
    "CLV_btn_go_to_lobby": "time-up `Btn_go_to_lobby`",
    "CLV_btn_watch_an_ad": "time-up `Btn_watch_an_ad`: `min_info_txt`",
    "POPUP_INFO_FLASH_Clover": 'clover-full flash "popup_INFO_FLASH_Clover": `UI_box`, `clover_full_txt_img`; '
                               "origin at its centre",
    "glow_flash_blink": "the flash's sparks \"fball0\"..\"fball3\", self-playing, 12 frames",
}
