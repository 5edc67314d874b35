"""The play screen, laid out for the 1136 x 640 design: the bottom bar and its boxes, the
pay table's pieces, the result and win boxes, the hint, the lock marker, the coin band and
the jackpot and joker-rescue screens. Child names are those the code addresses."""
from kit import (sym, centred, txt, label, pic, box, inst, sprite, button, round_button, modal_box, backdrop,
                 gauge, GOLD_TEXT, WHITE)

SCREEN = "play screen"
W = 1136
BASE_H = 80      # the bar's base band (Bounding_box)
BAND_H = 40      # the band above it (Bounding_box_credit_band)
ROW_Y = -40      # centre line of the bar's buttons: minus the lobby button's height


def bar():
    hidden = {"visible": False}
    return sym(W, 124, (0, 124), cls="BOTTOM_HUD_Actionphase", children=[
        pic("bg_band", "band_1136x80.svg", 0, -BASE_H, W, BASE_H),
        inst("Bounding_box", "HUD_bounding_box"),
        inst("Bounding_box_credit_band", "HUD_credit_band_box", 0, -BASE_H),
        inst("BEAM_BORDER_SPRITE", "HUD_beam", 0, -BASE_H),
        inst("Block_mise", "HUD_block_mise", W / 2, 0),
        inst("BOX_Cash_info", "HUD_box_cash_info", 44, 0),
        inst("BOX_CREDITS_IAP", "HUD_box_credits_iap", W - 5, -BASE_H + 10),
        inst("CREDIT_GAUGE_TOURNAMENT", "HUD_credit_gauge_tournament", 846, ROW_Y, **hidden),
        inst("BTN_lobby_back", "BTN_lobby_back", 0, -2),
        inst("BTN_Stat_Mission", "BTN_Stat_Mission", 25, ROW_Y - 23),
        inst("BTN_Settings", "BTN_Settings", 25, -BASE_H - 23),
        inst("BTN_Bet_minus", "BTN_Bet_minus", 472, ROW_Y),
        inst("BTN_Bet_plus", "BTN_Bet_plus", 664, ROW_Y),
        inst("BTN_BET_MULTIPLIER", "BTN_BET_MULTIPLIER", 891, ROW_Y),
        inst("BTN_Deal", "BTN_Deal", 1046, ROW_Y),
        inst("BTN_Double_no", "BTN_Double_no", 767, ROW_Y, **hidden),
        inst("BTN_Double_yes", "BTN_Double_yes", 937, ROW_Y, **hidden),
        inst("btn_cheatLVL", "BTN_cheat_LVL", 230, -BASE_H, **hidden),
        inst("btn_cheat_GIFT", "BTN_cheat_GIFT", 300, -BASE_H, **hidden),
        inst("btn_cheat_PURCHASE", "BTN_cheat_PURCHASE", 370, -BASE_H, **hidden),
    ])


def cash_box():
    # origin at the bottom-left; the mission icon is put by the code at x = its width / 2,
    # y = -(its height) / 2 - 5, so the bottom-left corner is left free for it
    return sym(400, 80, (0, 80), children=[
        pic("bg_box", "plate_400x76.svg", 0, -78, 400, 76, mouseEnabled=False),
        pic("star", "icon_star.svg", 4, -76, 34, 34, mouseEnabled=False),
        # "Lvl N" in light letters outlined in dark, no wider than the star up to level 99.
        txt("LVL_amount_txt", 4, 0, 34, 10, "Lvl 1", WHITE, cy=-57),
        inst("GAUGE_STAR_AMOUNT", "RIZUZOR_gauge_Star", 42, -59),
        pic("coin", "icon_coin.svg", 176, -74, 28, 28, mouseEnabled=False),
        txt("Cash_amount_txt", 208, 0, 186, 24, "0", GOLD_TEXT, "left", cy=-60),
        txt("tf_info_mission_txt", 42, 0, 158, 13, "", WHITE, "left", cy=-23),
        inst("GAUGE_MISSION", "RIZUZOR_gauge_mission", 206, -23),
    ])


def credits_box():
    # origin at the bottom-right corner
    return sym(430, 46, (430, 46), children=[
        pic("bg_box", "plate_430x46.svg", -430, -46, 430, 46, mouseEnabled=False),
        pic("coin", "icon_coin.svg", -422, -38, 30, 30, mouseEnabled=False),
        label(-388, -36, 90, 11, "CREDITS", "#C9D6C9", "left"),
        txt("coin_amount_txt", -388, 0, 160, 22, "0", GOLD_TEXT, "left", cy=-16),
        inst("BTN_IAP", "BTN_IAP", -186, -23),
        pic("joker", "icon_joker.svg", -140, -38, 30, 30, mouseEnabled=False),
        txt("joker_amount_txt", -106, 0, 54, 22, "0", WHITE, "left", cy=-23, fitFloor=0.3),
        inst("BTN_IAP_JOKER", "BTN_IAP_JOKER", -27, -23),
    ])


