"""The lobby, laid out for the 1136 x 640 design: the main menu (game cards, tournament and
lucky-clover cards, the band of gift, bonus, collection, piggy-bank, cash and settings
buttons, the avatar widget), the fifteen avatars and the first-use screen with its terms
box. Child names are those the code addresses; the code lays the pieces out itself."""
from glyphs import num, text_path
from svg import Doc, rect, circle, ellipse, path, group, transform_d
from cards import PIP, GOLD, V1_COLOUR
import tables
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, round_button, backdrop, gauge, GOLD_TEXT, WHITE

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
SOFT_GLOW = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}

# Game cards of the content box: (symbol, width, height, top colour, bottom colour)
CARD_STYLES = {
    "jack_or_better": (200, 360, "#C8283A", "#4A0610"),
    "deuces_wild": (200, 360, "#2F7FD9", "#0A2354"),
    "tournament": (250, 360, "#6A3CC8", "#1A0B4A"),
    "clover": (250, 220, "#2FA53A", "#0A3A10"),
    "classics": (250, 120, "#E0A21A", "#6E3A06"),
}


# ---- pictures ----

def card_panel(w, h, top, bottom):
    """A tall game card: a glossy body in the card's colours under a gold frame, faint suits."""
    doc = Doc(w, h)
    body = doc.linear([(0, top), (1, bottom)])
    shine = doc.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)], 0.5, 0.1, 0.6)
    frame = doc.linear(GOLD_GRAD)
    doc.add(rect(3, 6, w - 6, h - 6, 18, fill="#000000", opacity=0.45))
    doc.add(rect(2, 2, w - 4, h - 6, 18, fill=body, stroke=frame, width=4))
    doc.add(rect(4, 4, w - 8, (h - 8) * 0.5, 16, fill=shine))
    suits = ["spades", "hearts", "clubs", "diamonds"]
    d = "".join(transform_d(PIP[suits[(i + j) % 4]], 24 + 46 * i, 26 + 46 * j, 0.16, 0)
                for i in range(int(w / 46) + 1) for j in range(int(h / 46) + 1))
    doc.add(path(d, fill="#FFFFFF", opacity=0.05))
    doc.add(rect(10.5, 10.5, w - 21, h - 23, 12, stroke="#FFF3A6", width=1, stroke_opacity=0.45))
    return doc.text()


def mini_card(rank, suit, colour, wild=False):
    """A small playing card centred at 0,0 (60 x 84)."""
    face = "#FFFFFF"
    out = rect(-30, -42, 60, 84, 6, fill=face, stroke="#8E8E86", width=1.2)
    if wild:
        out += rect(-27, -39, 54, 78, 5, stroke=GOLD, width=2.5)
    out += path(text_path(rank, -18, -22, 18, "cond"), fill=colour)
    out += path(transform_d(PIP[suit], -18, -12, 0.09), fill=colour)
    out += path(transform_d(PIP[suit], 0, 10, 0.34), fill=colour)
    return out


def card_fan(cards, w=200, h=150, spread=14):
    doc = Doc(w, h)
    glow = doc.radial([(0, "#FFF3A6", 0.55), (1, "#FFF3A6", 0)])
    doc.add(ellipse(w / 2, h * 0.55, w / 2, h / 2.2, fill=glow))
    n = len(cards)
    for i, (rank, suit, wild) in enumerate(cards):
        k = i - (n - 1) / 2
        colour = V1_COLOUR[suit]
        doc.add(group(mini_card(rank, suit, colour, wild),
                      "translate(%s %s) rotate(%s) translate(0 -36)" % (num(w / 2 + k * 10), num(h * 0.86), num(k * spread))))
    return doc.text()


