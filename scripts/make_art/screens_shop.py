"""The shop and the ad screens, laid out for the 1136 x 640 design: the shop box with its six
coin-pack bars (two special bars with a ribbon), the free-coins, gift and no-ads buttons on the
left panel, the hostess with her speech bubble, the pack icons, the grant notice, the ad-break
overlay with its spinner and the no-more-ads notice. Child names are those the code addresses;
the code places the bars, icons and notices itself."""
from glyphs import text_path
from svg import Doc, rect, circle, ellipse, path, star_d
from cards import GOLD
from icons import coin, pig, joker_chip
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, modal_box, backdrop, GOLD_TEXT, WHITE

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
SOFT_GLOW = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}
BOX_W, BOX_H = 920, 560
PANEL_X, PANEL_Y, PANEL_W = -440, -214, 240
BAR_W, BAR_H = 600, 70
PANEL_H = 6 * BAR_H + 5 * 5


# ---- pictures ----

def shop_box():
    """Red felt under a gold frame, a gold title plate on top."""
    doc = Doc(BOX_W, BOX_H)
    felt = doc.radial([(0, "#A3142A"), (0.7, "#5E0812"), (1, "#34030A")], 0.5, 0.4, 0.75)
    frame = doc.linear(GOLD_GRAD)
    sheen = doc.linear([(0, "#FFFFFF", 0.14), (1, "#FFFFFF", 0)])
    doc.add(rect(3, 7, BOX_W - 6, BOX_H - 7, 26, fill="#000000", opacity=0.5))
    doc.add(rect(3, 3, BOX_W - 6, BOX_H - 8, 26, fill=felt, stroke=frame, width=6))
    doc.add(rect(8, 8, BOX_W - 16, 70, 22, fill=sheen))
    doc.add(rect(14.5, 14.5, BOX_W - 29, BOX_H - 35, 18, stroke="#FFF3A6", width=1.2, stroke_opacity=0.5))
    plate = doc.linear([(0, "#FFF6B0"), (0.5, "#E0A21A"), (1, "#7A4E0A")])
    doc.add(rect(BOX_W / 2 - 130, -2, 260, 56, 16, fill=plate, stroke="#5A3A05", width=2))
    doc.add(path(text_path("SHOP", BOX_W / 2, 42, 40, "sans"), fill="#4A1A00"))
    return doc.text()


def side_panel():
    """Green felt with a thin gold line, under the two reward buttons."""
    doc = Doc(PANEL_W, PANEL_H)
    felt = doc.radial([(0, "#1F7A3A"), (1, "#08361A")], 0.5, 0.35, 0.8)
    doc.add(rect(1.5, 1.5, PANEL_W - 3, PANEL_H - 3, 16, fill=felt, stroke="#F2C640", width=2.5))
    doc.add(rect(8.5, 8.5, PANEL_W - 17, PANEL_H - 17, 11, stroke="#FFF3A6", width=1, stroke_opacity=0.35))
    return doc.text()


def bar(special):
    """A coin-pack bar: a dark glossy plate with a round icon spot at its left end; the special
    bar is framed in bright gold over red."""
    doc = Doc(BAR_W, BAR_H)
    if special:
        body = doc.linear([(0, "#7A1020"), (1, "#3A040C")])
        edge, line_w = doc.linear(GOLD_GRAD), 3.5
    else:
        body = doc.linear([(0, "#2A2A34"), (1, "#0C0C12")])
        edge, line_w = "#C8A040", 2
    gloss = doc.linear([(0, "#FFFFFF", 0.18), (1, "#FFFFFF", 0)])
    doc.add(rect(1.5, 3, BAR_W - 3, BAR_H - 3, 14, fill="#000000", opacity=0.4))
    doc.add(rect(1.5, 1.5, BAR_W - 3, BAR_H - 4, 14, fill=body, stroke=edge, width=line_w))
    doc.add(rect(6, 4, BAR_W - 12, (BAR_H - 8) * 0.42, 10, fill=gloss))
    spot = doc.radial([(0, "#FFF3A6", 0.45), (1, "#FFF3A6", 0)])
    doc.add(circle(33, BAR_H / 2, 30, fill=spot))
    return doc.text()


def ribbon():
    doc = Doc(110, 56)
    fill = doc.linear([(0, "#FFF6B0"), (0.5, "#F2C640"), (1, "#A8741A")])
    doc.add(path("M6 4L104 4L96 28L104 52L6 52L14 28Z", fill=fill, stroke="#5A3A05", width=2))
    return doc.text()


