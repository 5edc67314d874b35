// What the one-second scheduler asks of the ads: the interstitial pacing and its ad break.
#include "core/game_root.h"
#include "platform/services.h"

namespace {
constexpr int32_t ad_break_seconds = 15;
constexpr char ad_break_message[] = "ad break..";
constexpr int32_t normal_pace = 150;
constexpr int32_t tournament_pace = 300;
}  // namespace

// An interstitial off the desktop build, and the ad-break overlay in every build.
void GAME_ROOT::CALL_AD_INTERSTITIAL_NOW() {
  if (!isWin())
    if (AdService* ads = services().ads.get()) ads->show_interstitial();
  Construct_loading_circle_anim(ad_break_seconds, ad_break_message);
}

// Runs after the scheduler's other duties, before its counters grow. Outside the two modes an
// ad break every 150 ticks, one in three followed by the no-more-ads notice; in a tournament
// game every 300 ticks; none in the lucky-clover game, none once a product was granted. While
// the terms wait for an answer the break is skipped but its counter restarts as if it had come,
// so the first break after the terms comes at its pace.
void GAME_ROOT::interstitial_pacing() {
  if (GLB_NO_MORE_ADS != 0) return;
  const bool show = !first_use_pending();
  if (!GLB_LUCKY_CLOVER_GAME && !GLB_TOURNAMENT_GAME && count_ads_interval >= normal_pace) {
    if (show) {
      CALL_AD_INTERSTITIAL_NOW();
      if (randomRange_inclusive(1, 3) == 1) CONSTRUCTOR_POPUP_NO_MORE_ADS_INFO();
    }
    count_ads_interval = 0;
  }
  if (GLB_NO_MORE_ADS == 0 && GLB_TOURNAMENT_GAME && count_ads_interval >= tournament_pace) {
    if (show) CALL_AD_INTERSTITIAL_NOW();
    count_ads_interval = 0;
  }
}
