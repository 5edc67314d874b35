"""The classic-games list, laid out for the 1136 x 640 design: a red-felt panel with its title and
close button, the page of eighteen game tiles (two rows, in unlock order column by column) with a
lock overlay on each and the GET NOW button, the hostess holding the hint sign, and the banner of
the all-games bundle. Child names are those the code addresses; the code places the pieces."""
from glyphs import num, text_path
from svg import Doc, rect, circle, ellipse, path, group, star_d, transform_d
from cards import PIP, GOLD, V1_COLOUR
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, round_button, backdrop, GOLD_TEXT, WHITE
from screens_lobby import card_panel, mini_card, GOLD_GRAD

W, H = 1136, 640
TILE_W, TILE_H = 186, 150
COL_PITCH, ROW_PITCH = 204, 166
PAGE_PAD_LEFT, PAGE_PAD_RIGHT = 160, 40
PAGE_W = PAGE_PAD_LEFT + 9 * COL_PITCH - (COL_PITCH - TILE_W) + PAGE_PAD_RIGHT
PAGE_H = 2 * TILE_H + (ROW_PITCH - TILE_H) + 14

# (button name, key, title lines, tile colours, motif cards: (rank, suit, wild); rank "X" a joker)
GAMES = [
    ("BTN_double_bonus", "double_bonus", ("DOUBLE BONUS", "POKER"), ("#C8283A", "#4A0610"),
     [("A", "spades", 0), ("A", "hearts", 0), ("A", "clubs", 0), ("A", "diamonds", 0)]),
    ("BTN_bonus_deluxe", "bonus_deluxe", ("BONUS", "DELUXE"), ("#2F7FD9", "#0A2354"),
     [("K", "spades", 0), ("K", "hearts", 0), ("K", "clubs", 0), ("K", "diamonds", 0)]),
    ("BTN_joker_poker", "joker_poker", ("JOKER", "POKER"), ("#8E45C9", "#2A0B47"),
     [("K", "hearts", 0), ("X", "spades", 0), ("K", "clubs", 0)]),
    ("btn_ten_or_better", "ten_or_better", ("TEN OR", "BETTER"), ("#2FA53A", "#0A3A10"),
     [("10", "hearts", 0), ("10", "spades", 0), ("10", "diamonds", 0)]),
    ("BTN_double_double_bonus_poker", "double_double_bonus", ("DOUBLE DOUBLE", "BONUS"), ("#E0A21A", "#6E3A06"),
     [("A", "hearts", 0), ("A", "spades", 0), ("A", "clubs", 0), ("A", "diamonds", 0), ("2", "hearts", 0)]),
    ("BTN_ULTRA_BONUS", "ultra_bonus", ("ULTRA", "BONUS"), ("#1AA6A6", "#053A3A"),
     [("A", "diamonds", 0), ("A", "clubs", 0), ("A", "hearts", 0)]),
    ("BTN_JOKER_WILD_ACES", "joker_wild_aces", ("JOKER WILD", "ACES"), ("#D9305C", "#4A0620"),
     [("A", "spades", 0), ("X", "hearts", 0), ("A", "hearts", 0)]),
    ("BTN_bonus_poker", "bonus_poker", ("BONUS", "POKER"), ("#3A5AD9", "#0A1450"),
     [("5", "hearts", 0), ("5", "spades", 0), ("5", "diamonds", 0), ("5", "clubs", 0)]),
    ("BTN_SUPER_DOUBLE_BONUS", "super_double_bonus", ("SUPER DOUBLE", "BONUS"), ("#C8283A", "#3A0408"),
     [("J", "clubs", 0), ("Q", "hearts", 0), ("K", "spades", 0)]),
    ("BTN_NEVADA_BONUS", "nevada_bonus", ("NEVADA", "BONUS"), ("#E06A1A", "#5A1A04"),
     [("A", "clubs", 0), ("A", "diamonds", 0), ("A", "spades", 0)]),
    ("BTN_SUPER_BONUS_DEUCES", "super_bonus_deuces", ("SUPER BONUS", "DEUCES"), ("#2F7FD9", "#06183A"),
     [("2", "hearts", 1), ("2", "spades", 1), ("2", "clubs", 1), ("A", "diamonds", 0)]),
    ("BTN_SEVENS_WILD", "sevens_wild", ("SEVENS", "WILD"), ("#2FA53A", "#06260A"),
     [("7", "hearts", 1), ("7", "spades", 1), ("7", "diamonds", 1)]),
    ("BTN_loose_deuces", "loose_deuces", ("LOOSE", "DEUCES"), ("#6A3CC8", "#1A0B4A"),
     [("2", "clubs", 1), ("2", "hearts", 1), ("2", "spades", 1), ("2", "diamonds", 1)]),
    ("btn_white_hot_aces", "white_hot_aces", ("WHITE HOT", "ACES"), ("#D94A2C", "#4A0A04"),
     [("A", "hearts", 0), ("A", "diamonds", 0), ("A", "spades", 0), ("A", "clubs", 0)]),
    ("BTN_ALL_AMERICAN_POKER", "all_american_poker", ("ALL AMERICAN", "POKER"), ("#2F5AC8", "#7A0A14"),
     [("10", "hearts", 0), ("J", "hearts", 0), ("Q", "hearts", 0), ("K", "hearts", 0), ("A", "hearts", 0)]),
    ("BTN_SUPER_DOUBLE_DOUBLE_BONUS", "super_double_double_bonus", ("SUPER DOUBLE", "DOUBLE BONUS"),
     ("#B8860B", "#3A2404"),
     [("A", "spades", 0), ("A", "hearts", 0), ("A", "clubs", 0), ("A", "diamonds", 0), ("J", "spades", 0)]),
    ("BTN_ACES_AND_EIGHTS", "aces_and_eights", ("ACES AND", "EIGHTS"), ("#1A8A7A", "#042A24"),
     [("A", "spades", 0), ("A", "clubs", 0), ("8", "spades", 0), ("8", "clubs", 0)]),
    ("BTN_aces_and_faces", "aces_and_faces", ("ACES AND", "FACES"), ("#A8245A", "#3A0420"),
     [("A", "hearts", 0), ("K", "spades", 0), ("Q", "diamonds", 0), ("J", "clubs", 0)]),
]


