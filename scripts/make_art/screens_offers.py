"""The connection-bonus ladder and the gift notice, laid out for the 1136 x 640 design: a dark
gold-framed box over the table, a vertical gold gauge beside seven day arrows with their
amounts, the countdown line and a green claim button; the gift notice with its present and a
way to the shop; the coin-gain notice with its coins, the amount and OK. The code places, scales and fills the pieces itself."""
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, round_button, modal_box, backdrop, \
    GOLD_TEXT, WHITE

W, H = 1136, 640
BOX_W, BOX_H = 600, 420
GAUGE_X, GAUGE_TOP, GAUGE_W, GAUGE_H = -250, -116, 36, 238  # the ladder's vertical gauge
AMOUNTS = ["8", "9.50", "11", "20", "12", "13.50", "30"]   # the ladder's gains, in dollars


def arrow(n):
    """Day n's step: a green arrow plate with the day and its gain, bottom step first."""
    step_h = GAUGE_H / 7
    cy = GAUGE_TOP + GAUGE_H - step_h * (n - 0.5)
    return sprite("arrow_green_D%d" % n, -200, cy, [
        pic("plate", "btn_green_300x30.svg", 0, -15, 300, 30, mouseEnabled=False),
        label(10, 0, 90, 17, "DAY %d" % n, WHITE),
        pic("coin", "icon_coin.svg", 170, -12, 24, 24, mouseEnabled=False),
        label(196, 0, 100, 18, "$" + AMOUNTS[n - 1], GOLD_TEXT, align="left")], mouseEnabled=False)


def day_cell(k):
    """Cell k of the gauge's fill, from the top, in the lower half of the gauge."""
    step_h = GAUGE_H / 7
    return box("fill_%d" % (k + 1), 2, GAUGE_H + step_h * k + 2, GAUGE_W - 4, step_h - 4, "#F2C640", 1.0, radius=10,
               line={"width": 1.5, "color": "#FFF3A6", "alpha": 0.8})


def bonus_box():
    kids = modal_box(BOX_W, BOX_H, "DAILY BONUS") + [
        label(-BOX_W / 2 + 20, -140, BOX_W - 40, 17, "Come back every day: the bonus grows!", WHITE),
        pic("track", "track_%dx%d.svg" % (GAUGE_W + 4, GAUGE_H + 4), GAUGE_X - 2, GAUGE_TOP - 2,
            GAUGE_W + 4, GAUGE_H + 4, mouseEnabled=False),
        box("mask_gauge", GAUGE_X, GAUGE_TOP, GAUGE_W, GAUGE_H),
        # The gauge hangs below its origin: an empty upper half, the gold fill in the lower half,
        # one lit cell a day. The code moves it up by whole sevenths of the mask, so the mask
        # cuts it between two cells, and each cell's rounded corners keep inside the track's
        # round ends.
        sprite("Gauge_yellow", GAUGE_X, GAUGE_TOP - GAUGE_H, [day_cell(k) for k in range(7)], mouseEnabled=False),
    ]
    kids += [arrow(n) for n in range(1, 8)]
    kids += [
        pic("clock", "icon_clock.svg", 130, -70, 90, 90, mouseEnabled=False),
        txt("timer_txt", 100, 0, 170, 18, "--:--:--", GOLD_TEXT, cy=50, mouseEnabled=False),
        inst("BTN_CLAIM", "BTN_bonus_claim", 185, 130),
    ]
    return kids


def gift_box():
    return modal_box(480, 320, "FREE GIFT!") + [
        pic("gift", "icon_gift.svg", -60, -110, 120, 120, mouseEnabled=False),
        txt("message", -210, 20, 420, 20, "Your free gift is ready!\nCollect it in the shop.", WHITE,
            multiline=True, h=54, mouseEnabled=False),
        inst("Btn_close_goto_iap", "BTN_gift_goto_shop", 0, 112)]


def gain_box():
    """The coins just added: a heap of coins, the amount in large gold figures and OK."""
    return modal_box(460, 330, "FREE COINS!") + [
        pic("coins_back", "icon_coin.svg", -76, -102, 70, 70, mouseEnabled=False),
        pic("coins_side", "icon_coin.svg", 8, -100, 66, 66, mouseEnabled=False),
        pic("coin", "icon_coin.svg", -43, -92, 86, 86, mouseEnabled=False),
        txt("coin_gain_txt", -200, 0, 400, 46, "0", GOLD_TEXT, cy=30, mouseEnabled=False),
        label(-200, 72, 400, 17, "added to your cash", WHITE),
        inst("btn_ok_popupGain", "BTN_ok_gain", 0, 120)]


def missing_box():
    return modal_box(500, 320, "NOT ENOUGH COINS") + [
        pic("coins", "icon_coin.svg", -45, -105, 90, 90, mouseEnabled=False),
        txt("message", -220, 10, 440, 20, "You need more coins to deal this hand.\nVisit the shop to refill!",
            WHITE, multiline=True, h=54, mouseEnabled=False),
        inst("Btn_close_goto_iap", "BTN_gift_goto_shop", 0, 112)]


def price_button(n, jokers, colour):
    """A joker pack: the chips, the count and the price button beneath."""
    x = (n - 2) * 170
    return sprite("pack_%d" % n, x, 0, [
        pic("plate", "plate_150x190.svg", -75, -110, 150, 190, mouseEnabled=False),
        pic("joker", "icon_joker.svg", -36, -100, 72, 72, mouseEnabled=False),
        label(-70, -6, 140, 30, "x%d" % jokers, GOLD_TEXT),
        label(-70, 30, 140, 15, "JOKERS", WHITE)]), inst("BTN_price_%d" % n, "BTN_joker_price_" + colour, x, 122)