def coin_pile(count):
    """Coins heaped in a pile: one coin for the smallest pack, a tall heap for the largest."""
    doc = Doc(64, 64)
    spots = [(32, 36, 18), (22, 42, 14), (42, 42, 14), (32, 24, 13), (16, 30, 11), (48, 30, 11),
             (32, 48, 12), (20, 16, 9), (44, 16, 9), (32, 10, 9)]
    chosen = spots[:count]
    glow = doc.radial([(0, "#FFF3A6", 0.6), (1, "#FFF3A6", 0)])
    doc.add(ellipse(32, 34, 30, 28, fill=glow))
    for cx, cy, r in sorted(chosen, key=lambda s: s[1]):
        doc.add(coin(doc, cx, cy, r))
    if count >= 8:
        doc.add(path(star_d(52, 12, 9, 3.5), fill="#FFFFFF", opacity=0.9))
    return doc.text()


def pig_icon():
    doc = Doc(64, 64)
    doc.add(pig(doc))
    doc.add(coin(doc, 30, 14, 9))
    return doc.text()


def joker_icon():
    doc = Doc(64, 64)
    doc.add(joker_chip(doc))
    return doc.text()


def video_icon():
    doc = Doc(64, 64)
    screen = doc.linear([(0, "#5AD0FF"), (1, "#1A5AA8")])
    doc.add(rect(4, 12, 56, 40, 8, fill=screen, stroke="#FFFFFF", width=3))
    doc.add(path("M26 22L44 32L26 42Z", fill="#FFFFFF"))
    return doc.text()


def noads_icon():
    doc = Doc(64, 64)
    doc.add(circle(32, 32, 27, fill="#FFFFFF", stroke="#C8283A", width=6))
    doc.add(path(text_path("AD", 32, 42, 26, "sans"), fill="#2A2A2A"))
    doc.add(path("M13 13L51 51", stroke="#C8283A", width=6, extra=' stroke-linecap="round"'))
    return doc.text()


def hostess():
    """The hostess who speaks the no-ads bubble: a croupier in a red waistcoat, waist up."""
    doc = Doc(220, 260)
    skin = doc.linear([(0, "#F8D8BC"), (1, "#E0A882")])
    hair = doc.linear([(0, "#5A2A10"), (1, "#2A1206")])
    vest = doc.linear([(0, "#C8283A"), (1, "#6E0A14")])
    doc.add(ellipse(110, 92, 52, 62, fill=hair))
    doc.add(path("M40 260C44 196 72 170 110 170C148 170 176 196 180 260Z", fill="#FFFFFF"))
    doc.add(path("M58 260C62 206 80 186 98 182L110 230L122 182C140 186 158 206 162 260Z", fill=vest))
    doc.add(path("M100 178L110 196L120 178Z", fill="#1A1A1A"))
    doc.add(rect(100, 140, 20, 34, 8, fill=skin))
    doc.add(ellipse(110, 104, 36, 42, fill=skin))
    doc.add(path("M72 96C74 60 98 52 110 52C128 52 148 62 148 96C136 78 118 72 100 76C88 80 78 88 72 96Z", fill=hair))
    doc.add(ellipse(96, 106, 4, 5, fill="#2A1A10"))
    doc.add(ellipse(124, 106, 4, 5, fill="#2A1A10"))
    doc.add(path("M98 126Q110 136 122 126", stroke="#A8303A", width=3, extra=' stroke-linecap="round"'))
    doc.add(ellipse(90, 118, 6, 3.5, fill="#F08A8A", opacity=0.5))
    doc.add(ellipse(130, 118, 6, 3.5, fill="#F08A8A", opacity=0.5))
    return doc.text()


def bubble():
    doc = Doc(330, 150)
    fill = doc.linear([(0, "#FFFFFF"), (1, "#F0E6C8")])
    doc.add(path("M20 4L310 4Q326 4 326 20L326 104Q326 120 310 120L70 120L30 146L40 120L20 120Q4 120 4 104"
                 "L4 20Q4 4 20 4Z", fill=fill, stroke="#A8741A", width=3))
    return doc.text()


PICTURES = {
    "iap_box_920x560.svg": shop_box,
    "iap_side_panel.svg": side_panel,
    "iap_bar_normal.svg": lambda: bar(False),
    "iap_bar_special.svg": lambda: bar(True),
    "iap_ribbon.svg": ribbon,
    "iap_icon_pig.svg": pig_icon,
    "iap_icon_joker.svg": joker_icon,
    "iap_icon_video.svg": video_icon,
    "iap_icon_noads.svg": noads_icon,
    "iap_hostess.svg": hostess,
    "iap_bubble.svg": bubble,
}
for _n, _count in zip(range(1, 7), (10, 8, 6, 4, 2, 1)):
    PICTURES["iap_icon_value_%d.svg" % _n] = (lambda c: lambda: coin_pile(c))(_count)


