#pragma once
// The collection screen "popup_section_collection": the collections logo, a tab bar of card
// backs, backgrounds and packs of cards, and a close button. It hosts one collection grid at a
// time, a separate child of the root above it; the card backs show when it opens.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_section_collection : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_section_collection";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_SECTION_COLLECTION(); };
  POPUP_section_collection() : Screen("POPUP_section_collection", "POPUP_section_collection") {}
  void setup() override;
  void dismiss() override { kill(); }

  // The active tab; exactly one is true after the set-up.
  bool Menu_Back_Card = false;
  bool Menu_Backgrounds = false;
  bool Menu_Pack_of_Cards = false;

  // Selects a tab by name ("Menu_Back_Card", "Menu_Backgrounds", "Menu_Pack_of_Cards").
  void Update_Menu_Option_status(const std::string& tab);
  void Init_Menu_Option_status();
  void call_popup_backcard() { Update_Menu_Option_status("Menu_Back_Card"); }
  void call_popup_background() { Update_Menu_Option_status("Menu_Backgrounds"); }
  void call_popup_packofcard() { Update_Menu_Option_status("Menu_Pack_of_Cards"); }
  void call_kill() { kill(); }
  // Closes the screen and the grid it hosts at once, without animation.
  void kill();

protected:
  void on_closing() override;

private:
  DisplayObject* bg_leather_ = nullptr;
  DisplayObject* logo_ = nullptr;
  Sprite* tab_bar_ = nullptr;
  DisplayObject* btn_close_ = nullptr;
  DisplayObject* tabs_[3] = {};
};
