#pragma once
// The settings screen "Popup_Settings": the sound-effects and music switches (kept in the root,
// never stored), the player id, the version and the terms link. Its close opens the cheat panel
// first when the debug switch is on.
#include <string>
#include <string_view>

#include "ui/screen.h"
#include "ui/screen_traits.h"

// The content box "UI_box": writes the terms link, which opens the terms page in the browser.
class UI_Box_Settings_486 : public MovieClip {
public:
  std::string class_name() const override { return "UI_Box_Settings_486"; }
  void setup() override;
};

class POPUP_Settings : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "Popup_Settings";
  static constexpr auto OPEN = [](auto& root) { root.Open_Setting_popup(); };
  POPUP_Settings();
  void setup() override;
  void dismiss() override { call_kill_popup_settings(); }

  void Play_All_Sounds_FX();
  void Stop_All_Sounds_FX();
  void Play_Song();
  void Stop_Song();
  void DISPLAY_BTN_SoundFX_ON();
  void DISPLAY_BTN_SoundFX_OFF();
  void DISPLAY_BTN_SONG_ON();
  void DISPLAY_BTN_SONG_OFF();
  void call_kill_popup_settings();
  void kill_popup_settings();

private:
  static void show_pair(DisplayObject* on, DisplayObject* off, bool is_on);
  // The sound and song buttons, looked up once the box has its class.
  DisplayObject* sound_on_ = nullptr;
  DisplayObject* sound_off_ = nullptr;
  DisplayObject* song_on_ = nullptr;
  DisplayObject* song_off_ = nullptr;
};

// The settings box's terms text: one paragraph with the bold "Terms of Services" link.
extern const char* const settings_terms_html;
