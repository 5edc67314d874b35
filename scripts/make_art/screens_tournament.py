"""The tournament's screens for the 1136 x 640 design: the lobby with its prize tiers, score,
rank, countdown, tabs and the two leaderboard lists with their cells; the round pre-screen,
the three round-end screens, the round-complete screen with the hostess figure, and the reward
screen. Child names are those the code addresses; the code places and scales the pieces."""
from svg import Doc, rect, circle, ellipse, path
from kit import (sym, centred, txt, label, pic, box, inst, sprite, button, backdrop, modal_box, GOLD_TEXT, WHITE)

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
LILAC = "#D9C8FF"
SOFT_GLOW = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}

LIST_W, LIST_H = 560, 372   # leaderboard list, origin top-left at the lobby's anchor
HEADER_H = 34               # the tab bar's column band over the list's top border
CELL_W, CELL_H = 552, 44


# ---- pictures ----

def felt_box(w, h):
    """The lobby's box: red felt under a gold frame, with a darker inner panel on the right."""
    doc = Doc(w, h)
    felt = doc.radial([(0, "#B0202E"), (0.7, "#6E0A14"), (1, "#3A050A")], 0.35, 0.4, 0.8)
    frame = doc.linear(GOLD_GRAD)
    doc.add(rect(3, 7, w - 6, h - 7, 22, fill="#000000", opacity=0.5))
    doc.add(rect(2, 2, w - 4, h - 6, 22, fill=felt, stroke=frame, width=4))
    doc.add(rect(10.5, 10.5, w - 21, h - 23, 16, stroke="#FFF3A6", width=1, stroke_opacity=0.4))
    return doc.text()