def star_gauge():
    return sym(124, 14, (0, 7), children=gauge(124, 14, "gold"))


def mission_gauge():
    return sym(188, 16, (0, 8), children=gauge(188, 16, "green") + [
        txt("tf_mission_info_txt", 0, 0, 188, 11, "0/0", WHITE, cy=0, glow={"color": "#000000", "blur": 2, "strength": 3})])


def side_gauge(icon, fill, bar_name, mask_name, text_children, full_x=88):
    # origin at the icon's centre (where the flying particles land); the mask is taller than
    # the bar so that the gauge measures 44 high and the two gauges of the pay table sit apart
    kids = [pic("icon", icon, -15, -15, 30, 30, mouseEnabled=False)]
    kids += gauge(140, 18, fill, bar_name, mask_name, 0.4, mask_h=44, x0=18)
    kids += text_children
    kids.append(inst("full_info", "Gauge_full_info", full_x, 0, visible=False))
    return sym(174, 44, (16, 22), children=kids)


def play_symbols():
    out = {}
    out["BOTTOM_HUD_Actionphase"] = bar()
    out["HUD_bounding_box"] = sym(W, BASE_H, (0, BASE_H), children=[box("area", 0, -BASE_H, W, BASE_H)])
    out["HUD_credit_band_box"] = sym(W, BAND_H, (0, BAND_H), children=[box("area", 0, -BAND_H, W, BAND_H)])
    out["HUD_beam"] = sym(220, 26, (0, 13), "beam_220x26.svg")
    out["HUD_block_mise"] = sym(130, 78, (65, 78), "plate_130x78.svg")
    out["HUD_box_cash_info"] = cash_box()
    out["HUD_box_credits_iap"] = credits_box()
    out["HUD_credit_gauge_tournament"] = centred(220, 56, "plate_220x56.svg", [
        label(-100, -16, 200, 12, "ROUND CREDITS", "#C9D6C9"),
        txt("Credit_tournament_txt", -100, 0, 200, 24, "0", GOLD_TEXT, cy=6)])
    out["BTN_Deal"] = button("green", 160, 60, "DEAL", "btn_deal_txt", 30)
    out["BTN_BET_MULTIPLIER"] = button("gold", 110, 56, "BET 1", "Bet_txt", 22, text_color="#4A2A00")
    out["BTN_Bet_minus"] = round_button("blue", 46, "icon_minus.svg")
    out["BTN_Bet_plus"] = round_button("blue", 46, "icon_plus.svg")
    out["BTN_Double_yes"] = button("green", 150, 60, "DOUBLE", size=26)
    out["BTN_Double_no"] = button("red", 150, 60, "COLLECT", size=24)
    out["BTN_lobby_back"] = sym(44, 40, (0, 40), "btn_blue_44x40.svg", [pic("icon", "icon_home.svg", 9, -36, 26, 26, mouseEnabled=False)])
    out["BTN_Stat_Mission"] = button("purple", 40, 40, icon="icon_chart.svg", icon_size=24)
    out["BTN_Settings"] = button("grey", 40, 40, icon="icon_gear.svg", icon_size=26)
    out["BTN_IAP"] = button("green", 80, 36, "SHOP", size=17)
    out["BTN_IAP_JOKER"] = button("purple", 40, 36, icon="icon_plus.svg", icon_size=18)
    for name, text in (("BTN_cheat_LVL", "LVL"), ("BTN_cheat_GIFT", "GIFT"), ("BTN_cheat_PURCHASE", "IAP")):
        out[name] = button("grey", 60, 28, text, size=13)
    out["RIZUZOR_gauge_Star"] = star_gauge()
    out["RIZUZOR_gauge_mission"] = mission_gauge()
    out["RIZUZOR_piggy_gauge"] = side_gauge("icon_pig.svg", "pink", "BAR_LVL_PIGGY_BANK", "Gauge_piggy_Mask", [
        txt("piggy_amount_txt", 20, 0, 136, 12, "0", WHITE, cy=0, glow={"color": "#5A0A2A", "blur": 2, "strength": 3})])
    out["RIZUZOR_gauge_clover"] = side_gauge("icon_clover.svg", "green", "BAR_LVL_CLOVER", "Gauge_clover_Mask", [
        txt("Clover_amount_txt", 24, 0, 74, 12, "0", WHITE, "left", cy=0),
        sprite("clover_txt_container", 14, -17)], full_x=128)  # the count stays beside FULL!
    out["RIZUZOR_gauge_tournament_date"] = sym(200, 16, (0, 8), children=gauge(200, 16, "gold", "BAR", "Mask"))
    out["Gauge_full_info"] = centred(56, 18, "pill_56x18.svg", [label(-28, 0, 56, 11, "FULL!", GOLD_TEXT)])
    out["Flat_shape_selected_bet"] = sym(100, 178, (0, 0), "column_100x178.svg")
    out["Bar_result_highlight"] = sym(100, 20, (0, 0), "hilite_100x20.svg")
    out["Jackpot_text_pic"] = sym(180, 60, (90, 0), children=[
        pic("label", "jackpot_label.svg", -90, 0, 180, 28, mouseEnabled=False),
        pic("plate", "pill_170x30.svg", -85, 30, 170, 30, mouseEnabled=False),
        txt("jackpot_amount_txt", -85, 0, 170, 20, "0", GOLD_TEXT, cy=45)])
    out["Jackpot_block_right"] = sym(193, 180, (0, 0), children=[box("area", 0, 0, 193, 180, "#FEF17A", 0.04)])
    out["Clover_hat_big"] = centred(120, 84, "clover_hat.svg")
    out["Clover_game_block_clock"] = centred(150, 36, "pill_150x36.svg", [
        pic("icon", "icon_clock.svg", -68, -12, 24, 24, mouseEnabled=False),
        txt("timer_txt", -40, 0, 106, 22, "03:00", GOLD_TEXT, cy=0)])
    out["Tournament_game_block_clock"] = centred(480, 150, "plate_480x150.svg", [
        pic("icon", "icon_trophy.svg", -228, -44, 88, 88, mouseEnabled=False),
        label(-130, -30, 170, 16, "TIME LEFT", GOLD_TEXT),
        txt("timer_txt", -130, 0, 170, 40, "00:00", WHITE, cy=14),
        label(50, -30, 170, 16, "SCORE", GOLD_TEXT),
        txt("score_txt", 50, 0, 170, 40, "0", WHITE, cy=14)])
    out["INFO_BOX_results"] = centred(360, 34, "pill_360x34.svg", [txt("Results_txt", -172, 0, 344, 20, "GOOD LUCK!", WHITE, cy=0)])
    out["INFO_BOX_win"] = centred(210, 34, "pill_210x34.svg", [txt("Win_txt", -100, 0, 200, 20, "", GOLD_TEXT, cy=0)])
    out["POPUP_Box_info_overlay"] = sym(W, 640, (0, 0), children=[
        sprite("bg_black_transparent", mouseEnabled=False),
        sprite("UI_box", W / 2, 368, [
            pic("bg_box", "pill_480x60.svg", -240, -30, 480, 60),
            txt("info_box_txt", -230, 0, 460, 32, "TAP DEAL TO PLAY!", GOLD_TEXT, cy=0,
                glow={"color": "#000000", "blur": 4, "strength": 3})], mouseEnabled=False)], cls="POPUP_Box_info_overlay")
    out["Locker_sprite"] = centred(120, 34, "held_badge.svg")
    out["BLOCK_notif_tracing_coin_win"] = sym(380, 64, (0, 0), "coin_band.svg", [
        txt("coins_txt", 60, 0, 260, 32, "+ 0", GOLD_TEXT, cy=30)], cls="BLOCK_notif_tracing_coin_win")
    out["POPUP_jackpot"] = sym(W, 640, (0, 0), cls="POPUP_jackpot", children=[
        backdrop(),
        sprite("UI_box", W / 2, 320, modal_box(560, 340) + [
            pic("burst", "jackpot_title.svg", -230, -190, 460, 120, mouseEnabled=False),
            label(-260, -40, 520, 22, "YOU WIN THE JACKPOT", WHITE),
            pic("coin_l", "icon_coin.svg", -220, -8, 56, 56, mouseEnabled=False),
            pic("coin_r", "icon_coin.svg", 164, -8, 56, 56, mouseEnabled=False),
            txt("coin_amount_txt", -160, 0, 320, 46, "0", GOLD_TEXT, cy=20),
            inst("Btn_Jackpot_Close", "BTN_jackpot_collect", 0, 110)])])
    out["BTN_jackpot_collect"] = button("green", 220, 64, "COLLECT", size=28)
    out["POPUP_joker_doubleup"] = sym(W, 640, (0, 0), cls="POPUP_joker_doubleup", children=[
        backdrop(),
        sprite("UI_box", W / 2, 320, modal_box(540, 320, "JOKER RESCUE") + [
            txt("message", -240, -80, 480, 19, "Lost this double-up?\nA joker turns it into a tie!", WHITE,
                multiline=True, h=56),
            sprite("JOKER_COST_BOX_SC", 0, 28, [
                pic("bg_box", "pill_240x46.svg", -120, -23, 240, 46),
                pic("joker", "icon_joker.svg", -108, -19, 38, 38),
                label(-64, 0, 176, 20, "USE 1 JOKER", GOLD_TEXT)]),
            sprite("JOKER_COST_BOX_HC", 0, 28, [
                pic("bg_box", "pill_240x46.svg", -120, -23, 240, 46),
                txt("Subtitle_pricing_txt", -112, 0, 224, 20, "Cost : ", GOLD_TEXT, cy=0)], visible=False),
            inst("BTN_pay", "BTN_joker_pay", 0, 102),
            inst("Btn_close_ok", "BTN_close", 250, -140)])])
    out["BTN_joker_pay"] = button("green", 220, 60, "PLAY ON!", size=26)
    out["BTN_close"] = round_button("red", 44, "icon_close.svg")
    out["BG_UI_actionPhase"] = sym(W, 640, (0, 0), cls="BG_UI_actionPhase")
    return out


