#pragma once
// The main menu's avatar widget: level, avatar picture and name of the
// player, with a small star gauge. Filled when the menu is built; the picture and the name
// are refreshed from outside when the player changes them. Its taps belong to the menu.
#include <string>
#include <string_view>

#include "table/gauges.h"
#include "ui/screen_traits.h"

class GAME_ROOT;

// The widget's star gauge "gauge_date_tournament": stars toward the next level.
class Profil_player_mini_level_gauge : public RizuzorGauge {
public:
  Profil_player_mini_level_gauge();
  void UPDATE_GAUGE_POSING() override;
};

class profil_avatar_user_widget_563 : public MovieClip {
public:
  static constexpr std::string_view DISPLAY_NAME = "BTN_Widget_avatar";
  static constexpr auto OPEN = [](auto& root) { root.MAIN_MENU_LAUNCHER(); };
  std::string class_name() const override { return "profil_avatar_user_widget_563"; }
  void setup() override;

  std::string Cell_linkage;  // the avatar symbol shown at the set-up
  void load_sprite_avatar(const std::string& symbol);
  void load_update_name_avatar();

private:
  GAME_ROOT* root() const;
  // "position_avatar_icon", looked up at its first use (the root may load an avatar before the
  // widget's set-up has run).
  DisplayObject* avatar_anchor();
  DisplayObject* avatar_anchor_ = nullptr;
};

// The avatar symbol to show for a stored or chosen name: "avatar_icon_1" to "avatar_icon_15";
// anything else (a damaged store) shows the first avatar.
std::string avatar_symbol(const std::string& name);
