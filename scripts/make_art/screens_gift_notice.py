"""The gift-ready notice: a dark box over the backdrop with its close button and the button that
goes to the shop."""
from kit import sym, txt, label, inst, sprite, button, modal_box, backdrop, GOLD_TEXT, WHITE

W, H = 1136, 640


def gift_notice_symbols():
    out = {}
    out["POPUP_Gift_notice"] = sym(W, H, (0, 0), cls="POPUP_Gift_notice", children=[
        backdrop(),
        sprite("UI_box", W / 2, H / 2, modal_box(540, 320, "YOUR GIFT IS READY!") + [
            txt("message", -240, -60, 480, 19, "A free gift waits for you in the lobby.\nMore coins wait in the shop!",
                WHITE, multiline=True, h=56),
            inst("Btn_close_goto_iap", "BTN_gift_goto_shop", 0, 90),
            inst("Btn_info_gift_Close", "BTN_close", 250, -140)])])
    out["BTN_gift_goto_shop"] = button("green", 220, 60, "SHOP", size=26)
    return out


ROLES = {
    "POPUP_Gift_notice": "gift-ready notice \"popup_Gift_notice\": `UI_box` holding `Btn_close_goto_iap` and "
                         "`Btn_info_gift_Close`",
    "BTN_gift_goto_shop": "its go-to-shop button `Btn_close_goto_iap`",
}