def tile_position(index):
    """Centre of tile `index` on the page: column by column, top row first."""
    col, row = index // 2, index % 2
    x = PAGE_PAD_LEFT + TILE_W / 2 + col * COL_PITCH
    y = (-ROW_PITCH / 2) if row == 0 else (ROW_PITCH / 2)
    return x, y


# ---- pictures ----

def joker_mini():
    """A small joker card centred at 0,0 (60 x 84): gold border, star and jester colours."""
    out = rect(-30, -42, 60, 84, 6, fill="#FFFFFF", stroke="#8E8E86", width=1.2)
    out += rect(-27, -39, 54, 78, 5, stroke=GOLD, width=2.5)
    out += path(text_path("JK", -17, -22, 14, "cond"), fill="#6A2C91")
    out += path(star_d(0, 8, 22, 9), fill="#F2C640", stroke="#8E1116", width=1.5)
    out += circle(0, 8, 5, fill="#C8102E")
    return out


def motif(cards, w=150, h=70, spread=12):
    """A fan of small cards over a soft golden glow."""
    doc = Doc(w, h)
    glow = doc.radial([(0, "#FFF3A6", 0.5), (1, "#FFF3A6", 0)])
    doc.add(ellipse(w / 2, h * 0.6, w / 2, h / 2, fill=glow))
    n = len(cards)
    for i, (rank, suit, wild) in enumerate(cards):
        k = i - (n - 1) / 2
        face = joker_mini() if rank == "X" else mini_card(rank, suit, V1_COLOUR[suit], bool(wild))
        doc.add(group(face, "translate(%s %s) rotate(%s) scale(0.62) translate(0 -30)"
                      % (num(w / 2 + k * 16), num(h * 0.98), num(k * spread))))
    return doc.text()


