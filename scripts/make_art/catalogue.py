"""Puts the catalogue together, checks that every picture and nested symbol it names
exists, and writes assets/symbols.json, assets/art/*.svg and assets/SYMBOLS.md."""
import json
import os
import sys

import families
import icons
import particles_art
import pictures
import screens_classics
import screens_collection
import screens_clover
import screens_info
import screens_lobby
import screens_offers
import screens_profile
import screens_play
import screens_rateme
import screens_shop
import screens_start
import screens_tournament
import ui

# Screens are found by display name in the game; where that differs from the class the
# symbol is drawn from, the same entry is also kept under the display name.
ALIASES = {
    "bottom_HUD_Actionphase": "BOTTOM_HUD_Actionphase",
    "info_BOX_results": "INFO_BOX_results",
    "info_BOX_win": "INFO_BOX_win",
    "popup_Box_info_overlay": "POPUP_Box_info_overlay",
    "block_notif_tracing_coin_win": "BLOCK_notif_tracing_coin_win",
    "popup_jackpot": "POPUP_jackpot",
    "POPUP_JOKER_DOUBLEUP": "POPUP_joker_doubleup",
    "locker_sprite": "Locker_sprite",
    "bg_UI_actionPhase": "BG_UI_actionPhase",
    "popup_loading_screen": "popup_splash_loading_screen",
    "popup_loading_BRANDING": "Popup_loading_BRANDING",
    "popup_IC_btn_notifier": "popup_IC_notifier",
    "popup_msg_IC_infostatus": "popup_msg_IC_status",
}


def sections():
    """(title, symbols) in catalogue order."""
    play = screens_play.play_symbols()
    play.update(families.banner_symbols())
    play.update(families.chip_symbols())
    play.update(families.mission_symbols())
    return [
        ("Start-up and the root's own pieces", screens_start.start_symbols()),
        ("Play screen", play),
        ("Cards", families.card_symbols()),
        ("Table backgrounds", families.background_symbols()),
        ("Particles", {**families.particle_symbols(), **particles_art.particle_symbols()}),
        ("Lobby", screens_lobby.lobby_symbols()),
        ("Profile, settings and statistics", screens_profile.profile_symbols()),
        ("Classic-games list", screens_classics.classics_symbols()),
        ("Collections", screens_collection.collection_symbols()),
        ("Reward screens", screens_collection.reward_symbols()),
        ("Tournament", screens_tournament.tournament_symbols()),
        ("Lucky-clover game", screens_clover.clover_symbols()),
        ("Rating prompt", screens_rateme.rateme_symbols()),
        ("Bonus and gift notices", screens_offers.offers_symbols()),
        ("Shop and ads", screens_shop.shop_symbols()),
        ("Jackpot, piggy and clover information", screens_info.info_symbols()),
    ]


def referenced(spec, arts, syms):
    if isinstance(spec, dict):
        if isinstance(spec.get("art"), str):
            arts.add(spec["art"])
        if isinstance(spec.get("symbol"), str):
            syms.add(spec["symbol"])
        for v in spec.values():
            referenced(v, arts, syms)
    elif isinstance(spec, list):
        for v in spec:
            referenced(v, arts, syms)


