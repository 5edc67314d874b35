// The result line, the win line and the blinking hint over the cards.
#include "core/game_root.h"
#include "platform/text.h"
#include "table/info_boxes.h"
#include "table/popup_box_info_overlay.h"
#include "ui/open_screen.h"

// Writes the result line of the result box when it exists.
void GAME_ROOT::DISPLAY_MSG_INFO_RESULT(const std::string& text) {
  if (auto* line = dynamic_cast<TextField*>(find_path(std::string(INFO_BOX_results::DISPLAY_NAME) + "/Results_txt")))
    line->text(text);
}

// Writes the win line of the win box when it exists.
void GAME_ROOT::DISPLAY_MSG_INFO_WIN(const std::string& text) {
  if (auto* line = dynamic_cast<TextField*>(find_path(std::string(INFO_BOX_win::DISPLAY_NAME) + "/Win_txt")))
    line->text(text);
}

// Shows the hint over the cards; a hint already shown keeps its own text.
void GAME_ROOT::CONSTRUCT_POPUP_BOX_INFO_OVERLAY(const std::string& text) {
  open_screen<POPUP_Box_info_overlay>(*this, WhenOpen::Nothing, [&text](auto& hint) { hint.box_info_txt = text; });
}

void GAME_ROOT::CALL_KILL_INFO_BOX_OVERLAY() {
  if (auto* hint = find_screen<POPUP_Box_info_overlay>(*this)) hint->kill();
}
