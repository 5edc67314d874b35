#pragma once
// The template of the two full-screen reward screens: a closed prize and an OPEN button; OPEN
// applies the screen's three reward codes once, to the collections and the wallet, and shows one
// thumbnail per code; THANKS then slides in and closes the screen, refreshing the money displays.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screen.h"

class RewardScreen : public Screen {
public:
  explicit RewardScreen(const char* class_name) : Screen(class_name, class_name) {}
  void setup() override;
  void dismiss() override { kill(); }

  bool click_open = false;  // true from the first OPEN on: the codes are applied once

  // The sparkle effect now and again every 0.8 s until the screen closes.
  void SPARKLING_FX_FLASH();
  // Applies each code of the screen's list in order and shows its thumbnail.
  void LAUNCH_REWARD_CARD_PROCESS();
  // One thumbnail: the frame of `kind` ("collect" or "gain") with its texts and the picture,
  // sliding up into the row of `count` at position `position`.
  void CREATE_SPRITE_THUMBCARD_REWARD(const std::string& kind, const std::string& type_text, const std::string& picture,
                                      int position, int count, const std::string& amount_text);
  // Hides OPEN and slides THANKS in.
  void CHANGE_BUTTON();
  void call_kill_via_thanks();
  // The close: refreshes the money displays and removes the screen at once.
  void kill();

protected:
  // OPEN: only while the codes are not applied yet.
  void open_prize();
  virtual std::vector<int32_t> codes() const = 0;
  virtual int32_t back_card_piece() const = 0;  // percent a back-of-card piece adds
  virtual void play_opening_sounds_and_effects() = 0;
  virtual void write_header() = 0;
  virtual DisplayObject* header_block() = 0;  // scaled with the logo and the buttons
  virtual void animate_prize_in() = 0;
  virtual void hide_prize() = 0;
  virtual void after_close() {}
  void on_closing() override;

  DisplayObject* logo_ = nullptr;
  DisplayObject* btn_open_ = nullptr;
  DisplayObject* btn_thanks_ = nullptr;
  DisplayObject* bg_leather_ = nullptr;
};
