"""The collections and the reward screens, laid out for the 1136 x 640 design: the collection
screen (leather backdrop, logo, tab bar, close button), the three grids with their panel,
cells, windows, labels and use buttons, the background thumbnails, the two card packs (box and
a fan of their own faces), and the daily-mission and level-up reward screens with their chest,
star, thumbnails and reward pictures. The code places and scales the pieces itself."""
import math

import cards
import tables
from glyphs import num
from svg import Doc, rect, circle, ellipse, path, transform_d, star_d
from cards import PIP, GOLD
from kit import sym, centred, txt, label, pic, box, inst, sprite, button, GOLD_TEXT, WHITE

W, H = 1136, 640
GOLD_GRAD = [(0, "#FFF6B0"), (0.45, "#F2C640"), (1, "#A8741A")]
SOFT_GLOW = {"color": "#000000", "blur": 3, "strength": 2, "alpha": 0.8}

PANEL_W, PANEL_H, PANEL_TOP = 1040, 510, 54  # the panel's picture starts below the tab bar
INSET = 66                                   # ZONING_BORDER_TOP: the scroll window's inset
WINDOW_W, WINDOW_H = PANEL_W - 2 * INSET, PANEL_H - PANEL_TOP - 24
THUMB_W, THUMB_H = 200, 113
BOX_W, BOX_H = 100, 130
PREVIEW_W, PREVIEW_H = 420, 150
PACK_COLOURS = {1: ("#C8102E", "#7A0A1C"), 2: ("#1C2F7A", "#0A1238")}
PACK_FAN = [(1, 3), (13, 0), (12, 2), (11, 1), (10, 3)]  # (rank, suit digit): a royal fan


# ---- pictures ----

def leather():
    """The red leather backdrop of the collection and reward screens: wine-red hide with a soft
    light, faint diamond quilting and a stitched gold border."""
    doc = Doc(W, H)
    hide = doc.radial([(0, "#9A1626"), (0.55, "#5E0A15"), (1, "#22030A")], 0.5, 0.4, 0.8)
    doc.add(rect(0, 0, W, H, fill=hide))
    d = []
    for k in range(-H, W + H, 64):
        d.append("M%d 0l%d %d" % (k, H, H))
        d.append("M%d 0l%d %d" % (k, -H, H))
    doc.add(path("".join(d), stroke="#000000", width=2, stroke_opacity=0.18))
    doc.add(path("".join(d), stroke="#FFFFFF", width=1, stroke_opacity=0.05))
    studs = "".join("M%s %sm-2.5 0a2.5 2.5 0 1 0 5 0a2.5 2.5 0 1 0 -5 0" % (num(x), num(y))
                    for x in range(0, W + 64, 64) for y in range(0, H + 64, 64))
    doc.add(path(studs, fill="#F2C640", opacity=0.35))
    vignette = doc.radial([(0, "#000000", 0), (0.6, "#000000", 0), (1, "#000000", 0.6)], 0.5, 0.5, 0.75)
    doc.add(rect(0, 0, W, H, fill=vignette))
    doc.add(rect(10, 10, W - 20, H - 20, 22, stroke=GOLD, width=2.5, stroke_opacity=0.7,
                 extra=' stroke-dasharray="10 7"'))
    return doc.text()


def ribbon(w, h):
    """A gold-edged wine ribbon for titles."""
    doc = Doc(w, h)
    body = doc.linear([(0, "#B3202E"), (1, "#5E0A15")])
    edge = doc.linear(GOLD_GRAD)
    tail = h * 0.35
    outline = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
        num(tail), "4", num(w - tail), "4", num(w - 2), num(h / 2), num(w - tail), num(h - 4), num(tail),
        num(h - 4), "2", num(h / 2))
    doc.add(path(outline, fill="#000000", opacity=0.4, extra=' transform="translate(0 3)"'))
    doc.add(path(outline, fill=body, stroke=edge, width=3))
    doc.add(rect(tail, 8, w - 2 * tail, h * 0.3, 6, fill="#FFFFFF", opacity=0.12))
    return doc.text()


