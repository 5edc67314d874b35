// The result line, the win line and the blinking hint.
#include "core/game_root.h"
#include "platform/text.h"
#include "table/popup_box_info_overlay.h"
#include "ui/open_screen.h"

// Writes the result line of "info_BOX_results" when it exists.
void GAME_ROOT::DISPLAY_MSG_INFO_RESULT(const std::string& text) {
  if (auto* line = dynamic_cast<TextField*>(find_path("info_BOX_results/Results_txt"))) line->text(text);
}

// Writes the win line of "info_BOX_win" when it exists.
void GAME_ROOT::DISPLAY_MSG_INFO_WIN(const std::string& text) {
  if (auto* line = dynamic_cast<TextField*>(find_path("info_BOX_win/Win_txt"))) line->text(text);
}

// Shows the hint "popup_Box_info_overlay"; a hint already shown keeps its own text.
void GAME_ROOT::CONSTRUCT_POPUP_BOX_INFO_OVERLAY(const std::string& text) {
  open_screen<POPUP_Box_info_overlay>(*this, "popup_Box_info_overlay", WhenOpen::Nothing,
                                      [&text](auto& hint) { hint.box_info_txt = text; });
}
