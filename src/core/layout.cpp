// Device ratio, the resize handler, full-screen centring and the layer order of the root.
#include "core/layout.h"

#include <utility>
#include <vector>

#include "core/game_root.h"
#include "platform/services.h"
#include "ui/layer_order.h"

namespace {
constexpr double base_ratio = 1080.0 / 1920.0;
constexpr double tall_screen_limit = 0.63;
}  // namespace

void centre_full_screen_art(DisplayObject& art, double ratio, double stage_w, double stage_h) {
  art.scaleX = ratio;
  art.scaleY = ratio;
  art.x = (stage_w - 1136 * ratio) / 2;
  art.y = (stage_h - 640 * ratio) / 2;
}

void GAME_ROOT::RATIO_DEVICE() {
  const Stage& st = *services().stage;
  DEVICE_RATIO = st.stageHeight() / 640.0;
  NATIVE_RATIO = st.stageWidth() > 0 ? static_cast<double>(st.stageHeight()) / st.stageWidth() : 0;
}

// Screens squarer than the design scale by their width to the 1080/1920 shape.
void GAME_ROOT::apply_ratio_rule() {
  RATIO_DEVICE();
  if (NATIVE_RATIO > tall_screen_limit) {
    const Stage& st = *services().stage;
    BASE_RATIO = base_ratio;
    IDEAL_HEIGHT = st.stageWidth() * base_ratio;
    DEVICE_RATIO = IDEAL_HEIGHT / 640;
    OFFSET_LONG_PHONE = st.stageHeight() - IDEAL_HEIGHT;
  }
}

void GAME_ROOT::redrawScreen() {
  apply_ratio_rule();
  if (Board_Container) {
    double scale = NATIVE_RATIO > tall_screen_limit ? DEVICE_RATIO * 1.12 : DEVICE_RATIO;
    Board_Container->scaleX = Board_Container->scaleY = scale;
  }
  if (Tracing_module) Tracing_module->scaleX = Tracing_module->scaleY = DEVICE_RATIO;
  if (Debug_stats_memory_fps)
    Debug_stats_memory_fps->x = services().stage->stageWidth() - Debug_stats_memory_fps->width();
}

void GAME_ROOT::place_full_screen_art(DisplayObject& art) const {
  const Stage& st = *services().stage;
  centre_full_screen_art(art, DEVICE_RATIO, st.stageWidth(), st.stageHeight());
}

void GAME_ROOT::Make_sure_UI_layers_well_ordered() {
  auto own = [this](const std::shared_ptr<Sprite>& piece) -> DisplayObject* {
    return piece && piece->parent() == this ? piece.get() : nullptr;
  };
  // Bottom first; true: made visible when raised.
  const std::vector<std::pair<DisplayObject*, bool>> order{
      {getChildByName("bg_UI_actionPhase"), true},
      {getChildByName("bg_UI_Floor_bottom"), true},
      {own(Debug_stats_memory_fps), false},
      {getChildByName("info_BOX_results"), false},
      {own(container_table_info_gain), false},
      {own(Board_Container), false},
      {getChildByName("bottom_HUD_Actionphase"), true},
      {getChildByName("popup_purchased_iap"), true},
      {getChildByName("info_BOX_win"), true},
      {getChildByName("popup_Box_info_overlay"), true},
      {getChildByName("popup_gameplay_selector"), false},
      {getChildByName("popup_IAP"), false},
      {getChildByName("popup_Exclusive_starter"), false},
      {getChildByName("popup_bonusconnect"), false},
      {getChildByName("block_notif_tracing_coin_win"), false},
      {getChildByName("popup_Rateme"), false},
      {getChildByName("POPUP_JOKER_DOUBLEUP"), false},
      {getChildByName("POPUP_TOURNAMENT_PRELEVEL"), false},
      {getChildByName("POPUP_TOURNAMENT_REWARD_END"), false},
      {getChildByName("popup_missing_credit"), false},
  };
  // Raises the listed pieces in order; screens and effects off the list keep their place
  // above the piece they lay on, so none sinks under the play background.
  // The ad-break overlay stays above what it covers (services/ads_layers.cpp).
  keep_ad_break_on_top([&] { order_root_layers(*this, order); });
}