def tab(on):
    doc = Doc(230, 44)
    if on:
        fill = doc.linear([(0, "#FFF3A6"), (0.5, "#F2C640"), (1, "#B9821A")])
        doc.add(rect(1, 1, 228, 42, 14, fill=fill, stroke="#6E4A0C", width=2))
        doc.add(rect(4, 3, 222, 16, 10, fill="#FFFFFF", opacity=0.35))
    else:
        fill = doc.linear([(0, "#4A0A14"), (1, "#1E0306")])
        doc.add(rect(1, 1, 228, 42, 14, fill=fill, stroke=GOLD, width=1.5, stroke_opacity=0.7))
    return doc.text()


def tab_bar():
    doc = Doc(720, 48)
    doc.add(rect(0, 0, 720, 48, 22, fill="#000000", opacity=0.55))
    return doc.text()


def panel():
    """The grids' panel: a dark felt tray with a gold rim, drawn below the tab bar."""
    h = PANEL_H - PANEL_TOP
    doc = Doc(PANEL_W, h)
    felt = doc.linear([(0, "#15351F"), (1, "#071A0E")])
    rim = doc.linear(GOLD_GRAD)
    doc.add(rect(2, 5, PANEL_W - 4, h - 6, 26, fill="#000000", opacity=0.45))
    doc.add(rect(2, 2, PANEL_W - 4, h - 6, 26, fill=felt, stroke=rim, width=4))
    doc.add(rect(12, 12, PANEL_W - 24, h - 26, 18, stroke="#FFF3A6", width=1, stroke_opacity=0.25))
    return doc.text()


def slot(w, h):
    """A collection cell: a dark recessed slot with a thin gold frame."""
    doc = Doc(w, h)
    inner = doc.linear([(0, "#0B0B10"), (1, "#24242E")])
    doc.add(rect(1, 1, w - 2, h - 2, 12, fill="#000000", opacity=0.5))
    doc.add(rect(2, 2, w - 4, h - 4, 11, fill=inner, stroke=GOLD, width=1.5, stroke_opacity=0.75))
    return doc.text()


def badge(w, h):
    doc = Doc(w, h)
    fill = doc.linear([(0, "#FFF3A6"), (1, "#C8901E")])
    doc.add(rect(1, 1, w - 2, h - 2, h / 2 - 1, fill=fill, stroke="#6E4A0C", width=1.5))
    return doc.text()


def thumb(n):
    """Background n in miniature, from the same colours as the table: felt, gold oval, suits."""
    centre, edge, _, _ = tables.STYLES["BG_style_%d" % n]
    doc = Doc(THUMB_W, THUMB_H)
    felt = doc.radial([(0, centre), (0.55, centre), (1, edge)], 0.5, 0.55, 0.75)
    doc.add(rect(0, 0, THUMB_W, THUMB_H, 8, fill=felt))
    d = "".join(transform_d(PIP[s], x, y, 0.1, r) for (x, y, r), s in
                zip([(16, 52, -15), (184, 52, 15), (20, 86, 10), (180, 86, -10)],
                    ["spades", "hearts", "clubs", "diamonds"]))
    doc.add(path(d, fill="#FFFFFF", opacity=0.12))
    doc.add(ellipse(100, 66, 94, 36, stroke=GOLD, width=2, stroke_opacity=0.55))
    for k, x in enumerate((80, 100, 120)):
        doc.add(rect(x - 8, 54, 16, 23, 2, fill="#FFFFFF", stroke="#8E8E86", width=0.6))
    doc.add(rect(1, 1, THUMB_W - 2, THUMB_H - 2, 8, stroke=GOLD, width=2))
    return doc.text()