def list_frame(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#140206", 0.9), (1, "#050102", 0.9)])
    doc.add(rect(1, 1, w - 2, h - 2, 12, fill=fill, stroke="#F2C640", width=1.5, stroke_opacity=0.8))
    return doc.text()


def header_band(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#A8741A")])
    doc.add(rect(1, 1, w - 2, h - 2, 10, fill=fill, stroke="#6E4A0C", width=1.5))
    doc.add(rect(4, 3, w - 8, h * 0.4, 8, fill="#FFFFFF", opacity=0.35))
    return doc.text()


def cell(w, h, player):
    doc = Doc(w, h)
    if player:
        fill = doc.linear([(0, "#7BE06A"), (0.5, "#2FA53A"), (1, "#136B22")])
        doc.add(rect(1, 1, w - 2, h - 2, 10, fill=fill, stroke="#FFF3A6", width=2))
    else:
        fill = doc.linear([(0, "#3A0A10", 0.95), (1, "#1A0306", 0.95)])
        doc.add(rect(1, 1, w - 2, h - 2, 10, fill=fill, stroke="#F2C640", width=1, stroke_opacity=0.55))
    doc.add(rect(4, 3, w - 8, h * 0.35, 8, fill="#FFFFFF", opacity=0.08))
    return doc.text()


def rank_medal():
    doc = Doc(40, 40)
    doc.add(circle(20, 20, 18, fill=doc.linear(GOLD_GRAD), stroke="#6E4A0C", width=1.5))
    doc.add(circle(20, 20, 13, fill="#2A0508", opacity=0.85))
    return doc.text()


def spinner():
    doc = Doc(64, 64)
    for i in range(8):
        import math
        a = math.radians(i * 45)
        doc.add(circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 3 + i * 0.6, fill="#F2C640",
                       opacity=0.3 + i * 0.09))
    return doc.text()


def free_badge():
    doc = Doc(120, 120)
    pts = []
    import math
    for i in range(32):
        r = 58 if i % 2 == 0 else 48
        a = math.radians(i * 360 / 32)
        pts.append("%s %s" % (round(60 + r * math.cos(a), 2), round(60 + r * math.sin(a), 2)))
    doc.add(path("M" + " L".join(pts) + "Z", fill=doc.linear([(0, "#FF8A7A"), (1, "#8E1116")]),
                 stroke="#FFF3A6", width=2))
    doc.add(circle(60, 60, 40, stroke="#FFF3A6", width=1.5, stroke_opacity=0.6))
    return doc.text()


def hostess():
    """A casino hostess in a red dress holding a gold trophy, for the round screens (200 x 360)."""
    doc = Doc(200, 360)
    skin, hair = "#F2C8A4", "#3A1A0A"
    dress = doc.linear([(0, "#E0303A"), (1, "#7A0A12")])
    gold = doc.linear(GOLD_GRAD)
    doc.add(ellipse(100, 352, 70, 8, fill="#000000", opacity=0.35))
    doc.add(path("M60 40C58 4 142 4 140 44C146 90 128 120 132 150L68 150C72 120 54 90 60 40Z", fill=hair))
    doc.add(path("M62 170C66 150 134 150 138 170L160 345L40 345Z", fill=dress))
    doc.add(path("M75 160C80 140 120 140 125 160L122 190L78 190Z", fill=dress))
    doc.add(rect(90, 110, 20, 30, 6, fill=skin))
    doc.add(ellipse(100, 78, 30, 36, fill=skin))
    doc.add(path("M70 70C70 34 130 34 130 70C124 52 108 46 100 46C90 46 76 52 70 70Z", fill=hair))
    doc.add(ellipse(89, 80, 3.5, 4.5, fill="#2A1A10"))
    doc.add(ellipse(111, 80, 3.5, 4.5, fill="#2A1A10"))
    doc.add(path("M90 98Q100 106 110 98", stroke="#B0303A", width=3))
    doc.add(path("M138 172C158 180 164 150 160 126", stroke=skin, width=12))
    doc.add(path("M62 172C44 200 50 232 70 248", stroke=skin, width=12))
    doc.add(path("M140 88L180 88C180 120 168 132 160 134L160 146L172 152L148 152L160 146L160 134C152 132 140 120 140 88Z",
                 fill=gold, stroke="#6E4A0C", width=1.5))
    doc.add(path("M62 170C66 150 134 150 138 170", stroke="#FFF3A6", width=2, stroke_opacity=0.7))
    return doc.text()


def banner_ribbon(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#A8741A")])
    doc.add(path("M0 %s L24 0 L%s 0 L%s %s L%s %s L24 %s Z" % (h / 2, w - 24, w, h / 2, w - 24, h, h), fill=fill,
                 stroke="#6E4A0C", width=2))
    return doc.text()


PICTURES = {
    "tourna_box_920x560.svg": lambda: felt_box(920, 560),
    "tourna_box_640x400.svg": lambda: felt_box(640, 400),
    "tourna_box_560x300.svg": lambda: felt_box(560, 300),
    "tourna_box_760x500.svg": lambda: felt_box(760, 500),
    "tourna_list_frame.svg": lambda: list_frame(LIST_W, LIST_H),
    "tourna_header_band.svg": lambda: header_band(LIST_W, HEADER_H),
    "tourna_cell.svg": lambda: cell(CELL_W, CELL_H, False),
    "tourna_cell_player.svg": lambda: cell(CELL_W, CELL_H, True),
    "tourna_rank_medal.svg": rank_medal,
    "tourna_spinner.svg": spinner,
    "tourna_free_badge.svg": free_badge,
    "tourna_hostess.svg": hostess,
    "tourna_ribbon_420x56.svg": lambda: banner_ribbon(420, 56),
}


# ---- symbols ----

def plate_value(name, x, cy, w, caption, value, size=24, colour=GOLD_TEXT):
    """A caption over a dark plate holding a written value."""
    return [label(x, cy - 22, w, 12, caption, LILAC, name=name + "_caption"),
            pic(name + "_plate", "pill_%dx36.svg" % w, x, cy - 6, w, 36, mouseEnabled=False),
            txt(name, x + 4, 0, w - 8, size, value, colour, cy=cy + 12)]


TIERS = [("TOP 3", 1), ("4 - 30", 2), ("31 - 100", 3), ("101 - 150", 4)]


def tier_rows(x, y0, w, step=30):
    kids = []
    for i, (caption, n) in enumerate(TIERS):
        y = y0 + step * i
        kids.append(pic("tier_bg%d" % n, "pill_%dx26.svg" % w, x, y - 13, w, 26, mouseEnabled=False))
        kids.append(label(x + 10, y - 1, 100, 13, caption, WHITE, "left", name="tier_label%d" % n))
        kids.append(txt("Rank_prize_%d_txt" % n, x + 100, 0, w - 112, 15, "0", GOLD_TEXT, "right", cy=y - 1))
    return kids


def lobby():
    bw, bh = 920, 560
    lx = -bw / 2 + 30           # left column
    rx = -140                   # right column: tabs, list anchor and PLAY
    kids = [pic("bg_box", "tourna_box_920x560.svg", -bw / 2, -bh / 2, bw, bh, mouseEnabled=False),
            pic("trophy", "icon_trophy.svg", lx, -bh / 2 + 18, 56, 56, mouseEnabled=False),
            label(lx + 60, -bh / 2 + 46, 220, 30, "TOURNAMENT", GOLD_TEXT, "left", name="title"),
            label(lx + 62, -bh / 2 + 72, 220, 12, "48 HOURS  ·  200 PLAYERS", LILAC, "left", name="subtitle")]
    kids += plate_value("Prize_pool_txt", lx, -150, 280, "PRIZE POOL", "0", 26)
    kids += tier_rows(lx, -95, 280)
    kids += plate_value("Tournament_Game_mode_txt", lx, 50, 280, "GAME", "", 18, WHITE)
    kids += plate_value("My_score_amount_txt", lx, 120, 134, "MY SCORE", "0", 20, WHITE)
    kids += plate_value("tf_rank_txt", lx + 146, 120, 134, "MY RANK", "#", 20, GOLD_TEXT)
    kids += [pic("clock", "icon_clock.svg", lx, 183, 26, 26, mouseEnabled=False),
             label(lx + 32, 196, 90, 12, "ENDS IN", LILAC, "left", name="ends_caption"),
             txt("timer_txt", lx + 100, 0, 180, 22, "00:00:00", WHITE, "left", cy=196)]
    kids += [inst("BTN_myrank", "TOURNA_tab_myrank", rx + 100, -bh / 2 + 48),
             inst("BTN_top50", "TOURNA_tab_top50", rx + 290, -bh / 2 + 48),
             sprite("ANCHOR_LBOARD", rx, -bh / 2 + 84, [box("mark", 0, 0, 4, 4, "#FFFFFF", 0.0)], mouseEnabled=False,
                    visible=False),
             inst("BTN_play", "TOURNA_btn_play", rx + LIST_W / 2, bh / 2 - 48)]
    return sym(W, H, (0, 0), cls="POPUP_TOURNAMENT_Prelevel", children=[
        backdrop(),
        inst("UI_BOX", "TOURNA_lobby_box", W / 2, H / 2),
        inst("bar_tab_leaderboard", "TOURNA_tab_bar", 0, 0),
        inst("Btn_Close", "BTN_close", 0, 0),
    ]), centred(bw, bh, children=kids)


def tab_bar():
    cols = [("RANK", 8, 60, "center"), ("PLAYER", 110, 200, "left"), ("SCORE", 300, 110, "right"),
            ("PRIZE", 420, 124, "right")]
    kids = [pic("band", "tourna_header_band.svg", 0, 0, LIST_W, HEADER_H, mouseEnabled=False)]
    for caption, x, w, align in cols:
        kids.append(label(x, HEADER_H / 2, w, 14, caption, "#3A1A05", align, glow=None, name="col_" + caption.lower()))
    return sym(LIST_W, HEADER_H, (0, 0), children=kids)


def leaderboard_list():
    return sym(LIST_W, LIST_H, (0, 0), cls="POPUP_LEADERBOARD_TOURNAMENT", children=[
        pic("bg_popup_items", "tourna_list_frame.svg", 0, 0, LIST_W, LIST_H),
        box("ZONING_BORDER_TOP", 0, 0, LIST_W, HEADER_H + 4, "#000000", 0.0),
        box("_mask", 0, 0, LIST_W, LIST_H - 4, "#000000", 0.0),
        box("SCROLLING_ZONE", 0, 0, LIST_W, LIST_H, "#000000", 0.0),
    ])


def leaderboard_cell(player):
    art = "tourna_cell_player.svg" if player else "tourna_cell.svg"
    name_colour = GOLD_TEXT if player else WHITE
    return sym(CELL_W, CELL_H, (0, 0), children=[
        pic("bg", art, 4, 0, CELL_W, CELL_H, mouseEnabled=False),
        pic("medal", "tourna_rank_medal.svg", 18, 4, 36, 36, mouseEnabled=False),
        txt("Rank_txt", 14, 0, 44, 14, "0", GOLD_TEXT, cy=CELL_H / 2),
        sprite("icon_placement", 70, CELL_H / 2, mouseEnabled=False),
        txt("Player_name_txt", 106, 0, 150 if player else 190, 17, "", name_colour, "left", cy=CELL_H / 2),
        txt("Score_txt", 300, 0, 110, 17, "0", WHITE, "right", cy=CELL_H / 2),
        txt("Prize_txt", 420, 0, 124, 17, "0", GOLD_TEXT, "right", cy=CELL_H / 2),
    ] + ([label(258, CELL_H / 2, 40, 12, "YOU", "#FFF3A6", name="you_tag")] if player else []))


def round_screen(cls, bw, bh, title, body_kids, figure=False, art=None):
    kids = [backdrop(), inst("UI_box", cls + "_box", W / 2, H / 2)]
    if figure:
        kids.append(inst("girl_character", "TOURNA_girl_character", 0, H))
    box_kids = [pic("bg_box", art or "tourna_box_%dx%d.svg" % (bw, bh), -bw / 2, -bh / 2, bw, bh, mouseEnabled=False),
                pic("ribbon", "tourna_ribbon_420x56.svg", -210, -bh / 2 - 20, 420, 56, mouseEnabled=False),
                label(-200, -bh / 2 + 8, 400, 26, title, "#3A1A05", glow=None, name="title")]
    return sym(W, H, (0, 0), cls=cls, children=kids), centred(bw, bh, children=box_kids + body_kids)


def prescreen_kids():
    return [
        label(-260, -90, 520, 17, "PLAY JACKS OR BETTER AGAINST THE CLOCK", WHITE, name="intro"),
        pic("credits_plate", "pill_240x60.svg", -260, -60, 240, 60, mouseEnabled=False),
        label(-256, -44, 232, 12, "CREDITS", LILAC, name="credits_caption"),
        txt("tf_credits_txt", -256, 0, 232, 26, "100", GOLD_TEXT, cy=-18),
        pic("duration_plate", "pill_240x60.svg", 20, -60, 240, 60, mouseEnabled=False),
        label(24, -44, 232, 12, "DURATION", LILAC, name="duration_caption"),
        txt("tf_duration_txt", 24, 0, 232, 26, "12 min", GOLD_TEXT, cy=-18),
        label(-260, 28, 520, 14, "ROUND PRICE", LILAC, name="price_caption"),
        txt("tf_price_round_txt", -150, 0, 300, 30, "$ 50", WHITE, cy=56),
        sprite("free_vignette", 170, 50, [
            pic("badge", "tourna_free_badge.svg", -50, -50, 100, 100, mouseEnabled=False),
            label(-40, -2, 80, 24, "FREE", WHITE, name="free_label")], mouseEnabled=False),
        inst("BTN_pay", "TOURNA_btn_pay_play", 0, 130),
        inst("Btn_close_ok", "BTN_close", 300, -180),
    ]


def complete_kids():
    return [
        label(-260, -96, 520, 17, "ROUND COMPLETE!", WHITE, name="intro"),
        pic("score_plate", "pill_240x60.svg", -260, -70, 240, 60, mouseEnabled=False),
        label(-256, -54, 232, 12, "MY SCORE", LILAC, name="score_caption"),
        txt("tf_score_txt", -256, 0, 232, 26, "0", GOLD_TEXT, cy=-28),
        pic("rank_plate", "pill_240x60.svg", 20, -70, 240, 60, mouseEnabled=False),
        label(24, -54, 232, 12, "MY RANK", LILAC, name="rank_caption"),
        txt("tf_rank_txt", 24, 0, 232, 26, "#", GOLD_TEXT, cy=-28),
        label(-260, 22, 520, 14, "NEXT ROUND", LILAC, name="price_caption"),
        txt("tf_pricing_txt", -150, 0, 300, 30, "$ 60", WHITE, cy=50),
        inst("BTN_pay", "TOURNA_btn_pay_next", 0, 128),
        inst("Btn_close_ok", "BTN_close", 300, -180),
    ]


def notice_kids(message, buttons):
    return [txt("message", -250, -64, 500, 20, message, WHITE, multiline=True, h=60)] + buttons


def reward_kids():
    bw, bh = 760, 500
    kids = [
        label(-300, -bh / 2 + 70, 600, 30, "TOURNAMENT OVER", GOLD_TEXT, name="headline"),
        txt("Good_job_txt", -300, 0, 600, 22, "Good Job", WHITE, cy=-bh / 2 + 104),
        # the player's summary: avatar, name, rank and prize
        pic("mini_plate", "pill_340x80.svg", -350, -130, 340, 80, mouseEnabled=False),
        pic("ring", "avatar_ring.svg", -346, -128, 76, 76, mouseEnabled=False),
        sprite("position_avatar_icon", -308, -90, mouseEnabled=False),
        txt("mini_player_name_txt", -262, 0, 240, 17, "", WHITE, "left", cy=-110),
        txt("mini_rank_txt", -262, 0, 110, 17, "#", GOLD_TEXT, "left", cy=-82),
        txt("mini_prize_txt", -150, 0, 130, 17, "0", GOLD_TEXT, "right", cy=-82),
        # rank, score and the prize won
        pic("rank_plate", "pill_160x70.svg", 10, -130, 160, 70, mouseEnabled=False),
        label(14, -114, 152, 12, "FINAL RANK", LILAC, name="rank_caption"),
        txt("tf_rank_txt", 14, 0, 152, 26, "#", GOLD_TEXT, cy=-86),
        pic("score_plate", "pill_160x70.svg", 190, -130, 160, 70, mouseEnabled=False),
        label(194, -114, 152, 12, "SCORE", LILAC, name="score_caption"),
        txt("tf_score_txt", 194, 0, 152, 26, "0", WHITE, cy=-86),
        label(-300, -26, 600, 14, "YOUR PRIZE", LILAC, name="prize_caption"),
        pic("coin_l", "icon_coin.svg", -230, -12, 50, 50, mouseEnabled=False),
        pic("coin_r", "icon_coin.svg", 180, -12, 50, 50, mouseEnabled=False),
        txt("tf_big_prize_txt", -170, 0, 340, 44, "0", GOLD_TEXT, cy=14),
        label(-350, 60, 200, 12, "PRIZE POOL", LILAC, "left", name="pool_caption"),
        txt("Prize_pool_txt", -350, 0, 200, 18, "0", GOLD_TEXT, "left", cy=80),
    ]
    for i, (caption, n) in enumerate(TIERS):
        x = -130 + 120 * i
        kids.append(label(x, 60, 110, 12, caption, LILAC, name="tier_label%d" % n))
        kids.append(txt("Rank_prize_%d_txt" % n, x, 0, 110, 15, "0", WHITE, cy=80))
    kids.append(inst("BTN_pay", "TOURNA_btn_collect", 0, bh / 2 - 70))
    return kids


def tournament_symbols():
    out = {}
    out["POPUP_TOURNAMENT_Prelevel"], out["TOURNA_lobby_box"] = lobby()
    out["TOURNA_tab_myrank"] = button("purple", 180, 44, "MY RANK", size=18)
    out["TOURNA_tab_top50"] = button("purple", 180, 44, "TOP 50", size=18)
    out["TOURNA_btn_play"] = button("green", 240, 60, "PLAY", size=30)
    out["TOURNA_tab_bar"] = tab_bar()
    out["POPUP_LEADERBOARD_TOURNAMENT"] = leaderboard_list()
    out["Cell_leaderboard_tournament"] = leaderboard_cell(False)
    out["Cell_leaderboard_Mainplayer"] = leaderboard_cell(True)
    out["icon_rotate_loading"] = centred(64, 64, "tourna_spinner.svg")
    out["TOURNA_girl_character"] = sym(200, 360, (0, 360), "tourna_hostess.svg")
    out["POPUP_Tournament_round_pre_screen"], out["POPUP_Tournament_round_pre_screen_box"] = round_screen(
        "POPUP_Tournament_round_pre_screen", 640, 400, "NEW ROUND", prescreen_kids(), figure=True)
    out["POPUP_Round_tournament_complete"], out["POPUP_Round_tournament_complete_box"] = round_screen(
        "POPUP_Round_tournament_complete", 640, 400, "WELL PLAYED!", complete_kids(), figure=True)
    out["POPUP_double_check_end_round_tourna"], out["POPUP_double_check_end_round_tourna_box"] = round_screen(
        "POPUP_double_check_end_round_tourna", 560, 300, "LEAVE THE ROUND?",
        notice_kids("Your round is still running.\nQuit now and end this round?",
                    [inst("btn_quit", "TOURNA_btn_quit", -130, 80), inst("BTN_continue", "TOURNA_btn_continue", 130, 80)]))
    out["POPUP_tournament_out_of_credit"], out["POPUP_tournament_out_of_credit_box"] = round_screen(
        "POPUP_tournament_out_of_credit", 560, 300, "OUT OF CREDITS",
        notice_kids("You have no credits left for another deal.\nYour round is over!",
                    [inst("btn_ok", "TOURNA_btn_ok", 0, 80)]))
    out["POPUP_tournament_round_time_up"], out["POPUP_tournament_round_time_up_box"] = round_screen(
        "POPUP_tournament_round_time_up", 560, 300, "TIME'S UP!",
        notice_kids("The round clock has run out.\nYour score counts in the tournament!",
                    [inst("btn_ok", "TOURNA_btn_ok", 0, 80)]))
    out["POPUP_Tournament_reward_end"], out["POPUP_Tournament_reward_end_box"] = round_screen(
        "POPUP_Tournament_reward_end", 760, 500, "CONGRATULATIONS", reward_kids())
    out["TOURNA_btn_pay_play"] = button("green", 240, 64, "PLAY", size=30)
    out["TOURNA_btn_pay_next"] = button("green", 260, 64, "PLAY AGAIN", size=26)
    out["TOURNA_btn_quit"] = button("red", 200, 56, "QUIT", size=24)
    out["TOURNA_btn_continue"] = button("green", 200, 56, "CONTINUE", size=22)
    out["TOURNA_btn_ok"] = button("green", 200, 56, "OK", size=26)
    out["TOURNA_btn_collect"] = button("green", 260, 64, "COLLECT", "tf_info_btn_text", size=28)
    return out


ROLES = {
    "POPUP_TOURNAMENT_Prelevel": 'tournament lobby "POPUP_TOURNAMENT_PRELEVEL": `bg_black_transparent`, `UI_BOX`, '
                                 "`bar_tab_leaderboard`, `Btn_Close`",
    "TOURNA_lobby_box": "lobby `UI_BOX`: `ANCHOR_LBOARD`, `BTN_myrank`, `BTN_top50`, `BTN_play`, `timer_txt`, "
                        "`Prize_pool_txt`, `Rank_prize_1_txt`..`4`, `My_score_amount_txt`, `tf_rank_txt`, "
                        "`Tournament_Game_mode_txt`",
    "TOURNA_tab_myrank": "lobby tab `BTN_myrank`", "TOURNA_tab_top50": "lobby tab `BTN_top50`",
    "TOURNA_btn_play": "lobby `BTN_play`",
    "TOURNA_tab_bar": "lobby `bar_tab_leaderboard`: the column band drawn over the list's top border",
    "POPUP_LEADERBOARD_TOURNAMENT": "both leaderboard lists: `bg_popup_items`, `ZONING_BORDER_TOP`, `_mask`, "
                                    "`SCROLLING_ZONE`; origin top-left",
    "Cell_leaderboard_tournament": "an opponent's row: `icon_placement`, `Rank_txt`, `Player_name_txt`, `Score_txt`, "
                                   "`Prize_txt`",
    "Cell_leaderboard_Mainplayer": "the player's row, same children",
    "icon_rotate_loading": "the lists' spinner",
    "TOURNA_girl_character": "`girl_character` of the pre-screen and the round-complete screen; origin bottom-left",
    "POPUP_Tournament_round_pre_screen": 'round pre-screen "POPUP_TOURNAMENT_ROUND_PRESCREEN"',
    "POPUP_Tournament_round_pre_screen_box": "its `UI_box`: `Btn_close_ok`, `BTN_pay`, `free_vignette`, "
                                             "`tf_credits_txt`, `tf_duration_txt`, `tf_price_round_txt`",
    "POPUP_Round_tournament_complete": 'round-complete screen "POPUP_ROUND_TOURN_COMPLETE"',
    "POPUP_Round_tournament_complete_box": "its `UI_box`: `Btn_close_ok`, `BTN_pay`, `tf_score_txt`, `tf_rank_txt`, "
                                           "`tf_pricing_txt`",
    "POPUP_double_check_end_round_tourna": 'ask-quit screen "POPUP_ASK_IF_QUIT_ROUND_TOURNA"',
    "POPUP_double_check_end_round_tourna_box": "its `UI_box`: `btn_quit`, `BTN_continue`",
    "POPUP_tournament_out_of_credit": 'out-of-credit screen "POPUP_TOURNAMENT_OUT_OF_CREDIT"',
    "POPUP_tournament_out_of_credit_box": "its `UI_box`: `btn_ok`",
    "POPUP_tournament_round_time_up": 'round time-up screen "POPUP_TOURNAMENT_ROUND_TIME_UP"',
    "POPUP_tournament_round_time_up_box": "its `UI_box`: `btn_ok`",
    "POPUP_Tournament_reward_end": 'reward screen "POPUP_TOURNAMENT_REWARD_END"',
    "POPUP_Tournament_reward_end_box": "its `UI_box`: `tf_rank_txt`, `tf_score_txt`, `tf_big_prize_txt`, "
                                       "`Good_job_txt`, `mini_rank_txt`, `mini_player_name_txt`, `mini_prize_txt`, "
                                       "`Prize_pool_txt`, `Rank_prize_1_txt`..`4`, `position_avatar_icon`, `BTN_pay`",
    "TOURNA_btn_pay_play": "pre-screen `BTN_pay`", "TOURNA_btn_pay_next": "round-complete `BTN_pay`",
    "TOURNA_btn_quit": "ask-quit `btn_quit`", "TOURNA_btn_continue": "ask-quit `BTN_continue`",
    "TOURNA_btn_ok": "out-of-credit and time-up `btn_ok`",
    "TOURNA_btn_collect": "reward screen `BTN_pay`, caption `tf_info_btn_text`",
}