def padlock():
    doc = Doc(44, 52)
    gold = doc.linear(GOLD_GRAD)
    doc.add(path("M10 24L10 16C10 7 16 2 22 2C28 2 34 7 34 16L34 24", stroke="#C9CED6", width=6))
    doc.add(path("M10 24L10 16C10 7 16 2 22 2C28 2 34 7 34 16L34 24", stroke="#FFFFFF", width=1.5,
                 stroke_opacity=0.6))
    doc.add(rect(3, 22, 38, 28, 6, fill=gold, stroke="#6E4A0C", width=1.5))
    doc.add(circle(22, 33, 4, fill="#3A2205"))
    doc.add(rect(20.5, 34, 3, 9, 1.5, fill="#3A2205"))
    return doc.text()


def felt_panel(w, h):
    """The list's panel: red casino felt under a gold frame, as the lobby's cards."""
    doc = Doc(w, h)
    felt = doc.radial([(0, "#8E1420"), (0.7, "#5A0A12"), (1, "#2E0408")], 0.5, 0.45, 0.75)
    frame = doc.linear(GOLD_GRAD)
    sheen = doc.linear([(0, "#FFFFFF", 0.10), (1, "#FFFFFF", 0)])
    doc.add(rect(2, 2, w - 4, h - 4, 22, fill=felt, stroke=frame, width=4))
    doc.add(rect(5, 5, w - 10, 80, 20, fill=sheen))
    doc.add(rect(11.5, 11.5, w - 23, h - 23, 14, stroke="#F2C640", width=1.2, stroke_opacity=0.5))
    suits = ["spades", "hearts", "clubs", "diamonds"]
    d = "".join(transform_d(PIP[suits[(i + j) % 4]], 40 + 70 * i, 40 + 70 * j, 0.22, 0)
                for i in range(int(w / 70) + 1) for j in range(int(h / 70) + 1))
    doc.add(path(d, fill="#FFFFFF", opacity=0.035))
    return doc.text()


def title_ribbon(w=420, h=62):
    doc = Doc(w, h)
    body = doc.linear([(0, "#D9302C"), (1, "#7A0A12")])
    trim = doc.linear(GOLD_GRAD)
    doc.add(path("M0 14L28 14L20 36L28 58L0 58L10 36Z", fill="#5A0A12"))
    doc.add(path("M%s 14L%s 14L%s 36L%s 58L%s 58L%s 36Z" % (num(w), num(w - 28), num(w - 20), num(w - 28), num(w),
                                                            num(w - 10)), fill="#5A0A12"))
    doc.add(rect(22, 4, w - 44, h - 10, 10, fill=body, stroke=trim, width=3))
    doc.add(rect(28, 8, w - 56, (h - 18) / 2, 8, fill="#FFFFFF", opacity=0.12))
    return doc.text()