def pack_box(n):
    """A card box in the pack's colours, with its number and a suit on the front."""
    top, bottom = PACK_COLOURS[n]
    doc = Doc(BOX_W, BOX_H)
    body = doc.linear([(0, top), (1, bottom)], 0, 0, 1, 1)
    side = doc.linear([(0, bottom), (1, "#000000")])
    doc.add(rect(84, 8, 14, 118, 3, fill=side))
    doc.add(rect(2, 2, 84, 124, 6, fill=body, stroke=GOLD, width=2))
    doc.add(rect(2, 2, 84, 24, 6, fill="#000000", opacity=0.25))
    doc.add(rect(8, 32, 72, 88, 5, stroke="#FFF3A6", width=1.2, stroke_opacity=0.8))
    doc.add(path(transform_d(PIP["spades"], 44, 62, 0.32), fill="#FFFFFF", opacity=0.9))
    doc.add(path(star_d(44, 96, 11, 5), fill=GOLD))
    return doc.text()


def chest():
    doc = Doc(220, 180)
    wood = doc.linear([(0, "#A0521E"), (1, "#4A2008")])
    lid = doc.linear([(0, "#C26A2A"), (1, "#6E3410")])
    band = doc.linear(GOLD_GRAD)
    doc.add(rect(14, 76, 192, 98, 10, fill=wood, stroke="#2A1004", width=3))
    doc.add(path("M14 80V48C14 18 60 8 110 8C160 8 206 18 206 48V80Z", fill=lid, stroke="#2A1004", width=3))
    for x in (40, 168):
        doc.add(rect(x - 9, 10, 18, 164, 3, fill=band))
    doc.add(rect(14, 72, 192, 14, 3, fill=band))
    doc.add(rect(92, 66, 36, 46, 6, fill=band, stroke="#6E4A0C", width=2))
    doc.add(circle(110, 86, 6, fill="#3A2205"))
    doc.add(rect(107, 88, 6, 14, 2, fill="#3A2205"))
    doc.add(path("M28 30C50 18 80 14 110 14", stroke="#FFFFFF", width=4, stroke_opacity=0.25))
    return doc.text()


def shadow():
    doc = Doc(240, 50)
    shade = doc.radial([(0, "#000000", 0.6), (1, "#000000", 0)])
    doc.add(ellipse(120, 25, 120, 25, fill=shade))
    return doc.text()


def big_star():
    doc = Doc(220, 220)
    fill = doc.radial([(0, "#FFF6B0"), (0.6, "#F2C640"), (1, "#B9821A")], 0.45, 0.4, 0.6)
    doc.add(path(star_d(110, 116, 104, 44), fill="#000000", opacity=0.3))
    doc.add(path(star_d(110, 110, 104, 44), fill=fill, stroke="#6E4A0C", width=3))
    doc.add(path(star_d(110, 110, 70, 30), stroke="#FFFFFF", width=2, stroke_opacity=0.45))
    return doc.text()


def glow():
    doc = Doc(420, 420)
    g = doc.radial([(0, "#FFF3A6", 0.85), (0.4, "#F2C640", 0.35), (1, "#F2C640", 0)])
    doc.add(circle(210, 210, 210, fill=g))
    return doc.text()


def beams():
    doc = Doc(640, 640)
    g = doc.radial([(0, "#FFF3A6", 0.55), (1, "#FFF3A6", 0)])
    d = "".join("M320 320L%s %sL%s %sZ" % (num(320 + 330 * math.cos(a)), num(320 + 330 * math.sin(a)),
                                           num(320 + 330 * math.cos(a + 0.16)), num(320 + 330 * math.sin(a + 0.16)))
                for a in [i * math.pi / 8 for i in range(16)])
    doc.add(path(d, fill=g))
    return doc.text()


def thumb_frame(kind):
    """The frame of a reward thumbnail: gold for a collection piece, green for a gain."""
    doc = Doc(200, 240)
    if kind == "collect":
        body = doc.linear([(0, "#4A0A14"), (1, "#1E0306")])
    else:
        body = doc.linear([(0, "#0E4A1C"), (1, "#04200B")])
    rim = doc.linear(GOLD_GRAD)
    doc.add(rect(2, 6, 196, 232, 18, fill="#000000", opacity=0.45))
    doc.add(rect(2, 2, 196, 232, 18, fill=body, stroke=rim, width=4))
    doc.add(rect(16, 44, 168, 144, 10, fill="#000000", opacity=0.35))
    light = doc.radial([(0, "#FFF3A6", 0.35), (1, "#FFF3A6", 0)])
    doc.add(ellipse(100, 116, 84, 70, fill=light))
    return doc.text()


