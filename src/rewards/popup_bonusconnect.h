#pragma once
// The connection-bonus screen "popup_bonusconnect": the seven-step ladder with its gauge and
// arrows, the countdown to the next bonus and the claim that pays the day's step.
#include <memory>
#include <string>
#include <string_view>

#include "platform/date.h"
#include "platform/scheduler.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

class POPUP_bonusconnect : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_bonusconnect";
  static constexpr Layer LAYER = Layer::ConnectionBonus;
  static constexpr Reminders HOLDS_BACK = ReminderKind::Gift | ReminderKind::StarterOffer;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_BONUS_CONNECTION(); };
  POPUP_bonusconnect() : Screen("POPUP_bonusconnect", "POPUP_bonusconnect") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_bonus_connec(); }
  void setup() override;

  void SET_GAUGE_POZY();
  void SET_ARROW_COLOR();
  // The countdown and the bonus's readiness from the last claim.
  void onTimer_timeleft_reward_BONUS();
  // Pays the day's step once 24 hours have passed since the last claim, then closes.
  void Call_Claim_reward_bonus_connect();
  void kill_popup_bonus_connec() { close(); }

  std::shared_ptr<Timer> my_timer_timeleft_reward;
  Date current_date_shifted;
  std::string timeleft_txt = "--:--:--";

protected:
  void on_closing() override;

private:
  DisplayObject* box_ = nullptr;
  DisplayObject* close_ = nullptr;
  DisplayObject* claim_ = nullptr;
  TextField* timer_txt_ = nullptr;
};