def hostess():
    """The hint character: a casino hostess in a red dress with gold trim (300 x 430, feet at
    the bottom edge; the code lays the sign over her hands)."""
    w, h = 300, 430
    doc = Doc(w, h)
    skin = "#F2C6A0"
    hair = doc.linear([(0, "#5A2A10"), (1, "#2A1208")])
    dress = doc.linear([(0, "#E0242C"), (1, "#6E0A12")])
    gold = doc.linear(GOLD_GRAD)
    cx = 120
    # hair behind the head and over the shoulders
    doc.add(path("M%s 40C%s 10 %s 10 %s 40C%s 90 %s 150 %s 190L%s 190C%s 150 %s 90 %s 40Z" % (
        num(cx - 52), num(cx - 30), num(cx + 30), num(cx + 52), num(cx + 62), num(cx + 66), num(cx + 58),
        num(cx - 58), num(cx - 66), num(cx - 62), num(cx - 52)), fill=hair))
    # neck and shoulders, arms down to the sign
    doc.add(rect(cx - 12, 100, 24, 34, 8, fill=skin))
    doc.add(path("M%s 150C%s 128 %s 124 %s 130L%s 130C%s 124 %s 128 %s 150L%s 300L%s 300Z" % (
        num(cx - 78), num(cx - 60), num(cx - 30), num(cx - 14), num(cx + 14), num(cx + 30), num(cx + 60),
        num(cx + 78), num(cx + 92), num(cx - 92)), fill=skin))
    # the dress: bodice and skirt to the feet
    doc.add(path("M%s 160C%s 150 %s 148 %s 156L%s 156C%s 148 %s 150 %s 160L%s 250L%s %s L%s %s L%s 250Z" % (
        num(cx - 52), num(cx - 36), num(cx - 20), num(cx - 10), num(cx + 10), num(cx + 20), num(cx + 36),
        num(cx + 52), num(cx + 46), num(cx + 96), num(h - 6), num(cx - 96), num(h - 6), num(cx - 46)), fill=dress))
    doc.add(path("M%s 160C%s 172 %s 172 %s 160" % (num(cx - 52), num(cx - 20), num(cx + 20), num(cx + 52)),
                 stroke=gold, width=4))
    doc.add(rect(cx - 48, 242, 96, 9, 4, fill=gold))
    doc.add(path("M%s %sL%s %s" % (num(cx - 96), num(h - 8), num(cx + 96), num(h - 8)), stroke=gold, width=5))
    # face
    doc.add(ellipse(cx, 70, 34, 42, fill=skin))
    doc.add(path("M%s 56C%s 16 %s 14 %s 56C%s 40 %s 34 %s 38C%s 34 %s 40 %s 56Z" % (
        num(cx - 38), num(cx - 30), num(cx + 30), num(cx + 38), num(cx + 26), num(cx + 10), num(cx),
        num(cx - 10), num(cx - 26), num(cx - 38)), fill=hair))
    for ex in (cx - 13, cx + 13):
        doc.add(ellipse(ex, 72, 5, 6, fill="#FFFFFF"))
        doc.add(circle(ex, 73, 3.4, fill="#3A5A2A"))
        doc.add(circle(ex + 1, 72, 1.1, fill="#FFFFFF"))
        doc.add(path("M%s 62Q%s 58 %s 62" % (num(ex - 7), num(ex), num(ex + 7)), stroke="#3A1A08", width=2))
    doc.add(ellipse(cx - 20, 88, 6, 3.5, fill="#E88A8A", opacity=0.5))
    doc.add(ellipse(cx + 20, 88, 6, 3.5, fill="#E88A8A", opacity=0.5))
    doc.add(path("M%s 93Q%s 104 %s 93Q%s 97 %s 93Z" % (num(cx - 10), num(cx), num(cx + 10), num(cx), num(cx - 10)),
                 fill="#C8283A"))
    # a gold earring and a card-suit hair pin
    doc.add(circle(cx - 34, 86, 4, fill=gold))
    doc.add(path(transform_d(PIP["hearts"], cx + 30, 36, 0.16), fill="#E0242C", stroke="#F2C640", width=0.6))
    return doc.text()