PICTURES = {
    "bg_leather.svg": leather,
    "coll_logo_ribbon_420x90.svg": lambda: ribbon(420, 90),
    "reward_ribbon_520x100.svg": lambda: ribbon(520, 100),
    "coll_tab_on.svg": lambda: tab(True),
    "coll_tab_off.svg": lambda: tab(False),
    "coll_tab_bar.svg": tab_bar,
    "coll_panel.svg": panel,
    "coll_slot_150x190.svg": lambda: slot(150, 190),
    "coll_slot_240x170.svg": lambda: slot(240, 170),
    "coll_slot_630x250.svg": lambda: slot(630, 250),
    "coll_badge_70x28.svg": lambda: badge(70, 28),
    "reward_chest.svg": chest,
    "reward_shadow.svg": shadow,
    "reward_star.svg": big_star,
    "reward_glow.svg": glow,
    "reward_beams.svg": beams,
    "reward_thumb_collect.svg": lambda: thumb_frame("collect"),
    "reward_thumb_gain.svg": lambda: thumb_frame("gain"),
}
PICTURES.update({"bg_thumb_%d.svg" % n: (lambda n=n: thumb(n)) for n in range(1, 7)})
PICTURES.update({"pack_box_%d.svg" % n: (lambda n=n: pack_box(n)) for n in PACK_COLOURS})


# ---- symbols ----

def tab_button(caption):
    return centred(230, 44, "coll_tab_off.svg", [
        pic("BTN_ON", "coll_tab_on.svg", -115, -22, 230, 44, visible=False, mouseEnabled=False),
        label(-110, -1.5, 220, 18, caption, WHITE, name="caption"),
    ])


def collection_screen():
    return sym(W, H, (0, 0), cls="POPUP_section_collection", children=[
        pic("bg_leather", "bg_leather.svg", 0, 0, W, H),
        inst("LOGO_COLLECTION", "Collection_logo", 0, 0),
        inst("UI_MENU_COLLECT", "Collection_tab_bar", 208, 110),
        inst("BTN_close_collection", "BTN_close", W - 50, 80),
    ])


def grid_screen(cls):
    return sym(W, H, (0, 0), cls=cls, children=[
        inst("bg_popup_items", "Collection_panel", (W - PANEL_W) / 2, 110),
        box("ZONING_BORDER_TOP", 0, 0, PANEL_W, INSET, visible=False, mouseEnabled=False),
        box("_mask", 0, 0, WINDOW_W, WINDOW_H),
        box("SCROLLING_ZONE", 0, 0, WINDOW_W, WINDOW_H),
    ])


def percent_label(cls=None):
    return sym(70, 28, (0, 0), "coll_badge_70x28.svg", [
        txt("tf_percentage_txt", 0, 0, 70, 15, "0%", "#3A2205", cy=13, glow=None, mouseEnabled=False)], cls=cls)


def pack_preview(n):
    """A fan of five faces of pack n, drawn from the pack's own card symbols."""
    kids = []
    for k, (rank, suit) in enumerate(PACK_FAN):
        kids.append(inst("card%d" % k, cards.face_name("v%d" % n, suit, rank), 70 + 70 * k, 80,
                         scaleX=0.8, scaleY=0.8, rotation=(k - 2) * 6, mouseEnabled=False))
    return sym(PREVIEW_W, PREVIEW_H, (0, 0), children=kids)


