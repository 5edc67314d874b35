/*
 * Fills a gauge by sliding its bar sideways behind a fixed window cut to the mask's rectangle. The
 * constructor builds the art and looks up the bar and mask, then the set-up clips the bar and runs
 * the first update. Each value gauge reads its amounts from the root and hands them to the placing
 * methods, which clip the bar again after moving it. The root's entry at the end also turns plain
 * catalogue clips into these gauges.
 */
#include "table/gauges.h"

#include <cmath>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

RizuzorGauge::RizuzorGauge(std::string class_name, const std::string& bar, const std::string& mask)
    : class_name_(std::move(class_name)) {
  // The art must be built before the two lookups below, which search this object's children.
  // Either may yield null, and the placing methods then do nothing.
  if (services().symbols.has(class_name_)) services().symbols.build_into(*this, class_name_);
  bar_ = need_part(*this, class_name_, bar);
  mask_ = need_part(*this, class_name_, mask);
}

void RizuzorGauge::setup() {
  apply_mask();
  // Comes before the update, so that a gauge which is already full can show again what prepare has
  // hidden.
  prepare();
  UPDATE_GAUGE_POSING();
}

GAME_ROOT* RizuzorGauge::root() const { return root_of(*this); }

void RizuzorGauge::apply_mask() {
  DisplayObject* b = bar();
  DisplayObject* m = mask();
  if (!b || !m) return;
  m->visible = false;
  // The clip rectangle is in the bar's own coordinates, hence the inverse matrix. With an unscaled
  // bar at x 50 and a mask starting at x 0, it starts at -50. It has to be worked out again after
  // each move, or the window would travel with the bar.
  b->maskRect = b->local_matrix().inverted().apply(m->bounds_in(this));
}

void RizuzorGauge::place_proportional(double content, double capacity) {
  DisplayObject* b = bar();
  DisplayObject* m = mask();
  // Written as a negated test so that a NaN capacity is refused along with zero and negative ones.
  if (!b || !m || !(capacity > 0) || !std::isfinite(content)) return;
  // With the mask at x 10 and 200 wide, 30 of 120 puts the bar at 60. Nothing is clamped: 150 of
  // 120 gives 260, past the full position of 210.
  b->x = m->x + content * m->width() / capacity;
  apply_mask();
}

void RizuzorGauge::place_filled(double content, double capacity) {
  // Stops the bar at the mask's right edge when the content overshoots. A content of 0 with a
  // capacity of 0 also counts as full.
  if (content >= capacity)
    place_full();
  else
    place_proportional(content, capacity);
}

void RizuzorGauge::place_full() {
  DisplayObject* b = bar();
  DisplayObject* m = mask();
  if (!b || !m) return;
  b->x = m->x + m->width();
  apply_mask();
}

void RizuzorGauge::show_full_info(bool shown) {
  if (DisplayObject* info = need_part(*this, class_name(), "full_info")) info->visible = shown;
}

void RizuzorGauge::write(const std::string& field, const std::string& text) {
  if (auto* t = need_part<TextField>(*this, class_name(), field)) t->text(text);
}

// ---- the bar's gauges ----

RIZUZOR_gauge_Star::RIZUZOR_gauge_Star()
    : RizuzorGauge("RIZUZOR_gauge_Star", "BAR_LVL_PIGGY_BANK", "Gauge_piggy_Mask") {}

void RIZUZOR_gauge_Star::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  place_filled(r->GLB_STAR_AMOUNT, r->GLB_STAR_MAX_REACH);
}

RIZUZOR_gauge_mission::RIZUZOR_gauge_mission()
    : RizuzorGauge("RIZUZOR_gauge_mission", "BAR_LVL_PIGGY_BANK", "Gauge_piggy_Mask") {}

void RIZUZOR_gauge_mission::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  // The text is not capped: a score of 12 with a target of 10 reads "12/10" while the bar stands
  // at full.
  mission_status = std::to_string(r->GLB_MISSION_SCORE) + "/" + std::to_string(r->GLB_MISSION_SCORE_TO_REACH);
  write("tf_mission_info_txt", mission_status);
  place_filled(r->GLB_MISSION_SCORE, r->GLB_MISSION_SCORE_TO_REACH);
}

// ---- the pay table's gauges ----

RIZUZOR_piggy_gauge::RIZUZOR_piggy_gauge()
    : RizuzorGauge("RIZUZOR_piggy_gauge", "BAR_LVL_PIGGY_BANK", "Gauge_piggy_Mask") {}

void RIZUZOR_piggy_gauge::prepare() { show_full_info(false); }

// "Full" follows the content at every update, so a bank emptied while the table is open loses it.
void RIZUZOR_piggy_gauge::UPDATE_GAUGE_POSING() {
  const GAME_ROOT* r = root();
  if (!r) return;
  piggy_total_amount_formatted = r->Number_formatter(r->GLB_PIGGY_TOTAL_AMOUNT, 0, 1);
  write("piggy_amount_txt", piggy_total_amount_formatted);
  const bool full = r->GLB_PIGGY_TOTAL_AMOUNT >= r->GLB_PIGGY_MAX_REACH;
  show_full_info(full);
  if (full) {
    place_full();
    // Blanks the amount written above; piggy_total_amount_formatted still holds it.
    write("piggy_amount_txt", "");
  } else {
    place_proportional(r->GLB_PIGGY_TOTAL_AMOUNT, r->GLB_PIGGY_MAX_REACH);
  }
}

// ---- the main menu's tournament date gauge ----

RIZUZOR_gauge_tournament_date::RIZUZOR_gauge_tournament_date()
    : RizuzorGauge("RIZUZOR_gauge_tournament_date", "BAR", "Mask") {}

void RIZUZOR_gauge_tournament_date::move_bar(double bar_x) {
  // The position is taken as given, without limits, and the clip is then redone for it.
  if (DisplayObject* b = bar()) b->x = bar_x;
  apply_mask();
}

// ---- the root's entry ----

namespace {

// The class each catalogue gauge stands for, by the display name its parent gives it.
RizuzorGauge* adopt_by_name(DisplayObject& gauge) {
  Sprite* parent = gauge.parent();
  if (!parent) return nullptr;
  // Refers to the name inside the old clip, which leaves its parent during the adoption; the
  // caller's reference keeps it valid.
  const std::string& n = gauge.name;
  if (n == "GAUGE_STAR_AMOUNT") return adopt_gauge<RIZUZOR_gauge_Star>(*parent, n);
  if (n == "GAUGE_MISSION") return adopt_gauge<RIZUZOR_gauge_mission>(*parent, n);
  if (n == "rizuzor_piggy_gauge") return adopt_gauge<RIZUZOR_piggy_gauge>(*parent, n);
  if (n == "rizuzor_gauge_clover") return adopt_gauge<RIZUZOR_gauge_clover>(*parent, n);
  // Other names are left as plain clips, and the caller then updates nothing.
  return nullptr;
}

}  // namespace

// A gauge still in its catalogue form (a plain clip) takes its class first, in its place.
void GAME_ROOT::update_gauge_posing(DisplayObject& gauge) {
  if (auto* g = dynamic_cast<RizuzorGauge*>(&gauge)) {
    g->UPDATE_GAUGE_POSING();
    return;
  }
  DisplayPtr keep = gauge.self();  // the old clip leaves its parent below
  // The update goes to the adopted gauge, as `gauge` still refers to the replaced clip. It can run
  // before the set-up because the constructor has already found the bar and mask.
  if (RizuzorGauge* adopted = adopt_by_name(gauge)) adopted->UPDATE_GAUGE_POSING();
}