def avatar(n):
    """Player portrait n (1-15): a round medallion with a face, hair and jacket."""
    backs = ["#C8283A", "#2F7FD9", "#2FA53A", "#8E45C9", "#E0A21A"]
    skins = ["#F5D0B0", "#D9A27A", "#8E5A3A"]
    hairs = ["#2A1A10", "#A8741A", "#5A2A10", "#1A1A1A", "#C84A1A"]
    jackets = ["#1A1A2A", "#6E0A14", "#0E2F6E", "#0B3F14", "#3A1A5A"]
    i = n - 1
    back, skin, hair, jacket = backs[i % 5], skins[(i // 5) % 3], hairs[(i * 2) % 5], jackets[(i + 2) % 5]
    doc = Doc(64, 64)
    bg = doc.radial([(0, "#FFFFFF", 0.35), (0.35, back), (1, back)], 0.5, 0.3, 0.7)
    ring = doc.linear(GOLD_GRAD)
    out = [circle(32, 32, 30, fill=bg)]
    out.append(path("M10 60C12 46 22 41 32 41C42 41 52 46 54 60Z", fill=jacket))
    out.append(path("M27 41L32 50L37 41Z", fill="#FFFFFF"))
    out.append(rect(28.5, 34, 7, 8, 2, fill=skin))
    out.append(ellipse(32, 26, 11, 12.5, fill=skin))
    style = i % 3
    if style == 0:
        out.append(path("M20 26C19 13 27 10 32 10C39 10 46 14 44 26C42 19 36 17 32 17C27 17 22 19 20 26Z", fill=hair))
    elif style == 1:
        out.append(path("M19 30C17 12 27 9 32 9C40 9 48 13 45 32C44 22 42 18 32 17C25 17 21 21 19 30Z", fill=hair))
        out.append(path("M19 30C18 38 20 44 24 46L22 28Z", fill=hair))
        out.append(path("M45 30C46 38 44 44 40 46L42 28Z", fill=hair))
    else:
        out.append(path("M21 22C21 14 27 12 32 12C37 12 43 14 43 22L43 24L21 24Z", fill="#1A1A1A"))
        out.append(rect(17, 22, 30, 4, 2, fill="#1A1A1A"))
        out.append(rect(21, 19, 22, 3, fill=GOLD))
    out.append(circle(28, 27, 1.4, fill="#2A1A10"))
    out.append(circle(36, 27, 1.4, fill="#2A1A10"))
    out.append(path("M28 32Q32 35 36 32", stroke="#7A3A2A", width=1.5))
    out.append(circle(32, 32, 30, stroke=ring, width=3))
    for e in out:
        doc.add(e)
    return doc.text()


def avatar_ring():
    doc = Doc(76, 76)
    doc.add(circle(38, 40, 36, fill="#000000", opacity=0.45))
    doc.add(circle(38, 38, 36, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=1.5))
    doc.add(circle(38, 38, 32, fill="#1A1A1A"))
    return doc.text()


def cards_icon():
    doc = Doc(64, 64)
    for k, (suit, a) in enumerate([("spades", -16), ("hearts", 0), ("clubs", 16)]):
        card = (rect(-13, -19, 26, 38, 4, fill="#FFFFFF", stroke="#555555", width=1) +
                path(transform_d(PIP[suit], 0, 2, 0.17), fill=V1_COLOUR[suit]))
        doc.add(group(card, "translate(32 52) rotate(%s) translate(0 -22)" % num(a)))
    return doc.text()


def calendar_icon():
    doc = Doc(64, 64)
    doc.add(rect(8, 12, 48, 44, 6, fill="#FFFFFF", stroke="#6E4A0C", width=2))
    doc.add(rect(8, 12, 48, 13, 6, fill="#D9302C"))
    doc.add(rect(8, 19, 48, 6, fill="#D9302C"))
    doc.add(rect(18, 6, 5, 12, 2.5, fill="#6E4A0C"))
    doc.add(rect(41, 6, 5, 12, 2.5, fill="#6E4A0C"))
    doc.add(path(text_path("7", 32, 51, 24, "sans"), fill="#1A1A1A"))
    return doc.text()


def medal(colour):
    doc = Doc(24, 24)
    doc.add(circle(12, 12, 11, fill=colour, stroke="#3A2205", width=1.2))
    doc.add(circle(12, 12, 7.5, stroke="#FFFFFF", width=1, stroke_opacity=0.6))
    return doc.text()


def menu_band():
    """The menu's bottom band: dark wine with a gold trim along its top edge."""
    doc = Doc(1136, 84)
    fill = doc.linear([(0, "#3A0A10"), (0.15, "#24060A"), (1, "#080102")])
    trim = doc.linear([(0, "#A8741A"), (0.5, "#FFF3A6"), (1, "#A8741A")], 0, 0, 1, 0)
    doc.add(rect(0, 0, 1136, 84, fill=fill))
    doc.add(rect(0, 0, 1136, 3, fill=trim))
    doc.add(rect(0, 4, 1136, 1, fill="#FFFFFF", opacity=0.12))
    return doc.text()


def offline_cover(w, h):
    doc = Doc(w, h)
    doc.add(rect(2, 2, w - 4, h - 6, 18, fill="#000000", opacity=0.72))
    return doc.text()


PICTURES = {
    "mm_card_%s.svg" % k: (lambda k=k: card_panel(CARD_STYLES[k][0], CARD_STYLES[k][1], CARD_STYLES[k][2],
                                                   CARD_STYLES[k][3])) for k in CARD_STYLES
}
PICTURES.update({
    "mm_fan_jacks.svg": lambda: card_fan([("J", "spades", False), ("Q", "hearts", False), ("K", "clubs", False),
                                           ("A", "diamonds", False)]),
    "mm_fan_deuces.svg": lambda: card_fan([("2", "hearts", True), ("2", "clubs", True), ("2", "diamonds", True),
                                            ("2", "spades", True)]),
    "mm_fan_classics.svg": lambda: card_fan([("10", "hearts", False), ("J", "spades", False), ("Q", "diamonds", False),
                                              ("K", "clubs", False), ("A", "hearts", False)], 150, 110, 10),
    "mm_band.svg": menu_band,
    "mm_offline_cover_250x360.svg": lambda: offline_cover(250, 360),
    "mm_medal_gold.svg": lambda: medal("#F2C640"),
    "mm_medal_silver.svg": lambda: medal("#C9CED6"),
    "mm_medal_bronze.svg": lambda: medal("#C8803A"),
    "avatar_ring.svg": avatar_ring,
    "icon_cards.svg": cards_icon,
    "icon_calendar.svg": calendar_icon,
})
PICTURES.update({"avatar_%d.svg" % n: (lambda n=n: avatar(n)) for n in range(1, 16)})


# ---- symbols ----

def play_pill(y, text="PLAY"):
    return [pic("play_bg", "btn_green_140x44.svg", -70, y - 22, 140, 44, mouseEnabled=False),
            label(-66, y - 1.5, 132, 20, text)]


def game_card(key, title, subtitle, fan):
    w, h = CARD_STYLES[key][0], CARD_STYLES[key][1]
    return centred(w, h, "mm_card_%s.svg" % key, [
        pic("fan", fan, -w / 2, -h / 2 + 36, w, w * 0.75, mouseEnabled=False),
        label(-w / 2 + 8, 50, w - 16, 24, title[0], GOLD_TEXT, name="title"),
        label(-w / 2 + 8, 78, w - 16, 24, title[1], GOLD_TEXT, name="title2"),
        label(-w / 2 + 8, 106, w - 16, 13, subtitle, WHITE, name="subtitle")] + play_pill(h / 2 - 36))


def tournament_card():
    w, h = 250, 360
    kids = [
        pic("trophy", "icon_trophy.svg", -34, -h / 2 + 14, 68, 68, mouseEnabled=False),
        label(-w / 2 + 8, -h / 2 + 96, w - 16, 24, "TOURNAMENT", GOLD_TEXT, name="title"),
        label(-w / 2 + 8, -h / 2 + 120, w - 16, 12, "TOP PLAYERS", "#D9C8FF", name="top_label"),
    ]
    for i, m in enumerate(["gold", "silver", "bronze"]):
        y = -h / 2 + 146 + 26 * i
        kids.append(pic("medal%d" % (i + 1), "mm_medal_%s.svg" % m, -100, y - 11, 22, 22, mouseEnabled=False))
        kids.append(txt("tf_player%d_txt" % (i + 1), -72, 0, 176, 15, "---", WHITE, "left", cy=y))
    kids += [
        pic("pool_bg", "pill_210x34.svg", -105, 40, 210, 34, mouseEnabled=False),
        label(-100, 32, 200, 11, "PRIZE POOL", "#D9C8FF", name="pool_label"),
        txt("Prize_txt", -100, 0, 200, 20, "0", GOLD_TEXT, cy=57),
        pic("clock", "icon_clock.svg", -96, 84, 20, 20, mouseEnabled=False),
        txt("timer_txt", -72, 0, 170, 17, "00:00:00", WHITE, "left", cy=94),
        inst("gauge_date_tournament", "RIZUZOR_gauge_tournament_date", -100, 118),
        inst("BTN_ENTER_TOURNAMENT", "MM_badge_enter_tournament", 0, h / 2 - 34),
        inst("BTN_NO_INTERNET_TOURNA", "MM_cover_no_internet", 0, 0, visible=False),
    ]
    return centred(w, h, "mm_card_tournament.svg", kids, cls="Tournament_gameplay_menu")


def clover_card():
    w, h = 250, 220
    kids = [
        pic("clover", "icon_clover.svg", -w / 2 + 12, -h / 2 + 12, 56, 56, mouseEnabled=False),
        label(-w / 2 + 70, -h / 2 + 32, 170, 22, "LUCKY", GOLD_TEXT, "left", name="title"),
        label(-w / 2 + 70, -h / 2 + 56, 170, 22, "CLOVER", GOLD_TEXT, "left", name="title2"),
        txt("sup_info_part_1_txt", -w / 2 + 10, 0, w - 20, 14, "Collect Clovers to", WHITE, cy=-16),
        txt("sup_info_part_2_txt", -w / 2 + 10, 0, w - 20, 17, "UNLOCK CLOVER GAME", GOLD_TEXT, cy=4),
    ]
    # track, mask and bar lowered under the captions; the code finds the mask and the bar here
    for g in gauge(200, 22, "green", "BAR_LVL_CLOVER", "Gauge_clover_Mask", 0.8, x0=-100):
        g = dict(g)
        g["y"] = g.get("y", 0) + 38
        kids.append(g)
    kids += [
        txt("Clover_amount_txt", -60, 0, 120, 15, "0/250", WHITE, cy=38, visible=False),
        sprite("clover_txt_container", -70, 19.6, mouseEnabled=False),  # the picture lies 10 in
        inst("more_chance_win", "MM_badge_more_chance", 0, h / 2 - 30),
        inst("ready_go", "MM_badge_ready_go", 0, h / 2 - 30, visible=False),
    ]
    return centred(w, h, "mm_card_clover.svg", kids, cls="clover_lucky_gamecopy")


def classics_card():
    w, h = 250, 120
    return centred(w, h, "mm_card_classics.svg", [
        pic("fan", "mm_fan_classics.svg", -w / 2 + 4, -h / 2 + 6, 120, 88, mouseEnabled=False),
        label(-8, -20, 130, 20, "ALL", WHITE, name="title"),
        label(-8, 4, 130, 20, "CLASSICS", GOLD_TEXT, name="title2"),
        label(-8, 28, 130, 12, "18 MORE GAMES", WHITE, name="subtitle")])


def menu_box():
    # content box, origin at its centre: three columns of cards and a stacked right column
    return sym(960, 360, (480, 180), children=[
        inst("btn_tournament", "Tournament_gameplay_menu", -355, 0),
        inst("btn_jack_or_better", "MM_card_jack_or_better", -110, 0),
        inst("btn_deuces_wild", "MM_card_deuces_wild", 110, 0),
        inst("btn_lucky_clover", "clover_lucky_gamecopy", 355, -70),
        inst("btn_all_classics", "MM_btn_all_classics", 355, 120),
        inst("Notif_Claim_Game", "MM_notif_claim", 440, 64),
    ])


def avatar_widget():
    # origin at its centre; the avatar picture goes to `position_avatar_icon`
    return centred(300, 76, "pill_300x76.svg", [
        pic("ring", "avatar_ring.svg", -148, -38, 76, 76, mouseEnabled=False),
        sprite("position_avatar_icon", -110, 0, [box("anchor", -32, -32, 64, 64, "#FFFFFF", 0.2)], visible=False),
        pic("star", "icon_star.svg", -66, -30, 28, 28, mouseEnabled=False),
        txt("LVL_amount_txt", -36, 0, 110, 15, "Lvl 1", GOLD_TEXT, "left", cy=-16),
        txt("tf_name_avatar_txt", -66, 0, 200, 17, "Player", WHITE, "left", cy=6),
        inst("gauge_date_tournament", "Profil_player_mini_level_gauge", -66, 26),
    ], cls="profil_avatar_user_widget_563")


def gift_button():
    return centred(240, 72, "btn_orange_240x72.svg", [
        pic("icon", "icon_gift.svg", -114, -30, 56, 56, mouseEnabled=False),
        txt("info_txt", -56, 0, 164, 14, "next in:", WHITE, cy=-16, glow=SOFT_GLOW, mouseEnabled=False),
        txt("countdown_txt", -56, 0, 164, 22, "03:00:00", WHITE, cy=7, glow=SOFT_GLOW, mouseEnabled=False),
        label(-56, 24, 164, 10, "FREE GIFT", "#FFF3A6", name="caption")])


def band_button(colour, w, icon, caption, text_name=None, text="", text_size=15):
    kids = [pic("icon", icon, -w / 2 + 8, -22, 44, 44, mouseEnabled=False)]
    if text_name:
        kids.append(label(-w / 2 + 54, -13, w - 60, 11, caption, "#FFF3A6", name="caption"))
        kids.append(txt(text_name, -w / 2 + 54, 0, w - 60, text_size, text, WHITE, cy=6, glow=SOFT_GLOW,
                        mouseEnabled=False))
    else:
        kids.append(label(-w / 2 + 54, -1.5, w - 60, 15, caption, WHITE, name="caption"))
    return centred(w, 64, "btn_%s_%dx64.svg" % (colour, w), kids)


def piggy_button():
    return centred(230, 64, "btn_pink_230x64.svg", [
        pic("icon", "icon_pig.svg", -110, -24, 48, 48, mouseEnabled=False),
        txt("Piggy_amount_txt", -60, 0, 90, 17, "0", WHITE, "left", cy=-11, glow=SOFT_GLOW, mouseEnabled=False),
        label(-60, 12, 90, 10, "PIGGY BANK", "#FFE0EA", "left", name="caption"),
        pic("price_bg", "btn_gold_80x36.svg", 26, -18, 80, 36, mouseEnabled=False),
        txt("price_piggy_bank_txt", 28, 0, 76, 15, "€ buy", "#4A2A00", cy=-1.5, glow=None, mouseEnabled=False)])


def cash_gauge():
    return centred(290, 56, "pill_290x56.svg", [
        pic("coin", "icon_coin.svg", -140, -22, 44, 44, mouseEnabled=False),
        txt("Cash_amount_txt", -92, 0, 140, 24, "0.00", GOLD_TEXT, "left", cy=0),
        inst("BTN_IAP", "MM_btn_shop", 94, 0)])


def menu():
    return sym(W, H, (0, 0), cls="POPUP_gameplay_selector", children=[
        box("bg_shield", 0, 0, W, H, "#120205", 1),
        inst("Logo_Horirontal", "MM_logo", W / 2, 6),
        inst("UI_box", "MM_UI_box", W / 2, 322),
        inst("Bottom_band", "MM_bottom_band", 0, H),
        inst("BTN_gift_coin", "MM_btn_gift_coin", W - 132, 46),
        inst("BTN_COLLECTION", "MM_btn_collection", 596, H - 42),
        inst("BTN_bonus_connect", "MM_btn_bonus_connect", 770, H - 42),
        inst("BTN_piggy_bank", "MM_btn_piggy_bank", 1009, H - 42),
        inst("BOX_Cash_Gauge_MM", "MM_box_cash_gauge", 225, H - 42),
        inst("BTN_Settings", "MM_btn_settings", 40, H - 42),
        inst("BTN_Widget_avatar", "profil_avatar_user_widget_563", 162, 48),
    ])


def first_use_screen():
    return sym(W, H, (0, 0), cls="popup_app_presentation_slides", children=[
        inst("BG_Splash_Screen_connect", "BG_Splash_Screen_connect"),
        backdrop(),
        inst("popup_term_service_FTUX", "popup_term_service_FTUX_613", W / 2, H / 2),
        inst("popup_ads_consent_FTUX", "popup_ads_notice_615", W / 2, H / 2, visible=False),
    ])


def terms_box():
    w, h = 600, 300
    return centred(w, h, "panel_600x300.svg", [
        label(-w / 2 + 20, -h / 2 + 56, w - 40, 30, "WELCOME!", GOLD_TEXT, name="title"),
        txt("Term_of_Service_txt", -w / 2 + 40, -h / 2 + 86, w - 80, 19, "", WHITE, multiline=True, h=120,
            leading=5, glow=None),
        inst("btn_accept_terms", "BTN_accept_terms", 0, h / 2 - 58),
    ], cls="popup_term_service_FTUX_613")


def ads_box():
    w, h = 560, 300
    return centred(w, h, "panel_560x300.svg", [
        label(-w / 2 + 20, -h / 2 + 40, w - 40, 26, "PERSONALISED ADS", GOLD_TEXT, name="title"),
        txt("ads_notice_txt", -w / 2 + 36, -h / 2 + 74, w - 72, 17,
            "We show ads to keep the game free. May we use your data to make them more relevant?", WHITE,
            multiline=True, h=90, glow=None),
        inst("btn_agree_ads_perso", "BTN_agree_ads_perso", -110, h / 2 - 56),
        inst("btn_decline_ads_perso", "BTN_decline_ads_perso", 110, h / 2 - 56),
    ], cls="popup_ads_notice_615")


def lobby_symbols():
    out = {}
    out["POPUP_gameplay_selector"] = menu()
    out["MM_logo"] = sym(440, 107, (220, 0), "splash_title.svg")
    out["MM_UI_box"] = menu_box()
    out["MM_bottom_band"] = sym(W, 84, (0, 84), "mm_band.svg")
    out["MM_card_jack_or_better"] = game_card("jack_or_better", ("JACKS", "OR BETTER"), "CLASSIC POKER", "mm_fan_jacks.svg")
    out["MM_card_deuces_wild"] = game_card("deuces_wild", ("DEUCES", "WILD"), "ALL 2s ARE WILD", "mm_fan_deuces.svg")
    out["Tournament_gameplay_menu"] = tournament_card()
    out["MM_badge_enter_tournament"] = button("green", 150, 44, "ENTER", size=20)
    out["MM_cover_no_internet"] = centred(250, 360, "mm_offline_cover_250x360.svg", [
        pic("icon", "icon_nowifi.svg", -36, -60, 72, 72, mouseEnabled=False),
        label(-110, 40, 220, 18, "NO INTERNET", WHITE, name="caption")])
    out["clover_lucky_gamecopy"] = clover_card()
    out["MM_badge_more_chance"] = button("orange", 200, 40, "MORE CHANCES TO WIN!", size=13)
    out["MM_badge_ready_go"] = button("green", 200, 40, "READY, GO!", size=18)
    out["MM_btn_all_classics"] = classics_card()
    out["MM_notif_claim"] = button("red", 90, 32, "CLAIM!", size=15)
    out["MM_btn_gift_coin"] = gift_button()
    out["MM_btn_collection"] = band_button("blue", 160, "icon_cards.svg", "COLLECTION")
    out["MM_btn_bonus_connect"] = band_button("purple", 170, "icon_calendar.svg", "DAILY BONUS", "countdown_txt",
                                              "00:00:00")
    out["MM_btn_piggy_bank"] = piggy_button()
    out["MM_box_cash_gauge"] = cash_gauge()
    out["MM_btn_shop"] = button("green", 80, 40, "SHOP", size=17)
    out["MM_btn_settings"] = round_button("grey", 56, "icon_gear.svg")
    out["profil_avatar_user_widget_563"] = avatar_widget()
    out["Profil_player_mini_level_gauge"] = sym(150, 12, (0, 6), children=gauge(150, 12, "gold", "BAR", "Mask", 0.3))
    for n in range(1, 16):
        out["avatar_icon_%d" % n] = centred(64, 64, "avatar_%d.svg" % n)
    out["popup_app_presentation_slides"] = first_use_screen()
    out["BG_Splash_Screen_connect"] = sym(tables.FW, tables.FH, (tables.EX, tables.EY), "bg_style_mmenu.svg", [
        pic("title", "splash_title.svg", 268, 0, 600, 146, mouseEnabled=False),
        pic("cards", "splash_cards.svg", 418, 500, 300, 172, mouseEnabled=False)])
    out["popup_term_service_FTUX_613"] = terms_box()
    out["BTN_accept_terms"] = button("green", 220, 64, "PLAY", size=30)
    out["popup_ads_notice_615"] = ads_box()
    out["BTN_agree_ads_perso"] = button("green", 180, 56, "AGREE", size=22)
    out["BTN_decline_ads_perso"] = button("grey", 180, 56, "NO, THANKS", size=18)
    return out


ROLES = {
    "POPUP_gameplay_selector": 'main menu "popup_gameplay_selector" (the code adds `Sprite_Bg` and lays the pieces out)',
    "MM_logo": "menu `Logo_Horirontal`; origin top-centre",
    "MM_UI_box": "menu `UI_box`: the game cards; origin at its centre",
    "MM_bottom_band": "menu `Bottom_band`; origin bottom-left (the code stretches it over the stage width)",
    "MM_card_jack_or_better": "content box `btn_jack_or_better`",
    "MM_card_deuces_wild": "content box `btn_deuces_wild`",
    "Tournament_gameplay_menu": "content box `btn_tournament`: `tf_player1_txt`..`3`, `Prize_txt`, `timer_txt`, "
                                "`gauge_date_tournament`, `BTN_ENTER_TOURNAMENT`, `BTN_NO_INTERNET_TOURNA`",
    "MM_badge_enter_tournament": "tournament card `BTN_ENTER_TOURNAMENT`",
    "MM_cover_no_internet": "tournament card `BTN_NO_INTERNET_TOURNA` (hidden)",
    "clover_lucky_gamecopy": "content box `btn_lucky_clover`: `BAR_LVL_CLOVER`, `Gauge_clover_Mask`, `Clover_amount_txt` "
                             "(hidden), `clover_txt_container`, `more_chance_win`, `ready_go`, `sup_info_part_1_txt`, "
                             "`sup_info_part_2_txt`",
    "MM_badge_more_chance": "clover card `more_chance_win`", "MM_badge_ready_go": "clover card `ready_go`",
    "MM_btn_all_classics": "content box `btn_all_classics`", "MM_notif_claim": "content box `Notif_Claim_Game`",
    "MM_btn_gift_coin": "menu `BTN_gift_coin`: `info_txt`, `countdown_txt`",
    "MM_btn_collection": "menu `BTN_COLLECTION`",
    "MM_btn_bonus_connect": "menu `BTN_bonus_connect`: `countdown_txt`",
    "MM_btn_piggy_bank": "menu `BTN_piggy_bank`: `Piggy_amount_txt`, `price_piggy_bank_txt`",
    "MM_box_cash_gauge": "menu `BOX_Cash_Gauge_MM`: `Cash_amount_txt`, shop button `BTN_IAP`",
    "MM_btn_shop": "cash gauge `BTN_IAP`", "MM_btn_settings": "menu `BTN_Settings`",
    "profil_avatar_user_widget_563": "menu `BTN_Widget_avatar`: `LVL_amount_txt`, `tf_name_avatar_txt`, "
                                     "`position_avatar_icon` (hidden anchor at the picture's centre), "
                                     "`gauge_date_tournament`",
    "Profil_player_mini_level_gauge": "the widget's star gauge, `BAR` masked by `Mask`",
    "popup_app_presentation_slides": 'first-use screen "Popup_presentation_Slides": `BG_Splash_Screen_connect`, '
                                     "`bg_black_transparent`, `popup_term_service_FTUX`, `popup_ads_consent_FTUX`",
    "BG_Splash_Screen_connect": "first-use screen's full picture",
    "popup_term_service_FTUX_613": "terms box: `Term_of_Service_txt` (HTML), `btn_accept_terms`",
    "BTN_accept_terms": "terms box PLAY button",
    "popup_ads_notice_615": "consent box (hidden): `btn_agree_ads_perso`, `btn_decline_ads_perso`",
    "BTN_agree_ads_perso": "consent box button", "BTN_decline_ads_perso": "consent box button",
}
for _n in range(1, 16):
    ROLES["avatar_icon_%d" % _n] = "player avatar %d (origin at its centre)" % _n
