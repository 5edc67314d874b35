"""The root's own pieces and the start-up screens: the root artwork (pay-table area, card
board, debug holder, message band), the loading and branding screens, the offline icon and
the no-network message."""
import tables
from kit import sym, txt, label, pic, box, inst, button, GOLD_TEXT, WHITE

W, H = 1136, 640


def start_symbols():
    out = {}
    # empty holders the root places on itself; the code fills and places them
    for holder in ("container_table_info_gain", "Board_Container", "Debug_stats_memory_fps"):
        out[holder] = sym(0, 0)
    out["Stats_fps_memory"] = sym(150, 56, (0, 0), "plate_150x56.svg", [
        txt("fps_txt", 8, 6, 134, 16, "FPS: --", "#7CFF7C", "left", glow=None),
        txt("mem_txt", 8, 30, 134, 16, "MEM: --", "#FFD27A", "left", glow=None)])
    out["Tracing_module"] = sym(640, 50, (0, 0), "message_band.svg", [
        txt("tracing", 20, 0, 600, 22, "", WHITE, cy=24)])
    out["popup_splash_loading_screen"] = sym(W, H, (0, 0), cls="popup_splash_loading_screen", children=[
        pic("bg", "bg_style_mmenu.svg", -tables.EX, -tables.EY, tables.FW, tables.FH),
        pic("cards", "splash_cards.svg", 368, 250, 400, 230),
        pic("title", "splash_title.svg", 218, 60, 700, 170),
        label(0, 540, W, 26, "LOADING...", GOLD_TEXT)])
    out["Popup_loading_BRANDING"] = sym(W, H, (0, 0), cls="Popup_loading_BRANDING", children=[
        box("bg", 0, 0, W, H, "#07070A", 1),
        pic("logo", "branding_logo.svg", 368, 170, 400, 300)])
    out["popup_IC_notifier"] = sym(52, 52, (0, 0), "icon_nowifi.svg", cls="popup_IC_notifier")
    out["BG_black_temp"] = sym(100, 100, (0, 0), children=[box("sheet", 0, 0, 100, 100, "#000000", 0.6)])
    out["popup_msg_IC_status"] = sym(460, 240, (0, 0), cls="popup_msg_IC_status", children=[
        inst("bg_blackAlpha", "BG_black_temp", 0, 0, scaleX=4.6, scaleY=2.4),
        pic("bg_box", "panel_460x240.svg", 0, 0, 460, 240, mouseEnabled=False),
        pic("icon", "icon_nowifi.svg", 206, 18, 48, 48, mouseEnabled=False),
        txt("txt_popupMessage", 16, 76, 428, 18, "", WHITE, multiline=True, h=60),
        inst("btn_ok_popupBasic", "BTN_ok", 230, 186)])
    out["BTN_ok"] = button("green", 160, 56, "OK", size=26)
    return out


ROLES = {
    "container_table_info_gain": "empty holder: the pay-table area (the code draws the table into it)",
    "Board_Container": "empty holder: the card board (centre line of the cards at y 0)",
    "Debug_stats_memory_fps": "empty holder of the debug overlay",
    "Stats_fps_memory": "frame-rate and memory overlay inside it, texts `fps_txt`, `mem_txt`",
    "Tracing_module": "message band, text `tracing`; origin top-left: it shows at y 0 and rests at y -50",
    "popup_splash_loading_screen": "loading screen \"popup_loading_screen\"",
    "Popup_loading_BRANDING": "branding screen \"popup_loading_BRANDING\"",
    "popup_IC_notifier": "offline icon \"popup_IC_btn_notifier\"; origin top-left",
    "BG_black_temp": "dark backdrop (100 x 100 at 0.6, stretched by the code)",
    "popup_msg_IC_status": "no-network message \"popup_msg_IC_infostatus\": `bg_blackAlpha`, `txt_popupMessage`, "
                           "`btn_ok_popupBasic`; origin top-left",
    "BTN_ok": "green OK button",
}