def joker_box():
    kids = modal_box(560, 380, "JOKER PACKS")
    for n, (jokers, colour) in enumerate([(3, "green"), (8, "orange"), (16, "red")], 1):
        kids += list(price_button(n, jokers, colour))
    kids.append(inst("Btn_close_ok", "BTN_close", 280, -190))
    return kids


def girl_speak():
    """The hostess at the stage's bottom-left corner, her bubble above: origin at her feet's left."""
    return [
        pic("figure", "cl_hostess.svg", 0, -430, 300, 430, mouseEnabled=False),
        pic("bubble", "cl_sign_336x112.svg", 0, -250, 250, 84, mouseEnabled=False),
        txt("speak_txt", 8, -240, 234, 19, "Jokers turn a lost\nhand around!", WHITE, multiline=True, h=56,
            mouseEnabled=False)]


def starter_box():
    return modal_box(560, 400, "STARTER PACK") + [
        label(-260, -128, 520, 19, "A welcome gift, for new players only!", WHITE),
        pic("coins_l", "icon_coin.svg", -150, -95, 100, 100, mouseEnabled=False),
        pic("coins_r", "icon_coin.svg", 50, -95, 100, 100, mouseEnabled=False),
        label(-260, 40, 520, 46, "$1,350", GOLD_TEXT, name="amount"),
        txt("expire_txt", -260, 0, 520, 18, "", "#FFB0A0", cy=84, mouseEnabled=False),
        inst("BTN_buy", "BTN_starter_buy", 0, 146),
        txt("Price_info_txt", -100, 0, 200, 26, "----", WHITE, cy=144, mouseEnabled=False)]


def offers_symbols():
    out = {}
    out["POPUP_bonusconnect"] = sym(W, H, (0, 0), cls="POPUP_bonusconnect", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, bonus_box()),
        inst("Btn_Settings_Close", "BTN_close", W / 2 + BOX_W / 2, H / 2 - BOX_H / 2)])
    out["BTN_bonus_claim"] = button("green", 190, 64, "CLAIM", size=28)
    out["POPUP_Gift_notice"] = sym(W, H, (0, 0), cls="POPUP_Gift_notice", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, gift_box()),
        inst("Btn_info_gift_Close", "BTN_close", W / 2 + 240, H / 2 - 160)])
    out["POPUP_GAIN_ADS"] = sym(W, H, (0, 0), cls="POPUP_GAIN_ADS", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, gain_box())])
    out["BTN_ok_gain"] = button("green", 180, 58, "OK", size=28)
    out["POPUP_missing_credit"] = sym(W, H, (0, 0), cls="POPUP_missing_credit", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, missing_box()),
        inst("Btn_info_miss_credit_Close", "BTN_close", W / 2 + 250, H / 2 - 160)])
    out["POPUP_joker_IAP"] = sym(W, H, (0, 0), cls="POPUP_joker_IAP", children=[
        backdrop(),
        sprite("GIRL_SPEAK", 0, H, girl_speak(), mouseEnabled=False),
        sprite("UI_box", W / 2 + 90, H / 2, joker_box())])
    for colour in ("green", "orange", "red"):
        out["BTN_joker_price_" + colour] = button(colour, 150, 52, "----", text_name="pricing_txt", size=22)
    out["POPUP_Exclusive_starter_bis"] = sym(W, H, (0, 0), cls="POPUP_Exclusive_starter_bis", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, starter_box()),
        inst("Btn_Close", "BTN_close", W / 2 + 280, H / 2 - 200)])
    out["BTN_starter_buy"] = button("green", 220, 64)
    out["BTN_gift_goto_shop"] = button("gold", 220, 60, "GO TO SHOP", size=24, text_color="#4A2A04")
    return out


ROLES = {
    "POPUP_bonusconnect": 'connection-bonus screen "popup_bonusconnect": `UI_box` with `Gauge_yellow` '
                          '(masked by `mask_gauge`), `arrow_green_D1`..`D7`, `timer_txt`, `BTN_CLAIM`; '
                          '`Btn_Settings_Close`',
    "POPUP_missing_credit": 'missing-coins prompt "popup_missing_credit": `UI_box/Btn_close_goto_iap`, '
                            '`Btn_info_miss_credit_Close`',
    "POPUP_joker_IAP": 'joker packs "POPUP_JOKER_IAP": `GIRL_SPEAK`, `UI_box/BTN_price_1`..`3` (each with '
                       '`pricing_txt`), `UI_box/Btn_close_ok`',
    "POPUP_Exclusive_starter_bis": 'starter offer "popup_Exclusive_starter": `UI_box/Price_info_txt`, '
                                   '`UI_box/expire_txt`, `UI_box/BTN_buy`, `Btn_Close`',
    "POPUP_GAIN_ADS": 'coin-gain notice "popup_GAIN_Ads_or_Timer_GIFT": `bg_black_transparent`, `UI_box` with '
                      '`coin_gain_txt` and `btn_ok_popupGain`',
    "BTN_ok_gain": "coin-gain notice OK button",
    "POPUP_Gift_notice": 'gift notice "popup_Gift_notice": `UI_box/Btn_close_goto_iap`, `Btn_info_gift_Close`',
}
