// The ad-mediation service: its start, the rewarded videos and their reward by ad unit, the
// interstitial's close, the banner, and the pause and resume of the app. The desktop build
// starts no service and makes no call to one.
#include <algorithm>
#include <string>

#include "core/game_root.h"
#include "core/root_guard.h"
#include "modes/popup_time_up_clover.h"
#include "platform/services.h"
#include "services/popup_iap.h"
#include "ui/open_screen.h"

namespace {

constexpr int32_t ad_break_seconds = 15;
constexpr char ad_break_message[] = "ad break..";
constexpr char freecoins_unit[] = "freecoins";
constexpr char clover_unit[] = "clover_game_extended";

AdService* ad_service() { return services().ads.get(); }

}  // namespace

void GAME_ROOT::INIT_AD_SDK() {
  if (GLB_INIT_AD_SDK_STATUS) return;
  GLB_INIT_AD_SDK_STATUS = true;
  AdService* ads = ad_service();
  if (!ads) return;
  std::string key;
  if (isAND()) key = services().settings.get("ad_key_android");
  if (isIOS()) key = services().settings.get("ad_key_ios");
  if (isAND() || isIOS())
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) ads->start(format, key);
  // The consent as it stands now; a later change waits for the next run of the app.
  ads->set_consent(GLB_PERSONALIZED_ADS);
  ads->set_rewarded_callbacks(while_root_lives(this, [this](const std::string& unit) { onRewardedVideo_earned(unit); }),
                              while_root_lives(this, [this](const std::string& unit) { onRewardedVideo_ended(unit); }));
  ads->set_interstitial_callbacks(while_root_lives(this, [this] { onInterstitial_closed(); }));
  ads->load_interstitial();
  ads->set_banner_callbacks(while_root_lives(this, [this] { onBanner_loaded(); }));
  ads->load_banner();
}

// The caller has set GLB_Ad_unit; the video is asked for that unit, and its reward pays it.
void GAME_ROOT::CALL_AD_NOW() {
  if (!isWin()) {
    if (AdService* ads = ad_service()) {
      ad_rewards_pending.push_back({GLB_Ad_unit});
      ads->show_rewarded(GLB_Ad_unit);
    }
  }
  Construct_loading_circle_anim(ad_break_seconds, ad_break_message);
}

// A reward pays the unit its video was asked for, once: a reward for a video not asked for, or
// a second one for the same video, pays nothing.
void GAME_ROOT::onRewardedVideo_earned(const std::string& unit) {
  auto asked = std::find_if(ad_rewards_pending.begin(), ad_rewards_pending.end(),
                            [&](const PendingAdReward& p) { return p.unit == unit && !p.paid; });
  if (asked == ad_rewards_pending.end()) return;
  asked->paid = true;
  auto keep = self();
  GLB_TOTAL_ADS_REWARDED = add_int32(GLB_TOTAL_ADS_REWARDED, 1);
  if (unit == freecoins_unit) {
    StoreCommit commit(*services().stores);  // the counted video and its coins land together
    if (auto* shop = find_screen<POPUP_IAP>(*this)) shop->Apply_Reward_video_ads();
    SO_SAVE_LEAVING_DATE();
    save_claimed_cash();
  } else if (unit == clover_unit) {
    if (auto* time_up = find_screen<POPUP_Time_up_clover>(*this)) time_up->KILL();
    GLB_CLOVER_GAME_EXTEND = add_int32(GET_ADS_EXTEND_CLOVER_LAST_SESSION(), 1);
    SO_SAVE_LEAVING_DATE();
    CALL_TIME_EXTENDED_CLOVER_GAME();
  }
}

// A video that closed or failed takes its entry along, paid or not: nothing stale is left for a
// later video's duplicate reward to pay. Videos of one unit end in the order they were shown.
void GAME_ROOT::onRewardedVideo_ended(const std::string& unit) {
  auto shown = std::find_if(ad_rewards_pending.begin(), ad_rewards_pending.end(),
                            [&](const PendingAdReward& p) { return p.unit == unit; });
  if (shown != ad_rewards_pending.end()) ad_rewards_pending.erase(shown);
}

void GAME_ROOT::onInterstitial_closed() {
  GLB_TOTAL_ADS_INTERSTITIAL = add_int32(GET_TOTAL_INTERSTITIAL_SEEN(), 1);
  SO_SAVE_LEAVING_DATE();
  if (AdService* ads = ad_service()) ads->load_interstitial();
}

// The banner is loaded out of sight; the screens that show it display it as they open.
void GAME_ROOT::onBanner_loaded() {
  GLB_BANNER_LOADED = 1;
  if (AdService* ads = ad_service()) ads->display_banner();
  HIDE_AD_BANNER_NOW();
}

void GAME_ROOT::SHOW_AD_BANNER_NOW() {
  if (isWin() || GLB_BANNER_LOADED == 0 || GLB_NO_ADS_PURCHASED) return;
  if (AdService* ads = ad_service()) ads->display_banner();
}

void GAME_ROOT::HIDE_AD_BANNER_NOW() {
  if (isWin() || GLB_BANNER_LOADED == 0) return;
  if (AdService* ads = ad_service()) ads->hide_banner();
}

void GAME_ROOT::onPause_Ad_mediation() {
  if (isWin()) return;
  if (AdService* ads = ad_service()) ads->pause();
}

void GAME_ROOT::onResume_Ad_mediation() {
  if (isWin()) return;
  if (AdService* ads = ad_service()) ads->resume();
}
