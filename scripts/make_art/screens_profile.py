"""The player's own screens in the lobby's look: the profile with its avatar and name, the
avatar selector, the name entry with its keyboard, the settings, the statistics and the cheat
panel. Boxes are centred on their origin; the code scales and centres them."""
from kit import centred, txt, label, pic, box, inst, sprite, button, round_button, backdrop, sym, GOLD_TEXT, WHITE

W, H = 1136, 640
SOFT = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.7}

# The keyboard: each key clip is named after the character it types.
KEY_ROWS = ["1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"]
KEY = 46


def panel(w, h, title):
    return [pic("bg_box", "panel_%dx%d.svg" % (w, h), -w / 2, -h / 2, w, h, mouseEnabled=False),
            label(-w / 2 + 20, -h / 2 + 34, w - 40, 28, title, GOLD_TEXT, name="title")]


def profile_box():
    w, h = 520, 330
    return centred(w, h, None, panel(w, h, "MY PROFILE") + [
        pic("ring", "avatar_ring.svg", -w / 2 + 50, -62, 150, 150, mouseEnabled=False),
        sprite("position_avatar_icon", -w / 2 + 125, 13),
        inst("btn_edit", "PROFIL_badge_edit", -w / 2 + 178, 64),
        label(-w / 2 + 230, -58, 260, 18, "LEVEL", "#C9C9C9", "left"),
        txt("LVL_amount_txt", -w / 2 + 230, 0, 260, 30, "Lvl 1", GOLD_TEXT, "left", cy=-26),
        label(-w / 2 + 230, 14, 260, 18, "NAME", "#C9C9C9", "left"),
        txt("tf_name_avatar_txt", -w / 2 + 230, 0, 270, 26, "Player", WHITE, "left", cy=44),
        inst("btn_change_name", "PROFIL_btn_change_name", 110, h / 2 - 50),
    ])


def profile_screen():
    return sym(W, H, (0, 0), cls="POPUP_user_profil", children=[
        backdrop(),
        inst("UI_box", "PROFIL_UI_box", W / 2, H / 2),
        inst("Btn_rateme_Close", "BTN_close", W / 2 + 260, H / 2 - 165),
    ])


def selector_box():
    w, h = 640, 440
    kids = panel(w, h, "CHOOSE YOUR AVATAR")
    for n in range(1, 16):
        col, row = (n - 1) % 5, (n - 1) // 5
        x, y = -220 + col * 110, -112 + row * 96
        kids.append(inst("avatar%d" % n, "SELECTOR_avatar_%d" % n, x, y))
    kids.append(inst("btn_ok", "SELECTOR_btn_ok", 0, h / 2 - 50))
    return centred(w, h, None, kids)


def avatar_button(n):
    return centred(90, 90, "avatar_ring.svg", [
        inst("picture", "avatar_icon_%d" % n, 0, 0, scaleX=1.15, scaleY=1.15, mouseEnabled=False),
    ])


def keyboard():
    kids = []
    for r, row in enumerate(KEY_ROWS):
        x0 = -(len(row) * (KEY + 6) - 6) / 2 + KEY / 2
        for i, ch in enumerate(row):
            kids.append(inst(ch + "_key", "KEY_%s" % ch, x0 + i * (KEY + 6), -78 + r * (KEY + 6)))
    kids.append(inst("del_key", "KEY_del", 228, 78))
    kids.append(inst("space_key", "KEY_space", -40, 130))
    kids.append(inst("ok_key", "KEY_ok", 200, 130))
    return sprite("keyboard", 0, 40, kids)


def key(ch):
    return button("grey", KEY, KEY, ch.upper(), size=22, text_color="#1A1A1A")


def keyboard_box():
    w, h = 640, 470
    return centred(w, h, None, panel(w, h, "TYPE YOUR NAME") + [
        pic("field", "plate_460x56.svg", -230, -h / 2 + 64, 460, 56, mouseEnabled=False),
        txt("field_name_txt", -220, 0, 440, 28, "", WHITE, "center", cy=-h / 2 + 92, mouseEnabled=False),
        keyboard(),
    ], cls="UI_Box_Keyboard_user_profil_398")


def name_screen():
    return sym(W, H, (0, 0), cls="POPUP_tap_name", children=[backdrop(), inst("UI_box", "UI_Box_Keyboard_user_profil_398", W / 2, H / 2)])


