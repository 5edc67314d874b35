#pragma once
// The name entry "Popup_tap_name": an on-screen keyboard over the profile. Keys are found by
// their clip names ("ok_key", "del_key", "space_key", and one clip per character whose name
// begins with it). One key is handled at a time; OK stores the text with its first character
// upper-cased and closes. On the desktop the physical keyboard presses the same keys.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class UI_Box_Keyboard_user_profil_398 : public MovieClip {
public:
  std::string class_name() const override { return "UI_Box_Keyboard_user_profil_398"; }
  void setup() override;

  size_t MAX_CHARS = 15;
  void keyPressed(DisplayObject* key);     // pointer down over the box
  void released();                         // pointer up, out or release outside on the pressed key
  void key_typed(const std::string& key);  // a physical key: the same key's action

private:
  DisplayObject* key_named(const std::string& name) const;
  bool act(const std::string& key_name);  // false when the key closed the panel
  TextField* field_ = nullptr;
  Sprite* keyboard_ = nullptr;
  std::weak_ptr<DisplayObject> held_;
};

class POPUP_tap_name : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "Popup_tap_name";
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_TAP_NAME(); };
  POPUP_tap_name();
  void setup() override;
  void kill_popup_settings();
  void dismiss() override { kill_popup_settings(); }
  // Open, not closing, and no other screen over it: the physical keyboard types into it then.
  bool topmost_screen() const;
};

// The name OK stores: the text with its first character upper-cased, the rest unchanged.
std::string name_from_field(const std::string& text);
