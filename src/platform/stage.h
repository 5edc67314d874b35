#pragma once
// The stage: the root of the display tree, sized to the window, aligned top-left and not
// scaled (the game scales itself). It turns pointer input into events, and runs the screen
// set-ups that were queued by addChild once the call chain that added them has returned:
// it drains the set-up queue after every pointer event and resize; the scheduler drains it
// after each callback, and the frame loop before each draw.
#include <functional>
#include <memory>
#include <vector>

#include "platform/display.h"

class SetupQueue {
public:
  void enqueue(DisplayObject* object);
  // Runs the queued set-ups in the order they were added; set-ups queued meanwhile run too.
  // Each runs once; objects destroyed before their turn are skipped, removed ones still run.
  // A nested call (from inside a set-up) returns at once: the outer drain carries on.
  void drain();
  bool empty() const { return queue_.empty(); }

private:
  std::vector<std::weak_ptr<DisplayObject>> queue_;
  bool draining_ = false;
};
SetupQueue& setup_queue();

class Stage : public Sprite {
public:
  std::string class_name() const override { return "Stage"; }
  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void resize(int w, int h);  // fires the resize listeners
  int add_resize_listener(std::function<void()> fn, std::weak_ptr<void> owner = {});
  void remove_resize_listener(int id);

  // Pointer input in stage pixels.
  void pointer_down(double x, double y);
  void pointer_up(double x, double y);
  void pointer_move(double x, double y);
  // Stage-wide listeners: see every event of their type, after bubbling; never swallow it.
  int add_stage_listener(EventType type, std::function<void(PointerEvent&)> fn, std::weak_ptr<void> owner = {});
  void remove_stage_listener(int id);
  // Keys typed on a physical keyboard: one character ("a", "7", " "), or "backspace" or "enter".
  void key_typed(const std::string& key);
  int add_key_listener(std::function<void(const std::string&)> fn, std::weak_ptr<void> owner = {});
  void remove_key_listener(int id);
  // The topmost visible, mouse-enabled object under a stage point (null over bare stage).
  DisplayObject* object_under(double x, double y);
  // Anything changed since the last draw (set by the tree, cleared by the renderer).
  bool dirty = true;
  // Effects that build their display objects only once something looks at them (a draw, a
  // script's query) register here; look_closely() builds those still on the stage.
  void defer_building(std::weak_ptr<DisplayObject> effect);
  // Whether an area (in the object's own coordinates) lies wholly under opaque pictures drawn
  // above the object: a frame loop that knows passes it to its looks.
  using CoverTest = std::function<bool(const DisplayObject& object, const Rect& area)>;
  void look_closely(const CoverTest& hidden = {});
  // While an effect builds during a look: false for an area that nobody would see, which the
  // effect may leave for a later look (registering again). Outside a look, always true.
  bool shows(const DisplayObject& object, const Rect& area) const;

private:
  std::vector<std::weak_ptr<DisplayObject>> deferred_;
  const CoverTest* hidden_ = nullptr;
  void dispatch(EventType type, DisplayObject* target, double x, double y);
  struct StageListener {
    int id;
    EventType type;
    std::function<void(PointerEvent&)> fn;
    std::weak_ptr<void> owner;
    bool has_owner;
  };
  struct ResizeListener {
    int id;
    std::function<void()> fn;
    std::weak_ptr<void> owner;
    bool has_owner;
  };
  struct KeyListener {
    int id;
    std::function<void(const std::string&)> fn;
    std::weak_ptr<void> owner;
    bool has_owner;
  };
  std::vector<KeyListener> key_listeners_;
  int width_ = 1136, height_ = 640;
  std::weak_ptr<DisplayObject> pressed_;
  int next_listener_id_ = 1;
  std::vector<StageListener> stage_listeners_;
  std::vector<ResizeListener> resize_listeners_;
};