# ---- symbols ----

def bar_symbol(special):
    art = "iap_bar_special.svg" if special else "iap_bar_normal.svg"
    kids = [
        txt("Title_txt", 76, 0, 230, 28, "0", GOLD_TEXT, "left", cy=24, mouseEnabled=False),
        txt("Desc_txt", 76, 0, 230, 15, "", WHITE, "left", cy=52, glow=SOFT_GLOW, mouseEnabled=False),
        inst("BTN_BUY", "IAP_btn_buy", 518, 35),
        txt("prize_txt", 448, 0, 140, 22, "", WHITE, cy=33, mouseEnabled=False),
    ]
    if special:
        kids.insert(2, pic("ribbon", "iap_ribbon.svg", 300, 7, 110, 56, mouseEnabled=False))
        kids.insert(3, txt("flag_box_txt", 312, 13, 86, 14, "", "#4A1A00", multiline=True, h=44, glow=None,
                           mouseEnabled=False))
    return sym(BAR_W, BAR_H, (0, 0), art, kids)


def reward_button(name_txt, caption, icon, colour, text=""):
    kids = [pic("icon", icon, -100, -30, 60, 60, mouseEnabled=False),
            label(-36, -14, 136, 17, caption, WHITE, name="caption")]
    kids += [txt(n, -36, 0, 136, s, text, GOLD_TEXT, cy=cy, glow=SOFT_GLOW, mouseEnabled=False) for n, s, cy in name_txt]
    return centred(220, 96, "btn_%s_220x96.svg" % colour, kids)


def shop_screen():
    return sym(W, H, (0, 0), cls="POPUP_IAP", children=[
        backdrop(),
        sprite("BG_IAP_UIBOX", W / 2, H / 2, [
            pic("bg_box", "iap_box_920x560.svg", -BOX_W / 2, -BOX_H / 2, BOX_W, BOX_H, mouseEnabled=False),
            sprite("BG_ADS_GIFT_FEATURE", PANEL_X, PANEL_Y, [
                pic("felt", "iap_side_panel.svg", 0, 0, PANEL_W, PANEL_H, mouseEnabled=False)]),
            inst("BTN_video_ads", "IAP_btn_video_ads", PANEL_X + PANEL_W / 2, PANEL_Y + 80),
            inst("BTN_gift_box", "IAP_btn_gift_box", PANEL_X + PANEL_W / 2, PANEL_Y + 210),
            inst("BTN_no_more_ads", "IAP_btn_no_more_ads", PANEL_X + PANEL_W / 2, PANEL_Y + 360),
        ]),
        inst("Btn_IAP_Close", "BTN_close", W / 2 + BOX_W / 2, H / 2 - BOX_H / 2),
        inst("GIRL_SPEAK", "IAP_girl_speak", 0, H, visible=False),
    ])


def girl_speak():
    return sym(520, 260, (0, 260), children=[
        pic("hostess", "iap_hostess.svg", 0, -260, 220, 260),
        pic("bubble", "iap_bubble.svg", 180, -240, 330, 150),
        txt("speech", 198, -226, 294, 19, "Any purchase in the shop\nremoves the ad breaks for good!", "#3A2205",
            multiline=True, h=80, glow=None, mouseEnabled=False),
    ])


def purchased_notice():
    return sym(W, H, (0, 0), cls="POPUP_purchased_iap", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, modal_box(520, 300, "THANK YOU!") + [
            label(-240, -72, 480, 19, "Added to your account:", WHITE, name="caption"),
            txt("coin_amount_txt", -40, 0, 280, 44, "0", GOLD_TEXT, "left", cy=6),
            inst("Btn_Settings_Close", "BTN_iap_collect", 0, 100)])])


def ad_break():
    return sym(W, H, (0, 0), cls="POPUP_circle_loader_screen", children=[
        backdrop(),
        inst("Circle_anim", "icon_rotate_loading", W / 2, H / 2),
        txt("msg_txt", W / 2 - 200, H / 2 - 14, 400, 26, "Please wait...", GOLD_TEXT, mouseEnabled=False),
        txt("count_txt", W / 2 - 200, H / 2 + 20, 400, 30, "15", WHITE, mouseEnabled=False),
    ])


