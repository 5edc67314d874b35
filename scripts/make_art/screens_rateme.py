"""The rating prompt, laid out for the 1136 x 640 design: a gold row of five stars over the
promise, the amount the code writes, and a pulsing green vote button."""
from svg import Doc, path, ellipse, star_d
from kit import sym, txt, label, pic, inst, sprite, button, backdrop, modal_box, GOLD_TEXT, WHITE

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
SOFT = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}


def stars():
    """Five gold stars in a gentle arc, the middle one largest, on a warm glow."""
    doc = Doc(360, 96)
    glow = doc.radial([(0, "#FFF3A6", 0.55), (1, "#FFF3A6", 0)])
    doc.add(ellipse(180, 52, 180, 44, fill=glow))
    fill = doc.linear(GOLD_GRAD)
    for i, (dx, dy, r) in enumerate([(-136, 16, 26), (-70, 4, 32), (0, 0, 40), (70, 4, 32), (136, 16, 26)]):
        cx, cy = 180 + dx, 50 + dy
        doc.add(path(star_d(cx, cy + 2, r, r * 0.42), fill="#000000", opacity=0.35))
        doc.add(path(star_d(cx, cy, r, r * 0.42), fill=fill, stroke="#6E4A0C", width=2))
        doc.add(path(star_d(cx - r * 0.12, cy - r * 0.14, r * 0.42, r * 0.18), fill="#FFFFFF", opacity=0.45))
    return doc.text()


PICTURES = {
    "rateme_stars.svg": stars,
}


def rateme():
    bw, bh = 600, 360
    kids = modal_box(bw, bh, "ENJOYING VIDEO POKER?", 28) + [
        pic("stars", "rateme_stars.svg", -180, -bh / 2 + 58, 360, 96, mouseEnabled=False),
        txt("tf_review_txt", -bw / 2 + 30, 0, bw - 60, 19, "Leave us a review on the store", WHITE, cy=-8,
            mouseEnabled=False),
        txt("tf_earn_txt", -bw / 2 + 30, 0, bw - 60, 19, "and collect your last win again:", WHITE, cy=22,
            mouseEnabled=False),
        txt("tf_amount_txt", -bw / 2 + 30, 0, bw - 60, 40, "0", GOLD_TEXT, cy=68, glow=SOFT, mouseEnabled=False),
        # the promise is paid once, as shown: no multiplier is written
        txt("tf_xgains_txt", bw / 2 - 120, 0, 90, 24, "", GOLD_TEXT, cy=68, glow=SOFT, mouseEnabled=False),
        inst("btn_vote", "RATE_btn_vote", 0, bh / 2 - 50),
    ]
    return sym(W, H, (0, 0), cls="POPUP_Rateme_bis", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, kids),
        inst("Btn_rateme_Close", "BTN_close", W / 2 + bw / 2, H / 2 - bh / 2),
    ])


def vote_button():
    b = button("green", 240, 64, "RATE NOW!", text_name="tf_vote_txt", size=28)
    return b


def rateme_symbols():
    return {
        "POPUP_Rateme_bis": rateme(),
        "RATE_btn_vote": vote_button(),
    }


ROLES = {
    "POPUP_Rateme_bis": 'rating prompt "popup_Rateme": `bg_black_transparent`, `UI_box` with `btn_vote`, '
                        '`tf_amount_txt` (the code writes the amount), `tf_earn_txt`, `tf_review_txt`, '
                        '`tf_xgains_txt`; `Btn_rateme_Close`',
    "RATE_btn_vote": "the prompt's `btn_vote`: `tf_vote_txt`",
}
