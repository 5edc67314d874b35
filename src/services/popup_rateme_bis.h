#pragma once
// The rating prompt "popup_Rateme": the promised amount, a pulsing vote button and a close.
#include <string_view>

#include "platform/text.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class POPUP_Rateme_bis : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_Rateme";
  static constexpr Layer LAYER = Layer::Rating;
  static constexpr Reminders HOLDS_BACK = ReminderKind::ConnectionBonus | ReminderKind::StarterOffer;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_Rateme(); };
  POPUP_Rateme_bis() : Screen("POPUP_Rateme_bis", "POPUP_Rateme_bis") {}
  void setup() override;
  void dismiss() override { kill_popup_rateme(); }

  void call_rate_box_native();  // the vote
  void kill_popup_rateme();     // the prompt's own close

protected:
  void on_closed() override;

private:
  void pulse();

  DisplayObject* backdrop_ = nullptr;
  DisplayObject* box_ = nullptr;
  DisplayObject* close_ = nullptr;
  DisplayObject* vote_ = nullptr;
  TextField* amount_ = nullptr;
  bool pulsing_ = false;
};