ROLES = {
    "BOTTOM_HUD_Actionphase": 'the bottom bar "bottom_HUD_Actionphase"; origin at the stage\'s bottom-left',
    "HUD_bounding_box": "the bar's `Bounding_box` (base band, 80 high, origin bottom-left)",
    "HUD_credit_band_box": "the bar's `Bounding_box_credit_band` (40 high, origin bottom-left)",
    "HUD_beam": "the bar's `BEAM_BORDER_SPRITE` (origin at its left end)",
    "HUD_block_mise": "the bar's `Block_mise` (origin bottom-centre; the chip `mise` sits at half its height)",
    "HUD_box_cash_info": "the bar's `BOX_Cash_info` (origin bottom-left)",
    "HUD_box_credits_iap": "the bar's `BOX_CREDITS_IAP` (origin bottom-right)",
    "HUD_credit_gauge_tournament": "the bar's `CREDIT_GAUGE_TOURNAMENT`",
    "BTN_Deal": "bar button, label `btn_deal_txt`", "BTN_BET_MULTIPLIER": "bar button, label `Bet_txt`",
    "BTN_Bet_minus": "bar button", "BTN_Bet_plus": "bar button",
    "BTN_Double_yes": "bar button (DOUBLE)", "BTN_Double_no": "bar button (COLLECT)",
    "BTN_lobby_back": "bar button, origin bottom-left (its height, 40, is the bar's button line)",
    "BTN_Stat_Mission": "bar button", "BTN_Settings": "bar button",
    "BTN_IAP": "credits box button", "BTN_IAP_JOKER": "credits box button",
    "BTN_cheat_LVL": "bar `btn_cheatLVL`", "BTN_cheat_GIFT": "bar `btn_cheat_GIFT`",
    "BTN_cheat_PURCHASE": "bar `btn_cheat_PURCHASE`",
    "RIZUZOR_gauge_Star": "cash box `GAUGE_STAR_AMOUNT`; bar origin at its right end",
    "RIZUZOR_gauge_mission": "cash box `GAUGE_MISSION`",
    "RIZUZOR_piggy_gauge": "pay table \"rizuzor_piggy_gauge\"; origin at the pig icon's centre",
    "RIZUZOR_gauge_clover": "pay table \"rizuzor_gauge_clover\"; origin at the clover icon's centre",
    "RIZUZOR_gauge_tournament_date": "main menu tournament card `gauge_date_tournament`",
    "Gauge_full_info": "`full_info` of the piggy and clover gauges",
    "Flat_shape_selected_bet": "pay table selected-coins column (the code sets x, width, height)",
    "Bar_result_highlight": "winning-row highlight \"bar_result_highlight\" (the code sets size and alpha)",
    "Jackpot_text_pic": "pay table \"jackpot_text_pic\"; origin top-centre",
    "Jackpot_block_right": "pay table right block, a faint tap area (origin top-left)",
    "Clover_hat_big": "pay table clover hat (clover game)", "Clover_game_block_clock": "clover clock, `timer_txt`",
    "Tournament_game_block_clock": "tournament clock, `timer_txt`, `score_txt`",
    "INFO_BOX_results": "result box \"info_BOX_results\", `Results_txt`",
    "INFO_BOX_win": "win box \"info_BOX_win\", `Win_txt`",
    "POPUP_Box_info_overlay": "blinking hint, `UI_box.info_box_txt`",
    "Locker_sprite": "HELD marker \"locker_sprite\" + i on the card board",
    "BLOCK_notif_tracing_coin_win": "coin band \"block_notif_tracing_coin_win\", `coins_txt`; origin top-left",
    "POPUP_jackpot": "jackpot screen \"popup_jackpot\"", "BTN_jackpot_collect": "its `Btn_Jackpot_Close`",
    "POPUP_joker_doubleup": "joker rescue \"POPUP_JOKER_DOUBLEUP\"", "BTN_joker_pay": "its `BTN_pay`",
    "BTN_close": "round close button (rescue `Btn_close_ok`; reuse for other boxes)",
    "BG_UI_actionPhase": "empty holder of the play background",
}
