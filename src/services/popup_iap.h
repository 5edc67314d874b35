#pragma once
// The shop "popup_IAP": the six coin packs of the catalogue as bars that sell on a release, the
// free-coins video, the gift box with its countdown and claim, and the no-ads speech bubble.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"
#include "platform/scheduler.h"
#include "ui/screen.h"
#include "ui/screen_traits.h"

class TextField;

// One coin pack's bar ("Bar_iap_special_prize" for rows 0 and 2, "Bar_iap_normal_prize" else).
class Bar_iap_prize : public MovieClip {
public:
  explicit Bar_iap_prize(const std::string& symbol);
  std::string class_name() const override { return class_name_; }
  std::string Price;
  int32_t Index = 0;
  std::string ID_IAP;
  DisplayObject* buy_button = nullptr;  // "BTN_BUY", looked up when the shop builds the bar

private:
  std::string class_name_;
};

class POPUP_IAP : public Screen {
public:
  static constexpr std::string_view DISPLAY_NAME = "popup_IAP";
  static constexpr Layer LAYER = Layer::Shop;
  static constexpr auto OPEN = [](auto& root) { root.CONSTRUCT_POPUP_IAP(); };
  POPUP_IAP() : Screen("POPUP_IAP", "POPUP_IAP") {}
  bool closes_on_lobby_road() const override { return true; }
  void dismiss() override { kill_popup_IAP(); }
  void setup() override;

  int32_t kill = 0;  // 1 once the screen is closing; bars are built only while 0
  int32_t Total_amount_ico = 0;
  bool GIFT_REWARD_READY = false;
  std::shared_ptr<Timer> my_timer_timeleft_reward;
  Date date_expire_formated;
  std::string timeleft_txt;

  void kill_popup_IAP();  // the 0.3-s slide below the stage, then the removal
  void Apply_Reward_video_ads();
  void CHECK_IF_GIFT_REWARD();
  void call_VIDEO_REWARD();
  void call_GIFTCOIN_REWARD();
  void call_nomore_ads_info();
  void hide_show_girl();
  void UPDATE_BUTTON(Bar_iap_prize& bar);
  void Clickme_select_or_buy_icon(Bar_iap_prize& bar);
  void reboot_btn_fx();

protected:
  void on_closing() override;

private:
  void showResultSelect();
  void Process_Load_shopIcon_spot(int32_t index);
  void layout();
  Date gift_ready_time() const;
  void show_gift(const std::string& countdown, const std::string& info);

  Sprite* box_ = nullptr;
  DisplayObject* panel_ = nullptr;
  DisplayObject* girl_ = nullptr;
  DisplayObject* close_ = nullptr;
  DisplayObject* video_button_ = nullptr;
  DisplayObject* gift_button_ = nullptr;
  TextField* countdown_txt_ = nullptr;
  TextField* info_txt_ = nullptr;
  std::vector<Bar_iap_prize*> bars_;
};
