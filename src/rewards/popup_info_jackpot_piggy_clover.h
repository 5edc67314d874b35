#pragma once
// The jackpot, piggy and clover information screen "popup_info_jackpot_piggy_clover", opened
// from the pay table's jackpot block: the jackpot amount, the clover card (which leads to the
// lobby once the clover game is unlocked) and the piggy-bank card (which empties the piggy bank
// into the cash on the phones).
#include <string>
#include <string_view>

#include "platform/display.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

// The content box "UI_box": fills its three cards from the root when it is added.
class UI_Box_piggy_clover_jackpot_458 : public MovieClip {
public:
  std::string class_name() const override { return "UI_Box_piggy_clover_jackpot_458"; }
  void setup() override;
  void UPDATE_GAUGE_POSING();
  void UPDATE_VALUE_PIGGY_();
  // One blink of the full band: opaque, then faded out in 0.8 s, and again.
  void COUNTER_BLINK();
  // The blink ends (the screen is closing).
  void stop_blink();

private:
  template <class T = DisplayObject>
  T* need(const std::string& name) const;
  static void set_text(TextField* field, const std::string& text);
  bool blinking_ = false;
  // Parts looked up once in the set-up.
  DisplayObject* clover_bar_ = nullptr;
  DisplayObject* clover_mask_ = nullptr;
  TextField* clover_amount_ = nullptr;
  Sprite* clover_holder_ = nullptr;
  TextField* clover_caption_1_ = nullptr;
  TextField* clover_caption_2_ = nullptr;
  TextField* clover_subtitle_ = nullptr;
  DisplayObject* piggy_band_ = nullptr;  // "Band_piggy_full", blinking when the piggy bank is full
  TextField* piggy_amount_ = nullptr;
  Sprite* piggy_holder_ = nullptr;
  DisplayObject* piggy_subtitle_ = nullptr;
};

class POPUP_info_jackpot_piggy_clover : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_info_jackpot_piggy_clover";
  static constexpr Reminders HOLDS_BACK = ReminderKind::ConnectionBonus | ReminderKind::Gift;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_popup_info_jackpot_piggy_clover(); };
  POPUP_info_jackpot_piggy_clover();
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { KILL_popup_info_jackpot_piggy_clover(); }
  void setup() override;

  void Call_IAP_PIGGY();
  void Call_Clover_card();
  void KILL_popup_info_jackpot_piggy_clover();

  std::string price_piggy_bank;  // input: the piggy-bank price text, shown after the currency when set

protected:
  void on_closing() override;

private:
  UI_Box_piggy_clover_jackpot_458* box_ = nullptr;
  DisplayObject* buy_ = nullptr;
  DisplayObject* close_ = nullptr;
  bool bought_ = false;  // a piggy grant is under way or done: a second tap grants nothing
};