def no_more_ads_notice():
    return sym(W, H, (0, 0), cls="POPUP_NO_MORE_ADS_INFO", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, modal_box(540, 300, "NO MORE ADS?") + [
            pic("icon", "iap_icon_noads.svg", -230, -70, 80, 80, mouseEnabled=False),
            txt("info", -130, -72, 350, 19, "Make any purchase in the shop and the ad breaks are gone for good.",
                WHITE, "left", multiline=True, h=84, glow=None, mouseEnabled=False),
            inst("Btn_close_ok", "BTN_ok_no_more_ads", 0, 96)]),
        inst("Btn_info_Close", "BTN_close", W / 2 + 270, H / 2 - 150),
    ])


def shop_symbols():
    out = {}
    out["POPUP_IAP"] = shop_screen()
    out["Bar_iap_special_prize"] = bar_symbol(True)
    out["Bar_iap_normal_prize"] = bar_symbol(False)
    out["IAP_btn_buy"] = centred(140, 50, "btn_green_140x50.svg")
    out["BTN_IAP_item_buy"] = centred(140, 50, "btn_green_140x50.svg", [
        txt("currency_symbol_txt", -60, 0, 30, 20, "€", WHITE, cy=-1.5, mouseEnabled=False),
        txt("pricing_txt", -30, 0, 90, 20, "buy", WHITE, cy=-1.5, mouseEnabled=False)])
    out["IAP_btn_video_ads"] = reward_button([("coin_ad_reward_txt", 26, 14)], "FREE COINS", "iap_icon_video.svg", "blue",
                                             "250")
    out["IAP_btn_gift_box"] = reward_button([("info_txt", 14, 2), ("countdown_txt", 22, 24)], "FREE GIFT",
                                            "icon_gift.svg", "purple")
    out["IAP_btn_no_more_ads"] = button("grey", 200, 56, "NO ADS?", size=20, icon=None)
    out["IAP_girl_speak"] = girl_speak()
    for n in range(1, 7):
        out["iap_icon_value_%d" % n] = centred(64, 64, "iap_icon_value_%d.svg" % n)
    out["iap_icon_value_piggy"] = centred(64, 64, "iap_icon_pig.svg")
    out["iap_icon_value_joker"] = centred(64, 64, "iap_icon_joker.svg")
    out["POPUP_purchased_iap"] = purchased_notice()
    out["BTN_iap_collect"] = button("green", 200, 60, "COLLECT", size=26)
    out["POPUP_circle_loader_screen"] = ad_break()
    out["POPUP_NO_MORE_ADS_INFO"] = no_more_ads_notice()
    out["BTN_ok_no_more_ads"] = button("green", 180, 56, "OK", size=26)
    return out


ROLES = {
    "POPUP_IAP": 'shop "popup_IAP": `bg_black_transparent`, `BG_IAP_UIBOX`, `Btn_IAP_Close`, `GIRL_SPEAK` (hidden)',
    "Bar_iap_special_prize": "shop bar of rows 0 and 2 (origin top-left): `Title_txt`, `Desc_txt`, `flag_box_txt`, "
                             "`BTN_BUY`, `prize_txt`",
    "Bar_iap_normal_prize": "shop bar of the other rows: `Title_txt`, `Desc_txt`, `BTN_BUY`, `prize_txt`",
    "IAP_btn_buy": "a bar's `BTN_BUY`",
    "BTN_IAP_item_buy": "price button: `pricing_txt`, `currency_symbol_txt`",
    "IAP_btn_video_ads": "shop box `BTN_video_ads`: `coin_ad_reward_txt`",
    "IAP_btn_gift_box": "shop box `BTN_gift_box`: `info_txt`, `countdown_txt`",
    "IAP_btn_no_more_ads": "shop box `BTN_no_more_ads`",
    "IAP_girl_speak": "shop `GIRL_SPEAK`: the hostess and her bubble (origin bottom-left)",
    "iap_icon_value_piggy": "grant notice icon of the piggy bank",
    "iap_icon_value_joker": "grant notice icon of the jokers",
    "POPUP_purchased_iap": 'grant notice "popup_purchased_iap": `UI_box` with `coin_amount_txt` and '
                           "`Btn_Settings_Close`; the code adds the icon `Sprite`",
    "BTN_iap_collect": "grant notice close button",
    "POPUP_circle_loader_screen": 'ad-break overlay "popup_circle_loader_screen": `Circle_anim`, `msg_txt`, `count_txt`',
    "POPUP_NO_MORE_ADS_INFO": 'no-more-ads notice "popup_NO_MORE_ADS_INFO": `UI_box` with `Btn_close_ok`, '
                              "`Btn_info_Close`",
    "BTN_ok_no_more_ads": "no-more-ads notice OK button",
}
for _n in range(1, 7):
    ROLES["iap_icon_value_%d" % _n] = "coin pack icon %d (origin at its centre)" % _n