def switch(on, caption):
    colour, state = ("green", "ON") if on else ("grey", "OFF")
    return centred(200, 56, "btn_%s_200x56.svg" % colour, [label(-96, -1.5, 192, 19, "%s: %s" % (caption, state), WHITE)])


def settings_box():
    w, h = 560, 360
    return centred(w, h, None, panel(w, h, "SETTINGS") + [
        inst("BTN_SOUNDFX_ON", "SETTINGS_switch_fx_on", -130, -60),
        inst("BTN_SOUNDFX_OFF", "SETTINGS_switch_fx_off", -130, -60),
        inst("BTN_SONG_ON", "SETTINGS_switch_song_on", 130, -60),
        inst("BTN_SONG_OFF", "SETTINGS_switch_song_off", 130, -60),
        label(-w / 2 + 30, 10, 150, 16, "PLAYER ID", "#C9C9C9", "left"),
        txt("App_ID_txt", -w / 2 + 150, 0, w - 180, 15, "", WHITE, "left", cy=10),
        label(-w / 2 + 30, 44, 150, 16, "VERSION", "#C9C9C9", "left"),
        txt("Version_txt", -w / 2 + 150, 0, 200, 16, "", WHITE, "left", cy=44),
        txt("Terms_info_txt", -w / 2 + 30, 86, w - 60, 18, "", WHITE, glow=None, h=28),
    ], cls="UI_Box_Settings_486")


def settings_screen():
    return sym(W, H, (0, 0), cls="POPUP_Settings", children=[
        backdrop(),
        inst("UI_box", "UI_Box_Settings_486", W / 2, H / 2),
        inst("Btn_Settings_Close", "BTN_close", W / 2 + 280, H / 2 - 180),
    ])


CLASSIC_LABELS = ["Pair", "2 Pairs", "3 of a Kind", "Straight", "Flush", "Full House"]


def stats_box():
    w, h = 760, 470
    kids = panel(w, h, "STATISTICS")
    totals = [("NB_hands_win_txt", "HANDS WON"), ("NB_hands_loose_txt", "HANDS LOST"),
              ("NB_double_win_txt", "DOUBLE-UPS WON"), ("NB_double_loose_txt", "DOUBLE-UPS LOST"),
              ("NB_double_max_txt", "BEST DOUBLE-UP"), ("NB_totalgain_txt", "TOTAL COLLECTED")]
    for i, (name, caption) in enumerate(totals):
        col, row = i % 3, i // 3
        x, y = -w / 2 + 30 + col * 240, -h / 2 + 74 + row * 62
        kids.append(pic("plate_%d" % i, "plate_220x54.svg", x, y, 220, 54, mouseEnabled=False))
        kids.append(label(x + 6, y + 16, 208, 13, caption, "#C9C9C9"))
        kids.append(txt(name, x + 6, 0, 208, 20, "0", GOLD_TEXT, cy=y + 38))
    kids.append(inst("btn_classic_tab", "STATS_tab_classic", -90, -h / 2 + 228))
    kids.append(inst("btn_wild_tab", "STATS_tab_wild", 90, -h / 2 + 228))
    for r in (1, 2):
        for c in range(1, 7):
            x, y = -w / 2 + 22 + (c - 1) * 120, -h / 2 + 262 + (r - 1) * 92
            kids.append(pic("cell_%d_%d" % (c, r), "plate_112x84.svg", x, y, 112, 84, mouseEnabled=False))
            kids.append(txt("TL_table_c%d_r%d_txt" % (c, r), x + 4, 0, 104, 13, "-", WHITE, cy=y + 24))
            kids.append(txt("NB_table_c%d_r%d_txt" % (c, r), x + 4, 0, 104, 24, "", GOLD_TEXT, cy=y + 56))
    return centred(w, h, None, kids)


def stats_screen():
    return sym(W, H, (0, 0), cls="POPUP_Stat_Mission", children=[
        backdrop(),
        inst("UI_box", "STATS_UI_box", W / 2, H / 2),
        inst("Btn_Settings_Close", "BTN_close", W / 2 + 370, H / 2 - 225),
    ])


