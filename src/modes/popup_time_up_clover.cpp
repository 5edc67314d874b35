#include "modes/popup_time_up_clover.h"

#include <string>

#include "core/game_root.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {
constexpr double box_slide_seconds = 1;
constexpr double buttons_rise_seconds = 1.2;
constexpr double buttons_above_box_bottom = 56;  // design pixels from the box's bottom edge to the buttons' centres
constexpr int32_t rating_gain_above = 120;       // hundredths won in the game
constexpr int32_t first_extension_minutes = 2;
constexpr int32_t second_extension_minutes = 3;
const char* const clover_ad_unit = "clover_game_extended";
}  // namespace

POPUP_Time_up_clover::POPUP_Time_up_clover() : Screen("POPUP_Time_up_clover", "POPUP_Time_up_clover") {}

void POPUP_Time_up_clover::setup() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  const Stage& st = *services().stage;
  const double w = st.stageWidth(), h = st.stageHeight();
  const double dr = device_ratio();
  // 1. Backdrop, box and buttons at the device's scale.
  layout_backdrop(0.6);
  box_ = layout_box();
  btn_lobby_ = need("Btn_go_to_lobby");
  btn_video_ = need("Btn_watch_an_ad");
  min_info_txt_ = need<TextField>("Btn_watch_an_ad/min_info_txt");
  for (DisplayObject* button : {btn_lobby_, btn_video_})
    if (button) button->scaleX = button->scaleY = dr;
  const double lobby_w = btn_lobby_ ? btn_lobby_->width() : 0;
  const double lobby_h = btn_lobby_ ? btn_lobby_->height() : 0;
  // 2. The video button only while an extension is left.
  if (r->GLB_count_clover_game_extend < r->GLB_max_time_extended_clover_game) {
    if (btn_video_) btn_video_->visible = true;
    width_button_band = to_int32(lobby_w + (btn_video_ ? btn_video_->width() : 0) + lobby_w / 2);
  } else {
    width_button_band = 0;
    if (btn_video_) btn_video_->visible = false;
  }
  // 3. The minutes of the next extension (the two labels differ in their blanks).
  if (r->GLB_count_clover_game_extend == 1) {
    r->GLB_TIME_EXTENDED_ADS_CLOVER = second_extension_minutes;
    if (min_info_txt_) min_info_txt_->text("+" + number_to_text(r->GLB_TIME_EXTENDED_ADS_CLOVER) + " min");
  } else {
    r->GLB_TIME_EXTENDED_ADS_CLOVER = first_extension_minutes;
    if (min_info_txt_) min_info_txt_->text(" + " + number_to_text(r->GLB_TIME_EXTENDED_ADS_CLOVER) + "min");
  }
  // 4-5. The buttons wait under the stage and rise; the box slides down from above it.
  if (btn_lobby_) {
    btn_lobby_->x = w / 2 - width_button_band / 4.0;
    btn_lobby_->y = h;
  }
  if (btn_video_) {
    btn_video_->x = w / 2 + width_button_band / 4.0;
    btn_video_->y = h;
  }
  // The buttons come to rest in the band along the box's bottom edge, inside the box (the
  // stage's bottom edge would put them over the bottom bar).
  double rest_y = h - lobby_h;
  if (box_) {
    const double centre_y = box_->y;
    rest_y = centre_y + box_->height() / 2 - buttons_above_box_bottom * dr;
    box_->y = -box_->height();
    tween(box_->self(), box_slide_seconds, {.y = centre_y}, Ease::QuartOut);
  }
  for (DisplayObject* button : {btn_lobby_, btn_video_})
    if (button) tween(button->self(), buttons_rise_seconds, {.y = rest_y}, Ease::QuartOut);
  // 6.
  on_tap(btn_lobby_, [this] { Close_and_goto_IAP(); });
  on_tap(btn_video_, [this] { Time_extended(); });
}

// Ends the game: the best gain is kept, the menu opens and a good game may ask for a rating.
void POPUP_Time_up_clover::Close_and_goto_IAP() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  auto keep = self();
  r->GLB_count_clover_game_extend = 0;
  r->GLB_TIME_LIMIT_CLOVER = 3;
  if (r->GLB_Clover_round_total_gain > r->GLB_clover_player_gain_max)
    r->GLB_clover_player_gain_max = r->GLB_Clover_round_total_gain;
  if (!r->GLB_GAMEPHASE_LAUNCHED) r->MAIN_MENU_LAUNCHER();
  if (!r->GLB_RATEBOX_STATUS && r->GLB_Clover_round_total_gain > rating_gain_above) {
    r->GAIN_Rate_me = r->GLB_Clover_round_total_gain;
    r->CONSTRUCT_POPUP_Rateme();
  }
  KILL();
}

// The desktop build grants the extension at once; a phone asks for a video while online. An
// extension is counted once per tap, and no tap counts while the ad break of a video is up.
void POPUP_Time_up_clover::Time_extended() {
  GAME_ROOT* r = root();
  if (!r || closing()) return;
  auto keep = self();
  if (r->GLB_count_clover_game_extend >= r->GLB_max_time_extended_clover_game) return;
  if (r->isWin()) {
    r->GLB_TOTAL_ADS_REWARDED = add_int32(r->GLB_TOTAL_ADS_REWARDED, 1);
    r->GLB_count_clover_game_extend = add_int32(r->GLB_count_clover_game_extend, 1);
    KILL();
    r->CALL_TIME_EXTENDED_CLOVER_GAME();
  } else if (r->I_C) {
    if (r->ad_break_open()) return;  // its overlay covers this screen until it closes
    r->GLB_count_clover_game_extend = add_int32(r->GLB_count_clover_game_extend, 1);
    r->GLB_Ad_unit = clover_ad_unit;
    r->CALL_AD_NOW();
  } else {
    r->popup_IC_msg_launcher();
  }
}

void POPUP_Time_up_clover::KILL() {
  if (closing()) return;
  for (DisplayObject* piece : {box_, btn_lobby_, btn_video_})
    if (piece) kill_tweens_of(piece);
  close();
}
