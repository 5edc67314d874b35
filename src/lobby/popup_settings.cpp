/*
 * Fills the settings screen from the root's flags and turns taps into changes of those flags. Each
 * switch is a pair of buttons of which one is visible: a tap on it changes the root, then a
 * display method swaps the pair. The button pointers are looked up during set-up, before the first
 * display call, and reused by every later swap. Both closing methods end in one guarded close.
 */
#include "lobby/popup_settings.h"

#include "core/game_root.h"
#include "lobby/first_use_screen.h"
#include "platform/text.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"

const char* const settings_terms_html =
    "<p><a href=\"event:terms\"><font color=\"#FEF17A\"><b>Terms of Services</b></font></a></p>";

void UI_Box_Settings_486::setup() {
  auto* terms = need_part<TextField>(*this, class_name(), "Terms_info_txt");
  if (!terms) return;
  terms->htmlText(settings_terms_html);
  // The listener holds the field weakly, so it does not keep the field alive. The tap arrives in
  // stage coordinates and is converted to the field's own before the link under it is looked up.
  std::weak_ptr<DisplayObject> weak = terms->weak_from_this();
  terms->addEventListener(
      EventType::Tap,
      [weak](PointerEvent& e) {
        auto field = std::dynamic_pointer_cast<TextField>(weak.lock());
        if (field) open_terms_link(field->link_at(field->globalToLocal({e.stageX, e.stageY})));
      },
      weak);
}

POPUP_Settings::POPUP_Settings() : Screen("POPUP_Settings", "POPUP_Settings") {}

void POPUP_Settings::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  adopt_part<UI_Box_Settings_486>(*this, "UI_box", "UI_Box_Settings_486");
  setup_modal("Btn_Settings_Close", [this] { call_kill_popup_settings(); });
  sound_on_ = need("UI_box/BTN_SOUNDFX_ON");
  sound_off_ = need("UI_box/BTN_SOUNDFX_OFF");
  song_on_ = need("UI_box/BTN_SONG_ON");
  song_off_ = need("UI_box/BTN_SONG_OFF");
  r->SOUNDFX_ON ? DISPLAY_BTN_SoundFX_ON() : DISPLAY_BTN_SoundFX_OFF();
  r->SONG_ON ? DISPLAY_BTN_SONG_ON() : DISPLAY_BTN_SONG_OFF();
  if (auto* id = need<TextField>("UI_box/App_ID_txt")) id->text(r->GLB_User_ID);
  if (auto* version = need<TextField>("UI_box/Version_txt")) version->text(r->GLB_version_setting);
  // The visible button shows the current state, so the handlers are crossed: tapping the "off"
  // button turns the effects on.
  on_tap(sound_off_, [this] { Play_All_Sounds_FX(); });
  on_tap(sound_on_, [this] { Stop_All_Sounds_FX(); });
  on_tap(song_off_, [this] { Play_Song(); });
  on_tap(song_on_, [this] { Stop_Song(); });
  need("UI_box/Terms_info_txt");
}

// With is_on false, the "on" button hides and the "off" button shows. A button that was not found
// is null and is skipped.
void POPUP_Settings::show_pair(DisplayObject* on, DisplayObject* off, bool is_on) {
  if (on) on->visible = is_on;
  if (off) off->visible = !is_on;
}

void POPUP_Settings::DISPLAY_BTN_SoundFX_ON() { show_pair(sound_on_, sound_off_, true); }
void POPUP_Settings::DISPLAY_BTN_SoundFX_OFF() { show_pair(sound_on_, sound_off_, false); }
void POPUP_Settings::DISPLAY_BTN_SONG_ON() { show_pair(song_on_, song_off_, true); }
void POPUP_Settings::DISPLAY_BTN_SONG_OFF() { show_pair(song_on_, song_off_, false); }

void POPUP_Settings::Play_All_Sounds_FX() {
  if (GAME_ROOT* r = root()) r->SOUNDFX_ON = true;
  DISPLAY_BTN_SoundFX_ON();
}

void POPUP_Settings::Stop_All_Sounds_FX() {
  if (GAME_ROOT* r = root()) r->SOUNDFX_ON = false;
  DISPLAY_BTN_SoundFX_OFF();
}

// Unlike the effects switch, which only sets a flag, music also has to be started or stopped
// through the root.
void POPUP_Settings::Play_Song() {
  if (GAME_ROOT* r = root()) {
    r->SONG_ON = true;
    r->Play_SONG();
  }
  DISPLAY_BTN_SONG_ON();
}

void POPUP_Settings::Stop_Song() {
  if (GAME_ROOT* r = root()) {
    r->SONG_ON = false;
    r->Stop_SONG();
  }
  DISPLAY_BTN_SONG_OFF();
}

void POPUP_Settings::call_kill_popup_settings() { kill_popup_settings(); }

void POPUP_Settings::kill_popup_settings() {
  // A repeated close stops here, so the debug panel is not constructed a second time.
  if (closing()) return;
  if (GAME_ROOT* r = root(); r && r->GLB_DEBUG_MODE) r->CONSTRUCT_POPUP_HACK_CARD();
  if (DisplayObject* button = need("Btn_Settings_Close")) button->visible = false;
  close();
}