def reward_screen(cls, prize, logo):
    kids = [pic("bg_leather", "bg_leather.svg", 0, 0, W, H)] + prize + logo + [
        inst("BTN_OPEN", "Reward_btn_open", W / 2, H - 70),
        inst("BTN_THANKS", "Reward_btn_thanks", W / 2, H, visible=False),
    ]
    return sym(W, H, (0, 0), cls=cls, children=kids)


def thumb_symbol(kind):
    return centred(200, 240, "reward_thumb_%s.svg" % kind, [
        txt("tf_type_reward_txt", -94, 0, 188, 20, "", GOLD_TEXT, cy=-96, mouseEnabled=False),
        txt("tf_amount_txt", -94, 0, 188, 30, "", WHITE, cy=92, mouseEnabled=False),
    ])


def collection_symbols():
    out = {}
    out["POPUP_section_collection"] = collection_screen()
    out["Collection_logo"] = sym(420, 90, (0, 0), "coll_logo_ribbon_420x90.svg", [
        label(60, 45, 300, 34, "COLLECTIONS", GOLD_TEXT, name="title")])
    out["Collection_tab_bar"] = sym(720, 48, (0, 0), "coll_tab_bar.svg", [
        inst("BTN_BACKCARD", "Collection_tab_backcard", 122, 24),
        inst("BTN_BACKGROUND", "Collection_tab_background", 360, 24),
        inst("BTN_PACK_OF_CARD", "Collection_tab_packofcard", 598, 24),
    ])
    out["Collection_tab_backcard"] = tab_button("CARD BACKS")
    out["Collection_tab_background"] = tab_button("BACKGROUNDS")
    out["Collection_tab_packofcard"] = tab_button("PACKS OF CARDS")
    out["Collection_panel"] = sym(PANEL_W, PANEL_H, (0, 0), children=[
        pic("tray", "coll_panel.svg", 0, PANEL_TOP, PANEL_W, PANEL_H - PANEL_TOP)])
    for cls in ("POPUP_backcard_collection", "POPUP_background_collection", "POPUP_packofcards_collection"):
        out[cls] = grid_screen(cls)
    out["cell_items_bag_thumb"] = sym(150, 190, (0, 0), "coll_slot_150x190.svg")
    out["cell_background_bag_thumb"] = sym(240, 170, (0, 0), "coll_slot_240x170.svg")
    out["cell_packofcards_thumb"] = sym(630, 250, (0, 0), "coll_slot_630x250.svg")
    out["MASK_backcard_collection"] = centred(130, 180, children=[box("area", -65, -90, 130, 180, "#FFFFFF", 0)])
    out["MASK_back_grounds_collect"] = centred(220, 160, children=[box("area", -110, -80, 220, 160, "#FFFFFF", 0)])
    out["BLOCK_info_backcard"] = percent_label()
    out["BLOCK_info_background_completion"] = percent_label()
    out["BTN_use_backcard"] = button("green", 104, 38, "USE", size=19)
    out["BLOCK_info_packofcard_completed"] = sym(400, 70, (0, 0), children=[
        txt("tf_title_text", 0, 0, 400, 26, "Pack 1", GOLD_TEXT, "left", cy=30, mouseEnabled=False),
        label(0, 56, 400, 14, "COMPLETE - READY TO USE", "#BFF2C8", "left", name="caption")])
    out["BLOCK_info_notcompleted_packofcard"] = sym(400, 70, (0, 0), children=[
        txt("tf_title_text", 0, 0, 400, 26, "Pack 2", GOLD_TEXT, "left", cy=30, mouseEnabled=False),
        txt("tf_amount_txt", 0, 0, 400, 16, "Collected: 0/52", WHITE, "left", cy=56, mouseEnabled=False)])
    for n in range(1, 7):
        out["SPRITE_Background_thumb_v%d" % n] = centred(THUMB_W, THUMB_H, "bg_thumb_%d.svg" % n)
    for n in PACK_COLOURS:
        out["SPRITE_Box_packofcard_v%d" % n] = centred(BOX_W, BOX_H, "pack_box_%d.svg" % n)
        out["SPRITE_packofcard_preview_v%d" % n] = pack_preview(n)
    return out


