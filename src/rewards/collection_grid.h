#pragma once
// The template of the three collection grids: one cell per entry with its picture and progress,
// a use button on every usable entry, and vertical drag scrolling with a glide. A grid is a
// child of the root above the collection screen; each collection's grid gives its style.
#include <memory>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "rewards/collections.h"
#include "ui/screen.h"

struct GridStyle {
  collections::Kind kind;
  int columns;
  const char* cell_symbol;
  const char* picture_prefix;  // symbol of the entry's picture, before its id
  double picture_scale;        // times DEVICE_RATIO
  const char* mask_symbol;     // the window the picture rises in (none for packs of cards)
  const char* mask_name;
  const char* label_symbol;  // the progress label (packs of cards: the completed one)
  const char* label_name;
  std::string GAME_ROOT::*selection;  // the field a use sets, to prefix + id
  const char* selection_prefix;
  const char* message_prefix;  // message band text before the id
  bool size_scrolling_zone;
};

class CollectionGrid : public Screen {
public:
  CollectionGrid(const char* class_name, const GridStyle& style) : Screen(class_name, class_name), style_(style) {}
  ~CollectionGrid() override;
  void setup() override;
  void dismiss() override { kill(); }

  // Builds the cells when the list is not empty and removes the spinner.
  void showResultSelect();
  void Icon_construc_launcher_stepbystep();
  // The pieces of entry `position` (0-based) over its cell.
  void Process_Load_shopIcon_spot(const std::string& id, const std::string& name, const std::string& symbol,
                                  bool unlocked, int32_t progress, int position);
  // Drag: press, move and release (the release anywhere on the stage).
  void initiateDragY(PointerEvent& event);
  void performDragX1(PointerEvent& event);
  void terminateDragX1(PointerEvent& event);
  // The 10-ms press timer that tells a long press.
  void start_chrono_timer();
  void ChronoClick();
  void stop_chrono_timer();
  // A use button released: makes that entry the one the table shows.
  void Clickme_select_icon(DisplayObject* button, const std::string& id);
  // Removes the grid at once: the scrolling content, its own children, then itself.
  void kill();
  void removeallchild();

  // Drag state, readable by tests.
  Sprite* scroll_container() const { return container_.get(); }
  double last_step() const { return last_step_; }
  bool drag_flag() const { return drag_; }
  bool long_press() const { return long_press_; }
  bool timer_running() const { return timer_ && timer_->running(); }
  bool dragging() const { return move_listener_ != 0; }

protected:
  void on_closing() override;

private:
  void remove_stage_listeners();
  double mask_height() const;

  GridStyle style_;
  std::shared_ptr<Sprite> window_;     // fixed, clipped to the scroll window
  std::shared_ptr<Sprite> container_;  // the scrolling content inside it
  DisplayObject* panel_ = nullptr;
  DisplayObject* mask_ = nullptr;
  DisplayObject* spinner_ = nullptr;  // "icon_rotate_loading_shop" until the first cell is filled
  void remove_spinner();
  double inset_ = 0;
  std::shared_ptr<Timer> timer_;
  int press_count_ = 0;
  bool long_press_ = false;
  bool drag_ = false;
  double offset_ = 0;
  double start_y_ = 0;
  double last_step_ = 0;
  bool has_pointer_y_ = false;  // never cleared: a drag's first step counts from the last drag
  double pointer_y_ = 0;
  int move_listener_ = 0;
  int release_listener_ = 0;
};
