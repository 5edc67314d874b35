// Device ratio, the resize handler and full-screen centring.
#include "core/layout.h"

#include "core/game_root.h"
#include "platform/services.h"

namespace {
constexpr double base_ratio = 1080.0 / 1920.0;
constexpr double tall_screen_limit = 0.63;
}  // namespace

// The design is 1136 x 640, so the offsets turn negative when the scaled art exceeds the stage and
// the overhang is cut equally on both sides.
void centre_full_screen_art(DisplayObject& art, double ratio, double stage_w, double stage_h) {
  art.scaleX = ratio;
  art.scaleY = ratio;
  art.x = (stage_w - 1136 * ratio) / 2;
  art.y = (stage_h - 640 * ratio) / 2;
}

void GAME_ROOT::RATIO_DEVICE() {
  const Stage& st = *services().stage;
  DEVICE_RATIO = st.stageHeight() / 640.0;
  // A zero width gives 0, which fails the tall-screen test and leaves the height-based ratio in
  // force.
  NATIVE_RATIO = st.stageWidth() > 0 ? static_cast<double>(st.stageHeight()) / st.stageWidth() : 0;
}

// Screens squarer than the design scale by their width to the 1080/1920 shape.
void GAME_ROOT::apply_ratio_rule() {
  // Must run first: it sets the NATIVE_RATIO tested next and the DEVICE_RATIO that the branch
  // replaces.
  RATIO_DEVICE();
  if (NATIVE_RATIO > tall_screen_limit) {
    const Stage& st = *services().stage;
    BASE_RATIO = base_ratio;
    // A 2048 x 1536 stage has ratio 0.75: the ideal height is 1152, DEVICE_RATIO drops from 2.4 to
    // 1.8 and 384 is left over.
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
