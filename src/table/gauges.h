#pragma once
// The fill gauges: a bar child seen through a mask child; the bar slides right as the value
// grows, and stands at the mask's right edge when the value reaches its target. Each gauge is
// built from its catalogue symbol; its set-up masks the bar and runs one update.
#include <memory>
#include <string>

#include "platform/display.h"
#include "ui/adopt_part.h"
#include "ui/parts.h"

class GAME_ROOT;

class RizuzorGauge : public MovieClip {
public:
  std::string class_name() const override { return class_name_; }
  void setup() override;
  // Shows the current value (the four value gauges; the date gauge only re-applies its mask).
  virtual void UPDATE_GAUGE_POSING() = 0;

protected:
  RizuzorGauge(std::string class_name, const std::string& bar, const std::string& mask);
  // Before the first update: hides what only a full gauge shows, outlines texts.
  virtual void prepare() {}

  // The root the gauge shows values of: up its parents, else the running root.
  GAME_ROOT* root() const;
  DisplayObject* bar() const { return bar_; }
  DisplayObject* mask() const { return mask_; }
  // Clips the bar to the mask's rectangle, wherever the bar now stands; the mask is not drawn.
  void apply_mask();
  // The bar at mask x + content x mask width / capacity (nothing moves without a capacity).
  void place_proportional(double content, double capacity);
  void place_full();
  // Full once the content reaches the capacity, else in proportion.
  void place_filled(double content, double capacity);
  void show_full_info(bool shown);
  void write(const std::string& field, const std::string& text);

private:
  std::string class_name_;
  DisplayObject* bar_ = nullptr;  // the bar and its mask, looked up with the art
  DisplayObject* mask_ = nullptr;
};

// The bar's star gauge (GAUGE_STAR_AMOUNT): stars toward the next level.
class RIZUZOR_gauge_Star : public RizuzorGauge {
public:
  RIZUZOR_gauge_Star();
  void UPDATE_GAUGE_POSING() override;
};

// The bar's daily-mission gauge (GAUGE_MISSION): score "/" target.
class RIZUZOR_gauge_mission : public RizuzorGauge {
public:
  RIZUZOR_gauge_mission();
  void UPDATE_GAUGE_POSING() override;
  std::string mission_status;
};

// The pay table's clover gauge: the amount drawn with an outline, full at the target.
class RIZUZOR_gauge_clover : public RizuzorGauge {
public:
  RIZUZOR_gauge_clover();
  void UPDATE_GAUGE_POSING() override;
  void AddGlow_LVL_clover();

protected:
  void prepare() override;

private:
  // Looked up with the art: the root may update the gauge before its set-up.
  TextField* amount_ = nullptr;  // "Clover_amount_txt"
  Sprite* holder_ = nullptr;     // "clover_txt_container"
};

// The pay table's piggy-bank gauge: the content in hundredths, "full" at the capacity.
class RIZUZOR_piggy_gauge : public RizuzorGauge {
public:
  RIZUZOR_piggy_gauge();
  void UPDATE_GAUGE_POSING() override;
  std::string piggy_total_amount_formatted;

protected:
  void prepare() override;
};

// The main menu's tournament date gauge: its card drives the bar through move_bar.
class RIZUZOR_gauge_tournament_date : public RizuzorGauge {
public:
  RIZUZOR_gauge_tournament_date();
  void UPDATE_GAUGE_POSING() override { apply_mask(); }
  // Moves `BAR` to `bar_x` (the mask's x: empty; mask x + width: full) and keeps the mask in place.
  void move_bar(double bar_x);
};

// Puts a gauge of class T (which builds its own art) in place of the catalogue's plain child
// `name` of `parent`: same name, transform, visibility and depth. Returns the gauge, or null
// when there is no such child; a child that already is a T is returned as it is.
template <class T>
T* adopt_gauge(Sprite& parent, const std::string& name) {
  return adopt_part<T>(parent, name, {});
}