def reward_symbols():
    out = {}
    out["POPUP_reward_screen_dailymission"] = reward_screen("POPUP_reward_screen_dailymission", [
        inst("SHADOW", "Reward_shadow", W / 2, H / 2 + 100),
        inst("CHEST", "Reward_chest", W / 2, H / 2),
    ], [inst("LOGO_COLLECTION", "Reward_logo_mission", W / 2, 0)])
    out["POPUP_reward_screen_levelup"] = reward_screen("POPUP_reward_screen_levelup", [
        inst("BEAMS", "Reward_beams", W / 2, H / 2),
        inst("GLOW", "Reward_glow", W / 2, H / 2),
        inst("STAR", "Reward_star", W / 2, H / 2),
    ], [inst("LOGO_COLLECTION", "Reward_logo_levelup", W / 2, 0),
        inst("BLOCK_info_levelup", "Reward_block_levelup", W / 2, 130)])
    out["Reward_logo_mission"] = sym(520, 130, (260, 0), children=[
        pic("ribbon", "reward_ribbon_520x100.svg", -260, 10, 520, 100, mouseEnabled=False),
        label(-200, 44, 400, 28, "MISSION COMPLETE!", GOLD_TEXT, name="title"),
        txt("tf_info_mission", -200, 0, 400, 18, "", WHITE, cy=80, mouseEnabled=False)])
    out["Reward_logo_levelup"] = sym(520, 110, (260, 0), children=[
        pic("ribbon", "reward_ribbon_520x100.svg", -260, 10, 520, 100, mouseEnabled=False),
        label(-200, 60, 400, 36, "LEVEL UP!", GOLD_TEXT, name="title")])
    out["Reward_block_levelup"] = centred(360, 50, "pill_360x50.svg", [
        txt("tf_info_level_txt", -170, 0, 340, 28, "LEVEL 2!", WHITE, cy=-1.5, mouseEnabled=False)])
    out["Reward_chest"] = centred(220, 180, "reward_chest.svg")
    out["Reward_shadow"] = centred(240, 50, "reward_shadow.svg")
    out["Reward_star"] = centred(220, 220, "reward_star.svg")
    out["Reward_glow"] = centred(420, 420, "reward_glow.svg")
    out["Reward_beams"] = centred(640, 640, "reward_beams.svg")
    out["Reward_btn_open"] = button("green", 240, 70, "OPEN", size=32)
    out["Reward_btn_thanks"] = button("orange", 240, 70, "THANKS", size=30)
    out["SPRITE_thumb_reward_collect"] = thumb_symbol("collect")
    out["SPRITE_thumb_reward_gain"] = thumb_symbol("gain")
    out["SPRITE_reward_mission_clover"] = centred(160, 160, "icon_clover.svg")
    out["SPRITE_reward_mission_coin"] = centred(160, 160, "icon_coin.svg")
    out["SPRITE_reward_mission_piggy"] = centred(160, 160, "icon_pig.svg")
    return out


ROLES = {
    "POPUP_section_collection": 'collection screen "popup_section_collection": `bg_leather`, `LOGO_COLLECTION`, '
                                '`UI_MENU_COLLECT` (tabs with `BTN_ON`), `BTN_close_collection`',
    "Collection_panel": "the grids' panel; its picture starts below the tab bar so the tabs stay tappable",
    "POPUP_backcard_collection": "card-back grid: panel, `ZONING_BORDER_TOP` (inset), `_mask`, `SCROLLING_ZONE`",
    "POPUP_background_collection": "background grid, as the card-back grid",
    "POPUP_packofcards_collection": "pack list, as the card-back grid",
    "POPUP_reward_screen_dailymission": "mission reward screen: `CHEST`, `SHADOW`, `LOGO_COLLECTION/tf_info_mission`",
    "POPUP_reward_screen_levelup": "level-up reward screen: `STAR`, `GLOW`, `BEAMS`, `BLOCK_info_levelup`",
}