def sign_plate(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#2A0408", 0.95), (1, "#120204", 0.95)])
    frame = doc.linear(GOLD_GRAD)
    doc.add(rect(2, 2, w - 4, h - 4, 14, fill=fill, stroke=frame, width=3))
    doc.add(rect(8.5, 8.5, w - 17, h - 17, 9, stroke="#F2C640", width=1, stroke_opacity=0.5))
    return doc.text()


def banner(w, h):
    """The bundle banner: a gold-edged red ribbon with a price plate at its right end."""
    doc = Doc(w, h)
    body = doc.linear([(0, "#E0242C"), (0.55, "#A8101A"), (1, "#5A0A12")])
    trim = doc.linear(GOLD_GRAD)
    doc.add(rect(1, 4, w - 2, h - 5, h / 2 - 4, fill="#000000", opacity=0.35))
    doc.add(rect(2, 2, w - 4, h - 6, h / 2 - 4, fill=body, stroke=trim, width=3))
    doc.add(rect(10, 6, w - 20, (h - 10) * 0.42, (h - 10) * 0.2, fill="#FFFFFF", opacity=0.16))
    for sx in (30, 58):
        doc.add(path(star_d(sx, h / 2 - 2, 9, 4), fill="#FFF3A6"))
    return doc.text()


PICTURES = {"cl_tile_%s.svg" % g[1]: (lambda g=g: card_panel(TILE_W, TILE_H, g[3][0], g[3][1])) for g in GAMES}
PICTURES.update({"cl_motif_%s.svg" % g[1]: (lambda g=g: motif(g[4])) for g in GAMES})
PICTURES.update({
    "cl_padlock.svg": padlock,
    "cl_panel_1110x620.svg": lambda: felt_panel(1110, 620),
    "cl_title_ribbon.svg": title_ribbon,
    "cl_hostess.svg": hostess,
    "cl_sign_336x112.svg": lambda: sign_plate(336, 112),
    "cl_banner_520x72.svg": lambda: banner(520, 72),
})


# ---- symbols ----

def game_tile(game):
    _, key, title, _, _ = game
    w, h = TILE_W, TILE_H
    return centred(w, h, "cl_tile_%s.svg" % key, [
        pic("motif", "cl_motif_%s.svg" % key, -69, -h / 2 + 8, 138, 64, mouseEnabled=False),
        label(-w / 2 + 6, 36, w - 12, 18, title[0], GOLD_TEXT, name="title"),
        label(-w / 2 + 6, 56, w - 12, 18, title[1], GOLD_TEXT, name="title2"),
    ])


def lock_overlay():
    """Over the dimmed tile: a padlock in the corner and the day over the cards; the name below
    stays readable. A claimable game keeps only the padlock, under the GET NOW button."""
    w, h = TILE_W, TILE_H
    return centred(w, h, None, [
        box("cover", -w / 2, -h / 2, w, h),  # takes the taps meant for the dimmed tile
        pic("padlock", "cl_padlock.svg", -w / 2 + 8, -h / 2 + 8, 28, 33, mouseEnabled=False),
        txt("unlock_txt", -w / 2 + 6, 0, w - 12, 13, "UNLOCKS ON", WHITE, cy=-48, mouseEnabled=False),
        txt("DAY_txt", -w / 2 + 6, 0, w - 12, 30, "DAY 1", GOLD_TEXT, cy=-20, mouseEnabled=False),
    ])


def game_page():
    kids = [box("page_area", 0, -PAGE_H / 2, PAGE_W, PAGE_H)]
    for i, game in enumerate(GAMES):
        x, y = tile_position(i)
        kids.append(inst(game[0], "CL_btn_%s" % game[1], x, y))
    for i in range(len(GAMES)):
        x, y = tile_position(i)
        kids.append(inst("UI_Unlock_day_%d" % i, "CL_lock_overlay", x, y))
    x, y = tile_position(1)
    kids.append(inst("BTN_GET_NOW", "CL_btn_get_now", x + 10, y, visible=False))
    return sym(PAGE_W, PAGE_H, (0, PAGE_H / 2), children=kids)


def panel_box():
    w, h = 1110, 620
    return centred(w, h, "cl_panel_1110x620.svg", [
        pic("ribbon", "cl_title_ribbon.svg", -210, -h / 2 + 8, 420, 62, mouseEnabled=False),
        label(-200, -h / 2 + 36, 400, 28, "ALL CLASSICS", GOLD_TEXT, name="title"),
        inst("Btn_close_ok", "BTN_close", w / 2 - 30, -h / 2 + 30),
        inst("BTN_PREV", "CL_btn_prev", -w / 2 + 34, 0),
        inst("BTN_NEXT", "CL_btn_next", w / 2 - 34, 0),
    ])


def character():
    """Origin at her feet; the sign spans the whole width, so standing at x = width / 2.5 keeps its
    left edge at the stage's edge."""
    w, h = 336, 430
    left = -0.4 * w
    return sym(w, h, (-left, h), None, [
        pic("figure", "cl_hostess.svg", -120, -h, 300, 430, mouseEnabled=False),
        pic("sign", "cl_sign_336x112.svg", left, -200, 336, 112, mouseEnabled=False),
        txt("info_girl_txt", left + 6, -188, 324, 25, "Come back EVERY DAY \n to claim new games!", WHITE,
            multiline=True, wordWrap=True, h=90, mouseEnabled=False),
    ])


def bundle_banner():
    w, h = 520, 72
    return centred(w, h, None, [
        sprite("Banner_bg", 0, 0, [pic("ribbon", "cl_banner_520x72.svg", -w / 2, -h / 2, w, h)]),
        label(-w / 2 + 70, -10, 250, 19, "UNLOCK ALL 18 GAMES", WHITE, "left", name="caption"),
        label(-w / 2 + 70, 13, 250, 14, "+ 25,000 COINS", GOLD_TEXT, "left", name="caption2"),
        pic("price_bg", "btn_green_150x50.svg", w / 2 - 160, -27, 150, 50, mouseEnabled=False),
        txt("Old_price_info_txt", w / 2 - 156, 0, 142, 13, "----", "#D9E8D0", cy=-13, glow=None,
            mouseEnabled=False),
        box("strike", w / 2 - 120, -13, 70, 2, "#FFD0D0", 0.9, mouseEnabled=False),
        txt("Price_info_txt", w / 2 - 156, 0, 142, 22, "€----", GOLD_TEXT, cy=7, mouseEnabled=False),
    ])


def the_list():
    return sym(W, H, (0, 0), cls="POPUP_All_best_classics", children=[
        backdrop(),
        inst("UI_box", "CL_UI_box", W / 2, H / 2),
        sprite("GAME_PAGE_2", 0, H / 2),
        inst("GAME_PAGE_1", "CL_game_page", 185, H / 2),
        inst("girl_character", "CL_girl_character", 135, H),
        inst("BANNER_BUNDLE", "CL_banner_bundle", W / 2, H - 46),
    ])


def classics_symbols():
    out = {"POPUP_All_best_classics": the_list(), "CL_UI_box": panel_box(), "CL_game_page": game_page(),
           "CL_lock_overlay": lock_overlay(), "CL_btn_get_now": button("green", 150, 46, "GET NOW!", size=20),
           "CL_btn_prev": round_button("gold", 56, text="<", size=26),
           "CL_btn_next": round_button("gold", 56, text=">", size=26),
           "CL_girl_character": character(), "CL_banner_bundle": bundle_banner()}
    for game in GAMES:
        out["CL_btn_%s" % game[1]] = game_tile(game)
    return out


ROLES = {
    "POPUP_All_best_classics": 'classic-games list "POPUP_ALL_BEST_CLASSICS": `bg_black_transparent`, `UI_box`, '
                               "`GAME_PAGE_1`, `GAME_PAGE_2` (empty), `girl_character`, `BANNER_BUNDLE`",
    "CL_UI_box": "list `UI_box`: red-felt panel with `Btn_close_ok`, `BTN_PREV`, `BTN_NEXT` (hidden by the code)",
    "CL_game_page": "list `GAME_PAGE_1`: the eighteen game buttons, `UI_Unlock_day_0`..`17`, `BTN_GET_NOW`; "
                    "origin at its left edge, vertically centred",
    "CL_lock_overlay": "a game's lock overlay: padlock, `unlock_txt`, `DAY_txt`",
    "CL_btn_get_now": "page `BTN_GET_NOW`",
    "CL_btn_prev": "panel `BTN_PREV`", "CL_btn_next": "panel `BTN_NEXT`",
    "CL_girl_character": "list `girl_character` with the hint `info_girl_txt`; origin at her feet",
    "CL_banner_bundle": "list `BANNER_BUNDLE`: `Banner_bg`, `Price_info_txt`, `Old_price_info_txt`",
}
for _g in GAMES:
    ROLES["CL_btn_%s" % _g[1]] = "page `%s`: the %s %s tile" % (_g[0], _g[2][0], _g[2][1])