def tidy(value):
    """Whole numbers without a decimal point."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    if isinstance(value, list):
        return [tidy(v) for v in value]
    return value


def dump(symbols):
    """One line per symbol, and one line per child or frame of the larger ones."""
    symbols = tidy(symbols)
    lines = []
    for name, spec in symbols.items():
        head = {k: v for k, v in spec.items() if k not in ("children", "frames")}
        text = json.dumps(name) + ": " + json.dumps(head, separators=(",", ":"), ensure_ascii=False)
        for key in ("children", "frames"):
            if key in spec:
                items = [json.dumps(c, separators=(",", ":"), ensure_ascii=False) for c in spec[key]]
                text = text[:-1] + ',"%s":[\n    ' % key + ",\n    ".join(items) + "\n  ]}"
        lines.append("  " + text)
    return '{"symbols": {\n' + ",\n".join(lines) + "\n}}\n"


FAMILIES = [
    ("Cardv1_back_double", "`Cardv1_back_double`: back of the double-up pick cards"),
    ("Card", "`Card<style>_<suit>_<rank>[_wild]`: the 128 faces"),
    ("SPRITE_Backcard_v", "`SPRITE_Backcard_v1` .. `SPRITE_Backcard_v15`: card backs"),
    ("BG_style_", "`BG_style_1` .. `BG_style_6`, `BG_style_Clover`, `BG_style_tournament`, `BG_style_MMenu`"),
    ("mise_", "`mise_1` .. `mise_100000000`: the sixteen denomination chips (bar child \"mise\")"),
    ("ANIM_", "`ANIM_event_pair` .. `ANIM_royal_flush`, `ANIM_event_x2` .. `x7`: win banners, child `Hand_pic`"),
    ("Hand_pic_", "`Hand_pic_<banner>`: the picture in each banner"),
    ("SPRITE_DM_mini_", "`SPRITE_DM_mini_<mission>`: the five daily-mission icons"),
    ("SPRITE_Background_thumb_v", "`SPRITE_Background_thumb_v1` .. `v6`: background thumbnails of the grid"),
]


def describe(name, spec, roles):
    size = "%s x %s, reg %s,%s" % (spec["width"], spec["height"], spec["reg"][0], spec["reg"][1])
    role = roles.get(name, "")
    return "- `%s` (%s)%s" % (name, size, ": " + role if role else "")


def symbol_list(secs):
    roles = dict(screens_play.ROLES)
    roles.update(screens_start.ROLES)
    roles.update(families.ROLES)
    roles.update(particles_art.ROLES)
    roles.update(screens_lobby.ROLES)
    roles.update(screens_profile.ROLES)
    roles.update(screens_classics.ROLES)
    roles.update(screens_collection.ROLES)
    roles.update(screens_tournament.ROLES)
    roles.update(screens_clover.ROLES)
    roles.update(screens_rateme.ROLES)
    roles.update(screens_offers.ROLES)
    roles.update(screens_shop.ROLES)
    roles.update(screens_info.ROLES)
    text = ["# Symbols", "",
            "Written by `scripts/make-art` with the catalogue: every symbol, its nominal size and",
            "registration point (where its origin sits in its art), and what it serves. Child names are in",
            "`symbols.json`. The shared look (glossy buttons, dark boxes, gauges, text style) is",
            "`scripts/make_art/kit.py`; new screens reuse it.", ""]
    for title, symbols in secs:
        text += ["## " + title, ""]
        seen = set()
        for name, spec in tidy(symbols).items():
            fam = next((f for f in FAMILIES if name.startswith(f[0])), None)
            if fam:
                if fam[0] not in seen:
                    seen.add(fam[0])
                    text.append("- %s (%s x %s, reg %s,%s)" % (fam[1], spec["width"], spec["height"], spec["reg"][0],
                                                             spec["reg"][1]))
            else:
                text.append(describe(name, spec, roles))
        text.append("")
    text += ["## Aliases", "", "The same entries under the display names the game gives them:", ""]
    text.append(", ".join("`%s` = `%s`" % kv for kv in ALIASES.items()))
    text.append("")
    return "\n".join(text)


def build(asset_dir):
    secs = sections()
    symbols = {}
    for _, s in secs:
        for name, spec in s.items():
            if name in symbols:
                sys.exit("make-art: symbol %s defined twice" % name)
            symbols[name] = spec
    for alias, name in ALIASES.items():
        symbols[alias] = symbols[name]

    art = dict(families.family_art())
    art.update({n: f() for n, f in icons.ICONS.items()})
    art.update({n: f() for n, f in pictures.PICTURES.items()})
    art.update({n: f() for n, f in particles_art.PICTURES.items()})
    art.update({n: f() for n, f in screens_lobby.PICTURES.items()})
    art.update({n: f() for n, f in screens_classics.PICTURES.items()})
    art.update({n: f() for n, f in screens_collection.PICTURES.items()})
    art.update({n: f() for n, f in screens_tournament.PICTURES.items()})
    art.update({n: f() for n, f in screens_clover.PICTURES.items()})
    art.update({n: f() for n, f in screens_rateme.PICTURES.items()})
    art.update({n: f() for n, f in screens_shop.PICTURES.items()})
    art.update({n: f() for n, f in screens_info.PICTURES.items()})
    arts, syms = set(), set()
    referenced(symbols, arts, syms)
    for a in sorted(arts):
        if a not in art:
            made = ui.make(a)
            if made is None:
                sys.exit("make-art: no picture %s" % a)
            art[a] = made
    missing = sorted(s for s in syms if s not in symbols)
    if missing:
        sys.exit("make-art: nested symbols without an entry: %s" % ", ".join(missing))
    unused = sorted(set(art) - arts)

    art_dir = os.path.join(asset_dir, "art")
    os.makedirs(art_dir, exist_ok=True)
    for f in os.listdir(art_dir):
        if f.endswith(".svg") and f not in arts:
            os.remove(os.path.join(art_dir, f))
    for f in sorted(arts):
        with open(os.path.join(art_dir, f), "w", encoding="utf-8") as out:
            out.write(art[f])
    with open(os.path.join(asset_dir, "symbols.json"), "w", encoding="utf-8") as out:
        out.write(dump(symbols))
    with open(os.path.join(asset_dir, "SYMBOLS.md"), "w", encoding="utf-8") as out:
        out.write(symbol_list(secs))
    big = sorted((len(art[f]), f) for f in arts)[-3:]
    print("make-art: %d symbols, %d pictures (largest: %s)%s" % (
        len(symbols), len(arts), ", ".join("%s %d B" % (f, n) for n, f in reversed(big)),
        "; unused pictures: " + ", ".join(unused) if unused else ""))