def hack_screen():
    w, h = 300, 160
    return sym(W, H, (0, 0), cls="POPUP_Hack_card", children=[
        backdrop(),
        sprite("UI_box", W - w / 2, h / 2, panel(w, h, "CHEAT") + [
            label(-w / 2 + 20, 6, w - 40, 20, "+ 100.00 CASH", WHITE, name="info"),
            inst("btn_close", "BTN_close", w / 2 - 12, -h / 2 + 12),
        ]),
    ])


def profile_symbols():
    out = {
        "POPUP_user_profil": profile_screen(),
        "PROFIL_UI_box": profile_box(),
        "PROFIL_badge_edit": round_button("gold", 40, text="EDIT", size=10),
        "PROFIL_btn_change_name": button("blue", 220, 54, "CHANGE NAME", size=20),
        "POPUP_Avatar_selector": sym(W, H, (0, 0), cls="POPUP_Avatar_selector", children=[
            backdrop(), inst("UI_box", "SELECTOR_UI_box", W / 2, H / 2)]),
        "SELECTOR_UI_box": selector_box(),
        "SELECTOR_btn_ok": button("green", 180, 56, "OK", size=26),
        "POPUP_tap_name": name_screen(),
        "UI_Box_Keyboard_user_profil_398": keyboard_box(),
        "KEY_del": button("red", 96, KEY, "DEL", size=18),
        "KEY_space": button("grey", 300, KEY, "SPACE", size=18, text_color="#1A1A1A"),
        "KEY_ok": button("green", 140, KEY, "OK", size=22),
        "POPUP_Settings": settings_screen(),
        "UI_Box_Settings_486": settings_box(),
        "SETTINGS_switch_fx_on": switch(True, "SOUND FX"),
        "SETTINGS_switch_fx_off": switch(False, "SOUND FX"),
        "SETTINGS_switch_song_on": switch(True, "MUSIC"),
        "SETTINGS_switch_song_off": switch(False, "MUSIC"),
        "POPUP_Stat_Mission": stats_screen(),
        "STATS_UI_box": stats_box(),
        "STATS_tab_classic": button("gold", 170, 44, "CLASSIC", size=19, text_color="#3A2406"),
        "STATS_tab_wild": button("gold", 170, 44, "WILD", size=19, text_color="#3A2406"),
        "POPUP_Hack_card": hack_screen(),
    }
    for n in range(1, 16):
        out["SELECTOR_avatar_%d" % n] = avatar_button(n)
    for row in KEY_ROWS:
        for ch in row:
            out["KEY_%s" % ch] = key(ch)
    return out


ROLES = {
    "POPUP_user_profil": 'profile "POPUP_USER_PROFIL": `bg_black_transparent`, `UI_box`, `Btn_rateme_Close`',
    "PROFIL_UI_box": "profile box: `LVL_amount_txt`, `tf_name_avatar_txt`, `position_avatar_icon`, `btn_edit`, "
                     "`btn_change_name`",
    "POPUP_Avatar_selector": 'avatar selector "Popup_avatar_selector": `bg_black_transparent`, `UI_box`',
    "SELECTOR_UI_box": "selector box: `avatar1`..`avatar15`, `btn_ok`",
    "POPUP_tap_name": 'name entry "Popup_tap_name": `bg_black_transparent`, `UI_box`',
    "UI_Box_Keyboard_user_profil_398": "keyboard box: `field_name_txt`, `keyboard` (keys named after their "
                                       "character + \"_key\", `del_key`, `space_key`, `ok_key`)",
    "POPUP_Settings": 'settings "Popup_Settings": `bg_black_transparent`, `UI_box`, `Btn_Settings_Close`',
    "UI_Box_Settings_486": "settings box: `BTN_SOUNDFX_ON`/`OFF`, `BTN_SONG_ON`/`OFF`, `App_ID_txt`, "
                           "`Version_txt`, `Terms_info_txt` (HTML)",
    "POPUP_Stat_Mission": 'statistics "popup_Stat_mission": `bg_black_transparent`, `UI_box`, `Btn_Settings_Close`',
    "STATS_UI_box": "statistics box: `btn_classic_tab`, `btn_wild_tab`, six `NB_..._txt` totals, "
                    "`TL_table_cC_rR_txt` and `NB_table_cC_rR_txt` (C 1-6, R 1-2)",
    "POPUP_Hack_card": 'cheat panel "POPUP_HACK_CARD": `bg_black_transparent`, `UI_box` with `btn_close`',
}
